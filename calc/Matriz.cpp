/*
 * Stores dense matrices of doubles row by row and solves least-squares problems with them. Access
 * by index goes through a checked, 1-based lookup, while products, sums and transposes walk the
 * storage directly after one size check. The least-squares solvers form the normal matrix from the
 * design matrix, have it scaled and inverted through newmat, and multiply the resulting cofactor
 * matrix by the right-hand side to get the unknowns. Mismatched sizes in the arithmetic show a box
 * and give a fallback value, whereas a normal matrix that cannot be inverted is reported only
 * through the return value. ResolverSistema stands apart and eliminates on its own copies.
 */
#include "calc/Matriz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <vector>

#include <newmat/newmat.h>

#include "platform/FileHandle.h"
#include "platform/MessageBox.h"

namespace {

// A normal matrix whose condition number, once scaled to a unit diagonal,
// exceeds this loses more than ten of the sixteen digits of a double: the
// unknowns are not determined by the observations (collinear or coincident
// points), and the solution is refused rather than returned as noise.
constexpr double CONDICION_MAXIMA_NORMALES = 1e10;
// A general matrix beyond this condition number is singular in double precision.
constexpr double CONDICION_MAXIMA_INVERSA = 1e15;
// Smallest pivot the Gauss-Jordan elimination accepts.
constexpr double PIVOTE_MINIMO = 0.0001;

// The boxes of this file have no owner window, the title "Error" and the stop icon.
void MostrarError(const char* texto)
{
    ostrel::platform::ShowMessageBox(texto, "Error", MB_OK | MB_ICONSTOP);
}

NEWMAT::Matrix ANewmat(const Matriz& a)
{
    NEWMAT::Matrix m(a.Filas(), a.Columnas());
    for (int i = 1; i <= a.Filas(); i++)
        for (int j = 1; j <= a.Columnas(); j++)
            m(i, j) = a(i, j);
    return m;
}

// Largest column sum of absolute values. For the rows (1, -2) and (3, 4) the columns add up to 4
// and 6, so the result is 6.
double NormaUno(const NEWMAT::Matrix& m)
{
    double maxima = 0.0;
    for (int j = 1; j <= m.Ncols(); j++) {
        double suma = 0.0;
        for (int i = 1; i <= m.Nrows(); i++)
            suma += std::fabs(m(i, j));
        if (!(suma <= maxima))
            maxima = suma;  // also takes a NaN, which then fails every test below
    }
    return maxima;
}

// Inverse of m through newmat's LU decomposition; 0 when newmat refuses it or
// the condition number in the 1-norm exceeds `condicionMaxima`.
int InvertirNewmat(const NEWMAT::Matrix& m, double condicionMaxima, NEWMAT::Matrix* inversa)
{
    // newmat reports a singular matrix by throwing; catching it here turns that into the 0 the
    // callers test.
    try {
        *inversa = m.i();
    } catch (...) {
        return 0;
    }
    // diag(1, 1e-12) has norm 1 and its inverse norm 1e12, so the condition number is 1e12:
    // refused under a limit of 1e10, accepted under 1e15.
    double condicion = NormaUno(m) * NormaUno(*inversa);
    return std::isfinite(condicion) && condicion <= condicionMaxima ? 1 : 0;
}

// Cofactor matrix Q = N^-1 of the normal matrix N. N is scaled to a unit
// diagonal first (Jacobi scaling), so that the condition test does not depend
// on the units or the weights of the observations.
int InvertirNormales(const Matriz& N, Matriz* Q)
{
    int n = N.Filas();
    if (n < 1 || N.Columnas() != n)
        return 0;
    // Slot 0 stays unused so that escala shares the 1-based indices of N.
    std::vector<double> escala(n + 1);
    for (int i = 1; i <= n; i++) {
        double d = N(i, i);
        // Written as a negated comparison so that a NaN is refused together with zero and negative
        // values, before the square root and the division.
        if (!(d > 0.0) || !std::isfinite(d))
            return 0;  // an unknown that no observation reaches
        escala[i] = 1.0 / std::sqrt(d);
    }
    NEWMAT::Matrix escalada(n, n);
    // N(i, i) becomes 1 up to rounding. For the rows (4, 2) and (2, 9) the scales are 1/2 and 1/3,
    // and the element off the diagonal becomes 2 / 6 = 0.333.
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++)
            escalada(i, j) = N(i, j) * escala[i] * escala[j];
    NEWMAT::Matrix inversa;
    if (!InvertirNewmat(escalada, CONDICION_MAXIMA_NORMALES, &inversa))
        return 0;
    // Q is touched only once the inverse has passed its test. After the returns of 0 above it
    // still holds its previous contents, so a caller that hands Q on has to empty it.
    Q->Dimensionar(n, n);
    // With S the diagonal matrix of the scales, the inverse of S N S is S^-1 N^-1 S^-1.
    // Multiplying by S on both sides once more leaves N^-1.
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++)
            (*Q)(i, j) = inversa(i, j) * escala[i] * escala[j];
    return 1;
}

} // namespace

