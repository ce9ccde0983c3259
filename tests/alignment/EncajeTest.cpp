// Arcs fitted on corners, checked against the closed forms of the circular
// curve: tangent length T = R tan(D/2), arc length R D, mid-ordinate
// R (1 - cos(D/2)), chord 2 R sin(D/2), D the deflection.
#include <gtest/gtest.h>

#include <cmath>

#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/Mensajes.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {

using prueba::Distancia;
using prueba::Polar;


class Encaje : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prueba::CargarCatalogosTrazado(); }
};

struct Esquina {
    const char* caso;
    double azimut1;  // of the straight that ends at the vertex, gon
    double azimut2;  // of the straight that leaves it, gon
    double radio;
};

TEST_F(Encaje, EntreRectasEnEsquinas)
{
    const Punto3D v{1000.0, 2000.0, 0.0};
    const Esquina casos[] = {
        {"right angle to the right", 0.0, 100.0, 10.0},
        {"50 gon to the right", 30.0, 80.0, 150.0},
        {"60 gon to the left across north", 390.0, 330.0, 200.0},
        {"145 gon to the right", 250.0, 395.0, 60.0},
    };
    for (const Esquina& c : casos) {
        SCOPED_TRACE(c.caso);
        EtRecta r1(Polar(v, 500.0, c.azimut1 + 200.0), v);
        EtRecta r2(v, Polar(v, 500.0, c.azimut2));
        double giro = std::fmod(c.azimut2 - c.azimut1 + 400.0, 400.0);
        const double lado = giro < 200.0 ? 1.0 : -1.0;  // right turn +1
        if (giro > 200.0)
            giro = 400.0 - giro;
        const double deflexion = giro * M_PI / 200.0;
        const double tangente = c.radio * std::tan(deflexion / 2.0);
        const Punto3D t1 = Polar(v, tangente, c.azimut1 + 200.0);
        const Punto3D t2 = Polar(v, tangente, c.azimut2);
        const Punto3D centro = Polar(t1, c.radio, c.azimut1 + lado * 100.0);

        EtCurva arco;
        ASSERT_EQ(arco.EncajarEntreRectas(&r1, &r2, c.radio, 1, 1), 1);
        EXPECT_NEAR(arco.ObtenerLongitud(), c.radio * deflexion, MM);
        EXPECT_NEAR(Distancia(arco.ObtenerCentro(), centro), 0.0, MM);
        Punto3D inicio = arco.ObtenerPuntoInicial(), fin;
        arco.PuntoFinal(&fin);
        const double aT1 = std::min(Distancia(inicio, t1), Distancia(fin, t1));
        const double aT2 = std::min(Distancia(inicio, t2), Distancia(fin, t2));
        EXPECT_NEAR(aT1, 0.0, MM);
        EXPECT_NEAR(aT2, 0.0, MM);
        Punto3D finR1;
        r1.PuntoFinal(&finR1);
        EXPECT_NEAR(Distancia(finR1, t1), 0.0, MM);
        EXPECT_NEAR(r1.ObtenerAzimut(), c.azimut1, 1e-7);
        EXPECT_NEAR(Distancia(r2.ObtenerPuntoInicial(), t2), 0.0, MM);
        EXPECT_NEAR(r2.ObtenerAzimut(), c.azimut2, 1e-7);
        EXPECT_TRUE(arco.ObtenerMensajeError().empty());
    }
}

