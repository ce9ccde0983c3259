/*
 * Models a clothoid as a piece of the spiral of its parameter A, whose origin has infinite radius;
 * a straight end is stored as radius 0. The length A²/R from that origin to each end gives the
 * stored Longitud and Valido, which Definir refreshes after a change of radius or parameter.
 * Points are placed by a chord from the origin, and a clothoid that flattens out is run backwards
 * from it. Cuts, point location and division all rest on PuntoADistancia, while checks on
 * neighbours ask the owning alignment by index. Azimuths are in gon, clockwise from the Y axis;
 * tangent angles are in radians.
 */
#include "alignment/EtClotoide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "alignment/AjustesEje.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "alignment/GeometriaTrazado.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"

namespace {

// Below this a radius is a straight end, m.
constexpr double RADIO_NULO = 0.0001;
// Tolerance of the scan of a clothoid against a straight or an arc, m.
constexpr double TOLERANCIA_CORTE = 0.0001;
// Chord of the walk along an arc, in parts of its radius.
constexpr double CUERDA_ARCO = 0.01;

// Tangent angle (radians) at arc length s from the origin of a spiral of
// parameter a. The origin and what lies behind it turn by exactly 0: the
// stand-in infinite radius would give them a tangent angle whose series
// length A^2/RADIO_INFINITO shifts every point of the spiral by micrometres.
double Tau(double a, double s)
{
    // Since r is A²/s, the result equals s²/(2A²). With A = 100 and s = 50, r is 200 and the angle
    // 10000/80000 = 0.125 rad.
    const double r = RadioEnLongitud(a, s);
    return r == 0.0 ? 0.0 : a * a / (2.0 * r * r);
}

// Where segment ab crosses segment pq, by the exact line intersection.
int CortarSegmentos(const Punto3D& a, const Punto3D& b, const Punto3D& p, const Punto3D& q, Punto3D* x)
{
    // IntersectarLineas treats both segments as endless lines, so the crossing counts only if it
    // lies on each of the two segments.
    return IntersectarLineas(a, b, p, q, x) && EstaEnSegmento(&a, &b, x) && EstaEnSegmento(&p, &q, x) ? 1 : 0;
}

// Coordinates of the point of tangent angle t along and square to the origin
// tangent: the series of the Fresnel integrals, six terms and five.
void SerieLocal(double a, double t, double* x, double* y)
{
    // Turns the angle back into the arc length s, the inverse of Tau: t = 0.125 with A = 100 gives
    // 50. The series then yields x = 49.922 and y = 2.081. The absolute value only guards the
    // root; a negative t still flips the sign of y.
    const double l = std::sqrt(2.0 * std::fabs(t)) * a;
    const double t2 = t * t;
    *x = l * (1.0 + t2 * (-1.0 / 10.0 + t2 * (1.0 / 216.0 + t2 * (-1.0 / 9360.0 + t2 * (1.0 / 685440.0 +
                                                                                       t2 * (-1.0 / 76204800.0))))));
    *y = l * t * (1.0 / 3.0 + t2 * (-1.0 / 42.0 + t2 * (1.0 / 1320.0 + t2 * (-1.0 / 75600.0 + t2 / 6894720.0))));
}

// Chord from the origin to arc length s, and its angle to the origin tangent.
void CuerdaDesdeOrigen(double a, double s, double* cuerda, double* angulo)
{
    // At s = 0 both points coincide, so the chord is 0 and atan2(0, 0) gives angle 0 rather than
    // an error.
    double x0, y0, x, y;
    SerieLocal(a, Tau(a, 0.0), &x0, &y0);
    SerieLocal(a, Tau(a, s), &x, &y);
    *cuerda = std::hypot(x - x0, y - y0);
    *angulo = std::atan2(y - y0, x - x0);
}

// The angle is an azimuth, so the sine goes to x and the cosine to y: 10 m at PI/2 moves the point
// by +10 in x. The height is the one passed in, not that of p.
Punto3D Desplazado(const Punto3D& p, double distancia, double anguloRadianes, double z)
{
    return Punto3D{p.x + distancia * std::sin(anguloRadianes), p.y + distancia * std::cos(anguloRadianes), z};
}

// What the straight and the arc reach the clothoid through.
ElementoTrazado* ComoElementoClotoide(EtClotoide* k)
{
    return k;
}

double RadioInicialClotoide(const ElementoTrazado* k)
{
    // The static_cast checks nothing at run time, so k must really be a clothoid; the same holds
    // for RadioFinalClotoide.
    return static_cast<const EtClotoide*>(k)->ObtenerRadioInicial();
}

double RadioFinalClotoide(const ElementoTrazado* k)
{
    return static_cast<const EtClotoide*>(k)->ObtenerRadioFinal();
}

ElementoTrazado* DefinirClotoide(double radioInicial, double radioFinal, double parametro)
{
    // The new clothoid starts at the coordinate origin with azimuth 0 and belongs to the caller.
    // Definir's verdict is not passed on here; it stays in the object's validity.
    auto* k = new EtClotoide();
    k->Definir(Punto3D{}, 0.0, radioInicial, radioFinal, parametro);
    return k;
}

} // namespace

EnlaceClotoide ClotoideEnlazada{ComoElementoClotoide, RadioInicialClotoide, RadioFinalClotoide, DefinirClotoide};

