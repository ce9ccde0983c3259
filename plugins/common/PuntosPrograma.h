#pragma once
// The program's points file as the converters read and write it, through
// the program's own reader and writer of a points line
// (compartido/LineaPuntos.h): one point a line, "name x y z code-list" with
// an optional mark after a tab. Files named "prn" or "csv" are read as the
// program reads them, z optional.
#include <string>
#include <unordered_map>
#include <utility>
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
// written, when a point cannot be kept as it is (MotivoRechazo).
bool EscribirPuntosPrograma(const std::string& ruta, const std::vector<PuntoPrograma>& puntos);

// The point's texts as a points file writes them: the name one word without
// commas (blanks and commas become '_'), the code list without tabs or line
// ends, the mark one word. Nothing is cut.
PuntoPrograma PuntoAjustado(const PuntoPrograma& punto);

// Why the points file cannot keep the point (adjusted) as it is, in words for
// the user: a name longer than 63 characters, a code list longer than 256, a
// mark longer than 32, or a line the program would not read back as the
// point (too long for a record, a coordinate out of range). Empty when it can.
std::string MotivoRechazo(const PuntoPrograma& punto);

// The names of one import as the points file will hold them. Two names that
// differ only where blanks or commas stand ("A B", "A_B") would become one
// point's name there; the same name given twice stays as it came.
class NombresImportados {
public:
    // After the point whose name was read as `leido`: the place (from 1, in
    // the order given) of an earlier point whose other name becomes the same
    // once adjusted, 0 when none.
    int Anotar(const std::string& leido);

private:
    std::unordered_map<std::string, std::pair<std::string, int>> ajustados;
    int cuenta = 0;
};

// Why a name that NombresImportados found joined with the one at `otro` is
// refused, in words for the user (`que` names the place: "de la línea",
// "del registro").
std::string MotivoNombreUnido(const char* que, int otro);

} // namespace conversion
