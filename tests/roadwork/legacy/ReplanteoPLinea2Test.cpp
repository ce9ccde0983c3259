// The point-on-a-line stake-out on the recording test drivers, fed with
// readings worked out by hand. With a remote-controlled instrument
// (ET_PruebaRC2) the poll cycles' guidance follows the rod, in line mode
// along the whole line, with the heights' signs kept (a line below the
// datum); cycles without a reading lose the rod at the sixth; "Medir" only
// starts the prism search. Without (ET_Prueba), line mode measures the rod
// against the line: along the line of sight, across it and in height.
// The station stands at (0, -20, 0), instrument and prism heights 0, circle
// on the azimuths; the line runs east from (0, 0, -5) to (100, 0, -4).
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/Unidades.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"
#include "stakeout/CCoordenadasDlg.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {

const Punto3D ESTACION_REPLANTEO_PLINEA2{0.0, -20.0, 0.0};
const Punto3D P1{0.0, 0.0, -5.0};
const Punto3D P2{100.0, 0.0, -4.0};

// The reading (horizontal distance, horizontal angle, zenith angle; gon) of
// a rod at `p` from ESTACION.
struct LecturaJalonReplanteoPLinea2 {
    double d, hz, v;
};
LecturaJalonReplanteoPLinea2 LecturaA(const Punto3D& p)
{
    const double dx = p.x - ESTACION_REPLANTEO_PLINEA2.x, dy = p.y - ESTACION_REPLANTEO_PLINEA2.y, dz = p.z - ESTACION_REPLANTEO_PLINEA2.z;
    const double h = std::hypot(dx, dy);
    double hz = std::atan2(dx, dy) * 200.0 / M_PI;
    if (hz < 0.0)
        hz += 400.0;
    return {h, hz, std::atan2(h, dz) * 200.0 / M_PI};
}

class ReplanteoPLinea2Remoto : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        // No status poller: the test hands the cycles' readings over itself.
        PrepararReduccionSimple();
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.TolTransversal = 0.02;
        ConfiguracionActual.TolLongitudinal = 0.02;
        GuardarConfiguracion(ConfiguracionActual);
        Conectar(Driver());
        UnidadAngulos = 1;
        std::strcpy(BaseActual, "E1");
        PuntoEstacion = ESTACION_REPLANTEO_PLINEA2;
        AlturaAparato = 0.0;
        AlturaPrisma = 0.0;
        CorreccionOrientacion = 0.0;
        EstacionEstablecida = 1;
        resultados = carpeta + "obra.res";
        platform::ReplaceFileContents(resultados, "");
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", resultados.c_str());
    }

    void TearDown() override
    {
        RutaResultados[0] = '\0';
        EntornoEquipo::TearDown();
    }

    virtual const char* Driver() const { return "ET_PruebaRC2.dll"; }

    static void Ciclo(CReplanteoPLinea2Dlg& dlg, const Punto3D& jalon)
    {
        const LecturaJalonReplanteoPLinea2 l = LecturaA(jalon);
        dlg.CicloContinuo(l.d, l.hz, l.v);
    }

    std::string resultados;
    ScriptedDialogs dialogos;
};

