#pragma once
// Shapefiles for the tests, made by the shapelib package's own programs
// (shpcreate, shpadd, dbfcreate): scripts/setup installs them, and a test
// that needs one fails naming the package when it is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/exchange/HerramientasExternas.h"

namespace prueba_intercambio {

// Runs each command in order; the first that fails ends the run.
inline ::testing::AssertionResult Shapelib(const std::vector<std::vector<std::string>>& ordenes)
{
    for (const auto& orden : ordenes) {
        const int r = Ejecutar(orden, true);
        if (r == -1)
            return ::testing::AssertionFailure()
                   << orden[0] << " is missing: install the Debian package shapelib (scripts/setup)";
        if (r != 0)
            return ::testing::AssertionFailure() << orden[0] << " failed on " << orden[1];
    }
    return ::testing::AssertionSuccess();
}

// A plot of 40 m x 30 m with two holes (a pond and a building), as one
// polygon object of three rings, at `base` (path without extension, or
// with ".shp" when the name holds another dot).
inline ::testing::AssertionResult ParcelaConHuecos(const std::string& base)
{
    return Shapelib({
        {"shpcreate", base, "polygon"},
        {"shpadd", base, "452000", "4478000", "452000", "4478030", "452040", "4478030", "452040", "4478000",
         "452000", "4478000", "+", "452005", "4478005", "452015", "4478005", "452015", "4478015", "452005",
         "4478015", "452005", "4478005", "+", "452025", "4478012", "452035", "4478012", "452035", "4478024",
         "452025", "4478024", "452025", "4478012"},
        {"dbfcreate", base, "-s", "NOMBRE", "16"},
        {"dbfadd", base, "PARCELA"},
    });
}

} // namespace prueba_intercambio
