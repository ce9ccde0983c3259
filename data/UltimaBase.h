#pragma once
// The last-station file "ultBase.txt" in the project folder: base name,
// orientation correction (gon), instrument height and target height (m).
// After an orientation that did not stand, a fifth line says so: older
// readers take the first three lines only, and the restore leaves such a
// station not oriented, since the instrument's circle no longer matches the
// correction the file holds.
#include <string_view>

// The fifth line of a station whose last orientation did not stand.
constexpr std::string_view MARCA_SIN_ORIENTAR = "SIN ORIENTAR";

// Writes the current station into the file, replacing it, with the fifth
// line when its orientation does not stand (OrientacionEnVigor); when it
// cannot be written the old file stays, the user is told and the answer is 0.
int GuardarUltimaBase();

// The orientation just failed: the file of the current project keeps the
// station it holds and gains the fifth line. No project or no file: nothing
// to mark (nothing would be restored). 0 after telling the user that the
// file could not take it.
int MarcarUltimaBaseSinOrientar();

// An orientation is about to change the instrument's circle or the station:
// the same mark, first, so that a start after a power loss before the new
// orientation is written asks for an orientation instead of restoring a
// correction the circle may no longer match; GuardarUltimaBase drops it once
// the orientation stands. 0 after telling the user that the file could not
// take it: nothing may go to the instrument then.
int MarcarUltimaBaseAntesDeOrientar();

// 1 when the file's text carries the fifth line.
int UltimaBaseSinOrientar(std::string_view contenido);

// The station the file holds, as its one reader takes it. A line that is
// missing or empty gives no value (its flag 0).
struct UltimaBase_t {
    char nombre[256];
    double correccion;      // gon
    double alturaAparato;   // m, within the limits of a typed height
    double alturaPrisma;    // m, within the limits of a typed pole height
    int conNombre, conCorreccion, conAlturaAparato, conAlturaPrisma;
    int sinOrientar;        // the fifth line: its last orientation did not stand
};

// Reads the file of the current project. 1 read; 0 no file, or it cannot
// be read; -1 a line whose value is not a number whole, or a height past
// its limits: the user is told the file and the line, and nothing is taken.
int LeerUltimaBase(UltimaBase_t& base);

// Restores the station the project was left with from the file, with the
// coordinates and scale factor of its base when the bases file has it, not
// oriented when the file says its last orientation did not stand, and the
// pole height of its fourth line (0 without one, so that a measurement
// with a prism asks first). A file that LeerUltimaBase refuses restores
// nothing.
void RecuperarUltimaEstacion();
