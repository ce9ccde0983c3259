// The five points of a simple section and the chainages of a stretch.
#include <gtest/gtest.h>

#include <cstring>

#include "road/SeccionSencilla.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

class SeccionSencilla : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogos();
        prueba::UsarConfiguracion(0);
    }
    void TearDown() override { prueba::QuitarConfiguracion(); }
};

TEST_F(SeccionSencilla, EdgesOnTheSuperelevationAndSlopeEndsHalfAWidthBeyond)
{
    SeccionSencilla_t d;
    d.pkInicial = d.pkFinal = 20.0;
    d.intervalo = 1.0;
    d.cotaEje = 100.0;
    d.peralteIzquierdo = -2.0;
    d.peralteDerecho = 2.0;
    d.taludIzquierdo = 1.5;
    d.taludDerecho = -1.5;
    Transversal t;
    ASSERT_EQ(GenerarSeccionesSencillas(t, d, nullptr, 0, nullptr, 0), SECCIONES_HECHAS);
    ASSERT_EQ(t.puntos.NumElementos(), 5);
    const struct {
        double desplazamiento, cota;
        const char* codigo;
    } esperados[] = {
        {-6.0, 99.92 + 2.0 / 1.5, "99"}, {-4.0, 99.92, "40"}, {0.0, 100.0, "0"},
        {4.0, 100.08, "40"},             {6.0, 100.08 - 2.0 / 1.5, "79"},
    };
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(t.puntos[i].pk, 20.0);
        EXPECT_DOUBLE_EQ(t.puntos[i].desplazamiento, esperados[i].desplazamiento);
        EXPECT_NEAR(t.puntos[i].cota, esperados[i].cota, 1e-12);
        EXPECT_STREQ(t.puntos[i].codigo, esperados[i].codigo);
    }
}

TEST_F(SeccionSencilla, ChainagesFallOnFirstPlusMultiplesOfTheInterval)
{
    const struct {
        double inicial, final, intervalo;
        int secciones;
        double ultimo;
    } casos[] = {
        {0, 100, 20, 6, 100},      {0, 100, 0.1, 1001, 100}, {0.3, 0.9, 0.2, 4, 0.9},
        {10, 10, 5, 1, 10},        {0, 99.99, 10, 10, 90},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.intervalo);
        SeccionSencilla_t d;
        d.pkInicial = c.inicial;
        d.pkFinal = c.final;
        d.intervalo = c.intervalo;
        EXPECT_EQ(ContarPkSeccionesSencillas(d), c.secciones);
        Transversal t;
        ASSERT_EQ(GenerarSeccionesSencillas(t, d, nullptr, 0, nullptr, 0), SECCIONES_HECHAS);
        ASSERT_EQ(t.puntos.NumElementos(), 5 * c.secciones);
        EXPECT_NEAR(t.puntos[t.puntos.NumElementos() - 1].pk, c.ultimo, 1e-9);
    }
    SeccionSencilla_t atras;
    atras.pkInicial = 10;
    atras.intervalo = 1;
    Transversal t;
    EXPECT_EQ(GenerarSeccionesSencillas(t, atras, nullptr, 0, nullptr, 0), SECCIONES_ORDEN);
    SeccionSencilla_t muchas;
    muchas.pkFinal = 1000;
    muchas.intervalo = 0.001;
    EXPECT_EQ(GenerarSeccionesSencillas(t, muchas, nullptr, 0, nullptr, 0), SECCIONES_DEMASIADAS);
    EXPECT_EQ(t.puntos.NumElementos(), 0);
}

TEST_F(SeccionSencilla, AFlatSlopeRisesAThousandTimesHalfTheWidth)
{
    SeccionSencilla_t d;
    d.intervalo = 1;
    d.taludIzquierdo = 0.001;  // a typed 0 is stored so
    Transversal t;
    GenerarSeccionesSencillas(t, d, nullptr, 0, nullptr, 0);
    EXPECT_NEAR(t.puntos[0].cota, 2000.0, 1e-9);
    EXPECT_STREQ(t.puntos[0].codigo, "99");
}

TEST_F(SeccionSencilla, AutomaticValuesFromTheTables)
{
    Ras_t rasante[2] = {};
    rasante[0].pk = 0;
    rasante[0].cota = 50;
    rasante[1].pk = 100;
    rasante[1].cota = 60;
    Per_t peraltes[2] = {};
    peraltes[0].pk = 0;
    std::strcpy(peraltes[0].izquierda, "-2");
    std::strcpy(peraltes[0].derecha, "-2");
    peraltes[1].pk = 100;
    std::strcpy(peraltes[1].izquierda, "-4");
    std::strcpy(peraltes[1].derecha, "6");
    SeccionSencilla_t d;
    d.pkInicial = 50;
    d.pkFinal = 150;
    d.intervalo = 50;
    d.incremento = 0.5;
    d.cotaEje = 7;  // not used
    d.cotaAutomatica = d.peralteAutomatico = 1;
    Transversal t;
    ASSERT_EQ(GenerarSeccionesSencillas(t, d, rasante, 2, peraltes, 2), SECCIONES_HECHAS);
    ASSERT_EQ(t.puntos.NumElementos(), 10) << "150 lies past the vertical alignment";
    EXPECT_NEAR(t.puntos[2].cota, 55.5, 1e-9);
    EXPECT_NEAR(t.puntos[1].cota, 55.5 - 0.03 * 4, 1e-9);
    EXPECT_NEAR(t.puntos[3].cota, 55.5 + 0.02 * 4, 1e-9);

    // Automatic elevation without a vertical alignment: the increment alone.
    Transversal sin;
    d.pkFinal = 50;
    d.peralteAutomatico = 0;
    GenerarSeccionesSencillas(sin, d, nullptr, 0, nullptr, 0);
    EXPECT_NEAR(sin.puntos[2].cota, 7.5, 1e-9) << "the given elevation plus the increment";
}

} // namespace
