// The angular orientation run headless against the recording driver, on the
// project of tests/fixtures/estacion/: what it shows, what it sends, the
// check report, what it refuses, and the station state, "ultBase.txt" and
// the reference reading it leaves.
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/UltimaOrientacion.h"
#include "instrument/CCompruebaOrientacionDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TextoUtf8.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The harness speaks UTF-8; this file's literals are the system's Windows-1252.

// Azimuth E1 -> R1 of the fixture (36.387462 gon) as the angle field and the
// driver show it.
constexpr const char* AZIMUT_E1_R1_ORIENTAR_ANGULAR = "36.3875";

// The name the next bases listing hands back, set by a test before it clicks a listing button.
// Empty means the listing was left without a choice.
std::string ElegidaEnListado;
// Takes the place of the bases listing on screen: it ignores the path, copies ElegidaEnListado
// into the caller's buffer and returns 1, or 0 when the name is empty. In that case the buffer has
// been emptied as well, since the copy comes first.
int ListadoPrueba(const char*, char* nombre)
{
    std::strcpy(nombre, ElegidaEnListado.c_str());
    return ElegidaEnListado.empty() ? 0 : 1;
}

// Each test starts from station E2 with heights 1.500 and 1.800, no correction and a connected
// recording driver. Most tests then set up some other station, so a BaseActual that still reads E2
// shows that nothing was stored.
class OrientarAngularTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        // 1 shows and reads angles in gon, 0 in degrees, minutes and seconds. Tests that switch to
        // 0 rely on TearDown to put it back.
        UnidadAngulos = 1;
        std::strcpy(BaseActual, "E2");
        AlturaAparato = 1.5;
        AlturaPrisma = 1.8;
        CorreccionOrientacion = 0.0;
        UltimaOrientacionValida = 0;
        // The hook belongs to the program and not to this object, so it outlives the test unless
        // TearDown clears it.
        FijarListadoBasesOrientacion(ListadoPrueba);
        ElegidaEnListado.clear();
        Conectar();
    }
    void TearDown() override
    {
        FijarListadoBasesOrientacion(nullptr);
        UnidadAngulos = 1;
        EntornoEquipo::TearDown();
    }

    // The angles sent to the instrument, in the order sent: the first argument of every
    // OrientaAparato call, as text. Comparing text also checks the rounding to four decimals.
    std::vector<std::string> Enviados()
    {
        std::vector<std::string> r;
        for (const auto& a : Argumentos("OrientaAparato"))
            r.push_back(a.at(0));
        return r;
    }

    // The entries called, without the battery and prism-mode queries of the
    // status line.
    std::vector<std::string> Intercambios()
    {
        // The order of the calls is kept, so an ElementsAre on the result checks the sequence as
        // well as the entries. The two queries are dropped because they belong to the status line
        // and not to the orientation.
        std::vector<std::string> r;
        for (const std::string& e : guion.Entradas())
            if (e != "ConsultaModoPrisma" && e != "Bateria")
                r.push_back(e);
        return r;
    }

    // Scripts must be registered before the DoModal that opens their dialog. They run inside that
    // call, which is why they may capture the test's locals by reference. Two scripts for one
    // dialog are used in the order registered, and Opened() lists the dialogs in the order they
    // came up.
    ScriptedDialogs dialogos;
};

// No script is registered here because the dialog must not come up: DoModal returns its own code
// after a single message box.
TEST_F(OrientarAngularTest, WithoutProjectOrBasesFileItEndsAtOnceAndChangesNothing)
{
    struct Caso {
        const char* por;
        bool proyecto;
        std::string cuadro;
    };
    const Caso casos[] = {
        {"no project", false, LeeMensaje(2, 9, 14)},
        {"no bases file", true, LeeMensaje(0, 5, 39)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        // Both cases build the same project without a bases file. The first also empties the
        // project name, so it shows that the missing project is reported instead of the missing
        // file, and not along with it.
        ProyectoOrientacion proyecto(false, true);
        // Emptied after the project is built, so that its constructor cannot put a name back.
        if (!c.proyecto)
            ProyectoActual[0] = '\0';
        COrientarAngularDlg dlg;
        EXPECT_EQ(dlg.DoModal(), SIN_PROYECTO_ORIENTACION);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.cuadro));
        EXPECT_STREQ(BaseActual, "E2");
        EXPECT_THAT(Intercambios(), IsEmpty());
    }
}

