#include "compartido/FicheroConfeq.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

const char* const FICHERO_CONFEQ = "confeq.dat";
constexpr int LONGITUD_LINEA = 256;

// The leading integer of each line into the outputs in turn.
int LeerEnteros(std::initializer_list<int*> valores)
{
    ostrel::platform::FileHandle f(FICHERO_CONFEQ, "r");
    if (!f)
        return 0;
    char linea[LONGITUD_LINEA];
    for (int* valor : valores) {
        if (!ostrel::platform::ReadTextLine(linea, sizeof linea, f.Get()) || std::feof(f.Get()))
            return 0;
        *valor = std::atoi(linea);
    }
    return 1;
}

int EscribirEnteros(std::initializer_list<int> valores)
{
    // snprintf rather than std::to_string: the standard library's digit
    // table would otherwise be exported from every driver library.
    std::string texto;
    for (int v : valores) {
        char linea[16];
        std::snprintf(linea, sizeof linea, "%d\n", v);
        texto += linea;
    }
    return ostrel::platform::ReplaceFileContents(FICHERO_CONFEQ, texto) ? 1 : 0;
}

} // namespace

int LeerFicheroConfeq(int* medicion, int* laser)
{
    return LeerEnteros({medicion, laser});
}

int EscribirFicheroConfeq(const int* medicion, const int* laser)
{
    return EscribirEnteros({*medicion, *laser});
}

int LeerFicheroConfeqRadio(ConfeqRadio& v)
{
    return LeerEnteros({&v.canal, &v.sentidoGiro, &v.modeloBusqueda, &v.precisionTracking, &v.rangoVertical,
                        &v.rangoHorizontal});
}

int EscribirFicheroConfeqRadio(const ConfeqRadio& v)
{
    return EscribirEnteros({v.canal, v.sentidoGiro, v.modeloBusqueda, v.precisionTracking, v.rangoVertical,
                            v.rangoHorizontal});
}
