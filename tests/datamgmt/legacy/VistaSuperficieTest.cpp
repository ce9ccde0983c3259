// The surface view and the quick profile on a hand-made surface: a 4 x 4
// grid of 10 m cells on the plane z = 100 + 0.1 x + 0.05 y, each cell split
// along its falling diagonal. Crossings, distances and elevations are checked
// against the plane and the grid lines themselves, not against the surface
// code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/Superficie.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/legacy/CDibujarSuperficieDLG.h"
#include "datamgmt/legacy/CPerfilRapidoDlg.h"
#include "platform/Gdi.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"

namespace ostrel::testing {
namespace {

// Four points a side make three cells a side: 16 points, 18 triangles and a grid 30 m wide. The
// point counts, edge lines and expected crossings below all derive from this value, but the 33
// edges and the touched coordinates in the tests are fixed and must be changed by hand with it.
constexpr int LADO = 4;          // points per side
constexpr double PASO = 10.0;    // metres
constexpr double ANCHO = (LADO - 1) * PASO;

// Being linear, the plane is reproduced by interpolation in whichever triangle holds the point, so
// one formula gives the expected elevation anywhere on the grid. Plano(10, 20) is 100 + 1 + 1 =
// 102.
double Plano(double x, double y) { return 100.0 + 0.1 * x + 0.05 * y; }

// Points row by row; in each cell a-b-c and c-b-d, a at its lower left.
std::string TextoSuperficie()
{
    // The text holds the point count, the points, the triangle count and then three point indexes
    // per triangle, counted from zero in the order the points were written.
    std::string t = std::to_string(LADO * LADO) + "\n";
    for (int j = 0; j < LADO; j++)
        for (int i = 0; i < LADO; i++)
            t += FormatearTexto("%0.3lf %0.3lf %0.4lf\n", i * PASO, j * PASO, Plano(i * PASO, j * PASO));
    t += std::to_string(2 * (LADO - 1) * (LADO - 1)) + "\n";
    for (int j = 0; j + 1 < LADO; j++)
        for (int i = 0; i + 1 < LADO; i++) {
            // For i = 1, j = 2 the corners are a = 9, b = 10, c = 13, d = 14, giving triangles 9
            // 10 13 and 13 10 14. Both share the side b-c, the falling diagonal that
            // CrucesEsperados counts on, and both run anticlockwise.
            const int a = j * LADO + i, b = a + 1, c = a + LADO, d = c + 1;
            t += FormatearTexto("%d %d %d\n%d %d %d\n", a, b, c, c, b, d);
        }
    return t;
}

struct Cruce {
    double distancia, z;
};

// Where the segment A-B meets the grid's edges: the lines x = 10 k, y = 10 k
// and the diagonals x + y = 10 m, inside the grid, ordered from A; distances
// from the first crossing.
std::vector<Cruce> CrucesEsperados(const Punto3D& a, const Punto3D& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    std::vector<double> ts;
    // The ends of the segment are left out and the grid border is taken in. The 1e-9 margin keeps
    // a crossing on the border that rounding puts just outside.
    auto anadir = [&](double t) {
        const double x = a.x + t * dx, y = a.y + t * dy;
        if (t > 0.0 && t < 1.0 && x >= -1e-9 && x <= ANCHO + 1e-9 && y >= -1e-9 && y <= ANCHO + 1e-9)
            ts.push_back(t);
    };
    // A segment parallel to a family of lines has no single crossing with them, and the tests
    // against zero also avoid the division. Along the row y = 4 only columns and diagonals are
    // tried.
    for (int k = 0; k < LADO; k++) {
        if (dx != 0.0)
            anadir((k * PASO - a.x) / dx);
        if (dy != 0.0)
            anadir((k * PASO - a.y) / dy);
    }
    // With three cells a side m runs from 1 to 5. The lines x + y = 0 and x + y = 60 only touch a
    // corner of the grid, so they are no edges.
    for (int m = 1; m <= 2 * (LADO - 1) - 1; m++)
        if (dx + dy != 0.0)
            anadir((m * PASO - a.x - a.y) / (dx + dy));
    // The three families are added one after another, so the values are out of order until here.
    // From (2, 4) to (18, 4) they arrive as 0.5, 0.25, 0.875 and end as distances 0, 4 and 10.
    // Equal values are not merged: a section through a grid point would count that point several
    // times, so the sections tested must avoid grid points.
    std::sort(ts.begin(), ts.end());
    std::vector<Cruce> cruces;
    const double largo = std::hypot(dx, dy);
    // With no crossing the loop does not run, so ts.front() is never read on an empty list and the
    // result is empty.
    for (double t : ts)
        cruces.push_back({(t - ts.front()) * largo, Plano(a.x + t * dx, a.y + t * dy)});
    return cruces;
}

// Builds the surface once per test, from text to a saved file, because the dialogs take a path and
// not a surface in memory. The checks are EXPECT since a fatal assertion cannot be used in a
// constructor; a failure here therefore shows first and the test body still runs.
struct VistaSuperficie : EntornoListados {
    ScriptedDialogs dialogos;
    std::string ruta;
    VistaSuperficie()
    {
        const std::string texto = Fichero("plano.txt", TextoSuperficie());
        Superficie s;
        EXPECT_EQ(s.ImportarTexto(texto.c_str()), 1);
        ruta = Ruta("plano.sup");
        EXPECT_EQ(s.GuardarFichero(ruta.c_str()), 1);
    }
};

// Feeds the cuts of CalcularPerfil straight to CargarPerfil without opening the window, so the
// distances and elevations are checked apart from any painting or pixel rounding.
TEST_F(VistaSuperficie, QuickProfileStartsAtTheFirstCrossing)
{
    Superficie s;
    ASSERT_EQ(s.LeerFichero(ruta.c_str()), 1);
    struct Caso {
        const char* porque;
        Punto3D a, b;
    } casos[] = {
        {"rising across five cells", {2, 3, 0}, {27, 24, 0}},
        {"from right to left: ordered from the first click", {28, 5, 0}, {3, 24, 0}},
        {"along a row", {2, 4, 0}, {18, 4, 0}},
        {"steep, crossing rows only and diagonals", {13, 1, 0}, {14, 29, 0}},
    };
    for (const Caso& c : casos) {
        NubePuntos cortes;
        ASSERT_GT(s.CalcularPerfil(c.a, c.b, cortes), 1) << c.porque;
        CPerfilRapidoDlg perfil;
        perfil.CargarPerfil(cortes);
        const std::vector<Cruce> esperados = CrucesEsperados(c.a, c.b);
        // The sizes must agree before the loop indexes both lists with the same i.
        ASSERT_EQ(perfil.Perfil().NumElementos(), static_cast<int>(esperados.size())) << c.porque;
        for (std::size_t i = 0; i < esperados.size(); i++) {
            const auto& par = perfil.Perfil()[static_cast<int>(i)];
            EXPECT_NEAR(par.first, esperados[i].distancia, 1e-6) << c.porque << ", crossing " << i;
            EXPECT_NEAR(par.second, esperados[i].z, 1e-4) << c.porque << ", crossing " << i;
        }
        // In the first case the section enters the diagonal x + y = 10 about 3.55 m after the
        // click at (2, 3); that crossing, not the click, has distance 0.
        EXPECT_EQ(perfil.Perfil()[0].first, 0.0) << "distances start at the first crossing, not the click";
    }
}

// The view's pixels count from the corner of its pane and the clicks from the corner of the
// dialog, so the pane's offset is added. The result holds for the zoom at the time of the call and
// must be asked for again after a zoom.
CPoint PixelDe(CDibujarSuperficieDLG& dlg, double x, double y)
{
    RECT r;
    dlg.GetDlgItem(IDC_DS_AREA)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    int px, py;
    dlg.Vista().MundoAPantalla(x, y, &px, &py);
    return CPoint(r.left + px, r.top + py);
}

// The world point the view gives for a client pixel of the dialog.
Punto3D PuntoDePixel(CDibujarSuperficieDLG& dlg, CPoint p)
{
    // Undoes PixelDe. A pixel is a whole number, so the point really touched differs a little from
    // the one asked for; elevations compared to three decimals must be worked out from this point.
    RECT r;
    dlg.GetDlgItem(IDC_DS_AREA)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    Punto3D q;
    dlg.Vista().PantallaAPunto(p.x - r.left, p.y - r.top, &q);
    return q;
}

// Reads the pane's own pixels, so it measures what was really painted and not what the view holds.
// Only pure black counts; blended pixels do not.
int PixelesNegros(CWnd& dlg, int panel)
{
    CClientDC dc(dlg.GetDlgItem(panel));
    RECT r;
    dlg.GetDlgItem(panel)->GetClientRect(&r);
    int n = 0;
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++)
            n += dc.GetPixel(x, y) == RGB(0, 0, 0);
    return n;
}

// The same count on the profile pane, for pure green, the colour the profile line is looked for
// in.
int PixelesVerdes(CWnd& dlg)
{
    CClientDC dc(dlg.GetDlgItem(IDC_PR_AREA));
    RECT r;
    dlg.GetDlgItem(IDC_PR_AREA)->GetClientRect(&r);
    int n = 0;
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++)
            n += dc.GetPixel(x, y) == RGB(0, 255, 0);
    return n;
}