TEST_F(OrientarAngularTest, FreshDialogShowsTheCurrentStationHeightsAndTheProjectsNames)
{
    ProyectoOrientacion proyecto;
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_OA_ESTACION), "E2");
        EXPECT_EQ(d.Text(IDC_OA_REFERENCIA), "");
        EXPECT_EQ(d.Text(IDC_OA_ALTURA_APARATO), "1.500");
        EXPECT_EQ(d.Text(IDC_OA_ALTURA_PRISMA), "1.800");
        EXPECT_EQ(d.Text(IDC_OA_ANGULO), "");
        EXPECT_FALSE(d.Checked(IDC_OA_COMPROBAR));
        // With no reference there is nothing to measure against, so the check cannot be ticked,
        // and the target height, which serves only the check, is closed with it.
        EXPECT_FALSE(d.Enabled(IDC_OA_COMPROBAR));
        EXPECT_FALSE(d.Enabled(IDC_OA_ALTURA_PRISMA));
        // Field-book stations and readings first, then the bases file, once each.
        const std::vector<std::string> nombres = {"R2", "E9", "E8", "E1", "R1", "E2"};
        // Both lists hold the same names, so a point known only from the field book can be chosen
        // as station or as reference.
        EXPECT_EQ(d.Items(IDC_OA_ESTACION), nombres);
        EXPECT_EQ(d.Items(IDC_OA_REFERENCIA), nombres);
        EXPECT_EQ(d.Text(IDC_OA_ETIQUETA_ESTACION), U(LeeMensaje(2, 2, 9)));
        EXPECT_EQ(d.Text(IDC_OA_ETIQUETA_ANGULO), U(LeeMensaje(0, 2, 55)));
        // Hidden does not mean dead: the send button still answers its command, as the last test
        // of this fixture shows.
        for (int id : {IDC_OA_CANCELAR, IDC_OA_ALMACENAR_REFERENCIA, IDC_OA_REFERENCIA_COMPROBACION,
                       IDC_OA_ENVIAR_ANGULO})
            EXPECT_FALSE(d.Visible(id)) << id;
        d.SaveScreen("orientacion_angular");
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(BaseActual, "E2");
    EXPECT_THAT(Intercambios(), IsEmpty());
}

