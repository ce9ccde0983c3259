// Elevation and chainage texts of the road stake-outs, with the program's
// own catalogues.
#include <gtest/gtest.h>

#include <string>

#include "roadwork/TextosCota.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

// Checks the elevation and chainage lines by letting the functions write into fixed buffers and
// comparing the characters. SetUp loads the catalogues first, because the expected words, such as
// "Sin datos", come from them. The buffers are reused from call to call, so a check has to follow
// its own call directly.
class TextosCota : public ::testing::Test {
protected:
    void SetUp() override { prueba::CargarCatalogos(); }
    char texto[LONGITUD_TEXTO_GUIA] = "";
    char texto2[LONGITUD_TEXTO_GUIA] = "";
};

TEST_F(TextosCota, ValuesAndMissingValues)
{
    TextoCota(texto, 101.2345);
    EXPECT_STREQ(texto, "Z 101.234");
    TextoCotaDiferencia(texto, 101.2345, SIN_VALOR, "(T)");
    EXPECT_STREQ(texto, "Z 101.23");
    // The difference is design minus measured: 100.7 - 101.2 = -0.50, negative when the ground is
    // too high.
    TextoCotaDiferencia(texto, 101.2, 100.7, "(T)");
    EXPECT_STREQ(texto, "Z 101.20  dZ(T) -0.50");
    TextoPk(texto, 120);
    EXPECT_STREQ(texto, "PK 120.000");
    TextoPk(texto, SIN_VALOR);
    EXPECT_STREQ(texto, "Sin datos");
    TextoPkDesplazamiento(texto, 120, -3.5);
    EXPECT_STREQ(texto, "PK 120.000  Desp. -3.500");
    TextoPkDesplazamiento(texto, SIN_VALOR, -3.5);
    EXPECT_STREQ(texto, "Sin datos");
    TextoValorGuia(texto, 0.256);
    EXPECT_STREQ(texto, "Valor 0.26");
}

TEST_F(TextosCota, ComparisonOfMeasuredAndDesignElevation)
{
    struct {
        const char* por;
        double z, zd, tolerancia;
        const char* texto1;
        // The first text gives the signed difference, the second the work to do with its size
        // unsigned: 100.0 - 100.3 is "dZ -0.300" and "Rebajar 0.300".
        const char* texto2;
        int dentro;
    } casos[] = {
        {"nothing measured", SIN_VALOR, 100, 0.02, "Z *  dZ *", "Z *  dZ *", 0},
        {"no design", 100.5, SIN_VALOR, 0.02, "Z 100.500  dZ *", "Z 100.500  dZ *", 0},
        {"design above: fill", 100.0, 100.25, 0.02, "Z 100.000  dZ 0.250", "Z 100.000  Rellenar 0.250", 0},
        {"design below: cut", 100.3, 100.0, 0.02, "Z 100.300  dZ -0.300", "Z 100.300  Rebajar 0.300", 0},
        {"within the tolerance", 100.01, 100.0, 0.02, "Z 100.010  dZ -0.010", "Z 100.010  Cota OK", 1},
        {"equal with zero tolerance is not within", 100.0, 100.0, 0.0, "Z 100.000  dZ 0.000",
         "Z 100.000  Rebajar 0.000", 0},
    };
    for (const auto& c : casos) {
        // The flag starts at -1, so a call that leaves it unwritten fails against 0 and 1 alike.
        int dentro = -1;
        TextoComparacionCota(texto, texto2, c.z, c.zd, c.tolerancia, &dentro);
        EXPECT_STREQ(texto, c.texto1) << c.por;
        EXPECT_STREQ(texto2, c.texto2) << c.por;
        EXPECT_EQ(dentro, c.dentro) << c.por;
    }
}

} // namespace
