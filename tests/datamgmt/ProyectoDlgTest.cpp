// The project choice at start-up and the project components, through the
// harness with the real project functions behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "datamgmt/CProVerDLG.h"
#include "datamgmt/CProyectoDlg.h"
#include "datamgmt/ComponentesProyecto.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

// Control texts come back from the window in UTF-8; this file's literals are
// the program's Windows-1252.

// A label's text as one line.
std::string SinSaltos(std::string texto)
{
    // remove moves the kept characters forward and erase cuts off the rest. The text comes by
    // value, so the caller's copy keeps its line breaks.
    texto.erase(std::remove(texto.begin(), texto.end(), '\n'), texto.end());
    return texto;
}

// Fixture whose members stand in for the dialogs, message boxes and file choosers a user would
// see. Answers are queued before the dialog under test runs, and what was shown can be checked
// afterwards.
class ProyectoDlgTest : public EntornoPrograma {
protected:
    void GuardarUltimoProyecto(const std::string& ruta)
    {
        // Saving matters as much as setting the variable, because the project dialog reads the
        // configuration file when it opens. A path too long for the field is cut to fit.
        std::snprintf(ConfiguracionActual.UltimoProyecto, sizeof ConfiguracionActual.UltimoProyecto, "%s",
                      ruta.c_str());
        GuardarConfiguracion(ConfiguracionActual);
    }

    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
    FileDialogQueue ficheros;
};

TEST_F(ProyectoDlgTest, WithoutALastProjectItsButtonIsDisabledAndThePathEmpty)
{
    // No project at all and a project whose file is gone must look the same to the user.
    for (const std::string& ultimo : {std::string(), carpeta + "borrado/borrado.prj"}) {
        GuardarUltimoProyecto(ultimo);
        dialogos.Expect(IDD_PROYECTO, [](DialogDriver& d) {
            EXPECT_FALSE(d.Enabled(IDC_PRO_ULTIMO));
            EXPECT_EQ(d.Text(IDC_PRO_RUTA_ULTIMO), "");
            EXPECT_EQ(d.Text(IDC_PRO_NUEVO), "Nuevo proyecto");
            EXPECT_EQ(d.Text(IDC_PRO_SELECCIONAR), "Seleccionar proyecto");
            CancelarTitulo(d);
        });
        CProyectoDlg dialogo;
        EXPECT_EQ(dialogo.DoModal(), IDCANCEL) << "the back button never chooses a project";
    }
}

// Return opens the last project: the button a working day starts with, at
// once or after Tabs have gone round the other buttons. Without a last project it
// does nothing, and never ends the program.
TEST_F(ProyectoDlgTest, ReturnOpensTheLastProject)
{
    const std::string proyecto = CrearProyectoActual("ronda", {TIPO_PUNTOS});
    // Creating the project made it the current one; forgetting it means that only the dialog can
    // bring it back.
    OlvidarProyectoYEstacion();
    const struct {
        const char* caso;
        std::string ultimo;
        int tabuladores;
        int resultado;
    } casos[] = {
        {"at once", proyecto, 0, PROYECTO_ELEGIDO},
        {"round every button", proyecto, 3, PROYECTO_ELEGIDO},
        {"without a last project", "", 0, IDCANCEL},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // An earlier pass may have opened the project, and the last case expects the name to stay
        // empty.
        ProyectoActual[0] = '\0';
        GuardarUltimoProyecto(caso.ultimo);
        dialogos.Expect(IDD_PROYECTO, [&](DialogDriver& d) {
            d.WaitUntil([] { return false; }, 50);
            // Three tabs pass over the three buttons and bring the focus back to the first, the
            // last project's.
            for (int i = 0; i < caso.tabuladores; ++i)
                d.PressKey(VK_TAB);
            d.PressKey(VK_RETURN);
            // With a project, Return closes the dialog and the script is done. Without one the
            // wait runs out after 200 and the dialog, still open, is closed from its title bar,
            // which gives IDCANCEL.
            if (d.WaitUntil([&] { return !platform::IsModalRunning(d.Dialog()); }, 200))
                return;
            CancelarTitulo(d);
        });
        CProyectoDlg dialogo;
        EXPECT_EQ(dialogo.DoModal(), caso.resultado);
        EXPECT_EQ(std::string(ProyectoActual), caso.resultado == PROYECTO_ELEGIDO ? proyecto : "");
    }
}

