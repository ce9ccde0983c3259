#pragma once
// Numbers the platform layer reads from text that comes from outside (a
// setting, the XML inside an image file): a number only when the whole text
// is one, so that "12abc" is not 12, nor "1,5" 1, nor a blank 0.

#include <string_view>

namespace ostrel::platform {

// True with the value when all of `text` is decimal digits with an optional
// leading '-' and the number lies in minimum..maximum; false otherwise, with
// `value` untouched.
bool ReadWholeInteger(std::string_view text, int& value, int minimum, int maximum);

// True with the value when all of `text` is a decimal number (an optional
// sign, digits with at most one point, an optional exponent), finite
// and of magnitude at most `largest`; false otherwise ("nan", "inf", "0x10",
// "1e999" included), with `value` untouched.
bool ReadWholeReal(std::string_view text, double& value, double largest);

} // namespace ostrel::platform
