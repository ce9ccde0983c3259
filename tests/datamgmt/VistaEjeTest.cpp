// The alignment view end to end: the table read and sampled, the line drawn
// and fitted, the tools (zoom in at the button and at every second click,
// window and pan by dragging, previous view, extent, a repaint back to the
// whole alignment), the click query against the circle's own geometry, a
// table it cannot read, a one-record table, and the older menu's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Unidades.h"
#include "app/menus/AccionesAnteriores.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarEjeDLG.h"
#include "geometria/Angulos.h"
#include "platform/Gdi.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/EleccionFichero.h"

namespace ostrel::testing {
namespace {

// East 100 m from (1000, 2000), a right-hand arc of radius 100 through a
// quarter turn (centre (1100, 1900), 157.080 m) to (1200, 1900), then south
// to chainage 400: fifty steps of exactly 8 m.
constexpr const char* EJE =
    "0.000 1000.000 2000.000 100.0000 0.000 0.000\n"
    "100.000 1100.000 2000.000 100.0000 0.000 100.000\n"
    "257.080 1200.000 1900.000 200.0000 0.000 0.000\n"
    "400.000 1200.000 1757.080 200.0000 0.000 0.000\n";
// The arc's two ends, (1100, 2000) and (1200, 1900), both lie 100 m from this point. The tests
// work out expected chainages and offsets from it with plain trigonometry, independently of the
// view.
const Punto3D CENTRO{1100.0, 1900.0, 0.0};

// UnidadAngulos is global. The member keeps its old value before the constructor body sets 1,
// under which azimuths are expected in gon, and the destructor puts it back even when a test has
// changed it again.
struct VistaEje : EntornoListados {
    ScriptedDialogs dialogos;
    const int unidad = UnidadAngulos;
    VistaEje() { UnidadAngulos = 1; }
    ~VistaEje() override { UnidadAngulos = unidad; }
};

// The view's pixels count from the pane's corner, while the driver's clicks count from the
// dialog's client area, so the pane's origin is added. The result holds only for the current view:
// after a zoom or pan it must be worked out again.
CPoint PixelDe(CDibujarEjeDLG& dlg, double x, double y)
{
    RECT panel;
    dlg.GetDlgItem(IDC_DE_PANEL)->GetWindowRect(&panel);
    dlg.ScreenToClient(&panel);
    int px, py;
    dlg.Vista().MundoAPantalla(x, y, &px, &py);
    return CPoint(panel.left + px, panel.top + py);
}

// The inverse of PixelDe, giving the point that a clicked pixel stands for. Because pixels are
// whole numbers this is near the point first aimed at, not equal to it, so expected texts are made
// from this result.
Punto3D MundoDe(CDibujarEjeDLG& dlg, CPoint p)
{
    RECT panel;
    dlg.GetDlgItem(IDC_DE_PANEL)->GetWindowRect(&panel);
    dlg.ScreenToClient(&panel);
    Punto3D w;
    dlg.Vista().PantallaAPunto(p.x - panel.left, p.y - panel.top, &w);
    return w;
}

// The pane's pixels whose colour `cuenta` takes.
int PixelesPanel(CDibujarEjeDLG& dlg, const std::function<bool(COLORREF)>& cuenta)
{
    CClientDC dc(dlg.GetDlgItem(IDC_DE_PANEL));
    RECT r;
    dlg.GetDlgItem(IDC_DE_PANEL)->GetClientRect(&r);
    int n = 0;
    // Pixels are visited from the top row down and from left to right; PixelesDelPanel relies on
    // each being visited once in this fixed order.
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++)
            n += cuenta(dc.GetPixel(x, y));
    return n;
}

// Only the exact colour of the alignment's line counts, so a result above zero means that the line
// has been painted.
int PixelesAzules(CDibujarEjeDLG& dlg)
{
    return PixelesPanel(dlg, [](COLORREF c) { return c == RGB(0, 0, 255); });
}

TEST_F(VistaEje, SamplesEveryFiftiethOfTheSpanOnTheAlignment)
{
    CDibujarEjeDLG dlg;
    std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero("obra.eje", EJE).c_str());
    ASSERT_EQ(dlg.LeerTabla(), 1);
    EXPECT_EQ(dlg.NumRegistros, 4);
    dlg.MuestrearEje();
    ASSERT_EQ(dlg.MuestrasX.NumElementos(), 52) << "0, 8, ... 400 and the last chainage again";
    ASSERT_EQ(dlg.MuestrasY.NumElementos(), 52);
    for (int i = 0; i < 52; i++) {
        // The step is 400 / 50 = 8 m. Samples 0 to 50 run from 0 to 400, and sample 51 repeats
        // 400, which is why the index is capped at 50.
        const double pk = 8.0 * std::min(i, 50);
        const double x = dlg.MuestrasX[i], y = dlg.MuestrasY[i];
        if (pk <= 100.0) {
            EXPECT_NEAR(x, 1000.0 + pk, 1e-6) << pk;
            EXPECT_NEAR(y, 2000.0, 1e-6) << pk;
        } else if (pk < 257.0) {
            // The angle is arc length over radius, measured clockwise from north. At chainage 200
            // it is 1 radian, giving x = 1100 + 100 sin 1 = 1184.147 and y = 1900 + 100 cos 1 =
            // 1954.030. The tolerance is wider than on the first straight because the table rounds
            // the quarter arc, 157.0796, to 157.080.
            const double a = (pk - 100.0) / 100.0;  // radians turned about the centre
            EXPECT_NEAR(x, CENTRO.x + 100.0 * std::sin(a), 1e-3) << pk;
            EXPECT_NEAR(y, CENTRO.y + 100.0 * std::cos(a), 1e-3) << pk;
        } else {
            EXPECT_NEAR(x, 1200.0, 1e-3) << pk;
            EXPECT_NEAR(y, 1900.0 - (pk - 257.080), 1e-3) << pk;
        }
    }
}

