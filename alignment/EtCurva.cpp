/*
 * Keeps a circular arc as a centre, a signed radius and two angles, and derives the start point,
 * azimuth and length from them. Most changes end in FijarGeometria, which rebuilds those derived
 * values together. Angles are radians counter-clockwise from east while azimuths are gons
 * clockwise from north, so the tangent is the radial azimuth less 100 for a counter-clockwise arc
 * and plus 100 for a clockwise one. Point queries work on the whole circle first and then test the
 * arc with EstaEnArco. Edits that involve the neighbours are passed to the owning alignment, and
 * clothoids are reached through the function table ClotoideEnlazada.
 */
#include "alignment/EtCurva.h"

#include <cmath>

#include "alignment/AjustesEje.h"
#include "alignment/EtRecta.h"
#include "alignment/GeometriaTrazado.h"
#include "app/Mensajes.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

// A sweep this close to a full turn makes a full circle, radians.
constexpr double TOLERANCIA_CIRCUNFERENCIA = 1.5707963267948969e-06;
// Length of the helper lines drawn to intersect tangents, m.
constexpr double LONGITUD_LINEA_AUXILIAR = 1000.0;

Punto3D PuntoEnDireccion(const Punto3D& origen, double anguloRadianes, double distancia)
{
    return Punto3D{origen.x + distancia * std::cos(anguloRadianes), origen.y + distancia * std::sin(anguloRadianes),
                   origen.z};
}

// Reads the end or start radius through the linked functions, since the clothoid class is not
// defined here. With no link the answer is 0, which the continuity tests below take as a straight
// end and accept.
double RadioFinalDe(EtClotoide* k, bool final)
{
    ElementoTrazado* e = ClotoideEnlazada.ComoElemento ? ClotoideEnlazada.ComoElemento(k) : nullptr;
    auto radio = final ? ClotoideEnlazada.RadioFinal : ClotoideEnlazada.RadioInicial;
    return e == nullptr || radio == nullptr ? 0.0 : radio(e);
}

} // namespace

// A zero radius takes the early exit of FijarGeometria, so the start falls on the centre and
// validity is not granted.
EtCurva::EtCurva()
{
    FijarGeometria(Punto3D{}, 0.0, 0.0, 0.0);
}

// The equal angles leave the arc empty, but the radius is kept for later.
EtCurva::EtCurva(double radio)
{
    FijarGeometria(Punto3D{}, radio, 0.0, 0.0);
}

EtCurva::EtCurva(const VerticeEje& r) : ElementoTrazado(r)
{
    EtCurva::CargarRegistro(r);
}

EtCurva::EtCurva(const EtCurva* otra)
{
    *this = *otra;
}

EtCurva::EtCurva(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3)
{
    ArcoPorTresPuntos(p1, p2, p3);
}

// The centre lies on the perpendicular through the middle of the chord, at h from it. For a chord
// of 6 and a radius of 5, razon is 0.6 and h is 4. A negative radius makes h negative and puts the
// centre on the left of p1-p2.
EtCurva::EtCurva(const Punto3D& p1, const Punto3D& p2, double radio)
{
    PuntoInicial = p1;
    const double c = DistanciaPlana(&p1, &p2);
    const double razon = c / (2.0 * std::fabs(radio));
    // Written as a negation so that a NaN ratio is refused too. A chord longer than the diameter
    // leaves just the start point set.
    if (!(razon <= 1.0))
        return;
    const double h = radio * std::sin(std::acos(razon));
    Punto3D medio;
    ObtenerPuntoMedio(&p1, &p2, &medio);
    Punto3D centro;
    PuntoSegunAzimut(&medio, h, (CalcularAzimut(&p1, &p2) + 100.0) * GON_A_RADIANES, &centro);
    centro.z = 0.0;
    FijarPorCentroYExtremos(centro, std::fabs(radio), p1, p2);
}

EtCurva& EtCurva::operator=(const EtCurva& otra)
{
    if (this != &otra) {
        ElementoTrazado::operator=(otra);
        Centro = otra.Centro;
        AnguloInicial = otra.AnguloInicial;
        AnguloFinal = otra.AnguloFinal;
        Radio = otra.Radio;
    }
    return *this;
}

Punto3D EtCurva::PuntoEnAngulo(double t) const
{
    return PuntoEnDireccion(Centro, t, std::fabs(Radio));
}

double EtCurva::AnguloDesdeCentro(const Punto3D& p) const
{
    return AnguloCartesiano(Centro, p);
}

