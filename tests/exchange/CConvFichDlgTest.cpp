// The file conversion dialog run with the harness against the recording
// plug-ins: the formats it offers, the file dialogs it opens, the action
// button that converts, and what an opener may take from it afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "exchange/CConvFichDlg.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/CarpetaLarga.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/modules/RegistroConversores.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using Llamadas = std::vector<std::string>;

std::string Comun9(int numero) { return U(LeeMensaje(0, 9, numero)); }

class CConvFichDlgTest : public EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
    }

    // Runs the dialog for the kind and direction with `guion`; its end code.
    INT_PTR Ejecutar(CConvFichDlg& dlg, int tipo, int direccion, DialogScript guion)
    {
        dlg.TipoDatos = tipo;
        dlg.Direccion = direccion;
        dialogos.Expect(IDD_CONV_FICH, std::move(guion));
        return dlg.DoModal();
    }

    // Both paths chosen through the browse buttons.
    void ElegirRutas(DialogDriver& d, const std::string& origen, const std::string& destino)
    {
        ficheros.Choose(origen);
        d.Click(IDC_CF_ELEGIR_ORIGEN);
        ficheros.Choose(destino);
        d.Click(IDC_CF_ELEGIR_DESTINO);
    }

    std::vector<std::string> Cuadros()
    {
        std::vector<std::string> textos;
        for (const ShownMessageBox& c : cuadros.Shown())
            textos.push_back(c.Kind() + ": " + c.Utf8());
        return textos;
    }

    RegistroConversores registro;
    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
    FileDialogQueue ficheros;
};

