#pragma once
// The fake instrument of the driver fuzz targets: a pseudo-terminal whose
// slave the driver opens as its serial port and whose master plays the
// input, as bytes come off the line. The input is split into replies at
// each SEPARADOR_RESPUESTAS byte; a reply is played when the driver, having
// read all the line held, waits on the clock. The clock is a manual one, so
// a time-out takes no real time, and everything the driver sends is read
// and dropped.
#include <cstddef>
#include <cstdint>

namespace fuzz {

constexpr std::uint8_t SEPARADOR_RESPUESTAS = 0xFF;

// Before the first exchange (again is harmless): opens the terminal (raw) and installs the
// clock. `conEscucha`: the driver reads through a listener thread, so a
// reply counts as played only once the listener has handed it on.
void PrepararLinea(bool conEscucha = false);

// The slave as the 16-bit port name AbreCom takes.
const char16_t* PuertoLinea();

// A new exchange: the line emptied both ways and the replies of the input queued.
void EmpezarLinea(const std::uint8_t* datos, std::size_t tamano);

// Plays the next reply now; false when none is left.
bool EntregarRespuesta();

// Drops what the driver sent and what it left unread.
void TerminarLinea();

} // namespace fuzz
