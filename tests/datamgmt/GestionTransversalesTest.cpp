// The project's cross-section files: the tree by folder, adding, listing and
// removing through the title-bar menu, the selection mode, the operations
// that run without the dialog (a new file of an existing name among them), the limit of ten files and the current
// cross-section file kept in step. Screens go to build/screens/.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Vector.h"
#include "app/menus/AccionesAnteriores.h"
#include "data/Cadena.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "datamgmt/CGestionTransversalesDlg.h"
#include "exchange/CConvFichDlg.h"
#include "road/dialogs/CCrearSeccionSencillaDlg.h"
#include "platform/Encoding.h"
#include "tests/datamgmt/EntornoEditores.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/modules/RegistroConversores.h"

namespace ostrel::testing {
namespace {

using Lineas = std::vector<std::string>;

// Fixture for the cross-section files. The global FicheroElegido stands for the user's pick in the
// file dialog: a test sets it before the step that asks for a file, and an empty string means the
// choice was cancelled. FicheroTransversalActual is the program's current section file, blanked at
// both ends because it is global too.
struct GestionTransversales : EntornoEditores {
    GestionTransversales()
    {
        // The two folders must exist before tests write files such as ejes/s1.tra into them.
        platform::CreateFolder(carpeta + "ejes/");
        platform::CreateFolder(carpeta + "firme/");
        FicheroElegido.clear();
        // Routes file choices to the test's chooser, so no real file dialog opens. The destructor
        // takes it out again.
        FijarDialogoFichero(ElegirFicheroPrueba);
        FicheroTransversalActual[0] = '\0';
    }
    ~GestionTransversales() override
    {
        FijarDialogoFichero(nullptr);
        FicheroElegido.clear();
        FicheroTransversalActual[0] = '\0';
    }

