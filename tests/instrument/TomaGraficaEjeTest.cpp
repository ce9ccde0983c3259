// The controller of graphic taking without its window, measuring with the
// scripted test driver from a station 10 m south of the origin: the profile's
// numbering and chainages, its restart from the files, undo, the end marker,
// the file choices, and the alignment rebuilt from its taken points.
#include <cmath>
#include <memory>
#include <string>

#include "EleccionFichero.h"
#include "EntornoEquipo.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "compartido/CamposNumericos.h"
#include "data/FicheroEje.h"
#include "platform/Encoding.h"
#include "road/TablaEje.h"
#include "survey/TomaGraficaEje.h"
#include "tests/FalloLectura.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double GON = M_PI / 200.0;
const Punto3D ESTACION{0.0, -10.0, 0.0};

class TomaGraficaEjeTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        Conectar();
        PrepararReduccionSimple();
        PuntoEstacion = ESTACION;
        AlturaAparato = 1.0;
        // Points on the ground measured without a prism: no pole to ask about.
        AlturaPrisma = 0.0;
        ConfiguracionActual.lecturaConPrisma = 0;
        // The codes library the program offers by default.
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
        FicheroElegido.clear();
        FijarDialogoFichero(ElegirFicheroPrueba);
    }

    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        CarpetaMslIdioma[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // The next reading sees the plan point (x, y) at the station's height.
    void Leera(double x, double y)
    {
        double h = std::atan2(x - ESTACION.x, y - ESTACION.y) / GON;
        if (h < 0)
            h += 400.0;
        guion.Responder("LecturaCompleta", Lectura(h, 100.0, std::hypot(x - ESTACION.x, y - ESTACION.y)));
    }

    int Tomar(TomaGraficaEje& toma, double x, double y)
    {
        Leera(x, y);
        return toma.TomarPunto();
    }

    // A project whose points file ends with the point 120 and whose profile file is given.
    void Proyecto(const char* perfil)
    {
        proyecto = std::make_unique<ProyectoPrueba>("120 50.000 50.000 1.000 EJE\nA7 51.000 51.000 1.000 ARBOL\n",
                                                    nullptr);
        rutaPerfil = proyecto->carpeta + "perfil.lon";
        if (perfil != nullptr) {
            platform::ReplaceFileContents(rutaPerfil, perfil);
            AsignarRutaProyecto(rutaPerfil.c_str(), TIPO_LONGITUDINAL);
        }
    }

    std::string Puntos() const { return ProyectoPrueba::Leer(proyecto->puntos); }
    std::string Perfil() const { return ProyectoPrueba::Leer(rutaPerfil); }
    std::string Nuevos() const { return Puntos().substr(std::strlen("120 50.000 50.000 1.000 EJE\nA7 51.000 51.000 1.000 ARBOL\n")); }

    std::unique_ptr<ProyectoPrueba> proyecto;
    std::string rutaPerfil;
};

