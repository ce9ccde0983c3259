// Curves put into and taken out of a polygon of tangents: tangent points,
// lengths and arcs from the closed forms of route surveying, clothoid ends
// from the quadrature table of the Fresnel integrals, every success left
// joined and tangent, every refusal leaving the list as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "alignment/Eje.h"
#include "platform/testing/MessageBoxQueue.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/ContinuidadEje.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/TablaFresnel.h"

namespace {


using prueba::Distancia;
using prueba::P;
using prueba::Polar;

double Azimut(const Punto3D& a, const Punto3D& b)
{
    return std::fmod(std::atan2(b.x - a.x, b.y - a.y) * RADIANES_A_GON + 400.0, 400.0);
}

// A polygon of straights through the points; closed, the last vertex
// repeats the first.
Eje Poligonal(const std::vector<Punto3D>& p, bool cerrada = false, double pk0 = 1000.0)
{
    std::vector<Punto3D> q = p;
    if (cerrada)
        q.push_back(p[0]);
    Eje eje;
    for (std::size_t k = 0; k < q.size(); ++k) {
        VerticeEje v;
        v.X = q[k].x;
        v.Y = q[k].y;
        if (k + 1 < q.size()) {
            v.Azimut = Azimut(q[k], q[k + 1]);
            v.Longitud = Distancia(q[k], q[k + 1]);
        } else {
            v.Azimut = cerrada ? Azimut(q[0], q[1]) : eje[static_cast<int>(k) - 1].Azimut;
        }
        eje.Anadir(v);
    }
    eje.AsignarPkInicial(pk0);
    return eje;
}

// Two legs of 200 m meeting at (1000, 2000) after heading az1, turning by
// `giro` gon (positive to the right).
Eje EjeEsquina(double az1, double giro, double pierna1 = 200.0, double pierna2 = 200.0)
{
    const Punto3D pi = P(1000, 2000);
    return Poligonal({Polar(pi, pierna1, az1 + 200.0), pi, Polar(pi, pierna2, az1 + giro)});
}

class CurvasEje : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
    }
    ostrel::testing::MessageBoxQueue cuadros;
};

TEST_F(CurvasEje, ArcAtACornerSitsAtTheTangentLengthFromIt)
{
    struct Caso {
        double az1, giro, radio;
    };
    const Caso casos[] = {{100, 100, 50}, {100, -100, 50}, {37, 30, 400}, {250, -170, 20}, {390, 25, 300}};
    for (const Caso& c : casos) {
        Eje eje = EjeEsquina(c.az1, c.giro);
        const Punto3D pi = eje[1].Punto();
        const double delta = std::fabs(c.giro) / RADIANES_A_GON;
        const double t = c.radio * std::tan(delta / 2);
        int nuevo = -1;
        ASSERT_EQ(eje.InsertarCurva(1, c.radio, &nuevo), 1) << c.az1 << " " << c.giro;
        EXPECT_EQ(nuevo, 1);
        ASSERT_EQ(eje.NumElementos(), 4);
        const VerticeEje& arco = eje[1];
        EXPECT_EQ(arco.Tipo, VERTICE_ARCO);
        EXPECT_NEAR(arco.Radio, c.giro > 0 ? c.radio : -c.radio, 1e-12);
        EXPECT_NEAR(Distancia(arco.Punto(), Polar(pi, t, c.az1 + 200.0)), 0.0, MM);
        EXPECT_NEAR(Distancia(eje[2].Punto(), Polar(pi, t, c.az1 + c.giro)), 0.0, MM);
        EXPECT_NEAR(arco.Longitud, c.radio * delta, MM);
        EXPECT_NEAR(eje[0].Longitud, 200.0 - t, MM);
        EXPECT_NEAR(eje[2].Longitud, 200.0 - t, MM);
        EXPECT_NEAR(eje.PkInicial(), 1000.0, 1e-12);
        prueba::EsperarEjeContinuo(eje);
    }
}

