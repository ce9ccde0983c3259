// Superelevation file: rows, the legacy marker of the standard cross slope,
// searches by chainage, whole tables and the interpolation of both slopes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "data/FicheroPeraltes.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

const std::string FIXTURE = ostrel::testing::SourceFolder() + "/tests/fixtures/data/peraltes_marca_bombeo_y_comentario.per";

Per_t Fila(double pk, const char* izquierda, const char* derecha)
{
    Per_t p{pk, "", ""};
    std::strcpy(p.izquierda, izquierda);
    std::strcpy(p.derecha, derecha);
    return p;
}

class FicheroPeraltes : public ::testing::Test {
protected:
    void SetUp() override { prueba::CargarCatalogos(); }
};

TEST_F(FicheroPeraltes, ParseAndFormat)
{
    struct Caso { const char* linea; int resultado; double pk; const char* izquierda; const char* derecha; };
    const Caso casos[] = {
        {"100.000 -2.000 3.5\n", 1, 100, "-2.000", "3.5"},
        {"150\tb\n", 1, 150, "B", "B"},
        {"150 P extra\n", 1, 150, "B", "B"},
        {"200 -2.000\n", 0, 0, "", ""},
        {"200\n", 0, 0, "", ""},
        {"5 12345.6789 -1234.567890\n", 1, 5, "12345.6789", "-1234.567890"},
        // A slope cut to its field would be another number; a text is none.
        {"5 12345678901 1\n", 0, 0, "", ""},
        {"5 1 1234567890123\n", 0, 0, "", ""},
        {"5 -2.0 dos\n", 0, 0, "", ""},
        {"5 nan 2\n", 0, 0, "", ""},
        {"PK IZQ DER\n", 0, 0, "", ""},
    };
    for (const Caso& c : casos) {
        Per_t p = Fila(-1, "x", "y");
        EXPECT_EQ(ParsearPeralte(&p, c.linea), c.resultado) << c.linea;
        if (!c.resultado)
            continue;
        EXPECT_EQ(p.pk, c.pk);
        EXPECT_STREQ(p.izquierda, c.izquierda) << c.linea;
        EXPECT_STREQ(p.derecha, c.derecha) << c.linea;
    }
    EXPECT_STREQ(LeeMensaje(0, 4, 129), "B") << "the marker reads back as the marker";

    char texto[128];
    const Per_t marcada = Fila(150, "P", "x");
    FormatearPeralte(texto, &marcada);
    EXPECT_STREQ(texto, "150.000 -2.000 -2.000\n");
    const Per_t normal = Fila(200.5, "4", "-4.25");
    FormatearPeralte(texto, &normal);
    EXPECT_STREQ(texto, "200.500 4 -4.25\n");

    Per_t vacia;
    InicializarPeralte(&vacia);
    EXPECT_EQ(vacia.pk, -99999999.0);
    EXPECT_STREQ(vacia.izquierda, "");
}

