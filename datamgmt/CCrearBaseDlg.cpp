/*
 * Creates bases from points that already exist, in two layers. The shared class owns the bound
 * texts, the x, y, z doubles and the save; the derived dialog fills them from a search by name or
 * from a pick in the listing. Both ways end in MostrarPuntoEncontrado, which enables the save
 * button, and a successful save disables it again. The button's enabled state thus serves as the
 * record that a point is waiting to be saved.
 */
#include "datamgmt/CCrearBaseDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CrearBase.h"

BEGIN_MESSAGE_MAP(CCrearBaseDlg, CCrearBaseComun)
ON_BN_CLICKED(IDC_CB_GUARDAR, OnGuardar)
ON_BN_CLICKED(IDC_CB_BUSCAR, OnBuscar)
ON_BN_CLICKED(IDC_CB_LISTADO, OnListado)
END_MESSAGE_MAP()

CCrearBaseComun::CCrearBaseComun(UINT plantilla, CWnd* padre) : CDialogoBRENZO(plantilla, padre)
{
    AnadirBotonCancelar();
}

void CCrearBaseComun::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CB_GUARDAR, m_guardar);
    DDX_Text(dx, IDC_CB_NOMBRE, m_nombre);
    DDX_Text(dx, IDC_CB_CODIGO, m_codigo);
    DDX_Text(dx, IDC_CB_ESCALA, m_escala);
    DDX_Text(dx, IDC_CB_X, m_x);
    DDX_Text(dx, IDC_CB_Y, m_y);
    DDX_Text(dx, IDC_CB_Z, m_z);
}

void CCrearBaseComun::CargarBotonGuardar()
{
    m_guardar.LoadBitmaps(BITMAP_GUARDAR, BITMAP_GUARDAR_PULSADO, BITMAP_GUARDAR_FOCO);
}

// Needs x, y, z set beforehand, and the controls read with UpdateData(TRUE), because the
// UpdateData(FALSE) here rewrites every bound field from its member. The texts are for display: an
// x of 1234.56789 shows as 1234.568, while Guardar passes on the unrounded double.
void CCrearBaseComun::MostrarPuntoEncontrado()
{
    m_x = FormatearTexto("%0.3lf", x).c_str();
    m_y = FormatearTexto("%0.3lf", y).c_str();
    m_z = FormatearTexto("%0.3lf", z).c_str();
    m_escala = TEXTO_ESCALA_INICIAL;
    UpdateData(FALSE);
    m_guardar.EnableWindow(TRUE);
}

void CCrearBaseComun::Guardar()
{
    // Each point found or computed is saved at most once.
    if (!m_guardar.IsWindowEnabled())
        return;
    UpdateData(TRUE);
    const int fallo = GuardarBaseNueva(rutaBases, CamposBase{m_nombre, m_escala, m_codigo, x, y, z});
    switch (fallo) {
    case BASE_BIEN:
        m_guardar.EnableWindow(FALSE);
        MensajeInformacion(LeeMensaje(0, 7, 71));
        break;
    // The button stays enabled after a refusal, so the user can correct the field that gets the
    // focus and save the same point again.
    case BASE_NOMBRE:
    case BASE_REPETIDA:
        GotoDlgCtrl(GetDlgItem(IDC_CB_NOMBRE));
        break;
    case BASE_ESCALA:
        GotoDlgCtrl(GetDlgItem(IDC_CB_ESCALA));
        break;
    case BASE_CODIGO:
        GotoDlgCtrl(GetDlgItem(IDC_CB_CODIGO));
        break;
    default:
        // BASE_NO_GUARDADA: the write that failed has told so once, with the file.
        break;
    }
}

CCrearBaseDlg::CCrearBaseDlg(CWnd* padre) : CCrearBaseComun(IDD_CREAR_BASE, padre) {}

void CCrearBaseDlg::DoDataExchange(CDataExchange* dx)
{
    CCrearBaseComun::DoDataExchange(dx);
    DDX_Text(dx, IDC_CB_PUNTO, m_punto);
}

BOOL CCrearBaseDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 84));
    CDialogoBRENZO::OnInitDialog();
    // Both paths are needed, the points file to search and the bases file to write, so the dialog
    // ends here if either cannot be had.
    if (!RutaBases(rutaBases) || !RutaPuntos(rutaPuntos)) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    m_escala = TEXTO_ESCALA_INICIAL;
    static const TextoControl textos[] = {
        {IDC_CB_ETIQUETA_PUNTO, 0, 1, 85}, {IDC_CB_ETIQUETA_NOMBRE, 0, 1, 82}, {IDC_CB_ETIQUETA_CODIGO, 0, 1, 63},
        {IDC_CB_ETIQUETA_ESCALA, 0, 1, 83}, {IDC_CB_GUARDAR, 0, 1, 49},         {IDC_CB_BUSCAR, 0, 1, 37},
        {IDC_CB_ETIQUETA_X, 0, 7, 46},     {IDC_CB_ETIQUETA_Y, 0, 7, 47},      {IDC_CB_ETIQUETA_Z, 0, 7, 48},
    };
    FijarTextosControles(this, textos);
    CargarBotonGuardar();
    UpdateData(FALSE);
    return TRUE;
}

void CCrearBaseDlg::OnGuardar()
{
    Guardar();
}

void CCrearBaseDlg::OnBuscar()
{
    UpdateData(TRUE);
    if (!ValidarCampoNumerico(m_punto, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, SIN_LIMITE_ENTERO, 0, 0.0)) {
        GotoDlgCtrl(GetDlgItem(IDC_CB_PUNTO));
        return;
    }
    Punto3D p;
    // x, y, z are assigned only after a successful search; a failed one leaves the previous point
    // and the button state as they were.
    if (!BuscarPuntoParaBase(rutaPuntos, m_punto, &p))
        return;
    x = p.x;
    y = p.y;
    z = p.z;
    // The point's name is offered as the base's name, and the user may change it before saving.
    m_nombre = m_punto;
    MostrarPuntoEncontrado();
}

void CCrearBaseDlg::OnListado()
{
    UpdateData(TRUE);
    Pun_t p{};
    if (ElegirEnListado<CListadoPuntos>(rutaPuntos, &p)) {
        x = p.x;
        y = p.y;
        z = p.z;
        m_nombre = p.nombre;
        m_codigo = p.codigo;
        // MostrarPuntoEncontrado resets m_escala and writes it to the control, so the typed text
        // is kept aside here and shown again by the UpdateData(FALSE) at the end.
        const CString escala = m_escala;
        MostrarPuntoEncontrado();
        // A pick keeps the scale the user typed.
        m_escala = escala;
    }
    UpdateData(FALSE);
}