double EtCurva::RadioAbsoluto() const
{
    return std::fabs(Radio);
}

// The angles alone are ambiguous; the sign of the radius tells which way round to go. From 0 to
// PI/2 the sweep is PI/2 with a positive radius and 3 PI/2 with a negative one.
double EtCurva::AnguloBarrido() const
{
    const double a0 = AnguloInicial;
    const double a1 = AnguloFinal;
    if (Radio >= 0.0)
        return a0 <= a1 ? a1 - a0 : DOS_PI - (a0 - a1);
    return a0 <= a1 ? DOS_PI - (a1 - a0) : a0 - a1;
}

int EtCurva::EsCircunferenciaCompleta() const
{
    return std::fabs(AnguloBarrido() - DOS_PI) < TOLERANCIA_CIRCUNFERENCIA ? 1 : 0;
}

// Validity is granted here, once the start, azimuth and length agree with the circle. The start
// takes the elevation of the centre.
void EtCurva::FijarGeometria(const Punto3D& centro, double radio, double a0, double a1)
{
    Centro = centro;
    Radio = radio;
    AnguloInicial = a0;
    AnguloFinal = a1;
    // No arc can be derived: the start goes to the centre, while azimuth, length and validity keep
    // their former values.
    if (radio == 0.0 || a1 == a0) {
        PuntoInicial = Centro;
        return;
    }
    PuntoInicial = PuntoEnAngulo(a0);
    Azimut = NormalizarAngulo(CalcularAzimut(&Centro, &PuntoInicial) - Sentido() * 100.0);
    Longitud = std::fabs(radio * AnguloBarrido());
    Valido = 1;
    MensajeError.clear();
}

ElementoTrazado* EtCurva::Clonar() const
{
    return new EtCurva(this);
}

// Translates the circle in plan by the displacement of the start; the elevation of p is not used.
void EtCurva::FijarPuntoInicial(const Punto3D& p)
{
    Centro.x += p.x - PuntoInicial.x;
    Centro.y += p.y - PuntoInicial.y;
    FijarGeometria(Centro, Radio, AnguloInicial, AnguloFinal);
}

// Turns the arc about its start point, keeping radius and length. The angle b is the direction
// from the start to the centre, to the left for a positive radius.
void EtCurva::FijarAzimut(double azimut)
{
    const double b = azimut * GON_A_RADIANES - Sentido() * MEDIO_PI;
    const Punto3D inicio = PuntoInicial;
    // Without a radius there is no circle to turn, so a helper point 10 m away stands in for the
    // centre. Just its direction matters, and both angles take it to keep the arc empty.
    if (Radio == 0.0) {
        Punto3D q;
        PuntoSegunAzimut(&inicio, 10.0, b, &q);
        AnguloInicial = AnguloFinal = AnguloCartesiano(q, inicio);
        Azimut = azimut;
        return;
    }
    Centro.x = inicio.x + std::fabs(Radio) * std::sin(b);
    Centro.y = inicio.y + std::fabs(Radio) * std::cos(b);
    const double a0 = AnguloDesdeCentro(inicio);
    // Dividing by the signed radius gives the sense of travel: 50 m on a radius of -100 moves the
    // end angle by -0.5 rad.
    FijarGeometria(Centro, Radio, a0, NormalizarRadianes(a0 + Longitud / Radio));
}

// Just the direction of p from the centre counts: the arc ends where that ray meets the circle, so
// p itself need not lie on it.
void EtCurva::FijarPuntoFinal(const Punto3D& p)
{
    FijarGeometria(Centro, Radio, AnguloInicial, AnguloDesdeCentro(p));
}

void EtCurva::FijarLongitud(double longitud)
{
    const double r = std::fabs(Radio);
    if (r == 0.0) {
        Longitud = longitud;
        return;
    }
    // Never a full circle: its ends would coincide and its sense be lost.
    if (longitud >= DOS_PI * r)
        longitud = DOS_PI * r - TOLERANCIA_COMPARACION;
    FijarGeometria(Centro, Radio, AnguloInicial, NormalizarRadianes(AnguloInicial + longitud / Radio));
    // No sweep keeps no length: the arc cut at its start is empty.
    if (longitud == 0.0)
        Longitud = 0.0;
}

int EtCurva::RecortarSolape(ElementoTrazado* otro, double tolerancia)
{
    return otro->Tipo() == TIPO_CURVA ? DescontarSolape(otro, tolerancia) : 0;
}

