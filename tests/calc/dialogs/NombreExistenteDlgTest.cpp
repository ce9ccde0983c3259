// Every calculation that stores a point, given a name the points file
// already holds: the user is asked first, No being the default; No leaves
// the file as it was and the dialog open for another name, Yes puts the new
// point in place of the old one, so no name is ever held twice.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "calc/dialogs/CCalculoCentroCirculoDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "calc/dialogs/CRectaCirculoDtDlg.h"
#include "calc/dialogs/CRectaInterDlg.h"
#include "instrument/EstacionLibreta.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// Point 3 is the surveyed point every case names again.
const char* const PUNTOS_NOMBRE_EXISTENTE = "1 0.000 0.000 0.000  \n"
                                            "3 500.000 500.000 5.000 ESTACA \n"
                                            "7 0.000 10.000 0.000  \n";

// EstacionarSobreB1 serves two of the cases: the remote height is measured from B1, and
// UnidadAngulos = 1 makes the azimuth typed in the polar case gon. It runs after the base SetUp,
// which prepares the configuration and instrument it changes.
class NombreExistenteDlgTest : public EntornoCalculos {
protected:
    void SetUp() override
    {
        EntornoCalculos::SetUp();
        EstacionarSobreB1();
    }

    // Rebuilt for every run. The circle centre case reaches it through `this` while its dialog is
    // open, so it finds the file of the current run.
    std::unique_ptr<ProyectoPrueba> proyecto;
};

// A calculation opened and brought to its "Grabar" (button `grabar`), which
// the case presses through the function it is given.
struct Calculo {
    const char* nombre;
    int grabar;
    // Queues the scripts, runs the dialog to its end and calls its argument once, when storing is
    // the next step. It returns with the dialog closed, so the file can be compared afterwards.
    std::function<void(const std::function<void(DialogDriver&)>& grabar)> abrir;
    const char* nombreRepetido;
    std::string lineaNueva;  // the point stored, as its line reads
    std::string afuera;      // a line another program added while the dialog was open
    std::string guardado;    // the box that tells it was stored, if any
};

