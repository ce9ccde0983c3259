#include "tools/instrument-sim/FamiliaGsi.h"
#include "tools/instrument-sim/LineaRecibida.h"
#include "tools/instrument-sim/RespuestaConFallos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"

namespace ostrel::sim {

namespace {

// The value of a PUT word: the text after its "+" or "-", in units of the word.
bool ValorPut(const std::string& orden, double* valor)
{
    const auto signo = orden.find_first_of("+-", 4);
    if (signo == std::string::npos)
        return false;
    *valor = std::strtod(orden.c_str() + signo + 1, nullptr) * (orden[signo] == '-' ? -1 : 1);
    return true;
}

} // namespace

std::string FamiliaGsi::Palabra(const std::string& etiqueta, long long valor)
{
    char texto[40];
    std::snprintf(texto, sizeof texto, "%s%c%08lld ", etiqueta.c_str(), valor < 0 ? '-' : '+',
                  valor < 0 ? -valor : valor);
    return texto;
}

namespace {

constexpr double PIE = 0.3048;

std::string PalabraDeUnidades(bool gsi16, int indice, const char* informacion, char unidad, long long valor)
{
    char texto[48];
    std::snprintf(texto, sizeof texto, "%02d%s%c%c%0*lld ", indice, informacion, unidad, valor < 0 ? '-' : '+',
                  gsi16 ? 16 : 8, valor < 0 ? -valor : valor);
    return texto;
}

} // namespace

std::string FamiliaGsi::PalabraAngulo(int indice, double gon) const
{
    long long valor = 0;
    switch (unidadAngulos) {
    case '3': valor = std::llround(gon * 0.9 * 1e5); break;
    case '4': {
        const long long decimas = std::llround(gon * 0.9 * 36000.0);  // tenths of a second
        valor = decimas / 36000 * 100000 + decimas / 600 % 60 * 1000 + decimas % 600;
        break;
    }
    case '5': valor = std::llround(gon * 16.0 * 1e4); break;
    default: valor = std::llround(gon * 1e5); break;
    }
    return PalabraDeUnidades(gsi16, indice, ".32", unidadAngulos, valor);
}

std::string FamiliaGsi::PalabraDistancia(int indice, double metros) const
{
    long long valor = 0;
    switch (unidadDistancias) {
    case '1': valor = std::llround(metros / PIE * 1e3); break;
    case '6': valor = std::llround(metros * 1e4); break;
    case '7': valor = std::llround(metros / PIE * 1e4); break;
    case '8': valor = std::llround(metros * 1e5); break;
    default: valor = std::llround(metros * 1e3); break;
    }
    return PalabraDeUnidades(gsi16, indice, "..0", unidadDistancias, valor);
}

void FamiliaGsi::Recibir(unsigned char byte, Simulador& sim)
{
    std::string orden;
    if (OrdenCompleta(linea, byte, orden))
        Orden(orden, sim);
}

void FamiliaGsi::Tiempo(Simulador& sim)
{
    if (pendiente.empty() || sim.Modelo().Girando(platform::CurrentClock()->TickCount()))
        return;
    std::string respuesta;
    respuesta.swap(pendiente);
    Responder(respuesta, sim);
}

void FamiliaGsi::Responder(const std::string& respuesta, Simulador& sim)
{
    EnviarRespuesta(sim, respuesta, finLinea, finLinea);
}

void FamiliaGsi::Orden(const std::string& orden, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    const std::string bloque = gsi16 ? "*" : "";
    if (orden == "GET/M/WI21/WI22") {
        if (sim.ConsumirTras(Fallo::AnguloPerdido))
            return;
        const std::string hz = PalabraAngulo(21, m.LecturaHorizontal());
        const std::string v = PalabraAngulo(22, m.LecturaVertical());
        EnviarDatos(sim, {bloque + hz + v, "@W127", [=] { return bloque + hz; }, nullptr}, finLinea, finLinea);
    } else if (orden == "GET/M/WI32") {
        EnviarDatos(sim, {bloque + PalabraDistancia(32, m.Distancia()), "@W127", [] { return std::string(); }, nullptr},
                    finLinea, finLinea);
    } else if (orden.rfind("SET/161/", 0) == 0) {
        const int tipo = std::atoi(orden.c_str() + 8);
        m.finoActivo = tipo == 0;
        m.conPrisma = tipo != 7;
        Responder("?", sim);
    } else if (orden.rfind("SET/", 0) == 0 || orden == "VULKINOR") {
        Responder("?", sim);
    } else if (orden.rfind("PUT/", 0) == 0) {
        double valor = 0;
        if (!ValorPut(orden, &valor)) {
            Responder("@W127", sim);
            return;
        }
        const int palabra = std::atoi(orden.c_str() + 4);
        // The circle refused: the instrument's error word, the circle as it was.
        if (palabra == 21 && sim.Consumir(Fallo::CirculoRechazado)) {
            Responder("@W127", sim);
            return;
        }
        if (palabra == 21 && sim.Consumir(Fallo::CirculoIgnorado)) {
            sim.Enmudecer();
            return;
        }
        switch (palabra) {
        case 21: m.FijarCirculo(valor / 100000.0); break;
        case 84: m.estacionX = valor / 1000.0; break;
        case 85: m.estacionY = valor / 1000.0; break;
        case 86: m.estacionZ = valor / 1000.0; break;
        case 88: m.alturaAparato = valor / 1000.0; break;
        default: Responder("@W127", sim); return;
        }
        Responder("?", sim);
    } else if (orden.rfind("POSIT/", 0) == 0 && orden.size() > 8) {
        const char* p = orden.c_str() + 8;
        char* fin = nullptr;
        const double h = std::strtod(p, &fin);
        const double v = *fin == '/' ? std::strtod(fin + 1, nullptr) : m.cenital;
        if (!sim.Consumir(Fallo::GiroOmitido))
            m.IniciarGiro(h, v, platform::CurrentClock()->TickCount());
        if (orden[6] == 'S')
            m.BuscarPrisma();
        pendiente = "?";
        Tiempo(sim);
    } else {
        Responder("@W127", sim);
    }
}

} // namespace ostrel::sim
