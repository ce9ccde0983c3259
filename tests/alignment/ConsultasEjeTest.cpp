// Questions put to the vertex alignment: bulges, value comparisons, points on
// clothoid vertices (against the quadrature table of the Fresnel integrals),
// curve groups and vertex patterns, vertex sectors, projection and boxes.
// Expected values come from plane geometry written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "alignment/EdicionEje.h"
#include "alignment/Eje.h"
#include "platform/testing/MessageBoxQueue.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/TablaFresnel.h"

namespace {


VerticeEje VE(int tipo, double x, double y, double azimut, double radio, double parametro, double longitud)
{
    VerticeEje v;
    v.Tipo = tipo;
    v.X = x;
    v.Y = y;
    v.Azimut = azimut;
    v.Radio = radio;
    v.Parametro = parametro;
    v.Longitud = longitud;
    return v;
}

Eje Lista(std::initializer_list<VerticeEje> vertices)
{
    Eje eje;
    for (const VerticeEje& v : vertices)
        eje.Anadir(v);
    eje.AsignarPkInicial(0.0);
    return eje;
}

// A closed polygon of straights through the points, the last vertex
// repeating the first.
Eje Poligono(const std::vector<Punto3D>& p)
{
    Eje eje;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Punto3D& a = p[k];
        const Punto3D& b = p[(k + 1) % p.size()];
        const double az = std::fmod(std::atan2(b.x - a.x, b.y - a.y) * RADIANES_A_GON + 400.0, 400.0);
        eje.Anadir(VE(VERTICE_RECTA, a.x, a.y, az, 0, 0, prueba::Distancia(a, b)));
    }
    eje.Anadir(VE(VERTICE_RECTA, p[0].x, p[0].y, eje[0].Azimut, 0, 0, 0));
    eje.AsignarPkInicial(0.0);
    return eje;
}

class ConsultasEje : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
    }
    // Any box shown (an index run off the list) fails the test.
    ostrel::testing::MessageBoxQueue cuadros;
};

TEST_F(ConsultasEje, BulgeIsTheTangentOfAQuarterOfTheSweep)
{
    struct Caso {
        double radio, barrido, esperado;
    };
    // A positive radius turns clockwise: a negative bulge, as polylines draw it.
    const Caso casos[] = {
        {100.0, PI / 2, -std::tan(PI / 8)},
        {-50.0, PI, 1.0},
        {250.0, 0.3, -std::tan(0.075)},
        {-80.0, 1.5 * PI, std::tan(1.5 * PI / 4)},
    };
    for (const Caso& c : casos) {
        const Punto3D inicio = prueba::P(10, 20);
        const double azimut = 37.0;
        const double r = std::fabs(c.radio);
        const double signo = c.radio > 0 ? 1.0 : -1.0;
        const Punto3D centro = prueba::Polar(inicio, r, azimut + signo * 100.0);
        const double a0 = std::atan2(inicio.x - centro.x, inicio.y - centro.y) * RADIANES_A_GON;
        const Punto3D fin = prueba::Polar(centro, r, a0 + signo * c.barrido * RADIANES_A_GON);
        const VerticeEje arco = VE(VERTICE_ARCO, inicio.x, inicio.y, azimut, c.radio, 0, r * c.barrido);
        const VerticeEje siguiente = VE(VERTICE_RECTA, fin.x, fin.y, 0, 0, 0, 0);
        EXPECT_NEAR(arco.Comba(&siguiente), c.esperado, 1e-9) << c.radio << " " << c.barrido;
    }
    const VerticeEje recta = VE(VERTICE_RECTA, 0, 0, 0, 0, 0, 10);
    const VerticeEje fin = VE(VERTICE_RECTA, 0, 10, 0, 0, 0, 0);
    EXPECT_EQ(recta.Comba(&fin), 0.0);
}

