// A curve group re-fitted round a new radius or length: the new geometry is
// worked out on clones of the elements concerned and the chain's own
// elements change only when the construction succeeds.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "alignment/AjustesEje.h"
#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

// Neighbour kind for the group code: straight 0, arc 1, clothoid 2.
int ClaseVecino(const ElementoTrazado* e)
{
    return e->Tipo() == TIPO_CURVA ? 1 : e->Tipo() == TIPO_CLOTOIDE ? 2 : 0;
}

// An end arc can take the radius: not none, and the clothoid beside it (if
// any) still a spiral with that radius at the joint; `despues` when the
// clothoid follows the arc.
int RadioDeArcoExtremoPosible(double radio, const ElementoTrazado* clotoide, int despues)
{
    // Both end-arc methods run this test before they touch the chain, because they do not look at
    // the answer of AsignarRadioFinal when they apply it to the real clothoid.
    if (std::fabs(radio) < 0.0001)
        return 0;
    if (clotoide == nullptr)
        return 1;
    EtClotoide prueba(static_cast<const EtClotoide*>(clotoide));
    // When the clothoid follows the arc, the joint is its start. Turning the copy round makes the
    // joint its final end, and the radius changes sign because the direction of travel is
    // reversed.
    if (despues) {
        prueba.InvertirSentido();
        return prueba.AsignarRadioFinal(-radio);
    }
    return prueba.AsignarRadioFinal(radio);
}

} // namespace

// Sets an element's length while its final end stays put: turned round, that end becomes the
// start, so the change of length falls on the other end. The second turn restores the direction.
// Used for the element that closes a group, whose far end must keep meeting the rest of the chain.
void Alineacion::LongitudDesdeElFinal(ElementoTrazado* e, double longitud)
{
    e->InvertirSentido();
    e->FijarLongitud(longitud);
    e->InvertirSentido();
}

// Gives an arc a new radius by the construction that suits its neighbours. The first and last arcs
// have a free end and ignore `estricto`; an arc inside the chain is fitted again between its two
// neighbours. Answers 0 when the arc is not in the chain or the construction refuses.
int Alineacion::CambiarRadioCurva(double radio, EtCurva* c, int estricto)
{
    const int i = Buscar(c);
    const int n = NumElementos();
    if (i < 0)
        return 0;
    // In a chain of one element the arc is both first and last, and is treated as the first.
    if (i == 0 || i == n - 1) {
        const int r = i == 0 ? CambiarRadioCurvaInicial(0, radio, c) : CambiarRadioCurvaFinal(i, radio, c);
        // A refused change must not clear the mark of earlier ones.
        if (r)
            modificada = 1;
        return r;
    }
    // One number for both neighbours, the one before plus three times the one after. A clothoid
    // before and a straight after give 2 + 0 = 2; a straight before and a clothoid after give 0 +
    // 6 = 6; clothoids on both sides give 2 + 6 = 8.
    const int codigo = ClaseVecino(E(i - 1)) + 3 * ClaseVecino(E(i + 1));
    int r = 0;
    switch (codigo) {
    case 0:
    case 1:
    case 3:
    case 4:
        r = EncajarCurva(codigo, i, radio, estricto);
        break;
    case 2:
    case 5:
        r = EncajarCurvaTrasClotoide(i, radio, estricto);
        break;
    case 6:
    case 7:
        r = EncajarCurvaAntesDeClotoide(i, radio, estricto);
        break;
    case 8:
        r = EncajarCurvaConClotoides(i, radio, estricto);
        break;
    default:
        r = 0;
        break;
    }
    if (!r)
        return 0;
    modificada = 1;
    return 1;
}

// The first arc is changed from its far end, where it meets the chain, so that its free start is
// what moves. Arc and clothoid are turned round for the work and turned back before the chainages
// are recomputed.
int Alineacion::CambiarRadioCurvaInicial(int i, double radio, EtCurva* c)
{
    EtClotoide* siguiente = nullptr;
    if (i + 1 < NumElementos() && E(i + 1)->Tipo() == TIPO_CLOTOIDE)
        siguiente = static_cast<EtClotoide*>(E(i + 1));
    if (!RadioDeArcoExtremoPosible(radio, siguiente, 1))
        return 0;
    c->InvertirSentido();
    if (siguiente != nullptr) {
        siguiente->InvertirSentido();
        siguiente->AsignarRadioFinal(-radio);
        // The clothoid's length follows the radius, so the joint moves: the
        // arc (run backwards) leaves from where the clothoid now ends, in
        // its direction, instead of staying apart from it.
        Punto3D junta;
        siguiente->PuntoFinal(&junta);
        c->FijarPuntoInicial(junta);
        c->FijarAzimut(siguiente->AzimutFinal());
    }
    // On an arc running its own way CambiarRadio is given the negated radius, as in
    // CambiarRadioCurvaFinal. The arc is reversed here, which changes the sign once more, so
    // `radio` goes in as it is.
    c->CambiarRadio(radio);
    c->InvertirSentido();
    if (siguiente != nullptr)
        siguiente->InvertirSentido();
    RecalcularPksDesde(i);
    return 1;
}

