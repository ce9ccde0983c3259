#pragma once
// The clothoid reference table written by tests/alignment/tabla_fresnel.py:
// for parameters 60, 100, 150 and 250, the point of a spiral that starts
// straight at the origin along +x, at tangent angles 0, 0.05, ... 1 rad, from
// the Fresnel integrals taken by numerical quadrature.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TestFolders.h"

namespace prueba {

struct FilaFresnel {
    double a, tau, s, x, y;
};

inline std::vector<FilaFresnel> LeerTablaFresnel()
{
    std::ifstream f(ostrel::testing::SourceFolder() + "/tests/fixtures/alignment/clotoide_fresnel.csv");
    std::vector<FilaFresnel> filas;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::replace(linea.begin(), linea.end(), ',', ' ');
        std::istringstream campos(linea);
        FilaFresnel r{};
        campos >> r.a >> r.tau >> r.s >> r.x >> r.y;
        filas.push_back(r);
    }
    return filas;
}

} // namespace prueba
