/*
 * Holds the geometry behind the simulated readings, with angles in gon, 400 to the circle.
 * Pointing is kept as true azimuth and zenith angle; the circle offset and the noise enter only
 * when a reading is taken. Distances come from whichever prism of the site lies in the line of
 * sight. A turn does not move the telescope gradually: the pointing jumps to its target when
 * `Girando` is first called after the end time.
 */
#include "tools/instrument-sim/ModeloInstrumento.h"

#include <cmath>

namespace ostrel::sim {

namespace {
constexpr double GON = M_PI / 200.0;
// A prism counts as pointed at within this angle (gon).
constexpr double TOLERANCIA_APUNTADO = 0.05;
}

double NormalizarGon(double angulo)
{
    // `fmod` keeps the sign, so -10 needs the added circle to become 390, while 410 gives 10
    // directly.
    angulo = std::fmod(angulo, 400.0);
    return angulo < 0 ? angulo + 400.0 : angulo;
}

double ModeloInstrumento::Ruido(double sigma)
{
    // Without noise no random number is drawn, so the sequence after a seed does not advance.
    if (sigma <= 0)
        return 0;
    return std::normal_distribution<double>(0.0, sigma)(azar);
}

double ModeloInstrumento::LecturaHorizontal()
{
    return NormalizarGon(azimut + desfaseCirculo + Ruido(ruidoAngular));
}

double ModeloInstrumento::LecturaVertical()
{
    return NormalizarGon(cenital + Ruido(ruidoAngular));
}

void ModeloInstrumento::FijarCirculo(double lectura)
{
    if (alFijarCirculo)
        alFijarCirculo(*this, false);
    // At azimuth 350 a wanted reading of 10 gives an offset of 60, and 350 + 60 reads 10 again.
    // The azimuth is taken after the first callback, which may have changed it.
    desfaseCirculo = NormalizarGon(lectura - azimut);
    if (alFijarCirculo)
        alFijarCirculo(*this, true);
}

void ModeloInstrumento::ApuntarA(const PuntoPrisma& punto)
{
    const double dx = punto.x - estacionX;
    const double dy = punto.y - estacionY;
    const double dz = punto.z - (estacionZ + alturaAparato);
    // With the east difference first, the angle runs from north towards east: a point due east is
    // at 100.
    azimut = NormalizarGon(std::atan2(dx, dy) / GON);
    cenital = 100.0 - std::atan2(dz, std::hypot(dx, dy)) / GON;
}

void ModeloInstrumento::SeguirA(const PuntoPrisma& punto)
{
    // Noted before `ApuntarA`, which always leaves face I. A target at 50 / 90 is seen on face II
    // at 250 / 310.
    const bool segundaCara = cenital > 200.0;
    ApuntarA(punto);
    if (segundaCara) {
        azimut = NormalizarGon(azimut + 200.0);
        cenital = 400.0 - cenital;
    }
}

const PuntoPrisma* ModeloInstrumento::PrismaApuntado() const
{
    // A telescope on face II (zenith past 200) looks where face I would with
    // the azimuth turned by 200 and the zenith mirrored.
    const bool segundaCara = cenital > 200.0;
    const double azimutCaraI = segundaCara ? NormalizarGon(azimut - 200.0) : azimut;
    const double cenitalCaraI = segundaCara ? 400.0 - cenital : cenital;
    const PuntoPrisma* mejor = nullptr;
    double mejorDesvio = TOLERANCIA_APUNTADO;
    for (const auto& p : sitio) {
        const double dx = p.x - estacionX;
        const double dy = p.y - estacionY;
        const double dz = p.z - (estacionZ + alturaAparato);
        double dAz = std::fabs(NormalizarGon(std::atan2(dx, dy) / GON - azimutCaraI));
        // The shorter way round: 399.97 becomes 0.03.
        dAz = std::min(dAz, 400.0 - dAz);
        const double dV = std::fabs(100.0 - std::atan2(dz, std::hypot(dx, dy)) / GON - cenitalCaraI);
        // Both angles must be within tolerance, but only the horizontal one ranks the candidates.
        if (dAz <= mejorDesvio && dV <= TOLERANCIA_APUNTADO) {
            mejor = &p;
            mejorDesvio = dAz;
        }
    }
    return mejor;
}

double ModeloInstrumento::Distancia()
{
    const PuntoPrisma* p = PrismaApuntado();
    if (!p)
        return 0;
    const double d = std::hypot(p->x - estacionX, p->y - estacionY) + Ruido(ruidoDistancia);
    // Noise may push a short distance below zero; it is then reported like no prism.
    return d > 0 ? d : 0;
}

double ModeloInstrumento::Inclinada(double vertical)
{
    const double seno = std::sin(vertical * GON);
    // At a zenith angle of 50 gon a horizontal 10 m gives 14.142 m. The test avoids dividing by
    // zero on a vertical sight.
    return seno != 0 ? Distancia() / seno : 0;
}

void ModeloInstrumento::IniciarGiro(double lecturaH, double cenitalDestino, std::uint32_t ahora)
{
    // Converted to azimuth now, so a later circle setting does not move the target.
    destinoAzimut = NormalizarGon(lecturaH - desfaseCirculo);
    destinoCenital = cenitalDestino;
    girando = true;
    ++girosIniciados;
    finGiro = ahora + duracionGiro;
    // With a duration of 0 this completes the turn at once.
    Girando(ahora);
}

bool ModeloInstrumento::Girando(std::uint32_t ahora)
{
    // The signed difference survives a wrap of the clock, as long as times lie less than 2^31 ms
    // apart.
    if (girando && static_cast<std::int32_t>(ahora - finGiro) >= 0) {
        girando = false;
        azimut = destinoAzimut;
        cenital = destinoCenital;
    }
    return girando;
}

bool ModeloInstrumento::BuscarPrisma()
{
    const PuntoPrisma* mejor = nullptr;
    // Larger than any deviation, so even a prism behind the telescope is found; height plays no
    // part.
    double mejorDesvio = 1e9;
    for (const auto& p : sitio) {
        double dAz = std::fabs(NormalizarGon(std::atan2(p.x - estacionX, p.y - estacionY) / GON - azimut));
        dAz = std::min(dAz, 400.0 - dAz);
        if (dAz < mejorDesvio) {
            mejor = &p;
            mejorDesvio = dAz;
        }
    }
    if (mejor)
        ApuntarA(*mejor);
    return mejor != nullptr;
}

} // namespace ostrel::sim
