// The drawings of the data files pop-up, run from the real main window on
// the demo project: the project's data loaded into the drawing window, and
// the user's touches on it (zoom window, pan, the on-screen menu, the layers
// dialog, a point designated) going through the dialog to the drawing.
// Screens go to build/screens/.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzcadCapasDlg.h"
#include "cad/CBrenzcadPropiedadesDlg.h"
#include "cad/CCadDlg.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/ImportadorDXF.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {
namespace {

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
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            dialogos.ChooseMenu(entrada);
            popup(static_cast<CDialogoBRENZO*>(&menu), 0);
            platform::ProcessEventsUntil(nullptr, 50);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // Items per layer, the window's status layer left out.
    static std::map<std::string, int> Capas(CBrenzCAD& cad)
    {
        std::map<std::string, int> capas;
        const CListaCapas& lista = cad.Capas();
        for (int i = 0; i < lista.NumCapas(); i++)
            if (std::string(lista.ElementoConst(i).Nombre()) != cad.NombreCapaEstado())
                capas[lista.ElementoConst(i).Nombre()] = lista.ElementoConst(i).NumElementos();
        return capas;
    }

    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
};

// The drawing window inside its dialog: where a touch at a drawing-area
// pixel or on a menu option lands in the dialog's client area.
struct Dibujo {
    Dibujo(CCadDlg& dlg) : cad(dlg.Dibujo())
    {
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
    }
    CPoint EnDibujo(int x, int y) const { return CPoint(rect.left + x, rect.top + cad.AltoMenu() + y); }
    CPoint EnDibujo(const Punto3D& mundo) const
    {
        Punto3D p;
        cad.MundoAPantalla(&p, mundo);
        return EnDibujo(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void Pulsar(DialogDriver& d, int bitmap) const
    {
        const int opcion = cad.MenuActual()->BuscarOpcion(bitmap);
        ASSERT_GE(opcion, 0) << "no option " << bitmap;
        d.ClickAt(rect.left + 24 * opcion + 12, rect.top + 12);
    }
    void Arrastrar(DialogDriver& d, const CPoint& a, const CPoint& b) const { d.DragAt(a.x, a.y, b.x, b.y); }
    CBrenzCAD& cad;
    CRect rect;
};

void Esperar(DialogDriver& d) { d.WaitUntil([] { return false; }, 150); }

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
        EXPECT_NEAR(cad.VentanaVista().XMin(), vista.XMin() - 40 * escala, escala);
        EXPECT_NEAR(cad.VentanaVista().YMin(), vista.YMin() + 20 * escala, escala);
        Esperar(d);
        d.SaveScreen("menu_dibujo_desplazado", 1);

        // The previous-view option is not in this menu; zoom extension is.
        dibujo.Pulsar(d, BMP_ZOOM_EXTENSION);
        EXPECT_GT(cad.VentanaVista().Ancho(), 250.0);

        // Layers: hide all, then cancel; the layers stay hidden.
        dialogos.Expect(IDD_CAPAS_CAD, [&](DialogDriver& capasDlg) {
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
        d.ClickAt(pozo.x + 3, pozo.y - 2);
        designado = cad.ElementoDesignado().texto;
        Esperar(d);
        d.SaveScreen("menu_dibujo_puntos_designado", 1);

        // The properties option opens its dialog; cancelled, nothing changes.
        dialogos.Expect(IDD_PROPIEDADES_CAD, [&](DialogDriver& p) { CancelarTitulo(p); });
        dibujo.Pulsar(d, BMP_PROPIEDADES);
        AceptarTitulo(d);
    });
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
        std::snprintf(t, sizeof t, "0\nLINE\n8\n%s\n10\n%.3f\n20\n%.3f\n11\n%.3f\n21\n%.3f\n", l.capa, l.x1, l.y1,
                      l.x2, l.y2);
        entidades += t;
    }
    const std::string dxf = std::string(CarpetaProyecto) + "calle.dxf";
    platform::ReplaceFileContents(dxf, "0\nSECTION\n2\nENTITIES\n" + entidades + "0\nENDSEC\n0\nEOF\n");
    char mensaje[LONGITUD_MENSAJE_DXF];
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
    // path B1-B2-19 worked out by hand from their coordinates.
    const Punto3D bases[] = {{356188.089, 4613523.557, 0}, {356325.405, 4613640.512, 0}, {356213.663, 4613539.152, 0}};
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
        EXPECT_DOUBLE_EQ(dibujo.cad.PuntoMedido(1).x, bases[1].x) << "snapped to the base";
        Esperar(d);
        d.SaveScreen("menu_area_medida", 1);
        dibujo.Pulsar(d, BMP_CALCULAR_MEDICION);
        AceptarTitulo(d);
    });
    Elegir(platform::Cp1252ToUtf8(LeeMensaje(2, 0, 85)), MenuCalculos);

    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, std::string(LeeMensaje(0, 1, 52)) + " : 424.782 m\xB2\n\n" +
                                           LeeMensaje(0, 1, 53) + " : 331.237 m");
}

TEST_F(DibujosProyectoTest, ADrawingOfAFileTheProjectLacksSaysSoAndOpensNothing)
{
    cuadros.Answer(IDOK);
    Elegir("Ficheros de datos > " + platform::Cp1252ToUtf8(LeeMensaje(2, 0, 14)) + " > " +
           platform::Cp1252ToUtf8(LeeMensaje(2, 0, 21)));
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, LeeMensaje(0, 4, 59));
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_MENU_INICIO}));
}

} // namespace
} // namespace ostrel::testing
