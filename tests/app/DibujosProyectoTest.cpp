// The drawings of the data files pop-up, run from the real main window on
// the demo project: the project's data loaded into the drawing window, and
// the user's touches on it (zoom window, pan, the on-screen menu, the layers
// dialog, a point designated) going through the dialog to the drawing.
// Screens go to build/screens/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusAnteriores.h"
#include "app/menus/MenusPrincipales.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzcadCapasDlg.h"
#include "cad/CBrenzcadPropiedadesDlg.h"
#include "cad/CCadDlg.h"
#include "cad/CDatoListaDLG.h"
#include "calc/Superficie.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/ImportadorDXF.h"
#include "exchange/InstalarImportadorDXF.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"
#include "tests/TestFolders.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/cad/ElementosDibujo.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

// Every test works on its own copy of the demo project, so it may rewrite, delete or reassign the
// project's files. The dialogs are modal: a test queues its scripts, box answers and file choices
// first and then makes the one call that opens everything, with the checks inside the scripts or
// after that call.
class DibujosProyectoTest : public EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        const std::string proyecto = carpeta + "demo/";
        platform::CreateFolder(proyecto);
        const std::string demo = ostrel::testing::SourceFolder() + "/resources/demo/";
        for (const std::string& nombre : platform::ListFolder(demo, "*"))
            platform::CopyFileTo(demo + nombre, proyecto + nombre, true);
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sdemo.prj", proyecto.c_str());
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", proyecto.c_str());
        // Layer visibility and the static view belong to the class, not to a window, so they
        // outlive the drawing that set them. They are cleared before and after each test;
        // otherwise a test that hides all layers would leave the next one an empty drawing.
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
    }
    void TearDown() override
    {
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
        EntornoPrograma::TearDown();
    }

    // Chooses `entrada` of a pop-up (the data files one unless told) in the main window.
    void Elegir(const std::string& entrada, void (*popup)(void*, int) = MenuProyecto)
    {
        CMenuInicioDlg menu;
        // DoModal blocks until the dialog ends, so the script has to be queued before it. Inside,
        // the menu choice is in turn given before the pop-up is called. Drawings opened by the
        // choice run within this script, which is why the main window comes first in the list of
        // opened dialogs.
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            dialogos.ChooseMenu(entrada);
            popup(static_cast<CDialogoBRENZO*>(&menu), 0);
            platform::ProcessEventsUntil(nullptr, 50);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // Elements per layer, the window's status layer left out.
    static std::map<std::string, int> Capas(CBrenzCAD& cad)
    {
        // A layer without elements is kept with a 0, so the map tells a layer that exists but is
        // empty from one that was never created. Tests that compare whole maps rely on this.
        std::map<std::string, int> capas;
        const CListaCapas& lista = cad.Capas();
        for (int i = 0; i < lista.NumCapas(); i++)
            if (std::string(lista.ElementoConst(i).Nombre()) != cad.NombreCapaEstado())
                capas[lista.ElementoConst(i).Nombre()] = prueba_cad::ElementosDibujo(lista.ElementoConst(i));
        return capas;
    }

    // The next drawing window: its loader unscripted, `guion` once it is drawn.
    void AlDibujar(const std::function<void(DialogDriver&, CCadDlg&)>& guion)
    {
        // The loader's script is empty, but the dialog has to be expected. The order of these two
        // lines does not matter to the match: the lists of opened dialogs show IDD_CAD ahead of
        // IDD_LEYENDO.
        dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
        // The script is captured by value because this method returns before the window opens.
        // What the script itself captures by reference must live until the call that opens the
        // drawing returns. If drawing takes more than 8 seconds the assertion leaves only this
        // lambda, and the test's script never runs.
        dialogos.Expect(IDD_CAD, [guion](DialogDriver& d) {
            auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
            ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
            guion(d, dlg);
        });
    }

    ScriptedDialogs dialogos;
    // A test that expects a box queues its answer beforehand; the others end by checking that no
    // box was shown at all.
    MessageBoxQueue cuadros;
    FileDialogQueue ficheros;
};