// The angle appears only once both names are chosen, whichever way they are chosen. Every case
// leaves by cancelling, so the next one starts from the same station state.
TEST_F(OrientarAngularTest, ChoosingTwoKnownBasesProposesTheirAzimuthAndOffersTheCheck)
{
    struct Caso {
        const char* por;
        int unidad;
        bool conListado;
        const char* angulo;
    };
    // In degrees the field packs minutes and seconds behind the point: 36.387462 x 0.9 = 32.748716
    // degrees, 0.748716 x 60 = 44.923 minutes, 0.923 x 60 = 55 seconds, written 32.4455.
    const Caso casos[] = {
        {"picked from the lists, gon", 1, false, AZIMUT_E1_R1_ORIENTAR_ANGULAR},
        // 36.387462 gon = 32 degrees 44 minutes 55 seconds.
        {"picked from the lists, degrees", 0, false, "32.4455"},
        {"chosen in the bases listing", 1, true, AZIMUT_E1_R1_ORIENTAR_ANGULAR},
    };
    ProyectoOrientacion proyecto;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        UnidadAngulos = c.unidad;
        COrientarAngularDlg dlg;
        dialogos.Expect(IDD_ORIENTAR_ANGULAR, [&](DialogDriver& d) {
            d.SetText(IDC_OA_ALTURA_APARATO, "1.620");
            if (c.conListado) {
                // The blanks around the name are deliberate: the field must show it trimmed, or it
                // would not match the base E1.
                ElegidaEnListado = "  E1 ";
                d.Click(IDC_OA_LISTADO_ESTACION);
                EXPECT_EQ(d.Text(IDC_OA_ESTACION), "E1") << "trimmed";
                EXPECT_EQ(d.Text(IDC_OA_ANGULO), "") << "no reference yet";
                ElegidaEnListado = "R1";
                d.Click(IDC_OA_LISTADO_REFERENCIA);
            } else {
                d.Select(IDC_OA_ESTACION, "E1");
                EXPECT_EQ(d.Text(IDC_OA_ANGULO), "") << "no reference yet";
                d.Select(IDC_OA_REFERENCIA, "R1");
            }
            EXPECT_EQ(d.Text(IDC_OA_ANGULO), c.angulo);
            EXPECT_TRUE(d.Enabled(IDC_OA_COMPROBAR));
            EXPECT_TRUE(d.Checked(IDC_OA_COMPROBAR));
            EXPECT_TRUE(d.Enabled(IDC_OA_ALTURA_PRISMA));
            EXPECT_EQ(d.Text(IDC_OA_ALTURA_APARATO), "1.620") << "what was typed stays";
            // Choosing two known bases has already ticked the check, so this first click takes the
            // tick away and the second one puts it back.
            d.Click(IDC_OA_COMPROBAR);
            EXPECT_FALSE(d.Enabled(IDC_OA_ALTURA_PRISMA)) << "the target height goes with the check";
            d.Click(IDC_OA_COMPROBAR);
            EXPECT_TRUE(d.Enabled(IDC_OA_ALTURA_PRISMA));
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(OrientarAngularTest, ReadingAtTheReferenceTowardsAStationWithoutCoordinatesGivesItsReciprocal)
{
    ProyectoOrientacion proyecto;
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [&](DialogDriver& d) {
        d.Select(IDC_OA_ESTACION, "E9");
        d.Select(IDC_OA_REFERENCIA, "R2");
        // The field book holds only the sight from R2 to E9, so the way back is half a circle
        // further on: 36.4512 + 200 = 236.4512 gon.
        EXPECT_EQ(d.Text(IDC_OA_ANGULO), "236.4512") << "R2 read E9 at 36.4512";
        EXPECT_FALSE(d.Enabled(IDC_OA_COMPROBAR)) << "E9 has no coordinates";
        EXPECT_NEAR(dlg.AnguloDesdeLibreta(), 236.4512, 1e-9);
        // Cleared first, because the angle proposed for E9 could otherwise still be standing in
        // the field and hide whether E8 proposes one.
        d.SetText(IDC_OA_ANGULO, "");
        d.Select(IDC_OA_ESTACION, "E8");
        EXPECT_EQ(d.Text(IDC_OA_ANGULO), "") << "a stored reading of exactly 0 is none";
        // -1 means that no angle was found. It cannot be mistaken for a reading, since angles in a
        // circle are not negative.
        EXPECT_EQ(dlg.AnguloDesdeLibreta(), -1.0);
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(OrientarAngularTest, BothBasesKnownSendTheAzimuthAndKeepTheReadBacksCorrection)
{
    ProyectoOrientacion proyecto;
    // The instrument reads 35.1530 back: 1.234462 gon less than sent.
    guion.Responder("LecturaAngular", Lectura(35.1530, 99.0, 0));
    // The two answers are used in turn and differ only in the vertical angle. The first is the
    // read-back that gives the correction, the second the reading kept for the reference, which is
    // why VReferencia must be 99.0211.
    guion.Responder("LecturaAngular", Lectura(35.1530, 99.0211, 0));
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.Select(IDC_OA_ESTACION, "E1");
        d.Select(IDC_OA_REFERENCIA, "R1");
        // The choice of two known bases ticked the check; this click unticks it, so no distance is
        // measured and no report opens.
        d.Click(IDC_OA_COMPROBAR);
        d.SetText(IDC_OA_ANGULO, "123.4567");
        d.SetText(IDC_OA_ALTURA_APARATO, "1.550");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(Enviados(), ElementsAre(AZIMUT_E1_R1_ORIENTAR_ANGULAR)) << "the typed angle is ignored";
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Corrección de orientación: 1.234"));
    EXPECT_STREQ(BaseActual, "E1");
    EXPECT_DOUBLE_EQ(EstacionX, 445120.350);
    EXPECT_DOUBLE_EQ(EstacionZ, 652.318);
    EXPECT_DOUBLE_EQ(AlturaAparato, 1.55);
    // The correction is taken from the full azimuth, 36.387462 - 35.1530 = 1.234462, and not from
    // the rounded 36.3875 that was sent, which would give 1.2345. The tolerance is tight enough to
    // tell the two apart.
    EXPECT_NEAR(CorreccionOrientacion, 1.234462, 1e-6);
    EXPECT_NEAR(CorreccionUltimaOrientacion, 1.234462, 1e-6);
    EXPECT_EQ(EstacionEstablecida, 1);
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_EQ(EstacionRecuperada, 1);
    EXPECT_EQ(UltimaOrientacionValida, 1);
    EXPECT_STREQ(BaseUltimaOrientacion, "E1");
    // One value to a line: station, correction with four decimals, instrument height, target
    // height. The message box above shows the same correction with three, 1.234.
    EXPECT_EQ(proyecto.UltBase(), "E1\n1.2345\n1.550\n1.800\n");
    // Read where the instrument points, without a check measurement.
    EXPECT_STREQ(dlg.NombreReferencia, "R1");
    EXPECT_DOUBLE_EQ(dlg.HzReferencia, 35.1530);
    EXPECT_DOUBLE_EQ(dlg.VReferencia, 99.0211);
    // Without a check measurement the distance and the target height of the reference stay 0,
    // which marks a reading of angles only.
    EXPECT_EQ(dlg.DistanciaReferencia, 0.0);
    EXPECT_EQ(dlg.AlturaPrismaReferencia, 0.0);
    EXPECT_THAT(Intercambios(), ElementsAre("OrientaAparato", "LecturaAngular", "LecturaAngular"));
}

TEST_F(OrientarAngularTest, StationNotInTheBasesSendsTheTypedAngleUnderItsTypedName)
{
    ProyectoOrientacion proyecto;
    UnidadAngulos = 0;
    // Answers every angular reading alike, so the test does not depend on how many the dialog
    // takes.
    guion.ResponderSiempre("LecturaAngular", Lectura(100.5556, 99.0, 0));
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.SetText(IDC_OA_ESTACION, "CLAVO 7");
        d.SetText(IDC_OA_ANGULO, "90.3000");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The driver gets gon whatever unit the user types in: 90.3000 is 90.5 degrees, and 90.5 / 0.9
    // = 100.5556.
    EXPECT_THAT(Enviados(), ElementsAre("100.5556")) << "90 degrees 30 minutes";
    // The blank becomes an underscore. Field-book lines separate their values with blanks, so a
    // name holding one would read as two values.
    EXPECT_STREQ(BaseActual, "CLAVO_7");
    EXPECT_EQ(EstacionEstablecida, 0);
    EXPECT_EQ(UltimaOrientacionValida, 0);
    // Being oriented and having coordinates are separate states: the circle is set, but with no
    // coordinates for the name EstacionEstablecida and UltimaOrientacionValida stay 0.
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_EQ(CorreccionOrientacion, 0.0);
    EXPECT_STREQ(dlg.NombreReferencia, "") << "no reference";
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(OrientarAngularTest, ALastStationFileThatCannotBeWrittenIsToldAndTheOrientationStands)
{
    ProyectoOrientacion proyecto;
    // A folder where the file should be: nothing can replace it.
    ASSERT_TRUE(platform::CreateFolder(proyecto.carpeta + "ultBase.txt"));
    guion.ResponderSiempre("LecturaAngular", Lectura(100.5556, 99.0, 0));
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.SetText(IDC_OA_ESTACION, "CLAVO 7");
        d.SetText(IDC_OA_ANGULO, "100.5556");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The box names the file that could not be written. The failure is told only: the dialog still
    // ends with IDOK, and the station in memory is not taken back.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(2, 8, 110, proyecto.carpeta + "ultBase.txt")));
    EXPECT_STREQ(BaseActual, "CLAVO_7");
    EXPECT_EQ(EstacionOrientada, 1);
}

TEST_F(OrientarAngularTest, NoAngleSentKeepsTheCorrectionItHad)
{
    ProyectoOrientacion proyecto;
    // Different from the 0 of SetUp, so that a correction kept can be told from one that was
    // reset.
    CorreccionOrientacion = 2.5;
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.SetText(IDC_OA_ESTACION, "E1");
        d.SetText(IDC_OA_ANGULO, " 100");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // With nothing sent there is no read-back to work out a new correction from, so 2.5 stays in
    // force and is written to the last-station file.
    EXPECT_THAT(Enviados(), IsEmpty());
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_EQ(proyecto.UltBase(), "E1\n2.5000\n1.500\n1.800\n");
}

TEST_F(OrientarAngularTest, CheckMeasurementShowsTheReportAndNoKeepsTheDialogOpen)
{
    ProyectoOrientacion proyecto;
    // Level distance 239.918 and zenith angle 98.4140 towards R1 with a
    // 1.800 m pole from 1.550 m: 5.978273 m up, so the point stands 5.728 m
    // above E1 where the coordinates say 5.727, and 239.918 m away where they
    // say 239.890.
    guion.ResponderSiempre("LecturaCompleta", Lectura(36.3875, 98.4140, 239.918));
    guion.ResponderSiempre("LecturaAngular", Lectura(36.3875, 98.4140, 0));
    dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U(LeeMensaje(2, 9, 206)));
        EXPECT_EQ(d.Text(IDC_OI_DISTANCIA_CALCULADA), "239.890");
        EXPECT_EQ(d.Text(IDC_OI_DISTANCIA_MEDIDA), "239.918");
        EXPECT_EQ(d.Text(IDC_OI_DISTANCIA_DIFERENCIA), "0.028");
        EXPECT_EQ(d.Text(IDC_OI_DESNIVEL_CALCULADO), "5.727");
        EXPECT_EQ(d.Text(IDC_OI_DESNIVEL_MEDIDO), "5.728");
        EXPECT_EQ(d.Text(IDC_OI_DESNIVEL_DIFERENCIA), "0.001");
        d.SaveScreen("orientacion_informe");
        d.Click(IDC_OI_NO);
    });
    // The second report, opened by the second acceptance, is the one answered "YES".
    dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) { d.Click(IDC_OI_SI); });
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [&](DialogDriver& d) {
        d.Select(IDC_OA_ESTACION, "E1");
        d.Select(IDC_OA_REFERENCIA, "R1");
        d.SetText(IDC_OA_ALTURA_APARATO, "1.550");
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "\"NO\" keeps the dialog open";
        EXPECT_THAT(Argumentos("OrientaAparato"), IsEmpty()) << "and sends nothing";
        // The station is stored before the report is shown, and "NO" does not undo it. Only the
        // sending of the angle waits for "YES".
        EXPECT_STREQ(BaseActual, "E1") << "the station is already stored";
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Accepted twice but sent once, after the report that was answered "YES".
    EXPECT_THAT(Enviados(), ElementsAre(AZIMUT_E1_R1_ORIENTAR_ANGULAR));
    EXPECT_STREQ(dlg.NombreReferencia, "R1");
    // With the check made, the reference keeps the measured distance and target height, where an
    // orientation without it leaves both at 0.
    EXPECT_DOUBLE_EQ(dlg.DistanciaReferencia, 239.918);
    EXPECT_DOUBLE_EQ(dlg.AlturaPrismaReferencia, 1.8);
    EXPECT_DOUBLE_EQ(dlg.HzReferencia, 36.3875);
    EXPECT_DOUBLE_EQ(dlg.VReferencia, 98.414);
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_ORIENTAR_ANGULAR, IDD_ORIENTA_INFORME, IDD_ORIENTA_INFORME));
}

