#include "app/dialogs/TextoControl.h"

#include "app/Mensajes.h"
#include "platform/Wnd.h"

void FijarTextoControl(CWnd* dialogo, int id, const char* texto)
{
    if (dialogo == nullptr)
        return;
    if (CWnd* control = dialogo->GetDlgItem(id))
        control->SetWindowText(texto);
}

void FijarTextosControles(CWnd* dialogo, const TextoControl* textos, std::size_t cuantos)
{
    for (std::size_t i = 0; i < cuantos; ++i)
        FijarTextoControl(dialogo, textos[i].id, LeeMensaje(textos[i].catalogo, textos[i].grupo, textos[i].numero));
}
