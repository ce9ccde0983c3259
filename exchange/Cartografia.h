#pragma once
// The cartography file: a binary background drawing for the two-dimensional
// views (layers, polylines, lines and texts taken from a DXF drawing), beside
// the project file under its name ending in "bin". It has no header, so a
// file is taken only when every section reads whole, within the file, every
// real in it is a finite number within the project's coordinates, and the
// file ends with the last section: another file of that name is refused.
//
// Layout (little-endian), four sections, each an int32 count and records:
//   layers    48 bytes each: int32 0, int32 0, name char[32], int32 colour
//             index, int32 visible (1 or 0);
//   polylines int32 vertex count n, int32 colour index, layer name char[32],
//             minimum x, y, z, maximum x, y, z (float64), n vertices of
//             x, y, z, bulge (float64);
//   lines     int32 2, int32 colour index, layer name char[32], minimum and
//             maximum corners, first point x, y, z, 0 and second likewise;
//   texts     layer name char[32], then the 72-byte text record: layer name
//             char[16], x, y, z, rotation in degrees, text char[16], height.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "platform/WinTypes.h"

class LectorDXF;
class VistaDibujo;

struct CapaCartografia {
    std::int32_t reservado[2];
    char nombre[32];
    std::int32_t color;  // colour index
    std::int32_t visible;
};
static_assert(sizeof(CapaCartografia) == 48);

struct VerticeCartografia {
    double x, y, z, bulge;
};

// A polyline's vertices grow as it is read, so that no arc or closing
// vertex ever lacks room.
struct pol_t {
    std::vector<VerticeCartografia> vertices;
    char capa[16];
    std::int32_t color;
    std::int32_t cerrada;
    double minimo[3];
    double maximo[3];
};

struct linea_t {
    double p1[4];
    double p2[4];
    char capa[16];
    std::int32_t color;
    double minimo[3];
    double maximo[3];
};

struct texto_t {
    char capa[16];
    double x, y, z;
    double rotacion;  // degrees
    char texto[16];
    double altura;
};
static_assert(sizeof(texto_t) == 72);

// The colour of a drawing colour index.
COLORREF ColorIndiceRGB(int indice);

class Cartografia {
public:
    Cartografia();
    // Reads the drawing at `dxf` (LeerDXF).
    explicit Cartografia(const char* dxf);

    // 0 when the drawing cannot be opened or has no entity section; also
    // when a line of it does not read (a group code or a number that is not
    // one, a real beyond the project's coordinates, an arc that reaches
    // beyond them): then an error box names that line and the lists are
    // left empty.
    int LeerDXF();
    // The file beside the current project; 0 when it cannot be written, and
    // without writing when the drawing read last was refused.
    int Guardar();
    // The whole file back into the lists; 0 when it is missing or not a
    // cartography file.
    int Leer();
    // The layer section alone, each name once (compared without case).
    int LeerCapas();
    // The drawing into the view's list; 0 when the file is missing or not a
    // cartography file, and then nothing is added.
    int CargarDibujo(VistaDibujo* vista);

    int CapaVisible(const char* capa) const;
    void FijarVisibilidad(int visible, const char* capa);
    int ColorCapa(const char* capa) const;

    // The cartography file of the current project.
    static std::string Ruta();

    Vector<linea_t> lineas{128};
    std::vector<pol_t> polilineas;
    Vector<CapaCartografia> capas{128};
    Vector<texto_t> textos{128};
    char dxf[256] = "";

private:
    void AnadirCapa(const CapaCartografia& capa);
    int RechazarDXF(LectorDXF& lector);

    bool m_dxfRechazado = false;
};

// Replaces the polyline's arcs by runs of short chords (about a twentieth of
// each arc's chord apart); every vertex comes out with bulge 0.
void DensificarArcosCartografia(pol_t* polilinea);
