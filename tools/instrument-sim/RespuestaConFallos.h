#pragma once
// How the line families answer under the faults pending: not at all, with an
// empty line, or with the first `desde` bytes and then a hang-up; a data
// reply also with the family's error reply, lacking a value, with a digit
// changed under its old check, late, or not at all (lost).
#include <functional>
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

// A data reply and what the faults that change it make of it. A family
// without an error reply, or whose replies carry no check, leaves those empty.
struct RespuestaDatos {
    std::string cuerpo;
    std::string error;
    std::function<std::string()> sinValor;
    std::function<std::string()> digitoCambiado;
};

// The first digit at or after `desde` changed (9 becomes 0, any other goes up by one).
inline std::string CambiarDigito(std::string texto, std::size_t desde = 0)
{
    const auto p = texto.find_first_of("0123456789", desde);
    if (p != std::string::npos)
        texto[p] = texto[p] == '9' ? '0' : static_cast<char>(texto[p] + 1);
    return texto;
}

inline void EnviarDatos(Simulador& sim, const RespuestaDatos& r, const std::string& fin, const std::string& vacia)
{
    std::string cuerpo = r.cuerpo;
    if (!r.error.empty() && sim.Consumir(Fallo::PalabraError))
        cuerpo = r.error;
    else if (r.sinValor && sim.Consumir(Fallo::PalabraAusente))
        cuerpo = r.sinValor();
    else if (r.digitoCambiado && sim.Consumir(Fallo::DigitoCambiado))
        cuerpo = r.digitoCambiado();
    if (sim.Consumir(Fallo::DatosPerdidos))
        return;
    int retraso = 0;
    if (sim.Consumir(Fallo::RespuestaTardia, &retraso)) {
        if (!sim.Consumir(Fallo::SinRespuesta))
            sim.EnviarTarde(cuerpo + fin, static_cast<std::uint32_t>(retraso));
        return;
    }
    EnviarRespuesta(sim, cuerpo, fin, vacia);
}

} // namespace ostrel::sim