// ---- Matriz ---------------------------------------------------------------

Matriz::Matriz() : sinDatos(1), filas(0), columnas(0), datos(nullptr) {}

// The default constructor runs first because Dimensionar begins by freeing datos, which must be
// null by then.
Matriz::Matriz(int f, int c) : Matriz()
{
    Dimensionar(f, c);
}

Matriz::Matriz(const Matriz& otra) : Matriz()
{
    *this = otra;
}

Matriz::~Matriz()
{
    Liberar();
}

// Discards the old contents even when the size stays the same, and leaves the elements at 0. Sizes
// below 1 are raised to 1, so a request for 0 x 5 gives 1 x 5.
void Matriz::Dimensionar(int f, int c)
{
    Liberar();
    if (f < 1)
        f = 1;
    if (c < 1)
        c = 1;
    // A failed allocation leaves an empty matrix, never one that claims storage.
    size_t total = static_cast<size_t>(f) * static_cast<size_t>(c);
    // A count whose bytes would not fit in size_t skips the allocation; datos stays null and takes
    // the same path as a failed one.
    if (total <= std::numeric_limits<size_t>::max() / sizeof(double))
        datos = new (std::nothrow) double[total]();
    if (datos == nullptr) {
        MostrarError("Memoria insuficiente");
        return;
    }
    filas = f;
    columnas = c;
    sinDatos = 0;
}

// Goes back to the state of a default-constructed matrix. Because datos ends null, a second call
// or the destructor deletes a null pointer, which does nothing.
void Matriz::Liberar()
{
    delete[] datos;
    datos = nullptr;
    sinDatos = 1;
    filas = 0;
    columnas = 0;
}

// An empty matrix has 0 rows and 0 columns, so no index is in range there and both boxes appear,
// one after the other.
double* Matriz::Direccion(int i, int j) const
{
    bool fuera = i < 1 || i > filas || j < 1 || j > columnas;
    if (fuera)
        MostrarError("Índice fuera de rango");
    if (sinDatos)
        MostrarError("Matriz no inicializada");
    if (fuera || sinDatos)
        return nullptr;
    // Rows lie one after another: with 3 columns, element (2, 3) is at offset (2 - 1) * 3 + 2 = 5.
    return datos + static_cast<size_t>(i - 1) * columnas + (j - 1);
}

double& Matriz::operator()(int i, int j)
{
    // After a bad access the caller goes on with a scratch element that no
    // matrix shares.
    static double sobrante;
    double* p = Direccion(i, j);
    if (p == nullptr) {
        // Cleared on each bad access, so that what an earlier one wrote is not read back.
        sobrante = 0.0;
        return sobrante;
    }
    return *p;
}

double Matriz::operator()(int i, int j) const
{
    double* p = Direccion(i, j);
    return p ? *p : 0.0;
}

void Matriz::Anular()
{
    for (int k = 0; k < filas * columnas; k++)
        datos[k] = 0.0;
}

void Matriz::Identidad()
{
    for (int i = 1; i <= filas; i++)
        for (int j = 1; j <= columnas; j++)
            datos[(i - 1) * columnas + (j - 1)] = i == j ? 1.0 : 0.0;
}

// An empty matrix is 0 x 0 and counts as square, which is why Inversa also asks for at least one
// row.
int Matriz::EsCuadrada() const
{
    return filas == columnas ? 1 : 0;
}

double Matriz::Traza() const
{
    // Runs over the columns, so a matrix with more columns than rows asks for
    // an element out of range and shows it.
    double suma = 0.0;
    // An element out of range adds 0 after its box, so a 2 x 3 matrix still gives the sum of its
    // two diagonal elements.
    for (int i = 1; i <= columnas; i++)
        suma += (*this)(i, i);
    return suma;
}

Matriz& Matriz::operator=(const Matriz& otra)
{
    if (this == &otra)
        return *this;
    if (otra.sinDatos) {
        Liberar();
        return *this;
    }
    // Equal sizes reuse the storage already held.
    if (filas != otra.filas || columnas != otra.columnas)
        Dimensionar(otra.filas, otra.columnas);
    // Dimensionar may have failed to allocate, and then there is nowhere to copy to.
    if (!sinDatos)
        std::copy(otra.datos, otra.datos + static_cast<size_t>(filas) * columnas, datos);
    return *this;
}

