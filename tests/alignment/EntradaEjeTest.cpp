// The alignment entry controller, driven field by field through a display
// that records what it is asked to show.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "alignment/EntradaEje.h"
#include "app/Mensajes.h"
#include "platform/MessageBox.h"
#include "platform/testing/MessageBoxQueue.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/RecorridoReferencia.h"

namespace {

using prueba::Distancia;
using prueba::Polar;


class PantallaGrabada : public EntradaEje {
public:
    void MostrarTipo(int h, const char* t) override { Campo("tipo", h, t); }
    void MostrarPk(int h, const char* t) override { Campo("pk", h, t); }
    void MostrarX(int h, const char* t) override { Campo("x", h, t); }
    void MostrarY(int h, const char* t) override { Campo("y", h, t); }
    void MostrarAzimut(int h, const char* t) override { Campo("azimut", h, t); }
    void MostrarRadio(int h, const char* t) override { Campo("radio", h, t); }
    void MostrarParametro(int h, const char* t) override { Campo("parametro", h, t); }
    void MostrarLongitud(int h, const char* t) override { Campo("longitud", h, t); }
    void VerticeInsertado(int i) override { insertados.push_back(i); }
    void SinUso1(int) override { ADD_FAILURE() << "unused slot called"; }
    void LimpiarCampos() override { ++limpiezas; }
    void MostrarVertice(int i) override { vertices.push_back(i); }
    void SinUso2(int) override { ADD_FAILURE() << "unused slot called"; }
    void MostrarError(const char* t) override { errores.emplace_back(t); }
    void Refrescar() override { ++refrescos; }

    // The enable mask the display holds now, from the last state of each field.
    int Mascara() const
    {
        static const char* orden[] = {"pk", "x", "y", "azimut", "parametro", "radio", "longitud"};
        int m = 0;
        for (int b = 0; b < 7; ++b) {
            auto it = campos.find(orden[b]);
            if (it != campos.end() && it->second.first)
                m |= 1 << b;
        }
        return m;
    }
    const VerticeEje& Actual() const { return actual; }
    bool Modificado() const { return modificado; }

    // Types one vertex's parameter, radius and length, and confirms it.
    int Teclear(double a, double r, double l)
    {
        EntrarParametro(Formatear(a, "%0.3lf"));
        EntrarRadio(Formatear(r, "%0.3lf"));
        return EntrarLongitud(Formatear(l, "%0.3lf"));
    }

    std::map<std::string, std::pair<int, std::string>> campos;
    std::vector<std::string> errores;
    std::vector<int> vertices;
    std::vector<int> insertados;
    int limpiezas = 0;
    int refrescos = 0;

private:
    void Campo(const char* c, int h, const char* t) { campos[c] = {h, t}; }
};

// A list of its own with its controller, heading east (azimuth 100) from
// the origin, for tables whose cases each start afresh.
struct EntradaNueva {
    Eje lista;
    PantallaGrabada entrada;
    EntradaNueva()
    {
        entrada.AsignarEje(&lista);
        EXPECT_EQ(entrada.EntrarAzimut("100.0000"), 1);
    }
};

class EntradaEjeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
        pantalla.AsignarEje(&eje);
    }

    // The straight of 100 m at azimuth 100 from the origin, confirmed.
    void PrimeraRecta()
    {
        ASSERT_EQ(pantalla.EntrarAzimut("100.0000"), 1);
        ASSERT_EQ(pantalla.Teclear(0, 0, 100), 1);
    }

    std::string Texto(int g, int n) { return LeeMensaje(0, g, n); }

    Eje eje;
    PantallaGrabada pantalla;
};

TEST_F(EntradaEjeTest, FreshListHoldsOneZeroVertexThatRefusesLengthZero)
{
    ASSERT_EQ(eje.NumElementos(), 1);
    EXPECT_EQ(eje[0].Pk, 0.0);
    EXPECT_EQ(pantalla.EntrarLongitud("0.000"), 0);
    ASSERT_EQ(pantalla.errores.size(), 1u);
    EXPECT_EQ(pantalla.errores[0], Texto(9, 69));
    EXPECT_EQ(eje.NumElementos(), 1);
}

