// Fuzz target: the longitudinal profile file, read into a list and into a
// table sized as callers size it, searched and interpolated by chainage.
#include "FuzzFichero.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/FicheroPerfil.h"
#include "data/RegistrosFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.lon", datos, tamano);
    Vector<Lon_t> perfiles;
    LeerFicheroPerfil(perfiles, ruta.c_str());
    double primero = 0.0, ultimo = 0.0;
    const bool extremos = LeerPkExtremosPerfil(ruta.c_str(), &primero, &ultimo);
    const int n = ContarRegistros(ruta.c_str());
    if (n >= 0) {
        std::vector<Lon_t> tabla(n + 1);
        if (LeerPerfilTabla(tabla.data(), ruta.c_str(), static_cast<int>(tabla.size())) && extremos) {
            double cota = 0.0;
            InterpolarCotaPerfil(n, tabla.data(), (primero + ultimo) / 2, &cota);
        }
        CargarFicheroPerfil(tabla.data(), ruta.c_str(), static_cast<int>(tabla.size()));
    }
    if (extremos) {
        int indice = 0;
        BuscarPkExactoPerfil(primero, ruta.c_str(), &indice);
        char pkTexto[64];
        std::snprintf(pkTexto, sizeof pkTexto, "%0.3lf", (primero + ultimo) / 2);
        BuscarPkAnteriorPerfil(pkTexto, ruta.c_str(), &indice);
    }
    std::string textos[3];
    Lon_t perfil;
    for (int i = 0; i < n && i < 64; ++i) {
        MostrarPerfil(textos, ruta.c_str(), i);
        LeerRegistro(ruta.c_str(), TIPO_LONGITUDINAL, &perfil, i);
    }
    return 0;
}
