// The slope-control stake-out fed with readings worked out by hand: a
// station 10 m west of a straight alignment running north, no instrument
// needed for the comparison itself. The design offsets, elevations and
// guidance figures below come from the manual section's geometry, not from
// the program.
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/FicheroResultados.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ObraCarretera.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string TextoPkEsperado(double pk) { return FormatearTexto("%s %0.3lf", LeeMensaje(1, 4, 50), pk); }
std::string GuiaEsperada(double s, int numero, double diferencia)
{
    return FormatearTexto("%s  %s  %s", LeeMensaje(2, 9, 228), FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, 225), s),
                          numero == 229 ? std::string(LeeMensaje(2, 9, 229))
                                        : FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, numero), diferencia));
}
std::string CotaEsperada(double z, double zd, const char* sufijo)
{
    return FormatearTexto("%s %0.2lf  %s%s %0.2lf", LeeMensaje(1, 4, 41), z, "dZ", sufijo, zd - z);
}
// Beyond the section's end the sections give no design elevation.
std::string CotaSinReferencia(double z) { return FormatearTexto("%s %0.2lf", LeeMensaje(1, 4, 41), z); }

class ControlTalud : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        EstacionarEnObra();
        obra = std::make_unique<ObraCarretera>();
        obra->Transversales("terreno.tra", "20.000 -6.000 99.000 PIE\n20.000 6.000 99.000 PIE\n");
        resultados = obra->Fichero("obra.res", "");
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", resultados.c_str());
    }
    void TearDown() override
    {
        RutaResultados[0] = '\0';
        obra.reset();
        EntornoEquipo::TearDown();
    }

    // A manual section: axis at 100.000, platform 1.0 wide each side, slope
    // 0.667 (cut) or -0.667 (fill): slope ends at +-1.5, 0.5 / 0.667 above or
    // below the platform.
    static AjustesControlTalud_t Manual(double talud, const char* codigo = "")
    {
        AjustesControlTalud_t a;
        a.manual = 1;
        a.cotaEje = 100.0;
        a.anchoPlataforma = 1.0;
        a.talud = talud;
        std::snprintf(a.codigo, sizeof a.codigo, "%s", codigo);
        return a;
    }

    // The result lines emptied, as before any comparison.
    static void EscribirVacio(DialogDriver& d)
    {
        for (int id : {IDC_RC_PK, IDC_RC_GUIA, IDC_RC_COTA})
            d.Dialog().SetDlgItemText(id, "");
    }

    static void Medir(CReplanteoControlEtDlg& dlg, const LecturaJalon& l)
    {
        double d = l.d, hz = l.hz, v = l.v;
        dlg.ControlarTalud(&d, &hz, &v);
    }

    std::unique_ptr<ObraCarretera> obra;
    std::string resultados;
    ScriptedDialogs dialogos;
};

