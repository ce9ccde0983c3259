// The codes library editor: a definition added and found again after the
// library is reopened, walking, deleting and new definitions with the count
// kept, the symbol block of point codes, and the refusals and failed writes
// that leave the library on disk as it was. Screens go to build/screens/.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CConfigDLG.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "datamgmt/COpCodPunDlg.h"
#include "platform/Encoding.h"
#include "tests/datamgmt/EntornoEditores.h"

namespace ostrel::testing {
namespace {

// Points the program folder at one inside the test's own folder, so that the block list comes from
// the files made here and not from an installation. The library it writes is deliberately out of
// order and uneven, to show what the editor sorts, matches and keeps.
struct EditorCodigos : EntornoEditores {
    char programaAnterior[256];
    EditorCodigos()
    {
        // The global path has to be copied before it is overwritten below; the destructor restores
        // it for the tests that follow.
        std::strcpy(programaAnterior, CarpetaPrograma);
        platform::CreateFolder(carpeta + "prog/");
        platform::CreateFolder(carpeta + "prog/Bloques/");
        // The two block files differ in the case of their extension and both must be listed, while
        // the .txt must not.
        Fichero("prog/Bloques/Arbol.flx", "");
        Fichero("prog/Bloques/pozo.FLX", "");
        Fichero("prog/Bloques/notas.txt", "");
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%sprog/", carpeta.c_str());
        // The codes are not in order. ARBOL names its block in lower case although the file is
        // Arbol.flx, and MURO names a block that has no file. The fields are separated by blanks
        // here, whereas the editor writes tabs.
        Fichero("obra.bdc", "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 arbol\nMURO 1 P MUROS 7 farola\n");
    }
    ~EditorCodigos() override { std::strcpy(CarpetaPrograma, programaAnterior); }

    int Abrir(DialogScript guion)
    {
        // The script is registered first because DoModal runs it and doesn't return until the
        // dialog has closed.
        dialogos.Expect(IDD_OP_COD_PUN, std::move(guion));
        COpCodPunDlg dialogo;
        return static_cast<int>(dialogo.DoModal());
    }
    // What the form shows: code|type|layer|colour|block|block enabled|label.
    static std::string Forma(DialogDriver& d)
    {
        const int tipo = d.Selected(IDC_BDC_TIPO);
        // Selected is negative when no block is chosen. That case shows as "-", which also avoids
        // indexing the list with it.
        const int bloque = d.Selected(IDC_BDC_BLOQUE);
        return d.Text(IDC_BDC_CODIGO) + "|" + std::to_string(tipo) + "|" + d.Text(IDC_BDC_CAPA) + "|"
               + d.Text(IDC_BDC_COLOR) + "|" + (bloque >= 0 ? d.Items(IDC_BDC_BLOQUE)[bloque] : "-") + "|"
               + (d.Enabled(IDC_BDC_BLOQUE) ? "on" : "off") + "|" + d.Text(IDC_BDC_ELEMENTO);
    }
};

TEST_F(EditorCodigos, ADefinitionAddedIsThereWhenTheLibraryIsReopened)
{
    const int r = Abrir([&](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_BDC_BLOQUE), (std::vector<std::string>{"Arbol", "pozo"})) << "*.flx, no extension";
        EXPECT_EQ(Forma(d), "ARBOL|0|VEGETACION|0|Arbol|on|Elemento") << "sorted by code; block matched in any case";
        // New clears the code and the layer and sets the colour to 0.
        d.Click(IDC_BDC_NUEVO);
        EXPECT_EQ(Forma(d), "|0||0|Arbol|on|Elemento") << "type and block stay as they were";
        d.SetText(IDC_BDC_CODIGO, "POZO");
        d.SetText(IDC_BDC_COLOR, "5");
        d.Select(IDC_BDC_BLOQUE, "pozo");
        d.SaveScreen("editor_codigos_nuevo", 2);
        AceptarTitulo(d);
        EXPECT_EQ(Forma(d), "POZO|0|POZO|5|pozo|on|Elemento") << "the first OK adds it; an empty layer is the code";
        EXPECT_EQ(Contenido("obra.bdc"), "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 arbol\nMURO 1 P MUROS 7 farola\n")
            << "nothing written yet";
        // The second OK finds no new definition pending, so it writes the library and closes the
        // dialog.
        AceptarTitulo(d);
    });
    EXPECT_EQ(r, IDOK);
    // The whole library is rewritten in code order with tabs and a last field of 0.000. The block
    // "arbol" takes the spelling of its file, the 2 in ARBOL's second field becomes 1, and the
    // "farola" of MURO stays although no such block exists.
    EXPECT_EQ(Contenido("obra.bdc"), "ARBOL\t  1\tP\tVEGETACION\t  0\tArbol\t0.000\n"
                                     "BORDE\t  1\tL\tBORDES\t  3\tx\t0.000\n"
                                     "MURO\t  1\tP\tMUROS\t  7\tfarola\t0.000\n"
                                     "POZO\t  1\tP\tPOZO\t  5\tpozo\t0.000\n");

