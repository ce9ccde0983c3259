// Imports into the drawing window. The importers belong to the exchange
// subsystem, above this one, which hands them down at start-up; until then a
// drawing or a shapefile loads nothing.
#include <atomic>

#include "cad/CBrenzCAD.h"

namespace {

std::atomic<ImportadorCAD> importadorDXF{nullptr};
std::atomic<ImportadorCAD> importadorShape{nullptr};

int Importar(ImportadorCAD importador, const char* ruta, CBrenzCAD* ventana, CWnd* dialogo, int idTexto,
             CProgressCtrl* progreso)
{
    return importador != nullptr ? importador(ruta, ventana, dialogo, idTexto, progreso) : 0;
}

} // namespace

ImportadorCAD CBrenzCAD::FijarImportadorDXF(ImportadorCAD importador)
{
    return importadorDXF.exchange(importador);
}

ImportadorCAD CBrenzCAD::FijarImportadorShape(ImportadorCAD importador)
{
    return importadorShape.exchange(importador);
}

int CBrenzCAD::ImportarDXF(const char* ruta, CWnd* dialogo, int idTexto, CProgressCtrl* progreso)
{
    return Importar(importadorDXF, ruta, this, dialogo, idTexto, progreso);
}

// The shapefile import reports no progress: the dialog, text and bar go unused.
int CBrenzCAD::ImportarShape(const char* ruta, CWnd*, int, CProgressCtrl*)
{
    return Importar(importadorShape, ruta, this, nullptr, 0, nullptr);
}
