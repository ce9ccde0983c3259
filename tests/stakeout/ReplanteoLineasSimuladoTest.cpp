// End to end from the main window's stake-out and calculations pop-ups, as a
// crew works: a point normal to a line, points on a line with the chainage
// label, and the crossing of two lines computed, then staked out. The
// instrument stands on E1; the design lines lie a few tens of metres north
// and east of it:
//   101 -> 102  a line heading north 20 m east of E1, 50 m long, 652 -> 654;
//   201 -> 202  east-west, 20 m north of E1, 650 -> 652;
//   203 -> 204  north by a little east, across 201-202 20 m east of E1, 653 -> 655.
// Every expected text is worked out by hand from these coordinates.
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/dialogs/CDatoDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "calc/dialogs/CRectaInterDlg.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "platform/Encoding.h"
#include "stakeout/CReplanteoInterEntDatos.h"
#include "stakeout/CReplanteoInterseccionLineasEtDlg.h"
#include "stakeout/CReplanteoPNormalesDLG.h"
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"
#include "stakeout/CReplanteoPuntosNormalesEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ReplanteoSimulado.h"

namespace ostrel::testing {
namespace {

const char* const PUNTOS_REPLANTEO_LINEAS_SIMULADO = "101 445140.350 4480210.720 652.000 EJE\n"
                           "102 445140.350 4480260.720 654.000 EJE\n"
                           "201 445130.350 4480230.720 650.000 L1\n"
                           "202 445150.350 4480230.720 652.000 L1\n"
                           "203 445139.350 4480220.720 653.000 L2\n"
                           "204 445141.350 4480240.720 655.000 L2\n";

// The north line's x, and its height at a chainage from 101.
constexpr double X_LINEA = 445140.350;
double CotaLinea(double pk) { return 652.0 + 2.0 * pk / 50.0; }

double AzimutDesdeE1(double x, double y)
{
    const double g = std::atan2(x - E1.x, y - E1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

std::string DatosObjetivo(double x, double y, double z)
{
    char texto[96];
    std::snprintf(texto, sizeof texto, "Dist. %0.3lf\nHz %0.4lf\nZ %0.3lf", std::hypot(x - E1.x, y - E1.y),
                  AzimutDesdeE1(x, y), z);
    return texto;
}

// The point input, given a point of the points file by name.
DialogScript ElegirPunto(const char* nombre)
{
    return [nombre](DialogDriver& d) {
        EXPECT_TRUE(d.WaitUntil([&] { return CWnd::GetFocus() == d.Dialog().GetDlgItem(IDC_RLP_NUMERO); }));
        d.SetText(IDC_RLP_NUMERO, nombre);
        d.Click(IDC_RLP_BUSCAR);
        AceptarTitulo(d);
    };
}

class ReplanteoLineasSimulado : public ReplanteoSimulado {
protected:
    // Chooses a point with the button `boton` of the entry dialog `d`.
    void Elegir(DialogDriver& d, int boton, const char* nombre)
    {
        dialogos.Expect(IDD_LEER_PUNTO, ElegirPunto(nombre));
        d.Click(boton);
    }

    // Runs `entrada` of a main-window pop-up (`menu`) with the dialogs expected.
    void DesdeMenu(FuncionBoton menu, const std::string& entrada)
    {
        CMenuInicioDlg principal;
        principal.FijarTitulo("Ostrel");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            dialogos.ChooseMenu(entrada);
            menu(&principal, 0);
            platform::ProcessEventsUntil(nullptr, 50);
            d.End(IDOK);
        });
        principal.DoModal();
    }

    // The rod measured: its texts, sounds and boxes.
    struct Medida {
        std::string guia, cota;
        std::vector<std::string> cuadros, sonidos;
    };
    Medida Medir(DialogDriver& d, const Punto3D& jalon, std::vector<int> respuestas = {})
    {
        PonerJalon(jalon);
        OlvidarSonidos();
        cuadros.answers.assign(respuestas.begin(), respuestas.end());
        d.Click(IDC_RP_MEDIR);
        return {d.Text(IDC_RP_GUIA), d.Text(IDC_RP_COTA), TextosCuadros(), Sonidos()};
    }

    static int ElementosCapa(CBrenzCAD& ventana, const char* capa)
    {
        const int i = ventana.Capas().BuscarCapa(capa);
        return i < 0 ? 0 : ventana.Capas()[i].NumElementos();
    }
};

// P1 101, P2 102, 30 m along and 2 m to the right with a 0.150 layer: the
// target is (X_LINEA + 2, E1.y + 30), at the line's height 653.200 + 0.150.
TEST_F(ReplanteoLineasSimulado, ANormalPointTwoMetresRightOfANorthLine)
{
    Proyecto proyecto(PUNTOS_REPLANTEO_LINEAS_SIMULADO);
    dialogos.SetTimeout(60000);
    const Punto3D objetivo{X_LINEA + 2, E1.y + 30, CotaLinea(30) + 0.15};
    const double distancia = std::hypot(22.0, 30.0);
    // Along the line of sight and to its right, seen from the instrument.
    const double u[2] = {22 / distancia, 30 / distancia}, derecha[2] = {30 / distancia, -22 / distancia};
    const auto jalon = [&](double lejos, double aDerecha, double arriba) {
        return Punto3D{objetivo.x + lejos * u[0] + aDerecha * derecha[0],
                       objetivo.y + lejos * u[1] + aDerecha * derecha[1], objetivo.z + arriba};
    };

    dialogos.Expect(IDD_REPLANTEO_NORMALES, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PN_INFO), "") << "no line yet";
        EXPECT_TRUE(d.Visible(IDC_PN_ORIGEN));
        Elegir(d, IDC_PN_ELEGIR_P1, "101");
        EXPECT_EQ(d.Text(IDC_PN_INFO), "") << "one point is no line";
        Elegir(d, IDC_PN_ELEGIR_P2, "102");
        EXPECT_EQ(d.Text(IDC_PN_P1), "P_101");
        EXPECT_EQ(d.Text(IDC_PN_P2), "P_102");
        EXPECT_EQ(d.Text(IDC_PN_INFO), "Dist. 50.000  Az 0.0000\nDesnivel -2.000");
        d.SetText(IDC_PN_ORIGEN, "30");
        d.SetText(IDC_PN_RECTA, "2");
        d.SetText(IDC_PN_ESPESOR, "0.150");
        d.SaveScreen("puntos_normales_entrada");

        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& r) {
            RecordarLinea(r);
            EXPECT_EQ(ControlesSobreTitulo(r), std::vector<int>{}) << "nothing covers the title bar";
            auto& dlg = dynamic_cast<CReplanteoPuntosNormalesEtDlg&>(r.Dialog());
            EXPECT_EQ(std::string(dlg.Titulo()), U(LeeMensaje(2, 2, 62)));
            EXPECT_EQ(r.Text(IDC_RP_GUIA), DatosObjetivo(objetivo.x, objetivo.y, objetivo.z));
            EXPECT_FALSE(r.Visible(IDC_RP_NOMBRE));
            simulador.EsperarReposo();
            {
                auto bloqueo = simulador.Bloquear();
                EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), AzimutDesdeE1(objetivo.x, objetivo.y), 0.0001)
                    << "the motorised instrument turned to the point";
            }
            Medida m = Medir(r, jalon(-0.3, 0, 0.1));
            EXPECT_EQ(m.guia, "Alejar 0.300\nDesmontar 0.100") << "0.3 m short, 0.1 m high";
            EXPECT_TRUE(m.sonidos.empty());

            // 5 cm right of the line of sight: turn left by atan(0.05 / 37.222)
            // = 0.0855 gon (the last digit as the instrument rounds it).
            m = Medir(r, jalon(0.02, 0.05, 0.004), {IDOK, IDNO});
            ASSERT_EQ(m.cuadros.size(), 2u);
            EXPECT_EQ(m.cuadros[0].substr(0, 21), "Gire el aparato 0.085");
            EXPECT_EQ(m.cuadros[0].substr(22), " a la izquierda");
            EXPECT_EQ(m.cuadros[1], LeeMensaje(2, 9, 180));
            EXPECT_EQ(m.guia, "Acercar 0.020\nIzquierda 0.050\nCota bien -0.004");
            EXPECT_TRUE(m.sonidos.empty()) << "off the line of sight nothing is accepted";

            m = Medir(r, jalon(0.004, 0.002, -0.006));
            EXPECT_EQ(m.guia, "Distancia bien 0.004\nCota bien 0.006");
            EXPECT_EQ(m.sonidos, std::vector<std::string>{"aviso.wav"});
            EXPECT_EQ(r.Text(IDC_RP_COTA), "") << "the height goes with the other differences";
            r.SaveScreen("replanteo_punto_normal");

            r.Click(IDC_RP_DATOS);
            EXPECT_EQ(r.Text(IDC_RP_GUIA), DatosObjetivo(objetivo.x, objetivo.y, objetivo.z)) << "\"<\"";
            r.Click(IDC_RP_DIFERENCIAS);
            EXPECT_EQ(r.Text(IDC_RP_GUIA), "Distancia bien 0.004\nCota bien 0.006") << "\">\"";

            dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
                dato.SetText(IDC_DATO_VALOR, "31");
                AceptarTitulo(dato);
            });
            cuadros.answers = {IDYES};
            r.Click(IDC_RP_GRABAR);
            EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 9, 108)});
            EXPECT_FALSE(r.Enabled(IDC_RP_GRABAR)) << "recorded: until the next measurement";

            // A tracked poll of the rod on the point, as the status line's
            // worker delivers it: worked out there, shown by the interface.
            dlg.PausarLecturaEstado();
            const std::shared_ptr<EstadoLinea> linea = dlg.Linea();
            const int trackingAntes = linea->trackingActivo.exchange(1);
            OlvidarSonidos();
            const double dz = objetivo.z + ALTURA_JALON - (E1.z + ALTURA_APARATO);
            std::thread sondeo([&] {
                linea->ultimaDistancia = distancia;
                linea->ultimoHorizontal = AzimutDesdeE1(objetivo.x, objetivo.y);
                linea->ultimoVertical = 100.0 - std::atan(dz / distancia) * 200.0 / M_PI;
                ReplanteoLineaEt::ActualizarSeguimiento(&dlg);
            });
            sondeo.join();
            EXPECT_TRUE(r.WaitUntil([&] { return r.Enabled(IDC_RP_GRABAR); }));
            EXPECT_EQ(r.Text(IDC_RP_GUIA), "Distancia bien 0.000\nCota bien 0.000");
            EXPECT_EQ(Sonidos(), std::vector<std::string>{"aviso.wav"});
            linea->trackingActivo = trackingAntes;
            dlg.ReanudarLecturaEstado();
            AceptarTitulo(r);
        });
        d.Click(IDC_PN_ACEPTAR);
        EXPECT_EQ(d.Text(IDC_PN_ORIGEN), "30") << "the entry keeps its values for the next point";
        EXPECT_EQ(d.Text(IDC_PN_RECTA), "2");
        d.End(IDCANCEL);
    });
    DesdeMenu(MenuReplanteo, U("Puntos normales a una línea"));
    EXPECT_TRUE(TextosCuadros().empty());

    const std::string resultados = proyecto.Resultados();
    char esperado[160];
    std::snprintf(esperado, sizeof esperado, "\t%0.3lf\t%0.3lf\t%0.3lf\t-\t%s\t%0.3lf\t%0.3lf\t%0.3lf\t",
                  jalon(0.004, 0.002, -0.006).x, jalon(0.004, 0.002, -0.006).y, objetivo.z - 0.006,
                  LeeMensaje(2, 2, 68), objetivo.x, objetivo.y, objetivo.z);
    EXPECT_NE(resultados.find(esperado), std::string::npos) << resultados;
    EXPECT_NE(proyecto.LineasNuevasLibreta().find("P REP31 "), std::string::npos);
}

