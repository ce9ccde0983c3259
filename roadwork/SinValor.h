#pragma once
// The road stake-out's mark for a missing value: no measurement, no design
// value, no chainage. Always compared exactly.
constexpr double SIN_VALOR = -99999999.0;

// Title and text buffers handed to the road computations: a catalogue text fits.
constexpr int LONGITUD_MENSAJE_CARRETERA = 256;
