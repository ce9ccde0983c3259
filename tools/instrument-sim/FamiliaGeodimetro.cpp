#include "tools/instrument-sim/FamiliaGeodimetro.h"
#include "tools/instrument-sim/RespuestaConFallos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ostrel::sim {

void FamiliaGeodimetro::Recibir(unsigned char byte, Simulador& sim)
{
    if (byte == '\n')
        return;
    if (byte != '\r') {
        linea += static_cast<char>(byte);
        return;
    }
    std::string orden;
    orden.swap(linea);
    Orden(orden, sim);
}

void FamiliaGeodimetro::Responder(const std::string& texto, Simulador& sim)
{
    EnviarRespuesta(sim, texto, "", "\r\n>");
}

void FamiliaGeodimetro::Orden(const std::string& orden, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    if (orden == "RG") {
        const double v = m.LecturaVertical();
        const double seno = std::sin(v * M_PI / 200.0);
        const double inclinada = seno != 0 ? m.Distancia() / seno : 0;
        char texto[120];
        std::snprintf(texto, sizeof texto, "7=%08.4f\r\n8=%08.4f\r\n9=%.3f\r\n>", m.LecturaHorizontal(), v, inclinada);
        Responder(texto, sim);
    } else if (orden.rfind("WG,", 0) == 0) {
        const int etiqueta = std::atoi(orden.c_str() + 3);
        const auto igual = orden.find('=');
        const double valor = igual == std::string::npos ? 0 : std::strtod(orden.c_str() + igual + 1, nullptr);
        switch (etiqueta) {
        case 21: m.FijarCirculo(valor); break;
        case 37: m.estacionY = valor; break;
        case 38: m.estacionX = valor; break;
        case 39: m.estacionZ = valor; break;
        case 2: m.alturaAparato = valor; break;
        default: break;
        }
        Responder(">", sim);
    } else if (orden == "TG" || orden.rfind("WS=", 0) == 0) {
        Responder(">", sim);
    }
}

} // namespace ostrel::sim
