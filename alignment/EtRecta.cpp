/*
 * Holds a straight in two equivalent forms: its two end points, and a start with azimuth and
 * length. Setters change one form and rebuild the other: SituarExtremoFinal derives PuntoB from
 * azimuth and length, while Recalcular derives start, length and azimuth from the ends. Code that
 * writes PuntoA or PuntoB directly must refresh those derived fields, or distance queries answer
 * for the old segment. Intersections pass to the other element when it is not a straight, and
 * edits that involve the neighbours go to the owning chain.
 */
#include "alignment/EtRecta.h"

#include <cmath>

#include "alignment/EtCurva.h"
#include "alignment/GeometriaTrazado.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"

namespace {

// How close two azimuths from the trimming point must be to count as one
// direction, gon.
constexpr double TOLERANCIA_DIRECCION_RECORTE = 10.0;

// The end of r farther from v.
const Punto3D& ExtremoLejano(const EtRecta* r, const Punto3D& v)
{
    return DistanciaPlana(&r->ObtenerPuntoA(), &v) >= DistanciaPlana(&r->ObtenerPuntoB(), &v) ? r->ObtenerPuntoA()
                                                                                                : r->ObtenerPuntoB();
}

} // namespace

EtRecta::EtRecta(const VerticeEje& r) : ElementoTrazado(r)
{
    EtRecta::CargarRegistro(r);
}

EtRecta::EtRecta(const EtRecta* otra)
{
    *this = *otra;
}

EtRecta::EtRecta(const Punto3D& a, const Punto3D& b) : PuntoA(a), PuntoB(b)
{
    PuntoInicial = a;
    Longitud = DistanciaPlana(&a, &b);
    Azimut = CalcularAzimut(&a, &b);
    Recalcular();
}

EtRecta::EtRecta(const EtRecta& base, double desplazamiento) : ElementoTrazado()
{
    DesplazarSegmento(base.PuntoA, base.PuntoB, desplazamiento, &PuntoA, &PuntoB);
    Recalcular();
}

EtRecta& EtRecta::operator=(const EtRecta& otra)
{
    if (this != &otra) {
        ElementoTrazado::operator=(otra);
        PuntoA = otra.PuntoA;
        PuntoB = otra.PuntoB;
    }
    return *this;
}

void EtRecta::Recalcular()
{
    PuntoInicial = PuntoA;
    Longitud = DistanciaPlana(&PuntoA, &PuntoB);
    // A segment no longer than the tolerance gives no dependable direction, so the previous
    // azimuth survives: after FijarLongitud(0), a later FijarLongitud(50) still grows the straight
    // the way it pointed. Valido is raised here but not cleared.
    if (Longitud > TOLERANCIA_COMPARACION) {
        Azimut = CalcularAzimut(&PuntoA, &PuntoB);
        Valido = 1;
    }
}

void EtRecta::SituarExtremoFinal()
{
    // Azimuths run clockwise from north, so the sine gives x and the cosine y: azimuth 100 and
    // length 50 put B 50 to the east of A.
    const double a = Azimut * GON_A_RADIANES;
    PuntoB.x = PuntoA.x + Longitud * std::sin(a);
    PuntoB.y = PuntoA.y + Longitud * std::cos(a);
}

ElementoTrazado* EtRecta::Clonar() const
{
    return new EtRecta(this);
}

void EtRecta::FijarPuntoInicial(const Punto3D& p)
{
    PuntoA = p;
    SituarExtremoFinal();
    Recalcular();
}

void EtRecta::FijarAzimut(double azimut)
{
    Azimut = azimut;
    PuntoA = PuntoInicial;
    SituarExtremoFinal();
    Recalcular();
}

void EtRecta::FijarPuntoFinal(const Punto3D& p)
{
    // B only slides along the present line, unlike in FijarExtremoFinal, which turns the straight
    // towards p. A foot behind A makes Recalcular reverse the azimuth.
    ProyectarPuntoSobreRecta(&PuntoA, &PuntoB, &p, &PuntoB);
    Recalcular();
}