TEST_F(ProyectoDlgTest, TheLastProjectReopensWithItsStation)
{
    // A path of 70 characters, as an ordinary checkout's build folder gives.
    const std::string obras = "obras" + std::string(54 - carpeta.size() - 5, '_');
    // The folder name is padded so that carpeta and it make 54 characters; the slash and
    // "ronda/ronda.prj" add 16, 70 in all. This needs a carpeta of at most 49 characters, since
    // the subtraction is unsigned and would wrap round.
    platform::CreateFolder(carpeta + obras);
    // Projects are created under carpeta, so it is moved into the new folder first.
    carpeta += obras + "/";
    const std::string proyecto = CrearProyectoActual("ronda", {TIPO_PUNTOS, TIPO_LEVANTAMIENTO});
    ASSERT_EQ(proyecto.size(), 70u);
    // The file with the last station lies beside the project and its first line names the base. As
    // the state is forgotten next, B7 can reach BaseActual only from here.
    EscribirFichero(carpeta + "ronda/ultBase.txt", "B7\n10.0000\n1.600\n1.800\n");
    OlvidarProyectoYEstacion();
    GuardarUltimoProyecto(proyecto);
    dialogos.Expect(IDD_PROYECTO, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_PRO_ULTIMO));
        EXPECT_EQ(SinSaltos(d.Text(IDC_PRO_RUTA_ULTIMO)), proyecto) << "the whole path";
        // Nothing of the path is cut off by the edge of the label.
        EXPECT_EQ(d.TextNotShown(IDC_PRO_RUTA_ULTIMO), "");
        EXPECT_EQ(d.Text(IDC_PRO_ETIQUETA), U("Último proyecto"));
        d.SaveScreen("proyecto_ultimo");
        d.Click(IDC_PRO_ULTIMO);
    });
    CProyectoDlg dialogo;
    EXPECT_EQ(dialogo.DoModal(), PROYECTO_ELEGIDO);
    EXPECT_EQ(std::string(ProyectoActual), proyecto);
    EXPECT_STREQ(BaseActual, "B7");
    EXPECT_TRUE(cuadros.Shown().empty());
}

// A path the label's lines cannot hold gives up folders from its middle,
// never the project file's name.
TEST_F(ProyectoDlgTest, AVeryLongPathKeepsItsStartAndItsFileName)
{
    // Folders are added one level at a time, each inside the one before, until the path reaches
    // 150 characters. ultima keeps the last of them, because the shortened label must still show
    // it in front of the file name.
    std::string ruta = carpeta, ultima;
    for (int i = 0; ruta.size() < 150; ++i) {
        ultima = "carpeta" + std::to_string(i) + "/";
        ruta += ultima;
        platform::CreateFolder(ruta);
    }
    const std::string proyecto = ruta + "variante_norte.prj";
    // The contents do not matter here; the file has to exist for its path to be shown.
    EscribirFichero(proyecto, "");
    GuardarUltimoProyecto(proyecto);
    dialogos.Expect(IDD_PROYECTO, [&](DialogDriver& d) {
        const std::string mostrada = SinSaltos(d.Text(IDC_PRO_RUTA_ULTIMO));
        const std::string fin = ultima + "variante_norte.prj";
        // Three checks cover the shortening: the path keeps its first folder, dots stand for what
        // was taken out, and the last folder and file name are whole.
        EXPECT_EQ(mostrada.rfind("/tmp/", 0), 0u) << mostrada;
        EXPECT_NE(mostrada.find(".../"), std::string::npos) << mostrada;
        EXPECT_EQ(mostrada.substr(mostrada.size() - fin.size()), fin) << mostrada;
        EXPECT_EQ(d.TextNotShown(IDC_PRO_RUTA_ULTIMO), "");
        d.SaveScreen("proyecto_ultimo_muy_largo");
        CancelarTitulo(d);
    });
    CProyectoDlg dialogo;
    dialogo.DoModal();
}

TEST_F(ProyectoDlgTest, ACancelledChoiceLeavesTheDialogOpen)
{
    // One cancelled chooser for each of the two clicks below, used in order: first the one that
    // opens a project, then the one that names a new one.
    ficheros.Cancel();
    ficheros.Cancel();
    dialogos.Expect(IDD_PROYECTO, [](DialogDriver& d) {
        d.Click(IDC_PRO_SELECCIONAR);
        d.Click(IDC_PRO_NUEVO);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        CancelarTitulo(d);
    });
    CProyectoDlg dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
    EXPECT_STREQ(ProyectoActual, "");
    ASSERT_EQ(ficheros.Shown().size(), 2u);
    EXPECT_TRUE(ficheros.Shown()[0].open);
    EXPECT_FALSE(ficheros.Shown()[1].open);
    EXPECT_EQ(ficheros.Shown()[1].default_extension, "prj");
}

