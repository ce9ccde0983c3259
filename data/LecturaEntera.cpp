#include "data/LecturaEntera.h"

#include <vector>

#include "app/CuadrosMensaje.h"
#include "platform/Files.h"

namespace {

// "4, 5 y 6": line numbers as a sentence names them.
std::string TextoLineas(const std::vector<int>& lineas)
{
    std::string texto;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            texto += i + 1 == lineas.size() ? " y " : ", ";
        texto += std::to_string(lineas[i]);
    }
    return texto;
}

} // namespace

int LecturaEntera::AnotarLectura(int leido, int lineaNoLeida, const char* ruta, int (*contar)(const char*))
{
    LineasNoLeidas noLeidas;
    if (lineaNoLeida > 0)
        noLeidas.Anotar(lineaNoLeida);
    return AnotarLectura(leido, noLeidas, ruta, contar);
}

int LecturaEntera::AnotarLectura(int leido, const LineasNoLeidas& noLeidas, const char* ruta,
                                 int (*contar)(const char*))
{
    if (noLeidas.Cuantas() == 0)
        return Anotar(leido, ruta, contar);
    if (entera) {
        const std::string lineas = TextoLineas(noLeidas.Primeras());
        if (noLeidas.Cuantas() == 1)
            MensajeError(2, 8, 146, noLeidas.Primera(), ruta);
        else if (noLeidas.Cuantas() <= LineasNoLeidas::NOMBRADAS)
            MensajeError(2, 8, 300, lineas, ruta);
        else
            MensajeError(2, 8, 301, noLeidas.Cuantas(), ruta, lineas);
    }
    entera = 0;
    conVersion = false;
    return entera;
}

int LecturaEntera::Anotar(int leido, const char* ruta, int (*contar)(const char*))
{
    const int antes = entera;
    entera = leido > 0 || ruta == nullptr || ruta[0] == '\0' || !ostrel::platform::FileExists(ruta) ||
                     contar(ruta) == 0
                 ? 1
                 : 0;
    // Said once: a dialog that reads the file again after an edit does not
    // repeat it while the file still cannot be read.
    if (!entera && antes)
        MensajeError(2, 8, 113, ruta);
    rutaLeida = ruta ? ruta : "";
    Renovar();
    return entera;
}

int LecturaEntera::SinCambios() const
{
    return !conVersion || ostrel::platform::FileStillAt(rutaLeida, version) ? 1 : 0;
}

int LecturaEntera::PuedeReescribir() const
{
    if (!entera)
        return 0;
    return SinCambios() || !PreguntaSiNo(2, 8, 210, rutaLeida.c_str()) ? 1 : 0;
}

void LecturaEntera::Renovar()
{
    conVersion = !rutaLeida.empty() && ostrel::platform::TakeFileVersion(rutaLeida, version);
}
