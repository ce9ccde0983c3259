// The older point-on-a-line stake-out end to end on the demo project against
// the instrument simulator: a line from (0, 0, 100) to (100, 0, 110) laid
// out beside base B1 (the instrument set up 100 m above the datum there, so
// that the line's heights are near it), points on it and on its
// prolongations staked out from the entry dialog, the instrument aimed level
// at each, the rod measured and recorded; the entry's checks, its "Buscar"
// and "Medir"; cancelling; measuring without prism; "Config".
#include <cmath>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"
#include "roadwork/legacy/CReplanteoPuntosLineaDLG.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {

constexpr double COTA_ESTACION = 100.0;
// The line's first point 40 m west and 30 m north of B1, the second 100 m east of it.
const Punto3D P1_REPLANTEO_PUNTOS_LINEA_SIMULADO{B1.x - 40.0, B1.y + 30.0, 100.0};
const Punto3D P2_REPLANTEO_PUNTOS_LINEA_SIMULADO{P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.x + 100.0, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.y, 110.0};

double AzimutDesdeB1ReplanteoPuntosLineaSimulado(const Punto3D& p)
{
    const double g = std::atan2(p.x - B1.x, p.y - B1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

std::string Tres(double v)
{
    char t[64];
    std::snprintf(t, sizeof t, "%0.3f", v);
    return t;
}

class ReplanteoPuntosLinea : public SeccionSimulada {
protected:
    void SetUp() override
    {
        SeccionSimulada::SetUp();
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().estacionZ = COTA_ESTACION;
        }
        PuntoEstacion.z = COTA_ESTACION;
        ConfiguracionActual.TolTransversal = 0.02;
        ConfiguracionActual.TolLongitudinal = 0.02;
        GuardarConfiguracion(ConfiguracionActual);
        dialogos.SetTimeout(60000);
    }

    void EscribirLinea(DialogDriver& d, const Punto3D& a, const Punto3D& b, const std::string& distancia)
    {
        const struct {
            int id;
            double v;
        } campos[] = {{IDC_PEL_X1, a.x}, {IDC_PEL_Y1, a.y}, {IDC_PEL_Z1, a.z},
                      {IDC_PEL_X2, b.x}, {IDC_PEL_Y2, b.y}, {IDC_PEL_Z2, b.z}};
        for (const auto& c : campos)
            d.SetText(c.id, Tres(c.v));
        d.SetText(IDC_PEL_DISTANCIA, distancia);
    }

    // The status line of the stake-out, waited for at the end.
    void RecordarLineaEstado(DialogDriver& d) { linea = dynamic_cast<CDialogoConEstado&>(d.Dialog()).Linea(); }

    std::string Libreta() const
    {
        std::string s;
        platform::ReadFileContents(demo + "demo.lea", s);
        return s;
    }

    int TieneFoco(DialogDriver& d, int id) { return CWnd::GetFocus() == d.Dialog().GetDlgItem(id); }
};

// The example: 25 m along, a rod beside the point at height 103.
TEST_F(ReplanteoPuntosLinea, ThePointAQuarterAlongIsStakedOutAndRecorded)
{
    const Punto3D objetivo{P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.x + 25.0, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.y, 0.0};
    CReplanteoPuntosLineaDLG entrada;
    dialogos.Expect(IDD_PUNTO_EN_LINEA, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U(LeeMensaje(2, 2, 64)));
        EscribirLinea(d, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO, P2_REPLANTEO_PUNTOS_LINEA_SIMULADO, "25");
        d.SaveScreen("punto_en_linea");
        d.Click(IDC_PEL_REPLANTEAR);
        EXPECT_NEAR(entrada.PuntoReplanteo().x, objetivo.x, 1e-6);
        EXPECT_NEAR(entrada.PuntoReplanteo().y, objetivo.y, 1e-6);
        EXPECT_EQ(entrada.PuntoReplanteo().z, 0.0) << "the design point carries no height";
        d.ClickCaptionButton(0);
    });
    dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
        RecordarLineaEstado(d);
        auto& dlg = dynamic_cast<CReplanteoPLinea2Dlg&>(d.Dialog());
        EXPECT_EQ(d.Caption(), U(LeeMensaje(2, 2, 62)));
        EXPECT_NEAR(dlg.PuntoObjetivo().x, objetivo.x, 1e-6);
        EXPECT_NEAR(dlg.PuntoObjetivo().y, objetivo.y, 1e-6);
        EXPECT_EQ(d.Text(IDC_PL2_LONGITUD), U(FormatearTexto(LeeMensaje(2, 9, 103), 100.0).c_str()));
        EXPECT_NEAR(std::stod(d.Text(IDC_PL2_AZIMUT)), AzimutDesdeB1ReplanteoPuntosLineaSimulado(objetivo), 0.0001);
        EXPECT_EQ(d.Text(IDC_PL2_DISTANCIA), Tres(std::hypot(15.0, 30.0)));
        EXPECT_FALSE(d.Enabled(IDC_PL2_GRABAR));
        EXPECT_FALSE(d.Visible(IDC_PL2_LADO)) << "no side row outside remote mode";
        EXPECT_FALSE(d.Visible(IDC_PL2_PK));
        EXPECT_TRUE(d.Enabled(IDC_MR_FINO));
        // Aimed at the point, level: the point has no height of its own.
        simulador.EsperarReposo();
        {
            auto bloqueo = simulador.Bloquear();
            EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), AzimutDesdeB1ReplanteoPuntosLineaSimulado(objetivo), 0.001);
            EXPECT_NEAR(simulador.Modelo().LecturaVertical(), 100.0, 0.001);
        }

        // 0.3 m east of the point, 103 high: off the line of sight, so the
        // crew is told to turn left; the heights against the line's 102.5.
        PonerJalon({objetivo.x + 0.3, objetivo.y, 103.0});
        d.Click(IDC_PL2_MEDIR);
        const std::vector<std::string> avisos = TextosCuadros();
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].rfind(LeeMensaje(3, 9, 138), 0), 0u) << avisos[0];
        EXPECT_NE(avisos[0].find(std::string(LeeMensaje(3, 9, 139)) + " -0.500"), std::string::npos) << avisos[0];
        EXPECT_NE(avisos[0].find(LeeMensaje(2, 8, 52)), std::string::npos) << avisos[0];
        EXPECT_EQ(d.Text(IDC_PL2_ZTEO), "102.500");
        EXPECT_EQ(d.Text(IDC_PL2_ZT), "103.000");
        EXPECT_EQ(d.Text(IDC_PL2_DZ), "0.500");
        EXPECT_EQ(d.Text(IDC_PL2_ADELANTE), "") << "no along move while off the line of sight";
        EXPECT_TRUE(d.Enabled(IDC_PL2_GRABAR));
        EXPECT_TRUE(d.Enabled(IDC_PL2_MEDIR));
        EXPECT_NEAR(dlg.PuntoMedido().x, objetivo.x + 0.3, 0.002);
        EsperarTextosEnteros(d, {IDC_PL2_LONGITUD, IDC_PL2_AZIMUT, IDC_PL2_DISTANCIA, IDC_PL2_ETIQUETA_ADELANTE,
                                 IDC_PL2_ADELANTE, IDC_PL2_ZTEO, IDC_PL2_ZT, IDC_PL2_DZ});
        d.SaveScreen("puntos_en_lineas");

        // Recorded, and into the field book under a name.
        cuadros.answers.push_back(IDYES);
        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
            EXPECT_EQ(dato.Text(IDC_DATO_ETIQUETA), U(LeeMensaje(2, 9, 110)));
            dato.SetText(IDC_DATO_VALOR, "L25");
            AceptarTitulo(dato);
        });
        d.Click(IDC_PL2_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 9, 108)});
        EXPECT_FALSE(d.Enabled(IDC_PL2_GRABAR));
        d.ClickCaptionButton(0);
    });
    entrada.DoModal();

    const std::vector<std::string> c = CamposLineaResultados();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_NEAR(std::stod(c[1]), objetivo.x + 0.3, 0.002);
    EXPECT_NEAR(std::stod(c[2]), objetivo.y, 0.002);
    EXPECT_EQ(c[3], "103.000");
    EXPECT_EQ(c[4], "-");
    EXPECT_EQ(c[5], U(LeeMensaje(2, 2, 68)));
    EXPECT_EQ(c[6], Tres(objetivo.x));
    EXPECT_EQ(c[7], Tres(objetivo.y));
    EXPECT_EQ(c[8], "102.500") << "the line's design height at the point, not the point's 0";
    std::string libreta;
    platform::ReadFileContents(demo + "demo.lea", libreta);
    EXPECT_NE(libreta.find("P REPL25 "), std::string::npos) << libreta;
    EXPECT_NE(libreta.find(" 1.800 REP\n"), std::string::npos) << libreta;
}

