#include "exchange/InstalarImportadorDXF.h"

#include "cad/CBrenzCAD.h"
#include "data/FicheroProyecto.h"
#include "exchange/ImportadorDXF.h"

namespace {

int CargarDXFEnVentana(const char* ruta, CBrenzCAD* ventana, CWnd* dialogo, int idTexto, CProgressCtrl* progreso)
{
    return ImportadorDXF().CargarEnCAD(ruta, ventana, dialogo, idTexto, progreso);
}

// The project file check converts a drawing whose intermediate file is
// missing and shows nothing when that fails.
int ConvertirDXFProyecto(const char* rutaDxf, const char*)
{
    char mensaje[LONGITUD_MENSAJE_DXF];
    return ImportadorDXF().ConvertirDXF(rutaDxf, mensaje);
}

} // namespace

void InstalarImportadorDXF()
{
    CBrenzCAD::FijarImportadorDXF(&CargarDXFEnVentana);
    FijarConversorDXF(&ConvertirDXFProyecto);
}
