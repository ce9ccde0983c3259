#pragma once
// The Topcon GTS family: frames are a command, its three-digit check and
// ETX; station data comes as plain lines ending in CR. Every checked
// command is answered with an acknowledgement line; a data request also
// gets the data line of the present output mode (angles or distance). Lines
// end with CR LF (or as `finLinea` says). A refused circle setting
// (Fallo::CirculoRechazado) gets the NAK line; an angle request whose data
// is lost (Fallo::AnguloPerdido) only the acknowledgement.
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaGts : public Familia {
public:
    void Recibir(unsigned char byte, Simulador& simulador) override;
    void Tiempo(Simulador& simulador) override;

    // The check text of a command: XOR of its bytes as three digits.
    static std::string Bcc(const std::string& texto);
    // A command's whole frame.
    static std::string Trama(const std::string& comando) { return comando + Bcc(comando) + '\x03'; }

private:
    void Orden(const std::string& comando, Simulador& simulador);
    void LineaSimple(const std::string& linea, Simulador& simulador);
    std::string Linea(const std::string& texto, Simulador& simulador);
    std::string LineaDatos(Simulador& simulador);

    std::string trama;
    bool modoDistancia = false;
    bool esperaEstadoMotor = false;
    bool giroFallido = false;
};

} // namespace ostrel::sim
