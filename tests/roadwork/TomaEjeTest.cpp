// Taking a straight alignment with typed and chosen points: the two rows
// against values worked out by hand, written together or not at all, the
// refusals (a field that is no number, coincident points, a file that
// cannot be written, an alignment already in the file) and the station
// check that opens the dialog.
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/EstadoEstacion.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/FicheroEje.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "platform/Files.h"
#include "road/TablaEje.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CSelFichTomarEjeDlg.h"
#include "alignment/CTomaEjeDLG.h"
#include "alignment/EjeTomado.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "survey/CTomaEjeGraDLG.h"
#include "tests/FocoTeclado.h"
#include "tests/TestFolders.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// From (100, 200) to (130, 240): 50 m at atan2(30, 40) = 40.96655 gon.
const char* const FILAS = "      1000.000\t      100.000\t      200.000\t   40.9666\t     0.000\t    0.000\n"
                          "      1050.000\t      130.000\t      240.000\t   40.9666\t     0.000\t    0.000\n";

// The plan differences are 30 and 40, so the length is a whole 50 m and the end chainage 1000 + 50
// = 1050. The first row carries the length up to the next one, and the last row has none after it,
// so its length is 0. Both rows carry the same azimuth.
TEST(EjeTomado, TwoRowsFromTheStartChainageWithTheLengthOnTheFirst)
{
    Eje_t inicio, fin;
    ConstruirEjeTomado(&inicio, &fin, 1000.0, Punto3D{100.0, 200.0, 10.0}, Punto3D{130.0, 240.0, 12.0});
    EXPECT_EQ(inicio.tipo, EJE_RECTA);
    EXPECT_EQ(fin.tipo, EJE_RECTA);
    EXPECT_DOUBLE_EQ(inicio.pk, 1000.0);
    EXPECT_DOUBLE_EQ(fin.pk, 1050.0);
    EXPECT_NEAR(inicio.azimut, 40.96655293, 1e-8);
    EXPECT_DOUBLE_EQ(fin.azimut, inicio.azimut);
    EXPECT_DOUBLE_EQ(inicio.longitud, 50.0);
    EXPECT_DOUBLE_EQ(fin.longitud, 0.0);
    EXPECT_DOUBLE_EQ(inicio.z, 10.0);
    EXPECT_DOUBLE_EQ(fin.z, 12.0);
    // A straight has neither parameter nor radius, so these four fields are 0 in both rows.
    EXPECT_EQ(inicio.parametro + inicio.radio + fin.parametro + fin.radio, 0.0);

    // Heights stay out of the table's lines.
    const std::string ruta = std::string(PrivateFolder()) + "recta.eje";
    // The file does not exist before this call, so the append also has to create it. The
    // comparison below then covers the whole file, with the azimuth cut to four decimals.
    ASSERT_EQ(AnadirEjeTomado(ruta.c_str(), inicio, fin), 1);
    EXPECT_EQ(ProyectoPrueba::Leer(ruta), FILAS);
}

// Rows whose lines the reader would refuse are not appended: the file keeps
// what it held.
TEST(EjeTomado, RowsTheReaderWouldRefuseAreNotAppended)
{
    const std::string ruta = std::string(PrivateFolder()) + "lejos.eje";
    // The file starts with an alignment in it, so a refusal that emptied, shortened or lengthened
    // it would show.
    platform::ReplaceFileContents(ruta, FILAS);
    Eje_t inicio, fin;
    ConstruirEjeTomado(&inicio, &fin, VALOR_MAXIMO_CAMPO, Punto3D{100.0, 200.0, 0.0}, Punto3D{130.0, 240.0, 0.0});
    EXPECT_EQ(EjeTomadoLegible(inicio, fin), 0) << "the end 50 m past the limit";
    // The append refuses the rows by itself, without relying on its caller to have asked
    // EjeTomadoLegible first.
    EXPECT_EQ(AnadirEjeTomado(ruta.c_str(), inicio, fin), 0);
    EXPECT_EQ(ProyectoPrueba::Leer(ruta), FILAS);
}

