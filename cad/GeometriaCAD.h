#pragma once
// The geometry kit of the drawing window and its items: angles in gon,
// azimuths clockwise from north (+Y) through east (+X), plane coordinates in
// metres (world) or pixels (window). Where a function is the survey
// geometry's own (same rule, same tolerance) it is that function under the
// name the drawing code uses.
#include <cstddef>

#include "cad/PolilineaDXF.h"
#include "cad/RectanguloEnvolvente.h"
#include "geometria/Geometria.h"
#include "geometria/Punto3D.h"
#include "platform/Geometry.h"

// Vertical lines are carried as this slope by EcuacionRecta.
constexpr double PENDIENTE_VERTICAL = 9e9;
// Arcs whose chord is shorter than this are kept as they are (metres).
constexpr double CUERDA_MINIMA_ARCO = 0.005;

// Zero-filled C memory for count x size bytes; null when exhausted.
void* ReservarMemoria(std::size_t cuantos, std::size_t tamano);
void LiberarMemoria(void* bloque);

// The farthest from the window's origin a window pixel lies (pixels):
// beyond any screen by far, and near enough that a symbol or a text box
// drawn around it still counts in whole numbers.
constexpr double PIXEL_MAXIMO_VENTANA = 1 << 20;

// Window pixel of a point: x and y truncated towards zero, each held within
// +-PIXEL_MAXIMO_VENTANA; a coordinate that is no number lands at the far
// top or left, off the window.
CPoint APuntoPantalla(const Punto3D& p);

// The part of the segment a-b inside `caja` (plane coordinates): an end
// outside moves along the segment to the box's edge, z carried along as it
// is (Liang-Barsky). false when no part lies in the box or an end is not a
// finite number. Ends of any size keep the segment's direction: a point far
// away still gives the right crossing of the box.
bool RecortarSegmento(const RectanguloEnvolvente& caja, Punto3D* a, Punto3D* b);

// The repeat of every dash pattern of a one-pixel pen (dashes 18 + 6, dots
// 3 + 3, and the mixed ones), in pixels along the line's longer axis: the
// steps of its walk.
constexpr int REPETICION_TRAZOS = 24;

// A dashed segment is walked from its first pixel, where its pattern starts.
// When the cut to the view has moved that end, `inicio` (its window pixel)
// goes towards `ancla` along the segment to `fin` by what is left over a
// whole number of dash repeats from the anchor, counted along the walk's
// longer axis, so that the dashes keep their places on the line however the
// view moves. `ancla` is the segment's uncut end, or where its first end
// lies when both are cut, in window coordinates of any size; past 2^53
// pixels from `inicio` it is no whole pixel and `inicio` stays.
void AnclarTrazos(CPoint* inicio, const CPoint& fin, const Punto3D& ancla);

// The window pixels of the part of segment a-b inside `caja`: the cut of
// RecortarSegmento, then each end to window coordinates by `aVentana`
// (a Punto3D to a Punto3D, unbounded) and to its pixel by APuntoPantalla.
// false when no part of it is in the box. With `trazos` (a dashed pen) a
// first end the cut moved is anchored as AnclarTrazos says.
template <class AVentana>
bool SegmentoAPixeles(const RectanguloEnvolvente& caja, Punto3D a, Punto3D b, bool trazos, AVentana&& aVentana,
                      CPoint* pa, CPoint* pb)
{
    // Nothing to cut is the usual case, kept cheap.
    if (caja.Contiene(a) && caja.Contiene(b)) {
        *pa = APuntoPantalla(aVentana(a));
        *pb = APuntoPantalla(aVentana(b));
        return true;
    }
    const Punto3D inicio = a, fin = b;
    if (!RecortarSegmento(caja, &a, &b))
        return false;
    *pa = APuntoPantalla(aVentana(a));
    *pb = APuntoPantalla(aVentana(b));
    if (trazos && (a.x != inicio.x || a.y != inicio.y)) {
        const bool finEntero = b.x == fin.x && b.y == fin.y;
        AnclarTrazos(pa, *pb, finEntero ? Punto3D{static_cast<double>(pb->x), static_cast<double>(pb->y), 0.0}
                                        : aVentana(inicio));
    }
    return true;
}

inline double NormalizarAnguloGon(double angulo) { return NormalizarAngulo(angulo); }
inline double AcimutGon(const Punto3D& desde, const Punto3D& hasta) { return CalcularAzimut(&desde, &hasta); }
inline int SignoConTolerancia(double valor) { return CalcularSigno(valor); }
inline void OrdenarDos(double a, double b, double* menor, double* mayor) { OrdenarValores(a, b, menor, mayor); }
inline int EnIntervalo(double a, double valor, double b, double tolerancia)
{
    return EstaEnIntervaloTolerancia(a, valor, b, tolerancia);
}
inline int PuntoEnRecta(const Punto3D& p1, const Punto3D& p2, const Punto3D& p) { return EstaEnRecta(&p1, &p2, &p); }
inline int PuntoEnSegmento(const Punto3D& p1, const Punto3D& p2, const Punto3D& p)
{
    return EstaEnSegmento(&p1, &p2, &p);
}
inline int PuntosIguales3D(const Punto3D& a, const Punto3D& b) { return CoincidenPuntos(&a, &b); }

// Bulge arcs.
void PuntoMedioVertices(const VerticeDXF_t& a, const VerticeDXF_t& b, Punto3D* medio);
// Signed sagitta of the arc from a to b: plane chord x bulge of a / 2.
double FlechaBulge(const VerticeDXF_t& a, const VerticeDXF_t& b);
// Circle through three plane points; collinear points give radius 0 and
// nothing else is written. The azimuths run from the centre to p1 and p2.
void CircunferenciaPorTresPuntos(Punto3D* centro, double* radio, double* azimut1, double* azimut2,
                                 const Punto3D& p1, const Punto3D& p2, const Punto3D& p3);
// The arc of a's bulge from a to b; a zero bulge gives radius and azimuths 0.
void ArcoBulge(VerticeDXF_t a, VerticeDXF_t b, Punto3D* centro, double* radio, double* azimutInicio,
               double* azimutFin);
// Replaces the bulge arcs of the polyline by chords about a twentieth of the
// chord long (at least 1 gon of arc each), in place. 0 for a polyline without
// vertices or when memory runs out (the polyline keeps what was built).
int DensificarArcosPolilinea(PolilineaDXF_t* polilinea);
int ContarTramosCurvos(const PolilineaDXF_t* polilinea);

// Straight lines.
void EcuacionRecta(const Punto3D& p1, const Punto3D& p2, double* pendiente, double* ordenada);
// Crossing of the line 1-2 with the line 3-4; 0 for parallel lines.
int InterseccionRectas(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, const Punto3D& p4, Punto3D* punto);
// Crossing of a1-a2 with b1-b2, a shared end counting as the crossing; each
// `limitar` keeps it within that segment.
int InterseccionSegmentos(const Punto3D& a1, const Punto3D& a2, const Punto3D& b1, const Punto3D& b2, int limitarA,
                          int limitarB, Punto3D* punto);
