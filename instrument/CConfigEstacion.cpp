/*
 * Lets the user pick an instrument by maker and model and passes the two chosen rows to
 * GuardarEleccionEquipo on accept. Opening reloads the global configuration record from file,
 * fills the makers from a fixed table and preselects the saved pair. A change of maker rebuilds
 * the model list. Row numbers serve directly as maker indexes, so the makers' list must keep the
 * order of its table. The cable and Bluetooth handlers only set a flag and enable one of two
 * buttons.
 */
#include "instrument/CConfigEstacion.h"

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "instrument/CComunicacionesDlg.h"
#include "instrument/ConfiguracionEquipo.h"
#include "instrument/ModelosEquipo.h"

BEGIN_MESSAGE_MAP(CConfigEstacion, CDialogoBRENZO)
    ON_CBN_SELCHANGE(IDC_CE_MARCAS, OnCambioMarca)
    ON_BN_CLICKED(IDC_CE_CABLE, OnCable)
    ON_BN_CLICKED(IDC_CE_BLUETOOTH, OnBluetooth)
    ON_BN_CLICKED(IDC_CE_DISPOSITIVO, OnDispositivo)
    ON_BN_CLICKED(IDC_CE_PARAMETROS, OnParametros)
END_MESSAGE_MAP()

CConfigEstacion::CConfigEstacion(CWnd* parent) : CDialogoBRENZO(IDD_CONFIG_ESTACION, parent) {}

void CConfigEstacion::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CE_MARCAS, listaMarcas);
    DDX_Control(dx, IDC_CE_MODELOS, listaModelos);
    DDX_Control(dx, IDC_CE_PARAMETROS, botonParametros);
    DDX_Control(dx, IDC_CE_DISPOSITIVO, botonDispositivo);
}

BOOL CConfigEstacion::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 1, 29));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_CE_GRUPO_ESTACION, LeeMensaje(2, 9, 196));
    SetDlgItemText(IDC_CE_ETIQUETA_MARCA, LeeMensaje(2, 9, 197));
    SetDlgItemText(IDC_CE_ETIQUETA_MODELO, LeeMensaje(2, 9, 198));
    SetDlgItemText(IDC_CE_GRUPO_CONEXION, LeeMensaje(2, 9, 199));
    SetDlgItemText(IDC_CE_CABLE, LeeMensaje(2, 1, 32));
    SetDlgItemText(IDC_CE_BLUETOOTH, LeeMensaje(2, 5, 4));
    SetDlgItemText(IDC_CE_PARAMETROS, LeeMensaje(2, 1, 33));
    SetDlgItemText(IDC_CE_DISPOSITIVO, LeeMensaje(2, 1, 34));
    SetDlgItemText(IDC_CE_CANCELAR_OCULTO, LeeMensaje(2, 1, 35));

    // With no readable record there is nothing to preselect. The code -2000 is neither IDOK nor
    // IDCANCEL, and ConfigurarEstacionInicio hands it on to its caller.
    if (!CargarConfiguracion(&ConfiguracionActual)) {
        EndDialog(-2000);
        return TRUE;
    }
    // The dialog opens on cable whatever was chosen before, so the flag, the radio pair and both
    // buttons are set here to agree, as OnCable would leave them.
    cable = 1;
    GetDlgItem(IDC_CE_BLUETOOTH)->EnableWindow(FALSE);
    CheckRadioButton(IDC_CE_CABLE, IDC_CE_BLUETOOTH, IDC_CE_CABLE);
    botonParametros.EnableWindow(TRUE);
    botonDispositivo.EnableWindow(FALSE);
    LlenarListas();
    // The makers' list has the keys at once: a make is chosen by typing it.
    EnfocarAlAbrir(IDC_CE_MARCAS);
    return TRUE;
}

void CConfigEstacion::LlenarListas()
{
    for (const char* marca : TablaMarcasEquipo)
        listaMarcas.AddString(marca);
    // A saved maker missing from the table gives a negative index: neither list then has a
    // selection and the models stay empty until a maker is picked.
    const int marca = BuscarMarcaEquipo(ConfiguracionActual.Marca);
    if (marca < 0)
        return;
    listaMarcas.SetCurSel(marca);
    LlenarModelos(marca);
    listaModelos.SetCurSel(BuscarModeloEquipo(marca, ConfiguracionActual.Modelo));
}

void CConfigEstacion::LlenarModelos(int marca)
{
    // Emptied first, or the previous maker's models would remain and the selected row would no
    // longer be a position among this maker's models.
    listaModelos.ResetContent();
    for (const ModeloEquipo_t* modelo : ModelosDeMarca(marca))
        listaModelos.AddString(modelo->modelo);
}

void CConfigEstacion::OnCambioMarca()
{
    LlenarModelos(listaMarcas.GetCurSel());
}

void CConfigEstacion::OnCable()
{
    botonParametros.EnableWindow(TRUE);
    botonDispositivo.EnableWindow(FALSE);
    cable = 1;
}

void CConfigEstacion::OnBluetooth()
{
    botonParametros.EnableWindow(FALSE);
    botonDispositivo.EnableWindow(TRUE);
    cable = 0;
}

void CConfigEstacion::OnParametros()
{
    UpdateData(TRUE);
    CComunicacionesDlg comunicaciones(this);
    comunicaciones.DoModal();
}

void CConfigEstacion::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // EQUIPO_NO_GUARDADO keeps the dialog open for another choice; any other answer closes it with
    // IDOK.
    if (GuardarEleccionEquipo(listaMarcas.GetCurSel(), listaModelos.GetCurSel(), AvisoAlGuardar) !=
        EQUIPO_NO_GUARDADO)
        CDialogoBRENZO::OnOK();
}

int ConfigurarEstacionInicio()
{
    CConfigEstacion dialogo;
    dialogo.FijarModoInicio(0);
    return static_cast<int>(dialogo.DoModal());
}
