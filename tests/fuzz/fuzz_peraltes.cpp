// Fuzz target: the superelevation file, read into a table sized as callers
// size it, searched by chainage and interpolated as the stake-out does.
#include "FuzzFichero.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/FicheroPeraltes.h"
#include "data/RegistrosFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.per", datos, tamano);
    const int n = ContarRegistros(ruta.c_str());
    if (n >= 0) {
        std::vector<Per_t> tabla(n + 1);
        LeerPeraltesTabla(tabla.data(), ruta.c_str(), static_cast<int>(tabla.size()));
        CargarFicheroPeraltes(tabla.data(), ruta.c_str(), static_cast<int>(tabla.size()));
    }
    double primero = 0.0, ultimo = 0.0;
    if (LeerPkExtremosPeraltes(ruta.c_str(), &primero, &ultimo)) {
        const double medio = (primero + ultimo) / 2;
        double izquierda = 0.0, derecha = 0.0;
        CalcularPeralteEnPk(&izquierda, &derecha, ruta.c_str(), medio);
        int indice = 0;
        BuscarPkExactoPeralte(ultimo, ruta.c_str(), &indice);
        char pkTexto[64];
        std::snprintf(pkTexto, sizeof pkTexto, "%0.3lf", medio);
        BuscarPkAnteriorPeralte(pkTexto, ruta.c_str(), &indice);
    }
    std::string textos[3];
    Per_t peralte;
    for (int i = 0; i < n && i < 64; ++i) {
        MostrarPeralte(textos, ruta.c_str(), i);
        LeerRegistro(ruta.c_str(), TIPO_PERALTES, &peralte, i);
    }
    return 0;
}
