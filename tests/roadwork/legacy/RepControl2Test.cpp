// The older slope control with the scripted test drivers: ET_Prueba as a
// conventional instrument, ET_PruebaRC2 in remote mode, whose poll cycles
// the tests hand to the screen as the poller would. The project's straight
// alignment runs north from (1000, 2000) (tests/roadwork/ProyectoCarretera.h),
// its first section is at chainage 20; the station stands 10 m west of the
// axis at chainage 20, 2 m below the platform, and the readings of a rod
// are worked out by hand from there.
#include <cmath>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/FicheroResultados.h"
#include "platform/Encoding.h"
#include "platform/Gdi.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/legacy/CRepControl2Dlg.h"
#include "stakeout/CCoordenadasDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Punto3D ESTACION{EJE_X - 10.0, EJE_Y + 20.0, 98.0};
constexpr double PRIMERA_SECCION = 20.0;

struct LecturaJalonControl2 {
    double d, hz, v;
};
// Horizontal distance, azimuth and zenith angle (gon) of a rod at chainage
// `pk`, offset `s` and elevation `z`, with no instrument or pole height.
LecturaJalonControl2 LecturaAControl2(double pk, double s, double z)
{
    const double dx = EJE_X + s - ESTACION.x, dy = EJE_Y + pk - ESTACION.y, dz = z - ESTACION.z;
    const double h = std::hypot(dx, dy);
    double hz = std::atan2(dx, dy) * 200.0 / M_PI;
    if (hz < 0.0)
        hz += 400.0;
    return {h, hz, std::atan2(h, dz) * 200.0 / M_PI};
}

class RepControl2 : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.modoAltaPrecision = 0;
        GuardarConfiguracion(ConfiguracionActual);
        PuntoEstacion = ESTACION;
        AlturaAparato = 0.0;
        AlturaPrisma = 0.0;
        CorreccionOrientacion = 0.0;
        EstacionEstablecida = 1;
    }
    void TearDown() override
    {
        RutaResultados[0] = '\0';
        proyecto.reset();
        EntornoEquipo::TearDown();
    }

    void AbrirObra(const char* secciones = SECCIONES)
    {
        proyecto.reset();
        proyecto = std::make_unique<ProyectoCarretera>(secciones);
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", proyecto->resultados.c_str());
    }

    static void Ciclo(CRepControl2Dlg& dlg, const LecturaJalonControl2& l) { dlg.CicloContinuo(l.d, l.hz, l.v); }

    std::unique_ptr<ProyectoCarretera> proyecto;
    ScriptedDialogs dialogos;
};

