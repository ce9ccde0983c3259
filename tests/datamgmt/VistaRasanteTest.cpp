// The vertical-alignment and longitudinal-profile views: the exaggeration
// combos, the profile samples of a vertical curve against the parabola's own
// offsets from either tangent, a curve without a tangent length and curve
// values on an end vertex left as plain corners, the click query with its
// grade and curve data, the profile's axes, the design line over it, files
// that cannot be read and the older menu's entry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/menus/AccionesAnteriores.h"
#include "common/ObjetoDibujo.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujaLonDlg.h"
#include "datamgmt/CDibujarRasDLG.h"
#include "platform/Gdi.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

// A crest from +2 % to -2 % at chainage 500 with T = 50.25, so Kv = 2 T / 0.04.
constexpr const char* CRESTA = "0 100 0 0 0\n500 110 2512.5 50.25 0.126\n1000 100 0 0 0\n";
// The tangent length of a parabolic curve is half of Kv times the change of grade: 2512.5 * 0.04 /
// 2 = 50.25. The same value stands in the second line of CRESTA, so the two must be changed
// together.
constexpr double KV = 2512.5;
// The vertex chainage plus the tangent length, 500 + 50.25. By symmetry the curve begins at
// 449.75.
constexpr double FIN_CURVA = 550.25;

// TipoAcuerdo stores the kind of curve in the configuration; Leer writes a file and has the dialog
// read it without opening its window. Tests that check curve samples set the kind before reading.
// An ASSERT that fails inside these helpers ends the helper, not the test that called it.
struct VistaRasante : EntornoListados {
    ScriptedDialogs dialogos;
    void TipoAcuerdo(int tipo)
    {
        // The configuration is loaded, changed in one field and saved back, so the other settings
        // keep their values.
        Configuracion_t c;
        ASSERT_TRUE(CargarConfiguracion(&c));
        c.TipoAcuerdo = tipo;
        ASSERT_TRUE(GuardarConfiguracion(c));
    }
    void Leer(CDibujarRasDLG& dlg, const char* contenido)
    {
        // The path goes into a fixed array of the dialog, hence the bounded copy. Reading must
        // succeed here, or the checks that follow would look at an empty profile.
        std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero("obra.ras", contenido).c_str());
        ASSERT_EQ(dlg.LeerRasante(), 1);
    }
};

// Counts the pixels of the panel's client area that match the colour exactly. The tests poll it
// against a threshold to learn that the drawing has reached the screen, since the objects may
// exist before they are painted.
int PixelesDeColor(CWnd* panel, COLORREF color)
{
    CClientDC dc(panel);
    RECT r;
    panel->GetClientRect(&r);
    int n = 0;
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++)
            n += dc.GetPixel(x, y) == color;
    return n;
}

// Collects the straight lines of one colour in the order the view holds them, so front and back
// mean the first and last drawn of that colour. The pointers still belong to the view; collect
// them again after a change that redraws it.
std::vector<Recta*> RectasDeColor(VistaDibujo& v, COLORREF color)
{
    std::vector<Recta*> r;
    for (int i = 0; i < v.NumObjetos(); i++)
        if (v.Objeto(i)->tipo == OBJETO_RECTA && v.Objeto(i)->color == static_cast<std::int32_t>(color))
            r.push_back(static_cast<Recta*>(v.Objeto(i)));
    return r;
}

TEST(FactoresVista, ComboItemsGiveTheirFactor)
{
    // The two combos differ from the third item on: item 3 is 10 in the first and 5 in the second.
    // Items past the end of a list (5 and 6 in the first, 6 in the second) fall back to 1, as a
    // missing selection does.
    const int rasante[] = {1, 2, 5, 10, 20, 1, 1};
    const int longitudinal[] = {1, 2, 4, 5, 10, 20, 1};
    for (int item = 0; item < 7; item++) {
        EXPECT_EQ(FactorComboRasante(item), rasante[item]) << item;
        EXPECT_EQ(FactorComboLongitudinal(item), longitudinal[item]) << item;
    }
    EXPECT_EQ(FactorComboRasante(-1), 1) << "no selection";
    EXPECT_EQ(FactorComboLongitudinal(-1), 1);
}

