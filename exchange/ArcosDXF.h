#pragma once
// Arcs and circles of a DXF drawing as polyline vertices with bulges, which
// the densification then turns into chords. DXF angles are degrees
// counter-clockwise from east; the vertices' directions are clockwise from
// north, as the survey geometry's.
#include "cad/PolilineaDXF.h"
#include "geometria/Punto3D.h"

constexpr int VERTICES_ARCO_DXF = 2;
constexpr int VERTICES_CIRCULO_DXF = 5;

// Bulge of the first vertex of an arc from the plane chord, the directions a1
// and a2 (radians, clockwise from north) and the signed radius: negative
// turns clockwise. 0 for an arc without chord or radius.
double BulgeArcoDXF(double cuerda, double a1, double a2, double radio);

// The arc as two vertices, the first with the bulge that reaches the second.
// Answers how many vertices it wrote: 2; 5 for an arc of whole turns (written
// as the circle); 0 for an arc whose start and end angles are equal (it has no
// length).
int ArcoDXFAVertices(const Punto3D& centro, double radio, double inicioGrados, double finGrados,
                     VerticeDXF_t* vertices);

// The circle as five vertices from north through east, south and west back
// to north, each of the first four with the bulge of its quarter.
void CirculoDXFAVertices(const Punto3D& centro, double radio, VerticeDXF_t* vertices);
