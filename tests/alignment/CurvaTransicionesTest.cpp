// Curve groups between two straights: an arc with entry and exit clothoids
// and a clothoid pair, with their tangent lengths, the continuity of the
// group they leave and the messages of each refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/Mensajes.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {


// The two long legs stay unmodified: a successful build moves the ends of the straights it
// receives, so each test passes copies of recta1 and recta2. k1, k2 and arco are outputs,
// overwritten by one call after another within a test, so check them before the next build.
class CurvaTransiciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
    }
    // Northwards into V, then east out of it: a right-angle right turn.
    EtRecta recta1{Punto3D{V.x, V.y - 1000.0, 0}, V};
    EtRecta recta2{V, Punto3D{V.x + 1000.0, V.y, 0}};
    EtClotoide k1, k2;
    EtCurva arco;
};

// The group as a chain must be continuous, in azimuth and in position.
void ComprobarGrupo(const EtRecta& r1, const ElementoTrazado& a, const ElementoTrazado& b, const ElementoTrazado& c,
                    const EtRecta& r2)
{
    // The chain gets clones in order of travel, so the elements under test are left alone. The
    // casts on the two straights give the braced list a single pointer type, without which the
    // loop would not compile.
    Alineacion cadena;
    for (const ElementoTrazado* e : {static_cast<const ElementoTrazado*>(&r1), &a, &b, &c,
                                     static_cast<const ElementoTrazado*>(&r2)})
        cadena.Anadir(e->Clonar());
    Vector<double> saltos, huecos;
    EXPECT_EQ(cadena.ErroresAzimut(&saltos, 0.0001), 0);
    EXPECT_EQ(cadena.ErroresDistancia(&huecos, 0.0001), 0);
    // The gaps are also checked one by one, so a returned value of 0.0001 or more fails even if
    // the count above is 0.
    for (int i = 0; i < huecos.NumElementos(); ++i)
        EXPECT_LT(huecos[i], 0.0001) << i;
    EXPECT_EQ(cadena.ComprobarContinuidad(), 1);
}

TEST_F(CurvaTransiciones, ArcoConClotoidesDesiguales)
{
    // Spiral lengths are a^2 / radius: 80^2 / 200 = 32 and 60^2 / 200 = 18. At a right angle each
    // tangent length is its own spiral's abscissa shift plus the radius plus the other spiral's
    // offset, so in the first row t1 = 0 + 100 + 0.260 and t2 = 12.493 + 100. A zero a1 gives an
    // entry spiral of no length; a zero t1 means no tabulated tangents, only the symmetry check.
    struct {
        double radio, a1, a2, t1, t2, l1, l2;
    } casos[] = {
        {100.0, 0.0, 50.0, 100.260, 112.493, 0.0, 25.0},
        {200.0, 80.0, 60.0, 216.064, 209.213, 32.0, 18.0},
        {200.0, 80.0, 80.0, 0.0, 0.0, 32.0, 32.0},
    };
    for (const auto& c : casos) {
        // Fresh copies for each row, since the tangent lengths below are read from the trimmed
        // ends.
        EtRecta r1(recta1), r2(recta2);
        ASSERT_EQ(CrearCurvaConTransiciones(&r1, &r2, c.radio, c.a1, c.a2, 1, 1, &k1, &arco, &k2), 1) << c.radio;
        Punto3D fin1, inicio2;
        r1.PuntoFinal(&fin1);
        inicio2 = r2.ObtenerPuntoInicial();
        const double t1 = prueba::Distancia(fin1, V), t2 = prueba::Distancia(inicio2, V);
        if (c.t1 > 0.0) {
            EXPECT_NEAR(t1, c.t1, 5e-4);
            EXPECT_NEAR(t2, c.t2, 5e-4);
        } else {
            EXPECT_NEAR(t1, t2, 1e-9);  // equal parameters: a symmetric group
        }
        EXPECT_NEAR(k1.ObtenerLongitud(), c.l1, 1e-9);
        EXPECT_NEAR(k2.ObtenerLongitud(), c.l2, 1e-9);
        EXPECT_NEAR(arco.RadioAbsoluto(), c.radio, 1e-9);
        EXPECT_NEAR(prueba::Distancia(k1.ObtenerPuntoInicial(), fin1), 0.0, 1e-9);
        EXPECT_EQ(k2.ObtenerRadioInicial(), c.radio);  // runs from the arc out to the straight
        EXPECT_EQ(k2.ObtenerRadioFinal(), 0.0);
        ComprobarGrupo(r1, k1, arco, k2, r2);
    }
}

TEST_F(CurvaTransiciones, ParDeClotoides)
{
    EtRecta r1(recta1), r2(recta2);
    ASSERT_EQ(CrearClotoidesEntreRectas(&r1, &r2, 100.0, 1, 1, &k1, &k2), 1);
    // Only the radius is given. Each spiral takes half of the right angle, PI / 4 = L / (2 R), so
    // L = 100 PI / 2 = 157.080 and the parameter is sqrt(R L) = 125.331.
    EXPECT_NEAR(k1.ObtenerParametro(), 125.331, 5e-4);
    EXPECT_NEAR(k1.ObtenerLongitud(), 157.080, 5e-4);
    EXPECT_NEAR(k2.ObtenerLongitud(), 157.080, 5e-4);
    Punto3D fin1;
    r1.PuntoFinal(&fin1);
    EXPECT_NEAR(prueba::Distancia(fin1, V), 187.010, 5e-4);
    EXPECT_NEAR(prueba::Distancia(r2.ObtenerPuntoInicial(), V), 187.010, 5e-4);
    // Both run towards the corner and meet there head to head.
    Punto3D e1, e2;
    k1.PuntoFinal(&e1);
    k2.PuntoFinal(&e2);
    EXPECT_LT(prueba::Distancia(e1, e2), 1e-4);
    // The second clothoid is travelled against the alignment, so the end azimuths are opposite:
    // the first goes from 0 to 50 gon, the second from 300 to 250, and 50 + 200 = 250.
    EXPECT_NEAR(std::fmod(k1.AzimutFinal() + 200.0, 400.0), k2.AzimutFinal(), 1e-6);
    EXPECT_EQ(k1.ObtenerRadioFinal(), 100.0);  // turning right
    EXPECT_EQ(k1.EsValido(), 1);
}

