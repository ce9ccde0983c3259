// The cross-section survey's dialogs without measuring: the data entry's
// section lists (along the alignment, from a reference file, start above
// end), its remembered values, and the survey window's section changes, its
// go-to-chainage, a section left unchanged and the end mark of a line, on a
// copy of the demo project.
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/Proyecto.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Encoding.h"
#include "road/Transversal.h"
#include "roadwork/CTomarTransversalesDLG.h"
#include "roadwork/CTomarTransversalesEntDatosDLG.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/TextosNoNumero.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

// The demo project with its alignment, its points and field book, and a
// cross-section file "toma.tra" holding what the test gives.
std::string AbrirDemo(const std::string& carpeta, const std::string& toma)
{
    // The demo files are copied into the given folder and opened from there, so a test can rewrite
    // demo.pun or toma.tra and leave the resources as they were.
    const std::string demo = carpeta + "demo/";
    platform::CreateFolder(demo);
    for (const char* f : {"demo.prj", "demo.bse", "demo.pun", "demo.eje", "demo.ras", "demo.lea", "demo.bdc",
                          "demo.smb", "demo_proyecto.tra", "demo_terreno.tra"})
        platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f, demo + f, true);
    // toma.tra is on disk before its path is assigned as the project's cross-section file.
    platform::ReplaceFileContents(demo + "toma.tra", toma);
    AbrirProyecto((demo + "demo.prj").c_str());
    AsignarRutaProyecto((demo + "toma.tra").c_str(), TIPO_TRANSVERSAL);
    // The folder is returned with its final slash, so callers append a file name directly.
    return demo;
}

// Fixture for both dialogs. They share process-wide state (the current project, the current
// cross-section file, the last accepted values, the file chooser hook), so SetUp puts it in a
// known state before each test and TearDown unhooks the chooser and clears the paths.
class TomaTransversalesDialogos : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        FijarDialogoFichero(ElegirFicheroPrueba);
        FicheroTransversalActual[0] = '\0';
        // The expected offsets of -20 and 20 in the tests below come from these default widths.
        // Without the reset, the 12.5 accepted in one test could be offered in the next.
        UltimosValoresTomaTransversales = ValoresTomaTransversales{};
        // The reading dialog is allowed rather than expected, with an empty script: the tests do
        // not depend on when or how often it opens.
        dialogos.Allow(IDD_LEYENDO, [](DialogDriver&) {});
        // Kept above the 20000 that the scripts give WaitUntil for the drawing to end.
        dialogos.SetTimeout(30000);
    }

    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        FicheroElegido.clear();
        FicheroTransversalActual[0] = '\0';
        ProyectoActual[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // The sections the data entry builds from the fields set by `rellenar`.
    std::vector<DatosTra_t> Secciones(const std::function<void(DialogDriver&)>& rellenar, int* resultado = nullptr)
    {
        std::vector<DatosTra_t> secciones;
        // The script is queued before DoModal, which runs it. Capturing by reference is sound
        // because DoModal returns before these locals go away.
        dialogos.Expect(IDD_TOMAR_TRANSVERSALES_DATOS, [&](DialogDriver& d) {
            rellenar(d);
            auto& dlg = dynamic_cast<CTomarTransversalesEntDatosDLG&>(d.Dialog());
            // Validation is called directly instead of accepting: accepting would go on to open
            // the survey window, and here only the section list is wanted.
            const int r = dlg.ValidarDatos();
            if (resultado != nullptr)
                *resultado = r;
            // A refused validation returns 0 and gives an empty list. The sections are copied out
            // because the dialog that holds them ends with this method.
            for (int i = 0; r && i < dlg.Secciones().NumElementos(); i++)
                secciones.push_back(dlg.Secciones().ElementoConst(i));
            CancelarTitulo(d);
        });
        CTomarTransversalesEntDatosDLG datos;
        datos.DoModal();
        return secciones;
    }

    ScriptedDialogs dialogos;
};