    // A section file in the project's folder, registered.
    std::string Registrada(const char* nombre)
    {
        const std::string ruta = Fichero(nombre, "10.000 -5.000 100.000 1\n10.000 0.000 100.500 0\n");
        // Kind 5 is the one LeerTransversalesProyecto reads back in Proyecto(). A result of 1 is
        // required here, so a registration that gives anything else fails the test at its set-up.
        EXPECT_EQ(AsignarRutaProyecto(ruta.c_str(), 5), 1);
        return ruta;
    }
    // Reads the section files back from the project in their listed order, so a comparison with a
    // Lineas checks the order as well as the names.
    static Lineas Proyecto()
    {
        Vector<Cadena_t> lista(16);
        LeerTransversalesProyecto(lista);
        Lineas rutas;
        for (int i = 0; i < lista.NumElementos(); ++i)
            rutas.emplace_back(lista[i].texto);
        return rutas;
    }
    static CTreeCtrl& Arbol(DialogDriver& d)
    {
        return *static_cast<CTreeCtrl*>(d.Dialog().GetDlgItem(IDC_GT_ARBOL));
    }
    // The tree as lines: the root, its folders, their files indented.
    static Lineas Lineas_(DialogDriver& d)
    {
        // Walks two levels below the root, with one space before a folder and two before a file.
        // An item's index in the result is the position that Seleccionar takes.
        CTreeCtrl& arbol = Arbol(d);
        const HTREEITEM raiz = arbol.GetRootItem();
        Lineas lineas{arbol.GetItemText(raiz).GetString()};
        for (HTREEITEM c = arbol.GetChildItem(raiz); c; c = arbol.GetNextSiblingItem(c)) {
            lineas.push_back(" " + std::string(arbol.GetItemText(c).GetString()));
            for (HTREEITEM f = arbol.GetChildItem(c); f; f = arbol.GetNextSiblingItem(f))
                lineas.push_back("  " + std::string(arbol.GetItemText(f).GetString()));
        }
        return lineas;
    }
    // Selects the item at this position of Lineas_ (0 the root).
    static void Seleccionar(DialogDriver& d, int posicion)
    {
        // Counts in the same order as Lineas_: the root is 0, then each folder followed by its
        // files. With "/", ejes/, s1.tra, firme/, f1.tra, position 3 is firme/ and 4 is f1.tra.
        // Removing an item shifts the positions after it.
        CTreeCtrl& arbol = Arbol(d);
        int i = 0;
        const HTREEITEM raiz = arbol.GetRootItem();
        if (posicion == 0) {
            arbol.SelectItem(raiz);
            return;
        }
        for (HTREEITEM c = arbol.GetChildItem(raiz); c; c = arbol.GetNextSiblingItem(c)) {
            if (++i == posicion) {
                arbol.SelectItem(c);
                return;
            }
            for (HTREEITEM f = arbol.GetChildItem(c); f; f = arbol.GetNextSiblingItem(f))
                if (++i == posicion) {
                    arbol.SelectItem(f);
                    return;
                }
        }
        // Reached when the tree has fewer items than the position asks for. The failure is
        // recorded, but the script goes on with the selection unchanged.
        ADD_FAILURE() << "no item at " << posicion;
    }
    // The menu's entry runs once the menu's command comes back.
    void Menu(DialogDriver& d, int c, int g, int n)
    {
        // The choice is queued before the button opens the menu. Entries are matched by their
        // text, which is the program's message with a space in front, turned from code page 1252
        // into UTF-8.
        dialogos.ChooseMenu(" " + platform::Cp1252ToUtf8(LeeMensaje(c, g, n)));
        PulsarBotonTitulo(d, IdBotonTitulo);
        // The condition is never true, so this waits out the full 200 and lets the command be
        // handled before the caller checks anything.
        d.WaitUntil([] { return false; }, 200);
    }
    // Grids shown so far (the plug-in's log is read once).
    int Listados()
    {
        // Reading the log uses it up, so the count is added to a member. Listados() thus gives a
        // running total for the test, not the grids shown since the last call.
        for (const std::string& l : tabvix.Llamadas())
            listados += l.rfind("MostrarGrid", 0) == 0 ? 1 : 0;
        return listados;
    }
    int listados = 0;
};

TEST_F(GestionTransversales, TheTreeGroupsTheFilesByFolderInOrderOfFirstAppearance)
{
    dialogos.Expect(IDD_GESTION_TRANSVERSALES, [&](DialogDriver& d) {
        EXPECT_EQ(Lineas_(d), Lineas{"/"}) << "no section files: the root alone";
        d.End(IDCANCEL);
    });
    CGestionTransversalesDlg vacio;
    vacio.DoModal();

    // The registration order is the input of the test: ejes, firme, ejes again.
    Registrada("ejes/s1.tra");
    Registrada("firme/f1.tra");
    Registrada("ejes/s2.tra");
    dialogos.Expect(IDD_GESTION_TRANSVERSALES, [&](DialogDriver& d) {
        EXPECT_EQ(Lineas_(d), (Lineas{"/", " " + carpeta + "ejes/", "  s1.tra", "  s2.tra", " " + carpeta + "firme/",
                                      "  f1.tra"}));
        d.SaveScreen("gestion_transversales", 2);
        d.End(IDCANCEL);
    });
    CGestionTransversalesDlg dialogo;
    dialogo.DoModal();
}

// Takes one dialog through the three menu entries, so each step starts from the tree and the
// current file left by the one before. Menu messages 9/33, 1/21 and 2/48 of group 0 add, list and
// remove.
TEST_F(GestionTransversales, AddingListingAndRemovingThroughTheMenu)
{
    const std::string s1 = Registrada("ejes/s1.tra");
    // Written with the positive offset first and without a code column, so that the adding has
    // something to put in order: the file comes back with -3.000 before 3.000 and a code of 1 on
    // each line, there being one point per side.
    const std::string nueva = Fichero("firme/f1.tra", "20.000 3.000 99.000\n20.000 -3.000 99.000\n");
    dialogos.Expect(IDD_GESTION_TRANSVERSALES, [&](DialogDriver& d) {
        FicheroElegido = nueva;
        Menu(d, 0, 9, 33);
        EXPECT_EQ(Lineas_(d), (Lineas{"/", " " + carpeta + "ejes/", "  s1.tra", " " + carpeta + "firme/", "  f1.tra"}));
        EXPECT_EQ(Listados(), 1) << "a new file is listed at once";
        EXPECT_EQ(std::string(FicheroTransversalActual), nueva);
        EXPECT_EQ(Contenido("firme/f1.tra"), "  20.000   -3.000   99.000 1\n  20.000    3.000   99.000 1\n")
            << "its codes numbered by side";

        // s1 is in the project already, so the total of grids stays at 1 while the current file
        // moves from f1 to s1.
        FicheroElegido = s1;
        Menu(d, 0, 9, 33);
        EXPECT_EQ(Listados(), 1) << "a listed file is made current, not listed again";
        EXPECT_EQ(std::string(FicheroTransversalActual), s1);

        // Position 1 is the folder ejes/, where listing must do nothing; position 2 is s1.tra
        // below it, and the total rises to 2.
        Seleccionar(d, 1);
        Menu(d, 0, 1, 21);
        EXPECT_EQ(Listados(), 1) << "a folder is no file";
        Seleccionar(d, 2);
        Menu(d, 0, 1, 21);
        EXPECT_EQ(Listados(), 2);

        // Position 4 is f1.tra. It was the only file of firme/, so the folder's line goes with it
        // and the tree shrinks from five lines to three.
        Seleccionar(d, 4);
        Menu(d, 0, 2, 48);
        EXPECT_EQ(Lineas_(d), (Lineas{"/", " " + carpeta + "ejes/", "  s1.tra"}));
        EXPECT_EQ(std::string(FicheroTransversalActual), s1) << "another file removed: the current one stays";
        // s1.tra is still at position 2, because what was removed came after it. It is also the
        // current file, so this removal has to blank FicheroTransversalActual.
        Seleccionar(d, 2);
        Menu(d, 0, 2, 48);
        EXPECT_EQ(Lineas_(d), Lineas{"/"});
        EXPECT_EQ(FicheroTransversalActual[0], '\0') << "the current file removed";
        d.End(IDCANCEL);
    });
    CGestionTransversalesDlg dialogo;
    dialogo.DoModal();
    // Checked after the dialog has closed: the removals must have reached the project file and not
    // just the tree.
    EXPECT_TRUE(Proyecto().empty());
    EXPECT_TRUE(platform::FileExists(nueva)) << "removing from the project keeps the file";
}

// OK on the root or on a folder must leave the dialog open. If either closed it, the later
// selection of s1.tra would not take place and the path handed back would not be s1.
TEST_F(GestionTransversales, InSelectionModeOkNeedsAFile)
{
    const std::string s1 = Registrada("ejes/s1.tra");
    dialogos.Expect(IDD_GESTION_TRANSVERSALES, [&](DialogDriver& d) {
        // The same title button opens the menu in the other mode. No choice is queued here, since
        // no menu may appear.
        PulsarBotonTitulo(d, IdBotonTitulo);
        EXPECT_TRUE(dialogos.MenusShown().empty()) << "no menu in selection mode";
        for (int posicion : {0, 1}) {
            Seleccionar(d, posicion);
            AceptarTitulo(d);
        }
        Seleccionar(d, 2);
        AceptarTitulo(d);
    });
    CGestionTransversalesDlg dialogo;
    // The mode is set before DoModal, as it decides what the title button and OK do.
    dialogo.ModoSeleccion = 1;
    EXPECT_EQ(dialogo.DoModal(), IDOK);
    // This is the dialog's own member, not the global of the same name that feeds the file
    // chooser.
    EXPECT_EQ(std::string(dialogo.FicheroElegido), s1);
}

// Tries the limit by both ways in: the direct operation for a new file, then the menu entry that
// adds an existing one. Each must give the message with the number 10 and leave the ten entries as
// they were.
TEST_F(GestionTransversales, TenFilesAtMost)
{
    for (int i = 0; i < 10; ++i)
        Registrada(("ejes/s" + std::to_string(i) + ".tra").c_str());
    const Lineas antes = Proyecto();
    ASSERT_EQ(antes.size(), 10u);
    // A path with no file behind it, so that a file created before the limit is checked would be
    // noticed.
    FicheroElegido = Ruta("firme/nueva.tra");
    CGestionTransversalesDlg gestion;
    gestion.AnadirFicheroTransversales();
    EXPECT_EQ(cuadros.Texts(), Lineas{FormatearMensaje(0, 10, 25, 10)});
    EXPECT_EQ(Proyecto(), antes);
    EXPECT_FALSE(platform::FileExists(FicheroElegido)) << "nothing created";
    EXPECT_EQ(FicheroTransversalActual[0], '\0') << "nothing made current";
    EXPECT_EQ(Listados(), 0);

    dialogos.Expect(IDD_GESTION_TRANSVERSALES, [&](DialogDriver& d) {
        Menu(d, 0, 9, 33);
        d.End(IDCANCEL);
    });
    // Now the file has to exist, since the menu entry adds an existing one. It is written before
    // DoModal, which is when the script above runs; the chosen path is still the one set earlier.
    Fichero("firme/nueva.tra", "");
    CGestionTransversalesDlg dialogo;
    dialogo.DoModal();
    EXPECT_EQ(cuadros.Texts().back(), FormatearMensaje(0, 10, 25, 10));
    EXPECT_EQ(Proyecto(), antes);
}

// Adding without the dialog goes through the whole chain: registered in the project, created
// empty, shown in the grid once and made current.
TEST_F(GestionTransversales, ANewFileIsRegisteredCreatedListedAndMadeCurrent)
{
    const std::string nueva = Ruta("firme/nueva.tra");
    FicheroElegido = nueva;
    CGestionTransversalesDlg gestion;
    gestion.AnadirFicheroTransversales();
    EXPECT_EQ(Proyecto(), Lineas{nueva});
    EXPECT_EQ(Contenido("firme/nueva.tra"), "");
    // Contenido ignores whether the read worked, so empty contents alone would not show that the
    // file was created.
    EXPECT_TRUE(platform::FileExists(nueva));
    EXPECT_EQ(Listados(), 1);
    EXPECT_EQ(std::string(FicheroTransversalActual), nueva);

    // An empty path is the chooser's cancel. The current file is blanked as well, so that a second
    // run that set it again would show.
    FicheroElegido.clear();
    FicheroTransversalActual[0] = '\0';
    gestion.AnadirFicheroTransversales();
    EXPECT_EQ(FicheroTransversalActual[0], '\0') << "a cancelled choice does nothing";
}

// "Nuevo" names its file in a dialog that asks nothing of replacing it: a
// file the project lists already is kept as it is, listed and made current;
// any other file of that name is emptied for the new sections only once the
// user agrees, and No leaves it and the project as they were.
TEST_F(GestionTransversales, ANewFileOfAnExistingNameIsEmptiedOnlyOnTheUsersWord)
{
    const std::string listada = Registrada("firme/listada.tra");
    const std::string secciones = Contenido("firme/listada.tra");
    const std::string suelta = Fichero("firme/suelta.tra", "5.000 0.000 99.000 0\n");
    // The cases share one project and run in this order: No comes before Yes, because Yes empties
    // suelta.tra and registers it, which would leave nothing for No to protect.
    const struct {
        const char* caso;
        std::string ruta;
        int respuesta;  // to the question; 0: none asked
        Lineas proyecto;
        std::string contenido;
        bool listada;   // shown in the grid and made current
    } casos[] = {
        {"a file the project lists", listada, 0, {listada}, secciones, true},
        {"another file, No", suelta, IDNO, {listada}, "5.000 0.000 99.000 0\n", false},
        {"another file, Yes", suelta, IDYES, {listada, suelta}, "", true},
    };
    CGestionTransversalesDlg gestion;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FicheroElegido = c.ruta;
        // Blanked for each case, so that a current file left by the case before can't pass for
        // this one's result.
        FicheroTransversalActual[0] = '\0';
        cuadros.shown.clear();
        // An answer is queued just where a question is expected; a question in the first case
        // would also show in the texts compared below.
        if (c.respuesta)
            cuadros.answers = {c.respuesta};
        // Listados() keeps a running total, so the case is measured from here: one grid more when
        // the file is listed, none after No.
        const int antes = Listados();
        gestion.AnadirFicheroTransversales();
        // The request was for naming a file to write, not for opening one, and it carried no
        // replacement question; that question comes from the program's own message box, checked
        // next.
        EXPECT_FALSE(UltimaPeticionFichero.abrir);
        EXPECT_FALSE(UltimaPeticionFichero.preguntarReemplazo) << "the file dialog asks nothing";
        EXPECT_EQ(cuadros.Texts(), c.respuesta ? Lineas{FormatearMensaje(0, 9, 249, c.ruta.c_str())} : Lineas{});
        EXPECT_EQ(Proyecto(), c.proyecto);
        // Contenido puts the project folder in front of the name, so it is cut off here: the full
        // path becomes firme/suelta.tra.
        EXPECT_EQ(Contenido(c.ruta.substr(carpeta.size()).c_str()), c.contenido);
        EXPECT_EQ(Listados(), antes + (c.listada ? 1 : 0));
        EXPECT_EQ(std::string(FicheroTransversalActual), c.listada ? c.ruta : std::string());
    }
}

// Follows the three outcomes of a deletion: refused, done, and failed on disk. In the last two the
// file leaves the project, and the closing message tells them apart: 167 when it was deleted, 168
// when it could not be.
TEST_F(GestionTransversales, DeletingAFileAsksThenUnregistersAndDeletesIt)
{
    const std::string s1 = Registrada("ejes/s1.tra");
    const std::string s2 = Registrada("ejes/s2.tra");
    // s1 is made current by hand, to see that deleting it blanks the current file as well.
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", s1.c_str());
    CGestionTransversalesDlg gestion;

    FicheroElegido = s1;
    cuadros.answers = {IDNO};
    gestion.EliminarFicheroTransversales();
    EXPECT_EQ(cuadros.Texts(), Lineas{FormatearMensaje(1, 5, 166, s1.c_str())});
    // The default answer matters because the deletion can't be taken back.
    EXPECT_EQ(cuadros.DefaultAnswer(0), IDNO) << "Return keeps the file";
    EXPECT_EQ(Proyecto(), (Lineas{s1, s2})) << "No changes nothing";

    cuadros.answers = {IDYES};
    gestion.EliminarFicheroTransversales();
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(1, 5, 167));
    EXPECT_EQ(Proyecto(), Lineas{s2});
    EXPECT_FALSE(platform::FileExists(s1));
    EXPECT_EQ(FicheroTransversalActual[0], '\0');

