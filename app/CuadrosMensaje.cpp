/*
 * Shows the program's message boxes through AfxMessageBox, each kind with its own icon; the
 * questions turn Yes into 1 and other answers into 0.
 */
#include "app/CuadrosMensaje.h"

#include "platform/MessageBox.h"

void MensajeError(const char* texto)
{
    AfxMessageBox(texto, MB_OK | MB_ICONHAND);
}

void MensajeAviso(const char* texto)
{
    AfxMessageBox(texto, MB_OK | MB_ICONEXCLAMATION);
}

void MensajeInformacion(const char* texto)
{
    AfxMessageBox(texto, MB_OK | MB_ICONASTERISK);
}

int PreguntaSiNo(const char* texto)
{
    return AfxMessageBox(texto, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

int PreguntaSiNo(PorDefectoNo_t, const char* texto)
{
    // No is the second button.
    return AfxMessageBox(texto, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES ? 1 : 0;
}