// The counterpart for the last arc: its start stays at the joint and its free end moves, so
// nothing has to be turned round.
int Alineacion::CambiarRadioCurvaFinal(int i, double radio, EtCurva* c)
{
    if (!RadioDeArcoExtremoPosible(radio, i > 0 && E(i - 1)->Tipo() == TIPO_CLOTOIDE ? E(i - 1) : nullptr, 0))
        return 0;
    if (i > 0 && E(i - 1)->Tipo() == TIPO_CLOTOIDE) {
        static_cast<EtClotoide*>(E(i - 1))->AsignarRadioFinal(radio);
        // The arc leaves from the clothoid's new end in its new direction.
        Punto3D fin;
        E(i - 1)->PuntoFinal(&fin);
        c->FijarPuntoInicial(fin);
        c->FijarAzimut(E(i - 1)->AzimutFinal());
        // The clothoid's length has changed as well, so the chainages are recomputed from it and
        // not from the arc.
        --i;
    }
    c->CambiarRadio(-radio);
    RecalcularPksDesde(i);
    return 1;
}

// Fits an arc between straights or arcs, with the codes of CambiarRadioCurva: 0 for two straights,
// 1 for an arc before, 3 for an arc after, 4 for arcs on both sides. Other codes are refused. The
// neighbours are adjusted as clones and their new lengths are carried to the chain once the fit
// has succeeded.
int Alineacion::EncajarCurva(int codigo, int i, double radio, int estricto)
{
    if (i < 1 || i + 1 >= NumElementos() || E(i)->Tipo() != TIPO_CURVA)
        return 0;
    auto* arco = static_cast<EtCurva*>(E(i));
    std::unique_ptr<ElementoTrazado> p = CopiaDe(E(i - 1));
    std::unique_ptr<ElementoTrazado> s = CopiaDe(E(i + 1));
    // Reversed, the following element ends at the arc just as the preceding one does, so both
    // clones are trimmed or extended at their final ends.
    s->InvertirSentido();
    if (codigo == 4) {
        // Both centres are read before either clone is changed, since each clone's new end is set
        // from the other arc's centre.
        const Punto3D centroS = static_cast<EtCurva*>(s.get())->ObtenerCentro();
        const Punto3D centroP = static_cast<EtCurva*>(p.get())->ObtenerCentro();
        p->FijarPuntoFinal(centroS);
        s->FijarPuntoFinal(centroP);
    } else if (codigo == 0 || codigo == 1 || codigo == 3) {
        Punto3D vertice;
        // Both clones are brought to the point where the arc's end tangents meet, which leaves the
        // construction room on each side. When there is no such point they keep their present
        // ends.
        if (arco->VerticeTangentes(&vertice)) {
            p->FijarPuntoFinal(vertice);
            s->FijarPuntoFinal(vertice);
        }
    }
    // The sign of `radio` is dropped here, so 300 and -300 give the same fit; the side the arc
    // turns to comes from the neighbours.
    const double r = std::fabs(radio);
    EtCurva nuevo;
    int hecho = 0;
    switch (codigo) {
    case 0:
        hecho = nuevo.EncajarEntreRectas(static_cast<EtRecta*>(p.get()), static_cast<EtRecta*>(s.get()), r, estricto, 1);
        break;
    // The same construction as code 3 with the roles exchanged: the straight is the reversed
    // following element and the arc is the preceding one. The result may therefore run against the
    // chain, which OrientarDesdePunto settles below.
    case 1:
        hecho = nuevo.EncajarRectaCurva(static_cast<EtRecta*>(s.get()), static_cast<EtCurva*>(p.get()), r, estricto);
        break;
    case 3:
        hecho = nuevo.EncajarRectaCurva(static_cast<EtRecta*>(p.get()), static_cast<EtCurva*>(s.get()), r, estricto);
        break;
    case 4:
        hecho = nuevo.EncajarEntreCurvas(static_cast<EtCurva*>(p.get()), static_cast<EtCurva*>(s.get()), r, 1, -1);
        break;
    default:
        hecho = 0;
        break;
    }
    if (!hecho)
        return 0;
    // The order matters: the preceding element takes its length first, because its new end is the
    // point from which the fitted arc is oriented before its geometry is copied into the chain's
    // own arc.
    E(i - 1)->FijarLongitud(p->ObtenerLongitud());
    LongitudDesdeElFinal(E(i + 1), s->ObtenerLongitud());
    Punto3D fin;
    E(i - 1)->PuntoFinal(&fin);
    nuevo.OrientarDesdePunto(fin);
    arco->FijarGeometria(nuevo.ObtenerCentro(), nuevo.ObtenerRadio(), nuevo.ObtenerAnguloInicial(),
                         nuevo.ObtenerAnguloFinal());
    RecalcularPksDesde(i - 1);
    modificada = 1;
    return hecho;
}

