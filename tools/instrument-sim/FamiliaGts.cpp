#include "tools/instrument-sim/FamiliaGts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"
#include "tools/instrument-sim/RespuestaConFallos.h"

namespace ostrel::sim {

namespace {

constexpr char ETX = 0x03;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;

const std::string TramaACK = std::string(1, ACK) + "006" + ETX;
const std::string TramaNAK = std::string(1, NAK) + "021" + ETX;

long DiezMilesimas(double gon)
{
    return std::lround(gon * 10000.0);
}

} // namespace

std::string FamiliaGts::Bcc(const std::string& texto)
{
    unsigned char suma = 0;
    for (char c : texto)
        suma ^= static_cast<unsigned char>(c);
    char bcc[8];
    std::snprintf(bcc, sizeof bcc, "%03d", suma);
    return bcc;
}

void FamiliaGts::Recibir(unsigned char byte, Simulador& sim)
{
    if (byte == ETX) {
        std::string completa;
        completa.swap(trama);
        if (completa.empty() || completa[0] == ACK || completa[0] == NAK)
            return;  // the driver's own acknowledgements need no answer
        if (completa.size() < 4 || Bcc(completa.substr(0, completa.size() - 3)) != completa.substr(completa.size() - 3)) {
            if (!sim.Consumir(Fallo::SinRespuesta))
                sim.Enviar(TramaNAK + finLinea);
            return;
        }
        Orden(completa.substr(0, completa.size() - 3), sim);
        return;
    }
    if (byte == '\r' && trama.find(ETX) == std::string::npos) {
        std::string linea;
        linea.swap(trama);
        LineaSimple(linea, sim);
        return;
    }
    if (byte != '\n')
        trama += static_cast<char>(byte);
}

std::string FamiliaGts::Linea(const std::string& texto, Simulador& sim)
{
    std::string bcc = Bcc(texto);
    if (sim.Consumir(Fallo::BccErroneo))
        bcc = Bcc(texto + "\x01");
    return texto + bcc + ETX + finLinea;
}

std::string FamiliaGts::LineaDatos(Simulador& sim)
{
    if (sim.Consumir(Fallo::LineaVacia))
        return finLinea;
    ModeloInstrumento& m = sim.Modelo();
    char texto[80];
    const long v = DiezMilesimas(m.LecturaVertical());
    const long h = DiezMilesimas(m.LecturaHorizontal());
    // Lacking a value: the distance, or the horizontal angle of an angle line.
    const bool sinValor = sim.Consumir(Fallo::PalabraAusente);
    if (modoDistancia) {
        const long mm = std::lround(m.Distancia() * 1000.0);
        if (sinValor)
            std::snprintf(texto, sizeof texto, "?+m%07ld+%07ldg", v, h);
        else
            std::snprintf(texto, sizeof texto, "?+%08ldm%07ld+%07ldg", mm, v, h);
    } else if (sinValor) {
        std::snprintf(texto, sizeof texto, "<%07ldg", v);
    } else {
        std::snprintf(texto, sizeof texto, "<%07ld+%07ldg", v, h);
    }
    std::string linea = Linea(texto, sim);
    if (sim.Consumir(Fallo::DigitoCambiado))
        linea = CambiarDigito(linea, 2);
    int desde = 0;
    int cuantos = 0;
    if (sim.Consumir(Fallo::BytesPerdidos, &desde, &cuantos) && desde < static_cast<int>(linea.size()))
        linea.erase(static_cast<std::size_t>(desde), static_cast<std::size_t>(cuantos));
    return linea;
}

void FamiliaGts::Orden(const std::string& c, Simulador& sim)
{
    if (sim.Consumir(Fallo::SinRespuesta))
        return;
    // Refused: nothing is done, no data follows.
    if (sim.ConsumirTras(Fallo::PalabraError)) {
        sim.Enviar(TramaNAK + finLinea);
        return;
    }
    ModeloInstrumento& m = sim.Modelo();
    const std::uint32_t ahora = platform::CurrentClock()->TickCount();
    if (c == "C") {
        std::string datos = LineaDatos(sim);
        int desde = 0;
        if (sim.Consumir(Fallo::Colgar, &desde)) {
            sim.Enviar(TramaACK + finLinea + datos.substr(0, static_cast<std::size_t>(desde)));
            sim.Colgar();
            return;
        }
        // A data line lost or late: the request is acknowledged at once.
        if (sim.Consumir(Fallo::DatosPerdidos) || (!modoDistancia && sim.ConsumirTras(Fallo::AnguloPerdido))) {
            sim.Enviar(TramaACK + finLinea);
            return;
        }
        int retraso = 0;
        if (sim.Consumir(Fallo::RespuestaTardia, &retraso)) {
            sim.Enviar(TramaACK + finLinea);
            sim.EnviarTarde(datos, static_cast<std::uint32_t>(retraso));
            return;
        }
        sim.Enviar(TramaACK + finLinea + datos);
        return;
    }
    if (c == "Z10") {
        modoDistancia = false;
    } else if (c == "Z41" || c == "Z42" || c == "Z44") {
        modoDistancia = true;
        m.finoActivo = c == "Z44";
    } else if (c == "ZB0" || c == "ZB1") {
        m.conPrisma = c == "ZB1";
    } else if (c.rfind("J+", 0) == 0) {
        if (sim.Consumir(Fallo::CirculoRechazado)) {
            sim.Enviar(TramaNAK + finLinea);
            return;
        }
        if (sim.Consumir(Fallo::CirculoIgnorado)) {
            sim.Enmudecer();
            return;
        }
        m.FijarCirculo(std::strtol(c.c_str() + 2, nullptr, 10) / 10000.0);
    } else if (c == "J" || c.rfind("ZSE", 0) == 0 || c == "T30") {
    } else if (c == "T31") {
        m.BuscarPrisma();
    } else if (c.rfind("TLA", 0) == 0 && c.size() >= 4) {
        char* resto = nullptr;
        const double v = std::strtol(c.c_str() + 3, &resto, 10) / 10000.0;
        const double h = std::strtol(resto, nullptr, 10) / 10000.0;
        giroFallido = sim.Consumir(Fallo::GiroFallido);
        int lento = 0;
        const std::uint32_t duracion = m.duracionGiro;
        if (sim.Consumir(Fallo::GiroLento, &lento))
            m.duracionGiro = static_cast<std::uint32_t>(lento);
        if (!giroFallido && !sim.Consumir(Fallo::GiroOmitido))
            m.IniciarGiro(h, v, ahora);
        m.duracionGiro = duracion;
    } else if (c == "TMS") {
        if (giroFallido) {
            giroFallido = false;
            sim.Enviar(Linea("TMS8004", sim));
        } else if (m.Girando(ahora)) {
            esperaEstadoMotor = true;
            sim.Enviar(Linea("TMS0001", sim));
        } else {
            sim.Enviar(Linea("TMS0000", sim));
        }
        return;
    } else {
        sim.Enviar(TramaNAK + finLinea);
        return;
    }
    sim.Enviar(TramaACK + finLinea);
}

void FamiliaGts::LineaSimple(const std::string& linea, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    if (linea.rfind("/Da ", 0) == 0) {
        std::sscanf(linea.c_str() + 4, "%lf,%lf,%lf", &m.estacionX, &m.estacionY, &m.estacionZ);
    } else if (linea.rfind("/De ", 0) == 0) {
        std::sscanf(linea.c_str() + 4, "%lf", &m.alturaAparato);
    }
}

void FamiliaGts::Tiempo(Simulador& sim)
{
    // The motor reports its stop when the turn's time has come.
    if (esperaEstadoMotor && !sim.Modelo().Girando(platform::CurrentClock()->TickCount())) {
        esperaEstadoMotor = false;
        sim.Enviar(Linea("TMS0000", sim));
    }
}

} // namespace ostrel::sim