TEST_F(NombreExistenteDlgTest, EachCalculationAsksBeforeReplacingAPointOfTheSameName)
{
    const Calculo calculos[] = {
        {"polar to rectangular", IDC_PR_GRABAR,
         [this](const auto& grabar) {
             // The script holds `grabar` by reference, which works because DoModal runs it before
             // this function returns.
             dialogos.Expect(IDD_POLARES_RECTANGULARES, [&](DialogDriver& d) {
                 ElegirPunto("1");
                 d.Click(IDC_PR_ELEGIR);
                 // From point 1 at the origin, 10 along azimuth 100 gon is due east, hence 10.000
                 // 0.000 in the stored line.
                 d.SetText(IDC_PR_DISTANCIA, "10");
                 d.SetText(IDC_PR_AZIMUT, "100");
                 d.Click(IDC_PR_CALCULAR);
                 d.SetText(IDC_PR_NUMERO, "3");
                 grabar(d);
                 AceptarTitulo(d);
             });
             CPuntosPolRecDlg dlg;
             dlg.DoModal();
         },
         "3", "3 10.000 0.000 0.000 Polares \n", "", LeeMensaje(2, 7, 23)},
        {"line and circle, the solution chosen", IDC_RCD_GRABAR,
         [this](const auto& grabar) {
             dialogos.Expect(IDD_RECTA_CIRCULO_DT, [&](DialogDriver& d) {
                 d.SetText(IDC_RCD_NUMERO, "3");
                 d.SetText(IDC_RCD_CODIGO, "CRUCE");
                 grabar(d);
                 CancelarTitulo(d);
             });
             CRectaCirculoDtDlg vista;
             vista.FijarSoluciones(1, {1, 0, 101}, 1, {9, 0, 109}, FIGURA_RECTA_CIRCULO);
             vista.FijarRecta({0, 0, 100}, {10, 0, 110});
             vista.FijarCirculo1({5, 3, 0}, 5);
             vista.DoModal();
         },
         "3", "3 1.000 0.000 101.000 CRUCE \n", "", LeeMensaje(0, 4, 78)},
        {"intersection of two lines", IDC_RI_GRABAR,
         [this](const auto& grabar) {
             dialogos.Expect(IDD_RECTA_INTER, [&](DialogDriver& d) {
                 d.SetText(IDC_RI_NUMERO, "3");
                 grabar(d);
                 CancelarTitulo(d);
             });
             CRectaInterDlg dlg;
             dlg.FijarPunto({20.0, 30.0, 1.0});
             dlg.DoModal();
         },
         "3", "3 20.000 30.000 1.000  \n", "", LeeMensaje(0, 4, 78)},
        // Its name is the next number of the file it read: only a point added
        // since then can bear it.
        {"circle centre", IDC_CCC_GRABAR,
         [this](const auto& grabar) {
             dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
                 for (auto [nombre, boton] : {std::pair{"1", IDC_CCC_ELEGIR1}, std::pair{"3", IDC_CCC_ELEGIR2},
                                              std::pair{"7", IDC_CCC_ELEGIR3}}) {
                     ElegirPunto(nombre);
                     d.Click(boton);
                 }
                 // Points 1 and 7 put the centre on y = 5. Equal distance to point 3 gives x^2 +
                 // 25 = (x - 500)^2 + 495^2, so x = 495.
                 d.Click(IDC_CCC_CALCULAR);
                 // The highest number read was 7, so the dialog names its point 8. Adding an 8
                 // after the calculation and before Grabar makes that name taken, and the question
                 // can appear only if the file is looked at again on storing.
                 platform::AppendFileContents(proyecto->puntos, "8 2.000 2.000 2.000 OTRO \n");
                 grabar(d);
                 AceptarTitulo(d);
             });
             CCalculoCentroCirculoDlg dlg;
             dlg.DoModal();
         },
         "8", "8 495.000 5.000 0.000 CentroCirculo \n", "8 2.000 2.000 2.000 OTRO \n", "Punto Almacenado"},
        {"remote height", IDC_AR_GRABAR,
         [this](const auto& grabar) {
             // The full reading is level, 20 away at azimuth 0, so the point is at (1000, 2020).
             // The angular reading at 50 gon from the zenith rises 20 over those 20: 100 + 1.5 +
             // 20 = 121.5. The ground under the rod is at 100 + 1.5 - 1.5 = 100, hence the 21.500
             // after Remota.
             guion.Responder("LecturaCompleta", Lectura(0.0, 100.0, 20.0));
             guion.Responder("LecturaAngular", Lectura(0.0, 50.0, 0.0));
             dialogos.Expect(IDD_ALTURA_REMOTA, [&](DialogDriver& d) {
                 d.SetText(IDC_AR_JALON, "1.500");
                 d.Click(IDC_AR_MEDIR);
                 d.Click(IDC_AR_REMOTA);
                 // Grabar asks for the name through this input before the name can be found
                 // repeated, so its script must be waiting when `grabar` runs.
                 dialogos.Expect(IDD_DATO, [](DialogDriver& n) {
                     n.SetText(IDC_DATO_VALOR, "3");
                     AceptarTitulo(n);
                 });
                 grabar(d);
                 AceptarTitulo(d);
             });
             CAlturaRemotaDlg dlg;
             dlg.DoModal();
         },
         "3", "3 1000.000 2020.000 121.500 Remota\t21.500 \n", "", ""},
    };
    for (const Calculo& c : calculos) {
        for (const int respuesta : {IDNO, IDYES}) {
            SCOPED_TRACE(std::string(c.nombre) + (respuesta == IDYES ? ", replaced" : ", kept"));
            proyecto = std::make_unique<ProyectoPrueba>(PUNTOS_NOMBRE_EXISTENTE, nullptr);
            cuadros.shown.clear();
            c.abrir([&](DialogDriver& d) {
                // Answers are queued just before the press, so they are meant for the boxes it
                // brings up. After Yes, the cases that report the storing show a second box, which
                // takes the IDOK.
                cuadros.answers.push_back(respuesta);
                if (respuesta == IDYES && !c.guardado.empty())
                    cuadros.answers.push_back(IDOK);
                d.Click(c.grabar);
                // No answer may be left over: a missing question or a missing report of the
                // storing would leave one here.
                EXPECT_TRUE(cuadros.answers.empty());
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays for another name";
            });
            ASSERT_FALSE(cuadros.shown.empty());
            const platform::MessageBoxRequest& pregunta = cuadros.shown[0];
            EXPECT_EQ(pregunta.text, FormatearMensaje(0, 4, 259, c.nombreRepetido));
            EXPECT_EQ(pregunta.type & MB_ICONMASK, MB_ICONQUESTION);
            EXPECT_EQ(platform::DefaultMessageBoxAnswer(pregunta.type), IDNO) << "Return keeps the point";

            std::string esperado = std::string(PUNTOS_NOMBRE_EXISTENTE) + c.afuera;
            if (respuesta == IDYES) {
                // The line to go is the one with the repeated name: point 3 of the original file,
                // or the 8 added meanwhile. The new line takes its position instead of going to
                // the end, so the order of the file is kept.
                const std::string antiguo = c.afuera.empty() ? "3 500.000 500.000 5.000 ESTACA \n" : c.afuera;
                esperado.replace(esperado.find(antiguo), antiguo.size(), c.lineaNueva);
                if (c.guardado.empty())
                    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{pregunta.text});
                else
                    EXPECT_THAT(cuadros.Texts(), ElementsAre(pregunta.text, c.guardado));
            } else {
                EXPECT_EQ(cuadros.shown.size(), 1u) << "nothing stored, nothing told";
            }
            EXPECT_EQ(ProyectoPrueba::Leer(proyecto->puntos), esperado);
            // Released here so that two projects never overlap: the assignment at the top of the
            // loop would build the new one before destroying the old.
            proyecto.reset();
        }
    }
}

} // namespace
} // namespace ostrel::testing
