#pragma once
// The data files' file dialog answered by the test: the path it chose, or a
// cancel when none. Installed by a fixture's SetUp and removed by its TearDown.
#include <string>

#include "data/SeleccionFichero.h"

namespace ostrel::testing {

inline std::string FicheroElegido;
inline int PeticionesFichero = 0;
inline PeticionDialogoFichero UltimaPeticionFichero;

inline int ElegirFicheroPrueba(const PeticionDialogoFichero& peticion, std::string& ruta)
{
    ++PeticionesFichero;
    UltimaPeticionFichero = peticion;
    ruta = FicheroElegido;
    return FicheroElegido.empty() ? 0 : 1;
}

} // namespace ostrel::testing
