// The cartography view end to end on a small project (a building, a street
// and a name in its drawing, five points of which one is not drawn, a kerb
// line by codes, two bases and a straight alignment): layers switched off and
// on and remembered by position, the distance between two taps, the walk
// along the alignment, a vertex picked for an opener, and the listing of a
// drawing polyline. Screens go to build/screens/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "data/UltimaOrientacion.h"
#include "survey/CDibujarCartoDlg.h"
#include "datamgmt/CListaCapasDlg.h"
#include "datamgmt/CapasCartografia.h"
#include "platform/Clock.h"
#include "platform/Gdi.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

constexpr const char* PUNTOS =
    "1 1000.000 2000.000 100.000 BORDE I\n"
    "2 1040.000 2010.000 101.000 BORDE\n"
    "3 1080.000 2000.000 102.000 BORDE F\n"
    "4 1020.000 2060.000 103.500 PINO\n"
    "5 1060.000 2070.000 104.000 PINO\tno\n";
// Neither base shares a position with a point, so the two kinds stay apart on the map and in the
// counts.
constexpr const char* BASES =
    "B1 1010.000 1990.000 99.000 1.00000000 clavo\n"
    "B2 1090.000 2065.000 104.500 1.00000000 hito\n";
// A straight heading east, in three records.
constexpr const char* EJE =
    "0.000 900.000 1980.000 100.000 0.000 0.000\n"
    "150.000 1050.000 1980.000 100.000 0.000 0.000\n"
    "300.000 1200.000 1980.000 100.000 0.000 0.000\n";

// The order matters: positions 0 to 2 are the drawing's layers, 3 and 4 the alignment's, 5 to 8
// the points' and 9 to 12 the bases'. FilasCapas and the visibility flags refer to layers by these
// positions. The trailing spaces are part of the names, since they are compared exactly.
const char* const CAPAS_ESPERADAS[] = {
    "EDIFICIOS",       "CALLES",        "TEXTOS",         "*EJE ",          "*ACOTACION ",
    "*PUNTOS ",        "*NUMERO-PUNTOS ", "*COTA-PUNTOS ", "*CODIGO-PUNTOS ", "*BASES ",
    "*NUMERO-BASES ",  "*COTA-BASES ",  "*CODIGO-BASES ",
};

// Sets up the project on disk and the program's globals that the view works with, and puts the
// globals back afterwards. The view keeps layer flags and its window in globals that outlive the
// dialog, so without the resets one test would open with what another left behind.
struct VistaCartografia : EntornoListados {
    ScriptedDialogs dialogos;
    // Copied while the members are initialised, before the constructor body overwrites the global
    // buffer; the destructor writes this copy back.
    const std::string mslIdioma = CarpetaMslIdioma;

    VistaCartografia()
    {
        Fichero("obra.pun", PUNTOS);
        AsignarRutaProyecto(Fichero("obra.bse", BASES).c_str(), TIPO_BASES);
        AsignarRutaProyecto(Fichero("obra.eje", EJE).c_str(), TIPO_EJE);
        // The entry that makes BORDE a line code. With this file empty the kerb is not drawn, as a
        // later test checks.
        Fichero("tesk.bdc", "BORDE 1 L BORDES 3 x\n");
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", carpeta.c_str());
        std::snprintf(BaseUltimaOrientacion, sizeof BaseUltimaOrientacion, "B1");
        ConfiguracionActual.mostrarBarraEstado = 0;
        Cartografia dibujo;
        dibujo.capas.Anadir(CrearCapa("EDIFICIOS", 1, 1));
        dibujo.capas.Anadir(CrearCapa("CALLES", 1, 5));
        dibujo.capas.Anadir(CrearCapa("TEXTOS", 1, 7));
        // The braces zero the whole record, so the fields not set below hold zero and not
        // leftovers.
        pol_t edificio{};
        std::snprintf(edificio.capa, sizeof edificio.capa, "EDIFICIOS");
        edificio.color = 1;
        // A rectangle of 40 by 25 m; the first corner is repeated at the end to close it, which
        // makes five vertices for four corners.
        edificio.vertices = {{1030, 2020, 0, 0}, {1070, 2020, 0, 0}, {1070, 2045, 0, 0}, {1030, 2045, 0, 0},
                             {1030, 2020, 0, 0}};
        dibujo.polilineas.push_back(edificio);
        linea_t calle{};
        std::snprintf(calle.capa, sizeof calle.capa, "CALLES");
        calle.color = 5;
        calle.p1[0] = 995.0;
        calle.p1[1] = 2012.0;
        calle.p2[0] = 1095.0;
        calle.p2[1] = 2012.0;
        dibujo.lineas.Anadir(calle);
        texto_t nombre{};
        std::snprintf(nombre.capa, sizeof nombre.capa, "TEXTOS");
        std::snprintf(nombre.texto, sizeof nombre.texto, "Plaza");
        nombre.x = 1035.0;
        nombre.y = 2052.0;
        nombre.altura = 4.0;
        dibujo.textos.Anadir(nombre);
        // The dialog has a Cartografia of its own, so this local one reaches it just through what
        // is saved here; a failed save would leave the later counts without building, street and
        // name.
        EXPECT_EQ(dibujo.Guardar(), 1);
        // Cleared so that the first opening uses the starting flags and fits the map to the data.
        // The marker starts at (-1, -1), which no jump inside the map can give.
        VisibilidadCapasCarto = VisibilidadCapas_t{};
        VistaCartoRecordada = VistaRecordada_t{};
        MarcaPuntoCarto = POINT{-1, -1};
    }
    // Undoes the changes to the globals, so that a test using another fixture does not meet this
    // folder, base or view.
    ~VistaCartografia() override
    {
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", mslIdioma.c_str());
        BaseUltimaOrientacion[0] = '\0';
        VisibilidadCapasCarto = VisibilidadCapas_t{};
        VistaCartoRecordada = VistaRecordada_t{};
    }
};