// ---------------------------------------------------------------------------
// Construction.

EtClotoide::EtClotoide(const EtClotoide* otra)
{
    *this = *otra;
}

EtClotoide::EtClotoide(const VerticeEje& r) : ElementoTrazado(r)
{
    // The qualified name fixes the call to this class's version. It fills in the radii and the
    // parameter, which the base constructor cannot reach.
    EtClotoide::CargarRegistro(r);
}

// Takes the length as given, without deriving it from the radius and parameter, and does not work
// out the validity.
EtClotoide::EtClotoide(const Punto3D& inicio, double azimut, double longitud, double radioFinal, double parametro)
    : RadioFinal(radioFinal), Parametro(parametro)
{
    PuntoInicial = inicio;
    Azimut = azimut;
    Longitud = longitud;
}

EtClotoide::EtClotoide(const Punto3D& inicio, double azimut, double radioFinal, double parametro)
    : RadioFinal(radioFinal), Parametro(parametro)
{
    PuntoInicial = inicio;
    Azimut = azimut;
    Longitud = CalcularLongitud();
    CalcularValidez();
}

EtClotoide::EtClotoide(double radioFinal, double parametro) : RadioFinal(radioFinal), Parametro(parametro)
{
    // This length matters even without a position, because AnguloTangente answers 0 while Longitud
    // is 0.
    Longitud = CalcularLongitud();
}

EtClotoide& EtClotoide::operator=(const EtClotoide& otra)
{
    if (this != &otra) {
        ElementoTrazado::operator=(otra);
        RadioFinal = otra.RadioFinal;
        RadioInicial = otra.RadioInicial;
        Parametro = otra.Parametro;
    }
    return *this;
}

ElementoTrazado* EtClotoide::Clonar() const
{
    return new EtClotoide(this);
}

// Sets the whole geometry at once. The radii and the parameter must be stored before the length
// and validity are worked out, as both are computed from the fields. An invalid clothoid is still
// stored, and only the result 0 tells of it.
int EtClotoide::Definir(const Punto3D& inicio, double azimut, double radioInicial, double radioFinal,
                        double parametro)
{
    PuntoInicial = inicio;
    Azimut = azimut;
    RadioInicial = radioInicial;
    RadioFinal = radioFinal;
    Parametro = parametro;
    Longitud = CalcularLongitud();
    CalcularValidez();
    return EsValido();
}

int EtClotoide::AsignarRadioInicial(double radio)
{
    RadioInicial = radio;
    return Definir(PuntoInicial, Azimut, RadioInicial, RadioFinal, Parametro);
}

int EtClotoide::AsignarRadioFinal(double radio)
{
    RadioFinal = radio;
    return Definir(PuntoInicial, Azimut, RadioInicial, RadioFinal, Parametro);
}

void EtClotoide::AsignarRadioEnDistancia(double d)
{
    // Keeps the tighter side of the cut: with growing curvature the part after d, otherwise the
    // part before it. The radius has to be read before either end changes, because RadioADistancia
    // depends on both. PuntoInicial, Azimut and Valido are not touched.
    const double r = RadioADistancia(d);
    if (CurvaturaCreciente())
        RadioInicial = r;
    else
        RadioFinal = r;
    Longitud = CalcularLongitud();
}

void EtClotoide::DefinirHaciaCurva(double parametro, const EtCurva* arco)
{
    PuntoInicial = Punto3D{};
    Azimut = 0.0;
    RadioInicial = 0.0;
    RadioFinal = arco->ObtenerRadio();
    Parametro = parametro;
    Longitud = CalcularLongitud();
}

void EtClotoide::DefinirHaciaCurvaInversa(const EtCurva* arco, double parametro)
{
    // The sign is turned after the call because DefinirHaciaCurva sets RadioFinal. The length
    // stays right, as it depends only on the size of the radius.
    DefinirHaciaCurva(parametro, arco);
    RadioFinal = -RadioFinal;
}

int EtClotoide::AjustarParametro(double longitud)
{
    // Solves the length formula for the parameter, choosing the case by which ends are curved. On
    // the result 0 nothing has been changed.
    const double ri = RadioInicial, rf = RadioFinal;
    if (std::fabs(rf) > RADIO_NULO && std::fabs(ri) > RADIO_NULO) {
        // Between two equal radii no spiral has a length: leave it as it is.
        if (std::fabs(ri - rf) <= RADIO_NULO)
            return 0;
        // From L = A²/\|rf\| - A²/\|ri\| for radii of one sign. With ri = 200, rf = 100 and L =
        // 50, A² is 50·100·200/100 = 10000, so A = 100; back again, 100 - 50 = 50.
        Parametro = std::sqrt(std::fabs(longitud * rf * ri / (ri - rf)));
    } else if (std::fabs(ri) < RADIO_NULO && std::fabs(rf) >= RADIO_NULO) {
        // With one straight end the formula shrinks to A² = R·L: radius 200 and length 50 give A =
        // 100.
        Parametro = std::sqrt(std::fabs(rf * longitud));
    } else if (std::fabs(rf) < RADIO_NULO && std::fabs(ri) >= RADIO_NULO) {
        Parametro = std::sqrt(std::fabs(longitud * ri));
    } else {
        return 0;
    }
    Longitud = CalcularLongitud();
    return 1;
}