// P1 101, P2 102. The rod first 2 m right of the line at chainage 30, its
// foot at the line's height there, then on the line itself.
TEST_F(ReplanteoLineasSimulado, PointsOnALineWithTheChainageLabel)
{
    Proyecto proyecto(PUNTOS_REPLANTEO_LINEAS_SIMULADO);
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_NORMALES, [&](DialogDriver& d) {
        for (int id : {IDC_PN_ORIGEN, IDC_PN_RECTA, IDC_PN_ETIQUETA_ORIGEN, IDC_PN_ETIQUETA_RECTA})
            EXPECT_FALSE(d.Visible(id)) << id;
        EXPECT_TRUE(d.Visible(IDC_PN_ESPESOR));
        Elegir(d, IDC_PN_ELEGIR_P1, "101");
        Elegir(d, IDC_PN_ELEGIR_P2, "102");
        d.SaveScreen("puntos_linea_entrada");
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& r) {
            RecordarLinea(r);
            EXPECT_EQ(ControlesSobreTitulo(r), std::vector<int>{}) << "nothing covers the title bar";
            auto& dlg = dynamic_cast<CReplanteoPuntosLineaEtDlg&>(r.Dialog());
            EXPECT_EQ(r.Text(IDC_RP_GUIA), DatosObjetivo(X_LINEA, E1.y, 652.0)) << "first the target is P1";

            // The line of sight to the rod crosses the line 20/22 of the way.
            const double yCorte = 30.0 * 20.0 / 22.0;
            const double d = std::hypot(22.0, 30.0), h = std::hypot(20.0, yCorte);
            Medida m = Medir(r, {X_LINEA + 2, E1.y + 30, CotaLinea(30)});
            char esperado[96];
            std::snprintf(esperado, sizeof esperado, "Acercar %0.3lf\nDesmontar %0.3lf", d - h,
                          CotaLinea(30) - CotaLinea(yCorte));
            EXPECT_EQ(m.guia, esperado);
            EXPECT_EQ(m.cota, "Pk:30.00 NL:2.000.dZ:0.000");
            const Punto3D t = dlg.Objetivo();
            EXPECT_NEAR(t.x, X_LINEA, 0.001);
            EXPECT_NEAR(t.y, E1.y + yCorte, 0.001);
            EXPECT_NEAR(t.z, CotaLinea(yCorte), 0.001);
            EXPECT_TRUE(m.sonidos.empty());
            EXPECT_EQ(ElementosCapa(dlg.Ventana(), "NORMAL"), 2) << "the label and the green segment";
            r.SaveScreen("replanteo_puntos_linea_fuera");

            m = Medir(r, {X_LINEA, E1.y + 30, CotaLinea(30) + 0.004});
            EXPECT_EQ(m.guia, "Distancia bien 0.000\nCota bien -0.004");
            EXPECT_EQ(m.cota, "Pk:30.00 NL:0.000.dZ:-0.004");
            EXPECT_EQ(m.sonidos, std::vector<std::string>{"aviso.wav"});
            EXPECT_EQ(ElementosCapa(dlg.Ventana(), "NORMAL_LIN"), 2) << "one red segment per measurement";
            r.SaveScreen("replanteo_puntos_linea");
            // From a reading at hand to its guidance drawn.
            const auto guia = [&] {
                dlg.CompararConObjetivo();
                dlg.DibujarNormalVisual();
                dlg.DibujarMedidoLinea(&dlg.Ventana(), 0, 0);
            };
            double peor = 0.0;
            for (int i = 0; i < 5; ++i)
                peor = std::max(peor, MsHastaGuia(dlg.Ventana(), guia));
            RecordProperty("ms_lectura_a_guia_linea", std::to_string(peor));
            std::printf("points on a line, reading to guidance drawn: at most %.2f ms\n", peor);

            cuadros.answers = {IDNO};
            r.Click(IDC_RP_GRABAR);
            AceptarTitulo(r);
        });
        d.Click(IDC_PN_ACEPTAR);
        d.End(IDCANCEL);
    });
    DesdeMenu(MenuReplanteo, U("Puntos sobre una línea"));
    EXPECT_NE(proyecto.Resultados().find(LeeMensaje(2, 2, 64)), std::string::npos) << proyecto.Resultados();
}