TEST_F(ConsultasEje, ValueComparisonsForSorts)
{
    struct Caso {
        double a, b;
        int coinciden, mayor, menor;
    };
    const Caso casos[] = {
        {1.0, 1.0, 1, 0, 0},
        {1.0, 1.00009, 1, 0, 1},
        {1.0, 1.00011, 0, 0, 1},
        {-3.0, -4.0, 0, 1, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CoincidenValores(&c.a, &c.b), c.coinciden) << c.a << " " << c.b;
        EXPECT_EQ(MayorQue(&c.a, &c.b), c.mayor);
        EXPECT_EQ(MenorQue(&c.a, &c.b), c.menor);
    }
}

// The table's spirals start straight at the origin heading +x and turn
// towards +y. Laid on the plan heading north and turning right, the table's
// x is north and its y east.
TEST_F(ConsultasEje, PointsOfEntrySpiralsFollowTheFresnelTable)
{
    const auto filas = prueba::LeerTablaFresnel();
    ASSERT_FALSE(filas.empty());
    for (const auto& f : filas) {
        for (const double lado : {1.0, -1.0}) {
            // Long enough to reach the table's last tangent angle of 1 rad.
            const double radio = lado * f.a / std::sqrt(2.0);
            Eje eje = Lista({VE(VERTICE_RECTA, 0, -100, 0, 0, 0, 100),
                             VE(VERTICE_CLOTOIDE, 0, 0, 0, radio, f.a, f.a * std::sqrt(2.0)),
                             VE(VERTICE_RECTA, 0, 0, 0, 0, 0, 0)});
            Punto3D p;
            ASSERT_EQ(eje.PuntoEnClotoide(1, f.s, &p), 1);
            EXPECT_NEAR(p.x, lado * f.y, 1e-6) << f.a << " " << f.tau;
            EXPECT_NEAR(p.y, f.x, 1e-6) << f.a << " " << f.tau;
            double x, y, azimut;
            ASSERT_EQ(PuntoEnClotoideTabla(&eje[0], 1, f.s, &x, &y, &azimut), 1);
            EXPECT_NEAR(std::remainder(azimut - lado * f.tau * RADIANES_A_GON, 400.0), 0.0, 1e-8);
        }
    }
}