// Builds a project with one base, B1, and marks the station on it as established and oriented.
// With that state the dialog has a current station to ask about before it opens; tests that need
// another state change these globals before DoModal.
class TomaEje : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        proyecto = std::make_unique<ProyectoPrueba>("1 10.000 20.000 5.000 EJE\n", "B1 0.000 0.000 0.000 1.0 clavo\n");
        libreta = proyecto->carpeta + "obra.lea";
        // The field book holds the same station and instrument height as the globals set below.
        platform::ReplaceFileContents(libreta, "S B1 1.552 0.0000\n");
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        // This is a path and no more: the alignment file does not exist until a test or the dialog
        // writes it. Tests that need an earlier alignment write one first.
        eje = proyecto->carpeta + "campo.eje";
        std::strcpy(BaseActual, "B1");
        AlturaAparato = 1.552;
        EstacionEstablecida = 1;
        EstacionOrientada = 1;
    }

    // Runs the dialog on the alignment file; the current station is kept
    // unless `estacion` says otherwise.
    INT_PTR Tomar(DialogScript script, int estacion = IDYES)
    {
        // The answer has to be queued before DoModal, because the station question comes up ahead
        // of the dialog's own script.
        cuadros.answers.push_back(estacion);
        dialogos.Expect(IDD_TOMA_EJE, std::move(script));
        CTomaEjeDLG toma;
        std::strcpy(toma.FicheroEje, eje.c_str());
        return toma.DoModal();
    }

    static void Teclear(DialogDriver& d, const char* pk, const char* const inicio[3], const char* const fin[3])
    {
        d.SetText(IDC_TE_PK, pk);
        // The first three ids are the start point and the next three the end point, in X, Y, Z
        // order, so 3 + i addresses the same coordinate of the other point.
        const int ids[6] = {IDC_TE_X_INICIAL, IDC_TE_Y_INICIAL, IDC_TE_Z_INICIAL,
                            IDC_TE_X_FINAL,   IDC_TE_Y_FINAL,   IDC_TE_Z_FINAL};
        for (int i = 0; i < 3; ++i) {
            d.SetText(ids[i], inicio[i]);
            d.SetText(ids[3 + i], fin[i]);
        }
    }

    // Reads the whole file as text, so the tests compare bytes and not parsed rows.
    std::string Eje() const { return ProyectoPrueba::Leer(eje); }

    std::unique_ptr<ProyectoPrueba> proyecto;
    std::string libreta, eje;
    ScriptedDialogs dialogos;
};

// The same two points as in FILAS, so with a start chainage of 1000 the dialog has to write
// exactly that text.
const char* INICIO[3] = {"100", "200", "10"};
const char* FIN[3] = {"130", "240", "12"};

TEST_F(TomaEje, TypedPointsAreAppendedAsTwoRowsAfterTheCurrentStationIsConfirmed)
{
    EXPECT_EQ(Tomar([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_TE_PK), "");
                  Teclear(d, "1000", INICIO, FIN);
                  d.SaveScreen("toma_eje_tecleado");
                  d.Click(IDC_TE_ACEPTAR);
              }),
              IDOK);
    EXPECT_EQ(Eje(), FILAS);
    const std::string pregunta = std::string(LeeMensaje(0, 4, 125)) + "\n" + LeeMensaje(2, 1, 6) + ":\tB1\n" +
                                 LeeMensaje(2, 2, 8) + ":\t1.552\n" + LeeMensaje(0, 4, 126);
    // One box and no more: the file was not there before, so the question about appending is not
    // asked.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(pregunta));
}