TEST_F(VistaSuperficie, ElevationQueryZoomAndQuickProfileFromTwoTouches)
{
    CDibujarSuperficieDLG dlg(ruta.c_str());
    // The grid has 12 edges along rows, 12 along columns and 9 diagonals. The 18 triangles have 54
    // sides, of which 21 are shared by two, and 54 - 21 = 33.
    EXPECT_EQ(dlg.Aristas().NumAristas(), 33) << "each side of the 18 triangles once";
    // These outlive both scripts: the view's script fills a and b before its touches, and the
    // profile's script, which runs while the view is still open, reads them.
    Punto3D a, b;
    double escala = 0.0;
    dialogos.Expect(IDD_DIBUJAR_SUPERFICIE, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg, IDC_DS_AREA) > 300; });
        d.SaveScreen("vista_superficie", 2);
        escala = dlg.Vista().parametros.escala;
        d.Click(IDC_VISTA_ALEJAR);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, escala / 2.0) << "zoom out halves the scale at once";
        d.Click(IDC_VISTA_ACERCAR);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, escala);

        d.Click(IDC_DS_COTA);
        const CPoint c1 = PixelDe(dlg, 12.0, 7.0);
        const Punto3D q1 = PuntoDePixel(dlg, c1);
        d.ClickAt(c1.x, c1.y);
        EXPECT_EQ(d.Text(IDC_DS_TEXTO_COTA), FormatearTexto("Cota %0.3lf", Plano(q1.x, q1.y)));
        const CPoint c2 = PixelDe(dlg, 25.0, 21.0);
        const Punto3D q2 = PuntoDePixel(dlg, c2);
        d.ClickAt(c2.x, c2.y);
        EXPECT_EQ(d.Text(IDC_DS_TEXTO_COTA), FormatearTexto("Cota %0.3lf", Plano(q2.x, q2.y)))
            << "every touch shows the elevation under it, the second of a pair too";
        d.SaveScreen("vista_superficie_cota", 2);
        // This point lies 1.5 m left of and below the grid's corner, where no triangle holds it.
        const CPoint fuera = PixelDe(dlg, -1.5, -1.5);
        d.ClickAt(fuera.x, fuera.y);
        EXPECT_EQ(d.Text(IDC_DS_TEXTO_COTA), FormatearTexto("Cota %0.3lf", Plano(q2.x, q2.y)))
            << "off the surface the line stays";
        d.Click(IDC_VISTA_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_DS_TEXTO_COTA), "") << "any other button empties the elevation line";

        d.Click(IDC_DS_PERFIL);
        const CPoint pa = PixelDe(dlg, 2.0, 3.0), pb = PixelDe(dlg, 27.0, 24.0);
        a = PuntoDePixel(dlg, pa);
        b = PuntoDePixel(dlg, pb);
        // Read again because the previous-view button pressed above may have changed the scale.
        escala = dlg.Vista().parametros.escala;
        d.ClickAt(pa.x, pa.y);
        d.ClickAt(pb.x, pb.y);
        EXPECT_EQ(dlg.AjustarAlPintar(), 0);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, escala) << "the view keeps its zoom after the profile";
        d.Click(IDC_VISTA_EXTENSION);
        EXPECT_EQ(dlg.AjustarAlPintar(), 1);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_PERFIL_RAPIDO, [&](DialogDriver& d) {
        auto& perfil = static_cast<CPerfilRapidoDlg&>(d.Dialog());
        const std::vector<Cruce> esperados = CrucesEsperados(a, b);
        // A fatal assertion inside a script leaves only that lambda, not the whole test.
        ASSERT_GE(esperados.size(), 2u);
        EXPECT_EQ(d.Text(IDC_PR_COTA_INICIAL), FormatearTexto("Z.Ini:%0.3lf", esperados.front().z));
        EXPECT_EQ(d.Text(IDC_PR_COTA_FINAL), FormatearTexto("Z.Fin:%0.3lf", esperados.back().z));
        d.WaitUntil([&] { return PixelesVerdes(perfil) > 40; });
        // The line is the profile at 1.5 times its elevation.
        double minimo = 1e9, maximo = -1e9;
        // The start values lie beyond any elevation here, so the first object replaces both.
        for (int i = 0; i < perfil.Vista().NumObjetos(); i++) {
            minimo = std::min(minimo, perfil.Vista().Objeto(i)->MinY());
            maximo = std::max(maximo, perfil.Vista().Objeto(i)->MaxY());
        }
        // The section goes up in x and in y, so on this plane its first crossing is the lowest and
        // its last the highest. A first elevation near 100.74 is drawn near 151.1.
        EXPECT_NEAR(minimo, 1.5 * esperados.front().z, 1e-3);
        EXPECT_NEAR(maximo, 1.5 * esperados.back().z, 1e-3);
        d.SaveScreen("perfil_rapido", 2);
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.shown.empty()) << ::testing::PrintToString(cuadros.Texts());
}

