#pragma once
// A horizontal circle sent to an instrument is never below zero: a reading
// behind it is the same direction a whole number of turns up.
#include <cmath>

namespace ostrel::drivers {

// `horizontal` in gon, brought up into the first turn when below zero, at
// once however many turns back it lies (a plain loop of "+400" never ends on
// a huge one). Zero, never -0, for a whole number of turns back.
inline double CirculoSinNegativos(double horizontal)
{
    if (horizontal < 0) {
        horizontal = std::fmod(horizontal, 400.0) + 0.0;
        if (horizontal < 0)
            horizontal += 400;
    }
    return horizontal;
}

} // namespace ostrel::drivers
