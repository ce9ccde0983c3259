// Geographic point files and their packed angles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FicherosGeograficos.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

// Angles are stored packed as degrees * 100 + minutes, with the seconds as a fraction of a minute:
// 40 25 12.5 gives 4000 + 25 + 12.5 / 60 = 4025.208333. S and O make the value negative.
TEST(FicherosGeograficos, AnglesInHemisphereNotation)
{
    std::string ruta = Crear("geo.txt", "V1,40 25 12.5 S,3 41 0 O,650.5,VERTICE\n"
                                        "V2,40 25 12.5 N,3 41 0 E,700\n"
                                        "V3,40 25 S,3 41 0 E,700\n"
                                        "V4,40 25 12.5 N,3 41 0 E\n");
    Vector<CodigoBDC_t> puntos;
    char nota[256], mensaje[256];
    // The answer is 1 although two of the four lines are skipped: a bad line is not a failed read.
    ASSERT_EQ(LeerFicheroGeograficoGms(puntos, ruta.c_str(), nota, mensaje), 1);
    ASSERT_EQ(puntos.NumElementos(), 2);  // two numbers only, or no height: skipped
    EXPECT_NEAR(puntos[0].latitud, -4025.208333, 1e-6);
    EXPECT_NEAR(puntos[0].longitud, -341.0, 1e-9);
    EXPECT_DOUBLE_EQ(puntos[0].altura, 650.5);
    EXPECT_STREQ(puntos[0].codigo, "VERTICE");
    EXPECT_NEAR(puntos[1].latitud, 4025.208333, 1e-6);
    EXPECT_STREQ(puntos[1].codigo, "");
}

// A line is a point only when every number is one, in range, and the
// hemisphere is a letter of its axis; anything else is skipped, never read
// as north, east or 0.
TEST(FicherosGeograficos, OnlyWholeAnglesInRangeArePoints)
{
    using Lector = int (*)(Vector<CodigoBDC_t>&, const char*, char*, char*);
    // The three readers differ in how they take an angle. In the packed one 9100 means 91 degrees
    // and is refused, while -18000 is exactly 180 degrees and still allowed. The sexagesimal one
    // takes 40.5 as plain degrees.
    const struct {
        const char* porque;
        Lector leer;
        const char* linea;
        bool punto;
    } casos[] = {
        {"a whole line", LeerFicheroGeograficoGms, "V,40 25 12.5 S,3 41 0 O,650.5,C\n", true},
        {"a hemisphere of a whole word", LeerFicheroGeograficoGms, "V,40 25 12.5 Sur,3 41 0 O,650.5\n", false},
        {"a latitude's hemisphere on a longitude", LeerFicheroGeograficoGms, "V,40 25 12.5 N,3 41 0 S,650.5\n",
         false},
        {"61 minutes", LeerFicheroGeograficoGms, "V,40 61 0 N,3 41 0 E,650.5\n", false},
        {"60 seconds", LeerFicheroGeograficoGms, "V,40 25 60 N,3 41 0 E,650.5\n", false},
        {"91 degrees of latitude", LeerFicheroGeograficoGms, "V,91 0 0 N,3 41 0 E,650.5\n", false},
        {"degrees beyond an int", LeerFicheroGeograficoGms, "V,99999999999 0 0 N,3 41 0 E,650.5\n", false},
        {"a height of nan", LeerFicheroGeograficoGms, "V,40 25 12.5 N,3 41 0 E,nan\n", false},
        {"a packed latitude past the pole", LeerFicheroGeograficoDecimal, "V,9100,341,650.5\n", false},
        {"a packed longitude of 180", LeerFicheroGeograficoDecimal, "V,4025,-18000,650.5\n", true},
        {"decimal degrees of 181", LeerFicheroGeograficoSexagesimal, "V,40.5,181,650.5\n", false},
        {"a comment", LeerFicheroGeograficoDecimal, "*V,4025,341,650.5\n", false},
    };
    for (const auto& c : casos) {
        // The file holds just the line of the case, so a count of 1 or 0 is the verdict on that
        // line.
        const std::string ruta = Crear("geo.txt", c.linea);
        Vector<CodigoBDC_t> puntos;
        char nota[256], mensaje[256];
        ASSERT_EQ(c.leer(puntos, ruta.c_str(), nota, mensaje), 1) << c.porque;
        EXPECT_EQ(puntos.NumElementos(), c.punto ? 1 : 0) << c.porque;
    }
    int d = -1, m = -1;
    double s = -1;
    // Converting nan or 1e300 to int is undefined in C++, so the value has to be checked before
    // the degrees are taken from it.
    GradosAGms(std::nan(""), d, m, s);
    EXPECT_EQ(d, 0) << "no degrees of nan";
    SexagesimalAGms(1e300, d, m, s);
    EXPECT_EQ(d, 0);
}

TEST(FicherosGeograficos, PackedAngleConversions)
{
    // Values this close to zero have no sign, and both conversions below then return exactly 0.
    EXPECT_EQ(SignoConTolerancia(0.00005), 0);
    EXPECT_EQ(GradosASexagesimal(0.00005), 0.0);
    EXPECT_EQ(SexagesimalAGrados(0.00005), 0.0);
    // The sign applies to the whole packed value: 0.42013889 * 60 = 25.208333 minutes, so
    // -40.42013889 becomes -(4000 + 25.208333).
    EXPECT_NEAR(GradosASexagesimal(-40.42013889), -4025.208333, 1e-5);
    EXPECT_NEAR(SexagesimalAGrados(4025.208333), 40.42013889, 1e-8);
    int d, m;
    double s;
    // Unpacking 4025.208333 leaves 0.208333 * 60 = 12.49998 seconds, hence the wider tolerance.
    SexagesimalAGms(4025.208333, d, m, s);
    EXPECT_EQ(d, 40);
    EXPECT_EQ(m, 25);
    EXPECT_NEAR(s, 12.5, 1e-4);
    GradosAGms(40.42013889, d, m, s);
    EXPECT_EQ(m, 25);
    EXPECT_NEAR(s, 12.5, 1e-4);
    // 40 + 25 / 60 + 12.5 / 3600 = 40.42013889.
    EXPECT_NEAR(GmsAGrados(40, 25, 12.5), 40.42013889, 1e-8);
}
