#pragma once
// The current project of the orientation tests, in a fresh folder: the bases
// and field book of tests/fixtures/estacion/ (E1, E2, R1, R2 with
// coordinates; the field book's station R2 read E9, which is no base, and E8
// at exactly 0; its last set-up is on E1 at 1.550 m), either of them left out
// on request.
#include <string>

#include "tests/TestFolders.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {

inline const std::string FIXTURE_BASES =
    SourceFolder() + "/tests/fixtures/estacion/obra_dos_estaciones_dos_referencias.bse";
inline const std::string FIXTURE_LIBRETA =
    SourceFolder() + "/tests/fixtures/estacion/obra_lecturas_desde_r2_a_e9_y_e8_en_cero.lea";

struct ProyectoOrientacion : ProyectoPrueba {
    std::string libreta;

    explicit ProyectoOrientacion(bool conBases = true, bool conLibreta = true)
        : ProyectoPrueba(nullptr, conBases ? Leer(FIXTURE_BASES).c_str() : nullptr)
    {
        if (conLibreta) {
            libreta = carpeta + "obra.lea";
            platform::ReplaceFileContents(libreta, Leer(FIXTURE_LIBRETA));
            AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        }
    }

    std::string UltBase() const { return Leer(carpeta + "ultBase.txt"); }
    std::string Libreta() const { return Leer(libreta); }
    // What was appended to the field book after the fixture's own lines.
    std::string LineasNuevasLibreta() const { return Libreta().substr(Leer(FIXTURE_LIBRETA).size()); }
};

} // namespace ostrel::testing
