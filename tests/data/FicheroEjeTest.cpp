// Alignment rows: parsing, formatting, searches over a file and stepping by
// interval.
#include <gtest/gtest.h>

#include <string>

#include "data/FicheroEje.h"
#include "data/RegistrosFichero.h"
#include "tests/TestFolders.h"
#include "tests/data/FicherosPrueba.h"

namespace {

using ficheros_prueba::Fixture;

// The type is not a field of the row; it follows from the last two numbers. Radius alone is an
// arc, whatever its sign, parameter and radius together a clothoid, and neither a straight.
TEST(ParsearEje, FieldsAndElementType)
{
    struct Caso {
        const char* porque;
        const char* linea;
        int resultado;
        int tipo;
    };
    const Caso casos[] = {
        {"arc: radius without parameter", "100 1 2 50 0 250", 1, EJE_ARCO},
        {"clothoid: parameter and radius", "100 1 2 50 60 250", 1, EJE_CLOTOIDE},
        {"straight: neither", "100 1 2 50 0 0", 1, EJE_RECTA},
        {"tabs and blanks mixed, CRLF", "  100\t 1 \t2\t50  0\t-250\r\n", 1, EJE_ARCO},
        {"a missing field", "100 1 2 50 60", 0, 0},
        {"a field that is no number", "100 1 2 cincuenta 60 250", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const auto& c : casos) {
        Eje_t e;
        // Set to 7 so that the zeros expected later prove that the parser resets the two fields
        // the row does not hold.
        e.z = 7;
        e.longitud = 7;
        EXPECT_EQ(ParsearEje(&e, c.linea), c.resultado) << c.porque;
        // A refused row promises nothing about the contents of the struct, so its fields are
        // checked on success alone.
        if (c.resultado) {
            EXPECT_EQ(e.tipo, c.tipo) << c.porque;
            EXPECT_EQ(e.pk, 100.0);
            EXPECT_EQ(e.azimut, 50.0);
            EXPECT_EQ(e.z, 0.0);
            EXPECT_EQ(e.longitud, 0.0);
        }
    }
}

TEST(FormatearEje, FixedColumnsAndRoundTrip)
{
    Eje_t e;
    e.pk = 1234.5678;
    e.x = 500123.4561;
    e.y = 4400000.1;
    e.azimut = 123.45678;
    e.parametro = 60;
    e.radio = -250;
    char linea[LONGITUD_LINEA_EJE];
    EXPECT_EQ(FormatearEje(linea, &e), 1);
    EXPECT_STREQ(linea, "      1234.568\t   500123.456\t  4400000.100\t  123.4568\t    60.000\t -250.000\n");
    Eje_t leido;
    ASSERT_EQ(ParsearEje(&leido, linea), 1);
    EXPECT_EQ(leido.tipo, EJE_CLOTOIDE);
    EXPECT_EQ(leido.radio, -250.0);

    Eje_t vacio;
    // Unlike the fields read from a row, the length starts at 0 and not at the empty value.
    InicializarEje(&vacio);
    EXPECT_EQ(vacio.pk, EJE_VALOR_VACIO);
    EXPECT_EQ(vacio.radio, EJE_VALOR_VACIO);
    EXPECT_EQ(vacio.longitud, 0.0);
}

TEST(FicheroEje, RecordLayerReadsRows)
{
    const std::string ruta = Fixture("eje_filas_0_100_200.eje");
    Eje_t e;
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_EJE, &e, 2), 1);
    EXPECT_EQ(e.pk, 200.0);
    EXPECT_EQ(e.x, 1200.0);
    double pk = -1;
    EXPECT_EQ(LeerPkEje(&pk, ruta.c_str(), 1), 1);
    EXPECT_EQ(pk, 100.0);
    // Three rows have positions 0 to 2, so 3 is refused.
    EXPECT_EQ(LeerPkEje(&pk, ruta.c_str(), 3), 0);
    // The length is measured back to the previous row: 200 - 100 = 100. The first row has none
    // before it and gets 0.
    EXPECT_EQ(CalcularLongitudElementoEje(&e, ruta.c_str(), 2), 1);
    EXPECT_EQ(e.longitud, 100.0);
    EXPECT_EQ(CalcularLongitudElementoEje(&e, ruta.c_str(), 0), 1);
    EXPECT_EQ(e.longitud, 0.0);

    Eje_t clave;
    // The chainage is the one field set here, so it is what the search compares. A difference of
    // 0.0004 is already another row.
    clave.pk = 100.0;
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_EJE, sizeof(Eje_t), &clave), 1);
    clave.pk = 100.0004;
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_EJE, sizeof(Eje_t), &clave), 0);

    char a[32], b[32], c[32], d[32], f[32], g[32], h[32], i[32], j[32];
    // The caller owns the nine buffers and passes their addresses; the function writes the texts
    // into them.
    char* textos[9] = {a, b, c, d, f, g, h, i, j};
    ASSERT_EQ(MostrarEje(textos, ruta.c_str(), 1), 1);
    EXPECT_STREQ(a, "100.000");
    EXPECT_STREQ(b, "1100.000");
    EXPECT_STREQ(d, "100.0000");
    EXPECT_STREQ(h, "0");
    EXPECT_EQ(MostrarEje(textos, ruta.c_str(), 5), 0);
}

