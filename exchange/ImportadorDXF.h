#pragma once
// DXF drawings in the drawing window. A drawing is converted once into its
// intermediate file (FicheroIntermedioDXF.h) beside it, and that file is
// loaded into the window's layers each time the window shows the project's
// cartography. A caller makes an importer on the stack for one call.
#include <cstdint>

class CBrenzCAD;
class CProgressCtrl;
class CWnd;

// Length of the message buffer ConvertirDXF writes to, with its zero: room
// for a message that names a path of 255 characters.
constexpr int LONGITUD_MENSAJE_DXF = 512;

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
    // is never replaced. A drawing with a line that does not read (a group
    // code or a number that is not one, a real beyond the project's
    // coordinates, an entity whose arcs reach beyond them) is refused as a
    // whole, naming that line, and the intermediate file stays as it was.
    int ConvertirDXF(const char* rutaDxf, char* mensaje);
    // Loads the intermediate file of `rutaDxf` into the window, showing the
    // progress in the text control `idTexto` of `ventanaTexto` and in the
    // progress bar (either may be null). The file is read once, each record
    // checked as it is read, and reaches the window only when all of it has
    // read: 1 then; 0, the window untouched, when it cannot be read or is not
    // an intermediate file. A drawing changed since its conversion, or whose
    // intermediate file is missing or damaged, is converted again; when that
    // fails its message is shown in an error box and nothing is loaded.
    int CargarEnCAD(const char* rutaDxf, CBrenzCAD* ventana, CWnd* ventanaTexto, int idTexto,
                    CProgressCtrl* progreso);
    // The drawing version of a DXF: 1 AC1006, 2 AC1009, 3 AC1012, 4 AC1014,
    // 5 AC1015, 6 AC1018; 0 when the file does not open or names none of them.
    int LeerVersion(const char* rutaDxf);
};
