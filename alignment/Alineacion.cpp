/*
 * Holds the working part of an element chain: taking and releasing elements, chainages, locks,
 * searches, ordering and the edits that move geometry. Loose elements go through Encadenar, which
 * swaps and reverses them into a run; later edits change one element and then call the two
 * Propagar methods, which re-hang the rest at its new ends. The chain deletes its elements, and an
 * element's chainage is a stored number that has to be renumbered or shifted when lengths change.
 * Element pointers given to the edits are first looked up by IndiceElemento, and one not held
 * makes the edit return 0. ExportarEje turns the finished chain into vertices.
 */
#include "alignment/Alineacion.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "alignment/AjustesEje.h"
#include "alignment/EtRecta.h"
#include "alignment/GeometriaTrazado.h"
#include "data/LectorTexto.h"
#include "geometria/Geometria.h"
#include "platform/FileHandle.h"

namespace {

// Where the nearest-end searches of the chaining start from, m.
constexpr double DISTANCIA_INICIAL_BUSQUEDA = 100000000.0;
// A turn or a chainage shift at most this small is no change.
constexpr double CAMBIO_NULO = 0.0001;
// Lock bits: start held, end held.
constexpr int FIJACION_INICIO = 5;
constexpr int FIJACION_FINAL = 10;

// GirarRecta uses this to decide what turns with a straight. An element that is neither arc nor
// clothoid counts as a straight, which is what its cast to EtRecta rests on.
int EsCurvo(const ElementoTrazado* e)
{
    return e->Tipo() == TIPO_CURVA || e->Tipo() == TIPO_CLOTOIDE ? 1 : 0;
}

} // namespace

Alineacion::Alineacion() : VectorOrdenable<ElementoTrazado*>(128) {}

Alineacion::Alineacion(const Alineacion& otra) : VectorOrdenable<ElementoTrazado*>(128), CadenaTrazado()
{
    CopiarElementos(otra);
}

Alineacion::~Alineacion()
{
    BorrarElementos();
}

// The old elements are deleted before the copies are made, so assigning a chain to itself without
// the test would clone elements already destroyed.
Alineacion& Alineacion::operator=(const Alineacion& otra)
{
    if (this != &otra) {
        BorrarElementos();
        CopiarElementos(otra);
    }
    return *this;
}

// ---------------------------------------------------------------------------
// Taking and letting go.

int Alineacion::Anadir(ElementoTrazado* e)
{
    const int i = VectorOrdenable<ElementoTrazado*>::Anadir(e);
    // The base vector answers with a negative index when it could not take the element. The owner
    // is then left alone, and the caller still has to delete the element, as CopiarElementos does.
    if (i >= 0 && e != nullptr)
        e->AsignarPropietaria(this);
    return i;
}

void Alineacion::Insertar(int posicion, ElementoTrazado* e)
{
    // The base insertion gives no result, so growth of the count is the sign that the element was
    // taken. A null element is accepted as an empty slot, which UnirConRectas fills afterwards.
    const int antes = NumElementos();
    VectorOrdenable<ElementoTrazado*>::Insertar(posicion, e);
    if (NumElementos() > antes && e != nullptr)
        e->AsignarPropietaria(this);
}

// Takes slots out without deleting what they point to; a caller that wants the elements gone
// deletes them first and nulls the slots, since this loop reads each non-null element. The owner
// is cleared just where it is still this chain, so an element already handed to another chain
// keeps its new owner.
void Alineacion::Eliminar(int desde, int cuantos)
{
    for (int i = desde; i >= 0 && i < desde + cuantos && i < NumElementos(); ++i) {
        ElementoTrazado* e = E(i);
        if (e != nullptr && e->ObtenerPropietaria() == this)
            e->AsignarPropietaria(nullptr);
    }
    VectorOrdenable<ElementoTrazado*>::Eliminar(desde, cuantos);
}

// Swaps the two pointers alone. The elements keep their own chainages and locks, so the numbering
// no longer follows the order until it is recalculated.
void Alineacion::Intercambiar(int i, int j)
{
    if (i == j)
        return;
    ElementoTrazado* t = E(i);
    Elemento(i) = E(j);
    Elemento(j) = t;
}

