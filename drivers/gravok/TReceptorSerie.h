#pragma once
// The receiver of the remote link: its listener thread collects everything
// the link delivers into one text, which the caller's thread scans for
// records, hands to the serial terminal or searches for acknowledgements.
#include <cstdint>
#include <mutex>

#include "platform/SerialListener.h"

namespace ostrel::drivers::gravok {

constexpr int TAMANO_RECEPCION = 2048;
// The text holds at most this many characters; a chunk that would pass it
// starts the text afresh.
constexpr int MAXIMO_RECIBIDO = TAMANO_RECEPCION - 2;
constexpr int TAMANO_LECTURA_PUERTO = 1023;

class TReceptorSerie : public CSerialEx {
public:
    TReceptorSerie() = default;
    // Stops the listener before the text it writes to goes.
    ~TReceptorSerie() override;

    // Guarded by cerrojoTexto.
    int longitudRecibida = 0;
    char textoRecibido[TAMANO_RECEPCION] = {};
    // The tick count at which each character of the text came, so that a
    // record's age runs from its arrival, not from the scan that found it.
    std::uint32_t llegada[TAMANO_RECEPCION] = {};
    // Counts every change at the front of the text (a restart, a clearing,
    // a removal): a scan that copied the text removes what it took only
    // while this has not moved, so it never cuts into newer characters.
    unsigned generacion = 0;
    std::mutex cerrojoTexto;

    // Under the lock: empties the text.
    void Vaciar();
    // Under the lock: removes the first `cuantos` characters.
    void QuitarDelanteros(int cuantos);

protected:
    void OnEvent(DWORD evento, EError error) override;
};

} // namespace ostrel::drivers::gravok
