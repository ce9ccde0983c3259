// The codes library listing with its symbols, the symbol picker and the
// symbol fonts of the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CSelectorSimbolosDlg.h"
#include "datamgmt/FuentesSimbolos.h"
#include "platform/Fonts.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using Llamadas = std::vector<std::string>;
using ostrel::testing::DialogDriver;

namespace {

// Drives the codes listing through a scripted grid: Guion sets the user's steps, Mostrar plays
// them, and the calls the listing makes on the grid are recorded in tabvix for comparison. The
// script and any expected picker dialog must be in place before Mostrar, and GuardarFichero comes
// after it to show what reaches obra.bdc and obra.smb. The fixture moves the global program folder
// to the built program, whose symbol font the picker needs, and puts it back at the end.
struct Codigos : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;
    char programaAnterior[256];
    Codigos()
    {
        std::strcpy(programaAnterior, CarpetaPrograma);
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s/", ostrel::testing::BuiltProgramFolder().c_str());
        // The symbol fonts are registered once a run: an earlier test may have
        // registered those of another program folder, without the symbol font.
        DescargarFuentesSimbolos();
        // One symbol: the code, its character and its font. BORDE, the other code of the listing,
        // has none.
        Fichero("obra.smb", "ARBOL, T, Ostrel Simbolos\n");
    }
    ~Codigos() override { std::strcpy(CarpetaPrograma, programaAnterior); }

    Llamadas CeldasActualizadas()
    {
        Llamadas celdas;
        // Searching backwards from position 0 can match only at the start, so this keeps the calls
        // that begin with that name.
        for (const std::string& l : tabvix.Llamadas())
            if (l.rfind("ActualizarCelda", 0) == 0)
                celdas.push_back(l);
        return celdas;
    }
};

TEST_F(Codigos, ShowSequenceWithSymbols)
{
    CListadoCodigos listado;
    listado.Mostrar(0);
    // The keyboard state sent to the grid comes from the configuration, so the expected text is
    // built from the stored value.
    Configuracion_t c;
    CargarConfiguracion(&c);
    // The order counts as well as the calls. Two codes give NumDeFilas(3), one more than the rows
    // filled, which are numbered from 1.
    EXPECT_EQ(tabvix.Llamadas(),
              (Llamadas{"cargado", "Iniciar", "SetEtiqueta(CODIGOS_ET)",
                        "SetEstadoTeclado(" + std::to_string(c.MostrarTeclado) + ")", "SetEstadoTeclado(0)",
                        "ActivarBoton(5,S)", "CampoBusqueda(0)", "DeshabilitarEdicionMultiple(1)",
                        "Campos(Código;0;0;0;1;0;0;0;Tipo;1;0;0;1;1;1;1;Capa;0;0;0;1;0;1;0;Color;2;0;0;1;1;1;1;"
                        "Símbolo;0;0;0;0;1;1;1;)",
                        "NumDeFilas(3)", "NombreFichero(obra.bdc)", "RellenarCombos(1,Punto;Línea,3)",
                        "RellenarGrid(1,0,ARBOL,)", "RellenarGrid(1,1,Punto,)", "RellenarGrid(1,2,VEGETACION,)",
                        "RellenarGrid(1,3,0,)", "RellenarGrid(1,4,T,Ostrel Simbolos)", "RellenarGrid(2,0,BORDE,)",
                        "RellenarGrid(2,1,Línea,)", "RellenarGrid(2,2,BORDES,)", "RellenarGrid(2,3,3,)",
                        "RellenarGrid(2,4,,)", "MostrarGrid(0)", "descargado"}));
}

TEST_F(Codigos, CallbacksOnDefinitionsAndSymbols)
{
    CListadoCodigos listado;
    // A new code, typed as a line code, taking its name as its layer (the
    // library's reader needs one); the symbol's code deleted with it.
    tabvix.Guion("m;A;M|2|0|POZO;M|2|1|Línea;M|2|3|5;M|1|1|línea;B|0");
    listado.Mostrar(0);
    // The script counts rows from 0 and the grid's cells from 1, so row 2 is cell row 3. The added
    // row gets the type Punto and colour 0, and typing POZO in column 0 copies it to the layer in
    // column 2. The later changes of type and colour update no other cell.
    EXPECT_EQ(CeldasActualizadas(), (Llamadas{"ActualizarCelda(3,1,Punto,)", "ActualizarCelda(3,3,0,)",
                                              "ActualizarCelda(3,2,POZO,)"}));
    ASSERT_EQ(listado.GuardarFichero(), 1);
    // "línea" is not the line type's text exactly: BORDE became a point code.
    EXPECT_EQ(Contenido("obra.bdc"), "BORDE\t  1\tP\tBORDES\t  3\tx\t0.000\nPOZO\t  0\tL\tPOZO\t  5\t\t0.000\n");
    EXPECT_EQ(Contenido("obra.smb"), "");
}

TEST_F(Codigos, OnlyPointCodesTakeASymbol)
{
    CListadoCodigos listado;
    tabvix.Guion("E|1|0;E|0|1");
    listado.Mostrar(0);
    // Both attempts are refused with the same message and no picker opens, so no dialog is
    // expected here.
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 10, 24), LeeMensaje(0, 10, 24)}));
    EXPECT_TRUE(CeldasActualizadas().empty());
}