namespace {

// The radius magnitude that gives an arc the length `longitud` while it
// stays fitted, searched from its present radius and length: grown until the
// arc is long enough (or bracketed below when it is too long), then
// interpolated inside the bracket. `empezar` takes a fresh copy to search
// on; `probar` fits the copy's arc with a radius magnitude and answers its
// length, 0 when the fit is refused. 0 when no radius is found.
double RadioParaLongitud(const std::function<void()>& empezar, const std::function<int(double, double*)>& probar,
                         double radioActual, double actual, double longitud, double tolerancia)
{
    const int limite = IteracionesEncajeEje();
    double rBajo, lBajo, rAlto, lAlto;
    double respuesta = 0.0;
    const bool acortar = actual > longitud;
    if (acortar) {
        // When the arc must get shorter, the lower end of the bracket is radius 0 with length 0,
        // which is assumed and not fitted; the present arc is the upper end.
        rBajo = 0.0;
        lBajo = 0.0;
        rAlto = radioActual;
        lAlto = actual;
    } else {
        empezar();
        double r = radioActual, l = actual;
        bool fallo = false;
        for (int paso = 0; l < longitud && paso < limite; ++paso) {
            // An arc that is short by less than the tolerance keeps its present radius as the
            // answer, without any fit being tried.
            if (longitud - l < tolerancia) {
                respuesta = r;
                break;
            }
            // Length is taken as roughly proportional to radius. With radius 200, length 50 and a
            // target of 80 the next trial is 200 * 80 / 50 = 320; if that gives 70, the one after
            // is 320 * 80 / 70, about 365.7.
            r *= longitud / l;
            if (!probar(r, &l)) {
                fallo = true;
                break;
            }
            // A radius that lands on the length is the answer, also when
            // the arc is no longer shorter.
            if (std::fabs(longitud - l) < tolerancia) {
                respuesta = r;
                break;
            }
        }
        rBajo = radioActual;
        lBajo = actual;
        rAlto = r;
        // A refused radius has no length to report, so one just above the target is made up for
        // it. That lets the refused radius serve as the upper end of the bracket. If the growth
        // ran out of steps while still short, the bracket does not hold the target and the search
        // below does not start.
        lAlto = fallo ? longitud + 1.0 : l;
    }
    if (respuesta > 0.0)
        return respuesta;
    // The growth above leaves its copy fitted to another radius, or refused, so the second search
    // starts again from the present geometry.
    empezar();
    for (int paso = 0; paso < limite && lBajo < longitud && longitud < lAlto; ++paso) {
        if (!(lAlto - lBajo > tolerancia))
            break;
        // Straight-line interpolation between the ends. With radius 200 for length 50, radius 320
        // for length 90 and a target of 80, t is 30 / 40 = 0.75 and the trial radius is 290.
        const double t = (longitud - lBajo) / (lAlto - lBajo);
        double prueba = rBajo + (rAlto - rBajo) * t;
        // The trial must fall strictly inside the bracket; on or beyond an end it would bring
        // nothing new, so the midpoint is taken.
        if (!(prueba > std::min(rBajo, rAlto) && prueba < std::max(rBajo, rAlto)))
            prueba = (rBajo + rAlto) / 2.0;
        double nueva = 0.0;
        if (!probar(prueba, &nueva)) {
            // A refused trial moves the end that may not be a fitted radius: the lower one when
            // shortening, the upper one when lengthening. The end's new length is a mean and not a
            // measurement. If it passes the target, as when a low end of 0 and a high end of 100
            // become 50 and 100 for a target of 40, the loop ends and the answer is 0.
            if (acortar) {
                rBajo = (rBajo + rAlto) / 2.0;
                lBajo = (lBajo + lAlto) / 2.0;
            } else {
                rAlto = (rBajo + rAlto) / 2.0;
                lAlto = (lBajo + lAlto) / 2.0;
            }
            continue;
        }
        if (std::fabs(nueva - longitud) < tolerancia)
            return prueba;
        if (nueva < longitud) {
            rBajo = prueba;
            lBajo = nueva;
        } else {
            rAlto = prueba;
            lAlto = nueva;
        }
    }
    return 0.0;
}

} // namespace

