#include "instrument/CConfig9000ADlg.h"

#include <cstdio>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/dialogs/NumeroTecleado.h"
#include "compartido/FicheroConfeq.h"
#include "instrument/Equipo.h"

BEGIN_MESSAGE_MAP(CConfig9000ADlg, CDialogoConEstado)
    ON_BN_CLICKED(IDC_9A_CANAL_RADIO, OnCambiarCanalRadio)
END_MESSAGE_MAP()

CConfig9000ADlg::CConfig9000ADlg(CWnd* padre) : CDialogoConEstado(IDD_CONFIG_9000A, padre) {}

void CConfig9000ADlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoConEstado::DoDataExchange(dx);
    DDX_Control(dx, IDC_9A_MODELO_BUSQUEDA, listaModelos);
    DDX_Radio(dx, IDC_9A_HORARIO, ajustes.sentidoGiro);
    DDX_Radio(dx, IDC_9A_ALTO, ajustes.precisionTracking);
    DDX_CBIndex(dx, IDC_9A_MODELO_BUSQUEDA, ajustes.modeloBusqueda);
    DDX_Text(dx, IDC_9A_RANGO_HORIZONTAL, rangoHorizontal, sizeof rangoHorizontal);
    DDX_Text(dx, IDC_9A_RANGO_VERTICAL, rangoVertical, sizeof rangoVertical);
    DDX_Check(dx, IDC_9A_ALTA_PRECISION, ajustes.altaPrecision);
}

BOOL CConfig9000ADlg::OnInitDialog()
{
    CDialogoConEstado::OnInitDialog();
    ActivarEstadoEquipo(IdLineaEstadoLigera);
    listaModelos.ResetContent();
    for (int i = 1; i <= MODELOS_BUSQUEDA; i++)
        listaModelos.AddString(std::to_string(i).c_str());
    ajustes = Ajustes9000ADesdeConfiguracion(ConfiguracionActual);
    std::snprintf(rangoHorizontal, sizeof rangoHorizontal, "%d", ajustes.rangoHorizontal);
    std::snprintf(rangoVertical, sizeof rangoVertical, "%d", ajustes.rangoVertical);
    UpdateData(FALSE);
    return TRUE;
}

// No library of this system exports the entry: nothing happens.
void CConfig9000ADlg::OnCambiarCanalRadio() { EquipoCambioCanalRadioFC200(); }

void CConfig9000ADlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Both ranges are checked before anything reaches the instrument or the
    // record: whole numbers the instrument takes in its four digits.
    if (!LeerEnteroTecleado(this, IDC_9A_RANGO_HORIZONTAL, rangoHorizontal, &ajustes.rangoHorizontal, 0,
                            RANGO_BUSQUEDA_MAXIMO) ||
        !LeerEnteroTecleado(this, IDC_9A_RANGO_VERTICAL, rangoVertical, &ajustes.rangoVertical, 0,
                            RANGO_BUSQUEDA_MAXIMO))
        return;
    PausarLecturaEstado();
    EquipoEstadoEstacion(ajustes.altaPrecision ? 0 : 1);
    ReanudarLecturaEstado();
    AplicarAjustes9000A(ConfiguracionActual, ajustes);
    // Settings the user believes saved must be: a failed write is told.
    if (!GuardarConfiguracion(ConfiguracionActual)) {
        MensajeError(2, 6, 27);
        return;
    }
    CDialogoConEstado::OnOK();
}