    Abrir([&](DialogDriver& d) {
        // The editor opens on ARBOL, and three steps pass BORDE and MURO to reach POZO.
        for (int i = 0; i < 3; ++i)
            d.Click(IDC_BDC_SIGUIENTE);
        EXPECT_EQ(Forma(d), "POZO|0|POZO|5|pozo|on|Elemento");
        d.SaveScreen("editor_codigos_reabierto", 2);
        CancelarTitulo(d);
    });
}

// The editor writes the library from the definitions it read: a line its
// reader passed over (here a code without its layer) would be lost, so the
// user is told which line and the library is left as it is.
TEST_F(EditorCodigos, ALibraryWithALineNotReadIsLeftAsItIs)
{
    // ARQUETA has two tabs in a row where its layer should be, on the second line, which is the
    // line number the message must give.
    const std::string antes = "BORDE 1 L BORDES 3 x\nARQUETA\t  0\tP\t\t  0\t\t0.000\nMURO 1 P MUROS 7 farola\n";
    Fichero("obra.bdc", antes);
    const int r = Abrir([&](DialogDriver& d) {
        // The message is already there when the script starts, so the user is warned on opening
        // and before any work is done.
        EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FormatearMensaje(2, 8, 146, 2, Ruta("obra.bdc").c_str())}));
        d.Click(IDC_BDC_NUEVO);
        d.SetText(IDC_BDC_CODIGO, "POZO");
        AceptarTitulo(d);
        // The dialog accepts the new definition and closes with OK as usual, yet POZO must not
        // reach the file.
        AceptarTitulo(d);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(Contenido("obra.bdc"), antes);
}

// Another program adds a code while the editor is open: OK rewrites the
// library from the editor only when the user gives up that code.
TEST_F(EditorCodigos, ALibraryChangedFromOutsideIsRewrittenOnlyAtTheUsersWord)
{
    const std::string deFuera = "POZO 1 P POZOS 5 x\n";
    for (const bool conservar : {true, false}) {
        SCOPED_TRACE(conservar ? "kept" : "rewritten");
        const std::string antes = "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 arbol\n";
        Fichero("obra.bdc", antes);
        cuadros.shown.clear();
        // Yes keeps the library with the outside code, No rewrites it from the editor.
        cuadros.answers = {conservar ? IDYES : IDNO};
        const int r = Abrir([&](DialogDriver& d) {
            // The line is added while the dialog is open, after the editor has read the library,
            // so the editor's own definitions don't include it.
            platform::AppendFileContents(Ruta("obra.bdc"), deFuera);
            // A change made in the form too, so that a rewrite can be told from a file left alone.
            d.SetText(IDC_BDC_CAPA, "ARBOLES");
            AceptarTitulo(d);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FormatearMensaje(2, 8, 210, Ruta("obra.bdc"))}));
        const std::string despues = Contenido("obra.bdc");
        if (conservar) {
            // Keeping the outside code means the whole file stays as the other program left it,
            // and the layer typed here is not written.
            EXPECT_EQ(despues, antes + deFuera);
        } else {
            // The tabs around the name make it a complete field. POZO must be gone because the
            // editor never had it.
            EXPECT_NE(despues.find("\tARBOLES\t"), std::string::npos) << despues;
            EXPECT_EQ(despues.find("POZO"), std::string::npos) << despues;
        }
    }
}

