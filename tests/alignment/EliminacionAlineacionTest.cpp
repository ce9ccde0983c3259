// Taking elements out of a chain: which ones may go, the repair round the
// gap for each kind, refused removals that leave the chain as it was, and
// the continuity of every repaired chain.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/GrupoEsquina.h"

namespace {

using prueba::Distancia;
using prueba::EsperarContinua;
using prueba::Fin;
using prueba::Huella;
using prueba::P;


// Reduces a chain to the kinds of its elements in order, so a whole layout can be compared with
// one list.
std::vector<int> Tipos(const Alineacion& c)
{
    std::vector<int> v;
    for (int k = 0; k < c.NumElementos(); ++k)
        v.push_back(c[k]->Tipo());
    return v;
}

// Short names that let expected layouts read as {R, K, C, K, R}. They are compared with Tipo() of
// the elements, not with the codes in records.
constexpr int R = TIPO_RECTA;
constexpr int C = TIPO_CURVA;
constexpr int K = TIPO_CLOTOIDE;

class EliminacionAlineacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test of the fixture, so every chain is built with the catalogues loaded
        // and the default settings in place.
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
    }

    // The group round the corner at V with the transitions asked for (0:
    // none), between a straight from the south and one east.
    static void Grupo(Alineacion* cadena, double a1, double a2) { prueba::GrupoEnEsquina(cadena, V, a1, a2); }

    // Builds straight, clothoid, clothoid, straight round the corner at V, with no arc between the
    // transitions. An ASSERT that fails in here only leaves this helper; the calling test goes on
    // with an empty chain.
    static void Vertice(Alineacion* cadena)
    {
        auto* r1 = new EtRecta(Punto3D{V.x, V.y - 1000.0, 0}, V);
        auto* r2 = new EtRecta(V, Punto3D{V.x + 1000.0, V.y, 0});
        auto* k1 = new EtClotoide();
        auto* k2 = new EtClotoide();
        ASSERT_EQ(CrearClotoidesEntreRectas(r1, r2, 200.0, 1, 1, k1, k2), 1);
        k2->InvertirSentido();  // built from its tangent point towards the corner
        // The list needs its type spelled out because the pointers are of different classes; the
        // order is the order of travel.
        for (ElementoTrazado* e : std::initializer_list<ElementoTrazado*>{r1, k1, k2, r2})
            cadena->Anadir(e);
        cadena->CalcularPks(1000.0);
    }
};

