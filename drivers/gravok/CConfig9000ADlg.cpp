#include "drivers/gravok/CConfig9000ADlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compartido/CamposNumericos.h"
#include "drivers/common/AvisoConfeq.h"
#include "drivers/gravok/Gravok.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"

namespace ostrel::drivers::gravok {
namespace {

const char* const AVISO_SIN_ESCRITURA = "No se pueden guardar los ajustes de la radio en el fichero confeq.dat";

// std::to_string would export the standard library's digit table from the library.
std::string Texto(int valor)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d", valor);
    return texto;
}

int Rango(int valor)
{
    return std::clamp(valor, 0, RANGO_BUSQUEDA_MAXIMO);
}

// A search range as typed: a whole number from 0 to 9999, else the warning
// the program's own settings give and the cursor back in the field. An
// emptied field is no range 0 to send to the instrument.
bool LeerRango(CDialog& dialogo, CEdit& campo, int* valor)
{
    CString texto;
    campo.GetWindowText(texto);
    const std::string aviso = AvisoEnteroTecleado(texto.Str(), 0, RANGO_BUSQUEDA_MAXIMO, valor);
    if (aviso.empty())
        return true;
    AfxMessageBox(aviso.c_str(), MB_OK | MB_ICONEXCLAMATION);
    dialogo.GotoDlgCtrl(&campo);
    return false;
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

void CConfig9000ADlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CANAL_RADIO, listaCanales);
    DDX_Control(dx, IDC_MODELO_BUSQUEDA, listaModelos);
    DDX_Control(dx, IDC_RANGO_HORIZONTAL, rangoHorizontal);
    DDX_Control(dx, IDC_RANGO_VERTICAL, rangoVertical);
}

BOOL CConfig9000ADlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without its six values the dialog has nothing to show: it says why and
    // closes as cancelled, the file as it was.
    LecturaConfeq lectura;
    if (!LeerFicheroConfeqRadio(valores, &lectura)) {
        AfxMessageBox(AvisoConfeq(lectura).c_str(), MB_OK | MB_ICONHAND);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CheckRadioButton(IDC_GIRO_HORARIO, IDC_GIRO_ANTIHORARIO, valores.sentidoGiro ? IDC_GIRO_ANTIHORARIO : IDC_GIRO_HORARIO);
    CheckRadioButton(IDC_TRACKING_ALTO, IDC_TRACKING_BAJO, IDC_TRACKING_ALTO + valores.precisionTracking);
    rangoHorizontal.SetWindowText(Texto(valores.rangoHorizontal).c_str());
    rangoVertical.SetWindowText(Texto(valores.rangoVertical).c_str());
    for (int canal = 1; canal <= CANALES_RADIO; ++canal)
        listaCanales.AddString(Texto(canal).c_str());
    listaCanales.SetCurSel(valores.canal - 1);
    for (int modelo = 1; modelo <= MODELOS_BUSQUEDA; ++modelo)
        listaModelos.AddString(Texto(modelo).c_str());
    listaModelos.SetCurSel(valores.modeloBusqueda);
    return TRUE;
}

void CConfig9000ADlg::OnOK()
{
    // Both ranges are read before anything reaches the instrument or the file.
    ConfeqRadio nuevos = valores;
    if (!LeerRango(*this, rangoHorizontal, &nuevos.rangoHorizontal) ||
        !LeerRango(*this, rangoVertical, &nuevos.rangoVertical))
        return;
    BeginWaitCursor();
    nuevos.sentidoGiro = GetCheckedRadioButton(IDC_GIRO_HORARIO, IDC_GIRO_ANTIHORARIO) == IDC_GIRO_ANTIHORARIO ? 1 : 0;
    const int precision = GetCheckedRadioButton(IDC_TRACKING_ALTO, IDC_TRACKING_BAJO);
    nuevos.precisionTracking = precision ? precision - IDC_TRACKING_ALTO : valores.precisionTracking;
    nuevos.modeloBusqueda = std::max(0, NumeroSeleccionado(listaModelos, 1) - 1);
    nuevos.canal = NumeroSeleccionado(listaCanales, valores.canal);

    // The file first: unwritten, the settings would come back as they were
    // while the instrument kept the new ones. Nothing is sent then, and the
    // dialog stays for another try or a cancel.
    if (!EscribirFicheroConfeqRadio(nuevos)) {
        EndWaitCursor();
        AfxMessageBox(AVISO_SIN_ESCRITURA, MB_OK | MB_ICONHAND);
        return;
    }
    EnviarConAcuse(OrdenAjustesBusqueda(nuevos));
    EndWaitCursor();
    valores = nuevos;
    EndDialog(IDOK);
}

} // namespace ostrel::drivers::gravok