void EtCurva::InvertirSentido()
{
    InvertirInicio();
    // Swapping the angles and changing the sign of the radius describe the same stretch: 0 to PI/2
    // with radius 100 becomes PI/2 to 0 with radius -100, and the sweep is still PI/2.
    std::swap(AnguloInicial, AnguloFinal);
    Radio = -Radio;
}

// A negative distance runs back from the start along the circle, as every
// element extrapolates outside its length.
void EtCurva::PuntoADistancia(double d, Punto3D* punto) const
{
    if (Radio == 0.0) {
        *punto = PuntoInicial;
        return;
    }
    *punto = PuntoEnAngulo(NormalizarRadianes(AnguloInicial + Sentido() * d / std::fabs(Radio)));
}

// The tolerance applies to the radial distance from the circle; the ends of the arc are tested by
// angle, without it.
int EtCurva::LocalizarPunto(const Punto3D& p, double tolerancia, double* distancia) const
{
    if (std::fabs(DistanciaPlana(&Centro, &p) - std::fabs(Radio)) > tolerancia)
        return 0;
    if (EsCircunferenciaCompleta())
        return 1;
    const double az = CalcularAzimut(&Centro, &p);
    if (!EstaEnArco(az))
        return 0;
    if (distancia != nullptr) {
        const double t = ConvertirAzimutARadianes(az);
        const double a0 = AnguloInicial;
        // One sweep from the start to the point for each case, indexed by the sense of turn and by
        // whether the start angle is the larger. With radius -100, start angle 0.5 and point at
        // 0.2, entry 3 gives 0.3 rad, so 30 m.
        const double barridos[] = {t - a0, DOS_PI - (a0 - t), DOS_PI - (t - a0), a0 - t};
        *distancia = std::fabs(Radio * barridos[(Radio < 0.0 ? 2 : 0) + (a0 > t ? 1 : 0)]);
    }
    return 1;
}

// Projects p radially onto the circle. The foot is written even when it falls outside the arc and
// the answer is 0.
int EtCurva::PiePerpendicular(const Punto3D& p, Punto3D* pie) const
{
    PuntoEnAzimut(CalcularAzimut(&Centro, &p), pie);
    return LocalizarPunto(*pie, TOLERANCIA_COMPARACION, nullptr);
}

double EtCurva::AzimutADistancia(double d) const
{
    // The stored azimuth answers for the start, which also serves an arc of zero radius, where no
    // radial direction exists.
    if (d == 0.0)
        return Azimut;
    Punto3D p;
    PuntoADistancia(d, &p);
    return NormalizarAngulo(CalcularAzimut(&Centro, &p) - Sentido() * 100.0);
}

// The reversed record carries the radius of the arc travelled the other way
// (turning the other side), so that loading it back gives the same circle.
VerticeEje* EtCurva::ExportarRegistro(VerticeEje* r, int sentido)
{
    // The start and azimuth are refreshed from the circle before being written, so exporting
    // modifies the element.
    PuntoInicial = PuntoEnAngulo(AnguloInicial);
    Azimut = NormalizarAngulo(CalcularAzimut(&Centro, &PuntoInicial) - CalcularSigno(Radio) * 100.0);
    *r = VerticeEje();
    r->Tipo = VERTICE_ARCO;
    r->Longitud = Longitud;
    Punto3D p = PuntoInicial;
    r->Azimut = Azimut;
    r->Radio = -Radio;
    // Travelled backwards, the arc starts at its end point with the azimuth turned by 200 gon. A
    // left arc of radius 100 is written as -100 forwards and as 100 backwards.
    if (sentido < 1) {
        PuntoFinal(&p);
        r->Azimut = NormalizarAngulo(AzimutFinal() + 200.0);
        r->Radio = Radio;
    }
    r->X = p.x;
    r->Y = p.y;
    r->Z = p.z;
    return r;
}

int EtCurva::IntersectarConClotoide(EtClotoide* k, Punto3D* puntos)
{
    ElementoTrazado* e = ClotoideEnlazada.ComoElemento ? ClotoideEnlazada.ComoElemento(k) : nullptr;
    return e == nullptr ? 0 : e->IntersectarConCurva(this, puntos);
}

