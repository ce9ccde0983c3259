// Chainage-ordered section file: the point line and the searches by
// chainage, offset and code over the file's records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/FicheroSeccionesPk.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace {

// Sections at 10 (3 points), 20 (5 points) and 30 (2 points).
const std::string FIXTURE_FICHERO_SECCIONES_PK = ostrel::testing::SourceFolder() + "/tests/fixtures/data/secciones_por_pk.txt";
// Points into the string above, which therefore has to be declared first and stay unchanged.
const char* const RUTA = FIXTURE_FICHERO_SECCIONES_PK.c_str();

// A line needs three numbers, while the code is optional. Blanks and tabs both separate, and the
// code is a single word, so "extra" is dropped.
TEST(FicheroSeccionesPk, ParseAndFormat)
{
    PuntoSeccion_t p;
    ASSERT_EQ(ParsearPuntoSeccion(&p, "10.5 -2.25 101.125\n"), 1);
    EXPECT_EQ(p.pk, 10.5f);
    EXPECT_STREQ(p.codigo, "") << "no code: empty";
    ASSERT_EQ(ParsearPuntoSeccion(&p, "1\t2\t3\tBORDE extra"), 1);
    EXPECT_STREQ(p.codigo, "BORDE");
    // After this failure the point still holds the third number and the code of the line before,
    // as the formatted text below shows.
    EXPECT_EQ(ParsearPuntoSeccion(&p, "1 2\n"), 0);
    char texto[300];
    FormatearPuntoSeccion(texto, &p);
    EXPECT_STREQ(texto, "1.000 2.000 3.000 BORDE");
    InicializarPuntoSeccion(&p);
    EXPECT_EQ(p.pk, -100000000.0f) << "-99999999 in single precision";

    // The order is by chainage, then by offset: a precedes b because -1 < 2, yet follows c because
    // 10 > 5, whatever their offsets.
    PuntoSeccion_t a{10, -1, 0, ""}, b{10, 2, 0, ""}, c{5, 9, 0, ""};
    EXPECT_LT(CompararPuntosSeccion(&a, &b), 0);
    EXPECT_GT(CompararPuntosSeccion(&a, &c), 0);
    EXPECT_EQ(CompararPuntosSeccion(&a, &a), 0);
}

// Records count from 0: section 10 holds 0 to 2, section 20 holds 3 to 7 and section 30 holds 8
// and 9. The expected indices follow from this.
TEST(FicheroSeccionesPk, ChainageSearches)
{
    double ultimo, primero, pk;
    // The last chainage comes before the first in the argument list; swapping them would still
    // compile.
    ASSERT_EQ(LeerPkExtremosSeccion(&ultimo, &primero, RUTA), 1);
    EXPECT_EQ(ultimo, 30);
    EXPECT_EQ(primero, 10);
    ASSERT_EQ(LeerPkSeccion(&pk, RUTA, 4), 1);
    EXPECT_EQ(pk, 20);
    // Index 10 is one past the last record.
    EXPECT_EQ(LeerPkSeccion(&pk, RUTA, 10), 0);

    struct Caso { double pk; int resultado; };
    // 20.00005 is found as 20, so chainages match within a small tolerance; 25 lies between two
    // sections and 5 before the first.
    for (const Caso& c : {Caso{10, 1}, Caso{20.00005, 1}, Caso{30, 1}, Caso{25, 0}, Caso{5, 0}}) {
        int indice = -1;
        EXPECT_EQ(BuscarPkBinaria(c.pk, RUTA, &indice, 0, 9), c.resultado) << c.pk;
        if (c.resultado) {
            // The search may stop at any record of the section, so the chainage of the record
            // found is checked and not its index.
            EXPECT_NEAR(LeerPkSeccion(&pk, RUTA, indice) ? pk : -1, c.pk, 0.0001);
        }
    }
    int indice = -1;
    EXPECT_EQ(BuscarPkBinaria(10, RUTA, &indice, 1, 2), 1);
    EXPECT_EQ(indice, 1) << "over two records the lower one is tried first";
    // A range whose lower end is above its upper end is empty and finds nothing.
    EXPECT_EQ(BuscarPkBinaria(10, RUTA, &indice, 3, 2), 0);

    struct Vecinos { double pk; int resultado; double anterior, siguiente; };
    // The chainage asked for need not exist: 25 lies between 20 and 30. If it does exist, its own
    // section is skipped. At 10 there is nothing before, so the answer is 0 with the mark in
    // anterior, but siguiente is still filled in.
    const Vecinos vecinos[] = {{25, 1, 20, 30}, {20, 1, 10, 30}, {15, 1, 10, 20}, {10, 0, -99999999.0, 20}};
    for (const Vecinos& v : vecinos) {
        double anterior, siguiente;
        EXPECT_EQ(BuscarPkVecinosSeccion(RUTA, v.pk, &anterior, &siguiente), v.resultado) << v.pk;
        EXPECT_EQ(anterior, v.anterior) << v.pk;
        EXPECT_EQ(siguiente, v.siguiente) << v.pk;
    }

    int encontrado;
    // From record 5 the search passes the rest of section 20 and stops at the nearest record of
    // another chainage: 2, the last of section 10, or 8, the first of section 30.
    ASSERT_EQ(BuscarPkAnteriorDistinto(RUTA, 5, &encontrado, &pk), 1);
    EXPECT_EQ(encontrado, 2);
    EXPECT_EQ(pk, 10);
    ASSERT_EQ(BuscarPkSiguienteDistinto(RUTA, 5, &encontrado, &pk), 1);
    EXPECT_EQ(encontrado, 8);
    EXPECT_EQ(BuscarPkAnteriorDistinto(RUTA, 0, &encontrado, &pk), 0);
    EXPECT_EQ(BuscarPkSiguienteDistinto(RUTA, 9, &encontrado, &pk), 0);

    struct Limites { int indice; int primero, ultimo; double desde, hasta; };
    // Any record of a section gives the same limits: 5 and 3 both lead to records 3 to 7 and
    // offsets -6 to 6.
    const Limites limites[] = {{5, 3, 7, -6, 6}, {3, 3, 7, -6, 6}, {0, 0, 2, -5, 5}, {9, 8, 9, -4, 4}};
    for (const Limites& l : limites) {
        double desde, hasta;
        int primero, ultimo;
        ASSERT_EQ(LimitesSeccionEnPk(RUTA, l.indice, &desde, &primero, &hasta, &ultimo), 1) << l.indice;
        EXPECT_EQ(primero, l.primero);
        EXPECT_EQ(ultimo, l.ultimo);
        EXPECT_EQ(desde, l.desde);
        EXPECT_EQ(hasta, l.hasta);
    }
}

