// The resection dialog: readings offered from the field book, the moves
// between the observed list and the calculation with their recomputations,
// the per-base marks, and an end-to-end resection on three bases of the
// project of tests/fixtures/estacion/ measured with the simulated instrument.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "ProyectoOrientacion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "data/ListadosSeleccion.h"
#include "instrument/CIntInvConfDlg.h"
#include "instrument/CIntInversaNueva.h"
#include "instrument/CIntInversaResDlg.h"
#include "instrument/CIntInvesaEntradaDlg.h"
#include "instrument/CInterInvDlg.h"
#include "instrument/CInterInvProyeccDlg.h"
#include "instrument/ProyeccionInversa.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FocoTeclado.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// A disk that takes files up to `bytes` long, while it lives.
class DiscoLleno {
public:
    explicit DiscoLleno(std::size_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &antes);
        senal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes;
        limite.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoLleno()
    {
        ::setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, senal);
    }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    rlimit antes {};
    void (*senal)(int) = SIG_DFL;
};

// The unknown station and what the fixture's bases look like from it.
struct Estacion {
    double x, y, z, alturaAparato;
};
const Estacion NUEVA {445180.000, 4480300.000, 653.000, 1.500};
constexpr double ALTURA_JALON_INTERSECCION_INVERSA = 1.8;
constexpr double DESFASE = 50.0;  // circle reading minus azimuth, gon

const sim::PuntoPrisma E1_INTERSECCION_INVERSA {"E1", 445120.350, 4480210.720, 652.318};
const sim::PuntoPrisma E2 {"E2", 445318.905, 4480335.164, 655.902};
const sim::PuntoPrisma R1 {"R1", 445250.120, 4480412.480, 658.045};

constexpr double RO = 200.0 / M_PI;  // gon per radian

// An exact reading from NUEVA to `b`: horizontal circle, zenith angle and
// horizontal distance, from plane trigonometry.
struct Lectura {
    double hz, v, d;
};
Lectura LeerDesdeNueva(const sim::PuntoPrisma& b)
{
    const double dx = b.x - NUEVA.x, dy = b.y - NUEVA.y;
    double az = std::atan2(dx, dy) * RO;
    const double d = std::hypot(dx, dy);
    const double dh = (b.z + ALTURA_JALON_INTERSECCION_INVERSA) - (NUEVA.z + NUEVA.alturaAparato);
    return {std::fmod(az + DESFASE + 800.0, 400.0), 100.0 - std::atan(dh / d) * RO, d};
}

std::string LineaE(const sim::PuntoPrisma& b)
{
    const Lectura l = LeerDesdeNueva(b);
    char texto[160];
    std::snprintf(texto, sizeof texto, "E %s %0.4lf %0.4lf %0.4lf %0.3lf\n", b.nombre.c_str(), l.hz, l.v, l.d,
                  ALTURA_JALON_INTERSECCION_INVERSA);
    return texto;
}

double Numero(const std::string& texto) { return std::atof(texto.c_str()); }

// The resection on station "EN" of a project whose field book ends with that
// set-up and, when asked, readings to E1, E2 and R1 and an angles-only one to R2.
class InterseccionInversa : public EquipoSimulado {
protected:
    void Abrir(bool conLecturas)
    {
        // After the catalogues are in place: making a project names its files.
        proyecto = std::make_unique<ProyectoOrientacion>();
        std::string lineas = "\nS EN 1.500 0.0000\n";
        if (conLecturas)
            lineas += LineaE(E1_INTERSECCION_INVERSA) + LineaE(E2) + LineaE(R1) + "E R2 12.3456 100.1000 - 1.800\n";
        platform::AppendFileContents(proyecto->libreta, lineas);
        std::strcpy(BaseActual, "EN");
        AlturaAparato = NUEVA.alturaAparato;
        ProyeccionUTMInversa = 0;
        EscalaInversa = 1.0;
        HusoInversa = 30;
    }

    std::unique_ptr<ProyectoOrientacion> proyecto;
};