TEST(FicheroEje, ChainageSearches)
{
    const std::string ruta = Fixture("eje_filas_0_100_200.eje");
    struct Caso {
        double x;
        int resultado, indice;
    };
    // The same rule over the rows held in memory.
    Vector<Eje_t> filas;
    // Loads the file's three rows so that the same cases can run against both searches, which must
    // never disagree.
    for (int i = 0; i < 3; ++i) {
        Eje_t fila;
        ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_EJE, &fila, i), 1);
        filas.Anadir(fila);
    }
    // The nearest row wins and a tie goes to the first: 150 is 50 from both 100 and 200 and gives
    // 1, while 160 is 40 from 200 and gives 2. Chainages outside the alignment give the end rows.
    const Caso cercanos[] = {{150.0, 1, 1}, {100.00005, 1, 1}, {-30.0, 1, 0}, {160.0, 1, 2}, {999.0, 1, 2}};
    for (const auto& c : cercanos) {
        int indice = -1;
        EXPECT_EQ(BuscarPkCercanoEje(c.x, ruta.c_str(), &indice), c.resultado) << c.x;
        EXPECT_EQ(indice, c.indice) << c.x;
        indice = -1;
        EXPECT_EQ(BuscarPkCercanoFilas(c.x, filas, &indice), c.resultado) << c.x;
        EXPECT_EQ(indice, c.indice) << c.x;
    }
    // Starts at 5 so that the -10 expected afterwards must have been written by the failed search.
    int indice = 5;
    EXPECT_EQ(BuscarPkCercanoEje(100.0, Fixture("no_existe.eje").c_str(), &indice), 0);
    EXPECT_EQ(indice, -10);
    indice = 5;
    EXPECT_EQ(BuscarPkCercanoFilas(100.0, Vector<Eje_t>(), &indice), 0);
    EXPECT_EQ(indice, -10);

    // The tolerance includes its limit.
    EXPECT_EQ(BuscarPkExactoEje(0.0001, ruta.c_str(), &indice), 1) << "a difference of exactly 0.0001";
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(BuscarPkExactoEje(200.0, ruta.c_str(), &indice), 1);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(BuscarPkExactoEje(150.0, ruta.c_str(), &indice), 0);
    EXPECT_EQ(indice, -10);
}

TEST(FicheroEje, IntervalStations)
{
    Eje_t filas[2];
    filas[0].pk = 0;
    filas[1].pk = 100;
    // Stations are multiples of the step from the origin, here 0: after 35 comes 40. Past the last
    // row the answer stays at its chainage, so 150 gives 100.
    const double siguientes[][2] = {{35, 40}, {0, 20}, {40, 40}, {150, 100}};
    for (const auto& c : siguientes)
        EXPECT_EQ(SiguientePkIntervalo(filas, 2, c[0], 20.0), c[1]) << c[0];
    // Going back from a chainage that is itself a station gives the one before, 40 to 20. From
    // 150, beyond the end, the answer is 80, the last station below 100.
    const double anteriores[][2] = {{35, 20}, {40, 20}, {10, 0}, {150, 80}};
    for (const auto& c : anteriores)
        EXPECT_EQ(AnteriorPkIntervalo(filas, 2, c[0], 20.0), c[1]) << c[0];
    // With origin 5 the stations are 5, 25, 45, so the one after 35 is 45.
    EXPECT_EQ(SiguientePkIntervalo(filas, 2, 35, 20.0, 5.0), 45.0) << "from the origin given";
    // A step that is not positive answers the chainage instead of looping.
    EXPECT_EQ(SiguientePkIntervalo(filas, 2, 35, -20.0), 35.0);
    EXPECT_EQ(AnteriorPkIntervalo(filas, 2, 35, 0.0), 35.0);
}

TEST(FicheroEje, SortedRealsAndNeighbours)
{
    Vector<double> v;
    for (double x : {30.0, 10.0, 20.0, 40.0})
        v.Anadir(x);
    // The second argument picks the direction: 0 sorts upwards, 1 downwards.
    OrdenarVectorReales(v, 0);
    EXPECT_EQ(v[0], 10.0);
    EXPECT_EQ(v[3], 40.0);
    // The neighbour is taken from the element nearest to the value, not from the value itself: 21
    // is nearest to 20, whose next is 30.
    EXPECT_EQ(SiguienteValorVector(v, 21.0), 30.0);
    EXPECT_EQ(SiguienteValorVector(v, 45.0), 40.0) << "the last stays the last";
    // 29 is nearest to 30, so the previous element is 20.
    EXPECT_EQ(AnteriorValorVector(v, 29.0), 20.0);
    EXPECT_EQ(AnteriorValorVector(v, 19.0), 10.0) << "index 1 answers element 0";
    // 15 is as far from 10 as from 20; the first, 10, is taken and its next is 20.
    EXPECT_EQ(SiguienteValorVector(v, 15.0), 20.0) << "equally near: the first";
    OrdenarVectorReales(v, 1);
    EXPECT_EQ(v[0], 40.0);
}

} // namespace
