// Points imported and exported from the data files menu as a surveyor does
// it: the entry, the conversion dialog with a format and two files, the
// real conversion plug-ins beside the program, and the project's points
// file afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "exchange/CConvFichDlg.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "plugins/tabvix/Plantillas.h"
#include "tests/TestFolders.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/plugins/EntornoConversores.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

const char* const IMPORTAR = "Ficheros de datos > Puntos >  Importar puntos";
const char* const EXPORTAR = "Ficheros de datos > Puntos >  Exportar puntos";


class ConversionMenuTest : public EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        std::snprintf(CarpetaFormatos, sizeof CarpetaFormatos, "%s/", BuiltProgramFolder().c_str());
        std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s/", BuiltProgramFolder().c_str());
    }

    // Chooses the menu entry in the main window; the conversion dialog runs
    // `guion`.
    void DesdeMenu(const char* entrada, DialogScript guion)
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel - obra");
        dialogos.Expect(IDD_CONV_FICH, std::move(guion));
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            dialogos.ChooseMenu(entrada);
            MenuProyecto(static_cast<CDialogoBRENZO*>(&menu), 0);
            platform::ProcessEventsUntil(nullptr, 50);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // In the conversion dialog: the format by its place, both files through
    // their browse buttons, then the action button, whose box is answered.
    void Convertir(DialogDriver& d, int formato, const std::string& origen, const std::string& destino)
    {
        d.Select(IDC_CF_FORMATO, formato);
        ficheros.Choose(origen);
        d.Click(IDC_CF_ELEGIR_ORIGEN);
        ficheros.Choose(destino);
        d.Click(IDC_CF_ELEGIR_DESTINO);
        cuadros.Answer(IDOK);
        d.Click(IDC_CF_CONVERTIR);
    }

    std::vector<std::string> Cuadros() const
    {
        std::vector<std::string> textos;
        for (const ShownMessageBox& c : cuadros.Shown())
            textos.push_back(c.Kind() + ": " + c.Utf8());
        return textos;
    }

    static std::string Leer(const std::string& ruta)
    {
        std::string datos;
        platform::ReadFileContents(ruta, datos);
        return datos;
    }

    static std::string Mensaje(int c, int g, int n) { return platform::Cp1252ToUtf8(LeeMensaje(c, g, n)); }

    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
    FileDialogQueue ficheros;
};

TEST_F(ConversionMenuTest, AShapefileImportedFromTheMenuBecomesTheProjectsPointsFile)
{
    NecesitaShapelib();
    CrearProyectoActual("obra", {});
    const std::string shape = carpeta + "campo";
    for (const std::vector<std::string>& orden : std::vector<std::vector<std::string>>{
             {"shpcreate", shape, "pointz"},
             {"shpadd", shape, "-z", "452310.25", "4478120.5", "712.83"},
             {"shpadd", shape, "-z", "452311.125", "4478121.75", "713"},
             {"dbfcreate", shape, "-s", "NOMBRE", "16", "-s", "CODIGO", "20"},
             {"dbfadd", shape, "P1", "BORDE"},
             {"dbfadd", shape, "P2", "EJE"},
         })
        ASSERT_EQ(Ejecutar(orden), 0) << orden[0];
    const std::string puntos = carpeta + "obra/campo.pun";

    DesdeMenu(IMPORTAR, [&](DialogDriver& d) {
        Convertir(d, 0, shape + ".shp", puntos);
        d.SaveScreen("menu_importar_shapefile");
        cuadros.Answer(IDYES);
        AceptarTitulo(d);
    });
    EXPECT_THAT(Cuadros(), ElementsAre("information: " + Mensaje(0, 9, 144), "question: " + Mensaje(0, 9, 146)));
    EXPECT_EQ(Ruta(TIPO_PUNTOS), puntos);
    EXPECT_EQ(Leer(puntos), "P1 452310.250 4478120.500 712.830 BORDE \nP2 452311.125 4478121.750 713.000 EJE \n");
}