TEST_F(ReplanteoPLinea2Remoto, LineModeFollowsTheRodWithSignedHeights)
{
    const struct {
        const char* porque;
        Punto3D jalon;
        const char* lado;  // of the line, as the rod's offset
        const char* pk;
        const char* zTeo;
        const char* zt;
        const char* dz;
    } casos[] = {
        {"below the line, right of it", {30.0, -0.4, -5.5}, "0.40 Der", "30.000", "-4.700", "-5.500", "-0.800"},
        {"above the line before its first point, left", {-10.0, 0.25, -4.9}, "0.25 Izq", "-10.000", "-5.100",
         "-4.900", "0.200"},
        {"above the line beyond its second point", {130.0, -1.5, -3.0}, "1.50 Der", "130.000", "-3.700", "-3.000",
         "0.700"},
    };
    CReplanteoPLinea2Dlg dlg;
    dlg.FijarLinea(P1, P2, 100.0);
    dlg.ActivarModoLinea();
    dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_PL2_GRUPO_TEORICO));
        EXPECT_FALSE(d.Visible(IDC_PL2_AZIMUT));
        EXPECT_TRUE(d.Visible(IDC_PL2_LADO));
        EXPECT_FALSE(d.Enabled(IDC_PL2_GRABAR));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.porque);
            Ciclo(dlg, c.jalon);
            EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_VISUAL), platform::Cp1252ToUtf8("Línea"));
            EXPECT_EQ(d.Text(IDC_PL2_VISUAL), c.lado);
            EXPECT_EQ(d.Text(IDC_PL2_PK), c.pk);
            EXPECT_FALSE(d.Visible(IDC_PL2_PK)) << "written, never shown";
            EXPECT_EQ(d.Text(IDC_PL2_ZTEO), c.zTeo);
            EXPECT_EQ(d.Text(IDC_PL2_ZT), c.zt);
            EXPECT_EQ(d.Text(IDC_PL2_DZ), c.dz);
            EXPECT_NEAR(dlg.PuntoObjetivo().x, c.jalon.x, 1e-6) << "the rod's foot on the line";
            EXPECT_NEAR(dlg.PuntoObjetivo().y, 0.0, 1e-6);
        }
        // The first rod again. Facing the station from (30, -0.4) the foot
        // 0.4 m north lies 0.4 * 19.6 / 35.835 = 0.219 behind and
        // 0.4 * 30 / 35.835 = 0.335 to the right.
        Ciclo(dlg, casos[0].jalon);
        EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_ADELANTE), LeeMensaje(3, 9, 141));
        EXPECT_EQ(d.Text(IDC_PL2_ADELANTE), "0.219");
        EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_LADO), LeeMensaje(3, 9, 144));
        EXPECT_EQ(d.Text(IDC_PL2_LADO), "0.335");
        EsperarTextosEnteros(d, {IDC_PL2_LONGITUD, IDC_PL2_ETIQUETA_ADELANTE, IDC_PL2_ADELANTE, IDC_PL2_ETIQUETA_LADO,
                                 IDC_PL2_LADO, IDC_PL2_ETIQUETA_VISUAL, IDC_PL2_VISUAL, IDC_PL2_ZTEO, IDC_PL2_ZT,
                                 IDC_PL2_DZ, IDC_PL2_DZ_CRUCE, IDC_PL2_DZ_PIE});
        d.SaveScreen("puntos_en_lineas_modo_linea");

        // Recorded against the foot at the line's height there.
        cuadros.answers.push_back(IDNO);
        d.Click(IDC_PL2_GRABAR);
        d.ClickCaptionButton(0);
    });
    dlg.DoModal();

    std::string r;
    platform::ReadFileContents(resultados, r);
    std::vector<std::string> c;
    std::istringstream campos(r.substr(0, r.find('\n')));
    for (std::string campo; std::getline(campos, campo, '\t');)
        c.push_back(campo);
    ASSERT_GE(c.size(), 9u) << platform::Cp1252ToUtf8(r);
    EXPECT_EQ(c[3], "-5.500");
    EXPECT_EQ(c[5], LeeMensaje(2, 2, 64));
    EXPECT_EQ(std::stod(c[6]), 30.0);
    EXPECT_EQ(std::stod(c[7]), 0.0);
    EXPECT_EQ(c[8], "-4.700") << "the line's height at the foot";
}

// One fixed point in remote mode: the guidance of every cycle, the heights
// from the point's signed chainage on the line.
TEST_F(ReplanteoPLinea2Remoto, FixedPointGuidanceKeepsSignsOnBothSidesOfTheFirstPoint)
{
    const struct {
        const char* porque;
        Punto3D objetivo, jalon;
        const char* zTeo;
        const char* dz;
    } casos[] = {
        {"a quarter along, rod above", {25.0, 0.0, 0.0}, {25.0, 0.0, -4.25}, "-4.750", "0.500"},
        {"20 m before the first point, rod below", {-20.0, 0.0, 0.0}, {-20.0, 0.0, -5.5}, "-5.200", "-0.300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        CReplanteoPLinea2Dlg dlg;
        dlg.FijarPuntoObjetivo(c.objetivo);
        dlg.FijarLinea(P1, P2, 100.0);
        dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
            EXPECT_TRUE(d.Visible(IDC_PL2_LADO));
            EXPECT_FALSE(d.Visible(IDC_PL2_VISUAL));
            Ciclo(dlg, c.jalon);
            EXPECT_EQ(d.Text(IDC_PL2_ZTEO), c.zTeo);
            EXPECT_EQ(d.Text(IDC_PL2_DZ), c.dz);
            EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_ADELANTE), LeeMensaje(3, 9, 63));
            EXPECT_EQ(d.Text(IDC_PL2_ADELANTE), LeeMensaje(2, 9, 117));
            EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_LADO), LeeMensaje(3, 3, 35));
            d.ClickCaptionButton(0);
        });
        dlg.DoModal();
    }
}

