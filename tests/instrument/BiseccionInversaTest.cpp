// The resection by bisection: the circles' intersection against closed
// forms, and the dialog computing a station from two readings of the field
// book; with it the base-name, angle-choice and work-information dialogs it
// belongs with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ProyectoOrientacion.h"
#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "instrument/BiseccionInversa.h"
#include "instrument/CBiseccionInversaDlg.h"
#include "instrument/CInfoTrabajoDlg.h"
#include "instrument/CNombreBaseDlg.h"
#include "instrument/CSeleccionaAnguloDlg.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/instrument/EntornoEquipo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

TEST(InterseccionCircunferencias, MeetingPointsAgainstClosedForms)
{
    struct Caso {
        const char* porque;
        Punto3D a;
        double ra;
        Punto3D b;
        double rb;
        int corte;
        Punto3D p, q;
    } casos[] = {
        {"3-4-5 triangles either side of an east line", {0, 0, 7}, 5, {8, 0, 0}, 5, 1, {4, 3, 7}, {4, -3, 7}},
        {"north line: left is west", {10, 10, 0}, 5, {10, 18, 0}, 5, 1, {7, 14, 0}, {13, 14, 0}},
        {"touching circles meet once", {0, 0, 0}, 3, {5, 0, 0}, 2, 1, {3, 0, 0}, {3, 0, 0}},
        {"too far apart", {0, 0, 0}, 3, {10, 0, 0}, 2, 0, {}, {}},
        {"one inside the other", {0, 0, 0}, 10, {2, 0, 0}, 1, 0, {}, {}},
        {"the same centre", {1, 1, 0}, 4, {1, 1, 0}, 4, 0, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Punto3D p{}, q{};
        ASSERT_EQ(InterseccionCircunferencias(&c.a, c.ra, &c.b, c.rb, &p, &q), c.corte);
        if (!c.corte)
            continue;
        EXPECT_NEAR(p.x, c.p.x, 1e-6);
        EXPECT_NEAR(p.y, c.p.y, 1e-6);
        EXPECT_NEAR(q.x, c.q.x, 1e-6);
        EXPECT_NEAR(q.y, c.q.y, 1e-6);
        EXPECT_EQ(p.z, c.a.z);
    }
}

TEST(CalcularPuntoBiseccion, ScaledDistanceAlongTheCorrectedDirection)
{
    // 100 m east (100 gon) at scale 0.9996, level sight: 99.96 m; 1.5 m
    // instrument, 1.8 m target: 0.3 m down (a level sight is nudged off 100
    // gon by a millionth, a few micrometres here).
    const Punto3D origen{1000, 2000, 50};
    Punto3D p{};
    double desnivel = 0;
    CalcularPuntoBiseccion(&p, 100.0, 90.0, 100.0, 1.8, 0.9996, &origen, 1.5, 10.0, &desnivel);
    EXPECT_NEAR(p.x, 1099.96, 1e-6);
    EXPECT_NEAR(p.y, 2000.0, 1e-6);
    EXPECT_NEAR(desnivel, -0.3, 1e-5);
    EXPECT_NEAR(p.z, 49.7, 1e-5);
}

// Station EN of the fixture's bases read E1 and E2 from the field book.
class Biseccion : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        proyecto = std::make_unique<ProyectoOrientacion>();
        UnidadAngulos = 1;
    }

    // An exact reading from (445180, 4480300, 653) with a 1.5 m instrument
    // and a 1.8 m target, the circle set to the azimuths.
    static std::string Lectura(const char* nombre, double x, double y, double z)
    {
        const double dx = x - 445180.0, dy = y - 4480300.0;
        const double d = std::hypot(dx, dy);
        double az = std::atan2(dx, dy) * 200.0 / M_PI;
        if (az < 0)
            az += 400.0;
        const double v = 100.0 - std::atan(((z + 1.8) - (653.0 + 1.5)) / d) * 200.0 / M_PI;
        char linea[128];
        std::snprintf(linea, sizeof linea, "E %s %0.4lf %0.4lf %0.4lf 1.800\n", nombre, az, v, d);
        return linea;
    }

    std::unique_ptr<ProyectoOrientacion> proyecto;
    ScriptedDialogs dialogos;
};

TEST_F(Biseccion, TwoReadingsOfTheFieldBookGiveTheStation)
{
    platform::AppendFileContents(proyecto->libreta, "\nS EN 1.500 0.0000\n" +
                                                        Lectura("E1", 445120.350, 4480210.720, 652.318) +
                                                        Lectura("E2", 445318.905, 4480335.164, 655.902));
    dialogos.Expect(IDD_BISECCION_INVERSA, [this](DialogDriver& d) {
        d.Select(IDC_BI_ESTACION, "EN 1.500");
        EXPECT_THAT(d.Items(IDC_BI_LECTURA1), ElementsAre("E1", "E2"));
        d.Click(IDC_BI_ORIENTAR);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 5))) << "nothing computed yet";
        d.Click(IDC_BI_CALCULAR);
        EXPECT_NEAR(std::atof(d.Text(IDC_BI_X).c_str()), 445180.0, 0.0015);
        EXPECT_NEAR(std::atof(d.Text(IDC_BI_Y).c_str()), 4480300.0, 0.0015);
        EXPECT_NEAR(std::atof(d.Text(IDC_BI_Z).c_str()), 653.0, 0.0015);
        EXPECT_EQ(d.Text(IDC_BI_ESCALA), "1.0000000");
        d.SaveScreen("biseccion_inversa");
        // Both readings to the same target.
        d.Select(IDC_BI_LECTURA2, "E1");
        d.Click(IDC_BI_CALCULAR);
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(2, 6, 2));
        d.End(IDOK);
    });
    CBiseccionInversaDlg dlg;
    dlg.DoModal();
}