TEST_F(VistaEje, OneChainageIsSampledOnceAndDrawsNothing)
{
    // Two ways to get a span of zero: a single record, and two records at different points with
    // the same chainage.
    for (const char* tabla : {"50.000 1000.000 2000.000 100.0000 0.000 0.000\n",
                              "50.000 1000.000 2000.000 100.0000 0.000 0.000\n"
                              "50.000 1010.000 2000.000 100.0000 0.000 0.000\n"}) {
        CDibujarEjeDLG dlg;
        std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero("uno.eje", tabla).c_str());
        dialogos.Expect(IDD_DIBUJAR_EJE, [&](DialogDriver& d) {
            EXPECT_EQ(dlg.MuestrasX.NumElementos(), 1) << "sampled once, never walked";
            // The condition is never met, so this just lets 200 ms pass, time in which a line
            // could have been drawn, before checking that none was.
            d.WaitUntil([] { return false; }, 200);
            EXPECT_EQ(dlg.Vista().NumObjetos(), 0) << "fewer than two samples draw nothing";
            EXPECT_EQ(PixelesAzules(dlg), 0);
            d.Click(IDC_VISTA_INFORMACION);
            const CPoint p(120, 100);
            d.ClickAt(p.x, p.y);
            // The coordinates come from the pixel alone and are still shown; chainage and radius
            // need an alignment and stay blank.
            const Punto3D w = MundoDe(dlg, p);
            EXPECT_EQ(d.Text(IDC_DE_X), FormatearTexto("%0.3lf", w.x));
            EXPECT_EQ(d.Text(IDC_DE_Y), FormatearTexto("%0.3lf", w.y));
            EXPECT_EQ(d.Text(IDC_DE_PK), "");
            EXPECT_EQ(d.Text(IDC_DE_RADIO), "");
            d.End(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(VistaEje, QueryAgainstTheCircle)
{
    CDibujarEjeDLG dlg;
    std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero("obra.eje", EJE).c_str());
    ASSERT_EQ(dlg.LeerTabla(), 1);
    // The sine and cosine of 45 degrees: a point (105 s, 105 s) from the centre is 105 m away, in
    // the direction of the arc's midpoint.
    const double s = std::sqrt(0.5);
    // The offset on the arc is 100 less the distance to the centre, positive to the right: 100 -
    // 105 = -5 and 100 - 90 = 10. The azimuth is the 100 gon of the first straight plus the 50
    // turned by halfway. Straights give a radius of 0.000.
    const struct {
        Punto3D punto;
        const char *pk, *desplazamiento, *radio, *azimut, *por;
    } casos[] = {
        {{CENTRO.x + 105 * s, CENTRO.y + 105 * s, 0}, "178.540", "-5.000", "105.000", "150.0000",
         "halfway round the arc (pk 100 + 100 pi / 4), 5 m outside: to the left, on a circle of 105"},
        {{CENTRO.x + 90 * s, CENTRO.y + 90 * s, 0}, "178.540", "10.000", "90.000", "150.0000",
         "10 m towards the centre: to the right, on a circle of 90"},
        {{1050.0, 2003.0, 0}, "50.000", "-3.000", "0.000", "100.0000", "on the first straight"},
        {{1195.0, 1800.0, 0}, "357.080", "5.000", "0.000", "200.0000", "on the last straight, west of it"},
        {{900.0, 2000.0, 0}, "", "", "", "", "before the first chainage"},
        {{1200.0, 1700.0, 0}, "", "", "", "", "beyond the last chainage"},
    };
    for (const auto& c : casos) {
        // One dialog answers all the queries, so the two points off the ends also show that the
        // texts of the query before them are cleared.
        dlg.Consultar(c.punto);
        EXPECT_EQ(std::string(dlg.TextoPk), c.pk) << c.por;
        EXPECT_EQ(std::string(dlg.TextoDesplazamiento), c.desplazamiento) << c.por;
        EXPECT_EQ(std::string(dlg.TextoRadio), c.radio) << c.por;
        EXPECT_EQ(std::string(dlg.TextoAzimut), c.azimut) << c.por;
        EXPECT_EQ(std::string(dlg.TextoX), FormatearTexto("%0.3lf", c.punto.x)) << c.por;
        EXPECT_EQ(std::string(dlg.TextoY), FormatearTexto("%0.3lf", c.punto.y)) << c.por;
    }
    UnidadAngulos = 0;
    // The query is repeated because it is what writes the texts; 150 gon are 150 x 0.9 = 135
    // degrees.
    dlg.Consultar(casos[0].punto);
    EXPECT_EQ(std::string(dlg.TextoAzimut), "135.0000") << "150 gon in the sexagesimal unit, 4 decimals";
}

TEST_F(VistaEje, ToolsThroughTheHarness)
{
    CDibujarEjeDLG dlg;
    std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero("obra.eje", EJE).c_str());
    dialogos.Expect(IDD_DIBUJAR_EJE, [&](DialogDriver& d) {
        // The drawing may come after the dialog opens, so the script waits for blue pixels before
        // it measures anything.
        ASSERT_TRUE(d.WaitUntil([&] { return PixelesAzules(dlg) > 100; }));
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1000.0, 2000.0, 0.0}, 0), 1) << "fitted to the whole line";
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1200.0, 1757.08, 0.0}, 0), 1);
        d.SaveScreen("vista_eje", 2);
        // The scale of the fitted view, against which the later steps are measured.
        const double escala = dlg.Vista().parametros.escala;

        d.Click(IDC_VISTA_ACERCAR);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, 2 * escala) << "zoom in at the button";
        // The button has already doubled the scale. The first click leaves it at 2, the second
        // takes it to 4, and zooming out halves it to 2 again.
        d.ClickAt(100, 100);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, 2 * escala);
        d.ClickAt(110, 100);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, 4 * escala) << "and at every second click";
        d.Click(IDC_VISTA_ALEJAR);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, 2 * escala);

        d.Click(IDC_VISTA_EXTENSION);
        EXPECT_NEAR(dlg.Vista().parametros.escala, escala, 1e-9);

        d.Click(IDC_VISTA_VENTANA);
        // Both corners are converted after the extent tool has run, since the pixels depend on the
        // view in force when the drag starts. The window is 50 m by 30 m around the start of the
        // arc.
        const CPoint a = PixelDe(dlg, 1090.0, 2010.0), b = PixelDe(dlg, 1140.0, 1980.0);
        d.DragAt(a.x, a.y, b.x, b.y);
        EXPECT_GT(dlg.Vista().parametros.escala, 3 * escala) << "zoomed to the window dragged";
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1110.0, 1999.0, 0.0}, 0), 1);
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1200.0, 1800.0, 0.0}, 0), 0);
        EXPECT_GT(dlg.Vista().NumObjetos(), 50) << "the line rebuilt before the zoom";
        d.SaveScreen("vista_eje_ventana", 2);

        d.Click(IDC_VISTA_ANTERIOR);
        EXPECT_NEAR(dlg.Vista().parametros.escala, escala, 1e-9) << "the previous view";

        d.Click(IDC_VISTA_DESPLAZAR);
        const double centro = dlg.Vista().parametros.centroX;
        // Dragging the ground at x = 1150 to where 1100 was moves the centre 50 m east. The margin
        // of 2 m allows for whole pixels.
        const CPoint c = PixelDe(dlg, 1150.0, 1900.0), e = PixelDe(dlg, 1100.0, 1900.0);
        d.DragAt(c.x, c.y, e.x, e.y);
        EXPECT_NEAR(dlg.Vista().parametros.centroX, centro + 50.0, 2.0) << "the drawing follows the hand";

        // The zoom takes the scale away from the fitted one; otherwise the wait below would
        // succeed without the repaint having done anything.
        d.Click(IDC_VISTA_ACERCAR);
        dlg.Invalidate();
        dlg.UpdateWindow();
        EXPECT_TRUE(d.WaitUntil([&] { return std::fabs(dlg.Vista().parametros.escala - escala) < 1e-9; }))
            << "a repaint returns to the whole alignment";

        d.Click(IDC_VISTA_INFORMACION);
        const double s = std::sqrt(0.5);
        // This aims 3 m outside the middle of the arc.
        const CPoint q = PixelDe(dlg, CENTRO.x + 103 * s, CENTRO.y + 103 * s);
        d.ClickAt(q.x, q.y);
        // The clicked pixel's own point against the circle: chainage from the
        // angle turned about the centre, offset from the radius.
        const Punto3D w = MundoDe(dlg, q);
        // With x before y, atan2 gives the angle clockwise from north: 0 at the start of the arc
        // and PI / 2 at its end. Halfway, PI / 4 gives chainage 100 + 78.540 = 178.540 and azimuth
        // 100 + 50 = 150 gon.
        const double giro = std::atan2(w.x - CENTRO.x, w.y - CENTRO.y);
        const double r = std::hypot(w.x - CENTRO.x, w.y - CENTRO.y);
        EXPECT_EQ(d.Text(IDC_DE_PK), FormatearTexto("%0.3lf", 100.0 + 100.0 * giro));
        EXPECT_EQ(d.Text(IDC_DE_DESPLAZAMIENTO), FormatearTexto("%0.3lf", 100.0 - r));
        EXPECT_EQ(d.Text(IDC_DE_X), FormatearTexto("%0.3lf", w.x));
        EXPECT_EQ(d.Text(IDC_DE_RADIO), FormatearTexto("%0.3lf", r)) << "the radius of the parallel through the point";
        EXPECT_EQ(d.Text(IDC_DE_AZIMUT), FormatearTexto("%0.4lf", 100.0 + giro * 200.0 / PI));
        d.SaveScreen("vista_eje_consulta", 2);
        d.End(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(cuadros.Texts().empty());
}