TEST_F(EditorCodigos, WalkingStopsAtBothEndsAndALineCodeHasNoBlock)
{
    Abrir([&](DialogDriver& d) {
        d.Click(IDC_BDC_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_BDC_CODIGO), "ARBOL") << "< on the first stays";
        d.Click(IDC_BDC_SIGUIENTE);
        EXPECT_EQ(Forma(d), "BORDE|1|BORDES|3|-|off|") << "a line code: no block, no label";
        d.Click(IDC_BDC_SIGUIENTE);
        EXPECT_EQ(Forma(d), "MURO|0|MUROS|7|-|on|Elemento") << "its block file is missing";
        d.Click(IDC_BDC_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_BDC_CODIGO), "MURO") << "> on the last stays";
        d.Click(IDC_BDC_ANTERIOR);
        d.Select(IDC_BDC_TIPO, 0);
        EXPECT_EQ(Forma(d), "BORDE|0|BORDES|3|-|on|Elemento") << "the type change shows at once";
        // A block is given to BORDE while it is a point code, and walking away and back stores it.
        // Turning the code into a line again must then drop the stored block, not just clear the
        // form.
        d.Select(IDC_BDC_BLOQUE, "pozo");
        d.Click(IDC_BDC_ANTERIOR);
        d.Click(IDC_BDC_SIGUIENTE);
        d.Select(IDC_BDC_TIPO, 1);
        EXPECT_EQ(Forma(d), "BORDE|1|BORDES|3|-|off|");
        AceptarTitulo(d);
    });
    // The line code lost its block; the missing block of MURO survived being
    // walked over.
    EXPECT_EQ(Contenido("obra.bdc"), "ARBOL\t  1\tP\tVEGETACION\t  0\tArbol\t0.000\n"
                                     "BORDE\t  1\tL\tBORDES\t  3\t\t0.000\n"
                                     "MURO\t  1\tP\tMUROS\t  7\tfarola\t0.000\n");
}

TEST_F(EditorCodigos, DeletingKeepsTheCountAndNeverTouchesAStoredDefinitionForANewOne)
{
    Abrir([&](DialogDriver& d) {
        // One step from ARBOL leads to BORDE, the middle one of three.
        d.Click(IDC_BDC_SIGUIENTE);
        d.Click(IDC_BDC_BORRAR);
        EXPECT_EQ(d.Text(IDC_BDC_CODIGO), "MURO") << "deleting one in the middle shows its successor";
        d.Click(IDC_BDC_BORRAR);
        EXPECT_EQ(d.Text(IDC_BDC_CODIGO), "ARBOL") << "deleting the last shows the new last";
        d.Click(IDC_BDC_NUEVO);
        d.SetText(IDC_BDC_CODIGO, "ESTACA");
        // The new definition has not been stored yet, so there is nothing of it to delete. Borrar
        // must not fall back on the definition that was shown before New.
        d.Click(IDC_BDC_BORRAR);
        EXPECT_EQ(d.Text(IDC_BDC_CODIGO), "ARBOL") << "Borrar drops what was typed, not ARBOL";
        d.Click(IDC_BDC_NUEVO);
        d.SetText(IDC_BDC_CODIGO, "ESTACA");
        d.Select(IDC_BDC_TIPO, 1);
        EXPECT_FALSE(d.Enabled(IDC_BDC_BLOQUE));
        // Changing the type back and forth refreshes the form each time. None of these changes may
        // store the unfinished definition, or ESTACA would end up in the library more than once.
        d.Select(IDC_BDC_TIPO, 0);
        d.Select(IDC_BDC_TIPO, 1);
        // Walking on stores the new definition, and its empty layer becomes the code.
        d.Click(IDC_BDC_SIGUIENTE);
        EXPECT_EQ(Forma(d), "ESTACA|1|ESTACA|0|-|off|") << "stored once, as a line code";
        // A second stored ESTACA would show up here in place of ARBOL.
        d.Click(IDC_BDC_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_BDC_CODIGO), "ARBOL");
        AceptarTitulo(d);
    });
    EXPECT_EQ(Contenido("obra.bdc"), "ARBOL\t  1\tP\tVEGETACION\t  0\tArbol\t0.000\n"
                                     "ESTACA\t  1\tL\tESTACA\t  0\t\t0.000\n");
}