TEST_F(TomaGraficaEjeTest, AProfileIsNumberedAfterThePointsAndChainedAlongItsPointsAcrossRuns)
{
    Proyecto("");
    {
        TomaGraficaEje toma;
        ASSERT_EQ(toma.PrepararLongitudinales(), 1);
        EXPECT_EQ(toma.siguienteNumero, 121);
        EXPECT_EQ(toma.primerPunto, 1);
        ASSERT_EQ(Tomar(toma, 0, 0), 1);
        ASSERT_EQ(Tomar(toma, 3, 4), 1);
        ASSERT_EQ(Tomar(toma, 6, 8), 1);
    }
    EXPECT_EQ(Perfil(), "0.000 1.000 \n5.000 1.000 \n10.000 1.000 \n");
    EXPECT_EQ(Nuevos(), "121 0.000 0.000 1.000 LON I,perfil \n122 3.000 4.000 1.000 LON \n"
                        "123 6.000 8.000 1.000 LON \n");

    // The next run goes on from the files: from (6, 8) at chainage 10.
    TomaGraficaEje toma;
    ASSERT_EQ(toma.PrepararLongitudinales(), 1);
    EXPECT_EQ(toma.primerPunto, 0);
    EXPECT_EQ(toma.pk, 10.0);
    std::strcpy(toma.codigoExtra, "POZO");
    ASSERT_EQ(Tomar(toma, 9, 12), 1);
    EXPECT_EQ(Perfil(), "0.000 1.000 \n5.000 1.000 \n10.000 1.000 \n15.000 1.000 POZO\n");
    EXPECT_THAT(Nuevos(), ::testing::EndsWith("124 9.000 12.000 1.000 LON,POZO \n"));
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// The last point number is still taken; past it nothing is measured until
// the crew types a number: told, and both files keep what they had.
TEST_F(TomaGraficaEjeTest, PastTheLastPointNumberNothingIsTaken)
{
    const std::string antes = "2147483645 50.000 50.000 1.000 EJE\n12abc 51.000 51.000 1.000 ARBOL\n";
    ProyectoPrueba proyectoAlto(antes.c_str(), nullptr);
    const std::string perfil = proyectoAlto.carpeta + "perfil.lon";
    platform::ReplaceFileContents(perfil, "");
    AsignarRutaProyecto(perfil.c_str(), TIPO_LONGITUDINAL);
    TomaGraficaEje toma;
    ASSERT_EQ(toma.PrepararLongitudinales(), 1);
    EXPECT_EQ(toma.siguienteNumero, 2147483646);
    ASSERT_EQ(Tomar(toma, 0, 0), 1);
    EXPECT_EQ(toma.siguienteNumero, 0);
    const std::string conUltimo = antes + "2147483646 0.000 0.000 1.000 LON I,perfil \n";
    EXPECT_EQ(ProyectoPrueba::Leer(proyectoAlto.puntos), conUltimo);
    EXPECT_EQ(toma.TomarPunto(), 0) << "refused before the instrument is read";
    EXPECT_EQ(ProyectoPrueba::Leer(proyectoAlto.puntos), conUltimo);
    EXPECT_EQ(ProyectoPrueba::Leer(perfil), "0.000 1.000 \n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(0, 4, 262, NUMERO_PUNTO_MAXIMO)));
}

// Prepared while the points file cannot be read, the taking knows neither
// the next number nor the points taken before, and the file may hold any
// number, typed or not: nothing is taken, the file is named, and both files
// keep what they had. Once the file reads, the taking goes on from it: the
// next number and the profile's chainage.
TEST_F(TomaGraficaEjeTest, NothingIsTakenWhileThePointsFileCannotBeRead)
{
    Proyecto("");
    {
        TomaGraficaEje toma;
        ASSERT_EQ(toma.PrepararLongitudinales(), 1);
        ASSERT_EQ(Tomar(toma, 0, 0), 1);
        ASSERT_EQ(Tomar(toma, 3, 4), 1);
    }
    const std::string puntos = Puntos(), perfil = Perfil();
    TomaGraficaEje toma;
    {
        FalloLectura fallo(proyecto->puntos);
        ASSERT_EQ(toma.PrepararLongitudinales(), 1);
        EXPECT_EQ(toma.siguienteNumero, NUMERO_PUNTO_SIN_LEER);
        EXPECT_EQ(toma.TomarPunto(), 0) << "refused before the instrument is read";
    }
    EXPECT_EQ(Puntos(), puntos);
    EXPECT_EQ(Perfil(), perfil);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(0, 4, 264, proyecto->puntos.c_str())));

    ASSERT_EQ(Tomar(toma, 6, 8), 1);
    EXPECT_EQ(Perfil(), perfil + "10.000 1.000 \n");
    EXPECT_EQ(Puntos(), puntos + "123 6.000 8.000 1.000 LON \n");
}