// The sum is complete in a separate matrix before it is assigned, so b may be this same matrix.
// When the sizes differ, operator+ gives back a copy of the left side and the values stay as they
// were.
Matriz& Matriz::operator+=(const Matriz& b)
{
    return *this = *this + b;
}

Matriz& Matriz::operator-=(const Matriz& b)
{
    return *this = *this - b;
}

// The size can change: 2 x 3 times 3 x 4 leaves 2 x 4. Unlike += and -=, a mismatch replaces the
// values, because operator* then returns zeros.
Matriz& Matriz::operator*=(const Matriz& b)
{
    return *this = *this * b;
}

Matriz& Matriz::operator*=(double x)
{
    for (int k = 0; k < filas * columnas; k++)
        datos[k] *= x;
    return *this;
}

void Matriz::Guardar(const char* ruta) const
{
    ostrel::platform::FileHandle f(ruta, "w");
    if (!f)
        return;
    // A tab follows each element, the last of a row included. An empty matrix writes no lines.
    for (int i = 1; i <= filas; i++) {
        for (int j = 1; j <= columnas; j++)
            std::fprintf(f.Get(), "%.8lf\t", (*this)(i, j));
        std::fprintf(f.Get(), "\n");
    }
}

// ---- Vect -----------------------------------------------------------------

Vect::Vect(int n) : Matriz(n, 1) {}

// A vector is a matrix of one column, so the index check and the scratch element of the base class
// apply here too.
double& Vect::operator()(int i)
{
    return Matriz::operator()(i, 1);
}

double Vect::operator()(int i) const
{
    return Matriz::operator()(i, 1);
}

// Takes the size of the right side as it is, so a matrix of several columns is not cut down to
// one; access by a single index then reaches its first column.
Vect& Vect::operator=(const Matriz& otra)
{
    Matriz::operator=(otra);
    return *this;
}

Vect& Vect::operator=(const Vect& otro)
{
    Matriz::operator=(otro);
    return *this;
}

Vect& Vect::operator*=(double x)
{
    Matriz::operator*=(x);
    return *this;
}

// ---- Free operations --------------------------------------------------------

Matriz operator+(const Matriz& a, const Matriz& b)
{
    Matriz r(a);
    if (a.Filas() != b.Filas() || a.Columnas() != b.Columnas()) {
        MostrarError("Las matrices no se pueden sumar");
        return r;
    }
    for (int k = 0; k < a.filas * a.columnas; k++)
        r.datos[k] += b.datos[k];
    return r;
}

Matriz operator-(const Matriz& a, const Matriz& b)
{
    Matriz r(a);
    if (a.Filas() != b.Filas() || a.Columnas() != b.Columnas()) {
        MostrarError("Las matrices no se pueden restar");
        return r;
    }
    for (int k = 0; k < a.filas * a.columnas; k++)
        r.datos[k] -= b.datos[k];
    return r;
}

Matriz operator*(const Matriz& a, const Matriz& b)
{
    Matriz r(a.Filas(), b.Columnas());
    if (a.Columnas() != b.Filas()) {
        MostrarError("Las matrices no se pueden multiplicar");
        return r;
    }
    // r is already filled with zeros, so an empty factor gives a zero result: two empty matrices
    // multiply to a 1 x 1 zero.
    if (r.sinDatos || a.sinDatos || b.sinDatos)
        return r;
    const int n = a.columnas, p = b.columnas;
    // The innermost loop runs along a row of b and a row of r, both contiguous in storage, and
    // adds onto the zeros of r. For the row (1, 2) times the column (3, 4), k = 0 adds 3 and k = 1
    // adds 8, giving 11.
    for (int i = 0; i < a.filas; i++) {
        double* fila = r.datos + static_cast<size_t>(i) * p;
        for (int k = 0; k < n; k++) {
            double aik = a.datos[static_cast<size_t>(i) * n + k];
            if (aik == 0.0)
                continue;  // design and weight matrices are mostly zeros
            const double* bk = b.datos + static_cast<size_t>(k) * p;
            for (int j = 0; j < p; j++)
                fila[j] += aik * bk[j];
        }
    }
    return r;
}

Matriz operator*(double x, const Matriz& a)
{
    Matriz r(a);
    r *= x;
    return r;
}