TEST_F(InterseccionInversa, MovesRecomputeAndKeepTheListsConsistent)
{
    Abrir(true);
    cuadros.answers.push_back(IDYES);  // use the readings found in the field book
    ConfiguracionActual.mostrarBarraEstado = 1;
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_IIP_PLANAS));
        EXPECT_EQ(d.Text(IDC_IIP_ESCALA), "1.0000000");
        EXPECT_EQ(d.Text(IDC_IIP_HUSO), "30");
        EXPECT_FALSE(d.Enabled(IDC_IIP_HUSO));
        d.SaveScreen("inversa_proyeccion");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_INT_INV_CONF, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_IIC_BASE), "Base: R1");
        EXPECT_TRUE(d.Checked(IDC_IIC_PLANIMETRIA));
        EXPECT_TRUE(d.Checked(IDC_IIC_ALTIMETRIA));
        d.Click(IDC_IIC_ALTIMETRIA);
        d.SaveScreen("inversa_configurar_base");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_INTER_INVERSA, [this](DialogDriver& d) {
        EXPECT_EQ(ConfiguracionActual.mostrarBarraEstado, 0) << "no status poller while open";
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "E2", "R1", "R2")) << "bases-file order";
        EXPECT_EQ(d.Text(IDC_II_ESTACION), platform::Cp1252ToUtf8("Estación: EN  Alt. aparato: 1.500"));

        // The angles-only reading first, then E1: two bases, but one without
        // distance, so E1 stays out.
        d.SelectCell(IDC_II_VISADAS, 3, 0);
        d.Click(IDC_II_PASAR);
        EXPECT_EQ(d.Text(IDC_II_X), "");
        d.SelectCell(IDC_II_VISADAS, 0, 0);
        d.Click(IDC_II_PASAR);
        EXPECT_THAT(cuadros.Texts().back(), LeeMensaje(2, 6, 47));
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "E2", "R1"));
        // R2 back out, E1 and E2 in: the two-base closed form, method fixed.
        d.SelectCell(IDC_II_CALCULO, 0, 0);
        d.Click(IDC_II_QUITAR);
        d.SelectCell(IDC_II_VISADAS, 0, 0);
        d.Click(IDC_II_PASAR);
        EXPECT_EQ(d.Text(IDC_II_X), "");
        d.SelectCell(IDC_II_VISADAS, 0, 0);
        d.Click(IDC_II_PASAR);
        EXPECT_NEAR(Numero(d.Text(IDC_II_X)), NUEVA.x, 0.0015);
        EXPECT_NEAR(Numero(d.Text(IDC_II_Y)), NUEVA.y, 0.0015);
        EXPECT_NEAR(Numero(d.Text(IDC_II_Z)), NUEVA.z, 0.0015);
        EXPECT_NEAR(Numero(d.Text(IDC_II_CORRECCION)), 400.0 - DESFASE, 0.0002);
        EXPECT_FALSE(d.Enabled(IDC_II_METODO));
        // R1 by a double click: three bases, least squares, method back.
        d.DoubleClick(IDC_II_VISADAS, 0);
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("R2"));
        EXPECT_TRUE(d.Enabled(IDC_II_METODO));
        EXPECT_NEAR(Numero(d.Text(IDC_II_X)), NUEVA.x, 0.0015);
        EXPECT_NEAR(Numero(d.Text(IDC_II_Y)), NUEVA.y, 0.0015);
        EXPECT_EQ(d.Text(IDC_II_ECM_X), "0.000");
        EXPECT_EQ(d.Text(IDC_II_ESCALA), "1.0000000");
        // R1 out of the height solution: its dZ cell empties.
        d.DoubleClick(IDC_II_CALCULO, 2);
        d.SaveScreen("inversa_tres_bases");
        auto* dlg = dynamic_cast<CInterInvDlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->marcasCalculo[2].altimetria, 0);
        EXPECT_EQ(dlg->marcasCalculo[2].planimetria, 1);
        // All out: nothing computed, everything observed again.
        d.Click(IDC_II_QUITAR_TODAS);
        EXPECT_EQ(d.Text(IDC_II_X), "");
        EXPECT_EQ(d.Items(IDC_II_VISADAS).size(), 4u);
        d.Click(IDC_II_CANCELAR);
    });
    const std::string bases = ProyectoPrueba::Leer(proyecto->bases);
    const std::string libreta = proyecto->Libreta();
    AbrirInterseccionInversa();
    EXPECT_EQ(ConfiguracionActual.mostrarBarraEstado, 1) << "put back";
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto->bases), bases) << "a cancelled resection stores nothing";
    EXPECT_EQ(proyecto->Libreta(), libreta);
    EXPECT_EQ(EstacionEstablecida, 0);
}

