#pragma once
// A horizontal alignment in the drawing window: a polyline through the
// element start points that keeps beside each vertex the whole row of the
// alignment table. Straights are drawn as chords between vertices; arcs and
// clothoids are sampled along the chainage, about one chord per three pixels
// of window width and never shorter than 1 m of chainage.
#include "app/Vector.h"
#include "cad/CPolilineaCAD.h"
#include "data/FicheroEje.h"

// The row of the alignment table at a vertex (type, chainage, x, y, z,
// azimuth, clothoid parameter, radius at the element's end, length).
using VerticeEje_t = Eje_t;

// Pixels of window width per chord, and the shortest chord (metres of chainage).
constexpr double PIXELES_POR_CUERDA_EJE = 3.0;
constexpr double CUERDA_MINIMA_EJE = 1.0;

class CEjeCAD : public CPolilineaCAD {
public:
    CEjeCAD() : m_vertices(128) {}

    int Tipo() const override { return ITEM_EJE; }
    void Dibujar(CBrenzCAD* ventana) override;

    void AnadirVertice(const Punto3D& punto, CBrenzCAD* ventana, int tipo, double pk, double x, double y, double z,
                       double azimut, double parametro, double radio, double longitud);
    Vector<VerticeEje_t>& Vertices() { return m_vertices; }

private:
    Vector<VerticeEje_t> m_vertices;
};

// Chainage step of the chords of an element from pkA to pkB in a drawing
// area `anchoDibujo` pixels wide.
double PasoMuestreoEje(double pkA, double pkB, int anchoDibujo);
// 1 with the point at the chainage and signed offset (right positive), the
// azimuth and the radius; 0 when the chainage lies outside the table. Fills
// the rows' missing lengths in place.
int PuntoEnPkEje(Vector<VerticeEje_t>& vertices, double pk, double desplazamiento, Punto3D* punto, double* azimut,
                 double* radio);
