#pragma once
// What the point input dialog holds and does, without its window: the point
// with its name and description, the texts its controls show, and one
// function per way of getting the point. The dialog copies its controls into
// these members before a step and back after it, as each step says.
#include "data/FicheroBases.h"
#include "data/FicheroPuntos.h"
#include "platform/CString.h"

struct DatosLeerPunto {
    char rutaPuntos[256] = {};  // the project's points file; empty when none
    char rutaBases[256] = {};   // the project's bases file; empty when none
    int ocultarMedir = 0;       // non-zero hides "Medir"
    char descripcion[256] = {}; // answered with the point: "P_" + name, base prefix + name, "CAD", ...
    double puntoX = -1.0, puntoY = -1.0, puntoZ = -1.0;
    char nombrePunto[257] = {}; // answered with the point; set by accepting only
    int mostrarMedir = 1;       // 0 hides "Medir"
    CString textoX, textoY, textoZ;
    CString textoNumero;        // the name typed or of the record shown
    int tipoFichero = -1;       // 0 bases, 1 points
    CString textoCodigo;        // the point's code list or the base's text
    CString textoEtiquetaNumero;
    CString textoNombre;        // the name of the record found
    // The coordinate texts and the name as the last way of taking the point
    // left them: a name typed since then names another point, coordinates
    // typed since then are the user's own point.
    CString xTomada, yTomada, zTomada, nombreTomado;

    DatosLeerPunto();
};

// Opening: the project's files, the label and the first point of the points
// file when the preset point has a zero X or Y, else the preset point.
void AbrirLeerPunto(DatosLeerPunto& d);

// The point and texts from a point of the points file, or from a base (its
// description with `nombre`, the typed name or the base's own).
void TomarPuntoLeido(DatosLeerPunto& d, const Pun_t& punto);
void TomarBaseLeida(DatosLeerPunto& d, const Bse_t& base, const char* nombre);

// "Buscar": the typed name in the points or bases file; 1 when found, else 0
// after the message that says why.
int BuscarLeerPunto(DatosLeerPunto& d);
// "<" (-1) and ">" (+1): the record before or after the typed name's; 0 and
// nothing changed when there is none.
int PasarLeerPunto(DatosLeerPunto& d, int paso);
// The radio buttons: 0 the bases file, 1 the points file, on its first record.
void ElegirFicheroLeerPunto(DatosLeerPunto& d, int tipo);
// "...": the record chosen in the file's grid listing; 1 when one was chosen.
int ListadoLeerPunto(DatosLeerPunto& d);
// The point picked on the point view; 1 when one was picked and found.
int VistaPuntosLeerPunto(DatosLeerPunto& d);
// "CAD <": the element designated in the drawing window; 1 when there was one.
int DibujoLeerPunto(DatosLeerPunto& d);
// "Medir": the target height asked in prism mode, one full reading reduced
// from the station; 1 when the point was measured, the name, caption and code
// then saying so.
int MedirLeerPunto(DatosLeerPunto& d);
// A coordinate edit got the focus: the point is being typed.
void TecleoLeerPunto(DatosLeerPunto& d);
// What accepting refused: a coordinate text (0 X, 1 Y, 2 Z) or the name.
constexpr int RECHAZADO_NOMBRE = 3;
// Accepting: -1 with the point and its name taken, else what was refused
// (a coordinate text or a name no point has) after its message, nothing
// taken. A name typed over a point taken otherwise than by typing its
// coordinates is looked up as "Buscar" does: the name answered is always
// that of the point whose coordinates go with it.
int AceptarLeerPunto(DatosLeerPunto& d);