TEST_F(EliminacionAlineacion, QueElementosPuedenQuitarse)
{
    Alineacion grupo;
    Grupo(&grupo, 80.0, 60.0);
    ASSERT_EQ(Tipos(grupo), (std::vector<int>{R, K, C, K, R}));
    EsperarContinua(grupo);
    const int esperado[] = {1, 1, 1, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(grupo.EsElementoEliminable(i), esperado[i]) << i;
    // Indices just outside the chain, before the first and after the last, answer 0.
    EXPECT_EQ(grupo.EsElementoEliminable(-1), 0);
    EXPECT_EQ(grupo.EsElementoEliminable(5), 0);

    // An arc between a straight and a clothoid may not go, and is not taken.
    Alineacion media;
    Grupo(&media, 0.0, 60.0);
    ASSERT_EQ(Tipos(media), (std::vector<int>{R, C, K, R}));
    EXPECT_EQ(media.EsElementoEliminable(1), 0);
    // The fingerprint taken beforehand shows that a refused removal touches nothing, and the chain
    // is not marked as modified either.
    const auto antes = Huella(media);
    EXPECT_EQ(media.EliminarElemento(1), 0);
    EXPECT_EQ(Huella(media), antes);
    EXPECT_EQ(media.Modificada(), 0);

    Alineacion vertice;
    Vertice(&vertice);
    // Either clothoid of the pair qualifies. In the full group the clothoid at 1 has an arc on one
    // side, so it does not.
    EXPECT_EQ(vertice.EsClotoideEntreRectas(1), 1);
    EXPECT_EQ(vertice.EsClotoideEntreRectas(2), 1);
    EXPECT_EQ(grupo.EsClotoideEntreRectas(1), 0);
    EXPECT_EQ(vertice.EsVerticeEntreRectas(1), 0);
}

TEST_F(EliminacionAlineacion, PrimeroYUltimoSoloAcortan)
{
    Alineacion cadena;
    Grupo(&cadena, 80.0, 60.0);
    const auto antes = Huella(cadena);
    // The last goes first: removing element 0 shifts the indices, and the last would then be 3.
    ASSERT_EQ(cadena.EliminarElemento(4), 1);
    ASSERT_EQ(cadena.EliminarElemento(0), 1);
    EXPECT_EQ(Tipos(cadena), (std::vector<int>{K, C, K}));
    // The fingerprint holds four numbers per element, so dropping four at each end leaves those of
    // the three middle elements, which must match exactly: no neighbour is adjusted.
    EXPECT_EQ(Huella(cadena), std::vector<double>(antes.begin() + 4, antes.end() - 4));
    EXPECT_EQ(cadena.Modificada(), 1);
}

TEST_F(EliminacionAlineacion, RectaEntreRectasDejaUnVertice)
{
    Alineacion cadena;
    cadena.Anadir(new EtRecta(P(0, 0), P(0, 100)));
    cadena.Anadir(new EtRecta(P(0, 100), P(50, 150)));
    cadena.Anadir(new EtRecta(P(50, 150), P(150, 150)));
    cadena.CalcularPks(0.0);
    // The neighbours are extended to where their lines cross: x = 0 and y = 150 meet at (0, 150).
    // The first straight grows by 50 m, and the last starts 50 m earlier with its far end kept.
    ASSERT_EQ(cadena.EliminarElemento(1), 1);
    ASSERT_EQ(cadena.NumElementos(), 2);
    EXPECT_NEAR(Distancia(Fin(cadena[0]), P(0, 150)), 0.0, 1e-9);
    EXPECT_NEAR(Distancia(cadena[1]->ObtenerPuntoInicial(), P(0, 150)), 0.0, 1e-9);
    EXPECT_NEAR(Distancia(Fin(cadena[1]), P(150, 150)), 0.0, 1e-9);
    EsperarContinua(cadena);

    // Parallel neighbours have no vertex: refused, nothing changes.
    Alineacion paralelas;
    paralelas.Anadir(new EtRecta(P(0, 0), P(0, 100)));
    paralelas.Anadir(new EtRecta(P(0, 100), P(10, 110)));
    paralelas.Anadir(new EtRecta(P(10, 110), P(10, 200)));
    const auto antes = Huella(paralelas);
    EXPECT_EQ(paralelas.EliminarElemento(1), 0);
    EXPECT_EQ(Huella(paralelas), antes);
}

TEST_F(EliminacionAlineacion, ParDeClotoidesSeQuitaJunto)
{
    // Naming either clothoid removes both, since one alone could not join the two straights. Each
    // round needs a fresh chain because the removal changes it.
    for (int i : {1, 2}) {
        Alineacion cadena;
        Vertice(&cadena);
        EsperarContinua(cadena);
        ASSERT_EQ(cadena.EliminarElemento(i), 1) << i;
        ASSERT_EQ(Tipos(cadena), (std::vector<int>{R, R})) << i;
        EXPECT_NEAR(Distancia(Fin(cadena[0]), V), 0.0, 1e-6);
        EXPECT_NEAR(Distancia(cadena[1]->ObtenerPuntoInicial(), V), 0.0, 1e-6);
        // The straight regains the length it had before the clothoids were fitted, 1000 m from V
        // to its far end.
        EXPECT_NEAR(cadena[1]->ObtenerLongitud(), 1000.0, 1e-6);
        EsperarContinua(cadena);
    }
}

TEST_F(EliminacionAlineacion, ClotoideDeEntradaOSalidaConservaElRadio)
{
    // a1 and a2 are the parameters of the entry and exit clothoids, 0 for none; quitar is the
    // index to remove. Without an entry clothoid the exit one moves up to index 2, as in the last
    // case.
    struct Caso {
        double a1, a2;
        int quitar;
        std::vector<int> queda;
    };
    const Caso casos[] = {
        {80.0, 60.0, 1, {R, C, K, R}},
        {80.0, 60.0, 3, {R, K, C, R}},
        {80.0, 0.0, 1, {R, C, R}},
        {0.0, 60.0, 2, {R, C, R}},
    };
    for (const Caso& caso : casos) {
        Alineacion cadena;
        Grupo(&cadena, caso.a1, caso.a2);
        ASSERT_EQ(cadena.EliminarElemento(caso.quitar), 1) << caso.quitar;
        ASSERT_EQ(Tipos(cadena), caso.queda);
        for (int k = 0; k < cadena.NumElementos(); ++k) {
            if (cadena[k]->Tipo() == TIPO_CURVA) {
                // The radius must survive with its sign: the turn from north to east is to the
                // right, which RadioConSigno gives as positive.
                EXPECT_NEAR(static_cast<EtCurva*>(cadena[k])->RadioConSigno(), 200.0, 1e-6);
            }
            if (cadena[k]->Tipo() == TIPO_CLOTOIDE) {
                // Index 1 is the entry clothoid in these cases, so the survivor has a2; otherwise
                // it has a1. Where no clothoid is left, this is not reached.
                const double a = caso.quitar == 1 ? caso.a2 : caso.a1;
                EXPECT_NEAR(static_cast<EtClotoide*>(cadena[k])->ObtenerParametro(), a, 1e-6);
            }
        }
        // The straights keep their far ends.
        EXPECT_NEAR(Distancia(cadena[0]->ObtenerPuntoInicial(), P(V.x, V.y - 1000.0)), 0.0, 1e-6);
        EXPECT_NEAR(Distancia(Fin(cadena[cadena.NumElementos() - 1]), P(V.x + 1000.0, V.y)), 0.0, 1e-6);
        EsperarContinua(cadena);
    }
}

TEST_F(EliminacionAlineacion, ArcoEntreClotoidesDaUnParDeClotoides)
{
    Alineacion cadena;
    Grupo(&cadena, 80.0, 60.0);
    // The clothoids must take over the whole quarter turn. Kept at 80 and 60 they would be 32 m
    // and 18 m long at radius 200 and turn only 0.08 + 0.045 rad of the 1.571 needed, so they have
    // to be recalculated while the radius is held.
    ASSERT_EQ(cadena.EliminarElemento(2), 1);
    ASSERT_EQ(Tipos(cadena), (std::vector<int>{R, K, K, R}));
    // Two clothoids meeting head to head at the removed arc's radius.
    auto* k1 = static_cast<EtClotoide*>(cadena[1]);
    auto* k2 = static_cast<EtClotoide*>(cadena[2]);
    // Only the size of the radius is compared, whatever sign the clothoid gives it.
    EXPECT_NEAR(std::fabs(k1->ObtenerRadioFinal()), 200.0, 1e-6);
    EXPECT_NEAR(std::fabs(k2->ObtenerRadioInicial()), 200.0, 1e-6);
    EXPECT_NEAR(Distancia(cadena[0]->ObtenerPuntoInicial(), P(V.x, V.y - 1000.0)), 0.0, 1e-6);
    EXPECT_NEAR(Distancia(Fin(cadena[3]), P(V.x + 1000.0, V.y)), 0.0, 1e-6);
    EsperarContinua(cadena);
    EXPECT_EQ(cadena.Modificada(), 1);
}

TEST_F(EliminacionAlineacion, QuitarElementoCierraLaCadena)
{
    Alineacion cadena;
    cadena.Anadir(new EtRecta(P(0, 0), P(0, 100)));
    cadena.Anadir(new EtRecta(P(0, 100), P(100, 100)));
    cadena.Anadir(new EtRecta(P(100, 100), P(100, 200)));
    // Unlike EliminarElemento, this does not stretch the neighbours to a vertex: what follows is
    // moved to the start of the gap. The last straight shifts 100 m west, from (100, 100) to (0,
    // 100), keeping its direction and its 100 m.
    ASSERT_EQ(cadena.QuitarElemento(1, 0), 1);
    ASSERT_EQ(cadena.NumElementos(), 2);
    EXPECT_NEAR(Distancia(cadena[1]->ObtenerPuntoInicial(), P(0, 100)), 0.0, 1e-9);
    EXPECT_NEAR(Distancia(Fin(cadena[1]), P(0, 200)), 0.0, 1e-9);
}

} // namespace
