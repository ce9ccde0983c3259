#pragma once
// The program's points file as the converters read and write it: one point
// a line, "name x y z code-list" with an optional mark after a tab. Files
// named "prn" or "csv" are read as the program reads them, z optional.
#include <string>
#include <vector>

namespace conversion {

struct PuntoPrograma {
    std::string nombre;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::string codigo;  // comma-separated code list
    std::string marca;   // one word
};

// The points of the file, as the program lists them: record lines (6
// characters or more, not starting with '*') that hold a name and the
// coordinates. False when the file cannot be read.
bool LeerPuntosPrograma(const std::string& ruta, std::vector<PuntoPrograma>& puntos);

// Writes the points as a points file, whole or not at all (an existing file
// is replaced only once the new one is complete).
bool EscribirPuntosPrograma(const std::string& ruta, const std::vector<PuntoPrograma>& puntos);

// The point as a points file can hold it: the name one word without commas
// (blanks and commas become '_') of at most 63 characters, the code list
// without tabs or line ends, at most 256 characters, the mark one word of at
// most 32.
PuntoPrograma PuntoAjustado(const PuntoPrograma& punto);

} // namespace conversion
