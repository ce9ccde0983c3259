#pragma once
// DXF drawings in the drawing window. A drawing is converted once into its
// intermediate file (FicheroIntermedioDXF.h) beside it, and that file is
// loaded into the window's layers each time the window shows the project's
// cartography. A caller makes an importer on the stack for one call.
#include <cstdint>

class CBrenzCAD;
class CProgressCtrl;
class CWnd;

// Length of the message buffer ConvertirDXF writes to, with its zero.
constexpr int LONGITUD_MENSAJE_DXF = 256;

// One entry of the drawing as the first pass finds it: where its pairs start
// (just after the line that names its type), where the next entry's group
// code 0 line starts, and its kind.
struct InfoDXF_t {
    std::int64_t inicio;
    std::int64_t fin;
    std::int32_t tipo;
};

// Kinds of the index entries.
enum TipoEntradaDXF {
    ENTRADA_DXF_VACIA = -1,
    ENTRADA_DXF_CAPA = 0,
    ENTRADA_DXF_TEXTO = 1,
    ENTRADA_DXF_LINEA = 2,
    ENTRADA_DXF_POLILINEA = 3,
    ENTRADA_DXF_POLILINEA_LIGERA = 4,
    ENTRADA_DXF_ARCO = 5,
    ENTRADA_DXF_VERTICE = 6,
    ENTRADA_DXF_CIRCULO = 7,
    ENTRADA_DXF_PUNTO = 8,
};

class ImportadorDXF {
public:
    // 1 when the intermediate file was written; else 0 and the reason in
    // `mensaje` (LONGITUD_MENSAJE_DXF characters). A file of that name that is
    // not an intermediate file (another file of the project ending in "bin")
    // is never replaced.
    int ConvertirDXF(const char* rutaDxf, char* mensaje);
    // Loads the intermediate file of `rutaDxf` into the window, showing the
    // progress in the text control `idTexto` of `ventanaTexto` and in the
    // progress bar (either may be null). 1 when it was read; 0, the window
    // untouched, when it cannot be read or is not an intermediate file.
    int CargarEnCAD(const char* rutaDxf, CBrenzCAD* ventana, CWnd* ventanaTexto, int idTexto,
                    CProgressCtrl* progreso);
    // The drawing version of a DXF: 1 AC1006, 2 AC1009, 3 AC1012, 4 AC1014,
    // 5 AC1015, 6 AC1018; 0 when the file does not open or names none of them.
    int LeerVersion(const char* rutaDxf);
};
