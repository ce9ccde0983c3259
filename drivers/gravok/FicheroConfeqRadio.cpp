#include "drivers/gravok/FicheroConfeqRadio.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Files.h"

namespace ostrel::drivers::gravok {
namespace {

const char* const FICHERO_CONFEQ = "confeq.dat";
constexpr int LONGITUD_LINEA = 256;

} // namespace

int EscribirFicheroConfeqRadio(const ConfeqRadio& v)
{
    std::string texto;
    for (int valor : {v.canal, v.sentidoGiro, v.modeloBusqueda, v.precisionTracking, v.rangoVertical,
                      v.rangoHorizontal})
        texto += std::to_string(valor) + "\n";
    return platform::ReplaceFileContents(FICHERO_CONFEQ, texto) ? 1 : 0;
}

int LeerFicheroConfeqRadio(ConfeqRadio& v)
{
    std::FILE* f = platform::OpenFile(FICHERO_CONFEQ, "r");
    if (f == nullptr)
        return 0;
    int correcto = 1;
    char linea[LONGITUD_LINEA];
    for (int* salida : {&v.canal, &v.sentidoGiro, &v.modeloBusqueda, &v.precisionTracking, &v.rangoVertical,
                        &v.rangoHorizontal}) {
        if (platform::ReadTextLine(linea, sizeof linea, f) == nullptr || std::feof(f)) {
            correcto = 0;
            break;
        }
        *salida = std::atoi(linea);
    }
    std::fclose(f);
    return correcto;
}

} // namespace ostrel::drivers::gravok