TEST_F(ConsultasEje, PointsOfExitAndCompoundSpiralsFollowTheFresnelTable)
{
    const auto filas = prueba::LeerTablaFresnel();
    for (const double a : {60.0, 100.0, 250.0}) {
        std::vector<prueba::FilaFresnel> espiral;
        for (const auto& f : filas)
            if (f.a == a)
                espiral.push_back(f);
        ASSERT_EQ(espiral.size(), 21u);
        const prueba::FilaFresnel& e = espiral.back();  // tau 1 rad
        // Exit spiral: the table's spiral travelled back from its end, which
        // turns left from radius a / sqrt(2) after an arc, to the origin.
        Eje salida = Lista({VE(VERTICE_ARCO, 0, 0, 0, -a / std::sqrt(2.0), 0, 10),
                            VE(VERTICE_CLOTOIDE, e.y, e.x, e.tau * RADIANES_A_GON + 200.0, 0, a, e.s),
                            VE(VERTICE_RECTA, 0, 0, 200, 0, 0, 0)});
        // Compound spiral: from the table's row 4 (radius a^2/s4) to row 16,
        // after an arc of the first radius.
        const prueba::FilaFresnel& r4 = espiral[4];
        const prueba::FilaFresnel& r16 = espiral[16];
        Eje compuesta = Lista({VE(VERTICE_ARCO, 0, 0, 0, a * a / r4.s, 0, 10),
                               VE(VERTICE_CLOTOIDE, r4.y, r4.x, r4.tau * RADIANES_A_GON, a * a / r16.s, a, r16.s - r4.s),
                               VE(VERTICE_RECTA, r16.y, r16.x, r16.tau * RADIANES_A_GON, 0, 0, 0)});
        for (int k = 0; k <= 20; ++k) {
            const prueba::FilaFresnel& f = espiral[static_cast<std::size_t>(k)];
            double x, y, azimut;
            ASSERT_EQ(PuntoEnClotoideTabla(&salida[0], 1, e.s - f.s, &x, &y, &azimut), 1);
            EXPECT_NEAR(x, f.y, 1e-6) << a << " " << f.tau;
            EXPECT_NEAR(y, f.x, 1e-6) << a << " " << f.tau;
            EXPECT_NEAR(std::remainder(azimut - (f.tau * RADIANES_A_GON + 200.0), 400.0), 0.0, 1e-8);
            if (k >= 4 && k <= 16) {
                ASSERT_EQ(PuntoEnClotoideTabla(&compuesta[0], 1, f.s - r4.s, &x, &y, &azimut), 1);
                EXPECT_NEAR(x, f.y, 1e-6) << a << " " << f.tau;
                EXPECT_NEAR(y, f.x, 1e-6) << a << " " << f.tau;
                EXPECT_NEAR(std::remainder(azimut - f.tau * RADIANES_A_GON, 400.0), 0.0, 1e-8);
            }
        }
        // A length that fits a spiral from straight better than the compound
        // one: the arc before does not count, the spiral starts straight.
        const prueba::FilaFresnel& r10 = espiral[10];
        Eje desdeRecta = Lista({VE(VERTICE_ARCO, 0, -10, 0, 3.0 * a, 0, 10),
                                VE(VERTICE_CLOTOIDE, 0, 0, 0, a * a / r10.s, a, r10.s),
                                VE(VERTICE_RECTA, r10.y, r10.x, 0, 0, 0, 0)});
        Punto3D p;
        ASSERT_EQ(desdeRecta.PuntoEnClotoide(1, r10.s, &p), 1);
        EXPECT_NEAR(p.x, r10.y, 1e-6);
        EXPECT_NEAR(p.y, r10.x, 1e-6);
    }
    Eje recta = Lista({VE(VERTICE_RECTA, 0, 0, 0, 0, 0, 10), VE(VERTICE_RECTA, 0, 10, 0, 0, 0, 0)});
    Punto3D p;
    EXPECT_EQ(recta.PuntoEnClotoide(0, 5.0, &p), 0);
    EXPECT_EQ(recta.PuntoEnClotoide(7, 5.0, &p), 0);
}

// Straight, entry clothoid, arc, exit clothoid, straight, an arc without
// transitions, a straight, the end.
Eje GruposDeCurva()
{
    return Lista({VE(VERTICE_RECTA, 0, 0, 0, 0, 0, 10), VE(VERTICE_CLOTOIDE, 0, 10, 0, 200, 100, 50),
                  VE(VERTICE_ARCO, 1, 60, 8, 200, 0, 20), VE(VERTICE_CLOTOIDE, 5, 80, 14, 0, 100, 50),
                  VE(VERTICE_RECTA, 20, 120, 22, 0, 0, 10), VE(VERTICE_ARCO, 25, 130, 22, -300, 0, 30),
                  VE(VERTICE_RECTA, 30, 160, 18, 0, 0, 10), VE(VERTICE_RECTA, 33, 170, 18, 0, 0, 0)});
}