TEST_F(EntradaEjeTest, StraightConfirmedAtTheEndProposesTheNextVertexAtItsEnd)
{
    EXPECT_EQ(pantalla.EntrarPk("0.000"), 1);
    EXPECT_EQ(pantalla.campos["x"].first, 1);  // the first vertex is placed freely
    PrimeraRecta();
    ASSERT_EQ(eje.NumElementos(), 2);
    EXPECT_EQ(eje[0].Tipo, VERTICE_RECTA);
    EXPECT_EQ(eje[0].Longitud, 100.0);
    const VerticeEje& v = eje[1];
    EXPECT_NEAR(v.Pk, 100.0, MM);
    EXPECT_NEAR(v.X, 100.0, MM);
    EXPECT_NEAR(v.Y, 0.0, MM);
    EXPECT_NEAR(v.Azimut, 100.0, MM);
    EXPECT_EQ(v.Longitud, 0.0);
    EXPECT_EQ(pantalla.Mascara(), 120);
    EXPECT_EQ(pantalla.campos["tipo"].second, Texto(9, 72));
    EXPECT_EQ(pantalla.campos["pk"].second, "100.000");
    EXPECT_EQ(pantalla.IndiceActual(), 1);
    EXPECT_EQ(pantalla.refrescos, 1);
    EXPECT_FALSE(pantalla.Modificado());
    // Past the first vertex, X is fixed by the element before it.
    pantalla.EntrarPk("100.000");
    EXPECT_EQ(pantalla.campos["x"].first, 0);
}

TEST_F(EntradaEjeTest, ArcLongerThanHalfItsCircleIsRefused)
{
    PrimeraRecta();
    EXPECT_EQ(pantalla.Teclear(0, 50, 157.080), 0);
    ASSERT_EQ(pantalla.errores.size(), 1u);
    EXPECT_EQ(pantalla.errores[0], Texto(9, 70));
    EXPECT_EQ(eje.NumElementos(), 2);
    EXPECT_EQ(pantalla.EntrarLongitud("157.079"), 1);
    ASSERT_EQ(eje.NumElementos(), 3);
    EXPECT_EQ(eje[1].Tipo, VERTICE_ARCO);
    EXPECT_EQ(pantalla.Mascara(), 112);
    // The end of the arc, turning right from azimuth 100 about (100, -50).
    const double giro = 157.079 / 50.0;
    EXPECT_NEAR(eje[2].X, 100.0 + 50.0 * std::sin(giro), MM);
    EXPECT_NEAR(eje[2].Y, -50.0 + 50.0 * std::cos(giro), MM);
    // The arc after a clothoid-less arc proposes a straight.
    EXPECT_EQ(eje[2].Tipo, VERTICE_RECTA);
}

// Corrected in the middle of the alignment, an arc passes the same check:
// a smaller radius or a longer length that takes it past half its circle is
// refused, the list as it was, and the vertex taken up again as the list
// holds it, so that the radius refused and no longer shown is not stored by
// the next confirmation.
TEST_F(EntradaEjeTest, ACorrectedArcPassesTheChecksOfAnEnteredOne)
{
    PrimeraRecta();
    ASSERT_EQ(pantalla.Teclear(0, 50, 100), 1);
    ASSERT_EQ(pantalla.Teclear(0, 0, 30), 1);
    ASSERT_EQ(eje.NumElementos(), 4);
    const Eje antes(eje);
    const struct {
        const char* que;
        const char* radio;  // nullptr: not typed
        const char* longitud;
    } rehusadas[] = {
        {"a radius of 30, half a circle of 94.248", "30.000", "100.000"},
        {"a length of 157.080, past pi times 50", nullptr, "157.080"},
        {"a left-hand radius of 30", "-30.000", "100.000"},
    };
    for (const auto& r : rehusadas) {
        SCOPED_TRACE(r.que);
        pantalla.errores.clear();
        pantalla.SeleccionarElemento(1);
        if (r.radio) {
            ASSERT_EQ(pantalla.EntrarRadio(r.radio), 1);
        }
        EXPECT_EQ(pantalla.EntrarLongitud(r.longitud), 0);
        EXPECT_EQ(pantalla.errores, std::vector<std::string>{Texto(9, 70)});
        for (int k = 0; k < eje.NumElementos(); ++k) {
            EXPECT_EQ(eje[k].Radio, antes[k].Radio) << k;
            EXPECT_EQ(eje[k].Longitud, antes[k].Longitud) << k;
            EXPECT_EQ(eje[k].Pk, antes[k].Pk) << k;
            EXPECT_EQ(eje[k].X, antes[k].X) << k;
        }
        EXPECT_EQ(pantalla.Actual().Radio, 50.0) << "the radius the list holds";
        EXPECT_FALSE(pantalla.Modificado());
    }
    // Half the circle itself passes; the confirmation after a refusal takes
    // the radius the list holds.
    pantalla.errores.clear();
    EXPECT_EQ(pantalla.EntrarLongitud("157.079"), 1);
    EXPECT_TRUE(pantalla.errores.empty());
    EXPECT_EQ(eje[1].Radio, 50.0);
    EXPECT_EQ(eje[1].Longitud, 157.079);
    EXPECT_NEAR(eje[2].Pk, 257.079, MM);
    EXPECT_NEAR(eje[3].Pk, 287.079, MM);
}

