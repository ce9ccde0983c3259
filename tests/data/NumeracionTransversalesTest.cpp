// Cross-section point codes numbered outward from the axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "data/NumeracionTransversales.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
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

// The numbering changes codes and nothing else: every line that holds no
// point stays (before the point that followed it), no chainage, offset or
// elevation is rounded, and two sections never become one.
TEST(NumeracionTransversales, KeepsEveryOtherLineAndEveryValue)
{
    const struct {
        const char* porque;
        const char* antes;
        const char* despues;
    } casos[] = {
        {"comments, headings and blank lines stay where they were",
         "* obra norte\nPK DESP COTA CODIGO\n100 -5 10 A\n100 5 10 A\n100 7 10 A\n\n* seccion 120\n120 5 10 B\n",
         "* obra norte\nPK DESP COTA CODIGO\n"
         " 100.000   -5.000   10.000 1\n"
         " 100.000    5.000   10.000 1\n"
         " 100.000    7.000   10.000 2\n"
         "\n* seccion 120\n"
         " 120.000    5.000   10.000 1\n"},
        {"a chainage of 20.0004 stays a section of its own",
         "20 1 5 A\n20 2 5 A\n20.0004 -1 5 A\n20.0004 1 5.25 A\n",
         "  20.000    1.000    5.000 1\n"
         "  20.000    2.000    5.000 2\n"
         " 20.0004   -1.000    5.000 1\n"
         " 20.0004    1.000    5.250 1\n"},
        {"old Mac line ends are lines", "30 1 5 A\r30 2 5 A\r",
         "  30.000    1.000    5.000 1\n"
         "  30.000    2.000    5.000 2\n"},
        {"a last line without a break is a point", "30 2 5 A\n30 1 5 A",
         "  30.000    1.000    5.000 1\n"
         "  30.000    2.000    5.000 2\n"},
    };
    for (const auto& c : casos) {
        const std::string ruta = Crear("otras.tra", c.antes);
        EXPECT_EQ(NumerarCodigosTransversales(ruta.c_str()), 1) << c.porque;
        EXPECT_EQ(Contenido(ruta), c.despues) << c.porque;
    }
}

// A line that looks like a point but is none (a number that is not one)
// stops the numbering before anything is written, and the user is told
// which line it is.
TEST(NumeracionTransversales, ALineItCannotPlaceStopsItAndIsNamed)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    for (const char* malo : {"20 nan 5 A", "20 1 5e999 A", "20 -1,5 5 A"}) {
        ostrel::testing::MessageBoxRecorder cajas;
        const std::string antes = std::string("* obra\n10 1 5 A\n10 2 5 A\n") + malo + "\n";
        const std::string ruta = Crear("mala.tra", antes);
        const std::string base = ruta.substr(0, ruta.size() - 4);
        EXPECT_EQ(NumerarCodigosTransversales(ruta.c_str()), 0) << malo;
        EXPECT_EQ(Contenido(ruta), antes) << malo;
        EXPECT_FALSE(ostrel::platform::FileExists(base + ".tmp")) << malo;
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 111, 4, ruta)}) << malo;
    }
}

TEST(NumeracionTransversales, AFailedRewriteTellsTheUserAndLeavesTheFile)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const std::string antes = "10 1 5 A\n10 2 5 A\n";
    const std::string ruta = Crear("falla.tra", antes);
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string& r) {
        return std::strcmp(paso, "rename") != 0 || r.find("falla.tra") == std::string::npos;
    });
    EXPECT_EQ(NumerarCodigosTransversales(ruta.c_str()), 0);
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(Contenido(ruta), antes);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 110, ruta)});
}

// The processor time of numbering a file of so many sections, best of three.
double SegundosNumerando(int secciones, std::string* resultado = nullptr)
{
    std::string contenido;
    char linea[64];
    for (int s = 0; s < secciones; ++s)
        for (int p = -2; p <= 2; ++p) {
            std::snprintf(linea, sizeof linea, "%d %d 100 %s\n", s * 10, p * 3, p == 0 ? "EJE" : "B");
            contenido += linea;
        }
    // The thread's own processor time: waits for the disk and for other
    // processes on a busy machine are no part of the numbering's cost.
    const auto tiempoHilo = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
    };
    double mejor = 1e9;
    for (int vez = 0; vez < 3; ++vez) {
        const std::string ruta = Crear("largo.tra", contenido);
        const double inicio = tiempoHilo();
        EXPECT_EQ(NumerarCodigosTransversales(ruta.c_str()), 1);
        mejor = std::min(mejor, tiempoHilo() - inicio);
        if (resultado != nullptr)
            *resultado = Contenido(ruta);
    }
    return mejor;
}

TEST(NumeracionTransversales, TenThousandSectionsInOnePass)
{
    std::string despues;
    // Bounded in processor time, well above what one pass takes even in the
    // sanitized build of a busy machine, and far below the 14 s of the search
    // of every section for every point.
    const double diezMil = SegundosNumerando(10000, &despues);
    EXPECT_LT(diezMil, 4.0) << "10,000 sections: " << diezMil << " s";
    EXPECT_EQ(despues.substr(0, 29 * 2), "   0.000   -6.000  100.000 2\n   0.000   -3.000  100.000 1\n");
    EXPECT_EQ(std::count(despues.begin(), despues.end(), '\n'), 50000);
}
