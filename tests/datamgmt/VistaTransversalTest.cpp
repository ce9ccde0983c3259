// The cross-section view on a project of three cross-section files: the
// other files' sections coloured by their place in the project's list,
// stepping, jumping to a chainage, picking a point for the opener, editing a
// section in the listing, and the view closing itself without data; then
// the numeric editor of a section and its point dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>


#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "cad/CCapaCAD.h"
#include "cad/CItemCAD.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "datamgmt/legacy/CDibujarEdTraDLG.h"
#include "datamgmt/legacy/CDibujarTraNodoDLG.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FocoTeclado.h"
#include "tests/TextoUtf8.h"
#include "tests/datamgmt/EntornoEditores.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;

namespace {

// Sections at 10 and 20 in the current file, the other two files' at 10
// (and one at 15 that no current section shares).
const char* const PRIMERO = "10.000 -8.000 98.000 BORDE_I\n10.000 8.000 98.000 BORDE_D\n";
// The section at 10 has three points and the one at 20 has two, so the number of points drawn
// tells which section is on view. Its extremes, 99 to 100 and -10 to 10, are those expected in the
// strip text.
const char* const ACTUAL = "10.000 -10.000 99.000 BORDE_I\n10.000 0.000 100.000 EJE\n10.000 10.000 99.500 BORDE_D\n"
                           "20.000 -5.000 101.000 BORDE_I\n20.000 5.000 101.200 BORDE_D\n";
// The section at 15 exists to show that a jump searches the current file alone.
const char* const TERCERO = "10.000 -9.000 97.000 BI\n10.000 9.000 97.000 BD\n15.000 0.000 97.000 E\n";

// Builds a project with three cross-section files and makes the second one current. The helpers
// turn world points into pixels and dialog points for clicking, and read back the drawing's layers
// and the file on disk, so a test can compare what is shown with what was saved.
struct VistaTransversal : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;

    VistaTransversal()
    {
        // Layer visibility and the current file outlive a dialog, so they are reset here to keep
        // one test from affecting the next.
        ConfiguracionActual.mostrarBarraEstado = 0;
        CBrenzCAD::OlvidarVisibilidadCapas();
        FicheroTransversalActual[0] = '\0';
        // The order of this loop is the order of the project's list, on which the colours and the
        // next-file option depend: uno is first, dos second, tres third.
        for (auto [nombre, datos] : {std::pair{"uno.tra", PRIMERO}, {"dos.tra", ACTUAL}, {"tres.tra", TERCERO}})
            AsignarRutaProyecto(Fichero(nombre, datos).c_str(), 5);
        // The middle file is made current so that there is another on each side of it in the list.
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", Ruta("dos.tra").c_str());
    }
    // The path is global and points to a file of this test, so it is cleared before the next test
    // begins.
    ~VistaTransversal() override { FicheroTransversalActual[0] = '\0'; }