TEST_F(CConvFichDlgTest, ImportAndExportOfPointsOfferTheirFormatsUnderTheirTitles)
{
    struct Caso {
        int direccion;
        std::vector<std::string> formatos;
        int titulo, boton;
        const char* pantalla;
    };
    const Caso casos[] = {
        {CONVERSION_IMPORTAR, {Comun9(132), Comun9(133)}, 128, 147, "conversion_importar_puntos"},
        {CONVERSION_EXPORTAR, {Comun9(132), Comun9(134), Comun9(135), Comun9(136)}, 129, 148,
         "conversion_exportar_puntos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pantalla);
        CConvFichDlg dlg;
        Ejecutar(dlg, TIPO_PUNTOS, c.direccion, [&](DialogDriver& d) {
            EXPECT_EQ(U(dlg.Titulo()), Comun9(c.titulo));
            EXPECT_EQ(d.Items(IDC_CF_FORMATO), c.formatos);
            EXPECT_EQ(d.Selected(IDC_CF_FORMATO), 0);
            EXPECT_EQ(d.Text(IDC_CF_ETIQUETA_ORIGEN), Comun9(126));
            EXPECT_EQ(d.Text(IDC_CF_ETIQUETA_DESTINO), Comun9(127));
            EXPECT_EQ(d.Text(IDC_CF_CONVERTIR), Comun9(c.boton));
            EXPECT_EQ(d.Text(IDC_CF_ORIGEN), "");
            EXPECT_EQ(d.Text(IDC_CF_DESTINO), "");
            d.SaveScreen(c.pantalla);
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.Resultado, -1);
    }
}

TEST_F(CConvFichDlgTest, BrowsingAsksForTheForeignFormatAndTheProjectsKind)
{
    struct Caso {
        const char* por;
        int tipo, direccion, entrada;  // the entry chosen, by its place in the list
        std::string filtroOrigen, extensionOrigen, filtroDestino, extensionDestino;
    };
    const Caso casos[] = {
        {"points from a shapefile", TIPO_PUNTOS, CONVERSION_IMPORTAR, 0, "Puntos (*.shp) | *.shp||", "shp",
         "Puntos (*.pun) | *.pun||", "pun"},
        {"points from any text", TIPO_PUNTOS, CONVERSION_IMPORTAR, 1, "Puntos (*.*) | *.*||", "*",
         "Puntos (*.pun) | *.pun||", "pun"},
        {"points to a shapefile", TIPO_PUNTOS, CONVERSION_EXPORTAR, 0, U(LeeMensaje(0, 6, 110)), "pun",
         "Puntos (*.shp) | *.shp||", "shp"},
        {"points to a comma text", TIPO_PUNTOS, CONVERSION_EXPORTAR, 1, U(LeeMensaje(0, 6, 110)), "pun",
         "Puntos (*.*) | *.*||", "*"},
        {"an alignment from LandXML", TIPO_EJE, CONVERSION_IMPORTAR, 3, "Ejes (*.xml) | *.xml||", "xml",
         "Ejes (*.eje) | *.eje||", "eje"},
        {"a vertical alignment from Clip", TIPO_RASANTE, CONVERSION_IMPORTAR, 1, "Rasantes (*.alz) | *.alz||", "alz",
         "Rasantes (*.ras) | *.ras||", "ras"},
        {"cross sections from Clip TRV", TIPO_TRANSVERSAL, CONVERSION_IMPORTAR, 1, "Modificados (*.trv) | *.trv||",
         "trv", "Modificados (*.tra) | *.tra||", "tra"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        CConvFichDlg dlg;
        const std::size_t antes = ficheros.Shown().size();
        Ejecutar(dlg, c.tipo, c.direccion, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, c.entrada);
            ElegirRutas(d, "/obra/origen.x", "/obra/destino.y");
            EXPECT_EQ(d.Text(IDC_CF_ORIGEN), "/obra/origen.x");
            EXPECT_EQ(d.Text(IDC_CF_DESTINO), "/obra/destino.y");
            CancelarTitulo(d);
        });
        const auto vistos = ficheros.Shown();
        ASSERT_EQ(vistos.size(), antes + 2);
        EXPECT_TRUE(vistos[antes].open);
        EXPECT_EQ(U(vistos[antes].filter.c_str()), c.filtroOrigen);
        EXPECT_EQ(vistos[antes].default_extension, c.extensionOrigen);
        EXPECT_FALSE(vistos[antes + 1].open);
        EXPECT_EQ(vistos[antes + 1].filter, c.filtroDestino);
        EXPECT_EQ(vistos[antes + 1].default_extension, c.extensionDestino);
    }
    EXPECT_TRUE(registro.Llamadas().empty()) << "browsing converts nothing";
}

TEST_F(CConvFichDlgTest, TheActionButtonConvertsOnceBothPathsAreThereAndTheDialogStaysOpen)
{
    CConvFichDlg dlg;
    const INT_PTR fin = Ejecutar(dlg, TIPO_PUNTOS, CONVERSION_IMPORTAR, [&](DialogDriver& d) {
        d.Click(IDC_CF_CONVERTIR);
        ficheros.Choose("/obra/campo.shp");
        d.Click(IDC_CF_ELEGIR_ORIGEN);
        d.Click(IDC_CF_CONVERTIR);
        EXPECT_TRUE(registro.Llamadas().empty()) << "no target yet";
        EXPECT_EQ(dlg.Resultado, 0);

        ficheros.Choose("/obra/campo.pun");
        d.Click(IDC_CF_ELEGIR_DESTINO);
        cuadros.Answer(IDOK);
        d.Click(IDC_CF_CONVERTIR);
        EXPECT_EQ(registro.Llamadas(), (Llamadas{"cargado Plonkar",
                                                 "Plonkar ImportarPuntosDeArcView /obra/campo.shp /obra/campo.pun",
                                                 "descargado Plonkar"}));
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        d.SaveScreen("conversion_importar_puntos_convertido");
        AceptarTitulo(d);
    });
    EXPECT_EQ(fin, IDOK);
    EXPECT_THAT(Cuadros(), ElementsAre("information: " + Comun9(144)));
    EXPECT_EQ(dlg.Resultado, 1);
    EXPECT_STREQ(dlg.FicheroDestino, "/obra/campo.pun");
    EXPECT_EQ(dlg.HayFicheroConvertido(), 1);
}

TEST_F(CConvFichDlgTest, AFailedConversionSaysSoAndLeavesNothingToTake)
{
    struct Caso {
        const char* por;
        const char* carpeta;
        int respuesta;
        std::vector<std::string> cuadros;
    };
    const Caso casos[] = {
        {"the plug-in answers 0", "conversores", 0, {"error: " + Comun9(145)}},
        {"the export is missing", "conversores_vacios", 1, {"error: " + Comun9(145)}},
        {"the library is missing", "ninguno", 1, {"error: " + U(LeeMensaje(0, 8, 94)), "error: " + Comun9(145)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        RegistroConversores conversores(c.carpeta);
        conversores.Respuesta(c.respuesta);
        const std::size_t antes = cuadros.Shown().size();
        CConvFichDlg dlg;
        Ejecutar(dlg, TIPO_EJE, CONVERSION_IMPORTAR, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, 3);
            ElegirRutas(d, "/obra/eje.xml", "/obra/eje.eje");
            for (std::size_t i = 0; i < c.cuadros.size(); ++i)
                cuadros.Answer(IDOK);
            d.Click(IDC_CF_CONVERTIR);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            AceptarTitulo(d);
        });
        const std::vector<std::string> todos = Cuadros();
        EXPECT_EQ(std::vector<std::string>(todos.begin() + static_cast<long>(antes), todos.end()), c.cuadros);
        EXPECT_EQ(dlg.Resultado, 0);
        EXPECT_EQ(dlg.HayFicheroConvertido(), 0);
    }
}

TEST_F(CConvFichDlgTest, OnlyTheFileLastConvertedIsOfferedAfterAccepting)
{
    struct Caso {
        const char* por;
        std::function<void(DialogDriver&)> despues;  // after a successful conversion
        int convertido;
    };
    const Caso casos[] = {
        {"accepted at once", [](DialogDriver&) {}, 1},
        {"another format chosen: both paths emptied",
         [](DialogDriver& d) {
             d.Select(IDC_CF_FORMATO, 1);
             EXPECT_EQ(d.Text(IDC_CF_ORIGEN), "");
             EXPECT_EQ(d.Text(IDC_CF_DESTINO), "");
         },
         0},
        {"another target typed", [](DialogDriver& d) { d.SetText(IDC_CF_DESTINO, "/obra/otro.pun"); }, 0},
        {"the target's browse cancelled: the path emptied",
         [this](DialogDriver& d) {
             ficheros.Cancel();
             d.Click(IDC_CF_ELEGIR_DESTINO);
             EXPECT_EQ(d.Text(IDC_CF_DESTINO), "");
         },
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        CConvFichDlg dlg;
        Ejecutar(dlg, TIPO_PUNTOS, CONVERSION_IMPORTAR, [&](DialogDriver& d) {
            ElegirRutas(d, "/obra/campo.shp", "/obra/campo.pun");
            cuadros.Answer(IDOK);
            d.Click(IDC_CF_CONVERTIR);
            c.despues(d);
            AceptarTitulo(d);
        });
        EXPECT_EQ(dlg.Resultado, 1);
        EXPECT_EQ(dlg.HayFicheroConvertido(), c.convertido);
    }
}

TEST_F(CConvFichDlgTest, AcceptingConvertsNothing)
{
    CConvFichDlg dlg;
    const INT_PTR fin = Ejecutar(dlg, TIPO_PUNTOS, CONVERSION_EXPORTAR, [&](DialogDriver& d) {
        d.SetText(IDC_CF_ORIGEN, "/obra/campo.pun");
        d.SetText(IDC_CF_DESTINO, "/obra/campo.shp");
        AceptarTitulo(d);
    });
    EXPECT_EQ(fin, IDOK);
    EXPECT_TRUE(registro.Llamadas().empty());
    EXPECT_TRUE(cuadros.Shown().empty());
    EXPECT_EQ(dlg.Resultado, -1);
    EXPECT_STREQ(dlg.FicheroDestino, "/obra/campo.shp");
    EXPECT_EQ(dlg.HayFicheroConvertido(), 0);
}

TEST_F(CConvFichDlgTest, TypedPathsAreConverted)
{
    CConvFichDlg dlg;
    Ejecutar(dlg, TIPO_PUNTOS, CONVERSION_EXPORTAR, [&](DialogDriver& d) {
        d.Select(IDC_CF_FORMATO, 3);
        d.SetText(IDC_CF_ORIGEN, "/obra/campo.pun");
        d.SetText(IDC_CF_DESTINO, "/obra/campo.txt");
        cuadros.Answer(IDOK);
        d.Click(IDC_CF_CONVERTIR);
        d.SaveScreen("conversion_exportar_puntos_tabulador");
        CancelarTitulo(d);
    });
    EXPECT_EQ(registro.Llamadas(),
              (Llamadas{"cargado Solkan", "Solkan ExportaPuntosConTabulador /obra/campo.pun /obra/campo.txt",
                        "descargado Solkan"}));
}

// A name typed without a folder is a file of the current project's folder,
// in either field and either direction; a path with a folder is kept, a
// target without an extension takes the one its save dialog gives, and a
// shapefile is the ".shp" its converter reads, whatever extension it was
// given.
TEST_F(CConvFichDlgTest, NamesTypedWithoutAFolderAreTheProjectsFiles)
{
    CrearProyectoActual("obra", {TIPO_PUNTOS});
    const std::string obra = carpeta + "obra/";
    struct Caso {
        const char* por;
        int direccion, formato;
        std::string origen, destino;  // as typed
        std::string llamada;          // the export the plug-in saw
        std::string origenVisto, destinoVisto;
    };
    const Caso casos[] = {
        {"points imported from a text", CONVERSION_IMPORTAR, 1, "campo.txt", "nuevo.pun",
         "Solkan ImportarPuntos " + obra + "campo.txt " + obra + "nuevo.pun", obra + "campo.txt", obra + "nuevo.pun"},
        {"points exported to a shapefile named without its extension", CONVERSION_EXPORTAR, 0, "obra.pun", "entrega",
         "Plonkar ExportarPuntosToArcView " + obra + "obra.pun " + obra + "entrega.shp", obra + "obra.pun",
         obra + "entrega.shp"},
        {"points exported to any text: no extension is made up", CONVERSION_EXPORTAR, 1, "obra.pun", "lista",
         "Solkan ExportaPuntosConComas " + obra + "obra.pun " + obra + "lista", obra + "obra.pun", obra + "lista"},
        {"a source with its folder is kept; the points file takes its extension", CONVERSION_IMPORTAR, 1,
         "/campo/hoy.txt", "hoy", "Solkan ImportarPuntos /campo/hoy.txt " + obra + "hoy.pun", "/campo/hoy.txt",
         obra + "hoy.pun"},
        {"a shapefile named with another extension is read as its .shp", CONVERSION_IMPORTAR, 0, "campo.txt",
         "campo", "Plonkar ImportarPuntosDeArcView " + obra + "campo.shp " + obra + "campo.pun", obra + "campo.shp",
         obra + "campo.pun"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        RegistroConversores conversores;
        CConvFichDlg dlg;
        Ejecutar(dlg, TIPO_PUNTOS, c.direccion, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, c.formato);
            d.SetText(IDC_CF_ORIGEN, c.origen);
            d.SetText(IDC_CF_DESTINO, c.destino);
            cuadros.Answer(IDOK);
            d.Click(IDC_CF_CONVERTIR);
            EXPECT_EQ(d.Text(IDC_CF_ORIGEN), c.origenVisto) << "the field shows where the file is";
            EXPECT_EQ(d.Text(IDC_CF_DESTINO), c.destinoVisto);
            if (&c == &casos[0])
                d.SaveScreen("conversion_nombre_sin_carpeta");
            // Typed again without its folder, it is still the file converted.
            d.SetText(IDC_CF_DESTINO, c.destino);
            AceptarTitulo(d);
        });
        EXPECT_EQ(conversores.Llamadas(), (Llamadas{"cargado " + c.llamada.substr(0, c.llamada.find(' ')), c.llamada,
                                                    "descargado " + c.llamada.substr(0, c.llamada.find(' '))}));
        EXPECT_STREQ(dlg.FicheroDestino, c.destinoVisto.c_str()) << "what the opener takes";
        EXPECT_EQ(dlg.HayFicheroConvertido(), 1);
    }
}

// The project's points file given as the target: replaced only after the
// user agreed, whether the path was typed or chosen.
TEST_F(CConvFichDlgTest, AnExistingTargetIsReplacedOnlyAfterTheUserAgreed)
{
    const std::string carpeta = PrivateFolder();
    const std::string puntos = carpeta + "demo.pun";
    const std::string contenido = "1 0.000 0.000 0.000  \n2 10.000 0.000 0.000  \n";
    const std::string pregunta = "question: " + U(FormatearMensaje(0, 9, 249, puntos));
    const std::string hecho = "information: " + Comun9(144);
    struct Caso {
        const char* por;
        int direccion;
        std::function<void(DialogDriver&)> destino;  // how the target is given
        std::vector<int> respuestas;                   // to the boxes of the action, pressed twice
        std::vector<std::string> cuadros;
        int llamadas;                                  // conversions run
    };
    const auto teclear = [&](const std::string& ruta) { return [ruta](DialogDriver& d) { d.SetText(IDC_CF_DESTINO, ruta); }; };
    const auto elegir = [&](DialogDriver& d) {
        ficheros.Choose(puntos);
        d.Click(IDC_CF_ELEGIR_DESTINO);
    };
    // Its bare name is the project's file.
    std::strcpy(ProyectoActual, (carpeta + "demo.prj").c_str());
    std::string mayusculas = puntos;
    mayusculas.replace(mayusculas.size() - 8, 8, "DEMO.PUN");
    const Caso casos[] = {
        {"typed, No", CONVERSION_IMPORTAR, teclear(puntos), {IDNO, IDNO}, {pregunta, pregunta}, 0},
        {"typed, Yes: asked once, then it is the file converted", CONVERSION_IMPORTAR, teclear(puntos),
         {IDYES, IDOK, IDOK}, {pregunta, hecho, hecho}, 2},
        {"typed in other letters", CONVERSION_IMPORTAR, teclear(mayusculas), {IDNO, IDNO},
         {"question: " + U(FormatearMensaje(0, 9, 249, mayusculas)),
          "question: " + U(FormatearMensaje(0, 9, 249, mayusculas))},
         0},
        {"chosen with the save dialog, which asked", CONVERSION_IMPORTAR, elegir, {IDOK, IDOK}, {hecho, hecho}, 2},
        {"an export typed over it", CONVERSION_EXPORTAR, teclear(puntos), {IDNO, IDNO}, {pregunta, pregunta}, 0},
        {"typed without its folder", CONVERSION_IMPORTAR, teclear("demo.pun"), {IDNO, IDNO}, {pregunta, pregunta}, 0},
        {"typed without its folder, Yes", CONVERSION_IMPORTAR, teclear("demo.pun"), {IDYES, IDOK, IDOK},
         {pregunta, hecho, hecho}, 2},
        {"exported over it by its bare name", CONVERSION_EXPORTAR, teclear("demo.pun"), {IDNO, IDNO},
         {pregunta, pregunta}, 0},
        {"typed without its folder and extension", CONVERSION_IMPORTAR, teclear("demo"), {IDNO, IDNO},
         {pregunta, pregunta}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        platform::ReplaceFileContents(puntos, contenido);
        RegistroConversores conversores;
        const std::size_t antes = cuadros.Shown().size();
        CConvFichDlg dlg;
        Ejecutar(dlg, TIPO_PUNTOS, c.direccion, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, 1);
            d.SetText(IDC_CF_ORIGEN, carpeta + "seis.txt");
            c.destino(d);
            for (int r : c.respuestas)
                cuadros.Answer(r);
            d.Click(IDC_CF_CONVERTIR);
            d.Click(IDC_CF_CONVERTIR);
            AceptarTitulo(d);
        });
        const std::vector<ShownMessageBox> vistos = cuadros.Shown();
        std::vector<std::string> textos;
        for (std::size_t i = antes; i < vistos.size(); ++i) {
            textos.push_back(vistos[i].Kind() + ": " + vistos[i].Utf8());
            if (vistos[i].Kind() == "question") {
                EXPECT_EQ(vistos[i].defaultAnswer, IDNO) << "Return keeps the file";
            }
        }
        EXPECT_EQ(textos, c.cuadros);
        EXPECT_EQ(static_cast<int>(conversores.Llamadas().size()), 3 * c.llamadas) << "loaded, called, unloaded";
        if (c.llamadas == 0) {
            std::string ahora;
            platform::ReadFileContents(puntos, ahora);
            EXPECT_EQ(ahora, contenido) << "nothing written";
            EXPECT_EQ(dlg.Resultado, 0);
            EXPECT_EQ(dlg.HayFicheroConvertido(), 0) << "nothing for the project to take";
        }
    }
}

