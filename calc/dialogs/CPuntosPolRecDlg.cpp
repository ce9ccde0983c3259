/*
 * Computes a point from a known point, a distance and an azimuth, and stores it in the points file
 * as a separate step. OnElegir supplies the known point, OnCalcular writes the result into the
 * coordinate edits, and OnGrabar reads those edits back. The Grabar button carries the order
 * between them: it is off at the start, goes on after a computation and off again once the point
 * is stored.
 */
#include "calc/dialogs/CPuntosPolRecDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/DistanciaPolares.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "data/FicheroProyecto.h"

BEGIN_MESSAGE_MAP(CPuntosPolRecDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_PR_ELEGIR, OnElegir)
    ON_BN_CLICKED(IDC_PR_CALCULAR, OnCalcular)
    ON_BN_CLICKED(IDC_PR_GRABAR, OnGrabar)
END_MESSAGE_MAP()

CPuntosPolRecDlg::CPuntosPolRecDlg(CWnd* padre) : CDialogoBRENZO(IDD_POLARES_RECTANGULARES, padre) {}

void CPuntosPolRecDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_PR_AZIMUT, m_azimut);
    DDX_Text(dx, IDC_PR_CODIGO, m_codigo);
    DDX_Text(dx, IDC_PR_X, m_x);
    DDX_Text(dx, IDC_PR_Y, m_y);
    DDX_Text(dx, IDC_PR_Z, m_z);
    DDX_Text(dx, IDC_PR_DISTANCIA, m_distancia);
    DDX_Text(dx, IDC_PR_CONOCIDO, m_nombreConocido);
    DDX_Text(dx, IDC_PR_NUMERO, m_numero);
}

BOOL CPuntosPolRecDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    // The class has no OnOK of its own, so accepting stores nothing by itself; that is left to
    // OnGrabar.
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(3, 3, 9));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_PR_GRUPO_DATOS, LeeMensaje(3, 3, 10));
    SetDlgItemText(IDC_PR_ETIQUETA_CONOCIDO, LeeMensaje(3, 3, 11));
    SetDlgItemText(IDC_PR_ETIQUETA_DISTANCIA, LeeMensaje(2, 2, 29));
    SetDlgItemText(IDC_PR_ETIQUETA_AZIMUT, LeeMensaje(3, 3, 12));
    SetDlgItemText(IDC_PR_GRUPO_PUNTO, LeeMensaje(3, 3, 11));
    SetDlgItemText(IDC_PR_ETIQUETA_NUMERO, LeeMensaje(3, 3, 13));
    SetDlgItemText(IDC_PR_ETIQUETA_X, LeeMensaje(3, 3, 14));
    SetDlgItemText(IDC_PR_ETIQUETA_Y, LeeMensaje(3, 3, 15));
    SetDlgItemText(IDC_PR_ETIQUETA_Z, LeeMensaje(3, 3, 16));
    SetDlgItemText(IDC_PR_ETIQUETA_CODIGO, LeeMensaje(3, 3, 17));
    SetDlgItemText(IDC_PR_CALCULAR, LeeMensaje(3, 3, 18));
    SetDlgItemText(IDC_PR_GRABAR, LeeMensaje(3, 3, 19));
    GetDlgItem(IDC_PR_GRABAR)->EnableWindow(FALSE);
    return TRUE;
}

void CPuntosPolRecDlg::OnElegir()
{
    // Brings in the typed distance, azimuth and code first, as the UpdateData(FALSE) at the end
    // rewrites all the edits.
    UpdateData(TRUE);
    PuntoElegido_t elegido;
    if (ElegirPuntoCalculo(this, m_conocido, elegido)) {
        m_conocido = elegido.punto;
        m_nombreConocido = elegido.nombre;
        m_hayConocido = 1;
    } else {
        m_nombreConocido.Empty();
    }
    UpdateData(FALSE);
}

void CPuntosPolRecDlg::OnCalcular()
{
    UpdateData(TRUE);
    double distancia = 0.0, azimut = 0.0;
    if (!LeerCamposTecleados(this, {{.id = IDC_PR_DISTANCIA, .texto = m_distancia, .valor = &distancia},
                                    {.id = IDC_PR_AZIMUT, .texto = m_azimut, .valor = &azimut}}))
        return;
    m_distanciaValor = distancia;
    // The azimuth is kept in gon whatever the unit typed: 180 degrees become 200.
    m_azimutValor = AnguloAGon(UnidadAngulos, azimut);
    // The flag goes with the point because the coordinates alone do not tell a chosen point from
    // the initial one.
    const Punto3D p = CalcularPuntoPolar(m_conocido, m_hayConocido, m_distanciaValor, m_azimutValor);
    // The result is kept only as text with three decimals, so 12.34567 is shown, and later stored,
    // as 12.346.
    m_x = FormatearTexto("%0.3lf", p.x).c_str();
    m_y = FormatearTexto("%0.3lf", p.y).c_str();
    m_z = FormatearTexto("%0.3lf", p.z).c_str();
    UpdateData(FALSE);
    GetDlgItem(IDC_PR_GRABAR)->EnableWindow(TRUE);
}

void CPuntosPolRecDlg::OnGrabar()
{
    UpdateData(TRUE);
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    // The point is stored under this number, so an empty one is refused before the coordinates are
    // read.
    if (m_numero.IsEmpty()) {
        MensajeError(2, 7, 22);
        return;
    }
    Punto3D p;
    // Read from the edits and not computed again, so a coordinate changed by hand after OnCalcular
    // is the one stored.
    if (!LeerCamposTecleados(this, {{.id = IDC_PR_X, .texto = m_x, .valor = &p.x},
                                    {.id = IDC_PR_Y, .texto = m_y, .valor = &p.y},
                                    {.id = IDC_PR_Z, .texto = m_z, .valor = &p.z}}))
        return;
    if (!GuardarPuntoCalculado(ruta, m_numero, p, m_codigo))
        return;
    // Stored: told as the information it is.
    MensajeInformacion(2, 7, 23);
    // Keeps a second click from storing the same result again; a refusal above returns earlier and
    // leaves the button on for another try.
    GetDlgItem(IDC_PR_GRABAR)->EnableWindow(FALSE);
}