// Law of cosines in the triangle of the two centres and a crossing point. Radii 3 and 4 with
// centres 5 apart give a cosine of 0.6, hence crossings at acos(0.6) either side of the line of
// centres. The caller needs room for two points; circles that touch yield the same point twice.
int EtCurva::IntersectarConCurva(EtCurva* c, Punto3D* puntos)
{
    if (SonArcosIguales(this, c))
        return 0;
    const double r1 = std::fabs(Radio);
    const double r2 = std::fabs(c->Radio);
    const double d = DistanciaPlana(&Centro, &c->Centro);
    // Concentric circles have no line of centres to measure from, and the division below would
    // fail.
    if (d == 0.0)
        return 0;
    const double coseno = (d * d + r1 * r1 - r2 * r2) / (2.0 * r1 * d);
    if (std::fabs(coseno) > 1.0)
        return 0;
    const double theta = CalcularAzimutRadianes(&Centro, &c->Centro);
    const double alfa = std::acos(coseno);
    int n = 0;
    for (double direccion : {theta - alfa, theta + alfa}) {
        Punto3D q;
        PuntoSegunAzimut(&Centro, r1, direccion, &q);
        q.z = 0.0;
        if (LocalizarPunto(q, TOLERANCIA_COMPARACION, nullptr) && c->LocalizarPunto(q, TOLERANCIA_COMPARACION, nullptr))
            puntos[n++] = q;
    }
    return n;
}

// The circle is cut by the infinite line, then each candidate must lie on both elements. The
// straight uses the alignment's distance tolerance and the arc the stricter comparison constant.
int EtCurva::IntersectarConRecta(EtRecta* r, Punto3D* puntos)
{
    Punto3D candidatos[2];
    if (!CortarRectaCirculo(r->ObtenerPuntoA(), r->ObtenerPuntoB(), candidatos))
        return 0;
    int n = 0;
    for (Punto3D q : candidatos) {
        q.z = 0.0;
        if (r->LocalizarPunto(q, ToleranciaDistanciaEje(), nullptr) && LocalizarPunto(q, TOLERANCIA_COMPARACION, nullptr))
            puntos[n++] = q;
    }
    return n;
}

// Second half of a double dispatch: e knows its own kind and picks the matching intersection, with
// this arc as the argument.
int EtCurva::Intersectar(ElementoTrazado* e, Punto3D* puntos)
{
    return e->IntersectarConCurva(this, puntos);
}

// Radii are compared in the record sign, so a left arc of radius 200 matches a clothoid that ends
// at -200. A clothoid radius of 0 is accepted without comparison.
int EtCurva::VieneDeClotoide(EtClotoide* k)
{
    const double radio = RadioFinalDe(k, true);
    return radio == 0.0 || std::fabs(radio - RadioConSigno()) < ToleranciaRadiosEje() ? 1 : 0;
}

int EtCurva::ContinuaEnClotoide(EtClotoide* k)
{
    const double radio = RadioFinalDe(k, false);
    return radio == 0.0 || std::fabs(radio - RadioConSigno()) < ToleranciaRadiosEje() ? 1 : 0;
}

// A positive offset moves to the right of travel. Centre and angles stay, so only the radius and
// the length change: 10 m to the right, a left arc of 100 becomes 110 and a right arc of -100
// becomes -90. The caller owns the result.
ElementoTrazado* EtCurva::NuevoParalelo(double desplazamiento) const
{
    auto* copia = new EtCurva(this);
    Punto3D p;
    PuntoSegunAzimut(&PuntoInicial, std::fabs(desplazamiento),
                     (Azimut + CalcularSigno(desplazamiento) * 100.0) * GON_A_RADIANES, &p);
    const double radio = DistanciaPlana(&p, &Centro);
    copia->FijarGeometria(Centro, Sentido() * radio, AnguloInicial, AnguloFinal);
    return copia;
}

// This arc keeps the first d metres and the new one, owned by the caller, takes the rest: 100 m
// divided at 30 gives 30 and 70. Outside the length nothing changes and the answer is null.
ElementoTrazado* EtCurva::DividirEn(double d)
{
    if (d < 0.0 || d > Longitud)
        return nullptr;
    // Saved because FijarLongitud overwrites the length before the second piece needs it.
    const double total = Longitud;
    auto* nueva = new EtCurva(*this);
    Punto3D p;
    PuntoADistancia(d, &p);
    const double a = AzimutADistancia(d);
    FijarLongitud(d);
    // The start is placed first because FijarAzimut turns the arc about it, and the length is then
    // measured from that start.
    nueva->FijarPuntoInicial(p);
    nueva->FijarAzimut(a);
    nueva->FijarLongitud(total - d);
    return nueva;
}