// Changes an arc's length. An arc at either end of the chain is lengthened or cut at its free end;
// one inside the chain has to change its radius to stay fitted, so the radius that gives the
// length is searched for and then applied.
int Alineacion::CambiarLongitudCurva(double longitud, EtCurva* c)
{
    const int i = Buscar(c);
    const int n = NumElementos();
    if (i < 0)
        return 0;
    if (i == 0) {
        const double pk = c->ObtenerPkInicial();
        const double antes = c->ObtenerLongitud();
        c->InvertirSentido();
        c->FijarLongitud(longitud);
        c->InvertirSentido();
        // The far end keeps its chainage and the start takes the difference: an arc from 1000 with
        // length 50 made 80 long starts at 970 and still ends at 1050.
        c->AsignarPkInicial(pk + (antes - longitud));
        modificada = 1;
        return 1;
    }
    if (i == n - 1) {
        c->FijarLongitud(longitud);
        modificada = 1;
        return 1;
    }
    // The radius that gives the length with the arc still fitted between its
    // neighbours, searched on copies of the chain. The magnitudes searched
    // are given the arc's own turning sense each time they are applied.
    const double sentido = c->RadioConSigno() < 0.0 ? -1.0 : 1.0;
    std::unique_ptr<Alineacion> copia;
    // The whole chain is copied because CambiarRadioCurva may also alter the neighbours. Trials
    // between two calls of `empezar` act on the same copy, each starting from the previous fit.
    auto empezar = [&]() { copia = std::make_unique<Alineacion>(*this); };
    auto probar = [&](double radio, double* l) {
        // Looked up by index on every trial, since `empezar` replaces the copy and a pointer kept
        // from the old one would dangle.
        auto* arco = static_cast<EtCurva*>(copia->E(i));
        if (!copia->CambiarRadioCurva(sentido * radio, arco, 1))
            return 0;
        *l = arco->ObtenerLongitud();
        return 1;
    };
    const double respuesta = RadioParaLongitud(empezar, probar, c->RadioAbsoluto(), c->ObtenerLongitud(), longitud,
                                               ToleranciaDistanciaEje() * 0.1);
    if (respuesta <= 0.0)
        return 0;
    // The chain itself changes here for the first time, by the same strict construction that the
    // trials used.
    return CambiarRadioCurva(sentido * respuesta, c, 1);
}

// The same aim for a group of three elements named by its EncajarCurva code. Groups with a
// clothoid beside the arc are refused.
int Alineacion::CambiarLongitudCurvaGrupo(int codigo, int i, double longitud)
{
    const int n = NumElementos();
    // Written as a negated comparison so that a length that is not a number is refused too.
    if (i < 1 || i + 1 >= n || E(i)->Tipo() != TIPO_CURVA || !(longitud > 0.0001))
        return 0;
    if (codigo != 0 && codigo != 1 && codigo != 3 && codigo != 4)
        return 0;
    auto* c = static_cast<EtCurva*>(E(i));
    // The magnitudes searched are given the arc's own turning sense.
    const double sentido = c->RadioConSigno() < 0.0 ? -1.0 : 1.0;
    double respuesta = 0.0;
    if (codigo == 0) {
        // Between straights the length gives the arc directly.
        if (E(i - 1)->Tipo() != TIPO_RECTA || E(i + 1)->Tipo() != TIPO_RECTA)
            return 0;
        EtRecta p(static_cast<const EtRecta*>(E(i - 1)));
        EtRecta s(static_cast<const EtRecta*>(E(i + 1)));
        // Both straights must run towards the vertex, so the closing one is turned round.
        s.InvertirSentido();
        Punto3D vertice;
        if (c->VerticeTangentes(&vertice)) {
            p.FijarPuntoFinal(vertice);
            s.FijarPuntoFinal(vertice);
        }
        EtCurva nuevo;
        if (!nuevo.EncajarPorDesarrollo(&p, &s, longitud, 1, 1))
            return 0;
        // Of this arc only the radius is kept; EncajarCurva builds the final geometry below and
        // trims the straights of the chain.
        respuesta = nuevo.RadioAbsoluto();
    } else {
        // Searched on copies of the arc and its two neighbours only.
        std::unique_ptr<Alineacion> copia;
        auto empezar = [&]() {
            copia = std::make_unique<Alineacion>();
            for (int k = i - 1; k <= i + 1; ++k)
                copia->Anadir(E(k)->Clonar());
        };
        auto probar = [&](double radio, double* l) {
            // In the copy of three elements the arc stands at index 1, whatever its place in the
            // chain.
            if (!copia->EncajarCurva(codigo, 1, sentido * radio, 1))
                return 0;
            *l = copia->E(1)->ObtenerLongitud();
            return 1;
        };
        respuesta = RadioParaLongitud(empezar, probar, c->RadioAbsoluto(), c->ObtenerLongitud(), longitud,
                                      ToleranciaDistanciaEje());
    }
    if (!(respuesta > 0.0) || !EncajarCurva(codigo, i, sentido * respuesta, 1))
        return 0;
    modificada = 1;
    return 1;
}