// Offsets are signed from the axis, negative to the left: {20, -20, 15} is the section at 20
// reaching 20 to the left and 15 to the right.
struct Esperada {
    double pk, izquierda, derecha;
};

void Comprobar(const std::vector<DatosTra_t>& s, const std::vector<Esperada>& esperadas)
{
    // A fatal check, so a wrong count leaves here and the loop never indexes past the shorter
    // list.
    ASSERT_EQ(s.size(), esperadas.size());
    for (std::size_t i = 0; i < s.size(); i++) {
        EXPECT_NEAR(s[i].pk, esperadas[i].pk, 1e-9) << i;
        EXPECT_NEAR(s[i].izquierda, esperadas[i].izquierda, 1e-9) << i;
        EXPECT_NEAR(s[i].derecha, esperadas[i].derecha, 1e-9) << i;
    }
}

TEST_F(TomaTransversalesDialogos, SectionsAlongTheAlignmentEveryIntervalAndBackwards)
{
    AbrirDemo(carpeta, "");
    // The end is added when the steps miss it: 20 to 45 by 10 gives 20, 30, 40 and then 45. An end
    // at 460.0005 comes out as 460 within 1e-9, so it is brought back to the alignment's end and
    // not just tolerated.
    const struct {
        const char* caso;
        const char* inicio;
        const char* fin;
        const char* intervalo;
        std::vector<Esperada> esperadas;
    } casos[] = {
        {"every 10 m", "20", "40", "10.0", {{20, -20, 15}, {30, -20, 15}, {40, -20, 15}}},
        {"the last one always in", "20", "45", "10", {{20, -20, 15}, {30, -20, 15}, {40, -20, 15}, {45, -20, 15}}},
        {"start above end", "40", "20", "10", {{40, -20, 15}, {30, -20, 15}, {20, -20, 15}}},
        {"interval 0: the two ends", "20", "40", "0", {{20, -20, 15}, {40, -20, 15}}},
        {"end 0.0005 past the alignment", "440", "460.0005", "10", {{440, -20, 15}, {450, -20, 15}, {460, -20, 15}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Only the right width is typed, so a left end of -20 shows that each side is taken from
        // its own field.
        Comprobar(Secciones([&](DialogDriver& d) {
                      d.SetText(IDC_TTD_PK_INICIAL, c.inicio);
                      d.SetText(IDC_TTD_PK_FINAL, c.fin);
                      d.SetText(IDC_TTD_INTERVALO, c.intervalo);
                      d.SetText(IDC_TTD_ANCHO_DER, "15");
                  }),
                  c.esperadas);
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(TomaTransversalesDialogos, OutOfRangeFieldsAreRefusedWithTheirWarning)
{
    AbrirDemo(carpeta, "");
    // Each case spoils one field of a newly opened dialog and leaves the rest at their defaults,
    // so a refusal can only come from that field. 460.002 is 2 mm past the end and refused, where
    // 460.0005 was accepted above.
    const struct {
        int campo;
        const char* valor;
    } casos[] = {{IDC_TTD_PK_FINAL, "460.002"}, {IDC_TTD_PK_INICIAL, "-1"}, {IDC_TTD_TOLERANCIA, "-0.1"},
                 {IDC_TTD_INTERVALO, "abc"}, {IDC_TTD_ANCHO_IZQ, "-5"}};
    for (const auto& c : casos) {
        // Starts at -1, so a script that never ran is not mistaken for a refusal, which is 0.
        int resultado = -1;
        Secciones([&](DialogDriver& d) { d.SetText(c.campo, c.valor); }, &resultado);
        EXPECT_EQ(resultado, 0) << c.valor;
    }
    EXPECT_EQ(cuadros.Texts().size(), 5u);
}

TEST_F(TomaTransversalesDialogos, SectionsOfAReferenceFileReachTheExcessesBeyondTheirEnds)
{
    const std::string demo = AbrirDemo(carpeta, "");
    FicheroElegido = demo + "referencia.tra";
    // Columns are chainage, offset, height and code. The lines at 30.000 and 30.0005 count as one
    // section, at 30. Section 20 has no point left of the axis and section 30 none to its right,
    // so on those sides the excess is measured from the axis.
    platform::ReplaceFileContents(FicheroElegido, "* reference sections\n"
                                                  "  10.000   -7.500  712.000 TALUD\n"
                                                  "  10.000    6.250  712.000 TALUD\n"
                                                  "  20.000    2.000  712.000 BORDE\n"
                                                  "  20.000    9.000  712.000 TALUD\n"
                                                  "  30.000  -12.000  712.000 TALUD\n"
                                                  "  30.0005  -3.000  712.000 BORDE\n"
                                                  "  40.000    0.000  712.000 EJE\n");
    const auto conReferencia = [&](const char* inicio, const char* fin) {
        // Captured by value: the script runs after conReferencia has returned, when references to
        // its parameters would dangle.
        return [=](DialogDriver& d) {
            d.Click(IDC_TTD_ELEGIR_REFERENCIA);
            EXPECT_EQ(d.Text(IDC_TTD_FICHERO_REFERENCIA), "referencia");
            d.SetText(IDC_TTD_PK_INICIAL, inicio);
            d.SetText(IDC_TTD_PK_FINAL, fin);
            d.SetText(IDC_TTD_EXCESO_IZQ, "10");
            d.SetText(IDC_TTD_EXCESO_DER, "5");
            // Text like this is refused when there is no reference, so acceptance shows that the
            // field is not read.
            d.SetText(IDC_TTD_INTERVALO, "not used with a reference");
        };
    };
    // Left end: the first offset minus the left excess when it is left of the axis.
    Comprobar(Secciones(conReferencia("0", "40")), {{10, -17.5, 11.25}, {20, -10, 14}, {30, -22, 5}, {40, -10, 5}});
    // Start above end reverses the order of the sections and drops the one at 40, but left and
    // right stay as they were.
    Comprobar(Secciones(conReferencia("30", "10")), {{30, -22, 5}, {20, -10, 14}, {10, -17.5, 11.25}});
    int resultado = -1;
    // No section lies between 11 and 19, so there is nothing to survey and validation fails with a
    // single warning.
    Secciones(conReferencia("11", "19"), &resultado);
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(1, 8, 112)});

    // A cancelled choice clears the reference: the interval is used again.
    FicheroElegido.clear();
    Comprobar(Secciones([](DialogDriver& d) {
                  d.Click(IDC_TTD_ELEGIR_REFERENCIA);
                  EXPECT_EQ(d.Text(IDC_TTD_FICHERO_REFERENCIA), "");
                  d.SetText(IDC_TTD_PK_INICIAL, "0");
                  d.SetText(IDC_TTD_PK_FINAL, "10");
              }),
              {{0, -20, 20}, {10, -20, 20}});
}

// The values accepted are offered at the next opening; the survey the
// accept runs is left at once.
TEST_F(TomaTransversalesDialogos, AcceptedValuesAreOfferedAgain)
{
    AbrirDemo(carpeta, "");
    // Accepting opens the survey window from inside this script. Once that window closes, control
    // comes back here with the data entry still open, hence the cancel after the accept.
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES_DATOS, [](DialogDriver& d) {
        d.SetText(IDC_TTD_PK_INICIAL, "20");
        d.SetText(IDC_TTD_PK_FINAL, "40");
        d.SetText(IDC_TTD_INTERVALO, "5.0");
        d.SetText(IDC_TTD_TOLERANCIA, "0.250");
        d.SetText(IDC_TTD_ANCHO_IZQ, "12.5");
        d.Click(IDC_TTD_PEDIR_CODIGO);
        AceptarTitulo(d);
        CancelarTitulo(d);
    });
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [](DialogDriver& d) {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        // Drawing continues after the window opens, so the script waits for it to end before
        // closing.
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
        AceptarTitulo(d);
    });
    {
        // The block destroys the first dialog before the second is built, so the values offered
        // again cannot come from the object itself.
        CTomarTransversalesEntDatosDLG datos;
        datos.DoModal();
    }
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES_DATOS, [](DialogDriver& d) {
        // The interval returns as it was typed, 5.0, while the width typed as 12.5 returns with
        // three decimals.
        EXPECT_EQ(d.Text(IDC_TTD_INTERVALO), "5.0");
        EXPECT_EQ(d.Text(IDC_TTD_TOLERANCIA), "0.250");
        EXPECT_EQ(d.Text(IDC_TTD_ANCHO_IZQ), "12.500");
        EXPECT_EQ(d.Text(IDC_TTD_ANCHO_DER), "20.000");
        EXPECT_TRUE(d.Checked(IDC_TTD_PEDIR_CODIGO));
        EXPECT_EQ(d.Text(IDC_TTD_PK_INICIAL), "0.00000000") << "the chainages are the alignment's again";
        CancelarTitulo(d);
    });
    CTomarTransversalesEntDatosDLG datos;
    datos.DoModal();
}

