// The bases view and the template-lines view: the nearest base to a touch,
// the information and options pop-ups, the side groups of the lines, the
// consecutive sections, the colours of the groups, with screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "datamgmt/CDibujarPuntoCoord.h"
#include "datamgmt/CDibujarPuntosCapas.h"
#include "datamgmt/legacy/CDibujarBseDlg.h"
#include "datamgmt/legacy/CDibujarLinDlg.h"
#include "datamgmt/legacy/DibujoBases.h"
#include "datamgmt/legacy/DibujoLineas.h"
#include "platform/Gdi.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"

namespace ostrel::testing {
namespace {

// Three bases in a flat triangle. The values of B2 are the ones the information pop-up must show,
// and B3 is the one the zoom window leaves out.
constexpr const char* BASES =
    "B1 1000.000 2000.000 100.000 1.00000000 Clavo\n"
    "B2 1050.000 2030.000 101.250 1.00000000 Hito\n"
    "B3 1100.000 2000.000 99.500 1.00000000 Estaca\n";

Bse_t Base(const char* nombre, double x, double y)
{
    // The braces zero the fields that are not set, the elevation among them. The name is copied
    // without a length check, so it must fit the field.
    Bse_t b{};
    std::strcpy(b.nombre, nombre);
    b.x = x;
    b.y = y;
    return b;
}

TEST(BuscarBaseCercana, NearestInPlanFirstOfEqualsNoneKeepsTheRecord)
{
    // The corners of a 10 m square, in an order that matters: equal distances are settled by the
    // place in this list. From (5, -3) both A and B are at the square root of 34, and A wins. From
    // (8, 9) the squared distance to D is 5, against 65 to C and 85 to B.
    const Bse_t bases[] = {Base("A", 0, 0), Base("B", 10, 0), Base("C", 0, 10), Base("D", 10, 10)};
    struct Caso {
        const char* porque;
        double x, y;
        const char* esperada;
    } casos[] = {
        {"on a base", 10.0, 0.0, "B"},
        {"nearest of four", 8.0, 9.0, "D"},
        {"equally near A and B: A is earlier in the file", 5.0, -3.0, "A"},
        {"equally near all four: the first", 5.0, 5.0, "A"},
        {"far away still finds one", -5000.0, 9000.0, "C"},
    };
    for (const Caso& c : casos) {
        // The record starts with a name that is in no case, so a search that returned 1 without
        // writing the record would be noticed.
        Bse_t cercana = Base("previa", 0, 0);
        EXPECT_EQ(BuscarBaseCercana(bases, 4, Punto3D{c.x, c.y, 0.0}, &cercana), 1) << c.porque;
        EXPECT_STREQ(cercana.nombre, c.esperada) << c.porque;
    }
    Bse_t previa = Base("previa", 3, 4);
    // The count alone says there are no bases; the array passed still holds four.
    EXPECT_EQ(BuscarBaseCercana(bases, 0, Punto3D{}, &previa), 0);
    EXPECT_STREQ(previa.nombre, "previa") << "no bases: the record keeps its value";
}

// The view finds its file through the project's path and not through an argument, so the path is
// set before a dialog is built. Tests that need other bases set it again.
struct VistaBases : EntornoListados {
    ScriptedDialogs dialogos;
    VistaBases() { AsignarRutaProyecto(Fichero("obra.bse", BASES).c_str(), 0); }
};

// Takes the pane and the view as arguments so that the bases and the lines dialogs can share it.
// The pixel is relative to the dialog, as the clicks need, and holds only until the zoom changes.
CPoint PixelDe(CWnd& dlg, int panel, VistaDibujo& vista, double x, double y)
{
    RECT r;
    dlg.GetDlgItem(panel)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    int px, py;
    vista.MundoAPantalla(x, y, &px, &py);
    return CPoint(r.left + px, r.top + py);
}

// Only exact matches count, so a blended pixel at the edge of a line or symbol is left out. The
// thresholds in the tests are therefore low.
int PixelesDeColor(CWnd& dlg, int panel, COLORREF color)
{
    CClientDC dc(dlg.GetDlgItem(panel));
    RECT r;
    dlg.GetDlgItem(panel)->GetClientRect(&r);
    int n = 0;
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++)
            n += dc.GetPixel(x, y) == color;
    return n;
}

// The pane's dark pixels: the labels' text (the bases are red).
int PixelesOscuros(CWnd& dlg, int panel)
{
    CClientDC dc(dlg.GetDlgItem(panel));
    RECT r;
    dlg.GetDlgItem(panel)->GetClientRect(&r);
    int n = 0;
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++) {
            const COLORREF c = dc.GetPixel(x, y);
            // The brightest channel decides. Red has a channel at 255 and does not count, nor does
            // white, while black text counts together with the darker half of its smoothed edges.
            n += std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) < 128;
        }
    return n;
}