// Builds again the whole group between two straights from a radius and two clothoid parameters,
// where a parameter of 0 means that the group has no clothoid on that side. The elements must
// already be there in that pattern: their geometry is replaced, and none is added or removed.
int Alineacion::RehacerGrupoEntreRectas(int a, double radio, double parametro1, double parametro2, int estricto)
{
    // The straight a, the clothoid when its parameter is not 0, the arc, the
    // other clothoid likewise, and the straight that closes the group.
    const int n = NumElementos();
    // With a = 3 and both clothoids the arc is at 5 and the closing straight at 7; with neither
    // they are at 4 and 5.
    const int arcoEn = a + (parametro1 != 0.0 ? 1 : 0) + 1;
    const int b = arcoEn + (parametro2 != 0.0 ? 1 : 0) + 1;
    // The range tests come first because the rest of the condition reads elements; once a and b
    // are inside the chain, so is everything between them.
    if (a < 0 || b >= n || E(a)->Tipo() != TIPO_RECTA || E(arcoEn)->Tipo() != TIPO_CURVA ||
        E(b)->Tipo() != TIPO_RECTA || (parametro1 != 0.0 && E(a + 1)->Tipo() != TIPO_CLOTOIDE) ||
        (parametro2 != 0.0 && E(arcoEn + 1)->Tipo() != TIPO_CLOTOIDE))
        return 0;
    EtRecta s0(static_cast<const EtRecta*>(E(a)));
    EtRecta s1(static_cast<const EtRecta*>(E(b)));
    EtClotoide entrada, salida;
    EtCurva arco;
    if (!CrearCurvaConTransiciones(&s0, &s1, std::fabs(radio), std::fabs(parametro1), std::fabs(parametro2), estricto, 1,
                                   &entrada, &arco, &salida))
        return 0;
    // Up to here the work was on copies, so a refusal leaves the chain as it was.
    E(a)->FijarLongitud(s0.ObtenerLongitud());
    if (parametro1 != 0.0)
        AsignarGeometria(E(a + 1), &entrada);
    AsignarGeometria(E(arcoEn), &arco);
    if (parametro2 != 0.0)
        AsignarGeometria(E(arcoEn + 1), &salida);
    LongitudDesdeElFinal(E(b), s1.ObtenerLongitud());
    RecalcularPksDesde(a);
    modificada = 1;
    return 1;
}

// Changes a clothoid's length through its parameter. At an end of the chain it is changed alone;
// inside the chain it must belong to a group of straight, clothoid, arc, clothoid and straight,
// which is built again. `ambas` gives the other clothoid of the group the same length.
int Alineacion::CambiarLongitudClotoide(double longitud, EtClotoide* c, int ambas)
{
    const int i = Buscar(c);
    const int n = NumElementos();
    if (i < 0)
        return 0;
    if (i == 0 || i == n - 1) {
        EtClotoide copia(c);
        // The first clothoid is adjusted from its joint with the chain, so that the free start is
        // what moves.
        if (i == 0)
            copia.InvertirSentido();
        if (!copia.AjustarParametro(longitud))
            return 0;
        if (i == 0)
            copia.InvertirSentido();
        const double pk = c->ObtenerPkInicial();
        const double antes = c->ObtenerLongitud();
        AsignarGeometria(c, &copia);
        if (i == 0)
            c->AsignarPkInicial(pk + (antes - longitud));
        modificada = 1;
        return 1;
    }
    const int antes = E(i - 1)->Tipo();
    const int despues = E(i + 1)->Tipo();
    if ((antes == TIPO_RECTA && despues == TIPO_RECTA) || (antes == TIPO_CLOTOIDE && despues == TIPO_CLOTOIDE))
        return 0;
    // An index outside the chain gives 0 without reading an element, so `grupo` can be asked about
    // places before the first element or past the last.
    auto tipo = [&](int k) { return k >= 0 && k < n ? E(k)->Tipo() : 0; };
    auto grupo = [&](int a) {
        return tipo(a) == TIPO_RECTA && tipo(a + 1) == TIPO_CLOTOIDE && tipo(a + 2) == TIPO_CURVA &&
               tipo(a + 3) == TIPO_CLOTOIDE && tipo(a + 4) == TIPO_RECTA;
    };
    int r = 0;
    // The clothoid may be the entry or the exit of its group. As the entry, the group starts one
    // element before it; as the exit, three before: for i = 4 the group is then elements 1 to 5.
    if (grupo(i - 1))
        r = EncajarClotoidesEntreRectas(i - 1, i, longitud, ambas);
    else if (grupo(i - 3))
        r = EncajarClotoidesEntreRectas(i - 3, i, longitud, ambas);
    if (r)
        modificada = 1;
    return r;
}