TEST_F(EntradaEjeTest, ParameterAndRadiusWorkOutTheClothoidLength)
{
    PrimeraRecta();
    pantalla.EntrarRadio("120.000");
    EXPECT_EQ(pantalla.EntrarParametro("60.000"), 1);
    EXPECT_NEAR(pantalla.Actual().Longitud, 30.0, MM);
    EXPECT_EQ(pantalla.campos["longitud"].second, "30.000");
    EXPECT_EQ(pantalla.campos["radio"].first, 1);

    EXPECT_EQ(pantalla.EntrarParametro("-1.000"), 0);
    ASSERT_EQ(pantalla.errores.size(), 2u);
    EXPECT_EQ(pantalla.errores[0], "ERROR: Parámetro del eje inválido");
    EXPECT_EQ(pantalla.errores[1], Texto(9, 66));
    EXPECT_EQ(pantalla.Actual().Parametro, 60.0);
}

TEST_F(EntradaEjeTest, RadiusZeroAfterAnArcTakesTheArcRadius)
{
    PrimeraRecta();
    ASSERT_EQ(pantalla.Teclear(0, 200, 50), 1);
    pantalla.EntrarParametro("60.000");
    pantalla.EntrarRadio("150.000");
    EXPECT_EQ(pantalla.EntrarRadio("0.000"), 1);
    EXPECT_EQ(pantalla.Actual().Radio, 200.0);
    EXPECT_NEAR(pantalla.Actual().Longitud, 18.0, MM);
    // Left at 0, the clothoid ends straight after the arc.
    pantalla.SeleccionarElemento(2);
    pantalla.EntrarParametro("60.000");
    EXPECT_EQ(pantalla.EntrarRadio("0.000"), 1);
    EXPECT_EQ(pantalla.Actual().Radio, 0.0);
    EXPECT_NEAR(pantalla.Actual().Longitud, 18.0, MM);
    EXPECT_TRUE(pantalla.errores.empty());
}

TEST_F(EntradaEjeTest, RefusedRadiusZeroLeavesTheRadiusItHad)
{
    PrimeraRecta();
    pantalla.EntrarParametro("60.000");
    pantalla.EntrarRadio("120.000");
    EXPECT_EQ(pantalla.EntrarRadio("0.000"), 0);
    ASSERT_EQ(pantalla.errores.size(), 1u);
    EXPECT_EQ(pantalla.errores[0], Texto(9, 67));
    EXPECT_EQ(pantalla.Actual().Radio, 120.0);
    EXPECT_NEAR(pantalla.Actual().Longitud, 30.0, MM);
}

TEST_F(EntradaEjeTest, ClothoidAfterAStraightMustRunToItsRadius)
{
    PrimeraRecta();
    EXPECT_EQ(pantalla.Teclear(60, 120, 29.9), 0);
    ASSERT_EQ(pantalla.errores.size(), 1u);
    EXPECT_EQ(pantalla.errores[0], Texto(9, 68));
    EXPECT_EQ(pantalla.EntrarLongitud("30.000"), 1);
    ASSERT_EQ(eje.NumElementos(), 3);
    EXPECT_EQ(eje[1].Tipo, VERTICE_CLOTOIDE);
    // A straight and a clothoid propose an arc of the clothoid's radius.
    EXPECT_EQ(eje[2].Tipo, VERTICE_ARCO);
    EXPECT_EQ(eje[2].Radio, 120.0);
    // The spiral turns L/(2R) radians: 0.125 rad.
    EXPECT_NEAR(eje[2].Azimut, 100.0 + 0.125 * 200.0 / 3.141592653589793, 1e-6);

    // Corrected in the middle, the same length is refused with its own text.
    ASSERT_EQ(pantalla.Teclear(0, 120, 20), 1);
    pantalla.SeleccionarElemento(1);
    EXPECT_EQ(pantalla.EntrarLongitud("29.900"), 0);
    EXPECT_EQ(pantalla.errores.back(), Texto(9, 71));
    EXPECT_EQ(eje[1].Longitud, 30.0);
}