// The first point dialog types a point and accepts it, the second looks at what is offered and
// cancels. The alignment dialog is queued after them, inside Tomar, although it opens before them.
TEST_F(TomaEje, AChosenPointFillsItsOwnFieldsAndIsOfferedAgainWhenChosenOnceMore)
{
    dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& d) {
        d.SetText(IDC_RLP_X, "130");
        d.SetText(IDC_RLP_Y, "240");
        d.SetText(IDC_RLP_Z, "12");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RLP_X), "130.000");
        CancelarTitulo(d);
    });
    EXPECT_EQ(Tomar([](DialogDriver& d) {
                  Teclear(d, "1000", INICIO, FIN);
                  // Emptying the field first makes sure that the 130 seen afterwards comes from
                  // the chosen point and not from Teclear. The format shows it too: a chosen value
                  // has three decimals, while a typed "100" stays as it was.
                  d.SetText(IDC_TE_X_FINAL, "");
                  d.Click(IDC_TE_PUNTO_FINAL);
                  EXPECT_EQ(d.Text(IDC_TE_X_FINAL), "130.000");
                  EXPECT_EQ(d.Text(IDC_TE_Z_FINAL), "12.000");
                  EXPECT_EQ(d.Text(IDC_TE_X_INICIAL), "100") << "the start point keeps what was typed";
                  d.Click(IDC_TE_PUNTO_FINAL);
                  EXPECT_EQ(d.Text(IDC_TE_X_FINAL), "130.000") << "a cancelled choice changes nothing";
                  d.Click(IDC_TE_ACEPTAR);
              }),
              IDOK);
    EXPECT_EQ(Eje(), FILAS);
}

TEST_F(TomaEje, RefusalsLeaveTheDialogOpenAndTheFileAsItWas)
{
    // The start is at X 100, so this point is 0.4 mm away in plan and counts as the same. Its
    // height differs by 40 m, which shows that height does not make two points distinct.
    const char* igual[3] = {"100.0004", "200", "50"};
    EXPECT_EQ(Tomar([this, &igual](DialogDriver& d) {
                  // A field that is no number.
                  Teclear(d, "0", INICIO, FIN);
                  // The last character is the letter O, not a zero. Were the digits before it
                  // accepted, the alignment would end at Y 24.
                  d.SetText(IDC_TE_Y_FINAL, "24O");
                  d.Click(IDC_TE_ACEPTAR);
                  d.SetText(IDC_TE_Y_FINAL, "240");
                  // An empty chainage is refused as well, with a warning of its own, and is not
                  // taken as 0.
                  d.SetText(IDC_TE_PK, "");
                  d.Click(IDC_TE_ACEPTAR);
                  // The same point twice (in plan, to the millimetre).
                  Teclear(d, "0", INICIO, igual);
                  d.Click(IDC_TE_ACEPTAR);
                  // A file that cannot be written: nothing of the alignment.
                  platform::CreateFolder(eje);
                  Teclear(d, "0", INICIO, FIN);
                  d.Click(IDC_TE_ACEPTAR);
                  // A folder with the file's name has been making the write fail. Once it is gone
                  // nothing may be left at that path, which shows that no row was written
                  // elsewhere and moved in later.
                  platform::RemoveFolder(eje);
                  EXPECT_FALSE(platform::FileExists(eje));
                  CancelarTitulo(d);
              }),
              IDCANCEL);
    // The first box is the station question, which another test checks. The other four are the
    // refusals in the order of the clicks: no number, empty field, coincident points, file not
    // written.
    EXPECT_THAT(cuadros.Texts(),
                ElementsAre(::testing::_, std::string(LeeMensaje(2, 9, 20)), std::string(LeeMensaje(2, 9, 19)),
                            std::string(LeeMensaje(2, 8, 131)), std::string(LeeMensaje(2, 8, 23))));
}

