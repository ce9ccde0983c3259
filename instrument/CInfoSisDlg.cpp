/*
 * Shows how much space is left on the drive holding the project folder. OnInitDialog asks the
 * platform for the free bytes, TextoEspacioLibre turns them into text, and the data exchange
 * carries that text to its control.
 */
#include "instrument/CInfoSisDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "data/Proyecto.h"
#include "platform/Files.h"

namespace {

const TextoControl TEXTOS_INFO_SISTEMA[] = {
    {IDC_IS_GRUPO_BATERIAS, 2, 2, 88},
    {IDC_IS_PRINCIPAL, 2, 1, 74},
    {IDC_IS_BACKUP, 2, 1, 75},
    {IDC_IS_GRUPO_DISCO, 2, 1, 76},
};

} // namespace

std::string TextoEspacioLibre(std::uint64_t bytes)
{
    // Integer division drops the remainder: 2047 bytes give "1 KB" and 1023 give "0 KB". The cast
    // makes the argument match %llu wherever uint64_t is a different type.
    return FormatearTexto("%llu KB", static_cast<unsigned long long>(bytes / 1024));
}

CInfoSisDlg::CInfoSisDlg(CWnd* padre) : CDialogoBRENZO(IDD_INFO_SISTEMA, padre)
{
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 2, 87));
}

void CInfoSisDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_IS_BARRA_PRINCIPAL, barraPrincipal);
    DDX_Control(dx, IDC_IS_BARRA_BACKUP, barraBackup);
    DDX_Text(dx, IDC_IS_ESPACIO, espacio);
    DDX_Text(dx, IDC_IS_BATERIA_PRINCIPAL, bateriaPrincipal);
    DDX_Text(dx, IDC_IS_BATERIA_BACKUP, bateriaBackup);
}

BOOL CInfoSisDlg::OnInitDialog()
{
    CDialogoBRENZO::OnInitDialog();
    UpdateData(FALSE);
    std::uint64_t libres = 0;
    // With no figure to show, the error box appears and the dialog cancels itself before the
    // labels are set.
    if (!ostrel::platform::FreeDiskSpace(CarpetaProyecto, libres)) {
        MensajeError(2, 6, 45);
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    espacio = TextoEspacioLibre(libres).c_str();
    // The member was set after the earlier transfer, so it needs this one to reach the screen.
    UpdateData(FALSE);
    FijarTextosControles(this, TEXTOS_INFO_SISTEMA);
    UpdateData(FALSE);
    return TRUE;
}
