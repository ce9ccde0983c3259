#pragma once
// A polyline of an imported drawing as the importer fills it: vertices with a
// bulge each (a non-zero bulge makes the segment to the next vertex an arc;
// it is the tangent of a quarter of the arc's central angle, positive turning
// counter-clockwise). The vertex array is C memory: ReservarMemoria, free().

constexpr int LONGITUD_CAPA_DXF = 33;

struct VerticeDXF_t {
    double x;
    double y;
    double z;
    double bulge;
};

struct PolilineaDXF_t {
    VerticeDXF_t* vertices;
    int numVertices;                  // vertices in use
    int capacidad;                    // room of the array, in vertices
    char capa[LONGITUD_CAPA_DXF];     // at most 32 characters
    int color;                        // DXF colour number, -1: the layer's
    int cerrada;                      // 1 closed
};