CWnd* Area(CDibujarCartoDlg& dlg) { return dlg.GetDlgItem(IDC_DC_AREA); }

// The dialog's client point over a world point of the map.
CPoint PixelDe(CDibujarCartoDlg& dlg, double x, double y)
{
    // The view gives pixels from the map control's own corner, while taps are sent in the dialog's
    // coordinates, so the control's position has to be added. With the control at (10, 40), map
    // pixel (30, 5) is tapped at (40, 45). The result holds for the current scale and centre and
    // has to be worked out again after a zoom or a pan.
    RECT area;
    Area(dlg)->GetWindowRect(&area);
    dlg.ScreenToClient(&area);
    int px, py;
    dlg.Vista.MundoAPantalla(x, y, &px, &py);
    return CPoint(area.left + px, area.top + py);
}

// Whether a pixel of that colour lies at or beside the world point.
bool ColorCerca(CDibujarCartoDlg& dlg, double x, double y, COLORREF color)
{
    int px, py;
    dlg.Vista.MundoAPantalla(x, y, &px, &py);
    // This device context belongs to the map control, so the view's pixels are used as they are,
    // without the shift made in PixelDe.
    CClientDC dc(Area(dlg));
    // Looks at a block of three by three pixels, because rounding from world to screen can put a
    // thin line one pixel aside.
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (dc.GetPixel(px + dx, py + dy) == color)
                return true;
    return false;
}

// Counts exact matches over the whole map control by reading each pixel from the screen, so it
// sees what has really been painted and not what the view has in its list.
int PixelesDeColor(CDibujarCartoDlg& dlg, COLORREF color)
{
    CClientDC dc(Area(dlg));
    RECT r;
    Area(dlg)->GetClientRect(&r);
    int n = 0;
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++)
            n += dc.GetPixel(x, y) == color;
    return n;
}

// The drawables of the map by kind, in a short text ("P4 R1 L2 T1"); the
// chainage ticks, drawn again at every paint, are left out.
std::string Objetos(CDibujarCartoDlg& dlg)
{
    int puntos = 0, rectas = 0, lineas = 0, textos = 0;
    for (int i = 0; i < dlg.Vista.NumObjetos(); i++) {
        ObjetoDibujo* o = dlg.Vista.Objeto(i);
        if (std::strcmp(o->nombre, "MARCAS") == 0)
            continue;
        // Whatever is not a point, a straight segment or a text counts as a line, so L covers the
        // polylines: the building and the kerb.
        if (dynamic_cast<CPunto*>(o))
            puntos++;
        else if (dynamic_cast<Recta*>(o))
            rectas++;
        else if (dynamic_cast<Texto*>(o))
            textos++;
        else
            lineas++;
    }
    return "P" + std::to_string(puntos) + " R" + std::to_string(rectas) + " L" + std::to_string(lineas) + " T" +
           std::to_string(textos);
}

// Builds the rows the layer list should show when just the given positions are visible.
// FilasCapas({0, 5}) gives "EDIFICIOS|Visible", "CALLES|Oculta" and so on through the 13 names; an
// empty list gives all hidden.
std::vector<std::string> FilasCapas(std::initializer_list<int> visibles)
{
    std::vector<std::string> filas;
    int i = 0;
    for (const char* nombre : CAPAS_ESPERADAS) {
        const bool visible = std::find(visibles.begin(), visibles.end(), i++) != visibles.end();
        filas.push_back(std::string(nombre) + "|" + (visible ? "Visible" : "Oculta"));
    }
    return filas;
}

// Waits for more than 30 black pixels, the sign that the map has been painted. The scripts call it
// before anything else, because the scale, the centre and the objects are only worth reading once
// the map has been built.
void EsperarDibujo(DialogDriver& d, CDibujarCartoDlg& dlg)
{
    d.WaitUntil([&] { return PixelesDeColor(dlg, RGB(0, 0, 0)) > 30; });
}

