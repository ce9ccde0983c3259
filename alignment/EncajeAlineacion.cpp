// Fitting a chain whose joints do not meet: joint by joint, the smallest
// error beyond tolerance first, in whole passes up to the pass limit. Gaps
// are closed by moving the vertex of two straights, trimming a straight
// against an arc or re-cutting two arcs; azimuth jumps by re-fitting the
// arcs between their neighbours. The passes run on a copy of the chain and
// the chain takes the copy's geometry only when no joint is left beyond
// tolerance.
#include <cmath>

#include "alignment/AjustesEje.h"
#include "alignment/Alineacion.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "alignment/GeometriaTrazado.h"
#include "geometria/Geometria.h"

namespace {

// Closes gaps and azimuth jumps between neighbouring elements without adding or removing any, so a
// fitted copy can be taken over index by index. Each pass measures the errors of the whole chain,
// and ElegirJunta hands out the joints one at a time; joint k lies between elements k and k+1,
// which are changed in place. The passes call the fits for straights and arcs, and these read the
// fixed far ends first and then move the common point. Encajar runs the distance passes before the
// azimuth passes, on the same copy.
constexpr double SIN_ELEGIR = 100000000.0;
// Half-width (gon) of the band round 200 in which two azimuths are opposite.
constexpr double TOLERANCIA_OPUESTOS = 5.0;

// The joint with the smallest error beyond tolerance (the lowest index on
// ties), cleared in the list so that the pass does not take it again; -1
// when none is left.
int ElegirJunta(Vector<double>* lista, double tolerancia)
{
    // With tolerance 0.01 and errors 0.5, 0.005, 0.02 and 0.02, successive calls give 2, 3, 0 and
    // then -1. The 0.005 is within tolerance and is not taken.
    int elegida = -1;
    double mejor = SIN_ELEGIR;
    for (int k = 0; k < lista->NumElementos(); ++k) {
        const double v = lista->Elemento(k);
        if (v > tolerancia && v < mejor) {
            mejor = v;
            elegida = k;
        }
    }
    if (elegida >= 0)
        lista->Elemento(elegida) = 0.0;
    return elegida;
}

} // namespace

void Alineacion::AsignarGeometria(ElementoTrazado* d, const ElementoTrazado* o)
{
    // The assignments below copy the whole object, so the pk, the fixings and the owner of d are
    // saved here and put back afterwards. The casts follow the type of d alone: o must be of the
    // same type.
    const double pk = d->ObtenerPkInicial();
    const int fijaciones = d->ObtenerFijaciones();
    CadenaTrazado* propietaria = d->ObtenerPropietaria();
    switch (d->Tipo()) {
    case TIPO_RECTA:
        *static_cast<EtRecta*>(d) = *static_cast<const EtRecta*>(o);
        break;
    case TIPO_CURVA:
        *static_cast<EtCurva*>(d) = *static_cast<const EtCurva*>(o);
        break;
    default:
        *static_cast<EtClotoide*>(d) = *static_cast<const EtClotoide*>(o);
        break;
    }
    d->AsignarPkInicial(pk);
    d->AsignarFijaciones(fijaciones);
    d->AsignarPropietaria(propietaria);
}

void Alineacion::TomarGeometria(const Alineacion& otra)
{
    // Elements are paired by index. A pair of different types is skipped, because AsignarGeometria
    // would cast the source to the wrong class.
    for (int k = 0; k < NumElementos() && k < otra.NumElementos(); ++k)
        if (E(k)->Tipo() == otra.E(k)->Tipo())
            AsignarGeometria(E(k), otra.E(k));
}

int Alineacion::Encajar()
{
    Alineacion copia(*this);
    // The azimuth passes start from the geometry the distance passes left. If either fails, the
    // copy is dropped and this chain stays as it was.
    if (!copia.PasadasDistancias() || !copia.PasadasAzimuts())
        return 0;
    TomarGeometria(copia);
    modificada = 1;
    return 1;
}

int Alineacion::EncajarDistancias()
{
    Alineacion copia(*this);
    if (!copia.PasadasDistancias())
        return 0;
    TomarGeometria(copia);
    modificada = 1;
    return 1;
}

int Alineacion::EncajarAzimuts()
{
    Alineacion copia(*this);
    if (!copia.PasadasAzimuts())
        return 0;
    TomarGeometria(copia);
    modificada = 1;
    return 1;
}