TEST_F(ConsultasEje, CurveGroupsRunFromTheirFirstToTheirLastVertex)
{
    Eje eje = GruposDeCurva();
    struct Caso {
        int i;
        int inicio, fin;  // first and last vertex of the group, -1 none
    };
    const Caso casos[] = {{0, -1, -1}, {1, 1, 3}, {2, 1, 3}, {3, 1, 3}, {4, -1, -1},
                          {5, 5, 5},   {6, -1, -1}, {7, -1, -1}, {-1, -1, -1}, {8, -1, -1}};
    for (const Caso& c : casos) {
        Punto3D p;
        double azimut = -1;
        int k = -1;
        ASSERT_EQ(eje.InicioCurva(&p, &azimut, &k, c.i), c.inicio >= 0 ? 1 : 0) << c.i;
        if (c.inicio >= 0) {
            EXPECT_EQ(k, c.inicio);
            EXPECT_EQ(p.x, eje[k].X);
            EXPECT_EQ(p.y, eje[k].Y);
            EXPECT_EQ(azimut, eje[k].Azimut);
        }
        ASSERT_EQ(eje.FinCurva(&p, &azimut, &k, c.i), c.fin >= 0 ? 1 : 0) << c.i;
        if (c.fin >= 0) {
            EXPECT_EQ(k, c.fin);
            // The group ends where the vertex after it starts.
            EXPECT_EQ(p.x, eje[k + 1].X);
            EXPECT_EQ(p.y, eje[k + 1].Y);
            EXPECT_EQ(azimut, eje[k + 1].Azimut);
        }
    }
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(ConsultasEje, VertexPatterns)
{
    Eje eje = GruposDeCurva();
    EXPECT_EQ(eje.EsCurvaCompleta(1), 1);
    EXPECT_EQ(eje.EsCurvaConTransicion(1), 1);
    EXPECT_EQ(eje.EsArcoConSalida(2), 1);
    EXPECT_EQ(eje.EsClotoidesSeguidas(1), 0);
    EXPECT_EQ(eje.EsCurvaCompleta(2), 0);
    EXPECT_EQ(eje.EsArcoConSalida(5), 0);
    // A different arc radius is not the same curve.
    eje[2].Radio = 200.001;
    EXPECT_EQ(eje.EsCurvaCompleta(1), 0);
    EXPECT_EQ(eje.EsCurvaConTransicion(1), 0);

    // Clothoid to clothoid, and an entry clothoid into its arc with no exit.
    Eje seguidas = Lista({VE(VERTICE_RECTA, 0, 0, 0, 0, 0, 10), VE(VERTICE_CLOTOIDE, 0, 10, 0, 150, 90, 54),
                          VE(VERTICE_CLOTOIDE, 5, 60, 20, 0, 90, 54), VE(VERTICE_RECTA, 20, 110, 40, 0, 0, 0)});
    EXPECT_EQ(seguidas.EsClotoidesSeguidas(1), 1);
    EXPECT_EQ(seguidas.EsClotoidesSeguidas(2), 0);
    Eje sinSalida = Lista({VE(VERTICE_CLOTOIDE, 0, 0, 0, 150, 90, 54), VE(VERTICE_ARCO, 5, 50, 12, 150, 0, 20),
                           VE(VERTICE_RECTA, 9, 70, 20, 0, 0, 0)});
    EXPECT_EQ(sinSalida.EsCurvaCompleta(0), 0);
    EXPECT_EQ(sinSalida.EsCurvaConTransicion(0), 1);

    // A spiral from radius 300 to 200 between its two arcs: its length tells
    // a compound spiral from one that would start straight.
    const double a = 120.0;
    Eje compuesta = Lista({VE(VERTICE_ARCO, 0, 0, 0, 300, 0, 20),
                           VE(VERTICE_CLOTOIDE, 2, 20, 4, 200, a, a * a / 200 - a * a / 300),
                           VE(VERTICE_ARCO, 4, 44, 8, 200, 0, 20), VE(VERTICE_RECTA, 9, 60, 14, 0, 0, 0)});
    EXPECT_EQ(compuesta.EsClotoideCompuesta(1), 1);
    compuesta[1].Longitud = a * a / 200;
    EXPECT_EQ(compuesta.EsClotoideCompuesta(1), 0);
    EXPECT_EQ(compuesta.EsClotoideCompuesta(0), 0);

    // Two straights meet at vertex 1 of an open polygon; on a closed one the
    // first vertex too.
    Eje abierto = Lista({VE(VERTICE_RECTA, 0, 0, 100, 0, 0, 100), VE(VERTICE_RECTA, 100, 0, 0, 0, 0, 100),
                         VE(VERTICE_RECTA, 100, 100, 0, 0, 0, 0)});
    EXPECT_EQ(abierto.EsVerticeRectas(1), 1);
    EXPECT_EQ(abierto.EsVerticeRectas(0), 0);
    EXPECT_EQ(abierto.EsVerticeRectas(2), 0);
    Eje cuadrado = Poligono({prueba::P(0, 0), prueba::P(100, 0), prueba::P(100, 100), prueba::P(0, 100)});
    EXPECT_EQ(cuadrado.EsVerticeRectas(0), 1);
    EXPECT_EQ(cuadrado.EsVerticeRectas(4), 1);
    EXPECT_EQ(eje.EsVerticeRectas(5), 0);

    // Indexes off the list answer 0 without a box.
    for (const int i : {-1, 8, 100}) {
        EXPECT_EQ(eje.EsClotoidesSeguidas(i), 0);
        EXPECT_EQ(eje.EsCurvaCompleta(i), 0);
        EXPECT_EQ(eje.EsCurvaConTransicion(i), 0);
        EXPECT_EQ(eje.EsArcoConSalida(i), 0);
        EXPECT_EQ(eje.EsClotoideCompuesta(i), 0);
        EXPECT_EQ(eje.EsVerticeRectas(i), 0);
    }
    EXPECT_EQ(eje.EsCurvaCompleta(6), 0);
    EXPECT_EQ(eje.EsArcoConSalida(7), 0);
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(ConsultasEje, SectorsLieOutsideTheCornersOfThePolygon)
{
    // East 100 m then north 100 m: the right side of the corner at (100, 0)
    // is its outer sector.
    Eje escuadra = Lista({VE(VERTICE_RECTA, 0, 0, 100, 0, 0, 100), VE(VERTICE_RECTA, 100, 0, 0, 0, 0, 100),
                          VE(VERTICE_RECTA, 100, 100, 0, 0, 0, 0)});
    VerticeEje r;
    double d = -1;
    EXPECT_EQ(escuadra.SectorVertice(prueba::P(110, -10), &r, &d), 1);
    EXPECT_NEAR(r.Pk, 100.0, 1e-12);
    EXPECT_NEAR(r.Azimut, 150.0, 1e-9);
    EXPECT_NEAR(d, std::sqrt(200.0), 1e-9);
    // Beside a leg, or inside the corner: no vertex.
    EXPECT_EQ(escuadra.SectorVertice(prueba::P(50, -10), &r, &d), -1);
    EXPECT_EQ(escuadra.SectorVertice(prueba::P(90, 10), &r, &d), -1);

    // An L-shaped closed polygon travelled anticlockwise: the convex corners'
    // sectors lie between the normals of their legs, the notch's between the
    // directions to its neighbours.
    Eje ele = Poligono({prueba::P(0, 0), prueba::P(200, 0), prueba::P(200, 100), prueba::P(100, 100),
                        prueba::P(100, 200), prueba::P(0, 200)});
    struct Caso {
        Punto3D p;
        int vertice;
    };
    const Caso casos[] = {{prueba::P(-5, -5), 0},    {prueba::P(210, -20), 1}, {prueba::P(230, 140), 2},
                          {prueba::P(150, 150), 3},  {prueba::P(-1, 230), 5},
                          {prueba::P(50, -10), -1},  {prueba::P(50, 50), -1}};
    for (const Caso& c : casos) {
        EXPECT_EQ(ele.SectorVertice(c.p, &r, &d), c.vertice) << c.p.x << " " << c.p.y;
        if (c.vertice >= 0) {
            EXPECT_NEAR(d, prueba::Distancia(c.p, ele[c.vertice].Punto()), 1e-9);
            EXPECT_EQ(r.Pk, ele[c.vertice].Pk);
        }
    }
    Eje vacio;
    EXPECT_EQ(vacio.SectorVertice(prueba::P(0, 0), &r, &d), -1);
}

TEST_F(ConsultasEje, ProjectionGivesTheRecordAtTheFoot)
{
    // A straight east, then a right-hand arc of radius 100 about (100, -100)
    // through 100 gon.
    Eje eje = Lista({VE(VERTICE_RECTA, 0, 0, 100, 0, 0, 100), VE(VERTICE_ARCO, 100, 0, 100, 100, 0, 50 * PI),
                     VE(VERTICE_RECTA, 200, -100, 200, 0, 0, 0)});
    VerticeEje r;
    const Punto3D izquierda = prueba::P(40, 7);
    ASSERT_EQ(eje.PkDesplazamiento(&izquierda, &r, 0), 1);
    EXPECT_NEAR(r.Pk, 40.0, 1e-6);
    EXPECT_NEAR(r.Azimut, 100.0, 1e-6);
    // 10 m inside the arc, 50 gon round from its start.
    const Punto3D dentro = prueba::Polar(prueba::P(100, -100), 90.0, 50.0);
    ASSERT_EQ(eje.PkDesplazamiento(&dentro, &r, 0), 1);
    EXPECT_NEAR(r.Pk, 100.0 + 25.0 * PI, 1e-6);
    EXPECT_NEAR(r.Azimut, 150.0, 1e-6);
    // Behind the start: no element holds it.
    const Punto3D detras = prueba::P(-50, 0);
    EXPECT_EQ(eje.PkDesplazamiento(&detras, &r, 0), 0);
}

TEST_F(ConsultasEje, BoxTakesInTheArcsOuterPoints)
{
    // Half circles of radius 100 from (0, 0) heading north, to the right
    // (about (100, 0), through its top (100, 100)) and to the left.
    struct Caso {
        double radio;
        int hasta;
        Punto3D minimo, maximo;
    };
    const Caso casos[] = {
        {100.0, 0, prueba::P(0, 0), prueba::P(100, 100)},
        {100.0, 1, prueba::P(0, 0), prueba::P(200, 100)},
        {-100.0, 0, prueba::P(-100, 0), prueba::P(0, 100)},
        {-100.0, 1, prueba::P(-200, 0), prueba::P(0, 100)},
    };
    for (const Caso& c : casos) {
        const double lado = c.radio > 0 ? 1.0 : -1.0;
        Eje eje = Lista({VE(VERTICE_ARCO, 0, 0, 0, c.radio, 0, 100 * PI),
                         VE(VERTICE_RECTA, lado * 200, 0, 200, 0, 0, 30), VE(VERTICE_RECTA, lado * 200, -30, 200, 0, 0, 0)});
        Punto3D minimo, maximo;
        ASSERT_EQ(eje.Extension(0, c.hasta, &minimo, &maximo), 1);
        EXPECT_NEAR(minimo.x, c.minimo.x, 1e-9) << c.radio << " " << c.hasta;
        EXPECT_NEAR(minimo.y, c.minimo.y, 1e-9);
        EXPECT_NEAR(maximo.x, c.maximo.x, 1e-9);
        EXPECT_NEAR(maximo.y, c.maximo.y, 1e-9);
    }
    // A quarter arc from (0, 0) heading east to the right about (0, -50)
    // reaches no outer point of its circle but its own ends.
    Eje cuarto = Lista({VE(VERTICE_ARCO, 0, 0, 100, 50, 0, 25 * PI), VE(VERTICE_RECTA, 50, -50, 200, 0, 0, 0)});
    Punto3D minimo, maximo;
    ASSERT_EQ(cuarto.Extension(0, 1, &minimo, &maximo), 1);
    EXPECT_NEAR(maximo.y, 0.0, 1e-9);
    EXPECT_NEAR(maximo.x, 50.0, 1e-9);
    EXPECT_NEAR(minimo.y, -50.0, 1e-9);
    Eje vacio;
    EXPECT_EQ(vacio.Extension(0, 3, &minimo, &maximo), 0);
}

} // namespace
