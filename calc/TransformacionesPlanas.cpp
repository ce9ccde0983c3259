/*
 * Estimates coordinate maps from point pairs and applies them. The three least-squares estimates
 * follow one path: clear parametrosCalculados, check the active pairs, fill A and K, solve, copy
 * the solution into the members, derive scales and angles, compute residuals and emc, and set the
 * flag last. A failure on the way returns 0 with the flag clear, though the members may already
 * hold new values. CDesplazamiento takes its shift straight from one pair. Transformar does not
 * test the flag.
 */
#include "calc/TransformacionesPlanas.h"

#include <cmath>
#include <vector>

#include "calc/Matriz.h"
#include "geometria/Geometria.h"

namespace {

// Least-squares solution of A x = K; 1 when the normal equations could be
// solved.
int Resolver(const Matriz& A, const Matriz& K, std::vector<double>& x)
{
    const int n = A.Columnas();
    x.assign(n, 0.0);
    std::vector<double> varianzas(n, 0.0);
    Matriz Qxx;
    double sigma0 = 0.0;
    return ResolverMinimosCuadrados(A, K, &Qxx, x.data(), varianzas.data(), &sigma0);
}

// The X row (x, y, 1, 0, 0, 0 | X') and the Y row (0, 0, 0, x, y, 1 | Y') of
// an affine map, from row f on; f moves past them.
void FilasAfin(Matriz& A, Matriz& K, int& f, double x, double y, double X, double Y)
{
    A(f, 1) = x;
    A(f, 2) = y;
    A(f, 3) = 1.0;
    K(f, 1) = X;
    f++;
    A(f, 4) = x;
    A(f, 5) = y;
    A(f, 6) = 1.0;
    K(f, 1) = Y;
    f++;
}

// The affine checks and derived angles shared by Helmert3D and Afin: a and b
// must not vanish (the angles divide by them), nor either axis scale.
template <class T>
int DerivarAfin(T& t)
{
    if (t.a == 0.0 || t.b == 0.0)
        return 0;
    t.escalaX = std::sqrt(t.a * t.a + t.c * t.c);
    t.escalaY = std::sqrt(t.b * t.b + t.d * t.d);
    if (t.escalaX == 0.0 || t.escalaY == 0.0)
        return 0;
    // (a, c) and (b, d) are the images of the x and y axes. With a = 1, b = -1, c = 1, d = 1, g1
    // is 50 gon and g2 is -50, so the axes stand 100 gon apart.
    const double g1 = std::atan(t.c / t.a) * RADIANES_A_GON;
    const double g2 = std::atan(t.d / t.b) * RADIANES_A_GON;
    t.anguloEjes = NormalizarAngulo(g1 - g2);
    t.giro = NormalizarAngulo(g1);
    return 1;
}

} // namespace

int Helmert::CalcularParametros()
{
    const int n = NumElementos();
    // With no pairs there is nothing to estimate, so parameters already in place keep their
    // status.
    if (n == 0)
        return parametrosCalculados;
    parametrosCalculados = 0;
    const int activos = NumParesActivos();
    if (activos < 2)
        return 0;
    puntoReduccion = Punto3D{};
    Matriz A(2 * activos, 4);
    Matriz K(2 * activos, 1);
    // Matriz counts rows and columns from 1 while x counts from 0, so column 1 comes back as x[0].
    int f = 1;
    for (int i = 0; i < n; i++) {
        const TransCoord3D& p = (*this)[i];
        if (!p.activo)
            continue;
        A(f, 1) = p.origen.x;
        A(f, 2) = p.origen.y;
        A(f, 3) = 1.0;
        K(f, 1) = p.destino.x;
        f++;
        // Y = a*y - b*x + ty: sharing a and b with the X row forces one scale and one rotation on
        // both axes.
        A(f, 1) = p.origen.y;
        A(f, 2) = -p.origen.x;
        A(f, 4) = 1.0;
        K(f, 1) = p.destino.y;
        f++;
    }
    std::vector<double> x;
    if (!Resolver(A, K, x))
        return 0;
    a = x[0];
    b = x[1];
    tx = x[2];
    ty = x[3];
    if (a == 0.0)
        return 0;
    escala = std::sqrt(a * a + b * b);
    if (escala == 0.0)
        return 0;
    // atan folds a rotation whose cosine is negative by 200 gon; a and b keep it.
    giro = NormalizarAngulo(std::atan(b / a) * RADIANES_A_GON);
    // Transformar reads a, b, tx and ty, so the residuals must wait until these are set.
    CalcularResiduos(0);
    emc = ErrorMedioCuadratico(activos);
    parametrosCalculados = 1;
    return 1;
}

void Helmert::Transformar(const Punto3D& o, Punto3D& r)
{
    r = Punto3D{a * o.x + b * o.y + tx, -b * o.x + a * o.y + ty, o.z + tz};
}

