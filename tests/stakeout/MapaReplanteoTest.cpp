// The point stake-out's map and its on-screen menu, touched as the user
// touches it, with the Topcon GTS driver library ET_Pelmar on the instrument
// simulator (ReplanteoSimulado.h): the standard options and the stake-out's
// own, the previous and next target of an interval or code list (the target,
// the aiming text and the instrument follow), a point designated on the map
// as the target, the zooms, and the switch between the map and the bubble.
// Expected directions and distances are worked out from the coordinates,
// independently of the program.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <functional>
#include <memory>

#include "cad/BitmapsMenuCAD.h"
#include "stakeout/CReplanteoInterseccionLineasEtDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"
#include "stakeout/CReplanteoPuntosNormalesEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/MapaEnDialogo.h"
#include "tests/stakeout/ReplanteoSimulado.h"

namespace ostrel::testing {
namespace {

// Around E1 (445120.350, 4480210.720); codes for the code list.
const char* const PUNTOS_MAPA = "P1 445130.350 4480200.720 650.000 ESTACA\n"
                                "P2 445144.350 4480242.720 653.500 ESTACA\n"
                                "P3 445110.350 4480230.720 651.000 BORDE\n"
                                "P4 445150.350 4480215.720 652.000 ESTACA\n"
                                "P5 445125.350 4480250.720 654.000 BORDE\n";

struct PuntoMapa {
    const char* nombre;
    Punto3D p;
};
const PuntoMapa P[] = {
    {"P1", {445130.350, 4480200.720, 650.000}}, {"P2", {445144.350, 4480242.720, 653.500}},
    {"P3", {445110.350, 4480230.720, 651.000}}, {"P4", {445150.350, 4480215.720, 652.000}},
    {"P5", {445125.350, 4480250.720, 654.000}},
};

// The aiming text of line 1807 for a point, from E1: horizontal distance,
// azimuth in gon (the circle reads the azimuths) and the design height.
std::string Apuntar(const Punto3D& p)
{
    const double dx = p.x - E1.x, dy = p.y - E1.y;
    double az = std::atan2(dx, dy) * 200.0 / M_PI;
    if (az < 0)
        az += 400.0;
    char texto[96];
    std::snprintf(texto, sizeof texto, "Dist. %.3f\nHz %.4f\nZ %.3f", std::hypot(dx, dy), az, p.z);
    return texto;
}

double Azimut(const Punto3D& p)
{
    const double g = std::atan2(p.x - E1.x, p.y - E1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

using Mapa = MapaEnDialogo;

class MapaReplanteo : public ReplanteoSimulado {
protected:
    // The stake-out of a list, with `guion` run on its open dialog.
    template <class F>
    void Replantear(int modo, int primero, int ultimo, int paso, const char* codigo, F&& guion)
    {
        Proyecto proyecto(PUNTOS_MAPA);
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
            RecordarLinea(d);
            auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
            guion(d, dlg, Mapa(dlg, dlg.Ventana()));
            AceptarTitulo(d);
        });
        CReplanteoPuntosEtDlg dlg;
        dlg.FijarObjetivosLista(modo, primero, ultimo, paso, codigo, 0);
        dlg.DoModal();
    }

    // The dialog shows `i` as its target: name, aiming text, the point for
    // the options pop-up, and the instrument turned to it.
    void EsObjetivo(DialogDriver& d, const char* nombre, const Punto3D& p)
    {
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RP_GUIA) == Apuntar(p); }, 20000))
            << d.Text(IDC_RP_GUIA) << " instead of " << Apuntar(p);
        EXPECT_EQ(d.Text(IDC_RP_NOMBRE), U(nombre));
        Punto3D medido, objetivo;
        PuntosReplanteo(&medido, &objetivo);
        EXPECT_NEAR(objetivo.x, p.x, 1e-6);
        EXPECT_NEAR(objetivo.y, p.y, 1e-6);
        EXPECT_NEAR(objetivo.z, p.z, 1e-6);
        simulador.EsperarReposo();
        auto bloqueo = simulador.Bloquear();
        EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), Azimut(p), 0.001) << "the instrument turned to it";
    }
};

