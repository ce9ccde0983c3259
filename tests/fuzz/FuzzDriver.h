#pragma once
// The common body of the driver fuzz targets. A driver library is a module
// that shows only its entries, so each target compiles its family's sources
// itself. Each input opens the link on the fake line (FuzzLinea.h), makes
// one call that talks to the instrument and closes the link. The first byte
// of the input picks the call, and with its top bit a link over Bluetooth;
// the rest are the instrument's replies. A reading answered 1 must hold
// finite values.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace fuzz {

// A call of the family's own code, made with the link open.
using LlamadaDriver = void (*)();

// Runs one input. The calls to pick from are the contract's entries the
// library exports that talk to the instrument (never a dialog), then
// `propias`. `conEscucha`: the library reads through a listener thread.
int ProbarDriver(const std::uint8_t* datos, std::size_t tamano, std::initializer_list<LlamadaDriver> propias = {},
                 bool conEscucha = false);

// Aborts (a fault for the fuzzer) when a reading answered 1 holds a value
// that is not finite.
void ComprobarLectura(int resultado, std::initializer_list<double> valores);

} // namespace fuzz
