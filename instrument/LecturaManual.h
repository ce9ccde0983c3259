#pragma once
// Readings of the manual-entry instrument: the user types distance and angles
// in a dialog that stands in for the instrument. The dialog sits above this
// layer and is handed down here.
#include <string>

struct LecturaTecleada {
    std::string distancia;   // metres
    std::string horizontal;  // in the display angle unit
    std::string vertical;
};

// Shows the typing dialog with `textos` (empty at start); 1 when it ended
// with OK, with the texts typed.
using DialogoLecturaManual = int (*)(LecturaTecleada* textos);
DialogoLecturaManual FijarDialogoLecturaManual(DialogoLecturaManual dialogo);

// Asks the user for a reading; 0 when there is no dialog or it was cancelled.
int PedirLecturaManual(LecturaTecleada* textos);

// The typed texts as numbers (an empty or non-numeric text reads as 0), the
// angles converted from `unidadAngulos` to gon.
void InterpretarLecturaManual(const LecturaTecleada& textos, int unidadAngulos, double* distancia,
                              double* horizontal, double* vertical);
