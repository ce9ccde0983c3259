// The station readings with the recording driver: the two faces of a target
// and the readings dropped or refused between them, the "E" lines with and
// without distance, the automatic orientation from the bases' coordinates,
// the reciprocal check that discards a reading, the offset reading that
// takes the place of its first reading, and "Calcular" on the current target (a target never read, and corrections of the field book
// that must outlive the dialog).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "instrument/CLectManualDlg.h"
#include "instrument/ModelosEquipo.h"
#include "tests/FalloLectura.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "app/CarpetasPrograma.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "cad/CCadDlg.h"
#include "compartido/LineasTexto.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "survey/CCalEstDobleDlg.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaEstOrientarDlg.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Message boxes are recorded in the catalogue's own encoding.
std::string Texto(int g, int n) { return LeeMensaje(2, g, n); }

// The readings ("E" lines) of a field book, in order.
std::vector<std::string> LineasE(const std::string& libreta)
{
    std::vector<std::string> r;
    std::istringstream in(libreta);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("E ", 0) == 0)
            r.push_back(l);
    return r;
}

// A project with its bases and field book; the station stands on `estacion`
// as the field book's last set-up left it.
struct ProyectoEstaciones : ProyectoPrueba {
    std::string libreta;
    ProyectoEstaciones(const char* bases, const char* lineasLibreta) : ProyectoPrueba(nullptr, bases)
    {
        libreta = carpeta + "obra.lea";
        platform::ReplaceFileContents(libreta, lineasLibreta);
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
    }
    std::string Libreta() const { return Leer(libreta); }
};

class LecturaEstacionesTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        Conectar();
        PrepararReduccionSimple();
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.calcCoordEstaciones = 0;
        ConfiguracionActual.mostrarReducida = 0;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        DireccionOrientacionAuto = -1.0;
        OrientacionAutoConCorreccion = 0;
        dialogos.SetTimeout(20000);
        // The delivered codes library, for the code entry.
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
    }

    void TearDown() override
    {
        UltimaOrientacionValida = 0;
        CarpetaMslIdioma[0] = '\0';
        EntornoEquipo::TearDown();
    }

    void Estacion(const char* nombre, double x, double y, double z, double altura, double correccion)
    {
        std::snprintf(BaseActual, sizeof BaseActual, "%s", nombre);
        std::snprintf(BaseUltimaOrientacion, sizeof BaseUltimaOrientacion, "%s", nombre);
        EstacionX = x;
        EstacionY = y;
        EstacionZ = z;
        PuntoUltimaOrientacion = Punto3D{x, y, z};
        AlturaAparato = AlturaAparatoUltimaOrientacion = altura;
        CorreccionOrientacion = CorreccionUltimaOrientacion = correccion;
        EstacionEstablecida = 1;
        UltimaOrientacionValida = 1;
    }

    ScriptedDialogs dialogos;
};

constexpr const char* BASES_DEMO = "B1 356188.089 4613523.557 714.750 1.00000000 Clavo\n"
                                   "B2 356325.405 4613640.512 716.320 1.00000000 Hito\n"
                                   "B3 356426.255 4613771.327 713.600 1.00000000 Clavo\n";

