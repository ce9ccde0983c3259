#pragma once
// The Geodimeter label family: lines ended by CR (an LF after it is
// ignored). "RG" is answered with the labels 7, 8 and 9 of the present
// measurement, one line each, and the prompt ">"; "TG" and "WG,n=value" with
// the prompt (label 21 sets the circle, 37/38/39 the station, 2 the height).
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaGeodimetro : public Familia {
public:
    void Recibir(unsigned char byte, Simulador& simulador) override;

private:
    void Orden(const std::string& orden, Simulador& simulador);
    void Responder(const std::string& texto, Simulador& simulador);

    std::string linea;
};

} // namespace ostrel::sim
