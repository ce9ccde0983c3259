// Matrices, vectors and the least-squares solvers.
#include "calc/Matriz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

// Checks the matrix and vector classes, whose indices start at 1, and the inversion and
// least-squares solvers built on them. Small cases are compared with values worked by hand; the
// larger ones come from a reference file that LeerReferencia splits into named cases and
// ExpectIguales compares with a relative tolerance. Desde fills a matrix row by row from a flat
// list, which must hold at least filas * columnas values. Tests of misuse create a
// MessageBoxRecorder before the calls and then compare the texts it collected, in order, while
// failures of the inversion and least-squares solvers are read from return values and outputs.
Matriz Desde(int filas, int columnas, const std::vector<double>& v)
{
    Matriz m(filas, columnas);
    for (int i = 1; i <= filas; i++)
        for (int j = 1; j <= columnas; j++)
            m(i, j) = v[(i - 1) * columnas + (j - 1)];
    return m;
}

// One case of the reference file: named rows of doubles.
using CasoMatriz = std::map<std::string, std::vector<double>>;

// Returns the cases by name. A file that cannot be opened gives an empty map, and the callers'
// at() then throws, so the test fails instead of passing with nothing compared.
std::map<std::string, CasoMatriz> LeerReferencia()
{
    std::ifstream f(ostrel::testing::SourceFolder() + "/tests/fixtures/calc/minimos_cuadrados_referencia.txt");
    std::map<std::string, CasoMatriz> casos;
    std::string linea, actual;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::istringstream in(linea);
        std::string clave;
        in >> clave;
        // A `caso` line only switches the current case; the rows after it belong to that case
        // until the next such line.
        if (clave == "caso") {
            in >> actual;
            continue;
        }
        double v;
        // Values are appended, so a row name repeated within a case continues the same row, and a
        // long matrix can be spread over several lines.
        while (in >> v)
            casos[actual][clave].push_back(v);
    }
    return casos;
}

// Each value within 1e-10 of the reference, relative to the largest value of
// its row or of `magnitudes` (residuals near zero are differences of the
// observations, so their error scales with the observations).
void ExpectIguales(const std::vector<double>& referencia, const double* valores, const char* que,
                   const std::vector<double>& magnitudes = {})
{
    // One scale serves the whole row: with reference values 200 and 0.5, both may differ by 2e-8.
    // If every value considered is zero the scale stays 0 and the results must be exactly zero.
    double escala = 0.0;
    for (double r : magnitudes)
        escala = std::max(escala, std::fabs(r));
    for (double r : referencia)
        escala = std::max(escala, std::fabs(r));
    for (size_t i = 0; i < referencia.size(); i++)
        EXPECT_NEAR(valores[i], referencia[i], 1e-10 * escala) << que << "[" << i << "]";
}

TEST(MatrizTest, DimensionarLlevaLasCuentasBajoUnoAUnoYPoneCeros)
{
    struct { int filas, columnas, esperadas_f, esperadas_c; } casos[] = {
        {0, 5, 1, 5},   // 0 rows become 1
        {-3, 2, 1, 2},  // a negative count too
        {3, 4, 3, 4},
    };
    for (auto c : casos) {
        Matriz m;
        m.Dimensionar(c.filas, c.columnas);
        ASSERT_EQ(m.Filas(), c.esperadas_f);
        ASSERT_EQ(m.Columnas(), c.esperadas_c);
        for (int i = 1; i <= m.Filas(); i++)
            for (int j = 1; j <= m.Columnas(); j++)
                EXPECT_EQ(m(i, j), 0.0);
    }
}