TEST_F(MapaReplanteo, TheMenuHoldsTheStandardOptionsAndTheStakeOutsOwn)
{
    Replantear(OBJETIVO_INTERVALO, 0, 4, 2, "", [&](DialogDriver& d, CReplanteoPuntosEtDlg&, const Mapa& mapa) {
        EXPECT_EQ(OpcionesMapa(mapa.cad), (std::vector<int>{BMP_ZOOM_EXTENSION, BMP_ZOOM_VENTANA, BMP_AMPLIAR_ZOOM,
                                              BMP_REDUCIR_ZOOM, BMP_CAPAS, BMP_MODO_VISTA, BMP_OBJETIVO_ANTERIOR,
                                              BMP_OBJETIVO_SIGUIENTE, BMP_DESIGNAR_OBJETIVO, BMP_MEDIR}));
        EXPECT_EQ(mapa.cad.AltoMenu(), 2 * LADO_OPCION_MENU) << "ten options in rows of eight";
        EsObjetivo(d, "P1", P[0].p);
        d.SaveScreen("replanteo_puntos_menu_mapa", 2);
    });
}

// Previous and next step through the list the stake-out was given: every
// second point, or the points of one code; past either end nothing changes.
TEST_F(MapaReplanteo, PreviousAndNextStepThroughTheListFromTheMap)
{
    const struct {
        const char* porque;
        int modo, primero, ultimo, paso;
        const char* codigo;
        std::vector<std::pair<int, int>> pasos;  // option, index of the target after it
    } casos[] = {
        {"interval 2 from P1 to P5", OBJETIVO_INTERVALO, 0, 4, 2, "",
         {{BMP_OBJETIVO_SIGUIENTE, 2}, {BMP_OBJETIVO_SIGUIENTE, 4}, {BMP_OBJETIVO_SIGUIENTE, 4},
          {BMP_OBJETIVO_ANTERIOR, 2}, {BMP_OBJETIVO_ANTERIOR, 0}, {BMP_OBJETIVO_ANTERIOR, 0}}},
        {"code ESTACA", OBJETIVO_CODIGO, 0, 4, 1, "ESTACA",
         {{BMP_OBJETIVO_SIGUIENTE, 1}, {BMP_OBJETIVO_SIGUIENTE, 3}, {BMP_OBJETIVO_SIGUIENTE, 3},
          {BMP_OBJETIVO_ANTERIOR, 1}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        Replantear(c.modo, c.primero, c.ultimo, c.paso, c.codigo,
                   [&](DialogDriver& d, CReplanteoPuntosEtDlg& dlg, const Mapa& mapa) {
                       EsObjetivo(d, "P1", P[0].p);
                       for (const auto& [opcion, indice] : c.pasos) {
                           SCOPED_TRACE(opcion == BMP_OBJETIVO_SIGUIENTE ? "next" : "previous");
                           mapa.Pulsar(d, opcion);
                           EsObjetivo(d, P[indice].nombre, P[indice].p);
                           EXPECT_EQ(dlg.IndiceActual(), indice);
                       }
                   });
    }
    EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
}

// The designation option's first press starts designating, a touch on a
// point of the map designates it, the second press makes it the target.
TEST_F(MapaReplanteo, APointDesignatedOnTheMapBecomesTheTarget)
{
    Replantear(OBJETIVO_INTERVALO, 0, 4, 2, "", [&](DialogDriver& d, CReplanteoPuntosEtDlg&, const Mapa& mapa) {
        EsObjetivo(d, "P1", P[0].p);
        mapa.Pulsar(d, BMP_ZOOM_EXTENSION);
        mapa.Pulsar(d, BMP_DESIGNAR_OBJETIVO);
        EXPECT_TRUE(d.WaitUntil([&] { return mapa.cad.Modo() == MODO_INFORMACION; }, 20000));
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{"Seleccione vértice/punto a replantear"});
        mapa.Tocar(d, P[3].p);
        EXPECT_NE(std::string(mapa.cad.ElementoDesignado().texto).find("P4"), std::string::npos)
            << mapa.cad.ElementoDesignado().texto;
        d.SaveScreen("replanteo_puntos_designar", 2);
        mapa.Pulsar(d, BMP_DESIGNAR_OBJETIVO);
        EsObjetivo(d, "Gráfico", P[3].p);
        EXPECT_EQ(mapa.cad.Modo(), MODO_DESPLAZAR) << "the map pans again";
        EXPECT_THAT(TextosCuadros(), ::testing::IsEmpty());

        // After a designation previous and next wait for a name.
        mapa.Pulsar(d, BMP_OBJETIVO_SIGUIENTE);
        d.WaitUntil([] { return false; }, 200);
        EXPECT_EQ(d.Text(IDC_RP_NOMBRE), U("Gráfico"));
        EXPECT_EQ(d.Text(IDC_RP_GUIA), Apuntar(P[3].p));

        // Designating nothing (a touch on empty ground) leaves the target.
        mapa.Pulsar(d, BMP_DESIGNAR_OBJETIVO);
        EXPECT_TRUE(d.WaitUntil([&] { return mapa.cad.Modo() == MODO_INFORMACION; }, 20000));
        int ancho, alto;
        mapa.cad.TamanoDibujo(&ancho, &alto);
        mapa.Tocar(d, 3, alto - 3);
        mapa.Pulsar(d, BMP_DESIGNAR_OBJETIVO);
        EXPECT_TRUE(d.WaitUntil([&] { return mapa.cad.Modo() == MODO_DESPLAZAR; }, 20000));
        EXPECT_EQ(d.Text(IDC_RP_GUIA), Apuntar(P[3].p));
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{"Seleccione vértice/punto a replantear"});
    });
}