// ">" and "<" move the highlighted base, however the highlight got there.
TEST_F(InterseccionInversa, TheHighlightedBaseIsTheOneMoved)
{
    Abrir(true);
    cuadros.answers.push_back(IDYES);
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
    dialogos.Expect(IDD_INTER_INVERSA, [](DialogDriver& d) {
        d.Select(IDC_II_VISADAS, 0);
        Enfocar(d, IDC_II_VISADAS);
        d.PressKey(VK_DOWN);
        d.PressKey(VK_DOWN);
        d.Click(IDC_II_PASAR);
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "E2", "R2"));
        d.Select(IDC_II_VISADAS, 0);
        Enfocar(d, IDC_II_VISADAS);
        d.PressKey(VK_DOWN);
        d.Click(IDC_II_PASAR);
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "R2"));
        ASSERT_EQ(d.Items(IDC_II_CALCULO).size(), 2u);
        d.Select(IDC_II_CALCULO, 0);
        Enfocar(d, IDC_II_CALCULO);
        d.PressKey(VK_END);
        d.Click(IDC_II_QUITAR);
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "R2", "E2"));
        d.Click(IDC_II_CANCELAR);
    });
    AbrirInterseccionInversa();
}

// A base of "Visadas" tapped and the arrow keys typed at once, before the
// program has taken them: the keys move the highlight from the tapped base,
// and ">" moves the base they reached.
TEST_F(InterseccionInversa, ATappedListTakesTheArrowKeysTypedAtOnce)
{
    Abrir(true);
    cuadros.answers.push_back(IDYES);
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
    dialogos.Expect(IDD_INTER_INVERSA, [](DialogDriver& d) {
        struct Caso {
            const char* tocada;
            std::vector<UINT> teclas;
            const char* pasada;
            std::vector<std::string> quedan;
        };
        const Caso casos[] = {
            {"E1", {VK_DOWN, VK_DOWN}, "R1", {"E1", "E2", "R2"}},
            {"R2", {VK_UP}, "E2", {"E1", "R2"}},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tocada);
            for (UINT tecla : c.teclas)
                d.QueueKey(IDC_II_VISADAS, tecla);
            d.Select(IDC_II_VISADAS, c.tocada);
            const std::vector<std::string> antes = d.Items(IDC_II_VISADAS);
            const auto pasada = std::find(antes.begin(), antes.end(), c.pasada) - antes.begin();
            EXPECT_TRUE(d.WaitUntil([&] { return d.Selected(IDC_II_VISADAS) == pasada; }, 2000));
            d.Click(IDC_II_PASAR);
            EXPECT_EQ(d.Items(IDC_II_VISADAS), c.quedan);
        }
        d.Click(IDC_II_CANCELAR);
    });
    AbrirInterseccionInversa();
}

// The measured bases have the keys as the dialog opens: End, then ">".
TEST_F(InterseccionInversa, TheMeasuredBasesHaveTheKeysWhenItOpens)
{
    Abrir(true);
    cuadros.answers.push_back(IDYES);
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
    dialogos.Expect(IDD_INTER_INVERSA, [](DialogDriver& d) {
        EXPECT_TRUE(EsperarFoco(d, IDC_II_VISADAS));
        d.PressKey(VK_END);
        d.PressKey(VK_UP);
        d.Click(IDC_II_PASAR);
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "E2", "R2"));
        d.Click(IDC_II_CANCELAR);
    });
    AbrirInterseccionInversa();
}