int Alineacion::PasadasDistancias()
{
    const double tolerancia = ToleranciaDistanciaEje();
    const int pasadas = IteracionesEncajeEje();
    Vector<double> errores(128);
    for (int pasada = 0; pasada < pasadas; ++pasada) {
        // Measured afresh in each pass, because moving one joint can change the error of its
        // neighbours. A pass that finds nothing beyond tolerance ends the work.
        if (ErroresDistancia(&errores, tolerancia) == 0)
            return 1;
        int ok = 0;
        for (int k = ElegirJunta(&errores, tolerancia); k >= 0; k = ElegirJunta(&errores, tolerancia)) {
            ElementoTrazado* a = E(k);
            ElementoTrazado* b = E(k + 1);
            if (a->Tipo() == TIPO_RECTA && b->Tipo() == TIPO_RECTA) {
                ok = EncajarRectas(static_cast<EtRecta*>(a), static_cast<EtRecta*>(b));
            } else if (a->Tipo() == TIPO_RECTA && b->Tipo() == TIPO_CURVA) {
                ok = EncajarRectaCurva(static_cast<EtRecta*>(a), static_cast<EtCurva*>(b));
            } else if (a->Tipo() == TIPO_CURVA && b->Tipo() == TIPO_RECTA) {
                // Reversed, the arc and the straight after it become a straight that leads into an
                // arc, the one case EncajarRectaCurva handles. Both are turned back whether or not
                // the fit succeeded, or the chain would run backwards here.
                a->InvertirSentido();
                b->InvertirSentido();
                ok = EncajarRectaCurva(static_cast<EtRecta*>(b), static_cast<EtCurva*>(a));
                a->InvertirSentido();
                b->InvertirSentido();
            } else if (a->Tipo() == TIPO_CURVA && b->Tipo() == TIPO_CURVA) {
                ok = EncajarCurvas(static_cast<EtCurva*>(a), static_cast<EtCurva*>(b));
            }
        }
        if (!ok)
            return 0;
    }
    // Out of passes: the answer is what the chain now holds.
    return ErroresDistancia(&errores, tolerancia) == 0 ? 1 : 0;
}

int Alineacion::PasadasAzimuts()
{
    const double tolerancia = ToleranciaAngularEje();
    const int pasadas = IteracionesEncajeEje();
    Vector<double> errores(128);
    for (int pasada = 0; pasada < pasadas; ++pasada) {
        if (ErroresAzimut(&errores, tolerancia) == 0)
            return 1;
        int ok = 0;
        const int n = NumElementos();
        for (int k = ElegirJunta(&errores, tolerancia); k >= 0; k = ElegirJunta(&errores, tolerancia)) {
            // Both sides of the joint are tried, but only arcs can absorb an azimuth jump;
            // straights are left as they are.
            for (int j = k; j <= k + 1; ++j) {
                if (E(j)->Tipo() != TIPO_CURVA)
                    continue;
                auto* arco = static_cast<EtCurva*>(E(j));
                if (j == 0) {
                    // Rebuilt backwards from the next element through its own start.
                    const Punto3D inicio = arco->ObtenerPuntoInicial();
                    EtCurva nuevo(*arco);
                    // The first arc has no element before it to give a tangent, so it is built
                    // from its far end. Adding 200 gon turns the direction of the next element
                    // round, for example 30 to 230, and the reversal after the fit restores the
                    // direction of travel.
                    if (nuevo.ArcoTangenteEnPunto(E(1)->ObtenerPuntoInicial(), inicio,
                                                  NormalizarAngulo(E(1)->ObtenerAzimut() + 200.0))) {
                        nuevo.InvertirSentido();
                        AsignarGeometria(arco, &nuevo);
                        ok = 1;
                    }
                } else if (j == n - 1 && j == k + 1) {
                    // Rebuilt forwards from the previous element through its own end.
                    Punto3D inicio, fin;
                    // The start is the end of the previous element and not the arc's own, so the
                    // new arc also begins exactly where that element stops.
                    E(k)->PuntoFinal(&inicio);
                    arco->PuntoFinal(&fin);
                    EtCurva nuevo(*arco);
                    if (nuevo.ArcoTangenteEnPunto(inicio, fin, E(k)->AzimutFinal())) {
                        AsignarGeometria(arco, &nuevo);
                        ok = 1;
                    }
                } else if (CambiarRadioCurva(arco->RadioConSigno(), arco, 0)) {
                    // An inner arc is fitted again between its neighbours by asking for the signed
                    // radius it already has.
                    ok = 1;
                }
            }
        }
        // One refitted arc is enough to go on to another pass. If none could be refitted, the next
        // pass would meet the same errors, so the work ends here.
        if (!ok)
            return 0;
    }
    return ErroresAzimut(&errores, tolerancia) == 0 ? 1 : 0;
}