TEST_F(EntradaEjeTest, AzimuthMustLieBelow400)
{
    EXPECT_EQ(pantalla.EntrarAzimut("400.0000"), 0);
    ASSERT_EQ(pantalla.errores.size(), 1u);
    EXPECT_EQ(pantalla.errores[0], Texto(9, 65));
    EXPECT_EQ(pantalla.Actual().Azimut, 0.0);
    EXPECT_EQ(pantalla.EntrarAzimut("-0.0010"), 0);
    EXPECT_EQ(pantalla.EntrarAzimut("399.999999"), 1);
    EXPECT_EQ(pantalla.Actual().Azimut, 399.999999);
    EXPECT_EQ(pantalla.campos["parametro"].first, 1);
}

TEST_F(EntradaEjeTest, CorrectingAnEarlyStraightMovesEveryLaterVertex)
{
    PrimeraRecta();
    pantalla.EntrarAzimut("150.0000");
    ASSERT_EQ(pantalla.Teclear(0, 0, 50), 1);
    ASSERT_EQ(pantalla.Teclear(0, 0, 30), 1);
    ASSERT_EQ(eje.NumElementos(), 4);

    pantalla.SeleccionarElemento(0);
    EXPECT_EQ(pantalla.EntrarLongitud("120.000"), 1);
    EXPECT_EQ(pantalla.Mascara(), 120);
    EXPECT_NEAR(eje[1].Pk, 120.0, MM);
    EXPECT_NEAR(eje[1].X, 120.0, MM);
    EXPECT_NEAR(eje[1].Y, 0.0, MM);
    // Each later vertex takes the end azimuth of the element before it.
    EXPECT_NEAR(eje[1].Azimut, 100.0, MM);
    const Punto3D esperado = Polar(Punto3D{120.0, 0.0, 0.0}, 50.0, 100.0);
    EXPECT_NEAR(eje[2].X, esperado.x, MM);
    EXPECT_NEAR(eje[2].Y, esperado.y, MM);
    EXPECT_NEAR(eje[3].Pk, 200.0, MM);
}

TEST_F(EntradaEjeTest, RecomputationStartsAClothoidAsTheEntryDid)
{
    // Arc right, then a clothoid that turns left: it starts straight.
    PrimeraRecta();
    ASSERT_EQ(pantalla.Teclear(0, 200, 50), 1);
    ASSERT_EQ(pantalla.Teclear(60, -100, 36), 1);
    ASSERT_EQ(eje.NumElementos(), 4);
    const VerticeEje antes = eje[3];
    EntradaEje::RecalcularDesde(&eje, 0, &eje[0]);
    EXPECT_NEAR(Distancia(eje[3].Punto(), antes.Punto()), 0.0, MM);
    EXPECT_NEAR(eje[3].Azimut, antes.Azimut, MM);
}

TEST_F(EntradaEjeTest, DeletingAnArcTakesAnExitClothoidLeftWithoutItsCurve)
{
    ostrel::testing::MessageBoxQueue cuadros;
    // straight, arc, exit clothoid, straight.
    PrimeraRecta();
    ASSERT_EQ(pantalla.Teclear(0, 200, 50), 1);
    ASSERT_EQ(pantalla.Teclear(60, 0, 18), 1);
    ASSERT_EQ(pantalla.Teclear(0, 0, 40), 1);
    ASSERT_EQ(eje.NumElementos(), 5);
    cuadros.Answer(IDYES);
    pantalla.BorrarElemento(1);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, Texto(4, 127));
    ASSERT_EQ(eje.NumElementos(), 3);
    EXPECT_EQ(eje[1].Tipo, VERTICE_RECTA);
    EXPECT_NEAR(eje[1].Pk, 100.0, MM);
    EXPECT_NEAR(eje[1].X, 100.0, MM);
    EXPECT_NEAR(eje[2].Pk, 140.0, MM);
    EXPECT_EQ(pantalla.IndiceActual(), 1);

    // Answered No, nothing goes.
    cuadros.Answer(IDNO);
    pantalla.BorrarElemento(1);
    EXPECT_EQ(eje.NumElementos(), 3);
    // Nothing selected.
    cuadros.Answer(IDOK);
    pantalla.BorrarElemento(-1);
    EXPECT_EQ(cuadros.Shown().back().text, Texto(9, 101));
}