// The drawing window inside its dialog: where a touch at a drawing-area
// pixel or on a menu option lands in the dialog's client area.
struct Dibujo {
    Dibujo(CCadDlg& dlg) : cad(dlg.Dibujo())
    {
        // The rectangle is taken once, in the dialog's client coordinates, since the driver's
        // touches are given in those. It holds as long as the drawing is not moved within the
        // dialog.
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
    }
    // The menu strip takes the top of the drawing window, so y starts below it. With the window at
    // (5, 30) and a strip 24 pixels high, drawing pixel (100, 100) is touched at (105, 154).
    CPoint EnDibujo(int x, int y) const { return CPoint(rect.left + x, rect.top + cad.AltoMenu() + y); }
    CPoint EnDibujo(const Punto3D& mundo) const
    {
        Punto3D p;
        // The conversion gives fractions of a pixel and the casts drop them, so a touch can fall
        // almost one pixel short of the world point. Checks on touched positions need a tolerance
        // in pixels for that reason.
        cad.MundoAPantalla(&p, mundo);
        return EnDibujo(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void Pulsar(DialogDriver& d, int bitmap) const
    {
        // The option is looked up in the menu shown at that moment, and the touch lands in the
        // middle of its 24 pixel cell: index 2 is touched 60 pixels from the left edge. When the
        // option is missing the assertion leaves this method only, so callers that depend on the
        // new mode check Modo() themselves.
        const int opcion = cad.MenuActual()->BuscarOpcion(bitmap);
        ASSERT_GE(opcion, 0) << "no option " << bitmap;
        d.ClickAt(rect.left + 24 * opcion + 12, rect.top + 12);
    }
    void Arrastrar(DialogDriver& d, const CPoint& a, const CPoint& b) const { d.DragAt(a.x, a.y, b.x, b.y); }
    CBrenzCAD& cad;
    CRect rect;
};

// The condition never holds, so this waits the full 150 ms, giving the window time to repaint
// before a screen is saved.
void Esperar(DialogDriver& d) { d.WaitUntil([] { return false; }, 150); }

// The numbers of a designation text, one a line after its label.
std::vector<double> Numeros(const std::string& texto)
{
    std::vector<double> numeros;
    std::size_t desde = 0;
    // Each value is found by the colon and space before it, and strtod stops at the first
    // character that is not part of a number, so units or line ends do no harm. "X: 12.5\nY: 17"
    // gives 12.5 and 17. A text with no label gives an empty list, which is why tests check the
    // size before indexing.
    while ((desde = texto.find(": ", desde)) != std::string::npos) {
        desde += 2;
        numeros.push_back(std::strtod(texto.c_str() + desde, nullptr));
    }
    return numeros;
}

// Designates the world point in the drawing and answers what it shows.
std::string DesignarEn(DialogDriver& d, const Dibujo& dibujo, const Punto3D& mundo)
{
    // The option is pressed only if the mode is not active yet, so several points can be
    // designated one after another in the same window. Where nothing is found the answer is an
    // empty text.
    if (dibujo.cad.Modo() != MODO_DESIGNAR)
        dibujo.Pulsar(d, BMP_DESIGNAR);
    const CPoint p = dibujo.EnDibujo(mundo);
    d.ClickAt(p.x, p.y);
    return dibujo.cad.ElementoDesignado().texto;
}

// A plane over a grid of 4 x 4 points 10 m apart, as a surface file.
double Plano(double x, double y) { return 100.0 + 0.1 * x + 0.05 * y; }

void EscribirSuperficiePlana(const std::string& ruta)
{
    std::string t = "16\n";
    // Points go row by row, x first, so the point in column i of row j has index j * 4 + i. The
    // triangles below depend on that order.
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++)
            t += FormatearTexto("%0.3lf %0.3lf %0.4lf\n", i * 10.0, j * 10.0, Plano(i * 10.0, j * 10.0));
    t += "18\n";
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            // Each cell is cut in two by the diagonal from its lower right corner b to its upper
            // left corner c. For i = 1, j = 1 the corners are 5, 6, 9 and 10, giving triangles 5 6
            // 9 and 9 6 10. The section test counts on this direction of the diagonal.
            const int a = j * 4 + i, b = a + 1, c = a + 4, e = c + 1;
            t += FormatearTexto("%d %d %d\n%d %d %d\n", a, b, c, c, b, e);
        }
    const std::string texto = ruta + ".txt";
    // The surface is imported from a text file beside the target and then saved at the given path,
    // replacing what was there. A failed assertion here leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(platform::ReplaceFileContents(texto, t));
    Superficie superficie;
    ASSERT_EQ(superficie.ImportarTexto(texto.c_str()), 1);
    ASSERT_EQ(superficie.GuardarFichero(ruta.c_str()), 1);
}

