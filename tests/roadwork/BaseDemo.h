// The demo project's base B1, where the road tests set up the instrument.
#pragma once

#include "tools/instrument-sim/ModeloInstrumento.h"

namespace ostrel::testing {

inline const sim::PuntoPrisma B1{"B1", 356188.089, 4613523.557, 714.750};

} // namespace ostrel::testing
