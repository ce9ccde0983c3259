#include "instrument/CInterInvCalculo.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "calc/ProyeccionUTM.h"
#include "calc/Red.h"
#include "calc/ReduccionObservaciones.h"
#include "geometria/Geometria.h"

namespace {

constexpr int BLOQUE_CALCULO = 128;
// Triple solutions farther than this from the mean of the others are dropped, metres.
constexpr double DISPERSION_MAXIMA = 0.01;
// Cotangent standing in for an infinite one.
constexpr double COTANGENTE_INFINITA = 9e9;
// Band around the danger circle, as (squared metres) / radius.
constexpr double TOLERANCIA_CIRCULO_PELIGROSO = 0.0005;

} // namespace

// ---- Helpers ----------------------------------------------------------------

double DesnivelDistanciaCenital(double d, double V)
{
    // The reduction's height difference: a level sight nudged off 100 or 300
    // gon, and a second-face zenith angle taken as its first-face equivalent
    // (as it stood, a second-face reading gave the height difference with the
    // wrong sign).
    return CalcularDesnivel(d, V);
}

double Cotangente(double x)
{
    double t = std::tan(x);
    if (t == 0.0)
        return CalcularSigno(x) * COTANGENTE_INFINITA;
    return 1.0 / t;
}

int CircunferenciaTresBases(const Punto3D* a, const Punto3D* b, const Punto3D* c, Punto3D* centro,
                            double* radio)
{
    double a1 = 2 * a->x - 2 * c->x, b1 = 2 * a->y - 2 * c->y;
    double u = c->x * c->x + c->y * c->y - a->x * a->x - a->y * a->y;
    double a2 = 2 * a->x - 2 * b->x, b2 = 2 * a->y - 2 * b->y;
    double v = b->x * b->x + b->y * b->y - a->x * a->x - a->y * a->y;
    double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < TOLERANCIA_COMPARACION)
        return 0;
    double x = (v * b1 - u * b2) / det;
    if (std::fabs(b1) < 0.00001)
        return 0;
    *centro = Punto3D{x, (-u - a1 * x) / b1, 0.0};
    *radio = std::hypot(a->x - centro->x, a->y - centro->y);
    return 1;
}

int EnCirculoPeligroso(const Punto3D* a, const Punto3D* b, const Punto3D* c, const Punto3D* p)
{
    Punto3D centro;
    double R;
    if (!CircunferenciaTresBases(a, b, c, &centro, &R))
        return 1;
    double dx = p->x - centro.x, dy = p->y - centro.y;
    return std::fabs(dx * dx + dy * dy - R * R) < TOLERANCIA_CIRCULO_PELIGROSO * R ? 1 : 0;
}

// ---- CComb ------------------------------------------------------------------

int CComb::CalcularMedia()
{
    double sx = 0.0, sy = 0.0;
    int n = 0;
    for (int i = 0; i < NumElementos(); i++) {
        if (Elemento(i).activa) {
            sx += Elemento(i).x;
            sy += Elemento(i).y;
            n++;
        }
    }
    mediaX = n ? sx / n : 0.0;
    mediaY = n ? sy / n : 0.0;
    double sd = 0.0;
    for (int i = 0; i < NumElementos(); i++) {
        Comb_t& c = Elemento(i);
        c.distancia = std::hypot(c.x - mediaX, c.y - mediaY);
        if (c.activa)
            sd += c.distancia;
    }
    distanciaMedia = n ? sd / n : 0.0;
    return n ? 1 : 0;
}

int CComb::RechazarDispersas()
{
    ActivarTodas();
    CalcularMedia();
    double d;
    int i;
    while ((i = MasAlejada(&d)) >= 0 && d > DISPERSION_MAXIMA) {
        Elemento(i).activa = 0;
        CalcularMedia();
    }
    return NumActivas();
}

void CComb::ActivarTodas()
{
    for (int i = 0; i < NumElementos(); i++)
        Elemento(i).activa = 1;
}

void CComb::DesactivarTodas()
{
    for (int i = 0; i < NumElementos(); i++)
        Elemento(i).activa = 0;
}