// Zoom in and out by a step about the centre, zoom extents back to the
// whole plan, zoom window to the box dragged on the map; a drag pans.
TEST_F(MapaReplanteo, TheZoomOptionsChangeTheView)
{
    Replantear(OBJETIVO_INTERVALO, 0, 4, 2, "", [&](DialogDriver& d, CReplanteoPuntosEtDlg&, const Mapa& mapa) {
        EsObjetivo(d, "P1", P[0].p);
        const auto ancho = [&] { return mapa.cad.VentanaVista().Ancho(); };
        mapa.Pulsar(d, BMP_ZOOM_EXTENSION);
        const double extension = ancho();
        for (const auto& p : P)
            EXPECT_TRUE(mapa.cad.VentanaVista().Contiene(p.p)) << p.nombre;
        mapa.Pulsar(d, BMP_AMPLIAR_ZOOM);
        EXPECT_NEAR(ancho(), extension / FACTOR_ZOOM_PASO, 1e-6 * extension);
        mapa.Pulsar(d, BMP_REDUCIR_ZOOM);
        mapa.Pulsar(d, BMP_REDUCIR_ZOOM);
        EXPECT_NEAR(ancho(), extension * FACTOR_ZOOM_PASO, 1e-6 * extension);
        mapa.Pulsar(d, BMP_ZOOM_EXTENSION);
        EXPECT_NEAR(ancho(), extension, 1e-6 * extension);

        // A box around P2 and P4 dragged after the zoom-window option.
        mapa.Pulsar(d, BMP_ZOOM_VENTANA);
        EXPECT_EQ(mapa.cad.Modo(), MODO_ZOOM_VENTANA);
        Punto3D a, b;
        mapa.cad.MundoAPantalla(&a, Punto3D{445140.0, 4480245.0, 0.0});
        mapa.cad.MundoAPantalla(&b, Punto3D{445155.0, 4480212.0, 0.0});
        const int y0 = mapa.rect.top + mapa.cad.AltoMenu();
        d.DragAt(mapa.rect.left + static_cast<int>(a.x), y0 + static_cast<int>(a.y),
                 mapa.rect.left + static_cast<int>(b.x), y0 + static_cast<int>(b.y));
        EXPECT_LT(ancho(), extension / 2);
        EXPECT_TRUE(mapa.cad.VentanaVista().Contiene(P[1].p) && mapa.cad.VentanaVista().Contiene(P[3].p));
        EXPECT_FALSE(mapa.cad.VentanaVista().Contiene(P[2].p));

        // A drag pans: the ground under the finger follows it.
        Punto3D bajoDedo;
        mapa.cad.PantallaAMundo(&bajoDedo, Punto3D{60, 80, 0});
        d.DragAt(mapa.rect.left + 60, y0 + 80, mapa.rect.left + 110, y0 + 120);
        Punto3D p;
        mapa.cad.MundoAPantalla(&p, bajoDedo);
        EXPECT_NEAR(p.x, 110, 1.0);
        EXPECT_NEAR(p.y, 120, 1.0);
    });
}