// The pane's dark pixels: the chainage labels (the line is blue).
int PixelesOscuros(CDibujarEjeDLG& dlg)
{
    // The largest of the three components must be low, which leaves out the line's blue (0, 0,
    // 255) as well as the light background.
    return PixelesPanel(dlg, [](COLORREF c) { return std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) < 128; });
}

// The chainage labels at both ends show whole however the alignment runs:
// one running down the pane keeps both clear of its edges; one fitted across
// it ends at its right edge, where the end label moves in to show whole.
TEST_F(VistaEje, TheEndLabelShowsWholeAtThePanesEdge)
{
    // Opens the view on one table and returns its count of dark pixels, which must be taken in the
    // script while the window still exists.
    const auto etiquetas = [&](const char* fichero, const char* tabla) {
        CDibujarEjeDLG dlg;
        std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero(fichero, tabla).c_str());
        int oscuros = 0;
        dialogos.Expect(IDD_DIBUJAR_EJE, [&](DialogDriver& d) {
            EXPECT_TRUE(d.WaitUntil([&] { return PixelesAzules(dlg) > 100; }));
            oscuros = PixelesOscuros(dlg);
            d.SaveScreen(std::string("vista_eje_") + fichero, 2);
            d.End(IDCANCEL);
        });
        dlg.DoModal();
        return oscuros;
    };
    // Both tables run from 0 to 380, so the labels carry the same texts and only the direction
    // differs, south here and east in the next.
    const int bajando = etiquetas("sur", "0.000 1000.000 2000.000 200.0000 0.000 0.000\n"
                                         "380.000 1000.000 1620.000 200.0000 0.000 0.000\n");
    const int cruzando = etiquetas("este", "0.000 1000.000 2000.000 100.0000 0.000 0.000\n"
                                           "380.000 1380.000 2000.000 100.0000 0.000 0.000\n");
    // Equal counts mean that neither label is cut at an edge. This lower bound is needed because
    // two panes without labels would be equal too.
    EXPECT_GT(bajando, 40) << "\"0.000\" and \"380.000\"";
    EXPECT_EQ(cruzando, bajando);
}