TEST_F(LecturaEstacionesTest, FaceOneThenFaceTwoWithTheReadingsDroppedOrRefusedBetween)
{
    ProyectoEstaciones proyecto(BASES_DEMO, "S B1 1.552 55.0869\n");
    Estacion("B1", 356188.089, 4613523.557, 714.750, 1.552, 55.0869);
    AlturaPrisma = 1.8;
    const struct {
        double h, v, d;
    } lecturas[] = {
        {10.0, 204.9999, 100.0},     // between the faces: dropped without a word
        {210.0, 205.0000, 100.0},    // face II with no face I: refused
        {100.0, 98.7654, 150.0},     // face I: stored
        {300.0, 301.2946, 150.0},    // face II 0.06 gon off: refused, face I still pending
        {300.0, 301.2746, 150.01},   // face II 0.04 gon off: stored
        {300.0, 301.2746, 150.01},   // face II again: nothing pending any more
        {10.0, 395.0001, 100.0},     // past face II: dropped
    };
    for (const auto& l : lecturas)
        guion.Responder("LecturaCompleta", Lectura(l.h, l.v, l.d));
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LE_BASE), "B1");
        EXPECT_EQ(d.Text(IDC_LE_JALON), "1.800");
        EXPECT_FALSE(d.Visible(IDC_LE_INFO));
        d.SetText(IDC_LE_OBJETIVO, "B3");
        d.SetText(IDC_CSC_CODIGOS, "");
        // Up to the face II stored: both faces of B3 side by side.
        for (std::size_t i = 0; i < 5; ++i)
            d.Click(IDC_LE_MEDIR);
        EXPECT_EQ(d.Text(IDC_LE_HZ_I), "100.0000");
        EXPECT_EQ(d.Text(IDC_LE_V_I), "98.7654");
        EXPECT_EQ(d.Text(IDC_LE_HZ_II), "300.0000");
        EXPECT_EQ(d.Text(IDC_LE_V_II), "301.2746");
        EXPECT_EQ(d.Text(IDC_LE_DIST_II), FormatearTexto("%0.3lf", 150.01 / std::sin(98.7254 * M_PI / 200.0)))
            << "face II shows the slope distance as face I does, not a negative one";
        d.SaveScreen("lectura_estaciones_dos_circulos");
        // The readings after it, refused and dropped: each took the pair off
        // as it started, and showed nothing of its own.
        for (std::size_t i = 5; i < std::size(lecturas); ++i)
            d.Click(IDC_LE_MEDIR);
        for (int id : {IDC_LE_HZ_I, IDC_LE_V_I, IDC_LE_DIST_I, IDC_LE_HZ_II, IDC_LE_V_II, IDC_LE_DIST_II})
            EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_EQ(proyecto.Libreta(), "S B1 1.552 55.0869\n"
                                      "E B3 100.0000 98.7654 150.000 1.800 \n"
                                      "E B3 300.0000 301.2746 150.010 1.800 \n");
        AceptarTitulo(d);
    });
    LeerEstaciones();
    // The face I reading of a base offers to orient the circle on it (No).
    EXPECT_THAT(cuadros.Texts(), ElementsAre(Texto(6, 60), Texto(9, 95), Texto(6, 70), Texto(6, 60)));
    EXPECT_THAT(proyecto.Libreta(), HasSubstr("E B3 300.0000 301.2746 150.010"));
}

// An angles-only reading writes a minus in place of the distance. One the
// disk refuses (the field book takes no append) is told, shown nowhere and
// not held either, so that the rewrite at the end does not store it after
// all.
TEST_F(LecturaEstacionesTest, AnglesOnlyWriteAMinusInPlaceOfTheDistance)
{
    const struct {
        const char* caso;
        bool rehusar;
        const char* libreta;  // the field book after the reading and after the end
        const char* hz;       // the face I direction shown
    } casos[] = {
        {"written", false, "S B1 1.552 55.0869\nE B7 123.4567 99.8765 - 1.500\n", "123.4567"},
        {"refused by the disk", true, "S B1 1.552 55.0869\n", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cuadros.shown.clear();
        ProyectoEstaciones proyecto(BASES_DEMO, "S B1 1.552 55.0869\n");
        Estacion("B1", 356188.089, 4613523.557, 714.750, 1.552, 55.0869);
        AlturaPrisma = 1.5;
        // The angles-only mode reads angles alone, then once more to store them.
        guion.Responder("LecturaAngular", Lectura(123.4567, 99.8765, 0));
        guion.Responder("LecturaAngular", Lectura(123.4567, 99.8765, 0));
        dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
            d.SetText(IDC_LE_OBJETIVO, "B7");
            d.Select(IDC_LE_TIPO, 2);
            {
                std::optional<FalloAnadido> rehusado;
                if (c.rehusar)
                    rehusado.emplace(proyecto.libreta);
                d.Click(IDC_LE_MEDIR);
            }
            EXPECT_EQ(d.Text(IDC_LE_HZ_I), c.hz);
            EXPECT_EQ(d.Text(IDC_LE_DIST_I), "");
            EXPECT_EQ(proyecto.Libreta(), c.libreta);
            d.PressKey(VK_ESCAPE);
        });
        LeerEstaciones();
        // B7 is no base: nothing to orient on.
        EXPECT_EQ(cuadros.Texts(), c.rehusar ? std::vector<std::string>{Texto(6, 72)} : std::vector<std::string>{});
        EXPECT_EQ(proyecto.Libreta(), c.libreta);
    }
}