// Distances beyond the second point and before the first one lie on the
// prolonged line, their heights extrapolated along it; the rod on the point
// is within both tolerances.
TEST_F(ReplanteoPuntosLinea, DistancesOffTheSegmentExtrapolateTheLine)
{
    const struct {
        const char* porque;
        const char* distancia;
        double a, cota;
    } casos[] = {
        {"beyond the second point", "150", 150.0, 115.0},
        {"before the first point", "-20", -20.0, 98.0},
        {"at the second point", "100", 100.0, 110.0},
    };
    CReplanteoPuntosLineaDLG entrada;
    dialogos.Expect(IDD_PUNTO_EN_LINEA, [&](DialogDriver& d) {
        EscribirLinea(d, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO, P2_REPLANTEO_PUNTOS_LINEA_SIMULADO, "0");
        for (const auto& k : casos) {
            SCOPED_TRACE(k.porque);
            const Punto3D objetivo{P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.x + k.a, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.y, 0.0};
            dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& s) {
                RecordarLineaEstado(s);
                simulador.EsperarReposo();
                {
                    auto bloqueo = simulador.Bloquear();
                    EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), AzimutDesdeB1ReplanteoPuntosLineaSimulado(objetivo), 0.001);
                    EXPECT_NEAR(simulador.Modelo().LecturaVertical(), 100.0, 0.001);
                }
                PonerJalon({objetivo.x, objetivo.y, k.cota + 0.25});
                s.Click(IDC_PL2_MEDIR);
                EXPECT_TRUE(TextosCuadros().empty());
                EXPECT_EQ(s.Text(IDC_PL2_ZTEO), Tres(k.cota));
                EXPECT_EQ(s.Text(IDC_PL2_DZ), "0.250");
                EXPECT_EQ(s.Text(IDC_PL2_ETIQUETA_ADELANTE), U(LeeMensaje(3, 2, 29)));
                EXPECT_EQ(s.Text(IDC_PL2_ADELANTE), U(LeeMensaje(2, 9, 117)));
                s.ClickCaptionButton(0);
            });
            d.SetText(IDC_PEL_DISTANCIA, k.distancia);
            d.Click(IDC_PEL_REPLANTEAR);
            EXPECT_NEAR(entrada.PuntoReplanteo().x, objetivo.x, 1e-6);
            EXPECT_NEAR(entrada.PuntoReplanteo().y, objetivo.y, 1e-6);
        }
        d.ClickCaptionButton(0);
    });
    entrada.DoModal();
    EXPECT_EQ(Resultados(), "") << "nothing recorded";
}