TEST_F(VistaEje, ATableThatCannotBeReadEndsTheView)
{
    CDibujarEjeDLG dlg;
    std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Ruta("no_existe.eje").c_str());
    EXPECT_EQ(dlg.DoModal(), FIN_VISTA_SIN_DATOS);
}

// The pane's pixels, row by row.
std::vector<COLORREF> PixelesDelPanel(CDibujarEjeDLG& dlg)
{
    std::vector<COLORREF> pixeles;
    // The predicate is used here only to visit the pixels: it stores each colour and returns
    // false, and the count is ignored.
    PixelesPanel(dlg, [&](COLORREF c) {
        pixeles.push_back(c);
        return false;
    });
    return pixeles;
}

// Blue pixels within 3 pixels of the world point's pixel in the pane.
int AzulesJunto(CDibujarEjeDLG& dlg, double x, double y)
{
    int px, py;
    dlg.Vista().MundoAPantalla(x, y, &px, &py);
    CClientDC dc(dlg.GetDlgItem(IDC_DE_PANEL));
    int n = 0;
    // A square of 7 by 7 pixels, so that rounding the point to a pixel does not miss the thin
    // line.
    for (int j = py - 3; j <= py + 3; j++)
        for (int i = px - 3; i <= px + 3; i++)
            n += dc.GetPixel(i, j) == RGB(0, 0, 255);
    return n;
}