// A field book the disk takes no writes to (read-only), the readings left by
// either button with nothing new in memory: the book is left alone, and
// nothing is told.
TEST_F(LecturaEstacionesTest, AFieldBookThatTakesNoWritesIsLeftAloneWhenNothingChanged)
{
    static std::string libretaFija;
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar ? "accepted" : "left by the back button");
        cuadros.shown.clear();
        ProyectoEstaciones proyecto(BASES_DEMO, "S B1 1.552 55.0869\n");
        Estacion("B1", 356188.089, 4613523.557, 714.750, 1.552, 55.0869);
        libretaFija = proyecto.libreta;
        platform::SetFileFaultHook(
            [](const char* paso, const std::string& ruta) { return std::string(paso) == "read" || ruta != libretaFija; });
        dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
            if (aceptar)
                AceptarTitulo(d);
            else
                d.PressKey(VK_ESCAPE);
        });
        LeerEstaciones();
        platform::SetFileFaultHook(nullptr);
        EXPECT_THAT(cuadros.Texts(), IsEmpty());
        EXPECT_EQ(proyecto.Libreta(), "S B1 1.552 55.0869\n");
    }
}

// A code so long that the reading's line would pass what a reader takes:
// the reading is refused before the field book gets it, and the rewrite at
// the accept adds nothing of it.
TEST_F(LecturaEstacionesTest, AReadingTheFieldBookCannotKeepIsNeitherWrittenNorHeld)
{
    ProyectoEstaciones proyecto(BASES_DEMO, "S B1 1.552 55.0869\n");
    Estacion("B1", 356188.089, 4613523.557, 714.750, 1.552, 55.0869);
    AlturaPrisma = 1.8;
    guion.Responder("LecturaCompleta", Lectura(100.0, 98.7654, 150.0));
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "B9");
        d.SetText(IDC_CSC_CODIGOS, "POZO" + std::string(251, 'A'));
        d.Click(IDC_LE_MEDIR);
        EXPECT_EQ(d.Text(IDC_LE_HZ_I), "") << "nothing shown as stored";
        AceptarTitulo(d);
    });
    LeerEstaciones();
    // The code's room is what "E B9 100.0000 98.7654 150.000 1.800 " leaves.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(2, 8, 152, "B9", LONGITUD_MAXIMA_LINEA_REGISTRO - 36)));
    EXPECT_EQ(proyecto.Libreta(), "S B1 1.552 55.0869\n");
}

TEST_F(LecturaEstacionesTest, AutomaticOrientationFromTheBasesSetsTheCircleToZeroOnTheTarget)
{
    ProyectoEstaciones proyecto("S1 1000.000 1000.000 100.000 1.00000000 Estacion\n"
                                "T1 1000.000 1100.000 100.000 1.00000000 Objetivo\n",
                                "S S1 1.500 0.0000\n");
    Estacion("S1", 1000.0, 1000.0, 100.0, 1.5, 0.0);
    AlturaPrisma = 1.5;
    // The circle reads 37 gon on the target before it is set, 0 after.
    guion.Responder("LecturaCompleta", Lectura(37.0, 100.0, 100.0));
    guion.Responder("LecturaAngular", Lectura(37.0, 100.0, 0));
    guion.Responder("LecturaAngular", Lectura(0.0, 100.0, 0));
    cuadros.answers = {IDYES, IDOK, IDYES};
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "T1");
        d.Click(IDC_LE_MEDIR);
        d.PressKey(VK_ESCAPE);
    });
    LeerEstaciones();
    EXPECT_THAT(Argumentos("OrientaAparato"), ElementsAre(ElementsAre("0.0000")));
    ASSERT_EQ(cuadros.Texts().size(), 3u);
    EXPECT_EQ(cuadros.Texts()[0], Texto(9, 95));
    EXPECT_THAT(cuadros.Texts()[1], HasSubstr(Texto(9, 92))) << "the target's coordinates against its base";
    EXPECT_EQ(cuadros.Texts()[2], Texto(9, 91));
    EXPECT_DOUBLE_EQ(DireccionOrientacionAuto, 0.0);
    EXPECT_EQ(OrientacionAutoConCorreccion, 0);
    // The reading was taken before the circle was set: it is stored on 0.
    EXPECT_THAT(proyecto.Libreta(), HasSubstr("E T1 0.0000 100.0000 100.000 1.500"));
}

