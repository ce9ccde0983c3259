#pragma once
// The Leica GSI online family: text commands ended by CR, each answered with
// one line (ended by CR, the instruments' usual setting, or as `finLinea`
// says). GET requests are answered with GSI words of the
// present measurement, in the units the instrument is set to; SET, PUT and
// POSIT with "?" when taken, "@W127" when not known (which is also its error
// reply to a GET under Fallo::PalabraError). The device access word is taken
// like a command. An angle request whose data is lost (Fallo::AnguloPerdido)
// gets no line at all.
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaGsi : public Familia {
public:
    FamiliaGsi() : Familia("\r") {}
    void Recibir(unsigned char byte, Simulador& simulador) override;
    void Tiempo(Simulador& simulador) override;

    // A GSI-8 word: its label (six characters), sign and eight digits, and a blank.
    static std::string Palabra(const std::string& etiqueta, long long valor);

    // The units the instrument is set to (the word's unit digit: angles 2
    // gon, 3 degrees, 4 degrees and sexagesimal minutes and seconds, 5 mil;
    // distances 0 mm, 1 thousandths of a foot, 6 tenths and 8 hundredths of
    // a mm, 7 ten-thousandths of a foot), and GSI-16 words.
    char unidadAngulos = '2';
    char unidadDistancias = '0';
    bool gsi16 = false;

    // Words of the present settings: an angle in gon, a distance in metres.
    std::string PalabraAngulo(int indice, double gon) const;
    std::string PalabraDistancia(int indice, double metros) const;

private:
    void Orden(const std::string& orden, Simulador& simulador);
    void Responder(const std::string& linea, Simulador& simulador);

    std::string linea;
    std::string pendiente;  // answer of a turn, given when it ends
};

} // namespace ostrel::sim
