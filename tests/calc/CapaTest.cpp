// Layer records: their size in memory and in the surface file, names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "calc/Capa.h"
#include "platform/testing/TestEnvironment.h"

namespace {

// Checks a layer record in memory, under assignment and in a binary file. The file tests write
// records with Escribir, or raw bytes for a bad length, and read them back through Leer into an
// object that already holds values, so what a read leaves alone can be seen. Expectations within a
// test build on the state left by the lines before them.
TEST(Capa, NombreHasta31Caracteres)
{
    Capa c;
    EXPECT_EQ(c.Color(), 255);
    EXPECT_EQ(c.NombreVacio(), 1);
    c.FijarNombre("0123456789012345678901234567890123456789");
    EXPECT_EQ(c.LongitudNombre(), 31);
    EXPECT_EQ(std::string(c.Nombre()), "0123456789012345678901234567890");
    EXPECT_EQ(MismoNombreCapa(Capa("Ejes", 1), Capa("eJES", 7)), 1);
    // Equal colours do not make a match, and neither does a common start: Eje is a prefix of Ejes.
    EXPECT_EQ(MismoNombreCapa(Capa("Ejes", 1), Capa("Eje", 1)), 0);
}

TEST(Capa, AsignarNoCopiaLaReferencia)
{
    Capa origen("Curvas", 3);
    Capa destino;
    std::int32_t referencia = 42;  // as a raw record read from a file holds it
    // Bytes 4 to 7 of the record hold the reference. An assignment that copied the whole record
    // would replace the 42 placed there.
    std::memcpy(reinterpret_cast<char*>(&destino) + 4, &referencia, 4);
    destino = origen;
    EXPECT_EQ(destino.Referencia(), 42);
    EXPECT_EQ(destino.Color(), 3);
    CapaDXF dxf("Muros", 5);
    EXPECT_EQ(dxf.Visible(), 1);
    dxf.FijarVisible(0);
    CapaDXF otra;
    otra = dxf;
    EXPECT_EQ(otra.Visible(), 0);
    EXPECT_STREQ(otra.Nombre(), "Muros");
}

TEST(Capa, RegistroDelFicheroDeSuperficie)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "capas.bin";
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Capa().Escribir(f), 1);
    EXPECT_EQ(Capa("abc", 7).Escribir(f), 1);
    EXPECT_EQ(Capa("", 9).Escribir(f), 1);
    std::fclose(f);
    f = std::fopen(ruta.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    EXPECT_EQ(std::ftell(f), 4 + 12 + 4);  // an empty name is the single word 0
    std::fseek(f, 0, SEEK_SET);
    Capa leida("previa", 33);
    EXPECT_EQ(leida.Leer(f), 1);
    EXPECT_STREQ(leida.Nombre(), "");
    EXPECT_EQ(leida.Color(), 33);  // kept from the record read into
    EXPECT_EQ(leida.Leer(f), 1);
    EXPECT_STREQ(leida.Nombre(), "abc");
    EXPECT_EQ(leida.Color(), 7);
    EXPECT_EQ(leida.Leer(f), 1);
    // The record saved with colour 9 has an empty name, so its colour was not stored and the 7
    // read with abc stays.
    EXPECT_EQ(leida.Color(), 7);
    EXPECT_EQ(leida.Leer(f), 0);  // end of file
    std::fclose(f);
}

TEST(Capa, LongitudDeNombreImposibleSeRechaza)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "mala.bin";
    // For 32, one past the longest name, the 64 bytes that follow would be enough to read, so the
    // refusal must come from the length itself.
    for (std::int32_t n : {32, 1000000, -5}) {
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        std::fwrite(&n, 4, 1, f);
        const char relleno[64] = "nombre";
        std::fwrite(relleno, 1, sizeof relleno, f);
        std::fclose(f);
        f = std::fopen(ruta.c_str(), "rb");
        Capa c("intacta", 4);
        EXPECT_EQ(c.Leer(f), 0) << n;
        EXPECT_STREQ(c.Nombre(), "intacta");
        std::fclose(f);
    }
}

} // namespace