// The readings typed from an instrument whose circle the crew sets by hand:
// told to set it to 0 on the target, the crew does, and the circle then
// reads the azimuths. The correction of the circle before no longer holds,
// here nor for the next start.
TEST_F(LecturaEstacionesTest, AutomaticOrientationSetByHandLeavesNoCorrection)
{
    ProyectoEstaciones proyecto("S1 1000.000 1000.000 100.000 1.00000000 Estacion\n"
                                "T1 1000.000 1100.000 100.000 1.00000000 Objetivo\n",
                                "S S1 1.500 55.0869\n");
    Estacion("S1", 1000.0, 1000.0, 100.0, 1.5, 55.0869);
    EstacionOrientada = 1;
    AlturaPrisma = 1.5;
    DriverEstacionActual.Descargar();
    EquipoManual = 1;
    std::snprintf(ConfiguracionActual.Estacion, sizeof ConfiguracionActual.Estacion, "%s", FICHERO_DRIVER_MANUAL);
    GuardarConfiguracion(ConfiguracionActual);
    FijarDialogoLecturaManual(MostrarLecturaManual);
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "T1");
        d.Click(IDC_LE_MEDIR);
        d.PressKey(VK_ESCAPE);
    });
    dialogos.Expect(IDD_LECTURA_MANUAL, [](DialogDriver& d) {
        d.SetText(IDC_LM_DISTANCIA, "100");
        d.SetText(IDC_LM_HORIZONTAL, "344.9131");
        d.SetText(IDC_LM_VERTICAL, "100");
        d.Click(IDC_LM_ACEPTAR);
    });
    cuadros.answers = {IDYES, IDOK, IDOK, IDYES};
    LeerEstaciones();
    FijarDialogoLecturaManual(nullptr);
    EquipoManual = 0;
    ASSERT_EQ(cuadros.Texts().size(), 4u);
    EXPECT_EQ(cuadros.Texts()[0], Texto(9, 95));
    EXPECT_EQ(cuadros.Texts()[1], FormatearTexto("%s%0.4lf", LeeMensaje(2, 9, 35), 0.0)) << "set the circle to 0";
    EXPECT_EQ(CorreccionOrientacion, 0.0);
    EXPECT_EQ(CorreccionUltimaOrientacion, 0.0);
    EXPECT_EQ(proyecto.Leer(proyecto.carpeta + "ultBase.txt"), "S1\n0.0000\n1.500\n1.500\n");
    EXPECT_THAT(proyecto.Libreta(), HasSubstr("E T1 0.0000 100.0000 100.000 1.500"));
}