    static void Esperar(DialogDriver& d, CDibujarTraDLG& dlg)
    {
        // The view is filled by a worker. Until it finishes, the layers and points are not ready
        // to be compared, so the scripts wait here first; a failure ends this helper, and the
        // script carries on.
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.Rellenando(); }, 5000));
    }
    // The dialog point of a pixel of the drawing (its menu bar above it).
    static CPoint EnDialogo(CDibujarTraDLG& dlg, int x, int y)
    {
        // The drawing is a window inside the dialog: its corner is brought from screen to dialog
        // coordinates and the height of its menu bar is added. With the corner at (10, 30) and a
        // bar of 20, pixel (5, 5) becomes (15, 55).
        CBrenzCAD& cad = dlg.Dibujo();
        CRect rect;
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        return CPoint(rect.left + x, rect.top + cad.AltoMenu() + y);
    }
    // The drawing's pixel of a world point (offset, elevation).
    static Punto3D EnDibujo(CDibujarTraDLG& dlg, double desplazamiento, double cota)
    {
        // The result is written through the first argument. It depends on the current zoom, so ask
        // for it again after the view changes section.
        Punto3D p;
        dlg.Dibujo().MundoAPantalla(&p, Punto3D{desplazamiento, cota, 0.0});
        return p;
    }
    // The colours of the lines of a layer; empty when there is no such layer.
    static std::vector<COLORREF> Colores(CDibujarTraDLG& dlg, const std::string& capa)
    {
        // The drawing hands out its layers as const, and the cast is there to search them; nothing
        // is changed through it.
        auto& capas = const_cast<CListaCapas&>(dlg.Dibujo().Capas());
        const int i = capas.BuscarCapa(capa.c_str());
        std::vector<COLORREF> colores;
        // A missing layer and an empty one give the same answer here. Use Elementos where the
        // difference matters.
        if (i < 0)
            return colores;
        for (int k = 0; k < capas.Capa(i).NumElementos(); ++k)
            colores.push_back(capas.Capa(i).Elemento(k)->Color());
        return colores;
    }
    // The points of a file as "chainage offset elevation code".
    std::vector<std::string> PuntosFichero(const char* nombre) const
    {
        // The file is read again from disk instead of asking the dialog, so this shows what was
        // really saved. Three decimals make the texts comparable without a tolerance.
        Transversal t;
        t.Leer(Ruta(nombre).c_str());
        std::vector<std::string> puntos;
        for (int i = 0; i < t.puntos.NumElementos(); ++i)
            puntos.push_back(FormatearTexto("%0.3lf %0.3lf %0.3lf %s", t.puntos[i].pk, t.puntos[i].desplazamiento,
                                            t.puntos[i].cota, t.puntos[i].codigo));
        return puntos;
    }
    // Whether the drawing shows a red pixel within a few pixels of the world
    // point (offset, elevation): a point circle drawn there.
    static bool PuntoRojoEn(CDibujarTraDLG& dlg, double desplazamiento, double cota)
    {
        // A square of 11 by 11 pixels around the point is searched, because the circle need not
        // cover its own centre and the position is cut to whole pixels.
        CBrenzCAD& cad = dlg.Dibujo();
        const Punto3D p = EnDibujo(dlg, desplazamiento, cota);
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                if (cad.DCDibujo()->GetPixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy) == RGB(255, 0, 0))
                    return true;
        return false;
    }
    static int Elementos(CDibujarTraDLG& dlg, const char* capa)
    {
        // Gives -1 when the layer does not exist, which the tests tell apart from a layer with
        // zero elements.
        auto& capas = const_cast<CListaCapas&>(dlg.Dibujo().Capas());
        const int i = capas.BuscarCapa(capa);
        return i < 0 ? -1 : capas.Capa(i).NumElementos();
    }
};

TEST_F(VistaTransversal, OtherFilesAreColouredByTheirPlaceInTheList)
{
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        EXPECT_DOUBLE_EQ(dlg.PkActual, 10.0);
        // First and third entries of the table; the current file's place is skipped.
        EXPECT_EQ(Colores(dlg, "uno.tra"), (std::vector<COLORREF>{RGB(255, 191, 0)}));
        // This file is third in the list and takes the third colour. If the current file were left
        // out of the count, it would get the second one.
        EXPECT_EQ(Colores(dlg, "tres.tra"), (std::vector<COLORREF>{RGB(255, 127, 0)}));
        // The current file has no layer under its own name; its section goes to the layers named
        // by the messages below.
        EXPECT_EQ(Colores(dlg, "dos.tra"), std::vector<COLORREF>{});
        // Three points are joined by two lines, and the next layer holds one element for each
        // point.
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 118)), 2);
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), 3);
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 119)), 1);
        EXPECT_EQ(dlg.TextoFranja,
                  "dos    PK: 10.000  Cota máx.: 100.000  mín.: 99.000  Desp. máx.: 10.000  mín.: -10.000");
        d.SaveScreen("transversal_colores", 1);
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Checked after DoModal has returned. The layer count is tested first so that a drawing
    // already without layers also gives -1.
    EXPECT_EQ(dlg.Dibujo().Capas().NumCapas() > 0 ? Elementos(dlg, "uno.tra") : -1, -1)
        << "closing takes the view's layers away";
}

// Until its worker has set up the drawing window and drawn the first
// section, the view neither closes nor changes what the worker reads.
TEST_F(VistaTransversal, NothingChangesTheViewWhileItsWorkerFillsIt)
{
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        // The rest of the script is meaningful only if the worker is still busy when it starts,
        // hence ASSERT.
        ASSERT_TRUE(dlg.Rellenando());
        // Left to act, the key would move to the section at 20, the title button would open the
        // pop-up, and the last two would close the view.
        d.PressKey(VK_RIGHT);
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        CancelarTitulo(d);
        AceptarTitulo(d);
        EXPECT_TRUE(ostrel::platform::IsModalRunning(dlg));
        EXPECT_DOUBLE_EQ(dlg.PkActual, 10.0);
        Esperar(d, dlg);
        // Three points mean that the section at 10 is still shown, so the earlier key was dropped
        // and not kept for later; the section at 20 has two.
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), 3);
        EXPECT_TRUE(dialogos.MenusShown().empty()) << "no pop-up while the worker runs";
        // The same button that was ignored before now closes the view.
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(VistaTransversal, ArrowKeysStepThroughTheSectionsInPanMode)
{
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        // From 10 the next section of the current file is 20. The layers of the other files must
        // be emptied, since they have nothing there.
        d.PressKey(VK_RIGHT);
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0);
        EXPECT_EQ(Colores(dlg, "uno.tra"), std::vector<COLORREF>{}) << "no other section at 20";
        EXPECT_EQ(dlg.TextoFranja.substr(0, 15), "dos    PK: 20.0");
        d.SaveScreen("transversal_siguiente", 1);
        // There is no section after 20, so this key leaves the view in place and shows a message.
        d.PressKey(VK_RIGHT);
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0) << "the last section stays";
        d.PressKey(VK_LEFT);
        EXPECT_DOUBLE_EQ(dlg.PkActual, 10.0);
        // Not in pan mode: the key is taken and does nothing.
        dlg.Dibujo().FijarModo(MODO_ZOOM_VENTANA);
        d.PressKey(VK_RIGHT);
        EXPECT_DOUBLE_EQ(dlg.PkActual, 10.0);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    // A single message: the one from the step past the last section. The key pressed outside pan
    // mode adds none.
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(2, 9, 233)}));
}