TEST_F(OrientarAngularTest, WhatItRefusesLeavesTheSetUpAsItWas)
{
    struct Caso {
        const char* por;
        const char* estacion;
        const char* referencia;
        const char* altura;
        const char* angulo;
        std::string aviso;
    };
    // The row without a station name has a good height and angle, so the name is its only fault.
    // The first row shows that names are compared without regard to case.
    const Caso casos[] = {
        {"reference equal to the station without regard to case", "A1", "a1", "1.500", "", LeeMensaje(2, 7, 17)},
        {"empty instrument height", "E1", "", "", "", LeeMensaje(2, 9, 19)},
        {"instrument height not a number", "E1", "", "alto", "", LeeMensaje(2, 9, 20)},
        {"no station name", "", "", "1.500", "100", LeeMensaje(2, 7, 61)},
        {"typed angle not a number", "CLAVO", "", "1.500", "norte", LeeMensaje(2, 9, 20)},
        {"target height not a number with a reference", "E1", "R1", "1.500", "", LeeMensaje(2, 9, 20)},
    };
    ProyectoOrientacion proyecto;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        // Set to 1 so that a refusal which cleared the flag on its way would show.
        EstacionEstablecida = 1;
        COrientarAngularDlg dlg;
        dialogos.Expect(IDD_ORIENTAR_ANGULAR, [&](DialogDriver& d) {
            d.SetText(IDC_OA_ESTACION, c.estacion);
            d.SetText(IDC_OA_REFERENCIA, c.referencia);
            d.SetText(IDC_OA_ALTURA_APARATO, c.altura);
            d.SetText(IDC_OA_ANGULO, c.angulo);
            if (std::string(c.referencia) == "R1") {
                // Only a choice from the list enables the target height.
                d.Select(IDC_OA_ESTACION, "E1");
                d.Select(IDC_OA_REFERENCIA, "R1");
                d.SetText(IDC_OA_ALTURA_PRISMA, "uno");
            }
            AceptarTitulo(d);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            // A refusal leaves the dialog running, so the script has to cancel it or DoModal would
            // not return.
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.aviso)) << "one box for one cause";
        EXPECT_STREQ(BaseActual, "E2");
        EXPECT_EQ(EstacionEstablecida, 1);
        EXPECT_THAT(Intercambios(), IsEmpty());
    }
}