TEST_F(ControlTalud, TheRodIsGuidedOntoTheCutAndTheFillSlope)
{
    struct Caso {
        const char* porque;
        double talud;
        double s, z;             // the rod at chainage 20
        int numero;              // EST 9/226 outwards, 9/227 inwards, 9/229 within
        double diferencia;       // |design offset| vs |rod offset|
        double cotaReferencia;   // design elevation at the rod's offset; SIN_VALOR_REPLANTEO beyond the section
    } casos[] = {
        // Cut: the slope rises 1 m every 0.667 m outwards from offset 1.
        {"cut, rod above the slope end: on the prolongation", 0.667, 3.0, 101.0, 227, 3.0 - 1.667,
         SIN_VALOR_REPLANTEO},
        {"cut, rod short of the slope", 0.667, 1.1, 100.3, 226, 1.0 + 0.3 * 0.667 - 1.1, 100.0 + 0.1 / 0.667},
        {"cut, rod on the slope", 0.667, 1.2, 100.0 + 0.2 / 0.667 + 0.003, 229, 0.0, 100.0 + 0.2 / 0.667},
        // Fill: the slope falls 1 m every 0.667 m outwards from offset -1.
        {"fill, rod beyond the slope", -0.667, -2.0, 99.6, 227, 2.0 - (1.0 + 0.4 * 0.667), SIN_VALOR_REPLANTEO},
        {"fill, rod beyond the slope, inside the section", -0.667, -1.4, 99.6, 227, 1.4 - (1.0 + 0.4 * 0.667),
         100.0 - 0.4 / 0.667},
        {"fill, right side, rod short", -0.667, 1.1, 99.6, 226, 1.0 + 0.4 * 0.667 - 1.1, 100.0 - 0.1 / 0.667},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        CReplanteoControlEtDlg dlg;
        dlg.FijarAjustes(Manual(c.talud));
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
            EXPECT_EQ(dlg.Secciones().puntos.NumElementos(), 21 * 5) << "every 5 m from 0 to 100";
            Medir(dlg, LecturaA(20.0, c.s, c.z));
            EXPECT_EQ(d.Text(IDC_RC_PK), U(TextoPkEsperado(20.0)));
            EXPECT_EQ(d.Text(IDC_RC_GUIA), U(GuiaEsperada(c.s, c.numero, c.diferencia)));
            EXPECT_EQ(d.Text(IDC_RC_COTA), U(c.cotaReferencia == SIN_VALOR_REPLANTEO
                                                 ? CotaSinReferencia(c.z)
                                                 : CotaEsperada(c.z, c.cotaReferencia, "(A.)")));
            EXPECT_NEAR(dlg.PuntoMedido().x, EJE_X0 + c.s, 1e-6);
            EXPECT_NEAR(dlg.PuntoMedido().z, c.z, 1e-6);
            if (c.porque == casos[0].porque)
                d.SaveScreen("control_talud_desmonte");
            if (c.porque == casos[4].porque)
                d.SaveScreen("control_talud_terraplen");
            AceptarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(ControlTalud, ARodOnTheAxisOrOffTheAlignmentIsNotCompared)
{
    CReplanteoControlEtDlg dlg;
    dlg.FijarAjustes(Manual(0.667));
    dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
        struct Caso {
            const char* porque;
            double pk, s;
            std::string aviso;  // empty: compared
        } casos[] = {
            {"0.05 mm right: on the axis", 20.0, 0.00005, LeeMensaje(2, 7, 34)},
            {"0.2 mm right: right", 20.0, 0.0002, ""},
            {"beyond the alignment's end", 130.0, 2.0, LeeMensaje(2, 7, 33)},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.porque);
            cuadros.shown.clear();
            Medir(dlg, LecturaA(c.pk, c.s, 100.0));
            if (c.aviso.empty()) {
                EXPECT_THAT(cuadros.Texts(), IsEmpty());
                EXPECT_NE(d.Text(IDC_RC_GUIA), "");
            } else {
                EXPECT_THAT(cuadros.Texts(), ElementsAre(c.aviso));
                EXPECT_EQ(d.Text(IDC_RC_GUIA), "");
                EXPECT_DOUBLE_EQ(dlg.PkActual(), 0.0) << "back to the first section";
            }
        }
        EXPECT_EQ(d.Text(IDC_RC_PK), "") << "off the alignment: no chainage";
        AceptarTitulo(d);
    });
    dlg.DoModal();
}

TEST_F(ControlTalud, TheReferenceElevationIsTakenAtTheCodeOnTheRodsSideOrOnTheAxis)
{
    struct Caso {
        const char* codigo;
        double s;
        std::string cota;
    } casos[] = {
        {"0", 2.0, CotaEsperada(100.5, 100.0, "(0)")},
        {"99", -2.0, CotaEsperada(100.5, 100.0 + 0.5 / 0.667, "(99)")},
        {"XX", 2.0, FormatearTexto("%s %0.3lf", LeeMensaje(1, 4, 41), 100.5)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        CReplanteoControlEtDlg dlg;
        dlg.FijarAjustes(Manual(0.667, c.codigo));
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
            Medir(dlg, LecturaA(20.0, c.s, 100.5));
            EXPECT_EQ(d.Text(IDC_RC_COTA), U(c.cota));
            AceptarTitulo(d);
        });
        dlg.DoModal();
    }
}

