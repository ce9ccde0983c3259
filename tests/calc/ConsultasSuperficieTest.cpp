// Surface queries: locating a point, the elevation, profiles, and the cases
// that must end on degenerate input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "calc/Superficie.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace {

// Builds surfaces from a fixture, from inline text or from a generated grid, imports them and
// compares elevations, located elements and profiles with values worked out beforehand. Several of
// the surfaces are planes, so the expected elevation does not depend on which triangle answers.
// EscribirTexto reuses one path in the private folder, so a text has to be imported before the
// next one is written. The last tests use repeated, collinear and very distant points, where some
// calls are made just to see that they return.
std::string Fixture(const char* nombre)
{
    return ostrel::testing::SourceFolder() + "/tests/fixtures/calc/" + nombre;
}

std::string EscribirTexto(const std::string& contenido)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "superficie.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is returned.
    std::ofstream(ruta) << contenido;
    return ruta;
}

// A jittered grid of n x n points on UTM-sized coordinates, two triangles per
// cell with alternating diagonals, elevations from `cota`.
template <class F>
std::string Rejilla(int n, double paso, F cota)
{
    // A fixed seed repeats the same jitter on the next run, so a failing point can be found again.
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> ruido(-0.3 * paso, 0.3 * paso);
    std::string t = std::to_string(n * n) + "\n";
    char linea[128];
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) {
            // The first and last columns get no jitter in x, so the border stays straight: with n
            // = 30 and paso = 7 it runs from 0 to 203. Inside, 0.3 of a step either way keeps
            // neighbours in a row at least 0.4 * 7 = 2.8 apart in x.
            const double x = 432100.0 + i * paso + (i % (n - 1) ? ruido(azar) : 0.0);
            const double y = 4581200.0 + j * paso + (j % (n - 1) ? ruido(azar) : 0.0);
            // Seventeen significant digits bring a double back unchanged from text, so the file
            // holds the very coordinates that cota was evaluated at.
            std::snprintf(linea, sizeof linea, "%.17g %.17g %.17g\n", x, y, cota(x, y));
            t += linea;
        }
    t += std::to_string(2 * (n - 1) * (n - 1)) + "\n";
    for (int j = 0; j + 1 < n; j++)
        for (int i = 0; i + 1 < n; i++) {
            // The corners are a, b to its right, c above a and d above b. In a grid of 30, cell
            // (0, 0) has 0, 1, 30, 31 and is split along b-c into 0 1 30 and 30 1 31; cell (1, 0)
            // is split along a-d into 1 2 32 and 1 32 31. Both splits list their corners
            // counterclockwise.
            const int a = j * n + i, b = a + 1, c = a + n, d = c + 1;
            if ((i + j) % 2)
                t += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(d) + "\n"
                     + std::to_string(a) + " " + std::to_string(d) + " " + std::to_string(c) + "\n";
            else
                t += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n"
                     + std::to_string(c) + " " + std::to_string(b) + " " + std::to_string(d) + "\n";
        }
    return t;
}

double Plano(double x, double y)
{
    // Linear interpolation inside a triangle reproduces a plane up to rounding, which is why the
    // comparison can ask for 1e-9.
    return 812.345 + 0.0312 * (x - 432100.0) - 0.0871 * (y - 4581200.0);
}