TEST_F(ConversionMenuTest, ImportedTextReplacesThePointsFileWhichIsThenListed)
{
    CrearProyectoActual("obra", {TIPO_PUNTOS, TIPO_CODIGOS});
    EscribirFichero(Ruta(TIPO_CODIGOS), "ARQUETA 1 P SANEAMIENTO 0 x\nFAROLA 2 P ALUMBRADO 0 x\n");
    const std::string anterior = Ruta(TIPO_PUNTOS);
    const std::string texto = carpeta + "replanteo.txt";
    EscribirFichero(texto, "Nombre;X;Y;Z;Codigo\nR1;1000,5;2000,25;50,125;ARQUETA\nR2;1010;2005;50;FAROLA\n");
    const std::string importados = carpeta + "obra/replanteo.csv";

    dialogos.Expect(tabvix::IDD_REJILLA, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "replanteo.csv");
        EXPECT_EQ(d.Items(tabvix::IDC_LISTA),
                  (std::vector<std::string>{"R1|1000.500|2000.250|50.125|ARQUETA",
                                            "R2|1010.000|2005.000|50.000|FAROLA"}));
        d.SaveScreen("menu_importar_texto_listado");
        d.ClickCaptionButton(0);
    });
    DesdeMenu(IMPORTAR, [&](DialogDriver& d) {
        Convertir(d, 1, texto, importados);
        d.SaveScreen("menu_importar_texto");
        cuadros.Answer(IDYES);
        cuadros.Answer(IDOK);
        AceptarTitulo(d);
    });
    EXPECT_THAT(Cuadros(), ElementsAre("information: " + Mensaje(0, 9, 144), "question: " + Mensaje(0, 9, 146),
                                       "information: " + Mensaje(1, 5, 169)));
    EXPECT_EQ(Ruta(TIPO_PUNTOS), importados);
    EXPECT_TRUE(platform::FileExists(anterior)) << "the old points file stays on disk";
}

TEST_F(ConversionMenuTest, NoConvertedFileOrANoLeavesTheProjectAsItWas)
{
    struct Caso {
        const char* por;
        std::string origen;
        int respuesta;  // to the question, when it is asked
        std::vector<std::string> cuadros;
    };
    const Caso casos[] = {
        {"the source is no shapefile: accepting offers nothing", "roto.shp", 0,
         {"error: " + Mensaje(0, 9, 145)}},
        {"converted, but the user keeps the old file", "puntos.txt", IDNO,
         {"information: " + Mensaje(0, 9, 144), "question: " + Mensaje(0, 9, 146)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        CrearProyectoActual("obra", {TIPO_PUNTOS});
        const std::string anterior = Ruta(TIPO_PUNTOS);
        EscribirFichero(carpeta + "roto.shp", "no es un shapefile");
        EscribirFichero(carpeta + "puntos.txt", "P1,1,2,3\n");
        const std::size_t antes = cuadros.Shown().size();
        DesdeMenu(IMPORTAR, [&](DialogDriver& d) {
            Convertir(d, c.respuesta ? 1 : 0, carpeta + c.origen, carpeta + "obra/nuevo.pun");
            if (c.respuesta)
                cuadros.Answer(c.respuesta);
            AceptarTitulo(d);
        });
        const std::vector<std::string> todos = Cuadros();
        EXPECT_EQ(std::vector<std::string>(todos.begin() + static_cast<long>(antes), todos.end()), c.cuadros);
        EXPECT_EQ(Ruta(TIPO_PUNTOS), anterior);
    }
}

TEST_F(ConversionMenuTest, PointsExportedFromTheMenuAsTextWithCommas)
{
    CrearProyectoActual("obra", {TIPO_PUNTOS});
    EscribirFichero(Ruta(TIPO_PUNTOS),
                    "P1 452310.250 4478120.500 712.830 BORDE,EJE\nP2 452311.125 4478121.750 713.000 \n");
    const std::string texto = carpeta + "entrega.csv";
    DesdeMenu(EXPORTAR, [&](DialogDriver& d) {
        Convertir(d, 1, Ruta(TIPO_PUNTOS), texto);
        d.SaveScreen("menu_exportar_comas");
        AceptarTitulo(d);
    });
    EXPECT_THAT(Cuadros(), ElementsAre("information: " + Mensaje(0, 9, 144)));
    EXPECT_EQ(Leer(texto), "P1,452310.250,4478120.500,712.830,\"BORDE,EJE\"\nP2,452311.125,4478121.750,713.000,\n");
    EXPECT_EQ(Ruta(TIPO_PUNTOS), carpeta + "obra/obra.pun") << "exporting changes nothing in the project";
}

} // namespace
} // namespace ostrel::testing