TEST_F(TomaGraficaEjeTest, UndoTakesAPointAndItsProfileRecordTogetherOnlyOncePerPointAskedFor)
{
    Proyecto("");
    TomaGraficaEje toma;
    ASSERT_EQ(toma.PrepararLongitudinales(), 1);
    const std::string antes = Puntos();

    // Right after the first point: the next point starts the profile again.
    toma.tomado = 1;
    ASSERT_EQ(Tomar(toma, 0, 0), 1);
    toma.BorrarUltimoPuntoPerfil();
    EXPECT_EQ(Puntos(), antes);
    EXPECT_EQ(Perfil(), "");
    EXPECT_EQ(toma.primerPunto, 1);
    toma.tomado = 1;
    ASSERT_EQ(Tomar(toma, 0, 0), 1);
    ASSERT_EQ(Tomar(toma, 3, 4), 1);
    EXPECT_THAT(Nuevos(), ::testing::StartsWith("122 0.000 0.000 1.000 LON I,perfil \n"));

    // Twice in a row: the second does nothing.
    toma.BorrarUltimoPuntoPerfil();
    const std::string puntos = Puntos(), perfil = Perfil();
    EXPECT_EQ(perfil, "0.000 1.000 \n");
    toma.BorrarUltimoPuntoPerfil();
    EXPECT_EQ(Puntos(), puntos);
    EXPECT_EQ(Perfil(), perfil);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());

    // A profile file that cannot be read whole is left as it is, and so is the point.
    platform::ReplaceFileContents(rutaPerfil, perfil + "5.000 1.000 \n12.000 cota\n");
    toma.tomado = 1;
    toma.BorrarUltimoPuntoPerfil();
    EXPECT_EQ(Puntos(), puntos);
    EXPECT_EQ(Perfil(), perfil + "5.000 1.000 \n12.000 cota\n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(1, 8, 63))));

    // A last point of another code: nothing is removed from either file.
    cuadros.shown.clear();
    platform::ReplaceFileContents(rutaPerfil, perfil);
    const std::string otro = puntos + "125 1.000 1.000 1.000 ARBOL \n";
    platform::ReplaceFileContents(proyecto->puntos, otro);
    toma.tomado = 1;
    toma.BorrarUltimoPuntoPerfil();
    EXPECT_EQ(Puntos(), otro);
    EXPECT_EQ(Perfil(), perfil);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(0, 10, 39))));
}

TEST_F(TomaGraficaEjeTest, TheEndMarkerClosesTheProfileForLaterRuns)
{
    Proyecto("");
    {
        TomaGraficaEje toma;
        ASSERT_EQ(toma.PrepararLongitudinales(), 1);
        ASSERT_EQ(Tomar(toma, 0, 0), 1);
        std::strcpy(toma.codigoExtra, "POZO");
        ASSERT_EQ(Tomar(toma, 3, 4), 1);
        cuadros.answers = {IDYES};
        toma.CompletarCodigoEstacion();
    }
    EXPECT_THAT(Nuevos(), ::testing::EndsWith("122 3.000 4.000 1.000 LON F,POZO \n"));
    const std::string puntos = Puntos(), perfil = Perfil();

    TomaGraficaEje toma;
    ASSERT_EQ(toma.PrepararLongitudinales(), 1);
    EXPECT_EQ(toma.cerrado, 1);
    EXPECT_EQ(Tomar(toma, 6, 8), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(0, 10, 38)), std::string(LeeMensaje(0, 10, 41))));
    EXPECT_EQ(Puntos(), puntos);
    EXPECT_EQ(Perfil(), perfil);
}

TEST_F(TomaGraficaEjeTest, AProfileFileAskedForButNotChosenEndsThePreparation)
{
    Proyecto(nullptr);
    cuadros.answers = {IDYES};
    TomaGraficaEje toma;
    EXPECT_EQ(toma.PrepararLongitudinales(), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(1, 8, 59))));

    // Chosen: created empty and made the project's profile file.
    cuadros.answers = {IDYES};
    FicheroElegido = rutaPerfil;
    TomaGraficaEje otra;
    ASSERT_EQ(otra.PrepararLongitudinales(), 1);
    EXPECT_EQ(Perfil(), "");
    char ruta[256];
    ASSERT_EQ(LeerRutaProyecto(ruta, TIPO_LONGITUDINAL, ProyectoActual), 1);
    EXPECT_EQ(std::string(ruta), rutaPerfil);
    EXPECT_STREQ(otra.nombrePerfil, "perfil");
}

