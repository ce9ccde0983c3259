// The older text menus, reached from the tools pop-up of the main window:
// their captions, the entries they share with the main pop-ups, and the
// road stake-outs with their checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "alignment/CEditarEjeDLG.h"
#include "app/CuadrosMensaje.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusAnteriores.h"
#include "app/menus/MenusPrincipales.h"
#include "data/FicheroEje.h"
#include "datamgmt/COpEjeDlg.h"
#include "datamgmt/COpLevDLG.h"
#include "datamgmt/COpSupDlg.h"
#include "datamgmt/CEditarRasDLG.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "road/TablaEje.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Drives the older text menus through the main menu dialog. A test first queues its menu choices,
// dialog handlers and box answers, then opens the main window, whose handler runs the menu and
// closes the window. The same queues record what was shown over the whole test, so later steps
// compare counts or the last item. Some tests call an action or a check directly, without a menu.
// The project's paths, the current base and the station flags are program-wide state, so each test
// sets them before the call that reads them.
class MenusAnterioresTest : public EntornoPrograma {
protected:
    // Opens "Menús anteriores > `menu`" of the tools pop-up and chooses
    // `entrada` there, as a user does.
    void Elegir(const std::string& menu, const std::string& entrada)
    {
        CMenuInicioDlg principal;
        principal.FijarTitulo("Ostrel - inicio");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            // Choices are taken in the order the pop-ups appear: the first answers the tools
            // pop-up, the second the older menu that it opens.
            dialogos.ChooseMenu(U("Menús anteriores > ") + " " + menu);
            dialogos.ChooseMenu(entrada);
            // Counted before the menu runs, so that only a box shown by this entry ends the wait,
            // not one left in the record by an earlier step.
            const size_t antes = cuadros.Shown().size();
            MenuUtilidades(static_cast<CDialogoBRENZO*>(&principal), 0);
            // The chosen entry runs from a posted command; every entry these
            // tests choose ends in a message box, so wait for it, however
            // busy the machine.
            if (entrada.empty())
                platform::ProcessEventsUntil(nullptr, 50);
            else
                platform::ProcessEventsUntil([&] { return cuadros.Shown().size() > antes; }, 10000);
            // Read while the window is still open, after the entry has run, so that it holds
            // whatever caption the action set.
            titulo = principal.Titulo();
            d.End(IDOK);
        });
        principal.DoModal();
    }

    // Opens the menu with an empty choice, which runs no entry, and returns the paths it offered.
    // The last pop-up on record is the older menu; the one before it is the tools pop-up.
    std::vector<std::string> Entradas(const std::string& menu)
    {
        Elegir(menu, "");
        std::vector<std::string> entradas;
        for (const auto& item : dialogos.MenusShown().back())
            entradas.push_back(item.path);
        return entradas;
    }

    // Gives the texts of the boxes shown since the test began, oldest first. Nothing clears the
    // record between steps.
    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const ShownMessageBox& c : cuadros.Shown())
            textos.push_back(c.text);
        return textos;
    }

    ScriptedDialogs dialogos;
    // Each box a test causes needs an answer queued beforehand with Answer.
    MessageBoxQueue cuadros;
    std::string titulo;
};

// A sub-menu appears in the list both as an item of its own and as the first part of its entries'
// paths, as "Lineas" and "Lineas > Puntos Normales" do.
TEST_F(MenusAnterioresTest, SubMenusShowTheCaptionOfTheirEndEntry)
{
    EXPECT_THAT(Entradas("Replanteo"),
                ElementsAre("Puntos", "Lineas", U("Lineas > Intersección de Líneas"), "Lineas > Puntos Normales",
                            U("Lineas > Línea"), "Carreteras", "Carreteras > P.K. y Desplazamiento",
                            U("Carreteras > P.K. y Código"), "Carreteras > Cabezas y Pies",
                            "Carreteras > Control de Talud", U("Carreteras > Sección Sencilla"),
                            U("Carreteras > Puntos sobre Sección")));
    const std::vector<std::string> proyecto = Entradas("Proyecto");
    EXPECT_THAT(proyecto, Contains("Configurar Proyecto > Tomar Datos"));
    EXPECT_THAT(proyecto, Contains(U("Configurar Proyecto > Base de Datos de Códigos")));
    const std::vector<std::string> teclear = Entradas("Teclear");
    // Two groups with three actions each, so six paths are looked for, from "Transversales >
    // Subrasante > Dibujar" to "Transversales > Firme > Borrar Fichero".
    for (const char* grupo : {"Subrasante", "Firme"})
        for (const char* accion : {"Dibujar", "Seleccionar Fichero", "Borrar Fichero"})
            EXPECT_THAT(teclear, Contains(std::string("Transversales > ") + grupo + " > " + accion));
}

