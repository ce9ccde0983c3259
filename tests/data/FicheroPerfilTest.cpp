// Longitudinal profile file: rows with an optional label, searches by
// chainage, readers and the elevation at a chainage.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/FicheroPerfil.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

const std::string FIXTURE_FICHERO_PERFIL = ostrel::testing::SourceFolder() + "/tests/fixtures/data/perfil_linea_blanca_y_etiquetas.lon";

Lon_t Fila(double pk, double cota, const char* texto = "")
{
    Lon_t l{pk, cota, ""};
    std::strcpy(l.texto, texto);
    return l;
}

TEST(FicheroPerfil, ParseAndFormat)
{
    struct Caso { const char* linea; int resultado; double pk, cota; const char* texto; };
    const Caso casos[] = {
        {"10.5 100.25\n", 1, 10.5, 100.25, ""},
        {"10.5 100.25 rasante\r\n", 1, 10.5, 100.25, "rasante"},
        {"10 100 dos palabras\n", 1, 10, 100, "dos"},
        {"10\n", 0, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        Lon_t l = Fila(-1, -1, "x");
        EXPECT_EQ(ParsearPerfil(&l, c.linea), c.resultado) << c.linea;
        if (!c.resultado)
            continue;
        EXPECT_EQ(l.pk, c.pk);
        EXPECT_EQ(l.cota, c.cota);
        EXPECT_STREQ(l.texto, c.texto);
    }
    char texto[300];
    const Lon_t fila = Fila(12.3456, 99.9, "p1");
    FormatearPerfil(texto, &fila);
    EXPECT_STREQ(texto, "12.346 99.900 p1\n");
    Lon_t vacia;
    InicializarPerfil(&vacia);
    EXPECT_EQ(vacia.cota, -99999999.0);
}

TEST(FicheroPerfil, ElevationAtAChainage)
{
    const Lon_t filas[] = {Fila(0, 100), Fila(50, 101)};
    struct Caso { double pk; int resultado; double cota; };
    const Caso casos[] = {{25, 1, 100.5}, {50.00005, 1, 101}, {0, 1, 100}, {60, 0, -1}, {-1, 0, -1}};
    for (const Caso& c : casos) {
        double cota = -1;
        EXPECT_EQ(InterpolarCotaPerfil(2, filas, c.pk, &cota), c.resultado) << c.pk;
        EXPECT_DOUBLE_EQ(cota, c.cota) << c.pk;
    }
}

TEST(FicheroPerfil, ReadersAndSearches)
{
    prueba::CargarCatalogos();
    ASSERT_EQ(ContarRegistros(FIXTURE_FICHERO_PERFIL.c_str()), 3);
    std::vector<Lon_t> tabla(4);
    ASSERT_EQ(LeerPerfilTabla(tabla.data(), FIXTURE_FICHERO_PERFIL.c_str(), static_cast<int>(tabla.size())), 1);
    EXPECT_STREQ(tabla[0].texto, "inicio");
    EXPECT_STREQ(tabla[1].texto, "");
    EXPECT_STREQ(tabla[2].texto, "dos");
    std::vector<Lon_t> directa(4);
    ASSERT_EQ(CargarFicheroPerfil(directa.data(), FIXTURE_FICHERO_PERFIL.c_str(), static_cast<int>(directa.size())), 1);
    EXPECT_EQ(directa[2].pk, 75);

    Vector<Lon_t> vector;
    vector.Anadir(Fila(-5, 0));
    ASSERT_EQ(LeerFicheroPerfil(vector, FIXTURE_FICHERO_PERFIL.c_str()), 1);
    EXPECT_EQ(vector.NumElementos(), 4) << "appended, the vector not emptied first";

    struct Anterior { const char* pk; int resultado; int indice; };
    const Anterior anteriores[] = {{"25", 1, 0}, {"75", 1, 2}, {"60", 1, 1}, {"99", 1, 2}};
    for (const Anterior& a : anteriores) {
        int indice = 99;
        EXPECT_EQ(BuscarPkAnteriorPerfil(a.pk, FIXTURE_FICHERO_PERFIL.c_str(), &indice), a.resultado) << a.pk;
        EXPECT_EQ(indice, a.indice) << a.pk;
    }
    int indice = 0;
    EXPECT_EQ(BuscarPkAnteriorPerfil("25", (FIXTURE_FICHERO_PERFIL + "x").c_str(), &indice), 0);
    EXPECT_EQ(indice, -10);
    EXPECT_EQ(BuscarPkExactoPerfil(50.0001, FIXTURE_FICHERO_PERFIL.c_str(), &indice), 1) << "a difference of 0.0001 still matches";
    EXPECT_EQ(indice, 1);

    double primero, ultimo, pk;
    ASSERT_EQ(LeerPkExtremosPerfil(FIXTURE_FICHERO_PERFIL.c_str(), &primero, &ultimo), 1);
    EXPECT_EQ(ultimo, 75);
    ASSERT_EQ(LeerPkPerfil(&pk, FIXTURE_FICHERO_PERFIL.c_str(), 1), 1);
    EXPECT_EQ(pk, 50);
    std::string textos[3];
    ASSERT_EQ(MostrarPerfil(textos, FIXTURE_FICHERO_PERFIL.c_str(), 2), 1);
    EXPECT_EQ(textos[1], "100.500");
    EXPECT_EQ(textos[2], "dos");
    std::string titulos[6];
    TitulosColumnasPerfil(titulos);
    EXPECT_EQ(titulos[2], LeeMensaje(0, 6, 132));
}

TEST(FicheroPerfil, WritingAndOrderedInsertion)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "perfil.lon";
    const Lon_t filas[] = {Fila(0, 100, "a"), Fila(50, 101)};
    ASSERT_EQ(EscribirFicheroPerfilTabla(ruta.c_str(), filas, 2), 1);
    std::string datos;
    ostrel::platform::ReadFileContents(ruta, datos);
    EXPECT_EQ(datos, "0.000 100.000 a\n50.000 101.000 \n");
    const Lon_t nueva = Fila(25, 100.4, "m");
    ASSERT_EQ(InsertarRegistroOrdenado(ruta.c_str(), TIPO_LONGITUDINAL, sizeof nueva, &nueva, CompararPerfilesPorPk),
              1);
    Lon_t leida;
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_LONGITUDINAL, &leida, 1), 1);
    EXPECT_STREQ(leida.texto, "m");
}

} // namespace
