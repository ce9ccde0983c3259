// The heads-and-feet computations on the straight test road of
// ProyectoCarretera.h: the design catch points seen from the station, and
// the counting of polled cycles that brought no reading. Expected values are
// worked out by hand from the road's geometry (a point at chainage pk and
// offset o lies at (1000 + o, 2000 + pk)).
#include <cmath>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "roadwork/CabezasPies.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"

namespace ostrel::testing {
namespace {

const Punto3D ESTACION{990.0, 2010.0, 100.0};

// Azimuth (gon) and plan distance from the station, independently of the program.
double Azimut(double x, double y)
{
    const double g = std::atan2(x - ESTACION.x, y - ESTACION.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}
double Distancia(double x, double y) { return std::hypot(x - ESTACION.x, y - ESTACION.y); }

class CalculoCabezasPiesTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        UnidadAngulos = 1;
        PuntoEstacion = ESTACION;
        FactorEscala = 1.0;
        CorreccionOrientacion = 0.0;
    }

    std::vector<std::string> Cuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }
};

TEST_F(CalculoCabezasPiesTest, DesignCatchPointsFromTheStation)
{
    ProyectoCarretera proyecto;
    CabezasPies_t e;
    ASSERT_EQ(CargarProyectoCabezasPies(e, proyecto.secciones.c_str()), 1);
    EXPECT_EQ(e.nEje, 2);
    EXPECT_EQ(e.nRasante, 0) << "the project has no vertical alignment";

    struct Caso {
        const char* porque;
        double pk;
        double correccion;
        // Plan position and elevation of each side's catch point; NAN: none.
        double xi, yi, zi, xd, yd, zd;
        std::vector<std::string> cuadros;
    } casos[] = {
        {"both sides", 20.0, 0.0, 994.0, 2020.0, 99.0, 1005.0, 2020.0, 101.0, {}},
        {"the circle turned by the orientation correction", 40.0, 12.5, 994.0, 2040.0, 99.0, 1005.0, 2040.0,
         101.0, {}},
        {"no point left of the axis", 60.0, 0.0, NAN, NAN, NAN, 1006.0, 2060.0, 98.0, {LeeMensaje(2, 7, 54)}},
        {"no section at all", 30.0, 0.0, NAN, NAN, NAN, NAN, NAN, NAN,
         {LeeMensaje(2, 7, 54), LeeMensaje(2, 8, 70)}},
    };
    for (const Caso& c : casos) {
        CorreccionOrientacion = c.correccion;
        EXPECT_EQ(CalcularPuntosPk(e, c.pk), 1);
        EXPECT_EQ(Cuadros(), c.cuadros) << c.porque;
        const struct {
            double x, y, z;
            const Punto3D& punto;
            const std::string* textos;
        } lados[] = {{c.xi, c.yi, c.zi, e.puntoIzquierdo, e.textosIzquierda},
                     {c.xd, c.yd, c.zd, e.puntoDerecho, e.textosDerecha}};
        for (const auto& l : lados) {
            if (std::isnan(l.x)) {
                EXPECT_EQ(l.punto.x, SIN_VALOR_CABEZAS_PIES) << c.porque;
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(l.textos[i], "-") << c.porque;
                continue;
            }
            EXPECT_NEAR(l.punto.x, l.x, 1e-6) << c.porque;
            EXPECT_NEAR(l.punto.y, l.y, 1e-6) << c.porque;
            EXPECT_DOUBLE_EQ(l.punto.z, l.z) << c.porque;
            double hz = Azimut(l.x, l.y) - c.correccion;
            if (hz < 0)
                hz += 400.0;
            EXPECT_NEAR(std::stod(l.textos[0]), hz, 0.00006) << c.porque;
            EXPECT_NEAR(std::stod(l.textos[1]), Distancia(l.x, l.y), 0.0006) << c.porque;
            char z[32];
            std::snprintf(z, sizeof z, "%0.3f", l.z);
            EXPECT_EQ(l.textos[2], z) << c.porque;
        }
    }
}

TEST_F(CalculoCabezasPiesTest, ChainageLineOfTheRod)
{
    char texto[256];
    TextoPkDesplazamientoMedido(texto, sizeof texto, SIN_VALOR_CABEZAS_PIES, 0.0);
    EXPECT_STREQ(texto, LeeMensaje(2, 9, 125));
    TextoPkDesplazamientoMedido(texto, sizeof texto, 20.5, -3.25);
    EXPECT_STREQ(texto, "PK 20.500  D -3.250");
}

TEST_F(CalculoCabezasPiesTest, APollCycleThatReadNothingIsNoReading)
{
    struct Caso {
        double d, hz, v;
        bool lectura;
    } casos[] = {
        {0.0, 0.0, 0.0, false},       // the cycle's cleared values
        {0.1, 50.0, 100.0, false},    // a distance must be over 0.1 m
        {0.1001, 50.0, 100.0, true},
        {12.0, 0.0, 0.0, false},      // a zenith angle of 0 gives no height
        {12.0, 0.0, 0.0001, true},
        {12.0, -1.0, 100.0, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LecturaCicloValida(c.d, c.hz, c.v), c.lectura) << c.d << " " << c.hz << " " << c.v;
}

TEST_F(CalculoCabezasPiesTest, FiveMissedCyclesKeepTheRodTheSixthClearsIt)
{
    CabezasPies_t e;
    EXPECT_EQ(e.lecturasFallidas, 0) << "a new state counts from nothing";
    const Punto3D rod{1004.5, 2020.0, 100.3};
    e.puntoMedido = rod;
    for (int i = 1; i <= LECTURAS_FALLIDAS_TOLERADAS; ++i) {
        EXPECT_EQ(ContarLecturaFallida(e), 0) << i;
        EXPECT_EQ(e.puntoMedido.x, rod.x) << i;
    }
    EXPECT_EQ(ContarLecturaFallida(e), 1);
    EXPECT_EQ(e.puntoMedido.x, SIN_VALOR_CABEZAS_PIES);
    e.puntoMedido = rod;
    EXPECT_EQ(ContarLecturaFallida(e), 1) << "and every further miss until a reading";
    EXPECT_EQ(e.puntoMedido.x, SIN_VALOR_CABEZAS_PIES);
}

} // namespace
} // namespace ostrel::testing
