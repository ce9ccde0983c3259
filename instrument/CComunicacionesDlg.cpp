#include "instrument/CComunicacionesDlg.h"

#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "instrument/ConfiguracionEquipo.h"
#include "instrument/Equipo.h"

CComunicacionesDlg::CComunicacionesDlg(CWnd* parent) : CDialogoBRENZO(IDD_COMUNICACIONES, parent) {}

void CComunicacionesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_COM_PUERTO, listaPuertos);
    DDX_Control(dx, IDC_COM_VELOCIDAD, listaVelocidades);
    DDX_Control(dx, IDC_COM_BITS_DATOS, listaBitsDatos);
    DDX_Control(dx, IDC_COM_PARIDAD, listaParidad);
    DDX_Control(dx, IDC_COM_BITS_PARO, listaBitsParo);
    DDX_Control(dx, IDC_COM_CONTROL_FLUJO, listaControlFlujo);
    DDX_Control(dx, IDC_COM_DRIVERS, listaDrivers);
}

BOOL CComunicacionesDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 1, 22));
    CDialogoBRENZO::OnInitDialog();

    for (int velocidad : TablaVelocidades)
        listaVelocidades.AddString(std::to_string(velocidad).c_str());
    for (const char* bits : {"6", "7", "8"})
        listaBitsDatos.AddString(bits);
    for (const char* bits : {"1", "2"})
        listaBitsParo.AddString(bits);
    listaParidad.ResetContent();
    listaParidad.AddString(LeeMensaje(2, 9, 262));
    listaParidad.AddString(LeeMensaje(2, 9, 263));
    listaParidad.AddString(LeeMensaje(2, 9, 264));
    listaControlFlujo.ResetContent();
    listaControlFlujo.AddString(LeeMensaje(2, 9, 262));
    listaControlFlujo.AddString(LeeMensaje(2, 9, 265));
    listaControlFlujo.AddString(LeeMensaje(2, 9, 266));
    puertos = PuertosEquipoDisponibles(ConfiguracionActual.Puerto);
    for (int puerto : puertos)
        listaPuertos.AddString(TextoPuertoEquipo(puerto).c_str());

    const PosicionesComunicaciones p = PosicionesDesdeConfiguracion(ConfiguracionActual, puertos);
    listaPuertos.SetCurSel(p.puerto);
    // The ports of the remote-control mode are chosen when it connects.
    if (EquipoTieneSoportaRC2())
        listaPuertos.EnableWindow(FALSE);
    // A configured speed the list does not offer is shown all the same, and
    // left selected it stays as it is on OK.
    int velocidad = p.velocidad;
    if (velocidad < 0 && ConfiguracionActual.BitsPorSegundo > 0)
        velocidad = listaVelocidades.AddString(std::to_string(ConfiguracionActual.BitsPorSegundo).c_str());
    listaVelocidades.SetCurSel(velocidad);
    listaBitsDatos.SetCurSel(p.bitsDatos);
    listaParidad.SetCurSel(p.paridad);
    listaBitsParo.SetCurSel(p.bitsParo);
    listaControlFlujo.SetCurSel(p.controlFlujo);

    for (int i = 0; i < 6; i++)
        SetDlgItemText(IDC_COM_ETIQUETA_PUERTO + i, LeeMensaje(2, 1, 23 + i));
    SetDlgItemText(IDC_COM_DRIVERS, LeeMensaje(2, 1, 6));
    return TRUE;
}

void CComunicacionesDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const PosicionesComunicaciones p{listaPuertos.GetCurSel(),  listaVelocidades.GetCurSel(),
                                     listaBitsDatos.GetCurSel(), listaParidad.GetCurSel(),
                                     listaBitsParo.GetCurSel(), listaControlFlujo.GetCurSel()};
    AplicarPosiciones(ConfiguracionActual, p, puertos);
    // Settings the user believes saved must be: a failed write is told.
    if (!GuardarConfiguracion(ConfiguracionActual)) {
        MensajeError(2, 6, 27);
        return;
    }
    CDialogoBRENZO::OnOK();
}

int CComunicacionesDlg::ListarDrivers(const char* nombre)
{
    int seleccion = 0;
    const auto drivers = ListarDriversEquipo(CarpetaPrograma, nombre, &seleccion);
    if (drivers.empty()) {
        MensajeError(3, 1, 11);
        return 0;
    }
    listaDrivers.ResetContent();
    for (const std::string& driver : drivers)
        listaDrivers.AddString(driver.c_str());
    listaDrivers.SetCurSel(seleccion);
    return 1;
}