// The results line holds the design point the rod was compared with: its
// own plan position at the design elevation of its offset.
TEST_F(ControlTalud, GrabarRecordsTheRodAgainstItsDesignElevationAndNeedsAReading)
{
    CReplanteoControlEtDlg dlg;
    dlg.FijarAjustes(Manual(0.667));
    dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
        d.Click(IDC_RC_GRABAR);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 8, 43)));
        Medir(dlg, LecturaA(20.0, 1.2, 100.5));
        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
            EXPECT_EQ(dato.Text(IDC_DATO_ETIQUETA), U(LeeMensaje(2, 2, 86)));
            dato.SetText(IDC_DATO_VALOR, "CABEZA");
            AceptarTitulo(dato);
        });
        d.Click(IDC_RC_GRABAR);
        EXPECT_EQ(d.Text(IDC_RC_GUIA), "") << "the lines cleared";
        EXPECT_EQ(dlg.PuntoMedido().x, SIN_VALOR_REPLANTEO);
        AceptarTitulo(d);
    });
    dlg.DoModal();
    Vector<PuntoRes_t> leidos;
    char nota[256] = {}, mensaje[256] = {};
    ASSERT_EQ(LeerFicheroResultados(leidos, resultados.c_str(), nota, mensaje), 1) << ObraCarretera::Leer(resultados);
    ASSERT_EQ(leidos.NumElementos(), 1);
    const PuntoRes_t& r = leidos[0];
    EXPECT_NEAR(r.xMedido, EJE_X0 + 1.2, 0.0005);
    EXPECT_NEAR(r.yMedido, EJE_Y0 + 20.0, 0.0005);
    EXPECT_NEAR(r.zMedido, 100.5, 0.0005);
    EXPECT_STREQ(r.descripcion, "CABEZA");
    EXPECT_EQ(std::string(r.notas), FormatearTexto(LeeMensaje(2, 9, 158), 20.0));
    EXPECT_NEAR(r.xProyecto, EJE_X0 + 1.2, 0.0005);
    EXPECT_NEAR(r.yProyecto, EJE_Y0 + 20.0, 0.0005);
    EXPECT_NEAR(r.zProyecto, 100.0 + 0.2 / 0.667, 0.0005);
    EXPECT_NEAR(r.dx, 0.0, 0.0005);
    EXPECT_NEAR(r.dz, 0.2 / 0.667 - 0.5, 0.0005);
}

// A comparison that fails sends the view back to the first section; what
// Grabar stores is the rod at the chainage it was read at, and a rod read
// without a chainage is nothing to store.
TEST_F(ControlTalud, GrabarAfterAFailedComparisonStoresTheRodAtItsOwnChainageOrNothing)
{
    struct Caso {
        const char* porque;
        double pk, s;
        int aviso;          // EST 7/n of the comparison
        bool grabado;       // a results line stored
    } casos[] = {
        {"on the axis at chainage 20", 20.0, 0.00005, 34, true},
        {"off the alignment after a good reading", 130.0, 2.0, 33, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        platform::ReplaceFileContents(resultados, "");
        CReplanteoControlEtDlg dlg;
        dlg.FijarAjustes(Manual(0.667));
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
            Medir(dlg, LecturaA(40.0, 1.2, 100.5));
            cuadros.shown.clear();
            Medir(dlg, LecturaA(c.pk, c.s, 100.5));
            EXPECT_DOUBLE_EQ(dlg.PkActual(), 0.0) << "the view went back to the first section";
            if (c.grabado) {
                dialogos.Expect(IDD_DATO, [](DialogDriver& dato) { AceptarTitulo(dato); });
                d.Click(IDC_RC_GRABAR);
                EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, c.aviso)));
            } else {
                d.Click(IDC_RC_GRABAR);
                EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, c.aviso), LeeMensaje(2, 8, 43)));
            }
            AceptarTitulo(d);
        });
        dlg.DoModal();
        Vector<PuntoRes_t> leidos;
        char nota[256] = {}, mensaje[256] = {};
        if (!c.grabado) {
            EXPECT_EQ(ObraCarretera::Leer(resultados), "");
            continue;
        }
        ASSERT_EQ(LeerFicheroResultados(leidos, resultados.c_str(), nota, mensaje), 1);
        ASSERT_EQ(leidos.NumElementos(), 1);
        EXPECT_EQ(std::string(leidos[0].notas), FormatearTexto(LeeMensaje(2, 9, 158), c.pk));
        EXPECT_NEAR(leidos[0].yMedido, EJE_Y0 + c.pk, 0.0005);
    }
}

TEST_F(ControlTalud, AnAutomaticManualSectionWithoutVerticalAlignmentClosesTheStakeOut)
{
    AjustesControlTalud_t a = Manual(0.667);
    a.automatico = 1;
    CReplanteoControlEtDlg dlg;
    dlg.FijarAjustes(a);
    dialogos.Allow(IDD_REPLANTEO_CONTROL, [](DialogDriver& d) {
        ADD_FAILURE() << "the stake-out stayed open";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 28)));
}

