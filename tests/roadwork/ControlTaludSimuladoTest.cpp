// End to end: the slope control from the road menu with the Topcon GTS
// driver library ET_Pelmar on "COM5:", mapped to the instrument simulator's
// pseudo-terminal. The simulated instrument stands on E1 of
// tests/fixtures/estacion/; the road runs north from (445130, 4480200) at
// chainage 0, so the rod at chainage c and offset s stands at
// (445130 + s, 4480200 + c). A manual section (axis 650.000, platform 1.0
// each side) is checked first as a cut (slope 0.667), then as a fill
// (slope -0.667), with a prism on a 1.800 m pole held where the design
// offsets, worked out by hand, say.
#include <regex>
#include <string>

#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "roadwork/CCodigosFinTaludDlg.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ReplanteoSimulado.h"

namespace ostrel::testing {
namespace {

constexpr double X0 = 445130.0, Y0 = 4480200.0;

Punto3D Jalon(double pk, double s, double z) { return {X0 + s, Y0 + pk, z}; }

std::string Guia(double s, int numero, double diferencia)
{
    return FormatearTexto("%s  %s  %s", LeeMensaje(2, 9, 228), FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, 225), s),
                          FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, numero), diferencia));
}
std::string Cota(double z, double zd)
{
    return FormatearTexto("%s %0.2lf  %s%s %0.2lf", LeeMensaje(1, 4, 41), z, "dZ", "(A.)", zd - z);
}
// Beyond the section's end the sections give no design elevation.
std::string Cota(double z) { return FormatearTexto("%s %0.2lf", LeeMensaje(1, 4, 41), z); }

class ControlTaludSimulado : public ReplanteoSimulado {};

TEST_F(ControlTaludSimulado, FromTheRoadMenuRodsInCutAndInFillAreGuidedAndRecorded)
{
    Proyecto proyecto("");
    const std::string eje = proyecto.carpeta + "via.eje";
    platform::ReplaceFileContents(eje, "0.000 445130.000 4480200.000 0.0000 0.000 0.000\n"
                                       "100.000 445130.000 4480300.000 0.0000 0.000 0.000\n");
    AsignarRutaProyecto(eje.c_str(), TIPO_EJE);
    const std::string tra = proyecto.carpeta + "terreno.tra";
    platform::ReplaceFileContents(tra, "20.000 -8.000 651.000 PIE\n20.000 8.000 651.000 PIE\n");
    AsignarRutaProyecto(tra.c_str(), TIPO_TRANSVERSAL);
    FicheroTransversalActual[0] = '\0';
    dialogos.SetTimeout(90000);

    struct Posicion {
        const char* porque;
        Punto3D jalon;
        std::string guia, cota;
    };
    // Cut: the slope rises 1 m every 0.667 m outwards from offset 1.
    const Posicion desmonte[] = {
        {"3 m out and 1 m up: the slope is reached 1.667 m out", Jalon(20.0, 3.0, 651.0),
         Guia(3.0, 227, 3.0 - 1.667), Cota(651.0)},
        {"1.1 m out, 0.3 m up: 0.1 m further out", Jalon(20.0, 1.1, 650.3), Guia(1.1, 226, 1.2001 - 1.1),
         Cota(650.3, 650.0 + 0.1 / 0.667)},
    };
    // Fill: the slope falls 1 m every 0.667 m outwards from offset -1.
    const Posicion terraplen[] = {
        {"2 m left, 0.4 m down: the slope is 1.2668 m left", Jalon(25.0, -2.0, 649.6),
         Guia(-2.0, 227, 2.0 - 1.2668), Cota(649.6)},
        {"1.4 m left, 0.4 m down: 0.133 m in", Jalon(25.0, -1.4, 649.6), Guia(-1.4, 227, 1.4 - 1.2668),
         Cota(649.6, 650.0 - 0.4 / 0.667)},
    };
    const auto medir = [this](DialogDriver& d, const Posicion& p) {
        SCOPED_TRACE(p.porque);
        PonerJalon(p.jalon);
        d.Click(IDC_RC_MEDIR);
        EXPECT_EQ(d.Text(IDC_RC_GUIA), U(p.guia));
        EXPECT_EQ(d.Text(IDC_RC_COTA), U(p.cota));
    };

    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        d.Select(IDC_FT_TRANSVERSAL, 0);
        d.SetText(IDC_FT_COTA, "650");
        d.SetText(IDC_FT_ANCHO, "1");
        d.SetText(IDC_FT_TALUD, "0.667");
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& s) {
            RecordarLinea(s);
            EXPECT_EQ(ControlesSobreTitulo(s), std::vector<int>{}) << "nothing covers the title bar";
            EXPECT_TRUE(s.WaitUntil([&] { return !s.Text(IDC_RC_LINEA).empty(); }, 10000))
                << "the status line shows the instrument";
            for (const Posicion& p : desmonte)
                medir(s, p);
            EXPECT_EQ(s.Text(IDC_RC_PK), U(FormatearTexto("%s %0.3lf", LeeMensaje(1, 4, 50), 20.0)));
            s.SaveScreen("control_talud_simulado_desmonte");
            AceptarTitulo(s);
        });
        AceptarTitulo(d);
        d.SetText(IDC_FT_TALUD, "-0.667");
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&](DialogDriver& s) {
            RecordarLinea(s);
            for (const Posicion& p : terraplen)
                medir(s, p);
            s.SaveScreen("control_talud_simulado_terraplen");
            dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
                dato.SetText(IDC_DATO_VALOR, "PIE");
                AceptarTitulo(dato);
            });
            s.Click(IDC_RC_GRABAR);
            AceptarTitulo(s);
        });
        AceptarTitulo(d);
        CancelarTitulo(d);
    });

    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        ReplanteoControlTalud(&menu, 0);
        platform::ProcessEventsUntil(nullptr, 50);
        d.End(IDOK);
    });
    menu.DoModal();
    EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());

    // The last fill rod against the design elevation of its offset:
    // 650 - 0.4 / 0.667 = 649.400.
    const std::regex linea("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] [ 1-3][0-9]/[ 1][0-9]/20[0-9][0-9]\t"
                           "445128\\.600\t4480225\\.000\t649\\.600\tPIE\tCONTROL TALUD PK 25\\.000\t"
                           "445128\\.600\t4480225\\.000\t649\\.400\t0\\.000\t0\\.000\t-0\\.200\t\n");
    const std::string resultados = proyecto.Resultados();
    EXPECT_TRUE(std::regex_match(resultados, linea)) << resultados;
}

} // namespace
} // namespace ostrel::testing
