// Observation equations: observed and computed values, weights, misclosures
// and design-matrix rows.
#include "calc/Ecuacion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/calc/LecturasSimuladas.h"

namespace {

// A station E and three bases around it, all known.
struct Puntos {
    // The order matters: the tests use index 0 for the station E and 1 to 3 for A, B and C, while
    // the readings refer to the same points by name.
    Vector<Bse_t> lista;
    Puntos()
    {
        lista.Anadir(BaseEn("E", 500.0, 500.0, 50.0));
        lista.Anadir(BaseEn("A", 620.0, 710.0, 55.0));
        lista.Anadir(BaseEn("B", 330.0, 560.0, 48.0));
        lista.Anadir(BaseEn("C", 480.0, 260.0, 51.0));
    }
    const Bse_t& operator[](int i) { return lista[i]; }
};

TEST(EcuacionTest, AnguloEntreYPrecisionDistancia)
{
    struct { double a, b, angulo; const char* por_que; } casos[] = {
        {350, 50, 100, "crosses north"},
        {50, 350, 300, "clockwise the long way"},
        {120, 120, 0, "same direction"},
    };
    for (auto c : casos)
        EXPECT_DOUBLE_EQ(AnguloEntre(c.a, c.b), c.angulo) << c.por_que;
    EXPECT_DOUBLE_EQ(PrecisionDistancia(0), 0.005);
    // At 1000 two equal parts of 0.005 add up as squares, giving about 0.00707 instead of 0.01.
    EXPECT_DOUBLE_EQ(PrecisionDistancia(1000), std::sqrt(0.005 * 0.005 * 2));
}

TEST(EcuacionTest, CierreDeDireccionEnvueltoAMasMenos200Gon)
{
    // Inputs are in gon and the expected misclosures in ten-thousandths of a gon. 399.9 loses a
    // turn and becomes -0.1, so -1000; -250 gains one and becomes 150, so 1500000.
    struct { double cierre, esperado; const char* por_que; } casos[] = {
        {399.9, -1000.0, "just short of a full turn"},
        {-250.0, 1500000.0, "below -200 gains a turn"},
        {200.0, 2000000.0, "exactly 200 is not wrapped"},
        {0.0123, 123.0, "small"},
    };
    for (auto c : casos) {
        EcuacionAzimut e;
        e.observado = 0.0;
        e.calculado = 0.0;
        // observado + correction normalised, minus computed gives the misclosure.
        if (c.cierre >= 0) {
            e.correccionOrientacion = c.cierre;
        } else {
            // A negative case cannot go in as a correction, because normalising would turn -250
            // into 150 before the subtraction. As a computed value of 250 taken from 0 it reaches
            // the wrapping step as -250.
            e.calculado = -c.cierre;
        }
        EXPECT_NEAR(e.Discrepancia(), c.esperado, 1e-6) << c.por_que;
        EcuacionAngular a;
        // Just the observed value is set, so the expected numbers rely on a new equation starting
        // with a computed value of 0.
        a.observado = c.cierre;
        EXPECT_NEAR(a.Discrepancia(), c.esperado, 1e-6) << c.por_que;
    }
}

TEST(EcuacionTest, LecturasQueNoFormanEcuacion)
{
    Puntos p;
    Lev_t misma = Lectura("E", 1.5, "e", 10, 100, 50, 1.3);  // same name in another case
    Lev_t sinEstacion = Lectura("X", 1.5, "A", 10, 100, 50, 1.3);
    Lev_t sinObjetivo = Lectura("E", 1.5, "Z", 10, 100, 50, 1.3);
    // Neither X nor Z is in the list. The three kinds of equation must refuse a station that
    // sights itself, an unknown station and an unknown target.
    for (const Lev_t* l : {&misma, &sinEstacion, &sinObjetivo}) {
        EcuacionDistancia d;
        EcuacionAzimut a;
        EcuacionVertical v;
        EXPECT_EQ(d.Formar(l, &p.lista), 0) << l->estacion << "->" << l->nombre;
        EXPECT_EQ(a.Formar(l, &p.lista, 0.0), 0) << l->estacion << "->" << l->nombre;
        EXPECT_EQ(v.Formar(l, &p.lista), 0) << l->estacion << "->" << l->nombre;
    }

    // Two directions to the same target make no angle.
    Lev_t l = LecturaExacta("E", p[0], 1.5, p[1], 0.0);
    EcuacionAzimut a1, a2;
    ASSERT_EQ(a1.Formar(&l, &p.lista, 0.0), 1);
    ASSERT_EQ(a2.Formar(&l, &p.lista, 0.0), 1);
    EcuacionAngular ang;
    EXPECT_EQ(ang.Formar(a1, a2, &p.lista), 0);
}

TEST(EcuacionTest, LecturaSinDistanciaFormaDireccionYDesnivelDesdeLasCoordenadas)
{
    Puntos p;
    Lev_t l = LecturaExacta("E", p[0], 1.5, p[1], 0.0);
    double horizontal = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    // The distance is cleared after the exact reading was built, so the zenith angle still fits
    // the real geometry. The plan distance has to come from the coordinates: sqrt(120^2 + 210^2),
    // about 241.87.
    l.distancia = 0.0;
    EcuacionDistancia d;
    EcuacionAzimut a;
    EcuacionVertical v;
    EXPECT_EQ(d.Formar(&l, &p.lista), 0);
    EXPECT_EQ(a.Formar(&l, &p.lista, 0.0), 1);
    ASSERT_EQ(v.Formar(&l, &p.lista), 1);
    // The zenith angle along the plan distance gives the true height difference.
    EXPECT_NEAR(v.observado, p[1].z - p[0].z, 1e-9);
    EXPECT_NEAR(v.Discrepancia(), 0.0, 1e-9);
    // Its standard deviation takes the plan distance for the slope distance.
    double V = l.vertical * PI / 200.0, sS = PrecisionDistancia(horizontal);
    // Dividing by the units per radian makes the angular deviation a plain ratio, so that
    // multiplying it by a distance gives a length.
    double sV = std::sqrt(50.0) / UNIDADES_POR_RADIAN;
    // The height difference is S cos V, whose derivatives are cos V for the distance and S sin V
    // for the angle. Their contributions add as squares, together with a constant variance of 2e-6
    // that does not depend on the distance.
    EXPECT_NEAR(v.sigma,
                std::sqrt(std::pow(std::cos(V) * sS, 2) + std::pow(horizontal * std::sin(V) * sV, 2) + 2e-6),
                1e-15);
}

TEST(EcuacionTest, ValoresYPesosDeLecturasExactas)
{
    Puntos p;
    Lev_t l = LecturaExacta("E", p[0], 1.5, p[1], 31.0);
    double D = l.distancia;
    EcuacionDistancia d;
    ASSERT_EQ(d.Formar(&l, &p.lista), 1);
    EXPECT_NEAR(d.observado, D, 1e-9);
    EXPECT_NEAR(d.Discrepancia(), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(d.sigma, PrecisionDistancia(d.observado));

    EcuacionAzimut a;
    // The 31 given here must be the one the reading was built with; the misclosure is zero because
    // the two agree.
    ASSERT_EQ(a.Formar(&l, &p.lista, 31.0), 1);
    EXPECT_NEAR(a.Discrepancia(), 0.0, 1e-6);
    EXPECT_EQ(a.sigma, 5.0);

    // A scale factor at the station shortens or lengthens the observed distance.
    p.lista[0].factorEscala = 0.9996;
    ASSERT_EQ(d.Formar(&l, &p.lista), 1);
    double dh = p[1].z - p[0].z;  // ground to ground
    // The scale acts on the slope distance: D is taken up to the slope with the height difference,
    // scaled, and brought back to plan. With D = 241.868 and dh = 5, S is about 241.823 and the
    // plan distance about 241.771.
    double S = 0.9996 * std::sqrt(D * D + dh * dh);
    EXPECT_NEAR(d.observado, std::sqrt(S * S - dh * dh), 1e-9);

    // Height difference: ground to ground, with its standard deviation.
    EcuacionVertical v;
    ASSERT_EQ(v.Formar(&l, &p.lista), 1);
    // The station still carries the factor 0.9996 set above, yet the height difference stays at
    // the full 5: the scale does not enter the heights.
    EXPECT_NEAR(v.observado, p[1].z - p[0].z, 1e-9);
    double V = l.vertical * PI / 200.0, Ss = std::fabs(D / std::sin(V));
    double sS = PrecisionDistancia(Ss), sV = std::sqrt(50.0) / UNIDADES_POR_RADIAN;
    EXPECT_NEAR(v.sigma,
                std::sqrt(std::pow(std::cos(V) * sS, 2) + std::pow(Ss * std::sin(V) * sV, 2) + 2e-6), 1e-15);
    // End 0 is the target, at 55, and end 1 the station, at 50.
    EXPECT_NEAR(v.CotaExtremo(&p.lista, 0), p[1].z, 1e-9);
    EXPECT_NEAR(v.CotaExtremo(&p.lista, 1), p[0].z, 1e-9);
}

TEST(EcuacionTest, LecturaEnSegundaCaraDaElMismoDesnivel)
{
    Puntos p;
    for (int b = 1; b <= 3; b++) {
        Lev_t cara1 = LecturaExacta("E", p[0], 1.5, p[b], 0.0);
        Lev_t cara2 = cara1;
        // On the second face the circle reads 400 minus the zenith angle, for example 301 for 99.
        // The cosine is the same but the sine changes sign, which must not reach the height
        // difference or its deviation.
        cara2.vertical = 400.0 - cara1.vertical;
        // The remainder keeps the reading within one turn: 250 + 200 = 450 becomes 50.
        cara2.horizontal = std::fmod(cara1.horizontal + 200.0, 400.0);
        EcuacionVertical v1, v2;
        ASSERT_EQ(v1.Formar(&cara1, &p.lista), 1);
        ASSERT_EQ(v2.Formar(&cara2, &p.lista), 1);
        EXPECT_NEAR(v2.observado, p[b].z - p[0].z, 1e-9) << p[b].nombre;
        EXPECT_NEAR(v2.sigma, v1.sigma, 1e-15) << p[b].nombre;
    }
}

TEST(EcuacionTest, NombresLargosSeConservanEnteros)
{
    Vector<Bse_t> puntos;
    // The two names share their first 31 characters. If one were cut there, station and target
    // would look like the same point and the reading would be refused.
    const char* estacion = "ESTACION-CON-NOMBRE-MUY-LARGO-32";  // 32 characters
    const char* objetivo = "ESTACION-CON-NOMBRE-MUY-LARGO-31";  // differs only at the end
    puntos.Anadir(BaseEn(estacion, 0, 0, 0));
    puntos.Anadir(BaseEn(objetivo, 100, 0, 0));
    Lev_t l = LecturaExacta(estacion, puntos[0], 1.5, puntos[1], 0.0);
    EcuacionDistancia d;
    ASSERT_EQ(d.Formar(&l, &puntos), 1);
    EXPECT_STREQ(d.estacion, estacion);
    EXPECT_STREQ(d.objetivo, objetivo);
}

// The coefficients are the derivatives of the computed value with respect to
// the station's X and Y: compared with central differences.
TEST(EcuacionTest, FilasSonLasDerivadasDelValorCalculado)
{
    Puntos p;
    // The step is small against distances of some 200, yet large enough for the change in the
    // computed value to stand clear of rounding.
    const double h = 1e-4;
    Lev_t lA = LecturaExacta("E", p[0], 1.5, p[1], 12.0);
    Lev_t lB = LecturaExacta("E", p[0], 1.5, p[2], 12.0);
    auto calculados = [&](double dx, double dy, double valores[3]) {
        // The shift is applied to a copy, so the four calls below start from the original station
        // and do not add up.
        Vector<Bse_t> movidos = p.lista;
        movidos[0].x += dx;
        movidos[0].y += dy;
        EcuacionDistancia d;
        EcuacionAzimut a, b;
        EcuacionAngular ang;
        d.Formar(&lA, &movidos);
        a.Formar(&lA, &movidos, 12.0);
        b.Formar(&lB, &movidos, 12.0);
        ang.Formar(a, b, &movidos);
        valores[0] = d.calculado;
        // Directions and angles are turned into ten-thousandths of a gon, the unit their matrix
        // rows are in; the distance needs no factor.
        valores[1] = a.calculado * 10000.0;
        valores[2] = ang.calculado * 10000.0;
    };
    EcuacionDistancia d;
    EcuacionAzimut a, b;
    EcuacionAngular ang;
    d.Formar(&lA, &p.lista);
    a.Formar(&lA, &p.lista, 12.0);
    b.Formar(&lB, &p.lista, 12.0);
    // The angle is built from the two directions, so both must be formed first.
    ASSERT_EQ(ang.Formar(a, b, &p.lista), 1);
    Matriz A(3, 4);  // the station is point 0: columns 1 and 2
    d.FormarFila(&p.lista, &A, 1, 2);
    a.FormarFila(&p.lista, &A, 2, 2);
    ang.FormarFila(&p.lista, &A, 3, 2);
    double xm[3], xp[3], ym[3], yp[3];
    calculados(-h, 0, xm);
    calculados(h, 0, xp);
    calculados(0, -h, ym);
    calculados(0, h, yp);
    for (int f = 0; f < 3; f++) {
        // The tolerance follows the size of the row, because rows differ widely: a distance
        // coefficient is at most 1, while the direction row has a length of about 636620 / 241.87,
        // some 2600 units per metre.
        double escala = std::fabs(A(f + 1, 1)) + std::fabs(A(f + 1, 2));
        // Central difference: the value at +h less the value at -h, over 2h. Errors of first order
        // in h cancel.
        EXPECT_NEAR(A(f + 1, 1), (xp[f] - xm[f]) / (2 * h), 1e-6 * escala) << "row " << f + 1;
        EXPECT_NEAR(A(f + 1, 2), (yp[f] - ym[f]) / (2 * h), 1e-6 * escala) << "row " << f + 1;
        EXPECT_EQ(A(f + 1, 3), 0.0);  // targets are held fixed
        EXPECT_EQ(A(f + 1, 4), 0.0);
    }

    // Heights: one unknown per point, -1 for the station.
    EcuacionVertical v;
    v.Formar(&lA, &p.lista);
    Matriz Z(1, 4);
    v.FormarFila(&p.lista, &Z, 1, 2);
    // Raising the station by 1 lowers the height difference to the target by 1.
    EXPECT_EQ(Z(1, 1), -1.0);
    EXPECT_EQ(Z(1, 2), 0.0);
}

TEST(EcuacionTest, IgualdadPorNombresSinMayusculas)
{
    EcuacionAngular a, b;
    std::snprintf(a.estacion, sizeof a.estacion, "E");
    std::snprintf(a.objetivo, sizeof a.objetivo, "A");
    std::snprintf(a.objetivo2, sizeof a.objetivo2, "B");
    std::snprintf(b.estacion, sizeof b.estacion, "X");
    std::snprintf(b.objetivo, sizeof b.objetivo, "b");
    std::snprintf(b.objetivo2, sizeof b.objetivo2, "a");
    EXPECT_TRUE(a == b);  // crossed targets: the stations are not compared
    std::snprintf(b.objetivo, sizeof b.objetivo, "c");
    // One shared target, A, is not enough for two angles to be equal.
    EXPECT_FALSE(a == b);
    EcuacionDistancia d1, d2;
    std::snprintf(d1.estacion, sizeof d1.estacion, "e1");
    std::snprintf(d1.objetivo, sizeof d1.objetivo, "b1");
    std::snprintf(d2.estacion, sizeof d2.estacion, "E1");
    std::snprintf(d2.objetivo, sizeof d2.objetivo, "B1");
    EXPECT_TRUE(d1 == d2);
    d1.observado = 2;
    d2.observado = 1;
    // The result is 1 when the first observed value is the larger, and 0 with the arguments
    // exchanged.
    EXPECT_EQ(CompararObservado(d1, d2), 1);
    EXPECT_EQ(CompararObservado(d2, d1), 0);
}

} // namespace
