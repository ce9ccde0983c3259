#pragma once
// The Trimble 3300 family: lines ended by CR LF (or as `finLinea` says).
// "FMW" is answered with an angle record and "FMR" with a distance record,
// both in the record format set in `formato` ("For R4", "For R5", "For M5" or
// another); key records ("!K...") are taken, and the circle record answered
// with "OK" (refused: an error reply). Every value has its type letters
// before it, one blank between: "Hz" and "V1" the angles, "SD" the slope or
// "HD" the horizontal distance, as the instrument is set. An M5 record is
// laid out as the format has it: three value blocks of 14 characters, each
// with its type and its unit (distance in m, "Hz" and "V1" in gon), the
// values right-aligned or, as some instruments write them, left-aligned;
// column 119 "e" for an error. An error reply starts with "E".
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaTrimble : public Familia {
public:
    void Recibir(unsigned char byte, Simulador& simulador) override;

    std::string formato = "For R5";
    // The distance the instrument puts out: slope ("SD") or horizontal ("HD").
    bool distanciaInclinada = false;
    // M5 values written from the left of their block.
    bool alineadoIzquierda = false;
    // The units an M5 record gives its angles and its distance.
    std::string unidadAngulos = "gon";
    std::string unidadDistancias = "m";
    // Key records taken so far, in order, without their line end.
    std::string registrosClave;

private:
    void Orden(const std::string& orden, Simulador& simulador);
    void Responder(const std::string& linea, Simulador& simulador);
    std::string Registro(double horizontal, double vertical, double distancia, bool angulos) const;
    const char* TipoDistancia() const;
    std::string RegistroM5(double horizontal, double vertical, double distancia, bool angulos) const;

    std::string linea;
};

} // namespace ostrel::sim