// One window is taken through the whole round of touches, so the steps depend on each other:
// panning is measured from the zoomed view, and zoom extension then undoes both.
TEST_F(DibujosProyectoTest, TheProjectDrawingLoadsTheDemoAndAnswersZoomPanAndLayers)
{
    std::map<std::string, int> capas;
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        EXPECT_STREQ(static_cast<CDialogoBRENZO&>(dlg).Titulo(), "Dibujo");
        Dibujo dibujo(dlg);
        CBrenzCAD& cad = dibujo.cad;
        capas = Capas(cad);
        Esperar(d);
        d.SaveScreen("menu_dibujo_proyecto", 1);

        // Zoom window on the first kerb points: the view becomes the dragged box.
        dibujo.Pulsar(d, BMP_ZOOM_VENTANA);
        ASSERT_EQ(cad.Modo(), MODO_ZOOM_VENTANA);
        const Punto3D esquina1{356180.0, 4613460.0, 0}, esquina2{356215.0, 4613510.0, 0};
        // Metres per pixel, taken before the zoom because the box is dragged at the old scale and
        // its corners are rounded to those pixels. The view may be larger than the box, since the
        // window has its own proportions, so each side is checked only for reaching the corner
        // within two pixels.
        const double pixel = 1.0 / cad.Escala();
        dibujo.Arrastrar(d, dibujo.EnDibujo(esquina1), dibujo.EnDibujo(esquina2));
        const RectanguloEnvolvente vista = cad.VentanaVista();
        EXPECT_LE(vista.XMin(), esquina1.x + 2 * pixel);
        EXPECT_GE(vista.XMax(), esquina2.x - 2 * pixel);
        EXPECT_LE(vista.YMin(), esquina1.y + 2 * pixel);
        EXPECT_GE(vista.YMax(), esquina2.y - 2 * pixel);
        EXPECT_LT(vista.Ancho(), 100.0) << "the whole demo is some 300 m wide";
        EXPECT_EQ(cad.Modo(), MODO_DESPLAZAR) << "back to panning";
        Esperar(d);
        d.SaveScreen("menu_dibujo_zoom_ventana", 1);

        // Pan: a drag of 40 pixels right and 20 down moves the view the
        // other way by as many metres as the pixels measure.
        const double escala = 1.0 / cad.Escala();
        dibujo.Arrastrar(d, dibujo.EnDibujo(100, 100), dibujo.EnDibujo(140, 120));
        // Dragging right shows what lay to the left, so XMin falls by 40 pixels' worth of metres.
        // Screen y grows downwards and world y upwards, so dragging down raises YMin by 20. One
        // pixel of rounding is allowed, at the zoomed scale.
        EXPECT_NEAR(cad.VentanaVista().XMin(), vista.XMin() - 40 * escala, escala);
        EXPECT_NEAR(cad.VentanaVista().YMin(), vista.YMin() + 20 * escala, escala);
        Esperar(d);
        d.SaveScreen("menu_dibujo_desplazado", 1);

        // The previous-view option is not in this menu; zoom extension is.
        dibujo.Pulsar(d, BMP_ZOOM_EXTENSION);
        EXPECT_GT(cad.VentanaVista().Ancho(), 250.0);

        // Layers: hide all, then cancel; the layers stay hidden.
        dialogos.Expect(IDD_CAPAS_CAD, [&](DialogDriver& capasDlg) {
            // Hiding takes effect at the click, not on accepting the dialog, which is why
            // cancelling afterwards does not bring the layers back.
            capasDlg.Click(IDC_CAPAS_OCULTAS);
            capasDlg.SaveScreen("menu_dibujo_capas", 1);
            CancelarTitulo(capasDlg);
        });
        dibujo.Pulsar(d, BMP_CAPAS);
        for (const auto& [nombre, n] : Capas(cad))
            EXPECT_FALSE(cad.Capas().Visible(nombre.c_str())) << nombre;
        Esperar(d);
        d.SaveScreen("menu_dibujo_capas_ocultas", 1);
        AceptarTitulo(d);
    });
    Elegir(" Dibujo");

    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_MENU_INICIO, IDD_CAD, IDD_LEYENDO, IDD_CAPAS_CAD}));
    const std::map<std::string, int> esperadas = {
        {LeeMensaje(0, 4, 134), 21}, {LeeMensaje(0, 4, 135), 4}, {LeeMensaje(0, 4, 142), 1},
        {LeeMensaje(0, 4, 136), 0},  {LeeMensaje(0, 4, 137), 0}, {LeeMensaje(0, 4, 138), 0},
        {"CALZADA", 3},  // the centre line coded on points 3, 8, 13 and 18
        {"VEGETACION", 0}, {"POZOS", 0},  // the symbol layers of the codes with symbols
        {LeeMensaje(0, 4, 147), 4405},    // the edges of the ground surface's 10 m grid
    };
    // The maps are compared whole: an extra layer fails the test just as a wrong count does, and
    // the empty layers must be there with 0.
    EXPECT_EQ(capas, esperadas);
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(DibujosProyectoTest, ThePointsDrawingDesignatesTheNearestPointAndOffersItsProperties)
{
    std::string designado;
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        Dibujo dibujo(dlg);
        CBrenzCAD& cad = dibujo.cad;
        EXPECT_GE(cad.MenuPrincipal().BuscarOpcion(BMP_PROPIEDADES), 0);
        dibujo.Pulsar(d, BMP_DESIGNAR);
        ASSERT_EQ(cad.Modo(), MODO_DESIGNAR);
        // A touch a few pixels off the manhole (point 20).
        const CPoint pozo = dibujo.EnDibujo(Punto3D{356236.447, 4613567.107, 0});
        // The offset of (3, -2) pixels means that an exact hit is not needed: the nearest point
        // has to be found. The designation is copied out of the window because it is checked after
        // the window has closed.
        d.ClickAt(pozo.x + 3, pozo.y - 2);
        designado = cad.ElementoDesignado().texto;
        Esperar(d);
        d.SaveScreen("menu_dibujo_puntos_designado", 1);

        // The properties option opens its dialog; cancelled, nothing changes.
        dialogos.Expect(IDD_PROPIEDADES_CAD, [&](DialogDriver& p) { CancelarTitulo(p); });
        dibujo.Pulsar(d, BMP_PROPIEDADES);
        AceptarTitulo(d);
    });
    // Catalogue texts are in code page 1252 while menu entries are chosen in UTF-8, so a text
    // taken from the catalogue has to be converted to match its entry.
    Elegir("Ficheros de datos > Puntos > " + platform::Cp1252ToUtf8(LeeMensaje(2, 0, 21)));

    EXPECT_NE(designado.find("20"), std::string::npos) << designado;
    EXPECT_NE(designado.find("POZO"), std::string::npos) << designado;
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(DibujosProyectoTest, TheCartographyDrawingShowsTheConvertedDrawingAndDesignatesOnAnyLayer)
{
    // Two kerb lines and a building front beside the demo's road.
    std::string entidades;
    const struct {
        const char* capa;
        double x1, y1, x2, y2;
    } lineas[] = {{"ACERAS", 356180.0, 4613472.0, 356240.0, 4613580.0},
                  {"ACERAS", 356196.0, 4613464.0, 356248.0, 4613572.0},
                  {"EDIFICIOS", 356160.0, 4613480.0, 356200.0, 4613560.0}};
    for (const auto& l : lineas) {
        char t[256];
        // DXF pairs a code line with a value line: 8 gives the layer, 10 and 20 the start of the
        // line, 11 and 21 its end.
        std::snprintf(t, sizeof t, "0\nLINE\n8\n%s\n10\n%.3f\n20\n%.3f\n11\n%.3f\n21\n%.3f\n", l.capa, l.x1, l.y1,
                      l.x2, l.y2);
        entidades += t;
    }
    const std::string dxf = std::string(CarpetaProyecto) + "calle.dxf";
    platform::ReplaceFileContents(dxf, "0\nSECTION\n2\nENTITIES\n" + entidades + "0\nENDSEC\n0\nEOF\n");
    char mensaje[LONGITUD_MENSAJE_DXF];
    // The drawing is converted first and only then made the project's cartography, because the
    // window shows the converted data.
    ASSERT_EQ(ImportadorDXF().ConvertirDXF(dxf.c_str(), mensaje), 1) << mensaje;
    ASSERT_EQ(AsignarRutaProyecto(dxf.c_str(), TIPO_CARTOGRAFIA), 1);

    std::map<std::string, int> capas;
    std::string designado;
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        Dibujo dibujo(dlg);
        capas = Capas(dibujo.cad);
        dibujo.Pulsar(d, BMP_DESIGNAR);
        // Beside the building front's north end: a line answers by its vertices.
        const CPoint fachada = dibujo.EnDibujo(Punto3D{356200.0, 4613560.0, 0});
        d.ClickAt(fachada.x + 3, fachada.y + 2);
        designado = dibujo.cad.ElementoDesignado().texto;
        Esperar(d);
        d.SaveScreen("menu_dibujo_cartografia", 1);
        AceptarTitulo(d);
    });
    Elegir("Ficheros de datos > " + platform::Cp1252ToUtf8(LeeMensaje(2, 0, 14)) + " > " +
           platform::Cp1252ToUtf8(LeeMensaje(2, 0, 21)));

    EXPECT_EQ(capas.at("ACERAS"), 2);
    EXPECT_EQ(capas.at("EDIFICIOS"), 1);
    EXPECT_EQ(capas.count(LeeMensaje(0, 4, 134)), 0u) << "the cartography alone";
    EXPECT_NE(designado.find("EDIFICIOS"), std::string::npos) << designado;
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(DibujosProyectoTest, TheAreaOfTheCalculationsPopupIsMeasuredOnTheProjectDrawing)
{
    // Bases B1 and B2 and the tree 19, snapped by touches at their pixels (the
    // outermost bases lie on the drawing's edge): the shoelace area and the
    // perimeter B1-B2-19-B1 worked out by hand from their coordinates.
    const Punto3D bases[] = {{356188.089, 4613523.557, 0}, {356325.405, 4613640.512, 0}, {356213.663, 4613539.152, 0}};
    // The result box opens while the drawing's script is still running, so its answer has to be
    // waiting before the window is opened.
    cuadros.Answer(IDOK);
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        EXPECT_STREQ(static_cast<CDialogoBRENZO&>(dlg).Titulo(), LeeMensaje(0, 1, 50));
        Dibujo dibujo(dlg);
        dibujo.Pulsar(d, BMP_MEDIR);
        ASSERT_EQ(dibujo.cad.Modo(), MODO_MEDIR);
        for (const Punto3D& b : bases) {
            const CPoint p = dibujo.EnDibujo(b);
            d.ClickAt(p.x, p.y);
        }
        ASSERT_EQ(dibujo.cad.NumPuntosMedidos(), 3);
        // Exact equality is meant here: a touch turned back into coordinates would carry the
        // rounding of its pixel, and only a point snapped to the base has the base's own x. Index
        // 1 is the second touch, B2.
        EXPECT_DOUBLE_EQ(dibujo.cad.PuntoMedido(1).x, bases[1].x) << "snapped to the base";
        Esperar(d);
        d.SaveScreen("menu_area_medida", 1);
        dibujo.Pulsar(d, BMP_CALCULAR_MEDICION);
        AceptarTitulo(d);
    });
    Elegir(platform::Cp1252ToUtf8(LeeMensaje(2, 0, 85)), MenuCalculos);

    ASSERT_EQ(cuadros.Shown().size(), 1u);
    // Taken from B1, B2 lies at (137.316, 116.955) and tree 19 at (25.574, 15.595). Half the
    // difference of the cross products 2141.443 and 2991.007 is 424.782. The sides measure
    // 180.372, 150.865 and 29.954 m. The expected text is in code page 1252, as the box receives
    // it.
    EXPECT_EQ(cuadros.Shown()[0].text, "Superficie : 424.782 m\xB2\n\nPer\xEDmetro : 361.191 m");
}

