#include "instrument/COrientarCoordBaseDlg.h"

#include "app/dialogs/NumeroTecleado.h"
#include "compartido/CamposNumericos.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"

void COrientarCoordBaseDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_OCB_X, textoX);
    DDX_Text(dx, IDC_OCB_Y, textoY);
    DDX_Text(dx, IDC_OCB_Z, textoZ);
}

BOOL COrientarCoordBaseDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetDlgItemText(IDC_OCB_NOMBRE, Nombre);
    return TRUE;
}

void COrientarCoordBaseDlg::OnOK()
{
    UpdateData(TRUE);
    // A coordinate that is no number would put the base somewhere else, and
    // one past what a line of the bases file holds would be written and then
    // not read back: each is refused in its field.
    Bse_t base;
    InicializarBase(base);
    if (!LeerCamposTecleados(this, {{IDC_OCB_X, textoX, &base.x, -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO},
                                    {IDC_OCB_Y, textoY, &base.y, -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO},
                                    {IDC_OCB_Z, textoZ, &base.z, -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO}}))
        return;
    CopiarTexto(base.nombre, Nombre, sizeof base.nombre - 1);
    base.factorEscala = 1.0;
    char ruta[257] = {};
    const int insertada = LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1 && InsertarBaseOrdenada(ruta, base);
    EndDialog(insertada ? IDOK : IDCANCEL);
}
