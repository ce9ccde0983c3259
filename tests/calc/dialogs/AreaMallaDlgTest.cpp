// The area between points and the point grid with its contour, run through
// the harness.
#include <gmock/gmock.h>

#include <memory>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "calc/dialogs/CCalculosAreaPuntosDlg.h"
#include "calc/dialogs/COpPunMallaDlg.h"
#include "compartido/CamposNumericos.h"
#include "tests/FalloLectura.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the area dialog and the point grid dialog as a user would and checks their controls,
// message boxes and output file. A script registered with Expect runs when the dialog of that id
// opens, so it must be registered before the DoModal or the click that opens it. The grid dialog
// reads the file it is about to replace to number its points, so what the file held before decides
// the names written. The lists of messages are compared whole, so an extra box fails a test just
// as a missing one does.
const char* const CUADRADO = "1 0.000 0.000 0.000  \n"
                             "2 10.000 0.000 0.000  \n"
                             "3 10.000 10.000 0.000  \n"
                             "4 0.000 10.000 0.000  \n"
                             "B3 5.000 5.000 0.000  \n";

// Adds nothing to the shared environment and only gives these tests their own suite name.
class AreaMallaDlgTest : public EntornoCalculos {};

TEST_F(AreaMallaDlgTest, SquareOfTenMetres)
{
    ProyectoPrueba proyecto(CUADRADO, nullptr);
    CCalculosAreaPuntosDlg dlg;
    dialogos.Expect(IDD_AREA_PUNTOS, [&](DialogDriver& d) {
        // Named by their names, with B3 in the middle: a concave figure.
        d.SetText(IDC_AP_LISTA, "1,2,b3,3,4");
        d.Click(IDC_AP_CALCULAR);
        EXPECT_EQ(d.Text(IDC_AP_AREA), "75.000");
        // A range takes in points 1 to 4 and leaves B3 out, so this is the plain square.
        d.SetText(IDC_AP_LISTA, "1-4");
        d.Click(IDC_AP_CALCULAR);
        EXPECT_EQ(d.Text(IDC_AP_AREA), "100.000");
        EXPECT_EQ(d.Text(IDC_AP_PERIMETRO), "40.000");
        EXPECT_EQ(dlg.Dibujo().NumElementos(), 1) << "the polygon";
        d.Click(IDC_AP_NUMEROS);
        EXPECT_EQ(dlg.Dibujo().NumElementos(), 5) << "the polygon and four names";
        // The condition never holds, so this waits out its whole limit before the screen is saved.
        d.WaitUntil([] { return false; }, 100);
        d.SaveScreen("calc_area_puntos");
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    Vector<Pun_t> elegidos;
    // The choice outlives the dialog, even one left by cancelling. It holds the four points of the
    // last calculation, not the five of the first.
    dlg.PuntosElegidos(elegidos);
    ASSERT_EQ(elegidos.NumElementos(), 4) << "what the grid takes as its contour";
    EXPECT_STREQ(elegidos[3].nombre, "4");
}

TEST_F(AreaMallaDlgTest, ListsThatCannotMakeAPolygon)
{
    ProyectoPrueba proyecto(CUADRADO, nullptr);
    // A range written backwards is answered with the same message as a list too short for a
    // polygon, while an unknown number or name is quoted in its message.
    const struct {
        const char* por;
        std::string lista;
        std::string mensaje;
    } casos[] = {
        {"empty", "", LeeMensaje(0, 4, 48)},
        {"256 characters", std::string(256, '1'), LeeMensaje(0, 4, 49)},
        {"a range backwards", "4-1", LeeMensaje(0, 4, 50)},
        {"two points", "1,2", LeeMensaje(0, 4, 50)},
        {"a number without a point", "1,2,3,99", FormatearMensaje(0, 4, 260, "99")},
        {"a name without a point", "1,2,3,P4", FormatearMensaje(0, 4, 260, "P4")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // Boxes pile up from case to case, and each case expects exactly one, so the list is
        // emptied first.
        cuadros.shown.clear();
        CCalculosAreaPuntosDlg dlg;
        dialogos.Expect(IDD_AREA_PUNTOS, [&](DialogDriver& d) {
            d.SetText(IDC_AP_LISTA, c.lista);
            d.Click(IDC_AP_CALCULAR);
            EXPECT_EQ(dlg.Dibujo().NumElementos(), 0) << "nothing drawn";
            CancelarTitulo(d);
        });
        dlg.DoModal();
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.mensaje));
    }
}

// Sets up a project whose points 1 and 2 carry the base line, 10 m long and rising from 100 to
// 110, while 3, 4 and 5 form the triangle used as a contour. The output file does not exist until
// a test or the dialog writes it.
class MallaDlgTest : public EntornoCalculos {
protected:
    void SetUp() override
    {
        // The shared environment is prepared before the project is opened in it.
        EntornoCalculos::SetUp();
        proyecto = std::make_unique<ProyectoPrueba>("1 0.000 0.000 100.000  \n"
                                                    "2 10.000 0.000 110.000  \n"
                                                    "3 10.000 9.000 0.000  \n"
                                                    "4 12.000 -1.000 0.000  \n"
                                                    "5 1.000 -1.000 0.000  \n",
                                                    nullptr);
        salida = proyecto->carpeta + "malla.pun";
        // The path is set straight into the dialog's buffer, so no file has to be picked on
        // screen.
        std::strcpy(dlg.RutaFichero, salida.c_str());
    }

    void Base(DialogDriver& d)
    {
        // The point is named before the click that asks for it, first for the start and then for
        // the end.
        ElegirPunto("1");
        d.Click(IDC_MP_ELEGIR_INICIO);
        ElegirPunto("2");
        d.Click(IDC_MP_ELEGIR_FIN);
    }

    // The base line from 1 to 2, cells of 5 m by 5 m, `filas` rows.
    void Malla(DialogDriver& d, const char* filas)
    {
        // The base line goes in first, then the sizes, and OK is left to the caller, who may want
        // to change more before accepting.
        Base(d);
        d.SetText(IDC_MP_ANCHO, "5");
        d.SetText(IDC_MP_SEPARACION, "5");
        d.SetText(IDC_MP_FILAS, filas);
    }

    // Made in SetUp and not with the fixture, because the environment has to be ready first.
    // Members are destroyed in reverse order, so the dialog goes before the project.
    std::unique_ptr<ProyectoPrueba> proyecto;
    std::string salida;
    COpPunMallaDlg dlg;
};

TEST_F(MallaDlgTest, ThreeRowsOfThreeWrittenToTheChosenFile)
{
    dialogos.Expect(IDD_MALLA_PUNTOS, [&](DialogDriver& d) {
        // The contour button stays disabled until the box for using a contour is ticked.
        EXPECT_FALSE(d.Enabled(IDC_MP_CONTORNO));
        Base(d);
        EXPECT_EQ(d.Text(IDC_MP_INICIO), "P_1");
        d.SetText(IDC_MP_ANCHO, "5");
        d.SetText(IDC_MP_SEPARACION, "5");
        d.SetText(IDC_MP_FILAS, "3");
        d.SaveScreen("calc_malla");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Cells of 5 m on a base of 10 m give three points to a row, and the three rows lie at y 0, 5
    // and 10. Heights are interpolated along the base, 100, 105 and 110, and repeated in each row.
    // With no earlier file the names start at 1.
    EXPECT_EQ(ProyectoPrueba::Leer(salida), "1 0.000 0.000 100.000 MALLA \n"
                                            "2 5.000 0.000 105.000 MALLA \n"
                                            "3 10.000 0.000 110.000 MALLA \n"
                                            "4 0.000 5.000 100.000 MALLA \n"
                                            "5 5.000 5.000 105.000 MALLA \n"
                                            "6 10.000 5.000 110.000 MALLA \n"
                                            "7 0.000 10.000 100.000 MALLA \n"
                                            "8 5.000 10.000 105.000 MALLA \n"
                                            "9 10.000 10.000 110.000 MALLA \n");
    // The message ends with the number of points written.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(0, 4, 77)) + "9"));
}

TEST_F(MallaDlgTest, RefusedValuesLeaveTheDialogOpenAndWriteNothing)
{
    // Each row spoils one thing and leaves the rest valid, so the message can only come from that
    // one.
    const struct {
        const char* por;
        bool base;
        const char* ancho;
        const char* separacion;
        const char* filas;
        std::string mensaje;
    } casos[] = {
        {"no rows", true, "5", "5", "0", LeeMensaje(0, 4, 12)},
        {"cell width that is no number", true, "cinco", "5", "3", LeeMensaje(2, 9, 20)},
        {"row spacing below 0", true, "5", "-5", "3", LeeMensaje(0, 4, 12)},
        {"no base line", false, "5", "5", "3", LeeMensaje(0, 4, 26)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        // A new dialog for each case, so no base line or typed value is carried over from the one
        // before.
        COpPunMallaDlg malla;
        std::strcpy(malla.RutaFichero, salida.c_str());
        dialogos.Expect(IDD_MALLA_PUNTOS, [&](DialogDriver& d) {
            if (c.base)
                Base(d);
            d.SetText(IDC_MP_ANCHO, c.ancho);
            d.SetText(IDC_MP_SEPARACION, c.separacion);
            d.SetText(IDC_MP_FILAS, c.filas);
            AceptarTitulo(d);
            // A refused OK must leave the dialog running. Only then is it cancelled, which is why
            // DoModal answers IDCANCEL.
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            CancelarTitulo(d);
        });
        EXPECT_EQ(malla.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.mensaje));
        // No case may write, so the file must still be absent after each of them.
        EXPECT_FALSE(platform::FileExists(salida));
    }
}

// The grid's names follow the greatest point number of the file it
// replaces, by the one rule for the next point number: a name past the
// range of point numbers counts for nothing. They never run past the last
// point number: then nothing is generated, the file stays byte for byte
// and the dialog stays open.
TEST_F(MallaDlgTest, NamesFollowTheNextPointNumberAndNeverPassTheLastOne)
{
    const std::string refusal = FormatearMensaje(0, 4, 261, NUMERO_PUNTO_MAXIMO);
    const std::string generated = std::string(LeeMensaje(0, 4, 77)) + "9";
    // Nine names are needed each time. After 2147483637 they run from 2147483638 to 2147483646,
    // the last one allowed. After 2147483640 they would reach 2147483649, so the whole grid is
    // refused and not cut short. The name 12abc does not raise the number either.
    const struct {
        const char* por;
        const char* lineas;
        const char* primero;  // the first and last lines written; nullptr: refused
        const char* ultimo;
    } casos[] = {
        {"a name past the point numbers counts for nothing",
         "21 1.000 2.000 3.000  \n99999999999 1.000 2.000 3.000 LEJOS \n", "22 0.000 0.000 100.000 MALLA ",
         "30 10.000 10.000 110.000 MALLA "},
        {"so does one at the top of the long range", "9223372036854775806 1.000 2.000 3.000 TOPE \n",
         "1 0.000 0.000 100.000 MALLA ", "9 10.000 10.000 110.000 MALLA "},
        {"nine names up to the last one", "2147483637 1.000 2.000 3.000  \n12abc 1.000 2.000 3.000  \n",
         "2147483638 0.000 0.000 100.000 MALLA ", "2147483646 10.000 10.000 110.000 MALLA "},
        {"nine names from 2147483641 on", "2147483640 1.000 2.000 3.000  \n7 1.000 2.000 3.000  \n", nullptr,
         nullptr},
        {"none left after the last one", "2147483646 1.000 2.000 3.000  \n", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        platform::ReplaceFileContents(salida, c.lineas);
        COpPunMallaDlg malla;
        std::strcpy(malla.RutaFichero, salida.c_str());
        dialogos.Expect(IDD_MALLA_PUNTOS, [&](DialogDriver& d) {
            Malla(d, "3");
            AceptarTitulo(d);
            // An accepted OK has already ended the dialog, so it is cancelled only where the grid
            // was refused.
            if (platform::IsModalRunning(d.Dialog()))
                CancelarTitulo(d);
        });
        EXPECT_EQ(malla.DoModal(), c.primero ? IDOK : IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.primero ? generated : refusal));
        const std::string ahora = ProyectoPrueba::Leer(salida);
        if (c.primero) {
            EXPECT_EQ(ahora.substr(0, ahora.find('\n')), c.primero);
            // The search starts before the final line break, so it finds the one that ends the
            // line before and the rest is the last line.
            EXPECT_EQ(ahora.substr(ahora.rfind('\n', ahora.size() - 2) + 1), std::string(c.ultimo) + "\n");
        } else {
            EXPECT_EQ(ahora, c.lineas);
            // A refusal also leaves no points in memory, so none can be taken for a generated
            // grid.
            EXPECT_EQ(malla.Generados().NumElementos(), 0);
        }
    }
    // The refusal is drawn with the largest point number in it, to check that the text fits the
    // box.
    const MessageBoxPicture cuadro =
        DrawMessageBox(refusal, "Ostrel", MB_OK | MB_ICONHAND, ScreensFolder() + "malla_sin_numeros.png", 2);
    EXPECT_TRUE(cuadro.saved);
    EXPECT_FALSE(cuadro.textCut);
}

// Every rename of a rewrite refused, as on a card that takes no more writes.
class RenombradoRehusado {
public:
    // The hook applies to the whole process, so it must be lifted when the object goes out of
    // scope, or later rewrites would fail too.
    RenombradoRehusado() { platform::SetFileFaultHook(Rehusar); }
    ~RenombradoRehusado() { Levantar(); }
    void Levantar() { platform::SetFileFaultHook(nullptr); }

private:
    // False refuses a step and true lets it go on. The rest of the rewrite runs as usual, and only
    // putting the new file in place of the old one fails. The step is compared as text, not as a
    // pointer.
    static bool Rehusar(const char* paso, const std::string&) { return std::string(paso) != "rename"; }
};

// The count of points generated comes once they are in the file. A write
// that fails is told once, by the writer, and the dialog stays with what
// was typed; once the file takes writes again, OK writes the grid.
TEST_F(MallaDlgTest, AFailedWriteIsToldOnceAndTheDialogKeepsWhatWasTyped)
{
    const std::string antes = "5 1.000 2.000 3.000 VIEJO \n";
    platform::ReplaceFileContents(salida, antes);
    const std::string fallo = FormatearMensaje(2, 8, 110, salida.c_str());
    dialogos.Expect(IDD_MALLA_PUNTOS, [&](DialogDriver& d) {
        Malla(d, "3");
        // With this option the same three rows give 8 points and not 9, which is the count
        // expected at the end.
        d.Click(IDC_MP_TRESBOLILLO);
        {
            // The fault lasts for this block only, so the second OK below meets a file that can be
            // written again.
            RenombradoRehusado rehusado;
            AceptarTitulo(d);
        }
        // The controls can be read only while the dialog is open, so the script stops here if it
        // has closed.
        ASSERT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_THAT(cuadros.Texts(), ElementsAre(fallo)) << "no count of points that are nowhere";
        EXPECT_EQ(ProyectoPrueba::Leer(salida), antes);
        EXPECT_EQ(d.Text(IDC_MP_INICIO), "P_1");
        EXPECT_EQ(d.Text(IDC_MP_ANCHO), "5");
        EXPECT_EQ(d.Text(IDC_MP_FILAS), "3");
        EXPECT_TRUE(d.Checked(IDC_MP_TRESBOLILLO));
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The failure is told first, and the count comes only after the second OK. One more box from
    // the dialog itself would break this list.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(fallo, std::string(LeeMensaje(0, 4, 77)) + "8"));
    const std::string ahora = ProyectoPrueba::Leer(salida);
    EXPECT_EQ(ahora.substr(0, ahora.find('\n')), "6 0.000 0.000 100.000 MALLA ") << "numbered after the old file's 5";
    EXPECT_EQ(dlg.Generados().NumElementos(), 8);
}

// A file to replace that is there but cannot be read may hold any of the
// names the grid would give: nothing is generated, the file is named, it
// stays byte for byte and the dialog stays; once it reads, the grid goes on
// from its greatest number.
TEST_F(MallaDlgTest, AFileThatCannotBeReadIsNamedAndKept)
{
    std::string antes;
    // Points 1 to 60, so a grid that reads the file properly has to begin at 61.
    for (int i = 1; i <= 60; ++i)
        antes += std::to_string(i) + " 1.000 2.000 3.000 VIEJO \n";
    platform::ReplaceFileContents(salida, antes);
    dialogos.Expect(IDD_MALLA_PUNTOS, [&](DialogDriver& d) {
        Malla(d, "1");
        {
            // Reading fails only inside this block. The contents are compared after it, when the
            // file can be read again.
            FalloLectura fallo(salida);
            AceptarTitulo(d);
        }
        ASSERT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_EQ(ProyectoPrueba::Leer(salida), antes);
        EXPECT_EQ(dlg.Generados().NumElementos(), 0);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(0, 4, 264, salida.c_str()),
                                             std::string(LeeMensaje(0, 4, 77)) + "3"));
    // One row gives three points, named 61 to 63. The file is replaced and not added to, so the
    // sixty old lines are gone.
    EXPECT_EQ(ProyectoPrueba::Leer(salida), "61 0.000 0.000 100.000 MALLA \n"
                                            "62 5.000 0.000 105.000 MALLA \n"
                                            "63 10.000 0.000 110.000 MALLA \n");
}

TEST_F(MallaDlgTest, ContourChosenInTheAreaDialogClipsTheGrid)
{
    dialogos.Expect(IDD_MALLA_PUNTOS, [&](DialogDriver& d) {
        Malla(d, "3");
        d.Click(IDC_MP_USAR_CONTORNO);
        ASSERT_TRUE(d.Enabled(IDC_MP_CONTORNO));
        // The area dialog opens from inside this script, so its own script has to be registered
        // before the click on the contour button.
        dialogos.Expect(IDD_AREA_PUNTOS, [](DialogDriver& a) {
            a.SetText(IDC_AP_LISTA, "5,4,3");
            a.Click(IDC_AP_CALCULAR);
            // Cancelling closes the area dialog but keeps the calculated points, which the grid
            // dialog then takes as its contour.
            CancelarTitulo(a);
        });
        d.Click(IDC_MP_CONTORNO);
        EXPECT_EQ(d.Text(IDC_MP_PUNTOS_CONTORNO), "3 puntos");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The triangle (1, -1), (12, -1), (10, 9) holds the lower right of the
    // grid; P1 lies outside it, so number 1 is missing.
    EXPECT_EQ(ProyectoPrueba::Leer(salida), "2 5.000 0.000 105.000 MALLA \n"
                                            "3 10.000 0.000 110.000 MALLA \n"
                                            "4 10.000 5.000 110.000 MALLA \n");
}

TEST_F(MallaDlgTest, UntickingTheContourDropsIt)
{
    dialogos.Expect(IDD_MALLA_PUNTOS, [&](DialogDriver& d) {
        Malla(d, "2");
        d.Click(IDC_MP_USAR_CONTORNO);
        dialogos.Expect(IDD_AREA_PUNTOS, [](DialogDriver& a) {
            a.SetText(IDC_AP_LISTA, "5,4,3");
            a.Click(IDC_AP_CALCULAR);
            CancelarTitulo(a);
        });
        d.Click(IDC_MP_CONTORNO);
        // The second click takes the tick away, which disables the button and clears the count of
        // contour points.
        d.Click(IDC_MP_USAR_CONTORNO);
        EXPECT_FALSE(d.Enabled(IDC_MP_CONTORNO));
        EXPECT_EQ(d.Text(IDC_MP_PUNTOS_CONTORNO), "...");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Two full rows of three points. The contour would have let only three of them through, so 6
    // shows that it no longer clips.
    EXPECT_EQ(dlg.Generados().NumElementos(), 6);
}

} // namespace
} // namespace ostrel::testing
