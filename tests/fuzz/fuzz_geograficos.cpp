// Fuzz target: the four readers of geographic point files. Every point they
// take must hold a latitude and a longitude within their ranges and a finite
// height.
#include "FuzzFichero.h"

#include <cmath>
#include <cstdlib>

#include "data/FicherosGeograficos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.txt", datos, tamano);
    using Lector = int (*)(Vector<CodigoBDC_t>&, const char*, char*, char*);
    for (Lector leer : {LeerFicheroGeograficoGms, LeerFicheroGeograficoGms2, LeerFicheroGeograficoDecimal,
                        LeerFicheroGeograficoSexagesimal}) {
        Vector<CodigoBDC_t> puntos;
        char nota[256], mensaje[256];
        leer(puntos, ruta.c_str(), nota, mensaje);
        for (int i = 0; i < puntos.NumElementos(); ++i) {
            const CodigoBDC_t& p = puntos[i];
            if (!(std::fabs(p.latitud) <= 9000.0) || !(std::fabs(p.longitud) <= 18000.0) || !std::isfinite(p.altura))
                std::abort();
            int d, m;
            double s;
            SexagesimalAGms(p.latitud, d, m, s);
            GradosAGms(SexagesimalAGrados(p.longitud), d, m, s);
        }
    }
    return 0;
}
