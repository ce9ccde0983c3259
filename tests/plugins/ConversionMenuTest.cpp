// Points imported and exported from the data files menu as a surveyor does
// it: the entry, the conversion dialog with a format and two files, the
// real conversion plug-ins beside the program, and the project's points
// file afterwards; and alignments and vertical alignments imported by the
// older menus' actions the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/menus/AccionesAnteriores.h"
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

    // Runs an action of the older menus in the main window; the conversion
    // dialog runs `guion`.
    void DesdeAccion(FuncionBoton accion, DialogScript guion)
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel - obra");
        dialogos.Expect(IDD_CONV_FICH, std::move(guion));
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            accion(static_cast<CDialogoBRENZO*>(&menu), 0);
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

// The working folder for the time of a test, put back afterwards.
class CarpetaTrabajo {
public:
    explicit CarpetaTrabajo(const std::string& carpeta)
    {
        char actual[4096];
        EXPECT_NE(::getcwd(actual, sizeof actual), nullptr);
        anterior = actual;
        platform::CreateFolder(carpeta);
        EXPECT_EQ(::chdir(carpeta.c_str()), 0);
    }
    ~CarpetaTrabajo() { EXPECT_EQ(::chdir(anterior.c_str()), 0); }
    CarpetaTrabajo(const CarpetaTrabajo&) = delete;
    CarpetaTrabajo& operator=(const CarpetaTrabajo&) = delete;

private:
    std::string anterior;
};