TEST_F(EditorCodigos, AnEmptyLibraryStartsWithANewDefinition)
{
    Fichero("obra.bdc", "");
    const int r = Abrir([&](DialogDriver& d) {
        EXPECT_EQ(Forma(d), "|0||0|-|on|Elemento");
        // With an empty library and nothing typed, deleting must do no harm: the form goes on
        // working with the code entered next.
        d.Click(IDC_BDC_BORRAR);
        d.SetText(IDC_BDC_CODIGO, "EJE");
        d.Select(IDC_BDC_TIPO, 1);
        AceptarTitulo(d);
        EXPECT_EQ(Forma(d), "EJE|1|EJE|0|-|off|");
        // This EJE was stored by the OK above, so here Borrar deletes a real definition and the
        // library is empty again.
        d.Click(IDC_BDC_BORRAR);
        EXPECT_EQ(Forma(d), "|0||0|-|on|Elemento") << "the last one deleted: an empty new one";
        // The type is not chosen again. The fresh form starts as a point code, so the file gets a
        // P although the deleted EJE was a line.
        d.SetText(IDC_BDC_CODIGO, "EJE");
        AceptarTitulo(d);
        AceptarTitulo(d);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(Contenido("obra.bdc"), "EJE\t  1\tP\tEJE\t  0\t\t0.000\n");
}

TEST_F(EditorCodigos, RefusalsAndFailedWritesLeaveTheLibraryWhole)
{
    const std::string antes = Contenido("obra.bdc");
    const int r = Abrir([&](DialogDriver& d) {
        d.SetText(IDC_BDC_CODIGO, "");
        // Walking checks the form just as OK does: a definition without a code can't be left with
        // the > button.
        d.Click(IDC_BDC_SIGUIENTE);
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(3, 1, 12));
        EXPECT_EQ(d.Text(IDC_BDC_CODIGO), "") << "the form keeps what was typed";
        d.SetText(IDC_BDC_CODIGO, "DOS PALABRAS");
        AceptarTitulo(d);
        EXPECT_EQ(cuadros.Texts().back(), FormatearMensaje(0, 10, 60, "DOS PALABRAS"));
        d.SetText(IDC_BDC_CODIGO, "ARBOL");
        // Now the blank is in the layer and the code is valid. The message is the same one and
        // still names the code.
        d.SetText(IDC_BDC_CAPA, "MI CAPA");
        AceptarTitulo(d);
        EXPECT_EQ(cuadros.Texts().back(), FormatearMensaje(0, 10, 60, "ARBOL"));
        // Cut to its field, a long code could become another code.
        const std::string largo(256, 'C');
        // 256 characters are one more than the 255 the message gives as the limit, so the code is
        // refused and not cut.
        d.SetText(IDC_BDC_CODIGO, largo);
        d.SetText(IDC_BDC_CAPA, "ARBOLADO");
        AceptarTitulo(d);
        EXPECT_EQ(cuadros.Texts().back(), FormatearMensaje(0, 10, 61, largo.c_str(), 255));
        // Back to a valid code. With the layer ARBOLADO from above the form now differs from the
        // file, so a write that slipped through would show.
        d.SetText(IDC_BDC_CODIGO, "ARBOL");
        {
            // The library can't be replaced during this block. The message names the file, and the
            // old contents have to survive.
            RenombradoRehusado rehusado("obra.bdc", 1);
            AceptarTitulo(d);
        }
        EXPECT_EQ(cuadros.Texts().back(), FormatearMensaje(0, 5, 63, Ruta("obra.bdc").c_str()));
        EXPECT_EQ(Contenido("obra.bdc"), antes);
        {
            // This time the library could be written but the configuration can't. The library must
            // still read as before, so a failure at this later point may not leave it changed.
            RenombradoRehusado rehusado("config.ini", 1);
            AceptarTitulo(d);
        }
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(2, 6, 30));
        EXPECT_EQ(Contenido("obra.bdc"), antes);
        // Cancel gives up the valid change still in the form.
        CancelarTitulo(d);
    });
    EXPECT_EQ(r, IDCANCEL) << "every failure kept the dialog open";
    EXPECT_EQ(Contenido("obra.bdc"), antes) << "Cancel writes nothing";

    // Without the configuration file the dialog ends by itself. No script is registered for it,
    // since there is no form to work with.
    platform::RemoveFile(RutaConfiguracion);
    cuadros.shown.clear();
    COpCodPunDlg dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL) << "no configuration: the dialog cancels itself";
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(2, 8, 97)}));
}

