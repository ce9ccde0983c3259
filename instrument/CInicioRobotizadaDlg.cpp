/*
 * Asks which serial ports the remote links use and puts the answer in two globals, the Puerto of
 * ConfiguracionActual and PuertoRadio. The three port lists share the same rows, and two radio
 * groups say which links apply. PuertosRemotos turns rows and links into port numbers, and nothing
 * is assigned unless it accepts them. The choice is kept in memory; this code does not save it to
 * the configuration file.
 */
#include "instrument/CInicioRobotizadaDlg.h"

#include <cstdio>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "instrument/AjustesRemotos.h"
#include "instrument/PuertoSeriePropio.h"

namespace {

// Initial choices: the radio on COM3, the RC3 unit on COM8 by Bluetooth or COM1 by cable.
constexpr int POSICION_RADIO_INICIAL = 2;
constexpr int POSICION_BLUETOOTH_INICIAL = 7;
constexpr int POSICION_CABLE_INICIAL = 0;

void LlenarPuertos(CComboBox& lista, int seleccion)
{
    // Row 0 is COM1, so row n - 1 stands for COMn and a selection of 7 shows COM8.
    lista.ResetContent();
    for (int n = 1; n <= NUMERO_PUERTOS_REMOTOS; n++) {
        char texto[8];
        std::snprintf(texto, sizeof texto, "COM%d", n);
        lista.AddString(texto);
    }
    lista.SetCurSel(seleccion);
}

} // namespace

CInicioRobotizadaDlg::CInicioRobotizadaDlg(CWnd* padre) : CDialogoZUVEX(IDD_INICIO_ROBOTIZADA, padre) {}

void CInicioRobotizadaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_IR_PUERTO_RADIO, listaRadio);
    DDX_Control(dx, IDC_IR_PUERTO_BLUETOOTH, listaBluetooth);
    DDX_Control(dx, IDC_IR_PUERTO_CABLE, listaCable);
    DDX_Radio(dx, IDC_IR_RADIO, enlaceEstacion);
    DDX_Radio(dx, IDC_IR_BLUETOOTH, enlaceRC3);
}

BOOL CInicioRobotizadaDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    LlenarPuertos(listaRadio, POSICION_RADIO_INICIAL);
    LlenarPuertos(listaBluetooth, POSICION_BLUETOOTH_INICIAL);
    LlenarPuertos(listaCable, POSICION_CABLE_INICIAL);
    // Both links return to these defaults at each opening; the ports in use are not consulted.
    // They must be set before UpdateData(FALSE), which ticks the matching radios.
    enlaceEstacion = ENLACE_ESTACION_RADIO;
    enlaceRC3 = ENLACE_RC3_BLUETOOTH;
    UpdateData(FALSE);
    return TRUE;
}

void CInicioRobotizadaDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Filled by position: links first, then the rows of radio, Bluetooth and cable. A list without
    // a selection gives -1.
    const EleccionPuertosRemotos eleccion{enlaceEstacion, enlaceRC3, listaRadio.GetCurSel(),
                                          listaBluetooth.GetCurSel(), listaCable.GetCurSel()};
    int puerto = 0, puertoRadio = 0;
    // A port outside COM1..COM9 would reach the serial layer as "COM0:".
    if (!PuertosRemotos(eleccion, &puerto, &puertoRadio)) {
        MensajeAviso("Elija un puerto entre COM1 y COM9");
        return;
    }
    // Both globals change together, after the check, so a refused choice leaves the earlier ports
    // in force.
    ConfiguracionActual.Puerto = puerto;
    PuertoRadio = puertoRadio;
    CDialogoZUVEX::OnOK();
}

int MostrarInicioRobotizada()
{
    CInicioRobotizadaDlg dialogo;
    // IDOK means the globals already hold the new ports; after a cancel they are unchanged.
    return static_cast<int>(dialogo.DoModal());
}
