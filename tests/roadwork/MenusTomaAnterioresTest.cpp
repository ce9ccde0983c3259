// The older data-collection and field-book menus through the harness: the
// station lines they append (their widths, the correction turned into gon
// from the angle unit in use, written once, failures reported), the
// last-orientation block they leave, and the checks that keep them closed.
// Orientations run by the menus are answered by scripts that set the
// station up as a completed orientation would.
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/LimitesAltura.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "data/FicheroBases.h"
#include "data/Proyecto.h"
#include "data/UltimaOrientacion.h"
#include "instrument/COpOrientarDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CLeaEstRepDlg.h"
#include "roadwork/CLeaOpObservDlg.h"
#include "roadwork/CLeaOpcionesDlg.h"
#include "roadwork/CLeaPosDlg.h"
#include "roadwork/COpcionesTomarDLG.h"
#include "roadwork/CTomarPer1Dlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/NumerosTecleados.h"
#include "tests/TestFolders.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each line holds name, X, Y, Z, scale factor and a description. The two bases differ in X and Z,
// so a check on PuntoUltimaOrientacion.x tells which one a menu used.
const char* const BASES = "B1 1000.000 2000.000 100.000 1.00000000 clavo\nB2 1100.000 2000.000 101.000 1.00000000 hito\n";

// Gives each test a project with two bases and a field book that already holds one station line.
// The tests queue scripts in dialogos, run a dialog with DoModal, then look at three results: the
// field book on disk, the global station state and the message boxes collected in cuadros. Scripts
// must be queued before the DoModal that opens their dialog.
class MenusTomaAnteriores : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        GuardarConfiguracion(ConfiguracionActual);
        EstadoEstacion = EstadoEstacion_t{};
        // 1 is gon, the unit the field book is written in, so a correction typed in a test that
        // leaves this alone reaches the file with its value unchanged. 0 is degrees and 2 radians.
        UnidadAngulos = 1;
        proyecto = std::make_unique<ProyectoPrueba>(nullptr, BASES);
        libreta = proyecto->carpeta + "obra.lea";
        // Station name, instrument height and correction. They are the values Estacionado() sets,
        // so after that call the station in memory is also the last one of the field book, which
        // COpcionesTomarDLG requires before it opens.
        platform::ReplaceFileContents(libreta, "S B1 1.552 55.0869\n");
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        // The last-orientation block starts empty, so a test that finds it filled knows that the
        // dialog under test did it.
        BaseUltimaOrientacion[0] = '\0';
        UltimaOrientacionValida = 0;
    }

    void TearDown() override
    {
        // These are globals that outlive the fixture; left as a test set them, they would reach
        // the next test run in the same process.
        UnidadAngulos = 1;
        UltimaOrientacionValida = 0;
        EstadoEstacion = EstadoEstacion_t{};
        EntornoEquipo::TearDown();
    }

    // A station set up and oriented over a base of the bases file.
    static void Orientada(const char* nombre, double x, double y, double z, double correccion, double altura,
                          const char* referencia)
    {
        Bse_t base{};
        std::strcpy(base.nombre, nombre);
        base.x = x;
        base.y = y;
        base.z = z;
        base.factorEscala = 1.0;
        // Sets the global station state that the menus read: base, correction, instrument height
        // and reference. It writes no station line in the field book; that is left to the menus,
        // and the tests count on it.
        EstablecerEstacionOrientada(base, correccion, altura, referencia);
    }

    // The station over B1, 1.552 m high, oriented: the field book's last set-up.
    static void Estacionado() { Orientada("B1", 1000.0, 2000.0, 100.0, 55.0869, 1.552, "B2"); }

    // An orientation menu that the user completes over B2, 1.600 m high.
    void OrientarSobreB2()
    {
        // Scripts are matched by dialog, not by the order of queuing across dialogs: this one may
        // be queued before the script of the menu that opens it. Several scripts for the same
        // dialog are used in the order they were queued.
        dialogos.Expect(IDD_OP_ORIENTAR, [](DialogDriver& d) {
            Orientada("B2", 1100.0, 2000.0, 101.0, 123.4567, 1.6, "B1");
            // Cleared on purpose: a test that later finds 1 knows that the menu marked the
            // orientation valid when it recorded the line, not this script.
            UltimaOrientacionValida = 0;
            d.End(IDOK);
        });
    }

    // Reads the file from disk at each call, so it can be used inside a script to see what has
    // been written so far.
    std::string Libreta() const { return ProyectoPrueba::Leer(libreta); }

    std::unique_ptr<ProyectoPrueba> proyecto;
    std::string libreta;
    ScriptedDialogs dialogos;
};