// The cases share one project and their order matters: the surface file is first deleted, then
// written again with text that is no surface, and last taken out of the project. Each must end in
// its own message.
TEST_F(DibujosProyectoTest, ADrawingOfAFileTheProjectLacksOrCannotReadSaysSoAndOpensNothing)
{
    const std::string superficie = std::string(CarpetaProyecto) + "demo.sup";
    const std::string cartografia = "Ficheros de datos > " + U(LeeMensaje(2, 0, 14)) + " > " + U(LeeMensaje(2, 0, 21));
    const std::string longitudinal =
        "Ficheros de datos >  " + U(LeeMensaje(0, 1, 10)) + " >  " + U(LeeMensaje(0, 1, 22));
    const std::string superficies = "Ficheros de datos > " + U(LeeMensaje(2, 0, 16)) + " > " + U(LeeMensaje(2, 0, 21));
    const struct {
        const char* porque;
        std::string entrada;
        std::function<void()> preparar;
        std::string mensaje;
    } casos[] = {
        {"no cartography", cartografia, [] {}, LeeMensaje(0, 4, 59)},
        {"no longitudinal profile", longitudinal, [] {}, LeeMensaje(1, 5, 173)},
        {"a surface file that is gone", superficies, [&] { platform::RemoveFile(superficie); },
         "No se puede abrir el fichero " + superficie},
        {"a surface file that is no surface", superficies,
         [&] { platform::ReplaceFileContents(superficie, "no es una superficie\n"); },
         "El fichero de superficie no es v\xE1lido o est\xE1 incompleto:\n" + superficie},
        {"no surface", superficies, [&] { QuitarRutaProyecto(superficie.c_str(), TIPO_SUPERFICIE); },
         LeeMensaje(1, 5, 182)},
    };
    std::size_t mostrados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        c.preparar();
        cuadros.Answer(IDOK);
        Elegir(c.entrada);
        // Boxes add up over the cases, so the count must rise by exactly one each time: a silent
        // failure and a second box are both caught.
        ASSERT_EQ(cuadros.Shown().size(), ++mostrados);
        EXPECT_EQ(cuadros.Shown().back().text, c.mensaje);
    }
    // Five cases give five main windows and nothing else, so each refusal came before the drawing
    // window or its loader was opened.
    EXPECT_EQ(dialogos.Opened(), std::vector<int>(std::size(casos), IDD_MENU_INICIO)) << "no drawing opened";
}