// The shapefile converter writes NAME.shp, .shx and .dbf, and removes an old
// NAME.cpg, whatever extension the target was given: the field shows the
// .shp, and the question before replacing is about the first of those files
// that exists. A text export writes the name as given.
TEST_F(CConvFichDlgTest, AShapefileTargetIsTheFilesItsConverterWrites)
{
    CrearProyectoActual("obra", {TIPO_PUNTOS});
    const std::string obra = carpeta + "obra/";
    const std::string antiguo = "de otra entrega";
    struct Caso {
        const char* por;
        int formato;                          // 0 shapefile, 1 text with commas
        std::string destino;                  // as typed, or chosen when `elegido`
        bool elegido;
        std::vector<std::string> existentes;  // in the project's folder
        std::string escrito;                  // shown, and handed to the plug-in
        std::string preguntado;               // the file asked about; empty: none
    };
    const std::vector<std::string> shapefile = {"entrega.shp", "entrega.shx", "entrega.dbf"};
    const Caso casos[] = {
        {"another extension typed, the shapefile there", 0, "entrega.txt", false, shapefile, obra + "entrega.shp",
         obra + "entrega.shp"},
        {"another extension typed, a text of that name there", 0, "entrega.txt", false, {"entrega.txt"},
         obra + "entrega.shp", ""},
        {"a name with a dot in it", 0, "entrega.v2", false, {}, obra + "entrega.shp", ""},
        {"a name ending in a dot", 0, "entrega.", false, {}, obra + "entrega.shp", ""},
        {"a folder with a dot in its name", 0, obra + "v1.2/entrega", false, {}, obra + "v1.2/entrega.shp", ""},
        {"only the table of another shapefile there", 0, "entrega.shp", false, {"entrega.dbf"},
         obra + "entrega.shp", obra + "entrega.dbf"},
        {"only an old code page file there", 0, "entrega", false, {"entrega.cpg"}, obra + "entrega.shp",
         obra + "entrega.cpg"},
        {"chosen over the shapefile: the save dialog asked", 0, obra + "entrega.shp", true, shapefile,
         obra + "entrega.shp", ""},
        {"chosen as a new name beside another table: the save dialog did not ask", 0, obra + "entrega.shp", true,
         {"entrega.dbf"}, obra + "entrega.shp", obra + "entrega.dbf"},
        {"a text export writes the name given", 1, "entrega.txt", false, shapefile, obra + "entrega.txt", ""},
        {"a text export over a file of its name", 1, "entrega.shp", false, shapefile, obra + "entrega.shp",
         obra + "entrega.shp"},
    };
    const std::string hecho = "information: " + Comun9(144);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        platform::CreateFolder(obra + "v1.2");
        for (const std::string& nombre : platform::ListFolder(obra, "entrega*"))
            platform::RemoveFile(obra + nombre);
        for (const std::string& nombre : c.existentes)
            platform::ReplaceFileContents(obra + nombre, antiguo);
        RegistroConversores conversores;
        const std::size_t antes = cuadros.Shown().size();
        std::string tras;  // the target shown after the first press
        CConvFichDlg dlg;
        Ejecutar(dlg, TIPO_PUNTOS, CONVERSION_EXPORTAR, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, c.formato);
            d.SetText(IDC_CF_ORIGEN, "obra.pun");
            if (c.elegido) {
                ficheros.Choose(c.destino);
                d.Click(IDC_CF_ELEGIR_DESTINO);
            } else {
                d.SetText(IDC_CF_DESTINO, c.destino);
            }
            // Asked: No keeps every file, then Yes converts.
            if (!c.preguntado.empty()) {
                cuadros.Answer(IDNO);
                d.Click(IDC_CF_CONVERTIR);
                tras = d.Text(IDC_CF_DESTINO);
                EXPECT_TRUE(conversores.Llamadas().empty()) << "No converts nothing";
                cuadros.Answer(IDYES);
            }
            cuadros.Answer(IDOK);
            d.Click(IDC_CF_CONVERTIR);
            if (c.preguntado.empty())
                tras = d.Text(IDC_CF_DESTINO);
            if (&c == &casos[0])
                d.SaveScreen("conversion_exportar_shapefile_otra_extension");
            CancelarTitulo(d);
        });
        EXPECT_EQ(tras, c.escrito) << "the field names the file written";
        std::vector<std::string> esperados;
        if (!c.preguntado.empty()) {
            const std::string pregunta = "question: " + U(FormatearMensaje(0, 9, 249, c.preguntado));
            esperados = {pregunta, pregunta};
        }
        esperados.push_back(hecho);
        const std::vector<std::string> todos = Cuadros();
        EXPECT_EQ(std::vector<std::string>(todos.begin() + static_cast<long>(antes), todos.end()), esperados);
        const char* plugin = c.formato == 0 ? "Plonkar" : "Solkan";
        const char* exportacion = c.formato == 0 ? "ExportarPuntosToArcView" : "ExportaPuntosConComas";
        EXPECT_EQ(conversores.Llamadas(),
                  (Llamadas{std::string("cargado ") + plugin,
                            std::string(plugin) + " " + exportacion + " " + obra + "obra.pun " + c.escrito,
                            std::string("descargado ") + plugin}));
    }
}