// ---- Set-up creation

TEST_F(MenusTomaAnteriores, ASetUpWritesOneStationLineWithTheCorrectionInGon)
{
    // Each case types the correction in one unit and expects it in gon with four decimals.
    // 55.08691 loses its fifth decimal, and 1.5707963 x 200 / pi = 99.9999998, which is written as
    // 100.0000.
    struct Caso {
        int unidad;
        const char* correccion;
        const char* gon;
    } casos[] = {
        {1, "55.08691", "55.0869"},
        {0, "90.3000", "100.5556"},  // 90 deg 30 min = 100.5556 gon
        {2, "1.5707963", "100.0000"},  // pi / 2
    };
    for (const Caso& c : casos) {
        // Emptied for each unit, so that the comparison below is with the whole file and a second
        // station line would show.
        platform::ReplaceFileContents(libreta, "");
        UnidadAngulos = c.unidad;
        dialogos.Expect(IDD_LEA_POS, [&c](DialogDriver& d) {
            EXPECT_THAT(d.Items(IDC_LPO_BASE), ElementsAre("B1", "B2"));
            d.SetText(IDC_LPO_BASE, "B2");
            d.SetText(IDC_LPO_ALTURA, "1.5");
            d.SetText(IDC_LPO_CORRECCION, c.correccion);
            // One picture of the screen is enough, so the other two units save none.
            if (c.unidad == 1)
                d.SaveScreen("posicionamiento_anterior");
            d.ClickCaptionButton(0);
        });
        CLeaPosDlg pos;
        // The path of the field book the line is appended to. The caller fills it in before
        // DoModal, and the dialog uses the value it holds when the user accepts.
        std::strcpy(pos.RutaLibreta, libreta.c_str());
        EXPECT_EQ(pos.DoModal(), IDOK) << c.unidad;
        EXPECT_EQ(Libreta(), std::string("S B2 1.500 ") + c.gon + "\n") << c.unidad;
        EXPECT_EQ(UltimaOrientacionValida, 1);
        // The user typed only the base's name; the coordinates were looked up in the bases file,
        // where B2 has X 1100.
        EXPECT_EQ(PuntoUltimaOrientacion.x, 1100.0);
        EXPECT_STREQ(BaseUltimaOrientacion, "B2");
        EXPECT_EQ(EstacionRecuperada, 1);
        EXPECT_DOUBLE_EQ(AlturaAparato, 1.5);
        // The set-up is the station the readings go on from, and the one
        // the next start restores.
        EXPECT_STREQ(BaseActual, "B2");
        EXPECT_EQ(EstacionX, 1100.0);
        // Compared as text with four decimals, because the value in memory need not be rounded as
        // the one in the file is.
        EXPECT_EQ(FormatearTexto("%0.4lf", CorreccionOrientacion), c.gon);
        EXPECT_EQ(OrientacionEnVigor(), 1);
        // The last-station file keeps one value per line: the name, the correction in gon and the
        // height are the first three. The degrees case must therefore leave 100.5556 here too, not
        // the 90.3000 that was typed.
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto->carpeta + "ultBase.txt"), std::string("B2\n") + c.gon + "\n1.500\n0.000\n");
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(MenusTomaAnteriores, ASetUpOnABaseOfNoFileIsRecordedButNotValid)
{
    // Found in the field book's scratch file beside the program: valid. The
    // program folder is shared by every test process, so the name is this
    // process's own.
    const std::string nombre = "lecturas" + std::to_string(::getpid());
    // The dialog builds the scratch file's path from the program folder, this name and the
    // extension .$$$, so the name must be set before the dialog runs.
    std::strcpy(NombreLibreta, nombre.c_str());
    const std::string temporal = std::string(CarpetaPrograma) + nombre + ".$$$";
    // The base is written x9 here and typed as X9 below, so the search must not depend on
    // capitals.
    platform::ReplaceFileContents(temporal, "x9\t500.000 600.000 70.000\n");
    struct Caso {
        const char* nombre;
        int valida;
    } casos[] = {{"X9", 1}, {"Z1", 0}};
    // X9 goes first and Z1, which is in neither file, second. The check on PuntoUltimaOrientacion
    // after the loop thus shows that a base not found leaves the earlier point in place.
    for (const Caso& c : casos) {
        dialogos.Expect(IDD_LEA_POS, [&c](DialogDriver& d) {
            d.SetText(IDC_LPO_BASE, c.nombre);
            d.ClickCaptionButton(0);
        });
        CLeaPosDlg pos;
        std::strcpy(pos.RutaLibreta, libreta.c_str());
        EXPECT_EQ(pos.DoModal(), IDOK);
        EXPECT_EQ(UltimaOrientacionValida, c.valida) << c.nombre;
        EXPECT_EQ(EstacionRecuperada, 1) << c.nombre;
    }
    platform::RemoveFile(temporal);
    EXPECT_DOUBLE_EQ(PuntoUltimaOrientacion.x, 500.0);
    // Both stations get their line, found or not. Height and correction were left untouched in the
    // dialog and are written as zeros.
    EXPECT_EQ(Libreta(), "S B1 1.552 55.0869\nS X9 0.000 0.0000\nS Z1 0.000 0.0000\n");
}