// Leaving sections unchanged writes nothing (the file keeps its comment and
// its own number format); go to chainage takes the section within a
// millimetre or the one below; the line of the points file's last section
// point is ended, the points file's other lines kept.
TEST_F(TomaTransversalesDialogos, SectionsVisitedUnchangedAndTheLineEnded)
{
    // The numbers are not in the padded, three-decimal form the program writes, so even a rewrite
    // with equal values would show in the final comparison.
    const std::string toma = "* ground taken on site\n"
                             "20 -5 713.1 BORDE\n20 0 713.2 EJE\n"
                             "30 -4 713.3\n"
                             "40 2 713.5\n";
    const std::string demo = AbrirDemo(carpeta, toma);
    const std::string puntos = ProyectoPrueba::Leer(demo + "demo.pun") + "* comment kept\nnot a point line\n"
                               + "22 356190.000 4613470.000 713.100 TRA I,toma,Sección 20 \n"
                               + "23 356195.000 4613472.000 713.200 TRA,EJE \n";
    platform::ReplaceFileContents(demo + "demo.pun", puntos);
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
        EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), 2);
        // The control's text is UTF-8 and the messages are CP1252, so one side is converted before
        // comparing.
        EXPECT_EQ(platform::Utf8ToCp1252(d.Text(IDC_TT_ESTADO)),
                  FormatearTexto("%s 20.000\n%s", LeeMensaje(1, 1, 76), FormatearTexto(LeeMensaje(1, 8, 88), 2).c_str()));
        d.SaveScreen("toma_transversales_seccion_leida", 1);

        // Checking the section alone is not enough: going to 37 from section 30 stays at 30, and
        // the wait would end before the box had even opened. A growing count of opened dialogs
        // proves that the request was handled.
        std::size_t abiertos = dialogos.Opened().size();
        // The menu choice and the box's script are queued before the title button is pressed,
        // because the press sets off both.
        const auto irA = [&](const char* pk) {
            dialogos.ChooseMenu(U(LeeMensaje(1, 9, 10)));
            dialogos.Expect(IDD_DATO, [pk](DialogDriver& dato) {
                dato.SetText(IDC_DATO_VALOR, pk);
                AceptarTitulo(dato);
            });
            PulsarBotonTitulo(d, IdBotonTitulo);
        };
        // 29.9995 is within a millimetre of 30 and takes it, while 37 falls back to 30. 55 is past
        // the last section and takes 40; -3 has none below it and takes the first, 20.
        const struct {
            const char* pk;
            double seccion;
        } casos[] = {{"29.9995", 30}, {"37", 30}, {"55", 40}, {"-3", 20}, {"40.0008", 40}};
        for (const auto& c : casos) {
            irA(c.pk);
            EXPECT_TRUE(d.WaitUntil([&] { return dialogos.Opened().size() > abiertos && dlg.Seccion().pk == c.seccion; }))
                << c.pk << ": at " << dlg.Seccion().pk;
            abiertos = dialogos.Opened().size();
        }
        // A chainage that does not read whole is refused in the box, the
        // cursor left in its field, until it reads.
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            SCOPED_TRACE(tecleado);
            dialogos.ChooseMenu(U(LeeMensaje(1, 9, 10)));
            dialogos.Expect(IDD_DATO, [&](DialogDriver& dato) {
                dato.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
                dato.SetText(IDC_DATO_VALOR, tecleado);
                AceptarTitulo(dato);
                // A refused accept must leave the same box running, since the script then corrects
                // the value in it.
                EXPECT_TRUE(platform::IsModalRunning(dato.Dialog()));
                EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{AvisoNoNumero()});
                // Emptied so that the next text is again compared with exactly one warning, and
                // the check at the end of the test finds none.
                cuadros.shown.clear();
                EXPECT_EQ(CWnd::GetFocus(), dato.Dialog().GetDlgItem(IDC_DATO_VALOR));
                dato.SetText(IDC_DATO_VALOR, "20");
                AceptarTitulo(dato);
            });
            PulsarBotonTitulo(d, IdBotonTitulo);
            EXPECT_TRUE(d.WaitUntil([&] { return dialogos.Opened().size() > abiertos && dlg.Seccion().pk == 20; }));
            abiertos = dialogos.Opened().size();
        }
        EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), 2);
        AceptarTitulo(d);
    });
    // The same three chainages as toma.tra, so each section visited already has its points in the
    // file.
    Vector<DatosTra_t> secciones(8);
    for (double pk : {20.0, 30.0, 40.0})
        secciones.Anadir(DatosTra_t{pk, -20, 20});
    CTomarTransversalesDLG dlg;
    // Preparar takes the alignment, cross-section and points files and must return 1 before the
    // window is run. The next point number is known by then: 24, after the 23 that ends the points
    // file.
    ASSERT_EQ(dlg.Preparar((demo + "demo.eje").c_str(), (demo + "toma.tra").c_str(), (demo + "demo.pun").c_str(),
                           secciones, 0.5, 0, "", 10, 10),
              1);
    EXPECT_EQ(dlg.SiguienteNumero(), 24);
    dlg.DoModal();

    EXPECT_EQ(ProyectoPrueba::Leer(demo + "toma.tra"), toma) << "no section changed";
    std::string esperados = puntos;
    // rfind picks the last TRA,EJE, that of point 23, and replaces just its 7 characters. The rest
    // of the file, trailing space included, has to match exactly.
    esperados.replace(esperados.rfind("TRA,EJE"), 7, "TRA F, EJE");
    EXPECT_EQ(ProyectoPrueba::Leer(demo + "demo.pun"), esperados);
    EXPECT_TRUE(cuadros.Texts().empty());
}