TEST_F(ProyectoDlgTest, ANewProjectIsMadeInAFolderOfItsOwnAndBecomesTheLast)
{
    // The name chosen is obras/variante.prj, but the project is made one level down, in
    // obras/variante/, which takes its name from the file.
    ficheros.Choose(carpeta + "obras/variante.prj");
    platform::CreateFolder(carpeta + "obras");
    cuadros.Answer(IDYES);
    cuadros.Answer(IDOK);
    // The script ends with the click because a project created successfully closes the dialog.
    dialogos.Expect(IDD_PROYECTO, [](DialogDriver& d) { d.Click(IDC_PRO_NUEVO); });
    CProyectoDlg dialogo;
    EXPECT_EQ(dialogo.DoModal(), PROYECTO_ELEGIDO);
    const std::string proyecto = carpeta + "obras/variante/variante.prj";
    EXPECT_EQ(std::string(ProyectoActual), proyecto);
    ASSERT_EQ(ficheros.Shown().size(), 1u);
    EXPECT_FALSE(ficheros.Shown()[0].confirm_overwrite) << "the project goes into a new folder, over no file chosen";
    EXPECT_TRUE(platform::FileExists(carpeta + "obras/variante/variante.pun"));
    // The configuration is read back from disk, so the check covers what was saved and not just
    // the variable in memory.
    Configuracion_t guardada{};
    CargarConfiguracion(&guardada);
    EXPECT_EQ(std::string(guardada.UltimoProyecto), proyecto);
}

TEST_F(ProyectoDlgTest, AnUnreadableConfigurationEndsTheChoice)
{
    // Five characters are too few for a configuration. No dialog is expected: the choice ends with
    // the error box before the window opens.
    EscribirFichero(RutaConfiguracion, "corto");
    cuadros.Answer(IDOK);
    CProyectoDlg dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].Kind(), "error");
}

// Adds nothing to the fixture; it gives the tests of the components their own group name.
class ComponentesTest : public ProyectoDlgTest {};

TEST_F(ComponentesTest, EachKindShowsItsFileAndAMarkWhenItHasOne)
{
    CrearProyectoActual("ronda", {TIPO_BASES, TIPO_PUNTOS, TIPO_LEVANTAMIENTO});
    // Images are a kind that holds several files, so the second call adds to the first instead of
    // replacing it.
    AsignarRutaProyecto((carpeta + "ronda/orto1.jpg").c_str(), TIPO_IMAGENES);
    AsignarRutaProyecto((carpeta + "ronda/orto2.jpg").c_str(), TIPO_IMAGENES);
    dialogos.Expect(IDD_COMPONENTES, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CMP_NOMBRE), "ronda");
        // A row reads kind, file and mark, with an asterisk when the kind has a file and a blank
        // when it has none. Images are listed with their extension and separated by commas; the
        // other kinds show the bare name.
        EXPECT_EQ(d.Items(IDC_CMP_LISTA), (std::vector<std::string>{
                                               "Bases|ronda|*", "Puntos|ronda|*", "Resultados|| ",
                                               "Libreta de campo|ronda|*", U("Cartografía|| "), "Superficie|| ",
                                               U("Imágenes|orto1.jpg,orto2.jpg|*")}));
        d.SaveScreen("componentes");
        // A file added by other means shows after either button; nothing changes on disk.
        AsignarRutaProyecto((carpeta + "ronda/ronda.res").c_str(), TIPO_RESULTADOS);
        // Read after the results file was added, so the comparison further down sees just what the
        // two buttons do.
        const std::string antes = LeerFichero(ProyectoActual);
        d.Click(IDC_CMP_SELECCIONAR);
        EXPECT_EQ(d.Items(IDC_CMP_LISTA)[2], "Resultados|ronda|*");
        d.Select(IDC_CMP_LISTA, 3);
        d.Click(IDC_CMP_SUPRIMIR);
        EXPECT_EQ(LeerFichero(ProyectoActual), antes);
        CancelarTitulo(d);
    });
    CProVerDLG dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
    // The row selected in the script is kept by the dialog object even though it was closed by
    // cancelling.
    EXPECT_EQ(dialogo.FilaSeleccionada, 3);
}