// The next file in the list becomes current and is kept for the next
// opening; the chainage stays when the new file has it.
TEST_F(VistaTransversal, TheNextFileOptionWalksTheProjectsFiles)
{
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        // From dos the option goes to tres, which also has a section at 10, so the chainage need
        // not move.
        dlg.Dibujo().PulsarOpcionMenu(875);
        EXPECT_EQ(std::string(FicheroTransversalActual), Ruta("tres.tra"));
        EXPECT_DOUBLE_EQ(dlg.PkActual, 10.0);
        // Now dos is one of the other files and gets the colour of its own place, one for each of
        // the two lines between its three points.
        EXPECT_EQ(Colores(dlg, "dos.tra"), (std::vector<COLORREF>(2, RGB(129, 96, 0)))) << "the second colour";
        EXPECT_EQ(dlg.TextoFranja.substr(0, 16), "tres    PK: 10.0");
        dlg.Dibujo().PulsarOpcionMenu(875);
        EXPECT_EQ(std::string(FicheroTransversalActual), Ruta("uno.tra")) << "after the last, the first";
        CancelarTitulo(d);
    });
    dlg.DoModal();
    // The choice survives the closing of the view, because it is kept in the global path.
    EXPECT_EQ(std::string(FicheroTransversalActual), Ruta("uno.tra"));
}

TEST_F(VistaTransversal, JumpingToAChainage)
{
    CDibujarTraDLG dlg;
    std::vector<std::string> valores;
    // Makes a script for the value box: it notes the text the box opened with, types the new one
    // and accepts. The list is captured by reference, so it must outlive the dialogs; the text is
    // a literal and can be kept as a pointer.
    const auto pedir = [&](const char* texto) {
        return [&valores, texto](DialogDriver& d) {
            valores.push_back(d.Text(IDC_DATO_VALOR));
            d.SetText(IDC_DATO_VALOR, texto);
            AceptarTitulo(d);
        };
    };
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        // The answers to the box and to the pop-up are prepared before the title button is
        // pressed, because both open while that command is being handled.
        dialogos.Expect(IDD_DATO, pedir("20.00005"));
        dialogos.ChooseMenu(U(LeeMensaje(1, 9, 10)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        // The typed value differs from the section by 0.00005 and is still matched. The view takes
        // the section's own 20.0, not the typed number.
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.PkActual == 20.0; }));
        // The file tres has a section at 15, but the current file has not, so the view stays and a
        // message is shown.
        dialogos.Expect(IDD_DATO, pedir("15"));
        dialogos.ChooseMenu(U(LeeMensaje(1, 9, 10)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        ASSERT_TRUE(d.WaitUntil([&] { return !cuadros.Texts().empty(); }));
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0) << "15 is a section of another file only";
        // A chainage that does not read whole is refused in the box, the
        // cursor left in it; the view stays on its section.
        int rehusados = 0;
        int pedidos = 0;
        // The first two begin like a number and would pass if reading stopped at the first wrong
        // character; the third has no digits at all.
        for (const char* malo : {"10.0o", "10,0", "--"}) {
            dialogos.Expect(IDD_DATO, [malo, &rehusados](DialogDriver& p) {
                p.SetText(IDC_DATO_VALOR, malo);
                AceptarTitulo(p);
                // The box must still be open after accepting, with the focus back in its field,
                // before it is cancelled by the script.
                EXPECT_TRUE(ostrel::platform::IsModalRunning(p.Dialog())) << malo;
                EXPECT_TRUE(ostrel::testing::EsperarFoco(p, IDC_DATO_VALOR)) << malo;
                ++rehusados;
                p.End(IDCANCEL);
            });
            dialogos.ChooseMenu(U(LeeMensaje(1, 9, 10)));
            ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
            ++pedidos;
            // The two counters are compared so that one box is finished before the next is
            // prepared; otherwise a script could answer the wrong one.
            ASSERT_TRUE(d.WaitUntil([&] { return rehusados == pedidos; }));
        }
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    // The box opens with the chainage of the section on view: 10 at first, and 20 after the first
    // jump. The refused texts are typed by another script and are not noted here.
    EXPECT_EQ(valores, (std::vector<std::string>{"10.000", "20.000"}));
    const std::string noNumero = LeeMensaje(2, 9, 20);
    // The order matters: first the chainage that was not found, then one refusal for each of the
    // three bad texts.
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(1, 7, 147), noNumero, noNumero, noNumero}));
}

