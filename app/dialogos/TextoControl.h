#pragma once
// Texts of a dialog's controls set from code that holds only the dialog.
class CWnd;

// Sets the text (Windows-1252) of the dialog's control `id`; nothing happens
// when the dialog has no such control.
void FijarTextoControl(CWnd* dialogo, int id, const char* texto);
