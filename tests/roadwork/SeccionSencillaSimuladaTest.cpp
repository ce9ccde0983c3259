// The simple-section stake-out end to end from the road menu, on the demo
// project's alignment, for a road below sea level: axis elevation -1.500,
// platform halves 3.5 m (left) and 4 m (right) falling 2 % (edges at -1.570
// and -1.580), cut and fill slopes typed as 2 in the x/y notation (a rise
// or fall of 0.5 m per metre outwards). The station stands on B1's plan
// position at -0.300. Values worked out by hand:
//   rod 7.0003 m right at -0.5797: 0.9997 m above the right edge, cut; the
//   slope reaches -0.5797 1.9994 m out, at 5.9994; the rod is 1.0009 m too
//   far out; dZ against the slope start -0.5797 + 1.580 = 1.0003;
//   rod 6.0003 m left at -2.5697: 0.9997 m below the left edge, fill; the
//   slope reaches it at -5.4994; 0.5009 m too far out; dZ -0.9997.
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "app/menus/AccionesAnteriores.h"
#include "platform/UiThread.h"
#include "roadwork/CRepLibreETDlg.h"
#include "roadwork/CReplanteoLibreEtDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/roadwork/SeccionSencillaEsperada.h"
#include "tests/roadwork/TextosNoNumero.h"

namespace ostrel::testing {
namespace {

constexpr double Z_ESTACION = -0.3;

class SeccionSencillaSimulada : public SeccionSimulada {
protected:
    void SetUp() override
    {
        SeccionSimulada::SetUp();
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().estacionZ = Z_ESTACION;
        }
        PuntoEstacion.z = Z_ESTACION;
        UnidadTaludes = 0;
        SeccionSencillaRecordada = ValoresSeccionSencilla_t{};
    }
    void TearDown() override
    {
        SeccionSencillaRecordada = ValoresSeccionSencilla_t{};
        SeccionSimulada::TearDown();
    }
};

TEST_F(SeccionSencillaSimulada, FromTheMenuASectionBelowSeaLevelIsStakedOutAndRecorded)
{
    dialogos.SetTimeout(60000);
    const Punto3D corte = PuntoDemo(20.0, 7.0003, -0.5797);
    dialogos.Expect(IDD_REPLANTEO_LIBRE, [&](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(ControlesSobreTitulo(d), std::vector<int>{}) << "nothing covers the title bar";
        auto& dlg = dynamic_cast<CReplanteoLibreEtDlg&>(d.Dialog());
        EXPECT_EQ(dlg.Seccion().pendienteDesmonte, 0.5);
        EXPECT_EQ(dlg.Seccion().pendienteTerraplen, -0.5);
        EXPECT_EQ(d.Text(IDC_RS_COTA_EJE), "-1.500");
        EXPECT_EQ(d.Text(IDC_RS_INCREMENTO), "0.000");
        EXPECT_TRUE(d.Enabled(IDC_RS_AUTOMATICA)) << "the project has a vertical alignment";
        EXPECT_FALSE(d.Checked(IDC_RS_AUTOMATICA));
        EXPECT_TRUE(d.Enabled(IDC_RS_FIJAR_COTA));
        EXPECT_TRUE(d.WaitUntil([&] { return !d.Text(IDC_RS_LINEA).empty(); }, 10000));
        d.SaveScreen("seccion_sencilla_inicial");

        struct Posicion {
            const char* porque;
            Punto3D jalon;
            std::string pk, guia, cota;
            double cotaComparada;
        } posiciones[] = {
            {"right, in cut", corte, TextoPkSeccion(20.0), GuiaHaciaDentro(7.0003, 1.0009),
             TextoCotaA(-0.5797, 1.0003), -1.58},
            {"left, in fill", PuntoDemo(30.0, -6.0003, -2.5697), TextoPkSeccion(30.0),
             GuiaHaciaDentro(-6.0003, 0.5009), TextoCotaA(-2.5697, -0.9997), -1.57},
            {"200 m up: past the slope's 100 m", PuntoDemo(20.0, 10.0, 200.0), TextoPkSeccion(20.0),
             U(LeeMensaje(2, 9, 156)), TextoCotaA(200.0, SIN_VALOR_REPLANTEO), SIN_VALOR_REPLANTEO},
        };
        for (const Posicion& p : posiciones) {
            SCOPED_TRACE(p.porque);
            PonerJalon(p.jalon);
            d.Click(IDC_RS_MEDIR);
            EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
            EXPECT_TRUE(Parecido(d.Text(IDC_RS_PK), p.pk));
            EXPECT_TRUE(Parecido(d.Text(IDC_RS_GUIA), p.guia));
            EXPECT_TRUE(Parecido(d.Text(IDC_RS_COTA), p.cota));
            EXPECT_NEAR(dlg.CotaComparada(), p.cotaComparada, 1e-9);
        }

        PonerJalon(corte);
        d.Click(IDC_RS_MEDIR);
        d.SaveScreen("seccion_sencilla_medido");
        d.Click(IDC_RS_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_RS_COTA), "");
        d.Click(IDC_RS_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 43)});

