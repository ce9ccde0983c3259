// The program folder the run command lays out, and the demo project in it:
// the configuration is the program's default record but for the simulated
// instrument and the last project, and the demo's files agree with each
// other as the program computes them (points reduced from the field book,
// points on the alignment, vertical curves from their parameters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "app/EstadoEstacion.h"
#include "app/RegistrosBinarios.h"
#include "calc/PuntosEstacion.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroRasante.h"
#include "data/FicheroResultados.h"
#include "data/ListaCodigos.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "road/Rasante.h"
#include "road/TablaEje.h"
#include "platform/Files.h"
#include "tests/TestFolders.h"
#include "tests/app/EntornoPrograma.h"

namespace ostrel::testing {
namespace {

constexpr double MILIMETRO = 0.001;

class ProyectoDemoTest : public EntornoPrograma {
protected:
    // One program folder for all the cases: laying it out copies the program.
    static void SetUpTestSuite()
    {
        programa = std::string(PrivateFolder()) + "programa";
        const std::string bin = BuiltProgramFolder();
        const std::string orden = "cd " + SourceFolder() + " && BUILD_DIR=" + bin.substr(0, bin.rfind('/')) +
                                  " bash scripts/run --preparar " + programa;
        preparada = std::system(orden.c_str()) == 0;
        demo = programa + "/demo/";
    }

    void SetUp() override
    {
        EntornoPrograma::SetUp();
        ASSERT_TRUE(preparada) << "scripts/run --preparar failed";
    }