TEST_F(CurvaTransiciones, Rechazos)
{
    // An empty text here would let the comparisons below pass without any message having been set.
    const std::string radio0 = LeeMensaje(0, 9, 40);
    EXPECT_FALSE(radio0.empty());
    {
        EtRecta r1(recta1), r2(recta2);
        EXPECT_EQ(CrearCurvaConTransiciones(&r1, &r2, 0.0, 50, 50, 1, 1, &k1, &arco, &k2), 0);
        for (const ElementoTrazado* e : {static_cast<const ElementoTrazado*>(&k1), static_cast<const ElementoTrazado*>(&arco),
                                         static_cast<const ElementoTrazado*>(&k2)})
            EXPECT_EQ(e->ObtenerMensajeError(), radio0);
        // Both parameters zero are refused, although a single zero is accepted in the unequal case
        // above.
        EXPECT_EQ(CrearCurvaConTransiciones(&r1, &r2, 100.0, 0, 0, 1, 1, &k1, &arco, &k2), 0);
        EXPECT_EQ(arco.ObtenerMensajeError(), LeeMensaje(0, 9, 41));
        EXPECT_EQ(CrearClotoidesEntreRectas(&r1, &r2, 0.0, 1, 1, &k1, &k2), 0);
        EXPECT_EQ(k2.ObtenerMensajeError(), radio0);
    }
    {
        EtRecta r1(recta1);
        // Same heading as r1 but 50 m to the east, so the two lines have no corner to build on.
        EtRecta paralela(Punto3D{V.x + 50, V.y, 0}, Punto3D{V.x + 50, V.y + 900, 0});
        EXPECT_EQ(CrearCurvaConTransiciones(&r1, &paralela, 100.0, 50, 50, 1, 1, &k1, &arco, &k2), 0);
        EXPECT_EQ(k1.ObtenerMensajeError(), LeeMensaje(0, 9, 42));
        EXPECT_EQ(CrearClotoidesEntreRectas(&r1, &paralela, 100.0, 1, 1, &k1, &k2), 0);
        EXPECT_EQ(k1.ObtenerMensajeError(), LeeMensaje(0, 9, 42));
    }
    {
        // A 10 gon bend cannot hold two transitions that turn 1.125 rad each.
        EtRecta r1(recta1);
        // Each spiral is 150^2 / 100 = 225 long and turns 225 / (2 * 100) = 1.125 rad, against
        // about 0.157 rad for the whole bend.
        EtRecta r2(V, prueba::Polar(V, 1000.0, 10.0));
        EXPECT_EQ(CrearCurvaConTransiciones(&r1, &r2, 100.0, 150, 150, 1, 1, &k1, &arco, &k2), 0);
        EXPECT_EQ(k2.ObtenerMensajeError(), LeeMensaje(0, 9, 43));
    }
    {
        // Straights too short for the tangent points: strict refuses,
        // lenient builds and leaves the short straight untrimmed.
        EtRecta corta(Punto3D{V.x, V.y - 150.0, 0}, V);
        // Radius 200 with parameters 80 and 60 needs 216.064 m on the first leg, which has only
        // 150.
        EtRecta r2(recta2);
        EXPECT_EQ(CrearCurvaConTransiciones(&corta, &r2, 200.0, 80, 60, 1, 1, &k1, &arco, &k2), 0);
        EXPECT_EQ(arco.ObtenerMensajeError(), LeeMensaje(0, 9, 44));
        EtRecta corta2(Punto3D{V.x, V.y - 150.0, 0}, V), r3(recta2);
        EXPECT_EQ(CrearCurvaConTransiciones(&corta2, &r3, 200.0, 80, 60, 0, 1, &k1, &arco, &k2), 1);
        EXPECT_NEAR(corta2.ObtenerLongitud(), 150.0, 1e-9);
        // The clothoid pair at radius 100 needs 187.010 m on each leg. Shortening first one leg
        // and then the other shows that the message tells which straight is too short.
        EtRecta corta3(Punto3D{V.x, V.y - 150.0, 0}, V), r4(recta2);
        EXPECT_EQ(CrearClotoidesEntreRectas(&corta3, &r4, 100.0, 1, 1, &k1, &k2), 0);
        EXPECT_EQ(k1.ObtenerMensajeError(), LeeMensaje(0, 9, 45));
        EtRecta r5(recta1), corta4(V, Punto3D{V.x + 150.0, V.y, 0});
        EXPECT_EQ(CrearClotoidesEntreRectas(&r5, &corta4, 100.0, 1, 1, &k1, &k2), 0);
        EXPECT_EQ(k1.ObtenerMensajeError(), LeeMensaje(0, 9, 46));
    }
}

} // namespace