TEST_F(VistaRasante, ParabolicCurveOfT5025GivesItsSamplesOnTheParabola)
{
    TipoAcuerdo(1);
    CDibujarRasDLG dlg;
    Leer(dlg, CRESTA);
    const Vector<double>& pk = dlg.Perfil.pks;
    const Vector<double>& cota = dlg.Perfil.cotas;
    // The count must be right before the fixed positions below are read: indices 0 and 1 hold the
    // first vertex, 2 to 102 the curve, 103 and 104 the last vertex.
    ASSERT_EQ(pk.NumElementos(), 2 + 101 + 2) << "the first vertex twice, 101 curve samples, the last vertex twice";
    EXPECT_DOUBLE_EQ(pk[2], 449.75) << "from pk - T";
    EXPECT_DOUBLE_EQ(pk[102], 549.75) << "to 0.5 m before the curve's end";
    for (int i = 2; i <= 102; i++) {
        // Offset below the outgoing tangent, measured back from the curve's end.
        const double d = FIN_CURVA - pk[i];
        // The first sample shows that the formula also meets the incoming tangent: d = 100.5, so
        // 110 + 1.005 - 10100.25 / 5025 = 108.995, which is 100 + 0.02 * 449.75.
        EXPECT_NEAR(cota[i], 110.0 - 0.02 * (pk[i] - 500.0) - d * d / (2.0 * KV), 1e-9) << pk[i];
    }
    // The extremes come from the vertices and not from the curve samples: the parabola itself
    // reaches only 110 - 50.25 * 50.25 / 5025 = 109.4975.
    EXPECT_DOUBLE_EQ(dlg.CotaMaxima(), 110.0);
    EXPECT_DOUBLE_EQ(dlg.CotaMinima(), 100.0);
}

TEST_F(VistaRasante, CurvesThatCannotBeDrawnLeaveTheVertexAsACorner)
{
    // In these cases the three vertices give five samples: the ends are doubled and the middle
    // vertex appears once, at its own elevation. A curve wrongly drawn would add samples or move
    // that point.
    const struct {
        int tipo;
        const char* fichero;
        std::vector<double> pks, cotas;
        const char* por;
    } casos[] = {
        {0, "0 100 0 0 0\n100 102 1000 0 0\n200 100 0 0 0\n", {0, 0, 100, 200, 200}, {100, 100, 102, 100, 100},
         "a circular curve without a tangent length"},
        {1, "0 100 0 0 0\n100 102 1000 0 0\n200 100 0 0 0\n", {0, 0, 100, 200, 200}, {100, 100, 102, 100, 100},
         "a parabola without a tangent length"},
        {0, "0 100 500 20 0\n100 102 0 0 0\n200 100 800 30 0\n", {0, 0, 100, 200, 200}, {100, 100, 102, 100, 100},
         "curve values on the end vertices"},
    };
    // A new dialog per case keeps samples of the previous file out of the comparison, and the kind
    // of curve is set before the file is read.
    for (const auto& c : casos) {
        TipoAcuerdo(c.tipo);
        CDibujarRasDLG dlg;
        Leer(dlg, c.fichero);
        // The sizes are compared with ASSERT because the loop below indexes the profile by the
        // expected count.
        ASSERT_EQ(dlg.Perfil.pks.NumElementos(), static_cast<int>(c.pks.size())) << c.por;
        for (int i = 0; i < static_cast<int>(c.pks.size()); i++) {
            EXPECT_DOUBLE_EQ(dlg.Perfil.pks[i], c.pks[i]) << c.por << " " << i;
            EXPECT_DOUBLE_EQ(dlg.Perfil.cotas[i], c.cotas[i]) << c.por << " " << i;
        }
    }
}

