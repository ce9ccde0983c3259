// The name every calculation stores its point under. A name the points file
// already holds: the user is asked first, No being the default; No leaves
// the file as it was and the dialog open for another name, Yes puts the new
// point in place of the old one, so no name is ever held twice. A name the
// file cannot keep as typed (longer than its field, or one its line would
// split) is refused with what is wrong with it, and nothing is stored.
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
#include "calc/dialogs/CCirculoCirculoDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "calc/dialogs/CRectaCirculoDtDlg.h"
#include "calc/dialogs/CRectaInterDlg.h"
#include "instrument/EstacionLibreta.h"
#include "tests/FalloLectura.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// Point 3 is the surveyed point the replacing cases name again; the point
// of 63 N is the one a longer name cut to its field would fall on.
const std::string NOMBRE_63(63, 'N');
const std::string PUNTOS_NOMBRE_EXISTENTE = "1 0.000 0.000 0.000  \n"
                                            "3 500.000 500.000 5.000 ESTACA \n"
                                            "7 0.000 10.000 0.000  \n" +
                                            NOMBRE_63 + " 20.000 20.000 2.000 CLAVO \n";

// A calculation opened and brought to its "Grabar" (button `grabar`), with
// the name given typed where the calculation asks one, which the case
// presses through the function it is given.
struct Calculo {
    const char* nombre;
    int grabar;
    std::function<void(const std::string& punto, const std::function<void(DialogDriver&)>& grabar)> abrir;
    std::string resto;        // the stored point's line after its name
    std::string guardado;     // the box that tells it was stored, if any
    const char* nombrePropio = nullptr;  // the name a calculation gives its point itself; none when typed
    std::string afuera = {};             // a line another program added while the dialog was open
};

class NombrePuntoCalculadoDlgTest : public EntornoCalculos {
protected:
    void SetUp() override
    {
        EntornoCalculos::SetUp();
        EstacionarSobreB1();
    }