// What the alignment table's reader would not take back is refused at OK: a
// chainage or coordinate past its limit with the field's warning and the
// cursor in the field, an end chainage (start plus length) past it with the
// reason; the file keeps its alignment byte for byte and still reads whole.
// At the limit the rows are appended and read back.
TEST_F(TomaEje, OnlyWhatTheAlignmentReaderTakesBackIsWritten)
{
    // The expected warnings are built from the catalogue and the limit itself, so they follow a
    // change of either. A value too large and one too small have different texts.
    const std::string maximo = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), VALOR_MAXIMO_CAMPO);
    const std::string minimo = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), -VALOR_MAXIMO_CAMPO);
    const std::string fuera = FormatearMensaje(0, 9, 79, VALOR_MAXIMO_CAMPO);
    // The file already holds an alignment in every case, so a taking that passes the checks meets
    // this question as its second box.
    const std::string anadir = FormatearTexto(LeeMensaje(2, 8, 130), "campo.eje");
    // The cases stand on both sides of the limit. 999999950 + 50 is exactly 1000000000 and is
    // taken, while 1000000000 + 50 is refused although the typed chainage is allowed. With X from
    // 1000000000 to -1 both coordinates are allowed, but the length of 1000000001 m takes the end
    // chainage past the limit. In the last case the differences are -30 and 40, so the length is
    // again 50 m.
    const struct {
        const char* que;
        const char* pk;
        std::array<const char*, 3> inicio, fin;
        std::string aviso;  // the box shown, the question to append when taken
        // When the end chainage is at fault the cursor goes to the start chainage, since the end
        // is worked out and has no field.
        int foco;           // the field that keeps the cursor, 0 when taken
    } casos[] = {
        {"chainage of two thousand million", "2000000000", {"100", "200", "10"}, {"130", "240", "12"}, maximo,
         IDC_TE_PK},
        {"chainage just past the limit", "1000000000.001", {"100", "200", "10"}, {"130", "240", "12"}, maximo,
         IDC_TE_PK},
        {"chainage at the limit, the end 50 m past it", "1000000000", {"100", "200", "10"}, {"130", "240", "12"},
         fuera, IDC_TE_PK},
        {"start X of five thousand million", "0", {"5000000000", "200", "10"}, {"130", "240", "12"}, maximo,
         IDC_TE_X_INICIAL},
        {"end Y just past the limit below", "0", {"100", "200", "10"}, {"130", "-1000000000.001", "12"}, minimo,
         IDC_TE_Y_FINAL},
        {"end height past the limit", "0", {"100", "200", "10"}, {"130", "240", "1000000001"}, maximo,
         IDC_TE_Z_FINAL},
        {"start X at the limit, the end 1000000001 m away", "0", {"1000000000", "200", "10"},
         {"-1", "200", "12"}, fuera, IDC_TE_PK},
        {"the end chainage at the limit", "999999950", {"100", "200", "10"}, {"130", "240", "12"}, anadir, 0},
        {"start X and Y at the limits", "0", {"1000000000", "-1000000000", "10"}, {"999999970", "-999999960", "12"},
         anadir, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        platform::ReplaceFileContents(eje, FILAS);
        // The cases share one list of shown boxes, and the count of two below holds for a single
        // case.
        cuadros.shown.clear();
        cuadros.answers.push_back(IDYES);  // the current station
        // The second box is a warning to dismiss in the refused cases and the question to append
        // in the others, so the answer depends on the case.
        cuadros.answers.push_back(c.foco ? IDOK : IDYES);
        dialogos.Expect(IDD_TOMA_EJE, [&](DialogDriver& d) {
            Teclear(d, c.pk, c.inicio.data(), c.fin.data());
            d.Click(IDC_TE_ACEPTAR);
            // A taking that is accepted closes the dialog, which leaves no field to look at and
            // nothing to cancel.
            if (c.foco == 0)
                return;
            EXPECT_TRUE(EsperarFoco(d, c.foco)) << "the cursor in the field";
            CancelarTitulo(d);
        });
        CTomaEjeDLG toma;
        std::strcpy(toma.FicheroEje, eje.c_str());
        EXPECT_EQ(toma.DoModal(), c.foco ? IDCANCEL : IDOK);
        ASSERT_EQ(cuadros.Texts().size(), 2u);
        EXPECT_EQ(cuadros.Texts()[1], c.aviso);
        Vector<Eje_t> filas;
        // The table's own reader has to accept the file after a refusal as well as after an
        // append.
        ASSERT_EQ(LeerFicheroEje(filas, eje.c_str()), 1) << "the file reads whole";
        if (c.foco) {
            EXPECT_EQ(Eje(), FILAS) << "byte for byte";
            continue;
        }
        // Two rows were there and two were added, so index 2 is the new start and index 3 the new
        // end.
        ASSERT_EQ(filas.NumElementos(), 4);
        double pk = 0.0;
        // The typed text goes through the program's own number reader, so the chainage read back
        // is compared with the number the field stands for.
        ASSERT_EQ(LeerCampoReal(c.pk, pk), 1);
        EXPECT_DOUBLE_EQ(filas[2].pk, pk);
        EXPECT_LE(filas[3].pk, VALOR_MAXIMO_CAMPO);
    }
}

