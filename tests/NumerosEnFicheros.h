#pragma once
// Numbers as other programs' files hold them that no file of the program
// holds: every reader of a file from outside is run over this one table, and
// each must refuse the line or record that holds one, saying where.
#include <string>

namespace ostrel::testing {

struct NumeroMalo {
    const char* texto;
    const char* por;  // why the case is there
};

inline const NumeroMalo NUMEROS_MALOS[] = {
    {"nan", "not a number, as C writes it"},
    {"inf", "infinite"},
    {"1e999", "past any double"},
    {"2.2e117", "a double, far past any coordinate"},
    {"0x10", "hexadecimal, 16 to C's readers"},
    {"0x1p3", "hexadecimal with a binary exponent, 8 to C's readers"},
    {"-0X1A", "hexadecimal, signed and in capitals"},
    {"12.5-3", "two numbers run together"},
    {"1,5", "a decimal comma where the point is the decimal mark"},
    {"12abc", "a number with letters after it"},
    {"", "nothing"},
};

// What the readers say of such a field: `que` ("la X", "la cota") and the
// field, or that it has no value.
inline std::string NoEsNumero(const std::string& que, const std::string& texto)
{
    if (texto.empty())
        return que + " no tiene valor";
    return que + " \"" + texto + "\" no es un número (cifras con punto decimal, entre -1000000000 y 1000000000)";
}

} // namespace ostrel::testing
