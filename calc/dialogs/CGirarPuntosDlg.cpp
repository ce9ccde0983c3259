#include "calc/dialogs/CGirarPuntosDlg.h"

#include "app/Mensajes.h"
#include "app/Unidades.h"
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
    if (!IniciarPuntos(0, 3, 84))
        return TRUE;
    UpdateData(FALSE);
    return TRUE;
}

void CGirarPuntosDlg::OnOK()
{
    UpdateData(TRUE);
    const double angulo = AnguloAGon(UnidadAngulos, ValorTexto(m_angulo));
    m_origen.x = ValorTexto(m_origenX);
    m_origen.y = ValorTexto(m_origenY);
    GirarPuntosMarcados(m_puntos, m_origen, angulo);
    EscribirYCerrar(4, 70, 3, 85);
}
