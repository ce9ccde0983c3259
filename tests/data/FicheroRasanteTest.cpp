// The vertical alignment file: line format, searches by chainage and grades.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "data/FicheroRasante.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "app/CuadrosMensaje.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

const char* const TRES_VERTICES = "0.000 100.000 0.000 0.000 0.000\n"
                                  "100.000 102.000 5000.000 40.000 0.160\n"
                                  "200.000 101.000 0.000 0.000 0.000\n";
const char* const TRES_VERTICES_SIN_CURVA = "0 100 0 0 0\n100 102 0 0 0\n200 101 0 0 0\n";

} // namespace

TEST(FicheroRasante, ParsesBlanksAndTabsAndFormatsThreeDecimals)
{
    char linea[] = "100\t102.5  2500 12.25\t0.03\n";
    Ras_t v;
    ASSERT_EQ(ParsearRasante(v, linea), 1);
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearRasante(texto, v);
    EXPECT_STREQ(texto, "100.000 102.500 2500.000 12.250 0.030\n");
    char corta[] = "100 102.5 2500 12.25\n";
    EXPECT_EQ(ParsearRasante(v, corta), 0);
}

TEST(FicheroRasante, EmptyVertexIsUnknownEverywhere)
{
    Ras_t v;
    InicializarRasante(v);
    EXPECT_EQ(v.pk, COORDENADA_DESCONOCIDA);
    EXPECT_EQ(v.flecha, COORDENADA_DESCONOCIDA);
}

TEST(FicheroRasante, VertexAtOrBeforeAChainage)
{
    std::string ruta = Crear("eje.ras", TRES_VERTICES);
    const struct {
        const char* pk;
        int indice;
    } casos[] = {{"150", 1}, {"50", 0}, {"250", 2}, {"-10", 0}, {"100", 1}, {"99.99995", 1}};
    for (const auto& c : casos) {
        int indice = -1;
        EXPECT_EQ(BuscarPkAnteriorRasante(c.pk, ruta.c_str(), indice), 1) << c.pk;
        EXPECT_EQ(indice, c.indice) << c.pk;
    }
    int indice = 7;
    EXPECT_EQ(BuscarPkAnteriorRasante("10", Fichero("falta.ras").c_str(), indice), 0);
    EXPECT_EQ(indice, -10);
}

TEST(FicheroRasante, ExactVertexRejectsADifferenceOf0_0001)
{
    std::string ruta = Crear("exacto.ras", TRES_VERTICES);
    int indice = -1;
    EXPECT_EQ(BuscarPkExactoRasante(100.00009, ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(BuscarPkExactoRasante(100.0001, ruta.c_str(), indice), 0);
    EXPECT_EQ(indice, -10);
}

TEST(FicheroRasante, CommentAndBlankLinesReadAsWithoutThem)
{
    std::string con = Crear("con.ras", std::string("* rasante\n") + "0.000 100.000 0.000 0.000 0.000\n\n"
                                           "100.000 102.000 5000.000 40.000 0.160\n*x\n"
                                           "200.000 101.000 0.000 0.000 0.000");
    Vector<Ras_t> vertices;
    ASSERT_EQ(LeerVerticesRasante(vertices, con.c_str()), 1);
    ASSERT_EQ(vertices.NumElementos(), 3);  // the last line has no break and still counts
    EXPECT_EQ(vertices[2].pk, 200.0);
    double primero = 0, ultimo = 0;
    EXPECT_EQ(LeerPkExtremosRasante(con.c_str(), primero, ultimo), 1);
    EXPECT_EQ(ultimo, 200.0);
    EXPECT_EQ(ContarVerticesRasante(con.c_str()), 3);
}

// The vertical alignment reads whole or not at all: the user is told which
// line stopped it. A heading or a comment is no vertex and stops nothing.
TEST(FicheroRasante, AnUnparsableRecordLineRefusesTheTable)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    const struct {
        const char* porque;
        std::string contenido;
        int linea;  // the line named to the user; 0: the table reads
    } casos[] = {
        {"a text where a number goes", "0.000 100.000 0.000 0.000 0.000\n100 102 x\n", 2},
        {"nan", "* eje\n0 100 0 0 0\n100 nan 0 0 0\n", 3},
        {"a number with a tail", "0 100 0 0 0\n100 102abc 0 0 0\n", 2},
        {"a number too long to be one", "0 100 0 0 0\n100 " + std::string(70, '1') + " 0 0 0\n", 2},
        {"a heading is passed over", "PK COTA PARAMETRO T F\n0.000 100.000 0.000 0.000 0.000\n", 0},
    };
    for (const auto& c : casos) {
        ostrel::testing::MessageBoxRecorder cajas;
        std::string ruta = Crear("malo.ras", c.contenido);
        Ras_t tabla[4];
        EXPECT_EQ(LeerFicheroRasante(tabla, ruta.c_str(), 4), c.linea == 0 ? 1 : 0) << c.porque;
        if (c.linea == 0)
            EXPECT_TRUE(cajas.Texts().empty()) << c.porque;
        else
            EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 111, c.linea, ruta)}) << c.porque;
    }
}