    // A file that cannot be deleted (it is gone) stays off the project.
    platform::RemoveFile(s2);
    // s2 is still registered although its file has gone, so the deletion fails on disk after the
    // user agrees.
    FicheroElegido = s2;
    cuadros.answers = {IDYES};
    gestion.EliminarFicheroTransversales();
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(1, 5, 168));
    EXPECT_TRUE(Proyecto().empty());
}

// Closing the conversion dialog with OK is not enough for the file to be taken; a conversion must
// have been run in it.
TEST_F(GestionTransversales, AnImportedFileJoinsTheProjectOnlyAfterAConversion)
{
    RegistroConversores conversores;
    const std::string destino = Ruta("firme/importada.tra");
    CGestionTransversalesDlg gestion;
    // The pass without a conversion goes first, while the project is still empty. In the other
    // order the file registered by the conversion would hide a wrong registration.
    for (bool convertir : {false, true}) {
        dialogos.Expect(IDD_CONV_FICH, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, 1);
            // The chooser hands back whatever FicheroElegido holds at the click, so it is set anew
            // before each button: first the source, then the destination.
            FicheroElegido = Ruta("campo.trv");
            d.Click(IDC_CF_ELEGIR_ORIGEN);
            FicheroElegido = destino;
            d.Click(IDC_CF_ELEGIR_DESTINO);
            if (convertir)
                d.Click(IDC_CF_CONVERTIR);
            AceptarTitulo(d);
        });
        gestion.ImportarFicheroTransversales();
        if (!convertir) {
            EXPECT_TRUE(Proyecto().empty()) << "accepted without converting: nothing taken";
        }
    }
    EXPECT_EQ(Proyecto(), Lineas{destino});
    // The total covers both passes, so the one without a conversion must not have shown a grid.
    EXPECT_EQ(Listados(), 1);
    EXPECT_EQ(std::string(FicheroTransversalActual), destino);
}