TEST_F(ReplanteoPLinea2Remoto, TheSixthCycleWithoutAReadingLosesTheRod)
{
    CReplanteoPLinea2Dlg dlg;
    dlg.FijarPuntoObjetivo({25.0, 0.0, 0.0});
    dlg.FijarLinea(P1, P2, 100.0);
    dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
        // "Medir" asks for the prism search and reads nothing itself.
        guion.Reiniciar();
        d.Click(IDC_PL2_MEDIR);
        EXPECT_THAT(guion.Entradas(), ::testing::Not(::testing::Contains("LecturaCompleta")));
        EXPECT_THAT(guion.Entradas(), ::testing::Contains("EjecutaLectura"));

        Ciclo(dlg, {25.0, 0.1, -4.7});
        ASSERT_NEAR(dlg.PuntoMedido().y, 0.1, 1e-6);
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            dlg.CicloContinuo(0.0, 0.0, 0.0);
            EXPECT_EQ(HayPuntoMarco(dlg.PuntoMedido()), i < 6);
        }
        // A reading again finds the rod.
        Ciclo(dlg, {25.0, 0.1, -4.7});
        EXPECT_TRUE(HayPuntoMarco(dlg.PuntoMedido()));
        EXPECT_EQ(dlg.CiclosSinLectura(), 0);
        d.ClickCaptionButton(0);
    });
    dlg.DoModal();
}

class ReplanteoPLinea2Medido : public ReplanteoPLinea2Remoto {
protected:
    const char* Driver() const override { return "ET_Prueba.dll"; }

    void Medir(DialogDriver& d, const Punto3D& jalon)
    {
        const LecturaJalonReplanteoPLinea2 l = LecturaA(jalon);
        guion.ResponderSiempre("LecturaCompleta", Lectura(l.hz, l.v, l.d));
        d.Click(IDC_PL2_MEDIR);
    }
};

// The rod at (30, -0.4, -5.5), 0.4 m right of the line. Its line of sight
// from the station, direction (30, 19.6) / 35.8346, crosses the line at
// (30.6122, 0), 0.731 m beyond the rod. Its sideways line (the right
// normal (0.54695, -0.83718)) meets the line 0.47779 m to the rod's left,
// at (29.73867, 0), where the line is -4.70261 high.
TEST_F(ReplanteoPLinea2Medido, LineModeMeasuresTheRodAgainstTheLine)
{
    CReplanteoPLinea2Dlg dlg;
    dlg.FijarLinea(P1, P2, 100.0);
    dlg.ActivarModoLinea();
    dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Visible(IDC_PL2_LADO));
        EXPECT_TRUE(d.Visible(IDC_PL2_VISUAL));
        Medir(d, {30.0, -0.4, -5.5});
        EXPECT_TRUE(cuadros.Texts().empty());
        EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_ADELANTE), LeeMensaje(3, 9, 141));
        EXPECT_EQ(d.Text(IDC_PL2_ADELANTE), "0.731");
        EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_LADO), platform::Cp1252ToUtf8(LeeMensaje(2, 9, 118)));
        EXPECT_EQ(d.Text(IDC_PL2_LADO), "0.400");
        EXPECT_EQ(d.Text(IDC_PL2_ETIQUETA_VISUAL), LeeMensaje(2, 9, 120));
        EXPECT_EQ(d.Text(IDC_PL2_VISUAL), "-0.478");
        EXPECT_EQ(d.Text(IDC_PL2_PK), "30.000");
        EXPECT_EQ(d.Text(IDC_PL2_ZTEO), "-4.700");
        EXPECT_EQ(d.Text(IDC_PL2_ZT), "-5.500");
        EXPECT_EQ(d.Text(IDC_PL2_DZ_PIE), "-0.800");
        EXPECT_EQ(d.Text(IDC_PL2_DZ_CRUCE), "-0.797");
        EXPECT_TRUE(d.Enabled(IDC_PL2_GRABAR));
        EXPECT_TRUE(d.Enabled(IDC_PL2_MEDIR));
        EXPECT_NEAR(dlg.PuntoObjetivo().x, 30.0, 1e-6);
        EXPECT_NEAR(dlg.CotaObjetivo(), -4.7, 1e-6);
        d.ClickCaptionButton(0);
    });
    dlg.DoModal();
}