TEST_F(TomaEje, AFileThatAlreadyHoldsAnAlignmentIsAppendedToOnlyWhenTheUserSaysSo)
{
    const std::string antes = "         0.000\t        0.000\t        0.000\t    0.0000\t     0.000\t    0.000\n";
    platform::ReplaceFileContents(eje, antes);
    // In order: keep the station, do not append, append.
    cuadros.answers = {IDYES, IDNO, IDYES};
    dialogos.Expect(IDD_TOMA_EJE, [this, &antes](DialogDriver& d) {
        Teclear(d, "1000", INICIO, FIN);
        d.Click(IDC_TE_ACEPTAR);
        // Answering No leaves the file alone and the dialog open with its fields filled, so the
        // second click needs no typing.
        EXPECT_EQ(Eje(), antes);
        d.Click(IDC_TE_ACEPTAR);
    });
    CTomaEjeDLG toma;
    std::strcpy(toma.FicheroEje, eje.c_str());
    EXPECT_EQ(toma.DoModal(), IDOK);
    // The new rows go after the old one, whose bytes stay as they were.
    EXPECT_EQ(Eje(), antes + FILAS);
    ASSERT_EQ(cuadros.Texts().size(), 3u);
    EXPECT_EQ(cuadros.Texts()[1], FormatearTexto(LeeMensaje(2, 8, 130), "campo.eje"));
}

TEST_F(TomaEje, WithoutTheCurrentStationTheAngularOrientationRunsAndItsCancelCancelsTheDialog)
{
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) { CancelarTitulo(d); });
    CTomaEjeDLG toma;
    std::strcpy(toma.FicheroEje, eje.c_str());
    // No to keeping the station leads to a notice and then to the angular orientation. Cancelling
    // that ends DoModal before the alignment dialog opens, which is why no script for it is
    // queued.
    cuadros.answers = {IDNO};
    EXPECT_EQ(toma.DoModal(), IDCANCEL);
    ASSERT_EQ(cuadros.Texts().size(), 2u);
    EXPECT_EQ(cuadros.Texts()[1], std::string(LeeMensaje(2, 8, 22)));
    EXPECT_FALSE(platform::FileExists(eje));

    // No station at all: no question, the orientation at once.
    BaseActual[0] = '\0';
    // The three parts of this test share the list of boxes, so it is emptied before each new
    // opening.
    cuadros.shown.clear();
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) { CancelarTitulo(d); });
    CTomaEjeDLG otra;
    EXPECT_EQ(otra.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 8, 22))));

    // A station whose orientation the instrument did not confirm: no
    // question about keeping it; the user is told and it is oriented again.
    std::strcpy(BaseActual, "B1");
    // B1 is still named as the base here, so a name alone is not enough for the question: these
    // two flags decide that the station has to be oriented again.
    EstacionOrientada = 0;
    OrientacionNoConfirmada = 1;
    cuadros.shown.clear();
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) { CancelarTitulo(d); });
    CTomaEjeDLG tercera;
    EXPECT_EQ(tercera.DoModal(), IDCANCEL);
    // The reason comes first and the notice that the orientation follows comes second.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 7, 6)), std::string(LeeMensaje(2, 8, 22))));
}