int EtCurva::CargarRegistro(const VerticeEje& r)
{
    ElementoTrazado::CargarRegistro(r);
    // The radius holds the record sign for a while: CalcularCentro and the Sentido call below both
    // expect positive to mean right. FijarGeometria then stores the opposite sign. A record with
    // radius 100 and length 50 gives an end angle of a0 - 0.5 and a radius of -100.
    Radio = r.Radio;
    CalcularCentro();
    const double a0 = AnguloDesdeCentro(PuntoInicial);
    const double a1 = r.Radio == 0.0 ? a0 : NormalizarRadianes(a0 - Sentido() * std::fabs(r.Longitud / r.Radio));
    FijarGeometria(Centro, -r.Radio, a0, a1);
    // The geometry is loaded whatever the record type; the answer only tells whether it was an
    // arc.
    return r.Tipo == VERTICE_ARCO ? 1 : 0;
}

int EtCurva::EscribirListado(std::FILE* f)
{
    if (std::ferror(f))
        return 0;
    std::fprintf(f, "%s %8.3lf %12.3lf %12.3lf\n", "Curva", Azimut, Longitud, RadioConSigno());
    return 1;
}

// An inner arc is rejected when a clothoid beside it has nothing beyond it or another clothoid
// beyond it. Straight-clothoid-arc-clothoid-straight passes; clothoid-clothoid-arc does not. Arcs
// at either end of the chain are accepted.
int EtCurva::ComprobarVecinos()
{
    const int i = IndiceEnPropietaria();
    const int n = NumEnPropietaria();
    if (i <= 0 || i >= n - 1)
        return 1;
    auto clotoide = [&](int j) { return TipoEnPropietaria(j) == TIPO_CLOTOIDE; };
    if (clotoide(i - 1) && (i < 2 || clotoide(i - 2)))
        return 0;
    if (clotoide(i + 1) && (i >= n - 2 || clotoide(i + 2)))
        return 0;
    return 1;
}

int EtCurva::CambiarLongitudContinua(double longitud)
{
    return Propietaria == nullptr ? 0 : Propietaria->CambiarLongitudCurva(longitud, this);
}

int EtCurva::MoverPunto(const Punto3D& p)
{
    return Propietaria == nullptr ? 0 : Propietaria->MoverElemento(p, this);
}

int EtCurva::CambiarAzimutContinuo(double azimut)
{
    return Propietaria == nullptr ? 0 : Propietaria->GirarElemento(azimut, this);
}

int EtCurva::CambiarRadioContinuo(double radio)
{
    return Propietaria == nullptr ? 0 : Propietaria->CambiarRadioCurva(radio, this);
}

// Keeps centre and angles, so the start slides along its ray. Use CambiarRadio to keep the start
// in place.
void EtCurva::AsignarRadio(double radio)
{
    FijarGeometria(Centro, radio, AnguloInicial, AnguloFinal);
}

// Keeps the start point and the sweep, so the length scales with the radius: 50 m at radius 100
// becomes 100 m at 200.
void EtCurva::CambiarRadio(double radio)
{
    if (Radio * radio < 0.0) {
        // The arc turns the other way: its mirror through the start point.
        const Punto3D centro{Centro.x + 2.0 * (PuntoInicial.x - Centro.x), Centro.y + 2.0 * (PuntoInicial.y - Centro.y),
                             Centro.z + 2.0 * (PuntoInicial.z - Centro.z)};
        const double a0 = AnguloInicial + PI;
        // Still with the old radius, so that the start is rebuilt exactly where it was; the new
        // sign arrives with AsignarRadio below.
        FijarGeometria(centro, Radio, a0, a0 - (AnguloFinal - AnguloInicial));
    }
    // Copied before AsignarRadio moves the start, then used to shift the circle back.
    const Punto3D inicio = PuntoInicial;
    AsignarRadio(radio);
    FijarPuntoInicial(inicio);
}

// Takes gons. A clockwise arc is read from its end, so that the range always runs
// counter-clockwise from bajo to alto.
int EtCurva::EstaEnArco(double azimut) const
{
    if (AnguloBarrido() > BARRIDO_CIRCULO_COMPLETO)
        return 1;
    const double t = ConvertirAzimutARadianes(azimut);
    double bajo = AnguloInicial;
    double alto = AnguloFinal;
    if (Radio < 0.0)
        std::swap(bajo, alto);
    if (alto >= bajo)
        return bajo <= t && t <= alto ? 1 : 0;
    // The range crosses angle 0: from 6.0 to 0.5 it holds 6.2 and 0.1 but not 3.
    return t >= bajo || t <= alto ? 1 : 0;
}

