#include "instrument/COrientarCoordBaseDlg.h"

#include <cstdlib>
#include <utility>

#include "app/Validacion.h"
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
    // A coordinate that is no number would put the base somewhere else.
    for (const auto& [id, texto] : {std::pair<int, const CString*>{IDC_OCB_X, &textoX}, {IDC_OCB_Y, &textoY},
                                    {IDC_OCB_Z, &textoZ}})
        if (!ValidarCampoNumerico(*texto, CAMPO_REAL, 0, 0, SIN_LIMITE_REAL, 0, 0, SIN_LIMITE_REAL)) {
            GetDlgItem(id)->SetFocus();
            return;
        }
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