// Asks the main pop-ups for the action behind an entry number without opening them. A null result
// means that the number runs no command, as with a heading, the start of a sub-menu or a number
// that is not in the menu.
TEST_F(MenusAnterioresTest, TheEntriesSharedWithTheMainPopupsAreCommands)
{
    struct Caso {
        const char* menu;
        FuncionBoton (*accion)(int);
        std::vector<int> entradas;
    };
    // The numbers are positions in each pop-up's own list, so inserting or removing an entry there
    // shifts the ones after it and this table must follow.
    const Caso casos[] = {
        {"project", AccionMenuProyecto, {2, 3, 6, 10, 11, 12, 13, 15, 16, 19, 22, 23, 24, 25, 27, 28, 30, 31, 34, 37,
                                         38, 39, 42, 43, 45, 46, 49, 51, 52, 55, 56, 57, 60, 61, 62, 63, 65, 66}},
        {"survey", AccionMenuLevantamiento, {2, 4, 5, 9, 10, 11}},
        {"stake-out", AccionMenuReplanteo, {4, 5, 6, 7}},
        {"calculations", AccionMenuCalculos, {2, 3, 5, 6, 8, 9, 10, 11}},
        {"configuration", AccionMenuConfiguracion, {3, 4, 5, 7}},
        {"tools", AccionMenuUtilidades, {6, 8}},
    };
    for (const Caso& c : casos)
        for (int entrada : c.entradas)
            EXPECT_NE(c.accion(entrada), nullptr) << c.menu << " entry " << entrada;
    EXPECT_EQ(AccionMenuProyecto(1), nullptr) << "the heading";
    EXPECT_EQ(AccionMenuProyecto(8), nullptr) << "a sub-menu start";
    EXPECT_EQ(AccionMenuUtilidades(99), nullptr);
    EXPECT_THAT(Entradas(U("Estación Total")), ElementsAre("Estacionar", U("Intersección Inversa"), "Equipo",
                                                           "Comunicaciones"));
}

// Goes through the checks in turn: a project without an alignment gets a message, one with an
// alignment gets the entry dialog, and an entry that also needs cross-sections stops at their
// absence.
TEST_F(MenusAnterioresTest, ARoadStakeOutChecksTheStationAndTheAlignment)
{
    CrearProyectoActual("ronda", {TIPO_LEVANTAMIENTO});
    EscribirFichero(Ruta(TIPO_LEVANTAMIENTO), "S B1 1.550 0.0000\n");
    // The base name matches the station record written above, and both flags are set, so the
    // station is ready and the alignment is what the project lacks.
    std::strcpy(BaseActual, "B1");
    EstacionEstablecida = 1;
    EstacionOrientada = 1;

    cuadros.Answer(IDOK);
    Elegir("Replanteo", "Carreteras > P.K. y Desplazamiento");
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_NE(Textos()[0], "Esta función todavía no está disponible.") << "a project without an alignment says so first";

    // Makes another project current, this time with an alignment. The base set above still
    // applies, as the caption checked below shows.
    CrearProyectoActual("via", {TIPO_LEVANTAMIENTO, TIPO_EJE});
    EscribirFichero(Ruta(TIPO_LEVANTAMIENTO), "S B1 1.550 0.0000\n");
    EscribirFichero(Ruta(TIPO_EJE), "0.000 1000.000 2000.000 50.0000 0.000 0.000\n");
    // With an alignment the entry dialog opens (and shows no box).
    const std::size_t cuantos = cuadros.Shown().size();
    int abierta = 0;
    CMenuInicioDlg principal;
    principal.FijarTitulo("Ostrel - inicio");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        // Called directly and not through Elegir, which would wait for a message box that this
        // path does not show, until its time limit ran out.
        ReplanteoPkDesplazamiento(&principal, 0);
        titulo = principal.Titulo();
        d.End(IDOK);
    });
    // Expected after the menu dialog because it opens second, from inside the menu's handler.
    dialogos.Expect(IDD_PK_DESPLAZAMIENTO, [&](DialogDriver& d) {
        ++abierta;
        d.End(IDCANCEL);
    });
    principal.DoModal();
    EXPECT_EQ(abierta, 1);
    EXPECT_EQ(cuadros.Shown().size(), cuantos);
    // The action has replaced "inicio" in the caption with the project and its base.
    EXPECT_EQ(titulo, "Ostrel - via  Base: B1");

    // The project now has an alignment but no cross-section files, so this entry gets past the
    // alignment and stops at the next requirement.
    cuadros.Answer(IDOK);
    Elegir("Replanteo", U("Carreteras > Puntos sobre Sección"));
    EXPECT_EQ(Textos().back(), "El proyecto no tiene ficheros de transversales");
}

