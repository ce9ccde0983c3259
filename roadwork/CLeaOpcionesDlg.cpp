/*
 * Opens the observation menu once the project is known to name a bases file. The path read serves
 * only as that test and is not handed on; the menu looks up its own field book.
 */
#include "roadwork/CLeaOpcionesDlg.h"

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "roadwork/CLeaOpObservDlg.h"

BEGIN_MESSAGE_MAP(CLeaOpcionesDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_LO_OBSERVACIONES, OnObservaciones)
END_MESSAGE_MAP()

void CLeaOpcionesDlg::OnObservaciones()
{
    // A project file that cannot be read names no bases file.
    char ruta[256] = {};
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) != 1) {
        MensajeError(2, 6, 77);
        return;
    }
    CLeaOpObservDlg observaciones(this);
    observaciones.DoModal();
}
