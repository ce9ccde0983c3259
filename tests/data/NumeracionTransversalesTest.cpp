// Cross-section point codes numbered outward from the axis.
#include <gtest/gtest.h>

#include <string>

#include "data/NumeracionTransversales.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

TEST(NumeracionTransversales, OnlyTheFirstSectionDecides)
{
    const struct {
        const char* porque;
        const char* contenido;
        int renumerar;
    } casos[] = {
        {"distinct codes on both sides", "100 -5 10 A\n100 0 10 EJE\n100 5 10 B\n120 5 10 B\n120 6 10 B\n", 0},
        {"codes that differ only in case", "100 -5 10 A\n100 5 10 b\n100 6 10 B\n", 1},
        {"a point at offset 0 is on the right", "100 0 10 B\n100 5 10 B\n100 -5 10 B\n", 1},
        {"a point without code", "100 -5 10 A\n100 5 10\n", 1},
        {"an empty file", "", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ComprobarCodigosTransversal(Crear("comprobar.tra", c.contenido).c_str()), c.renumerar) << c.porque;
    EXPECT_EQ(ComprobarCodigosTransversal(Fichero("falta.tra").c_str()), 0);
}

TEST(NumeracionTransversales, CodesGoOutwardFromTheAxis)
{
    std::string original = Contenido(Fixture("transversal_codigos_repetidos.tra"));
    std::string ruta = Crear("seccion.tra", original);
    std::string base = ruta.substr(0, ruta.size() - 4);
    Escribir(base + ".bin", "indice");
    NumerarCodigosTransversales(ruta.c_str());
    EXPECT_EQ(Contenido(ruta), " 100.000  -10.000   11.000 2\n"
                               " 100.000   -5.000   10.500 1\n"
                               " 100.000    0.000   10.000 0\n"
                               " 100.000    4.000   10.100 1\n"
                               " 100.000    8.000   10.200 2\n"
                               " 120.000   -7.000   12.000 2\n"
                               " 120.000   -3.000   12.000 1\n"
                               " 120.000    2.000   12.000 1\n"
                               " 120.000    6.000   12.000 2\n");
    EXPECT_FALSE(ostrel::platform::FileExists(base + ".bin"));
    EXPECT_EQ(Contenido(base + ".tmp"), original);
}

TEST(NumeracionTransversales, AnAxisNearZeroIsWrittenOnce)
{
    std::string ruta = Crear("eje.tra", "50 -2 1 A\n50 3 1 B\n50 2 1 B\n50 0.005 1 X\n");
    NumerarCodigosTransversales(ruta.c_str());
    EXPECT_EQ(Contenido(ruta), "  50.000   -2.000    1.000 1\n"
                               "  50.000    0.005    1.000 0\n"
                               "  50.000    2.000    1.000 1\n"
                               "  50.000    3.000    1.000 2\n");
}