void EtRecta::FijarLongitud(double longitud)
{
    Longitud = longitud;
    SituarExtremoFinal();
    Recalcular();
}

int EtRecta::RecortarSolape(ElementoTrazado* otro, double tolerancia)
{
    return otro->Tipo() == TIPO_RECTA ? DescontarSolape(otro, tolerancia) : 0;
}

void EtRecta::InvertirSentido()
{
    std::swap(PuntoA, PuntoB);
    InvertirInicio();
}

void EtRecta::PuntoADistancia(double d, Punto3D* punto) const
{
    const double a = Azimut * GON_A_RADIANES;
    *punto = Punto3D{PuntoInicial.x + d * std::sin(a), PuntoInicial.y + d * std::cos(a), PuntoInicial.z};
}

int EtRecta::LocalizarPunto(const Punto3D& p, double tolerancia, double* distancia) const
{
    if (!EstaEnSegmentoTolerancia(&PuntoA, &PuntoB, &p, tolerancia))
        return 0;
    // Written only when p is on the segment; a caller wanting just the yes or no passes null. On a
    // straight of 80, a ratio of 0.25 gives 20.
    if (distancia != nullptr)
        *distancia = Longitud * CalcularRazonEnSegmento(&PuntoA, &PuntoB, &p);
    return 1;
}

int EtRecta::PiePerpendicular(const Punto3D& p, Punto3D* pie) const
{
    // pie receives the foot even when the answer is 0, which then tells that it falls outside the
    // segment.
    ProyectarPuntoSobreRecta(&PuntoA, &PuntoB, &p, pie);
    return LocalizarPunto(*pie, TOLERANCIA_COMPARACION, nullptr);
}

double EtRecta::AzimutADistancia(double) const
{
    return Azimut;
}

VerticeEje* EtRecta::ExportarRegistro(VerticeEje* r, int sentido)
{
    *r = VerticeEje();
    r->Tipo = VERTICE_RECTA;
    r->Longitud = Longitud;
    Punto3D p = PuntoInicial;
    double azimut = Azimut;
    // Travelled backwards, the record starts at the far end and the azimuth makes a half turn: 350
    // + 200 = 550, brought back to 150.
    if (sentido < 1) {
        PuntoFinal(&p);
        azimut = NormalizarAngulo(Azimut + 200.0);
    }
    r->X = p.x;
    r->Y = p.y;
    r->Z = p.z;
    r->Azimut = azimut;
    return r;
}

int EtRecta::IntersectarConClotoide(EtClotoide* k, Punto3D* puntos)
{
    // The clothoid is reached through a hook that may be unset; the answer is then 0, the same as
    // for no intersection.
    ElementoTrazado* e = ClotoideEnlazada.ComoElemento ? ClotoideEnlazada.ComoElemento(k) : nullptr;
    return e == nullptr ? 0 : e->IntersectarConRecta(this, puntos);
}

int EtRecta::IntersectarConCurva(EtCurva* c, Punto3D* puntos)
{
    return c->IntersectarConRecta(this, puntos);
}

int EtRecta::IntersectarConRecta(EtRecta* r, Punto3D* puntos)
{
    if (SonRectasIguales(this, r))
        return 0;
    return IntersectarRectas(&PuntoA, &PuntoB, &r->PuntoA, &r->PuntoB, 1, 1, &puntos[0]);
}

int EtRecta::Intersectar(ElementoTrazado* e, Punto3D* puntos)
{
    return e->IntersectarConRecta(this, puntos);
}

ElementoTrazado* EtRecta::NuevoParalelo(double desplazamiento) const
{
    return new EtRecta(*this, desplazamiento);
}

ElementoTrazado* EtRecta::DividirEn(double d)
{
    if (d < 0.0 || d > Longitud)
        return nullptr;
    // FijarLongitud below overwrites Longitud, so the total is kept first. Cutting 100 at 30
    // leaves 30 here and 70 in the new element handed to the caller.
    const double total = Longitud;
    auto* nueva = new EtRecta(*this);
    Punto3D p;
    PuntoADistancia(d, &p);
    FijarLongitud(d);
    nueva->FijarPuntoInicial(p);
    nueva->FijarLongitud(total - d);
    return nueva;
}

