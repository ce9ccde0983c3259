// The numbers the calculation dialogs read from what was typed: a radius, a
// coordinate, a count, a distance, a shift or an angle, a pole height. A
// text that is no number is refused where it was typed; nothing is computed
// or stored from it.
#include <algorithm>
#include <string>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/menus/HerramientasPuntos.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "calc/dialogs/CCalculoCentroCirculoDlg.h"
#include "calc/dialogs/CCirculoCirculoDlg.h"
#include "calc/dialogs/CGirarPuntosDlg.h"
#include "calc/dialogs/COpPunMallaDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "calc/dialogs/CRectaCirculoDlg.h"
#include "calc/dialogs/CRectaCirculoDtDlg.h"
#include "calc/dialogs/CRectaInterDlg.h"
#include "calc/dialogs/CTrasladarPuntosDlg.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "tests/NumerosTecleados.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

// A line from 1 to 2 with its middle at 3.
const char* const PUNTOS_NUMEROS = "1 0.000 0.000 100.000 A\n"
                                   "2 10.000 0.000 110.000 A\n"
                                   "3 5.000 3.000 0.000 C\n";

class NumerosTecleadosDlgTest : public EntornoCalculos {
protected:
    void SetUp() override
    {
        EntornoCalculos::SetUp();
        EstacionarSobreB1();
        guion.ResponderSiempre("LecturaCompleta", Lectura(0.0, 100.0, 20.0));
        // Where a number is taken the calculation goes on to these.
        dialogos.Allow(IDD_RECTA_CIRCULO_DT, [](DialogDriver& d) { d.End(IDCANCEL); });
        dialogos.Allow(IDD_LEER_PUNTO, [](DialogDriver& d) { d.End(IDCANCEL); });
    }

    int Abiertos(int plantilla)
    {
        const std::vector<int>& abiertos = dialogos.Opened();
        return static_cast<int>(std::count(abiertos.begin(), abiertos.end(), plantilla));
    }

    // The dialog `T` run; how many times `siguiente` opened meanwhile.
    template <class T>
    std::string Siguientes(int siguiente)
    {
        const int antes = Abiertos(siguiente);
        T dlg;
        dlg.DoModal();
        return std::to_string(Abiertos(siguiente) - antes);
    }

    int Lecturas()
    {
        const std::vector<std::string> entradas = guion.Entradas();
        return static_cast<int>(std::count(entradas.begin(), entradas.end(), "LecturaCompleta"));
    }

    // The dialog `T` run from a target height of 1.3: the target height
    // then, the readings taken and the point inputs opened meanwhile.
    template <class T>
    std::string JalonYLecturas()
    {
        AlturaPrisma = 1.3;
        const int lecturas = Lecturas(), entradas = Abiertos(IDD_LEER_PUNTO);
        T dlg;
        dlg.DoModal();
        return FormatearTexto("%0.3lf, %d readings, %d inputs", AlturaPrisma, Lecturas() - lecturas,
                              Abiertos(IDD_LEER_PUNTO) - entradas);
    }

    void Elegir(DialogDriver& d, const char* nombre, int boton)
    {
        ElegirPunto(nombre);
        d.Click(boton);
    }
};