TEST_F(OrientarAngularTest, RemoteControlledInstrumentShowsTheOrientationCheckWithTheAngleSent)
{
    ProyectoOrientacion proyecto;
    // SetUp has already connected the usual driver, so it is unloaded before the remote-controlled
    // one is loaded.
    DriverEstacionActual.Descargar();
    Conectar("ET_PruebaRC2.dll");
    // The reading towards the reference once the check is closed.
    guion.ResponderSiempre("LecturaAngular", Lectura(36.3875, 99.0, 0));
    dialogos.Expect(IDD_COMPRUEBA_ORIENTACION, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CO_ENVIADO), U("Ángulo enviado: 36.3875"));
        // Escape closes the check, and the orientation goes on to its reading of the reference and
        // ends with IDOK.
        d.PressKey(VK_ESCAPE);
    });
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.Select(IDC_OA_ESTACION, "E1");
        d.Select(IDC_OA_REFERENCIA, "R1");
        d.Click(IDC_OA_COMPROBAR);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_ORIENTAR_ANGULAR, IDD_COMPRUEBA_ORIENTACION));
    EXPECT_THAT(Enviados(), ElementsAre(AZIMUT_E1_R1_ORIENTAR_ANGULAR));
    // The read-back 36.3875 differs from the azimuth 36.387462 by 0.000038 gon, which is 0.0000 in
    // the file and brings up no correction box.
    EXPECT_EQ(proyecto.UltBase(), "E1\n0.0000\n1.500\n1.800\n");
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_STREQ(dlg.NombreReferencia, "R1");
}