// Poll cycles: a cycle that read nothing is no reading; five in a row keep
// the point, the sixth clears it; a reading resets the count, which starts
// at 0 for every dialog whatever the last one left.
TEST_F(ControlTalud, PollCyclesWithoutAReadingClearThePointAtTheSixth)
{
    LecturasFallidasControl = 5;
    CReplanteoControlEtDlg dlg;
    dlg.FijarAjustes(Manual(0.667));
    dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
        std::shared_ptr<EstadoLinea> linea = dlg.Linea();
        const auto ciclo = [&](const LecturaJalon& l) {
            linea->ultimaDistancia = l.d;
            linea->ultimoHorizontal = l.hz;
            linea->ultimoVertical = l.v;
            std::thread([&] { CReplanteoControlEtDlg::ActualizarLecturaContinua(&dlg); }).join();
            platform::ProcessEventsUntil(nullptr, 20);
        };
        const LecturaJalon nada{0.0, 0.0, 0.0};
        // Measured with Medir; then misses, the last dialog's five not
        // counted in.
        Medir(dlg, LecturaA(20.0, 3.0, 101.0));
        for (int i = 1; i <= 5; ++i) {
            ciclo(nada);
            EXPECT_NE(dlg.PuntoMedido().x, SIN_VALOR_REPLANTEO) << i << " misses keep the point";
        }
        ciclo(nada);
        EXPECT_EQ(dlg.PuntoMedido().x, SIN_VALOR_REPLANTEO) << "the sixth clears it";
        // A poll cycle's reading is compared and starts the count again; a
        // negative distance is a miss.
        EscribirVacio(d);
        ciclo(LecturaA(20.0, 3.0, 101.0));
        EXPECT_EQ(d.Text(IDC_RC_PK), U(TextoPkEsperado(20.0)));
        for (int i = 1; i <= 5; ++i)
            ciclo(LecturaJalon{-1.0, 100.0, 100.0});
        EXPECT_NE(dlg.PuntoMedido().x, SIN_VALOR_REPLANTEO) << "the reading started the count again";
        ciclo(nada);
        EXPECT_EQ(dlg.PuntoMedido().x, SIN_VALOR_REPLANTEO);
        AceptarTitulo(d);
    });
    dlg.DoModal();
}

// A poll cycle's comparison that arrives while Medir's is still showing its
// message box waits for nothing and changes nothing: it is dropped.
TEST_F(ControlTalud, AComparisonNeverRunsInsideAnother)
{
    CReplanteoControlEtDlg dlg;
    dlg.FijarAjustes(Manual(0.667));
    dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
        std::shared_ptr<EstadoLinea> linea = dlg.Linea();
        int cuadrosVistos = 0;
        platform::SetMessageBoxResponder([&](const platform::MessageBoxRequest&) {
            ++cuadrosVistos;
            const LecturaJalon l = LecturaA(20.0, 3.0, 101.0);
            linea->ultimaDistancia = l.d;
            linea->ultimoHorizontal = l.hz;
            linea->ultimoVertical = l.v;
            std::thread([&] { CReplanteoControlEtDlg::ActualizarLecturaContinua(&dlg); }).join();
            platform::ProcessEventsUntil(nullptr, 20);
            return IDOK;
        });
        Medir(dlg, LecturaA(20.0, 0.00005, 100.0));
        platform::SetMessageBoxResponder(nullptr);
        EXPECT_EQ(cuadrosVistos, 1);
        EXPECT_EQ(d.Text(IDC_RC_GUIA), "") << "the rod on the axis, as Medir found it";
        EXPECT_NEAR(dlg.PuntoMedido().x, EJE_X0 + 0.00005, 1e-6);
        AceptarTitulo(d);
    });
    dlg.DoModal();
}