    // Every calculation that stores a point.
    std::vector<Calculo> Calculos()
    {
        return {
            {"polar to rectangular", IDC_PR_GRABAR,
             [this](const std::string& punto, const auto& grabar) {
                 dialogos.Expect(IDD_POLARES_RECTANGULARES, [&](DialogDriver& d) {
                     ElegirPunto("1");
                     d.Click(IDC_PR_ELEGIR);
                     d.SetText(IDC_PR_DISTANCIA, "10");
                     d.SetText(IDC_PR_AZIMUT, "100");
                     d.Click(IDC_PR_CALCULAR);
                     d.SetText(IDC_PR_NUMERO, punto);
                     grabar(d);
                     AceptarTitulo(d);
                 });
                 CPuntosPolRecDlg dlg;
                 dlg.DoModal();
             },
             " 10.000 0.000 0.000 Polares \n", LeeMensaje(2, 7, 23)},
            {"line and circle, the solution chosen", IDC_RCD_GRABAR,
             [this](const std::string& punto, const auto& grabar) {
                 dialogos.Expect(IDD_RECTA_CIRCULO_DT, [&](DialogDriver& d) {
                     d.SetText(IDC_RCD_NUMERO, punto);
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
             " 1.000 0.000 101.000 CRUCE \n", LeeMensaje(0, 4, 78)},
            // Circles of 13 m about 1 and 7, 10 m apart, cross at (12, 5) first.
            {"two circles, from their dialog", IDC_RCD_GRABAR,
             [this](const std::string& punto, const auto& grabar) {
                 dialogos.Expect(IDD_CIRCULO_CIRCULO, [&](DialogDriver& d) {
                     ElegirPunto("1");
                     d.Click(IDC_CC_ELEGIR_C1);
                     ElegirPunto("7");
                     d.Click(IDC_CC_ELEGIR_C2);
                     d.SetText(IDC_CC_RADIO1, "13");
                     d.SetText(IDC_CC_RADIO2, "13");
                     dialogos.Expect(IDD_RECTA_CIRCULO_DT, [&](DialogDriver& v) {
                         v.SetText(IDC_RCD_NUMERO, punto);
                         grabar(v);
                         CancelarTitulo(v);
                     });
                     AceptarTitulo(d);
                 });
                 CCirculoCirculoDlg dlg;
                 dlg.DoModal();
             },
             " 12.000 5.000 0.000  \n", LeeMensaje(0, 4, 78)},
            {"intersection of two lines", IDC_RI_GRABAR,
             [this](const std::string& punto, const auto& grabar) {
                 dialogos.Expect(IDD_RECTA_INTER, [&](DialogDriver& d) {
                     d.SetText(IDC_RI_NUMERO, punto);
                     grabar(d);
                     CancelarTitulo(d);
                 });
                 CRectaInterDlg dlg;
                 dlg.FijarPunto({20.0, 30.0, 1.0});
                 dlg.DoModal();
             },
             " 20.000 30.000 1.000  \n", LeeMensaje(0, 4, 78)},
            {"remote height", IDC_AR_GRABAR,
             [this](const std::string& punto, const auto& grabar) {
                 guion.Responder("LecturaCompleta", Lectura(0.0, 100.0, 20.0));
                 guion.Responder("LecturaAngular", Lectura(0.0, 50.0, 0.0));
                 dialogos.Expect(IDD_ALTURA_REMOTA, [&](DialogDriver& d) {
                     d.SetText(IDC_AR_JALON, "1.500");
                     d.Click(IDC_AR_MEDIR);
                     d.Click(IDC_AR_REMOTA);
                     dialogos.Expect(IDD_DATO, [&](DialogDriver& n) {
                         n.SetText(IDC_DATO_VALOR, punto);
                         AceptarTitulo(n);
                     });
                     grabar(d);
                     AceptarTitulo(d);
                 });
                 CAlturaRemotaDlg dlg;
                 dlg.DoModal();
             },
             " 1000.000 2020.000 121.500 Remota\t21.500 \n", ""},
            // Its name is the next number of the file it read: only a point
            // added since then can bear it.
            {"circle centre", IDC_CCC_GRABAR,
             [this](const std::string&, const auto& grabar) {
                 dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
                     for (auto [nombre, boton] : {std::pair{"1", IDC_CCC_ELEGIR1}, std::pair{"3", IDC_CCC_ELEGIR2},
                                                  std::pair{"7", IDC_CCC_ELEGIR3}}) {
                         ElegirPunto(nombre);
                         d.Click(boton);
                     }
                     d.Click(IDC_CCC_CALCULAR);
                     platform::AppendFileContents(proyecto->puntos, "8 2.000 2.000 2.000 OTRO \n");
                     grabar(d);
                     AceptarTitulo(d);
                 });
                 CCalculoCentroCirculoDlg dlg;
                 dlg.DoModal();
             },
             " 495.000 5.000 0.000 CentroCirculo \n", "Punto Almacenado", "8", "8 2.000 2.000 2.000 OTRO \n"},
        };
    }

    std::unique_ptr<ProyectoPrueba> proyecto;
};

TEST_F(NombrePuntoCalculadoDlgTest, EachCalculationAsksBeforeReplacingAPointOfTheSameName)
{
    for (const Calculo& c : Calculos()) {
        const std::string repetido = c.nombrePropio ? c.nombrePropio : "3";
        for (const int respuesta : {IDNO, IDYES}) {
            SCOPED_TRACE(std::string(c.nombre) + (respuesta == IDYES ? ", replaced" : ", kept"));
            proyecto = std::make_unique<ProyectoPrueba>(PUNTOS_NOMBRE_EXISTENTE.c_str(), nullptr);
            cuadros.shown.clear();
            c.abrir(repetido, [&](DialogDriver& d) {
                cuadros.answers.push_back(respuesta);
                if (respuesta == IDYES && !c.guardado.empty())
                    cuadros.answers.push_back(IDOK);
                d.Click(c.grabar);
                EXPECT_TRUE(cuadros.answers.empty());
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays for another name";
            });
            ASSERT_FALSE(cuadros.shown.empty());
            const platform::MessageBoxRequest& pregunta = cuadros.shown[0];
            EXPECT_EQ(pregunta.text, FormatearMensaje(0, 4, 259, repetido.c_str()));
            EXPECT_EQ(pregunta.type & MB_ICONMASK, MB_ICONQUESTION);
            EXPECT_EQ(platform::DefaultMessageBoxAnswer(pregunta.type), IDNO) << "Return keeps the point";

            std::string esperado = PUNTOS_NOMBRE_EXISTENTE + c.afuera;
            if (respuesta == IDYES) {
                const std::string antiguo = c.afuera.empty() ? "3 500.000 500.000 5.000 ESTACA \n" : c.afuera;
                esperado.replace(esperado.find(antiguo), antiguo.size(), repetido + c.resto);
                if (c.guardado.empty())
                    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{pregunta.text});
                else
                    EXPECT_THAT(cuadros.Texts(), ElementsAre(pregunta.text, c.guardado));
            } else {
                EXPECT_EQ(cuadros.shown.size(), 1u) << "nothing stored, nothing told";
            }
            EXPECT_EQ(ProyectoPrueba::Leer(proyecto->puntos), esperado);
            proyecto.reset();
        }
    }
}