// The scratch file's numbers are read whole: a line of the base's name whose
// X, Y or Z is not a number in full is passed over and the search goes on.
TEST(BuscarBaseEnTexto, ALineWhoseNumbersDoNotReadWholeIsPassedOver)
{
    const std::string ruta = std::string(PrivateFolder()) + "busqueda.$$$";
    for (const auto& malo : NUMEROS_MALOS) {
        // Puts the bad text in X, Y and Z in turn, with 10 in the other two. For the second field
        // the line reads X9, 10, the bad text, 10.
        for (int campo = 0; campo < 3; ++campo) {
            SCOPED_TRACE(std::string(malo.texto) + " (" + malo.por + "), field " + std::to_string(campo));
            std::string linea = "X9";
            for (int k = 0; k < 3; ++k)
                linea += std::string(" ") + (k == campo ? malo.texto : "10");
            // The good line comes after the bad one and uses a tab and a small x, so finding it
            // takes going on past the first line that matches the name.
            const std::string contenido = linea + "\nx9\t500.000 600.000 -70.5\n";
            platform::ReplaceFileContents(ruta, contenido);
            Punto3D punto{1.0, 2.0, 3.0};
            ASSERT_EQ(BuscarBaseEnTexto(ruta.c_str(), "X9", &punto), 1);
            EXPECT_EQ(punto.x, 500.0);
            EXPECT_EQ(punto.z, -70.5);
            // With the bad line alone there is nothing to find: the result is 0 and the point
            // keeps the 500 of the call before, so a caller must look at the result, not at the
            // point.
            platform::ReplaceFileContents(ruta, linea + "\n");
            EXPECT_EQ(BuscarBaseEnTexto(ruta.c_str(), "X9", &punto), 0);
            EXPECT_EQ(punto.x, 500.0) << "untouched";
        }
    }
    // Numbers in full still read, a comment after them as before.
    platform::ReplaceFileContents(ruta, "X9 +1e2 -.5 1e9 clavo\n");
    Punto3D punto;
    // An explicit plus sign, an exponent and a decimal with no leading zero all count as numbers
    // in full: +1e2 is 100 and -.5 is -0.5.
    ASSERT_EQ(BuscarBaseEnTexto(ruta.c_str(), "x9", &punto), 1);
    EXPECT_EQ(punto.x, 100.0);
    EXPECT_EQ(punto.y, -0.5);
    EXPECT_EQ(punto.z, 1e9);
}