int CComb::NumActivas()
{
    int n = 0;
    for (int i = 0; i < NumElementos(); i++)
        n += Elemento(i).activa ? 1 : 0;
    return n;
}

int CComb::MasAlejada(double* distancia)
{
    int mas = -1;
    for (int i = 0; i < NumElementos(); i++) {
        const Comb_t& c = Elemento(i);
        if (c.activa && (mas < 0 || c.distancia > *distancia)) {
            mas = i;
            *distancia = c.distancia;
        }
    }
    return mas;
}

// ---- The calculation list ---------------------------------------------------

CInterInvCalculo::CInterInvCalculo()
    : nombreEstacion{},
      alturaAparato(0.0),
      proyeccionUTM(0),
      factorEscala(1.0),
      huso(30),
      metodo(INVERSA_DIRECCIONES_DISTANCIAS),
      lecturasCalculo(BLOQUE_CALCULO),
      basesCalculo(BLOQUE_CALCULO),
      marcasCalculo(BLOQUE_CALCULO)
{
}

int CInterInvCalculo::NumPlanimetria()
{
    int n = 0;
    for (int i = 0; i < marcasCalculo.NumElementos(); i++)
        n += marcasCalculo[i].planimetria ? 1 : 0;
    return n;
}

int CInterInvCalculo::NumAltimetria()
{
    int n = 0;
    for (int i = 0; i < marcasCalculo.NumElementos(); i++)
        n += marcasCalculo[i].altimetria ? 1 : 0;
    return n;
}

void CInterInvCalculo::FiltrarPlanimetria()
{
    Filtrar(&Cal_t::planimetria);
}

void CInterInvCalculo::FiltrarAltimetria()
{
    Filtrar(&Cal_t::altimetria);
}

// Removes the readings and bases whose mark is 0; the marks keep their
// length until the list is restored.
void CInterInvCalculo::Filtrar(int32_t Cal_t::*marca)
{
    // From the last entry down, so that the indices of the marks still apply.
    for (int i = marcasCalculo.NumElementos() - 1; i >= 0; i--) {
        if (!(marcasCalculo[i].*marca) && i < lecturasCalculo.NumElementos()) {
            lecturasCalculo.Eliminar(i, 1);
            basesCalculo.Eliminar(i, 1);
        }
    }
}

void CInterInvCalculo::GuardarCalculo(Vector<Bse_t>& bases, Vector<Lev_t>& lecturas)
{
    bases = basesCalculo;
    lecturas = lecturasCalculo;
}

void CInterInvCalculo::RestaurarCalculo(const Vector<Bse_t>& bases, const Vector<Lev_t>& lecturas)
{
    basesCalculo = bases;
    lecturasCalculo = lecturas;
}

int CInterInvCalculo::CalcularCotaEstacion(double* z, const Vector<int>& indices)
{
    int n = indices.NumElementos();
    if (n == 0)
        return 0;
    double suma = 0.0;
    for (int k = 0; k < n; k++) {
        int i = indices[k];
        if (i < 0 || i >= lecturasCalculo.NumElementos() || i >= basesCalculo.NumElementos())
            return 0;
        const Lev_t& l = lecturasCalculo[i];
        suma += basesCalculo[i].z - (DesnivelDistanciaCenital(l.distancia, l.vertical) + alturaAparato -
                                     l.alturaPrisma);
    }
    *z = suma / n;
    return 1;
}

// ---- Closed forms -----------------------------------------------------------