TEST_F(ComponentesTest, AProjectFileThatCannotBeReadShowsEmptyRows)
{
    // The folder does not exist, so the project cannot be read: one box is answered and the list
    // still opens.
    std::strcpy(ProyectoActual, (carpeta + "no/hay.prj").c_str());
    cuadros.Answer(IDOK);
    dialogos.Expect(IDD_COMPONENTES, [](DialogDriver& d) {
        // From the first bar on, an empty row is two bars and a blank: no file and no mark.
        for (const std::string& fila : d.Items(IDC_CMP_LISTA))
            EXPECT_EQ(fila.substr(fila.find('|')), "|| ");
        CancelarTitulo(d);
    });
    CProVerDLG dialogo;
    dialogo.DoModal();
}

TEST_F(ComponentesTest, AComponentChosenReplacesTheKindsFile)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS});
    const std::string otro = carpeta + "ronda/levantado.pun";
    EscribirFichero(otro, "");
    // Names the current points file in capitals; paths are compared without regard to case, so the
    // project keeps its own spelling.
    ficheros.Choose(carpeta + "ronda/RONDA.PUN");
    SeleccionarComponenteProyecto(TIPO_PUNTOS);
    EXPECT_EQ(Ruta(TIPO_PUNTOS), carpeta + "ronda/ronda.pun") << "the same file in other letters changes nothing";
    ficheros.Choose(otro);
    SeleccionarComponenteProyecto(TIPO_PUNTOS);
    EXPECT_EQ(Ruta(TIPO_PUNTOS), otro);
    EXPECT_EQ(ficheros.Shown()[0].default_extension, "pun");
}

// A DXF drawing chosen as the cartography is converted into its drawing file
// before the project names it; one that cannot be converted leaves the
// project as it was, with the reason in an error box.
TEST_F(ComponentesTest, ACartographyChosenIsConvertedFirst)
{
    CrearProyectoActual("ronda", {});
    const std::string dxf = carpeta + "ronda/plano.dxf";
    // A minimal drawing: one line on the layer EJES, from (1, 2) to (3, 4).
    EscribirFichero(dxf, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nEJES\n10\n1\n20\n2\n11\n3\n21\n4\n0\nENDSEC\n0\nEOF\n");
    ficheros.Choose(dxf);
    SeleccionarComponenteProyecto(TIPO_CARTOGRAFIA);
    EXPECT_EQ(Ruta(TIPO_CARTOGRAFIA), dxf);
    // The converted drawing lies beside the DXF under the same name, while the project goes on
    // naming the DXF.
    EXPECT_TRUE(platform::FileExists(carpeta + "ronda/plano.bin"));
    EXPECT_TRUE(cuadros.Shown().empty());

    const std::string roto = carpeta + "ronda/roto.dxf";
    // A header section and no entities, which is not enough to convert.
    EscribirFichero(roto, "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n");
    ficheros.Choose(roto);
    cuadros.Answer(IDOK);
    SeleccionarComponenteProyecto(TIPO_CARTOGRAFIA);
    EXPECT_EQ(Ruta(TIPO_CARTOGRAFIA), dxf) << "the project keeps its cartography";
    // A failed conversion leaves no drawing file behind.
    EXPECT_FALSE(platform::FileExists(carpeta + "ronda/roto.bin"));
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].Kind(), "error");
}

TEST_F(ComponentesTest, TakingTheCartographyOutDeletesOnlyItsDrawing)
{
    CrearProyectoActual("ronda", {});
    const std::string dxf = carpeta + "ronda/plano.dxf";
    const std::string bin = carpeta + "ronda/plano.bin";
    EscribirFichero(dxf, "0\nEOF\n");
    EscribirFichero(bin, "dibujo");
    // The cartography must really be assigned first, or the checks after its removal would prove
    // nothing.
    ASSERT_EQ(AsignarRutaProyecto(dxf.c_str(), TIPO_CARTOGRAFIA), 1);
    QuitarCartografiaProyecto();
    EXPECT_EQ(Ruta(TIPO_CARTOGRAFIA), "");
    // The DXF is the user's own file and stays; the .bin can be made from it again.
    EXPECT_TRUE(platform::FileExists(dxf));
    EXPECT_FALSE(platform::FileExists(bin));
}

} // namespace
} // namespace ostrel::testing
