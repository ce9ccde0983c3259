// The external CAD program's macro against a stand-in program that writes
// down its arguments: the files in the user's data folder, the program
// started with an argument vector, and a missing program told.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "common/ObjetoDibujo.h"
#include "exchange/MacroLumvex.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

// Runs the macro writer against a shell script that records its arguments, then compares the files
// it leaves with the text expected. The constructor moves the data folder under the private folder
// through XDG_DATA_HOME and points ProgramaLumvex at the script; the destructor puts both back.
// The tests draw and wait for the script's closing line, make a write fail, or name a program that
// does not exist. Both settings belong to the whole process, so tests on this fixture cannot run
// side by side within one.
class PruebaMacro : public ::testing::Test {
protected:
    PruebaMacro()
    {
        ostrel::platform::CreateFolder(base);
        const char* antes = std::getenv("XDG_DATA_HOME");
        xdgAnterior = antes ? antes : "";
        // Kept apart from the text, so that a variable set to nothing is put back empty and an
        // unset one is removed again.
        hayXdg = antes != nullptr;
        setenv("XDG_DATA_HOME", (base + "datos").c_str(), 1);
        std::snprintf(programaAnterior, sizeof programaAnterior, "%s", ProgramaLumvex);
        // The stand-in: its arguments one per line, then "fin".
        const std::string programa = base + "lumvex con blancos.sh";
        ostrel::platform::ReplaceFileContents(programa, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                                            base + "argumentos.txt\"\necho fin >> \"" + base +
                                                            "argumentos.txt\"\n");
        ::chmod(programa.c_str(), 0755);
        std::snprintf(ProgramaLumvex, sizeof ProgramaLumvex, "%s", programa.c_str());
    }
    ~PruebaMacro() override
    {
        if (hayXdg)
            setenv("XDG_DATA_HOME", xdgAnterior.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::snprintf(ProgramaLumvex, sizeof ProgramaLumvex, "%s", programaAnterior);
    }

    std::string Leer(const std::string& ruta)
    {
        std::string datos;
        ostrel::platform::ReadFileContents(ruta, datos);
        return datos;
    }

    // The stand-in's arguments, once it has finished.
    std::string Argumentos()
    {
        // The script may still be running when the drawing call returns, so its file is polled:
        // 200 rounds of 20 ms, about 4 s. "fin" is appended after the arguments, so a half-written
        // file does not pass. An empty result means the time ran out.
        for (int i = 0; i < 200; i++) {
            const std::string a = Leer(base + "argumentos.txt");
            if (a.size() >= 4 && a.compare(a.size() - 4, 4, "fin\n") == 0)
                return a;
            usleep(20000);
        }
        return "";
    }

    // Must stay declared before carpeta, whose initialiser reads it.
    std::string base = std::string(ostrel::testing::PrivateFolder()) + "macro/";
    std::string carpeta = base + "datos/Quenor/Gelvor/";
    std::string xdgAnterior;
    bool hayXdg = false;
    char programaAnterior[256];
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
};

TEST_F(PruebaMacro, EachOperationWritesItsMacroAndStartsTheProgramWithIt)
{
    const std::string inicio = "QOPEN /vacio.dwg\n";
    const std::string final = "(setvar \"filedia\" 0)\npulldown /menu.mnu\n";
    {
        MacroLumvex macro;
        macro.DibujarPuntos("/obras/norte/obra.pun");
    }
    EXPECT_EQ(MacroLumvex::Carpeta(), carpeta);
    // "$@" leaves out the program's own name, so exactly two arguments are expected here: -m and
    // the macro's full path.
    EXPECT_EQ(Argumentos(), "-m\n" + carpeta + "macro.mcr\nfin\n") << "a program path with blanks starts all the same";
    EXPECT_EQ(Leer(carpeta + "macro.mcr"), inicio + "(xload \"Cadrix\")\nzuvex_dibujar_puntos\n_zoomfit\n" + final);
    EXPECT_EQ(Leer(carpeta + "parametros.txt"), "ficheroPuntos=/obras/norte/obra.pun");

    // A second call replaces what the first wrote.
    ostrel::platform::RemoveFile(base + "argumentos.txt");
    {
        MacroLumvex macro;
        EXPECT_EQ(macro.DibujarRasante("/obras/r.ras"), 1);
    }
    // The record was removed before this call; otherwise Argumentos would return the previous
    // run's text at once and prove nothing.
    EXPECT_FALSE(Argumentos().empty());
    EXPECT_EQ(Leer(carpeta + "macro.mcr"), inicio + "(xload \"Cadrix\")\nzuvex_dibujar_rasante\n_zoomfit\n" + final);
    EXPECT_EQ(Leer(carpeta + "parametros.txt"), "ficheroRasante=/obras/r.ras");

    // No objects: an empty entities file, and the program still starts.
    ostrel::platform::RemoveFile(base + "argumentos.txt");
    {
        MacroLumvex macro;
        EXPECT_EQ(macro.DibujarEntidades(), 1);
    }
    EXPECT_FALSE(Argumentos().empty());
    EXPECT_EQ(Leer(carpeta + "macro.mcr"), inicio + "_zoomfit\n(xload \"zuvex\")\n" + final);
    EXPECT_EQ(Leer(carpeta + "entidades.txt"), "");

    // Objects write themselves as the program's commands.
    Recta recta(Punto3D{1, 2, 0}, Punto3D{3, 4, 0}, 1, 0, 0, 1, 1);
    {
        MacroLumvex macro;
        // The list gets the address of recta, which is declared outside the block so that it
        // outlives macro.
        macro.Objetos.Anadir(&recta);
        EXPECT_EQ(macro.DibujarEntidades(), 1);
    }
    EXPECT_NE(Leer(carpeta + "entidades.txt"), "");
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaMacro, AFileLostOnAFullDiskStartsNoProgram)
{
    Recta recta(Punto3D{1, 2, 0}, Punto3D{3, 4, 0}, 1, 0, 0, 1, 1);
    const struct {
        const char* fichero;
        bool entidades;  // drawn as entities, else as a vertical alignment
    } casos[] = {
        {"macro.mcr", false},
        {"parametros.txt", false},
        {"entidades.txt", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        // Nothing has been drawn yet in this test, so the link can only be made if Carpeta() names
        // a folder that already exists by then.
        const std::string ruta = std::string(MacroLumvex::Carpeta()) + c.fichero;
        // Every write there fits the stream's buffer and is lost at the close.
        ASSERT_EQ(::symlink("/dev/full", ruta.c_str()), 0);
        MacroLumvex macro;
        macro.Objetos.Anadir(&recta);
        // -1 stands for a file that could not be written, as against 1 for a program started.
        EXPECT_EQ(c.entidades ? macro.DibujarEntidades() : macro.DibujarRasante("/obras/r.ras"), -1);
        // Each case must fail through its own file: with the macro.mcr link left in place, the
        // parametros.txt case would return -1 without testing anything.
        ostrel::platform::RemoveFile(ruta);
    }
    // Absence cannot be polled for, so a program started by mistake gets 100 ms to write its
    // record before the check.
    usleep(100000);
    EXPECT_FALSE(ostrel::platform::FileExists(base + "argumentos.txt")) << "the program was started";
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaMacro, AMissingProgramIsTold)
{
    // Replaces the script for this test only; the destructor restores the name saved before the
    // script was set.
    std::snprintf(ProgramaLumvex, sizeof ProgramaLumvex, "%s", (base + "no_existe").c_str());
    MacroLumvex macro;
    // 2 tells a program that would not start from a lost file, which gives -1 and shows no box.
    EXPECT_EQ(macro.DibujarRasante("/obras/r.ras"), 2);
    macro.DibujarPuntos("/obras/p.pun");
    // One box for each of the two calls. It is an ASSERT because the next check indexes the list.
    ASSERT_EQ(cuadros.Texts().size(), 2u);
    // rfind with position 0 tests the beginning only, so the box may add more text after the
    // formatted message.
    EXPECT_EQ(cuadros.Texts()[0].rfind(FormatearMensaje(0, 10, 88, ProgramaLumvex), 0), 0u) << cuadros.Texts()[0];
}

} // namespace
