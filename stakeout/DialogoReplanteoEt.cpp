#include "stakeout/DialogoReplanteoEt.h"

#include "app/Configuracion.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(DialogoReplanteoEt, CDialogoBRENZO)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

int DialogoReplanteoEt::TeclaMedir() const { return ConfiguracionActual.TeclaRapida; }

BOOL DialogoReplanteoEt::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == TeclaMedir()) {
        if (CWnd* foco = FocoAntesDeMedir())
            GotoDlgCtrl(foco);
        Medir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void DialogoReplanteoEt::OnLButtonDown(UINT flags, CPoint punto)
{
    PulsarRaton(flags, punto, VentanaReplanteo());
    CDialogoBRENZO::OnLButtonDown(flags, punto);
}

void DialogoReplanteoEt::OnLButtonUp(UINT flags, CPoint punto)
{
    SoltarRaton(flags, punto, VentanaReplanteo());
    CDialogoBRENZO::OnLButtonUp(flags, punto);
}

void DialogoReplanteoEt::OnOK()
{
    if (Ocupado())
        return;
    DetenerSeguimiento(this, seguidor);
    CDialogoBRENZO::OnOK();
}

void DialogoReplanteoEt::OnDestroy()
{
    CerrarSeguimiento(this, seguidor);
    CDialogoBRENZO::OnDestroy();
}