TEST_F(TomaGraficaEjeTest, AnAlignmentIsRebuiltFromThreeTakenPoints)
{
    Proyecto(nullptr);
    const std::string eje = proyecto->carpeta + "ronda.eje";
    TomaGraficaEje toma;
    ASSERT_EQ(toma.PrepararDesdeEje(eje.c_str(), 1, 1, 0), 1);
    ASSERT_EQ(Tomar(toma, 0, 0), 1);
    std::strcpy(toma.codigoExtra, "POZO");
    ASSERT_EQ(Tomar(toma, 3, 4), 1);
    ASSERT_EQ(Tomar(toma, 3, 9), 1);
    EXPECT_THAT(Nuevos(), ::testing::EndsWith("121 0.000 0.000 1.000 EJE I,ronda \n122 3.000 4.000 1.000 EJE,POZO \n"
                                              "123 3.000 9.000 1.000 EJE,POZO \n"));
    ASSERT_EQ(toma.ConstruirEje(), 1);
    EXPECT_DOUBLE_EQ(toma.pk, 10.0);

    Vector<Eje_t> tabla;
    ASSERT_TRUE(LeerFicheroEje(tabla, eje.c_str()));
    ASSERT_EQ(tabla.NumElementos(), 3) << "one record per point";
    const double primero = std::atan2(3.0, 4.0) / GON;
    const struct {
        double pk, x, y, azimut;
    } esperados[] = {{0, 0, 0, primero}, {5, 3, 4, primero}, {10, 3, 9, 0.0}};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(tabla[i].pk, esperados[i].pk, 0.001) << i;
        EXPECT_NEAR(tabla[i].x, esperados[i].x, 0.001) << i;
        EXPECT_NEAR(tabla[i].y, esperados[i].y, 0.001) << i;
        EXPECT_NEAR(tabla[i].azimut, esperados[i].azimut, 0.0001) << i;
        EXPECT_EQ(tabla[i].tipo, EJE_RECTA);
    }
    const std::string base = eje.substr(0, eje.size() - 3);
    EXPECT_EQ(ProyectoPrueba::Leer(base + "ras"), "0.000 1.000 0.000 0.000 0.000\n5.000 1.000 0.000 0.000 0.000\n"
                                                  "10.000 1.000 0.000 0.000 0.000\n");
    EXPECT_EQ(ProyectoPrueba::Leer(base + "lon"), "0.000 1.000 \n5.000 1.000 POZO\n10.000 1.000 POZO\n");

    // A points file that cannot be read leaves the table as it was.
    const std::string tablaAntes = ProyectoPrueba::Leer(eje);
    platform::ReplaceFileContents(proyecto->puntos, "121 no es un punto\n");
    EXPECT_EQ(toma.ConstruirEje(), 0);
    EXPECT_EQ(ProyectoPrueba::Leer(eje), tablaAntes);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(TomaGraficaEjeTest, TheProfileTextOfATakenAlignmentPoint)
{
    const struct {
        const char* codigos;
        const char* texto;
    } casos[] = {{"EJE,POZO", "POZO"}, {"LON,POZO", ""}, {"EJE I,ronda,POZO", "POZO"}, {"EJE", ""},
                 {"EJE I,ronda", ""}};
    for (const auto& c : casos) {
        char texto[256] = "x";
        TextoPerfilDesdeCodigos(texto, c.codigos);
        EXPECT_STREQ(texto, c.texto) << c.codigos;
    }
}

} // namespace
} // namespace ostrel::testing