// The same operation is run twice, first with an empty project and then with ten files listed,
// when the result must not be registered, shown or made current.
TEST_F(GestionTransversales, AGeneratedSimpleSectionFileJoinsTheProjectUnlessTenAreListed)
{
    // The axis is registered as kind 1 and runs from 0 to 100, the same range the script types in
    // below.
    AsignarRutaProyecto(Fichero("obra.eje", "0 1000 2000 100 0 0\n100 1100 2000 100 0 0\n").c_str(), 1);
    // The dialog's remembered values are shared between its instances, so they are reset to keep
    // an earlier test's entries out of the fields not typed here.
    CCrearSeccionSencillaDlg::Recordados() = SeccionSencilla_t{};
    // Picks the destination, queues the script and then runs the operation, in that order, since
    // the operation both asks for the file and opens the dialog.
    const auto generar = [&](const std::string& ruta) {
        FicheroElegido = ruta;
        dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
            d.SetText(IDC_SS_PK_INICIAL, "0");
            d.SetText(IDC_SS_PK_FINAL, "100");
            d.SetText(IDC_SS_INTERVALO, "50");
            d.SetText(IDC_SS_COTA_EJE, "100");
            AceptarTitulo(d);
        });
        CGestionTransversalesDlg gestion;
        gestion.CrearFicheroSeccionSencilla();
    };
    const std::string sencilla = Ruta("firme/sencilla.tra");
    generar(sencilla);
    EXPECT_EQ(Proyecto(), Lineas{sencilla});
    EXPECT_EQ(Listados(), 1);
    EXPECT_EQ(std::string(FicheroTransversalActual), sencilla);

    // Nine more with the generated file make ten, the limit.
    for (int i = 0; i < 9; ++i)
        Registrada(("ejes/s" + std::to_string(i) + ".tra").c_str());
    const Lineas antes = Proyecto();
    // The first run left sencilla.tra current; blanking it lets the last check show that the
    // refused file was not made current.
    FicheroTransversalActual[0] = '\0';
    generar(Ruta("firme/otra.tra"));
    EXPECT_EQ(cuadros.Texts().back(), FormatearMensaje(0, 10, 25, 10));
    EXPECT_EQ(Proyecto(), antes);
    // Still 1, the grid of the first run.
    EXPECT_EQ(Listados(), 1);
    EXPECT_EQ(FicheroTransversalActual[0], '\0');
}