int EtRecta::CargarRegistro(const VerticeEje& r)
{
    // The base must load first, since the ends are built from its fields. They are filled even
    // when the record is of another type; the answer only reports that.
    ElementoTrazado::CargarRegistro(r);
    PuntoA = PuntoInicial;
    PuntoFinal(&PuntoB);
    return r.Tipo == VERTICE_RECTA ? 1 : 0;
}

int EtRecta::EscribirListado(std::FILE* f)
{
    if (std::ferror(f))
        return 0;
    std::fprintf(f, "%s %8.3lf %12.3lf\n", "Recta", Azimut, Longitud);
    return 1;
}

int EtRecta::EsRectaEntreRectas()
{
    const int i = IndiceEnPropietaria();
    if (i < 0)
        return 0;
    if (i == 0)
        return 1;
    return TipoEnPropietaria(i - 1) == TIPO_RECTA && TipoEnPropietaria(i + 1) == TIPO_RECTA ? 1 : 0;
}

int EtRecta::ComprobarVecinos()
{
    const int i = IndiceEnPropietaria();
    const int n = NumEnPropietaria();
    // An end of the chain, or a straight outside it, has nothing to check. Inside, with n = 5, i =
    // 2 tests elements 3 and 4.
    if (i <= 0 || i >= n - 1)
        return 1;
    if (TipoEnPropietaria(i + 1) != TIPO_RECTA)
        return 0;
    if (i + 2 < n && TipoEnPropietaria(i + 2) != TIPO_RECTA)
        return 0;
    return 1;
}

int EtRecta::CambiarLongitudContinua(double longitud)
{
    // The chain makes the change, so a straight without an owner stays as it is and answers 0; the
    // same holds for the two edits below.
    return Propietaria == nullptr ? 0 : Propietaria->CambiarLongitudRecta(longitud, this);
}

int EtRecta::MoverPunto(const Punto3D& p)
{
    return Propietaria == nullptr ? 0 : Propietaria->MoverElemento(p, this);
}

int EtRecta::CambiarAzimutContinuo(double azimut)
{
    return Propietaria == nullptr ? 0 : Propietaria->GirarRecta(azimut, this);
}

void EtRecta::FijarExtremos(const Punto3D& a, const Punto3D& b)
{
    PuntoA = a;
    PuntoB = b;
    Recalcular();
}

void EtRecta::FijarExtremoFinal(const Punto3D& p)
{
    PuntoB = p;
    // No tolerance test here, unlike in Recalcular: the azimuth is recomputed even when p falls on
    // A, and Valido keeps its value.
    Azimut = CalcularAzimut(&PuntoA, &PuntoB);
    Longitud = DistanciaPlana(&PuntoA, &PuntoB);
}

void EtRecta::SustituirExtremoMasCercano(const Punto3D& referencia, const Punto3D& p)
{
    if (DistanciaPlana(&PuntoB, &referencia) > DistanciaPlana(&PuntoA, &referencia))
        PuntoA = p;
    else
        PuntoB = p;
    Recalcular();
}

void EtRecta::SustituirExtremoPorDireccion(const Punto3D& referencia, const Punto3D& p)
{
    const double aA = CalcularAzimut(&referencia, &PuntoA);
    const double aB = CalcularAzimut(&referencia, &PuntoB);
    // Seen from the reference both ends lie the same way, so direction cannot tell them apart and
    // distance decides.
    if (std::fabs(aA - aB) < 1.0) {
        SustituirExtremoMasCercano(referencia, p);
        return;
    }
    const double ap = CalcularAzimut(&referencia, &p);
    // The end on p's side stays and the other becomes p: with A at 300, B at 100 and p at 110, the
    // differences are 190 and 10, so A is replaced.
    if (std::fabs(aB - ap) < std::fabs(aA - ap))
        PuntoA = p;
    else
        PuntoB = p;
    Recalcular();
}