int Alineacion::EncajarClotoidesEntreRectas(int a, int b, double longitud, int ambas)
{
    if (a < 0 || a + 4 >= NumElementos() || E(a + 1)->Tipo() != TIPO_CLOTOIDE || E(a + 3)->Tipo() != TIPO_CLOTOIDE ||
        E(a + 2)->Tipo() != TIPO_CURVA)
        return 0;
    double parametros[2];
    for (int j = 0; j < 2; ++j) {
        const auto* k = static_cast<const EtClotoide*>(E(a + 1 + 2 * j));
        parametros[j] = k->ObtenerParametro();
        // The clothoids stand at a + 1 and a + 3. Only the one at b gets the new length, unless
        // `ambas` is set; the other keeps its parameter, and the arc keeps its radius.
        if (b == a + 1 + 2 * j || ambas) {
            EtClotoide copia(k);
            if (!copia.AjustarParametro(longitud))
                return 0;
            parametros[j] = copia.ObtenerParametro();
        }
    }
    const double radio = static_cast<const EtCurva*>(E(a + 2))->RadioAbsoluto();
    return RehacerGrupoEntreRectas(a, radio, parametros[0], parametros[1], 1);
}

// Gives a clothoid new end radii while its start point, start azimuth and parameter stay. Its
// length and final direction follow from them, so the rest of the chain has to be carried along.
int Alineacion::RedefinirClotoide(double radioInicial, double radioFinal, ElementoTrazado* c)
{
    const int i = Buscar(c);
    if (i < 0 || c->Tipo() != TIPO_CLOTOIDE)
        return 0;
    auto* k = static_cast<EtClotoide*>(c);
    EtClotoide copia(k);
    if (!copia.Definir(k->ObtenerPuntoInicial(), k->ObtenerAzimut(), radioInicial, radioFinal, k->ObtenerParametro()))
        return 0;
    // Read before the geometry is replaced, because the propagation needs the differences between
    // the old and the new values.
    const double longitud = k->ObtenerLongitud();
    const double azimut = k->AzimutFinal();
    AsignarGeometria(k, &copia);
    PropagarHaciaDelante(i, k->AzimutFinal() - azimut, k->ObtenerLongitud() - longitud);
    modificada = 1;
    return 1;
}

namespace {

// r given the sign of `segun` when the two have opposite signs.
double ConSignoDe(double r, double segun)
{
    // For example, -300 with 150 gives 300, while 300 with 150 stays 300; a radius of 0 stays 0.
    return CalcularSigno(segun) == -CalcularSigno(r) ? std::fabs(r) * CalcularSigno(segun) : r;
}

// Two elements count as sharing the radius at their joint when the values differ by less than
// this.
constexpr double TOLERANCIA_RADIO_IGUAL = 0.001;

} // namespace

// What lies before the clothoid decides the method. When it starts at an arc of the same radius,
// the arc is changed and fitted again, and a differing radius is refused.
int Alineacion::CambiarRadioInicialClotoide(double radio, ElementoTrazado* c)
{
    const int i = Buscar(c);
    if (i < 0 || c->Tipo() != TIPO_CLOTOIDE)
        return 0;
    auto* k = static_cast<EtClotoide*>(c);
    const double r0 = k->ObtenerRadioInicial();
    if (i > 0 && E(i - 1)->Tipo() == TIPO_CURVA) {
        auto* arco = static_cast<EtCurva*>(E(i - 1));
        if (std::fabs(arco->RadioConSigno() - r0) >= TOLERANCIA_RADIO_IGUAL)
            return 0;
        return CambiarRadioCurva(radio, arco, 1);
    }
    if (i > 0 && E(i - 1)->Tipo() == TIPO_CLOTOIDE) {
        auto* anterior = static_cast<EtClotoide*>(E(i - 1));
        if (std::fabs(anterior->ObtenerRadioFinal() - r0) >= TOLERANCIA_RADIO_IGUAL)
            return 0;
        return CambiarParametroClotoides(radio, anterior);
    }
    // With no curve before it, the clothoid is redefined alone. The other radius takes the sign of
    // the new one, so that both ends turn the same way.
    return RedefinirClotoide(radio, ConSignoDe(k->ObtenerRadioFinal(), radio), k);
}

