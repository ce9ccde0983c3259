/*
 * Runs the start-up choice of project. Each of the three buttons calls a routine that creates,
 * chooses or reopens a project, and its result passes through one common check that closes the
 * dialog on success and leaves it open otherwise. The last project's path comes from the
 * configuration, and its button works only if that file still exists.
 */
#include "datamgmt/CProyectoDlg.h"

#include <algorithm>

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "data/Proyecto.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/RutaEnLineas.h"

BEGIN_MESSAGE_MAP(CProyectoDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_PRO_NUEVO, OnNuevoProyecto)
    ON_BN_CLICKED(IDC_PRO_SELECCIONAR, OnSeleccionarProyecto)
    ON_BN_CLICKED(IDC_PRO_ULTIMO, OnUltimoProyecto)
END_MESSAGE_MAP()

CProyectoDlg::CProyectoDlg(CWnd* padre) : CDialogoBRENZO(IDD_PROYECTO, padre)
{
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(0, 2, 49));
}

void CProyectoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_PRO_BITMAP, botonBitmap);
    DDX_Control(dx, IDC_PRO_ULTIMO, botonUltimo);
    DDX_Text(dx, IDC_PRO_RUTA_ULTIMO, TextoUltimoProyecto);
}

BOOL CProyectoDlg::OnInitDialog()
{
    // Comes first because the button disabled below and the label measured for the path need their
    // windows.
    CDialogoBRENZO::OnInitDialog();
    Configuracion_t local;
    // Without a configuration there is no last project to offer, so the dialog cancels itself
    // before filling any text.
    if (!CargarConfiguracion(&local)) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    // Return opens the last project, as most starts of a working day do;
    // without one it does nothing, rather than end the program as a dialog's
    // OK would here.
    SetDefID(IDC_PRO_ULTIMO);
    if (ExisteFichero(local.UltimoProyecto)) {
        TextoUltimoProyecto = RutaMostrada(local.UltimoProyecto).c_str();
        EnfocarAlAbrir(IDC_PRO_ULTIMO);
    } else {
        botonUltimo.EnableWindow(FALSE);
    }
    SetDlgItemText(IDC_PRO_ETIQUETA, LeeMensaje(0, 2, 50));
    SetDlgItemText(IDC_PRO_ULTIMO, LeeMensaje(0, 2, 50));
    SetDlgItemText(IDC_PRO_NUEVO, LeeMensaje(0, 2, 52));
    SetDlgItemText(IDC_PRO_SELECCIONAR, LeeMensaje(0, 2, 51));
    // Sends TextoUltimoProyecto to its label; it stays empty when the last project's file is gone.
    UpdateData(FALSE);
    return TRUE;
}

// The path in the lines its label holds, in the label's font.
std::string CProyectoDlg::RutaMostrada(const char* ruta)
{
    CWnd* etiqueta = GetDlgItem(IDC_PRO_RUTA_ULTIMO);
    CRect caja;
    etiqueta->GetClientRect(&caja);
    CClientDC dc(etiqueta);
    // Widths depend on the font, so the label's own font has to be in the DC before anything is
    // measured.
    CFont* anterior = dc.SelectObject(etiqueta->GetFont());
    TEXTMETRIC letra{};
    dc.GetTextMetrics(&letra);
    // At least 1, so that the division below cannot be by zero.
    const int alto = std::max(1, static_cast<int>(letra.tmHeight + letra.tmExternalLeading));
    const auto medir = [&](const std::string& t) {
        return static_cast<int>(dc.GetTextExtent(t.c_str(), static_cast<int>(t.size())).cx);
    };
    // A label 40 high with lines of 14 takes 40 / 14 = 2 lines; one only 10 high would give 0 and
    // is raised to 1.
    const std::string texto = RutaEnLineas(ruta, caja.Width(), std::max(1, caja.Height() / alto), medir);
    // Only after RutaEnLineas is done, as medir measures with this DC, and before the DC is
    // released.
    dc.SelectObject(anterior);
    return texto;
}

void CProyectoDlg::TerminarSiElegido(int elegido)
{
    if (elegido)
        EndDialog(PROYECTO_ELEGIDO);
}

void CProyectoDlg::OnNuevoProyecto()
{
    TerminarSiElegido(CrearNuevoProyecto());
}

void CProyectoDlg::OnSeleccionarProyecto()
{
    TerminarSiElegido(SeleccionarAbrirProyecto());
}

void CProyectoDlg::OnUltimoProyecto()
{
    Configuracion_t local;
    // The configuration is read again here, since the copy used when the dialog opened was local
    // to OnInitDialog.
    if (CargarConfiguracion(&local))
        TerminarSiElegido(AbrirProyecto(local.UltimoProyecto));
}