// Two openings in a row. In the first, four clicks on the layers button open the list four times,
// each handled by the next script queued below; in the second, a new dialog has to pick up the
// flags and the window from the globals.
TEST_F(VistaCartografia, LayersSwitchedOffAndOnAndRememberedByPositionAtTheNextOpening)
{
    {
        // The block destroys this dialog before the second opening, so that nothing but the
        // globals can carry the state over.
        CDibujarCartoDlg dlg;
        dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
            EsperarDibujo(d, dlg);
            EXPECT_EQ(d.Caption(), "Cartograf\xC3\xAD" "a") << "UTF-8 at the window";
            ASSERT_EQ(dlg.Cartografia.capas.NumElementos(), 13);
            for (int i = 0; i < 13; i++)
                EXPECT_STREQ(dlg.Cartografia.capas[i].nombre, CAPAS_ESPERADAS[i]);
            // Building, street and name; four points (the fifth says "no");
            // the kerb; bases and alignment start hidden.
            EXPECT_EQ(Objetos(dlg), "P4 R1 L2 T1");
            d.SaveScreen("cartografia_mapa", 2);

            // Opens the layer list and returns once its script has closed it, so the count that
            // follows already reflects the change.
            d.Click(IDC_DC_CAPAS);
            EXPECT_EQ(Objetos(dlg), "P0 R0 L0 T0") << "all hidden: nothing of the data, no drawing";
            // The condition is never true, so this simply waits out its limit and lets the map
            // repaint before the screen is saved.
            d.WaitUntil([] { return false; }, 100);
            d.SaveScreen("cartografia_todas_ocultas", 2);

            d.Click(IDC_DC_CAPAS);
            // The building and the points with their numbers, the kerb with them.
            EXPECT_EQ(Objetos(dlg), "P4 R0 L2 T0");
            d.Click(IDC_DC_CAPAS);
            // Four points and two bases make P6; the street and 50 segments make R51; building and
            // kerb make L2, and the name T1.
            EXPECT_EQ(Objetos(dlg), "P6 R51 L2 T1") << "everything: the bases and the alignment's 50 segments too";
            d.Click(IDC_VISTA_EXTENSION);
            d.WaitUntil([] { return false; }, 100);
            d.SaveScreen("cartografia_todas_visibles", 2);
            // The fourth list hides positions 1 to 4 and closes; the map is then accepted at once,
            // so the last change has to be remembered without any further action.
            d.Click(IDC_DC_CAPAS);
            dlg.OnOK();
        });
        dialogos.Expect(IDD_LISTA_CAPAS, [&](DialogDriver& d) {
            // The starting flags: the drawing's three layers, the points and their numbers.
            // Elevations, codes, bases and alignment start hidden.
            EXPECT_EQ(d.Items(IDC_LCA_LISTA), FilasCapas({0, 1, 2, 5, 6}));
            d.SaveScreen("cartografia_lista_capas", 2);
            d.Click(IDC_LC_OCULTAS);
            EXPECT_EQ(d.Items(IDC_LCA_LISTA), FilasCapas({}));
            d.SaveScreen("cartografia_lista_capas_ocultas", 2);
            CancelarTitulo(d);
        });
        dialogos.Expect(IDD_LISTA_CAPAS, [&](DialogDriver& d) {
            // Selecting a cell flips the layer of its row, in either column. All were hidden by
            // the script before, so these three selections leave exactly positions 0, 5 and 6
            // visible.
            d.SelectCell(IDC_LCA_LISTA, 0, 0);
            d.SelectCell(IDC_LCA_LISTA, 5, 1);
            d.SelectCell(IDC_LCA_LISTA, 6, 0);
            EXPECT_EQ(d.Items(IDC_LCA_LISTA), FilasCapas({0, 5, 6}));
            CancelarTitulo(d);
        });
        dialogos.Expect(IDD_LISTA_CAPAS, [&](DialogDriver& d) {
            d.Click(IDC_LC_VISIBLES);
            EXPECT_EQ(d.Items(IDC_LCA_LISTA), FilasCapas({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
            CancelarTitulo(d);
        });
        // The last change before closing: the street, the name and the
        // alignment's two layers hidden again.
        dialogos.Expect(IDD_LISTA_CAPAS, [&](DialogDriver& d) {
            // All 13 are visible at this point, left so by the script before, so each selection
            // hides one layer.
            for (int fila : {1, 2, 3, 4})
                d.SelectCell(IDC_LCA_LISTA, fila, 0);
            CancelarTitulo(d);
        });
        dlg.DoModal();
        // Asserted before the flags are compared, since they only mean something once a closing
        // has stored them.
        ASSERT_EQ(VisibilidadCapasCarto.fijada, 1);
        EXPECT_EQ(VisibilidadCapasCarto.visible, (std::vector<int>{1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(VistaCartoRecordada.valida, 1);
    }
    EXPECT_TRUE(cuadros.Texts().empty()) << ::testing::PrintToString(cuadros.Texts());

    // Reopened: the drawing's layers and the alignment's take the flags of
    // their positions; the points' and bases' come with their first flags.
    CDibujarCartoDlg otra;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, otra);
        // Positions 0 to 4 come back as they were left. Positions 7 to 12 were left visible and
        // still open hidden, because the points' and bases' layers start afresh at each opening.
        const int esperados[13] = {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 13; i++)
            EXPECT_EQ(otra.Cartografia.capas[i].visible, esperados[i]) << CAPAS_ESPERADAS[i];
        EXPECT_EQ(Objetos(otra), "P4 R0 L2 T0") << "a hidden layer of the list is not drawn";
        Punto3D a, b;
        otra.Vista.VentanaVisible(&a, &b);
        EXPECT_NEAR(a.x, VistaCartoRecordada.esquina1.x, 0.01) << "the window the user left";
        EXPECT_NEAR(b.x, VistaCartoRecordada.esquina2.x, 0.01);
        // In y only the middle of the window is compared, which leaves its height open.
        EXPECT_NEAR((a.y + b.y) / 2, (VistaCartoRecordada.esquina1.y + VistaCartoRecordada.esquina2.y) / 2, 0.01);
        d.SaveScreen("cartografia_reabierta", 2);
        d.Click(IDC_VISTA_EXTENSION);
        EXPECT_EQ(VistaCartoRecordada.valida, 0) << "the extents forget the window";
        otra.Vista.VentanaVisible(&a, &b);
        // The first corner is the top left one: its y is the larger and its x the smaller.
        EXPECT_GT(a.y - b.y, 0.0);
        // The kerb runs from x = 1000 to x = 1080, so a window fitted to the data has to take in
        // both ends.
        EXPECT_GE(b.x, 1080.0) << "fitted to the drawn objects again";
        EXPECT_LE(a.x, 1000.0);
        d.End(IDCANCEL);
    });
    otra.DoModal();
}

// Checks the distance tool through its text and through the pixels on screen, since the old line
// has to disappear from the picture itself.
TEST_F(VistaCartografia, TheDistanceBetweenTwoTapsIsShownAndTheOldLinePaintedOver)
{
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        // Ten pixels a metre around the first kerb point, so that taps fall
        // on whole world points.
        dlg.Vista.parametros.escala = 10.0;
        // At 10 pixels a metre, the second tap falls 30 pixels right of the first and 40 above it,
        // with no rounding to disturb the distance.
        dlg.Vista.parametros.centroX = 1000.0;
        dlg.Vista.parametros.centroY = 2000.0;
        // The parameters were changed behind the view's back, so the map is cleared and drawn
        // again to match them before the first tap.
        dlg.Vista.Limpiar();
        dlg.Vista.Redibujar(0);
        d.Click(IDC_DC_DISTANCIA);
        const CPoint a = PixelDe(dlg, 1000.0, 2000.0), b = PixelDe(dlg, 1003.0, 2004.0);
        d.ClickAt(a.x, a.y);
        d.ClickAt(b.x, b.y);
        // The taps are 3 m and 4 m apart in x and y: the root of 9 + 16 is 5. The red line is then
        // looked for at its middle, (1001.5, 2002).
        EXPECT_EQ(d.Text(IDC_DC_TEXTO), "Distancia: 5.00");
        EXPECT_TRUE(ColorCerca(dlg, 1001.5, 2002.0, RGB(255, 0, 0))) << "the red line between the taps";
        d.SaveScreen("cartografia_distancia", 2);

        const CPoint c = PixelDe(dlg, 1006.0, 1998.0);
        // Starts a new pair: the third tap is not joined to the second. From (1000, 2000) to
        // (1006, 1998) the distance is the root of 36 + 4, 6.32.
        d.ClickAt(a.x, a.y);
        d.ClickAt(c.x, c.y);
        EXPECT_EQ(d.Text(IDC_DC_TEXTO), "Distancia: 6.32");
        EXPECT_FALSE(ColorCerca(dlg, 1001.5, 2002.0, RGB(255, 0, 0))) << "the first line painted over";
        EXPECT_TRUE(ColorCerca(dlg, 1003.0, 1999.0, RGB(255, 0, 0)));
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// Zoom in once zooms once; each later second tap zooms in again.
TEST_F(VistaCartografia, ZoomInAtOnceAndAgainAtEverySecondTap)
{
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        const double escala = dlg.Vista.parametros.escala;
        d.Click(IDC_VISTA_ACERCAR);
        EXPECT_DOUBLE_EQ(dlg.Vista.parametros.escala, 2 * escala);
        // Worked out after the zoom, because the same world point now falls on another pixel.
        const CPoint p = PixelDe(dlg, 1040.0, 2010.0);
        d.ClickAt(p.x, p.y);
        EXPECT_DOUBLE_EQ(dlg.Vista.parametros.escala, 2 * escala) << "a first tap only holds a corner";
        // The second tap is on the same pixel as the first, so the two corners enclose nothing;
        // the scale doubles all the same.
        d.ClickAt(p.x, p.y);
        EXPECT_DOUBLE_EQ(dlg.Vista.parametros.escala, 4 * escala);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// A drag sets the window to its two corners; a press and release without a
// move keeps the press as the first corner of the next drag.
TEST_F(VistaCartografia, ZoomWindowByDragAndAPressHeldForTheNextDrag)
{
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        d.Click(IDC_VISTA_VENTANA);
        // The building's north-west and south-east corners, so the window asked for is 40 m wide
        // and centred at x = 1050.
        const CPoint a = PixelDe(dlg, 1030.0, 2045.0), b = PixelDe(dlg, 1070.0, 2020.0);
        d.DragAt(a.x, a.y, b.x, b.y);
        Punto3D esq1, esq2;
        dlg.Vista.VentanaVisible(&esq1, &esq2);
        // Half a metre of slack on each side, for corners that come from whole pixels. The window
        // may come out wider than the 40 m asked for, but has to stay under 60.
        EXPECT_LE(esq1.x, 1030.5);
        EXPECT_GE(esq2.x, 1069.5);
        EXPECT_LT(esq2.x - esq1.x, 60.0) << "the building fills the map";
        EXPECT_NEAR((esq1.x + esq2.x) / 2, 1050.0, 0.5);
        d.SaveScreen("cartografia_ventana", 2);

        // Held press at the building's south-west corner, then a drag from
        // elsewhere to its south-east corner: the window runs between the two.
        const CPoint sw = PixelDe(dlg, 1030.0, 2020.0);
        d.ClickAt(sw.x, sw.y);
        Punto3D sin1, sin2;
        dlg.Vista.VentanaVisible(&sin1, &sin2);
        EXPECT_DOUBLE_EQ(sin1.x, esq1.x) << "a press and release without a move changes nothing";
        // The held press at (1030, 2020) and the release at (1050, 2030) have their middle at
        // (1040, 2025). Had the drag's own start at (1060, 2040) been used, the middle would be
        // (1055, 2035).
        const CPoint otro = PixelDe(dlg, 1060.0, 2040.0), se = PixelDe(dlg, 1050.0, 2030.0);
        d.DragAt(otro.x, otro.y, se.x, se.y);
        dlg.Vista.VentanaVisible(&esq1, &esq2);
        EXPECT_NEAR((esq1.x + esq2.x) / 2, 1040.0, 0.5) << "from the held press to the release";
        EXPECT_NEAR((esq1.y + esq2.y) / 2, 2025.0, 0.5);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// Each tool button in turn: the tool it chooses and what it does to the
// scale at once (zoom in and out, the previous view and the extents act at
// the press; window, pan, query and distance wait for the map).
TEST_F(VistaCartografia, EachToolButtonChoosesItsToolAndActsAtOnceWhereItShould)
{
    struct Caso {
        int boton;
        int modo;
        // The scale right after the press divided by the scale just before it; 1 for the tools
        // that wait for the map.
        double factorEscala;
    };
    // The order matters, since each factor is measured from the view the row before left. From a
    // scale s, zoom in gives 2s and zoom out s; the previous view goes back to 2s, and the extents
    // return to s, the fit the map opened with.
    const Caso casos[] = {
        {IDC_VISTA_ACERCAR, MODO_VISTA_ACERCAR, 2.0},         {IDC_VISTA_ALEJAR, MODO_VISTA_ALEJAR, 0.5},
        {IDC_VISTA_ANTERIOR, MODO_VISTA_ANTERIOR, 2.0},       {IDC_VISTA_EXTENSION, MODO_VISTA_EXTENSION, 0.5},
        {IDC_VISTA_VENTANA, MODO_VISTA_VENTANA, 1.0},         {IDC_VISTA_DESPLAZAR, MODO_VISTA_DESPLAZAR, 1.0},
        {IDC_VISTA_INFORMACION, MODO_VISTA_INFORMACION, 1.0},   {IDC_DC_DISTANCIA, MODO_CARTO_DISTANCIA, 1.0},
    };
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        for (const Caso& c : casos) {
            const double antes = dlg.Vista.parametros.escala;
            d.Click(c.boton);
            EXPECT_EQ(dlg.Modo(), c.modo) << c.boton;
            EXPECT_NEAR(dlg.Vista.parametros.escala / antes, c.factorEscala, 1e-9) << c.boton;
        }
        d.SaveScreen("cartografia_herramientas", 2);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(VistaCartografia, ThePanFollowsTheDrag)
{
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        const double x = dlg.Vista.parametros.centroX, y = dlg.Vista.parametros.centroY;
        // The size of one pixel in metres; the centre may be off by two of them, as both ends of
        // the drag are whole pixels.
        const double metro = 1.0 / dlg.Vista.parametros.escala;
        d.Click(IDC_VISTA_DESPLAZAR);
        const CPoint a = PixelDe(dlg, 1040.0, 2010.0), b = PixelDe(dlg, 1060.0, 2000.0);
        // The drag goes 20 m east and 10 m south. The map moves with it, so the centre moves the
        // opposite way: 20 m less in x and 10 m more in y.
        d.DragAt(a.x, a.y, b.x, b.y);
        EXPECT_NEAR(dlg.Vista.parametros.centroX, x - 20.0, 2 * metro);
        EXPECT_NEAR(dlg.Vista.parametros.centroY, y + 10.0, 2 * metro);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(VistaCartografia, TheJumpToAPointCentresTheMapAndMarksIt)
{
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        // Queued from inside the running script, before the click that opens the point dialog.
        dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& l) {
            l.SetText(IDC_RLP_X, "1060");
            l.SetText(IDC_RLP_Y, "2030");
            l.SetText(IDC_RLP_Z, "0");
            AceptarTitulo(l);
        });
        d.Click(IDC_DC_IR_PUNTO);
        EXPECT_NEAR(dlg.Vista.parametros.centroX, 1060.0, 1e-6);
        EXPECT_NEAR(dlg.Vista.parametros.centroY, 2030.0, 1e-6);
        EXPECT_EQ(dlg.PintarAlRepintar, 0) << "later paints leave the map and its marker";
        int px, py;
        dlg.Vista.MundoAPantalla(1060.0, 2030.0, &px, &py);
        // The marker is kept in the map's pixels, not in world coordinates, so it is compared with
        // the point converted at the new centre.
        EXPECT_EQ(MarcaPuntoCarto.x, px);
        EXPECT_EQ(MarcaPuntoCarto.y, py);
        EXPECT_TRUE(ColorCerca(dlg, 1060.0, 2030.0, RGB(0, 0, 0))) << "the cross at the point";
        d.WaitUntil([] { return false; }, 100);
        d.SaveScreen("cartografia_ir_a_punto", 2);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// The purposes that measure put the measure picture on button 1534; without
// a measuring dialog the button changes nothing. The measuring purpose
// without a button hides it and measures points.
TEST_F(VistaCartografia, MeasuringPurposesWithoutADialogLeaveTheMapAsItIs)
{
    // Each purpose gets a dialog of its own, with the purpose set before it opens.
    for (int proposito : {PROPOSITO_CARTO_MEDIR_BASES, PROPOSITO_CARTO_MEDIR_PUNTOS_SIN_BOTON}) {
        CDibujarCartoDlg dlg;
        dlg.FijarProposito(proposito, nullptr);
        dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
            EsperarDibujo(d, dlg);
            if (proposito == PROPOSITO_CARTO_MEDIR_PUNTOS_SIN_BOTON) {
                EXPECT_FALSE(d.Visible(IDC_VISTA_ANTERIOR));
                // The purpose without a button turns into the ordinary one for measuring points,
                // so after opening only the hidden button tells them apart.
                EXPECT_EQ(dlg.Proposito, PROPOSITO_CARTO_MEDIR_PUNTOS);
            } else {
                // The same button that goes back to the previous view in the ordinary map; here
                // neither the scale nor the number of objects may change.
                const double escala = dlg.Vista.parametros.escala;
                const int objetos = dlg.Vista.NumObjetos();
                d.Click(IDC_VISTA_ANTERIOR);
                EXPECT_DOUBLE_EQ(dlg.Vista.parametros.escala, escala);
                EXPECT_EQ(dlg.Vista.NumObjetos(), objetos);
                d.SaveScreen("cartografia_medir_bases", 2);
            }
            d.End(IDCANCEL);
        });
        dlg.DoModal();
    }
    // Two maps and nothing else: the press opened no further dialog.
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_DIBUJAR_CARTO, IDD_DIBUJAR_CARTO}));
}