TEST_F(InterseccionInversa, ResectionOnThreeMeasuredBasesSetsUpAndOrientsTheStation)
{
    ASSERT_NO_FATAL_FAILURE(Arrancar({"EN", NUEVA.x, NUEVA.y, NUEVA.z}, NUEVA.alturaAparato, DESFASE));
    Abrir(false);
    {
        auto bloqueo = simulador.Bloquear();
        for (const auto& b : {E1_INTERSECCION_INVERSA, E2, R1})
            simulador.Modelo().sitio.push_back({b.nombre, b.x, b.y, b.z + ALTURA_JALON_INTERSECCION_INVERSA});
    }
    static const sim::PuntoPrisma* elegida = nullptr;
    FijarListadoBases([](const char* ruta, Bse_t* base) {
        return LeerBasePorNombre(*base, ruta, elegida->nombre.c_str(), 1);
    });
    dialogos.SetTimeout(20000);
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
    // E1 is measured twice: the second reading would replace the first.
    for (const sim::PuntoPrisma* b : {&E1_INTERSECCION_INVERSA, &E2, &R1, &E1_INTERSECCION_INVERSA}) {
        dialogos.Expect(IDD_INT_INVERSA_NUEVA, [this, b](DialogDriver& d) {
            elegida = b;
            d.Click(IDC_IIN_ELEGIR_BASE);
            EXPECT_EQ(d.Text(IDC_IIN_BASE), b->nombre);
            {
                auto bloqueo = simulador.Bloquear();
                sim::ModeloInstrumento& m = simulador.Modelo();
                for (const auto& p : m.sitio)
                    if (p.nombre == b->nombre)
                        m.ApuntarA(p);
            }
            d.SetText(IDC_IIN_JALON, "1.800");
            d.Click(IDC_IIN_MEDIR);
            EXPECT_NE(d.Text(IDC_IIN_DISTANCIA), "");
            if (b == &R1)
                d.SaveScreen("inversa_nueva_base");
            AceptarTitulo(d);
        });
    }
    dialogos.Expect(IDD_INTER_INVERSA, [this](DialogDriver& d) {
        EXPECT_TRUE(d.Items(IDC_II_VISADAS).empty());
        for (int i = 0; i < 3; ++i)
            d.Click(IDC_II_LECTURA);
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "E2", "R1"));
        const std::size_t antes = cuadros.shown.size();
        d.Click(IDC_II_LECTURA);
        ASSERT_EQ(cuadros.shown.size(), antes + 1);
        EXPECT_EQ(cuadros.shown.back().text, LeeMensaje(2, 9, 59));
        EXPECT_EQ(cuadros.DefaultAnswer(antes), IDNO) << "Return keeps the reading taken first";
        EXPECT_THAT(d.Items(IDC_II_VISADAS), ElementsAre("E1", "E2", "R1"));
        d.Click(IDC_II_PASAR_TODAS);
        EXPECT_NEAR(Numero(d.Text(IDC_II_X)), NUEVA.x, 0.002);
        EXPECT_NEAR(Numero(d.Text(IDC_II_Y)), NUEVA.y, 0.002);
        EXPECT_NEAR(Numero(d.Text(IDC_II_Z)), NUEVA.z, 0.003);
        d.SaveScreen("inversa_simulada");
        AceptarTitulo(d);
    });
    AbrirInterseccionInversa();
    FijarListadoBases(nullptr);

    // The station is a base now, and the instrument's circle reads azimuths.
    Bse_t en;
    ASSERT_EQ(LeerBasePorNombre(en, proyecto->bases.c_str(), "EN", 1), 1);
    EXPECT_NEAR(en.x, NUEVA.x, 0.002);
    EXPECT_NEAR(en.y, NUEVA.y, 0.002);
    EXPECT_STREQ(BaseActual, "EN");
    EXPECT_EQ(EstacionEstablecida, 1);
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_NEAR(EstacionX, NUEVA.x, 0.002);
    simulador.EsperarReposo();
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        EXPECT_NEAR(m.LecturaHorizontal(), m.azimut, 0.001) << "oriented to grid azimuths";
    }
    // Three "E" lines from the base readings; the set-up already ends the
    // field book's stations, so no second station line.
    const std::string nuevas = proyecto->LineasNuevasLibreta();
    EXPECT_EQ(nuevas.find("\nS ", 2), std::string::npos) << nuevas;
    EXPECT_NE(nuevas.find("E R1 "), std::string::npos) << nuevas;
    EXPECT_EQ(proyecto->UltBase(), "EN\n0.0000\n1.500\n");
}

