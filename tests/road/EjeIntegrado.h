#pragma once
// The reference alignments written by tests/scripts/integrar_ejes.py (the
// table and check points from a numerical integration of the curvature), and
// rows for tables written in tests.
#include <fstream>
#include <string>
#include <vector>

#include "data/FicheroEje.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {

struct PuntoControl {
    double pk, desplazamiento, x, y;
};

inline std::string RutaFixtureRoad(const std::string& nombre)
{
    return SourceFolder() + "/tests/fixtures/road/" + nombre;
}

inline std::vector<Eje_t> LeerTablaIntegrada(const std::string& nombre)
{
    std::vector<Eje_t> tabla;
    std::ifstream f(RutaFixtureRoad("integrado_" + nombre + ".eje"));
    std::string linea;
    while (std::getline(f, linea)) {
        Eje_t e;
        if (ParsearEje(&e, linea.c_str()))
            tabla.push_back(e);
    }
    return tabla;
}

inline std::vector<PuntoControl> LeerPuntosIntegrados(const std::string& nombre)
{
    std::vector<PuntoControl> puntos;
    std::ifstream f(RutaFixtureRoad("integrado_" + nombre + ".txt"));
    PuntoControl p;
    while (f >> p.pk >> p.desplazamiento >> p.x >> p.y)
        puntos.push_back(p);
    return puntos;
}

// A row of a table written in a test.
inline Eje_t Fila(int tipo, double pk, double x, double y, double az, double a = 0.0, double r = 0.0)
{
    Eje_t e;
    e.tipo = tipo;
    e.pk = pk;
    e.x = x;
    e.y = y;
    e.azimut = az;
    e.parametro = a;
    e.radio = r;
    return e;
}

inline const char* const ALINEACIONES_INTEGRADAS[] = {"derecha", "izquierda", "ovoide", "ovoide_izquierda"};

} // namespace ostrel::testing
