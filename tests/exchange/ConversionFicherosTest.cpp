// The formats the conversion offers and the plug-in export each one runs,
// for every data kind, direction and entry, against the recording
// plug-ins: which library is loaded, which export it is asked for, with
// which paths, and that it is unloaded right after.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "data/TiposFicheroDatos.h"
#include "exchange/CConversores.h"
#include "exchange/ConversionFicheros.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/modules/RegistroConversores.h"

using ostrel::testing::RegistroConversores;
using ::testing::ElementsAre;
using Llamadas = std::vector<std::string>;

namespace {

// A single table drives the first two tests: one compares its rows with the lists
// FormatosConversion returns, the other hands each row's entry text to ConvertirFichero and checks
// what the recording plug-ins logged. The remaining tests make fixed calls for text matching,
// return values, missing plug-ins and the wrapper classes. A RegistroConversores must exist before
// a conversion runs, and reading its Llamadas() also empties it, so each check sees just the calls
// made since the previous read.
struct Caso {
    int tipo;
    int direccion;
    // Not unique across kinds: 137 appears under axis, grade and section rows with different
    // exports, so an entry picks an export only together with its kind and direction.
    int entrada;              // COMUN 9/entrada
    // Checked only against the format lists; the conversion test passes paths ending in .x and .y,
    // so the choice of export cannot depend on it.
    const char* extension;    // of the foreign file
    const char* libreria;     // nullptr: nothing is called
    // Null whenever libreria is null, so it may be read only after that has been ruled out.
    const char* exportacion;
};

// One row per entry of every format list, in list order.
const Caso CASOS[] = {
    {TIPO_PUNTOS, CONVERSION_IMPORTAR, 132, "shp", "Plonkar", "ImportarPuntosDeArcView"},
    {TIPO_PUNTOS, CONVERSION_IMPORTAR, 133, "*", "Solkan", "ImportarPuntos"},
    {TIPO_PUNTOS, CONVERSION_EXPORTAR, 132, "shp", "Plonkar", "ExportarPuntosToArcView"},
    {TIPO_PUNTOS, CONVERSION_EXPORTAR, 134, "*", "Solkan", "ExportaPuntosConComas"},
    {TIPO_PUNTOS, CONVERSION_EXPORTAR, 135, "*", "Solkan", "ExportaPuntosConEspacios"},
    {TIPO_PUNTOS, CONVERSION_EXPORTAR, 136, "*", "Solkan", "ExportaPuntosConTabulador"},
    {TIPO_EJE, CONVERSION_IMPORTAR, 137, "asc", "Tundrel", "ImportarEjeDeInroads"},
    {TIPO_EJE, CONVERSION_IMPORTAR, 138, "plt", "Brisel", "ImportarEjeDeClipPLT"},
    {TIPO_EJE, CONVERSION_IMPORTAR, 139, "ali", "Vaskor", "ImportarEjeDeIspolAli"},
    {TIPO_EJE, CONVERSION_IMPORTAR, 140, "xml", "Merdix", "ImportarEjeDeLandXML"},
    {TIPO_RASANTE, CONVERSION_IMPORTAR, 137, "asc", "Tundrel", "ImportarRasDeInroads"},
    {TIPO_RASANTE, CONVERSION_IMPORTAR, 138, "alz", "Brisel", "ImportarRasDeClipALZ"},
    {TIPO_RASANTE, CONVERSION_IMPORTAR, 139, "lsr", "Vaskor", "ImportarRasDeIspolLsr"},
    {TIPO_RASANTE, CONVERSION_IMPORTAR, 140, "xml", "Merdix", "ImportarRasDeLandXML"},
    {TIPO_TRANSVERSAL, CONVERSION_IMPORTAR, 137, "soe", "Tundrel", "ImportarTraDeInroads"},
    {TIPO_TRANSVERSAL, CONVERSION_IMPORTAR, 141, "trv", "Brisel", "ImportarTraDeClipTRV"},
    {TIPO_TRANSVERSAL, CONVERSION_IMPORTAR, 142, "txt", "Brisel", "ImportarTraDeClipPRNPlataforma"},
    {TIPO_TRANSVERSAL, CONVERSION_IMPORTAR, 143, "txt", "Brisel", "ImportarTraDeClipPRNSubrasante"},
    {TIPO_TRANSVERSAL, CONVERSION_IMPORTAR, 140, "xml", "Merdix", "ImportarTraDeLandXML"},
    // Cross sections list the same formats, but no export converts them.
    {TIPO_TRANSVERSALES, CONVERSION_IMPORTAR, 137, "soe", nullptr, nullptr},
    {TIPO_TRANSVERSALES, CONVERSION_IMPORTAR, 141, "trv", nullptr, nullptr},
    {TIPO_TRANSVERSALES, CONVERSION_IMPORTAR, 142, "txt", nullptr, nullptr},
    {TIPO_TRANSVERSALES, CONVERSION_IMPORTAR, 143, "txt", nullptr, nullptr},
    {TIPO_TRANSVERSALES, CONVERSION_IMPORTAR, 140, "xml", nullptr, nullptr},
};

// GoogleTest builds a new fixture for each test, so every test starts with no recorded boxes.
struct Conversion : ::testing::Test {
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
};

TEST_F(Conversion, EachKindAndDirectionListsItsFormatsInOrder)
{
    // Holds each kind and direction pair found in CASOS. A row with a new pair needs adding here
    // too, or its list goes unchecked.
    const std::pair<int, int> listas[] = {
        {TIPO_PUNTOS, CONVERSION_IMPORTAR}, {TIPO_PUNTOS, CONVERSION_EXPORTAR},       {TIPO_EJE, CONVERSION_IMPORTAR},
        {TIPO_RASANTE, CONVERSION_IMPORTAR}, {TIPO_TRANSVERSAL, CONVERSION_IMPORTAR}, {TIPO_TRANSVERSALES, CONVERSION_IMPORTAR},
    };
    for (const auto& [tipo, direccion] : listas) {
        SCOPED_TRACE("kind " + std::to_string(tipo) + " direction " + std::to_string(direccion));
        std::vector<std::pair<int, std::string>> esperados, listados;
        // Filtering keeps the table's order, and comparing vectors checks order and length as well
        // as content: exporting points must give 132 "shp", then 134, 135 and 136, each with "*".
        for (const Caso& c : CASOS)
            if (c.tipo == tipo && c.direccion == direccion)
                esperados.emplace_back(c.entrada, c.extension);
        const FormatoConversion* formatos = nullptr;
        const int n = FormatosConversion(tipo, direccion, &formatos);
        for (int i = 0; i < n; ++i)
            listados.emplace_back(formatos[i].numero, formatos[i].extension);
        EXPECT_EQ(listados, esperados);
    }
    // A kind without formats is reported by a count of zero.
    const FormatoConversion* ninguno = nullptr;
    EXPECT_EQ(FormatosConversion(TIPO_BASES, CONVERSION_IMPORTAR, &ninguno), 0);
}

TEST_F(Conversion, EachEntryLoadsItsPluginJustForItsExport)
{
    RegistroConversores registro;
    for (const Caso& c : CASOS) {
        // The conversion is chosen by the entry's text, not its number, so the number is first
        // turned into text.
        const std::string entrada = LeeMensaje(0, 9, c.entrada);
        SCOPED_TRACE(entrada + " for kind " + std::to_string(c.tipo) + " direction " + std::to_string(c.direccion));
        const int resultado = ConvertirFichero(entrada.c_str(), c.tipo, c.direccion, "/obra/origen.x", "/obra/destino.y");
        if (c.libreria == nullptr) {
            EXPECT_EQ(resultado, 0);
            EXPECT_TRUE(registro.Llamadas().empty()) << "no plug-in is loaded";
            // Leaves before the expected log is built, which would otherwise use the row's null
            // strings.
            continue;
        }
        EXPECT_EQ(resultado, 1);
        const std::string libreria = c.libreria;
        // The first row must log "cargado Plonkar", then "Plonkar ImportarPuntosDeArcView
        // /obra/origen.x /obra/destino.y", then "descargado Plonkar". The exact match also rules
        // out a second load or another library.
        EXPECT_EQ(registro.Llamadas(),
                  (Llamadas{"cargado " + libreria, libreria + " " + c.exportacion + " /obra/origen.x /obra/destino.y",
                            "descargado " + libreria}));
    }
    // Covers the rows without an export too: they answer 0 without a message box.
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(Conversion, TheEntryTextComparesWithoutCaseAndAnUnknownOneCallsNothing)
{
    RegistroConversores registro;
    EXPECT_EQ(ConvertirFichero("LANDXML", TIPO_EJE, CONVERSION_IMPORTAR, "a.xml", "b.eje"), 1);
    EXPECT_EQ(registro.Llamadas(),
              (Llamadas{"cargado Merdix", "Merdix ImportarEjeDeLandXML a.xml b.eje", "descargado Merdix"}));
    EXPECT_EQ(ConvertirFichero("Otro formato", TIPO_EJE, CONVERSION_IMPORTAR, "a.xml", "b.eje"), 0);
    EXPECT_EQ(ConvertirFichero(LeeMensaje(0, 9, 132), TIPO_EJE, CONVERSION_IMPORTAR, "a.shp", "b.eje"), 0)
        << "a points format under another kind";
    // One check serves both refused calls, because the read above emptied the log.
    EXPECT_TRUE(registro.Llamadas().empty());
}

TEST_F(Conversion, TheExportsAnswerIsTheResult)
{
    RegistroConversores registro;
    for (int respuesta : {0, 1, 7}) {
        // Sets what the recorded export returns; 7 has to come back as 7, not reduced to 1.
        registro.Respuesta(respuesta);
        EXPECT_EQ(ConvertirFichero(LeeMensaje(0, 9, 133), TIPO_PUNTOS, CONVERSION_IMPORTAR, "a.txt", "b.pun"),
                  respuesta);
    }
    // A plug-in's own non-zero answer says converted, whatever its value: it
    // never passes for a refusal the plug-in has told the user of.
    registro.Respuesta(CONVERSION_RECHAZADA_AVISADA);
    EXPECT_EQ(ConvertirFichero(LeeMensaje(0, 9, 133), TIPO_PUNTOS, CONVERSION_IMPORTAR, "a.txt", "b.pun"), 1);
}

TEST_F(Conversion, AMissingLibraryOrExportAnswersZero)
{
    {
        // Each registry lives in its own block, so the first is gone before the second sets up a
        // different plug-in folder.
        RegistroConversores registro("ninguno");
        EXPECT_EQ(ConvertirFichero(LeeMensaje(0, 9, 140), TIPO_RASANTE, CONVERSION_IMPORTAR, "a.xml", "b.ras"), 0);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 8, 94))) << "one box, when the library is loaded";
    }
    // The recorder belongs to the fixture and outlives both blocks, so the first box must be
    // dropped for the later emptiness check to hold.
    cuadros.shown.clear();
    {
        RegistroConversores registro("conversores_vacios");
        EXPECT_EQ(ConvertirFichero(LeeMensaje(0, 9, 140), TIPO_RASANTE, CONVERSION_IMPORTAR, "a.xml", "b.ras"), 0);
        // The library loads but lacks the export: it is still unloaded, and the failure shows only
        // in the result.
        EXPECT_EQ(registro.Llamadas(), (Llamadas{"cargado Merdix", "descargado Merdix"}));
        EXPECT_TRUE(cuadros.Texts().empty());
    }
}

TEST_F(Conversion, EveryWrapperCallsTheExportOfItsOwnName)
{
    RegistroConversores registro;
    {
        // These three exports appear in no CASOS row, so they are called directly through their
        // wrappers. The inner block ends before the log is read because the wrappers unload on
        // destruction, in reverse order of declaration: Merdix, Vaskor, Brisel.
        CConversorBrisel brisel;
        EXPECT_EQ(brisel.ImportarPerDeClip("a", "b"), 1);
        CConversorVaskor vaskor;
        EXPECT_EQ(vaskor.ImportarPerDeISpol("a", "b"), 1);
        CConversorMerdix merdix;
        EXPECT_EQ(merdix.ImportarSupDeLandXML("a", "b"), 1);
    }
    EXPECT_EQ(registro.Llamadas(),
              (Llamadas{"cargado Brisel", "Brisel ImportarPerDeClip a b", "cargado Vaskor",
                        "Vaskor ImportarPerDeISpol a b", "cargado Merdix", "Merdix ImportarSupDeLandXML a b",
                        "descargado Merdix", "descargado Vaskor", "descargado Brisel"}));
}

} // namespace