// The older menu functions are called directly and must lead to the same dialog and operations as
// the tests above.
TEST_F(GestionTransversales, TheOlderMenusReachTheDialogAndItsOperations)
{
    // The leading :: in the call below is needed: inside this test the plain name means the
    // fixture, not the program's function.
    dialogos.Expect(IDD_GESTION_TRANSVERSALES, [](DialogDriver& d) { CancelarTitulo(d); });
    ::GestionTransversales(nullptr, 0);
    EXPECT_EQ(dialogos.Opened(), std::vector<int>{IDD_GESTION_TRANSVERSALES});

    const std::string nueva = Ruta("firme/menu.tra");
    FicheroElegido = nueva;
    ::HerramientasTransversales(nullptr, 0);
    EXPECT_EQ(Proyecto(), Lineas{nueva}) << "a new file";
    EXPECT_EQ(std::string(FicheroTransversalActual), nueva);

    // The deletion takes its file from the chooser, which still holds `nueva`, and asks before it
    // goes on, so Yes is queued first.
    cuadros.answers = {IDYES};
    ::EliminarTransversales(nullptr, 0);
    EXPECT_TRUE(Proyecto().empty());
    EXPECT_FALSE(platform::FileExists(nueva));
    EXPECT_EQ(FicheroTransversalActual[0], '\0');
}

} // namespace
} // namespace ostrel::testing
