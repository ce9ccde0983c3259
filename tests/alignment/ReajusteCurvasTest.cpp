// Curve groups re-fitted round a new radius, length or clothoid parameter:
// the group stays tangent to the elements round it, the far ends stay, a
// left-turning arc keeps its sense, and a refused re-fit changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/ClaveConf.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/GrupoEsquina.h"

namespace {

using prueba::Distancia;
using prueba::EsperarContinua;
using prueba::Fin;
using prueba::Huella;
using prueba::P;


// The cast is unchecked, so i must be the index of an arc. In a corner group that is 1 without an
// entry transition and 2 with one.
EtCurva* Arco(Alineacion& c, int i)
{
    return static_cast<EtCurva*>(c[i]);
}

// Also unchecked: with both transitions the clothoids sit at 1 and 3, on either side of the arc at
// 2.
EtClotoide* Clotoide(Alineacion& c, int i)
{
    return static_cast<EtClotoide*>(c[i]);
}

// Each corner group runs straight, optional clothoid, arc, optional clothoid, straight, so the
// indices used in the tests depend on which transitions are present. Radii carry a sign, positive
// turning right, and multiplying by sentido gives the same case mirrored to the left.
class ReajusteCurvas : public prueba::EntornoAjusteEje {
protected:
    // From the south to the corner V, then east (sentido 1, a right turn) or
    // west (-1, a left turn); a1, a2 0 for no transition.
    static void Grupo(Alineacion* cadena, double a1, double a2, int sentido = 1)
    {
        prueba::GrupoEnEsquina(cadena, V, a1, a2, sentido);
    }