TEST_F(EntradaEjeTest, DeletingAnArcBetweenTwoClothoidsKeepsTheSecond)
{
    ostrel::testing::MessageBoxQueue cuadros;
    PrimeraRecta();
    ASSERT_EQ(pantalla.Teclear(60, 120, 30), 1);
    ASSERT_EQ(pantalla.Teclear(0, 120, 20), 1);
    ASSERT_EQ(pantalla.Teclear(60, 0, 30), 1);
    ASSERT_EQ(eje.NumElementos(), 5);
    cuadros.Answer(IDYES);
    pantalla.BorrarElemento(2);
    ASSERT_EQ(eje.NumElementos(), 4);
    EXPECT_EQ(eje[2].Tipo, VERTICE_CLOTOIDE);
    EXPECT_NEAR(eje[2].Pk, 130.0, MM);
}

// An edit is refused when it makes a clothoid fail its own check, and the
// list stays as it was; one the list held before (as a file may hold it)
// does not stop an edit elsewhere.
TEST_F(EntradaEjeTest, AnEditMayKeepAnInvalidClothoidButNotMakeOne)
{
    PrimeraRecta();
    ASSERT_EQ(pantalla.Teclear(0, 200, 50), 1);
    ASSERT_EQ(pantalla.Teclear(100, 0, 50), 1);  // A 100 from R 200 to the straight
    ASSERT_EQ(pantalla.Teclear(0, 0, 40), 1);
    ASSERT_EQ(eje.NumElementos(), 5);
    const Eje antes(eje);

    // The arc at R 16 (50 m is still less than half its circle): its exit
    // clothoid, 625 m long, would turn three times round.
    pantalla.SeleccionarElemento(1);
    pantalla.EntrarRadio("16.000");
    EXPECT_EQ(pantalla.EntrarLongitud("50.000"), 0);
    ASSERT_FALSE(pantalla.errores.empty());
    EXPECT_EQ(pantalla.errores.back(), Texto(9, 80));
    for (int k = 0; k < eje.NumElementos(); ++k) {
        EXPECT_EQ(eje[k].Pk, antes[k].Pk) << k;
        EXPECT_EQ(eje[k].X, antes[k].X) << k;
        EXPECT_EQ(eje[k].Radio, antes[k].Radio) << k;
    }

    // The exit clothoid ending at the arc's own radius: it runs from R 200
    // to R 200, no length at all, and fails its check.
    eje[2].Radio = 200.0;
    pantalla.SeleccionarElemento(0);
    EXPECT_EQ(pantalla.EntrarLongitud("120.000"), 1) << "the invalid clothoid was there before";
    EXPECT_NEAR(eje[1].Pk, 120.0, MM);
    EXPECT_NEAR(eje[2].Pk, 170.0, MM);
}

