// The profile survey with the scripted test driver on the demo project: the
// step buttons along the alignment, the longitudinal tolerance at its exact
// edge, the section's own chainage in the records, and the refusals that
// measure nothing or store nothing. Readings are worked out exactly from the
// station to points placed by chainage and offset on the demo's first straight.
#include <cmath>
#include <string>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CTomarPer1Dlg.h"
#include "roadwork/CTomarPer2Dlg.h"
#include "roadwork/TomaPerfiles.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/road/dialogs/ProyectoDemo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double GON = M_PI / 200.0;
// B1 of the demo, the instrument 1.552 m above it, the circle on the azimuths.
const Punto3D B1{356188.089, 4613523.557, 714.750};
constexpr double ALTURA_APARATO = 1.552;
constexpr double ALTURA_JALON = 1.8;

TEST(PasosPerfil, StepButtonsAndStepsAlongTheAlignment)
{
    struct Caso {
        const char* porque;
        double pk, intervalo;
        BotonesPk_t botones;
        double siguiente, anterior;
    } casos[] = {
        {"no interval: nothing to step", 40, 0, {0, 0}, 40, 40},
        {"at the start", 0, 20, {0, 1}, 20, 0},
        {"one step from the start: back reaches it", 20, 20, {0, 1}, 40, 0},
        {"inside", 60, 20, {1, 1}, 80, 40},
        {"the next step lands on the end", 440, 20, {1, 0}, 460, 420},
        {"at the end", 460, 20, {1, 0}, 460, 440},
        {"a step longer than what is left", 450, 20, {1, 0}, 450, 430},
        {"sums of inexact steps still reach the end", 0.1 + 0.2, 0.1, {1, 1}, 0.4, 0.2},
    };
    for (const Caso& c : casos) {
        const BotonesPk_t b = BotonesPk(c.pk, c.intervalo, 0.0, 460.0);
        EXPECT_EQ(b.anterior, c.botones.anterior) << c.porque;
        EXPECT_EQ(b.siguiente, c.botones.siguiente) << c.porque;
        EXPECT_NEAR(PasoPk(c.pk, c.intervalo, 0.0, 460.0, 1), c.siguiente, 1e-12) << c.porque;
        EXPECT_NEAR(PasoPk(c.pk, c.intervalo, 0.0, 460.0, -1), c.anterior, 1e-12) << c.porque;
    }
    // Steps of 0.1 m from 0.3 end on 0.5 exactly as the alignment does.
    EXPECT_NEAR(PasoPk(0.1 + 0.2 + 0.1, 0.1, 0.0, 0.5, 1), 0.5, 1e-12);
}

class TomaPerfiles : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        Conectar();
        PrepararReduccionSimple();
        ConfiguracionActual.TolLongitudinal = 0.01;
        GuardarConfiguracion(ConfiguracionActual);
        demo = AbrirDemo(PrivateFolder());
        salida = demo + "perfiles.tra";
        FicheroElegido = salida;
        FijarDialogoFichero(ElegirFicheroPrueba);
        PuntoEstacion = B1;
        AlturaAparato = ALTURA_APARATO;
        AlturaPrisma = ALTURA_JALON;
        EstacionEstablecida = 1;
    }

    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        ProyectoActual[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // The next reading sees the ground point at (pk, offset) of the first
    // straight, `cota` high, with the prism on the pole above it. The
    // instrument answers the horizontal distance.
    void Leera(double pk, double desplazamiento, double cota)
    {
        const PuntoPlano p = PuntoEnPrimeraRecta(pk, desplazamiento);
        const double dx = p.x - B1.x, dy = p.y - B1.y;
        const double dz = cota + ALTURA_JALON - (B1.z + ALTURA_APARATO);
        double h = std::atan2(dx, dy) / GON;
        if (h < 0)
            h += 400.0;
        const double plano = std::hypot(dx, dy);
        guion.Responder("LecturaCompleta", Lectura(h, 100.0 - std::atan2(dz, plano) / GON, plano));
    }

    // Runs the set-up with its two fields and the measuring dialog's script.
    void Tomar(const char* pk, const char* intervalo, DialogScript medir)
    {
        dialogos.Expect(IDD_TOMAR_PER1, [&](DialogDriver& d) {
            d.SetText(IDC_TP1_PK, pk);
            d.SetText(IDC_TP1_INTERVALO, intervalo);
            d.ClickCaptionButton(0);
            d.Click(IDC_TP1_CONTINUAR);
        });
        dialogos.Expect(IDD_TOMAR_PER2, std::move(medir));
        CTomarPer1Dlg toma;
        EXPECT_EQ(toma.DoModal(), IDCANCEL);
    }

    std::string Salida() const
    {
        std::string datos;
        platform::ReadFileContents(salida, datos);
        return datos;
    }

    std::string demo, salida;
    ScriptedDialogs dialogos;
};