// A section saved after its first point's chainage was edited replaces
// itself, not the section that chainage now names.
TEST(TomaTransversalesFichero, ASectionIsSavedAtItsOwnChainage)
{
    const std::string ruta = std::string(PrivateFolder()) + "guardar.tra";
    platform::ReplaceFileContents(ruta, "* kept\n  10.000   -1.000  100.000 A\n  20.000   -2.000  200.000 B\n"
                                        "  20.000    2.000  200.000 C\n");
    Vector<perfilpk_t> seccion(8);
    perfilpk_t p{};
    p.pk = 20.0;  // edited from 10
    p.desplazamiento = -1.0;
    p.cota = 100.0;
    std::strcpy(p.codigo, "A");
    seccion.Anadir(p);
    Transversal t;
    // The chainage passed, 10, is where the section was stored, while its point now says 20. Keyed
    // on the point, the call would remove B and C and leave the old A at 10.
    ASSERT_EQ(t.SustituirSeccionEnPk(seccion, 10.0, ruta.c_str()), 1);
    // The old line at 10 is gone and A joins the points at 20 in offset order: -2, -1, 2. The
    // comment line stays on top.
    EXPECT_EQ(ProyectoPrueba::Leer(ruta), "* kept\n  20.000   -2.000  200.000 B\n  20.000   -1.000  100.000 A\n"
                                          "  20.000    2.000  200.000 C\n");
}

} // namespace
} // namespace ostrel::testing