// Source and target typed without a folder, as a crew types them on the
// small screen: both are the project's files, an existing one is asked
// about before it is replaced, and nothing lands in the working folder or
// the program folder.
TEST_F(ConversionMenuTest, NamesTypedWithoutAFolderAreImportedInTheProjectFolder)
{
    const std::string trabajo = carpeta + "trabajo/";
    CarpetaTrabajo enTrabajo(trabajo);
    const std::string obra = carpeta + "obra/";
    const std::string antiguo = "1 0.000 0.000 0.000 \n";
    const std::string convertidos = "P1 452310.250 4478120.500 712.830  \nP2 452311.125 4478121.750 713.000  \n";
    const std::vector<std::string> importados{"P1|452310.250|4478120.500|712.830|",
                                              "P2|452311.125|4478121.750|713.000|"};
    const std::string preguntaReemplazo =
        "question: " + platform::Cp1252ToUtf8(FormatearMensaje(0, 9, 249, obra + "obra.pun"));
    const std::string hecho = "information: " + Mensaje(0, 9, 144);
    const std::string usar = "question: " + Mensaje(0, 9, 146);
    struct Caso {
        const char* por;
        std::string destino;             // as typed
        std::vector<int> respuestas;     // to the boxes, in order
        std::vector<std::string> cuadros;
        std::string puntos;              // the project's points file afterwards
        bool listado;                    // the new points file is listed
        bool reemplazado;                // the project's old file holds the import, else it is whole
    };
    const Caso casos[] = {
        {"a fresh name: written there, taken and listed", "nuevo.pun", {IDOK, IDYES}, {hecho, usar},
         obra + "nuevo.pun", true, false},
        {"the project's own file: asked, No keeps it", "obra.pun", {IDNO}, {preguntaReemplazo}, obra + "obra.pun",
         false, false},
        {"the project's own file: asked, Yes replaces it", "obra.pun", {IDYES, IDOK, IDYES},
         {preguntaReemplazo, hecho, usar}, obra + "obra.pun", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        CrearProyectoActual("obra", {TIPO_PUNTOS, TIPO_CODIGOS});
        EscribirFichero(obra + "obra.pun", antiguo);
        platform::RemoveFile(obra + "nuevo.pun");
        EscribirFichero(obra + "campo.txt", "P1,452310.25,4478120.5,712.83\nP2,452311.125,4478121.75,713\n");
        const std::size_t antes = cuadros.Shown().size();
        std::vector<std::string> filas;
        if (c.listado)
            dialogos.Expect(tabvix::IDD_REJILLA, [&](DialogDriver& d) {
                filas = d.Items(tabvix::IDC_LISTA);
                d.SaveScreen("menu_importar_nombre_sin_carpeta_listado");
                d.ClickCaptionButton(0);
            });
        DesdeMenu(IMPORTAR, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, 1);
            d.SetText(IDC_CF_ORIGEN, "campo.txt");
            d.SetText(IDC_CF_DESTINO, c.destino);
            for (int r : c.respuestas)
                cuadros.Answer(r);
            d.Click(IDC_CF_CONVERTIR);
            AceptarTitulo(d);
        });
        const std::vector<std::string> todos = Cuadros();
        EXPECT_EQ(std::vector<std::string>(todos.begin() + static_cast<long>(antes), todos.end()), c.cuadros);
        EXPECT_EQ(Ruta(TIPO_PUNTOS), c.puntos);
        EXPECT_EQ(Leer(obra + "obra.pun"), c.reemplazado ? convertidos : antiguo);
        if (c.listado) {
            EXPECT_EQ(Leer(c.puntos), convertidos);
            EXPECT_EQ(filas, importados);
        }
        EXPECT_TRUE(platform::ListFolder(trabajo, "*").empty()) << "nothing in the working folder";
        for (const char* nombre : {"nuevo.pun", "obra.pun", "campo.txt"})
            EXPECT_FALSE(platform::FileExists(carpeta + nombre)) << nombre << " in the program folder";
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

// Exported as a shapefile under a name typed with another extension, the
// points go to NAME.shp with its .shx and .dbf, as the converter writes
// them: the field shows that file and an existing shapefile is replaced only
// after the user agreed; no file of the typed name is made.
TEST_F(ConversionMenuTest, AShapefileExportedUnderAnotherExtensionIsAskedAboutAsTheShapefile)
{
    const std::string obra = carpeta + "obra/";
    const std::string antiguo = "de la entrega de ayer";
    const std::string pregunta =
        "question: " + platform::Cp1252ToUtf8(FormatearMensaje(0, 9, 249, obra + "entrega.shp"));
    for (const int respuesta : {IDNO, IDYES}) {
        SCOPED_TRACE(respuesta == IDNO ? "No" : "Yes");
        CrearProyectoActual("obra", {TIPO_PUNTOS});
        EscribirFichero(Ruta(TIPO_PUNTOS), "P1 452310.250 4478120.500 712.830 BORDE\n");
        for (const char* extension : {".shp", ".shx", ".dbf"})
            EscribirFichero(obra + "entrega" + extension, antiguo);
        const std::size_t antes = cuadros.Shown().size();
        DesdeMenu(EXPORTAR, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, 0);
            d.SetText(IDC_CF_ORIGEN, "obra.pun");
            d.SetText(IDC_CF_DESTINO, "entrega.txt");
            cuadros.Answer(respuesta);
            if (respuesta == IDYES)
                cuadros.Answer(IDOK);
            d.Click(IDC_CF_CONVERTIR);
            EXPECT_EQ(d.Text(IDC_CF_DESTINO), obra + "entrega.shp");
            AceptarTitulo(d);
        });
        const std::vector<std::string> todos = Cuadros();
        std::vector<std::string> esperados{pregunta};
        if (respuesta == IDYES)
            esperados.push_back("information: " + Mensaje(0, 9, 144));
        EXPECT_EQ(std::vector<std::string>(todos.begin() + static_cast<long>(antes), todos.end()), esperados);
        for (const char* extension : {".shp", ".shx", ".dbf"}) {
            if (respuesta == IDNO)
                EXPECT_EQ(Leer(obra + "entrega" + extension), antiguo) << extension << " kept";
            else
                EXPECT_NE(Leer(obra + "entrega" + extension), antiguo) << extension << " replaced";
        }
        EXPECT_FALSE(platform::FileExists(obra + "entrega.txt"));
    }
}

// A LandXML document of one alignment: a straight north-east and a
// straight east, and its vertical alignment of three vertices.
std::string LandXML(const std::string& contenido)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
           "<Units><Metric linearUnit=\"meter\" angularUnit=\"grads\"/></Units>\n"
           "<Alignments><Alignment name=\"Ronda\" length=\"200\" staStart=\"0\">\n" +
           contenido + "</Alignment></Alignments></LandXML>\n";
}
const char* const TRAZADO = "<CoordGeom><Line><Start>2000 1000</Start><End>2100 1100</End></Line>"
                            "<Line><Start>2100 1100</Start><End>2100 1200</End></Line></CoordGeom>\n";
const char* const PERFIL = "<Profile><ProfAlign name=\"Rasante\"><PVI>0 50</PVI><PVI>100 52</PVI>"
                           "<PVI>200 51</PVI></ProfAlign></Profile>\n";