        // A negative axis elevation typed and set with ">".
        d.SetText(IDC_RS_COTA_EJE, "-2.000");
        d.Click(IDC_RS_FIJAR_COTA);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(dlg.Seccion().cotaEje, -2.0);

        // Measured on the axis: the rod's elevation, to the millimetre the
        // simulated reading gives; an increment that is no number first.
        PonerJalon(PuntoDemo(20.0, 0.0, -1.2));
        d.SetText(IDC_RS_INCREMENTO, "x");
        d.Click(IDC_RS_MEDIR_COTA);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 9, 20)});
        EXPECT_EQ(dlg.Seccion().cotaEje, -2.0) << "nothing measured";
        d.SetText(IDC_RS_INCREMENTO, "0.100");
        d.Click(IDC_RS_MEDIR_COTA);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_TRUE(Parecido(d.Text(IDC_RS_COTA_EJE), "-1.200"));
        EXPECT_NEAR(dlg.Seccion().cotaEje, -1.2, 0.002);
        EXPECT_EQ(dlg.Seccion().incremento, 0.1);

        // The increment goes with the automatic elevation: one that does not
        // read whole keeps the manual elevation, the cursor in its field.
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            SCOPED_TRACE(tecleado);
            d.SetText(IDC_RS_INCREMENTO, tecleado);
            d.Click(IDC_RS_AUTOMATICA);
            EXPECT_EQ(TextosCuadros(), std::vector<std::string>{AvisoNoNumero()});
            EXPECT_FALSE(d.Checked(IDC_RS_AUTOMATICA));
            EXPECT_TRUE(d.Enabled(IDC_RS_FIJAR_COTA));
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_RS_INCREMENTO));
            EXPECT_EQ(dlg.Seccion().incremento, 0.1);
        }
        d.SetText(IDC_RS_INCREMENTO, "0.100");

        // From the vertical alignment: 712.900 at chainage 20.
        d.Click(IDC_RS_AUTOMATICA);
        EXPECT_FALSE(d.Enabled(IDC_RS_FIJAR_COTA));
        EXPECT_FALSE(d.Enabled(IDC_RS_MEDIR_COTA));
        d.Click(IDC_RS_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_RS_COTA_EJE), "712.900");
        // Off again: the elevation shown becomes the typed one.
        d.Click(IDC_RS_AUTOMATICA);
        EXPECT_TRUE(d.Enabled(IDC_RS_FIJAR_COTA));
        EXPECT_EQ(dlg.Seccion().cotaEje, 712.9);

        // Polled cycles that read nothing: at the fifth the rod is lost.
        dlg.PausarLecturaEstado();
        const auto linea = dlg.Linea();
        for (int i = 1; i <= CICLOS_SIN_LECTURA; ++i) {
            linea->ultimaDistancia = linea->ultimoHorizontal = linea->ultimoVertical = 0.0;
            CReplanteoLibreEtDlg::LecturaEstado(&dlg);
            platform::ProcessEventsUntil(nullptr, 30);
            EXPECT_EQ(dlg.puntoMedido.x != SIN_VALOR_REPLANTEO, i < CICLOS_SIN_LECTURA) << "cycle " << i;
        }
        dlg.ReanudarLecturaEstado();
        d.Click(IDC_RS_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 43)});
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
        d.SetText(IDC_SS_COTA, "-1.500");
        d.SetText(IDC_SS_PERALTE_IZQUIERDO, "-2.000");
        d.SetText(IDC_SS_PERALTE_DERECHO, "-2.000");
        d.SetText(IDC_SS_ANCHO_IZQUIERDO, "3.500");
        d.SetText(IDC_SS_ANCHO_DERECHO, "4.000");
        d.SetText(IDC_SS_TALUD_DESMONTE, "2.000");
        d.SetText(IDC_SS_TALUD_TERRAPLEN, "2.000");
        d.ClickCaptionButton(0);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        // Back here for another section; the user has done.
        d.End(IDCANCEL);
    });

    DesdeMenuPrincipal(ReplanteoSeccionSencilla);
    EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});

    ComprobarLineaSeccion(CamposLineaResultados(), corte, "-0.580", "SECCION SENCILLA PK 20.000", "-1.580",
                          "-1.000");

    // The next opening shows the accepted values.
    EXPECT_EQ(SeccionSencillaRecordada.cotaEje, -1.5);
    dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SS_COTA), "-1.500");
        EXPECT_EQ(d.Text(IDC_SS_TALUD_DESMONTE), "2.000");
        EXPECT_EQ(d.Text(IDC_SS_ANCHO_IZQUIERDO), "3.500");
        d.End(IDCANCEL);
    });
    CRepLibreETDlg entrada;
    entrada.DoModal();
}

} // namespace
} // namespace ostrel::testing
