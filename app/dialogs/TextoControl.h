#pragma once
// Texts of a dialog's controls set from code that holds only the dialog.
#include <cstddef>

class CWnd;

// Sets the text (Windows-1252) of the dialog's control `id`; nothing happens
// when the dialog has no such control.
void FijarTextoControl(CWnd* dialogo, int id, const char* texto);

// A control whose text is a catalogue entry.
struct TextoControl {
    int id, catalogo, grupo, numero;
};

// Sets each listed control's text from its catalogue entry.
void FijarTextosControles(CWnd* dialogo, const TextoControl* textos, std::size_t cuantos);
template <std::size_t N>
void FijarTextosControles(CWnd* dialogo, const TextoControl (&textos)[N])
{
    FijarTextosControles(dialogo, textos, N);
}
