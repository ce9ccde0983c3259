/*
 * Looks the control up by its id and ignores a null dialog.
 */
#include "app/dialogos/TextoControl.h"

#include "platform/Wnd.h"

void FijarTextoControl(CWnd* dialogo, int id, const char* texto)
{
    if (dialogo == nullptr)
        return;
    if (CWnd* control = dialogo->GetDlgItem(id))
        control->SetWindowText(texto);
}