void EtClotoide::FijarInicio(const Punto3D& p, double azimut)
{
    PuntoInicial = p;
    Azimut = azimut;
}

void EtClotoide::FijarPorFinal(const Punto3D& p, double azimut)
{
    // Works back from the end to the start. Tangent and chord angles are taken over Longitud as
    // measured from the origin, so this fits a clothoid that begins straight. For A = 100,
    // RadioFinal = 200 and length 50, the turn is 0.125 rad = 7.958 gon, so an end azimuth of 100
    // gives a start azimuth of 92.042.
    const int k = CalcularSigno(RadioFinal);
    Azimut = NormalizarAngulo(azimut - k * AnguloTangente(Longitud) * RADIANES_A_GON);
    // The chord direction needs the new Azimut, so that must be set first. The added 200 gon turn
    // it round, to point from the end back to the start.
    const double direccion = NormalizarAngulo(k * AnguloCuerda(Longitud) * RADIANES_A_GON + Azimut + 200.0);
    PuntoInicial = Desplazado(p, Cuerda(Longitud), direccion * GON_A_RADIANES, 0.0);
}

// ---------------------------------------------------------------------------
// Spiral quantities.

double EtClotoide::LongitudInicial() const
{
    return LongitudDesdeOrigen(RadioInicial, Parametro);
}

double EtClotoide::CalcularLongitud() const
{
    // The distance along the spiral between its two ends: with A = 100, going from radius 200 to
    // 100 gives \|100 - 50\| = 50. The signs of the radii play no part.
    return std::fabs(LongitudDesdeOrigen(RadioFinal, Parametro) - LongitudInicial());
}

int EtClotoide::CurvaturaCreciente() const
{
    // Radius 0 means straight, so it must be caught before the sizes are compared, or it would
    // pass for the tightest radius. Two straight ends count as increasing, two equal radii as not
    // increasing.
    if (RadioInicial == 0.0)
        return 1;
    if (RadioFinal == 0.0)
        return 0;
    return std::fabs(RadioFinal) < std::fabs(RadioInicial) ? 1 : 0;
}

int EtClotoide::Sentido() const
{
    // The start radius decides when it is curved, else the end radius; 0 means that both ends are
    // straight. Positive turns clockwise, because the sign multiplies angles added to the azimuth.
    if (RadioInicial != 0.0)
        return CalcularSigno(RadioInicial);
    if (RadioFinal != 0.0)
        return CalcularSigno(RadioFinal);
    return 0;
}

double EtClotoide::AnguloTangente(double s) const
{
    // Here s runs from the spiral's origin, not from PuntoInicial; the same goes for the abscissa,
    // ordinate and chord methods built on this one.
    return Longitud == 0.0 ? 0.0 : Tau(Parametro, s);
}

double EtClotoide::AbscisaLocal(double s) const
{
    double x, y;
    SerieLocal(Parametro, AnguloTangente(s), &x, &y);
    return x;
}

double EtClotoide::OrdenadaLocal(double s) const
{
    double x, y;
    SerieLocal(Parametro, AnguloTangente(s), &x, &y);
    return y;
}

double EtClotoide::Cuerda(double s) const
{
    return std::hypot(AbscisaLocal(s) - AbscisaLocal(0.0), OrdenadaLocal(s) - OrdenadaLocal(0.0));
}

double EtClotoide::AnguloCuerda(double s) const
{
    return std::atan2(OrdenadaLocal(s) - OrdenadaLocal(0.0), AbscisaLocal(s) - AbscisaLocal(0.0));
}

double EtClotoide::RadioADistancia(double d) const
{
    // The distance from the origin grows along an entry clothoid and shrinks along an exit one.
    // With A = 100 and a straight start, d = 50 gives radius 200.
    const double s = CurvaturaCreciente() ? LongitudInicial() + d : LongitudInicial() - d;
    double r = RadioEnLongitud(Parametro, s);
    // At the origin RadioEnLongitud answers 0, which is replaced by a huge radius carrying the
    // sign of the turn.
    if (r == 0.0)
        r = RADIO_INFINITO;
    return Sentido() * r;
}

double EtClotoide::DistanciaARadio(double radio) const
{
    // Inverse of RadioADistancia, ignoring the sign of the radius. For A = 100 running from radius
    // 100 to straight, radius 200 lies 100 - 50 = 50 from the start. The result may fall outside 0
    // to Longitud.
    const double r = LongitudDesdeOrigen(radio, Parametro);
    const double si = LongitudInicial();
    if (CurvaturaCreciente())
        return RadioInicial == 0.0 ? r : r - si;
    return si - r;
}

double EtClotoide::RadioMinimo() const
{
    // A straight end is left out of the comparison, or its 0 would always be the minimum.
    if (std::fabs(RadioInicial) < RADIO_NULO)
        return std::fabs(RadioFinal);
    if (std::fabs(RadioFinal) < RADIO_NULO)
        return std::fabs(RadioInicial);
    return std::min(std::fabs(RadioInicial), std::fabs(RadioFinal));
}

double EtClotoide::RadioMaximo() const
{
    // A straight end wins over a curved one, and its near-zero radius is returned, so a result of
    // about 0 here means straight, not tight.
    if (std::fabs(RadioInicial) < RADIO_NULO)
        return RadioInicial;
    if (std::fabs(RadioFinal) < RADIO_NULO)
        return std::fabs(RadioFinal);
    return std::max(std::fabs(RadioInicial), std::fabs(RadioFinal));
}