int EtCurva::PuntoEnAzimut(double azimut, Punto3D* punto) const
{
    *punto = PuntoEnAngulo(ConvertirAzimutARadianes(azimut));
    return EstaEnArco(azimut);
}

double EtCurva::AzimutEnPunto(const Punto3D& p) const
{
    return NormalizarAngulo(CalcularAzimut(&Centro, &p) - Sentido() * 100.0);
}

int EtCurva::EnArcoConAzimut(const Punto3D& p, double* azimut) const
{
    *azimut = CalcularAzimut(&Centro, &p);
    return std::fabs(DistanciaPlana(&Centro, &p) - std::fabs(Radio)) < TOLERANCIA_COMPARACION && EstaEnArco(*azimut)
               ? 1
               : 0;
}

// Expects Radio in the record sign, positive with the centre on the right, which is how
// CargarRegistro leaves it. With the arc's own sign the centre would come out on the wrong side.
void EtCurva::CalcularCentro()
{
    PuntoSegunAzimut(&PuntoInicial, std::fabs(Radio),
                     NormalizarAngulo(CalcularSigno(Radio) * 100.0 + Azimut) * GON_A_RADIANES, &Centro);
    Centro.z = 0.0;
}

void EtCurva::CircunferenciaCompleta(const Punto3D& centro, double radio)
{
    Centro = centro;
    Radio = std::fabs(radio);
    AnguloInicial = 0.0;
    // Left at a full turn and not reduced to 0, because equal angles would read as an empty arc.
    AnguloFinal = DOS_PI;
    PuntoInicial = PuntoEnAngulo(0.0);
    Azimut = 0.0;
    Longitud = DOS_PI * std::fabs(radio);
    Valido = 1;
    MensajeError.clear();
}

// Picks the shorter of the two arcs between the points, which relies on a positive radius. Ends at
// 0 and 3 PI/2 give the arc from 3 PI/2 to 0, a sweep of PI/2, which is then oriented from p1.
int EtCurva::FijarPorCentroYExtremos(const Punto3D& centro, double radio, const Punto3D& p1, const Punto3D& p2)
{
    Centro = centro;
    Radio = radio;
    const double t1 = AnguloDesdeCentro(p1);
    const double t2 = AnguloDesdeCentro(p2);
    if (NormalizarRadianes(t2 - t1) < PI)
        FijarGeometria(centro, radio, t1, t2);
    else
        FijarGeometria(centro, radio, t2, t1);
    OrientarDesdePunto(p1);
    return 1;
}

int EtCurva::ArcoPorTresPuntos(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3)
{
    Valido = 0;
    Punto3D centro;
    double radio, az1, az3;
    if (!CalcularCirculoTresPuntos(&centro, &radio, &az1, &az3, &p1, &p3, &p2))
        return Fallar(49);
    const double t1 = ConvertirAzimutARadianes(az1);
    const double t3 = ConvertirAzimutARadianes(az3);
    Centro = centro;
    const double tm = AnguloDesdeCentro(p2);
    double bajo, alto;
    OrdenarValores(t1, t3, &bajo, &alto);
    if (bajo <= tm && tm <= alto)
        FijarGeometria(centro, radio, bajo, alto);
    else
        FijarGeometria(centro, radio, alto, bajo);
    Valido = 1;
    return 1;
}

// Cuts the whole circle with the infinite line, ignoring the ends of both. A tangent line gives
// the same point twice.
int EtCurva::CortarRectaCirculo(const Punto3D& p1, const Punto3D& p2, Punto3D puntos[2]) const
{
    const Punto3D* a = &p1;
    const Punto3D* b = &p2;
    // Exchanging the points leaves the line as it is and just reverses the order of the two
    // answers.
    if (a->x == Centro.x)
        std::swap(a, b);
    const double largo = DistanciaPlana(a, b);
    const double haciaCentro = DistanciaPlana(a, &Centro);
    if (largo == 0.0 || Radio == 0.0)
        return 0;
    auto angulo = [](double dx, double dy, double d) {
        const double t = std::acos(dx / d);
        return dy < 0.0 ? DOS_PI - t : t;
    };
    const double theta = angulo(b->x - a->x, b->y - a->y, largo);
    // The centre on the line through a: the signed distance is 0.
    const double phi = haciaCentro == 0.0 ? theta : angulo(Centro.x - a->x, Centro.y - a->y, haciaCentro);
    // Signed distance from the line to the centre, positive on the left. For a circle of radius 5
    // at the origin and the line y = 3 travelled eastwards, h is -3 and the points come out at
    // (-4, 3) and (4, 3).
    const double h = haciaCentro * std::sin(phi - theta);
    // Rounding can push an acos argument past 1 and yield NaN, which the comparison with 1 would
    // let through, hence the separate tests.
    if (std::fabs(h / Radio) > 1.0 || std::isnan(theta) || std::isnan(phi))
        return 0;
    const double alfa = std::acos(h / Radio);
    for (int k = 0; k < 2; ++k) {
        const double t = theta - MEDIO_PI + (k == 0 ? -alfa : alfa);
        puntos[k] = Punto3D{Centro.x + Radio * std::cos(t), Centro.y + Radio * std::sin(t), 0.0};
    }
    return 1;
}

