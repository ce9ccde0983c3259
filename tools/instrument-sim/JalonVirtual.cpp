/*
 * Keeps the model in step with a text file edited by hand. Each call reads the file anew, replaces
 * the rod's point in the site and then aims the telescope at it, so the order of the lines in the
 * file does not affect the aiming. A file that cannot be opened counts as one without a prism,
 * leaving station, circle and pointing alone.
 */
#include "tools/instrument-sim/JalonVirtual.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace ostrel::sim {

namespace {

const char* const NOMBRE_JALON = "J";

} // namespace

void JalonVirtual::Actualizar(ModeloInstrumento& modelo, std::uint32_t ahora)
{
    std::ifstream fichero(ruta);
    bool hayPrisma = false;
    PuntoPrisma prisma{NOMBRE_JALON};
    std::string linea;
    while (std::getline(fichero, linea)) {
        double x = 0, y = 0, z = 0, ai = 0, circulo = 0;
        if (std::sscanf(linea.c_str(), " circulo %lf", &circulo) == 1) {
            // Compared with the value last read, not with the model's offset: 450 is stored there
            // as 50, and commands may have changed it since.
            if (!circuloPuesto || *circuloPuesto != circulo) {
                modelo.desfaseCirculo = NormalizarGon(circulo);
                circuloPuesto = circulo;
            }
        } else if (std::sscanf(linea.c_str(), " estacion %lf %lf %lf %lf", &x, &y, &z, &ai) == 4) {
            modelo.estacionX = x;
            modelo.estacionY = y;
            modelo.estacionZ = z;
            modelo.alturaAparato = ai;
        } else if (std::sscanf(linea.c_str(), " %lf %lf %lf", &x, &y, &z) == 3) {
            // With several coordinate lines the last one wins.
            prisma.x = x;
            prisma.y = y;
            prisma.z = z;
            hayPrisma = true;
        }
    }
    auto& sitio = modelo.sitio;
    sitio.erase(std::remove_if(sitio.begin(), sitio.end(),
                               [](const PuntoPrisma& p) { return p.nombre == NOMBRE_JALON; }),
                sitio.end());
    if (!hayPrisma)
        return;
    // `Girando` also completes a turn that is due, so it has to run before `SeguirA` looks at the
    // face.
    sitio.push_back(prisma);
    // Locked on the prism, the telescope stays on its face.
    if (!modelo.Girando(ahora))
        modelo.SeguirA(prisma);
}

} // namespace ostrel::sim