// The fields are checked in order and the first that is no number gets the
// focus; a line of two points at one place in plan is refused.
TEST_F(ReplanteoPuntosLinea, TheEntryRefusesBadFieldsInOrder)
{
    const struct {
        const char* porque;
        int campo;
        std::string texto;
        std::string aviso;
        int foco;
    } casos[] = {
        {"the first point's X empty", IDC_PEL_X1, "", LeeMensaje(2, 9, 19), IDC_PEL_X1},
        {"the second point's Z no number", IDC_PEL_Z2, "1O5", LeeMensaje(2, 9, 20), IDC_PEL_Z2},
        {"the distance with two points", IDC_PEL_DISTANCIA, "2.5.1", LeeMensaje(2, 9, 20), IDC_PEL_DISTANCIA},
        {"the second point on the first in plan", IDC_PEL_X2, Tres(P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.x), LeeMensaje(2, 10, 46),
         IDC_PEL_X2},
    };
    CReplanteoPuntosLineaDLG entrada;
    dialogos.Expect(IDD_PUNTO_EN_LINEA, [&](DialogDriver& d) {
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        d.SaveScreen("punto_en_linea_vacio");
        for (const auto& k : casos) {
            SCOPED_TRACE(k.porque);
            EscribirLinea(d, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO, P2_REPLANTEO_PUNTOS_LINEA_SIMULADO, "25");
            if (k.campo == IDC_PEL_X2)
                d.SetText(IDC_PEL_Y2, Tres(P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.y));
            d.SetText(k.campo, k.texto);
            d.Click(IDC_PEL_REPLANTEAR);
            EXPECT_EQ(TextosCuadros(), std::vector<std::string>{k.aviso});
            EXPECT_TRUE(TieneFoco(d, k.foco));
        }
        d.ClickCaptionButton(0);
    });
    entrada.DoModal();
    EXPECT_EQ(dialogos.Opened(), std::vector<int>{IDD_PUNTO_EN_LINEA}) << "no stake-out opened";
}