// A tap 60 pixels left of the right edge point picks that point: the
// nearest of the axis and the points right of it by offset.
TEST_F(VistaTransversal, APickIsReadByTheOpenerAfterOk)
{
    CDibujarTraDLG dlg;
    // The opener sets these before DoModal; the chainage picks the section shown first.
    dlg.CambiarFichero = 0;
    dlg.PkInicial = 10.0;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        CBrenzCAD& cad = dlg.Dibujo();
        // Clicks pick points in this mode; the view opens in pan mode.
        cad.ConmutarModoDesignar();
        const Punto3D borde = EnDibujo(dlg, 10.0, 99.5);
        const CPoint toque = EnDialogo(dlg, static_cast<int>(borde.x) - 60, static_cast<int>(borde.y));
        Punto3D tocado;
        // The pixel is turned back into an offset to make sure the tap is a fair trial. The axis
        // is at 0 and the edge at 10, so beyond 5 the edge is nearer; below 9 the tap is not
        // simply on the point.
        cad.PantallaAMundo(&tocado, Punto3D{borde.x - 60, borde.y, 0.0});
        EXPECT_GT(tocado.x, 5.0) << "nearer the edge than the axis";
        EXPECT_LT(tocado.x, 9.0) << "well away from the point";
        d.ClickAt(toque.x, toque.y);
        EXPECT_EQ(dlg.CodigoElegido, "BORDE_D");
        EXPECT_STREQ(cad.ElementoDesignado().texto, "Desp.: 10.000  Cota: 99.500  Código: BORDE_D");
        d.SaveScreen("transversal_designado", 1);
        AceptarTitulo(d);
    });
    // The picked values are read after the dialog has closed, which is how the opener uses them.
    // Offset and chainage come as texts with three decimals.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.CodigoElegido, "BORDE_D");
    EXPECT_EQ(dlg.DesplazamientoElegido, "10.000");
    EXPECT_EQ(dlg.PkElegido, "10.000");
}

// A pick belongs to the section it was made on, as its points were: stepping
// to another section or editing this one takes the box off the drawing and
// leaves the opener nothing picked.
TEST_F(VistaTransversal, APickIsForgottenWhenTheSectionShownOrItsPointsChange)
{
    // Each case holds a way of making the pick out of date. The second one captures the fixture
    // because it needs the listing script and the file on disk.
    const struct {
        const char* por;
        std::function<void(DialogDriver&, CDibujarTraDLG&)> cambiar;
    } casos[] = {
        {"the next section", [](DialogDriver& d, CDibujarTraDLG& dlg) {
             // The arrow keys step in pan mode.
             dlg.Dibujo().ConmutarModoDesignar();
             d.PressKey(VK_RIGHT);
             EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0);
         }},
        {"the picked point's elevation edited", [this](DialogDriver& d, CDibujarTraDLG& dlg) {
             // Row 2, column 2 of the listing is the elevation of BORDE_D, the point that was
             // picked. The chainage stays at 10, so it is the edit and not a step that must drop
             // the pick.
             tabvix.Guion("M|2|2|99.9;m");
             dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
             ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
             ASSERT_TRUE(d.WaitUntil([&] { return PuntosFichero("dos.tra")[2] == "10.000 10.000 99.900 BORDE_D"; }));
             EXPECT_DOUBLE_EQ(dlg.PkActual, 10.0);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // The file is written afresh because the case that edits it leaves another elevation
        // behind.
        Fichero("dos.tra", ACTUAL);
        CDibujarTraDLG dlg;
        dlg.CambiarFichero = 0;
        dlg.PkInicial = 10.0;
        dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
            Esperar(d, dlg);
            CBrenzCAD& cad = dlg.Dibujo();
            cad.ConmutarModoDesignar();
            const Punto3D borde = EnDibujo(dlg, 10.0, 99.5);
            const CPoint toque = EnDialogo(dlg, static_cast<int>(borde.x), static_cast<int>(borde.y));
            d.ClickAt(toque.x, toque.y);
            // The pick must have worked before the change, or the empty texts checked below would
            // prove nothing.
            ASSERT_EQ(dlg.CodigoElegido, "BORDE_D");
            c.cambiar(d, dlg);
            EXPECT_STREQ(cad.ElementoDesignado().texto, "");
            EXPECT_EQ(cad.ElementoDesignado().x, COORDENADA_NO_FIJADA) << "no box left on the drawing";
            // Accepting still returns IDOK with nothing picked, so an opener has to look at the
            // texts and not just at the result.
            AceptarTitulo(d);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.PkElegido, "");
        EXPECT_EQ(dlg.CodigoElegido, "");
    }
}