int Helmert3D::CalcularParametros()
{
    const int n = NumElementos();
    if (n == 0)
        return parametrosCalculados;
    parametrosCalculados = 0;
    const int activos = NumParesActivos();
    if (activos < 3)
        return 0;
    // The rows below use unreduced coordinates, so an old reduction point would make Transformar
    // disagree with the estimate.
    puntoReduccion = Punto3D{};
    int m = 0;
    for (int i = 0; i < n; i++) {
        const TransCoord3D& p = (*this)[i];
        if (p.activo)
            m += (p.conPlanimetria ? 2 : 0) + (p.conAltimetria ? 1 : 0);
    }
    // Seven unknowns need at least seven equations: three pairs with plan and height give 9, three
    // with plan only give 6 and are refused.
    if (m <= 6)
        return 0;
    Matriz A(m, 7);
    Matriz K(m, 1);
    int f = 1;
    for (int i = 0; i < n; i++) {
        const TransCoord3D& p = (*this)[i];
        if (!p.activo)
            continue;
        if (p.conPlanimetria)
            FilasAfin(A, K, f, p.origen.x, p.origen.y, p.destino.x, p.destino.y);
        if (p.conAltimetria) {
            A(f, 7) = 1.0;
            // Column 7 shares no row with the plan unknowns, so tz comes out as the mean height
            // difference.
            K(f, 1) = p.destino.z - p.origen.z;
            f++;
        }
    }
    std::vector<double> x;
    if (!Resolver(A, K, x))
        return 0;
    a = x[0];
    b = x[1];
    tx = x[2];
    c = x[3];
    d = x[4];
    ty = x[5];
    tz = x[6];
    if (!DerivarAfin(*this))
        return 0;
    CalcularResiduos(1);
    emc = ErrorMedioCuadratico(activos);
    parametrosCalculados = 1;
    return 1;
}

void Helmert3D::Transformar(const Punto3D& o, Punto3D& r)
{
    const Punto3D q{o.x - puntoReduccion.x, o.y - puntoReduccion.y, o.z - puntoReduccion.z};
    r = Punto3D{a * q.x + b * q.y + tx + puntoReduccion.x, c * q.x + d * q.y + ty + puntoReduccion.y,
                q.z + tz + puntoReduccion.z};
}

int Afin::CalcularParametros()
{
    const int n = NumElementos();
    if (n == 0)
        return parametrosCalculados;
    parametrosCalculados = 0;
    const int activos = NumParesActivos();
    if (activos < 3)
        return 0;
    Matriz A(2 * activos, 6);
    Matriz K(2 * activos, 1);
    int f = 1;
    for (int i = 0; i < n; i++) {
        const TransCoord2D& p = (*this)[i];
        if (!p.activo)
            continue;
        // Both points are reduced by puntoReduccion as it stands on entry: 500010 with a reduction
        // of 500000 enters as 10, which keeps the products in the normal equations small. tx and
        // ty are then shifts between reduced coordinates, and Transformar must add the point back.
        FilasAfin(A, K, f, p.origen.x - puntoReduccion.x, p.origen.y - puntoReduccion.y,
                  p.destino.x - puntoReduccion.x, p.destino.y - puntoReduccion.y);
    }
    std::vector<double> x;
    if (!Resolver(A, K, x))
        return 0;
    a = x[0];
    b = x[1];
    tx = x[2];
    c = x[3];
    d = x[4];
    ty = x[5];
    if (!DerivarAfin(*this))
        return 0;
    CalcularResiduos();
    emc = ErrorMedioCuadratico(activos);
    parametrosCalculados = 1;
    return 1;
}

void Afin::Transformar(const Punto3D& o, Punto3D& r)
{
    const Punto3D q{o.x - puntoReduccion.x, o.y - puntoReduccion.y, o.z - puntoReduccion.z};
    r = Punto3D{a * q.x + b * q.y + tx + puntoReduccion.x, c * q.x + d * q.y + ty + puntoReduccion.y,
                q.z + puntoReduccion.z};
}

int CDesplazamiento::CalcularParametros()
{
    if (NumElementos() == 0)
        return 0;
    // The first pair alone gives the shift: (10, 20, 5) to (13, 18, 6) yields (3, -2, 1).
    const TransCoord3D& p = (*this)[0];
    tx = p.destino.x - p.origen.x;
    ty = p.destino.y - p.origen.y;
    tz = p.destino.z - p.origen.z;
    return 1;
}

void CDesplazamiento::Transformar(const Punto3D& o, Punto3D& r)
{
    // The result is built whole before the assignment, so o and r may be the same object.
    r = Punto3D{o.x + tx, o.y + ty, o.z + tz};
}