int CInterInvCalculo::ResolverTrio(int a, int b, int c, Punto3D* punto, int* ok)
{
    *ok = 0;
    int n = basesCalculo.NumElementos();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n || a >= lecturasCalculo.NumElementos() ||
        b >= lecturasCalculo.NumElementos() || c >= lecturasCalculo.NumElementos())
        return 0;
    const Bse_t &A = basesCalculo[a], &B = basesCalculo[b], &C = basesCalculo[c];
    if (MismoPunto(A.nombre, B.nombre) || MismoPunto(A.nombre, C.nombre) || MismoPunto(B.nombre, C.nombre))
        return 0;
    double tA = NormalizarAngulo(lecturasCalculo[a].horizontal);
    double tB = NormalizarAngulo(lecturasCalculo[b].horizontal);
    double tC = NormalizarAngulo(lecturasCalculo[c].horizontal);
    double alfa = (tB - tA) * GON_A_RADIANES, beta = (tC - tA) * GON_A_RADIANES;
    double ca = Cotangente(alfa), cb = Cotangente(beta);
    double w = (B.y - A.y) * ca - (C.y - A.y) * cb + (B.x - C.x);
    if (std::fabs(w) < TOLERANCIA_COMPARACION)
        return 0;
    double theta = std::atan(((B.x - A.x) * ca - (C.x - A.x) * cb - (B.y - C.y)) / w);
    double k1 = Cotangente(theta + alfa), k2 = Cotangente(theta);
    double K = k1 - k2;
    if (std::fabs(K) < TOLERANCIA_COMPARACION)
        return 0;
    double dx = ((B.x - A.x) * k1 - (B.y - A.y)) / K;
    *punto = Punto3D{A.x + dx, A.y + dx * k2, 0.0};
    Punto3D pa = PosicionDeBase(A), pb = PosicionDeBase(B), pc = PosicionDeBase(C);
    if (EnCirculoPeligroso(&pa, &pb, &pc, punto))
        return 0;
    *ok = 1;
    return 1;
}

// Two bases: the instrument's own frame (circle readings as azimuths, the
// station at the origin) rotated onto the grid by the azimuth between the
// bases; the station is the mean of the two polar fixes.
Punto3D EstacionDosBases(const Bse_t& a, const Bse_t& b, const Lev_t& l0, const Lev_t& l1)
{
    Punto3D A = PosicionDeBase(a), B = PosicionDeBase(b);
    double alfa = CalcularAzimut(&A, &B);
    double d0 = l0.distancia, d1 = l1.distancia;
    double h0 = l0.horizontal * GON_A_RADIANES, h1 = l1.horizontal * GON_A_RADIANES;
    Punto3D P0{d0 * std::sin(h0), d0 * std::cos(h0), 0.0}, P1{d1 * std::sin(h1), d1 * std::cos(h1), 0.0};
    double omega = NormalizarAngulo(alfa - CalcularAzimut(&P0, &P1));
    double a0 = NormalizarAngulo(l0.horizontal + omega) * GON_A_RADIANES;
    double a1 = NormalizarAngulo(l1.horizontal + omega) * GON_A_RADIANES;
    return Punto3D{((A.x - d0 * std::sin(a0)) + (B.x - d1 * std::sin(a1))) / 2.0,
                   ((A.y - d0 * std::cos(a0)) + (B.y - d1 * std::cos(a1))) / 2.0, 0.0};
}

int CInterInvCalculo::ResolverDosBases(double* x, double* y)
{
    const Lev_t &l0 = lecturasCalculo[0], &l1 = lecturasCalculo[1];
    if (l0.distancia == 0.0 || l1.distancia == 0.0)
        return 0;
    const Punto3D p = EstacionDosBases(basesCalculo[0], basesCalculo[1], l0, l1);
    *x = p.x;
    *y = p.y;
    return 1;
}

int CInterInvCalculo::CalcularAproximada(Bse_t* estacion, int alturas)
{
    CComb soluciones;
    int n = lecturasCalculo.NumElementos();
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++)
            for (int k = j + 1; k < n; k++) {
                Punto3D p;
                int ok;
                if (ResolverTrio(i, j, k, &p, &ok))
                    soluciones.Anadir(Comb_t{p.x, p.y, 0.0, 0.0, 1});
            }
    if (soluciones.NumElementos() == 0)
        return 0;
    soluciones.CalcularMedia();
    soluciones.RechazarDispersas();
    estacion->x = soluciones.mediaX;
    estacion->y = soluciones.mediaY;
    estacion->z = 0.0;
    if (alturas) {
        Vector<int> todas;
        for (int i = 0; i < n; i++)
            todas.Anadir(i);
        CalcularCotaEstacion(&estacion->z, todas);
    }
    return 1;
}

// ---- Least-squares solutions ------------------------------------------------

