// The dlg.ini theme: built-in values written when the file is missing, lines
// read positionally, colour lines read as bytes.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "MessageBoxRecorder.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/EstiloDialogo.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace {

const char* const EstiloCompleto =
    "[Color Fondo Popup]\r\nR=255\r\nG=255\r\nB=255\r\n[Tipo Letra Popup]\r\nSans Serif\r\n"
    "[Tamaño Letra Popup]\r\n16\r\n[Color Letra Popup]\r\nR=0\r\nG=0\r\nB=255\r\n"
    "[Color Barra Título]\r\nR=0\r\nG=0\r\nB=255\r\n[Color Letra Barra Título]\r\nR=255\r\nG=255\r\nB=255\r\n"
    "[Tipo Letra Barra Título]\r\nSans Serif\r\n[Tamaño Letra Barra Titulo]\r\n16\r\n"
    "[Color Fondo Ventana]\r\nR=255\r\nG=255\r\nB=255\r\n";

class EstiloDialogoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstiloDialogo = EstiloPorDefecto();
        carpeta = ostrel::testing::PrivateFolder();
    }
    // The theme is global to the process, so it is put back for whatever test runs next.
    void TearDown() override { EstiloDialogo = EstiloPorDefecto(); }

    // Reads `contenido` as the theme, on top of what EstiloDialogo already holds; a caller that
    // loops must reset it first. A failed ASSERT leaves only this function, not the calling test.
    void Leer(const std::string& contenido)
    {
        ASSERT_TRUE(ostrel::platform::ReplaceFileContents(carpeta + "dlg.ini", contenido));
        CDialogoBRENZO::LeerEstilo(carpeta.c_str());
    }

    std::string carpeta;
};

TEST_F(EstiloDialogoTest, MissingFileIsWrittenWithTheBuiltInValues)
{
    EstiloDialogo.barraTitulo = RGB(1, 2, 3);
    EstiloDialogo = EstiloPorDefecto();
    CDialogoBRENZO::LeerEstilo(carpeta.c_str());
    std::string escrito;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(carpeta + "dlg.ini", escrito));
    EXPECT_EQ(escrito, EstiloCompleto);
    std::string entregado;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(ostrel::testing::SourceFolder() + "/resources/dlg.ini", entregado));
    EXPECT_EQ(entregado, EstiloCompleto) << "the delivered file holds the built-in theme";
}

TEST_F(EstiloDialogoTest, FileThatCannotBeCreatedIsReportedAndBuiltInValuesStay)
{
    ostrel::testing::MessageBoxRecorder cuadros;
    // The folder does not exist, so the file is missing and writing the built-in one fails too.
    CDialogoBRENZO::LeerEstilo((carpeta + "no_existe/").c_str());
    // An ASSERT, since the next line indexes the first text.
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], "Error al crear fichero de configuración de ventana");
    EXPECT_EQ(EstiloDialogo.barraTitulo, RGB(0, 0, 255));
}