// A section of one point shows that point, and one whose points lie on one
// side of the axis shows them all (the road's profile of a section needs a
// point on each side); once the file's last point is deleted the view shows
// nothing and picks nothing.
TEST_F(VistaTransversal, SectionsOfOnePointOrOneSideShowTheirPointsAndNoPointsShowNothing)
{
    // The section at 20 has a single point and the one at 30 has two points, both left of the
    // axis.
    Fichero("dos.tra", "20.000 3.000 101.000 P\n30.000 -6.000 100.000 A\n30.000 -2.000 100.500 B\n");
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0);
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), 1);
        // With one point there is nothing to join, and the line layer does not exist at all: -1,
        // not 0.
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 118)), -1) << "no line";
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 119)), 1);
        EXPECT_TRUE(PuntoRojoEn(dlg, 3.0, 101.0));
        // Highest and lowest are the same point, and so are the two offsets.
        EXPECT_EQ(dlg.TextoFranja,
                  "dos    PK: 20.000  Cota máx.: 101.000  mín.: 101.000  Desp. máx.: 3.000  mín.: 3.000");
        d.SaveScreen("transversal_un_punto", 1);
        d.PressKey(VK_RIGHT);
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), 2);
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 118)), 1);
        // The pixels are checked as well as the counts, because points outside the visible area
        // would still be counted in the layer.
        EXPECT_TRUE(PuntoRojoEn(dlg, -6.0, 100.0));
        EXPECT_TRUE(PuntoRojoEn(dlg, -2.0, 100.5));
        d.SaveScreen("transversal_un_lado", 1);

        // Both sections emptied in the listing, one after the other.
        tabvix.Guion("B|0;B|0;m/B|0;m");
        for (int k = 0; k < 2; ++k) {
            dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
            ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        }
        // Both conditions are needed: the points can be gone while the worker is still drawing.
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.Puntos.NumElementos() == 0 && !dlg.Rellenando(); }));
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), -1);
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 119)), -1);
        EXPECT_EQ(dlg.TextoFranja, "dos") << "no values of a section that is gone";
        d.SaveScreen("transversal_sin_puntos", 1);
        CBrenzCAD& cad = dlg.Dibujo();
        cad.ConmutarModoDesignar();
        int ancho = 0, alto = 0;
        cad.TamanoDibujo(&ancho, &alto);
        // A tap in the middle of the drawing, where a point would be found if one were left over
        // from the old section.
        const CPoint toque = EnDialogo(dlg, ancho / 2, 40);
        d.ClickAt(toque.x, toque.y);
        EXPECT_EQ(dlg.CodigoElegido, "");
        EXPECT_EQ(dlg.DesplazamientoElegido, "-99999999.000") << "no point to pick";
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(cuadros.Texts().empty());
    // The file is left in place with no content; it is not deleted.
    EXPECT_EQ(Contenido("dos.tra"), "");
}

TEST_F(VistaTransversal, TheAxisIsTheMiddlePointWhenNoneHasOffsetZero)
{
    CDibujarTraDLG dlg;
    // The search is tried on points set by hand, without opening the window or reading a file.
    dlg.Puntos.FijarNumElementos(0);
    for (double d : {-4.0, -2.0, 1.0, 3.0, 6.0}) {
        perfilpk_t p{30.0, d, 0.0, ""};
        // The code is made from the offset, P-4 to P6, so a wrong result shows at once which point
        // was taken.
        std::snprintf(p.codigo, sizeof p.codigo, "P%g", d);
        dlg.Puntos.Anadir(p);
    }
    // This finds the section's first, last and axis points, so it is called before the nearest
    // point is searched. With five points and none at offset 0, the middle index is (0 + 4) / 2 =
    // 2, the point at 1.
    dlg.LimitesSeccion(30.0);
    EXPECT_EQ(dlg.IndicePrimero, 0);
    EXPECT_EQ(dlg.IndiceUltimo, 4);
    EXPECT_EQ(dlg.IndiceEje, 2);
    struct Caso {
        double x;
        const char* codigo;
        const char* por_que;
    } casos[] = {
        {0.0, "P1", "at offset 0: the axis point"},
        {-1.2, "P-2", "left: only the points before the axis, by their size"},
        {2.2, "P3", "right: the axis point and those after it"},
        {0.5, "P1", "right, nearest the axis point itself"},
    };
    for (const Caso& c : casos) {
        // The coordinates are passed by address, so copies are used and the table keeps its
        // values.
        double x = c.x, y = 0.0;
        std::string codigo;
        dlg.BuscarPuntoCercano(&x, &y, &codigo);
        EXPECT_EQ(codigo, c.codigo) << c.por_que;
    }
}