// The elevation button has the id the other views give their information
// tool; its own handler, not the tool set's, must take the press.
TEST_F(VistaSuperficie, TheElevationButtonKeepsTheLineAndAHeldPoint)
{
    CDibujarSuperficieDLG dlg(ruta.c_str());
    dialogos.Expect(IDD_DIBUJAR_SUPERFICIE, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg, IDC_DS_AREA) > 300; });
        d.Click(IDC_DS_COTA);
        const CPoint c = PixelDe(dlg, 12.0, 7.0);
        const Punto3D q = PuntoDePixel(dlg, c);
        d.ClickAt(c.x, c.y);
        const std::string cota = FormatearTexto("Cota %0.3lf", Plano(q.x, q.y));
        ASSERT_EQ(d.Text(IDC_DS_TEXTO_COTA), cota);
        d.Click(IDC_DS_COTA);
        EXPECT_EQ(d.Text(IDC_DS_TEXTO_COTA), cota) << "the elevation button does not empty the line";

        // The zoom window takes two corners. Only the first is given, so a point is held when the
        // elevation button is pressed next.
        d.Click(IDC_VISTA_VENTANA);
        const CPoint esquina = PixelDe(dlg, 5.0, 5.0);
        d.ClickAt(esquina.x, esquina.y);
        ASSERT_EQ(dlg.PrimerPuntoFijado(), 1);
        d.Click(IDC_DS_COTA);
        EXPECT_EQ(dlg.PrimerPuntoFijado(), 1) << "a held point stays held";
        EXPECT_EQ(dlg.Modo(), MODO_VISTA_INFORMACION);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.shown.empty()) << ::testing::PrintToString(cuadros.Texts());
}