TEST_F(CurvasEje, RefusedArcsLeaveTheListAsItWas)
{
    // A 100 gon corner takes a tangent length equal to the radius: 200 m legs
    // hold radius 200 and not 200.01.
    Eje eje = EjeEsquina(100, 100);
    const auto antes = prueba::HuellaEje(eje);
    int nuevo = 7;
    EXPECT_EQ(eje.InsertarCurva(1, 200.01, &nuevo), 0);
    EXPECT_EQ(nuevo, -1);
    EXPECT_EQ(prueba::HuellaEje(eje), antes);
    // The open ends are no corners; a negative or zero radius is no arc.
    for (const int i : {0, 2, -1, 3}) {
        EXPECT_EQ(eje.InsertarCurva(i, 50, &nuevo), 0) << i;
        EXPECT_EQ(prueba::HuellaEje(eje), antes);
    }
    EXPECT_EQ(eje.InsertarCurva(1, 0.0, &nuevo), 0);
    EXPECT_EQ(eje.InsertarCurva(1, -50.0, &nuevo), 0);
    EXPECT_EQ(prueba::HuellaEje(eje), antes);
    // No turn, no arc.
    Eje recta = EjeEsquina(100, 0);
    const auto antesRecta = prueba::HuellaEje(recta);
    EXPECT_EQ(recta.InsertarCurva(1, 50, &nuevo), 0);
    EXPECT_EQ(prueba::HuellaEje(recta), antesRecta);
    // A corner whose leg before is taken up by an arc has no straight to
    // take a tangent point on.
    Eje dos = Poligonal({P(0, 0), P(100, 0), P(100, -50), P(200, -50)});
    ASSERT_EQ(dos.InsertarCurva(1, 50.0, &nuevo), 1);
    ASSERT_EQ(dos.NumElementos(), 4);  // the arc ends at the second corner
    const auto antesDos = prueba::HuellaEje(dos);
    EXPECT_EQ(dos.InsertarCurva(2, 10.0, &nuevo), 0);
    EXPECT_EQ(prueba::HuellaEje(dos), antesDos);
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(CurvasEje, ArcThatUsesUpTheLegBeforeTakesItsPlace)
{
    // A 100 gon corner with a 50 m leg before: radius 50 starts at the
    // polygon's first vertex, which goes.
    Eje eje = EjeEsquina(100, 100, 50.0, 200.0);
    int nuevo = -1;
    ASSERT_EQ(eje.InsertarCurva(1, 50, &nuevo), 1);
    EXPECT_EQ(nuevo, 0);
    ASSERT_EQ(eje.NumElementos(), 3);
    EXPECT_EQ(eje[0].Tipo, VERTICE_ARCO);
    EXPECT_NEAR(eje[0].X, 950.0, MM);
    EXPECT_NEAR(eje[0].Pk, 1000.0, 1e-12);
    prueba::EsperarEjeContinuo(eje);
}

TEST_F(CurvasEje, EndArcTakesTheNewRadiusAndStaysJoined)
{
    // An alignment that begins on a left-hand arc of radius 100 through 50
    // gon, then runs straight.
    Eje eje;
    VerticeEje arco;
    arco.Tipo = VERTICE_ARCO;
    arco.Azimut = 100;
    arco.Radio = -100;
    arco.Longitud = 100 * PI / 4;
    eje.Anadir(arco);
    const Punto3D fin = Polar(P(0, 100), 100, 150);  // about (0, 100), from 200 gon on by 50 anticlockwise
    VerticeEje recta;
    recta.X = fin.x;
    recta.Y = fin.y;
    recta.Azimut = 50;
    recta.Longitud = 30;
    eje.Anadir(recta);
    VerticeEje final = recta;
    const Punto3D f2 = Polar(fin, 30, 50);
    final.X = f2.x;
    final.Y = f2.y;
    final.Longitud = 0;
    eje.Anadir(final);
    eje.AsignarPkInicial(0);
    prueba::EsperarEjeContinuo(eje);
    int nuevo = -1;
    ASSERT_EQ(eje.InsertarCurva(0, 40, &nuevo), 1);
    EXPECT_EQ(nuevo, 0);
    EXPECT_NEAR(eje[0].Radio, -40.0, 1e-12);
    EXPECT_NEAR(eje[0].Longitud, 40 * PI / 4, MM);
    EXPECT_NEAR(eje[1].X, fin.x, 1e-12);
    prueba::EsperarEjeContinuo(eje);
}

TEST_F(CurvasEje, ArcsAtEveryCornerOfAPolygonSkipTheVerticesTheyAdd)
{
    // Corners of 100 gon alternately right and left; the third leg is
    // exactly two tangent lengths long, so its straight vanishes.
    const double r = 20.0;
    Eje eje = Poligonal({P(0, 0), P(100, 0), P(100, -100), P(140, -100), P(140, -200), P(240, -200)});
    EXPECT_EQ(eje.InsertarCurvas(r), 4);
    // Straight, then arc and straight at each corner, less the vanished one, then the end.
    ASSERT_EQ(eje.NumElementos(), 1 + 4 * 2 - 1 + 1);
    int arcos = 0;
    for (int k = 0; k < eje.NumElementos(); ++k)
        arcos += eje[k].Tipo == VERTICE_ARCO;
    EXPECT_EQ(arcos, 4);
    EXPECT_NEAR(eje.LongitudTotal(), 100 + 100 + 40 + 100 + 100 - 8 * r + 4 * r * PI / 2, MM);
    prueba::EsperarEjeContinuo(eje);
}

TEST_F(CurvasEje, ClosedPolygonGetsItsClosingCornerToo)
{
    const double r = 20.0;
    Eje eje = Poligonal({P(0, 0), P(100, 0), P(100, 100), P(0, 100)}, true);
    ASSERT_EQ(eje.EsCerrado(), 1);
    EXPECT_EQ(eje.InsertarCurvas(r), 4);
    EXPECT_EQ(eje.EsCerrado(), 1);
    // Straight and arc at each corner, then the closing vertex at the start
    // of the straight the closing corner's arc leaves.
    ASSERT_EQ(eje.NumElementos(), 9);
    EXPECT_EQ(eje[0].Tipo, VERTICE_RECTA);
    EXPECT_NEAR(eje[0].X, r, MM);
    EXPECT_EQ(eje[7].Tipo, VERTICE_ARCO);
    EXPECT_NEAR(eje.LongitudTotal(), 4 * (100 - 2 * r) + 4 * r * PI / 2, MM);
    EXPECT_EQ(eje[eje.NumElementos() - 1].Longitud, 0.0);
    prueba::EsperarEjeContinuo(eje);
    // The closing joint: the last arc ends where the first straight starts.
    Punto3D fin;
    double az;
    prueba::FinVertice(eje, eje.NumElementos() - 2, &fin, &az);
    EXPECT_LT(Distancia(fin, eje[0].Punto()), 1e-6);
}

// Spiral, arc and spiral at a 100 gon corner, with A 100 and the radius at
// which the spiral turns 0.2 rad, a row of the Fresnel table.
TEST_F(CurvasEje, TransitionsAtACornerMatchTheFresnelTable)
{
    prueba::FilaFresnel fila{};
    for (const auto& f : prueba::LeerTablaFresnel())
        if (f.a == 100.0 && std::fabs(f.tau - 0.2) < 1e-9)
            fila = f;
    ASSERT_EQ(fila.a, 100.0);
    const double a = 100.0;
    const double radio = a * a / fila.s;
    const double p = fila.y - radio * (1 - std::cos(fila.tau));
    const double xm = fila.x - radio * std::sin(fila.tau);
    for (const double giro : {100.0, -100.0}) {
        Eje eje = EjeEsquina(100, giro);
        const Punto3D pi = eje[1].Punto();
        const double s = giro > 0 ? 1.0 : -1.0;
        const double delta = PI / 2;
        ASSERT_EQ(eje.InsertarCurvaConTransiciones(1, a, radio, a, 1), 1);
        ASSERT_EQ(eje.NumElementos(), 6);
        const int tipos[] = {VERTICE_RECTA, VERTICE_CLOTOIDE, VERTICE_ARCO, VERTICE_CLOTOIDE, VERTICE_RECTA,
                             VERTICE_RECTA};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(eje[k].Tipo, tipos[k]) << k;
        // The classic tangent length (R + p) tan(delta / 2) + xm.
        const double t = (radio + p) * std::tan(delta / 2) + xm;
        const Punto3D te = P(1000 - t, 2000);
        EXPECT_NEAR(Distancia(eje[1].Punto(), te), 0.0, MM);
        EXPECT_NEAR(Distancia(eje[4].Punto(), Polar(pi, t, 100 + giro)), 0.0, MM);
        // The spiral heads east from TE and bends to the turn's side.
        EXPECT_NEAR(eje[2].X, te.x + fila.x, MM);
        EXPECT_NEAR(eje[2].Y, te.y - s * fila.y, MM);
        EXPECT_NEAR(eje[2].Azimut, 100 + s * fila.tau * RADIANES_A_GON, 1e-9);
        EXPECT_NEAR(eje[1].Radio, s * radio, 1e-12);
        EXPECT_EQ(eje[3].Radio, 0.0);
        EXPECT_NEAR(eje[1].Longitud, fila.s, MM);
        EXPECT_NEAR(eje[3].Longitud, fila.s, MM);
        EXPECT_NEAR(eje[2].Longitud, radio * (delta - 2 * fila.tau), MM);
        EXPECT_NEAR(eje[0].Longitud, 200 - t, MM);
        prueba::EsperarEjeContinuo(eje);
    }
}

TEST_F(CurvasEje, UnequalTransitionsAndClothoidsMeetingHeadToHead)
{
    // Unequal spirals on a 70 gon left turn: the tangent lengths of the
    // general formula, p and xm of each spiral by quadrature.
    const double radio = 150.0, a1 = 110.0, a2 = 70.0, giro = -70.0;
    Eje eje = EjeEsquina(20, giro);
    const Punto3D pi = eje[1].Punto();
    ASSERT_EQ(eje.InsertarCurvaConTransiciones(1, a1, radio, a2, 1), 1);
    ASSERT_EQ(eje.NumElementos(), 6);
    auto desplazamientos = [&](double a, double* p, double* xm) {
        const double l = a * a / radio, tau = l / (2 * radio);
        double x, y;
        prueba::FresnelNumerico(a, l, &x, &y);
        *p = y - radio * (1 - std::cos(tau));
        *xm = x - radio * std::sin(tau);
    };
    double p1, xm1, p2, xm2;
    desplazamientos(a1, &p1, &xm1);
    desplazamientos(a2, &p2, &xm2);
    const double delta = 70 / RADIANES_A_GON;
    const double t1 = xm1 + (radio + p2) / std::sin(delta) - (radio + p1) / std::tan(delta);
    const double t2 = xm2 + (radio + p1) / std::sin(delta) - (radio + p2) / std::tan(delta);
    EXPECT_NEAR(Distancia(eje[1].Punto(), Polar(pi, t1, 220)), 0.0, 1e-5);
    EXPECT_NEAR(Distancia(eje[4].Punto(), Polar(pi, t2, 20 + giro)), 0.0, 1e-5);
    prueba::EsperarEjeContinuo(eje);

    // Without an arc, at the radius where the two spirals take the whole
    // turn between them: two clothoids, the second starting at the radius.
    Eje seguidas = EjeEsquina(100, 100);
    const double r = 100.0 / std::sqrt(PI / 2);
    ASSERT_EQ(seguidas.InsertarCurvaConTransiciones(1, 100, r, 100, 0), 1);
    ASSERT_EQ(seguidas.NumElementos(), 5);
    EXPECT_EQ(seguidas[1].Tipo, VERTICE_CLOTOIDE);
    EXPECT_EQ(seguidas[2].Tipo, VERTICE_CLOTOIDE);
    EXPECT_EQ(seguidas.EsClotoidesSeguidas(1), 1);
    prueba::EsperarEjeContinuo(seguidas);
}

TEST_F(CurvasEje, RefusedTransitionsLeaveTheListAsItWas)
{
    struct Caso {
        double giro, pierna, a1, radio, a2;
        int conArco;
    };
    const Caso casos[] = {
        {30, 200, 100, 100, 100, 1},   // the spirals turn more than the corner: they overlap
        {100, 40, 100, 200, 100, 1},   // a leg shorter than its spiral
        {100, 200, 100, 200, 100, 0},  // without an arc the spirals would not meet
        {100, 200, 100, 0, 100, 1},    // no radius
        {0, 200, 100, 200, 100, 1},    // no turn
        {100, 90, 60, 400, 60, 1},     // the tangent points fall off the legs
    };
    for (const Caso& c : casos) {
        Eje eje = EjeEsquina(100, c.giro, c.pierna, c.pierna);
        const auto antes = prueba::HuellaEje(eje);
        EXPECT_EQ(eje.InsertarCurvaConTransiciones(1, c.a1, c.radio, c.a2, c.conArco), 0)
            << c.giro << " " << c.pierna << " " << c.radio;
        EXPECT_EQ(prueba::HuellaEje(eje), antes);
        EXPECT_EQ(eje.InsertarCurvaConTransiciones(0, 60, 200, 60, 1), 0);
        EXPECT_EQ(eje.InsertarCurvaConTransiciones(2, 60, 200, 60, 1), 0);
        EXPECT_EQ(prueba::HuellaEje(eje), antes);
    }
    EXPECT_TRUE(cuadros.Shown().empty());
}

// Corner, arc and transitions put in and taken out give back the polygon.
void EsperarPoligono(const Eje& eje, const Eje& original)
{
    ASSERT_EQ(eje.NumElementos(), original.NumElementos());
    for (int k = 0; k < eje.NumElementos(); ++k) {
        EXPECT_EQ(eje[k].Tipo, VERTICE_RECTA) << k;
        EXPECT_NEAR(eje[k].X, original[k].X, MM) << k;
        EXPECT_NEAR(eje[k].Y, original[k].Y, MM) << k;
        EXPECT_NEAR(eje[k].Pk, original[k].Pk, MM) << k;
        EXPECT_NEAR(eje[k].Longitud, original[k].Longitud, MM) << k;
        EXPECT_NEAR(std::remainder(eje[k].Azimut - original[k].Azimut, 400.0), 0.0, 1e-6) << k;
    }
}

TEST_F(CurvasEje, RemovingAnArcGivesBackTheCorner)
{
    const Eje original = Poligonal({P(0, 0), P(100, 0), P(160, -80), P(300, -60)});
    Eje eje = original;
    ASSERT_EQ(eje.InsertarCurvas(40), 2);
    ASSERT_EQ(eje.NumElementos(), 6);
    int nuevo = -1;
    ASSERT_EQ(eje.EliminarArco(3, &nuevo), 1);
    EXPECT_EQ(nuevo, 3);
    prueba::EsperarEjeContinuo(eje);
    // Through the straight after it, as a curve group.
    ASSERT_EQ(eje.EliminarCurva(2, &nuevo), 1);
    EXPECT_EQ(nuevo, 1);
    EsperarPoligono(eje, original);

    // Not an arc, or at an end: refused.
    const auto antes = prueba::HuellaEje(eje);
    for (const int i : {0, 1, 3, 9}) {
        EXPECT_EQ(eje.EliminarArco(i, &nuevo), 0) << i;
        EXPECT_EQ(nuevo, -1);
    }
    EXPECT_EQ(prueba::HuellaEje(eje), antes);
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(CurvasEje, ArcAfterASpiralBecomesTheStraightOnFromIt)
{
    // An entry spiral into an arc, with no exit spiral: without the arc the
    // spiral runs on into a straight, which meets the exit leg.
    Eje eje = EjeEsquina(100, 80);
    ASSERT_EQ(eje.InsertarCurvaConTransiciones(1, 90, 150, 0, 1), 1);
    ASSERT_EQ(eje.NumElementos(), 5);
    ASSERT_EQ(eje[2].Tipo, VERTICE_ARCO);
    const VerticeEje salida = eje[3];
    int nuevo = -1;
    ASSERT_EQ(eje.EliminarArco(2, &nuevo), 1);
    EXPECT_EQ(nuevo, 2);
    ASSERT_EQ(eje.NumElementos(), 5);
    EXPECT_EQ(eje[2].Tipo, VERTICE_RECTA);
    // The straight after still runs along the exit leg to the end.
    EXPECT_NEAR(eje[3].Azimut, salida.Azimut, 1e-12);
    EXPECT_NEAR(Distancia(Polar(eje[3].Punto(), eje[3].Longitud, eje[3].Azimut), eje[4].Punto()), 0.0, MM);
    const double lado = std::sin((Azimut(salida.Punto(), eje[3].Punto()) - salida.Azimut) / RADIANES_A_GON);
    EXPECT_NEAR(lado * Distancia(salida.Punto(), eje[3].Punto()), 0.0, MM);
    prueba::EsperarEjeContinuo(eje);

    // An arc followed by its exit spiral cannot lose the arc alone.
    Eje grupo = EjeEsquina(100, 80);
    ASSERT_EQ(grupo.InsertarCurvaConTransiciones(1, 90, 150, 90, 1), 1);
    const auto antes = prueba::HuellaEje(grupo);
    EXPECT_EQ(grupo.EliminarArco(2, &nuevo), 0);
    EXPECT_EQ(nuevo, -1);
    EXPECT_EQ(prueba::HuellaEje(grupo), antes);
}

TEST_F(CurvasEje, RemovingATransitionGroupFromAnyOfItsVerticesGivesBackTheCorner)
{
    const Eje original = EjeEsquina(100, -100);
    Eje conGrupo = original;
    ASSERT_EQ(conGrupo.InsertarCurvaConTransiciones(1, 100, 120, 80, 1), 1);
    ASSERT_EQ(conGrupo.NumElementos(), 6);
    for (const int i : {1, 2, 3}) {
        Eje eje = conGrupo;
        int nuevo = -1;
        ASSERT_EQ(eje.EliminarCurva(i, &nuevo), 1) << i;
        EXPECT_EQ(nuevo, 1);
        EsperarPoligono(eje, original);

        Eje otro = conGrupo;
        ASSERT_EQ(otro.EliminarCurvaTransiciones(i), 1) << i;
        EsperarPoligono(otro, original);
    }
    // Two clothoids head to head, from either of them.
    Eje seguidas = original;
    ASSERT_EQ(seguidas.InsertarCurvaConTransiciones(1, 100, 100.0 / std::sqrt(PI / 2), 100, 0), 1);
    for (const int i : {1, 2}) {
        Eje eje = seguidas;
        ASSERT_EQ(eje.EliminarCurvaTransiciones(i), 1) << i;
        EsperarPoligono(eje, original);
        Eje otro = seguidas;
        int nuevo = -1;
        ASSERT_EQ(otro.EliminarCurva(i, &nuevo), 1) << i;
        EsperarPoligono(otro, original);
    }
    // A polygon holds no group.
    Eje poligono = original;
    const auto antes = prueba::HuellaEje(poligono);
    int nuevo = 5;
    EXPECT_EQ(poligono.EliminarCurvaTransiciones(1), 0);
    EXPECT_EQ(poligono.EliminarCurva(1, &nuevo), 0);
    EXPECT_EQ(nuevo, -1);
    EXPECT_EQ(prueba::HuellaEje(poligono), antes);
}

TEST_F(CurvasEje, CurveAtTheStartBecomesItsTangent)
{
    // An arc opens the alignment: taken out, its tangent runs to the
    // intersection and the straight after starts there.
    Eje eje = EjeEsquina(100, 100);
    int nuevo = -1;
    ASSERT_EQ(eje.InsertarCurva(1, 200, &nuevo), 1);
    ASSERT_EQ(eje.NumElementos(), 2);  // an arc from the first vertex to the last
    // Give it a straight to end on.
    VerticeEje fin = eje[1];
    fin.Longitud = 50;
    eje[1] = fin;
    VerticeEje ultimo = fin;
    const Punto3D q = Polar(fin.Punto(), 50, fin.Azimut);
    ultimo.X = q.x;
    ultimo.Y = q.y;
    ultimo.Longitud = 0;
    eje.Anadir(ultimo);
    eje.AsignarPkInicial(1000);
    ASSERT_EQ(eje[0].Tipo, VERTICE_ARCO);
    ASSERT_EQ(eje.EliminarCurva(0, &nuevo), 1);
    EXPECT_EQ(nuevo, 1);
    ASSERT_EQ(eje.NumElementos(), 3);
    EXPECT_EQ(eje[0].Tipo, VERTICE_RECTA);
    EXPECT_NEAR(eje[0].Longitud, 200.0, MM);
    EXPECT_NEAR(eje[1].X, 1000.0, MM);
    EXPECT_NEAR(eje[1].Y, 2000.0, MM);
    EXPECT_NEAR(eje[1].Longitud, 250.0, MM);
    prueba::EsperarEjeContinuo(eje);
}

} // namespace