TEST(FicheroSeccionesPk, OffsetAndCodeSearches)
{
    PuntoSeccion_t p;
    // The index goes in as the starting record and comes out as the one found, so it is set again
    // before the next search.
    int indice = 5;
    ASSERT_EQ(ComprobarPkDesplazamiento(20, 3, RUTA, &p, &indice), 1);
    EXPECT_EQ(indice, 6) << "walked from record 5 to the offset";
    indice = 5;
    ASSERT_EQ(ComprobarPkDesplazamiento(20, -6, RUTA, &p, &indice), 1);
    EXPECT_EQ(indice, 3);
    indice = 5;
    EXPECT_EQ(ComprobarPkDesplazamiento(20, 1, RUTA, &p, &indice), 0);
    EXPECT_EQ(ComprobarPkDesplazamiento(10, 0, RUTA, &p, &indice), 0) << "record 5 is of another chainage";

    ASSERT_EQ(BuscarPkDesplazamientoBinaria(20, -2, RUTA, &indice, 0, 9), 1);
    EXPECT_EQ(indice, 4);
    EXPECT_EQ(BuscarPkDesplazamientoBinaria(30, 1, RUTA, &indice, 0, 9), 0);

    indice = 7;
    ASSERT_EQ(ComprobarCodigoEnPk(20, "arc", RUTA, &p, &indice), 1);
    EXPECT_EQ(indice, 6) << "found walking back through the section";
    ASSERT_EQ(BuscarPkYCodigoBinaria(10, "bd", RUTA, &indice, 0, 9), 1);
    EXPECT_EQ(indice, 2) << "codes compare without regard to case";
    EXPECT_EQ(BuscarPkYCodigoBinaria(30, "EJE", RUTA, &indice, 0, 9), 0);

    struct Caso { double pk; const char* codigo; int lado; int resultado; int indice; };
    // The side chooses between equal codes: for BD at 20, side 1 gives record 7 at offset 6 and
    // side 0 gives record 3 at offset -6. Side 2 finds EJE but not ARC, which lies at offset 3.
    const Caso casos[] = {{20, "BD", 1, 1, 7}, {20, "BD", 0, 1, 3}, {20, "EJE", 2, 1, 5}, {20, "ARC", 2, 0, -1},
                          {10, "bd", 1, 1, 2}, {25, "BD", 1, 0, -1}};
    for (const Caso& c : casos) {
        indice = -1;
        EXPECT_EQ(BuscarPuntoSeccionPorCodigo(c.pk, c.codigo, c.lado, RUTA, &indice), c.resultado)
            << c.pk << " " << c.codigo << " " << c.lado;
        EXPECT_EQ(indice, c.indice);
    }
    double desplazamiento, cota;
    ASSERT_EQ(LeerPuntoSeccionPorCodigo(&desplazamiento, &cota, RUTA, 20, "arc", 1), 1);
    EXPECT_EQ(desplazamiento, 3);
    EXPECT_FLOAT_EQ(cota, 101.15f);
    EXPECT_EQ(LeerPuntoSeccionPorCodigo(&desplazamiento, &cota, (FIXTURE_FICHERO_SECCIONES_PK + "x").c_str(), 20, "arc", 1), 0);
}

TEST(FicheroSeccionesPk, PointOnTheAlignment)
{
    // A straight alignment due north from (1000, 5000): chainage along Y, offset along X.
    FijarCalculoPuntoEje([](Punto3D* punto, const char*, double pk, double desplazamiento) {
        // The alignment's name is ignored, so "eje.eje" need not exist. The function sets x and y
        // alone; the height expected below comes from the section record.
        punto->x = 1000 + desplazamiento;
        punto->y = 5000 + pk;
        return 1;
    });
    Punto3D punto;
    double desplazamiento;
    ASSERT_EQ(CalcularPuntoSeccionPorCodigo(&punto, &desplazamiento, RUTA, "eje.eje", 20, 1, "ARC", 0.5), 1);
    // The extra 0.5 is added to ARC's own offset: 3 + 0.5 = 3.5, so x = 1000 + 3.5 and y = 5000 +
    // 20.
    EXPECT_EQ(desplazamiento, 3.5);
    EXPECT_EQ(punto.x, 1003.5);
    EXPECT_EQ(punto.y, 5020);
    EXPECT_FLOAT_EQ(punto.z, 101.15f);
    EXPECT_EQ(CalcularPuntoSeccionPorCodigo(&punto, &desplazamiento, RUTA, "eje.eje", 20, 1, "XX", 0), 0);
}

} // namespace