// A station already a base of the project, on a disk that takes the bases
// file without it but not with its new coordinates: the base is replaced in
// one rewrite, which the disk refuses, so the file keeps the base as it was
// and the user is told; the resection stays open.
TEST_F(InterseccionInversa, AReplacedBaseTheDiskCannotTakeLeavesTheBasesFileAsItWas)
{
    Abrir(true);
    platform::AppendFileContents(proyecto->bases, "EN 1.000 2.000 3.000 1.00000000 pilar\n");
    const std::string bases = ProyectoPrueba::Leer(proyecto->bases);
    cuadros.answers = {IDYES, IDYES};  // the field book's readings; replace EN
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
    dialogos.Expect(IDD_INTER_INVERSA, [&](DialogDriver& d) {
        for (int i = 0; i < 3; ++i)
            d.DoubleClick(IDC_II_VISADAS, 0);
        ASSERT_NE(d.Text(IDC_II_X), "");
        {
            DiscoLleno lleno(bases.size() - 1);
            AceptarTitulo(d);
        }
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
        CancelarTitulo(d);
    });
    AbrirInterseccionInversa();
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto->bases), bases) << "byte for byte";
    ASSERT_EQ(cuadros.Texts().size(), 3u) << "one box for the failed write";
    EXPECT_EQ(cuadros.Texts()[2], FormatearMensaje(2, 8, 110, proyecto->bases));
    EXPECT_EQ(EstacionEstablecida, 0) << "no station set up";
    EXPECT_EQ(proyecto->UltBase().find("SIN ORIENTAR"), std::string::npos) << "the set-up before stands";
}

TEST(LineaLecturaNuevaBase, AnglesOnlyReadingsHaveADashForTheDistance)
{
    EXPECT_EQ(LineaLecturaNuevaBase("B7", 12.5, 99.25, 0.0, 1.8), "E B7 12.5000 99.2500 - 1.800\n");
    EXPECT_EQ(LineaLecturaNuevaBase("B7", 12.5, 99.25, 84.51234, 1.8), "E B7 12.5000 99.2500 84.5123 1.800\n");
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// The base reading against the recording driver: a failed reading after a
// good one, and a field book that cannot take the line.
class NuevaBaseInversa : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(Conectar());
        PrepararReduccionSimple();
        proyecto = std::make_unique<ProyectoOrientacion>();
        FijarListadoBases([](const char* ruta, Bse_t* base) { return LeerBasePorNombre(*base, ruta, "E2", 1); });
    }
    void TearDown() override
    {
        FijarListadoBases(nullptr);
        EntornoEquipo::TearDown();
    }

    std::unique_ptr<ProyectoOrientacion> proyecto;
    ScriptedDialogs dialogos;
};

TEST_F(NuevaBaseInversa, AFailedReadingKeepsTheLastGoodOneForTheFieldBook)
{
    guion.Responder("LecturaCompleta", Lectura(123.4567, 99.5, 84.512));
    guion.Responder("LecturaCompleta", Fallo());
    dialogos.Expect(IDD_INT_INVERSA_NUEVA, [](DialogDriver& d) {
        d.Click(IDC_IIN_ELEGIR_BASE);
        d.SetText(IDC_IIN_JALON, "1.650");
        d.Click(IDC_IIN_MEDIR);
        d.Click(IDC_IIN_MEDIR);
        AceptarTitulo(d);
    });
    CIntInversaNueva nueva;
    std::strcpy(nueva.nombreEstacion, "EN");
    EXPECT_EQ(nueva.DoModal(), 1);
    EXPECT_EQ(proyecto->LineasNuevasLibreta(), "E E2 123.4567 99.5000 84.5120 1.650\n");
}