TEST_F(Codigos, SymbolPickedInThePicker)
{
    CListadoCodigos listado;
    dialogos.Expect(IDD_SELECTOR_SIMBOLOS, [](DialogDriver& d) {
        // The code's symbol preset: its font chosen, its character large.
        EXPECT_EQ(d.Items(IDC_SS_FUENTES)[static_cast<std::size_t>(d.Selected(IDC_SS_FUENTES))], "Ostrel Simbolos");
        EXPECT_EQ(d.Text(IDC_SS_MUESTRA), "T");
        EXPECT_EQ(d.Items(IDC_SS_GLIFOS).size(), 54u);
        // The glyph list starts at A and follows the character codes: T is 84 and A is 65, so T
        // stands at 19, and picking entry 2 gives C.
        EXPECT_EQ(d.Selected(IDC_SS_GLIFOS), 'T' - 'A');
        d.Select(IDC_SS_GLIFOS, 2);
        EXPECT_EQ(d.Text(IDC_SS_MUESTRA), "C");
        d.SaveScreen("selector_simbolos");
        ostrel::testing::AceptarTitulo(d);
    });
    tabvix.Guion("E|0|0");
    listado.Mostrar(0);
    // The symbol cell takes two values, the character and its font, and script row 0 is cell row
    // 1.
    EXPECT_EQ(CeldasActualizadas(), (Llamadas{"ActualizarCelda(1,4,C,Ostrel Simbolos)"}));
    // The grid sets the modified flag when a cell changes.
    listado.Modificado = 1;
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.smb"), "ARBOL, C, Ostrel Simbolos\n");
}

TEST_F(Codigos, TheNoFontEntryTakesTheSymbolAway)
{
    CListadoCodigos listado;
    dialogos.Expect(IDD_SELECTOR_SIMBOLOS, [](DialogDriver& d) {
        // The entry is found by its catalogue text. Choosing it empties the glyph list and the
        // sample, so accepting returns neither character nor font.
        d.Select(IDC_SS_FUENTES, LeeMensaje(0, 6, 144));
        EXPECT_TRUE(d.Items(IDC_SS_GLIFOS).empty());
        EXPECT_EQ(d.Text(IDC_SS_MUESTRA), "");
        ostrel::testing::AceptarTitulo(d);
    });
    // The last step marks the listing as modified, which the previous test does by hand; the file
    // is to be written after this change.
    tabvix.Guion("E|0|0;m");
    listado.Mostrar(0);
    EXPECT_EQ(CeldasActualizadas(), (Llamadas{"ActualizarCelda(1,4,,)"}));
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.smb"), "");
    // Only the symbol goes: the code itself is still the first of the library.
    EXPECT_EQ(Contenido("obra.bdc").substr(0, 6), "ARBOL\t");
}

TEST_F(Codigos, APresetFontNotInstalledShowsTheFirstOne)
{
    CSelectorSimbolosDlg selector;
    std::strcpy(selector.FuenteSimbolo, "No Instalada");
    std::strcpy(selector.Simbolo, "z");
    // With the preset font missing from the list, entry 0 is chosen and its first glyph, A, is
    // shown instead of the preset z.
    dialogos.Expect(IDD_SELECTOR_SIMBOLOS, [](DialogDriver& d) {
        EXPECT_EQ(d.Selected(IDC_SS_FUENTES), 0);
        EXPECT_EQ(d.Text(IDC_SS_MUESTRA), "A");
        EXPECT_EQ(d.Selected(IDC_SS_GLIFOS), 0);
        d.End(IDCANCEL);
    });
    selector.DoModal();
    // The A was only shown: cancelling must leave the caller's symbol as it was.
    EXPECT_STREQ(selector.Simbolo, "z");
}

TEST(FuentesSimbolos, RegisteredOncePerRun)
{
    // A plain test without the fixture, so it saves and restores the program folder itself.
    char anterior[256];
    std::strcpy(anterior, CarpetaPrograma);
    auto familias = [] { return ostrel::platform::OutlineFontFamilies(); };
    // Asks for the installed families on each call, so it sees what was registered or removed
    // since the last one.
    auto tiene = [&](const char* f) {
        const auto v = familias();
        return std::find(v.begin(), v.end(), f) != v.end();
    };
    // A folder without fonts: nothing registered, the flag set all the same.
    std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", ostrel::testing::PrivateFolder());
    // Unloading first gives a known start, since an earlier test may have left fonts registered.
    DescargarFuentesSimbolos();
    EXPECT_EQ(CargarFuentesSimbolos(), 1);
    EXPECT_EQ(FuentesSimbolosCargadas, 1);
    // Clears the flag that the empty folder left set; with it still set, the next load would
    // register nothing.
    DescargarFuentesSimbolos();
    EXPECT_EQ(FuentesSimbolosCargadas, 0);
    // The program folder's symbol font.
    std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s/", ostrel::testing::BuiltProgramFolder().c_str());
    EXPECT_EQ(CargarFuentesSimbolos(), 1);
    EXPECT_TRUE(tiene("Ostrel Simbolos"));
    EXPECT_EQ(DescargarFuentesSimbolos(), 1);
    EXPECT_FALSE(tiene("Ostrel Simbolos"));
    // Unloading again with nothing loaded also returns 1, so callers need not check the flag
    // first.
    EXPECT_EQ(DescargarFuentesSimbolos(), 1);
    std::strcpy(CarpetaPrograma, anterior);
}

} // namespace