TEST(ConsultasSuperficie, CotaSobreUnPlanoEsElPlano)
{
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(EscribirTexto(Rejilla(30, 7.0, Plano)).c_str()), 1);
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int respondidas = 0;
    auto comprobar = [&](double x, double y, const char* que) {
        double z;
        // An unanswered point is skipped here; the count at the end of the test keeps a surface
        // that answers nothing from passing.
        if (!s.CotaEnPunto(Punto3D{x, y, 0}, &z))
            return;
        respondidas++;
        EXPECT_NEAR(z, Plano(x, y), 1e-9) << que << " at " << x << " " << y;
    };
    // These points fall between 3 and 200 along both axes, inside the box of 203 by 203.
    for (int k = 0; k < 5000; k++)
        comprobar(432100.0 + 3 + 197 * u(azar), 4581200.0 + 3 + 197 * u(azar), "random point");
    for (int i = 0; i < s.NumeroPuntos(); i++)
        comprobar(s.Punto(i)->x, s.Punto(i)->y, "vertex");
    TIteradorAristas it(s);
    for (RefArista e = it.Siguiente(); e.EsValida(); e = it.Siguiente()) {
        double c[6];
        e.Arista().Extremos(c, s.Puntos());
        const double t = u(azar);
        const double x = c[0] + t * (c[3] - c[0]), y = c[1] + t * (c[4] - c[1]);
        comprobar(x, y, "on an edge");
        // Within the edge tolerance but off the edge, on either side.
        const double l = std::hypot(c[3] - c[0], c[4] - c[1]);
        // The edge direction turned a quarter and divided by its length is a unit normal, so
        // 0.0008 and 0.0003 below are plan distances, to the left and to the right of the edge.
        const double nx = -(c[4] - c[1]) / l, ny = (c[3] - c[0]) / l;
        comprobar(x + 0.0008 * nx, y + 0.0008 * ny, "beside an edge");
        comprobar(x - 0.0003 * nx, y - 0.0003 * ny, "beside an edge");
    }
    // The grid has 870 + 870 + 841 = 2581 edges. With three points on each, that makes 5000 + 900
    // + 7743 = 13643 questions, and at least 13401 must be answered. Points beside a border edge
    // can fall outside, hence the slack.
    EXPECT_GT(respondidas, 5000 + 900 + 3 * 2500);
}

TEST(ConsultasSuperficie, LocalizarYCasosDelTriangulo)
{
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
    int v;
    RefArista e;
    RefTriangulo t;
    EXPECT_EQ(s.Localizar(&v, &e, &t, Punto3D{10, 0, 0}, 0), 1);
    EXPECT_EQ(v, 1);
    // The point is 0.0005 / sqrt(2), about 0.00035, away from the line between vertices 1 and 2,
    // and still counts as on the edge.
    EXPECT_EQ(s.Localizar(&v, &e, &t, Punto3D{5, 5.0005, 0}, 0), 2);
    EXPECT_EQ(e.Indice(), s.BuscarArista(1, 2));
    EXPECT_EQ(s.Localizar(&v, &e, &t, Punto3D{2, 3, 0}, 0), 3);
    EXPECT_EQ(t.TieneVertice(0), 1);
    EXPECT_EQ(s.Localizar(&v, &e, &t, Punto3D{20, 3, 0}, 1), 0);

    // The quadrilateral's diagonal, and the midpoint of the diagonal from
    // the two far vertices (0,0,0) and (10,10,30).
    int c0, c1;
    EXPECT_EQ(s.Aristas()->DiagonalCorta(&c0, &c1, s.BuscarArista(1, 2), s.Puntos()), 1);
    RefTriangulo diagonal(s.Aristas(), s.BuscarArista(1, 2), 0);
    Punto3D medio;
    // The mean of 0 and 30 gives 15. The call also moves the reference it is given, here from side
    // 0 to side 2, so a caller that needs the original side must keep a copy.
    ASSERT_EQ(s.CotaPuntoMedioArista(&medio, &diagonal, s.Puntos()), 1);
    EXPECT_NEAR(medio.z, 15.0, 1e-12);
    EXPECT_EQ(diagonal.Lado(), 2);  // left on the other side

    s.FijarAtributoTriangulo(RefTriangulo(s.Aristas(), 0, 0), 7);
    RefTriangulo a, b, c;
    RefTriangulo(s.Aristas(), 0, 0).Equivalentes(&a, &b, &c);
    // The attribute was set through one reference and is read through the three equivalent ones,
    // so it must belong to the triangle and not to the side it was reached from.
    EXPECT_EQ(a.Atributo(), 7);
    EXPECT_EQ(b.Atributo(), 7);
    EXPECT_EQ(c.Atributo(), 7);

    const Punto3D degenerado[3] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 6}};
    // The three points lie on x = y in plan and span no area. The answer is their mean, (1 + 2 +
    // 6) / 3 = 3, wherever the point asked for lies.
    EXPECT_DOUBLE_EQ(CotaEnTriangulo(degenerado[0], degenerado[1], degenerado[2], Punto3D{7, 1, 0}),
                     3.0);
}