// The rebuild from the drawing's records: black, but green on the layer of
// the triangulation, and nothing of a hidden layer.
TEST_F(VistaCartografia, TheRebuildDrawsTheRecordsOfVisibleLayersAndTheTriangulationGreen)
{
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        // Added to the dialog's own drawing after opening, so nothing of it shows until Regenerar
        // runs.
        dlg.Cartografia.capas.Anadir(CrearCapa("tri", 1));
        dlg.Cartografia.capas[1].visible = 0;  // CALLES
        // Three equal lines that differ only in their layer, so any difference in colour or
        // presence comes from the layer.
        for (const char* capa : {"tri", "EDIFICIOS", "CALLES"}) {
            pol_t p{};
            std::snprintf(p.capa, sizeof p.capa, "%s", capa);
            p.vertices = {{1000, 2000, 0, 0}, {1010, 2010, 0, 0}};
            dlg.Cartografia.polilineas.push_back(p);
        }
        dlg.Regenerar();
        std::vector<int> colores;
        // Width 2 and exactly two vertices pick out the lines added here: the building has five
        // vertices and the kerb three.
        for (int i = 0; i < dlg.Vista.NumObjetos(); i++)
            if (auto* linea = dynamic_cast<Polilinea*>(dlg.Vista.Objeto(i)); linea && linea->grosor == 2 &&
                                                                              linea->NumElementos() == 2)
                colores.push_back(linea->colorPolilinea);
        // In the order of the records: tri in green, EDIFICIOS in black, and nothing for CALLES,
        // which is hidden.
        EXPECT_EQ(colores, (std::vector<int>{static_cast<int>(RGB(0, 255, 0)), static_cast<int>(RGB(0, 0, 0))}));
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// A point marked "no" is not drawn, but its codes still join the line.
TEST_F(VistaCartografia, APointNotDrawnStillJoinsItsCodedLine)
{
    // Replaces the fixture's points before the dialog opens. The mark is in capitals here, and
    // point 3 carries its suffix after an underscore instead of a space.
    Fichero("obra.pun",
            "1 1000.000 2000.000 100.000 BORDE I\n"
            "2 1040.000 2010.000 101.000 BORDE\tNO\n"
            "3 1080.000 2000.000 102.000 BORDE_C\n");
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        // Starts at -1, so that a map without any polyline cannot pass for one with a count.
        int puntos = 0, vertices = -1;
        for (int i = 0; i < dlg.Vista.NumObjetos(); i++) {
            ObjetoDibujo* o = dlg.Vista.Objeto(i);
            puntos += dynamic_cast<CPunto*>(o) != nullptr;
            // The last polyline in the list decides, so this relies on the coded line coming after
            // the building, which has five vertices.
            if (auto* linea = dynamic_cast<Polilinea*>(o))
                vertices = linea->NumElementos();
        }
        // Points 1 and 3 are drawn; point 2 is left out of the map but still gives the line its
        // third vertex.
        EXPECT_EQ(puntos, 2);
        EXPECT_EQ(vertices, 3) << "the close suffix after an underscore ends the line like the end suffix";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// A clock that notes where the map is centred at every pause of the walk.
class RelojRecorrido : public platform::ManualClock {
public:
    explicit RelojRecorrido(CDibujarCartoDlg& d) : dlg(d) {}
    void SleepFor(std::uint32_t ms) override
    {
        // Noted before the time moves on, so each entry holds the centre as it was when the pause
        // began.
        paradas.push_back({dlg.Vista.parametros.centroX, dlg.Vista.parametros.centroY, static_cast<double>(ms)});
        ManualClock::SleepFor(ms);
    }
    // Held by reference, so the dialog has to outlive the clock; the test declares the dialog
    // first for that reason.
    CDibujarCartoDlg& dlg;
    // One entry for each pause: centre x, centre y and the length of the pause in milliseconds.
    std::vector<std::vector<double>> paradas;
};

TEST_F(VistaCartografia, TheWalkCentresTheMapOnEachAlignmentRecordInTurn)
{
    CDibujarCartoDlg dlg;
    // Declared outside the script so that the stops can still be read after the dialog has closed.
    std::shared_ptr<RelojRecorrido> reloj;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        // Everything shown, so that the walk ends over the alignment's end.
        dialogos.Expect(IDD_LISTA_CAPAS, [](DialogDriver& l) {
            l.Click(IDC_LC_VISIBLES);
            CancelarTitulo(l);
        });
        d.Click(IDC_DC_CAPAS);
        d.Click(IDC_VISTA_ACERCAR);
        reloj = std::make_shared<RelojRecorrido>(dlg);
        // In place only during the walk, so that pauses elsewhere in the dialog add no stops, and
        // the walk does not depend on real time.
        platform::InstallClock(reloj);
        d.Click(IDC_DC_RECORRER);
        platform::InstallClock(nullptr);
        d.SaveScreen("cartografia_recorrido_fin", 2);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    ASSERT_NE(reloj, nullptr);
    // The three records of the alignment, in order, with a pause of 500 ms at each one.
    const std::vector<std::vector<double>> esperadas = {
        {900.0, 1980.0, 500.0}, {1050.0, 1980.0, 500.0}, {1200.0, 1980.0, 500.0}};
    // Asserted, not just expected, because the loop below indexes the stops by the expected count.
    ASSERT_EQ(reloj->paradas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); i++)
        for (int k = 0; k < 3; k++)
            EXPECT_NEAR(reloj->paradas[i][static_cast<std::size_t>(k)], esperadas[i][static_cast<std::size_t>(k)],
                        1e-6)
                << "stop " << i;
}

TEST_F(VistaCartografia, TheWalkDoesNothingWithoutAReadableAlignment)
{
    // Taken out before the dialog opens, as the view makes its layers while opening: 13 less the
    // alignment's two gives 11.
    QuitarRutaProyecto(Ruta("obra.eje").c_str(), TIPO_EJE);
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        EXPECT_EQ(dlg.Cartografia.capas.NumElementos(), 11) << "no alignment, no alignment layers";
        const double x = dlg.Vista.parametros.centroX, y = dlg.Vista.parametros.centroY;
        d.Click(IDC_DC_RECORRER);
        EXPECT_DOUBLE_EQ(dlg.Vista.parametros.centroX, x);
        EXPECT_DOUBLE_EQ(dlg.Vista.parametros.centroY, y);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// The script does not end the dialog itself: the tap on the map has to close it with IDOK, and the
// result is read from the dialog's members afterwards.
TEST_F(VistaCartografia, APickReturnsTheNearestVertexAndClosesTheView)
{
    CDibujarCartoDlg dlg;
    dlg.FijarProposito(PROPOSITO_CARTO_ELEGIR, nullptr);
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        d.SaveScreen("cartografia_elegir", 2);
        d.Click(IDC_VISTA_ACERCAR);
        const double escala = dlg.Vista.parametros.escala;
        d.Click(IDC_VISTA_INFORMACION);
        // With this purpose the query button puts the view in the extents mode, so the mode alone
        // does not tell a pick from a fit; the unchanged scale does.
        EXPECT_EQ(dlg.Modo(), MODO_VISTA_EXTENSION) << "the pick waits for the tap";
        EXPECT_DOUBLE_EQ(dlg.Vista.parametros.escala, escala) << "and does not fit the map";
        // One metre east and north of kerb point 2 at (1040, 2010), about 1.4 m away. The point
        // returned has to be the vertex itself, with its elevation of 101, and not the place
        // tapped.
        const CPoint p = PixelDe(dlg, 1041.0, 2011.0);
        d.ClickAt(p.x, p.y);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.PuntoPulsado.x, 1040.0);
    EXPECT_DOUBLE_EQ(dlg.PuntoPulsado.y, 2010.0);
    EXPECT_DOUBLE_EQ(dlg.PuntoPulsado.z, 101.0);
    // No polyline of the drawing was picked; ExportarPolilinea refuses this same value.
    EXPECT_EQ(dlg.ElementoElegido, -1);
    EXPECT_EQ(VistaCartoRecordada.valida, 1);
}

TEST_F(VistaCartografia, AnEmptyCodesLibrarySaysSoAndTheRestIsDrawn)
{
    Fichero("tesk.bdc", "");
    // The answer for the message box about the library, set before the dialog that brings it up.
    cuadros.answers = {IDOK};
    CDibujarCartoDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        EsperarDibujo(d, dlg);
        // Only the building is left among the lines; the kerb's points are still drawn as points.
        EXPECT_EQ(Objetos(dlg), "P4 R1 L1 T1") << "no kerb";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 6, 31)});
}

