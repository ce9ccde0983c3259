// Curve groups with transitions re-fitted where no closed form reaches
// them: next to arcs, the elements beyond the transitions are lengthened or
// shortened until the arc of the new radius touches both sides. Each success
// leaves every joint tangent and joined, the outer arcs on their circles and
// the far ends where they were; each refusal leaves the chain as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "alignment/Alineacion.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/ClaveConf.h"
#include "tests/TestFolders.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/GrupoEsquina.h"

namespace {

using prueba::Distancia;
using prueba::EsperarContinua;
using prueba::Fin;
using prueba::Huella;
using prueba::P;
using prueba::Polar;


// One stretch of a test chain: a straight of `valor` m; an arc of radius r0
// (record sign, positive turning right) and `valor` m; a clothoid from r0 to
// r1 of parameter `valor`.
struct Tramo {
    int tipo;
    double r0, r1, valor;
};

Tramo Recta(double l)
{
    return {TIPO_RECTA, 0.0, 0.0, l};
}

Tramo Arco(double r, double l)
{
    return {TIPO_CURVA, r, 0.0, l};
}

Tramo Clotoide(double r0, double r1, double a)
{
    return {TIPO_CLOTOIDE, r0, r1, a};
}

// The stretches laid one after the other from (1000, 2000) heading north;
// every sign of radius is multiplied by `sentido` (-1 mirrors the chain).
void Construir(Alineacion* cadena, const std::vector<Tramo>& tramos, int sentido = 1)
{
    Punto3D p = P(1000.0, 2000.0);
    double az = 0.0;
    for (const Tramo& t : tramos) {
        ElementoTrazado* e = nullptr;
        if (t.tipo == TIPO_RECTA) {
            e = new EtRecta(p, Polar(p, t.valor, az));
        } else if (t.tipo == TIPO_CURVA) {
            // Written out here: the centre to the side of the turn, the end
            // at the angle the length subtends.
            const double r = std::fabs(t.r0);
            const double s = t.r0 * sentido > 0.0 ? 1.0 : -1.0;
            const Punto3D centro = Polar(p, r, az + 100.0 * s);
            const double giro = s * t.valor / r * 200.0 / PI;
            const Punto3D fin = Polar(centro, r, az - 100.0 * s + giro);
            auto* arco = new EtCurva();
            arco->FijarPorCentroYExtremos(centro, r, p, fin);
            e = arco;
        } else {
            auto* k = new EtClotoide();
            EXPECT_EQ(k->Definir(p, az, sentido * t.r0, sentido * t.r1, t.valor), 1);
            e = k;
        }
        cadena->Anadir(e);
        p = Fin(e);
        az = e->AzimutFinal();
    }
    cadena->CalcularPks(500.0);
}

EtCurva* ArcoEn(Alineacion& c, int i)
{
    return static_cast<EtCurva*>(c[i]);
}

EtClotoide* ClotoideEn(Alineacion& c, int i)
{
    return static_cast<EtClotoide*>(c[i]);
}

// Length of a clothoid of parameter a between two radii of one sense
// (0 for a straight end), from A^2 = R s.
double LongitudEspiral(double a, double r0, double r1)
{
    auto curvatura = [](double r) { return r == 0.0 ? 0.0 : 1.0 / std::fabs(r); };
    return a * a * std::fabs(curvatura(r1) - curvatura(r0));
}

class ReajusteGrupos : public prueba::EntornoAjusteEje {
protected:
    // What a re-fit must keep: the chain's start and end points, and every
    // arc listed on the circle it had.
    struct Fijo {
        Punto3D inicio, fin;
        std::vector<int> arcos;
        std::vector<EtCurva> circulos;
    };
    static Fijo Guardar(Alineacion& cadena, std::vector<int> arcos)
    {
        Fijo f{cadena[0]->ObtenerPuntoInicial(), Fin(cadena[cadena.NumElementos() - 1]), arcos, {}};
        for (int k : arcos)
            f.circulos.push_back(*ArcoEn(cadena, k));
        return f;
    }
    static void EsperarFijo(Alineacion& cadena, const Fijo& f)
    {
        EXPECT_LT(Distancia(cadena[0]->ObtenerPuntoInicial(), f.inicio), 1e-6);
        EXPECT_LT(Distancia(Fin(cadena[cadena.NumElementos() - 1]), f.fin), 1e-6);
        for (std::size_t j = 0; j < f.arcos.size(); ++j) {
            EtCurva* a = ArcoEn(cadena, f.arcos[j]);
            EXPECT_LT(Distancia(a->ObtenerCentro(), f.circulos[j].ObtenerCentro()), 1e-6) << f.arcos[j];
            EXPECT_NEAR(a->RadioConSigno(), f.circulos[j].RadioConSigno(), 1e-9) << f.arcos[j];
        }
    }
};

// Spiral, arc, spiral between two arcs of the same sense, and the same
// group mirrored to turn left.
const std::vector<Tramo> ENTRE_ARCOS = {Arco(1500.0, 150.0), Clotoide(1500.0, 300.0, 200.0), Arco(300.0, 200.0),
                                        Clotoide(300.0, 1200.0, 180.0), Arco(1200.0, 200.0)};

TEST_F(ReajusteGrupos, RadioDelArcoDeUnGrupoEntreArcos)
{
    for (int sentido : {1, -1}) {
        for (double radio : {260.0, 340.0}) {
            Alineacion cadena;
            Construir(&cadena, ENTRE_ARCOS, sentido);
            EsperarContinua(cadena);
            const Fijo fijo = Guardar(cadena, {0, 4});
            // As the arc itself asks for it.
            ASSERT_EQ(ArcoEn(cadena, 2)->CambiarRadioContinuo(sentido * radio), 1) << sentido << " " << radio;
            EXPECT_EQ(cadena.Modificada(), 1);
            EXPECT_NEAR(ArcoEn(cadena, 2)->RadioConSigno(), sentido * radio, 1e-9);
            EtClotoide* k1 = ClotoideEn(cadena, 1);
            EtClotoide* k2 = ClotoideEn(cadena, 3);
            EXPECT_NEAR(k1->ObtenerParametro(), 200.0, 1e-9);
            EXPECT_NEAR(k2->ObtenerParametro(), 180.0, 1e-9);
            EXPECT_NEAR(k1->ObtenerRadioInicial(), sentido * 1500.0, 1e-9);
            EXPECT_NEAR(k1->ObtenerRadioFinal(), sentido * radio, 1e-9);
            EXPECT_NEAR(k2->ObtenerRadioInicial(), sentido * radio, 1e-9);
            EXPECT_NEAR(k2->ObtenerRadioFinal(), sentido * 1200.0, 1e-9);
            EXPECT_NEAR(k1->ObtenerLongitud(), LongitudEspiral(200.0, 1500.0, radio), 1e-6);
            EXPECT_NEAR(k2->ObtenerLongitud(), LongitudEspiral(180.0, radio, 1200.0), 1e-6);
            EsperarContinua(cadena);
            EsperarFijo(cadena, fijo);
        }
    }
}

TEST_F(ReajusteGrupos, GrupoEntreRectaYArcoContraLaTablaDeFresnel)
{
    // Straight, spiral A 100 from the straight, arc, spiral, arc: the group
    // is re-fitted by iteration. The new radius puts the spiral's end at
    // tau = 0.1 rad, a row of the Fresnel table.
    const double radio = 100.0 / std::sqrt(0.2);
    Alineacion cadena;
    Construir(&cadena, {Recta(300.0), Clotoide(0.0, 250.0, 100.0), Arco(250.0, 150.0), Clotoide(250.0, 900.0, 150.0),
                        Arco(900.0, 300.0)});
    const Punto3D rumbo0 = cadena[0]->ObtenerPuntoInicial();
    const Fijo fijo = Guardar(cadena, {4});
    ASSERT_EQ(cadena.CambiarRadioCurva(radio, ArcoEn(cadena, 2), 1), 1);
    EsperarContinua(cadena);
    EsperarFijo(cadena, fijo);
    // The straight keeps its line (north through its start).
    EXPECT_NEAR(cadena[0]->ObtenerAzimut(), 0.0, 1e-9);
    EXPECT_NEAR(cadena[1]->ObtenerPuntoInicial().x, rumbo0.x, 1e-6);

    double s = 0.0, x = 0.0, y = 0.0;
    std::ifstream f(ostrel::testing::SourceFolder() + "/tests/fixtures/alignment/clotoide_fresnel.csv");
    std::string linea;
    bool hallada = false;
    while (std::getline(f, linea)) {
        double a, tau;
        if (std::sscanf(linea.c_str(), "%lf,%lf,%lf,%lf,%lf", &a, &tau, &s, &x, &y) == 5 && a == 100.0 &&
            std::fabs(tau - 0.1) < 1e-9) {
            hallada = true;
            break;
        }
    }
    ASSERT_TRUE(hallada);
    EtClotoide* k = ClotoideEn(cadena, 1);
    EXPECT_NEAR(k->ObtenerLongitud(), s, 1e-6);
    // Heading north and turning right: the table's x runs north, its y east.
    const Punto3D inicio = k->ObtenerPuntoInicial();
    const Punto3D fin = Fin(k);
    EXPECT_NEAR(fin.y - inicio.y, x, 1e-5);
    EXPECT_NEAR(fin.x - inicio.x, y, 1e-5);
}

TEST_F(ReajusteGrupos, LaIteracionDaElGrupoDeLaFormaCerrada)
{
    // Between two straights the group has a closed form; the iteration run
    // on the same group must land on it.
    for (int sentido : {1, -1}) {
        Alineacion cerrada, iterada;
        prueba::GrupoEnEsquina(&cerrada, P(500.0, 800.0), 80.0, 60.0, sentido);
        prueba::GrupoEnEsquina(&iterada, P(500.0, 800.0), 80.0, 60.0, sentido);
        ASSERT_EQ(cerrada.EncajarCurvaConClotoides(2, sentido * 250.0, 1), 1);
        ASSERT_EQ(iterada.EncajarGrupoClotoides(2, sentido * 250.0, 1), 1);
        EXPECT_EQ(iterada.Modificada(), 1);
        EsperarContinua(iterada);
        for (int k = 0; k < 5; ++k) {
            EXPECT_LT(Distancia(iterada[k]->ObtenerPuntoInicial(), cerrada[k]->ObtenerPuntoInicial()), 0.005) << k;
            EXPECT_NEAR(iterada[k]->ObtenerLongitud(), cerrada[k]->ObtenerLongitud(), 0.005) << k;
        }
        EXPECT_LT(Distancia(ArcoEn(iterada, 2)->ObtenerCentro(), ArcoEn(cerrada, 2)->ObtenerCentro()), 0.005);
    }
}

TEST_F(ReajusteGrupos, LongitudDelArcoDelGrupo)
{
    for (int sentido : {1, -1}) {
        for (double objetivo : {240.0, 150.0}) {
            Alineacion cadena;
            Construir(&cadena, ENTRE_ARCOS, sentido);
            const Fijo fijo = Guardar(cadena, {0, 4});
            ASSERT_EQ(cadena[2]->CambiarLongitudContinua(objetivo), 1) << sentido << " " << objetivo;
            EXPECT_NEAR(cadena[2]->ObtenerLongitud(), objetivo, 0.001);
            EXPECT_GT(ArcoEn(cadena, 2)->RadioConSigno() * sentido, 0.0);
            EXPECT_NEAR(ClotoideEn(cadena, 1)->ObtenerRadioFinal(), ArcoEn(cadena, 2)->RadioConSigno(), 1e-9);
            EsperarContinua(cadena);
            EsperarFijo(cadena, fijo);
        }
    }
}

TEST_F(ReajusteGrupos, UnaTransicionJuntoAUnArco)
{
    // The transition before the arc (the group then meets an arc, the same
    // sense or the reverse one), and after it.
    struct Caso {
        std::vector<Tramo> tramos;
        int arco;
        std::vector<int> fijos;
    };
    const std::vector<Caso> casos = {
        {{Recta(200.0), Clotoide(0.0, 300.0, 150.0), Arco(300.0, 150.0), Arco(900.0, 200.0)}, 2, {3}},
        {{Arco(1500.0, 150.0), Clotoide(1500.0, 300.0, 200.0), Arco(300.0, 150.0), Recta(200.0)}, 2, {0}},
        {{Recta(200.0), Clotoide(0.0, 300.0, 150.0), Arco(300.0, 150.0), Arco(-700.0, 200.0)}, 2, {3}},
        {{Arco(900.0, 200.0), Arco(300.0, 150.0), Clotoide(300.0, 0.0, 150.0), Recta(200.0)}, 1, {0}},
        {{Arco(-700.0, 200.0), Arco(300.0, 150.0), Clotoide(300.0, 0.0, 150.0), Recta(200.0)}, 1, {0}},
        {{Recta(200.0), Arco(300.0, 150.0), Clotoide(300.0, 1500.0, 200.0), Arco(1500.0, 150.0)}, 1, {3}},
    };
    for (std::size_t c = 0; c < casos.size(); ++c) {
        for (int sentido : {1, -1}) {
            for (double radio : {270.0, 330.0}) {
                Alineacion cadena;
                Construir(&cadena, casos[c].tramos, sentido);
                EsperarContinua(cadena);
                const Fijo fijo = Guardar(cadena, casos[c].fijos);
                const int i = casos[c].arco;
                ASSERT_EQ(cadena.CambiarRadioCurva(sentido * radio, ArcoEn(cadena, i), 1), 1)
                    << c << " " << sentido << " " << radio;
                EXPECT_NEAR(ArcoEn(cadena, i)->RadioConSigno(), sentido * radio, 1e-9);
                const int k = cadena[i - 1]->Tipo() == TIPO_CLOTOIDE ? i - 1 : i + 1;
                const double junto = k < i ? ClotoideEn(cadena, k)->ObtenerRadioFinal()
                                           : ClotoideEn(cadena, k)->ObtenerRadioInicial();
                EXPECT_NEAR(junto, sentido * radio, 1e-9);
                EsperarContinua(cadena);
                EsperarFijo(cadena, fijo);
            }
        }
    }
}

TEST_F(ReajusteGrupos, LongitudPorElRadioSegunLosVecinos)
{
    // Arc between straights (closed form), after a straight and before an
    // arc, and between two arcs: the arc takes the length and stays tangent.
    struct Caso {
        std::vector<Tramo> tramos;
        int codigo;
        std::vector<int> fijos;
    };
    const std::vector<Caso> casos = {
        {{Recta(300.0), Arco(250.0, 200.0), Recta(300.0)}, 0, {}},
        {{Arco(900.0, 200.0), Arco(250.0, 200.0), Recta(300.0)}, 1, {0}},
        {{Recta(300.0), Arco(250.0, 200.0), Arco(900.0, 200.0)}, 3, {2}},
        {{Arco(900.0, 200.0), Arco(250.0, 200.0), Arco(-600.0, 200.0)}, 4, {0, 2}},
    };
    for (const Caso& caso : casos) {
        for (int sentido : {1, -1}) {
            for (double objetivo : {230.0, 160.0}) {
                Alineacion cadena;
                Construir(&cadena, caso.tramos, sentido);
                const Fijo fijo = Guardar(cadena, caso.fijos);
                ASSERT_EQ(cadena.CambiarLongitudCurvaGrupo(caso.codigo, 1, objetivo), 1)
                    << caso.codigo << " " << sentido << " " << objetivo;
                EXPECT_NEAR(cadena[1]->ObtenerLongitud(), objetivo, 0.001);
                EXPECT_GT(ArcoEn(cadena, 1)->RadioConSigno() * sentido, 0.0);
                EsperarContinua(cadena);
                EsperarFijo(cadena, fijo);
            }
        }
    }
    // A code with a clothoid beside the arc is not this search's.
    Alineacion cadena;
    Construir(&cadena, ENTRE_ARCOS);
    const auto antes = Huella(cadena);
    EXPECT_EQ(cadena.CambiarLongitudCurvaGrupo(8, 2, 230.0), 0);
    EXPECT_EQ(Huella(cadena), antes);
}

TEST_F(ReajusteGrupos, ArcoExtremoConTransicion)
{
    // The first arc with a transition after it, and the last one with a
    // transition before it: the transition takes the new radius at the
    // joint, the arc stays joined and tangent to it, and what lies beyond
    // the transition does not move.
    for (int sentido : {1, -1}) {
        Alineacion cadena;
        Construir(&cadena, {Arco(300.0, 150.0), Clotoide(300.0, 0.0, 150.0), Recta(200.0)}, sentido);
        const auto recta = Huella(cadena);
        ASSERT_EQ(cadena.CambiarRadioCurva(sentido * 250.0, ArcoEn(cadena, 0), 1), 1);
        EXPECT_NEAR(ArcoEn(cadena, 0)->RadioConSigno(), sentido * 250.0, 1e-9);
        EXPECT_NEAR(ClotoideEn(cadena, 1)->ObtenerRadioInicial(), sentido * 250.0, 1e-9);
        EXPECT_NEAR(cadena[1]->ObtenerLongitud(), LongitudEspiral(150.0, 250.0, 0.0), 1e-6);
        EXPECT_LT(Distancia(Fin(cadena[1]), cadena[2]->ObtenerPuntoInicial()), 1e-6);
        for (std::size_t k = 8; k < recta.size(); ++k)
            EXPECT_NEAR(Huella(cadena)[k], recta[k], 1e-6) << k;
        EsperarContinua(cadena);

        Alineacion ultimo;
        Construir(&ultimo, {Recta(200.0), Clotoide(0.0, 300.0, 150.0), Arco(300.0, 150.0)}, sentido);
        const Punto3D inicio = ultimo[1]->ObtenerPuntoInicial();
        ASSERT_EQ(ultimo.CambiarRadioCurva(sentido * 250.0, ArcoEn(ultimo, 2), 1), 1);
        EXPECT_NEAR(ArcoEn(ultimo, 2)->RadioConSigno(), sentido * 250.0, 1e-9);
        EXPECT_NEAR(ClotoideEn(ultimo, 1)->ObtenerRadioFinal(), sentido * 250.0, 1e-9);
        EXPECT_LT(Distancia(ultimo[1]->ObtenerPuntoInicial(), inicio), 1e-9);
        EsperarContinua(ultimo);

        // No radius, or one the transition cannot reach: refused, and the
        // mark of the change made before stays.
        for (double imposible : {0.0, 25.0}) {
            const auto antes = Huella(ultimo);
            EXPECT_EQ(ultimo.CambiarRadioCurva(sentido * imposible, ArcoEn(ultimo, 2), 1), 0) << imposible;
            EXPECT_EQ(Huella(ultimo), antes);
            EXPECT_EQ(ultimo.Modificada(), 1);
            EXPECT_EQ(cadena.CambiarRadioCurva(sentido * imposible, ArcoEn(cadena, 0), 1), 0) << imposible;
            EXPECT_EQ(cadena.Modificada(), 1);
        }
    }
}

TEST_F(ReajusteGrupos, ReajusteQueNoConvergeNoCambiaNada)
{
    const std::vector<Tramo> TRAS_CLOTOIDE = {Recta(200.0), Clotoide(0.0, 300.0, 150.0), Arco(300.0, 150.0),
                                              Arco(900.0, 200.0)};
    // The entry transition is the chain's first element: only the far side
    // can move, which cannot meet both conditions.
    const std::vector<Tramo> UN_LADO = {Clotoide(0.0, 300.0, 150.0), Arco(300.0, 200.0),
                                        Clotoide(300.0, 1200.0, 180.0), Arco(1200.0, 200.0)};
    // A clothoid right after the exit transition leaves nothing to fit
    // against on that side.
    const std::vector<Tramo> CLOTOIDE_DETRAS = {Arco(1500.0, 150.0), Clotoide(1500.0, 300.0, 200.0),
                                                Arco(300.0, 200.0), Clotoide(300.0, 0.0, 150.0),
                                                Clotoide(0.0, -400.0, 150.0), Arco(-400.0, 100.0)};
    struct Caso {
        const char* que;
        const std::vector<Tramo>* tramos;
        int iteraciones;
        int arco;
        double radio;
    };
    for (const Caso& caso : {
             Caso{"pocas pasadas", &ENTRE_ARCOS, 3, 2, 260.0},
             Caso{"ninguna pasada", &ENTRE_ARCOS, 0, 2, 260.0},
             Caso{"espiral mas larga que su circulo", &ENTRE_ARCOS, 256, 2, 25.0},
             Caso{"tras la clotoide, pocas pasadas", &TRAS_CLOTOIDE, 3, 2, 260.0},
             Caso{"tras la clotoide, ninguna pasada", &TRAS_CLOTOIDE, 0, 2, 260.0},
             Caso{"un solo lado", &UN_LADO, 256, 1, 260.0},
             Caso{"clotoide detras", &CLOTOIDE_DETRAS, 256, 2, 260.0},
         }) {
        ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(caso.iteraciones);
        Alineacion cadena;
        Construir(&cadena, *caso.tramos);
        EsperarContinua(cadena);
        const auto antes = Huella(cadena);
        EXPECT_EQ(cadena.CambiarRadioCurva(caso.radio, ArcoEn(cadena, caso.arco), 1), 0) << caso.que;
        EXPECT_EQ(Huella(cadena), antes) << caso.que;
        EXPECT_EQ(cadena.Modificada(), 0) << caso.que;
    }
}

} // namespace