TEST_F(MenusTomaAnteriores, WithoutABasesFileTheLineIsStillWrittenOnlyOnce)
{
    // Becomes the current project in place of the fixture's, with no bases file. The field book is
    // still the fixture's, because its path is given to the dialog below.
    ProyectoPrueba sinBases(nullptr, nullptr);
    cuadros.answers = {};
    dialogos.Expect(IDD_LEA_POS, [](DialogDriver& d) {
        EXPECT_TRUE(d.Items(IDC_LPO_BASE).empty());
        d.SetText(IDC_LPO_BASE, "B7");
        d.ClickCaptionButton(0);
    });
    CLeaPosDlg pos;
    std::strcpy(pos.RutaLibreta, libreta.c_str());
    EXPECT_EQ(pos.DoModal(), IDOK) << "the dialog ends once the line is written";
    EXPECT_EQ(Libreta(), "S B1 1.552 55.0869\nS B7 0.000 0.0000\n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 6, 90))));
}

// The instrument height of the older set-up takes what every other height
// field takes, from -100 to 100 m (an instrument under a roof mark), read
// whole; a height refused writes no station line.
TEST_F(MenusTomaAnteriores, TheSetUpHeightIsReadAsEveryOtherHeight)
{
    // The shared check types good and bad texts into the one field described here. The lambdas
    // open the dialog and return the field book, fill in the other fields, and accept. -1.5 lies
    // within the limits and must add the line with -1.500; after a refused text the book must hold
    // only its first line.
    const std::vector<CampoNumerico> campos = {
        {"instrument height", IDD_LEA_POS, IDC_LPO_ALTURA,
         [this] {
             CLeaPosDlg pos;
             std::strcpy(pos.RutaLibreta, libreta.c_str());
             pos.DoModal();
             return Libreta();
         },
         [](DialogDriver& d) {
             // Base and correction are given good values, so that only the height can be the
             // reason for a refusal.
             d.SetText(IDC_LPO_BASE, "B1");
             d.SetText(IDC_LPO_CORRECCION, "10");
         },
         [](DialogDriver& d) { d.ClickCaptionButton(0); }, "-1.5", "S B1 1.552 55.0869\n",
         "S B1 1.552 55.0869\nS B1 -1.500 10.0000\n", LeeMensaje(2, 9, 20),
         FueraDeLimites(ALTURA_APARATO_MINIMA, ALTURA_APARATO_MAXIMA)},
    };
    ComprobarCamposNumericos(dialogos, cuadros, campos);
}

// Nothing recorded, nothing changed: the station that stood and its
// last-station file are as they were.
TEST_F(MenusTomaAnteriores, ASetUpThatCannotBeRecordedKeepsTheDialogOpen)
{
    Estacionado();
    const std::string ultBase = proyecto->carpeta + "ultBase.txt";
    platform::ReplaceFileContents(ultBase, "B1\n55.0869\n1.552\n0.000\n");
    // Each accept meets one obstacle, which is put right before the next, so the six accepts give
    // the six messages checked below in the same order: no base, correction, height too low,
    // height too high, field book not opened, field book not written.
    dialogos.Expect(IDD_LEA_POS, [this](DialogDriver& d) {
        d.SetText(IDC_LPO_BASE, "");
        d.ClickCaptionButton(0);
        d.SetText(IDC_LPO_BASE, "B1");
        // A full circle is already out of range: the largest correction taken is 399.9999, the
        // figure its message quotes.
        d.SetText(IDC_LPO_CORRECCION, "400");
        d.ClickCaptionButton(0);
        d.SetText(IDC_LPO_CORRECCION, "10");
        // Lower than any instrument stands, even under a roof mark.
        d.SetText(IDC_LPO_ALTURA, "-100.001");
        d.ClickCaptionButton(0);
        // Centimetres typed as metres.
        d.SetText(IDC_LPO_ALTURA, "150");
        d.ClickCaptionButton(0);
        d.SetText(IDC_LPO_ALTURA, "1.5");
        auto& pos = dynamic_cast<CLeaPosDlg&>(d.Dialog());
        // A folder that does not exist: the field book cannot be opened.
        std::strcpy(pos.RutaLibreta, (proyecto->carpeta + "no/obra.lea").c_str());
        d.ClickCaptionButton(0);
        // A field book that opens but takes nothing.
        std::strcpy(pos.RutaLibreta, "/dev/full");
        d.ClickCaptionButton(0);
        d.Click(IDC_LPO_CANCELAR);
    });
    CLeaPosDlg pos;
    std::strcpy(pos.RutaLibreta, libreta.c_str());
    EXPECT_EQ(pos.DoModal(), IDCANCEL);
    EXPECT_EQ(Libreta(), "S B1 1.552 55.0869\n");
    EXPECT_EQ(EstacionRecuperada, 0);
    EXPECT_THAT(cuadros.Texts(),
                ElementsAre(std::string(LeeMensaje(2, 6, 94)), FormatearTexto("%s%0.4lf", LeeMensaje(2, 9, 18), 399.9999),
                            FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), -100.0),
                            FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), 100.0), std::string(LeeMensaje(2, 6, 91)),
                            std::string(LeeMensaje(2, 6, 87))));
    // The station in memory is still the one Estacionado() set. The dialog must write the field
    // book before it touches the station or ultBase.txt; in the other order, the two failed writes
    // above would leave a station that no line records.
    EXPECT_STREQ(BaseActual, "B1");
    EXPECT_DOUBLE_EQ(AlturaAparato, 1.552);
    EXPECT_EQ(ProyectoPrueba::Leer(ultBase), "B1\n55.0869\n1.552\n0.000\n");
}