// The scripts are chained: the touch on the view opens the information pop-up, and the two presses
// of the options button open the two options pop-ups, in the order they are registered below. The
// checks after those presses see the state once both have closed.
TEST_F(VistaBases, ShowsTheNearestBaseAndTakesTheOptionsBackHoweverClosed)
{
    CDibujarBseDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_BASES, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Dibujo de Bases");
        d.WaitUntil([&] { return PixelesDeColor(dlg, IDC_DB_AREA, RGB(255, 0, 0)) > 30; });
        EXPECT_EQ(dlg.NumBases(), 3);
        d.SaveScreen("vista_bases", 2);
        d.Click(IDC_VISTA_INFORMACION);
        const double escala = dlg.Vista().parametros.escala;
        // About 2.2 m from B2 and far from the other two, so the search for the nearest is tried
        // and not just a direct hit.
        const CPoint b2 = PixelDe(dlg, IDC_DB_AREA, dlg.Vista(), 1049.0, 2028.0);
        d.ClickAt(b2.x, b2.y);
        EXPECT_STREQ(dlg.BaseCercana().nombre, "B2");
        EXPECT_EQ(dlg.AjustarAlPintar(), 0) << "the repaint after the pop-up keeps the zoom";
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, escala);
        // The first press ticks name and elevation and closes from the caption; the second picks
        // the cross and cancels. Both ways of closing must hand the options back.
        d.Click(IDC_DB_OPCIONES);
        d.Click(IDC_DB_OPCIONES);
        EXPECT_EQ(dlg.Opciones()[0], 1) << "name and elevation from the accepted pop-up";
        EXPECT_EQ(dlg.Opciones()[1], 1);
        EXPECT_EQ(dlg.Opciones()[2], 0);
        EXPECT_EQ(dlg.Opciones()[4], PUNTO_CRUZ) << "the point type, taken back from a cancelled pop-up";
        d.WaitUntil([&] { return PixelesDeColor(dlg, IDC_DB_AREA, RGB(255, 0, 0)) > 30; });
        d.SaveScreen("vista_bases_etiquetas", 2);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_DIBUJAR_PUNTO_COORD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DPC_NUMERO), "B2");
        EXPECT_EQ(d.Text(IDC_DPC_X), "1050.000");
        EXPECT_EQ(d.Text(IDC_DPC_Y), "2030.000");
        EXPECT_EQ(d.Text(IDC_DPC_Z), "101.250");
        EXPECT_EQ(d.Text(IDC_DPC_CODIGO), "Hito");
        d.SaveScreen("vista_bases_informacion", 2);
        d.End(IDCANCEL);
    });
    // The pop-up is the one for points, adapted to bases: the number box is labelled as a name and
    // the breakline box is hidden.
    dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_DPK_ROTURA)) << "bases have no breaklines";
        EXPECT_EQ(d.Text(IDC_DPK_NUMERO), "Nombre");
        EXPECT_EQ(d.Text(IDC_DPK_TAMANO), "1");
        d.Click(IDC_DPK_NUMERO);
        d.Click(IDC_DPK_COTA);
        d.ClickCaptionButton(0);
    });
    dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, [&](DialogDriver& d) {
        // The tick set in the first pop-up is there when the second opens, so the options also
        // travel from the view into the pop-up.
        EXPECT_TRUE(d.Checked(IDC_DPK_NUMERO));
        d.Click(IDC_DPK_CRUZ);
        d.SaveScreen("vista_bases_opciones", 2);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.shown.empty()) << ::testing::PrintToString(cuadros.Texts());
}

// Two ways of having no bases: no path in the project, and a path to a file that does not exist.
// Both end with -2000, and no script is registered because no window may wait for one.
TEST_F(VistaBases, WithoutABasesFileTheViewEndsAtOnce)
{
    QuitarRutaProyecto(Ruta("obra.bse").c_str(), 0);
    CDibujarBseDlg sinFichero;
    EXPECT_EQ(sinFichero.DoModal(), -2000);
    AsignarRutaProyecto(Ruta("ninguna.bse").c_str(), 0);
    CDibujarBseDlg ausente;
    EXPECT_EQ(ausente.DoModal(), -2000);
}