// The pair of the title-bar pop-up: two readings on face I leave the last
// good reading for the field book; a pair on both faces replaces it.
// The angles with the four decimals every other screen shows.
TEST_F(NuevaBaseInversa, TheReadingShowsItsAnglesWithFourDecimals)
{
    guion.Responder("LecturaCompleta", Lectura(100.0002, 99.2363, 84.512));
    dialogos.Expect(IDD_INT_INVERSA_NUEVA, [](DialogDriver& d) {
        d.Click(IDC_IIN_ELEGIR_BASE);
        d.SetText(IDC_IIN_JALON, "1.650");
        d.Click(IDC_IIN_MEDIR);
        EXPECT_EQ(d.Text(IDC_IIN_HORIZONTAL), "Horizontal: 100.0002");
        EXPECT_EQ(d.Text(IDC_IIN_VERTICAL), "Vertical: 99.2363");
        EXPECT_EQ(d.Text(IDC_IIN_DISTANCIA), "Distancia: 84.512");
        d.SaveScreen("inversa_nueva_base_lectura");
        CancelarTitulo(d);
    });
    CIntInversaNueva nueva;
    std::strcpy(nueva.nombreEstacion, "EN");
    EXPECT_EQ(nueva.DoModal(), 2);
}

// A pole of 0 m with a prism (a restart whose last-station file had no pole)
// is asked about before a base is read: No reads nothing, and the next
// reading asks again; a pole typed is not asked about.
TEST_F(NuevaBaseInversa, APoleOfZeroIsAskedAboutBeforeABaseIsRead)
{
    ConfiguracionActual.lecturaConPrisma = 1;
    AlturaPrisma = 0.0;
    guion.Responder("LecturaCompleta", Lectura(100.0002, 99.2363, 84.512));
    cuadros.answers = {IDNO, IDNO};
    dialogos.Expect(IDD_INT_INVERSA_NUEVA, [](DialogDriver& d) {
        d.Click(IDC_IIN_ELEGIR_BASE);
        EXPECT_EQ(d.Text(IDC_IIN_JALON), "0.000");
        d.Click(IDC_IIN_MEDIR);
        d.Click(IDC_IIN_MEDIR);
        EXPECT_EQ(d.Text(IDC_IIN_DISTANCIA), "");
        d.SetText(IDC_IIN_JALON, "1.650");
        d.Click(IDC_IIN_MEDIR);
        EXPECT_EQ(d.Text(IDC_IIN_DISTANCIA), "Distancia: 84.512");
        CancelarTitulo(d);
    });
    CIntInversaNueva nueva;
    std::strcpy(nueva.nombreEstacion, "EN");
    nueva.DoModal();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>(2, LeeMensaje(3, 6, 16)));
    EXPECT_EQ(LlamadasA("LecturaCompleta"), 1) << "one reading, after the pole was typed";
}

TEST_F(NuevaBaseInversa, AFacePairOnOneFaceKeepsTheLastGoodReading)
{
    guion.ResponderSiempre("EsRobotizada", Fallo());
    guion.Responder("LecturaCompleta", Lectura(123.4567, 99.5, 84.512));
    guion.Responder("LecturaCompleta", Lectura(123.4567, 99.5, 84.512));
    guion.Responder("LecturaCompleta", Lectura(123.4569, 99.5002, 84.514));
    guion.Responder("LecturaCompleta", Lectura(123.4567, 99.5, 84.512));
    guion.Responder("LecturaCompleta", Lectura(323.4569, 300.4998, 84.514));
    std::string libreta;
    dialogos.Expect(IDD_INT_INVERSA_NUEVA, [&](DialogDriver& d) {
        d.Click(IDC_IIN_ELEGIR_BASE);
        d.SetText(IDC_IIN_JALON, "1.650");
        d.Click(IDC_IIN_MEDIR);
        LecturaDobleCirculoNuevaBase(&d.Dialog(), 0);
        ASSERT_FALSE(cuadros.Texts().empty());
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(2, 10, 56));
        AceptarTitulo(d);
        libreta = proyecto->LineasNuevasLibreta();
    });
    CIntInversaNueva nueva;
    std::strcpy(nueva.nombreEstacion, "EN");
    EXPECT_EQ(nueva.DoModal(), 1);
    EXPECT_EQ(libreta, "E E2 123.4567 99.5000 84.5120 1.650\n");

    dialogos.Expect(IDD_INT_INVERSA_NUEVA, [&](DialogDriver& d) {
        d.Click(IDC_IIN_ELEGIR_BASE);
        LecturaDobleCirculoNuevaBase(&d.Dialog(), 0);
        AceptarTitulo(d);
    });
    CIntInversaNueva otra;
    std::strcpy(otra.nombreEstacion, "EN");
    EXPECT_EQ(otra.DoModal(), 1);
    EXPECT_EQ(proyecto->LineasNuevasLibreta(), libreta + "E E2 123.4568 99.5001 84.5130 1.650\n");
}