TEST_F(DibujosProyectoTest, ChoosingAFileWithDataOpensItsDrawing)
{
    const std::string carpeta = CarpetaProyecto;
    // A copy under another name shows that the chosen file is read, not the one the project
    // already names.
    platform::CopyFileTo(carpeta + "demo.pun", carpeta + "otros.pun", true);
    platform::ReplaceFileContents(carpeta + "ronda.lon", "   0.000  100.000 EJE\n  20.000  101.000\n  40.000  100.500\n");
    const struct {
        const char* porque;
        std::string entrada;
        std::string fichero;
        std::string capa;
        int elementos;  // -1: the profile's lines and its axes
        std::string ausente;  // a layer of another kind of data
    } casos[] = {
        {"a points file in place of the project's", "Ficheros de datos > Puntos > " + U(LeeMensaje(2, 0, 2)),
         carpeta + "otros.pun", LeeMensaje(0, 4, 134), 21, LeeMensaje(0, 4, 135)},
        {"the bases file the project already names", "Ficheros de datos > Bases > " + U(LeeMensaje(2, 0, 2)),
         carpeta + "demo.bse", LeeMensaje(0, 4, 135), 4, LeeMensaje(0, 4, 134)},
        {"a longitudinal profile",
         "Ficheros de datos >  " + U(LeeMensaje(0, 1, 10)) + " >  " + U(LeeMensaje(0, 1, 1)), carpeta + "ronda.lon",
         LeeMensaje(0, 4, 143), -1, LeeMensaje(0, 4, 134)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        std::map<std::string, int> capas;
        // The file dialog opens as soon as the menu entry is chosen, so its answer is queued along
        // with the drawing's script before Elegir.
        ficheros.Choose(c.fichero);
        AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
            capas = Capas(dlg.Dibujo());
            AceptarTitulo(d);
        });
        Elegir(c.entrada);
        ASSERT_EQ(capas.count(c.capa), 1u);
        // The layer of the other kind of data may be missing or empty: both mean that nothing of
        // it was drawn.
        EXPECT_EQ(capas.count(c.ausente) ? capas.at(c.ausente) : 0, 0) << "the drawing of that file alone";
        if (c.elementos >= 0)
            EXPECT_EQ(capas.at(c.capa), c.elementos);
        else
            EXPECT_GE(capas.at(c.capa), 2);
    }
    EXPECT_TRUE(cuadros.Shown().empty());
    EXPECT_EQ(std::count(dialogos.Opened().begin(), dialogos.Opened().end(), IDD_CAD), 3);
}

TEST_F(DibujosProyectoTest, TheLongitudinalDrawingShowsElevationsBackFromItsExaggeration)
{
    const std::string lon = std::string(CarpetaProyecto) + "ronda.lon";
    platform::ReplaceFileContents(lon, "   0.000  100.000 EJE\n  20.000  101.000\n  40.000  100.500\n");
    ASSERT_EQ(AsignarRutaProyecto(lon.c_str(), TIPO_LONGITUDINAL), 1);
    // The vertical factor is held for the whole process and a profile opens with it, so it is
    // fixed here rather than inherited from an earlier test.
    CBrenzCAD::FijarFactorVerticalProceso(5);

    std::vector<double> designado5, designado10;
    double centro5 = 0.0, centro10 = 0.0;
    AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
        EXPECT_STREQ(static_cast<CDialogoBRENZO&>(dlg).Titulo(), "Longitudinal");
        Dibujo dibujo(dlg);
        CBrenzCAD& cad = dibujo.cad;
        EXPECT_EQ(cad.FactorVertical(), 5);
        EXPECT_LT(cad.MenuPrincipal().BuscarOpcion(BMP_MEDIR), 0) << "no measuring on a profile";
        EXPECT_GE(cad.MenuPrincipal().BuscarOpcion(BMP_FACTOR), 0);
        // The vertex at chainage 20, elevation 101, drawn at 5 x 101.
        designado5 = Numeros(DesignarEn(d, dibujo, Punto3D{20.0, 505.0, 0}));
        centro5 = cad.VentanaVista().Centro().y;
        Esperar(d);
        d.SaveScreen("menu_dibujo_longitudinal", 1);

        // The factor option reads the profile again at 10 x.
        dialogos.Expect(IDD_DATO_LISTA, [](DialogDriver& f) {
            f.Select(IDC_DATO_LISTA_FACTOR, "10");
            AceptarTitulo(f);
        });
        dibujo.Pulsar(d, BMP_FACTOR);
        EXPECT_EQ(cad.FactorVertical(), 10);
        centro10 = cad.VentanaVista().Centro().y;
        // The same vertex is now touched at 10 x 101 = 1010. The text must again say 101, so the
        // division has to use the new factor: the old one would give 202.
        designado10 = Numeros(DesignarEn(d, dibujo, Punto3D{20.0, 1010.0, 0}));
        Esperar(d);
        d.SaveScreen("menu_dibujo_longitudinal_factor", 1);
        AceptarTitulo(d);
    });
    Elegir("Ficheros de datos >  " + U(LeeMensaje(0, 1, 10)) + " >  " + U(LeeMensaje(0, 1, 22)));

    // A pixel of the drawing is well under 0.2 m of chainage and 0.2 m / factor of elevation.
    ASSERT_EQ(designado5.size(), 2u);
    EXPECT_NEAR(designado5[0], 20.0, 0.2);
    EXPECT_NEAR(designado5[1], 101.0, 0.2 / 5);
    ASSERT_EQ(designado10.size(), 2u);
    EXPECT_NEAR(designado10[0], 20.0, 0.2);
    EXPECT_NEAR(designado10[1], 101.0, 0.2 / 10);
    // Drawn heights grow with the factor, so the middle of the view moves from around 500 to
    // around 1000. This shows that the profile was really drawn again, and not just labelled with
    // another factor.
    EXPECT_NEAR(centro10 / centro5, 2.0, 0.01) << "the elevations drawn twice as high";
    EXPECT_EQ(CBrenzCAD::FactorVerticalProceso(), 10) << "the next profile opens at the chosen factor";
    EXPECT_TRUE(cuadros.Shown().empty());
    // The dialog left the process at 10; later tests find 5 again.
    CBrenzCAD::FijarFactorVerticalProceso(5);
}