    static inline std::string programa, demo;
    static inline bool preparada = false;
};

TEST_F(ProyectoDemoTest, TheRunConfigurationIsTheDefaultWithTheSimulatedInstrument)
{
    Configuracion_t preparada{};
    ASSERT_EQ(LeerRegistroBinario((programa + "/config.ini").c_str(), sizeof preparada, &preparada, 0), 1);
    EXPECT_STREQ(preparada.Marca, "Topcon");
    EXPECT_STREQ(preparada.Modelo, "GTS-230N");
    EXPECT_STREQ(preparada.Estacion, "ET_Pelmar.dll");
    EXPECT_EQ(preparada.Puerto, 1);
    EXPECT_EQ(std::string(preparada.UltimoProyecto), demo + "demo.prj");

    Configuracion_t defecto;
    InicializarConfiguracion(&defecto);
    std::memcpy(defecto.Marca, preparada.Marca, sizeof defecto.Marca);
    std::memcpy(defecto.Modelo, preparada.Modelo, sizeof defecto.Modelo);
    std::memcpy(defecto.Estacion, preparada.Estacion, sizeof defecto.Estacion);
    std::memcpy(defecto.UltimoProyecto, preparada.UltimoProyecto, sizeof defecto.UltimoProyecto);
    EXPECT_EQ(std::memcmp(&defecto, &preparada, sizeof defecto), 0) << "every other field is the program's default";
}

TEST_F(ProyectoDemoTest, TheDemoOpensWithItsStationOnB1)
{
    ASSERT_EQ(AbrirProyecto((demo + "demo.prj").c_str()), 1);
    EXPECT_STREQ(BaseActual, "B1");
    EXPECT_EQ(EstacionEstablecida, 1);
    Vector<Bse_t> bases;
    ASSERT_EQ(LeerFicheroBases(bases, (demo + "demo.bse").c_str()), 1);
    EXPECT_EQ(bases.NumElementos(), 4);
    EXPECT_NEAR(EstacionX, bases[0].x, 1e-9);
    Vector<Lev_t> libreta;
    ASSERT_EQ(LeerFicheroLevantamiento(libreta, (demo + "demo.lea").c_str()), 1);
    EXPECT_EQ(libreta.NumElementos(), 23) << "one set-up, its reference and 21 points";
    EXPECT_EQ(EsUltimaEstacion((demo + "demo.lea").c_str(), "B1"), 1);
}

TEST_F(ProyectoDemoTest, ThePointsAreTheFieldBookReducedFromB1)
{
    Vector<Bse_t> bases;
    ASSERT_EQ(LeerFicheroBases(bases, (demo + "demo.bse").c_str()), 1);
    Vector<Bse_t> b1;
    b1.Anadir(bases[0]);
    Vector<Pun_t> reducidos;
    CalcularPuntosEstaciones(b1, (demo + "demo.lea").c_str(), reducidos);
    Vector<Pun_t> puntos;
    ASSERT_EQ(LeerFicheroPuntos(puntos, (demo + "demo.pun").c_str()), 1);
    ASSERT_EQ(reducidos.NumElementos(), puntos.NumElementos());
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        EXPECT_STREQ(reducidos[i].nombre, puntos[i].nombre);
        EXPECT_NEAR(reducidos[i].x, puntos[i].x, 2 * MILIMETRO) << puntos[i].nombre;
        EXPECT_NEAR(reducidos[i].y, puntos[i].y, 2 * MILIMETRO) << puntos[i].nombre;
        EXPECT_NEAR(reducidos[i].z, puntos[i].z, 2 * MILIMETRO) << puntos[i].nombre;
    }
}

TEST_F(ProyectoDemoTest, TheRoadEdgesLieOnTheAlignmentAndTheCurvesFollowTheirParameters)
{
    Vector<Pun_t> puntos;
    ASSERT_EQ(LeerFicheroPuntos(puntos, (demo + "demo.pun").c_str()), 1);
    // Edge points of the straight (chainage 100) and of the clothoid (140).
    const struct {
        int punto;
        double pk, desplazamiento;
    } bordes[] = {{11, 100.0, -3.5}, {12, 100.0, 3.5}, {16, 140.0, -3.5}, {17, 140.0, 3.5}};
    for (const auto& b : bordes) {
        Punto3D p;
        ASSERT_EQ(CalcularPuntoPkDesplazamientoFichero(&p, (demo + "demo.eje").c_str(), b.pk, b.desplazamiento), 1);
        EXPECT_NEAR(p.x, puntos[b.punto - 1].x, MILIMETRO) << b.punto;
        EXPECT_NEAR(p.y, puntos[b.punto - 1].y, MILIMETRO) << b.punto;
    }

    const std::string rasante = demo + "demo.ras";
    std::vector<Ras_t> vertices(ContarRegistros(rasante.c_str()) + 1);
    ASSERT_EQ(LeerFicheroRasante(vertices.data(), rasante.c_str(), static_cast<int>(vertices.size())), 1);
    const int n = static_cast<int>(vertices.size()) - 1;
    ASSERT_EQ(n, 4);
    for (int i = 1; i < n - 1; ++i) {
        std::vector<Ras_t> calculados(vertices);
        ASSERT_EQ(CalcularCurvaDesdeParametroTipo(calculados.data(), n, i, 1), 1);
        EXPECT_NEAR(calculados[i].tangente, vertices[i].tangente, MILIMETRO) << i;
        EXPECT_NEAR(calculados[i].flecha, vertices[i].flecha, MILIMETRO) << i;
    }
}

TEST_F(ProyectoDemoTest, OpeningTheDemoTwiceLeavesItsFilesAsTheyWere)
{
    // Every file as it ships, and no file more: nothing renumbered, no
    // temporary copy left behind.
    const std::string origen = SourceFolder() + "/resources/demo/";
    const std::vector<std::string> nombres = platform::ListFolder(origen, "*");
    ASSERT_FALSE(nombres.empty());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_EQ(AbrirProyecto((demo + "demo.prj").c_str()), 1);
        EXPECT_EQ(platform::ListFolder(demo, "*"), nombres);
        for (const std::string& nombre : nombres) {
            std::string enviado, abierto;
            ASSERT_TRUE(platform::ReadFileContents(origen + nombre, enviado));
            ASSERT_TRUE(platform::ReadFileContents(demo + nombre, abierto)) << nombre;
            EXPECT_TRUE(abierto == enviado) << nombre << " was rewritten";
        }
    }
}