// Graphic taking through the road menu's action: the file named with "...",
// the vertical alignment left out, and the graphic window opened on them.
TEST_F(TomaEje, GraphicTakingStartsOnTheFileAndOutputsChosen)
{
    std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
    const std::string nuevo = proyecto->carpeta + "nuevo.eje";
    FicheroElegido = nuevo;
    // File choices now go to the test's function, which gives back FicheroElegido. It is a global
    // setting, so it is put back to null once the dialogs have closed.
    FijarDialogoFichero(ElegirFicheroPrueba);
    dialogos.Expect(IDD_SEL_FICH_TOMAR_EJE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SFE_FICHERO), "") << "the project has no alignment";
        for (int id : {IDC_SFE_RASANTE, IDC_SFE_LONGITUDINAL, IDC_SFE_EJE_ACTUAL})
            EXPECT_TRUE(d.Checked(id)) << id;
        d.Click(IDC_SFE_ELEGIR);
        EXPECT_FALSE(UltimaPeticionFichero.preguntarReemplazo) << "the taking goes on from a file already there";
        EXPECT_EQ(d.Text(IDC_SFE_FICHERO), "nuevo.eje");
        // The box starts ticked, as checked above, so this click leaves the vertical alignment out
        // and keeps the other two outputs.
        d.Click(IDC_SFE_RASANTE);
        d.SaveScreen("toma_eje_grafica_ficheros");
        AceptarTitulo(d);
    });
    // The reading window is allowed rather than expected, so the test does not depend on whether
    // it appears.
    dialogos.Allow(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_TOMA_EJE_GRAFICA, [](DialogDriver& d) {
        auto& ventana = dynamic_cast<CTomaEjeGraDLG&>(d.Dialog());
        // The window is closed after its drawing has ended, with 10 seconds as the longest wait.
        d.WaitUntil([&] { return !ventana.EstaDibujando(); }, 10000);
        d.End(IDCANCEL);
    });
    CMenuInicioDlg principal;
    principal.FijarTitulo("Ostrel - obra");
    // The action takes the main menu as its owner, so it runs from inside that dialog's script,
    // while the menu is open.
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        TomarEjeGrafico(&principal, 0);
        d.End(IDOK);
    });
    principal.DoModal();
    FijarDialogoFichero(nullptr);
    CarpetaMslIdioma[0] = '\0';

    char ruta[256];
    ASSERT_EQ(LeerRutaProyecto(ruta, TIPO_EJE, ProyectoActual), 1);
    EXPECT_EQ(std::string(ruta), nuevo);
    ASSERT_EQ(LeerRutaProyecto(ruta, TIPO_LONGITUDINAL, ProyectoActual), 1);
    // The longitudinal file was never named by the user: it takes the folder and name of the
    // alignment, with the extension "lon".
    EXPECT_EQ(std::string(ruta), proyecto->carpeta + "nuevo.lon");
    // The output that was unticked gets no path in the project.
    EXPECT_NE(LeerRutaProyecto(ruta, TIPO_RASANTE, ProyectoActual), 1);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(TomaEje, GraphicTakingWithoutAnAlignmentFileSaysSoAndCloses)
{
    dialogos.Expect(IDD_SEL_FICH_TOMAR_EJE, [](DialogDriver& d) { AceptarTitulo(d); });
    CSelFichTomarEjeDlg seleccion;
    EXPECT_EQ(seleccion.DoModal(), IDOK);
    // Accepting with no file named still ends with IDOK, but a message is shown and the graphic
    // window does not follow: the list below holds the selection dialog alone.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(0, 5, 40))));
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_SEL_FICH_TOMAR_EJE));
}

} // namespace
} // namespace ostrel::testing