TEST_F(DibujosProyectoTest, TheSurfaceDrawingGivesElevationsAndASectionAlongARubberLine)
{
    EscribirSuperficiePlana(std::string(CarpetaProyecto) + "demo.sup");
    CBrenzCAD::FijarFactorVerticalProceso(5);
    // A section across the middle row, from x = 1 to x = 29 at y = 15: its
    // first crossing of a triangle edge is the diagonal at x = 5.
    const Punto3D a{1.0, 15.0, 0}, b{29.0, 15.0, 0};

    std::map<std::string, int> capas;
    std::string titulo, tituloSeccion, fuera;
    std::vector<double> cota, seccion;
    Punto3D inicio, fin;
    double pixel = 0.0;
    bool factorSeccion = false;
    AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
        titulo = static_cast<CDialogoBRENZO&>(dlg).Titulo();
        Dibujo dibujo(dlg);
        CBrenzCAD& cad = dibujo.cad;
        capas = Capas(cad);
        pixel = 1.0 / cad.Escala();
        EXPECT_LT(cad.MenuPrincipal().BuscarOpcion(BMP_MEDIR), 0);
        // The plane is 100 + 1.2 + 0.85 = 102.05 at (12, 17), but the touch falls on a whole pixel
        // beside it. The elevation is therefore compared further down with the plane at the
        // coordinates shown, not at those asked for.
        cota = Numeros(DesignarEn(d, dibujo, Punto3D{12.0, 17.0, 0}));
        Esperar(d);
        d.SaveScreen("menu_dibujo_superficie", 1);
        // Beside the surface, inside the window: no elevation.
        const CPoint p = dibujo.EnDibujo(Punto3D{33.0, 15.0, 0});
        // The point must lie left of the window's right edge; otherwise the touch would miss the
        // drawing and the empty answer would prove nothing about the surface's limit.
        EXPECT_LT(p.x, dibujo.rect.right);
        fuera = DesignarEn(d, dibujo, Punto3D{33.0, 15.0, 0});

        dibujo.Pulsar(d, BMP_LINEA_ELASTICA);
        ASSERT_EQ(cad.Modo(), MODO_LINEA_ELASTICA);
        // The section opens from within the drag below, while the surface's window is still
        // running its script. Its own script is queued only now, after the first drawing has used
        // up the earlier pair, and the first window goes on once the section is closed.
        AlDibujar([&](DialogDriver& s, CCadDlg& dlgSeccion) {
            tituloSeccion = static_cast<CDialogoBRENZO&>(dlgSeccion).Titulo();
            Dibujo perfil(dlgSeccion);
            inicio = perfil.cad.InicioLineaElastica();
            fin = perfil.cad.FinLineaElastica();
            factorSeccion = perfil.cad.MenuPrincipal().BuscarOpcion(BMP_FACTOR) >= 0;
            // 7 m past the first crossing: x = 12 on the plane, drawn 5 x high.
            seccion = Numeros(DesignarEn(s, perfil, Punto3D{7.0, 5 * Plano(12.0, 15.0), 0}));
            Esperar(s);
            s.SaveScreen("menu_dibujo_superficie_seccion", 1);
            AceptarTitulo(s);
        });
        dibujo.Arrastrar(d, dibujo.EnDibujo(a), dibujo.EnDibujo(b));
        Esperar(d);
        AceptarTitulo(d);
    });
    Elegir("Ficheros de datos > " + U(LeeMensaje(2, 0, 16)) + " > " + U(LeeMensaje(2, 0, 21)));

    EXPECT_EQ(titulo, LeeMensaje(0, 1, 52));
    // Four rows of 3 horizontal sides, 4 columns of 3 vertical ones and 9 diagonals make 33. A
    // side shared by two triangles is drawn once: 18 triangles with their sides repeated would
    // give 54.
    EXPECT_EQ(capas, (std::map<std::string, int>{{LeeMensaje(0, 4, 147), 33}})) << "the grid's 33 triangle sides";
    ASSERT_EQ(cota.size(), 3u);
    EXPECT_NEAR(cota[0], 12.0, 2 * pixel);
    EXPECT_NEAR(cota[1], 17.0, 2 * pixel);
    EXPECT_NEAR(cota[2], Plano(cota[0], cota[1]), 0.001) << "the plane's elevation at the point shown";
    EXPECT_EQ(fuera, "");

    EXPECT_EQ(tituloSeccion, LeeMensaje(0, 9, 38));
    EXPECT_TRUE(factorSeccion);
    EXPECT_NEAR(inicio.x, a.x, 2 * pixel);
    EXPECT_NEAR(inicio.y, a.y, 2 * pixel);
    EXPECT_NEAR(fin.x, b.x, 2 * pixel);
    EXPECT_NEAR(fin.y, b.y, 2 * pixel);
    ASSERT_EQ(seccion.size(), 2u);
    EXPECT_NEAR(seccion[0], 7.0, 0.2);
    // Distances along the section start at the first crossing, x = 5, so a distance of 7 is x =
    // 12, where the plane is 101.95. The distance shown is used to work out the elevation, leaving
    // only the vertical rounding of a pixel, divided by the factor of 5.
    EXPECT_NEAR(seccion[1], Plano(5.0 + seccion[0], 15.0), 0.2 / 5);
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_MENU_INICIO, IDD_CAD, IDD_LEYENDO, IDD_CAD, IDD_LEYENDO}));
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(DibujosProyectoTest, TheOlderMenusSuperelevationDrawingShowsChainageAndValue)
{
    const std::string per = std::string(CarpetaProyecto) + "demo.per";
    platform::ReplaceFileContents(per, "0.000 -2.0 -2.0\n10.000 -2.0 3.0\n20.000 4.0 -4.0\n");
    ficheros.Choose(per);
    std::string titulo;
    std::vector<double> designado;
    // Starts as true so that the check below fails if the drawing's script never runs.
    bool medir = true;
    AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
        titulo = static_cast<CDialogoBRENZO&>(dlg).Titulo();
        Dibujo dibujo(dlg);
        medir = dibujo.cad.MenuPrincipal().BuscarOpcion(BMP_MEDIR) >= 0;
        // The right side's value at chainage 10, never exaggerated.
        designado = Numeros(DesignarEn(d, dibujo, Punto3D{10.0, 3.0, 0}));
        Esperar(d);
        d.SaveScreen("menu_dibujo_peraltes", 1);
        AceptarTitulo(d);
    });
    Elegir("Peraltes > Seleccionar Fichero", MenuAnteriorTeclear);

    EXPECT_EQ(titulo, LeeMensaje(0, 1, 14));
    EXPECT_FALSE(medir);
    ASSERT_EQ(designado.size(), 2u);
    EXPECT_NEAR(designado[0], 10.0, 0.1);
    EXPECT_NEAR(designado[1], 3.0, 0.1);
    char ruta[256];
    // Choosing the file also makes it the project's superelevation file, so its path can be read
    // back from the project.
    ASSERT_EQ(RutaPeraltes(ruta), 1);
    EXPECT_EQ(std::string(ruta), per);
    EXPECT_TRUE(cuadros.Shown().empty());
}

