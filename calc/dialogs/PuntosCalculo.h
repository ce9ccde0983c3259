#pragma once
// What the calculation dialogs share: a point taken through the point input
// dialog, and a computed point added to the project's points file.
#include <string>

#include "geometria/Punto3D.h"
#include "platform/CString.h"

class CComboBox;
class CDialogoBRENZO;
class CWnd;

struct PuntoElegido_t {
    Punto3D punto;
    std::string descripcion;  // as the point input describes it ("P_12", a base, "CAD", ...)
    std::string nombre;       // the point's name
};

// Opens the point input preset with `inicial` (its measure button shown).
// 1 when the user accepted a point, which is then in `elegido`.
int ElegirPuntoCalculo(CWnd* padre, const Punto3D& inicial, PuntoElegido_t& elegido);

// A point of an input dialog: its coordinates, whether it was chosen, and
// the description shown beside its "..." button.
struct PuntoDato_t {
    Punto3D punto;
    int elegido = 0;
    CString etiqueta;
};

// The "..." of a point: the point input preset with its coordinates; an
// accepted point takes its place, a cancelled choice clears its label only.
void ElegirPuntoDato(CDialogoBRENZO* dialogo, PuntoDato_t& dato);

// A point whose name the user may type in the dialog's own edit: its
// coordinates and the name they were taken under.
struct PuntoNombrado_t {
    Punto3D punto;
    int elegido = 0;
    CString nombre;
};

// The point that the name typed in an edit names: the point taken under that
// name when there is one, else the last point of that name in the points
// file `rutaPuntos`, looked up as "Buscar" of the point input does. 1 with
// `dato` holding it; 0 after the point input's message (no name, or no
// point of that name), `dato` no longer chosen.
int TomarPuntoTecleado(const char* rutaPuntos, const CString& texto, PuntoNombrado_t& dato);

// Adds a point named `nombre` with the code list `codigo` and an empty
// second text to the points file `ruta`. A name the file cannot keep whole
// (longer than a name's 63 characters, or one its line would not read back:
// a blank, a tab, a comma, a leading '*') is refused with its message and
// nothing stored. When the file already holds a point of that name the user
// is asked first (No is the default): Yes replaces that point, No stores
// nothing so that another name can be given. A file that is there but
// cannot be read is told (AvisarFicheroPuntosSinLeer) and nothing stored.
// 1 when stored; 0 when refused, when the user said No or after the points
// file's own message.
int GuardarPuntoCalculado(const char* ruta, const char* nombre, const Punto3D& p, const char* codigo);

// "Grabar" of the intersection views: the project's points file (its own
// message when there is none), the number typed (error (0,4,sinNumero) when
// it is empty), the X, Y and Z texts of the edits `ids` of `dialogo` (one that
// is no number is refused with the cursor in it), the configuration read
// again, then the point with the code added; information (0,4,78) once stored.
void GrabarPuntoInterseccion(CWnd* dialogo, const char* numero, const int (&ids)[3], const char* const (&xyz)[3],
                             const char* codigo, int sinNumero);

// The pole heights of the pole-heights file, each "%0.3lf", with the box's
// text the current target height.
void RellenarComboJalones(CComboBox& combo);

// A catalogue text that refuses an input; none when catalogo is -1.
struct ClaveMensaje {
    int catalogo = -1, grupo = 0, numero = 0;
    explicit operator bool() const { return catalogo >= 0; }
};
// The error box of the text, when there is one.
void MostrarError(const ClaveMensaje& clave);

// The drawings of the calculation dialogs are zoomed out this much after
// fitting their extents, so that no line or name lies on the window's edge.
constexpr double MARGEN_ZOOM = 1.15;
