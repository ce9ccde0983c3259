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
    EnviarRespuesta(sim, respuesta, "\r", "\r");
}

void FamiliaGsi::Orden(const std::string& orden, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    auto unidades = [](double gon) { return std::llround(gon * 100000.0); };
    if (orden == "GET/M/WI21/WI22") {
        Responder(Palabra("21.322", unidades(m.LecturaHorizontal())) +
                      Palabra("22.322", unidades(m.LecturaVertical())),
                  sim);
    } else if (orden == "GET/M/WI32") {
        Responder(Palabra("32..00", std::llround(m.Distancia() * 1000.0)), sim);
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