TEST_F(LecturaEstacionesTest, DrawingWindowShowsTheProjectAndOnlyWhenTheStationHasCoordinates)
{
    ProyectoEstaciones proyecto(BASES_DEMO, "S B1 1.552 55.0869\n");
    Estacion("B1", 356188.089, 4613523.557, 714.750, 1.552, 55.0869);
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.Click(IDC_LE_GRAFICO);
        d.PressKey(VK_ESCAPE);
    });
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& cad = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !cad.EstaDibujando(); }, 15000));
        d.SaveScreen("lectura_estaciones_grafico");
        d.End(IDOK);
    });
    LeerEstaciones();

    EstacionEstablecida = 0;
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_LE_GRAFICO));
        d.PressKey(VK_ESCAPE);
    });
    LeerEstaciones();
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// Station B1; the pole at 1.8 m beside the real point P7. The offset dialog
// is accepted with 0.500 m farther, 120.5 gon and 0.300 m higher.
TEST_F(LecturaEstacionesTest, AnOffsetReadingTakesThePlaceOfItsFirstReadingAsItIsStored)
{
    ProyectoEstaciones proyecto(BASES_DEMO, "S B1 1.552 55.0869\nE B2 50.0000 100.0000 80.000 1.800\n");
    Estacion("B1", 356188.089, 4613523.557, 714.750, 1.552, 55.0869);
    AlturaPrisma = 1.8;
    guion.Responder("LecturaCompleta", Lectura(100.0, 98.7654, 150.0));
    // The second reading only says which face; its values are not stored.
    guion.Responder("LecturaCompleta", Lectura(120.4, 98.7, 150.4));
    // The file holds the first reading of P7 when the second one is taken:
    // store it again (Yes), under the same name (No).
    cuadros.answers = {IDYES, IDNO};
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "P7");
        d.SetText(IDC_CSC_CODIGOS, "");
        d.Click(IDC_LE_DESPLAZADA);
        EXPECT_EQ(d.Text(IDC_LE_HZ_I), "120.5000");
        EXPECT_EQ(d.Text(IDC_LE_V_I), "98.7654");
        EXPECT_EQ(d.Text(IDC_LE_DIST_I), FormatearTexto("%0.3lf", 150.5 / std::sin(98.7654 * M_PI / 200.0)));
        EXPECT_EQ(d.Text(IDC_LE_JALON), "1.800") << "the pole is as high as before";
        // The file holds the offset in the first reading's line at once: a
        // power loss before the dialog ends leaves no second line.
        EXPECT_THAT(LineasE(proyecto.Libreta()), ElementsAre("E B2 50.0000 100.0000 80.000 1.800",
                                                             "E P7 120.5000 98.7654 150.500 1.500 "));
        d.PressKey(VK_ESCAPE);
    });
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PD_ANGULO), "100.0000");
        EXPECT_EQ(d.Text(IDC_PD_LECTURA_DISTANCIA), "Distancia: 150.000");
        d.SetText(IDC_PD_DISTANCIA, "0.500");
        d.SetText(IDC_PD_ANGULO, "120.5");
        d.SetText(IDC_PD_DESNIVEL, "0.300");
        d.SaveScreen("lectura_estaciones_desplazada");
        AceptarTitulo(d);
    });
    LeerEstaciones();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(Texto(9, 87), Texto(9, 88)));
    const std::vector<std::string> lineas = LineasE(proyecto.Libreta());
    ASSERT_EQ(lineas.size(), 2u) << proyecto.Libreta();
    EXPECT_THAT(lineas[0], StartsWith("E B2 50.0000 100.0000 80.000 1.800"));
    EXPECT_THAT(lineas[1], StartsWith("E P7 120.5000 98.7654 150.500 1.500"));
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.8);
}