// The crown marker stands for the standard slope on both sides. A slope
// that is no number in full refuses the file: the line is named once and
// the superelevations are not drawn, none of them at a slope of 0.
TEST_F(DibujosProyectoTest, TheSuperelevationDrawingTakesEverySlopeWholeOrNone)
{
    const std::string per = std::string(CarpetaProyecto) + "demo.per";
    const std::string capa = LeeMensaje(1, 9, 104);
    // Several of these would pass a plain strtod: "nan" is accepted, "0x10" reads as 16, "12abc"
    // as 12 and 1e999 overflows to infinity. Each must refuse the file instead of drawing such a
    // value.
    const struct {
        const char* segunda;
        int elementos;  // -1: refused, the line named
    } casos[] = {
        {"B", 0}, {"abc 3.0", -1}, {"nan 3.0", -1}, {"0x10 3.0", -1}, {"12abc 3.0", -1}, {"3.0 1e999", -1},
    };
    int dibujado = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.segunda);
        platform::ReplaceFileContents(per, std::string("0.000 -2.0 -2.0\n10.000 ") + c.segunda + "\n20.000 4.0 -4.0\n");
        ficheros.Choose(per);
        std::map<std::string, int> capas;
        // The script is queued for the refused files too: their drawing still opens, just without
        // superelevation values.
        AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
            capas = Capas(dlg.Dibujo());
            AceptarTitulo(d);
        });
        if (c.elementos < 0)
            cuadros.Answer(IDOK);
        // Boxes from earlier cases stay in the list, so each case is measured from the count
        // before it.
        const std::size_t antes = cuadros.Shown().size();
        Elegir("Peraltes > Seleccionar Fichero", MenuAnteriorTeclear);
        if (c.elementos < 0) {
            ASSERT_EQ(cuadros.Shown().size(), antes + 1);
            // The faulty slope is always on the second line of the file, hence the 2 ahead of the
            // path in the expected message.
            EXPECT_EQ(cuadros.Shown().back().text, FormatearMensaje(2, 8, 111, 2, per.c_str()));
            EXPECT_EQ(capas.count(capa) ? capas.at(capa) : 0, 0);
        } else {
            EXPECT_EQ(cuadros.Shown().size(), antes);
            ASSERT_EQ(capas.count(capa), 1u);
            dibujado = capas.at(capa);
        }
    }
    // The crown at chainage 10 is -2 on both sides, as at 0: no value is
    // written there, where a right side of 3 writes one.
    platform::ReplaceFileContents(per, "0.000 -2.0 -2.0\n10.000 -2.0 3.0\n20.000 4.0 -4.0\n");
    ficheros.Choose(per);
    int conPendiente = 0;
    AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
        conPendiente = Capas(dlg.Dibujo()).at(capa);
        AceptarTitulo(d);
    });
    Elegir("Peraltes > Seleccionar Fichero", MenuAnteriorTeclear);
    // The two files differ only at chainage 10. The crown stands for -2 -2, so the right side
    // repeats its value there and gets no text, while a 3 gets one: the crown's drawing has one
    // element fewer.
    EXPECT_EQ(dibujado, conPendiente - 1) << "one value fewer where the crown leaves the right side at -2";
}

// A stake-out along a polyline of the cartography, as a surveyor on base B1
// of the demo does it: the polyline picked with the information tool, the
// stake-out's entry dialog on it, the project file never touched.
class ReplanteoPolilineaTest : public DibujosProyectoTest {
protected:
    void SetUp() override
    {
        // The demo project is set up first; the station named after it, B1, is one of that
        // project's bases, and it is marked as established and oriented.
        DibujosProyectoTest::SetUp();
        std::strcpy(BaseActual, "B1");  // the field book's last station
        EstacionEstablecida = 1;
        EstacionOrientada = 1;
        InstalarImportadorDXF();
    }

    // Runs the action in the main window; answers the main window's title after it.
    std::string Replantear()
    {
        CMenuInicioDlg principal;
        // A title of its own lets the test see that the action replaced it. The new title is read
        // inside the script, while the window is still open.
        principal.FijarTitulo("Ostrel - inicio");
        std::string titulo;
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            ReplanteoPkPolilinea(static_cast<CDialogoBRENZO*>(&principal), 0);
            titulo = principal.Titulo();
            d.End(IDOK);
        });
        principal.DoModal();
        return titulo;
    }

    // A 3D polyline of three vertices at 50, 52 and 51 m as the cartography.
    void Cartografia()
    {
        const std::string dxf = std::string(CarpetaProyecto) + "eje.dxf";
        // The vertices are 50 m and 60 m apart in plan, so the chainages come out as round
        // numbers: 0, 50 and 110. Codes 10, 20 and 30 carry x, y and elevation.
        ASSERT_TRUE(platform::ReplaceFileContents(
            dxf, "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\nEJES\n66\n1\n70\n8\n10\n0\n20\n0\n30\n0\n"
                 "0\nVERTEX\n8\nEJES\n10\n1000.0\n20\n2000.0\n30\n50.0\n70\n32\n"
                 "0\nVERTEX\n8\nEJES\n10\n1030.0\n20\n2040.0\n30\n52.0\n70\n32\n"
                 "0\nVERTEX\n8\nEJES\n10\n1030.0\n20\n2100.0\n30\n51.0\n70\n32\n"
                 "0\nSEQEND\n8\nEJES\n0\nENDSEC\n0\nEOF\n"));
        char mensaje[LONGITUD_MENSAJE_DXF];
        ASSERT_EQ(ImportadorDXF().ConvertirDXF(dxf.c_str(), mensaje), 1) << mensaje;
        ASSERT_EQ(AsignarRutaProyecto(dxf.c_str(), TIPO_CARTOGRAFIA), 1);
    }

    // The result of the read is not passed on, so tests ask FileExists when they need to know
    // whether a file is there.
    static std::string Leer(const std::string& ruta)
    {
        std::string datos;
        platform::ReadFileContents(ruta, datos);
        return datos;
    }
};