namespace {

Bse_t RegistroEstacion(const char* nombre, double x, double y, double z)
{
    Bse_t e;
    std::memset(&e, 0, sizeof e);
    std::snprintf(e.nombre, sizeof e.nombre, "%.*s", int(sizeof e.nombre) - 1, nombre);
    e.x = x;
    e.y = y;
    e.z = z;
    e.factorEscala = 1.0;
    return e;
}

// The station first among the points, then every base of the list.
void PrepararRed(Red& red, const Bse_t& estacion, const Vector<Bse_t>& bases)
{
    red.incognitas->Anadir(estacion);
    red.puntos->Anadir(estacion);
    for (int i = 0; i < bases.NumElementos(); i++)
        red.puntos->Anadir(bases[i]);
}

} // namespace

int CInterInvCalculo::ResolverRedPlanimetria(double* x, double* y)
{
    Red red;
    red.Inicializar();
    red.usarDistancias = metodo == INVERSA_DISTANCIAS || metodo == INVERSA_DIRECCIONES_DISTANCIAS;
    red.usarDirecciones = metodo == INVERSA_DIRECCIONES || metodo == INVERSA_DIRECCIONES_DISTANCIAS;
    // The plan position only: the station's height comes from the bases
    // marked for it (ResolverRedAltimetria).
    red.modo = RED_PLANIMETRIA;
    Bse_t estacion = RegistroEstacion(nombreEstacion, 0.0, 0.0, 0.0);
    if (!CalcularAproximada(&estacion, 0))
        return 0;
    PrepararRed(red, estacion, basesCalculo);
    Punto3D e = PosicionDeBase(estacion), b = PosicionDeBase(basesCalculo[0]);
    red.correccionOrientacion =
        NormalizarAngulo(CalcularAzimut(&e, &b) - NormalizarAngulo(lecturasCalculo[0].horizontal));
    red.FormarEcuaciones(&lecturasCalculo);
    if (!red.Ajustar(&lecturasCalculo))
        return 0;
    *x = (*red.puntos)[0].x;
    *y = (*red.puntos)[0].y;
    return 1;
}

// Heights at the plan position already solved, from the height differences
// of the bases marked for altimetry. A network over the height bases alone,
// planimetry and heights together, would first need those bases to place the
// station from their own triples: three height bases on a circle through the
// station (or any set whose triples all fail) would then make the whole
// resection fail, though their height differences fix the height.
int CInterInvCalculo::ResolverRedAltimetria(double x, double y, double* z)
{
    Vector<int> todas;
    for (int i = 0; i < lecturasCalculo.NumElementos(); i++)
        todas.Anadir(i);
    double z0;
    if (!CalcularCotaEstacion(&z0, todas))
        return 0;
    Red red;
    red.Inicializar();
    red.modo = RED_ALTIMETRIA;
    PrepararRed(red, RegistroEstacion(nombreEstacion, x, y, z0), basesCalculo);
    red.FormarEcuaciones(&lecturasCalculo);
    if (!red.Ajustar(&lecturasCalculo))
        return 0;
    *z = (*red.puntos)[0].z;
    return 1;
}

int CInterInvCalculo::CalcularEstacion(ResultadoInversa_t* resultado, int)
{
    Vector<Bse_t> bases(BLOQUE_CALCULO);
    Vector<Lev_t> lecturas(BLOQUE_CALCULO);
    int p = NumPlanimetria();
    GuardarCalculo(bases, lecturas);
    FiltrarPlanimetria();
    double x, y;
    int ok = p == 2 ? ResolverDosBases(&x, &y) : ResolverRedPlanimetria(&x, &y);
    RestaurarCalculo(bases, lecturas);
    if (!ok)
        return 0;
    resultado->x = x;
    resultado->y = y;

    double z = 0.0;
    int a = NumAltimetria();
    FiltrarAltimetria();
    if (a == 1 || a == 2) {
        Vector<int> indices;
        for (int i = 0; i < a; i++) {
            if (lecturasCalculo[i].distancia == 0.0)
                ok = 0;
            indices.Anadir(i);
        }
        ok = ok && CalcularCotaEstacion(&z, indices);
    } else if (a >= 3) {
        ok = ResolverRedAltimetria(x, y, &z);
    }
    RestaurarCalculo(bases, lecturas);
    if (!ok)
        return 0;
    resultado->z = z;
    return 1;
}