TEST_F(VistaBases, ZoomWindowByDraggingKeepsTheBasesDrawn)
{
    CDibujarBseDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_BASES, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesDeColor(dlg, IDC_DB_AREA, RGB(255, 0, 0)) > 30; });
        const double escala = dlg.Vista().parametros.escala;
        d.Click(IDC_VISTA_VENTANA);
        // The box runs from 990 to 1060 in x and 1990 to 2040 in y. It holds B1 and B2 and leaves
        // B3, at x = 1100, outside. It is 70 m wide against the 100 m the bases span, a ratio of
        // about 1.4, so the scale is asked to grow by more than 1.3.
        const CPoint a = PixelDe(dlg, IDC_DB_AREA, dlg.Vista(), 990.0, 2040.0);
        const CPoint b = PixelDe(dlg, IDC_DB_AREA, dlg.Vista(), 1060.0, 1990.0);
        d.DragAt(a.x, a.y, b.x, b.y);
        EXPECT_GT(dlg.Vista().parametros.escala, 1.3 * escala);
        // B2 lies inside the box and B3 outside it, so the pair shows that the view moved to the
        // box and did not merely grow.
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1050.0, 2030.0, 0.0}, 0), 1);
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1100.0, 2000.0, 0.0}, 0), 0);
        EXPECT_GT(PixelesDeColor(dlg, IDC_DB_AREA, RGB(255, 0, 0)), 30) << "the bases are drawn again";
        // Taken after the drag, so the halving is measured from the window's scale and not from
        // the first one.
        const double ventana = dlg.Vista().parametros.escala;
        d.Click(IDC_VISTA_ALEJAR);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, ventana / 2.0) << "zoom out halves the scale at once";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// The bases' names show whole wherever the bases lie: a row running across
// the pane puts the last base at its right edge, where the labels go to the
// base's left; a column running down it leaves room right of every base.
TEST_F(VistaBases, LabelsShowWholeAtThePanesEdge)
{
    // Opens the view on the given bases, turns the names on through the options pop-up and returns
    // the number of dark pixels. The scripts hold references to these locals, which is sound
    // because DoModal returns before they go out of scope.
    const auto nombres = [&](const char* fichero, const char* bases) {
        AsignarRutaProyecto(Fichero(fichero, bases).c_str(), 0);
        CDibujarBseDlg dlg;
        // Stays at zero if the script never gets as far as counting, which the check on the column
        // then catches.
        int negros = 0;
        dialogos.Expect(IDD_DIBUJAR_BASES, [&](DialogDriver& d) {
            d.WaitUntil([&] { return PixelesDeColor(dlg, IDC_DB_AREA, RGB(255, 0, 0)) > 30; });
            d.Click(IDC_DB_OPCIONES);
            // The labels come with a later repaint, so the count waits for a fair amount of text
            // before it is taken.
            d.WaitUntil([&] { return PixelesOscuros(dlg, IDC_DB_AREA) > 60; });
            negros = PixelesOscuros(dlg, IDC_DB_AREA);
            d.SaveScreen(std::string("vista_bases_") + fichero, 2);
            d.End(IDCANCEL);
        });
        dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, [&](DialogDriver& d) {
            d.Click(IDC_DPK_NUMERO);
            d.ClickCaptionButton(0);
        });
        dlg.DoModal();
        return negros;
    };
    // Both layouts use the same three names, so the same text is painted and the counts can be
    // compared. The column is the reference because nothing cuts its labels.
    const int columna = nombres("columna.bse", "BASE1 1000.000 2100.000 100.000 1.00000000 x\n"
                                               "BASE2 1000.000 2050.000 100.000 1.00000000 x\n"
                                               "BASE3 1000.000 2000.000 100.000 1.00000000 x\n");
    const int fila = nombres("fila.bse", "BASE1 1000.000 2000.000 100.000 1.00000000 x\n"
                                         "BASE2 1050.000 2000.000 100.000 1.00000000 x\n"
                                         "BASE3 1100.000 2000.000 100.000 1.00000000 x\n");
    // Text is smoothed, so where a name falls moves a few of its pixels; a
    // name cut by the edge would take a third of them.
    EXPECT_GT(columna, 60) << "three names";
    // The division is whole: 300 dark pixels would allow a difference of 30. The check above is
    // needed too, since two views without any text would also agree.
    EXPECT_NEAR(fila, columna, columna / 10) << fila << " " << columna;
}