// The picked polyline becomes a horizontal and a vertical alignment in two temporary files of the
// program folder. They exist only while the stake-out runs, so they are read from within its
// dialog and must be gone when Replantear returns.
TEST_F(ReplanteoPolilineaTest, ThePickedPolylineIsStakedOutAsATemporaryAlignmentThatLeavesNoTrace)
{
    Cartografia();
    const std::string proyecto = Leer(ProyectoActual);
    const std::string eje = std::string(CarpetaPrograma) + "__HA__.eje";
    const std::string rasante = std::string(CarpetaPrograma) + "__VA__.eje";
    std::string ejeEscrito, rasanteEscrita, proyectoDurante;
    AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
        Dibujo dibujo(dlg);
        dibujo.Pulsar(d, BMP_INFO);
        ASSERT_EQ(dibujo.cad.Modo(), MODO_INFORMACION);
        // Beside its middle vertex: a polyline answers by its vertices.
        const CPoint p = dibujo.EnDibujo(Punto3D{1030.0, 2040.0, 0});
        d.ClickAt(p.x + 2, p.y - 2);
        Esperar(d);
        d.SaveScreen("replanteo_polilinea", 1);
        AceptarTitulo(d);
    });
    // This dialog opens after the drawing is accepted. Cancelling it is enough: the temporary
    // files have to be removed on that way out as well.
    dialogos.Expect(IDD_PK_DESPLAZAMIENTO, [&](DialogDriver& d) {
        ejeEscrito = Leer(eje);
        rasanteEscrita = Leer(rasante);
        proyectoDurante = Leer(ProyectoActual);
        d.End(IDCANCEL);
    });
    const std::string titulo = Replantear();

    // Straights of 50 m (azimuth atan(30/40) = 40.9666 gon) and 60 m north.
    EXPECT_EQ(ejeEscrito, "0.000\t1000.000\t2000.000\t40.9666\t0.000\t0.000\n"
                          "50.000\t1030.000\t2040.000\t0.0000\t0.000\t0.000\n"
                          "110.000\t1030.000\t2100.000\t0.0000\t0.000\t0.000\n");
    // Each line begins with chainage and elevation, taken from the vertices: 50 m at 0, 52 m at 50
    // and 51 m at 110.
    EXPECT_EQ(rasanteEscrita, "0.000 50.000 0.000 0.000 0.000\n50.000 52.000 0.000 0.000 0.000\n"
                              "110.000 51.000 0.000 0.000 0.000\n");
    EXPECT_EQ(proyectoDurante, proyecto) << "the project keeps its own alignment";
    EXPECT_EQ(Leer(ProyectoActual), proyecto);
    EXPECT_FALSE(platform::FileExists(eje));
    EXPECT_FALSE(platform::FileExists(rasante));
    EXPECT_EQ(titulo, "Ostrel - demo  Base: B1");
    EXPECT_TRUE(cuadros.Shown().empty());
}

// Three ways of not getting to the stake-out, run one after another in the same project. The boxes
// add up: one for the lack of cartography, none for a drawing closed without a pick, and a second
// for the files that cannot be written.
TEST_F(ReplanteoPolilineaTest, WithoutCartographyAPickedPolylineOrItsFilesNothingIsStakedOut)
{
    cuadros.Answer(IDOK);
    // No drawing is scripted at this point: the message has to come before any window is opened.
    Replantear();
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, LeeMensaje(1, 7, 183));

    // The drawing closed without a polyline picked: no stake-out, no files.
    Cartografia();
    AlDibujar([](DialogDriver& d, CCadDlg&) { AceptarTitulo(d); });
    Replantear();
    EXPECT_FALSE(platform::FileExists(std::string(CarpetaPrograma) + "__HA__.eje"));
    EXPECT_EQ(cuadros.Shown().size(), 1u);

    // A polyline picked, but the program folder cannot take the temporary
    // alignment: said, and no stake-out on half-written files.
    const std::string programa = CarpetaPrograma;
    AlDibujar([&](DialogDriver& d, CCadDlg& dlg) {
        Dibujo dibujo(dlg);
        dibujo.Pulsar(d, BMP_INFO);
        const CPoint p = dibujo.EnDibujo(Punto3D{1030.0, 2040.0, 0});
        d.ClickAt(p.x + 2, p.y - 2);
        // The program folder is changed to one that does not exist, after the pick but before the
        // window is accepted, so that only the writing of the temporary alignment fails.
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%sfalta/", programa.c_str());
        AceptarTitulo(d);
    });
    cuadros.Answer(IDOK);
    Replantear();
    // The real folder is put back before the assertions, since a failed one would leave the test
    // with the global path still wrong.
    std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", programa.c_str());
    ASSERT_EQ(cuadros.Shown().size(), 2u);
    EXPECT_EQ(cuadros.Shown()[1].text, LeeMensaje(1, 8, 76));
    // Counted over all three attempts: the stake-out's entry dialog was never opened.
    EXPECT_EQ(std::count(dialogos.Opened().begin(), dialogos.Opened().end(), IDD_PK_DESPLAZAMIENTO), 0);
}

} // namespace
} // namespace ostrel::testing