TEST_F(VistaRasante, ClickShowsElevationGradeAndCurveData)
{
    TipoAcuerdo(1);
    CDibujarRasDLG dlg;
    Leer(dlg, CRESTA);
    dlg.FactorEscala = 10;
    // The query takes drawing coordinates, whose heights are already multiplied by the factor:
    // 1050 / 10 = 105, the elevation of the +2 % grade at 250.
    dlg.Consultar(Punto3D{250.0, 1050.0, 0.0});
    EXPECT_EQ(std::string(dlg.TextoPk), "250.000");
    EXPECT_EQ(std::string(dlg.TextoCota), "105.000") << "the exaggerated height over the factor 10";
    EXPECT_EQ(std::string(dlg.TextoPendiente), "0.020000");
    EXPECT_EQ(std::string(dlg.TextoAcuerdo), "") << "no curve there";

    // 520 lies past the vertex but inside the curve (449.75 to 550.25). The grade shown is that of
    // the outgoing tangent; the parabola's own slope there would be about -0.008.
    dlg.Consultar(Punto3D{520.0, 1095.0, 0.0});
    EXPECT_EQ(std::string(dlg.TextoPendiente), "-0.020000");
    EXPECT_EQ(std::string(dlg.TextoAcuerdo), FormatearTexto("%s=2512.500,%s=50.250,%s=0.126", LeeMensaje(0, 4, 130),
                                                            LeeMensaje(0, 4, 131), LeeMensaje(0, 4, 132)))
        << "three pieces joined by commas without spaces";

    // The kind is changed without reading the file again, so this also checks that the query takes
    // it from the stored configuration at the moment of the click.
    TipoAcuerdo(0);
    dlg.Consultar(Punto3D{520.0, 1095.0, 0.0});
    EXPECT_EQ(std::string(dlg.TextoAcuerdo).rfind(std::string(LeeMensaje(0, 1, 59)) + "=2512.500,", 0), 0u)
        << "a circular curve's parameter is its radius";

    // With the factor at 0 the height is divided by 1 instead, so this point is given
    // unexaggerated: 105 stays 105.
    dlg.FactorEscala = 0;
    dlg.Consultar(Punto3D{250.0, 105.0, 0.0});
    EXPECT_EQ(std::string(dlg.TextoCota), "105.000") << "a factor below 1 counts as 1";

    // The rise of 0.5 over 1000 is a grade of 0.0005, below the limit, although the two elevations
    // do differ.
    CDibujarRasDLG llano;
    Leer(llano, "0 100 0 0 0\n1000 100.5 0 0 0\n");
    llano.Consultar(Punto3D{500.0, 100.0, 0.0});
    EXPECT_EQ(std::string(llano.TextoPendiente), "0.000000") << "a grade under 0.001 shows as 0";
}

