/*
 * A Formar method takes the names from a field-book reading, looks the points up in the bases list
 * and fills observado, calculado and sigma. Discrepancia and FormarFila work from what it stored,
 * so they have a meaning only after Formar has answered 1. An angle is built from two directions
 * already formed instead of from a reading. A base's index in the list fixes its columns in the
 * matrix, so the list must keep its order while rows are being filled.
 */
#include "calc/Ecuacion.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "data/ConsultasLevantamiento.h"
#include "geometria/Geometria.h"

namespace {

void CopiarNombre(char* destino, const char* origen)
{
    std::snprintf(destino, LONGITUD_NOMBRE_ECUACION, "%s", origen);
}

// Coordinates of the point named `nombre`; 0 when the list has none.
int BuscarPunto(const char* nombre, Vector<Bse_t>* puntos, Punto3D* p)
{
    int i;
    if (!BuscarBaseEnVector(nombre, *puntos, i))
        return 0;
    const Bse_t& b = (*puntos)[i];
    p->x = b.x;
    p->y = b.y;
    p->z = b.z;
    return 1;
}

// Squared plan distance; the direction and angle rows divide by it as it is, other callers take
// the root.
double DistanciaPlana2(const Punto3D& a, const Punto3D& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// A direction misclosure brought into [-200, 200] gon; exactly +-200 stays.
double EnvolverDiferencia(double w)
{
    // One turn is enough because both directions lie within one circle: 399.9985 becomes -0.0015.
    if (w > 200.0)
        w -= 400.0;
    if (w < -200.0)
        w += 400.0;
    return w;
}

} // namespace

// ---- Shared pieces ----------------------------------------------------------

Ecuacion::Ecuacion() : estacion{}, objetivo{}, observado(0.0), calculado(0.0), sigma(0.0), lectura(nullptr) {}

Ecuacion::Ecuacion(const Lev_t* l) : Ecuacion()
{
    TomarNombres(l);
}

// The names are copied before they are compared, so after a 0 they hold the refused pair while
// `lectura` is unchanged.
int Ecuacion::TomarNombres(const Lev_t* l)
{
    CopiarNombre(estacion, l->estacion);
    CopiarNombre(objetivo, l->nombre);
    if (MismoPunto(estacion, objetivo))
        return 0;
    lectura = l;
    return 1;
}

int Ecuacion::CoordenadasExtremos(Vector<Bse_t>* puntos, Punto3D* e, Punto3D* o) const
{
    *e = Punto3D{};
    if (!BuscarPunto(estacion, puntos, e))
        return 0;
    *o = Punto3D{};
    return BuscarPunto(objetivo, puntos, o);
}

// Negating both values also negates observed minus computed; names and sigma stay.
void Ecuacion::Invertir()
{
    observado = -observado;
    calculado = -calculado;
}

// Direction matters here: A to B and B to A are different equations. The values are not compared.
bool Ecuacion::operator==(const Ecuacion& otra) const
{
    return MismoPunto(estacion, otra.estacion) && MismoPunto(objetivo, otra.objetivo);
}

// Matrix columns count from 1 and list indices from 0: with two unknowns per point, the base at
// index 3 owns columns 7 and 8. A name not in the list leaves the row untouched.
void ColocarCoeficientes(const char* nombre, Vector<Bse_t>* puntos, Matriz* A, int fila, double a1,
                         double a2, int u)
{
    int p;
    if (!BuscarBaseEnVector(nombre, *puntos, p))
        return;
    (*A)(fila, u * p + 1) = a1;
    (*A)(fila, u * p + 2) = a2;
}

void ColocarCoeficiente(const char* nombre, Vector<Bse_t>* puntos, Matriz* A, int fila, double a)
{
    int p;
    if (BuscarBaseEnVector(nombre, *puntos, p))
        (*A)(fila, p + 1) = a;
}

double PrecisionDistancia(double d)
{
    // At 1000 m the ppm part is 0.005, which with the centring gives about 0.0071 m.
    double ppm = 5.0 * d / 1000000.0;
    return std::sqrt(SIGMA_CENTRADO * SIGMA_CENTRADO + ppm * ppm);
}

double AnguloEntre(double a, double b)
{
    // Both directions must lie within one turn: from 390 to 10 gon, 10 becomes 410 and the angle
    // is 20.
    if (a > b)
        b += 400.0;
    return b - a;
}

bool MismoPunto(const char* a, const char* b)
{
    for (; *a && *b; a++, b++)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // True only when both names ended together, so "P1" does not match "P10".
    return *a == *b;
}

int CompararObservado(const Ecuacion& a, const Ecuacion& b)
{
    return b.observado < a.observado ? 1 : 0;
}

// ---- Distance ---------------------------------------------------------------

int EcuacionDistancia::Formar(const Lev_t* l, Vector<Bse_t>* puntos)
{
    // A distance of 0 means that none was measured, so there is no equation to form.
    if (l->distancia == 0.0)
        return 0;
    if (!TomarNombres(l))
        return 0;
    int i;
    if (!BuscarBaseEnVector(estacion, *puntos, i))
        return 0;
    double k = (*puntos)[i].factorEscala;
    // The horizontal distance scaled by the station's factor along the slope.
    double dh = CalcularDesnivelLectura(*l, l->alturaAparato, 0);
    double d = l->distancia;
    CorregirDistanciaPorFactor(dh, k, d);
    observado = d;
    Punto3D s, t;
    if (!CoordenadasExtremos(puntos, &s, &t))
        return 0;
    calculado = std::sqrt(DistanciaPlana2(s, t));
    sigma = PrecisionDistancia(observado);
    return 1;
}

double EcuacionDistancia::Discrepancia() const
{
    return observado - calculado;
}

int EcuacionDistancia::FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int u) const
{
    Punto3D s, t;
    if (!CoordenadasExtremos(puntos, &s, &t))
        return 0;
    // Derivatives of the distance with respect to the station, with the observed length as
    // divisor: from (0, 0) to (30, 40) at 50 m they are -0.6 and -0.8. After Invertir the divisor
    // is negative, so the row changes sign along with the discrepancy.
    ColocarCoeficientes(estacion, puntos, A, fila, (s.x - t.x) / observado, (s.y - t.y) / observado, u);
    return 1;
}

