// Reduction of observations: worked cases, the correction terms
// against values computed here independently, and expected readings that
// reduce back to their point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "calc/ReduccionObservaciones.h"
#include "geometria/Geometria.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"

namespace {

// The switches and station state a test sets, restored afterwards.
class Ajustes {
public:
    Ajustes(int esfericidad, int nivelMar, int conPrisma)
        : configuracion(ConfiguracionActual), correccion(CorreccionOrientacion), aparato(AlturaAparato)
    {
        ConfiguracionActual.CoefEsfericidad = esfericidad;
        ConfiguracionActual.CorNivelMar = nivelMar;
        ConfiguracionActual.lecturaConPrisma = conPrisma;
    }
    ~Ajustes()
    {
        ConfiguracionActual = configuracion;
        CorreccionOrientacion = correccion;
        AlturaAparato = aparato;
    }

private:
    Configuracion_t configuracion;
    double correccion, aparato;
};

TEST(CalcularCoordenadasPolares, WorkedCases)
{
    const Punto3D estacion{1000, 2000, 50};
    struct Caso {
        const char* porque;
        int esfericidad, nivelMar, conPrisma;
        double d, hz, v, k;
        double x, y, z, tolerancia;
    };
    const double diagonal = 100 * std::sqrt(0.5);
    const Caso casos[] = {
        {"level sight, corrections off", 0, 0, 1, 100, 50, 100, 1, 1000 + diagonal, 2000 + diagonal,
         50 - 100 * std::tan(1e-6 * PI / 200), 1e-9},
        {"without prism the target height is 0", 0, 0, 0, 100, 50, 100, 1, 1000 + diagonal, 2000 + diagonal, 51.5, 1e-5},
        {"second face level sight", 0, 0, 1, 100, 50, 300, 1, 1000 + diagonal, 2000 + diagonal, 50.0, 1e-5},
        {"sea level is not reduced with k exactly 1", 0, 1, 1, 100, 50, 100, 1, 1000 + diagonal, 2000 + diagonal, 50.0,
         1e-5},
        {"curvature and refraction at 1 km", 1, 0, 1, 1000, 0, 100, 1, 1000, 3000,
         50 + 1000.0 * 1000.0 * 0.42 / 6370000.0, 1e-4},
        {"rising sight, 50 gon", 0, 0, 1, 100, 100, 50, 1, 1100, 2000, 150.0, 1e-9},
        {"the same sight on the second face", 0, 0, 1, 100, 100, 350, 1, 1100, 2000, 150.0, 1e-9},
        {"falling sight", 0, 0, 1, 100, 100, 150, 1, 1100, 2000, -50.0, 1e-9},
    };
    for (const auto& c : casos) {
        Ajustes ajustes(c.esfericidad, c.nivelMar, c.conPrisma);
        Punto3D p;
        EXPECT_EQ(CalcularCoordenadasPolares(&p, c.d, c.hz, c.v, &estacion, 1.5, 1.5, 0.0, c.k), 1);
        EXPECT_NEAR(p.x, c.x, 1e-6) << c.porque;
        EXPECT_NEAR(p.y, c.y, 1e-6) << c.porque;
        EXPECT_NEAR(p.z, c.z, c.tolerancia) << c.porque;
    }
}

TEST(CalcularCoordenadasPolares, CorrectionTerms)
{
    // Curvature and refraction: (D sin V)² · 0.42 / 6370000, 0.0659 m at 1 km.
    EXPECT_NEAR(CalcularCurvaturaRefraccion(1000.0, 100.0), 0.065934, 0.0000005);
    EXPECT_NEAR(CalcularCurvaturaRefraccion(1000.0, 80.0),
                std::pow(1000.0 * std::sin(0.4 * PI), 2) * 0.42 / 6370000.0, 1e-12);

    Ajustes ajustes(0, 1, 1);
    // Sea level: D·R/(R + h) − D at 1000 m for 1 km, computed here exactly;
    // the series of two terms differs from it by D·(h/R)³.
    const double exacta = 1000.0 * 6370000.0 / (6370000.0 + 1000.0) - 1000.0;
    EXPECT_NEAR(CalcularReduccionNivelMar(1000.0, 0.0, 1000.0, 0.9996), exacta, 1e-8);
    EXPECT_NEAR(CalcularReduccionNivelMar(1000.0, 0.0, 1000.0, 0.9996), -0.157, 0.0005);
    EXPECT_NEAR(CalcularReduccionNivelMar(990.0, 20.0, 1000.0, 0.9996), exacta, 1e-8) << "the line's mean height";
    EXPECT_EQ(CalcularReduccionNivelMar(1000.0, 0.0, 1000.0, 1.0), 0.0);

    // Reduced, then scaled onto the grid.
    const Punto3D estacion{0, 0, 1000};
    Punto3D p;
    CalcularCoordenadasPolares(&p, 1000.0, 0.0, 100.0, &estacion, 0.0, 0.0, 0.0, 0.9996);
    EXPECT_NEAR(p.y, (1000.0 + CalcularReduccionNivelMar(1000.0, 0.0, 1000.0, 0.9996)) * 0.9996, 1e-8);

    ConfiguracionActual.CorNivelMar = 0;
    CalcularCoordenadasPolares(&p, 1000.0, 0.0, 100.0, &estacion, 0.0, 0.0, 0.0, 0.9996);
    EXPECT_NEAR(p.y, 999.6, 1e-9);
    // A scale factor of 0 or less stands for none.
    CalcularCoordenadasPolares(&p, 1000.0, 0.0, 100.0, &estacion, 0.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(p.y, 1000.0, 1e-9);

    EXPECT_NEAR(CalcularDesnivel(100.0, 300.0), CalcularDesnivel(100.0, 100.0), 1e-5);
    EXPECT_NEAR(CalcularDesnivel(100.0, 100.0), -100 * std::tan(1e-6 * PI / 200), 1e-12);
    EXPECT_EQ(CalcularDesnivel(0.0, 0.0), 0.0) << "nothing observed at distance 0";
    const Punto3D s{10, 20, 30};
    CalcularCoordenadasPolares(&p, 0.0, 123.0, 0.0, &s, 1.6, 1.3, 0.0, 1.0);
    EXPECT_EQ(p.x, 10.0);
    EXPECT_EQ(p.y, 20.0);
    EXPECT_NEAR(p.z, 30.3, 1e-12);
}

TEST(CalcularLecturasTeoricas, PartCases)
{
    Ajustes ajustes(0, 0, 1);
    AlturaAparato = 1.5;
    CorreccionOrientacion = 0.5;
    const Punto3D estacion{100, 100, 10};
    double d, hz, v;
    const Punto3D este{150, 100, 11.5};
    CalcularLecturasTeoricas(&d, &hz, &v, &este, &estacion, 1.0);
    EXPECT_NEAR(hz, 99.5, 1e-12);
    EXPECT_EQ(v, 100.0) << "at the instrument's own height";
    EXPECT_NEAR(d, 50.0, 1e-12);
    const Punto3D abajo{150, 100, 5};
    CalcularLecturasTeoricas(&d, &hz, &v, &abajo, &estacion, 1.0);
    EXPECT_GT(v, 100.0);
    const Punto3D encima{100, 100, 40};
    CalcularLecturasTeoricas(&d, &hz, &v, &encima, &estacion, 1.0);
    EXPECT_NEAR(hz, 399.5, 1e-12) << "on the station: minus the correction, normalised";
    EXPECT_EQ(d, 0.0);
    CalcularLecturasTeoricas(&d, &hz, &v, &este, &estacion, 0.9996);
    EXPECT_NEAR(d, 50.0 / 0.9996, 1e-12) << "the distance the instrument measures";
}

// Readings computed towards a point, reduced with the same station state,
// give the point back within a micrometre, whatever the switches and the
// scale factor.
TEST(CalcularLecturasTeoricas, ReduceBackToThePoint)
{
    const Punto3D estacion{452310.25, 4478120.5, 812.4};
    const Punto3D puntos[] = {
        {452311.0, 4478121.0, 812.0},  {452410.0, 4478020.0, 830.3}, {451310.0, 4479120.0, 700.1},
        {452310.3, 4476120.0, 1012.0}, {455310.0, 4478120.6, 812.2},
    };
    struct Conmutadores {
        int esfericidad, nivelMar;
        double k;
    };
    const Conmutadores combinaciones[] = {{0, 0, 1.0}, {1, 0, 1.0}, {0, 1, 0.9996}, {1, 1, 0.9996},
                                          {1, 1, 1.0004}, {0, 0, 0.9996}, {1, 1, 0.0}};
    for (const auto& c : combinaciones) {
        Ajustes ajustes(c.esfericidad, c.nivelMar, 1);
        AlturaAparato = 1.62;
        CorreccionOrientacion = 123.4567;
        for (const auto& p : puntos) {
            double d, hz, v;
            CalcularLecturasTeoricas(&d, &hz, &v, &p, &estacion, c.k);
            Punto3D q;
            CalcularCoordenadasPolares(&q, d, hz, v, &estacion, AlturaAparato, 0.0, CorreccionOrientacion, c.k);
            EXPECT_NEAR(q.x, p.x, 1e-6) << c.esfericidad << c.nivelMar << " k " << c.k;
            EXPECT_NEAR(q.y, p.y, 1e-6) << c.esfericidad << c.nivelMar << " k " << c.k;
            EXPECT_NEAR(q.z, p.z, 1e-6) << c.esfericidad << c.nivelMar << " k " << c.k;
        }
    }
}

TEST(ReduccionObservaciones, PressureAndAtmosphere)
{
    EXPECT_DOUBLE_EQ(CalcularPresionAltitud(250), (101325 + 95400) / 2.0);
    EXPECT_EQ(CalcularPresionAltitud(500), 95400);
    EXPECT_EQ(CalcularPresionAltitud(-10), 101325);
    EXPECT_EQ(CalcularPresionAltitud(10000), 26400);
    EXPECT_DOUBLE_EQ(CalcularPresionAltitud(9750), (28500 + 26400) / 2.0);
    EXPECT_NEAR(CalcularCorreccionAtmosferica(20.0, 0.0), 279.85 - 79.585 * 1013.25 / 293.15, 1e-12);
    EXPECT_NEAR(CalcularCorreccionAtmosferica(12.0, 0.0), 279.85 - 79.585 * 1013.25 / 285.15, 1e-12);
}

TEST(ReduccionObservaciones, PoleHeightsAndStation)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    char antes[256];
    std::strcpy(antes, CarpetaPrograma);
    std::strcpy(CarpetaPrograma, carpeta.c_str());
    Vector<double> alturas;
    EXPECT_EQ(LeerFicheroJalones(alturas), 0) << "no file";
    ostrel::testing::EscribirFichero(carpeta + "jalon.dat", "1.500\n2.000\n");
    EXPECT_EQ(LeerFicheroJalones(alturas), 1);
    ASSERT_EQ(alturas.NumElementos(), 2);
    EXPECT_EQ(alturas[0], 1.5);
    EXPECT_EQ(alturas[1], 2.0);
    std::strcpy(CarpetaPrograma, antes);

    const std::string base = BaseActual;
    BaseActual[0] = '\0';
    EXPECT_EQ(EstaEstacionado(), 0);
    std::strcpy(BaseActual, "B1");
    EXPECT_EQ(EstaEstacionado(), 1);
    std::strcpy(BaseActual, base.c_str());
}

} // namespace
