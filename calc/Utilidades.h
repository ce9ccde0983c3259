#pragma once
// Small services beside the survey geometry.
#include <cstddef>

#include "platform/WinTypes.h"

class CWnd;

// A zero-filled block of count · size bytes, released with free(); on failure
// an error box and null (every caller gives up its operation then).
void* ReservarMemoriaConAviso(std::size_t cuantos, std::size_t tamano);

// Plays the system sound of a message-beep type (32 after a field-book record).
void EmitirPitido(UINT tipo);
// Sets the text (Windows-1252) of the dialog's control `id`; nothing happens
// when the dialog has no such control.
void FijarTextoControl(CWnd* dialogo, int id, const char* texto);
// Guard of the features that need a project: 1 when one is open, else a
// warning box and 0.
int ComprobarProyectoAbierto();