TEST_F(OrientarAngularTest, StationCheckBeforeMeasuringOpensItAndRecordsItsSetUpWithTheReferenceReading)
{
    FijarDialogoOrientacionAngular(MostrarOrientacionAngular);
    guion.ResponderSiempre("LecturaAngular", Lectura(261.2402, 101.0, 0));
    ProyectoOrientacion proyecto;
    // With no current station, ComprobarAntesDeMedir has to offer the orientation before it lets
    // anything be measured.
    BaseActual[0] = '\0';
    AlturaAparato = 1.45;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) { CancelarTitulo(d); });
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.Select(IDC_OA_ESTACION, "E1");
        d.Select(IDC_OA_REFERENCIA, "R2");
        d.Click(IDC_OA_COMPROBAR);
        AceptarTitulo(d);
    });
    char ruta[256] = {};
    // Cancelling makes the check return 0 and leaves the field book untouched. The station is
    // still missing, so the second call tells it again and opens the dialog again.
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 0) << "orientation cancelled";
    EXPECT_EQ(proyecto.LineasNuevasLibreta(), "");
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 1);
    // Azimuth E1 -> R2: 261.240242 gon, read back as 261.2402.
    EXPECT_EQ(proyecto.LineasNuevasLibreta(), "\nS E1 1.450 0.0000\nE R2 261.2402 101.0000 0.000 0.000\n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 7), LeeMensaje(2, 7, 7)));
    // TearDown does not clear this hook, so it is done here. An ASSERT added above would leave the
    // test before this line and keep the hook set for later tests.
    FijarDialogoOrientacionAngular(nullptr);
}

