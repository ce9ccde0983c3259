// Imports into the drawing window through the importer the exchange
// subsystem sets when the program starts.
#include <atomic>

#include "cad/CBrenzCAD.h"

namespace {

std::atomic<CBrenzCAD::ImportadorDXFVentana> importadorDXF{nullptr};

} // namespace

void CBrenzCAD::FijarImportadorDXF(ImportadorDXFVentana importador)
{
    importadorDXF = importador;
}

int CBrenzCAD::ImportarDXF(const char* ruta, CWnd* dialogo, int idTexto, CProgressCtrl* progreso)
{
    const ImportadorDXFVentana importador = importadorDXF;
    return importador != nullptr ? importador(ruta, this, dialogo, idTexto, progreso) : 0;
}
