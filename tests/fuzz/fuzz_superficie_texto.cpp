// Fuzz target: the text import of a surface (points, then triangles by
// point number), then an elevation asked where the import put points.
#include "FuzzFichero.h"

#include "calc/Superficie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.txt", datos, tamano);
    Superficie superficie;
    if (!superficie.ImportarTexto(ruta.c_str()) || superficie.NumeroPuntos() == 0)
        return 0;
    const int n = superficie.NumeroPuntos();
    const Punto3D a = *superficie.Punto(0);
    const Punto3D b = *superficie.Punto(n - 1);
    double z = 0.0;
    superficie.CotaEnPunto(Punto3D{(a.x + b.x) / 2, (a.y + b.y) / 2, 0}, &z);
    NubePuntos perfil;
    superficie.CalcularPerfil(a, b, perfil);
    return 0;
}
