/*
 * Turns the marked points held by the base dialog about the typed origin and leaves the writing to
 * the base. IniciarPuntos has to find the points file first, as OnOK ends in EscribirYCerrar,
 * which writes to that path, tells the result and closes.
 */
#include "calc/dialogs/CGirarPuntosDlg.h"

#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/GiroTraslacion.h"
#include "calc/dialogs/PuntosCalculo.h"

BEGIN_MESSAGE_MAP(CGirarPuntosDlg, CPuntosMarcadosDlg)
    ON_BN_CLICKED(IDC_PM_DESIGNAR, OnDesignar)
    ON_BN_CLICKED(IDC_PM_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

CGirarPuntosDlg::CGirarPuntosDlg(CWnd* padre) : CPuntosMarcadosDlg(IDD_GIRAR_PUNTOS, padre)
{
    FijarTitulo(LeeMensaje(0, 2, 53));
}

void CGirarPuntosDlg::DoDataExchange(CDataExchange* dx)
{
    CPuntosMarcadosDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_GP_ANGULO, m_angulo);
}

BOOL CGirarPuntosDlg::OnInitDialog()
{
    // On FALSE the error has been shown and the dialog cancelled, so the edits are left alone.
    if (!IniciarPuntos(0, 3, 84))
        return TRUE;
    UpdateData(FALSE);
    return TRUE;
}

void CGirarPuntosDlg::OnOK()
{
    UpdateData(TRUE);
    // An empty edit is 0, as these fields have always read.
    double angulo = 0.0;
    if (!LeerCamposTecleados(this, {{.id = IDC_GP_ANGULO, .texto = m_angulo, .valor = &angulo, .vacioEsCero = 1},
                                    {.id = IDC_PM_ORIGEN_X, .texto = m_origenX, .valor = &m_origen.x, .vacioEsCero = 1},
                                    {.id = IDC_PM_ORIGEN_Y, .texto = m_origenY, .valor = &m_origen.y, .vacioEsCero = 1}}))
        return;
    // The rotation takes gon whatever unit the user types in: 90 degrees become 100 gon.
    angulo = AnguloAGon(UnidadAngulos, angulo);
    GirarPuntosMarcados(m_puntos, m_origen, angulo);
    EscribirYCerrar(4, 70, 3, 85);
}
