/*
 * Writes two names to a text file, reads them back, and checks which message is shown when the
 * file or its path is no good. The program's own catalogues stay loaded through each test, because
 * the expected texts are looked up with LeeMensaje.
 */
#include "app/ConfiguracionNombres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"

namespace {

using namespace ostrel::testing;

TEST(ConfiguracionNombres, WrittenNamesReadBack)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
    ConfiguracionNombres nombres;
    EXPECT_STREQ(nombres.nombre1, "Ninguno");
    std::strcpy(nombres.ruta, (std::string(PrivateFolder()) + "nombres.txt").c_str());
    std::strcpy(nombres.nombre1, "Norte");
    std::strcpy(nombres.nombre2, "Sur");
    ASSERT_EQ(nombres.Escribir(), 1);
    EXPECT_EQ(LeerFichero(nombres.ruta), "Norte,Sur,\n");
    ConfiguracionNombres leidos;
    std::strcpy(leidos.ruta, nombres.ruta);
    ASSERT_EQ(leidos.Leer(), 1);
    EXPECT_STREQ(leidos.nombre1, "Norte");
    EXPECT_STREQ(leidos.nombre2, "Sur");
    EXPECT_TRUE(cajas.shown.empty());
}

TEST(ConfiguracionNombres, BadFilesAreReported)
{
    CatalogosDelPrograma catalogos;
    // A text without a line end is reported like a missing file and leaves the default name. A
    // line without a comma fails later, at the second name, when the first has already taken the
    // whole line, newline included.
    struct Caso {
        const char* contenido;  // null: no file
        int catalogo, grupo, numero;
        const char* nombre1;
    } casos[] = {
        {nullptr, 2, 9, 10, "Ninguno"},
        {"Norte,Sur", 2, 9, 10, "Ninguno"},
        {"Norte\n", 2, 9, 12, "Norte\n"},
    };
    for (const auto& c : casos) {
        MessageBoxRecorder cajas;
        ConfiguracionNombres nombres;
        std::strcpy(nombres.ruta, (std::string(PrivateFolder()) + "nombres.txt").c_str());
        if (c.contenido)
            EscribirFichero(nombres.ruta, c.contenido);
        EXPECT_EQ(nombres.Leer(), 0);
        EXPECT_STREQ(nombres.nombre1, c.nombre1);
        EXPECT_THAT(cajas.Texts(), ::testing::ElementsAre(std::string(LeeMensaje(c.catalogo, c.grupo, c.numero))));
    }
    MessageBoxRecorder cajas;
    // The path is left as constructed, so writing fails with a message of its own.
    ConfiguracionNombres sinRuta;
    EXPECT_EQ(sinRuta.Escribir(), 0);
    EXPECT_THAT(cajas.Texts(), ::testing::ElementsAre(std::string(LeeMensaje(2, 9, 13))));
}

} // namespace