TEST_F(VistaSuperficie, SectionsThatCrossOneEdgeOrNoneOpenNoProfile)
{
    CDibujarSuperficieDLG dlg(ruta.c_str());
    dialogos.Expect(IDD_DIBUJAR_SUPERFICIE, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg, IDC_DS_AREA) > 300; });
        d.Click(IDC_DS_PERFIL);
        // Inside one triangle: no crossing, no window.
        CPoint p = PixelDe(dlg, 2.0, 2.0), q = PixelDe(dlg, 4.0, 2.5);
        d.ClickAt(p.x, p.y);
        d.ClickAt(q.x, q.y);
        // Across one diagonal only: one crossing, the profile window says so and closes.
        p = PixelDe(dlg, 2.0, 3.0);
        // At y = 3 the diagonal x + y = 10 is met at x = 7, and x stops at 9, before the column at
        // 10.
        q = PixelDe(dlg, 9.0, 3.0);
        d.ClickAt(p.x, p.y);
        d.ClickAt(q.x, q.y);
        EXPECT_GT(PixelesNegros(dlg, IDC_DS_AREA), 300) << "the surface is drawn again";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    // One message for two sections shows that the first one passed in silence. No script is given
    // for the profile window, as neither section may leave it open.
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(0, 4, 24)});
}

TEST_F(VistaSuperficie, AFileThatCannotBeReadGivesAnEmptyView)
{
    CDibujarSuperficieDLG dlg(Ruta("ninguna.sup").c_str());
    EXPECT_EQ(dlg.Aristas().NumAristas(), 0);
    dialogos.Expect(IDD_DIBUJAR_SUPERFICIE, [&](DialogDriver& d) {
        // The condition never holds, so this only lets the time run out and gives the view its
        // chance to paint something wrongly.
        d.WaitUntil([&] { return false; }, 200);
        EXPECT_EQ(PixelesNegros(dlg, IDC_DS_AREA), 0);
        d.Click(IDC_DS_COTA);
        // With no surface there is no world point to convert, so the touch goes to the middle of
        // the pane.
        RECT r;
        dlg.GetDlgItem(IDC_DS_AREA)->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        d.ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        EXPECT_EQ(d.Text(IDC_DS_TEXTO_COTA), "") << "nothing to query";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.shown.empty()) << ::testing::PrintToString(cuadros.Texts());
}

} // namespace
} // namespace ostrel::testing