// ---- Direction --------------------------------------------------------------

int EcuacionAzimut::Formar(const Lev_t* l, Vector<Bse_t>* puntos, double correccion)
{
    if (!TomarNombres(l))
        return 0;
    correccionOrientacion = correccion;
    // The raw reading is kept and the correction is added only in Discrepancia; angles subtract
    // two raw readings, where a common orientation cancels.
    observado = l->horizontal;
    Punto3D s, t;
    if (!CoordenadasExtremos(puntos, &s, &t))
        return 0;
    calculado = CalcularAzimut(&s, &t);
    sigma = SIGMA_DIRECCION;
    return 1;
}

double EcuacionAzimut::Discrepancia() const
{
    // A corrected direction of 0.0010 against an azimuth of 399.9995 differs by -399.9985, which
    // wraps to 0.0015 gon, or 15 units.
    return EnvolverDiferencia(NormalizarAngulo(observado + correccionOrientacion) - calculado) * 10000.0;
}

int EcuacionAzimut::FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int u) const
{
    Punto3D s, t;
    if (!CoordenadasExtremos(puntos, &s, &t))
        return 0;
    double d2 = DistanciaPlana2(s, t);
    // For a target 100 m due north the x coefficient is about -6366 units per metre: moving the
    // station 1 cm east turns the azimuth by about -64 units.
    ColocarCoeficientes(estacion, puntos, A, fila, (s.y - t.y) * UNIDADES_POR_RADIAN / d2,
                        -(s.x - t.x) * UNIDADES_POR_RADIAN / d2, u);
    return 1;
}

// ---- Angle ------------------------------------------------------------------

EcuacionAngular::EcuacionAngular() : objetivo2{} {}

int EcuacionAngular::CoordenadasExtremos(Vector<Bse_t>* puntos, Punto3D* e, Punto3D* o,
                                         Punto3D* o2) const
{
    // The qualified call is needed because this overload hides the base class's version.
    if (!Ecuacion::CoordenadasExtremos(puntos, e, o))
        return 0;
    *o2 = Punto3D{};
    return BuscarPunto(objetivo2, puntos, o2);
}

// Both directions must come from the same station: only the first one's station and reading are
// taken.
int EcuacionAngular::Formar(const EcuacionAzimut& primera, const EcuacionAzimut& segunda,
                            Vector<Bse_t>* puntos)
{
    CopiarNombre(estacion, primera.estacion);
    CopiarNombre(objetivo, primera.objetivo);
    CopiarNombre(objetivo2, segunda.objetivo);
    lectura = primera.lectura;
    Punto3D p1, p2, p3;
    if (!CoordenadasExtremos(puntos, &p1, &p2, &p3))
        return 0;
    // The half turn is added to both azimuths, so it cancels in the angle.
    calculado = AnguloEntre(NormalizarAngulo(CalcularAzimut(&p1, &p2) + 200.0),
                            NormalizarAngulo(CalcularAzimut(&p1, &p3) + 200.0));
    observado = AnguloEntre(primera.observado, segunda.observado);
    double d12 = std::sqrt(DistanciaPlana2(p1, p2));
    double d13 = std::sqrt(DistanciaPlana2(p1, p3));
    double d23 = std::sqrt(DistanciaPlana2(p2, p3));
    // These distances are divisors in the sigma below and in the row, so coincident points cannot
    // form an angle.
    if (d12 == 0.0 || d13 == 0.0 || d23 == 0.0)
        return 0;
    double s1 = SIGMA_CENTRADO * d23 / (d12 * d13) * UNIDADES_POR_RADIAN;  // station centring
    double s2 = SIGMA_CENTRADO * std::sqrt(d12 * d12 + d13 * d13) / (d12 * d13) * UNIDADES_POR_RADIAN;
    // Station centring, target centring and two direction readings combine as independent errors:
    // with both targets at 100 m and a right angle, s1 and s2 are about 45 each and sigma about 64
    // units.
    sigma = std::sqrt(s1 * s1 + s2 * s2 + 2.0 * SIGMA_DIRECCION * SIGMA_DIRECCION);
    return 1;
}