// Compares exactly, without a tolerance, so a matrix holding a NaN differs even from itself. Two
// empty matrices are equal.
bool operator==(const Matriz& a, const Matriz& b)
{
    if (a.Filas() != b.Filas() || a.Columnas() != b.Columnas())
        return false;
    for (int i = 1; i <= a.Filas(); i++)
        for (int j = 1; j <= a.Columnas(); j++)
            if (a(i, j) != b(i, j))
                return false;
    return true;
}

bool operator!=(const Matriz& a, const Matriz& b)
{
    return !(a == b);
}

Matriz Transpuesta(const Matriz& a)
{
    Matriz r(a.Columnas(), a.Filas());
    if (r.sinDatos || a.sinDatos)
        return r;
    // The rows of r are a.filas long. In a 2 x 3 matrix the last element of the first row, at
    // offset 2, moves to 2 * 2 + 0 = 4.
    for (int i = 0; i < a.filas; i++)
        for (int j = 0; j < a.columnas; j++)
            r.datos[static_cast<size_t>(j) * a.filas + i] = a.datos[static_cast<size_t>(i) * a.columnas + j];
    return r;
}

Matriz Inversa(const Matriz& a, int* rango, double* det)
{
    *rango = 0;
    *det = 0.0;
    Matriz r;
    if (a.Filas() < 1 || !a.EsCuadrada())
        return r;
    NEWMAT::Matrix inversa;
    if (!InvertirNewmat(ANewmat(a), CONDICION_MAXIMA_INVERSA, &inversa))
        return r;
    // Taken from the inverse, so the 1 x 1 matrix (2) gives 0.5. It comes before rango is set, so
    // that a throw leaves the failed answer complete.
    try {
        *det = inversa.Determinant();
    } catch (...) {
        return r;
    }
    *rango = a.Filas();
    r.Dimensionar(a.Filas(), a.Filas());
    for (int i = 1; i <= a.Filas(); i++)
        for (int j = 1; j <= a.Columnas(); j++)
            r(i, j) = inversa(i, j);
    return r;
}

Matriz Elevar(const Matriz& a, int n)
{
    if (!a.EsCuadrada()) {
        MostrarError("La matriz no se puede elevar");
        return a;
    }
    // Exponentiation by squaring.
    Matriz p(a.Filas(), a.Filas());
    p.Identidad();
    Matriz q(a);
    // On each pass p times q to the power n equals a to the original power. From n = 5: p = a, q =
    // a^2, q = a^4, p = a^5. An n of 0 or less skips the loop and leaves the identity.
    while (n > 0) {
        if (n % 2 == 1) {
            n = n - 1;
            p = p * q;
        } else {
            n = n / 2;
            q = q * q;
        }
    }
    return p;
}

Vect ResolverSistema(const Matriz& m, const Vect& b, double* det)
{
    *det = 1.0;
    int N = m.Filas();
    if (!m.EsCuadrada() || b.Filas() != N) {
        MostrarError("El sistema no puede resolverse");
        return Vect(b.Filas());
    }
    // Gauss-Jordan elimination on working copies.
    Matriz W(m);
    Vect y(b);
    for (int r = 1; r <= N; r++) {
        int s = r;
        // Takes the first row from r down whose element reaches PIVOTE_MINIMO, not the largest
        // one. The limit is absolute, not relative to the size of the elements.
        while (std::fabs(W(s, r)) < PIVOTE_MINIMO && s < N)
            s++;
        if (s == N && std::fabs(W(N, r)) < PIVOTE_MINIMO) {
            // Going on would divide by a vanishing pivot: the box says there
            // is no solution and the caller gets zeros instead of noise.
            MostrarError("El sistema no tiene solución");
            *det = 0.0;
            return Vect(N);
        }
        // Swapping two rows changes the sign of the determinant, and y has to follow W so that
        // each equation keeps its right-hand side.
        if (s != r) {
            for (int k = 1; k <= N; k++) {
                double t = W(r, k);
                W(r, k) = W(s, k);
                W(s, k) = t;
            }
            double t = y(r);
            y(r) = y(s);
            y(s) = t;
            *det = -*det;
        }
        // The determinant is the product of the pivots with the sign of the swaps. For the rows
        // (0, 2) and (4, 0) with b = (6, 8), one swap and the pivots 4 and 2 give -8 and the
        // solution (2, 3).
        double piv = W(r, r);
        for (int k = r + 1; k <= N; k++)
            W(r, k) = W(r, k) / piv;
        y(r) = y(r) / piv;
        *det = *det * piv;
        W(r, r) = 1.0;
        // Clears column r above the pivot as well as below it, so no back substitution is needed
        // and y ends as the solution.
        for (int i = 1; i <= N; i++) {
            if (i == r)
                continue;
            double f = W(i, r);
            for (int k = r + 1; k <= N; k++)
                W(i, k) = W(i, k) - f * W(r, k);
            y(i) = y(i) - f * y(r);
            W(i, r) = 0.0;
        }
    }
    return y;
}

