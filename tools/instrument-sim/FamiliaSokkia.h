#pragma once
// The Sokkia SET family, both dialects: the SET 3100 answers DC1 with the
// slope distance, vertical and horizontal angle (seven digits each, blank
// after each) and "A" with a fixed-column record; the SET 3110 answers "Ee"
// and "Eb" (ended by CR) with comma-separated fields. With the check sum on,
// a reply ends in two hexadecimal digits, the sum of its bytes before them
// (after the last blank of the first two, after the last comma of the
// others); the distance of every reply is the slope distance. An error reply
// is "E120". Reply lines end with CR (or as `finLinea` says). The input
// commands "/Da", "/De" and "/Dc" are answered with the reception code ACK
// (NAK: refused); "%" and "Xg" are taken without an answer.
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaSokkia : public Familia {
public:
    FamiliaSokkia() : Familia("\r") {}
    void Recibir(unsigned char byte, Simulador& simulador) override;

    // The fixed-column record of the SET 3100 for these readings.
    static std::string RegistroFijo(double horizontal, double vertical, double inclinada);
    // The check sum of a reply's bytes: two hexadecimal digits.
    static std::string Suma(const std::string& texto);

    // The instrument's check sum setting.
    bool conSuma = true;

private:
    void Orden(const std::string& orden, Simulador& simulador);
    // A data reply: `campos` ends in its separator, before the check sum.
    void ResponderDatos(const std::string& campos, const std::string& sinValor, Simulador& simulador);

    std::string linea;
};

} // namespace ostrel::sim