TEST_F(VistaTransversal, EditingASectionRewritesTheFileSortedAndRemovingItShowsTheNearest)
{
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        // A new point, then the whole section deleted on the second editing.
        tabvix.Guion("A;M|3|0|10;M|3|1|-3;M|3|2|99.7;M|3|3|CUNETA;m/B|0;B|0;B|0;B|0;m");
        dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        ASSERT_TRUE(d.WaitUntil([&] { return Elementos(dlg, LeeMensaje(0, 9, 117)) == 4; }));
        // The new point is saved in its place by offset, and the section at 20, which was not in
        // the listing, is still in the file.
        EXPECT_EQ(PuntosFichero("dos.tra"),
                  (std::vector<std::string>{"10.000 -10.000 99.000 BORDE_I", "10.000 -3.000 99.700 CUNETA",
                                            "10.000 0.000 100.000 EJE", "10.000 10.000 99.500 BORDE_D",
                                            "20.000 -5.000 101.000 BORDE_I", "20.000 5.000 101.200 BORDE_D"}));
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), 4);
        dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        // Two points on view are those of the section at 20, so the wait ends when the view has
        // left the deleted section.
        ASSERT_TRUE(d.WaitUntil([&] { return Elementos(dlg, LeeMensaje(0, 9, 117)) == 2; }));
        EXPECT_EQ(PuntosFichero("dos.tra"),
                  (std::vector<std::string>{"20.000 -5.000 101.000 BORDE_I", "20.000 5.000 101.200 BORDE_D"}));
        EXPECT_EQ(dlg.TextoFranja.substr(0, 15), "dos    PK: 20.0") << "the nearest section left";
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0);
        d.SaveScreen("transversal_editada", 1);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.Texts().empty());
}

// A point added in "Editar Sección" without a chainage typed belongs to the
// section shown, also when every point of it was deleted first.
TEST_F(VistaTransversal, APointAddedBelongsToTheSectionShown)
{
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        d.PressKey(VK_RIGHT);
        ASSERT_DOUBLE_EQ(dlg.PkActual, 20.0);
        // Column 0, the chainage, is not typed for either new point. In the first opening the
        // point is row 2, after the two existing ones; in the second it is row 0, because the
        // three points were deleted before adding it.
        tabvix.Guion("A;M|2|1|-3;M|2|2|100.5;M|2|3|CUNETA;m/B|0;B|0;B|0;A;M|0|1|1;M|0|2|102;M|0|3|EJE;m");
        dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        // Six is the five original points and the new one. Later, four is the three points at 10
        // and the one added in place of the deleted section.
        ASSERT_TRUE(d.WaitUntil([&] { return PuntosFichero("dos.tra").size() == 6 && !dlg.Rellenando(); }));
        EXPECT_EQ(PuntosFichero("dos.tra"),
                  (std::vector<std::string>{"10.000 -10.000 99.000 BORDE_I", "10.000 0.000 100.000 EJE",
                                            "10.000 10.000 99.500 BORDE_D", "20.000 -5.000 101.000 BORDE_I",
                                            "20.000 -3.000 100.500 CUNETA", "20.000 5.000 101.200 BORDE_D"}));
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0);
        dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        ASSERT_TRUE(d.WaitUntil([&] { return PuntosFichero("dos.tra").size() == 4 && !dlg.Rellenando(); }));
        // The point keeps the chainage 20 although no other point of that section was left in the
        // listing to take it from.
        EXPECT_EQ(PuntosFichero("dos.tra"),
                  (std::vector<std::string>{"10.000 -10.000 99.000 BORDE_I", "10.000 0.000 100.000 EJE",
                                            "10.000 10.000 99.500 BORDE_D", "20.000 1.000 102.000 EJE"}));
        EXPECT_DOUBLE_EQ(dlg.PkActual, 20.0);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.Texts().empty());
}