TEST_F(Encaje, RadioDesdeUnValorEnAnguloRecto)
{
    const double r = 10.0;
    struct {
        const char* caso;
        int (EtCurva::*encajar)(EtRecta*, EtRecta*, double, int, int);
        double valor;
    } casos[] = {
        {"tangent", &EtCurva::EncajarPorTangente, r},
        {"mid-ordinate", &EtCurva::EncajarPorFlecha, r * (1.0 - std::cos(M_PI / 4.0))},
        {"arc length", &EtCurva::EncajarPorDesarrollo, r * M_PI / 2.0},
        {"chord", &EtCurva::EncajarPorCuerda, 2.0 * r * std::sin(M_PI / 4.0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EtRecta r1(Punto3D{0, -100, 0}, Punto3D{0, 0, 0});
        EtRecta r2(Punto3D{0, 0, 0}, Punto3D{100, 0, 0});
        EtCurva arco;
        ASSERT_EQ((arco.*c.encajar)(&r1, &r2, c.valor, 1, 1), 1);
        EXPECT_NEAR(arco.RadioAbsoluto(), r, MM);
        EXPECT_NEAR(arco.ObtenerLongitud(), 5.0 * M_PI, MM);
    }
}

TEST_F(Encaje, FallosConSuMensaje)
{
    EtRecta p1(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    EtRecta p2(Punto3D{5, 20, 0}, Punto3D{5, 30, 0});
    EtCurva arco;
    EXPECT_EQ(arco.EncajarEntreRectas(&p1, &p2, 10.0, 1, 1), 0);
    EXPECT_EQ(arco.ObtenerMensajeError(), LeeMensaje(0, 9, 50));
    EXPECT_EQ(arco.EsValido(), 0);
    EXPECT_NEAR(p1.ObtenerPuntoB().y, 10.0, MM);  // nothing changed
    EXPECT_EQ(arco.EncajarPorCuerda(&p1, &p2, 10.0, 1, 1), 0);
    EXPECT_EQ(arco.ObtenerMensajeError(), LeeMensaje(0, 9, 50));

    // A tangent point beyond a short straight: refused when tangency is
    // required, accepted otherwise with that straight left as it is.
    EtRecta corta(Punto3D{0, -5, 0}, Punto3D{0, 0, 0});
    EtRecta larga(Punto3D{0, 0, 0}, Punto3D{100, 0, 0});
    EXPECT_EQ(arco.EncajarEntreRectas(&corta, &larga, 10.0, 1, 0), 0);
    EXPECT_EQ(arco.ObtenerMensajeError(), LeeMensaje(0, 9, 51));
    EXPECT_EQ(arco.EncajarEntreRectas(&corta, &larga, 10.0, 0, 0), 1);
    EXPECT_NEAR(corta.ObtenerPuntoA().y, -5.0, MM);
    EXPECT_NEAR(corta.ObtenerPuntoB().y, 0.0, MM);
    EXPECT_NEAR(larga.ObtenerPuntoA().x, 10.0, MM);

    EtCurva tres;
    EXPECT_EQ(tres.ArcoPorTresPuntos(Punto3D{0, 0, 0}, Punto3D{1, 1, 0}, Punto3D{2, 2, 0}), 0);
    EXPECT_EQ(tres.ObtenerMensajeError(), LeeMensaje(0, 9, 49));
}

TEST_F(Encaje, PorPuntoYTresRectas)
{
    // The arc of radius 10 in the right-angle corner passes through the
    // point of its circle on the bisector.
    const Punto3D p{10.0 - 10.0 / std::sqrt(2.0), -10.0 + 10.0 / std::sqrt(2.0), 0.0};
    EtRecta r1(Punto3D{0, -100, 0}, Punto3D{0, 0, 0});
    EtRecta r2(Punto3D{0, 0, 0}, Punto3D{100, 0, 0});
    EtCurva arco;
    ASSERT_EQ(arco.EncajarPorPunto(&r1, &r2, p, 1, 1), 1);
    EXPECT_NEAR(arco.RadioAbsoluto(), 10.0, 1e-5);
    EtCurva enRecta;
    EXPECT_EQ(enRecta.EncajarPorPunto(&r1, &r2, Punto3D{0, -50, 0}, 1, 1), 0);
    EXPECT_EQ(enRecta.ObtenerMensajeError(), LeeMensaje(0, 9, 56));

    // North, east 20 m, south: the arc touching all three has radius 10.
    EtRecta n(Punto3D{0, -100, 0}, Punto3D{0, 0, 0});
    EtRecta e(Punto3D{0, 0, 0}, Punto3D{20, 0, 0});
    EtRecta s(Punto3D{20, 0, 0}, Punto3D{20, -100, 0});
    EtCurva media;
    ASSERT_EQ(media.EncajarEntreTresRectas(&n, &e, &s, 0, 0), 1);
    EXPECT_NEAR(media.RadioAbsoluto(), 10.0, MM);
    EXPECT_NEAR(Distancia(media.ObtenerCentro(), Punto3D{10, -10, 0}), 0.0, MM);
    EXPECT_NEAR(media.ObtenerLongitud(), 10.0 * M_PI, MM);  // both ends moved to the tangent points
    EXPECT_NEAR(Distancia(s.ObtenerPuntoInicial(), Punto3D{20, -10, 0}), 0.0, MM);
}

TEST_F(Encaje, RectaYCurva)
{
    // A straight along y = 0 up to x = 40 and a circle of radius 20 round
    // (50, 30): the arc of radius 10 outside the circle has its centre at
    // y = 10 and 30 m from (50, 30), x = 50 - sqrt(500).
    EtRecta recta(Punto3D{-100, 0, 0}, Punto3D{40, 0, 0});
    EtCurva circulo;
    circulo.CircunferenciaCompleta(Punto3D{50, 30, 0}, 20.0);
    EtCurva arco;
    ASSERT_EQ(arco.EncajarRectaCurva(&recta, &circulo, 10.0, 1), 1);
    const Punto3D centro{50.0 - std::sqrt(500.0), 10.0, 0.0};
    EXPECT_NEAR(Distancia(arco.ObtenerCentro(), centro), 0.0, 1e-3);
    EXPECT_NEAR(Distancia(arco.ObtenerPuntoInicial(), Punto3D{centro.x, 0, 0}), 0.0, 1e-3);
    Punto3D fin;
    arco.PuntoFinal(&fin);
    EXPECT_NEAR(Distancia(fin, Punto3D{50, 30, 0}), 20.0, 1e-3);
    EXPECT_NEAR(Distancia(recta.ObtenerPuntoB(), Punto3D{centro.x, 0, 0}), 0.0, 1e-3);

    EtRecta otra(Punto3D{-100, 0, 0}, Punto3D{40, 0, 0});
    EtCurva sinExigir;
    EXPECT_EQ(sinExigir.EncajarRectaCurva(&otra, &circulo, 10.0, 0), 0);
    EXPECT_EQ(sinExigir.ObtenerMensajeError(), LeeMensaje(0, 9, 61));
}

TEST_F(Encaje, TangenteEnUnPuntoDeLaRectaYAUnArco)
{
    // Tangent to y = 0 at p = (30, 0), the centre lies at (30, rho); touching
    // the circle of radius 20 round (0, 50) from outside: 30^2 + (rho - 50)^2
    // = (rho + 20)^2, rho = 3000 / 140. The other fit (rho = 50, touching from
    // inside) has its tangent point farther from p.
    EtRecta recta(Punto3D{-100, 0, 0}, Punto3D{100, 0, 0});
    EtCurva circulo;
    circulo.CircunferenciaCompleta(Punto3D{0, 50, 0}, 20.0);
    EtCurva arco;
    ASSERT_EQ(arco.EncajarRectaCurvaEnPunto(&recta, &circulo, Punto3D{30, 0, 0}), 1);
    const double rho = 3000.0 / 140.0;
    EXPECT_NEAR(arco.RadioAbsoluto(), rho, MM);
    EXPECT_NEAR(Distancia(arco.ObtenerCentro(), Punto3D{30, rho, 0}), 0.0, MM);
    EXPECT_NEAR(Distancia(arco.ObtenerPuntoInicial(), Punto3D{30, 0, 0}), 0.0, MM);
    Punto3D fin;
    arco.PuntoFinal(&fin);
    EXPECT_NEAR(Distancia(fin, Punto3D{0, 50, 0}), 20.0, MM);
    EXPECT_NEAR(Distancia(fin, arco.ObtenerCentro()), rho, MM);

    EtCurva fuera;
    EXPECT_EQ(fuera.EncajarRectaCurvaEnPunto(&recta, &circulo, Punto3D{30, 1, 0}), 0);
    EXPECT_EQ(fuera.ObtenerMensajeError(), LeeMensaje(0, 9, 59));
}

TEST_F(Encaje, EntreDosCirculos)
{
    // Radius 30 touching two circles of radius 10 round (0, 0) and (50, 0)
    // from outside: the centre is 40 from both, (25, +-sqrt(975)); the two
    // are equally near the joint, so either may be taken.
    EtCurva c1, c2;
    c1.CircunferenciaCompleta(Punto3D{0, 0, 0}, 10.0);
    c2.CircunferenciaCompleta(Punto3D{50, 0, 0}, 10.0);
    EtCurva arco;
    ASSERT_EQ(arco.EncajarEntreCurvas(&c1, &c2, 30.0, 1, 3), 1);
    const double y = std::copysign(std::sqrt(975.0), arco.ObtenerCentro().y);
    EXPECT_NEAR(Distancia(arco.ObtenerCentro(), Punto3D{25, y, 0}), 0.0, MM);
    Punto3D fin;
    arco.PuntoFinal(&fin);
    EXPECT_NEAR(Distancia(arco.ObtenerPuntoInicial(), Punto3D{6.25, y / 4.0, 0}), 0.0, MM);
    EXPECT_NEAR(Distancia(fin, Punto3D{43.75, y / 4.0, 0}), 0.0, MM);
    EXPECT_EQ(c1.EsCircunferenciaCompleta(), 1);  // full circles are not cut

    EtCurva lejos1, lejos2, ninguno;
    lejos1.CircunferenciaCompleta(Punto3D{0, 0, 0}, 10.0);
    lejos2.CircunferenciaCompleta(Punto3D{500, 0, 0}, 10.0);
    EXPECT_EQ(ninguno.EncajarEntreCurvas(&lejos1, &lejos2, 30.0, 1, -1), 0);
    EXPECT_EQ(ninguno.ObtenerMensajeError(), LeeMensaje(0, 9, 48));
}

} // namespace