// The offset button's first measurement is an angles-only reading the
// instrument refuses to store: nothing is stored, so the offset dialog does
// not open and the reading of P7 before it stays. An offset whose own reading is refused (No to the
// question on a target already read) keeps its first reading; so does one
// the disk takes no more of, with the one box of the failed write, and the
// back button then writes nothing over the book.
TEST_F(LecturaEstacionesTest, AnOffsetThatStoresNothingLeavesTheReadingsAsTheyWere)
{
    ProyectoEstaciones proyecto(BASES_DEMO, "S B1 1.552 55.0869\n");
    Estacion("B1", 356188.089, 4613523.557, 714.750, 1.552, 55.0869);
    AlturaPrisma = 1.8;
    guion.Responder("LecturaCompleta", Lectura(100.0, 98.7654, 150.0));
    guion.Responder("LecturaAngular", Lectura(210.0, 99.0, 0));
    guion.Responder("LecturaAngular", Fallo());
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "P7");
        d.SetText(IDC_CSC_CODIGOS, "");
        d.Click(IDC_LE_MEDIR);
        d.SetText(IDC_LE_OBJETIVO, "Q8");
        d.Select(IDC_LE_TIPO, 2);
        d.Click(IDC_LE_DESPLAZADA);
        d.PressKey(VK_ESCAPE);
    });
    LeerEstaciones();
    EXPECT_THAT(dialogos.Opened(), Not(::testing::Contains(IDD_PUNTO_DESPLAZADO)));
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_THAT(LineasE(proyecto.Libreta()), ElementsAre(StartsWith("E P7 100.0000 98.7654 150.000 1.800")));

    guion.Responder("LecturaCompleta", Lectura(200.0, 99.0, 60.0));
    guion.Responder("LecturaCompleta", Lectura(210.0, 99.0, 61.0));
    cuadros.answers = {IDNO};
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "Q8");
        d.SetText(IDC_CSC_CODIGOS, "");
        d.Click(IDC_LE_DESPLAZADA);
        d.PressKey(VK_ESCAPE);
    });
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [](DialogDriver& d) {
        d.SetText(IDC_PD_DISTANCIA, "1.000");
        d.SetText(IDC_PD_ANGULO, "210");
        AceptarTitulo(d);
    });
    LeerEstaciones();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(Texto(9, 87)));
    EXPECT_THAT(LineasE(proyecto.Libreta()), ElementsAre(StartsWith("E P7 100.0000 98.7654 150.000 1.800"),
                                                         StartsWith("E Q8 200.0000 99.0000 60.000 1.800")));

    static std::string libretaLlena;
    libretaLlena = proyecto.libreta;
    guion.Responder("LecturaCompleta", Lectura(220.0, 99.0, 70.0));
    guion.Responder("LecturaCompleta", Lectura(230.0, 99.0, 71.0));
    cuadros.shown.clear();
    cuadros.answers = {IDYES, IDNO};
    std::string antes;
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "R9");
        d.SetText(IDC_CSC_CODIGOS, "");
        d.Click(IDC_LE_DESPLAZADA);
        d.PressKey(VK_ESCAPE);
    });
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
        antes = proyecto.Libreta();
        platform::SetFileFaultHook([](const char* paso, const std::string& ruta) {
            return std::string(paso) == "read" || ruta != libretaLlena;
        });
        d.SetText(IDC_PD_DISTANCIA, "1.000");
        AceptarTitulo(d);
    });
    LeerEstaciones();
    platform::SetFileFaultHook(nullptr);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(Texto(9, 87), Texto(9, 88), Texto(6, 72)));
    EXPECT_EQ(proyecto.Libreta(), antes);
    EXPECT_THAT(LineasE(antes), ::testing::Contains(StartsWith("E R9 220.0000 99.0000 70.000 1.800")));
}

// The target T was a station earlier and read this station back at
// 250.131 m; the new forward reading is 250.123 m.
constexpr const char* LIBRETA_RECIPROCA = "S T 1.500 0.0000\n"
                                          "E S1 250.0000 100.0000 250.131 1.500\n"
                                          "S S1 1.500 0.0000\n";

TEST_F(LecturaEstacionesTest, ReciprocalCheckShowsTheDifferencesAndDiscardsTheReading)
{
    ProyectoEstaciones proyecto("S1 1000.000 1000.000 100.000 1.00000000 Estacion\n", LIBRETA_RECIPROCA);
    Estacion("S1", 1000.0, 1000.0, 100.0, 1.5, 0.0);
    AlturaPrisma = 1.5;
    guion.Responder("LecturaCompleta", Lectura(50.0, 100.0, 250.123));
    // Already oriented on T: the reading back says 250 gon, so 50 from here.
    guion.Responder("LecturaAngular", Lectura(50.0, 100.0, 0));
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "T");
        d.Click(IDC_LE_MEDIR);
        ASSERT_TRUE(d.Visible(IDC_LE_INFO)) << "T read this station back";
        d.Click(IDC_LE_INFO);
        EXPECT_FALSE(d.Visible(IDC_LE_INFO));
        EXPECT_EQ(d.Text(IDC_LE_HZ_I), "");
        EXPECT_THAT(proyecto.Libreta(), HasSubstr("250.123")) << "on file until the dialog ends";
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_LEA_EST_ORIENTAR, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LEO_ESTACION), "S1");
        EXPECT_EQ(d.Text(IDC_LEO_OBJETIVO), "T");
        EXPECT_EQ(d.Text(IDC_LEO_DT), "250.131");
        EXPECT_EQ(d.Text(IDC_LEO_DM), "250.123");
        EXPECT_EQ(d.Text(IDC_LEO_DIF_D), "0.008");
        EXPECT_EQ(d.Text(IDC_LEO_HT), "250.0000");
        EXPECT_EQ(d.Text(IDC_LEO_HM), "50.0000");
        d.SaveScreen("lectura_estaciones_reciproca");
        d.End(IDOK);
    });
    LeerEstaciones();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(Texto(9, 91)));
    EXPECT_THAT(proyecto.Libreta(), Not(HasSubstr("250.123"))) << "the discarded reading is gone";
}

