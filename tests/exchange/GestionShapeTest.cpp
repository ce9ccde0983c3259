// The project's shapefiles dialog: adding through its pop-up menu (the
// limit of ten, the same file twice), the tree of folders and names,
// removing a file, and the view of all of them, a polygon with holes among
// them. Screens go to build/screens/.
#include <gtest/gtest.h>

#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "app/Vector.h"
#include "cad/CCadDlg.h"
#include "cad/CCapaCAD.h"
#include "cad/CListaCapas.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "datamgmt/CGestionShapeDlg.h"
#include "exchange/ImportadorShape.h"
#include "platform/Controls.h"
#include "platform/Encoding.h"
#include "data/SeleccionFichero.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/exchange/ShapesPrueba.h"

namespace {

using ostrel::testing::DialogDriver;

// The file choice through the platform's file dialog, which the test's
// queue answers.
int DialogoFichero(const PeticionDialogoFichero& peticion, std::string& ruta)
{
    // The platform's request has the same five parts under other names. The chosen path comes back
    // through ruta, and the bool becomes the 1 or 0 that callers of this function type expect.
    ostrel::platform::FileDialogRequest r;
    r.open = peticion.abrir;
    r.title = peticion.titulo;
    r.filter = peticion.filtro;
    r.default_extension = peticion.extension;
    r.folder = peticion.carpeta;
    return ostrel::platform::RunFileDialog(r, ruta) ? 1 : 0;
}

// The program keeps its project, folder and configuration paths in globals, so the constructor
// points them at a private folder and the destructor empties them. GoogleTest builds a new fixture
// for each test, but the globals and the CAD's static state outlive it.
class GestionShape : public ::testing::Test {
protected:
    GestionShape()
    {
        // The parent comes first in the list, because the two subfolders are created inside it.
        for (const std::string& c : {carpeta, carpeta + "capas/", carpeta + "Redes/"})
            ostrel::platform::CreateFolder(c);
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sobra.prj", carpeta.c_str());
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", carpeta.c_str());
        CrearProyecto(ProyectoActual, 0);
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        // The path is set before this, and the file is emptied before the defaults are created, so
        // settings left in the folder by an earlier test cannot carry over.
        ostrel::platform::ReplaceFileContents(RutaConfiguracion, "");
        CrearConfiguracionPorDefecto();
        ConfiguracionActual.mostrarBarraEstado = 0;
        InstalarImportadorShape();
        FijarDialogoFichero(DialogoFichero);
        // Both calls are static: layer visibility and the kept view belong to the class, not to
        // one window. They are cleared here and again in the destructor, so a view drawn by one
        // test does not show up in another.
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
        dialogos.SetTimeout(15000);
    }
    ~GestionShape() override
    {
        ProyectoActual[0] = CarpetaProyecto[0] = RutaConfiguracion[0] = '\0';
        FijarDialogoFichero(nullptr);
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
    }

    // Reads the paths back from the project, not from the tree, so it shows what was really
    // stored. A failed read gives an empty list, the same as a project with no shapefiles.
    std::vector<std::string> Lista()
    {
        Vector<Cadena_t> lista(16);
        std::vector<std::string> rutas;
        if (LeerShapesProyecto(lista))
            for (int i = 0; i < lista.NumElementos(); i++)
                rutas.push_back(lista[i].texto);
        return rutas;
    }

    // The tree as "folder: name name ..." lines under the root.
    static std::vector<std::string> Arbol(DialogDriver& d)
    {
        auto* arbol = static_cast<CTreeCtrl*>(d.Dialog().GetDlgItem(IDC_GS_ARBOL));
        std::vector<std::string> lineas;
        HTREEITEM raiz = arbol->GetRootItem();
        // A tree without files still has its root, so the result is then an empty vector. The
        // check does not stop the walk, since EXPECT_EQ only records the failure.
        EXPECT_EQ(arbol->GetItemText(raiz).Str(), "/");
        for (HTREEITEM c = arbol->GetChildItem(raiz); c; c = arbol->GetNextSiblingItem(c)) {
            std::string linea = std::string(arbol->GetItemText(c).GetString()) + ":";
            for (HTREEITEM f = arbol->GetChildItem(c); f; f = arbol->GetNextSiblingItem(f))
                linea += " " + std::string(arbol->GetItemText(f).GetString());
            lineas.push_back(linea);
        }
        return lineas;
    }

