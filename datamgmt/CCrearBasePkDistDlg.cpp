/*
 * Computes a base from a chainage and an offset along an alignment, then saves it through the
 * inherited Guardar. The alignment table is read once on opening from rutaEje, which the caller
 * fills beforehand, as it does rutaBases. Each calculation uses that table together with the
 * rasante path looked up in the current project.
 */
#include "datamgmt/CCrearBasePkDistDlg.h"

#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"

BEGIN_MESSAGE_MAP(CCrearBasePkDistDlg, CCrearBaseComun)
ON_BN_CLICKED(IDC_CB_GUARDAR, OnGuardar)
ON_BN_CLICKED(IDC_CBP_CALCULAR, OnCalcular)
END_MESSAGE_MAP()

namespace {
constexpr int TIPO_FICHERO_RASANTE = 2;
}

CCrearBasePkDistDlg::CCrearBasePkDistDlg(CWnd* padre) : CCrearBaseComun(IDD_CREAR_BASE_PK, padre) {}

void CCrearBasePkDistDlg::DoDataExchange(CDataExchange* dx)
{
    CCrearBaseComun::DoDataExchange(dx);
    DDX_Text(dx, IDC_CBP_PK, m_pk);
    DDX_Text(dx, IDC_CBP_DESPLAZAMIENTO, m_desplazamiento);
}

BOOL CCrearBasePkDistDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 79));
    CDialogoBRENZO::OnInitDialog();
    rutaRasante[0] = '\0';
    if (LeerRutaProyecto(rutaRasante, TIPO_FICHERO_RASANTE, ProyectoActual) < 0) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    m_escala = TEXTO_ESCALA_INICIAL;
    UpdateData(FALSE);
    // OnCalcular relies on this table for as long as the dialog is open, so the dialog does not go
    // on without it.
    if (!m_eje.Leer(rutaEje)) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    static const TextoControl textos[] = {
        {IDC_CBP_ETIQUETA_PK, 0, 1, 80},   {IDC_CBP_ETIQUETA_DESPLAZAMIENTO, 0, 1, 81},
        {IDC_CB_ETIQUETA_NOMBRE, 0, 1, 82}, {IDC_CB_ETIQUETA_CODIGO, 0, 1, 63},
        {IDC_CB_ETIQUETA_ESCALA, 0, 1, 83}, {IDC_CBP_CALCULAR, 0, 1, 47},
        {IDC_CB_ETIQUETA_X, 0, 7, 46},     {IDC_CB_ETIQUETA_Y, 0, 7, 47},
        {IDC_CB_ETIQUETA_Z, 0, 7, 48},
    };
    FijarTextosControles(this, textos);
    CargarBotonGuardar();
    UpdateData(FALSE);
    return TRUE;
}

void CCrearBasePkDistDlg::OnGuardar()
{
    Guardar();
}

void CCrearBasePkDistDlg::OnCalcular()
{
    UpdateData(TRUE);
    // The first and last rows bound the chainage: with rows from 0 to 1250.5, those two values are
    // the limits passed on. The table must hold at least one row.
    const double primero = m_eje.filas[0].pk;
    const double ultimo = m_eje.filas[m_eje.n - 1].pk;
    double pk = 0.0, desplazamiento = 0.0;
    if (!LeerRealTecleado(this, IDC_CBP_PK, m_pk, &pk, primero, ultimo) ||
        !LeerRealTecleado(this, IDC_CBP_DESPLAZAMIENTO, m_desplazamiento, &desplazamiento))
        return;
    Punto3D p;
    if (!CalcularBasePkDesplazamiento(m_eje, pk, desplazamiento, rutaRasante, &p))
        return;
    x = p.x;
    y = p.y;
    z = p.z;
    // The typed name and code survive, since they were read at the start, but the scale returns to
    // its initial text.
    MostrarPuntoEncontrado();
}