int EtClotoide::CalcularValidez()
{
    // The far end may lie at most 2·PI·R from the origin, which is a tangent angle L/(2R) of half
    // a turn. With radius 100 the limit is 628.3: A = 100 gives 100 and passes, A = 300 gives 900
    // and fails. Two straight ends give 0 < 0 and are invalid.
    const double mayor = std::max(LongitudInicial(), LongitudDesdeOrigen(RadioFinal, Parametro));
    Valido = mayor < 2.0 * PI * RadioMinimo() ? 1 : 0;
    return Valido;
}

void EtClotoide::Origen(Punto3D* punto) const
{
    const double si = LongitudInicial();
    if (CurvaturaCreciente()) {
        if (RadioInicial == 0.0) {
            *punto = PuntoInicial;
            return;
        }
        // The azimuth at the origin is Azimut less the turn up to the start; adding the chord
        // angle gives the direction from origin to start, and PI reverses it.
        double c, p;
        CuerdaDesdeOrigen(Parametro, si, &c, &p);
        const double angulo = Azimut * GON_A_RADIANES + PI + Sentido() * (p - Tau(Parametro, si));
        *punto = Desplazado(PuntoInicial, c, angulo, 0.0);
        return;
    }
    // Run backwards: a spiral from the origin to the start, turning the other way.
    const int k = -Sentido();
    // Travelling from the origin, the start is reached with azimuth Azimut - 200, so taking off
    // the turn up to there leaves the azimuth at the origin. The chord direction found from it
    // points away from the origin, hence the negative distance below.
    const double azimutOrigen = NormalizarAngulo(Azimut - 200.0 - NormalizarAngulo(k * Tau(Parametro, si) * RADIANES_A_GON));
    double c, p;
    CuerdaDesdeOrigen(Parametro, si, &c, &p);
    const double angulo = azimutOrigen * GON_A_RADIANES + k * p;
    *punto = Desplazado(PuntoInicial, -c, angulo, 0.0);
}

void EtClotoide::PuntoADistancia(double d, Punto3D* punto) const
{
    if (Parametro == 0.0 || Sentido() == 0) {
        // A spiral of no length lies all on its start.
        *punto = PuntoInicial;
        return;
    }
    // Both branches prepare the same thing: s from the origin to the wanted point, and the azimuth
    // at the origin, which is referencia - k·t0. The point then follows from one chord, with no
    // step-by-step integration.
    double s, t0, referencia;
    int k;
    if (CurvaturaCreciente()) {
        const double s0 = RadioInicial == 0.0 ? 0.0 : LongitudInicial();
        s = s0 + d;
        t0 = Tau(Parametro, s0);
        k = CalcularSigno(RadioFinal);
        referencia = Azimut;
    } else {
        const double sf = LongitudDesdeOrigen(RadioFinal, Parametro);
        s = LongitudInicial() - d;
        t0 = Tau(Parametro, 0.0);
        // Seen from the origin, an exit clothoid is travelled against its direction, so it turns
        // the other way and its end azimuth is reversed by 200 gon. Taking off the turn from the
        // origin to that end gives the reference azimuth.
        k = CalcularSigno(-RadioInicial);
        const double finalInverso = NormalizarAngulo(AzimutADistancia(Longitud) + 200.0);
        referencia = NormalizarAngulo(finalInverso - NormalizarAngulo(k * Tau(Parametro, sf) * RADIANES_A_GON));
    }
    double c, p;
    CuerdaDesdeOrigen(Parametro, s, &c, &p);
    const double angulo = referencia * GON_A_RADIANES + k * (p - t0);
    Punto3D origen;
    Origen(&origen);
    *punto = Desplazado(origen, c, angulo, origen.z);
}

double EtClotoide::AzimutADistancia(double d) const
{
    const int k = Sentido();
    // Both branches add the turn made since the start, so the azimuth moves steadily towards the
    // side of the turn. From radius 200 to 100 with A = 100, the turn is 0.5 - 0.125 = 0.375 rad,
    // or 23.87 gon.
    const double si = LongitudInicial();
    if (CurvaturaCreciente())
        return NormalizarAngulo(Azimut + k * (AnguloTangente(si + d) - AnguloTangente(si)) * RADIANES_A_GON);
    return NormalizarAngulo(Azimut + k * (AnguloTangente(si) - AnguloTangente(si - d)) * RADIANES_A_GON);
}

void EtClotoide::InvertirSentido()
{
    // The end point and its azimuth depend on all the current fields, so both are read before
    // anything is overwritten.
    Punto3D p;
    CalcularPuntoFinal(&p);
    const double a = NormalizarAngulo(AzimutADistancia(Longitud) + 200.0);
    PuntoInicial = p;
    Azimut = a;
    // The ends swap and change sign, since a right turn travelled backwards is a left one: 0 to
    // 200 becomes -200 to 0. A negated zero still equals 0.0, so the straight end stays
    // recognised.
    const double ri = RadioInicial;
    RadioInicial = -RadioFinal;
    RadioFinal = -ri;
}