// The computed station stored as a base: said stored only when it was, and
// a name the file has, or a file that takes no write, told in one box.
TEST_F(Biseccion, TheStationIsSaidStoredOnlyWhenItWas)
{
    platform::AppendFileContents(proyecto->libreta, "\nS EN 1.500 0.0000\n" +
                                                        Lectura("E1", 445120.350, 4480210.720, 652.318) +
                                                        Lectura("E2", 445318.905, 4480335.164, 655.902));
    const std::string bases = ProyectoPrueba::Leer(proyecto->bases);
    // Stored: one line more, in name order between E2 and R1. Its values
    // are the station the readings were made from (Lectura): rounded to
    // 0.0001 gon and 0.1 mm over 110 to 145 m, they give it back to about
    // 0.1 mm, well inside the millimetre the line is written to; scale 1.
    std::string conEN = bases;
    conEN.insert(conEN.find("R1 "), "EN 445180.000 4480300.000 653.000 1.00000000 \n");
    const struct {
        const char* por;
        const char* nombre;
        bool fallaEscritura;
        std::string aviso;
        std::string despues;
    } casos[] = {
        {"a name the file has", "E1", false, LeeMensaje(2, 6, 3), bases},
        {"a file that takes no write", "EN", true, FormatearMensaje(2, 8, 110, proyecto->bases), bases},
        {"stored", "EN", false, LeeMensaje(2, 8, 59), conEN},
    };
    dialogos.Expect(IDD_BISECCION_INVERSA, [&](DialogDriver& d) {
        d.Select(IDC_BI_ESTACION, "EN 1.500");
        d.Click(IDC_BI_CALCULAR);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.por);
            cuadros.shown.clear();
            dialogos.Expect(IDD_NOMBRE_BASE, [&](DialogDriver& n) {
                n.SetText(IDC_NB_NOMBRE, c.nombre);
                n.ClickCaptionButton(0);
            });
            if (c.fallaEscritura)
                platform::SetFileFaultHook(
                    [](const char* paso, const std::string&) { return std::string(paso) != "write"; });
            d.Click(IDC_BI_GRABAR);
            platform::SetFileFaultHook(nullptr);
            EXPECT_THAT(cuadros.Texts(), ElementsAre(c.aviso));
            EXPECT_EQ(ProyectoPrueba::Leer(proyecto->bases), c.despues);
        }
        d.End(IDOK);
    });
    CBiseccionInversaDlg dlg;
    dlg.DoModal();
}

TEST_F(Biseccion, BaseNamesAreCheckedAndTheAngleChoiceStartsOnReadings)
{
    dialogos.Expect(IDD_NOMBRE_BASE, [this](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), platform::Cp1252ToUtf8("B. Orientación"));
        d.SaveScreen("nombre_base");
        for (const char* malo : {"", "E/1"}) {
            d.SetText(IDC_NB_NOMBRE, malo);
            d.ClickCaptionButton(0);
        }
        EXPECT_EQ(cuadros.Texts().size(), 2u) << "both refused with a warning, the dialog still open";
        d.SetText(IDC_NB_NOMBRE, "E12");
        d.ClickCaptionButton(0);
    });
    CNombreBaseDlg nombre;
    nombre.Titulo = "B. Orientación";
    ASSERT_EQ(nombre.DoModal(), IDOK);
    EXPECT_STREQ(nombre.Nombre, "E12");

    dialogos.Expect(IDD_SELECCIONA_ANGULO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SA_TEXTO_LECTURAS), platform::Cp1252ToUtf8("123.457 (según Lecturas)"));
        d.SaveScreen("angulo_a_enviar");
        d.ClickCaptionButton(0);
    });
    CSeleccionaAnguloDlg angulo;
    angulo.FijarAngulos(123.4567, 300.0);
    ASSERT_EQ(angulo.DoModal(), IDOK);
    EXPECT_EQ(angulo.AnguloElegido, 123.4567);
}

TEST_F(Biseccion, WorkInformationWithoutAStationShowsDashesAndStillTheInstrument)
{
    BaseActual[0] = '\0';
    dialogos.Expect(IDD_INFO_TRABAJO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_IT_BASE), "No Estacionado");
        for (int id : {IDC_IT_ALTURA_APARATO, IDC_IT_ALTURA_JALON, IDC_IT_CORRECCION, IDC_IT_ESCALA})
            EXPECT_EQ(d.Text(id), "-");
        EXPECT_EQ(d.Text(IDC_IT_CTE_PRISMA), "0.000");
        EXPECT_NE(d.Text(IDC_IT_TOL_LONGITUDINAL), "");
        d.SaveScreen("informacion_trabajo");
        d.Click(IDOK);
    });
    CInfoTrabajoDlg info;
    EXPECT_EQ(info.DoModal(), IDOK);
}

} // namespace
} // namespace ostrel::testing