// ---- Template lines

Lin_t Linea(double pk, double desplazamiento, double x, double y, const char* codigo)
{
    // Fields not given here, the elevation among them, stay zero. The code must leave room in its
    // field for the side letter that AnadirSufijosLado adds in place.
    Lin_t l{};
    l.pk = pk;
    l.desplazamiento = desplazamiento;
    l.x = x;
    l.y = y;
    std::strcpy(l.codigo, codigo);
    return l;
}

// A negative offset adds I, a positive one D, and zero adds nothing. The suffixes must come before
// the grouping: without them the left and right BORDE share one code and would fall into one
// group.
TEST(LineasPlantilla, SideSuffixesMakeOneGroupPerCodeAndSide)
{
    Vector<Lin_t> lineas(128);
    lineas.Anadir(Linea(0, -3.5, 0, 0, "BORDE"));
    lineas.Anadir(Linea(0, 0.0, 0, 0, "EJE"));
    lineas.Anadir(Linea(0, 3.5, 0, 0, "BORDE"));
    lineas.Anadir(Linea(20, -3.5, 0, 0, "borde"));
    lineas.Anadir(Linea(20, 0.0, 0, 0, "EJE"));
    lineas.Anadir(Linea(20, 3.5, 0, 0, "BORDE"));
    AnadirSufijosLado(lineas);
    EXPECT_STREQ(lineas[0].codigo, "BORDEI");
    EXPECT_STREQ(lineas[1].codigo, "EJE") << "a line on the axis keeps its code";
    EXPECT_STREQ(lineas[2].codigo, "BORDED");
    EXPECT_STREQ(lineas[3].codigo, "bordeI");
    Vector<vectorLineas_t> grupos(128);
    AgruparLineas(lineas, grupos);
    // The groups follow the order in which their codes first appear. The fourth line, bordeI,
    // joins BORDEI instead of opening a fourth group.
    ASSERT_EQ(grupos.NumElementos(), 3);
    EXPECT_STREQ(grupos[0][0].codigo, "BORDEI");
    EXPECT_EQ(grupos[0].NumElementos(), 2) << "letter case aside";
    EXPECT_STREQ(grupos[1][0].codigo, "EJE");
    EXPECT_STREQ(grupos[2][0].codigo, "BORDED");
    EXPECT_EQ(grupos[2].NumElementos(), 2);
}

