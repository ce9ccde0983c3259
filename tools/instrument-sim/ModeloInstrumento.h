#pragma once
// One total station as every simulated family sees it: where it stands, how
// its circle is set, where it points, its motor, its target mode, and a site
// of prisms it can measure to (with noise when asked).
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace ostrel::sim {

struct PuntoPrisma {
    std::string nombre;
    double x = 0;
    double y = 0;
    double z = 0;
};

class ModeloInstrumento {
public:
    // Station (X east, Y north, Z) and instrument height, as last sent.
    double estacionX = 0, estacionY = 0, estacionZ = 0, alturaAparato = 0;
    // Circle reading = azimuth + offset (gon), as the circle was last set.
    double desfaseCirculo = 0;
    // Where the telescope points: azimuth and zenith angle, gon.
    double azimut = 0, cenital = 100;
    bool conPrisma = true;        // prism (reflector) mode
    bool finoActivo = false;      // fine distance mode
    std::vector<PuntoPrisma> sitio;
    // Standard deviations of the noise: distances in metres, angles in gon.
    double ruidoDistancia = 0, ruidoAngular = 0;
    // A turn lasts this long (ms of the clock).
    std::uint32_t duracionGiro = 0;
    // Turns started since the model was made.
    int girosIniciados = 0;

    double LecturaHorizontal();
    double LecturaVertical();
    // Sets the circle so that the present pointing reads `lectura`.
    void FijarCirculo(double lectura);
    // Runs just before a setting of the circle takes (`tomado` false) and
    // just after (true), under the simulator's lock: a test stops the
    // instrument's user there, or makes the circle drift.
    std::function<void(ModeloInstrumento& modelo, bool tomado)> alFijarCirculo;
    // The horizontal distance to the prism the telescope points at; 0 when none is in sight.
    double Distancia();
    // The slope distance that goes with that horizontal one at the zenith
    // angle `vertical` (gon) of the same reading; 0 when no prism is in sight.
    double Inclinada(double vertical);
    void ApuntarA(const PuntoPrisma& punto);
    // The same on the face the telescope is on (face II: zenith past 200).
    void SeguirA(const PuntoPrisma& punto);
    // Turns to a circle reading and zenith angle; done at `fin` ms of the clock.
    void IniciarGiro(double lecturaH, double cenitalDestino, std::uint32_t ahora);
    // Finishes a turn whose time has come; true while still turning.
    bool Girando(std::uint32_t ahora);
    // Points to the prism nearest in direction, if any.
    bool BuscarPrisma();
    void Semilla(unsigned semilla) { azar.seed(semilla); }

private:
    double Ruido(double sigma);
    const PuntoPrisma* PrismaApuntado() const;

    std::mt19937 azar {12345};
    bool girando = false;
    std::uint32_t finGiro = 0;
    double destinoAzimut = 0, destinoCenital = 100;
};

double NormalizarGon(double angulo);

} // namespace ostrel::sim