TEST_F(NuevaBaseInversa, AFieldBookThatCannotTakeTheReadingIsReportedAndTheDialogStays)
{
    guion.Responder("LecturaCompleta", Lectura(10.0, 100.0, 25.0));
    // A folder where the field book should be: nothing can be appended.
    ASSERT_EQ(std::remove(proyecto->libreta.c_str()), 0);
    ASSERT_TRUE(platform::CreateFolder(proyecto->libreta));
    dialogos.Expect(IDD_INT_INVERSA_NUEVA, [this](DialogDriver& d) {
        d.Click(IDC_IIN_ELEGIR_BASE);
        d.SetText(IDC_IIN_JALON, "1.650");
        d.Click(IDC_IIN_MEDIR);
        AceptarTitulo(d);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 53)));
        CancelarTitulo(d);
    });
    CIntInversaNueva nueva;
    std::strcpy(nueva.nombreEstacion, "EN");
    EXPECT_EQ(nueva.DoModal(), 2);
}

TEST_F(NuevaBaseInversa, TheStationItselfCannotBeItsOwnBase)
{
    dialogos.Expect(IDD_INT_INVERSA_NUEVA, [this](DialogDriver& d) {
        d.Click(IDC_IIN_ELEGIR_BASE);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 54)));
        EXPECT_EQ(d.Text(IDC_IIN_BASE), "");
        AceptarTitulo(d);
    });
    CIntInversaNueva nueva;
    std::strcpy(nueva.nombreEstacion, "e2");
    EXPECT_EQ(nueva.DoModal(), 2) << "no base, no reading: treated as cancelled";
}


TEST_F(NuevaBaseInversa, StationEntryNeedsANameAndHandsTheHeightTypedToTheResection)
{
    AlturaAparato = 1.62;
    dialogos.Expect(IDD_INT_INV_ENTRADA, [this](DialogDriver& d) {
        d.SaveScreen("inversa_entrada");
        d.SetText(IDC_IIE_NOMBRE, "");
        AceptarTitulo(d);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(3, 9, 48)));
        d.SetText(IDC_IIE_NOMBRE, "EN");
        d.SetText(IDC_IIE_ALTURA, "1.5");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
    dialogos.Expect(IDD_INTER_INVERSA, [](DialogDriver& d) {
        EXPECT_DOUBLE_EQ(AlturaAparato, 1.5);
        EXPECT_DOUBLE_EQ(dynamic_cast<CInterInvDlg&>(d.Dialog()).alturaAparato, 1.5);
        CancelarTitulo(d);
    });
    CIntInvesaEntradaDlg entrada;
    EXPECT_EQ(entrada.DoModal(), 2) << "the resection was cancelled";
    EXPECT_DOUBLE_EQ(AlturaAparato, 1.62) << "no set-up: the station keeps its height";
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_INT_INV_ENTRADA, IDD_INTER_INV_PROYECCION, IDD_INTER_INVERSA));
}

