#include "instrument/COrientarCoordBaseDlg.h"

#include <cstdlib>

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
    Bse_t base;
    InicializarBase(base);
    CopiarTexto(base.nombre, Nombre, sizeof base.nombre - 1);
    base.x = std::atof(textoX);
    base.y = std::atof(textoY);
    base.z = std::atof(textoZ);
    base.factorEscala = 1.0;
    char ruta[257] = {};
    const int insertada = LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1 && InsertarBaseOrdenada(ruta, base);
    EndDialog(insertada ? IDOK : IDCANCEL);
}