// "Buscar" takes a point by its number from the demo's points file; "Medir"
// reads the rod and leaves what was typed in the other fields.
TEST_F(ReplanteoPuntosLinea, PointsAreTakenByNumberOrMeasured)
{
    CReplanteoPuntosLineaDLG entrada;
    dialogos.Expect(IDD_PUNTO_EN_LINEA, [&](DialogDriver& d) {
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        d.SetText(IDC_PEL_NUM1, "3");
        d.Click(IDC_PEL_BUSCAR1);
        EXPECT_TRUE(TextosCuadros().empty());
        EXPECT_EQ(d.Text(IDC_PEL_X1), "356188.516");
        EXPECT_EQ(d.Text(IDC_PEL_Y1), "4613468.097");
        EXPECT_EQ(d.Text(IDC_PEL_Z1), "712.900");

        struct Caso {
            const char* porque;
            const char* numero;
            std::string aviso;
            int foco;
        } casos[] = {
            {"a number not in the file", "99", LeeMensaje(2, 8, 46), 0},
            {"no number", "3a", "Número inválido", IDC_PEL_NUM2},
            {"empty", "", "Debe introducir un valor", IDC_PEL_NUM2},
            // A point number as every number field takes one.
            {"a sign", "+3", "Número inválido", IDC_PEL_NUM2},
            {"a blank first", " 3", "Número inválido", IDC_PEL_NUM2},
            {"no point number", "0", "Mínimo 1", IDC_PEL_NUM2},
            {"past the greatest point number", "2147483647", "Máximo 2147483646", IDC_PEL_NUM2},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.porque);
            d.SetText(IDC_PEL_X2, "1.000");
            d.SetText(IDC_PEL_NUM2, k.numero);
            d.Click(IDC_PEL_BUSCAR2);
            EXPECT_EQ(TextosCuadros(), std::vector<std::string>{k.aviso});
            EXPECT_EQ(d.Text(IDC_PEL_X2), "1.000") << "the fields stay";
            if (k.foco) {
                EXPECT_TRUE(TieneFoco(d, k.foco));
            }
        }

        // The rod on point 19 of the demo, read as the second point.
        d.SetText(IDC_PEL_DISTANCIA, "12.5");
        PonerJalon({356213.663, 4613539.152, 114.750});
        d.Click(IDC_PEL_MEDIR2);
        EXPECT_TRUE(TextosCuadros().empty());
        EXPECT_NEAR(std::stod(d.Text(IDC_PEL_X2)), 356213.663, 0.002);
        EXPECT_NEAR(std::stod(d.Text(IDC_PEL_Y2)), 4613539.152, 0.002);
        EXPECT_NEAR(std::stod(d.Text(IDC_PEL_Z2)), 114.750, 0.002);
        EXPECT_EQ(d.Text(IDC_PEL_DISTANCIA), "12.5") << "typed before measuring";
        EXPECT_EQ(d.Text(IDC_PEL_X1), "356188.516");
        d.ClickCaptionButton(0);
    });
    entrada.DoModal();
}

// Cancelling stores neither the fine mode nor anything else; without a
// prism the pole height is 0 and its box stays open for a pole all the same;
// "Config" does nothing.
TEST_F(ReplanteoPuntosLinea, CancelSavesNothingAndConfigDoesNothing)
{
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfiguracionActual.modoAltaPrecision = 0;
    GuardarConfiguracion(ConfiguracionActual);
    CReplanteoPLinea2Dlg dlg;
    dlg.FijarPuntoObjetivo({P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.x + 25.0, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.y, 0.0});
    dlg.FijarLinea(P1_REPLANTEO_PUNTOS_LINEA_SIMULADO, P2_REPLANTEO_PUNTOS_LINEA_SIMULADO, 100.0);
    dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
        RecordarLineaEstado(d);
        EXPECT_EQ(d.Text(IDC_MR_JALON), "0.000");
        EXPECT_TRUE(d.Enabled(IDC_MR_JALON));
        EXPECT_EQ(AlturaPrisma, 0.0);
        EXPECT_FALSE(d.Visible(IDC_MR_CONFIG));
        const std::size_t abiertos = dialogos.Opened().size();
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MR_CONFIG, BN_CLICKED), 0);
        EXPECT_EQ(dialogos.Opened().size(), abiertos) << "no settings dialog";
        EXPECT_TRUE(TextosCuadros().empty());
        d.Click(IDC_MR_FINO);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 0) << "the fine mode is not stored";
    EXPECT_EQ(ConfiguracionGuardada().lecturaConPrisma, 0);
    EXPECT_EQ(Resultados(), "");
}