TEST_F(OrientarAngularTest, HiddenSendButtonOffersTheFieldBooksAngleAndSendsItAtOnce)
{
    ProyectoOrientacion proyecto;
    guion.ResponderSiempre("LecturaAngular", Lectura(236.4512, 99.0, 0));
    dialogos.Expect(IDD_DATO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DATO_VALOR), "236.4512");
        // More than a full circle on purpose: 436.4512 - 400 = 36.4512 is what must reach the
        // instrument.
        d.SetText(IDC_DATO_VALOR, "436.4512");
        AceptarTitulo(d);
    });
    COrientarAngularDlg dlg;
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.SetText(IDC_OA_ESTACION, "E9");
        d.SetText(IDC_OA_REFERENCIA, "R2");
        // The button is hidden, so its command is sent straight to the dialog. SendMessage returns
        // only when it has been handled, so the angle box has opened and closed and the angle has
        // gone out before the next line.
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OA_ENVIAR_ANGULO, BN_CLICKED), 0);
        EXPECT_EQ(d.Text(IDC_OA_ESTACION), "E9");
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(Enviados(), ElementsAre("36.4512")) << "brought into a circle";
    EXPECT_STREQ(BaseActual, "E2") << "nothing else of the set-up is stored";
    EXPECT_FALSE(platform::FileExists(proyecto.carpeta + "ultBase.txt"));
}

} // namespace
} // namespace ostrel::testing
