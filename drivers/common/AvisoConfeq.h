#pragma once
// What a driver's own settings dialog tells when "confeq.dat" was not read.
// A library has no message catalogue: the texts are its own.
#include <string>

#include "compartido/FicheroConfeq.h"

namespace ostrel::drivers {

// The warning for a reader's answer other than CONFEQ_LEIDO: the settings are
// not shown, and why; a file that is there is said to be kept as it was.
std::string AvisoConfeq(const LecturaConfeq& lectura);

} // namespace ostrel::drivers