// A source the plug-in refuses for what it holds (a text too long for its
// field, a number that is none): the plug-in's box names the line or
// record, the conversion dialog adds no second box, and nothing is written
// or offered to the project. Points come from the data files menu, cross
// sections from the dialog the cross-section manager opens.
TEST_F(ConversionMenuTest, APluginsOwnRefusalIsTheOnlyBoxShown)
{
    NecesitaShapelib();
    CrearProyectoActual("obra", {TIPO_PUNTOS});
    const std::string anterior = Ruta(TIPO_PUNTOS);
    const std::string texto = carpeta + "replanteo.txt";
    EscribirFichero(texto, "R1;1000,5;2000,25;50,125;ARQUETA\nR2;1005\n");
    const std::string textoNumero = carpeta + "numeros.txt";
    EscribirFichero(textoNumero, "R1;1000,5;2000,25;50,125;ARQUETA\nR2;0x10;2005;50;FAROLA\n");
    const std::string shape = carpeta + "arbolado";
    const std::string shapeNumero = carpeta + "cotas";
    for (const std::vector<std::string>& orden : std::vector<std::vector<std::string>>{
             {"shpcreate", shape, "point"},
             {"shpadd", shape, "100", "200"},
             {"dbfcreate", shape, "-s", "MARCA", "40"},
             {"dbfadd", shape, std::string(33, 'M')},
             {"shpcreate", shapeNumero, "point"},
             {"shpadd", shapeNumero, "100", "200"},
             {"dbfcreate", shapeNumero, "-s", "COTA", "10"},
             {"dbfadd", shapeNumero, "1,5"},
         })
        ASSERT_EQ(Ejecutar(orden), 0) << orden[0];
    const std::string xmlNumero = carpeta + "numeros.xml";
    EscribirFichero(xmlNumero, LandXML("<CrossSects><CrossSect sta=\"20\"><CrossSectSurf name=\"T\">\n"
                                       "<PntList2D>-5 710.25 5 nan</PntList2D></CrossSectSurf></CrossSect>"
                                       "</CrossSects>\n"));
    const std::string numero = " no es un número (cifras con punto decimal, entre -1000000000 y 1000000000)";
    const std::string xml = carpeta + "ronda.xml";
    EscribirFichero(xml, LandXML("<CrossSects><CrossSect sta=\"20\">\n<CrossSectSurf name=\"" + std::string(257, 'S') +
                                 "\"><PntList2D>-5 710.25 5 711</PntList2D></CrossSectSurf></CrossSect></CrossSects>\n"));
    const std::string nada = ". No se ha convertido nada.";
    struct Caso {
        const char* por;
        int tipo, formato;
        std::string origen, destino, aviso;
    };
    const Caso casos[] = {
        {"points from a text", TIPO_PUNTOS, 1, texto, carpeta + "obra/nuevo.pun",
         "Línea 2: no es un punto (nombre, X, Y, cota y códigos separados por tabuladores, puntos y comas, comas o "
         "blancos)" + nada},
        {"points from a shapefile", TIPO_PUNTOS, 0, shape + ".shp", carpeta + "obra/nuevo.pun",
         "Registro 1 del shapefile: la marca tiene 33 caracteres y el fichero de puntos admite 32" + nada},
        {"cross sections from LandXML", TIPO_TRANSVERSAL, 4, xml, carpeta + "obra/nuevo.tra",
         "Línea 6 del documento: el nombre de la superficie tiene 257 caracteres y el código de un punto de sección "
         "admite 256" + nada},
        {"points from a text, a number that is none", TIPO_PUNTOS, 1, textoNumero, carpeta + "obra/nuevo.pun",
         "Línea 2: la X \"0x10\"" + numero + nada},
        {"points from a shapefile, an elevation that is none", TIPO_PUNTOS, 0, shapeNumero + ".shp",
         carpeta + "obra/nuevo.pun", "Registro 1 del shapefile: la cota (campo COTA) \"1,5\"" + numero + nada},
        {"cross sections from LandXML, a number that is none", TIPO_TRANSVERSAL, 4, xmlNumero,
         carpeta + "obra/nuevo.tra", "Línea 6 del documento: un valor de PntList2D \"nan\"" + numero + nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const std::size_t antes = cuadros.Shown().size();
        const auto convertir = [&](DialogDriver& d) {
            Convertir(d, c.formato, c.origen, c.destino);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays for another source";
            AceptarTitulo(d);
        };
        if (c.tipo == TIPO_PUNTOS) {
            DesdeMenu(IMPORTAR, convertir);
        } else {
            CConvFichDlg dlg;
            dlg.TipoDatos = c.tipo;
            dialogos.Expect(IDD_CONV_FICH, convertir);
            dlg.DoModal();
            EXPECT_EQ(dlg.Resultado, 0);
            EXPECT_EQ(dlg.HayFicheroConvertido(), 0);
        }
        const std::vector<std::string> todos = Cuadros();
        EXPECT_EQ(std::vector<std::string>(todos.begin() + static_cast<long>(antes), todos.end()),
                  std::vector<std::string>{"error: " + platform::Cp1252ToUtf8(c.aviso)})
            << "one box, the plug-in's; no question about taking a file either";
        EXPECT_EQ(cuadros.Pending(), 0u);
        EXPECT_FALSE(platform::FileExists(c.destino));
        EXPECT_EQ(Ruta(TIPO_PUNTOS), anterior);
    }
}

TEST_F(ConversionMenuTest, AnImportedAlignmentBecomesTheProjectsAndIsListed)
{
    CrearProyectoActual("obra", {});
    const std::string xml = carpeta + "ronda.xml";
    EscribirFichero(xml, LandXML(TRAZADO));
    const std::string eje = carpeta + "obra/ronda.eje";
    std::vector<std::string> filas;
    dialogos.Expect(tabvix::IDD_REJILLA, [&](DialogDriver& d) {
        filas = d.Items(tabvix::IDC_LISTA);
        d.SaveScreen("importar_eje_listado");
        d.ClickCaptionButton(0);
    });
    DesdeAccion(ImportarEje, [&](DialogDriver& d) {
        Convertir(d, 3, xml, eje);
        cuadros.Answer(IDYES);
        AceptarTitulo(d);
    });
    EXPECT_THAT(Cuadros(), ElementsAre("information: " + Mensaje(0, 9, 144), "question: " + Mensaje(0, 9, 146)));
    EXPECT_EQ(Ruta(TIPO_EJE), eje);
    // Azimuths in gon from north: 50 along the diagonal of 100 sqrt(2) m,
    // then 100 due east for 100 m.
    EXPECT_EQ(filas, (std::vector<std::string>{"Recta|0.000|1000.000|2000.000|50.0000|0.000|0.000|141.421",
                                               "Recta|141.421|1100.000|2100.000|100.0000|0.000|0.000|100.000",
                                               "Recta|241.421|1200.000|2100.000|100.0000|0.000|0.000|0.000"}));
}

TEST_F(ConversionMenuTest, AnImportedVerticalAlignmentIsListedOnlyWhenItReplacesTheProjectsOwn)
{
    const std::string xml = carpeta + "ronda.xml";
    EscribirFichero(xml, LandXML(std::string(TRAZADO) + PERFIL));
    const struct {
        const char* porque;
        bool conRasante;
        int respuesta;
        bool listado;
    } casos[] = {
        {"a project without one takes it, unlisted", false, IDYES, false},
        {"it replaces the project's own, listed", true, IDYES, true},
        {"the user keeps the project's own", true, IDNO, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        CrearProyectoActual("obra", {});
        const std::string anterior = carpeta + "obra/obra.ras";
        if (c.conRasante) {
            EscribirFichero(anterior, "0.000 40.000 0.000 0.000 0.000\n100.000 41.000 0.000 0.000 0.000\n");
            AsignarRutaProyecto(anterior.c_str(), TIPO_RASANTE);
        }
        const std::string ras = carpeta + "obra/ronda.ras";
        std::vector<std::string> filas;
        const auto listados = [&] {
            return std::count(dialogos.Opened().begin(), dialogos.Opened().end(), tabvix::IDD_REJILLA);
        };
        const auto antes = listados();
        if (c.listado)
            dialogos.Expect(tabvix::IDD_REJILLA, [&](DialogDriver& d) {
                filas = d.Items(tabvix::IDC_LISTA);
                d.ClickCaptionButton(0);
            });
        DesdeAccion(ImportarRasante, [&](DialogDriver& d) {
            Convertir(d, 3, xml, ras);
            cuadros.Answer(c.respuesta);
            AceptarTitulo(d);
        });
        EXPECT_EQ(Ruta(TIPO_RASANTE), c.respuesta == IDYES ? ras : (c.conRasante ? anterior : ""));
        if (c.listado) {
            ASSERT_EQ(filas.size(), 3u);
            EXPECT_EQ(filas[1].substr(0, 15), "100.000|52.000|");
        }
        EXPECT_EQ(listados() - antes, c.listado ? 1 : 0);
    }
}

} // namespace
} // namespace ostrel::testing