// Set up on the line's first point with the rod on the line, the line of
// sight is the line itself: no crossing, whatever end the two share.
TEST_F(ReplanteoPLinea2Medido, ALineOfSightAlongTheLineHasNoCrossing)
{
    CReplanteoPLinea2Dlg dlg;
    dlg.FijarLinea({ESTACION_REPLANTEO_PLINEA2.x, ESTACION_REPLANTEO_PLINEA2.y, 1.0}, {ESTACION_REPLANTEO_PLINEA2.x, ESTACION_REPLANTEO_PLINEA2.y + 100.0, 11.0}, 100.0);
    dlg.ActivarModoLinea();
    dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
        Medir(d, {0.0, 10.0, 4.5});
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 7, 87)});
        EXPECT_EQ(d.Text(IDC_PL2_ADELANTE), "-") << "no along move";
        EXPECT_EQ(d.Text(IDC_PL2_ZTEO), "4.000");
        EXPECT_EQ(d.Text(IDC_PL2_DZ_PIE), "0.500");
        d.ClickCaptionButton(0);
    });
    dlg.DoModal();
}

// Without a pole height nothing is read; a reading that fails leaves
// "Medir" for the next try and nothing to record; the quick key measures from any field and leaves the focus on
// "Grabar"; "Coords." shows the rod measured.
TEST_F(ReplanteoPLinea2Medido, FailedReadingsQuickKeyAndCoordinates)
{
    ConfiguracionActual.TeclaRapida = VK_F1;
    GuardarConfiguracion(ConfiguracionActual);
    CReplanteoPLinea2Dlg dlg;
    dlg.FijarPuntoObjetivo({25.0, 0.0, 0.0});
    dlg.FijarLinea(P1, P2, 100.0);
    dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
        // No pole height: nothing is read.
        guion.Reiniciar();
        d.SetText(IDC_MR_JALON, "");
        d.Click(IDC_PL2_MEDIR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 7, 88)});
        EXPECT_THAT(guion.Entradas(), ::testing::Not(::testing::Contains("LecturaCompleta")));
        cuadros.shown.clear();
        d.SetText(IDC_MR_JALON, "0.000");

        guion.ResponderSiempre("LecturaCompleta", Fallo());
        d.Click(IDC_PL2_MEDIR);
        EXPECT_TRUE(d.Enabled(IDC_PL2_MEDIR));
        EXPECT_FALSE(d.Enabled(IDC_PL2_GRABAR));
        EXPECT_EQ(d.Text(IDC_PL2_ZT), "");

        const LecturaJalonReplanteoPLinea2 antes = LecturaA({25.0, 0.0, -4.0});
        guion.ResponderSiempre("LecturaCompleta", Lectura(antes.hz, antes.v, antes.d));
        d.Click(IDC_PL2_MEDIR);
        EXPECT_EQ(d.Text(IDC_PL2_ZT), "-4.000");

        const LecturaJalonReplanteoPLinea2 l = LecturaA({25.0, 0.0, -4.25});
        guion.ResponderSiempre("LecturaCompleta", Lectura(l.hz, l.v, l.d));
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        d.Focus(IDC_MR_JALON);
        d.PressKey(VK_F1);
        EXPECT_EQ(d.Text(IDC_PL2_ZT), "-4.250");
        EXPECT_EQ(d.Text(IDC_PL2_DZ), "0.500");
        EXPECT_EQ(d.Text(IDC_MR_JALON), "0.000") << "the key did not reach the box";
        EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_PL2_GRABAR));

        dialogos.Expect(IDD_COORDENADAS, [](DialogDriver& c) {
            EXPECT_EQ(c.Text(IDC_CO_X), "25.000");
            EXPECT_EQ(c.Text(IDC_CO_Z), "-4.250");
            c.End(IDOK);
        });
        d.Click(IDC_PL2_COORDENADAS);
        d.ClickCaptionButton(0);
    });
    dlg.DoModal();
}

} // namespace
} // namespace ostrel::testing