    // The menu's entry of a catalogue text, as the menu shows it (UTF-8);
    // the chosen entry runs once the menu's command comes back.
    void Menu(DialogDriver& d, int grupo, int numero)
    {
        // The choice is queued before the title button is pressed, because the menu opens in
        // answer to that press. Catalogue texts are in code page 1252 and the menu is matched in
        // UTF-8, hence the conversion.
        dialogos.ChooseMenu("Shape >  " + ostrel::platform::Cp1252ToUtf8(LeeMensaje(0, grupo, numero)));
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        // The condition is never true, so this waits out its full time and lets the chosen command
        // finish before the caller looks at the result.
        d.WaitUntil([] { return false; }, 200);
    }

    void Anadir(DialogDriver& d, const std::string& ruta)
    {
        // The file is queued first: the file dialog opens while the menu's command runs, inside
        // the next call.
        ficheros.Choose(ruta);
        Menu(d, 9, 33);
    }

    // Members are built before the constructor's body runs and destroyed after the destructor's
    // body, so the folder name, catalogues and recorders are available in both. The name ends in a
    // slash, and file names are appended to it directly.
    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "shapes/";
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    ostrel::testing::ScriptedDialogs dialogos;
    ostrel::testing::FileDialogQueue ficheros;
};

TEST_F(GestionShape, FilesAreAddedOnceUpToTenAndRemovedFromTheTree)
{
    ASSERT_TRUE(prueba_intercambio::ParcelaConHuecos(carpeta + "capas/parcela"));
    // Empty files are enough here, since this test lists them and does not open the view.
    for (int i = 1; i <= 10; i++)
        ostrel::platform::ReplaceFileContents(carpeta + "Redes/red" + std::to_string(i) + ".shp", "");

    CGestionShapeDlg dlg;
    // The script is registered now and runs inside DoModal at the end of the test. Its captures by
    // reference stay valid because dlg and the fixture outlive that call.
    dialogos.Expect(IDD_GESTION_SHAPE, [&](DialogDriver& d) {
        EXPECT_TRUE(Arbol(d).empty());
        Anadir(d, carpeta + "capas/parcela.shp");
        Anadir(d, carpeta + "Redes/red1.shp");
        Anadir(d, carpeta + "capas/red2.shp");
        // The files went in as parcela, red1, red2, yet the tree groups them by folder, so red2
        // stands beside parcela. No capas/red2.shp was created on disk; its path is listed all the
        // same.
        EXPECT_EQ(Arbol(d), (std::vector<std::string>{carpeta + "capas/: parcela.shp red2.shp",
                                                      carpeta + "Redes/: red1.shp"}));
        // The last file added came from capas/, so that folder is remembered and not Redes/, which
        // was used just before.
        EXPECT_EQ(dlg.CarpetaRecordada(), carpeta + "capas/");
        // The same file again, in other capitals: nothing changes.
        Anadir(d, carpeta + "CAPAS/PARCELA.SHP");
        EXPECT_EQ(Lista().size(), 3u);
        d.SaveScreen("shapes_arbol", 2);

        // A file item goes, its folder stays remembered; a folder item does nothing.
        auto* arbol = static_cast<CTreeCtrl*>(d.Dialog().GetDlgItem(IDC_GS_ARBOL));
        HTREEITEM capas = arbol->GetChildItem(arbol->GetRootItem());
        arbol->SelectItem(capas);
        Menu(d, 2, 48);
        EXPECT_EQ(Lista().size(), 3u);
        // The item is looked up again after the command instead of reusing the old handle, which
        // would not survive a refilled tree.
        capas = arbol->GetChildItem(arbol->GetRootItem());
        // The second file under capas/ is red2.shp, as the tree check above showed.
        arbol->SelectItem(arbol->GetNextSiblingItem(arbol->GetChildItem(capas)));
        Menu(d, 2, 48);
        EXPECT_EQ(Lista(), (std::vector<std::string>{carpeta + "capas/parcela.shp", carpeta + "Redes/red1.shp"}));
        EXPECT_EQ(dlg.CarpetaRecordada(), carpeta + "capas/");

        // Two files are left, and red2 to red9 add eight, which makes exactly ten. This red2 lies
        // in Redes/, so it is not the path removed above.
        for (int i = 2; i <= 9; i++)
            Anadir(d, carpeta + "Redes/red" + std::to_string(i) + ".shp");
        ASSERT_EQ(Lista().size(), 10u);
        // Earlier boxes are dropped so that the comparison below proves the eleventh file raised
        // one box and no more.
        cuadros.shown.clear();
        Anadir(d, carpeta + "Redes/red10.shp");
        EXPECT_EQ(Lista().size(), 10u);
        EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FormatearMensaje(0, 10, 78, 10)}));
        ostrel::testing::AceptarTitulo(d);
    });
    dlg.DoModal();
}