// Another program appends a section while the view is open. The edited
// section is written over the file only when the user gives up that change;
// kept, the view shows the file as it is now.
TEST_F(VistaTransversal, AnEditOverAFileChangedFromOutsideIsWrittenOnlyAtTheUsersWord)
{
    const std::string deFuera = "30.000 0.000 102.000 FUERA\n";
    const std::vector<std::string> editado{"10.000 -10.000 99.000 BORDE_I", "10.000 -3.000 99.700 CUNETA",
                                           "10.000 0.000 100.000 EJE",      "10.000 10.000 99.500 BORDE_D",
                                           "20.000 -5.000 101.000 BORDE_I", "20.000 5.000 101.200 BORDE_D"};
    // Yes keeps the change made from outside and discards the edit; No writes the edit over it.
    for (const bool conservar : {true, false}) {
        SCOPED_TRACE(conservar ? "kept" : "rewritten");
        Fichero("dos.tra", ACTUAL);
        // The messages of the first round are cleared, since the waits and the final comparison
        // count those of the current one.
        cuadros.shown.clear();
        cuadros.answers = {conservar ? IDYES : IDNO};
        CDibujarTraDLG dlg;
        dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
            Esperar(d, dlg);
            // The line is added after the view has read the file and before the edit is saved, so
            // the points in memory are out of date.
            ostrel::platform::AppendFileContents(Ruta("dos.tra"), deFuera);
            tabvix.Guion("A;M|3|0|10;M|3|1|-3;M|3|2|99.7;M|3|3|CUNETA;m");
            dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
            ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
            ASSERT_TRUE(d.WaitUntil([&] { return !cuadros.Texts().empty(); }));
            // The message comes before the view has finished, so the points are looked at after a
            // second wait.
            ASSERT_TRUE(d.WaitUntil([&] { return !dlg.Rellenando(); }));
            // Five points and one more in both cases: the one appended from outside or the one
            // added in the listing. The contents of the file, checked below, tell them apart.
            EXPECT_EQ(dlg.Puntos.NumElementos(), 6) << "the file's points, or the edited ones";
            CancelarTitulo(d);
        });
        dlg.DoModal();
        EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FormatearMensaje(2, 8, 210, Ruta("dos.tra"))}));
        if (conservar) {
            // The kept file is compared as raw text, to show that it was not rewritten at all.
            EXPECT_EQ(Contenido("dos.tra"), std::string(ACTUAL) + deFuera);
        } else {
            EXPECT_EQ(PuntosFichero("dos.tra"), editado);
        }
    }
}

// The edited points cannot be written (the rename over the file is
// refused, as on a full disk): the user is told and the view goes on showing
// what the file held, not the edit.
TEST_F(VistaTransversal, AnEditThatCannotBeWrittenLeavesTheViewAsTheFileHoldsIt)
{
    CDibujarTraDLG dlg;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        Esperar(d, dlg);
        ASSERT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), 3);
        // The refusal lasts while this object lives, so it covers the saving of the edit and ends
        // with the script.
        const ostrel::testing::RenombradoRehusado disco("dos.tra", 1);
        tabvix.Guion("A;M|3|0|10;M|3|1|-3;M|3|2|99.7;M|3|3|CUNETA;m");
        dialogos.ChooseMenu(U(LeeMensaje(0, 9, 124)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        ASSERT_TRUE(d.WaitUntil([&] { return !cuadros.Texts().empty(); }));
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.Rellenando(); }));
        EXPECT_EQ(Elementos(dlg, LeeMensaje(0, 9, 117)), 3) << "the three points the file held";
        // The count is asserted on the dialog's own points too: the new one must be absent from
        // memory, not just from the drawing.
        ASSERT_EQ(dlg.Puntos.NumElementos(), 5);
        for (int i = 0; i < dlg.Puntos.NumElementos(); ++i)
            EXPECT_STRNE(dlg.Puntos[i].codigo, "CUNETA");
        EXPECT_DOUBLE_EQ(dlg.PkActual, 10.0);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FormatearTexto(LeeMensaje(2, 8, 110), Ruta("dos.tra").c_str())}));
}

TEST_F(VistaTransversal, WithoutAFileTheViewCancelsItself)
{
    // The fixture has already given the project three files, so the project is created again; with
    // them in place the view could find one to open.
    CrearProyecto(ProyectoActual, 0);
    FicheroTransversalActual[0] = '\0';
    CDibujarTraDLG dlg;
    // The script does nothing, so if the window appears it is the view that has to close it.
    dialogos.Allow(IDD_DIBUJAR_TRA, [](DialogDriver&) {});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(FicheroTransversalActual[0], '\0');
}

