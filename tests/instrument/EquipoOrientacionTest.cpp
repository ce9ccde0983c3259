// Sending the orientation angle and keeping the read-back's correction, and
// the check measurement towards the reference, against the recording driver.
#include <string>

#include "EntornoEquipo.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "data/UltimaOrientacion.h"
#include "instrument/EquipoOrientacion.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EquipoOrientacionTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        UnidadAngulos = 1;
        CorreccionUltimaOrientacion = 0.0;
    }
    void TearDown() override
    {
        UnidadAngulos = 1;
        EntornoEquipo::TearDown();
    }
};

TEST_F(EquipoOrientacionTest, SendingKeepsOnlyACorrectionThatCountsAndShowsIt)
{
    struct Caso {
        const char* por;
        int unidad;
        RespuestaDriver lectura;
        double correccion;
        const char* cuadro;
    };
    const Caso casos[] = {
        {"read back as sent", 1, Lectura(100.0, 99.0, 0), 0.0, nullptr},
        {"read 0.0005 more", 1, Lectura(100.0005, 99.0, 0), 0.0, nullptr},
        {"read 0.0005 less", 1, Lectura(99.9995, 99.0, 0), 0.0, nullptr},
        {"read 1.2356 less", 1, Lectura(98.7644, 99.0, 0), 1.2356, "Corrección de orientación: 1.236"},
        // 1.2356 gon = 1 degree 06 minutes 43.3 seconds, as D.MMSS.
        {"read 1.2356 less, degrees", 0, Lectura(98.7644, 99.0, 0), 1.2356, "Corrección de orientación: 1.064"},
    };
    Conectar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        guion.Reiniciar();
        cuadros.shown.clear();
        UnidadAngulos = c.unidad;
        CorreccionOrientacion = CorreccionUltimaOrientacion = 7.0;
        EstacionOrientada = 0;
        AlturaAparato = 1.55;
        guion.Responder("LecturaAngular", c.lectura);
        EnviarAnguloOrientacion(100.0);
        EXPECT_EQ(Argumentos("OrientaAparato"), (std::vector<std::vector<std::string>>{{"100.0000"}}));
        EXPECT_NEAR(CorreccionOrientacion, c.correccion, 1e-9);
        EXPECT_NEAR(CorreccionUltimaOrientacion, c.correccion, 1e-9);
        EXPECT_EQ(EstacionOrientada, 1);
        if (c.cuadro)
            EXPECT_THAT(cuadros.Texts(), ElementsAre(c.cuadro));
        else
            EXPECT_THAT(cuadros.Texts(), IsEmpty());
    }
}

