#include "drivers/gravok/CConfig9000ADlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drivers/gravok/Gravok.h"
#include "platform/Controls.h"
#include "platform/WaitCursor.h"

namespace ostrel::drivers::gravok {
namespace {

constexpr int CANALES = 10;
const char* const MODELOS_BUSQUEDA[] = {"1", "2"};

int Rango(int valor)
{
    return std::clamp(valor, 0, RANGO_MAXIMO);
}

// The number shown by the selected item of a list; `otro` when none is selected.
int NumeroSeleccionado(const CComboBox& lista, int otro)
{
    const int seleccion = lista.GetCurSel();
    if (seleccion < 0)
        return otro;
    CString texto;
    lista.GetLBText(seleccion, texto);
    return std::atoi(texto);
}

} // namespace

std::string OrdenAjustesBusqueda(const ConfeqRadio& v)
{
    char orden[64];
    std::snprintf(orden, sizeof orden, "ZSE*4%c21*100101%d%04d%04d%04d%04d%dg", v.sentidoGiro ? '-' : '+',
                  v.modeloBusqueda, Rango(v.rangoVertical), Rango(v.rangoHorizontal), Rango(v.rangoVertical),
                  Rango(v.rangoHorizontal), v.precisionTracking);
    return orden;
}

CConfig9000ADlg::CConfig9000ADlg(CWnd* parent) : CDialog(IDD_CONFIG_9000A_DRIVER, parent) {}

BOOL CConfig9000ADlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!LeerFicheroConfeqRadio(valores)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CheckRadioButton(IDC_GIRO_HORARIO, IDC_GIRO_ANTIHORARIO, valores.sentidoGiro ? IDC_GIRO_ANTIHORARIO : IDC_GIRO_HORARIO);
    CheckRadioButton(IDC_TRACKING_ALTO, IDC_TRACKING_BAJO,
                     IDC_TRACKING_ALTO + std::clamp(valores.precisionTracking, 0, 2));
    for (int id : {IDC_RANGO_HORIZONTAL, IDC_RANGO_VERTICAL})
        static_cast<CEdit*>(GetDlgItem(id))->SetLimitText(4);
    SetDlgItemText(IDC_RANGO_HORIZONTAL, std::to_string(valores.rangoHorizontal).c_str());
    SetDlgItemText(IDC_RANGO_VERTICAL, std::to_string(valores.rangoVertical).c_str());
    auto* canales = static_cast<CComboBox*>(GetDlgItem(IDC_CANAL_RADIO));
    for (int canal = 1; canal <= CANALES; ++canal)
        canales->AddString(std::to_string(canal).c_str());
    canales->SetCurSel(valores.canal - 1);
    auto* modelos = static_cast<CComboBox*>(GetDlgItem(IDC_MODELO_BUSQUEDA));
    for (const char* modelo : MODELOS_BUSQUEDA)
        modelos->AddString(modelo);
    modelos->SetCurSel(valores.modeloBusqueda);
    return TRUE;
}

void CConfig9000ADlg::OnOK()
{
    BeginWaitCursor();
    ConfeqRadio nuevos = valores;
    nuevos.sentidoGiro = GetCheckedRadioButton(IDC_GIRO_HORARIO, IDC_GIRO_ANTIHORARIO) == IDC_GIRO_ANTIHORARIO ? 1 : 0;
    const int precision = GetCheckedRadioButton(IDC_TRACKING_ALTO, IDC_TRACKING_BAJO);
    nuevos.precisionTracking = precision ? precision - IDC_TRACKING_ALTO : valores.precisionTracking;
    CString texto;
    GetDlgItemText(IDC_RANGO_HORIZONTAL, texto);
    nuevos.rangoHorizontal = Rango(std::atoi(texto));
    GetDlgItemText(IDC_RANGO_VERTICAL, texto);
    nuevos.rangoVertical = Rango(std::atoi(texto));
    nuevos.modeloBusqueda =
        std::max(0, NumeroSeleccionado(*static_cast<CComboBox*>(GetDlgItem(IDC_MODELO_BUSQUEDA)), 1) - 1);
    nuevos.canal = NumeroSeleccionado(*static_cast<CComboBox*>(GetDlgItem(IDC_CANAL_RADIO)), valores.canal);

    EnviarConAcuse(OrdenAjustesBusqueda(nuevos));
    const int escrito = EscribirFicheroConfeqRadio(nuevos);
    EndWaitCursor();
    if (!escrito)
        return;
    valores = nuevos;
    EndDialog(IDOK);
}

} // namespace ostrel::drivers::gravok
