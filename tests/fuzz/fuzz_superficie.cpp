// Fuzz target: the binary "SUP" surface file, read whole and by its layers,
// then asked for elevations and a profile across it, and saved again.
#include "FuzzFichero.h"

#include "calc/Superficie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.sup", datos, tamano);
    Superficie capas;
    capas.LeerCapas(ruta.c_str());
    Superficie superficie;
    if (!superficie.LeerFichero(ruta.c_str()) || superficie.NumeroPuntos() == 0)
        return 0;
    // Points of the surface and between them, where queries walk its triangles.
    const int n = superficie.NumeroPuntos();
    const Punto3D a = *superficie.Punto(0);
    const Punto3D b = *superficie.Punto(n - 1);
    const Punto3D medio{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    double z = 0.0;
    superficie.CotaEnPunto(a, &z);
    superficie.CotaEnPunto(medio, &z);
    NubePuntos perfil;
    superficie.CalcularPerfil(a, b, perfil);
    superficie.GuardarFichero((fuzz::Carpeta() + "copia.sup").c_str());
    return 0;
}