TEST_F(VistaTransversal, NumericEditorInsertsEditsAndDeletesInPlace)
{
    // The array has the full capacity although two points are given, because the editor inserts
    // into the caller's own storage. The points are passed out of order, and B comes first.
    perfilpk_t puntos[MAX_PUNTOS_EDICION_TRA] = {{10.0, 5.0, 100.0, "B"}, {10.0, -5.0, 99.0, "A"}};
    CDibujarEdTraDLG editor;
    editor.FijarPuntos(puntos, 2);
    dialogos.Expect(IDD_EDITAR_TRA_NUMERICA, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ET_PK), "P.K.: 10.000");
        // The script for the point dialog is prepared before the insert button opens it.
        dialogos.Expect(IDD_EDITAR_TRA_PUNTO, [](DialogDriver& p) {
            EXPECT_EQ(p.Text(IDC_TN_PK), "P.K.: 10.000");
            EXPECT_EQ(p.Text(IDC_TN_DESPLAZAMIENTO), "") << "a new point opens empty";
            p.SetText(IDC_TN_DESPLAZAMIENTO, "0");
            p.SetText(IDC_TN_COTA, "abc");
            p.SetText(IDC_TN_CODIGO, "EJE");
            p.SaveScreen("transversal_punto", 1);
            AceptarTitulo(p);
            EXPECT_TRUE(ostrel::platform::IsModalRunning(p.Dialog())) << "a text that is no number is refused";
            // Zero is a valid elevation and must be accepted, unlike the text before it.
            p.SetText(IDC_TN_COTA, "0");
            AceptarTitulo(p);
        });
        d.Click(IDC_ET_INSERTAR);
        EXPECT_EQ(d.Items(IDC_ET_LISTA).size(), 3u);
        // By offset the rows are now A at -5, EJE at 0 and B at 5, so row 2 is B, whichever order
        // the points were given in.
        d.SelectCell(IDC_ET_LISTA, 2, 0);
        d.Click(IDC_ET_BORRAR);
        d.SaveScreen("transversal_edicion_numerica", 1);
        AceptarTitulo(d);
    });
    EXPECT_EQ(editor.DoModal(), IDOK);
    ASSERT_EQ(editor.NumPuntos(), 2);
    // The results are read from the array that was passed in; after accepting, it holds them
    // sorted by offset.
    EXPECT_STREQ(puntos[0].codigo, "A");
    EXPECT_STREQ(puntos[1].codigo, "EJE");
    EXPECT_EQ(puntos[1].cota, 0.0);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(2, 9, 20)}));
}

TEST_F(VistaTransversal, NumericEditorRefusesAHundredAndFirstPoint)
{
    // The array is filled to its last place, so one more point would be written past its end.
    std::vector<perfilpk_t> puntos(MAX_PUNTOS_EDICION_TRA);
    for (int i = 0; i < MAX_PUNTOS_EDICION_TRA; ++i)
        puntos[static_cast<std::size_t>(i)] = perfilpk_t{10.0, static_cast<double>(i), 100.0, "P"};
    CDibujarEdTraDLG editor;
    editor.FijarPuntos(puntos.data(), MAX_PUNTOS_EDICION_TRA);
    dialogos.Expect(IDD_EDITAR_TRA_NUMERICA, [&](DialogDriver& d) {
        // No script is prepared for the point dialog, since the button must be refused before
        // opening it.
        d.Click(IDC_ET_INSERTAR);
        AceptarTitulo(d);
    });
    // Accepting without a change gives IDCANCEL, which tells the caller that there is nothing to
    // save.
    EXPECT_EQ(editor.DoModal(), IDCANCEL) << "nothing changed";
    EXPECT_EQ(editor.NumPuntos(), MAX_PUNTOS_EDICION_TRA);
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_EDITAR_TRA_NUMERICA}));
}

TEST_F(VistaTransversal, PointDialogOnAnOffsetOfMinusOneOpensEmpty)
{
    CDibujarTraNodoDLG punto;
    // The offset -1 marks a point not yet filled in, so the elevation 100 and the code X are not
    // shown either. The chainage is, because the new point will belong to that section.
    punto.FijarPunto(perfilpk_t{12.5, -1.0, 100.0, "X"});
    dialogos.Expect(IDD_EDITAR_TRA_PUNTO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TN_DESPLAZAMIENTO), "");
        EXPECT_EQ(d.Text(IDC_TN_COTA), "");
        EXPECT_EQ(d.Text(IDC_TN_CODIGO), "");
        EXPECT_EQ(d.Text(IDC_TN_PK), "P.K.: 12.500");
        CancelarTitulo(d);
    });
    EXPECT_EQ(punto.DoModal(), IDCANCEL);
}

} // namespace
