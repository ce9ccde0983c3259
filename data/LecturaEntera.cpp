/*
 * Keeps a verdict on the last read of a file, and the file's version when one was taken, so that a
 * rewrite from memory can be held back. PuedeReescribir tests the verdict first and asks the user
 * only when the version no longer matches.
 */
#include "data/LecturaEntera.h"

#include "app/CuadrosMensaje.h"
#include "platform/Files.h"

int LecturaEntera::AnotarLectura(int leido, const LineasNoLeidas& noLeidas, const char* ruta,
                                 int (*contar)(const char*))
{
    if (noLeidas.Cuantas() == 0)
        return Anotar(leido, ruta, contar);
    if (entera)
        MensajeError(TextoLineasNoLeidas(noLeidas, ruta, {146, 300, 301}));
    entera = 0;
    conVersion = false;
    return entera;
}

int LecturaEntera::Anotar(int leido, const char* ruta, int (*contar)(const char*))
{
    const int antes = entera;
    // A count of -1 is not 0, so an existing file that cannot be read is not whole.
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
    // With no version taken there is nothing to compare, and the file counts as unchanged.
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