// ---- The data-collection menu

TEST_F(MenusTomaAnteriores, TheMenuOpensOnTheFieldBooksLastSetUpAndRecordsANewOne)
{
    Estacionado();
    cuadros.answers = {IDYES};
    // Queued before the menu's script but opened from within it, when IDC_OT_POSICIONAMIENTO is
    // clicked; the list of opened dialogs at the end shows the real order.
    OrientarSobreB2();
    dialogos.Expect(IDD_OPCIONES_TOMAR, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_OT_ESTACION), "B1");
        EXPECT_EQ(d.Text(IDC_OT_ALTURA), "1.552");
        d.SaveScreen("opciones_tomar");
        // The capture modes of an older layout do nothing.
        d.Click(IDC_OT_POR_DISTANCIA);
        d.Click(IDC_OT_POR_TIEMPO);
        d.Click(IDC_OT_STOP_AND_GO);
        d.Click(IDC_OT_POSICIONAMIENTO);
        // The menu must refresh its own fields after the orientation it ran; they showed B1 and
        // 1.552 when it opened.
        EXPECT_EQ(d.Text(IDC_OT_ESTACION), "B2");
        EXPECT_EQ(d.Text(IDC_OT_ALTURA), "1.600");
        d.End(IDOK);
    });
    COpcionesTomarDLG menu;
    EXPECT_EQ(menu.DoModal(), IDOK);
    EXPECT_EQ(Libreta(), "S B1 1.552 55.0869\nS B2 1.600 123.4567\n");
    EXPECT_STREQ(BaseUltimaOrientacion, "B2");
    EXPECT_EQ(UltimaOrientacionValida, 1);
    EXPECT_DOUBLE_EQ(PuntoUltimaOrientacion.x, 1100.0);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    // The escapes are the Latin-1 bytes of the accented o and the opening question mark. The
    // literal is split before "Continuar" because C is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    EXPECT_EQ(cuadros.Texts()[0],
              "POSICIONAMIENTO ACTUAL\nEstaci\xF3n:B1\nAlt.Aparato:1.552\n\xBF" "Continuar con este posicionamiento?");
    // Only the orientation was opened from the menu, so the three capture buttons clicked before
    // it opened nothing.
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_OPCIONES_TOMAR, IDD_OP_ORIENTAR));
}

