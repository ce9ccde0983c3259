// Geographic point files and their packed angles.
#include <gtest/gtest.h>

#include <string>

#include "data/FicherosGeograficos.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

TEST(FicherosGeograficos, AnglesInHemisphereNotation)
{
    std::string ruta = Crear("geo.txt", "V1,40 25 12.5 S,3 41 0 O,650.5,VERTICE\n"
                                        "V2,40 25 12.5 N,3 41 0 E,700\n"
                                        "V3,40 25 S,3 41 0 E,700\n"
                                        "V4,40 25 12.5 N,3 41 0 E\n");
    Vector<CodigoBDC_t> puntos;
    char nota[256], mensaje[256];
    ASSERT_EQ(LeerFicheroGeograficoGms(puntos, ruta.c_str(), nota, mensaje), 1);
    ASSERT_EQ(puntos.NumElementos(), 2);  // two numbers only, or no height: skipped
    EXPECT_NEAR(puntos[0].latitud, -4025.208333, 1e-6);
    EXPECT_NEAR(puntos[0].longitud, -341.0, 1e-9);
    EXPECT_DOUBLE_EQ(puntos[0].altura, 650.5);
    EXPECT_STREQ(puntos[0].codigo, "VERTICE");
    EXPECT_NEAR(puntos[1].latitud, 4025.208333, 1e-6);
    EXPECT_STREQ(puntos[1].codigo, "");
}

TEST(FicherosGeograficos, PackedAngleConversions)
{
    EXPECT_EQ(SignoConTolerancia(0.00005), 0);
    EXPECT_EQ(GradosASexagesimal(0.00005), 0.0);
    EXPECT_EQ(SexagesimalAGrados(0.00005), 0.0);
    EXPECT_NEAR(GradosASexagesimal(-40.42013889), -4025.208333, 1e-5);
    EXPECT_NEAR(SexagesimalAGrados(4025.208333), 40.42013889, 1e-8);
    int d, m;
    double s;
    SexagesimalAGms(4025.208333, d, m, s);
    EXPECT_EQ(d, 40);
    EXPECT_EQ(m, 25);
    EXPECT_NEAR(s, 12.5, 1e-4);
    GradosAGms(40.42013889, d, m, s);
    EXPECT_EQ(m, 25);
    EXPECT_NEAR(s, 12.5, 1e-4);
    EXPECT_NEAR(GmsAGrados(40, 25, 12.5), 40.42013889, 1e-8);
}