TEST_F(TomaPerfiles, APointExactlyAtTheToleranceIsStoredAtTheSectionsChainage)
{
    Tomar("20", "20", [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TP2_PK), "20.000");
        EXPECT_EQ(d.Text(IDC_TP2_INTERVALO), "20.000");
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "0");
        EXPECT_EQ(d.Text(IDC_TP2_JALON), "1.800");
        d.SetText(IDC_TP2_CODIGO, "BORDE");
        Leera(20.01, -4.5, 713.25);
        d.Click(IDC_TP2_MEDIR);
        EXPECT_EQ(d.Text(IDC_TP2_RESULTADO), "Punto almacenado");
        EXPECT_EQ(d.Text(IDC_TP2_DIFERENCIA), "0.010");
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "1");
        EXPECT_EQ(d.Text(IDC_TP2_Z), "713.250");

        // A tenth of a millimetre further is out.
        d.SetText(IDC_TP2_CODIGO, "EJE");
        Leera(19.9899, 0.0, 713.3);
        d.Click(IDC_TP2_MEDIR);
        EXPECT_EQ(d.Text(IDC_TP2_RESULTADO), "Punto NO almacenado");
        EXPECT_EQ(d.Text(IDC_TP2_DIFERENCIA), "-0.010");
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "1");

        Leera(19.995, 0.5, 713.3);
        d.Click(IDC_TP2_MEDIR);
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "2");
        d.SaveScreen("toma_perfiles_almacenado");
        AceptarTitulo(d);
    });
    EXPECT_EQ(Salida(), "  20.000   -4.500  713.250 BORDE\n  20.000    0.500  713.300 EJE\n");
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(TomaPerfiles, SteppingChangesTheChainageAndStartsTheCountAgainAtTheNextMeasurement)
{
    Tomar("420", "20", [this](DialogDriver& d) {
        EXPECT_TRUE(d.Visible(IDC_TP2_ANTERIOR));
        EXPECT_TRUE(d.Visible(IDC_TP2_SIGUIENTE));
        d.Click(IDC_TP2_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_TP2_PK), "440.000");
        EXPECT_FALSE(d.Visible(IDC_TP2_SIGUIENTE)) << "the next step would land on the end at 460";
        for (int i = 0; i < 21; ++i)
            d.Click(IDC_TP2_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_TP2_PK), "20.000");
        EXPECT_FALSE(d.Visible(IDC_TP2_ANTERIOR));
        EXPECT_TRUE(d.Visible(IDC_TP2_SIGUIENTE));
        Leera(20.0, 3.0, 713.0);
        d.Click(IDC_TP2_MEDIR);
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "1");
        d.Click(IDC_TP2_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_TP2_PK), "40.000");
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "1") << "shown until the next measurement";
        Leera(40.0, 3.0, 713.5);
        d.Click(IDC_TP2_MEDIR);
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "1");
        AceptarTitulo(d);
    });
    EXPECT_EQ(Salida(), "  20.000    3.000  713.000 \n  40.000    3.000  713.500 \n");

    // Without an interval the chainage stays where it starts.
    Tomar("35.5", "0", [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TP2_PK), "35.500");
        EXPECT_FALSE(d.Visible(IDC_TP2_ANTERIOR));
        EXPECT_FALSE(d.Visible(IDC_TP2_SIGUIENTE));
        AceptarTitulo(d);
    });
}

TEST_F(TomaPerfiles, RefusalsMeasureOrStoreNothing)
{
    Tomar("20", "20", [this](DialogDriver& d) {
        d.SetText(IDC_TP2_JALON, "");
        d.Click(IDC_TP2_MEDIR);
        d.SetText(IDC_TP2_JALON, "1.800");
        d.SetText(IDC_TP2_CODIGO, "A/B");
        d.Click(IDC_TP2_MEDIR);
        EXPECT_THAT(guion.Entradas(), ::testing::Not(::testing::Contains("LecturaCompleta")));

        // The output file cannot be appended to: the point is not counted.
        d.SetText(IDC_TP2_CODIGO, "");
        platform::CreateFolder(salida);
        Leera(20.0, 1.0, 713.0);
        d.Click(IDC_TP2_MEDIR);
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "0");
        EXPECT_EQ(d.Text(IDC_TP2_X), "");

        // A reading that fails: nothing more.
        guion.ResponderSiempre("LecturaCompleta", Fallo());
        d.Click(IDC_TP2_MEDIR);
        EXPECT_EQ(d.Text(IDC_TP2_X), "");
        AceptarTitulo(d);
    });
    ASSERT_GE(cuadros.Texts().size(), 4u);
    EXPECT_EQ(cuadros.Texts()[0], std::string(LeeMensaje(2, 8, 2)));
    EXPECT_EQ(cuadros.Texts()[1], std::string(LeeMensaje(2, 9, 15)));
    EXPECT_EQ(cuadros.Texts()[2], std::string(LeeMensaje(2, 8, 31)));
}

TEST_F(TomaPerfiles, TheSetUpChecksItsFieldsAndEndsWithoutAnOutputFile)
{
    // A start chainage off the alignment (0 to 460) and a negative interval.
    dialogos.Expect(IDD_TOMAR_PER1, [](DialogDriver& d) {
        d.SetText(IDC_TP1_PK, "470");
        d.SetText(IDC_TP1_INTERVALO, "-5");
        d.ClickCaptionButton(0);
        d.SetText(IDC_TP1_INTERVALO, "5");
        d.ClickCaptionButton(0);
        d.Click(IDC_TP1_CONTINUAR);
    });
    {
        CTomarPer1Dlg toma;
        EXPECT_EQ(toma.DoModal(), IDCANCEL);
    }
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), 0.0),
                                             FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), 460.0)));

    FicheroElegido.clear();
    CTomarPer1Dlg sinFichero;
    EXPECT_EQ(sinFichero.DoModal(), -2000);
    EXPECT_FALSE(platform::FileExists(salida));
}

} // namespace
} // namespace ostrel::testing
