#pragma once
// A small field book for the tests of the field-book listings, written as the
// field book writer writes it, so that a rewrite changes only the lines that
// were edited: two set-ups, B2 read in both faces (a pair), B3 in one, and
// three point readings.
#include <sstream>
#include <string>
#include <vector>

namespace ostrel::testing {

inline const char* const LIBRETA_EJEMPLO = "\nS B1 1.500 0.000\n"
                                           "E B2 100.0000 100.0000 50.000 1.500 x\n"
                                           "E B2 300.0000 300.0000 50.000 1.500 x\n"
                                           "E B3 150.0000 99.0000 40.000 1.500 y\n"
                                           "P 1 120.0000 99.0000 20.000 1.500 BORDE\n"
                                           "P 2 130.0000 98.0000 25.000 1.500 ARBOL\n"
                                           "\nS B3 1.600 0.000\n"
                                           "E B1 350.0000 101.0000 40.000 1.500 z\n"
                                           "P 3 10.0000 100.0000 15.000 1.500 BORDE\n";

// The record lines; the writer sets blank lines of its own before set-ups.
inline std::vector<std::string> LineasRegistro(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        if (!l.empty())
            lineas.push_back(l);
    return lineas;
}

} // namespace ostrel::testing
