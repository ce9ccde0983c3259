#pragma once
// The Sokkia SET family, both dialects: the SET 3100 answers DC1 with an
// angle line and "A" with a fixed-column record; the SET 3110 answers "Ee"
// and "Eb" (ended by CR) with comma-separated fields. Set-up lines ("%",
// "/Da", "/De", "/Dc", "Xg") are taken without an answer.
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaSokkia : public Familia {
public:
    void Recibir(unsigned char byte, Simulador& simulador) override;

    // The fixed-column record of the SET 3100 for these readings.
    static std::string RegistroFijo(double horizontal, double vertical, double inclinada);

private:
    void Orden(const std::string& orden, Simulador& simulador);
    void Responder(const std::string& linea, Simulador& simulador);

    std::string linea;
};

} // namespace ostrel::sim
