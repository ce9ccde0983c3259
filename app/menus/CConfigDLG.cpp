/*
 * Runs two pages of push buttons in which a button normally opens one modal dialog through
 * Ejecutar, and the page goes on when it closes. The second page is itself opened that way from
 * the first, so the two nest. Two buttons differ: one sends the station straight to the
 * instrument, and the other lets the driver's own configuration take the place of the general
 * dialog. Both pages take their title and captions from the message catalogue as they open.
 */
#include "app/menus/CConfigDLG.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/dialogs/CAcercaDeDlg.h"
#include "app/dialogs/TextoControl.h"
#include "app/menus/AccionesMenu.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/dialogs/CConfigGeodesiaDLG.h"
#include "datamgmt/COpCodPunDlg.h"
#include "instrument/CConfigModoDLG.h"
#include "instrument/CConfigPrismaDlg.h"
#include "instrument/CInfoSisDlg.h"
#include "instrument/CLecturaDlg.h"
#include "instrument/CTerminalDlg.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/FicheroConfeq.h"
#include "platform/Clock.h"
#include "survey/CConfigTomarDatosDlg.h"

BEGIN_MESSAGE_MAP(CConfigDLG, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_CU_INFO_SISTEMA, OnInfoSistema)
    ON_BN_CLICKED(IDC_CU_ENVIAR_ESTACION, OnEnviarEstacion)
    ON_BN_CLICKED(IDC_CU_CONFIGURACION, OnConfiguracion)
    ON_BN_CLICKED(IDC_CU_ACERCA_DE, OnAcercaDe)
    ON_BN_CLICKED(IDC_CU_LECTURA, OnLectura)
    ON_BN_CLICKED(IDC_CU_TERMINAL, OnTerminal)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CConfiguracionDLG, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_CF_OPCIONES, OnOpciones)
    ON_BN_CLICKED(IDC_CF_GEODESIA, OnGeodesia)
    ON_BN_CLICKED(IDC_CF_EQUIPO, OnEquipo)
    ON_BN_CLICKED(IDC_CF_PRISMA, OnPrisma)
    ON_BN_CLICKED(IDC_CF_TOMA_DATOS, OnTomaDatos)
    ON_BN_CLICKED(IDC_CF_CODIGOS, OnCodigos)
END_MESSAGE_MAP()

namespace {

constexpr DWORD PAUSA_ENVIO_MS = 1000;

// OnInitDialog hands this table to FijarTextosControles. The configuration and terminal buttons
// have no row, so their captions are not set from here.
const TextoControl TEXTOS_UTILIDADES[] = {
    {IDC_CU_ENVIAR_ESTACION, 2, 1, 37}, {IDC_CU_INFO_SISTEMA, 2, 1, 38}, {IDC_CU_ACERCA_DE, 2, 1, 39},
    {IDC_CU_EQUIPO, 2, 1, 40},          {IDC_CU_LECTURA, 2, 1, 41},      {IDC_CU_POSICION, 2, 5, 5},
};

// IDC_CF_GEODESIA has no row, so its caption is not set from this table.
const TextoControl TEXTOS_CONFIGURACION[] = {
    {IDC_CF_TOMA_DATOS, 2, 1, 67},     {IDC_CF_OPCIONES, 2, 1, 68}, {IDC_CF_EQUIPO, 2, 1, 69},
    {IDC_CF_PRISMA, 2, 1, 70},         {IDC_CF_CODIGOS, 2, 1, 71},  {IDC_CF_COMUNICACIONES, 2, 1, 72},
    {IDC_CF_SISTEMA_COORDENADAS, 2, 1, 73},
};

// Each page's dialogs run without a parent and end before the page goes on.
template <class Dialogo>
void Ejecutar()
{
    // The dialog lives only for this call and the result of DoModal is dropped, so accepting and
    // cancelling look the same to the page.
    Dialogo dialogo;
    dialogo.DoModal();
}

} // namespace

void EnviarEstacionAntigua()
{
    // Nothing else is sent when the instrument does not accept the height, and this function shows
    // no message of its own for that.
    if (!EquipoEnviaAlturaAparato(AlturaAparato))
        return;
    // The calling thread is held for 1000 ms here, even when no station is set up, because that
    // test comes afterwards.
    Sleep(PAUSA_ENVIO_MS);
    // By this point the height has already gone out; only the coordinates depend on a station
    // being set up.
    if (!EstaEstacionado()) {
        MensajeAviso(2, 8, 34);
        return;
    }
    const double estacion[3] = {EstacionX, EstacionY, EstacionZ};
    // Only an answer of 1 is announced as success; other answers end without a message from here.
    if (EquipoEnviaCoordsBase(estacion) == 1)
        MensajeInformacion(2, 8, 58);
}

CConfigDLG::CConfigDLG(CWnd* padre) : CDialogoZUVEX(IDD_CONFIG_UTILIDADES, padre) {}

BOOL CConfigDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    // This code only ever shows the control and never hides it, so its hidden state has to be
    // arranged elsewhere, such as in the dialog template.
    if (EquipoEsConfigurable())
        GetDlgItem(IDC_CU_EQUIPO)->ShowWindow(SW_SHOW);
    SetWindowText(LeeMensaje(2, 1, 36));
    FijarTextosControles(this, TEXTOS_UTILIDADES);
    UpdateData(FALSE);
    return TRUE;
}

void CConfigDLG::OnInfoSistema() { Ejecutar<CInfoSisDlg>(); }
void CConfigDLG::OnEnviarEstacion() { EnviarEstacionAntigua(); }
void CConfigDLG::OnConfiguracion() { Ejecutar<CConfiguracionDLG>(); }
void CConfigDLG::OnAcercaDe() { Ejecutar<CAcercaDeDlg>(); }
void CConfigDLG::OnLectura() { Ejecutar<CLecturaDlg>(); }
void CConfigDLG::OnTerminal() { Ejecutar<CTerminalDlg>(); }

CConfiguracionDLG::CConfiguracionDLG(CWnd* padre) : CDialogoZUVEX(IDD_CONFIGURACION, padre) {}

BOOL CConfiguracionDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(2, 1, 66));
    FijarTextosControles(this, TEXTOS_CONFIGURACION);
    UpdateData(FALSE);
    return TRUE;
}

void CConfiguracionDLG::OnOpciones() { Ejecutar<CConfigModoDLG>(); }
void CConfiguracionDLG::OnGeodesia() { Ejecutar<CConfigGeodesiaDLG>(); }
void CConfiguracionDLG::OnCodigos() { Ejecutar<COpCodPunDlg>(); }
void CConfiguracionDLG::OnPrisma() { Ejecutar<CConfigPrismaDlg>(); }
void CConfiguracionDLG::OnTomaDatos() { Ejecutar<CConfigTomarDatosDlg>(); }

void CConfiguracionDLG::OnEquipo()
{
    // A driver with its own configuration replaces the general dialog entirely; the two are never
    // shown one after the other.
    if (EquipoTieneConfEquipo()) {
        ConfigurarEquipoDriver();
        return;
    }
    ConfigEquipoEstacion opciones;
    opciones.DoModal();
}