TEST(ConsultasSuperficie, PuntoLejosDelVerticeMasCercano)
{
    // P lies in the wide triangle ABC, yet its nearest vertex E belongs only
    // to the thin triangle ABE below: the search around E cannot settle it.
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(
                  EscribirTexto("4\n0 0 0\n100 0 0\n50 40 40\n50 -1 0\n2\n0 1 2\n1 0 3\n").c_str()),
              1);
    int v;
    RefArista e;
    RefTriangulo t;
    EXPECT_EQ(s.Localizar(&v, &e, &t, Punto3D{50, 1, 0}, 0), 0);
    // Even with a result of 0 the nearest vertex is filled in: E is 2 away, against 39 for C and
    // about 50 for A and B.
    EXPECT_EQ(v, 3);
    double z;
    ASSERT_EQ(s.CotaEnPunto(Punto3D{50, 1, 0}, &z), 1);
    // In ABC the elevation equals y: 0 along AB and 40 at C, where y is 40.
    EXPECT_NEAR(z, 1.0, 1e-12);
}

TEST(ConsultasSuperficie, Perfiles)
{
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
    NubePuntos perfil;
    // Both ends satisfy x + y = 5, on the same side of the diagonal x + y = 10. No edge is cut,
    // and the ends themselves are not profile points.
    EXPECT_EQ(s.CalcularPerfil(Punto3D{2, 3, 0}, Punto3D{3, 2, 0}, perfil), 0);
    ASSERT_EQ(s.CalcularPerfil(Punto3D{2, 3, 0}, Punto3D{8, 9, 0}, perfil), 1);
    // The path y = x + 1 meets the diagonal x + y = 10 at (4.5, 5.5), where the elevation x + 2y
    // is 15.5.
    EXPECT_NEAR(perfil.Punto(0)->x, 4.5, 1e-12);
    EXPECT_NEAR(perfil.Punto(0)->y, 5.5, 1e-12);
    EXPECT_NEAR(perfil.Punto(0)->z, 15.5, 1e-12);
    Vector<int> cortadas;
    EXPECT_EQ(s.RecorrerPerfil(Punto3D{2, 3, 0}, Punto3D{8, 9, 0}, perfil, &cortadas), 1);
    EXPECT_EQ(cortadas[0], s.BuscarArista(1, 2));

    // From a point on an edge: the crossings of all edges, in order.
    struct Caso {
        const char* porque;
        Punto3D p1, p2;
        double esperados[3][3];
    } casos[] = {
        {"west to east from border to border", {0, 5, 0}, {10, 5, 0}, {{0, 5, 10}, {5, 5, 15}, {10, 5, 20}}},
        {"east to west", {10, 5, 0}, {0, 5, 0}, {{10, 5, 20}, {5, 5, 15}, {0, 5, 10}}},
        {"north-south, towards smaller y", {4, 10, 0}, {4, 0, 0}, {{4, 10, 24}, {4, 6, 16}, {4, 0, 4}}},
        {"south-north", {4, 0, 0}, {4, 10, 0}, {{4, 0, 4}, {4, 6, 16}, {4, 10, 24}}},
    };
    // The expected elevations follow x + 2y over the whole square, so (4, 6) gives 4 + 12 = 16.
    // The same perfil is passed again, and its points must be those of the latest call.
    for (const auto& c : casos) {
        ASSERT_EQ(s.CalcularPerfil(c.p1, c.p2, perfil), 3) << c.porque;
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(perfil.Punto(i)->x, c.esperados[i][0], 1e-9) << c.porque << " " << i;
            EXPECT_NEAR(perfil.Punto(i)->y, c.esperados[i][1], 1e-9) << c.porque << " " << i;
            EXPECT_NEAR(perfil.Punto(i)->z, c.esperados[i][2], 1e-9) << c.porque << " " << i;
        }
    }
    // Inside both ends, north-south through the walk.
    ASSERT_EQ(s.CalcularPerfil(Punto3D{4, 9, 0}, Punto3D{4, 1, 0}, perfil), 1);
    EXPECT_NEAR(perfil.Punto(0)->y, 6.0, 1e-12);
}