TEST_F(NumerosTecleadosDlgTest, ATextThatIsNoNumberIsRefusedWhereItWasTyped)
{
    ProyectoPrueba proyecto(PUNTOS_NUMEROS, nullptr);
    const std::string malla = proyecto.carpeta + "malla.pun";
    const auto grid = [&] {
        platform::RemoveFile(malla);
        COpPunMallaDlg dlg;
        std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%s", malla.c_str());
        dlg.DoModal();
        return ProyectoPrueba::Leer(malla);
    };
    // One row of points 5 m apart along 1-2, unless the field tested says otherwise.
    const auto unaFilaCada5 = [&](DialogDriver& d) {
        Elegir(d, "1", IDC_MP_ELEGIR_INICIO);
        Elegir(d, "2", IDC_MP_ELEGIR_FIN);
        d.SetText(IDC_MP_ANCHO, "5");
        d.SetText(IDC_MP_SEPARACION, "5");
        d.SetText(IDC_MP_FILAS, "1");
    };
    const auto puntos = [&] { return ProyectoPrueba::Leer(proyecto.puntos); };
    // All points chosen, then moved or turned as the points menu does it;
    // the last point of the file afterwards.
    const auto transformar = [&](int girar) {
        return [&, girar] {
            platform::ReplaceFileContents(proyecto.puntos, PUNTOS_NUMEROS);
            dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [&](DialogDriver& d) {
                cuadros.shown.clear();  // the project has no codes library to offer
                d.Click(IDC_SP_TODOS);
                AceptarTitulo(d);
            });
            TransformarPuntos(nullptr, girar);
            const std::string todos = puntos();
            return todos.substr(todos.rfind('\n', todos.size() - 2) + 1);
        };
    };
    std::string visto;
    const std::vector<CampoNumerico> campos = {
        {"line and circle, radius", IDD_RECTA_CIRCULO, IDC_RC_RADIO,
         [&] { return Siguientes<CRectaCirculoDlg>(IDD_RECTA_CIRCULO_DT); },
         [&](DialogDriver& d) {
             Elegir(d, "1", IDC_RC_ELEGIR_P1);
             Elegir(d, "2", IDC_RC_ELEGIR_P2);
             Elegir(d, "3", IDC_RC_ELEGIR_CENTRO);
         },
         AceptarTitulo, "5", "0", "1"},
        {"two circles, first radius", IDD_CIRCULO_CIRCULO, IDC_CC_RADIO1,
         [&] { return Siguientes<CCirculoCirculoDlg>(IDD_RECTA_CIRCULO_DT); },
         [&](DialogDriver& d) {
             Elegir(d, "1", IDC_CC_ELEGIR_C1);
             Elegir(d, "2", IDC_CC_ELEGIR_C2);
             d.SetText(IDC_CC_RADIO2, "6");
         },
         AceptarTitulo, "6", "0", "1"},
        {"intersection stored, X", IDD_RECTA_INTER, IDC_RI_X,
         [&] {
             CRectaInterDlg dlg;
             dlg.FijarPunto({1.0, 2.0, 3.0});
             dlg.DoModal();
             return puntos();
         },
         [](DialogDriver& d) { d.SetText(IDC_RI_NUMERO, "X1"); }, [](DialogDriver& d) { d.Click(IDC_RI_GRABAR); },
         "12.5", PUNTOS_NUMEROS, std::string(PUNTOS_NUMEROS) + "X1 12.500 2.000 3.000  \n"},
        {"point grid, rows", IDD_MALLA_PUNTOS, IDC_MP_FILAS, grid, unaFilaCada5, AceptarTitulo, "1", "",
         "1 0.000 0.000 100.000 MALLA \n2 5.000 0.000 105.000 MALLA \n3 10.000 0.000 110.000 MALLA \n",
         "Número inválido"},
        {"point grid, cell width", IDD_MALLA_PUNTOS, IDC_MP_ANCHO, grid, unaFilaCada5, AceptarTitulo, "10", "", "1 0.000 0.000 100.000 MALLA \n2 10.000 0.000 110.000 MALLA \n"},
        {"polar to rectangular, distance", IDD_POLARES_RECTANGULARES, IDC_PR_DISTANCIA,
         [&] {
             visto.clear();
             CPuntosPolRecDlg dlg;
             dlg.DoModal();
             return visto;
         },
         [&](DialogDriver& d) {
             Elegir(d, "1", IDC_PR_ELEGIR);
             d.SetText(IDC_PR_AZIMUT, "100");
         },
         [&](DialogDriver& d) {
             d.Click(IDC_PR_CALCULAR);
             visto = d.Text(IDC_PR_X) + " " + d.Text(IDC_PR_Y);
         },
         "10", " ", "10.000 0.000"},
        {"translation, target X", IDD_TRASLADAR_PUNTOS, IDC_TP_DESTINO_X, transformar(0), nullptr, AceptarTitulo, "1",
         "3 5.000 3.000 0.000 C\n", "3 6.000 3.000 0.000 C \n"},
        {"rotation, angle", IDD_GIRAR_PUNTOS, IDC_GP_ANGULO, transformar(1), nullptr, AceptarTitulo, "100",
         "3 5.000 3.000 0.000 C\n", "3 3.000 -5.000 0.000 C \n"},
        {"remote height, pole", IDD_ALTURA_REMOTA, IDC_AR_JALON, [&] { return JalonYLecturas<CAlturaRemotaDlg>(); },
         nullptr, [](DialogDriver& d) { d.Click(IDC_AR_MEDIR); }, "1.5", "1.300, 0 readings, 0 inputs",
         "1.500, 1 readings, 0 inputs"},
        {"circle through three points, pole", IDD_CENTRO_CIRCULO, IDC_CCC_JALON,
         [&] { return JalonYLecturas<CCalculoCentroCirculoDlg>(); }, nullptr,
         [](DialogDriver& d) { d.Click(IDC_CCC_ELEGIR1); }, "1.5", "1.300, 0 readings, 0 inputs",
         "1.500, 0 readings, 1 inputs"},
    };
    ComprobarCamposNumericos(dialogos, cuadros, campos);
}

} // namespace
} // namespace ostrel::testing