// The point's name for the field book: past the 29 characters the book's
// record keeps after the stake-out's prefix it is refused in its box with
// that limit and the field book stays byte for byte; the longest goes in
// whole, its blanks made underscores as in every other stake-out.
TEST_F(ReplanteoPuntosLinea, ANameTheFieldBookCannotHoldWholeIsRefusedInItsBox)
{
    const std::string limite = std::string(LeeMensaje(2, 9, 18)) + "29" + LeeMensaje(2, 9, 17);
    const Punto3D objetivo{P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.x + 25.0, P1_REPLANTEO_PUNTOS_LINEA_SIMULADO.y, 0.0};
    const struct {
        const char* porque;
        std::string nombre;
        std::string anotado;  // empty: refused
    } casos[] = {
        {"300 letters", std::string(300, 'A'), ""},
        {"one past the room", std::string(30, 'B'), ""},
        {"the longest", "C D" + std::string(26, 'C'), "C_D" + std::string(26, 'C')},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        platform::ReplaceFileContents(demo + "demo.res", "");
        std::string libretaAntes;
        dialogos.Expect(IDD_PUNTOS_EN_LINEAS, [&](DialogDriver& d) {
            RecordarLineaEstado(d);
            PonerJalon({objetivo.x, objetivo.y, 102.5});
            d.Click(IDC_PL2_MEDIR);
            ASSERT_TRUE(d.Enabled(IDC_PL2_GRABAR));
            TextosCuadros();
            cuadros.answers = {IDYES};
            dialogos.Expect(IDD_DATO, [&](DialogDriver& dato) {
                libretaAntes = Libreta();
                dato.SetText(IDC_DATO_VALOR, c.nombre);
                AceptarTitulo(dato);
                if (!c.anotado.empty())
                    return;
                EXPECT_TRUE(platform::IsModalRunning(dato.Dialog()));
                EXPECT_EQ(dato.Text(IDC_DATO_VALOR), c.nombre) << "the name stays to be mended";
                CancelarTitulo(dato);
            });
            d.Click(IDC_PL2_GRABAR);
            std::vector<std::string> avisos{LeeMensaje(2, 9, 108)};
            if (c.anotado.empty())
                avisos.push_back(limite);
            EXPECT_EQ(TextosCuadros(), avisos);
            d.ClickCaptionButton(0);
        });
        CReplanteoPLinea2Dlg dlg;
        dlg.FijarPuntoObjetivo(objetivo);
        dlg.FijarLinea(P1_REPLANTEO_PUNTOS_LINEA_SIMULADO, P2_REPLANTEO_PUNTOS_LINEA_SIMULADO, 100.0);
        dlg.DoModal();
        EXPECT_THAT(dialogos.Opened(), ::testing::Contains(IDD_DATO));
        EXPECT_EQ(CamposLineaResultados().size(), 12u) << "the results line is written either way";
        if (c.anotado.empty()) {
            EXPECT_EQ(Libreta(), libretaAntes);
            continue;
        }
        // Under this set-up's station line, the point line with the name whole.
        const std::string nueva = Libreta().substr(libretaAntes.size());
        const std::size_t punto = nueva.find("P REP");
        ASSERT_NE(punto, std::string::npos) << nueva;
        EXPECT_NE(nueva.substr(0, punto).find("S B1 1.552 "), std::string::npos) << nueva;
        EXPECT_EQ(nueva.substr(punto, 5 + c.anotado.size() + 1), "P REP" + c.anotado + " ") << nueva;
        EXPECT_EQ(nueva.find('\n', punto), nueva.size() - 1) << "one point line, the last";
    }
}

} // namespace
} // namespace ostrel::testing