TEST_F(ProyectoDemoTest, EveryCodeOfTheDemoCanBeCollected)
{
    // The library offers no code that collection refuses as reserved, and
    // every point's code is one of the library's.
    int cuantos = 0;
    Vector<def_codigo_t> biblioteca(16);
    ASSERT_GT(LeerBibliotecaCodigos(cuantos, biblioteca, (demo + "demo.bdc").c_str()), 0);
    std::vector<std::string> codigos;
    for (int i = 0; i < biblioteca.NumElementos(); ++i) {
        codigos.push_back(biblioteca[i].codigo);
        for (int reservado : {30, 33, 51})
            EXPECT_STRCASENE(biblioteca[i].codigo, LeeMensaje(0, 10, reservado));
    }
    Vector<Pun_t> puntos;
    ASSERT_EQ(LeerFicheroPuntos(puntos, (demo + "demo.pun").c_str()), 1);
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        char codigo[sizeof puntos[i].codigo];
        std::memcpy(codigo, puntos[i].codigo, sizeof codigo);
        PrimerCodigoSinSufijo(codigo);
        EXPECT_NE(std::find(codigos.begin(), codigos.end(), std::string(codigo)), codigos.end())
            << puntos[i].nombre << " " << puntos[i].codigo;
    }
}

// The codes library and the results file ship as the program writes them:
// a library text of several words would come back as its first word after
// the first save, and a results line with the other sign of the differences
// would disagree with every line a stake-out appends.
TEST_F(ProyectoDemoTest, TheCodesLibraryAndTheResultsAreAsTheProgramWritesThem)
{
    std::string enviada, escrita;
    ASSERT_TRUE(platform::ReadFileContents(demo + "demo.bdc", enviada));
    int cuantos = 0;
    Vector<def_codigo_t> biblioteca(16);
    ASSERT_GT(LeerBibliotecaCodigos(cuantos, biblioteca, (demo + "demo.bdc").c_str()), 0);
    const std::string copia = std::string(PrivateFolder()) + "copia.bdc";
    ASSERT_EQ(EscribirBibliotecaCodigos(cuantos, biblioteca, copia.c_str()), 1);
    ASSERT_TRUE(platform::ReadFileContents(copia, escrita));
    EXPECT_EQ(escrita, enviada);

    std::string resultados;
    ASSERT_TRUE(platform::ReadFileContents(demo + "demo.res", resultados));
    Vector<PuntoRes_t> leidos;
    char nota[256], mensaje[256];
    ASSERT_EQ(LeerFicheroResultados(leidos, (demo + "demo.res").c_str(), nota, mensaje), 1);
    ASSERT_EQ(leidos.NumElementos(), 3);
    const std::string nuevos = std::string(PrivateFolder()) + "nuevos.res";
    std::snprintf(RutaResultados, sizeof RutaResultados, "%s", nuevos.c_str());
    for (int i = 0; i < leidos.NumElementos(); ++i) {
        PuntoRes_t r = leidos[i];
        EXPECT_NEAR(r.dx, r.xProyecto - r.xMedido, MILIMETRO / 2) << "design minus measured, line " << i + 1;
        EXPECT_NEAR(r.dz, r.zProyecto - r.zMedido, MILIMETRO / 2) << "design minus measured, line " << i + 1;
        ASSERT_EQ(GrabarResultadoReplanteo(r), 1);
    }
    // The writer stamps the present time: each line is compared after it.
    std::string escritos;
    ASSERT_TRUE(platform::ReadFileContents(nuevos, escritos));
    const auto lineas = [](const std::string& texto) {
        std::vector<std::string> l;
        for (std::size_t inicio = 0, fin; inicio < texto.size(); inicio = fin + 1) {
            fin = texto.find('\n', inicio);
            l.push_back(texto.substr(inicio, fin - inicio));
        }
        return l;
    };
    const std::vector<std::string> demoLineas = lineas(resultados), nuevasLineas = lineas(escritos);
    ASSERT_EQ(nuevasLineas.size(), demoLineas.size());
    for (std::size_t i = 0; i < demoLineas.size(); ++i)
        EXPECT_EQ(nuevasLineas[i].substr(nuevasLineas[i].find('\t')), demoLineas[i].substr(demoLineas[i].find('\t')));
}

} // namespace
} // namespace ostrel::testing
