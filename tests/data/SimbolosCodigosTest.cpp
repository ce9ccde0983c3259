// Symbols of points and bases from the symbols file beside the codes library,
// with the library layer of the code that gave them; and the three line
// suffix tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "data/SimbolosCodigos.h"
#include "tests/app/Catalogos.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

// Gives each test a default configuration written against its own simbolos.ini, and empties the
// global path afterwards so that the next test does not inherit it. The catalogues are a member,
// so they are built before the constructor's body runs and outlast the destructor's body.
struct SimbolosCodigos : ::testing::Test {
    SimbolosCodigos()
    {
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%s", Crear("simbolos.ini", "").c_str());
        CrearConfiguracionPorDefecto();
    }
    ~SimbolosCodigos() override { RutaConfiguracion[0] = '\0'; }

    ostrel::testing::CatalogosDelPrograma catalogos;
};

// Each text goes through all three tests, so a row also proves that the other two suffixes are not
// reported for it.
TEST_F(SimbolosCodigos, LineSuffixTests)
{
    const struct {
        const char* texto;
        int inicio, fin, cierre;
        const char* por;
    } casos[] = {
        {"BORDE I", 1, 0, 0, "a blank and the start letter"},
        {"BORDE F  ", 0, 1, 0, "trailing blanks are trimmed"},
        {"BORDE C", 0, 0, 1, "close"},
        {"BORDE\tI", 0, 0, 0, "a tab is not the blank"},
        {"BORDE i", 0, 0, 0, "the letter's case counts"},
        {"BORDEI", 0, 0, 0, "no blank before the letter"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TieneSufijoInicio(c.texto), c.inicio) << c.por;
        EXPECT_EQ(TieneSufijoFin(c.texto), c.fin) << c.por;
        EXPECT_EQ(TieneSufijoCierre(c.texto), c.cierre) << c.por;
    }
}

TEST_F(SimbolosCodigos, TheLastCodeWithASymbolGivesSymbolAndLayer)
{
    // The symbols file lies beside the library, in the same folder.
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string biblioteca = carpeta + "obra.bdc";
    ostrel::platform::ReplaceFileContents(biblioteca,
                                          "ARBOL 2 P VEGETACION 3 a\nPOZO 3 P POZOS 5 p\nBORDE 1 L BORDES 1 b\n");
    // The two lines differ on purpose: the blanks around "C" must be trimmed, and the lower-case
    // "pozo" must still match the library's POZO. BORDE has no line here, so it is a code the
    // library knows but without a symbol.
    ostrel::platform::ReplaceFileContents(carpeta + "obra.smb", "ARBOL, C , Ostrel Simbolos\npozo,K,Ostrel Simbolos\n");
    Vector<Pun_t> puntos(128);
    // The lists cover one code, two codes that both have symbols, a code without one, no code at
    // all, and a code without a symbol ahead of one that has it.
    const char* codigos[] = {"ARBOL", "ARBOL, POZO", "BORDE I", "", "BORDE,ARBOL"};
    for (const char* c : codigos) {
        Pun_t p{};
        std::strcpy(p.codigo, c);
        puntos.Anadir(p);
    }
    Vector<codigo_t> capas(128);
    AsignarSimbolosPuntos(puntos, biblioteca.c_str(), capas);
    // Stops the test here on a wrong count, since the loop below indexes five entries.
    ASSERT_EQ(capas.NumElementos(), 5) << "one layer entry per point";
    const struct {
        const char* simbolo;
        const char* capa;
    } esperados[] = {
        {"C", "VEGETACION"}, {"K", "POZOS"}, {"", "BORDE I"}, {"", ""}, {"C", "VEGETACION"},
    };
    // For "ARBOL, POZO" both codes have a symbol and the later one decides, giving K and POZOS;
    // for "BORDE,ARBOL" the result is C and VEGETACION.
    for (int i = 0; i < 5; i++) {
        EXPECT_STREQ(puntos[i].simbolo, esperados[i].simbolo) << i;
        EXPECT_STREQ(capas[i].texto, esperados[i].capa) << i << ": a point without a symbol keeps its code list";
    }
    EXPECT_STREQ(puntos[0].atributoSimbolo, "Ostrel Simbolos");

    Vector<Bse_t> bases(128);
    Bse_t b{};
    std::strcpy(b.texto, "POZO");
    bases.Anadir(b);
    // capas still holds the five entries of the points. Its first one goes from VEGETACION to
    // POZOS, so the call replaces old entries and does not append to them.
    AsignarSimbolosBases(bases, biblioteca.c_str(), capas);
    EXPECT_STREQ(bases[0].simbolo, "K") << "a base's text is its code list";
    EXPECT_STREQ(capas[0].texto, "POZOS");

    const std::string sinSimbolos = Crear("otra.bdc", "ARBOL 2 P VEGETACION 3 a\n");
    // The layers left by the bases must go too: an empty vector tells the caller that nothing was
    // assigned.
    AsignarSimbolosPuntos(puntos, sinSimbolos.c_str(), capas);
    EXPECT_EQ(capas.NumElementos(), 0) << "no symbols file: nothing assigned, no layers";
}

// One point: the symbol of the last of its codes that has one, and that code
// (not the library's layer) as the answer; a point stored again loses the
// symbol its code no longer gives.
TEST_F(SimbolosCodigos, OnePointGetsItsSymbolAndTheCodeThatGaveIt)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string biblioteca = carpeta + "obra.bdc";
    ostrel::platform::ReplaceFileContents(biblioteca,
                                          "ARBOL 2 P VEGETACION 3 a\nPOZO 3 P POZOS 5 p\nBORDE 1 L BORDES 1 b\n");
    ostrel::platform::ReplaceFileContents(carpeta + "obra.smb", "ARBOL, C , Ostrel Simbolos\npozo,K,Ostrel Simbolos\n");
    const struct {
        const char* codigo;
        const char* simbolo;
        const char* asignado;
        const char* por;
    } casos[] = {
        {"ARBOL", "C", "ARBOL", "a code with a symbol"},
        {"ARBOL, POZO", "K", "POZO", "the last code with a symbol wins, as the point wrote it"},
        {"BORDE I", "", "", "a code without a symbol"},
        {"", "", "", "no code"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        Pun_t p{};
        std::strcpy(p.codigo, c.codigo);
        // The old symbol and attribute are planted so that the rows without a symbol show them
        // being cleared, not merely left empty.
        std::strcpy(p.simbolo, "X");
        std::strcpy(p.atributoSimbolo, "viejo");
        char asignado[256] = "sin tocar";
        // For "ARBOL, POZO" the answer is "POZO", spelt as in the point, neither "pozo" from the
        // symbols file nor the layer "POZOS".
        AsignarSimboloPunto(p, biblioteca.c_str(), asignado);
        EXPECT_STREQ(p.simbolo, c.simbolo);
        // Symbol and attribute go together: both are filled or both are empty.
        EXPECT_STREQ(p.atributoSimbolo, c.simbolo[0] != '\0' ? "Ostrel Simbolos" : "");
        EXPECT_STREQ(asignado, c.asignado);
    }
    Pun_t p{};
    std::strcpy(p.codigo, "ARBOL");
    // Left without a value on purpose: the last check holds only if the call writes an empty
    // answer even when it finds no symbols file.
    char asignado[256];
    AsignarSimboloPunto(p, Crear("otra.bdc", "ARBOL 2 P VEGETACION 3 a\n").c_str(), asignado);
    EXPECT_STREQ(p.simbolo, "") << "no symbols file: no symbol";
    EXPECT_STREQ(asignado, "");
}

} // namespace