int EtCurva::IntersectarLinea(const Punto3D& p1, const Punto3D& p2, Punto3D puntos[2]) const
{
    Punto3D candidatos[2];
    if (!CortarRectaCirculo(p1, p2, candidatos))
        return 0;
    int n = 0;
    for (const Punto3D& q : candidatos) {
        if (LocalizarPunto(q, TOLERANCIA_COMPARACION, nullptr))
            puntos[n++] = q;
    }
    return n;
}

// Writes x and y; the elevation in the caller's point stays as it was.
void EtCurva::PuntoMedioCuerda(Punto3D* punto) const
{
    Punto3D fin;
    PuntoFinal(&fin);
    punto->x = (PuntoInicial.x + fin.x) / 2.0;
    punto->y = (PuntoInicial.y + fin.y) / 2.0;
}

// Crosses the tangents at both ends, drawn forwards from the start and backwards from the end for
// a counter-clockwise arc. A full circle has a single tangent there, so it answers 0 and leaves
// the point alone.
int EtCurva::VerticeTangentes(Punto3D* punto) const
{
    if (EsCircunferenciaCompleta())
        return 0;
    Punto3D fin;
    PuntoFinal(&fin);
    const Punto3D haciaInicio = PuntoEnDireccion(PuntoInicial, AnguloInicial + MEDIO_PI, LONGITUD_LINEA_AUXILIAR);
    const Punto3D haciaFin = PuntoEnDireccion(fin, AnguloFinal - MEDIO_PI, LONGITUD_LINEA_AUXILIAR);
    return IntersectarLineas(PuntoInicial, haciaInicio, fin, haciaFin, punto);
}

double EtCurva::LongitudTangente() const
{
    Punto3D v;
    VerticeTangentes(&v);
    return DistanciaPlana(&PuntoInicial, &v);
}

double EtCurva::LongitudCuerda() const
{
    Punto3D fin;
    PuntoFinal(&fin);
    return DistanciaPlana(&PuntoInicial, &fin);
}

double EtCurva::Flecha() const
{
    Punto3D medio, medioCuerda;
    PuntoMedio(&medio);
    PuntoMedioCuerda(&medioCuerda);
    return DistanciaPlana(&medio, &medioCuerda);
}

// Tangent of a quarter of the sweep, negative when clockwise: a half circle gives 1 and a quarter
// circle about 0.414.
double EtCurva::Abombamiento() const
{
    return Sentido() * std::tan(AnguloBarrido() / 4.0);
}

void EtCurva::FijarAnguloBarrido(double barrido)
{
    const double a0 = AnguloInicial;
    // The entry is chosen by the sense and by the order of the present angles, so that
    // AnguloBarrido gives back the sweep requested. With a positive radius, start 5, old end 1 and
    // a sweep of 2, the new end is 5 + 2 - 2 PI, about 0.717.
    const double finales[] = {a0 + barrido, a0 + barrido - DOS_PI, a0 + DOS_PI - barrido, a0 - barrido};
    FijarGeometria(Centro, Radio, a0, finales[(Radio < 0.0 ? 2 : 0) + (a0 > AnguloFinal ? 1 : 0)]);
}