TEST_F(MenusTomaAnteriores, TheMenuWritesNoStationLineForACancelledOrAnUnrecordableSetUp)
{
    Estacionado();
    cuadros.answers = {IDYES};
    // The first click on the positioning button gets this cancelled orientation and the second
    // gets the completed one queued next.
    dialogos.Expect(IDD_OP_ORIENTAR, [](DialogDriver& d) { d.End(IDCANCEL); });
    OrientarSobreB2();
    dialogos.Expect(IDD_OPCIONES_TOMAR, [this](DialogDriver& d) {
        d.Click(IDC_OT_POSICIONAMIENTO);
        EXPECT_EQ(Libreta(), "S B1 1.552 55.0869\n");
        EXPECT_EQ(EstacionOrientada, 1) << "the cancelled orientation leaves the set-up as it was";
        auto& menu = dynamic_cast<COpcionesTomarDLG&>(d.Dialog());
        // Opening /dev/full succeeds but writing to it fails as on a full disk. The orientation
        // itself completes, so the failure can only come from recording it.
        std::strcpy(menu.RutaLibreta, "/dev/full");
        d.Click(IDC_OT_POSICIONAMIENTO);
        d.End(IDOK);
    });
    COpcionesTomarDLG menu;
    menu.DoModal();
    EXPECT_EQ(Libreta(), "S B1 1.552 55.0869\n");
    // Only the last box is checked, since the question about going on with the current station
    // comes before it.
    EXPECT_EQ(cuadros.Texts().back(), std::string(LeeMensaje(2, 7, 5)));
}

TEST_F(MenusTomaAnteriores, TheMenuStaysClosedWithoutAStationThatIsTheFieldBooksLast)
{
    // No station at all, and an orientation the user gives up.
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) { CancelarTitulo(d); });
    {
        // SetUp left no station, so the menu asks for an orientation before it opens; with that
        // given up, DoModal returns IDCANCEL and the menu's own screen needs no script.
        COpcionesTomarDLG sinEstacion;
        EXPECT_EQ(sinEstacion.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 7, 7))));
    }
    // A station that is not the field book's last.
    cuadros.shown.clear();
    Estacionado();
    // The field book now ends with B2 while the station in memory is B1.
    platform::ReplaceFileContents(libreta, "S B2 1.600 0.0000\n");
    cuadros.answers = {IDYES};
    {
        COpcionesTomarDLG otraEstacion;
        EXPECT_EQ(otraEstacion.DoModal(), IDCANCEL);
        // The user agrees to go on with B1 and is refused only then: the first box is the question
        // and the second the refusal.
        ASSERT_EQ(cuadros.Texts().size(), 2u);
        EXPECT_EQ(cuadros.Texts()[1], std::string(LeeMensaje(2, 7, 8)));
    }
    // No field book in the project.
    cuadros.shown.clear();
    ProyectoPrueba sinLibreta(nullptr, BASES);
    COpcionesTomarDLG menu;
    EXPECT_EQ(menu.DoModal(), IDCANCEL);
    // This is the only box shown, so the field book is looked for before the question about the
    // current station is asked.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 8, 37))));
}