int ResolverEcuacionesNormales(const Matriz& A, const Matriz& K, double* x)
{
    if (K.Filas() != A.Filas() || K.Columnas() < 1)
        return 0;
    Matriz AT = Transpuesta(A);
    Matriz Q;
    if (!InvertirNormales(AT * A, &Q))
        return 0;
    // Only the first column of K counts as observations.
    Matriz K1(A.Filas(), 1);
    for (int i = 1; i <= A.Filas(); i++)
        K1(i, 1) = K(i, 1);
    // The parentheses reduce AT * K1 to one column before Q is applied, which avoids an
    // intermediate matrix as wide as the number of observations.
    Matriz XS = Q * (AT * K1);
    for (int i = 0; i < A.Columnas(); i++)
        x[i] = XS(i + 1, 1);
    return 1;
}

int ResolverMinimosCuadrados(const Matriz& A, const Matriz& K, Matriz* Qxx, double* x, double* varianzas,
                             double* sigma0)
{
    int m = A.Filas();
    int n = A.Columnas();
    Matriz AT = Transpuesta(A);
    Matriz ATA = AT * A;
    if (!InvertirNormales(ATA, Qxx)) {
        Qxx->Liberar();
        return 0;
    }
    if (!ResolverEcuacionesNormales(A, K, x))
        return 0;
    Matriz XS(n, 1);
    for (int i = 0; i < n; i++) {
        XS(i + 1, 1) = x[i];
        // Plain cofactors, not multiplied by the square of sigma0.
        varianzas[i] = (*Qxx)(i + 1, i + 1);
    }
    Matriz V = A * XS - K;
    // With a one-column K this is 1 x 1, the sum of the squared residuals. Four observations, two
    // unknowns and a sum of 0.5 give sigma0 = sqrt(0.5 / 2) = 0.5.
    Matriz VTV = Transpuesta(V) * V;
    *sigma0 = m - n > 0 ? std::sqrt(VTV(1, 1) / (m - n)) : 0.0;
    return 1;
}

double ResolverMinimosCuadradosPonderados(const Matriz& A, const Matriz& K, const Matriz& P, Matriz* Qxx, double* x,
                                          double* varianzas, double* residuos)
{
    int m = A.Filas();
    int n = A.Columnas();
    // Checked before any product, because operator* would show a box and go on with zeros.
    if (K.Filas() != m || P.Filas() != m || P.Columnas() != m) {
        Qxx->Liberar();
        return SOLUCION_FALLIDA;
    }
    Matriz ATP = Transpuesta(A) * P;
    if (!InvertirNormales(ATP * A, Qxx)) {
        Qxx->Liberar();
        return SOLUCION_FALLIDA;
    }
    Matriz XS = *Qxx * (ATP * K);
    for (int i = 0; i < n; i++) {
        x[i] = XS(i + 1, 1);
        varianzas[i] = (*Qxx)(i + 1, i + 1);
    }
    // Residuals in the sense computed minus observed.
    Matriz V = A * XS - K;
    for (int i = 0; i < m; i++)
        residuos[i] = V(i + 1, 1);
    Matriz VTPV = Transpuesta(V) * P * V;
    // Without redundant observations there is nothing to divide by. The 0 still means solved,
    // unlike SOLUCION_FALLIDA, and the output arrays are already filled.
    if (m - n < 1)
        return 0.0;
    return std::sqrt(VTPV(1, 1) / (m - n));
}

// Returns a Vect, where the Matriz version would lose access by a single index.
Vect operator*(double x, const Vect& a)
{
    Vect r(a);
    r *= x;
    return r;
}

double ProductoEscalar(const Vect& a, const Vect& b)
{
    if (a.Filas() != b.Filas()) {
        MostrarError("No se puede calcular el producto escalar");
        return 0.0;
    }
    double suma = 0.0;
    for (int i = 1; i <= a.Filas(); i++)
        suma += a(i) * b(i);
    return suma;
}

Vect ProductoVectorialVect(const Vect& a, const Vect& b)
{
    // Created before the size check, so operands of the wrong size give three zeros.
    Vect r(3);
    if (a.Filas() != 3 || b.Filas() != 3) {
        MostrarError("No se puede calcular el producto vectorial");
        return r;
    }
    r(1) = a(2) * b(3) - a(3) * b(2);
    r(2) = a(3) * b(1) - a(1) * b(3);
    r(3) = a(1) * b(2) - a(2) * b(1);
    return r;
}