// A dlg.ini that is there but does not open is no missing one: the built-in
// theme is used and the file is left as it is, not written over.
TEST_F(EstiloDialogoTest, FileThatIsThereButDoesNotOpenIsKept)
{
    // A socket holds the name: it is there, and opening it for reading fails.
    const std::string ruta = carpeta + "dlg.ini";
    const int enchufe = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(enchufe, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    // sun_path is a short fixed array; the strict comparison leaves room for the terminating null
    // that strcpy adds.
    ASSERT_LT(ruta.size(), sizeof direccion.sun_path);
    std::strcpy(direccion.sun_path, ruta.c_str());
    // Binding is what creates the socket's entry in the folder, under the name dlg.ini.
    ASSERT_EQ(bind(enchufe, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion), 0);
    // A colour that is not the built-in one: finding it afterwards shows that the reader assigned
    // nothing, not even the defaults.
    EstiloDialogo.barraTitulo = RGB(1, 2, 3);
    ostrel::testing::MessageBoxRecorder cuadros;
    CDialogoBRENZO::LeerEstilo(carpeta.c_str());
    struct stat estado {};
    // lstat looks at the entry itself, so a replacement by a regular file would show.
    ASSERT_EQ(lstat(ruta.c_str(), &estado), 0);
    EXPECT_TRUE(S_ISSOCK(estado.st_mode)) << "the file was not replaced";
    EXPECT_EQ(EstiloDialogo.barraTitulo, RGB(1, 2, 3)) << "no value read";
    EXPECT_TRUE(cuadros.Texts().empty());
    close(enchufe);
    // Closing a bound socket does not remove its name from the folder.
    unlink(ruta.c_str());
}

TEST_F(EstiloDialogoTest, LinesAreReadByPosition)
{
    struct Caso {
        const char* nombre;
        std::string contenido;
        COLORREF fondoPopup, barraTitulo, fondoVentana;
        const char* fuenteTitulo;
        int tamanoTitulo;
    };
    std::string verde = EstiloCompleto;
    verde.replace(verde.find("[Color Barra Título]\r\nR=0\r\nG=0\r\nB=255"), 38,
                  "[Color Barra Título]\r\nR=0\r\nG=128\r\nB=0");
    std::string fuente = EstiloCompleto;
    fuente.replace(fuente.find("[Tipo Letra Barra Título]\r\nSans Serif"), 37, "[Tipo Letra Barra Título]\r\nArial");
    const Caso casos[] = {
        {"green title bar", verde, RGB(255, 255, 255), RGB(0, 128, 0), RGB(255, 255, 255), "Sans Serif", 16},
        {"only the first four lines", "[x]\r\nR=10\r\nG=20\r\nB=30\r\n", RGB(10, 20, 30), RGB(0, 0, 255),
         RGB(255, 255, 255), "Sans Serif", 16},
        {"green 300 and blue -1 are past a byte: malformed, 0", "[x]\r\nR=1\r\nG=300\r\nB=-1\r\n",
         RGB(1, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255), "Sans Serif", 16},
        {"file ends after a colour's section: black", "[x]\r\n", RGB(0, 0, 0), RGB(0, 0, 255),
         RGB(255, 255, 255), "Sans Serif", 16},
        {"malformed colour lines read 0", "[x]\r\n=5\r\nG5\r\nB=\r\n", RGB(0, 0, 0), RGB(0, 0, 255),
         RGB(255, 255, 255), "Sans Serif", 16},
        {"any face name on line 22", fuente, RGB(255, 255, 255), RGB(0, 0, 255), RGB(255, 255, 255), "Arial", 16},
        {"empty font line ends the reading", "[x]\r\nR=1\r\nG=1\r\nB=1\r\n[y]\r\n\r\n", RGB(1, 1, 1),
         RGB(0, 0, 255), RGB(255, 255, 255), "Sans Serif", 16},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this, values from the previous case would pass for built-in ones in a short
        // file.
        EstiloDialogo = EstiloPorDefecto();
        Leer(c.contenido);
        EXPECT_EQ(EstiloDialogo.fondoPopup, c.fondoPopup);
        EXPECT_EQ(EstiloDialogo.barraTitulo, c.barraTitulo);
        EXPECT_EQ(EstiloDialogo.fondoVentana, c.fondoVentana);
        EXPECT_STREQ(EstiloDialogo.fuenteTitulo, c.fuenteTitulo);
        EXPECT_EQ(EstiloDialogo.tamanoFuenteTitulo, c.tamanoTitulo);
    }
}

// `contenido` with line `linea` (counted from 1) replaced by `texto`.
std::string ConLinea(std::string contenido, int linea, const std::string& texto)
{
    std::size_t inicio = 0;
    for (int i = 1; i < linea; ++i)
        inicio = contenido.find("\r\n", inicio) + 2;
    // The line end is kept, so later lines keep their numbers and an empty `texto` leaves an empty
    // line.
    return contenido.replace(inicio, contenido.find("\r\n", inicio) - inicio, texto);
}

// A colour line whose value is not all of it a number from 0 to 255 is
// malformed and reads 0; a size line that is not all of it a number from 1 to
// the screen's 320 pixels leaves the built-in size. Either way the lines
// after it are read, and the file stays as it was.
TEST_F(EstiloDialogoTest, OnlyWholeNumbersWithinTheirRangeAreTaken)
{
    struct Caso {
        std::string valor;
        int verde, tamano, tamanoTitulo;
    };
    std::vector<Caso> casos;
    // Several of these start with a valid number, such as "12abc" or "1 2", so taking just the
    // leading digits would fail. The lone tab is malformed but not empty: reading goes on after
    // it.
    for (const char* noNumero : {"nan", "inf", "1e999", "2.2e117", "0x10", "12.5-3", "1,5", "12abc",
                                 "99999999999999999999", "-99999999999999999999", "+", "-", "1 2", "\t"})
        casos.push_back({noNumero, 0, 16, 20});
    const Caso otros[] = {
        {"", 0, 16, 16},  // an empty size line ends the reading
        {"128", 128, 128, 20},
        {" 7 ", 7, 7, 20},  // blanks around a number
        {"007", 7, 7, 20},
        {"0", 0, 16, 20},  // no colour, and no size
        {"255", 255, 255, 20},
        {"256", 0, 256, 20},
        {"-1", 0, 16, 20},
        {"320", 0, 320, 20},
        {"321", 0, 16, 20},
    };
    casos.insert(casos.end(), std::begin(otros), std::end(otros));
    // Declared outside the loop, so the check at the end covers the messages of all the cases
    // together.
    ostrel::testing::MessageBoxRecorder cuadros;
    for (const Caso& c : casos) {
        SCOPED_TRACE("\"" + c.valor + "\"");
        // The popup background's green, the popup's size, the title's size.
        std::string contenido = ConLinea(EstiloCompleto, 3, "G=" + c.valor);
        contenido = ConLinea(ConLinea(contenido, 8, c.valor), 24, "20");
        EstiloDialogo = EstiloPorDefecto();
        Leer(contenido);
        EXPECT_EQ(EstiloDialogo.fondoPopup, RGB(255, c.verde, 255));
        EXPECT_EQ(EstiloDialogo.tamanoFuentePopup, c.tamano);
        EXPECT_EQ(EstiloDialogo.tamanoFuenteTitulo, c.tamanoTitulo);
        std::string despues;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(carpeta + "dlg.ini", despues));
        // Only a missing file is written; a damaged one must come through byte for byte.
        EXPECT_EQ(despues, contenido);
    }
    EXPECT_TRUE(cuadros.Texts().empty()) << "a damaged theme is not told, as a short one is not";
}

TEST_F(EstiloDialogoTest, LongFaceNameKeepsSixtyFourCharacters)
{
    std::string contenido = EstiloCompleto;
    const std::string largo(80, 'F');
    // The 30 characters replaced are the 18 of the section name, the 2 of the line end and the 10
    // of "Sans Serif".
    contenido.replace(contenido.find("[Tipo Letra Popup]\r\nSans Serif"), 30, "[Tipo Letra Popup]\r\n" + largo);
    Leer(contenido);
    // Of the 80 letters exactly 64 must remain, so both an earlier cut and an overrun fail here.
    EXPECT_EQ(std::string(EstiloDialogo.fuentePopup), largo.substr(0, 64));
    EXPECT_EQ(EstiloDialogo.tamanoFuentePopup, 16);
}

} // namespace