TEST_F(GestionShape, TheViewDrawsThePolygonWithItsHoles)
{
    ASSERT_TRUE(prueba_intercambio::ParcelaConHuecos(carpeta + "capas/parcela"));
    // The path is stored straight in the project, without the menu, so the dialog has to find it
    // when it opens.
    ASSERT_EQ(AsignarRutaProyecto((carpeta + "capas/parcela.shp").c_str(), -1), 1);

    CGestionShapeDlg dlg;
    dialogos.Expect(IDD_GESTION_SHAPE, [&](DialogDriver& d) {
        EXPECT_EQ(Arbol(d), (std::vector<std::string>{carpeta + "capas/: parcela.shp"}));
        d.SaveScreen("shapes_gestion", 2);
        dialogos.Expect(469, [](DialogDriver&) {});  // the loader's own little dialog
        // The checks live in their own lambda because a failed ASSERT returns from the function it
        // stands in. Control then goes back to the caller below, which still ends the map window
        // instead of leaving it open.
        const auto comprobar = [&](DialogDriver& m) {
            auto& vista = static_cast<CCadDlg&>(m.Dialog());
            ASSERT_TRUE(m.WaitUntil([&] { return !vista.EstaDibujando(); }, 10000));
            // Drawing has finished by now; this fixed wait gives the window time to settle before
            // pixels are read.
            m.WaitUntil([] { return false; }, 300);
            CBrenzCAD& cad = vista.Dibujo();
            auto& capas = const_cast<CListaCapas&>(cad.Capas());
            // The layer is named after the file without its folder or extension.
            const int i = capas.BuscarCapa("parcela");
            ASSERT_GE(i, 0);
            EXPECT_EQ(capas.Capa(i).NumElementos(), 3) << "the outline and its two holes";
            // An edge of each ring is drawn, the inside of a hole is not.
            const auto pintado = [&](double x, double y) {
                // Looks at the 3 by 3 pixels around the projected point, because the conversion to
                // int cuts the fraction and a thin line may fall one pixel aside. For p.x = 10.7
                // the columns are 9 to 11. Any pixel unlike the one at the corner (0, 0), taken as
                // background, counts as drawn.
                Punto3D p;
                cad.MundoAPantalla(&p, Punto3D{x, y, 0});
                int n = 0;
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++)
                        n += cad.DCDibujo()->GetPixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy) !=
                             cad.DCDibujo()->GetPixel(0, 0);
                return n > 0;
            };
            EXPECT_TRUE(pintado(452020, 4478000)) << "outer ring";
            EXPECT_TRUE(pintado(452010, 4478005)) << "first hole";
            EXPECT_TRUE(pintado(452030, 4478024)) << "second hole";
            // This point is 5 units above the one checked on the first hole's edge, so the 3 by 3
            // block must stay clear of the outline for the check to hold.
            EXPECT_FALSE(pintado(452010, 4478010)) << "inside the first hole";
            m.SaveScreen("shapes_parcela_huecos", 2);
        };
        dialogos.Expect(IDD_CAD, [&](DialogDriver& m) {
            comprobar(m);
            m.End(IDOK);
        });
        // This entry opens the view, so both expected dialogs, the loader's and the map's, had to
        // be queued before it.
        Menu(d, 1, 22);
        ostrel::testing::AceptarTitulo(d);
    });
    dlg.DoModal();
}

} // namespace