    // Both straights start out reaching 1000 m from V, and a re-fit may only move their inner
    // ends. For a left turn the far end lies at V.x - 1000.
    static void EsperarExtremos(Alineacion& cadena, int sentido = 1)
    {
        EXPECT_NEAR(Distancia(cadena[0]->ObtenerPuntoInicial(), P(V.x, V.y - 1000.0)), 0.0, 1e-6);
        EXPECT_NEAR(Distancia(Fin(cadena[cadena.NumElementos() - 1]), P(V.x + sentido * 1000.0, V.y)), 0.0, 1e-6);
    }
};

// An arc at either end of the chain has one neighbour, so a new radius keeps the joint with that
// neighbour: the end of the first arc, the start of the last. Its outer end is not checked.
TEST_F(ReajusteCurvas, RadioEnElPrimeroYElUltimo)
{
    Alineacion cadena;
    cadena.Anadir(new EtCurva(P(0, 0), P(100, 100), 100.0));
    cadena.Anadir(new EtRecta(P(100, 100), P(100, 300)));
    cadena.Anadir(new EtCurva(P(100, 300), P(200, 400), 100.0));
    const Punto3D finPrimero = Fin(cadena[0]);
    const Punto3D inicioUltimo = cadena[2]->ObtenerPuntoInicial();
    ASSERT_EQ(cadena.CambiarRadioCurva(150.0, Arco(cadena, 0), 1), 1);
    EXPECT_NEAR(Distancia(Fin(cadena[0]), finPrimero), 0.0, 1e-6);
    EXPECT_NEAR(Arco(cadena, 0)->RadioConSigno(), 150.0, 1e-9);
    // The negative radius also reverses the sense of the turn, and the joint must still stay put.
    ASSERT_EQ(cadena.CambiarRadioCurva(-120.0, Arco(cadena, 2), 1), 1);
    EXPECT_NEAR(Distancia(cadena[2]->ObtenerPuntoInicial(), inicioUltimo), 0.0, 1e-6);
    EXPECT_NEAR(Arco(cadena, 2)->RadioConSigno(), -120.0, 1e-9);
    EXPECT_EQ(cadena.Modificada(), 1);
}

TEST_F(ReajusteCurvas, ArcoEntreRectasConSuPropioRadio)
{
    for (int sentido : {1, -1}) {
        Alineacion cadena;
        Grupo(&cadena, 0.0, 0.0, sentido);
        EsperarContinua(cadena);
        const auto antes = Huella(cadena);
        // A copy, because the re-fit works on the chain's own arc and the old centre and radius
        // are needed afterwards.
        const EtCurva original(*Arco(cadena, 1));
        // The signed radius is passed, not the plain one: for the left turn a positive value would
        // ask for the opposite sense.
        ASSERT_EQ(cadena.CambiarRadioCurva(original.RadioConSigno(), Arco(cadena, 1), 1), 1);
        EXPECT_NEAR(Distancia(Arco(cadena, 1)->ObtenerCentro(), original.ObtenerCentro()), 0.0, 1e-6);
        EXPECT_NEAR(Arco(cadena, 1)->ObtenerRadio(), original.ObtenerRadio(), 1e-9);
        const auto despues = Huella(cadena);
        // The elements are computed afresh here, so they are compared within a tolerance. Refused
        // changes are compared exactly instead.
        for (std::size_t k = 0; k < antes.size(); ++k)
            EXPECT_NEAR(despues[k], antes[k], 1e-6) << k;
        // A new radius between the same straights: tangent, far ends kept.
        ASSERT_EQ(cadena.CambiarRadioCurva(sentido * 300.0, Arco(cadena, 1), 1), 1);
        // At a right-angled corner the tangent points lie one radius from V, so a radius of 300
        // leaves 700 m of each 1000 m straight.
        EXPECT_NEAR(Arco(cadena, 1)->RadioConSigno(), sentido * 300.0, 1e-6);
        EsperarContinua(cadena);
        EsperarExtremos(cadena, sentido);
    }
}

TEST_F(ReajusteCurvas, RadioEnMedioDeUnGrupoConTransiciones)
{
    for (int sentido : {1, -1}) {
        Alineacion cadena;
        Grupo(&cadena, 80.0, 60.0, sentido);
        EsperarContinua(cadena);
        ASSERT_EQ(Arco(cadena, 2)->RadioConSigno() * sentido > 0.0, true);
        // Through the arc's own radius change, as the element asks for it.
        ASSERT_EQ(Arco(cadena, 2)->CambiarRadioContinuo(sentido * 250.0), 1) << sentido;
        EXPECT_NEAR(Arco(cadena, 2)->RadioConSigno(), sentido * 250.0, 1e-6);
        // The parameters stay, so the lengths must follow the radius as A^2 / R: 6400 / 250 = 25.6
        // m for the entry clothoid and 3600 / 250 = 14.4 m for the exit one.
        EXPECT_NEAR(Clotoide(cadena, 1)->ObtenerParametro(), 80.0, 1e-9);
        EXPECT_NEAR(Clotoide(cadena, 3)->ObtenerParametro(), 60.0, 1e-9);
        EXPECT_NEAR(std::fabs(Clotoide(cadena, 1)->ObtenerRadioFinal()), 250.0, 1e-6);
        EsperarContinua(cadena);
        EsperarExtremos(cadena, sentido);
    }
}

TEST_F(ReajusteCurvas, RadioDeUnArcoConUnaSolaTransicion)
{
    struct Caso {
        double a1, a2;
        int arco;
    };
    // With only an entry transition the arc comes third, at index 2. With only an exit one it
    // follows the first straight, at index 1.
    for (const Caso& caso : {Caso{80.0, 0.0, 2}, Caso{0.0, 60.0, 1}}) {
        for (int sentido : {1, -1}) {
            Alineacion cadena;
            Grupo(&cadena, caso.a1, caso.a2, sentido);
            ASSERT_EQ(cadena.CambiarRadioCurva(sentido * 230.0, Arco(cadena, caso.arco), 1), 1);
            EXPECT_NEAR(Arco(cadena, caso.arco)->RadioConSigno(), sentido * 230.0, 1e-6);
            const int k = caso.a1 != 0.0 ? 1 : 2;
            // The absent transition has parameter 0, so the sum is the parameter of the one
            // present, 80 + 0 or 0 + 60.
            EXPECT_NEAR(Clotoide(cadena, k)->ObtenerParametro(), caso.a1 + caso.a2, 1e-9);
            EsperarContinua(cadena);
            EsperarExtremos(cadena, sentido);
        }
    }
}

TEST_F(ReajusteCurvas, LongitudDeUnArcoIntermedio)
{
    for (int sentido : {1, -1}) {
        Alineacion cadena;
        Grupo(&cadena, 0.0, 0.0, sentido);
        const double actual = cadena[1]->ObtenerLongitud();
        // The same length leaves nothing to search: refused, nothing changes.
        const auto antes = Huella(cadena);
        EXPECT_EQ(cadena.CambiarLongitudCurva(actual, Arco(cadena, 1)), 0);
        EXPECT_EQ(Huella(cadena), antes);
        // The turn is fixed at a right angle, so the length is R * pi / 2 and 40 m more needs
        // about 25.5 m more radius. The second target starts from the already lengthened arc, so
        // that search has to cover 80 m.
        for (double objetivo : {actual + 40.0, actual - 40.0}) {
            ASSERT_EQ(cadena[1]->CambiarLongitudContinua(objetivo), 1) << objetivo;
            EXPECT_NEAR(cadena[1]->ObtenerLongitud(), objetivo, 0.001);
            // A left-turning arc stays left-turning through the search.
            EXPECT_GT(Arco(cadena, 1)->RadioConSigno() * sentido, 0.0);
            EsperarContinua(cadena);
            EsperarExtremos(cadena, sentido);
        }
    }
    // With no passes allowed the search cannot reach a new length and must refuse. This comes
    // after the loop because the searches there need their passes.
    ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(0);
    Alineacion cadena;
    Grupo(&cadena, 0.0, 0.0);
    const auto antes = Huella(cadena);
    EXPECT_EQ(cadena.CambiarLongitudCurva(cadena[1]->ObtenerLongitud() + 40.0, Arco(cadena, 1)), 0);
    EXPECT_EQ(Huella(cadena), antes);
}

TEST_F(ReajusteCurvas, LongitudDeClotoides)
{
    Alineacion cadena;
    Grupo(&cadena, 80.0, 60.0);
    // The last argument 0 changes this clothoid alone. The arc keeps its radius of 200, so the
    // parameter has to move: 50 m needs A = sqrt(50 * 200) = 100 in place of 80.
    ASSERT_EQ(cadena.CambiarLongitudClotoide(50.0, Clotoide(cadena, 1), 0), 1);
    EXPECT_NEAR(cadena[1]->ObtenerLongitud(), 50.0, 1e-6);
    EXPECT_NEAR(Clotoide(cadena, 3)->ObtenerParametro(), 60.0, 1e-9);
    EXPECT_NEAR(Arco(cadena, 2)->RadioConSigno(), 200.0, 1e-6);
    EsperarContinua(cadena);
    ASSERT_EQ(Clotoide(cadena, 3)->CambiarLongitudContinua(45.0), 1);
    EXPECT_NEAR(cadena[3]->ObtenerLongitud(), 45.0, 1e-6);
    EXPECT_NEAR(cadena[1]->ObtenerLongitud(), 50.0, 1e-6);
    // With 1 as last argument both clothoids take the length, whichever of them is passed.
    ASSERT_EQ(cadena.CambiarLongitudClotoide(40.0, Clotoide(cadena, 3), 1), 1);
    EXPECT_NEAR(cadena[1]->ObtenerLongitud(), 40.0, 1e-6);
    EXPECT_NEAR(cadena[3]->ObtenerLongitud(), 40.0, 1e-6);
    EsperarContinua(cadena);
    EsperarExtremos(cadena);

    // A clothoid between two straights (a pair at a vertex) has no group.
    Alineacion par;
    auto* r1 = new EtRecta(Punto3D{V.x, V.y - 1000.0, 0}, V);
    auto* r2 = new EtRecta(V, Punto3D{V.x + 1000.0, V.y, 0});
    auto* k1 = new EtClotoide();
    auto* k2 = new EtClotoide();
    ASSERT_EQ(CrearClotoidesEntreRectas(r1, r2, 200.0, 1, 1, k1, k2), 1);
    // Turns the second clothoid round so that it starts where the first one ends and runs on to
    // r2, the order in which the chain is built.
    k2->InvertirSentido();
    // The chain holds these same objects, so k1 and k2 can still be passed to it and read after
    // each change.
    for (ElementoTrazado* e : std::initializer_list<ElementoTrazado*>{r1, k1, k2, r2})
        par.Anadir(e);
    par.CalcularPks(0.0);
    EsperarContinua(par);
    const auto antes = Huella(par);
    EXPECT_EQ(par.CambiarLongitudClotoide(30.0, k1, 0), 0);
    EXPECT_EQ(Huella(par), antes);

    // The pair rebuilt to meet at another radius, and a clothoid's end
    // radius carried to the start of the one after it.
    ASSERT_EQ(par.CambiarParametroClotoides(300.0, k1), 1);
    // The first argument of CambiarParametroClotoides is therefore the radius where the two
    // clothoids meet, not their parameter A.
    EXPECT_NEAR(std::fabs(k1->ObtenerRadioFinal()), 300.0, 1e-6);
    EsperarContinua(par);
    EsperarExtremos(par);
    ASSERT_EQ(par.CambiarRadioFinalClotoide(280.0, k1), 1);
    // Both sides of the joint must take the radius, or the curvature would jump there. After this
    // change only the joint is checked, not the tangency or the far ends.
    EXPECT_NEAR(k2->ObtenerRadioInicial(), 280.0, 1e-9);
    EXPECT_NEAR(k1->ObtenerRadioFinal(), 280.0, 1e-9);
    EXPECT_NEAR(Distancia(Fin(k1), k2->ObtenerPuntoInicial()), 0.0, 1e-6);
}

TEST_F(ReajusteCurvas, RadioDelArcoConservandoSuLongitud)
{
    Alineacion cadena;
    Grupo(&cadena, 80.0, 60.0);
    const double longitud = cadena[2]->ObtenerLongitud();
    ASSERT_EQ(cadena.CambiarRadioCurvaYClotoides(220.0, Arco(cadena, 2)), 1);
    EXPECT_NEAR(Arco(cadena, 2)->RadioConSigno(), 220.0, 1e-6);
    // Holding the length while the radius changes alters the angle the arc turns, now longitud /
    // 220 rad. The far ends are not checked in this test.
    EXPECT_NEAR(cadena[2]->ObtenerLongitud(), longitud, 1e-6);
    EXPECT_NEAR(Clotoide(cadena, 1)->ObtenerRadioFinal(), 220.0, 1e-9);
    EXPECT_NEAR(Clotoide(cadena, 3)->ObtenerRadioInicial(), 220.0, 1e-9);
    EsperarContinua(cadena);
}

TEST_F(ReajusteCurvas, RadioDeUnaClotoideJuntoAlArco)
{
    // The exit clothoid's start radius is the arc's: the group is re-fitted.
    Alineacion cadena;
    Grupo(&cadena, 80.0, 60.0);
    ASSERT_EQ(cadena.CambiarRadioInicialClotoide(260.0, cadena[3]), 1);
    EXPECT_NEAR(Arco(cadena, 2)->RadioConSigno(), 260.0, 1e-6);
    EXPECT_NEAR(Clotoide(cadena, 3)->ObtenerRadioInicial(), 260.0, 1e-6);
    EsperarContinua(cadena);
    // The same from the other side: the entry clothoid ends on the arc, so its end radius is also
    // the arc's.
    ASSERT_EQ(cadena.CambiarRadioFinalClotoide(240.0, cadena[1]), 1);
    EXPECT_NEAR(Arco(cadena, 2)->RadioConSigno(), 240.0, 1e-6);
    EsperarContinua(cadena);
    EsperarExtremos(cadena);
    // An element the chain does not hold is refused.
    EtClotoide suelta(200.0, 80.0);
    // The group has just accepted 240, so what is refused here is the element and not the radius.
    EXPECT_EQ(cadena.CambiarRadioFinalClotoide(240.0, &suelta), 0);
    EXPECT_EQ(cadena.RedefinirClotoide(0.0, 240.0, &suelta), 0);
}

TEST_F(ReajusteCurvas, LongitudIntermediaQueNoEncajaNoCambiaNada)
{
    Alineacion cadena;
    Grupo(&cadena, 80.0, 60.0);
    const auto antes = Huella(cadena);
    // At radius 200 the entry clothoid measures 80^2 / 200 = 32 m, and 20 m does not fit between
    // its neighbours as they stand.
    EXPECT_EQ(cadena.EncajarLongitudIntermedia(1, 20.0), 0);
    EXPECT_EQ(Huella(cadena), antes);
    // The present length counts as a fit and returns 1, unlike CambiarLongitudCurva, which refuses
    // an unchanged length.
    EXPECT_EQ(cadena.EncajarLongitudIntermedia(1, cadena[1]->ObtenerLongitud()), 1);
    EsperarContinua(cadena);
}

} // namespace