// How long the repeated points take is measured in bench/CasosLimiteBench.cpp.
TEST(ConsultasSuperficie, TerminaConEntradasDegeneradas)
{
    // Hundreds of identical points beside a square of two triangles.
    std::string texto = "304\n0 0 0\n10 0 10\n0 10 20\n10 10 30\n";
    // No triangle uses these copies. They sit at the middle of the edge from 1 to 2, where the
    // triangles also give (10 + 20) / 2 = 15.
    for (int i = 0; i < 300; i++)
        texto += "5 5 15\n";
    texto += "2\n0 1 2\n2 1 3\n";
    Superficie repetidos;
    ASSERT_EQ(repetidos.ImportarTexto(EscribirTexto(texto).c_str()), 1);
    double z;
    EXPECT_EQ(repetidos.CotaEnPunto(Punto3D{5, 5, 0}, &z), 1);
    EXPECT_DOUBLE_EQ(z, 15.0);
    EXPECT_EQ(repetidos.CotaEnPunto(Punto3D{5.5, 5.2, 0}, &z), 1);
    EXPECT_EQ(repetidos.CotaEnPunto(Punto3D{50, 50, 0}, &z), 0);
    NubePuntos perfil;
    // The returned count is not checked; the call just has to end with the start on the repeated
    // points.
    repetidos.CalcularPerfil(Punto3D{5, 5, 0}, Punto3D{9, 9.5, 0}, perfil);
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "r.sup";
    ASSERT_EQ(repetidos.GuardarFichero(ruta.c_str()), 1);
    Superficie leida;
    ASSERT_EQ(leida.LeerFichero(ruta.c_str()), 1);
    // Of the 304 points, the 4 that the triangles use are left after saving and reading.
    EXPECT_EQ(leida.NumeroPuntos(), 4);

    // Collinear points: every triangle flat in plan.
    Superficie enLinea;
    ASSERT_EQ(enLinea.ImportarTexto(
                  EscribirTexto("5\n0 0 1\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n3\n0 1 2\n1 2 3\n2 3 4\n").c_str()),
              1);
    EXPECT_EQ(enLinea.CotaEnPunto(Punto3D{1.5, 1.5, 0}, &z), 1);
    // The point is 0.2 / sqrt(2), about 0.14, off the line, too far to count as on an edge.
    EXPECT_EQ(enLinea.CotaEnPunto(Punto3D{1.5, 1.7, 0}, &z), 0);
    enLinea.CalcularPerfil(Punto3D{0, 4, 0}, Punto3D{4, 0, 0}, perfil);
    // This path runs along the edges instead of across them, so no particular number of crossings
    // is required, just a count that is not negative.
    EXPECT_EQ(enLinea.CalcularPerfil(Punto3D{1.1, 1.1, 0}, Punto3D{3.1, 3.1, 0}, perfil) >= 0, true);

    // Points far outside and a profile that leaves the surface.
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
    for (int i = 0; i < 1000; i++)
        EXPECT_EQ(s.CotaEnPunto(Punto3D{-1e6 + i, 3e7, 0}, &z), 0);
    // An end outside the surface is no failure: the two points are the crossing of the diagonal
    // and the exit through the side y = 10.
    EXPECT_EQ(s.CalcularPerfil(Punto3D{2, 3, 0}, Punto3D{30, 40, 0}, perfil), 2);
}

// Surfaces whose box has no width or spans more than a grid cell count can
// hold: the search grid over their triangles still has cells to answer from.
TEST(ConsultasSuperficie, RejillaDeCajasSinAnchoOEnormes)
{
    struct Caso {
        const char* porque;
        const char* texto;
        Punto3D p;
        // Expected result of CotaEnPunto; the elevation that follows is compared only when this is
        // 1.
        int encontrada;
        double z;
    } casos[] = {
        {"points on one line, no triangles", "2\n0 0 0\n10 0 5\n0\n", {5, 0, 0}, 0, 0},
        {"points on one line, off it", "2\n0 0 0\n10 0 5\n0\n", {5, 3, 0}, 0, 0},
        {"an unused point a million kilometres away (the farthest a file may hold)",
         "4\n0 0 0\n10 0 10\n0 10 20\n1e9 1e9 0\n1\n0 1 2\n", {1, 1, 0}, 1, 3},
    };
    for (const Caso& c : casos) {
        Superficie s;
        ASSERT_EQ(s.ImportarTexto(EscribirTexto(c.texto).c_str()), 1) << c.porque;
        double z = -1;
        EXPECT_EQ(s.CotaEnPunto(c.p, &z), c.encontrada) << c.porque;
        if (c.encontrada) {
            EXPECT_NEAR(z, c.z, 1e-9) << c.porque;
        }
        NubePuntos perfil;
        s.CalcularPerfil(Punto3D{0, 0, 0}, c.p, perfil);
    }
}

} // namespace