// Splits the arc at p and looks at how each piece leaves p. The piece kept is the one heading away
// from azimut: either it is opposite itself, or the other one coincides. If neither test holds
// within the tolerance of 5, the arc is unchanged.
void EtCurva::RecortarPorAzimut(const Punto3D& p, double azimut)
{
    const double tp = AnguloDesdeCentro(p);
    EtCurva piezas[2] = {EtCurva(this), EtCurva(this)};
    piezas[0].FijarGeometria(Centro, Radio, AnguloInicial, tp);
    piezas[1].FijarGeometria(Centro, Radio, tp, AnguloFinal);
    for (EtCurva& pieza : piezas)
        pieza.OrientarDesdePunto(p);
    for (int k = 0; k < 2; ++k) {
        if (SonAzimutsOpuestos(piezas[k].Azimut, azimut, 5.0)) {
            FijarGeometria(piezas[k].Centro, piezas[k].Radio, piezas[k].AnguloInicial, piezas[k].AnguloFinal);
            return;
        }
        if (CoincidenAngulos(piezas[k].Azimut, azimut, 5.0)) {
            const EtCurva& otra = piezas[1 - k];
            FijarGeometria(otra.Centro, otra.Radio, otra.AnguloInicial, otra.AnguloFinal);
            return;
        }
    }
}

// Reorients otro from p as a side effect, so that its initial azimuth is the direction in which it
// leaves the common point.
void EtCurva::RecortarSegunElemento(const Punto3D& p, ElementoTrazado* otro)
{
    otro->OrientarDesdePunto(p);
    RecortarPorAzimut(p, otro->AzimutADistancia(0.0));
}

// Gives 1 when going from A to B turns clockwise about the centre, that is, with the centre on the
// right. Azimuths 350 and 50 become 350 and 450, a turn of 100, so 1.
int EtCurva::LadoDeRecta(const EtRecta* r) const
{
    const double aA = CalcularAzimut(&Centro, &r->ObtenerPuntoA());
    double aB = CalcularAzimut(&Centro, &r->ObtenerPuntoB());
    if (aB < aA)
        aB += 400.0;
    return aB - aA < 200.0 ? 1 : -1;
}

// True for an arc that ends the chain and whose only neighbour is a clothoid with its far end
// straight.
int EtCurva::EsCurvaExtremaConClotoide() const
{
    const int i = IndiceEnPropietaria();
    const int n = NumEnPropietaria();
    auto radioDe = [&](int j, bool final) {
        auto radio = final ? ClotoideEnlazada.RadioFinal : ClotoideEnlazada.RadioInicial;
        // Without a link any non-zero value will do, since it must not pass for a straight end.
        return radio == nullptr ? 1.0 : radio(Propietaria->ElementoCadena(j));
    };
    if (i > 0)
        return n == i + 1 && TipoEnPropietaria(i - 1) == TIPO_CLOTOIDE && radioDe(i - 1, false) == 0.0 ? 1 : 0;
    if (i == 0)
        return n > 1 && TipoEnPropietaria(1) == TIPO_CLOTOIDE && radioDe(1, true) == 0.0 ? 1 : 0;
    return 0;
}

// Returns 0 so that callers can report and leave in one statement.
int EtCurva::Fallar(int numero)
{
    Valido = 0;
    MensajeError = LeeMensaje(0, 9, numero);
    return 0;
}

// The same stretch travelled the other way is not equal, as the radius changes sign.
int SonArcosIguales(const EtCurva* a, const EtCurva* b)
{
    const Punto3D pa = a->ObtenerPuntoInicial();
    const Punto3D pb = b->ObtenerPuntoInicial();
    auto igual = [](double x, double y) { return std::fabs(x - y) <= TOLERANCIA_COMPARACION; };
    return DistanciaPlana(&pa, &pb) <= TOLERANCIA_COMPARACION && igual(a->ObtenerAzimut(), b->ObtenerAzimut()) &&
                   igual(a->ObtenerLongitud(), b->ObtenerLongitud()) && igual(a->ObtenerRadio(), b->ObtenerRadio()) &&
                   igual(a->ObtenerAnguloInicial(), b->ObtenerAnguloInicial()) &&
                   igual(a->ObtenerAnguloFinal(), b->ObtenerAnguloFinal())
               ? 1
               : 0;
}

// Orders centres by x and then by y: 1 when b comes before a, 0 when it comes after or coincides.
int CompararCentros(const EtCurva* a, const EtCurva* b)
{
    const Punto3D& ca = a->ObtenerCentro();
    const Punto3D& cb = b->ObtenerCentro();
    return cb.x < ca.x || (cb.x == ca.x && cb.y < ca.y) ? 1 : 0;
}

double MenorDe(double a, double b)
{
    return a < b ? a : b;
}

double MayorDe(double a, double b)
{
    return a > b ? a : b;
}