TEST(LineasPlantilla, ConsecutiveChainages)
{
    VectorOrdenable<double> pks(128);
    for (double pk : {0.0, 20.0, 40.0, 60.0})
        pks.AnadirSinRepetir(pk);
    // The answer is 1 only when b is the entry right after a in the list. With 0, 20, 40, 60, the
    // pair 20 and 40 passes, while 20 and 60 fails although both are listed.
    struct Caso {
        const char* porque;
        double a, b;
        int esperado;
    } casos[] = {
        {"next section", 20.0, 40.0, 1},
        {"first pair", 0.0, 20.0, 1},
        {"last pair", 40.0, 60.0, 1},
        {"a section skipped", 20.0, 60.0, 0},
        {"backwards", 40.0, 20.0, 0},
        {"the last has no next", 60.0, 80.0, 0},
        {"a chainage not in the list", 10.0, 20.0, 0},
        {"the same section", 20.0, 20.0, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PksConsecutivos(c.a, c.b, pks), c.esperado) << c.porque;
    // A single entry has no next one, so even a chainage paired with itself must give 0 without
    // reading past the end.
    VectorOrdenable<double> una(128);
    una.AnadirSinRepetir(5.0);
    EXPECT_EQ(PksConsecutivos(5.0, 5.0, una), 0) << "one section";
}

// Three sections; the middle one lacks the right kerb, which breaks that line.
constexpr const char* LINEAS =
    "0.000 -3.500 996.500 2000.000 100.000 BORDE\n"
    "0.000 0.000 1000.000 2000.000 100.100 EJE\n"
    "0.000 3.500 1003.500 2000.000 100.000 BORDE\n"
    "20.000 -3.500 996.500 2020.000 100.200 BORDE\n"
    "20.000 0.000 1000.000 2020.000 100.300 EJE\n"
    "40.000 -3.500 996.500 2040.000 100.400 BORDE\n"
    "40.000 0.000 1000.000 2040.000 100.500 EJE\n"
    "40.000 3.500 1003.500 2040.000 100.400 BORDE\n"
    "60.000,3.500,1003.500,2060.000,100.600,BORDE\n"
    "sin campos\n";

// Follows the path from file to drawing without a window: read, collect the chainages, add the
// side letters, group and turn the groups into lines. The steps build on one another and must keep
// this order.
TEST(LineasPlantilla, EveryGroupIsDrawnInItsOwnColour)
{
    const std::string ruta = std::string(PrivateFolder()) + "plantilla.lin";
    ASSERT_TRUE(platform::ReplaceFileContents(ruta, LINEAS));
    Lineas lineas;
    ASSERT_EQ(lineas.Leer(ruta.c_str()), 1);
    // Eight lines separated by spaces and one by commas are read. The last one, without enough
    // fields, is dropped and the read still returns 1.
    ASSERT_EQ(lineas.lineas.NumElementos(), 9) << "a line with fewer fields is skipped";
    // The chainages come from the lines of every code, not from one group. The right kerb has no
    // vertex at 20, but the axis has, so 20 is in the list and 0 and 40 are not neighbours. A list
    // made from the kerb alone would join them.
    VectorOrdenable<double> pks(128);
    for (int i = 0; i < lineas.lineas.NumElementos(); i++)
        pks.AnadirSinRepetir(lineas.lineas[i].pk);
    AnadirSufijosLado(lineas.lineas);
    Vector<vectorLineas_t> grupos(128);
    AgruparLineas(lineas.lineas, grupos);
    // Each group has three vertices. The left kerb and the axis give two pieces each; the right
    // kerb, at 0, 40 and 60, gives one, which makes the five objects expected below.
    ASSERT_EQ(grupos.NumElementos(), 3);
    VistaDibujo vista;
    AnadirObjetosLineas(vista, grupos, pks);
    // Left kerb 0-20-40 (2), axis 0-20-40 (2), right kerb 40-60 only: 0 to
    // 40 skips the section at 20.
    struct Esperado {
        const char* porque;
        double y1, y2, x;
        COLORREF color;
    } esperados[] = {
        {"first group, the left kerb: drawn, first colour", 2000, 2020, 996.5, 10000},
        {"left kerb", 2020, 2040, 996.5, 10000},
        {"axis, second colour", 2000, 2020, 1000.0, 20000},
        {"axis", 2020, 2040, 1000.0, 20000},
        {"right kerb after its break", 2040, 2060, 1003.5, 30000},
    };
    ASSERT_EQ(vista.NumObjetos(), 5);
    for (int i = 0; i < 5; i++) {
        const auto* r = dynamic_cast<Recta*>(vista.Objeto(i));
        // The cast gives null for any other kind of object, and the fields below must not be read
        // then.
        ASSERT_NE(r, nullptr);
        const Esperado& e = esperados[i];
        EXPECT_DOUBLE_EQ(r->p1.y, e.y1) << e.porque;
        EXPECT_DOUBLE_EQ(r->p2.y, e.y2) << e.porque;
        EXPECT_DOUBLE_EQ(r->p1.x, e.x) << e.porque;
        EXPECT_EQ(static_cast<COLORREF>(r->color), e.color) << e.porque;
        EXPECT_EQ(r->grosor, 1);
        EXPECT_EQ(r->cuentaExtension, 1);
        EXPECT_EQ(r->dibujarSiempre, 0);
    }
}

// Sets no path: the lines view reads the one in its RutaFichero, which a test must fill in before
// DoModal.
struct VistaLineas : EntornoListados {
    ScriptedDialogs dialogos;
};

TEST_F(VistaLineas, DrawsTheLinesAndTheInformationToolChangesNothing)
{
    CDibujarLinDlg dlg;
    std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", Fichero("obra.lin", LINEAS).c_str());
    dialogos.Expect(IDD_DIBUJAR_LINEAS, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesDeColor(dlg, IDC_DL_AREA, 10000) > 20; });
        EXPECT_GT(PixelesDeColor(dlg, IDC_DL_AREA, 10000), 20) << "the first group is drawn";
        EXPECT_GT(PixelesDeColor(dlg, IDC_DL_AREA, 20000), 20);
        // The right kerb has a single 20 m piece where the other two lines have 40 m, so fewer
        // pixels are asked of it.
        EXPECT_GT(PixelesDeColor(dlg, IDC_DL_AREA, 30000), 5);
        // Nine vertices but four chainages, 0, 20, 40 and 60, as repeated ones are kept once.
        EXPECT_EQ(dlg.PksSecciones().NumElementos(), 4);
        d.SaveScreen("vista_lineas", 2);
        const double escala = dlg.Vista().parametros.escala;
        // The count before the touches is the reference: in the information mode two touches on a
        // line must leave the drawing and the scale as they were.
        const int antes = PixelesDeColor(dlg, IDC_DL_AREA, 10000);
        d.Click(IDC_VISTA_INFORMACION);
        const CPoint p = PixelDe(dlg, IDC_DL_AREA, dlg.Vista(), 996.5, 2010.0);
        d.ClickAt(p.x, p.y);
        d.ClickAt(p.x, p.y);
        EXPECT_EQ(PixelesDeColor(dlg, IDC_DL_AREA, 10000), antes);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, escala);
        // The button zooms at once and also leaves its tool active. The first touch of the next
        // pair changes nothing yet and the second doubles the scale again, from 2 to 4 times the
        // start; zooming out then halves it to 2.
        d.Click(IDC_VISTA_ACERCAR);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, 2.0 * escala);
        d.ClickAt(p.x, p.y);
        d.ClickAt(p.x, p.y);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, 4.0 * escala) << "every second click zooms once more";
        d.Click(IDC_VISTA_ALEJAR);
        EXPECT_DOUBLE_EQ(dlg.Vista().parametros.escala, 2.0 * escala);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// A line that holds no vertex is said when the view opens; the others are