// The switch between map and bubble is kept in the configuration; in the
// bubble view the zoom options change its radius, a new target gets its
// own bubble, and zoom extents and zoom window are off.
TEST_F(MapaReplanteo, TheViewSwitchGoesBetweenMapAndBubble)
{
    Replantear(OBJETIVO_INTERVALO, 0, 4, 2, "", [&](DialogDriver& d, CReplanteoPuntosEtDlg& dlg, const Mapa& mapa) {
        EsObjetivo(d, "P1", P[0].p);
        mapa.Pulsar(d, BMP_MODO_VISTA);
        EXPECT_TRUE(d.WaitUntil([] { return ConfiguracionActual.ModoReplanteo == MODO_VISTA_BURBUJA; }, 20000));
        EXPECT_EQ(ConfiguracionGuardada().ModoReplanteo, MODO_VISTA_BURBUJA);
        const double r = ConfiguracionActual.DistMinima;
        const auto centro = [&] { return mapa.cad.VentanaVista().Centro(); };
        EXPECT_NEAR(centro().x, P[0].p.x, 1e-6);
        EXPECT_NEAR(centro().y, P[0].p.y, 1e-6);
        EXPECT_NEAR(mapa.cad.VentanaVista().Alto(), 2 * r, 0.5 * r) << "the bubble fills the window";

        mapa.Pulsar(d, BMP_AMPLIAR_ZOOM);
        EXPECT_TRUE(d.WaitUntil([&] { return dlg.radioZoom == r / 2; }, 20000));
        mapa.Pulsar(d, BMP_REDUCIR_ZOOM);
        EXPECT_TRUE(d.WaitUntil([&] { return dlg.radioZoom == r; }, 20000));
        const RectanguloEnvolvente antes = mapa.cad.VentanaVista();
        mapa.Pulsar(d, BMP_ZOOM_VENTANA);
        EXPECT_NE(mapa.cad.Modo(), MODO_ZOOM_VENTANA) << "zoom window is off in the bubble";

        mapa.Pulsar(d, BMP_OBJETIVO_SIGUIENTE);
        EsObjetivo(d, "P3", P[2].p);
        EXPECT_NEAR(centro().x, P[2].p.x, 1e-6) << "the bubble stands around the new target";
        EXPECT_NEAR(centro().y, P[2].p.y, 1e-6);
        EXPECT_NEAR(mapa.cad.VentanaVista().Alto(), antes.Alto(), 1e-6);
        d.SaveScreen("replanteo_puntos_menu_burbuja", 2);

        mapa.Pulsar(d, BMP_MODO_VISTA);
        EXPECT_TRUE(d.WaitUntil([] { return ConfiguracionActual.ModoReplanteo == MODO_VISTA_MAPA; }, 20000));
        EXPECT_EQ(ConfiguracionGuardada().ModoReplanteo, MODO_VISTA_MAPA);
        EXPECT_TRUE(mapa.cad.VentanaVista().Contiene(P[2].p) && mapa.cad.VentanaVista().Contiene(E1.x, E1.y))
            << "the map fitted to station and target";
    });
}