// A comparison that cannot be made stops the rod person with a box, except
// in remote mode, where no one stands at the screen: its reason goes to the
// status line. Either way the drawing goes back to the first section, and
// Grabar stores the rod at the chainage it was read at, or nothing when it
// had none.
TEST_F(RepControl2, AComparisonThatFailsIsAStatusTextInRemoteModeAndABoxOtherwise)
{
    struct Caso {
        const char* porque;
        const char* driver;
        double pk, s;
        int grupo, numero;  // the text, on the status line or in the box
        bool remoto;
    };
    const Caso casos[] = {
        {"on the axis, remote", "ET_PruebaRC2.dll", 30.0, 0.00005, 8, 1, true},
        {"before the alignment's start, remote", "ET_PruebaRC2.dll", -5.0, 2.0, 7, 99, true},
        {"on the axis", "ET_Prueba.dll", 30.0, 0.00005, 7, 34, false},
        {"before the alignment's start", "ET_Prueba.dll", -5.0, 2.0, 7, 33, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        AbrirObra();
        DriverEstacionActual.Descargar();
        Conectar(c.driver);
        const LecturaJalonControl2 l = LecturaAControl2(c.pk, c.s, 100.0);
        guion.ResponderSiempre("LecturaCompleta", Lectura(l.hz, l.v, l.d));
        cuadros.shown.clear();
        CRepControl2Dlg dlg(nullptr);
        dialogos.Expect(IDD_REP_CONTROL2, [&](DialogDriver& d) {
            if (c.remoto)
                Ciclo(dlg, l);
            else
                d.Click(IDC_RC2_MEDIR);
            const std::string texto = LeeMensaje(2, c.grupo, c.numero);
            if (c.remoto) {
                EXPECT_THAT(cuadros.Texts(), IsEmpty());
                EXPECT_EQ(d.Text(IDC_MR_LINEA_ESTADO), U(texto.c_str()));
            } else {
                EXPECT_THAT(cuadros.Texts(), ElementsAre(texto));
            }
            EXPECT_EQ(dlg.PkActual(), PRIMERA_SECCION);
            EXPECT_EQ(d.Text(IDC_RC2_GUIA), "");
            cuadros.shown.clear();
            if (c.pk >= 0.0)
                dialogos.Expect(IDD_DATO, [](DialogDriver& dato) { dato.End(IDOK); });
            d.Click(IDC_RC2_GRABAR);
            if (c.pk < 0.0) {
                EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 8, 43)));
            }
            d.End(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        const std::string grabado = ProyectoCarretera::Leer(proyecto->resultados);
        if (c.pk < 0.0) {
            EXPECT_EQ(grabado, "");
        } else {
            EXPECT_NE(grabado.find(FormatearTexto(LeeMensaje(2, 9, 158), c.pk)), std::string::npos) << grabado;
        }
    }
}

// In remote mode the poller's cycles that read nothing, or nothing usable,
// are counted: five keep the last measurement, the sixth forgets it; a
// reading starts the count again.
TEST_F(RepControl2, TheSixthCycleWithoutAReadingForgetsTheMeasurement)
{
    AbrirObra();
    Conectar("ET_PruebaRC2.dll");
    const LecturaJalonControl2 buena = LecturaAControl2(20.0, 4.5, 100.3);
    struct Invalida {
        const char* porque;
        LecturaJalonControl2 l;
    };
    const Invalida invalidas[] = {
        {"nothing read: the cycle leaves zeros", {0.0, 0.0, 0.0}},
        {"a negative distance", {-1.0, buena.hz, buena.v}},
        {"a distance within 10 cm", {0.05, buena.hz, buena.v}},
    };
    CRepControl2Dlg dlg(nullptr);
    dialogos.Expect(IDD_REP_CONTROL2, [&](DialogDriver& d) {
        for (const Invalida& i : invalidas) {
            SCOPED_TRACE(i.porque);
            Ciclo(dlg, buena);
            // The cut slope of section 20 rises 1:1 from (4, 100): 100.3 is reached 4.3 out.
            EXPECT_EQ(d.Text(IDC_RC2_GUIA),
                      U(FormatearTexto("%s  %s %0.3lf  %s %0.3lf", LeeMensaje(2, 9, 228), LeeMensaje(2, 9, 225), 4.5,
                                       LeeMensaje(2, 9, 227), 0.2)
                            .c_str()));
            ASSERT_TRUE(HayPuntoMarco(dlg.PuntoMedido()));
            EXPECT_NEAR(dlg.PuntoMedido().x, EJE_X + 4.5, 1e-6);
            EXPECT_EQ(dlg.CiclosSinLectura(), 0);
            for (int n = 1; n <= 5; ++n) {
                Ciclo(dlg, i.l);
                EXPECT_TRUE(HayPuntoMarco(dlg.PuntoMedido())) << "cycle " << n;
                EXPECT_EQ(dlg.CiclosSinLectura(), n);
            }
            Ciclo(dlg, i.l);
            EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido())) << "the sixth";
        }
        EXPECT_THAT(cuadros.Texts(), IsEmpty());
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// An empty pole height in remote mode: every cycle says so and is skipped,
// neither measuring nor counting.
TEST_F(RepControl2, AnEmptyPoleHeightInRemoteModeIsToldAtEveryCycle)
{
    AbrirObra();
    Conectar("ET_PruebaRC2.dll");
    CRepControl2Dlg dlg(nullptr);
    dialogos.Expect(IDD_REP_CONTROL2, [&](DialogDriver& d) {
        Ciclo(dlg, {0.0, 0.0, 0.0});
        Ciclo(dlg, {0.0, 0.0, 0.0});
        d.SetText(IDC_MR_JALON, "");
        Ciclo(dlg, LecturaAControl2(20.0, 4.5, 100.3));
        Ciclo(dlg, LecturaAControl2(20.0, 4.5, 100.3));
        const std::string texto = LeeMensaje(2, 7, 27);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(texto, texto));
        EXPECT_EQ(dlg.CiclosSinLectura(), 2);
        EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido()));
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The pixels of a window in the drawing's colours: the lines of the
// sections, their points and the rod.
int PixelesDibujados(CWnd* ventana)
{
    CClientDC dc(ventana);
    RECT r{};
    ventana->GetClientRect(&r);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            n += c == RGB(0, 0, 255) || c == RGB(0, 255, 0) || c == RGB(255, 0, 0);
        }
    return n;
}

// In remote mode the rod person carries no screen: the pane stays blank
// whatever is measured; otherwise the section is drawn from the opening.
TEST_F(RepControl2, InRemoteModeThePaneStaysBlank)
{
    struct Caso {
        const char* driver;
        bool dibujado;
    };
    for (const Caso& c : {Caso{"ET_PruebaRC2.dll", false}, Caso{"ET_Prueba.dll", true}}) {
        SCOPED_TRACE(c.driver);
        AbrirObra();
        DriverEstacionActual.Descargar();
        Conectar(c.driver);
        CRepControl2Dlg dlg(nullptr);
        dialogos.Expect(IDD_REP_CONTROL2, [&](DialogDriver& d) {
            CWnd* panel = d.Dialog().GetDlgItem(IDC_MR_PANEL);
            ASSERT_NE(panel, nullptr);
            if (!c.dibujado) {
                for (const LecturaJalonControl2& l : {LecturaAControl2(20.0, 4.5, 100.3), LecturaAControl2(30.0, 0.00005, 100.0)})
                    Ciclo(dlg, l);
                d.Click(IDC_RC2_COORDENADAS);
            }
            if (c.dibujado) {
                EXPECT_GT(PixelesDibujados(panel), 0);
            } else {
                EXPECT_EQ(PixelesDibujados(panel), 0);
                EsperarTextosEnteros(d, {IDC_RC2_PK, IDC_RC2_GUIA, IDC_RC2_COTA});
                d.SaveScreen("rep_control2_remoto");
            }
            d.End(IDOK);
        });
        dialogos.Allow(IDD_COORDENADAS, [](DialogDriver& coordenadas) { coordenadas.End(IDOK); });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}

// Without the design sections the screen does not open: it says why, but
// for a second file without points, and ends as cancelled.
TEST_F(RepControl2, WithoutDesignSectionsTheScreenClosesAsCancelled)
{
    struct Caso {
        const char* porque;
        const char* secciones;  // the project's first file; nullptr: none
        const char* segundas;   // a second file; nullptr: none
        std::vector<std::string> cuadros;
    };
    const Caso casos[] = {
        {"no cross-section file", nullptr, nullptr, {LeeMensaje(2, 8, 42)}},
        {"a design file without points", "", nullptr, {LeeMensaje(2, 7, 28)}},
        {"a second file without points", SECCIONES, "", {}},
    };
    Conectar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        AbrirObra(c.secciones);
        if (c.segundas != nullptr)
            proyecto->AnadirSecciones("terreno.tra", c.segundas);
        cuadros.shown.clear();
        CRepControl2Dlg dlg(nullptr);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(cuadros.Texts(), c.cuadros);
    }
}

// "Grabar" and "Coords." without a measurement warn and store nothing,
// "Medir" without a pole height says so and reads nothing; cancelling
// closes like OK: the fine mode chosen is saved and the answer is IDOK.
TEST_F(RepControl2, CancelSavesTheFineModeAndAnswersOk)
{
    AbrirObra();
    Conectar();
    CRepControl2Dlg dlg(nullptr);
    dialogos.Expect(IDD_REP_CONTROL2, [&](DialogDriver& d) {
        d.Click(IDC_RC2_GRABAR);
        d.Click(IDC_RC2_COORDENADAS);
        d.SetText(IDC_MR_JALON, "");
        d.Click(IDC_RC2_MEDIR);
        const std::string texto = LeeMensaje(2, 8, 43);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(texto, texto, LeeMensaje(2, 7, 35)));
        EXPECT_THAT(Argumentos("LecturaCompleta"), IsEmpty());
        EXPECT_EQ(ProyectoCarretera::Leer(proyecto->resultados), "");
        ASSERT_TRUE(d.Enabled(IDC_MR_FINO));
        EXPECT_FALSE(d.Checked(IDC_MR_FINO));
        d.Click(IDC_MR_FINO);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 1);
}

} // namespace
} // namespace ostrel::testing