TEST_F(EditorCodigos, TheOlderMenusOpenTheEditor)
{
    // The layer and block are left alone: the layer becomes the code, and the block stays on Arbol
    // from the definition shown before New.
    dialogos.Expect(IDD_OP_COD_PUN, [&](DialogDriver& d) {
        d.Click(IDC_BDC_NUEVO);
        d.SetText(IDC_BDC_CODIGO, "CLAVO");
        AceptarTitulo(d);
        AceptarTitulo(d);
    });
    EditorBaseCodigos(nullptr, 0);
    EXPECT_NE(Contenido("obra.bdc").find("CLAVO\t  1\tP\tCLAVO\t  0\tArbol\t0.000\n"), std::string::npos)
        << Contenido("obra.bdc");

    dialogos.Expect(IDD_CONFIGURACION, [&](DialogDriver& d) {
        // The editor opens from a button inside the configuration dialog, so its script is
        // registered there, just before the click.
        dialogos.Expect(IDD_OP_COD_PUN, [](DialogDriver& e) { CancelarTitulo(e); });
        d.Click(IDC_CF_CODIGOS);
        d.End(IDCANCEL);
    });
    CConfiguracionDLG configuracion;
    configuracion.DoModal();
    // The list covers the whole test: the editor opened directly first, then the configuration
    // dialog and the editor inside it.
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_OP_COD_PUN, IDD_CONFIGURACION, IDD_OP_COD_PUN}));
}

// What a surveyor does: from the main window's tools, the older project
// menu's codes library; a definition added, then the editor opened again.
TEST_F(EditorCodigos, FromTheMainWindowADefinitionIsAddedAndFoundAgain)
{
    // Opens the main window, goes through the menus to the editor and runs the given script in it.
    // It is called twice, so the second visit reads the library back from disk.
    const auto desdeMenu = [&](DialogScript editor) {
        CMenuInicioDlg principal;
        bool editado = false;
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            // The editor's script and both menu choices are set up before the tools menu is
            // opened, because they are used up while the menus run.
            dialogos.Expect(IDD_OP_COD_PUN, [&](DialogDriver& e) {
                editor(e);
                editado = true;
            });
            // The menu texts are compared in UTF-8, while the literals here are in the Windows
            // code page, and they contain accented letters.
            dialogos.ChooseMenu(platform::Cp1252ToUtf8("Menús anteriores >  Proyecto"));
            dialogos.ChooseMenu(platform::Cp1252ToUtf8("Configurar Proyecto > Base de Datos de Códigos"));
            MenuUtilidades(static_cast<CDialogoBRENZO*>(&principal), 0);
            // The window is closed only once the editor's script has run to its end. The limit
            // keeps a menu that never leads to the editor from hanging the test.
            d.WaitUntil([&] { return editado; }, 10000);
            d.End(IDOK);
        });
        principal.DoModal();
        // Catches the case in which the wait ran out and no check inside the editor was made.
        EXPECT_TRUE(editado);
    };
    desdeMenu([&](DialogDriver& e) {
        e.Click(IDC_BDC_NUEVO);
        e.SetText(IDC_BDC_CODIGO, "ESTACA");
        e.SetText(IDC_BDC_CAPA, "REPLANTEO");
        e.SetText(IDC_BDC_COLOR, "2");
        e.Select(IDC_BDC_BLOQUE, "pozo");
        AceptarTitulo(e);
        AceptarTitulo(e);
    });
    // The first visit ended with two OKs, one that added ESTACA and one that wrote the library.
    // This one finds it two steps after ARBOL.
    desdeMenu([&](DialogDriver& e) {
        e.Click(IDC_BDC_SIGUIENTE);
        e.Click(IDC_BDC_SIGUIENTE);
        EXPECT_EQ(Forma(e), "ESTACA|0|REPLANTEO|2|pozo|on|Elemento") << "in code order, after BORDE";
        CancelarTitulo(e);
    });
}

} // namespace
} // namespace ostrel::testing
