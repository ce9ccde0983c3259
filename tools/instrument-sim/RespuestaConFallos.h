#pragma once
// How the line families answer under the faults pending: not at all, with an
// empty line, or with the first `desde` bytes and then a hang-up.
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

// Sends `cuerpo` followed by `fin`, or `vacia` for an empty line.
inline void EnviarRespuesta(Simulador& sim, const std::string& cuerpo, const std::string& fin,
                            const std::string& vacia)
{
    if (sim.Consumir(Fallo::SinRespuesta))
        return;
    if (sim.Consumir(Fallo::LineaVacia)) {
        sim.Enviar(vacia);
        return;
    }
    int desde = 0;
    if (sim.Consumir(Fallo::Colgar, &desde)) {
        sim.Enviar(cuerpo.substr(0, static_cast<std::size_t>(desde)));
        sim.Colgar();
        return;
    }
    sim.Enviar(cuerpo + fin);
}

} // namespace ostrel::sim