TEST_F(NuevaBaseInversa, ResultScaleIsChosenAndCheckedBeforeTheStationIsStored)
{
    std::strcpy(BaseActual, "EN");
    guion.Responder("LecturaAngular", Lectura(50.0, 100.0, 0.0));
    dialogos.Expect(IDD_INT_INVERSA_RESULTADO, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_IIR_ESCALA), "0.999600");
        d.SaveScreen("inversa_resultado");
        d.Click(IDC_IIR_PLANAS);
        EXPECT_EQ(d.Text(IDC_IIR_ESCALA), "1.000000");
        d.SetText(IDC_IIR_ESCALA, "1.2");
        d.ClickCaptionButton(0);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 56)));
        d.Click(IDC_IIR_ANAMORFOSIS);
        d.ClickCaptionButton(0);
    });
    CIntInversaResDlg resultado;
    resultado.FijarDatos(Punto3D{445180.0, 4480300.0, 653.0}, 0.9996, 1.0002, 50.0, 1.5);
    EXPECT_EQ(resultado.DoModal(), IDOK);
    Bse_t en;
    ASSERT_EQ(LeerBasePorNombre(en, proyecto->bases.c_str(), "EN", 1), 1);
    EXPECT_DOUBLE_EQ(en.factorEscala, 1.0002);
    EXPECT_DOUBLE_EQ(FactorEscala, 1.0002);
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_THAT(Argumentos("OrientaAparato"), ElementsAre(ElementsAre("50.0000")));
}

// A station set up on a base of the project: the result replaces the base's
// coordinates and scale, and keeps what the crew wrote of the mark.
TEST_F(NuevaBaseInversa, AStationOnABaseReplacesItsCoordinatesAndKeepsItsDescription)
{
    std::strcpy(BaseActual, "E1");
    guion.Responder("LecturaAngular", Lectura(50.0, 100.0, 0.0));
    dialogos.Expect(IDD_INT_INVERSA_RESULTADO, [](DialogDriver& d) { d.ClickCaptionButton(0); });
    CIntInversaResDlg resultado;
    resultado.FijarDatos(Punto3D{445120.352, 4480210.719, 652.320}, 0.9996, 1.0002, 50.0, 1.5);
    EXPECT_EQ(resultado.DoModal(), IDOK);
    Bse_t e1;
    ASSERT_EQ(LeerBasePorNombre(e1, proyecto->bases.c_str(), "E1", 1), 1);
    EXPECT_DOUBLE_EQ(e1.x, 445120.352);
    EXPECT_DOUBLE_EQ(e1.factorEscala, 0.9996);
    EXPECT_STREQ(e1.texto, "clavo en bordillo");
}

// The same on a disk that takes the bases file without E1 but not with it:
// the one rewrite is refused, the file keeps E1 as it was, and the user is
// told. No station is set up on coordinates the file does not hold: the
// dialog stays, nothing is sent to the instrument, the station is as it
// was, and the last station's file says it is not oriented, so that a
// restart asks for an orientation rather than trusting E1's old place.
TEST_F(NuevaBaseInversa, AStationOnABaseTheDiskCannotTakeLeavesTheBasesFileAsItWas)
{
    std::strcpy(BaseActual, "E1");
    EstacionX = 1.0;
    EstacionOrientada = 1;
    FactorEscala = 1.0;
    guion.Responder("LecturaAngular", Lectura(50.0, 100.0, 0.0));
    const std::string bases = ProyectoPrueba::Leer(proyecto->bases);
    platform::ReplaceFileContents(proyecto->carpeta + "ultBase.txt", "E1\n0.0000\n1.550\n1.800\n");
    dialogos.Expect(IDD_INT_INVERSA_RESULTADO, [&](DialogDriver& d) {
        {
            DiscoLleno lleno(bases.size() - 1);
            d.ClickCaptionButton(0);
        }
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays";
        d.PressKey(VK_ESCAPE);
    });
    CIntInversaResDlg resultado;
    resultado.FijarDatos(Punto3D{445120.352, 4480210.719, 652.320}, 0.9996, 1.0002, 50.0, 1.5);
    EXPECT_EQ(resultado.DoModal(), IDCANCEL);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto->bases), bases) << "byte for byte";
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(2, 8, 110, proyecto->bases)))
        << "one box, no success after it";
    EXPECT_THAT(Argumentos("OrientaAparato"), ::testing::IsEmpty());
    EXPECT_DOUBLE_EQ(EstacionX, 1.0);
    EXPECT_DOUBLE_EQ(FactorEscala, 1.0);
    EXPECT_EQ(proyecto->UltBase(), "E1\n0.0000\n1.550\n1.800\nSIN ORIENTAR\n");
}

} // namespace
} // namespace ostrel::testing