// Lines 201-202 and 203-204 cross at (X_LINEA, E1.y + 20) at the mean of
// 651 and 654.
TEST_F(ReplanteoLineasSimulado, AnIntersectionComputedThenStaked)
{
    Proyecto proyecto(PUNTOS_REPLANTEO_LINEAS_SIMULADO);
    dialogos.SetTimeout(60000);
    const auto cuatroPuntos = [this](DialogDriver& d) {
        Elegir(d, IDC_IL_ELEGIR_P1, "201");
        Elegir(d, IDC_IL_ELEGIR_P2, "202");
        Elegir(d, IDC_IL_ELEGIR_P3, "203");
        Elegir(d, IDC_IL_ELEGIR_P4, "204");
    };
    dialogos.Expect(IDD_REPLANTEO_INTERSECCION, [&](DialogDriver& d) {
        cuadros.answers = {IDOK};
        AceptarTitulo(d);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 7, 57)}) << "points missing";
        cuatroPuntos(d);
        d.SaveScreen("interseccion_entrada");
        dialogos.Expect(IDD_RECTA_INTER, [](DialogDriver& c) {
            EXPECT_EQ(c.Text(IDC_RI_X), "445140.350");
            EXPECT_EQ(c.Text(IDC_RI_Y), "4480230.720");
            EXPECT_EQ(c.Text(IDC_RI_Z), "652.500");
            c.SaveScreen("interseccion_calculada");
            c.End(IDCANCEL);
        });
        AceptarTitulo(d);
        EXPECT_EQ(d.Text(IDC_IL_P4), "P_204") << "still open with its points";
        d.End(IDCANCEL);
    });
    DesdeMenu(MenuCalculos, U("Intersección de dos líneas"));

    const Punto3D cruce{X_LINEA, E1.y + 20, 652.5};
    dialogos.Expect(IDD_REPLANTEO_INTERSECCION, [&](DialogDriver& d) {
        cuatroPuntos(d);
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& r) {
            RecordarLinea(r);
            EXPECT_EQ(ControlesSobreTitulo(r), std::vector<int>{}) << "nothing covers the title bar";
            EXPECT_EQ(r.Text(IDC_RP_GUIA), DatosObjetivo(cruce.x, cruce.y, cruce.z));
            EXPECT_FALSE(r.Visible(IDC_RL_AUXILIAR));
            // 3 mm beyond the crossing along the line of sight, 0.2 m low.
            const double a = 0.003 / std::sqrt(2.0);
            Medida m = Medir(r, {cruce.x + a, cruce.y + a, cruce.z - 0.2});
            EXPECT_EQ(m.guia, "Distancia bien 0.003\nRellenar 0.200");
            EXPECT_TRUE(m.sonidos.empty());
            EXPECT_TRUE(m.cuadros.empty());
            m = Medir(r, {cruce.x + a, cruce.y + a, cruce.z - 0.002});
            EXPECT_EQ(m.guia, "Distancia bien 0.003\nCota bien 0.002");
            EXPECT_EQ(m.sonidos, std::vector<std::string>{"aviso.wav"});
            r.SaveScreen("replanteo_interseccion");
            AceptarTitulo(r);
        });
        AceptarTitulo(d);
        d.End(IDCANCEL);
    });
    DesdeMenu(MenuReplanteo, U("Intersección de dos líneas"));
    EXPECT_TRUE(TextosCuadros().empty());
}

} // namespace
} // namespace ostrel::testing