// The map loads the project behind the loader's notice, whose loop would run
// a touch on the switch queued meanwhile: it is left alone, and the map is
// built once, in the mode chosen.
TEST_F(MapaReplanteo, ASwitchQueuedWhileTheMapLoadsIsLeftAlone)
{
    Replantear(OBJETIVO_INTERVALO, 0, 4, 2, "", [&](DialogDriver& d, CReplanteoPuntosEtDlg&, const Mapa& mapa) {
        EsObjetivo(d, "P1", P[0].p);
        mapa.Pulsar(d, BMP_MODO_VISTA);
        ASSERT_TRUE(d.WaitUntil([] { return ConfiguracionActual.ModoReplanteo == MODO_VISTA_BURBUJA; }, 20000));
        int cargas = 0;
        dialogos.Expect(IDD_LEYENDO, [&](DialogDriver&) {
            ++cargas;
            mapa.cad.PulsarOpcionMenu(BMP_MODO_VISTA);
            platform::ProcessEventsUntil(nullptr, 0);
        });
        mapa.Pulsar(d, BMP_MODO_VISTA);
        ASSERT_TRUE(d.WaitUntil([&] { return cargas == 1; }, 20000));
        d.WaitUntil([] { return false; }, 100);
        EXPECT_EQ(cargas, 1);
        EXPECT_EQ(ConfiguracionActual.ModoReplanteo, MODO_VISTA_MAPA);
        EXPECT_EQ(ConfiguracionGuardada().ModoReplanteo, MODO_VISTA_MAPA);
        const CListaCapas& capas = mapa.cad.Capas();
        const int puntos = capas.BuscarCapa(LeeMensaje(0, 4, 134));
        ASSERT_GE(puntos, 0);
        EXPECT_EQ(capas.ElementoConst(puntos).NumElementos(), 1) << "the project's points, loaded once";
        EXPECT_TRUE(mapa.cad.VentanaVista().Contiene(P[0].p) && mapa.cad.VentanaVista().Contiene(E1.x, E1.y))
            << "the map fitted to station and target";
    });
}

// The line stake-outs: the map of points on a line has the standard menu
// only; the normal point and the crossing of two lines add the view switch.
TEST_F(MapaReplanteo, TheLineStakeOutsSwitchTheirViewFromTheMap)
{
    Proyecto proyecto(PUNTOS_MAPA);
    const std::vector<int> estandar{BMP_ZOOM_EXTENSION, BMP_ZOOM_VENTANA, BMP_AMPLIAR_ZOOM, BMP_REDUCIR_ZOOM,
                                    BMP_CAPAS};
    const struct {
        const char* porque;
        std::function<std::unique_ptr<ReplanteoLineaEt>()> crear;
        bool conmuta;
    } casos[] = {
        {"points on a line",
         [] {
             auto dlg = std::make_unique<CReplanteoPuntosLineaEtDlg>();
             dlg->FijarLinea(P[0].p, P[1].p, 0);
             return std::unique_ptr<ReplanteoLineaEt>(std::move(dlg));
         },
         false},
        {"a point normal to a line",
         [] {
             auto dlg = std::make_unique<CReplanteoPuntosNormalesEtDlg>();
             dlg->FijarDatos(P[0].p, P[1].p, 5.0, 2.0, 0.0, 0);
             return std::unique_ptr<ReplanteoLineaEt>(std::move(dlg));
         },
         true},
        {"the crossing of two lines",
         [] {
             auto dlg = std::make_unique<CReplanteoInterseccionLineasEtDlg>();
             EXPECT_EQ(dlg->FijarLineas(P[0].p, P[1].p, P[2].p, P[3].p, 0), 1);
             return std::unique_ptr<ReplanteoLineaEt>(std::move(dlg));
         },
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        std::unique_ptr<ReplanteoLineaEt> dlg = c.crear();
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
            RecordarLinea(d);
            const Mapa mapa(d.Dialog(), dlg->Ventana());
            std::vector<int> esperadas = estandar;
            if (c.conmuta)
                esperadas.push_back(BMP_MODO_VISTA);
            esperadas.push_back(BMP_MEDIR);
            EXPECT_EQ(OpcionesMapa(mapa.cad), esperadas);
            if (c.conmuta) {
                mapa.Pulsar(d, BMP_MODO_VISTA);
                EXPECT_TRUE(
                    d.WaitUntil([] { return ConfiguracionActual.ModoReplanteo == MODO_VISTA_BURBUJA; }, 20000));
                const Punto3D objetivo = dlg->Objetivo();
                EXPECT_NEAR(mapa.cad.VentanaVista().Centro().x, objetivo.x, 1e-6) << "the bubble";
                mapa.Pulsar(d, BMP_MODO_VISTA);
                EXPECT_TRUE(d.WaitUntil([] { return ConfiguracionActual.ModoReplanteo == MODO_VISTA_MAPA; }, 20000));
            }
            mapa.Pulsar(d, BMP_AMPLIAR_ZOOM);
            AceptarTitulo(d);
        });
        dlg->DoModal();
    }
}

} // namespace
} // namespace ostrel::testing