TEST(MatrizTest, AccesoIndebidoMuestraSusCajasYNoTocaLaMatriz)
{
    ostrel::testing::MessageBoxRecorder cajas;
    Matriz m(2, 2);
    m(1, 1) = 7.0;
    // The assignment must land outside the matrix's own elements; the checks at the end of this
    // block confirm that 7.0 and the three zeros survive.
    m(0, 1) = 99.0;
    EXPECT_EQ(m(3, 1), 0.0);
    const Matriz vacia;
    EXPECT_EQ(vacia(1, 1), 0.0);
    // Three bad accesses give four boxes, because the empty matrix shows the range message and
    // then the one for a matrix without data.
    std::vector<std::string> esperadas = {"Índice fuera de rango", "Índice fuera de rango",
                                          "Índice fuera de rango", "Matriz no inicializada"};
    EXPECT_EQ(cajas.Texts(), esperadas);
    EXPECT_EQ(cajas.shown[0].caption, "Error");
    EXPECT_EQ(cajas.shown[0].type, UINT(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(m(1, 1), 7.0);
    EXPECT_EQ(m(2, 2) + m(1, 2) + m(2, 1), 0.0);

    Vect v(2);
    // Forget the earlier boxes so that the comparison below sees only the vector's.
    cajas.shown.clear();
    v(3) = 1.0;
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{"Índice fuera de rango"});
}

TEST(MatrizTest, TrazaDeUnaMatrizAnchaPideUnElementoFueraDeRango)
{
    ostrel::testing::MessageBoxRecorder cajas;
    // The diagonal gives 1 + 5 = 6. The sum runs on to the third column, where (3, 3) does not
    // exist: that access shows the box and adds 0.
    Matriz m = Desde(2, 3, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(m.Traza(), 6.0);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{"Índice fuera de rango"});
}

TEST(MatrizTest, OperacionesElementales)
{
    Matriz a = Desde(2, 3, {1, 2, 3, 4, 5, 6});
    Matriz b = Desde(3, 2, {7, 8, 9, 10, 11, 12});
    // The first element is 1*7 + 2*9 + 3*11 = 58. Small whole numbers are exact in a double, so
    // these tests can use == without a tolerance.
    EXPECT_EQ(a * b, Desde(2, 2, {58, 64, 139, 154}));
    EXPECT_EQ(Transpuesta(a), Desde(3, 2, {1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(a + a, 2.0 * a);
    EXPECT_EQ(a - a, Desde(2, 3, {0, 0, 0, 0, 0, 0}));
    Matriz c = a;
    c *= 3.0;
    c -= a;
    c += a;
    EXPECT_EQ(c, 3.0 * a);
    c = Desde(2, 2, {1, 1, 0, 1});
    // The factors do not commute, so this fixes the order as c = c * right. The opposite order
    // would give {1, 1, 1, 2}.
    c *= Desde(2, 2, {1, 0, 1, 1});
    EXPECT_EQ(c, Desde(2, 2, {2, 1, 1, 1}));
    Matriz i(3, 3);
    i.Identidad();
    EXPECT_EQ(i.Traza(), 3.0);
    EXPECT_EQ(i.EsCuadrada(), 1);
    EXPECT_EQ(a.EsCuadrada(), 0);

    Matriz d = a;
    // Doubles near 6 are about 8.9e-16 apart, so adding 1e-15 does change the stored value, by one
    // step.
    d(2, 3) += 1e-15;
    EXPECT_TRUE(d != a);  // exact comparison
}

TEST(MatrizTest, CopiasNoCompartenDatos)
{
    Matriz a = Desde(2, 2, {1, 2, 3, 4});
    Matriz b(a);
    Matriz c;
    c = a;
    b(1, 1) = 10;
    c(2, 2) = 20;
    EXPECT_EQ(a, Desde(2, 2, {1, 2, 3, 4}));
    // Assigns c to itself through a reference. An assignment that released its array before
    // copying from the source would lose the 20 checked below.
    const Matriz& misma = c;
    c = misma;
    EXPECT_EQ(c(2, 2), 20.0);
}

TEST(MatrizTest, TamanosQueNoCasanMuestranSuCaja)
{
    ostrel::testing::MessageBoxRecorder cajas;
    Matriz a(2, 2), b(3, 2);
    Vect v2(2), v3(3);
    // Each call from here on has sizes that do not match and must show exactly one box. The
    // results are dropped, and the list below follows the order of the calls.
    a + b;
    a - b;
    b * b;
    Elevar(b, 2);
    EXPECT_EQ(ProductoEscalar(v2, v3), 0.0);
    ProductoVectorialVect(v2, v3);
    double det;
    ResolverSistema(b, v3, &det);
    std::vector<std::string> esperadas = {
        "Las matrices no se pueden sumar",        "Las matrices no se pueden restar",
        "Las matrices no se pueden multiplicar",  "La matriz no se puede elevar",
        "No se puede calcular el producto escalar", "No se puede calcular el producto vectorial",
        "El sistema no puede resolverse"};
    EXPECT_EQ(cajas.Texts(), esperadas);
}

TEST(MatrizTest, ElevarPorCuadrados)
{
    Matriz a = Desde(2, 2, {1, 1, 1, 0});  // Fibonacci matrix
    Matriz identidad(2, 2);
    identidad.Identidad();
    EXPECT_EQ(Elevar(a, 0), identidad);
    EXPECT_EQ(Elevar(a, 5), a * a * a * a * a);
    // Powers of this matrix hold consecutive Fibonacci numbers: the tenth has F(11) = 89, F(10) =
    // 55 and F(9) = 34.
    EXPECT_EQ(Elevar(a, 10), Desde(2, 2, {89, 55, 55, 34}));
}

TEST(MatrizTest, VectoresProductos)
{
    Vect a(3), b(3);
    a(1) = 1, a(2) = 2, a(3) = 3;
    b(1) = 4, b(2) = 5, b(3) = 6;
    EXPECT_EQ(ProductoEscalar(a, b), 32.0);
    Vect c = ProductoVectorialVect(a, b);
    // The components are 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
    EXPECT_EQ(c(1), -3.0);
    EXPECT_EQ(c(2), 6.0);
    EXPECT_EQ(c(3), -3.0);
    Vect d;
    // d starts without a size and takes it from the assigned vector. Doubling and halving are
    // exact in binary, so d equals a again.
    d = 2.0 * a;
    d *= 0.5;
    EXPECT_EQ(d, a);
}

TEST(MatrizTest, ResolverSistemaCambiaFilasAnteUnPivotePequeno)
{
    ostrel::testing::MessageBoxRecorder cajas;
    // 1e-5 in (1, 1) is below the usable pivot, so rows 1 and 2 are exchanged.
    Matriz m = Desde(2, 2, {1e-5, 1, 2, 1});
    Vect b(2);
    b(1) = 1, b(2) = 3;
    double det;
    Vect x = ResolverSistema(m, b, &det);
    // Subtracting the first equation from the second leaves (2 - 1e-5) * x1 = 3 - 1, and x2
    // follows from the first equation.
    EXPECT_NEAR(x(1), (3 - 1) / (2 - 1e-5), 1e-12);
    EXPECT_NEAR(x(2), 1 - 1e-5 * x(1), 1e-12);
    EXPECT_NEAR(det, 1e-5 - 2, 1e-12);  // the exchange changed its sign back
    EXPECT_TRUE(cajas.shown.empty());

    // Row 2 is twice row 1 but the right-hand sides are 1 and 3, so the equations contradict each
    // other. The vector returned is all zeros, which could also be a real solution; the box is
    // what tells them apart.
    Matriz singular = Desde(2, 2, {1, 2, 2, 4});
    x = ResolverSistema(singular, b, &det);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{"El sistema no tiene solución"});
    EXPECT_EQ(x(1), 0.0);
    EXPECT_EQ(x(2), 0.0);
}

TEST(MatrizTest, GuardarEscribeOchoDecimalesYTabuladores)
{
    Matriz i(2, 2);
    i.Identidad();
    std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "/m.txt";
    i.Guardar(ruta.c_str());
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    // Each number is followed by a tab, the last one of a row too, and no header with the size is
    // written.
    EXPECT_EQ(s.str(), "1.00000000\t0.00000000\t\n0.00000000\t1.00000000\t\n");
    i.Guardar("/nonexistent-folder/m.txt");  // silently nothing
}

TEST(MatrizTest, InversaCoincideConLaReferenciaExacta)
{
    // The case is copied because the map is a temporary that dies at the end of this statement; a
    // reference into it would dangle.
    CasoMatriz c = LeerReferencia().at("inversa_4x4");
    int n = int(c["n"][0]);
    Matriz a = Desde(n, n, c["A"]);
    int rango;
    double det;
    Matriz inv = Inversa(a, &rango, &det);
    EXPECT_EQ(rango, n);
    std::vector<double> valores;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++)
            valores.push_back(inv(i, j));
    ExpectIguales(c["inversa"], valores.data(), "inversa");
    EXPECT_NEAR(det, c["det"][0], 1e-10 * std::fabs(c["det"][0]));
}

TEST(MatrizTest, InversaDeUnaMatrizSingularEsUnFalloSinExcepcion)
{
    // In the second case the determinant is about 4e-15, not zero, and the inversion must still
    // refuse it. The last two cases fail because of their shape, before any question of rank.
    struct { const char* por_que; Matriz a; } casos[] = {
        {"filas proporcionales", Desde(2, 2, {1, 2, 2, 4})},
        {"casi proporcionales", Desde(2, 2, {1, 2, 1, 2 + 4e-15})},
        {"no cuadrada", Matriz(2, 3)},
        {"vacia", Matriz()},
    };
    for (auto& c : casos) {
        int rango = -1;
        double det = -1;
        Matriz inv = Inversa(c.a, &rango, &det);
        // Rank 0 marks the failure and is not the true rank: {1, 2, 2, 4} has rank 1 and is still
        // reported as 0.
        EXPECT_EQ(rango, 0) << c.por_que;
        EXPECT_EQ(det, 0.0) << c.por_que;
        // An empty result is distinguishable from a sized one, since Dimensionar raises a count of
        // 0 to 1.
        EXPECT_EQ(inv.Filas(), 0) << c.por_que;
    }
}

TEST(MatrizTest, MinimosCuadradosPonderadosCoincidenConLaReferenciaExacta)
{
    for (const char* nombre : {"helmert_ponderado", "direcciones_y_distancias", "sin_redundancia"}) {
        SCOPED_TRACE(nombre);
        CasoMatriz c = LeerReferencia().at(nombre);
        int m = int(c["m"][0]), n = int(c["n"][0]);
        Matriz A = Desde(m, n, c["A"]);
        Matriz K = Desde(m, 1, c["K"]);
        Matriz P(m, m);
        // The reference file keeps only the diagonal of the weight matrix; the other elements stay
        // at the zeros set on construction.
        for (int i = 1; i <= m; i++)
            P(i, i) = c["P"][i - 1];
        Matriz Qxx;
        // The solver receives bare pointers without lengths, so the caller must size these: one
        // value per unknown in x and varianzas, one per observation in residuos.
        std::vector<double> x(n), varianzas(n), residuos(m);
        double sigma0 = ResolverMinimosCuadradosPonderados(A, K, P, &Qxx, x.data(), varianzas.data(),
                                                           residuos.data());
        ExpectIguales(c["x"], x.data(), "x");
        ExpectIguales(c["qxx"], varianzas.data(), "varianzas");
        ExpectIguales(c["residuos"], residuos.data(), "residuos", c["K"]);
        EXPECT_NEAR(sigma0, c["sigma0"][0], 1e-10 * c["sigma0"][0]);
        EXPECT_EQ(Qxx.Filas(), n);
    }
}

TEST(MatrizTest, MinimosCuadradosSinPesosCoincidenConLaReferenciaExacta)
{
    for (const char* nombre : {"helmert_sin_pesos", "sin_redundancia"}) {
        SCOPED_TRACE(nombre);
        CasoMatriz c = LeerReferencia().at(nombre);
        int m = int(c["m"][0]), n = int(c["n"][0]);
        Matriz A = Desde(m, n, c["A"]);
        Matriz K = Desde(m, 1, c["K"]);
        std::vector<double> x(n), varianzas(n), solo_x(n);
        Matriz Qxx;
        double sigma0 = -1;
        // Success is 1 here, and sigma0 comes back through a pointer, unlike the weighted solver,
        // which returns it. ASSERT leaves the whole test on a failure, so unfilled results are not
        // compared.
        ASSERT_EQ(ResolverMinimosCuadrados(A, K, &Qxx, x.data(), varianzas.data(), &sigma0), 1);
        ASSERT_EQ(ResolverEcuacionesNormales(A, K, solo_x.data()), 1);
        if (std::string(nombre) == "helmert_sin_pesos") {
            ExpectIguales(c["x"], x.data(), "x");
            ExpectIguales(c["x"], solo_x.data(), "x de las normales");
            ExpectIguales(c["qxx"], varianzas.data(), "varianzas");
            EXPECT_NEAR(sigma0, c["sigma0"][0], 1e-10 * c["sigma0"][0]);
        } else {
            // With as many observations as unknowns the usual divisor m - n is zero, so the solver
            // has to give 0.0 instead of dividing.
            EXPECT_EQ(sigma0, 0.0);  // no redundancy
        }
    }
}

TEST(MatrizTest, SistemasSinSolucionSonUnFalloDeLosResolvedores)
{
    // For the first matrix the normal equations are {6, 12, 12, 24}, with determinant 6*24 - 12*12
    // = 0. The second misses that by a change of 1e-12 and must be refused as well.
    struct { const char* por_que; Matriz A; } casos[] = {
        // Two directions to targets on one line through the station: the
        // position along that line is not determined.
        {"columnas proporcionales", Desde(3, 2, {1, 2, 2, 4, -1, -2})},
        {"casi proporcionales", Desde(3, 2, {1, 2, 2, 4 + 1e-12, -1, -2})},
        {"incognita sin observaciones", Desde(3, 2, {1, 0, 2, 0, 3, 0})},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.por_que);
        Matriz K(3, 1), P(3, 3);
        P.Identidad();
        Matriz Qxx(2, 2);
        // The sevens are markers: a solver that fails must leave x and s0 as they were, while Qxx,
        // sized 2 x 2 above, must come back empty.
        double x[2] = {7, 7}, v[2] = {7, 7}, r[3] = {7, 7, 7}, s0 = 7;
        EXPECT_EQ(ResolverMinimosCuadradosPonderados(c.A, K, P, &Qxx, x, v, r), SOLUCION_FALLIDA);
        EXPECT_EQ(Qxx.Filas(), 0);
        EXPECT_EQ(x[0], 7.0);
        EXPECT_EQ(ResolverMinimosCuadrados(c.A, K, &Qxx, x, v, &s0), 0);
        EXPECT_EQ(ResolverEcuacionesNormales(c.A, K, x), 0);
        EXPECT_EQ(s0, 7.0);
    }
}

} // namespace