// ComprobarEje returns 1 when the project's alignment can be used and 0 when it cannot. It may
// also rewrite the file on the way, so the test looks at the return value, the boxes and the files
// on disk.
TEST_F(MenusAnterioresTest, TheAlignmentCheckNeedsAReadableAlignment)
{
    CrearProyectoActual("ronda", {});
    EXPECT_EQ(ComprobarEje(), 0) << "no alignment named, no message";
    const std::string eje = carpeta + "ronda/ronda.eje";
    EscribirFichero(eje, "0.000 1000.000 2000.000 50.0000 0.000 0.000\n100.000 1100.000 2000.000 50.0000 0.000 0.000\n");
    // The project was created without files, so the alignment has to be attached by hand before
    // the check can see it.
    AsignarRutaProyecto(eje.c_str(), TIPO_EJE);
    EXPECT_EQ(ComprobarEje(), 1);
    EXPECT_TRUE(cuadros.Shown().empty());
    EXPECT_FALSE(platform::FileExists(carpeta + "ronda/ronda.tmp")) << "nothing to correct, nothing copied";

    // An arc of radius 10 m over 40 m turns 4 rad, past 199 gon: it is split
    // at its middle, 20 m on, a chord of 2 R sin(1 rad) from its start; the
    // table as it was is kept in "tmp".
    const std::string arco = "0.000 1000.000 2000.000 0.0000 0.000 10.000\n"
                             "40.000 1000.000 2000.000 0.0000 0.000 0.000\n";
    // Replaces the table under the same path, so the project needs no new assignment. The turn of
    // 4 rad is about 254.6 gon; each half turns 2 rad, about 127.3 gon, which is within the limit.
    EscribirFichero(eje, arco);
    EXPECT_EQ(ComprobarEje(), 1);
    std::string copia;
    platform::ReadFileContents(carpeta + "ronda/ronda.tmp", copia);
    // The copy must match the original text exactly, since it is the only record of the table
    // before the split.
    EXPECT_EQ(copia, arco);
    Vector<Eje_t> filas;
    ASSERT_EQ(LeerFicheroEje(filas, eje.c_str()), 1);
    ASSERT_EQ(filas.NumElementos(), 3);
    EXPECT_NEAR(filas[1].pk, 20.0, 0.001);
    // With R = 10 the chord is 20 sin(1) = 16.829 m. Only the distance from the start is checked,
    // not the direction.
    EXPECT_NEAR(std::hypot(filas[1].x - 1000.0, filas[1].y - 2000.0), 20.0 * std::sin(1.0), 0.001);
    // The old end row keeps its chainage of 40 and moves from index 1 to index 2 behind the
    // inserted one.
    EXPECT_NEAR(filas[2].pk, 40.0, 0.001);

    // The project still names the file, so this differs from the first case: a named alignment
    // that cannot be read gives a message as well as the 0.
    platform::RemoveFile(eje);
    cuadros.Answer(IDOK);
    EXPECT_EQ(ComprobarEje(), 0) << "the project's alignment is gone";
    // Comparing the whole record also shows that none of the earlier calls put up a box.
    EXPECT_EQ(Textos(), std::vector<std::string>{LeeMensaje(1, 5, 52)});
}

