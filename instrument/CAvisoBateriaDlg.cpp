#include "instrument/CAvisoBateriaDlg.h"

#include "app/Mensajes.h"
#include "instrument/Equipo.h"

CAvisoBateriaDlg::CAvisoBateriaDlg(CWnd* padre) : CDialog(IDD_AVISO_BATERIA, padre) {}

CAvisoBateriaDlg::~CAvisoBateriaDlg() { EsperarLector(); }

void CAvisoBateriaDlg::EsperarLector()
{
    if (lector.joinable())
        lector.join();
}

BOOL CAvisoBateriaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    lector = std::thread([this] {
        int nivel = -1;
        NivelBateria = EquipoBateria(&nivel) ? nivel : -1;
        EndDialog(1);
    });
    SetDlgItemText(IDC_AB_TEXTO, LeeMensaje(3, 2, 1));
    BringWindowToTop();
    return TRUE;
}

// The worker ends the dialog from its own thread; it is waited for here, not
// left running past the dialog it writes to.
INT_PTR CAvisoBateriaDlg::DoModal()
{
    const INT_PTR resultado = CDialog::DoModal();
    EsperarLector();
    return resultado;
}