TEST_F(LecturaEstacionesTest, ReciprocalCheckRefusesWhenTheLastReadingIsOfAnotherTarget)
{
    ProyectoEstaciones proyecto("S1 1000.000 1000.000 100.000 1.00000000 Estacion\n",
                                (std::string("S T2 1.500 0.0000\nE S1 300.0000 100.0000 80.000 1.500\n") +
                                 LIBRETA_RECIPROCA)
                                    .c_str());
    Estacion("S1", 1000.0, 1000.0, 100.0, 1.5, 0.0);
    AlturaPrisma = 1.5;
    guion.Responder("LecturaCompleta", Lectura(50.0, 100.0, 250.123));
    guion.Responder("LecturaAngular", Lectura(50.0, 100.0, 0));
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "T");
        d.Click(IDC_LE_MEDIR);
        // T2 read this station back too, but the last reading is of T.
        d.SetText(IDC_LE_OBJETIVO, "T2");
        d.Click(IDC_LE_INFO);
        EXPECT_FALSE(d.Visible(IDC_LE_INFO));
        d.PressKey(VK_ESCAPE);
    });
    LeerEstaciones();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(Texto(6, 81)));
    EXPECT_THAT(proyecto.Libreta(), HasSubstr("250.123")) << "nothing was discarded";
}

// From A the target N was read; from N, A was read back.
constexpr const char* BASES_A = "A 1000.000 2000.000 50.000 1.00000000 Clavo\n";
constexpr const char* LIBRETA_A_N = "S N 1.500 0.0000\n"
                                    "E A 250.0000 100.0000 100.000 2.730\n"
                                    "S A 1.500 10.0000\n"
                                    "E N 50.0000 100.0000 100.010 0.266 HITO\n";

TEST_F(LecturaEstacionesTest, CalcularOnATargetNeverReadFromTheSetUpSaysSo)
{
    ProyectoEstaciones proyecto(BASES_A, LIBRETA_A_N);
    Estacion("A", 1000.0, 2000.0, 50.0, 1.5, 10.0);
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "Z9");
        d.Click(IDC_LE_CALCULAR);
        d.PressKey(VK_ESCAPE);
    });
    LeerEstaciones();
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_THAT(cuadros.Texts()[0], HasSubstr("Z9"));
    EXPECT_EQ(proyecto.Leer(proyecto.bases), BASES_A);
}

TEST_F(LecturaEstacionesTest, ReadingsCorrectedThroughCalcularOutliveTheStationReadings)
{
    ProyectoEstaciones proyecto(BASES_A, LIBRETA_A_N);
    Estacion("A", 1000.0, 2000.0, 50.0, 1.5, 10.0);
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_LE_OBJETIVO, "N");
        d.Click(IDC_LE_CALCULAR);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_CAL_EST_DOBLE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CED_DIST_IDA), "100.010");
        d.Click(IDC_CED_EDITAR);
        EXPECT_EQ(d.Text(IDC_CED_DIST_IDA), "100.020") << "computed again from the corrected reading";
        d.Click(IDC_CED_CANCELAR);
    });
    dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& d) {
        d.SetText(IDC_EEL_DIST_DIRECTA, "100.020");
        AceptarTitulo(d);
    });
    LeerEstaciones();
    EXPECT_THAT(proyecto.Libreta(), HasSubstr("E N 50.0000 100.0000 100.020 0.266 HITO"));
    EXPECT_THAT(proyecto.Libreta(), Not(HasSubstr("100.010")));
}

} // namespace
} // namespace ostrel::testing
