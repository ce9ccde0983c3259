#include "tools/instrument-sim/FamiliaGeodimetro.h"
#include "tools/instrument-sim/LineaRecibida.h"
#include "tools/instrument-sim/RespuestaConFallos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"

namespace ostrel::sim {

void FamiliaGeodimetro::Recibir(unsigned char byte, Simulador& sim)
{
    std::string orden;
    if (byte != '\n' && OrdenCompleta(linea, byte, orden))
        Orden(orden, sim);
}

void FamiliaGeodimetro::Responder(const std::string& texto, Simulador& sim)
{
    EnviarRespuesta(sim, texto, "", finLinea + ">");
}

std::string FamiliaGeodimetro::Etiqueta(int etiqueta, double valor, const char* formato) const
{
    char texto[80];
    std::snprintf(texto, sizeof texto, formato, valor);
    return std::to_string(etiqueta) + "=" + texto + finLinea;
}

std::string FamiliaGeodimetro::RespuestaRG400(ModeloInstrumento& m)
{
    const double v = m.LecturaVertical();
    return "0" + finLinea + Etiqueta(7, m.LecturaHorizontal(), "%08.4f") + Etiqueta(8, v, "%08.4f")
        + Etiqueta(9, m.Inclinada(v), "%.3f") + ">";
}

std::string FamiliaGeodimetro::RespuestaRG600(ModeloInstrumento& m)
{
    const double v = m.LecturaVertical();
    const bool conDistancia =
        disparada && static_cast<std::int32_t>(platform::CurrentClock()->TickCount() - finMedida) >= 0;
    const std::string angulos = Etiqueta(7, m.LecturaHorizontal(), "%08.4f") + Etiqueta(8, v, "%08.4f");
    if (conDistancia)
        return "RG0" + finLinea + angulos + Etiqueta(9, m.Inclinada(v), "%.3f") + ">";
    return "RG" + finLinea + angulos + ">";
}

void FamiliaGeodimetro::Orden(const std::string& orden, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    const bool serie600 = serie == Serie::S600;
    // A turn whose time has come is over: the reading is of where it ended.
    m.Girando(platform::CurrentClock()->TickCount());
    if (orden == "RG") {
        const std::string respuesta = serie600 ? RespuestaRG600(m) : RespuestaRG400(m);
        // Lacking a value: the line of the vertical angle.
        auto sinVertical = [respuesta, fin = finLinea] {
            const auto inicio = respuesta.find("8=");
            return respuesta.substr(0, inicio) + respuesta.substr(respuesta.find(fin, inicio) + fin.size());
        };
        EnviarDatos(sim, {respuesta, "", sinVertical, nullptr}, "", finLinea + ">");
    } else if (orden.rfind("WG,", 0) == 0) {
        const int etiqueta = std::atoi(orden.c_str() + 3);
        const auto igual = orden.find('=');
        const double valor = igual == std::string::npos ? 0 : std::strtod(orden.c_str() + igual + 1, nullptr);
        switch (etiqueta) {
        case 21: m.FijarCirculo(valor); break;
        case 26: segundoValorPosicion = valor; break;
        case 27: azimutReplanteo = valor; break;
        case 37: m.estacionY = valor; break;
        case 38: m.estacionX = valor; break;
        case 39: m.estacionZ = valor; break;
        case 2: m.alturaAparato = valor; break;
        default: break;
        }
        Responder(">", sim);
    } else if (orden == "TG") {
        if (serie600) {
            disparada = true;
            finMedida = platform::CurrentClock()->TickCount() + duracionMedida;
        }
        Responder(">", sim);
    } else if (orden.rfind("WS=", 0) == 0) {
        if (serie600 && orden == "WS=PH5V5") {
            m.IniciarGiro(azimutReplanteo, m.cenital, platform::CurrentClock()->TickCount());
            disparada = false;
        }
        Responder(">", sim);
    }
}

} // namespace ostrel::sim
