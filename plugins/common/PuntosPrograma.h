#pragma once
// The program's points file as the converters read and write it, through
// the program's own reader and writer of a points line
// (compartido/LineaPuntos.h): one point a line, "name x y z code-list" with
// an optional mark after a tab. Files named "prn" or "csv" are read as the
// program reads them, z optional.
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

// The points of the file, exactly as the program lists them: its record
// lines (EsLineaRegistro) that parse, coordinates numbers in full within a
// data file's range. False when the file cannot be read.
bool LeerPuntosPrograma(const std::string& ruta, std::vector<PuntoPrograma>& puntos);

// Writes the points as a points file, whole or not at all (an existing file
// is replaced only once the new one is complete). False, with nothing
// written, when a point's line would not read back in the program.
bool EscribirPuntosPrograma(const std::string& ruta, const std::vector<PuntoPrograma>& puntos);

// The point as a points file can hold it: the name one word without commas
// (blanks and commas become '_') of at most 63 characters, the code list
// without tabs or line ends, at most 256 characters, the mark one word of at
// most 32.
PuntoPrograma PuntoAjustado(const PuntoPrograma& punto);

} // namespace conversion
