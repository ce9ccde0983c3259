#include "instrument/CCompruebaOrientacionDlg.h"

#include <cmath>

#include "app/Formato.h"
#include "app/Unidades.h"
#include "data/UltimaBase.h"
#include "instrument/EquipoOrientacion.h"
#include "platform/UiThread.h"

BEGIN_MESSAGE_MAP(CCompruebaOrientacionDlg, CDialogoConEstado)
    ON_BN_CLICKED(IDC_CO_ORIENTAR_DE_NUEVO, OnOrientarDeNuevo)
    ON_BN_CLICKED(IDC_CO_ACEPTAR, Cerrar)
    ON_BN_CLICKED(IDC_CO_ANULAR, Cerrar)
END_MESSAGE_MAP()

std::string TextoAnguloEnviado(double enviado)
{
    return FormatearTexto("Ángulo enviado: %0.4lf", GonAAngulo(UnidadAngulos, enviado));
}

int TextosAnguloActual(double enviado, double horizontal, double vertical, std::string& actual,
                       std::string& diferencia)
{
    if (!(horizontal > 0.0 && vertical > 0.0))
        return 0;
    actual = FormatearTexto("Ángulo actual: %0.4lf", GonAAngulo(UnidadAngulos, horizontal));
    // A plain difference, not folded at the zero direction.
    diferencia = FormatearTexto("Diferencia: %0.4lf", GonAAngulo(UnidadAngulos, std::fabs(enviado - horizontal)));
    return 1;
}

CCompruebaOrientacionDlg::CCompruebaOrientacionDlg(CWnd* padre)
    : CDialogoConEstado(IDD_COMPRUEBA_ORIENTACION, padre)
{
}

BOOL CCompruebaOrientacionDlg::OnInitDialog()
{
    CDialogoConEstado::OnInitDialog();
    ActivarEstadoEquipo(IdLineaEstadoLigera);
    if (AnguloEnviado == SIN_ANGULO_ENVIADO) {
        CDialogoConEstado::OnCancel();
        return TRUE;
    }
    SetDlgItemText(IDC_CO_ENVIADO, TextoAnguloEnviado(AnguloEnviado).c_str());
    FijarFuncionLectura(MostrarAnguloActual, this);
    return TRUE;
}

void CCompruebaOrientacionDlg::MostrarAnguloActual(void* dialogo)
{
    auto* dlg = static_cast<CCompruebaOrientacionDlg*>(dialogo);
    const std::shared_ptr<EstadoLinea> linea = dlg->Linea();
    std::string actual, diferencia;
    if (!TextosAnguloActual(dlg->AnguloEnviado, linea->ultimoHorizontal, linea->ultimoVertical, actual, diferencia))
        return;
    // On the interface thread, and only while the dialog is still there.
    ostrel::platform::RunOnUiThread(
        [linea, actual, diferencia] {
            CDialog* d = linea->dialogo;
            if (d == nullptr)
                return;
            d->SetDlgItemText(IDC_CO_ACTUAL, actual.c_str());
            d->SetDlgItemText(IDC_CO_DIFERENCIA, diferencia.c_str());
            for (int id : {IDC_CO_ACEPTAR, IDC_CO_ORIENTAR_DE_NUEVO})
                if (CWnd* boton = d->GetDlgItem(id))
                    boton->EnableWindow(TRUE);
        },
        false);
}

void CCompruebaOrientacionDlg::OnOrientarDeNuevo()
{
    PausarLecturaEstado();
    // The opener writes the orientation once the check closes; until then
    // the last-station file must not be trusted.
    if (MarcarUltimaBaseAntesDeOrientar())
        sinComprobar = !ReenviarAnguloOrientacion(AnguloEnviado);
    ReanudarLecturaEstado();
}

void CCompruebaOrientacionDlg::Cerrar()
{
    PausarLecturaEstado();
    // After a sending that could not be checked the circle is unknown: the
    // caller must not record the orientation.
    if (sinComprobar)
        CDialogoConEstado::OnCancel();
    else
        CDialogoConEstado::OnOK();
}