int Alineacion::CambiarRadioFinalClotoide(double radio, ElementoTrazado* c)
{
    const int i = Buscar(c);
    if (i < 0 || c->Tipo() != TIPO_CLOTOIDE)
        return 0;
    auto* k = static_cast<EtClotoide*>(c);
    const double r1 = k->ObtenerRadioFinal();
    const int n = NumElementos();
    if (i + 1 < n && E(i + 1)->Tipo() == TIPO_CURVA) {
        auto* arco = static_cast<EtCurva*>(E(i + 1));
        if (std::fabs(arco->RadioConSigno() - r1) >= TOLERANCIA_RADIO_IGUAL)
            return 0;
        return CambiarRadioCurva(radio, arco, 1);
    }
    if (i + 1 < n && E(i + 1)->Tipo() == TIPO_CLOTOIDE) {
        auto* siguiente = static_cast<EtClotoide*>(E(i + 1));
        const double s = siguiente->ObtenerRadioFinal();
        // Both are checked on copies first so that neither changes alone.
        EtClotoide prueba1(siguiente), prueba2(k);
        const double r = ConSignoDe(s, radio) != s ? std::fabs(s) * CalcularSigno(radio) : radio;
        const double r0 = ConSignoDe(k->ObtenerRadioInicial(), r);
        if (!prueba1.Definir(siguiente->ObtenerPuntoInicial(), siguiente->ObtenerAzimut(), radio, s,
                             siguiente->ObtenerParametro()) ||
            !prueba2.Definir(k->ObtenerPuntoInicial(), k->ObtenerAzimut(), r0, r, k->ObtenerParametro()))
            return 0;
        // The following clothoid goes first, at the start point its trial used; redefining k
        // afterwards passes its own changes of azimuth and length on to it.
        RedefinirClotoide(radio, s, siguiente);
        return RedefinirClotoide(r0, r, k);
    }
    return RedefinirClotoide(ConSignoDe(k->ObtenerRadioInicial(), radio), radio, k);
}

// Unlike CambiarRadioCurva, nothing is fitted between neighbours: the arc keeps its length, the
// clothoids that share its radius keep their parameters, and the chain beyond turns and shifts
// with them.
int Alineacion::CambiarRadioCurvaYClotoides(double radio, EtCurva* c)
{
    const int i = Buscar(c);
    if (i < 0)
        return 0;
    // The old radius is kept because the clothoid after the arc is compared with it once the arc
    // has already changed.
    const double r = c->RadioConSigno();
    const int n = NumElementos();
    // Both touching clothoids are tried on copies first, so that a refused
    // one does not leave the arc changed and the other clothoid not.
    for (int j : {i - 1, i + 1}) {
        if (j < 0 || j >= n || E(j)->Tipo() != TIPO_CLOTOIDE)
            continue;
        auto* k = static_cast<EtClotoide*>(E(j));
        // The radius at the joint is the final one of the clothoid before the arc and the initial
        // one of the clothoid after it. A clothoid that does not share the arc's radius is left
        // alone.
        const double toca = j < i ? k->ObtenerRadioFinal() : k->ObtenerRadioInicial();
        if (std::fabs(toca - r) >= TOLERANCIA_RADIO_IGUAL)
            continue;
        EtClotoide prueba(k);
        if (!prueba.Definir(k->ObtenerPuntoInicial(), k->ObtenerAzimut(), j < i ? k->ObtenerRadioInicial() : radio,
                            j < i ? radio : k->ObtenerRadioFinal(), k->ObtenerParametro()))
            return 0;
    }
    if (i > 0 && E(i - 1)->Tipo() == TIPO_CLOTOIDE) {
        auto* k = static_cast<EtClotoide*>(E(i - 1));
        if (std::fabs(k->ObtenerRadioFinal() - r) < TOLERANCIA_RADIO_IGUAL &&
            !RedefinirClotoide(k->ObtenerRadioInicial(), radio, k))
            return 0;
    }
    // Read after the preceding clothoid has been redefined, since that already turns the arc. An
    // azimuth taken earlier would count that turn a second time in the propagation below.
    const double longitud = c->ObtenerLongitud();
    const double azimut = c->AzimutFinal();
    c->CambiarRadio(-radio);
    // The length is set back after the change of radius, which is why the propagation is given a
    // length change of 0.
    c->FijarLongitud(longitud);
    PropagarHaciaDelante(i, c->AzimutFinal() - azimut, 0.0);
    if (i + 1 < n && E(i + 1)->Tipo() == TIPO_CLOTOIDE) {
        auto* k = static_cast<EtClotoide*>(E(i + 1));
        if (std::fabs(k->ObtenerRadioInicial() - r) < TOLERANCIA_RADIO_IGUAL)
            RedefinirClotoide(radio, k->ObtenerRadioFinal(), k);
    }
    modificada = 1;
    return 1;
}