int EtClotoide::LocalizarPunto(const Punto3D& p, double tolerancia, double* distancia) const
{
    // Halves the range, moving towards the end that lies nearer to p. The loop stops by a tenth of
    // tolerancia, which must therefore be above 0. If nothing is found, *distancia is not written.
    double lo = 0.0, hi = CalcularLongitud();
    Punto3D fin;
    CalcularPuntoFinal(&fin);
    double dI = DistanciaPlana(&p, &PuntoInicial);
    double dF = DistanciaPlana(&p, &fin);
    while (hi - lo > 0.1 * tolerancia) {
        const double m = (lo + hi) / 2.0;
        Punto3D q;
        PuntoADistancia(m, &q);
        // Cut down to whole millimetres, so a distance of 0.0109 still meets a tolerance of 0.010.
        const double e = std::trunc(DistanciaPlana(&p, &q) * 1000.0) / 1000.0;
        if (e <= tolerancia) {
            if (distancia != nullptr)
                *distancia = m;
            return 1;
        }
        if (dF < dI) {
            dI = e;
            lo = m;
        } else {
            dF = e;
            hi = m;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Intersections.

int EtClotoide::BuscarCortes(double desde, double hasta, double paso, double tolerancia, const Punto3D& a,
                             const Punto3D& b, Punto3D* puntos, int capacidad)
{
    // Walks the clothoid in chords and tests each against segment ab; a chord that crosses is
    // searched again with half the step. The negated test on paso also turns away NaN, and a step
    // of 0 would never advance.
    int n = 0;
    if (capacidad <= 0 || !(paso > 0.0))
        return 0;
    Punto3D p;
    PuntoADistancia(desde, &p);
    double anterior = desde;
    // Whole steps, then what is left of the range up to its end.
    for (double q = desde + paso; anterior < hasta && n < capacidad; q += paso) {
        if (q > hasta) {
            // A range of 25 with step 10 is tested at 10, 20 and 25. A remainder this small is
            // only rounding and would give a chord of practically no length.
            if (hasta - anterior <= 1e-9)
                break;
            q = hasta;
        }
        Punto3D Q;
        PuntoADistancia(q, &Q);
        Punto3D x;
        if (CortarSegmentos(a, b, p, Q, &x)) {
            bool repetido = false;
            for (int j = 0; j < n && !repetido; ++j)
                repetido = DistanciaPlana(&x, &puntos[j]) <= tolerancia;
            if (!repetido) {
                int aceptar = 1;
                // Refining ends once the chord is shorter than the tolerance: a 10 m chord against
                // 0.0001 takes 17 halvings. Points from the finer search replace this crossing; if
                // it finds none, for instance because the finer chords just miss ab, the coarse
                // crossing is kept.
                if (DistanciaPlana(&p, &Q) >= tolerancia) {
                    const double tramo = q - anterior;
                    const int m = BuscarCortes(anterior, q, tramo / 2.0, tolerancia, a, b, puntos + n, capacidad - n);
                    if (m > 0) {
                        n += m;
                        aceptar = 0;
                    }
                }
                if (aceptar && n < capacidad) {
                    // The z of a cut is not a height but the distance along this clothoid to the
                    // end of the chord that was hit.
                    puntos[n] = Punto3D{x.x, x.y, q};
                    ++n;
                }
            }
        }
        p = Q;
        anterior = q;
    }
    return n;
}

int EtClotoide::IntersectarConRecta(EtRecta* r, Punto3D* puntos)
{
    // The straight is cut as a segment between its two ends, so crossings on its extension do not
    // count. The array needs room for MAX_CORTES_CLOTOIDE points.
    Punto3D fin;
    r->PuntoFinal(&fin);
    return BuscarCortes(0.0, CalcularLongitud(), DistClotoideEje(), TOLERANCIA_CORTE, r->ObtenerPuntoInicial(), fin,
                        puntos, MAX_CORTES_CLOTOIDE);
}

int EtClotoide::IntersectarConCurva(EtCurva* c, Punto3D* puntos)
{
    // Steps of a hundredth of the radius keep the chords close to the arc: at radius 200 a step is
    // 2 m and the gap about 2.5 mm. A radius of 0 must be refused, as the walk would stand still.
    const double cuerda = c->RadioAbsoluto() * CUERDA_ARCO;
    const double l = CalcularLongitud();
    const double paso = DistClotoideEje();
    if (!(cuerda > 0.0))
        return 0;
    int n = 0;
    Punto3D anterior = c->ObtenerPuntoInicial();
    const double total = c->ObtenerLongitud();
    // The arc in chords, the last one ending at the arc's end.
    for (double t = cuerda; n < MAX_CORTES_CLOTOIDE; t += cuerda) {
        const double hasta = std::min(t, total);
        Punto3D actual;
        c->PuntoADistancia(hasta, &actual);
        n += BuscarCortes(0.0, l, paso, TOLERANCIA_CORTE, anterior, actual, puntos + n, MAX_CORTES_CLOTOIDE - n);
        anterior = actual;
        if (hasta >= total)
            break;
    }
    return n;
}

int EtClotoide::IntersectarConClotoide(EtClotoide* k, Punto3D* puntos)
{
    // Two equal clothoids share all their points, so there are no separate cuts to report.
    if (SonClotoidesIguales(this, k))
        return 0;
    const double paso = DistClotoideEje();
    const double l = CalcularLongitud();
    const double total = k->CalcularLongitud();
    int n = 0;
    Punto3D anterior = k->PuntoInicial;
    for (double t = paso; n < MAX_CORTES_CLOTOIDE && total > 0.0; t += paso) {
        const double hasta = std::min(t, total);
        Punto3D actual;
        k->PuntoADistancia(hasta, &actual);
        // The step also serves as tolerance, so cuts found in one call closer together than a step
        // count as one, and chords are hardly refined: a chord is no longer than the piece of
        // curve it spans.
        n += BuscarCortes(0.0, l, paso, paso, anterior, actual, puntos + n, MAX_CORTES_CLOTOIDE - n);
        anterior = actual;
        if (hasta >= total)
            break;
    }
    return n;
}

int EtClotoide::RecortarSolape(ElementoTrazado* otro, double tolerancia)
{
    return otro->Tipo() == TIPO_CLOTOIDE ? DescontarSolape(otro, tolerancia) : 0;
}

// ---------------------------------------------------------------------------
// Continuity with the neighbours.

int EtClotoide::ComprobarParametros(char* mensaje)
{
    // The message is written whether or not the check passes, so only the result tells them apart.
    // The buffer must hold 256 characters.
    std::snprintf(mensaje, 256, "%s", LeeMensaje(0, 8, 1));
    return RadioInicial == 0.0 ? 1 : 0;
}

int EtClotoide::VieneDeClotoide(EtClotoide* k)
{
    if (RadioInicial == 0.0)
        return 1;
    // Radii are compared with their signs, so 200 against -200 differs by 400 and fails although
    // the curves are equally tight.
    return std::fabs(k->RadioFinal - RadioInicial) < ToleranciaRadiosEje() ? 1 : 0;
}

int EtClotoide::VieneDeCurva(EtCurva* c)
{
    if (RadioInicial == 0.0)
        return 1;
    return std::fabs(c->RadioConSigno() - RadioInicial) < ToleranciaRadiosEje() ? 1 : 0;
}

int EtClotoide::ContinuaEnClotoide(EtClotoide* k)
{
    if (RadioFinal == 0.0)
        return 1;
    return std::fabs(RadioFinal - k->RadioInicial) < ToleranciaRadiosEje() ? 1 : 0;
}

int EtClotoide::ContinuaEnCurva(EtCurva* c)
{
    if (RadioFinal == 0.0)
        return 1;
    return std::fabs(RadioFinal - c->RadioConSigno()) < ToleranciaRadiosEje() ? 1 : 0;
}

int EtClotoide::ComprobarVecinos()
{
    const int i = IndiceEnPropietaria();
    const int n = NumEnPropietaria();
    if (i < 0)
        return 0;
    if (i == 0 || i == n - 1)
        return 1;
    const int antes = TipoEnPropietaria(i - 1), despues = TipoEnPropietaria(i + 1);
    // A clothoid between two straights or between two clothoids is refused here, before the
    // patterns are tried.
    if (antes == despues && (antes == TIPO_RECTA || antes == TIPO_CLOTOIDE))
        return 0;
    // Accepts only the full group straight, clothoid, arc, clothoid, straight. In a list of just
    // those five, index 1 passes here and index 3 passes the mirrored test below.
    if (antes == TIPO_RECTA && despues == TIPO_CURVA && i + 3 < n)
        return TipoEnPropietaria(i + 2) == TIPO_CLOTOIDE && TipoEnPropietaria(i + 3) == TIPO_RECTA ? 1 : 0;
    if (despues == TIPO_RECTA && antes == TIPO_CURVA && i - 3 >= 0)
        return TipoEnPropietaria(i - 2) == TIPO_CLOTOIDE && TipoEnPropietaria(i - 3) == TIPO_RECTA ? 1 : 0;
    return 0;
}

int EtClotoide::EsPrimeraDeVertice() const
{
    const int i = IndiceEnPropietaria();
    const int n = NumEnPropietaria();
    // The bounds guard the look at i - 1 and i + 2. In straight, clothoid, clothoid, straight,
    // index 1 is the first and index 2 is what EsSegundaDeVertice accepts.
    if (i <= 0 || i + 2 >= n)
        return 0;
    return TipoEnPropietaria(i - 1) == TIPO_RECTA && TipoEnPropietaria(i + 1) == TIPO_CLOTOIDE &&
                   TipoEnPropietaria(i + 2) == TIPO_RECTA
               ? 1
               : 0;
}

int EtClotoide::EsSegundaDeVertice() const
{
    const int i = IndiceEnPropietaria();
    const int n = NumEnPropietaria();
    if (i <= 1 || i + 1 >= n)
        return 0;
    return TipoEnPropietaria(i - 2) == TIPO_RECTA && TipoEnPropietaria(i - 1) == TIPO_CLOTOIDE &&
                   TipoEnPropietaria(i + 1) == TIPO_RECTA
               ? 1
               : 0;
}

int EtClotoide::CambiarLongitudContinua(double longitud)
{
    // The change is handed to the owning alignment; a clothoid without an owner answers 0 and
    // stays as it is. MoverPunto and CambiarAzimutContinuo work the same way.
    return Propietaria == nullptr ? 0 : Propietaria->CambiarLongitudClotoide(longitud, this, 0);
}

int EtClotoide::MoverPunto(const Punto3D& p)
{
    return Propietaria == nullptr ? 0 : Propietaria->MoverElemento(p, this);
}

int EtClotoide::CambiarAzimutContinuo(double azimut)
{
    return Propietaria == nullptr ? 0 : Propietaria->GirarElemento(azimut, this);
}

// ---------------------------------------------------------------------------
// Parallel, division, records and listing.

ElementoTrazado* EtClotoide::NuevoParalelo(double desplazamiento) const
{
    // The caller owns the new clothoid. A positive offset moves it to the right, Azimut + 100 gon,
    // where the centre of a positive radius lies, so that radius shrinks by the offset.
    auto* k = new EtClotoide(this);
    if (desplazamiento == 0.0)
        return k;
    const double s = desplazamiento > 0.0 ? 1.0 : -1.0;
    const Punto3D inicio = Desplazado(PuntoInicial, std::fabs(desplazamiento), (Azimut + s * 100.0) * GON_A_RADIANES,
                                      PuntoInicial.z);
    const double ri = RadioInicial == 0.0 ? 0.0 : RadioInicial - desplazamiento;
    const double rf = RadioFinal == 0.0 ? 0.0 : RadioFinal - desplazamiento;
    // The parameter keeps the tangent angle of the curved end: the end for an
    // entry transition, the start for an exit one.
    double a = Parametro;
    // The tangent angle is A²/(2R²), so A must scale with R. For A = 100, radius 200 and offset
    // 10, the new values are 95 and 190, the length is 47.5 and the angle stays 0.125 rad.
    if (RadioFinal != 0.0)
        a = Parametro * std::fabs(rf) / std::fabs(RadioFinal);
    else if (RadioInicial != 0.0)
        a = Parametro * std::fabs(ri) / std::fabs(RadioInicial);
    k->Definir(inicio, Azimut, ri, rf, a);
    return k;
}

ElementoTrazado* EtClotoide::DividirEn(double d)
{
    if (d < 0.0 || d > Longitud)
        return nullptr;
    // This object keeps the part before d, and the caller owns the returned rest. With A = 100
    // from straight to radius 200, a cut at 25 gives radius 400 there and two pieces of 25.
    auto* resto = new EtClotoide(*this);
    Punto3D p;
    // The point, azimuth, radius and old end radius must be taken before Definir shortens this
    // clothoid, since it overwrites what they are computed from.
    PuntoADistancia(d, &p);
    const double a = AzimutADistancia(d);
    const double r = RadioADistancia(d);
    const double rf = RadioFinal;
    Definir(PuntoInicial, Azimut, RadioInicial, r, Parametro);
    resto->Definir(p, a, r, rf, Parametro);
    return resto;
}

VerticeEje* EtClotoide::ExportarRegistro(VerticeEje* r, int sentido)
{
    *r = VerticeEje();
    r->Tipo = VERTICE_CLOTOIDE;
    r->Pk = 0.0;
    r->Longitud = Longitud;
    r->Parametro = Parametro;
    Punto3D p = PuntoInicial;
    double azimut = Azimut;
    double radio = RadioFinal;
    // Below 1 the record describes the travel from the end back to the start, so the azimuth is
    // reversed. Its radius is 0 because an entry clothoid run backwards ends straight. The start
    // radius is not recorded in either direction.
    if (sentido < 1) {
        CalcularPuntoFinal(&p);
        azimut = NormalizarAngulo(AzimutFinal() + 200.0);
        radio = 0.0;
    }
    r->X = p.x;
    r->Y = p.y;
    r->Z = p.z;
    r->Azimut = azimut;
    r->Radio = radio;
    return r;
}

int EtClotoide::CargarRegistro(const VerticeEje& r)
{
    // The fields are filled whatever the type is; the result only says whether the record was a
    // clothoid. The start is taken as straight, so any other start radius has to be set
    // afterwards, for example with AsignarRadioInicial.
    ElementoTrazado::CargarRegistro(r);
    RadioFinal = r.Radio;
    Parametro = r.Parametro;
    RadioInicial = 0.0;
    return r.Tipo == VERTICE_CLOTOIDE ? 1 : 0;
}

int EtClotoide::EscribirListado(std::FILE* f)
{
    // A stream already in error gets no line and the answer is 0.
    if (std::ferror(f))
        return 0;
    std::fprintf(f, "%s %8.3lf %12.3lf %12.3lf %12.3lf\n", "Clotoide", Azimut, RadioInicial, RadioInicial, Parametro);
    return 1;
}

// ---------------------------------------------------------------------------
// Transition quantities.

namespace {

double RadioCurvo(const EtClotoide& k)
{
    // The radius at the end away from the straight, without its sign.
    return std::fabs(k.CurvaturaCreciente() ? k.ObtenerRadioFinal() : k.ObtenerRadioInicial());
}

} // namespace

double EtClotoide::AbscisaCentro() const
{
    // These quantities take Longitud as the distance from the origin, so they fit a clothoid with
    // one straight end. For A = 100 and radius 200 the centre lies 49.922 - 24.935 = 24.987 along
    // the tangent, about half the length.
    return AbscisaLocal(Longitud) - RadioCurvo(*this) * std::sin(AnguloTangente(Longitud));
}

double EtClotoide::Retranqueo() const
{
    // How far the arc is shifted in from the tangent to make room for the clothoid: in the same
    // case 2.081 - 1.560 = 0.521.
    return OrdenadaLocal(Longitud) - (1.0 - std::cos(AnguloTangente(Longitud))) * RadioCurvo(*this);
}

double EtClotoide::TangenteCorta() const
{
    // Needs a tangent angle other than 0, since its sine is the divisor. In the same case it gives
    // 16.69, and TangenteLarga 33.36.
    return OrdenadaLocal(Longitud) / std::sin(AnguloTangente(Longitud));
}

double EtClotoide::TangenteLarga() const
{
    return AbscisaLocal(Longitud) - std::cos(AnguloTangente(Longitud)) * TangenteCorta();
}

double EtClotoide::DistanciaCentroTangente() const
{
    return RadioCurvo(*this) + Retranqueo();
}

void EtClotoide::CentroCurva(Punto3D* punto) const
{
    // The centre lies square to the curved end, at a distance of its radius; the signed radius as
    // offset picks the side.
    if (CurvaturaDecreciente())
        PuntoDesplazado(0.0, RadioInicial, punto);
    else
        PuntoDesplazado(CalcularLongitud(), RadioFinal, punto);
}

void EtClotoide::Vertice(Punto3D* punto) const
{
    // The end tangents meet ahead of the start: at the long tangent when the clothoid begins
    // straight, at the short one when it begins curved.
    const double t = CurvaturaCreciente() ? TangenteLarga() : TangenteCorta();
    *punto = Desplazado(PuntoInicial, t, Azimut * GON_A_RADIANES, 0.0);
}

// ---------------------------------------------------------------------------
// Free functions.

double LongitudDesdeOrigen(double radio, double parametro)
{
    // A straight end is the origin itself, hence 0; this also keeps the division away from a
    // radius of 0.
    return std::fabs(radio) < RADIO_NULO ? 0.0 : parametro * parametro / std::fabs(radio);
}

double RadioEnLongitud(double parametro, double s)
{
    return s > 0.0 ? parametro * parametro / s : 0.0;
}

int SonClotoidesIguales(const EtClotoide* a, const EtClotoide* b)
{
    const Punto3D pa = a->ObtenerPuntoInicial(), pb = b->ObtenerPuntoInicial();
    const double t = TOLERANCIA_COMPARACION;
    return DistanciaPlana(&pa, &pb) <= t && std::fabs(a->ObtenerAzimut() - b->ObtenerAzimut()) <= t &&
                   std::fabs(a->ObtenerLongitud() - b->ObtenerLongitud()) <= t &&
                   std::fabs(a->ObtenerRadioFinal() - b->ObtenerRadioFinal()) <= t &&
                   std::fabs(a->ObtenerParametro() - b->ObtenerParametro()) <= t
               ? 1
               : 0;
}

double AbscisaEnRadio(double radio, double parametro)
{
    // The constructor works out the length, without which AbscisaLocal would see an angle of 0.
    const EtClotoide k(radio, parametro);
    return k.AbscisaLocal(LongitudDesdeOrigen(radio, parametro));
}

double OrdenadaEnRadio(double radio, double parametro)
{
    const EtClotoide k(radio, parametro);
    return k.OrdenadaLocal(LongitudDesdeOrigen(radio, parametro));
}

double AbscisaRelativa(double t)
{
    // The abscissa divided by the radius at that point, using s = 2·t·R: t = 0.125 gives 0.24961,
    // which at radius 200 is 49.92.
    return 2.0 * t - 2.0 * std::pow(t, 3) / 10.0 + 2.0 * std::pow(t, 5) / 216.0 - 2.0 * std::pow(t, 7) / 9360.0 +
           2.0 * std::pow(t, 9) / 685440.0;
}

double OrdenadaRelativa(double t)
{
    return 2.0 * t * t / 3.0 - 2.0 * std::pow(t, 4) / 42.0 + 2.0 * std::pow(t, 6) / 1320.0 -
           2.0 * std::pow(t, 8) / 75600.0 + 2.0 * std::pow(t, 10) / 6894720.0;
}

double AbscisaCentroTau(double t, double radio)
{
    return (AbscisaRelativa(t) - std::sin(t)) * std::fabs(radio);
}

double RetranqueoTau(double t, double radio)
{
    // The same shift as Retranqueo, but from the tangent angle and the radius, so no clothoid
    // object is needed.
    return (std::cos(t) + OrdenadaRelativa(t) - 1.0) * std::fabs(radio);
}

int ResolverAnguloClotoide(double a, double b, double* t)
{
    // Bisection for the angle at which cos(x) + sy - 1 equals a/b, the form of RetranqueoTau
    // divided by the radius; b must not be 0. It relies on f growing with x, since f >= 0 lowers
    // the upper bound.
    double lo = 0.0, hi = 2.0 * PI;
    double x = 1.5708963267948965;
    double f = 0.0;
    for (int i = 0; i < 100; ++i) {
        double sx, sy;
        SerieClotoide(x, &sx, &sy);
        f = std::cos(x) + sy - 1.0 - a / b;
        if (std::fabs(f) < 0.00001) {
            *t = x;
            return 1;
        }
        if (f >= 0.0)
            hi = x;
        else
            lo = x;
        x = (lo + hi) / 2.0;
    }
    *t = x;
    // After 100 halvings a looser limit decides on the last f computed. *t is written even when
    // the answer is 0, so the result must be checked before using it.
    return std::fabs(f) < 0.0001 ? 1 : 0;
}