TEST_F(VistaRasante, TheVerticalAlignmentViewDrawsAndAnswersClicks)
{
    TipoAcuerdo(1);
    CDibujarRasDLG dlg;
    // Only the path is set here; unlike in the tests that use Leer, the view has to read the file
    // itself as it opens.
    std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero("obra.ras", CRESTA).c_str());
    // The script is registered before DoModal because that call does not return until the dialog
    // closes; the checks run inside it, while the window exists.
    dialogos.Expect(IDD_DIBUJAR_RASANTE, [&](DialogDriver& d) {
        CWnd* panel = dlg.GetDlgItem(IDC_DR_PANEL);
        ASSERT_TRUE(d.WaitUntil([&] { return PixelesDeColor(panel, RGB(0, 0, 255)) > 100; }));
        // Item 3 of this combo stands for the factor 10, which the drawing must use without the
        // user choosing it.
        EXPECT_EQ(d.Selected(IDC_DR_FACTOR), 3);
        EXPECT_EQ(dlg.FactorEscala, 10) << "the drawing follows the combo's opening item";
        EXPECT_EQ(std::string(dlg.TextoPkInicial), FormatearTexto("%s=0.000", LeeMensaje(0, 5, 104)));
        EXPECT_EQ(std::string(dlg.TextoPkFinal), FormatearTexto("%s=1000.000", LeeMensaje(0, 5, 104)));
        EXPECT_EQ(std::string(dlg.TextoCotaMaxima), FormatearTexto("%s=110.000", LeeMensaje(0, 5, 102)));
        EXPECT_EQ(std::string(dlg.TextoCotaMinima), FormatearTexto("%s=100.000", LeeMensaje(0, 5, 103)));
        EXPECT_EQ(RectasDeColor(dlg.Vista(), RGB(0, 0, 0)).size(), 2u) << "the tangent polygon";
        // The 105 profile samples are joined by 104 lines. The doubled end vertices account for
        // two of them, which have no length.
        EXPECT_EQ(RectasDeColor(dlg.Vista(), RGB(0, 0, 255)).size(), 104u) << "the profile";
        EXPECT_DOUBLE_EQ(RectasDeColor(dlg.Vista(), RGB(0, 0, 0))[0]->p2.y, 1100.0) << "at factor 10";

        // The panel's rectangle is brought from screen to dialog coordinates, because the click is
        // given to the dialog while px and py count from the panel's corner.
        RECT r;
        panel->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        const int px = 110, py = 60;  // on the curve, left of the pane's centre (the vertex)
        d.ClickAt(r.left + px, r.top + py);
        Punto3D w;
        // The expected texts are worked out from the same pixel through the view's own
        // transformation, so they do not depend on the panel's size or zoom.
        dlg.Vista().PantallaAPunto(px, py, &w);
        EXPECT_EQ(d.Text(IDC_DR_PK), FormatearTexto("%0.3lf", w.x));
        EXPECT_EQ(d.Text(IDC_DR_COTA), FormatearTexto("%0.3lf", w.y / 10.0));
        EXPECT_EQ(d.Text(IDC_DR_PENDIENTE), "0.020000");
        EXPECT_EQ(std::string(dlg.TextoAcuerdo), FormatearTexto("%s=2512.500,%s=50.250,%s=0.126", LeeMensaje(0, 4, 130),
                                                                LeeMensaje(0, 4, 131), LeeMensaje(0, 4, 132)));
        d.SaveScreen("vista_rasante", 2);

        // Item 0 is the factor 1. The drawing must be built again at once: the vertex falls from
        // 1100 to 110.
        d.Select(IDC_DR_FACTOR, 0);
        EXPECT_EQ(dlg.FactorEscala, 1);
        EXPECT_DOUBLE_EQ(RectasDeColor(dlg.Vista(), RGB(0, 0, 0))[0]->p2.y, 110.0);
        d.SaveScreen("vista_rasante_factor1", 2);
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(VistaRasante, AFileThatCannotBeReadClosesTheView)
{
    // One path has no file behind it and the other has a file with nothing in it; both must end in
    // the same way.
    for (const std::string& ruta : {Ruta("no_existe.ras"), Fichero("vacia.ras", "")}) {
        CDibujarRasDLG dlg;
        std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", ruta.c_str());
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << ruta;
    }
    // No dialog was opened for either path, so the view gives up before showing its window.
    EXPECT_TRUE(dialogos.Opened().empty());
}

TEST_F(VistaRasante, TheOlderMenuOpensTheView)
{
    // The menu action receives no path. It has to find the file through the project, where it is
    // registered under its type.
    AsignarRutaProyecto(Fichero("obra.ras", CRESTA).c_str(), TIPO_RASANTE);
    dialogos.Expect(IDD_DIBUJAR_RASANTE, [&](DialogDriver& d) { CancelarTitulo(d); });
    DibujoRasante(nullptr, 0);
    EXPECT_EQ(dialogos.Opened(), std::vector<int>{IDD_DIBUJAR_RASANTE});
}

// Chainage 0 to 300, elevations 100 to 108.
constexpr const char* PERFIL = "0.000 100.000\n100.000 104.000 PUENTE\n200.000 102.000\n300.000 108.000\n";

TEST_F(VistaRasante, ReadingTheProfile)
{
    // A missing file and an empty one both leave zero records, and reading reports nothing by
    // itself; it is DoModal that refuses to open without records.
    CDibujaLonDlg sinFichero;
    sinFichero.LeerLongitudinal(Ruta("no_existe.lon").c_str());
    EXPECT_EQ(sinFichero.NumRegistros(), 0);
    CDibujaLonDlg vacio;
    vacio.LeerLongitudinal(Fichero("vacio.lon", "").c_str());
    EXPECT_EQ(vacio.NumRegistros(), 0);
    EXPECT_EQ(vacio.DoModal(), IDCANCEL) << "a profile without records closes the view";

    CDibujaLonDlg proyecto;
    // Without an argument the path comes from the project. The same object is read twice, so a
    // first reading that finds nothing must not prevent the second from filling it.
    proyecto.LeerLongitudinal();
    EXPECT_EQ(proyecto.NumRegistros(), 0) << "the project has no profile yet";
    AsignarRutaProyecto(Fichero("obra.lon", PERFIL).c_str(), TIPO_LONGITUDINAL);
    proyecto.LeerLongitudinal();
    ASSERT_EQ(proyecto.NumRegistros(), 4);
    EXPECT_DOUBLE_EQ(proyecto.Registros[3].cota, 108.0);
    EXPECT_STREQ(proyecto.Registros[1].texto, "PUENTE");
}

TEST_F(VistaRasante, TheProfileViewWithItsAxesAndTheDesignLine)
{
    CDibujaLonDlg dlg;
    dlg.LeerLongitudinal(Fichero("obra.lon", PERFIL).c_str());
    // The lines are looked up on each call, so the checks after a change of factor see the new
    // drawing and not pointers from the old one.
    auto ejes = [&] { return RectasDeColor(dlg.Vista(), RGB(0, 0, 0)); };
    dialogos.Expect(IDD_DIBUJAR_LONGITUDINAL, [&](DialogDriver& d) {
        CWnd* panel = dlg.GetDlgItem(IDC_DL_PANEL);
        // The profile is drawn in green and the design line in blue, so the colours tell which of
        // the two has been painted.
        ASSERT_TRUE(d.WaitUntil([&] { return PixelesDeColor(panel, RGB(0, 255, 0)) > 50; }));
        EXPECT_FALSE(d.Enabled(IDC_DL_MOSTRAR_RASANTE)) << "the project has no vertical alignment";
        EXPECT_EQ(std::string(dlg.TextoPkInicial), FormatearTexto(LeeMensaje(0, 8, 114), 0.0));
        EXPECT_EQ(std::string(dlg.TextoPkFinal), FormatearTexto(LeeMensaje(0, 8, 114), 300.0));
        EXPECT_EQ(d.Text(IDC_DL_LONGITUD), "300.000");
        EXPECT_EQ(std::string(dlg.TextoCotaMaxima), FormatearTexto(LeeMensaje(0, 8, 117), 108.0));
        EXPECT_EQ(std::string(dlg.TextoCotaMinima), FormatearTexto(LeeMensaje(0, 8, 118), 100.0));
        EXPECT_FALSE(d.Visible(IDC_DL_COTA_MAXIMA_OCULTA));
        // Axes one hundredth of the span (3 m) before the first chainage and a
        // quarter of the elevation span (2 m) beyond the lowest and highest.
        ASSERT_EQ(ejes().size(), 2u);
        EXPECT_DOUBLE_EQ(ejes()[0]->p1.x, -3.0);
        EXPECT_DOUBLE_EQ(ejes()[0]->p1.y, 98.0);
        EXPECT_DOUBLE_EQ(ejes()[0]->p2.y, 110.0);
        // The horizontal axis keeps the length of the profile, 300, and is shifted by the same 3 m
        // as its start: it ends at 297.
        EXPECT_DOUBLE_EQ(ejes()[1]->p2.x, 297.0);
        EXPECT_EQ(ejes()[0]->grosor, 3);
        // Item 4 of this combo is the factor 10, unlike in the other view. The margins are scaled
        // with the elevations: 98 becomes 980 and 110 becomes 1100.
        d.Select(IDC_DL_FACTOR, 4);
        EXPECT_EQ(dlg.FactorVertical, 10);
        EXPECT_DOUBLE_EQ(ejes()[0]->p1.y, 980.0);
        EXPECT_DOUBLE_EQ(ejes()[0]->p2.y, 1100.0);
        d.End(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    // With the project's vertical alignment: 100 at 0 to 106 at 300.
    AsignarRutaProyecto(Fichero("obra.ras", "0 100 0 0 0\n300 106 0 0 0\n").c_str(), TIPO_RASANTE);
    // A second dialog is needed to see the button enabled. It reads the profile file written
    // above, now with a design line in the project.
    CDibujaLonDlg conRasante;
    conRasante.LeerLongitudinal(Ruta("obra.lon").c_str());
    dialogos.Expect(IDD_DIBUJAR_LONGITUDINAL, [&](DialogDriver& d) {
        CWnd* panel = conRasante.GetDlgItem(IDC_DL_PANEL);
        ASSERT_TRUE(d.WaitUntil([&] { return PixelesDeColor(panel, RGB(0, 255, 0)) > 50; }));
        ASSERT_TRUE(d.Enabled(IDC_DL_MOSTRAR_RASANTE));
        d.Select(IDC_DL_FACTOR, 4);
        d.Click(IDC_DL_MOSTRAR_RASANTE);
        EXPECT_EQ(conRasante.MostrarRasante, 1);
        const std::vector<Recta*> azules = RectasDeColor(conRasante.Vista(), RGB(0, 0, 255));
        ASSERT_FALSE(azules.empty()) << "the vertical alignment over the profile";
        // The last blue line ends on the last vertex, 106 * 10. Drawn at another factor it would
        // not lie over the profile.
        EXPECT_DOUBLE_EQ(azules.back()->p2.y, 1060.0) << "at the profile's factor 10";
        EXPECT_TRUE(d.WaitUntil([&] { return PixelesDeColor(panel, RGB(0, 0, 255)) > 20; }));

        // The height is divided by the factor first, 1050 / 10 = 105. The design line climbs 6 in
        // 300, so it stands at 100 + 150 * 0.02 = 103, and the difference is 2.
        conRasante.Consultar(Punto3D{150.0, 1050.0, 0.0});
        EXPECT_EQ(std::string(conRasante.TextoPunto), FormatearTexto(LeeMensaje(0, 7, 2), 150.0, 105.0));
        EXPECT_EQ(std::string(conRasante.TextoRasante), FormatearTexto(LeeMensaje(0, 7, 3), 103.0, 2.0))
            << "design 103 at 150, the point 2 m above it";
        RECT r;
        panel->GetWindowRect(&r);
        conRasante.ScreenToClient(&r);
        // The direct query above fills the texts; this click checks that the mouse reaches the
        // same result in the window's control.
        d.ClickAt(r.left + 130, r.top + 60);
        EXPECT_FALSE(d.Text(IDC_DL_RASANTE).empty());
        d.SaveScreen("vista_longitudinal", 2);

        // The same button turns the line off again. The text must go with it, since it describes a
        // line that is no longer drawn.
        d.Click(IDC_DL_MOSTRAR_RASANTE);
        EXPECT_EQ(conRasante.MostrarRasante, 0);
        EXPECT_EQ(d.Text(IDC_DL_RASANTE), "") << "turning the design line off empties it";
        EXPECT_TRUE(RectasDeColor(conRasante.Vista(), RGB(0, 0, 255)).empty());
        CancelarTitulo(d);
    });
    EXPECT_EQ(conRasante.DoModal(), IDCANCEL);
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
} // namespace ostrel::testing
