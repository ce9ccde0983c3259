// Design elevations from the cross sections: the slope point of a side and
// the section points a level cuts, on a section and between two, with and
// without a vertical alignment.
#include <gtest/gtest.h>

#include <cstring>

#include "roadwork/CotasSeccionReplanteo.h"
#include "roadwork/SinValor.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

perfilpk_t Punto(double pk, double desplazamiento, double cota)
{
    return perfilpk_t{pk, desplazamiento, cota, {}};
}

// A fill slope on the left, a cut on the right; the section at 120 is the
// one at 100 raised a metre and widened on the left by 2 m.
Transversal Secciones()
{
    Transversal t;
    for (double pk : {100.0, 120.0}) {
        const double z = pk == 100.0 ? 0.0 : 1.0;
        const double w = pk == 100.0 ? 0.0 : 2.0;
        t.puntos.Anadir(Punto(pk, -12 - w, 98 + z));
        t.puntos.Anadir(Punto(pk, -8 - w, 100 + z));
        t.puntos.Anadir(Punto(pk, 0, 100.2 + z));
        t.puntos.Anadir(Punto(pk, 8, 100 + z));
        t.puntos.Anadir(Punto(pk, 10, 101 + z));
    }
    return t;
}

class CotasSeccionReplanteo : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogos();
        prueba::UsarConfiguracion(1);
    }
    void TearDown() override { prueba::QuitarConfiguracion(); }
    char titulo[LONGITUD_MENSAJE_CARRETERA] = "";
    char texto[LONGITUD_MENSAJE_CARRETERA] = "";
};

TEST_F(CotasSeccionReplanteo, SlopePointOnAndBetweenSections)
{
    Transversal t = Secciones();
    // A straight grade from 50 m to 300 m: it reaches 110 but not 100.
    const Ras_t rasante[2] = {{50, 90, 0, 0, 0}, {300, 95, 0, 0, 0}};
    const Ras_t corta[2] = {{105, 90, 0, 0, 0}, {300, 95, 0, 0, 0}};
    struct {
        const char* por;
        double pk;
        int lado;
        const Ras_t* vertices;
        int n;
        double cota, desplazamiento;
    } casos[] = {
        {"left, on a section: the border point", 100, 0, nullptr, 0, 100.0, -8},
        {"right, on a section", 120, 1, nullptr, 0, 101.0, 8},
        // Axis 100.7 at 110, the border 0.2 below it; offsets -8 and -10 interpolated.
        {"left, midway between sections", 110, 0, nullptr, 0, 100.5, -9},
        {"left, a quarter of the way", 105, 0, nullptr, 0, 100.25, -8.5},
        {"the alignment only has to reach the chainage", 110, 0, rasante, 2, 100.5, -9},
    };
    for (const auto& c : casos) {
        double cota = -1, desplazamiento = -1;
        ASSERT_EQ(CalcularCotaTaludSeccion(&cota, &desplazamiento, c.pk, c.lado, c.vertices, c.n, t, titulo, texto),
                  1)
            << c.por << ": " << texto;
        EXPECT_NEAR(cota, c.cota, 1e-9) << c.por;
        EXPECT_NEAR(desplazamiento, c.desplazamiento, 1e-9) << c.por;
    }

    double cota = -1, desplazamiento = -1;
    EXPECT_EQ(CalcularCotaTaludSeccion(&cota, &desplazamiento, 102, 0, corta, 2, t, titulo, texto), 0);
    EXPECT_STREQ(titulo, "Sin rasante");
    EXPECT_STREQ(texto, "en el PK de las secciones vecinas");
    EXPECT_EQ(cota, 0.0);
    titulo[0] = '\0';
    EXPECT_EQ(CalcularCotaTaludSeccion(&cota, &desplazamiento, 130, 0, nullptr, 0, t, titulo, texto), 0)
        << "beyond the last section";
    EXPECT_STRNE(titulo, "") << "the section search says why";
}

TEST_F(CotasSeccionReplanteo, SlopePointOfASideWithoutPoints)
{
    Transversal t;
    t.puntos.Anadir(Punto(100, 2, 100));
    t.puntos.Anadir(Punto(100, 5, 99));
    double cota, desplazamiento;
    EXPECT_EQ(CalcularCotaTaludSeccion(&cota, &desplazamiento, 100, 0, nullptr, 0, t, titulo, texto), 0);
    EXPECT_STREQ(titulo, "Sin borde");
}

TEST_F(CotasSeccionReplanteo, PointsALevelCutsOnTheSlope)
{
    Transversal t = Secciones();
    Punto3D p1, p2;
    ASSERT_EQ(CalcularCotaProyectoSeccion(&p1, &p2, 100, 99, 0, t, nullptr, 0, titulo, texto), 1) << texto;
    EXPECT_NEAR(p1.x, -8, 1e-9) << "the point nearer the axis first";
    EXPECT_NEAR(p1.y, 100, 1e-9);
    // The second point lies out on the outer slope (rising 0.5 a metre inwards).
    EXPECT_LT(p2.x, -8);
    EXPECT_NEAR((p1.y - p2.y) / (p1.x - p2.x), 0.5, 1e-9);

    ASSERT_EQ(CalcularCotaProyectoSeccion(&p1, &p2, 110, 99.5, 0, t, nullptr, 0, titulo, texto), 1) << texto;
    EXPECT_NEAR(p1.x, -9, 1e-9) << "interpolated between -8 and -10";
    EXPECT_NEAR(p1.y, 100.5, 1e-9);
    EXPECT_LT(p2.x, -9);
    EXPECT_NEAR((p1.y - p2.y) / (p1.x - p2.x), 0.5, 1e-9);

    // The alignment must answer at the chainage and both neighbouring sections.
    const Ras_t desde105[2] = {{105, 90, 0, 0, 0}, {300, 95, 0, 0, 0}};
    const Ras_t hasta115[2] = {{50, 90, 0, 0, 0}, {115, 95, 0, 0, 0}};
    const Ras_t desde111[2] = {{111, 90, 0, 0, 0}, {300, 95, 0, 0, 0}};
    struct {
        const Ras_t* vertices;
        const char* texto;
    } fallos[] = {
        {desde111, "No se puede calcular la cota de la rasante en el PK"},
        {desde105, "No se puede calcular la cota de la rasante en la sección anterior"},
        {hasta115, "No se puede calcular la cota de la rasante en la sección siguiente"},
    };
    for (const auto& f : fallos) {
        EXPECT_EQ(CalcularCotaProyectoSeccion(&p1, &p2, 110, 99.5, 0, t, f.vertices, 2, titulo, texto), 0);
        EXPECT_STREQ(titulo, "Sin rasante");
        EXPECT_STREQ(texto, f.texto);
    }
    EXPECT_EQ(CalcularCotaProyectoSeccion(&p1, &p2, 90, 99.5, 0, t, nullptr, 0, titulo, texto), 0);
    EXPECT_STREQ(titulo, "Sin sección anterior");
}

} // namespace