TEST_F(FicheroPeraltes, Interpolation)
{
    const Per_t filas[] = {Fila(100, "-2", "-2"), Fila(200, "4", "-4")};
    struct Caso { double pk; int resultado; double izquierda, derecha; };
    const Caso casos[] = {{150, 1, 1, -3}, {50, 1, -2, -2}, {0, 1, -2, -2}, {200, 1, 4, -4},
                          {250, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const Caso& c : casos) {
        double izquierda = 0, derecha = 0;
        EXPECT_EQ(InterpolarPeralte(c.pk, &izquierda, &derecha, filas, 2), c.resultado) << c.pk;
        EXPECT_DOUBLE_EQ(izquierda, c.izquierda) << c.pk;
        EXPECT_DOUBLE_EQ(derecha, c.derecha) << c.pk;
    }
    double i, d;
    EXPECT_EQ(InterpolarPeralte(10, &i, &d, filas, 0), 0);
    EXPECT_EQ(InterpolarPeralte(10, &i, &d, nullptr, 2), 0);
}

TEST_F(FicheroPeraltes, FileReadersAndSearches)
{
    ASSERT_EQ(ContarRegistros(FIXTURE.c_str()), 3);
    std::vector<Per_t> tabla(4);
    ASSERT_EQ(LeerPeraltesTabla(tabla.data(), FIXTURE.c_str(), static_cast<int>(tabla.size())), 1);
    EXPECT_STREQ(tabla[1].izquierda, "-2.000") << "the marker becomes the standard slope";
    EXPECT_STREQ(tabla[1].derecha, "-2.000");
    ASSERT_EQ(CargarFicheroPeraltes(tabla.data(), FIXTURE.c_str(), static_cast<int>(tabla.size())), 1);
    EXPECT_STREQ(tabla[1].izquierda, "B") << "the direct reader keeps the marker";
    EXPECT_EQ(tabla[2].pk, 200);

    double izquierda, derecha;
    ASSERT_EQ(CalcularPeralteEnPk(&izquierda, &derecha, FIXTURE.c_str(), 175), 1);
    EXPECT_DOUBLE_EQ(izquierda, 1);
    EXPECT_DOUBLE_EQ(derecha, -3);
    EXPECT_EQ(CalcularPeralteEnPk(&izquierda, &derecha, (FIXTURE + "x").c_str(), 175), 0);

    struct Anterior { const char* pk; int resultado; int indice; };
    const Anterior anteriores[] = {{"50", 1, 0}, {"150", 1, 1}, {"160", 1, 1}, {"200", 1, 2}, {"300", 1, 2}};
    for (const Anterior& a : anteriores) {
        int indice = 99;
        EXPECT_EQ(BuscarPkAnteriorPeralte(a.pk, FIXTURE.c_str(), &indice), a.resultado) << a.pk;
        EXPECT_EQ(indice, a.indice) << a.pk;
    }
    int indice = 99;
    EXPECT_EQ(BuscarPkAnteriorPeralte("50", (FIXTURE + "x").c_str(), &indice), 0);
    EXPECT_EQ(indice, -10);

    EXPECT_EQ(BuscarPkExactoPeralte(150.0001, FIXTURE.c_str(), &indice), 1);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(BuscarPkExactoPeralte(150.01, FIXTURE.c_str(), &indice), 0);
    EXPECT_EQ(indice, -10);

    double pk, primero, ultimo;
    ASSERT_EQ(LeerPkPeralte(&pk, FIXTURE.c_str(), 2), 1);
    EXPECT_EQ(pk, 200);
    ASSERT_EQ(LeerPkExtremosPeraltes(FIXTURE.c_str(), &primero, &ultimo), 1);
    EXPECT_EQ(primero, 100);
    EXPECT_EQ(ultimo, 200);

    std::string textos[3];
    ASSERT_EQ(MostrarPeralte(textos, FIXTURE.c_str(), 1), 1);
    EXPECT_EQ(textos[0], "150.000");
    EXPECT_EQ(textos[1], LeeMensaje(0, 4, 129));
    ASSERT_EQ(MostrarPeralte(textos, FIXTURE.c_str(), 2), 1);
    EXPECT_EQ(textos[2], "-4.000");
    EXPECT_EQ(MostrarPeralte(textos, FIXTURE.c_str(), 3), 0);
    std::string titulos[6];
    TitulosColumnasPeraltes(titulos);
    EXPECT_EQ(titulos[1], LeeMensaje(0, 6, 133));
    EXPECT_EQ(titulos[5], "");
}

TEST_F(FicheroPeraltes, WritingAndTheRecordLayer)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "tramo.per";
    const Per_t filas[] = {Fila(0, "-2", "-2"), Fila(50, "b", ""), Fila(100, "3", "-3")};
    ASSERT_EQ(EscribirFicheroPeraltesTabla(ruta.c_str(), filas, 3), 1);
    std::string datos;
    ostrel::platform::ReadFileContents(ruta, datos);
    EXPECT_EQ(datos, "0.000 -2 -2\n50.000 -2.000 -2.000\n100.000 3 -3\n");

    const Per_t nueva = Fila(75, "1", "-1");
    ASSERT_EQ(InsertarRegistroOrdenado(ruta.c_str(), TIPO_PERALTES, sizeof nueva, &nueva, CompararPeraltesPorPk), 1);
    Per_t leida;
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_PERALTES, &leida, 2), 1);
    EXPECT_EQ(leida.pk, 75);
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_PERALTES, sizeof nueva, &nueva), 1);

    const std::string sinCarpeta = std::string(ostrel::testing::PrivateFolder()) + "no/hay.per";
    EXPECT_EQ(EscribirFicheroPeraltesTabla(sinCarpeta.c_str(), filas, 3), 0);
}

} // namespace