TEST_F(MenusTomaAnteriores, TheMenuOpensTheProfileSurveyAndTheReadingsOnItsFieldBook)
{
    Estacionado();
    // The profile survey works along an alignment, so the demo one is copied into the project and
    // registered as its TIPO_EJE file.
    const std::string eje = proyecto->carpeta + "obra.eje";
    platform::CopyFileTo(SourceFolder() + "/resources/demo/demo.eje", eje, true);
    AsignarRutaProyecto(eje.c_str(), TIPO_EJE);
    FicheroElegido = proyecto->carpeta + "perfiles.tra";
    // Replaces the system's file dialog with a function that answers with FicheroElegido and notes
    // how it was called in UltimaPeticionFichero. The hook is global, so it is put back with
    // nullptr after the menu closes.
    FijarDialogoFichero(ElegirFicheroPrueba);
    cuadros.answers = {IDYES};
    dialogos.Expect(IDD_TOMAR_PER1, [](DialogDriver& d) { d.Click(IDC_TP1_CONTINUAR); });
    dialogos.Expect(IDD_LEER_PUNTOS, [this](DialogDriver& d) {
        auto& lectura = dynamic_cast<CLeaLeerPtDlg&>(d.Dialog());
        // The readings must go to the field book the menu works on, not to the profile file chosen
        // in the file dialog.
        EXPECT_EQ(lectura.rutaLevantamiento, libreta);
        EXPECT_EQ(lectura.modoPerfil, 1);
        d.End(IDOK);
    });
    dialogos.Expect(IDD_OPCIONES_TOMAR, [](DialogDriver& d) {
        d.Click(IDC_OT_PERFILES);
        d.Click(IDC_OT_LONGITUDINAL);
        d.End(IDOK);
    });
    COpcionesTomarDLG menu;
    menu.DoModal();
    FijarDialogoFichero(nullptr);
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_OPCIONES_TOMAR, IDD_TOMAR_PER1, IDD_LEER_PUNTOS));
    EXPECT_FALSE(UltimaPeticionFichero.abrir);
    EXPECT_FALSE(UltimaPeticionFichero.preguntarReemplazo) << "the profiles go after what the file holds";
}

// ---- The field-book sub-menus

TEST_F(MenusTomaAnteriores, ObservationsOpenOnlyWhenTheProjectCanBeReadAndNamesABasesFile)
{
    dialogos.Expect(IDD_LEA_OPCIONES, [](DialogDriver& d) {
        // Opens no dialog: the list checked below holds only this menu and the observations one.
        d.Click(IDC_LO_COORDENADAS);
        d.Click(IDC_LO_OBSERVACIONES);
        d.ClickCaptionButton(0);
    });
    dialogos.Expect(IDD_LEA_OP_OBSERV, [](DialogDriver& d) { d.ClickCaptionButton(0); });
    {
        CLeaOpcionesDlg opciones;
        EXPECT_EQ(opciones.DoModal(), IDOK);
    }
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_LEA_OPCIONES, IDD_LEA_OP_OBSERV));
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 6, 92))));

    // A project file that cannot be read names no bases file.
    cuadros.shown.clear();
    platform::RemoveFile(ProyectoActual);
    dialogos.Expect(IDD_LEA_OPCIONES, [](DialogDriver& d) {
        d.Click(IDC_LO_OBSERVACIONES);
        d.ClickCaptionButton(0);
    });
    CLeaOpcionesDlg opciones;
    opciones.DoModal();
    EXPECT_EQ(cuadros.Texts().back(), std::string(LeeMensaje(2, 6, 77)));
    // The list gathers everything opened during the test. It ends with the second options menu, so
    // the observations menu was not opened once the project file was gone.
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_LEA_OPCIONES, IDD_LEA_OP_OBSERV, IDD_LEA_OPCIONES));
}