double EcuacionAngular::Discrepancia() const
{
    return EnvolverDiferencia(observado - calculado) * 10000.0;
}

int EcuacionAngular::FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int u) const
{
    Punto3D p1, p2, p3;
    if (!CoordenadasExtremos(puntos, &p1, &p2, &p3))
        return 0;
    // Squared distances, unlike the d12 and d13 of Formar. Each coefficient is the second
    // azimuth's derivative less the first one's.
    double d12 = DistanciaPlana2(p1, p2);
    double d13 = DistanciaPlana2(p1, p3);
    double a1 = ((p2.y - p1.y) / d12 - (p3.y - p1.y) / d13) * UNIDADES_POR_RADIAN;
    double a2 = ((p1.x - p2.x) / d12 - (p1.x - p3.x) / d13) * UNIDADES_POR_RADIAN;
    ColocarCoeficientes(estacion, puntos, A, fila, a1, a2, u);
    return 1;
}

bool EcuacionAngular::operator==(const EcuacionAngular& otra) const
{
    bool mismos = MismoPunto(estacion, otra.estacion) && MismoPunto(objetivo, otra.objetivo) &&
                  MismoPunto(objetivo2, otra.objetivo2);
    bool cruzados = MismoPunto(objetivo, otra.objetivo2) && MismoPunto(objetivo2, otra.objetivo);
    return mismos || cruzados;
}

// ---- Height difference ------------------------------------------------------

int EcuacionVertical::Formar(const Lev_t* l, Vector<Bse_t>* puntos)
{
    if (!TomarNombres(l))
        return 0;
    Punto3D s, t;
    if (!CoordenadasExtremos(puntos, &s, &t))
        return 0;
    calculado = t.z - s.z;
    double h0 = std::sqrt(DistanciaPlana2(s, t));
    // A reading without a distance gives its height difference along the plan
    // distance between the current points; from a distance of 0 it would be
    // the instrument height less the target height whatever the zenith angle.
    // A second-face reading is taken as its first-face equivalent, whose
    // height difference has the sign of the line of sight.
    Lev_t primeraCara = *l;
    if (primeraCara.distancia == 0.0)
        primeraCara.distancia = h0;
    // A second-face reading of 290 gon becomes 110.
    if (primeraCara.vertical > 200.0)
        primeraCara.vertical = 400.0 - primeraCara.vertical;
    observado = CalcularDesnivelLectura(primeraCara, l->alturaAparato, 0);

    double sV = std::sqrt(2.0 * SIGMA_DIRECCION * SIGMA_DIRECCION) / UNIDADES_POR_RADIAN;  // radians
    double V = l->vertical * GON_A_RADIANES;
    // In the second face the sine is negative, hence the absolute value.
    double S = l->distancia != 0.0 ? std::fabs(l->distancia / std::sin(V)) : h0;  // slope distance
    double sS = PrecisionDistancia(S);
    double cosV = std::cos(V), sinV = std::sin(V);
    // The distance error counts through the cosine and the angle error through the sine: on a
    // level 100 m sight the angle gives 1.1 mm, the two heights 1 mm each, and sigma is about 1.8
    // mm.
    sigma = std::sqrt(cosV * cosV * sS * sS + S * S * sinV * sinV * sV * sV + SIGMA_ALTURA * SIGMA_ALTURA +
                      SIGMA_ALTURA * SIGMA_ALTURA);
    return 1;
}

double EcuacionVertical::Discrepancia() const
{
    return observado - calculado;
}

int EcuacionVertical::FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int) const
{
    // One unknown per point, the height, whatever the caller's count.
    ColocarCoeficiente(estacion, puntos, A, fila, -1.0);
    return 1;
}

// With the station at 100 and 2.5 observed it answers 102.5 for the target; inverted, it goes from
// the target back to 100. A point not in the list gives 0.0, which looks the same as a real height
// of 0.
double EcuacionVertical::CotaExtremo(Vector<Bse_t>* puntos, int invertir) const
{
    // `invertir` flips the stored flag, so both set together cancel out.
    int bandera = invertir ? !invertida : invertida;
    Punto3D p;
    if (!bandera)
        return BuscarPunto(estacion, puntos, &p) ? p.z + observado : 0.0;
    return BuscarPunto(objetivo, puntos, &p) ? p.z - observado : 0.0;
}