// A points file that is there but cannot be read when "Grabar" is pressed
// may hold the name all the same: nothing is asked and nothing stored, the
// file is named and kept byte for byte, and the dialog stays.
TEST_F(NombrePuntoCalculadoDlgTest, APointsFileThatCannotBeReadIsNamedAndNothingStored)
{
    for (const Calculo& c : Calculos()) {
        SCOPED_TRACE(c.nombre);
        proyecto = std::make_unique<ProyectoPrueba>(PUNTOS_NOMBRE_EXISTENTE.c_str(), nullptr);
        cuadros.shown.clear();
        c.abrir(c.nombrePropio ? c.nombrePropio : "3", [&](DialogDriver& d) {
            FalloLectura fallo(proyecto->puntos);
            d.Click(c.grabar);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        });
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(0, 4, 264, proyecto->puntos.c_str())});
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto->puntos), PUNTOS_NOMBRE_EXISTENTE + c.afuera);
        proyecto.reset();
    }
}

// Cut to its 63 characters, a longer name would be stored as another, or
// fall on the point of 63 N and offer to replace it; a blank or a comma would
// split the line into another point. Each is refused where it is typed, with
// its length and the limit or with the name itself; a name that fits is
// stored whole.
TEST_F(NombrePuntoCalculadoDlgTest, ANameThePointsFileCannotKeepIsRefusedAndNothingStored)
{
    const struct {
        const char* porque;
        std::string nombre;
        std::string aviso;  // empty: stored
    } nombres[] = {
        {"a name's whole field", std::string(62, 'N') + "X", ""},
        {"one character past it, its first 63 those of a point of the file", NOMBRE_63 + "X",
         FormatearMensaje(2, 8, 150, 64, 63)},
        {"80 characters", NOMBRE_63 + std::string(17, 'X'), FormatearMensaje(2, 8, 150, 80, 63)},
        {"a blank, which would end the name", "A B", FormatearMensaje(2, 8, 158, "A B")},
        {"a comma, which would end it too", "A,B", FormatearMensaje(2, 8, 158, "A,B")},
    };
    for (const Calculo& c : Calculos()) {
        if (c.nombrePropio)
            continue;  // nothing typed
        for (std::size_t i = 0; i < std::size(nombres); ++i) {
            const auto& n = nombres[i];
            SCOPED_TRACE(std::string(c.nombre) + ", " + n.porque);
            proyecto = std::make_unique<ProyectoPrueba>(PUNTOS_NOMBRE_EXISTENTE.c_str(), nullptr);
            cuadros.shown.clear();
            c.abrir(n.nombre, [&](DialogDriver& d) {
                d.Click(c.grabar);
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays for another name";
            });
            if (n.aviso.empty()) {
                EXPECT_EQ(cuadros.Texts(), c.guardado.empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.guardado});
                EXPECT_EQ(ProyectoPrueba::Leer(proyecto->puntos), PUNTOS_NOMBRE_EXISTENTE + n.nombre + c.resto);
            } else {
                ASSERT_EQ(cuadros.Texts(), std::vector<std::string>{n.aviso}) << "no replace question, no stored";
                EXPECT_EQ(cuadros.shown[0].type & MB_ICONMASK, MB_ICONERROR);
                EXPECT_EQ(ProyectoPrueba::Leer(proyecto->puntos), PUNTOS_NOMBRE_EXISTENTE);
                const platform::MessageBoxRequest& caja = cuadros.shown[0];
                EXPECT_FALSE(DrawMessageBox(caja.text, caja.caption, caja.type,
                                            ScreensFolder() + "calc_nombre_rechazado_" + std::to_string(i) + ".png")
                                 .textCut);
            }
            proyecto.reset();
        }
    }
}

} // namespace
} // namespace ostrel::testing