int Alineacion::EncajarRectas(EtRecta* r1, EtRecta* r2)
{
    Punto3D cruce;
    if (!IntersectarRectasInfinitas(r1, r2, &cruce))
        return 0;
    // The crossing is found in plan, so its height is taken from the end of the first straight;
    // the start of the second one receives it too.
    cruce.z = r1->ObtenerPuntoB().z;
    const Punto3D a = r1->ObtenerPuntoA();
    const Punto3D b = r2->ObtenerPuntoB();
    // The far ends a and b stay fixed, so a crossing behind a or beyond b would turn a straight
    // round. If r1 has azimuth 100 and the crossing is seen from a at 300, the fit is refused
    // before either straight is touched.
    if (SonAzimutsOpuestos(CalcularAzimut(&a, &cruce), r1->ObtenerAzimut(), TOLERANCIA_OPUESTOS) ||
        SonAzimutsOpuestos(CalcularAzimut(&cruce, &b), r2->ObtenerAzimut(), TOLERANCIA_OPUESTOS))
        return 0;
    r1->FijarExtremos(a, cruce);
    r2->FijarExtremos(cruce, b);
    return 1;
}

int Alineacion::EncajarRectaCurva(EtRecta* r, EtCurva* c)
{
    Punto3D fin;
    c->PuntoFinal(&fin);
    Punto3D cortes[2];
    if (c->CortarRectaCirculo(r->ObtenerPuntoA(), r->ObtenerPuntoB(), cortes)) {
        const Punto3D& b = r->ObtenerPuntoB();
        // A line can cut the circle twice; the cut nearer to the present end of the straight moves
        // the joint least, and a tie goes to the first.
        const Punto3D p = DistanciaPlana(&cortes[1], &b) < DistanciaPlana(&cortes[0], &b) ? cortes[1] : cortes[0];
        EtCurva nuevo(*c);
        // The arc keeps its end and its initial azimuth while its start moves to p, so its radius
        // may change. It is built on a copy: on failure neither the straight nor the arc has been
        // altered.
        if (!nuevo.ArcoTangenteEnPunto(p, fin, c->ObtenerAzimut()))
            return 0;
        r->FijarPuntoFinal(p);
        AsignarGeometria(c, &nuevo);
        return 1;
    }
    const Punto3D centro = c->ObtenerCentro();
    Punto3D pie;
    r->PiePerpendicular(centro, &pie);
    r->FijarPuntoFinal(pie);
    c->FijarPorCentroYExtremos(centro, DistanciaPlana(&centro, &pie), pie, fin);
    return 1;
}

int Alineacion::EncajarCurvas(EtCurva* c1, EtCurva* c2)
{
    // Whole circles are cut instead of the arcs, so a crossing that lies beyond the present end of
    // an arc still counts. Centres and radii are kept; only the common point moves.
    EtCurva circulo1, circulo2;
    circulo1.CircunferenciaCompleta(c1->ObtenerCentro(), c1->RadioAbsoluto());
    circulo2.CircunferenciaCompleta(c2->ObtenerCentro(), c2->RadioAbsoluto());
    Punto3D cortes[MAX_CORTES_CLOTOIDE];
    const int n = circulo1.IntersectarConCurva(&circulo2, cortes);
    if (n <= 0)
        return 0;
    Punto3D fin1;
    c1->PuntoFinal(&fin1);
    const Punto3D inicio1 = c1->ObtenerPuntoInicial();
    const Punto3D inicio2 = c2->ObtenerPuntoInicial();
    Punto3D fin2;
    c2->PuntoFinal(&fin2);
    Punto3D p = cortes[0];
    // Of two crossings, the one with the smaller sum of distances to the end of the first arc and
    // the start of the second is taken, which disturbs the joint least. On a tie the first stays.
    if (n >= 2 && DistanciaPlana(&cortes[1], &fin1) + DistanciaPlana(&cortes[1], &inicio2) <
                      DistanciaPlana(&cortes[0], &fin1) + DistanciaPlana(&cortes[0], &inicio2))
        p = cortes[1];
    const double r1 = c1->RadioAbsoluto();
    const double r2 = c2->RadioAbsoluto();
    const Punto3D centro1 = c1->ObtenerCentro();
    const Punto3D centro2 = c2->ObtenerCentro();
    c1->FijarPorCentroYExtremos(centro1, r1, inicio1, p);
    // The sign of the radius chooses the way round between the same two points. A sweep of more
    // than half a turn, say 5 radians, means the long way was taken, so the arc is set again with
    // the opposite sign. The second arc is treated alike.
    if (c1->AnguloBarrido() > PI)
        c1->FijarPorCentroYExtremos(centro1, -r1, inicio1, p);
    c2->FijarPorCentroYExtremos(centro2, r2, p, fin2);
    if (c2->AnguloBarrido() > PI)
        c2->FijarPorCentroYExtremos(centro2, -r2, p, fin2);
    return 1;
}