// The status line's own worker, with an instrument that tracks and with a
// remote-controlled one, whose cycles take full readings: its readings are
// compared on the interface thread, cycles without one clear the point, the
// status line shows every line of its text, and the dialog closes while the
// worker still polls. The worker sleeps on the manual clock: the test waits
// for its cycles (the driver's calls), never for an amount of real time.
TEST_F(ControlTalud, TheStatusLineWorkerComparesPolledReadingsAndLosesTheRod)
{
    struct Modo {
        const char* nombre;
        const char* driver;
        const char* entrada;  // what a poll cycle asks the driver
        bool remoto;          // full readings answer horizontal, zenith, distance
    } modos[] = {
        {"tracking", "ET_Prueba.dll", "LecturaTracking", false},
        {"remoto", "ET_PruebaRC2.dll", "LecturaCompleta", true},
    };
    ConfiguracionActual.mostrarBarraEstado = 1;
    GuardarConfiguracion(ConfiguracionActual);
    for (const Modo& m : modos) {
        SCOPED_TRACE(m.nombre);
        DriverEstacionActual.Descargar();
        Conectar(m.driver);
        guion.ResponderSiempre(m.entrada, RespuestaDriver{});
        std::shared_ptr<EstadoLinea> linea;
        CReplanteoControlEtDlg dlg;
        dlg.FijarAjustes(Manual(0.667));
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
            linea = dlg.Linea();
            // Both drivers offer tracking, and while it offers it the screen
            // compares only with tracking running, as the user starts it
            // from the options pop-up.
            dlg.IniciarTracking();
            const int desde = LlamadasA(m.entrada);
            EXPECT_TRUE(d.WaitUntil([&] { return LlamadasA(m.entrada) >= desde + 8; }));
            EXPECT_EQ(d.Text(IDC_RC_PK), "") << "cycles that read nothing compare nothing";

            const LecturaJalon l = LecturaA(20.0, 1.1, 100.3);
            RespuestaDriver sondeo;
            sondeo.reales = m.remoto ? std::vector<double>{l.hz, l.v, l.d} : std::vector<double>{l.d, l.hz, l.v};
            guion.ResponderSiempre(m.entrada, sondeo);
            EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RC_PK) == U(TextoPkEsperado(20.0)); }));
            EXPECT_EQ(d.Text(IDC_RC_GUIA), U(GuiaEsperada(1.1, 226, 1.0 + 0.3 * 0.667 - 1.1)));
            EXPECT_NEAR(dlg.PuntoMedido().x, EJE_X0 + 1.1, 1e-6);
            EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RC_LINEA).rfind("D=", 0) == 0; }))
                << "the status line shows the reading: " << d.Text(IDC_RC_LINEA);
            EXPECT_EQ(d.Text(IDC_RC_LINEA).find("\nJ=") != std::string::npos, m.remoto)
                << "remote mode adds the heights' line: " << d.Text(IDC_RC_LINEA);
            d.SaveScreen(std::string("control_talud_linea_") + m.nombre);

            guion.ResponderSiempre(m.entrada, RespuestaDriver{});
            EXPECT_TRUE(d.WaitUntil([&] { return dlg.PuntoMedido().x == SIN_VALOR_REPLANTEO; }))
                << "the rod lost once the cycles stop reading it";
            AceptarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EsperarFinLinea(linea);
        EXPECT_THAT(cuadros.Texts(), IsEmpty());
    }
}

// The quick key measures as Medir does and leaves the focus on Grabar.
TEST_F(ControlTalud, TheQuickKeyMeasuresAsMedirDoes)
{
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfiguracionActual.TeclaRapida = VK_F1;
    GuardarConfiguracion(ConfiguracionActual);
    Conectar();
    const LecturaJalon l = LecturaA(20.0, 3.0, 101.0);
    guion.ResponderSiempre("LecturaCompleta", Lectura(l.hz, l.v, l.d));
    {
        CReplanteoControlEtDlg dlg;
        dlg.FijarAjustes(Manual(0.667));
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
            d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
            d.PressKey(VK_F1);
            EXPECT_EQ(d.Text(IDC_RC_PK), U(TextoPkEsperado(20.0)));
            EXPECT_NEAR(dlg.PuntoMedido().x, EJE_X0 + 3.0, 0.0005);
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_RC_GRABAR));
            AceptarTitulo(d);
        });
        dlg.DoModal();
    }
}

TEST_F(ControlTalud, InRemoteModeMedirOnlyStartsThePrismSearch)
{
    Conectar("ET_PruebaRC2.dll");
    const LecturaJalon l = LecturaA(20.0, 3.0, 101.0);
    guion.ResponderSiempre("LecturaCompleta", Lectura(l.hz, l.v, l.d));
    CReplanteoControlEtDlg dlg;
    dlg.FijarAjustes(Manual(0.667));
    dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& d) {
        guion.Reiniciar();
        d.Click(IDC_RC_MEDIR);
        EXPECT_THAT(guion.Entradas(), ::testing::Contains("Enviar")) << "the search order";
        EXPECT_THAT(guion.Entradas(), ::testing::Not(::testing::Contains("LecturaCompleta")));
        EXPECT_EQ(d.Text(IDC_RC_PK), "") << "the comparisons come from the poll cycles";
        AceptarTitulo(d);
    });
    dlg.DoModal();
}

} // namespace
} // namespace ostrel::testing