// Where p lies between the ends but neither end lies in the given direction,
// the end nearer to p is the one replaced: the straight loses the least.
int EtRecta::RecortarEnPunto(const Punto3D& p, double azimut)
{
    const double aA = CalcularAzimut(&p, &PuntoA);
    const double aB = CalcularAzimut(&p, &PuntoB);
    // Both ends seen in one direction means p is not between them, so there is nothing to cut.
    if (CoincidenAngulos(aA, aB, TOLERANCIA_DIRECCION_RECORTE))
        return 0;
    const int haciaA = CoincidenAngulos(aA, azimut, TOLERANCIA_DIRECCION_RECORTE);
    const int haciaB = CoincidenAngulos(aB, azimut, TOLERANCIA_DIRECCION_RECORTE);
    // With ends at 100 and 115, an azimuth of 107 matches both, so the side to drop is undecided.
    if (haciaA && haciaB)
        return 0;
    if (haciaA)
        PuntoA = p;
    else if (haciaB)
        PuntoB = p;
    else if (DistanciaPlana(&p, &PuntoA) <= DistanciaPlana(&p, &PuntoB))
        PuntoA = p;
    else
        PuntoB = p;
    Recalcular();
    return 1;
}

int EtRecta::EstaEnRecta(const Punto3D& p) const
{
    // The member hides the free function of the same name; the :: is what reaches it.
    return ::EstaEnRecta(&PuntoA, &PuntoB, &p);
}

void EtRecta::PuntoMedioExtremos(Punto3D* punto) const
{
    ObtenerPuntoMedio(&PuntoA, &PuntoB, punto);
}

int EtRecta::LadoDePunto(const Punto3D& p) const
{
    return ::LadoDePunto(&PuntoA, &PuntoB, &p);
}

double EtRecta::DistanciaAPunto(const Punto3D& p) const
{
    return DistanciaPuntoRecta(&PuntoA, &PuntoB, &p);
}

int SonRectasIguales(const EtRecta* a, const EtRecta* b)
{
    const Punto3D pa = a->ObtenerPuntoInicial();
    const Punto3D pb = b->ObtenerPuntoInicial();
    return DistanciaPlana(&pa, &pb) <= TOLERANCIA_COMPARACION &&
                   std::fabs(a->ObtenerAzimut() - b->ObtenerAzimut()) <= TOLERANCIA_COMPARACION &&
                   std::fabs(a->ObtenerLongitud() - b->ObtenerLongitud()) <= TOLERANCIA_COMPARACION
               ? 1
               : 0;
}

int IntersectarRectasInfinitas(const EtRecta* r1, const EtRecta* r2, Punto3D* punto)
{
    return IntersectarLineas(r1->ObtenerPuntoA(), r1->ObtenerPuntoB(), r2->ObtenerPuntoA(), r2->ObtenerPuntoB(), punto);
}

int AnguloEntreRectas(const EtRecta* r1, const EtRecta* r2, Punto3D* vertice, double* angulo)
{
    if (!IntersectarRectasInfinitas(r1, r2, vertice))
        return 0;
    const double a1 = AnguloCartesiano(r1->ObtenerPuntoA(), r1->ObtenerPuntoB());
    const double a2 = AnguloCartesiano(r2->ObtenerPuntoA(), r2->ObtenerPuntoB());
    double f = NormalizarRadianes(a1 - a2);
    if (f > PI)
        f = NormalizarRadianes(a2 - a1);
    // The angle between the rays from the vertex towards the far ends.
    const Punto3D& e1 = ExtremoLejano(r1, *vertice);
    const Punto3D& e2 = ExtremoLejano(r2, *vertice);
    double entre = std::fabs(AnguloCartesiano(*vertice, e1) - AnguloCartesiano(*vertice, e2));
    // Example: r1 from (0,0) to (10,0) and r2 from (10,0) to (20,10) give f = 45 degrees, while
    // the rays to the far ends are 135 apart. Of f and 180 - f, the one nearer to that is taken:
    // 135.
    if (entre > PI)
        entre = DOS_PI - entre;
    *angulo = std::fabs(f - entre) <= std::fabs(PI - f - entre) ? f : PI - f;
    return 1;
}