// Resetting the count forgets the present slots without deleting them, so existing elements must
// have been deleted before this call. The source may hold no null slots, as each one is cloned
// unchecked. Copies belong to this chain.
void Alineacion::CopiarElementos(const Alineacion& otra)
{
    FijarNumElementos(0);
    for (int i = 0; i < otra.NumElementos(); ++i) {
        ElementoTrazado* copia = otra.E(i)->Clonar();
        copia->AsignarPkInicial(otra.E(i)->ObtenerPkInicial());
        if (Anadir(copia) < 0)
            delete copia;
    }
    // Numbers the copies afresh by adding lengths from the first chainage: a start of 100 with
    // lengths 50 and 30 gives 100 and 150. A jump between the source's stored chainages is
    // therefore not carried over.
    if (NumElementos() > 0)
        CalcularPks(E(0)->ObtenerPkInicial());
    modificada = 0;
    encadenada = otra.encadenada;
}

// The slots are nulled because the count stays as it was: a second pass, such as the destructor's,
// then deletes null pointers, which does nothing.
void Alineacion::BorrarElementos()
{
    for (int i = 0; i < NumElementos(); ++i) {
        delete E(i);
        Elemento(i) = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Chainages and locks.

void Alineacion::CalcularPks(double pk0)
{
    double pk = pk0;
    for (int i = 0; i < NumElementos(); ++i) {
        E(i)->AsignarPkInicial(pk);
        pk += E(i)->ObtenerLongitud();
    }
    modificada = 0;
}

// Element i keeps its chainage and serves as the origin for those after it. An index outside the
// chain changes nothing.
void Alineacion::RecalcularPksDesde(int i)
{
    if (i < 0 || i >= NumElementos())
        return;
    double pk = E(i)->ObtenerPkInicial() + E(i)->ObtenerLongitud();
    for (int k = i + 1; k < NumElementos(); ++k) {
        E(k)->AsignarPkInicial(pk);
        pk += E(k)->ObtenerLongitud();
    }
}

// Pins one element's chainage and renumbers both ways from it. With lengths 100, 50 and 30 and the
// middle element set to 500, the last one starts at 550 and the first at 400, each earlier start
// being the next one minus its own length.
int Alineacion::FijarPkElemento(double pk, ElementoTrazado* e)
{
    const int i = IndiceElemento(e);
    if (i < 0)
        return 0;
    E(i)->AsignarPkInicial(pk);
    RecalcularPksDesde(i);
    double anterior = pk;
    for (int k = i - 1; k >= 0; --k) {
        anterior -= E(k)->ObtenerLongitud();
        E(k)->AsignarPkInicial(anterior);
    }
    return 1;
}

double Alineacion::PkInicial() const
{
    return NumElementos() == 0 ? 0.0 : E(0)->ObtenerPkInicial();
}

// Adds up lengths from the first chainage and does not look at the later stored ones, so it holds
// even while those are out of date. An empty chain gives 0.
double Alineacion::PkFinal() const
{
    double pk = PkInicial();
    for (int i = 0; i < NumElementos(); ++i)
        pk += E(i)->ObtenerLongitud();
    return pk;
}

int Alineacion::ReiniciarPks()
{
    for (int i = 0; i < NumElementos(); ++i)
        E(i)->ReiniciarPk();
    modificada = 0;
    return NumElementos();
}

// Holding an element also holds the points it shares: the end of the one before and the start of
// the one after. The two masks have no bit in common, so a neighbour already at 5 becomes 5 | 10 =
// 15 and keeps its start lock. The index must be valid, as it is not checked.
void Alineacion::BloquearElemento(int i)
{
    E(i)->AsignarFijaciones(FIJACION_TOTAL);
    if (i > 0)
        E(i - 1)->AsignarFijaciones(E(i - 1)->ObtenerFijaciones() | FIJACION_FINAL);
    if (i < NumElementos() - 1)
        E(i + 1)->AsignarFijaciones(E(i + 1)->ObtenerFijaciones() | FIJACION_INICIO);
}

// The reverse of BloquearElemento, on the same shared points: a previous element at 15 drops to 15
// & ~10 = 5, its start still held.
void Alineacion::LiberarElemento(int i)
{
    E(i)->AsignarFijaciones(0);
    if (i > 0)
        E(i - 1)->AsignarFijaciones(E(i - 1)->ObtenerFijaciones() & ~FIJACION_FINAL);
    if (i < NumElementos() - 1)
        E(i + 1)->AsignarFijaciones(E(i + 1)->ObtenerFijaciones() & ~FIJACION_INICIO);
}

// ---------------------------------------------------------------------------
// Queries.

int Alineacion::IndiceElemento(const ElementoTrazado* e) const
{
    return Buscar(const_cast<ElementoTrazado*>(e));
}

int Alineacion::ElementoEnPk(double pk) const
{
    for (int i = 0; i < NumElementos(); ++i) {
        const double inicio = E(i)->ObtenerPkInicial();
        // Each element covers its start but not its end, so a joint belongs to the element that
        // begins there. With lengths 100 and 50 from 0, chainage 100 gives element 1 and 150, the
        // end of the chain, gives -1. An element of zero length is never found.
        if (inicio <= pk && pk < inicio + E(i)->ObtenerLongitud())
            return i;
    }
    return -1;
}

int Alineacion::ElementoEnPunto(const Punto3D* p, double tolerancia) const
{
    const int n = NumElementos();
    for (int i = 0; i < n; ++i) {
        const Punto3D inicio = E(i)->ObtenerPuntoInicial();
        if (DistanciaPlana(&inicio, p) < tolerancia)
            return i;
        // Inner ends need no test of their own, because in a continuous chain they are the next
        // element's start. The last end has no follower, so it is tested here.
        if (i == n - 1) {
            const Punto3D fin = FinalDe(E(i));
            if (DistanciaPlana(&fin, p) < tolerancia)
                return i;
        }
    }
    return -1;
}

// Looks for an element start that no other element's end reaches, which is where a run can begin.
// The point is written for every candidate, so after a 0 it holds the last start tried; with an
// empty chain it is untouched. An element's own end is skipped, so a closed element does not count
// as joined to itself.
int Alineacion::BuscarInicioLibre(Punto3D* p, double tolerancia) const
{
    const int n = NumElementos();
    for (int i = 0; i < n; ++i) {
        *p = E(i)->ObtenerPuntoInicial();
        int unido = 0;
        for (int j = 0; j < n && !unido; ++j) {
            if (j == i)
                continue;
            const Punto3D fin = FinalDe(E(j));
            unido = DistanciaPlana(&fin, p) < tolerancia;
        }
        if (!unido)
            return 1;
    }
    return 0;
}

int Alineacion::EncadenaDesde(int i, double tolerancia)
{
    // Both ends are copied before the first attempt, because Encadenar reorders and reverses
    // elements and index i may then hold another one. The chain stays in the order of the last
    // attempt, even when the answer is 0.
    const Punto3D inicio = E(i)->ObtenerPuntoInicial();
    const Punto3D fin = FinalDe(E(i));
    const int n = NumElementos();
    if (Encadenar(&inicio, tolerancia) == n)
        return 1;
    return Encadenar(&fin, tolerancia) == n ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Ordering.

int Alineacion::Encadenar(const Punto3D* p, double tolerancia)
{
    const int n = NumElementos();
    if (n == 0) {
        encadenada = 0;
        return 0;
    }
    // The nearest start or end among elements desde..n-1: ties go to the
    // lower index and, within one element, to its start.
    auto masCercano = [&](const Punto3D& desdePunto, int desde, double* mejor, int* porFinal) {
        int elegido = -1;
        *mejor = DISTANCIA_INICIAL_BUSQUEDA;
        for (int k = desde; k < n; ++k) {
            const Punto3D inicio = E(k)->ObtenerPuntoInicial();
            const Punto3D fin = FinalDe(E(k));
            const double di = DistanciaPlana(&desdePunto, &inicio);
            if (di < *mejor) {
                *mejor = di;
                elegido = k;
                *porFinal = 0;
            }
            const double df = DistanciaPlana(&desdePunto, &fin);
            if (df < *mejor) {
                *mejor = df;
                elegido = k;
                *porFinal = 1;
            }
        }
        return elegido;
    };
    double mejor;
    int porFinal = 0;
    // The first element is the one nearest the given point, with no tolerance applied. An element
    // whose end is the nearer one is reversed so that the run leaves from there. For a point at 0,
    // an element from 100 to 0 is turned round, and one from 100 to 200 then follows it.
    const int primero = masCercano(*p, 0, &mejor, &porFinal);
    if (primero < 0) {
        encadenada = 0;
        return 0;
    }
    Intercambiar(0, primero);
    if (porFinal)
        E(0)->InvertirSentido();
    int encadenados = 1;
    for (int q = 1; q < n; ++q) {
        // Elements before q are already in place, so the search runs from q on. Taking the nearest
        // candidate each time makes the result depend on the starting point; the first gap not
        // below the tolerance ends the run, and the elements left over stay behind it unjoined.
        const Punto3D fin = FinalDe(E(q - 1));
        const int k = masCercano(fin, q, &mejor, &porFinal);
        if (k < 0 || !(mejor < tolerancia))
            break;
        Intercambiar(q, k);
        if (porFinal)
            E(q)->InvertirSentido();
        ++encadenados;
    }
    encadenada = encadenados == n ? 1 : 0;
    return encadenados;
}

int Alineacion::EncadenarYComprobar(const Punto3D* p, double tolerancia, const void*)
{
    const int n = NumElementos();
    const int encadenados = Encadenar(p, tolerancia);
    // The test for 0 is needed for an empty chain, where 0 < 0 would not stop it and E(0) would be
    // read below.
    if (encadenados == 0 || encadenados < n) {
        encadenada = 0;
        return 0;
    }
    if (ComprobarTangencia(0)) {
        encadenada = 1;
        return 1;
    }
    // Reached when ComprobarTangencia gives 0: the chain is numbered from chainage 0, and
    // ComprobarContinuidad then decides both the flag and the answer.
    FijarPkElemento(0.0, E(0));
    encadenada = ComprobarContinuidad();
    return encadenada;
}

// ---------------------------------------------------------------------------
// Geometry edits.

void Alineacion::Trasladar(double dx, double dy)
{
    for (int i = 0; i < NumElementos(); ++i) {
        const Punto3D p = E(i)->ObtenerPuntoInicial();
        E(i)->FijarPuntoInicial(Punto3D{p.x + dx, p.y + dy, p.z});
    }
}

// Moves the whole chain by one offset so that this element's start falls on p. Shape and azimuths
// are kept, and so are heights, because Trasladar passes z through unchanged.
int Alineacion::MoverElemento(const Punto3D& p, ElementoTrazado* e)
{
    if (IndiceElemento(e) < 0)
        return 0;
    const Punto3D inicio = e->ObtenerPuntoInicial();
    Trasladar(p.x - inicio.x, p.y - inicio.y);
    modificada = 1;
    return 1;
}

int Alineacion::MoverFinalElemento(const Punto3D& p, ElementoTrazado* e)
{
    if (IndiceElemento(e) < 0)
        return 0;
    const Punto3D fin = FinalDe(e);
    Trasladar(p.x - fin.x, p.y - fin.y);
    modificada = 1;
    return 1;
}

int Alineacion::GirarElemento(double azimut, ElementoTrazado* e)
{
    const int i = IndiceElemento(e);
    if (i < 0)
        return 0;
    // The same turn goes to both sides, so the angle at every joint is kept. The difference may be
    // large, as -380 when going from 390 to 10 gon; the propagation normalises each sum, which
    // makes it equal to a turn of 20.
    const double d = azimut - e->ObtenerAzimut();
    e->FijarAzimut(azimut);
    PropagarHaciaDelante(i, d, 0.0);
    PropagarHaciaAtras(i, d, 0.0);
    modificada = 1;
    return 1;
}

int Alineacion::GirarRecta(double azimut, EtRecta* r)
{
    const int i = IndiceElemento(r);
    if (i < 0)
        return 0;
    const int n = NumElementos();
    // Neighbouring curves must turn with the straight to stay tangent to it, while a neighbouring
    // straight may form a corner. Hence a straight before this one is left alone, and a straight
    // after it either slides with the rest or is stretched.
    const int curvaAntes = i > 0 && EsCurvo(E(i - 1));
    const int curvaDespues = i < n - 1 && EsCurvo(E(i + 1));
    const double d = azimut - r->ObtenerAzimut();
    r->FijarAzimut(azimut);
    if (curvaAntes)
        PropagarHaciaAtras(i, d, 0.0);
    if (curvaDespues) {
        PropagarHaciaDelante(i, d, 0.0);
    } else if (i < n - 1) {
        // With a curve behind the next straight, that straight keeps its direction and everything
        // from it on slides to the new end. Stretching it instead would change its azimuth and
        // break the tangency with the curve.
        if (i < n - 2 && EsCurvo(E(i + 2))) {
            PropagarHaciaDelante(i, 0.0, 0.0);
        } else if (FinalRectaFijoEje() == 1) {
            // The next straight keeps its end point.
            auto* siguiente = static_cast<EtRecta*>(E(i + 1));
            const Punto3D inicio = FinalDe(r);
            const Punto3D fin = FinalDe(siguiente);
            siguiente->FijarExtremos(inicio, fin);
        } else {
            PropagarHaciaDelante(i, 0.0, 0.0);
        }
    }
    modificada = 1;
    return 1;
}

int Alineacion::CambiarLongitud(double longitud, ElementoTrazado* e)
{
    const int i = IndiceElemento(e);
    if (i < 0)
        return 0;
    const double antes = e->ObtenerLongitud();
    e->FijarLongitud(longitud);
    // The chainage shift comes from the length read back from the element, not from the one asked
    // for. The followers keep their azimuths and slide to the new end.
    PropagarHaciaDelante(i, 0.0, e->ObtenerLongitud() - antes);
    modificada = 1;
    return 1;
}

int Alineacion::CambiarLongitudGirando(double longitud, ElementoTrazado* e)
{
    const int i = IndiceElemento(e);
    if (i < 0)
        return 0;
    const double antes = e->ObtenerLongitud();
    const double azimutAntes = e->AzimutFinal();
    e->FijarLongitud(longitud);
    // Changing a curve's length also changes the direction it ends in, so the followers are turned
    // by that difference as well as moved.
    const double giro = e->AzimutFinal() - azimutAntes;
    PropagarHaciaDelante(i, giro, e->ObtenerLongitud() - antes);
    modificada = 1;
    return 1;
}

int Alineacion::CambiarLongitudRecta(double longitud, EtRecta* r)
{
    const int i = IndiceElemento(r);
    if (i < 0)
        return 0;
    const int n = NumElementos();
    if (i == 0) {
        // The end and its chainage stay where they were.
        const double antes = r->ObtenerLongitud();
        const double pk = r->ObtenerPkInicial();
        // The straight is reversed so that the length is taken up at its start, then turned back.
        // Growing from 100 to 120 at chainage 0 moves its start chainage to -20, and its end stays
        // at 100.
        r->InvertirSentido();
        r->FijarLongitud(longitud);
        r->InvertirSentido();
        r->AsignarPkInicial(pk + (antes - longitud));
    } else if (i == n - 1) {
        r->FijarLongitud(longitud);
    } else {
        // An inner straight passes its change on to the next one, which must also be a straight
        // because its azimuth may change. The refusal comes before anything is altered. The next
        // straight's far end is read first and kept, so the geometry beyond it does not move.
        if (E(i + 1)->Tipo() != TIPO_RECTA)
            return 0;
        r->FijarLongitud(longitud);
        auto* siguiente = static_cast<EtRecta*>(E(i + 1));
        const Punto3D fin = FinalDe(siguiente);
        siguiente->FijarExtremos(FinalDe(r), fin);
        RecalcularPksDesde(i);
    }
    modificada = 1;
    return 1;
}

// Re-hangs every later element on the end of the one before it, starting from element i, which
// must already have its new shape. Azimuths are changed before the position is set, since each
// element's end, taken afterwards, is where the following one starts.
int Alineacion::PropagarHaciaDelante(int i, double dAzimut, double dPk)
{
    if (i < 0 || i >= NumElementos())
        return 0;
    Punto3D p = FinalDe(E(i));
    for (int s = i + 1; s < NumElementos(); ++s) {
        ElementoTrazado* e = E(s);
        if (std::fabs(dAzimut) > CAMBIO_NULO)
            e->FijarAzimut(NormalizarAngulo(e->ObtenerAzimut() + dAzimut));
        e->AsignarPkInicial(e->ObtenerPkInicial() + dPk);
        e->FijarPuntoInicial(p);
        p = FinalDe(e);
    }
    return 1;
}

int Alineacion::PropagarHaciaAtras(int i, double dAzimut, double dPk)
{
    if (i < 0 || i >= NumElementos())
        return 0;
    Punto3D p = E(i)->ObtenerPuntoInicial();
    for (int d = i - 1; d >= 0; --d) {
        ElementoTrazado* e = E(d);
        // An element before i has to be fixed by its end, but the call available places its start.
        // Reversing it makes the end the start for the moment; the second reversal restores the
        // direction, and its true start is then the joint for the element before.
        e->InvertirSentido();
        if (std::fabs(dAzimut) > CAMBIO_NULO)
            e->FijarAzimut(NormalizarAngulo(e->ObtenerAzimut() + dAzimut));
        e->FijarPuntoInicial(p);
        e->InvertirSentido();
        e->AsignarPkInicial(e->ObtenerPkInicial() + dPk);
        p = e->ObtenerPuntoInicial();
    }
    return 1;
}

void Alineacion::Invertir()
{
    Alineacion temporal;
    for (int i = NumElementos() - 1; i >= 0; --i) {
        E(i)->InvertirSentido();
        temporal.Anadir(E(i));
    }
    // The reversed elements now belong to the temporary chain. Dropping the count first keeps the
    // assignment from deleting them; it stores clones, and the temporary deletes the originals on
    // leaving. Pointers to elements taken before this call are therefore no longer valid.
    FijarNumElementos(0);
    *this = temporal;
}

// Replaces what lies between two elements by two straights meeting where their lines cross. A
// curve at either limit gives way to the straight beyond it when there is one; otherwise its end
// tangent, drawn as a line of 1 m, is used. For a single arc 1 between straights 0 and 2, both
// straights run to the corner and the arc is deleted.
int Alineacion::UnirConRectas(int desde, int hasta)
{
    if (hasta < desde)
        std::swap(desde, hasta);
    const int n = NumElementos();
    if (desde < 0 || hasta >= n)
        return 0;
    // The line on the start side.
    Punto3D a1, a2;
    int rectaInicio = 0;
    if (E(desde)->Tipo() != TIPO_RECTA && desde > 0 && E(desde - 1)->Tipo() == TIPO_RECTA)
        --desde;
    if (E(desde)->Tipo() == TIPO_RECTA) {
        rectaInicio = 1;
        a1 = static_cast<EtRecta*>(E(desde))->ObtenerPuntoA();
        a2 = static_cast<EtRecta*>(E(desde))->ObtenerPuntoB();
    } else {
        a1 = E(desde)->ObtenerPuntoInicial();
        PuntoSegunAzimut(&a1, 1.0, E(desde)->ObtenerAzimut() * GON_A_RADIANES, &a2);
    }
    // The line on the end side.
    Punto3D b1, b2;
    int rectaFinal = 0;
    if (E(hasta)->Tipo() != TIPO_RECTA && hasta < n - 1 && E(hasta + 1)->Tipo() == TIPO_RECTA)
        ++hasta;
    if (E(hasta)->Tipo() == TIPO_RECTA) {
        rectaFinal = 1;
        b1 = static_cast<EtRecta*>(E(hasta))->ObtenerPuntoB();
        b2 = static_cast<EtRecta*>(E(hasta))->ObtenerPuntoA();
    } else {
        b1 = FinalDe(E(hasta));
        PuntoSegunAzimut(&b1, 1.0, E(hasta)->AzimutFinal() * GON_A_RADIANES, &b2);
    }
    Punto3D x;
    // Nothing has been altered up to here, so without a crossing the chain stays intact. The outer
    // points are read next because the elements that hold them may be deleted below.
    if (!IntersectarLineas(a1, a2, b1, b2, &x))
        return 0;
    const Punto3D inicioViejo = E(desde)->ObtenerPuntoInicial();
    const Punto3D finViejo = FinalDe(E(hasta));

    if (rectaInicio) {
        E(desde)->FijarPuntoFinal(x);
    } else {
        delete E(desde);
        Elemento(desde) = new EtRecta(inicioViejo, x);
        E(desde)->AsignarPropietaria(this);
    }
    if (rectaFinal) {
        E(hasta)->InvertirSentido();
        E(hasta)->FijarPuntoFinal(x);
        E(hasta)->InvertirSentido();
    } else {
        // A single curve with no straight at either side has to become two straights, so a slot is
        // opened for the second; its first half was already put in place above.
        if (hasta == desde) {
            Insertar(desde + 1, nullptr);
            hasta = desde + 1;
        } else {
            delete E(hasta);
        }
        Elemento(hasta) = new EtRecta(x, finViejo);
        E(hasta)->AsignarPropietaria(this);
    }
    const int entre = hasta - desde - 1;
    if (entre > 0) {
        // Eliminar does not delete, so the elements between are deleted here. Their slots are
        // nulled first because Eliminar would otherwise read the owner of a destroyed element.
        for (int k = desde + 1; k < hasta; ++k) {
            delete E(k);
            Elemento(k) = nullptr;
        }
        Eliminar(desde + 1, entre);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Files and export.

int Alineacion::EscribirListado(const char* ruta)
{
    ostrel::platform::FileHandle f(AbrirListado(ruta));
    if (!f)
        return 0;
    int bien = std::fprintf(f.Get(), "%.3lf\n", PkInicial()) > 0 ? 1 : 0;
    for (int i = 0; i < NumElementos() && bien; ++i)
        bien = E(i)->EscribirListado(f.Get());
    // Output is buffered, so a full disk may show up only when closing; the listing counts as
    // written once that has succeeded too.
    if (!f.Close())
        bien = 0;
    return bien;
}

int Alineacion::LeerFichero(const char* ruta)
{
    LectorTexto lector(ruta, " \t");
    const int abierto = lector.Errores() == 0 ? 1 : 0;
    if (abierto) {
        while (lector.LeerLinea()) {
        }
    }
    lector.Cerrar();
    modificada = 0;
    return abierto;
}

void Alineacion::ExportarEje(Eje* destino, double pk0)
{
    destino->FijarNumElementos(0);
    const int n = NumElementos();
    for (int i = 0; i < n; ++i) {
        VerticeEje v;
        E(i)->ExportarRegistro(&v, 1);
        destino->Anadir(v);
    }
    // The last element's end would otherwise be lost, since each vertex stands for an element's
    // start. A chain of n elements thus gives n + 1 vertices, and an empty one gives none.
    if (n > 0) {
        VerticeEje cierre;
        cierre.Tipo = VERTICE_RECTA;
        const Punto3D fin = FinalDe(E(n - 1));
        cierre.X = fin.x;
        cierre.Y = fin.y;
        cierre.Z = fin.z;
        cierre.Azimut = E(n - 1)->AzimutFinal();
        destino->Anadir(cierre);
    }
    for (int k = 0; k < destino->NumElementos(); ++k) {
        VerticeEje& v = destino->Elemento(k);
        // Chainages run on from pk0 by the exported lengths, whatever the elements have stored:
        // from 1000 with lengths 50 and 30 they are 1000, 1050 and 1080.
        v.Pk = k == 0 ? pk0 : destino->Elemento(k - 1).Pk + destino->Elemento(k - 1).Longitud;
    }
}
