#pragma once
// The Leica GSI online family: text commands ended by CR, each answered with
// one line ended by CR. GET requests are answered with GSI words of the
// present measurement; SET, PUT and POSIT with "?" when taken, "@W127" when
// not known. The device access word is taken like a command.
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaGsi : public Familia {
public:
    void Recibir(unsigned char byte, Simulador& simulador) override;
    void Tiempo(Simulador& simulador) override;

    // A GSI-8 word: its label (six characters), sign and eight digits, and a blank.
    static std::string Palabra(const std::string& etiqueta, long long valor);

private:
    void Orden(const std::string& orden, Simulador& simulador);
    void Responder(const std::string& linea, Simulador& simulador);

    std::string linea;
    std::string pendiente;  // answer of a turn, given when it ends
};

} // namespace ostrel::sim