// Opened on a file just chosen, the view shows the whole alignment at once:
// the line reaches both ends inside the pane, and the extent tool finds
// nothing more to show (the pane the same, pixel for pixel).
TEST_F(VistaEje, OpenedOnAFileJustChosenItShowsTheWholeAlignment)
{
    Fichero("demo.eje", "0.000 500.000 500.000 0.0000 0.000 0.000\n");
    // The project starts with a different, one-record table, so the path checked in the script
    // shows that the chosen file replaced it.
    AsignarRutaProyecto(Ruta("demo.eje").c_str(), TIPO_EJE);
    FicheroElegido = Fichero("obra.eje", EJE);
    // The file chooser is a global hook; the previous one is kept here and put back after the view
    // closes, so later tests do not get this one.
    const DialogoFichero antes = FijarDialogoFichero(ElegirFicheroPrueba);
    dialogos.Expect(IDD_DIBUJAR_EJE, [&](DialogDriver& d) {
        // ElegirEje makes the dialog itself, so the script can reach it only through the driver.
        auto& dlg = static_cast<CDibujarEjeDLG&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return PixelesAzules(dlg) > 100; }));
        EXPECT_EQ(std::string(dlg.RutaFichero), Ruta("obra.eje")) << "the file chosen";
        RECT panel;
        dlg.GetDlgItem(IDC_DE_PANEL)->GetClientRect(&panel);
        // The two ends of the alignment and the two ends of its arc, each of which has to be
        // inside the pane and on the drawn line.
        for (const Punto3D& p : {Punto3D{1000.0, 2000.0, 0.0}, Punto3D{1100.0, 2000.0, 0.0}, Punto3D{1200.0, 1900.0, 0.0},
                                 Punto3D{1200.0, 1757.08, 0.0}}) {
            int px, py;
            dlg.Vista().MundoAPantalla(p.x, p.y, &px, &py);
            EXPECT_TRUE(px >= 0 && px < panel.right && py >= 0 && py < panel.bottom) << p.x << " " << p.y;
            EXPECT_GT(AzulesJunto(dlg, p.x, p.y), 0) << "the line drawn at " << p.x << " " << p.y;
        }
        // Taken before the extent tool is pressed, so that the comparison is with the view as it
        // first opened.
        const std::vector<COLORREF> alAbrir = PixelesDelPanel(dlg);
        d.SaveScreen("vista_eje_elegido", 2);
        d.Click(IDC_VISTA_EXTENSION);
        EXPECT_EQ(PixelesDelPanel(dlg), alAbrir) << "the extent tool shows nothing more";
        d.End(IDOK);
    });
    ElegirEje(nullptr, 0);
    FijarDialogoFichero(antes);
    EXPECT_EQ(dialogos.Opened(), std::vector<int>{IDD_DIBUJAR_EJE});
}

TEST_F(VistaEje, TheOlderMenuOpensTheView)
{
    // The project's own alignment file is set first, and the menu entry opens the view on it as
    // the only dialog.
    AsignarRutaProyecto(Fichero("obra.eje", EJE).c_str(), TIPO_EJE);
    dialogos.Expect(IDD_DIBUJAR_EJE, [&](DialogDriver& d) {
        auto& dlg = static_cast<CDibujarEjeDLG&>(d.Dialog());
        EXPECT_TRUE(d.WaitUntil([&] { return PixelesAzules(dlg) > 100; }));
        EXPECT_EQ(d.Caption(), "Dibujo del Eje");
        d.End(IDOK);
    });
    DibujoEje(nullptr, 0);
    EXPECT_EQ(dialogos.Opened(), std::vector<int>{IDD_DIBUJAR_EJE});
}

} // namespace
} // namespace ostrel::testing
