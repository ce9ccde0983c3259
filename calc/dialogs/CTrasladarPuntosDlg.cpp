/*
 * Moves the marked points by one common shift and writes them back. The base class supplies the
 * points, the origin's X and Y and the final writing; this class adds the Z origin, the target
 * fields and the choice between absolute and relative. The bound members and the controls are kept
 * in step by UpdateData, so each handler has to pull before it changes a member and pushes again.
 */
#include "calc/dialogs/CTrasladarPuntosDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/GiroTraslacion.h"
#include "calc/dialogs/PuntosCalculo.h"

BEGIN_MESSAGE_MAP(CTrasladarPuntosDlg, CPuntosMarcadosDlg)
    ON_BN_CLICKED(IDC_PM_DESIGNAR, OnDesignar)
    ON_BN_CLICKED(IDC_TP_ABSOLUTO, OnAbsoluto)
    ON_BN_CLICKED(IDC_TP_RELATIVO, OnRelativo)
    ON_BN_CLICKED(IDC_PM_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

CTrasladarPuntosDlg::CTrasladarPuntosDlg(CWnd* padre) : CPuntosMarcadosDlg(IDD_TRASLADAR_PUNTOS, padre)
{
    FijarTitulo(LeeMensaje(0, 2, 65));
}

void CTrasladarPuntosDlg::DoDataExchange(CDataExchange* dx)
{
    CPuntosMarcadosDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_TP_ORIGEN_Z, m_origenZ);
    DDX_Radio(dx, IDC_TP_ABSOLUTO, m_modo);
    DDX_Text(dx, IDC_TP_DESTINO_X, m_destinoX);
    DDX_Text(dx, IDC_TP_DESTINO_Y, m_destinoY);
    DDX_Text(dx, IDC_TP_DESTINO_Z, m_destinoZ);
    DDX_Text(dx, IDC_TP_ETIQUETA_DESTINO_X, m_etiquetaX);
    DDX_Text(dx, IDC_TP_ETIQUETA_DESTINO_Y, m_etiquetaY);
    DDX_Text(dx, IDC_TP_ETIQUETA_DESTINO_Z, m_etiquetaZ);
}

BOOL CTrasladarPuntosDlg::OnInitDialog()
{
    // When the points cannot be set up, the labels and the mode are left alone.
    if (!IniciarPuntos(0, 4, 36))
        return TRUE;
    SetDlgItemText(IDC_TP_GRUPO_TIPO, LeeMensaje(0, 2, 54));
    SetDlgItemText(IDC_TP_ABSOLUTO, LeeMensaje(0, 2, 68));
    SetDlgItemText(IDC_TP_RELATIVO, LeeMensaje(0, 2, 69));
    m_etiquetaX = LeeMensaje(1, 7, 46);
    m_etiquetaY = LeeMensaje(1, 7, 47);
    m_etiquetaZ = LeeMensaje(1, 7, 48);
    CambiarModo(m_modo, 26);
    return TRUE;
}

void CTrasladarPuntosDlg::CambiarModo(int modo, int primero)
{
    // The push below rewrites every bound edit, so what the user has typed is pulled first or it
    // would be lost. The pull also loads m_modo from the radio buttons, which is why modo is
    // assigned after it.
    UpdateData(TRUE);
    m_modo = modo;
    m_etiquetaX = LeeMensaje(0, 6, primero);
    m_etiquetaY = LeeMensaje(0, 6, primero + 1);
    m_etiquetaZ = LeeMensaje(0, 6, primero + 2);
    UpdateData(FALSE);
}

void CTrasladarPuntosDlg::MostrarOrigen()
{
    CPuntosMarcadosDlg::MostrarOrigen();
    // Sets the member only; the edit shows it at the next UpdateData(FALSE).
    m_origenZ = FormatearTexto("%0.3lf", m_origen.z).c_str();
}

void CTrasladarPuntosDlg::OnOK()
{
    UpdateData(TRUE);
    // An empty edit is 0, as these fields have always read.
    Punto3D origen, destino;
    // The six values go into locals, so a refused field leaves m_origen and the marked points as
    // they were and the dialog open.
    if (!LeerCamposTecleados(this, {{.id = IDC_PM_ORIGEN_X, .texto = m_origenX, .valor = &origen.x, .vacioEsCero = 1},
                                    {.id = IDC_PM_ORIGEN_Y, .texto = m_origenY, .valor = &origen.y, .vacioEsCero = 1},
                                    {.id = IDC_TP_ORIGEN_Z, .texto = m_origenZ, .valor = &origen.z, .vacioEsCero = 1},
                                    {.id = IDC_TP_DESTINO_X, .texto = m_destinoX, .valor = &destino.x, .vacioEsCero = 1},
                                    {.id = IDC_TP_DESTINO_Y, .texto = m_destinoY, .valor = &destino.y, .vacioEsCero = 1},
                                    {.id = IDC_TP_DESTINO_Z, .texto = m_destinoZ, .valor = &destino.z, .vacioEsCero = 1}}))
        return;
    m_origen = origen;
    // With m_modo 0 the origin and target together give the shift; with 1 the target fields are
    // themselves the shift.
    TrasladarPuntosMarcados(m_puntos, CalcularDesplazamiento(m_modo, m_origen, destino));
    EscribirYCerrar(4, 79, 4, 37);
}