TEST_F(VistaCartografia, ThePickedPolylineIsListedAndAFileNotWrittenIsReported)
{
    // This dialog is never opened: the listing needs only its drawing and the index picked, both
    // set by hand here.
    CDibujarCartoDlg dlg;
    pol_t p{};
    p.vertices = {{10.0, 10.0, 0.0, 0.0}, {10.0, 20.0, 0.0, 0.0}};
    dlg.Cartografia.polilineas.push_back(p);
    const std::string carpeta = PrivateFolder();
    const std::string bien = carpeta + "calle.txt";
    // Its parent folder is never made, so the file cannot be created.
    const std::string mal = carpeta + "sin_carpeta/calle.txt";
    struct Caso {
        int elemento;
        std::string ruta;
        int resultado;
        const char* porque;
    } casos[] = {
        {0, bien, 1, "the picked polyline"},
        {0, mal, 0, "a folder that does not exist: reported, not success"},
        {-1, bien + "2", 0, "nothing picked"},
        {1, bien + "3", 0, "an index past the polylines"},
    };
    for (const Caso& c : casos) {
        dlg.ElementoElegido = c.elemento;
        EXPECT_EQ(dlg.ExportarPolilinea(c.ruta.c_str()), c.resultado) << c.porque;
        // A refused listing must not leave a file behind, so the file exists exactly when the
        // result is 1.
        EXPECT_EQ(platform::FileExists(c.ruta), c.resultado == 1) << c.porque;
    }
    std::string datos;
    platform::ReadFileContents(bien, datos);
    // The first column is the distance along the polyline: 0 at the first vertex and 10 at the
    // second, since it goes from (10, 10) to (10, 20). The vertex's x and y follow.
    EXPECT_EQ(datos, "0.000\t10.000\t10.000\t0.0000\t0.000\t0.000\n10.000\t10.000\t20.000\t0.0000\t0.000\t0.000\n");
}

} // namespace
} // namespace ostrel::testing