// A path longer than the program keeps (255 characters), typed or made so
// by the project's folder or the extension the target takes, is refused
// with its length before anything is asked or converted; the browse buttons
// refuse a longer choice the same way and leave the field empty.
TEST_F(CConvFichDlgTest, APathLongerThanTheProgramKeepsIsNotConverted)
{
    const std::string obra = CarpetaLarga(240);
    std::strcpy(ProyectoActual, (obra + "obra.prj").c_str());
    platform::ReplaceFileContents(obra + "e.csv", "de antes");
    const auto demasiado = [](const std::string& ruta) {
        return "error: " + U(FormatearMensaje(0, 5, 106, ruta, static_cast<int>(ruta.size()), 255));
    };
    const std::string larga = "/campo/" + std::string(245, 'x') + ".csv";  // 256
    struct Caso {
        const char* por;
        int formato;
        std::string origen, destino;  // typed; an empty target is chosen as `larga`
        std::vector<std::string> cuadros;
        int convertido;
    };
    const Caso casos[] = {
        {"a bare name that fits, over a file there", 1, "obra.pun", "e.csv",
         {"question: " + U(FormatearMensaje(0, 9, 249, obra + "e.csv")), "information: " + Comun9(144)}, 1},
        {"a bare name the project's folder makes too long", 1, "obra.pun", "entrega_de_obra.csv",
         {demasiado(obra + "entrega_de_obra.csv")}, 0},
        {"a shapefile name its extension makes too long", 0, "obra.pun", "entrega_de_obra",
         {demasiado(obra + "entrega_de_obra.shp")}, 0},
        {"a typed target", 1, "obra.pun", larga, {demasiado(larga)}, 0},
        {"a typed source", 1, larga, "e.csv", {demasiado(larga)}, 0},
        {"a target chosen with the save dialog", 1, "obra.pun", "", {demasiado(larga)}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        RegistroConversores conversores;
        const std::size_t antes = cuadros.Shown().size();
        CConvFichDlg dlg;
        Ejecutar(dlg, TIPO_PUNTOS, CONVERSION_EXPORTAR, [&](DialogDriver& d) {
            d.Select(IDC_CF_FORMATO, c.formato);
            d.SetText(IDC_CF_ORIGEN, c.origen);
            cuadros.Answer(c.convertido ? IDYES : IDOK);
            if (c.convertido)
                cuadros.Answer(IDOK);
            if (c.destino.empty()) {
                ficheros.Choose(larga);
                d.Click(IDC_CF_ELEGIR_DESTINO);
                EXPECT_EQ(d.Text(IDC_CF_DESTINO), "") << "nothing cut into the field";
            } else {
                d.SetText(IDC_CF_DESTINO, c.destino);
                d.Click(IDC_CF_CONVERTIR);
            }
            AceptarTitulo(d);
        });
        const std::vector<std::string> todos = Cuadros();
        EXPECT_EQ(std::vector<std::string>(todos.begin() + static_cast<long>(antes), todos.end()), c.cuadros);
        EXPECT_EQ(conversores.Llamadas().size(), c.convertido ? 3u : 0u);
        EXPECT_EQ(dlg.HayFicheroConvertido(), c.convertido);
        EXPECT_EQ(cuadros.Pending(), 0u);
    }
}

} // namespace
} // namespace ostrel::testing
