#pragma once
// A GTS-9000 series instrument behind the RC-2 remote link. Commands are
// Topcon frames (command, three-digit check, ETX; a few with a leading STX);
// every sound one is acknowledged with the ACK frame, a frame with a bad
// check gets the NAK frame. After "F211" the instrument streams "Q" records
// until "N": 60 characters from the "Q" and then CR LF (or as `finLinea`
// says), the distance being the slope distance,
//   Q+<distance, 0.1 mm, 8 digits>m<vertical, 0.00001 gon, 8 digits>+
//   <horizontal, 8 digits>g+<8 digits>+<8 digits>+<8 digits><status><check>
// Faults: SinRespuesta, the next commands are not acknowledged (injected 0
// times: none is any more); BccErroneo, the next acknowledgements carry a
// wrong check (neither touches the stop "N"); BytesPerdidos, the next records
// lose bytes (a partial record); PalabraAusente, the next record lacks its
// horizontal angle; Colgar, hang up at the next record; CirculoRechazado,
// the next circle setting gets the NAK frame. The family's own switches are
// below.
#include <cstdint>
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaRc2 : public Familia {
public:
    void Recibir(unsigned char byte, Simulador& simulador) override;
    void Tiempo(Simulador& simulador) override;

    // The record of a reading (its slope distance, zenith and horizontal
    // angle), with its line end; without its horizontal angle when so asked
    // (Fallo::PalabraAusente).
    static std::string Registro(double distancia, double vertical, double horizontal, bool conHorizontal = true,
                                const std::string& fin = "\r\n");

    // Changed under the simulator's lock.
    std::uint32_t periodo = 100;     // ms of the clock between two records
    bool silencio = false;           // out of reach: nothing at all is sent
    bool registroAlDetener = false;  // the record in progress still goes out after "N"
    bool emitiendo = false;          // streaming records

private:
    void Trama(const std::string& trama, Simulador& simulador);
    void Orden(const std::string& comando, Simulador& simulador);
    void Acuse(const std::string& comando, Simulador& simulador);
    void EnviarRegistro(Simulador& simulador);

    std::string trama;
    std::uint32_t ultimoRegistro = 0;
};

} // namespace ostrel::sim