TEST_F(EquipoOrientacionTest, RemoteControlledInstrumentIsNotReadBack)
{
    Conectar("ET_PruebaRC2.dll");
    CorreccionOrientacion = 3.0;
    EXPECT_EQ(EnviarAnguloOrientacion(250.0), 1);
    EXPECT_THAT(guion.Entradas(), ElementsAre("OrientaAparato"));
    EXPECT_EQ(CorreccionOrientacion, 0.0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// Most drivers answer 1 once the circle command is written; only the
// read-back tells that the instrument took it. Without one, the orientation
// stands only where nothing is to be read back and the instrument took the
// angle, or where the user set it by hand. Both sendings behave alike; a
// correction is kept only from a read-back.
TEST_F(EquipoOrientacionTest, ASettingNeitherTakenNorReadBackIsNoOrientation)
{
    struct Caso {
        const char* por;
        const char* driver;
        const char* configurado;  // the driver file the configuration names
        int tomado;               // OrientaAparato's answer
        RespuestaDriver lectura;
        int resultado;
        double correccionEnvio;
        double correccionReenvio;
        std::string cuadro;
    };
    const std::string noComprobada = LeeMensaje(2, 6, 13);
    const Caso casos[] = {
        {"refused, the read-back gives the correction", "ET_Prueba.dll", "ET_Prueba.dll", 0, Lectura(98.7644, 99.0, 0), 1,
         1.2356, 1.2356, "Corrección de orientación: 1.236"},
        {"refused and not read back", "ET_Prueba.dll", "ET_Prueba.dll", 0, Fallo(), 0, 7.0, 7.0, noComprobada},
        {"unconfirmed and not read back", "ET_Prueba.dll", "ET_Prueba.dll", 1, Fallo(), 0, 7.0, 7.0, noComprobada},
        {"set by hand, not read back", "ET_Prueba.dll", "ET_Murvik.dll", 1, Fallo(), 1, 0.0, 7.0,
         std::string(LeeMensaje(2, 9, 35)) + "100.0000"},
        {"remote control, taken", "ET_PruebaRC2.dll", "ET_PruebaRC2.dll", 1, Fallo(), 1, 0.0, 7.0, ""},
        {"remote control, refused", "ET_PruebaRC2.dll", "ET_PruebaRC2.dll", 0, Fallo(), 0, 7.0, 7.0, noComprobada},
    };
    for (const Caso& c : casos) {
        for (const bool reenvio : {false, true}) {
            SCOPED_TRACE(std::string(c.por) + (reenvio ? ", sent again" : ", sent"));
            DriverEstacionActual.Descargar();
            Conectar(c.driver);
            std::strcpy(ConfiguracionActual.Estacion, c.configurado);
            cuadros.shown.clear();
            CorreccionOrientacion = CorreccionUltimaOrientacion = 7.0;
            EstacionOrientada = 1;
            AlturaAparato = 1.55;
            RespuestaDriver orienta;
            orienta.resultado = c.tomado;
            guion.Responder("OrientaAparato", orienta);
            guion.Responder("LecturaAngular", c.lectura);
            EXPECT_EQ(reenvio ? ReenviarAnguloOrientacion(100.0) : EnviarAnguloOrientacion(100.0), c.resultado);
            const double correccion = reenvio ? c.correccionReenvio : c.correccionEnvio;
            EXPECT_NEAR(CorreccionOrientacion, correccion, 1e-9);
            EXPECT_NEAR(CorreccionUltimaOrientacion, correccion, 1e-9);
            EXPECT_EQ(EstacionOrientada, c.resultado) << "not oriented unless the orientation stands";
            if (c.cuadro.empty())
                EXPECT_THAT(cuadros.Texts(), IsEmpty());
            else
                EXPECT_THAT(cuadros.Texts(), ElementsAre(c.cuadro));
        }
    }
}

TEST_F(EquipoOrientacionTest, SendingAgainKeepsWhateverTheReadBackGives)
{
    struct Caso {
        const char* por;
        RespuestaDriver lectura;
        double correccion;
        bool cuadro;
    };
    const Caso casos[] = {
        {"0.0005 is kept without a box", Lectura(99.9995, 99.0, 0), 0.0005, false},
        {"1.2345 is kept and shown", Lectura(98.7655, 99.0, 0), 1.2345, true},
    };
    Conectar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        guion.Reiniciar();
        cuadros.shown.clear();
        CorreccionOrientacion = CorreccionUltimaOrientacion = 7.0;
        guion.Responder("LecturaAngular", c.lectura);
        ReenviarAnguloOrientacion(100.0);
        EXPECT_THAT(guion.Entradas(), ElementsAre("OrientaAparato", "LecturaAngular"));
        EXPECT_NEAR(CorreccionOrientacion, c.correccion, 1e-9);
        EXPECT_NEAR(CorreccionUltimaOrientacion, c.correccion, 1e-9);
        EXPECT_EQ(cuadros.Texts().size(), c.cuadro ? 1u : 0u);
    }
}

TEST_F(EquipoOrientacionTest, CheckMeasurementReducesFromTheLastOrientationBlock)
{
    Conectar();
    // Station E1 of the fixture, the reading level towards R1 (azimuth
    // 36.387462 gon, 239.8903 m): the point is R1 in plan, and its height is
    // the station's plus the instrument height minus the target height.
    PuntoUltimaOrientacion = Punto3D{445120.350, 4480210.720, 652.318};
    AlturaAparatoUltimaOrientacion = 1.55;
    CorreccionUltimaOrientacion = 0.0;
    AlturaPrisma = 1.8;
    guion.Responder("LecturaCompleta", Lectura(36.387462, 100.0, 239.890288));
    Punto3D medido{};
    double distancia = 0;
    ASSERT_EQ(MedirPuntoReferencia(&medido, &distancia), 1);
    EXPECT_NEAR(distancia, 239.890288, 1e-9);
    EXPECT_NEAR(medido.x, 445250.120, 0.0005);
    EXPECT_NEAR(medido.y, 4480412.480, 0.0005);
    EXPECT_NEAR(medido.z, 652.068, 0.0005);

    guion.Responder("LecturaCompleta", Fallo());
    EXPECT_EQ(MedirPuntoReferencia(&medido, &distancia), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearTexto("%s (%d)", LeeMensaje(2, 8, 71), 0)))
        << "the reading's own box, with the driver's error number";
}

} // namespace
} // namespace ostrel::testing