// Refits two clothoids that meet between two straights, both from the one parameter; `c` must be
// the first of the pair. The straights are cut or extended to suit.
int Alineacion::CambiarParametroClotoides(double parametro, ElementoTrazado* c)
{
    const int i = Buscar(c);
    const int n = NumElementos();
    if (i < 1 || i + 2 >= n || E(i - 1)->Tipo() != TIPO_RECTA || c->Tipo() != TIPO_CLOTOIDE ||
        E(i + 1)->Tipo() != TIPO_CLOTOIDE || E(i + 2)->Tipo() != TIPO_RECTA)
        return 0;
    EtRecta s0(static_cast<const EtRecta*>(E(i - 1)));
    EtRecta s1(static_cast<const EtRecta*>(E(i + 2)));
    s1.InvertirSentido();
    EtClotoide k1, k2;
    if (!CrearClotoidesEntreRectas(&s0, &s1, std::fabs(parametro), 1, 1, &k1, &k2))
        return 0;
    // Each piece is placed from the end of the one before: the straight takes its length, the
    // first clothoid starts at the straight's end and the second at the first one's end. The last
    // straight then changes at its near end only.
    E(i - 1)->FijarLongitud(s0.ObtenerLongitud());
    Punto3D p;
    E(i - 1)->PuntoFinal(&p);
    AsignarGeometria(E(i), &k1);
    E(i)->OrientarDesdePunto(p);
    E(i)->PuntoFinal(&p);
    AsignarGeometria(E(i + 1), &k2);
    E(i + 1)->OrientarDesdePunto(p);
    LongitudDesdeElFinal(E(i + 2), s1.ObtenerLongitud());
    RecalcularPksDesde(i - 1);
    modificada = 1;
    return 1;
}

// The same change asked for through the element after the clothoid, for instance the second one of
// the pair.
int Alineacion::CambiarParametroClotoideAnterior(double parametro, ElementoTrazado* e)
{
    const int i = Buscar(e);
    if (i < 1 || E(i - 1)->Tipo() != TIPO_CLOTOIDE)
        return 0;
    return CambiarParametroClotoides(parametro, E(i - 1));
}

// Gives a clothoid a new length and finds its place by sliding the end of the element before it
// until the clothoid ends on the element after it, in the same direction. The search runs on
// copies; without convergence the chain is untouched.
int Alineacion::EncajarLongitudIntermedia(int i, double longitud)
{
    if (i < 1 || i + 1 >= NumElementos() || E(i)->Tipo() != TIPO_CLOTOIDE)
        return 0;
    const double tolDistancia = ToleranciaDistanciaEje();
    const double tolAngular = ToleranciaAngularEje();
    const int limite = IteracionesEncajeEje();
    std::unique_ptr<ElementoTrazado> p = CopiaDe(E(i - 1));
    std::unique_ptr<ElementoTrazado> s = CopiaDe(E(i + 1));
    EtClotoide k(static_cast<const EtClotoide*>(E(i)));
    // The shape is settled once, here; the loop moves and turns the clothoid but does not alter
    // its parameter.
    if (!k.AjustarParametro(longitud))
        return 0;
    bool convergido = false;
    Punto3D pie;
    for (int paso = 0; paso < limite; ++paso) {
        // The clothoid follows the end of the element before it.
        Punto3D inicio;
        p->PuntoFinal(&inicio);
        k.FijarInicio(inicio, p->AzimutFinal());
        Punto3D q;
        k.PuntoFinal(&q);
        const int sobre = s->PiePerpendicular(q, &pie);
        const double d = DistanciaPlana(&q, &pie);
        double distancia = 0.0;
        // The direction to match is that of the following element at the foot of the
        // perpendicular, or its starting azimuth when the foot cannot be located on it.
        const double b = s->LocalizarPunto(pie, 0.0001, &distancia) ? s->AzimutADistancia(distancia) : s->ObtenerAzimut();
        if (d < tolDistancia && CoincidenAngulos(k.AzimutFinal(), b, tolAngular)) {
            convergido = true;
            break;
        }
        const double antes = p->ObtenerLongitud();
        // The gap itself is the correction: with length 100 and a gap of 2.5 the next length is
        // 97.5 or 102.5, depending on the answer of PiePerpendicular.
        const double nueva = antes + (sobre ? -d : d);
        // A length that vanishes or no longer changes ends the search as a failure. The second
        // case arises when the gap is 0 but the directions disagree, where further steps would
        // repeat the same position.
        if (!(nueva > 0.0001) || nueva == antes)
            break;
        p->FijarLongitud(nueva);
    }
    if (!convergido)
        return 0;
    // Reversed, the following element ends at the foot, so its length is measured from its far
    // end, as LongitudDesdeElFinal expects.
    s->InvertirSentido();
    s->FijarPuntoFinal(pie);
    E(i - 1)->FijarLongitud(p->ObtenerLongitud());
    AsignarGeometria(E(i), &k);
    LongitudDesdeElFinal(E(i + 1), s->ObtenerLongitud());
    RecalcularPksDesde(i - 1);
    modificada = 1;
    return 1;
}