// The table's reader tells a clothoid between two radii from one leaving
// the straight by the row's length alone, and one that ends near twice the
// radius it leaves fits both alike: such a clothoid is refused, entered or
// brought about by a correction, with the reason, and the list stays as it
// was. An exit clothoid within a centimetre of the straight runs to it.
TEST_F(EntradaEjeTest, AClothoidTheFileWouldReadAsAnotherIsRefused)
{
    const std::string ambigua = Texto(9, 81);
    const struct {
        const char* que;
        double radioArco;   // the arc after the first straight (50 m)
        double a, r, l;     // the clothoid typed after it
        double radioNuevo;  // then the arc corrected to this radius; 0 none
        const char* error;  // nullptr: taken
        double longitud;    // the clothoid's length, taken
        double radioFila;   // the radius its row carries
    } casos[] = {
        {"exit A 100 from R 200 cut at 24.999 m, at R 399.98", 200, 100, 0, 24.999, 0, ambigua.c_str(), 0, 0},
        {"exit cut at 25 m, at R 400 exactly: both fit alike whatever the length, and the reader keeps the radii",
         200, 100, 0, 25, 0, nullptr, 25, 400},
        {"a clothoid from R 200 on to R 399.98 (24.999 m)", 200, 100, 399.98, 50, 0, ambigua.c_str(), 0, 0},
        {"a clothoid turning the other way after R 100, from the straight to R 200", 100, 100, -200, 50, 0,
         ambigua.c_str(), 0, 0},
        {"exit cut at 30 m after R 200 (at R 500), the arc then made R 166.667: at R 333.33", 200, 100, 0, 30,
         166.667, ambigua.c_str(), 0, 0},
        {"exit cut at 30 m, the arc then made R 180: at R 391.304", 200, 100, 0, 30, 180, nullptr, 30, 391.304},
        {"exit 49.995 m of 50: it runs to the straight", 200, 100, 0, 49.995, 0, nullptr, 50, 0},
        {"exit 49.98 m of 50: cut short, at R 500000", 200, 100, 0, 49.98, 0, nullptr, 49.98, 500000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EntradaNueva nueva;
        Eje& lista = nueva.lista;
        PantallaGrabada& entrada = nueva.entrada;
        ASSERT_EQ(entrada.Teclear(0, 0, 100), 1);
        ASSERT_EQ(entrada.Teclear(0, c.radioArco, 50), 1);
        const Eje antes(lista);
        int tomada = entrada.Teclear(c.a, c.r, c.l);
        if (tomada && c.radioNuevo != 0.0) {
            const Eje corregida(lista);
            entrada.SeleccionarElemento(1);
            entrada.EntrarRadio(EntradaEje::Formatear(c.radioNuevo, "%0.3lf"));
            tomada = entrada.EntrarLongitud("50.000");
            if (!tomada) {
                for (int k = 0; k < lista.NumElementos(); ++k)
                    EXPECT_EQ(lista[k].Pk, corregida[k].Pk) << k;
            }
        } else if (!tomada) {
            ASSERT_EQ(lista.NumElementos(), antes.NumElementos());
            for (int k = 0; k < lista.NumElementos(); ++k) {
                EXPECT_EQ(lista[k].Parametro, antes[k].Parametro) << k;
                EXPECT_EQ(lista[k].Longitud, antes[k].Longitud) << k;
            }
        }
        if (c.error) {
            EXPECT_EQ(tomada, 0);
            ASSERT_FALSE(entrada.errores.empty());
            EXPECT_EQ(entrada.errores.back(), c.error);
            continue;
        }
        EXPECT_EQ(tomada, 1);
        EXPECT_TRUE(entrada.errores.empty());
        ASSERT_GE(lista.NumElementos(), 4);
        EXPECT_NEAR(lista[2].Longitud, c.longitud, 1e-6);
        EXPECT_NEAR(lista[3].Pk, 150.0 + c.longitud, 1e-6);
        Eje_t fila;
        lista.FilaTabla(2, fila);
        EXPECT_NEAR(fila.radio, c.radioFila, 0.001);
    }
}

TEST_F(EntradaEjeTest, InsertingSplitsTheElementBeforeTheVertex)
{
    PrimeraRecta();
    ASSERT_EQ(pantalla.Teclear(0, 0, 40), 1);
    pantalla.InsertarVertice(1);
    ASSERT_EQ(eje.NumElementos(), 4);
    EXPECT_EQ(pantalla.insertados, std::vector<int>{1});
    EXPECT_NEAR(eje[1].Pk, 50.0, MM);
    EXPECT_NEAR(eje[1].X, 50.0, MM);
    EXPECT_NEAR(eje[0].Longitud, 50.0, MM);
    // Nothing before the first vertex.
    pantalla.InsertarVertice(0);
    EXPECT_EQ(eje.NumElementos(), 4);
}

// The arc of straight, clothoid, arc, exit clothoid, straight made R 160,
// after a vertex inserted into a clothoid or with the exit clothoid cut
// short: an inserted vertex splits its clothoid where it is (the first piece
// ends at the radius there, the second runs on from it) and the edit then
// rebuilds each piece from its radii (A*A*|1/R1 - 1/R2| between two, A*A/R
// to the straight); an exit clothoid the user cut short before an arc keeps
// its length. Every vertex where the reference puts it.
TEST_F(EntradaEjeTest, AnEditRebuildsInsertedAndCutClothoidsFromTheirRadii)
{
    using prueba::Tramo;
    struct Tecleo {
        double a, r, l;
    };
    const std::vector<Tecleo> curva = {{0, 0, 100}, {100, 200, 50}, {0, 200, 60}, {100, 0, 50}, {0, 0, 100}};
    const struct {
        const char* que;
        std::vector<Tecleo> tecleos;  // each vertex's parameter, radius and length
        int insertado;                // the vertex inserted before, halfway from the one before; 0 none
        int arco;                     // the arc's vertex afterwards
        std::vector<Tramo> tramos;
        std::vector<std::pair<double, double>> filas;
    } casos[] = {
        {"into the entry clothoid: 25 m to R 400, 25 m on to R 200; the exit 10000/160 = 62.5 m", curva, 2, 3,
         {{100, 0, 0}, {25, 0, 1.0 / 400}, {25, 1.0 / 400, 1.0 / 200}, {60, 1.0 / 160, 1.0 / 160},
          {62.5, 1.0 / 160, 0}, {100, 0, 0}},
         {{0, 0}, {100, 400}, {100, 200}, {0, 160}, {100, 0}, {0, 0}}},
        {"into the exit clothoid: from R 160 to R 400 10000 (1/160 - 1/400) = 37.5 m, then 25 m", curva, 4, 2,
         {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 160, 1.0 / 160}, {37.5, 1.0 / 160, 1.0 / 400},
          {25, 1.0 / 400, 0}, {100, 0, 0}},
         {{0, 0}, {100, 200}, {0, 160}, {100, 400}, {100, 0}, {0, 0}}},
        {"the exit clothoid cut at 30 m (at R 500) before an arc of R 500: still 30 m from R 160",
         {{0, 0, 100}, {100, 200, 50}, {0, 200, 60}, {100, 0, 30}, {0, 500, 40}, {0, 0, 100}}, 0, 2,
         {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 160, 1.0 / 160}, {30, 1.0 / 160, 1.0 / 160 - 30.0 / 10000},
          {40, 1.0 / 500, 1.0 / 500}, {100, 0, 0}},
         {{0, 0}, {100, 200}, {0, 160}, {100, 0}, {0, 500}, {0, 0}}},
        {"into that cut clothoid: from R 160 to R 285.714 (the radius 15 m into it) 27.5 m, then 15 m on to R 500",
         {{0, 0, 100}, {100, 200, 50}, {0, 200, 60}, {100, 0, 30}, {0, 500, 40}, {0, 0, 100}}, 4, 2,
         {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 160, 1.0 / 160}, {27.5, 1.0 / 160, 0.0035},
          {15, 0.0035, 1.0 / 500}, {40, 1.0 / 500, 1.0 / 500}, {100, 0, 0}},
         {{0, 0}, {100, 200}, {0, 160}, {100, 1.0 / 0.0035}, {100, 0}, {0, 500}, {0, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EntradaNueva nueva;
        Eje& lista = nueva.lista;
        PantallaGrabada& entrada = nueva.entrada;
        for (const Tecleo& t : c.tecleos)
            ASSERT_EQ(entrada.Teclear(t.a, t.r, t.l), 1);
        if (c.insertado) {
            entrada.InsertarVertice(c.insertado);
            ASSERT_EQ(lista.NumElementos(), static_cast<int>(c.tecleos.size()) + 2);
        }
        entrada.SeleccionarElemento(c.arco);
        ASSERT_EQ(entrada.EntrarRadio("160.000"), 1);
        ASSERT_EQ(entrada.EntrarLongitud("60.000"), 1);
        EXPECT_TRUE(entrada.errores.empty());

        const std::vector<Eje_t> esperadas = prueba::FilasDeReferencia({0.0, 0.0, 100.0}, 0.0, c.tramos, c.filas);
        ASSERT_EQ(lista.NumElementos(), static_cast<int>(esperadas.size()));
        for (int k = 0; k < lista.NumElementos(); ++k) {
            SCOPED_TRACE("vertex " + std::to_string(k));
            EXPECT_NEAR(lista[k].Pk, esperadas[k].pk, 0.0005);
            EXPECT_NEAR(lista[k].X, esperadas[k].x, 0.001);
            EXPECT_NEAR(lista[k].Y, esperadas[k].y, 0.001);
            EXPECT_NEAR(lista[k].Azimut, esperadas[k].azimut, 0.0001);
            EXPECT_NEAR(lista[k].Radio, esperadas[k].radio, 0.0005);
        }
    }
}

} // namespace