TEST_F(MenusAnterioresTest, EditingTheAlignmentOpensTheEditorOnItsLastElement)
{
    CrearProyectoActual("via", {TIPO_EJE});
    // The second element lies 100 m on at a bearing of 50 gon, which is 45 degrees, so both
    // coordinates grow by 100 / 1.41421 = 70.711.
    EscribirFichero(Ruta(TIPO_EJE), "0.000 1000.000 2000.000 50.0000 0.000 0.000\n"
                                    "100.000 1070.711 2070.711 50.0000 0.000 0.000\n");
    std::string pk;
    dialogos.Expect(IDD_EDITAR_EJE, [&](DialogDriver& d) {
        pk = d.Text(IDC_EE_PK);
        d.End(IDCANCEL);
    });
    EditorEje(nullptr, 0);
    // The chainage of the second row, not the 0.000 of the first.
    EXPECT_EQ(pk, "100.000");
    EXPECT_TRUE(cuadros.Shown().empty());
}

// "Nuevo Fichero" of the alignments and the vertical alignments: cancelled,
// it opens nothing (the editor would show the project's real file); a file
// made opens its editor on that file.
TEST_F(MenusAnterioresTest, ACancelledNewFileOpensNoEditor)
{
    CrearProyectoActual("via", {TIPO_EJE, TIPO_RASANTE});
    EscribirFichero(Ruta(TIPO_EJE), "0.000 1000.000 2000.000 50.0000 0.000 0.000\n");
    EscribirFichero(Ruta(TIPO_RASANTE), "0.000 100.000 0.000 0.000 0.000\n");
    // Both actions follow the same steps and differ only in the file type they assign and the
    // editor they open.
    const struct {
        const char* caso;
        void (*accion)(void*, int);
        int tipo;
        int editor;
    } casos[] = {{"alignment", CrearEje, TIPO_EJE, IDD_EDITAR_EJE},
                 {"vertical alignment", CrearRasante, TIPO_RASANTE, IDD_EDITAR_RASANTE}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string anterior = Ruta(c.tipo);
        const std::string contenido = LeerFichero(anterior);
        // The records run on through both passes of the loop, so each pass measures from its own
        // starting counts.
        const std::size_t abiertos = dialogos.Opened().size();
        const std::size_t mostrados = cuadros.Shown().size();
        // Made anew in each pass, so that one case's file choices cannot reach the other.
        FileDialogQueue ficheros;
        ficheros.Cancel();
        c.accion(nullptr, 0);
        EXPECT_EQ(dialogos.Opened().size(), abiertos) << "no editor on the project's file";
        EXPECT_EQ(cuadros.Shown().size(), mostrados);
        EXPECT_EQ(Ruta(c.tipo), anterior);

        // The extension comes from the program's own table, indexed by file type, so the name
        // suits the kind of file under test.
        const std::string nuevo = carpeta + "via/nuevo." + ExtensionesFicheroDatos[c.tipo];
        ficheros.Choose(nuevo);
        cuadros.Answer(IDOK);  // the file was created
        dialogos.Expect(c.editor, [](DialogDriver& d) { d.End(IDCANCEL); });
        c.accion(nullptr, 0);
        // Looks only at dialogs opened since this pass began: exactly one editor, and so none from
        // the cancelled run.
        EXPECT_THAT(std::vector<int>(dialogos.Opened().begin() + abiertos, dialogos.Opened().end()),
                    ElementsAre(c.editor));
        EXPECT_EQ(Ruta(c.tipo), nuevo);
        EXPECT_EQ(LeerFichero(anterior), contenido) << "the file it replaced in the project is untouched";
    }
}

// Each entry must open the file manager of its own kind. The three cases cover two older menus,
// since surfaces are reached from the project menu and the others from the typing menu.
TEST_F(MenusAnterioresTest, EachKindsSubMenuOpensItsFileManager)
{
    CrearProyectoActual("via", {});
    const struct {
        const char* menu;
        const char* entrada;
        int plantilla;
    } casos[] = {{"Teclear", "Ejes > Gestor de Ficheros", IDD_OP_EJES},
                 {"Teclear", "Levantamiento > Gestor de Ficheros", IDD_OP_LEVANTAMIENTO},
                 {"Proyecto", "Superficies > Gestor de Ficheros", IDD_OP_SUPERFICIES}};
    for (const auto& c : casos) {
        // A box, so that the menu's wait ends.
        cuadros.Answer(IDOK);
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            // Takes the answer queued above and raises the box count that Elegir is waiting on.
            MensajeInformacion("Aviso");
            d.End(IDOK);
        });
        Elegir(c.menu, c.entrada);
        EXPECT_EQ(dialogos.Opened().back(), c.plantilla) << c.entrada;
    }
}

} // namespace
} // namespace ostrel::testing