TEST(FicheroRasante, RewriteIsByteForByteAndKeepsComments)
{
    std::string original = std::string("* rasante del eje 1\n") + TRES_VERTICES;
    std::string ruta = Crear("vuelta.ras", original);
    Ras_t tabla[4];
    ASSERT_EQ(LeerFicheroRasante(tabla, ruta.c_str(), 4), 1);
    ASSERT_EQ(EscribirFicheroRasante(ruta.c_str(), tabla, 3), 1);
    EXPECT_EQ(Contenido(ruta), original);
    tabla[1].cota = 103.0;
    ASSERT_EQ(EscribirFicheroRasante(ruta.c_str(), tabla, 3), 1);
    EXPECT_EQ(Contenido(ruta), "* rasante del eje 1\n0.000 100.000 0.000 0.000 0.000\n"
                               "100.000 103.000 5000.000 40.000 0.160\n200.000 101.000 0.000 0.000 0.000\n");
}

TEST(PendienteRasanteEnPk, RiseOverRunBetweenVertices)
{
    const Ras_t v[] = {{0, 100.0, 0, 0, 0}, {100, 102.0, 0, 0, 0}, {200, 102.05, 0, 0, 0}};
    const struct {
        const char* porque;
        double pk;
        double pendiente;
    } casos[] = {
        {"between the first two", 50.0, 0.02},
        {"on a vertex", 0.0, 0.0},
        {"on the middle vertex", 100.0, 0.0},
        {"a grade of 0.0005 is flat", 150.0, 0.0},
        {"before the first vertex the first grade goes on", -20.0, 0.02},
        {"past the last vertex the last grade goes on", 250.0, 0.0},
    };
    for (const auto& c : casos) {
        double pendiente = -1;
        EXPECT_EQ(PendienteRasanteEnPk(pendiente, v, 3, c.pk), 1) << c.porque;
        EXPECT_NEAR(pendiente, c.pendiente, 1e-12) << c.porque;
    }
}

namespace {

// The vertical-curve geometry the road subsystem hands down, as a test
// stand-in: parabolic T = |Kv d / 2|, f = |T d / 4|; the circular values are
// made up, only their difference matters here.
int CurvaDePrueba(Ras_t* v, int, int i, int tipoAcuerdo)
{
    double d = (v[i + 1].cota - v[i].cota) / (v[i + 1].pk - v[i].pk) -
               (v[i].cota - v[i - 1].cota) / (v[i].pk - v[i - 1].pk);
    if (tipoAcuerdo != 0) {
        v[i].tangente = std::fabs(v[i].parametro * d / 2);
        v[i].flecha = std::fabs(v[i].tangente * d / 4);
    } else {
        v[i].tangente = v[i].parametro * std::fabs(d) / 2 + 1;
        v[i].flecha = 0.5;
    }
    return 1;
}

} // namespace

TEST(AjustarModoCurvasRasante, SwitchesTheConfigurationToTheFilesCurves)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    std::string programa = ostrel::testing::PrivateFolder();
    std::strcpy(RutaConfiguracion, (programa + "config.ini").c_str());
    ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
    Configuracion_t configuracion;
    ASSERT_EQ(CargarConfiguracion(&configuracion), 1);
    configuracion.TipoAcuerdo = 1;
    ASSERT_EQ(GuardarConfiguracion(configuracion), 1);
    FijarCalculoCurvaRasante(CurvaDePrueba);

    // Grades 0.02 and -0.01 (d = -0.03), a curve of 2000 stored as circular.
    std::string circular = Crear("circular.ras", "0 100 0 0 0\n100 102 2000 31 0.5\n200 101 0 0 0\n");
    EXPECT_EQ(AjustarModoCurvasRasante(circular.c_str()), 1);
    ASSERT_EQ(CargarConfiguracion(&configuracion), 1);
    EXPECT_EQ(configuracion.TipoAcuerdo, 0);
    EXPECT_EQ(AjustarModoCurvasRasante(circular.c_str()), 1);  // fits now: nothing to switch
    ASSERT_EQ(CargarConfiguracion(&configuracion), 1);
    EXPECT_EQ(configuracion.TipoAcuerdo, 0);

    EXPECT_EQ(AjustarModoCurvasRasante(Crear("dos.ras", "0 100 0 0 0\n100 102 0 0 0\n").c_str()), 0);
    EXPECT_EQ(AjustarModoCurvasRasante(Crear("recta.ras", TRES_VERTICES_SIN_CURVA).c_str()), 0);
    ASSERT_EQ(CargarConfiguracion(&configuracion), 1);
    EXPECT_EQ(configuracion.TipoAcuerdo, 0);
    FijarCalculoCurvaRasante(nullptr);
    RutaConfiguracion[0] = '\0';
}

TEST(PendienteRasanteFichero, AnUnreadableVertexIsReported)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    double pendiente = -1;
    EXPECT_EQ(PendienteRasanteFichero(pendiente, Crear("vale.ras", TRES_VERTICES).c_str(), 50), 1);
    EXPECT_NEAR(pendiente, 0.02, 1e-12);
    EXPECT_EQ(PendienteRasanteFichero(pendiente, Crear("mala.ras", "0 100 0 0 0\n50 x y\n").c_str(), 50), 0);
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{LeeMensaje(0, 5, 62)}));
}
