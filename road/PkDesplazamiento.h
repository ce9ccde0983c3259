#pragma once
// The chainage and signed offset of a point on an alignment table, with the
// alignment's azimuth and radius at the foot: the inverse of the point at a
// chainage and offset.
#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"

// Tolerance handed to the element solvers by the search, metres.
constexpr double TOLERANCIA_PK_DESPLAZAMIENTO = 0.0001;
// The cached element alone is examined while the point stays this close to
// the previous one and the previous foot was this far from both ends.
constexpr double DISTANCIA_CACHE_EJE = 1.0;
// How far a clothoid accepts a foot beyond either of its ends, metres. The
// evaluated end of a clothoid and the next row's point differ by the rounding
// of the file (coordinates and chainages to the millimetre, azimuths to
// 0.0001 gon), and a point between their normals must still get a chainage.
constexpr double MARGEN_EXTREMOS_CLOTOIDE = 0.005;
// How far beyond the first or last row a chainage still lies on the table:
// a point abeam of an end gets a foot a rounding residue outside it
// (100.00000000000006 at 100), and the element solvers accept feet this
// close to their ends.
constexpr double MARGEN_EXTREMOS_EJE = 0.005;

// The last result found with caching on. It answers only for the table that
// produced it: the same array, row count and rows around the element. Each
// thread keeps its own: a stake-out's reading worker and the window thread
// may look up at the same time.
struct CacheElementoEje_t {
    int indice = -1;
    double distanciaInicio = 9e9;  // result chainage minus the element's start chainage
    double distanciaFin = 9e9;     // element's start chainage plus its length minus the result chainage
    Punto3D punto;                 // the point of that call
    const Eje_t* tabla = nullptr;
    int n = 0;
    Eje_t filas[3];                // rows indice-1 .. indice+1 as they were
    double radioBusqueda = 0.0;    // the table's search radius when it was last worked out
    int filaDentro = -1;           // a row that lay within that radius of a point of the table
};
extern thread_local CacheElementoEje_t CacheElementoEje;

class IndiceEje;

// 1 when an element accepts the point: the result row receives the chainage
// (pk), the azimuth at the foot (azimut) and the radius at the point (radio).
// `limitar` restricts the search to the rows near the point; `usarCache`
// reuses the previous element while the point stays close to the previous one.
// `indice`, built for this table by whoever holds it (road/IndiceEje.h), gives
// the same answer without a pass over every row; one built for other rows, or
// none, leaves the pass.
int CalcularPkDesplazamiento(const Punto3D* punto, int n, Eje_t* tabla, Eje_t* resultado, double* desplazamiento,
                             int usarCache, int limitar, const IndiceEje* indice = nullptr);
// As above, and 0 when the chainage falls outside the table by more than
// MARGEN_EXTREMOS_EJE.
int CalcularPkDesplazamientoEnEje(const Punto3D* punto, int n, Eje_t* tabla, Eje_t* resultado,
                                  double* desplazamiento, int usarCache, int limitar,
                                  const IndiceEje* indice = nullptr);
// Against a line of two rows prolonged 500 m beyond both ends.
int CalcularPkDesplazamientoProlongado(const Punto3D* punto, int n, const Eje_t* tabla, Eje_t* resultado,
                                       double* desplazamiento);
double RadioBusquedaEje(int n, const Eje_t* tabla);
// How far from row j a foot on element j can lie (a little more), metres.
double AlcanceElementoEje(const Eje_t* tabla, int j);

// Two lines across element j that hold between them every point its solver
// can accept: not behind the one through its start row by more than margen0,
// not ahead of the one through the next row by more than margen1 (u0 and u1
// point along the road). For an arc the lines run through its centre and a
// point may also lie beyond them by the sine `angulo` seen from the centre.
// Known for straights, clothoids and arcs clearly shorter than half their
// circle; for other elements `limita` is false. Cheaper than any solver's own
// refusal, for an index that holds them.
struct LimitesElementoEje {
    bool limita = false;
    double ux0 = 0.0, uy0 = 0.0, margen0 = 0.0;
    double ux1 = 0.0, uy1 = 0.0, margen1 = 0.0;
    double cx = 0.0, cy = 0.0, angulo = 0.0;

    // True when element j, from row `inicio` to row `fin`, cannot accept
    // the point.
    bool Descarta(const Punto3D* p, const Eje_t& inicio, const Eje_t& fin) const
    {
        if (!limita)
            return false;
        const double detras = -((p->x - inicio.x) * ux0 + (p->y - inicio.y) * uy0) - margen0;
        const double delante = (p->x - fin.x) * ux1 + (p->y - fin.y) * uy1 - margen1;
        const double fuera = detras > delante ? detras : delante;
        if (!(fuera > 0.0))
            return false;
        if (angulo == 0.0)
            return true;
        // Seen from the centre; within a millimetre of it no direction is to
        // be trusted.
        const double dx = p->x - cx, dy = p->y - cy;
        const double d2 = dx * dx + dy * dy;
        return d2 > 1e-6 && fuera * fuera > angulo * angulo * d2;
    }
};
LimitesElementoEje CalcularLimitesElementoEje(const Eje_t* tabla, int j);

// Element solvers: 1 when the foot of the point lies on element j.
int CalcularPkDesplazamientoRecta(const Punto3D* punto, const Eje_t* tabla, int j, Eje_t* resultado,
                                  double* desplazamiento, double tolerancia);
int CalcularPkDesplazamientoArco(const Punto3D* punto, int n, Eje_t* tabla, int j, Eje_t* resultado,
                                 double* desplazamiento, double tolerancia);
int CalcularPkDesplazamientoClotoide(const Punto3D* punto, const Eje_t* tabla, int j, Eje_t* resultado,
                                     double* desplazamiento, double tolerancia);

// Small helpers shared with the design engine, the views and stake-out.
double DistanciaPuntoRecta(const Punto3D* a, const Punto3D* b, const Punto3D* p);
void ProyectarPuntoSobreRecta(const Punto3D* a, const Punto3D* b, const Punto3D* p, Punto3D* pie);
void InterpolarPunto3D(const Punto3D* a, const Punto3D* b, double t, Punto3D* punto);
// +1 right of A->B, -1 left, 0 on the line.
int LadoDePunto(const Punto3D* a, const Punto3D* b, const Punto3D* p);
double ArcoCoseno(double x);
double RedondearDecimales(double x, int decimales);
void IntercambiarReales(double& a, double& b);
void AsignarTipoElementoEje(Eje_t* eje);
