// The dlg.ini theme: built-in values written when the file is missing, lines
// read positionally, colour lines read as bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
    void TearDown() override { EstiloDialogo = EstiloPorDefecto(); }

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
    CDialogoBRENZO::LeerEstilo((carpeta + "no_existe/").c_str());
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], "Error al crear fichero de configuración de ventana");
    EXPECT_EQ(EstiloDialogo.barraTitulo, RGB(0, 0, 255));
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
        {"green 300 keeps its low byte, -1 reads 255", "[x]\r\nR=1\r\nG=300\r\nB=-1\r\n", RGB(1, 44, 255),
         RGB(0, 0, 255), RGB(255, 255, 255), "Sans Serif", 16},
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
        EstiloDialogo = EstiloPorDefecto();
        Leer(c.contenido);
        EXPECT_EQ(EstiloDialogo.fondoPopup, c.fondoPopup);
        EXPECT_EQ(EstiloDialogo.barraTitulo, c.barraTitulo);
        EXPECT_EQ(EstiloDialogo.fondoVentana, c.fondoVentana);
        EXPECT_STREQ(EstiloDialogo.fuenteTitulo, c.fuenteTitulo);
        EXPECT_EQ(EstiloDialogo.tamanoFuenteTitulo, c.tamanoTitulo);
    }
}

TEST_F(EstiloDialogoTest, LongFaceNameKeepsSixtyFourCharacters)
{
    std::string contenido = EstiloCompleto;
    const std::string largo(80, 'F');
    contenido.replace(contenido.find("[Tipo Letra Popup]\r\nSans Serif"), 30, "[Tipo Letra Popup]\r\n" + largo);
    Leer(contenido);
    EXPECT_EQ(std::string(EstiloDialogo.fuentePopup), largo.substr(0, 64));
    EXPECT_EQ(EstiloDialogo.tamanoFuentePopup, 16);
}

} // namespace