TEST_F(MenusTomaAnteriores, TheObservationMenuRecordsACompletedSetUpAndReportsAFailedWrite)
{
    // Three orientations for the three clicks on the positioning button, in this order: completed,
    // cancelled, and completed again with the field book pointing to /dev/full.
    OrientarSobreB2();
    dialogos.Expect(IDD_OP_ORIENTAR, [](DialogDriver& d) { d.End(IDCANCEL); });
    OrientarSobreB2();
    dialogos.Expect(IDD_LEA_OP_OBSERV, [](DialogDriver& d) {
        d.Click(IDC_LOO_LECTURA_PUNTOS);
        d.Click(IDC_LOO_POSICIONAMIENTO);
        d.Click(IDC_LOO_POSICIONAMIENTO);
        auto& menu = dynamic_cast<CLeaOpObservDlg&>(d.Dialog());
        std::strcpy(menu.RutaLibreta, "/dev/full");
        d.Click(IDC_LOO_POSICIONAMIENTO);
        d.ClickCaptionButton(0);
    });
    CLeaOpObservDlg observaciones;
    EXPECT_EQ(observaciones.DoModal(), IDOK);
    EXPECT_EQ(Libreta(), "S B1 1.552 55.0869\nS B2 1.600 123.4567\n") << "once, for the completed set-up";
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 6, 92)), std::string(LeeMensaje(2, 8, 38)),
                                             std::string(LeeMensaje(2, 6, 87))));
}

// "Nuevo" names the field book to work on: one already there is added to,
// so the file dialog asks nothing of replacing it.
TEST_F(MenusTomaAnteriores, TheObservationMenuNamesANewFieldBookWithoutAReplaceQuestion)
{
    // The file chosen already exists, which is the case where a save dialog would normally ask
    // about replacing it.
    FicheroElegido = libreta;
    FijarDialogoFichero(ElegirFicheroPrueba);
    dialogos.Expect(IDD_LEA_OP_OBSERV, [](DialogDriver& d) {
        d.Click(IDC_LOO_NUEVO);
        d.ClickCaptionButton(0);
    });
    CLeaOpObservDlg observaciones;
    observaciones.DoModal();
    FijarDialogoFichero(nullptr);
    EXPECT_FALSE(UltimaPeticionFichero.abrir);
    EXPECT_FALSE(UltimaPeticionFichero.preguntarReemplazo);
    EXPECT_EQ(std::string(observaciones.RutaLibreta), libreta);
}

TEST_F(MenusTomaAnteriores, TheObservationMenuNeedsAFieldBook)
{
    ProyectoPrueba sinLibreta(nullptr, BASES);
    CLeaOpObservDlg observaciones;
    // No script is queued for the menu and nothing is clicked, so both notices come from the
    // checks made before it would open.
    EXPECT_EQ(observaciones.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 6, 92)), std::string(LeeMensaje(2, 6, 93))));
}

TEST(EstacionRepetida, EveryButtonEndsWithOkAndLeavesItsChoice)
{
    ScriptedDialogs dialogos;
    // A button of 0 stands for the Escape key, which must leave the same choice as the cancel
    // button.
    struct Caso {
        int boton, eleccion;
    } casos[] = {{IDC_LER_INSERTAR, ELECCION_INSERTAR}, {IDC_LER_REEMPLAZAR, ELECCION_REEMPLAZAR},
                 {IDC_LER_CANCELAR, ELECCION_CANCELAR}, {0, ELECCION_CANCELAR}};
    for (const Caso& c : casos) {
        dialogos.Expect(IDD_LEA_EST_REP, [&c](DialogDriver& d) {
            if (c.boton != 0)
                d.Click(c.boton);
            else
                d.PressKey(VK_ESCAPE);
        });
        CLeaEstRepDlg pregunta;
        // DoModal gives IDOK even for a cancel, so a caller has to decide by Eleccion and cannot
        // use the return value.
        EXPECT_EQ(pregunta.DoModal(), IDOK) << c.boton;
        EXPECT_EQ(pregunta.Eleccion, c.eleccion) << c.boton;
    }
}

} // namespace
} // namespace ostrel::testing