// drawn.
TEST_F(VistaLineas, ALineThatDoesNotReadIsSaid)
{
    MessageBoxQueue cajas;
    // The answer is queued before the view opens because the message comes up during the opening,
    // before any step of the script could reply.
    cajas.Answer(IDOK);
    // The elevation 12abc is not a number, so the added line gives no vertex. Its chainage, 80,
    // must not enter the list either, which is why four are still expected.
    const std::string ruta = Fichero("mala.lin", std::string(LINEAS) + "80.000 0.000 1000.000 2080.000 12abc EJE\n");
    CDibujarLinDlg dlg;
    std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", ruta.c_str());
    dialogos.Expect(IDD_DIBUJAR_LINEAS, [&](DialogDriver& d) {
        EXPECT_EQ(dlg.PksSecciones().NumElementos(), 4);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    // The size is checked fatally because the lines below read the first message.
    ASSERT_EQ(cajas.Shown().size(), 1u);
    EXPECT_EQ(cajas.Shown()[0].text, FormatearMensaje(2, 8, 230, 11, ruta.c_str()));
    EXPECT_EQ(cajas.Shown()[0].Kind(), "error");
}

// An unreadable file and an empty one are told apart: the first ends with -2000 before any window,
// the second opens a view with nothing in it.
TEST_F(VistaLineas, UnreadableFileEndsTheViewAndAnEmptyOneStaysEmpty)
{
    CDibujarLinDlg ausente;
    std::snprintf(ausente.RutaFichero, sizeof ausente.RutaFichero, "%s", Ruta("ninguna.lin").c_str());
    EXPECT_EQ(ausente.DoModal(), -2000);
    CDibujarLinDlg vacio;
    std::snprintf(vacio.RutaFichero, sizeof vacio.RutaFichero, "%s", Fichero("vacia.lin", "").c_str());
    dialogos.Expect(IDD_DIBUJAR_LINEAS, [&](DialogDriver& d) {
        // Waits the full time on purpose, so that a late paint or load would have happened before
        // the view is found empty.
        d.WaitUntil([&] { return false; }, 200);
        EXPECT_EQ(vacio.Grupos().NumElementos(), 0);
        EXPECT_EQ(vacio.Vista().NumObjetos(), 0);
        d.SaveScreen("vista_lineas_vacia", 2);
        d.End(IDCANCEL);
    });
    // The value is the one the script closes with, which shows that the window did open and was
    // ended by the user's side.
    EXPECT_EQ(vacio.DoModal(), IDCANCEL);
}

} // namespace
} // namespace ostrel::testing