// ---- The whole computation --------------------------------------------------

// The UTM point scale factor at (x, y); 0 when the projection cannot give one.
int CInterInvCalculo::FactorEscalaUTM(double x, double y, double* k)
{
    double longitud, latitud, convergencia;
    ConvertirUTMAGeograficas(x, y, huso, ELIPSOIDE_INVERSA, longitud, latitud, *k, convergencia);
    return *k > 0.0 ? 1 : 0;
}

int CInterInvCalculo::CalcularInversa(ResultadoInversa_t* resultado, Vector<DatosBases_t>* filas)
{
    resultado->x = 0.0;
    resultado->correccion = 0.0;
    resultado->ecmX = resultado->ecmY = resultado->ecmZ = 0.0;
    int p = NumPlanimetria();
    int alturas = NumAltimetria() > 0 ? 1 : 0;
    if (p < 2) {
        MensajeError(2, 6, 46);
        return 0;
    }
    if (!CalcularEstacion(resultado, alturas)) {
        MensajeError(2, 6, 47);
        return 0;
    }
    resultado->escala = factorEscala;

    if (proyeccionUTM || factorEscala != 1.0) {
        // The projection pass: the station again from grid distances.
        if (proyeccionUTM && !FactorEscalaUTM(resultado->x, resultado->y, &resultado->escala)) {
            MensajeError(2, 6, 48);
            return 0;
        }
        Vector<Lev_t> copia = lecturasCalculo;
        for (int i = 0; i < lecturasCalculo.NumElementos(); i++)
            lecturasCalculo[i].distancia *= resultado->escala;
        int ok = CalcularEstacion(resultado, alturas);
        // The list gets its measured distances back whatever the outcome. The
        // marks stay the user's: a base left out for a gross error would
        // otherwise count in the residuals shown and in every later
        // computation, without the user having put it back.
        lecturasCalculo = copia;
        if (!ok || (proyeccionUTM && !FactorEscalaUTM(resultado->x, resultado->y, &resultado->escala))) {
            MensajeError(2, 6, 48);
            return 0;
        }
    } else {
        resultado->escala = 1.0;
    }

    Punto3D estacion{resultado->x, resultado->y, resultado->z};
    Punto3D primera = PosicionDeBase(basesCalculo[0]);
    resultado->correccion =
        NormalizarAngulo(CalcularAzimut(&estacion, &primera) - NormalizarAngulo(lecturasCalculo[0].horizontal));

    // Residuals: each reading reduced from the station against its base.
    double sumaXY[2] = {0.0, 0.0}, sumaZ = 0.0;
    int n = 0, m = 0;
    for (int i = 0; i < lecturasCalculo.NumElementos(); i++) {
        const Lev_t& l = lecturasCalculo[i];
        const Bse_t& b = basesCalculo[i];
        DatosBases_t fila;
        std::snprintf(fila.nombre, sizeof fila.nombre, "%s", b.nombre);
        fila.dX = fila.dY = fila.dZ = fila.dAz = VALOR_AUSENTE;
        Punto3D P;
        CalcularCoordenadasPolares(&P, l.distancia, l.horizontal, l.vertical, &estacion, alturaAparato,
                                   l.alturaPrisma, resultado->correccion, resultado->escala);
        if (marcasCalculo[i].planimetria) {
            fila.dX = P.x - b.x;
            fila.dY = P.y - b.y;
            sumaXY[0] += fila.dX * fila.dX;
            sumaXY[1] += fila.dY * fila.dY;
            n++;
        }
        if (marcasCalculo[i].altimetria) {
            fila.dZ = P.z - b.z;
            sumaZ += fila.dZ * fila.dZ;
            m++;
        }
        Punto3D base = PosicionDeBase(b);
        fila.dAz = CalcularAzimut(&estacion, &base) - CalcularAzimut(&estacion, &P);
        filas->Anadir(fila);
    }
    if (n > 0) {
        resultado->ecmX = std::sqrt(sumaXY[0] / n);
        resultado->ecmY = std::sqrt(sumaXY[1] / n);
    }
    if (m > 0)
        resultado->ecmZ = std::sqrt(sumaZ / m);
    return 1;
}
