// Every calculation dialog that takes a point through the point input: a
// name typed there and accepted without "Buscar" is the point the dialog
// uses, whether the input opened on the file's first point or on the
// dialog's current point.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "calc/dialogs/CCalculoCentroCirculoDlg.h"
#include "calc/dialogs/CCalculosDisDlg.h"
#include "calc/dialogs/CCirculoCirculoDlg.h"
#include "calc/dialogs/CGirarPuntosDlg.h"
#include "calc/dialogs/COpPunMallaDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "calc/dialogs/CRectaCirculoDlg.h"
#include "calc/dialogs/CTrasladarPuntosDlg.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::IsEmpty;

// K is the point the input opens on; A and B are typed.
const char* const PUNTOS_TECLEADOS = "K 1000.000 1000.000 50.000  \n"
                                     "A 100.000 100.000 10.000  \n"
                                     "B 103.000 104.000 12.000  \n";

// Adds nothing to the base fixture. The scripted dialogs, the recorded message boxes and
// ElegirPunto all come from EntornoCalculos.
class PuntoTecleadoDlgTest : public EntornoCalculos {};

// Gives every dialog class the same void() signature, so the table can hold it in Caso::abrir. The
// dialog is a local, so each case starts from a newly constructed one.
template <class Dialogo>
void Abrir()
{
    Dialogo dlg;
    dlg.DoModal();
}

// Joins the fields' texts in the order of ids, with one blank between them: "A", "0.000" and
// "0.000" give "A 0.000 0.000". No blank is added while the result is still empty, so an empty
// first field leaves no leading blank.
std::string Textos(DialogDriver& d, std::initializer_list<int> ids)
{
    std::string textos;
    for (int id : ids)
        textos += (textos.empty() ? "" : " ") + d.Text(id);
    return textos;
}

TEST_F(PuntoTecleadoDlgTest, ATypedNameIsThePointEachCalculationUses)
{
    ProyectoPrueba proyecto(PUNTOS_TECLEADOS, nullptr);
    // One way of choosing a point: elegir is the button that opens the point input, and conA and
    // conB are what mostrado must return once A, then B, has been typed. mostrado runs twice in
    // the same dialog, so it has to work when repeated.
    struct Caso {
        const char* calculo;
        int plantilla;
        std::function<void()> abrir;
        int elegir;
        std::function<void(DialogDriver&)> preparar;  // before the point is chosen
        std::function<std::string(DialogDriver&)> mostrado;
        const char* conA;
        const char* conB;
    };
    // The inner lambda captures id by value because it is stored in the table and runs after the
    // outer call has returned.
    const auto texto = [](int id) { return [id](DialogDriver& d) { return d.Text(id); }; };
    const auto nada = [](DialogDriver&) {};
    const Caso casos[] = {
        {"distance, final point", IDD_CALCULOS_DISTANCIA, Abrir<CCalculosDisDlg>, IDC_CD_ELEGIR_FINAL,
         [&](DialogDriver& d) {
             // The initial point stays at A, so the final point alone decides the result. A to
             // itself gives 0.000 and 0.000; A to B is 3 by 4, a distance of 5.000, with a height
             // difference of 10 - 12 = -2.000.
             ElegirPunto("A");
             d.Click(IDC_CD_ELEGIR_INICIAL);
         },
         [](DialogDriver& d) {
             d.Click(IDC_CD_CALCULAR);
             return Textos(d, {IDC_CD_FINAL, IDC_CD_DISTANCIA, IDC_CD_DIFCOTA});
         },
         "A 0.000 0.000", "B 5.000 -2.000"},
        {"distance, initial point", IDD_CALCULOS_DISTANCIA, Abrir<CCalculosDisDlg>, IDC_CD_ELEGIR_INICIAL,
         [&](DialogDriver& d) {
             // Here the final point is fixed at B, so choosing A shows 5.000 and choosing B shows
             // 0.000.
             ElegirPunto("B");
             d.Click(IDC_CD_ELEGIR_FINAL);
         },
         [](DialogDriver& d) {
             d.Click(IDC_CD_CALCULAR);
             return Textos(d, {IDC_CD_INICIAL, IDC_CD_DISTANCIA});
         },
         "A 5.000", "B 0.000"},
        {"polar to rectangular, known point", IDD_POLARES_RECTANGULARES, Abrir<CPuntosPolRecDlg>, IDC_PR_ELEGIR, nada,
         [](DialogDriver& d) {
             // With a distance of 0 the computed point falls on the known one, so the result shows
             // the coordinates of the point the dialog really took.
             d.SetText(IDC_PR_DISTANCIA, "0");
             d.SetText(IDC_PR_AZIMUT, "0");
             d.Click(IDC_PR_CALCULAR);
             return Textos(d, {IDC_PR_CONOCIDO, IDC_PR_X, IDC_PR_Y, IDC_PR_Z});
         },
         "A 100.000 100.000 10.000", "B 103.000 104.000 12.000"},
        {"rotation, origin", IDD_GIRAR_PUNTOS, Abrir<CGirarPuntosDlg>, IDC_PM_DESIGNAR, nada,
         [](DialogDriver& d) { return Textos(d, {IDC_PM_ORIGEN_X, IDC_PM_ORIGEN_Y}); }, "100.000 100.000",
         "103.000 104.000"},
        {"translation, origin", IDD_TRASLADAR_PUNTOS, Abrir<CTrasladarPuntosDlg>, IDC_PM_DESIGNAR, nada,
         [](DialogDriver& d) { return Textos(d, {IDC_PM_ORIGEN_X, IDC_PM_ORIGEN_Y, IDC_TP_ORIGEN_Z}); },
         "100.000 100.000 10.000", "103.000 104.000 12.000"},
        {"point grid, start", IDD_MALLA_PUNTOS, Abrir<COpPunMallaDlg>, IDC_MP_ELEGIR_INICIO, nada,
         texto(IDC_MP_INICIO), "P_A", "P_B"},
        {"point grid, end", IDD_MALLA_PUNTOS, Abrir<COpPunMallaDlg>, IDC_MP_ELEGIR_FIN, nada, texto(IDC_MP_FIN), "P_A",
         "P_B"},
        {"circle centre, third point", IDD_CENTRO_CIRCULO, Abrir<CCalculoCentroCirculoDlg>, IDC_CCC_ELEGIR3, nada,
         texto(IDC_CCC_PUNTO3), "P_A", "P_B"},
        {"circle and circle, second centre", IDD_CIRCULO_CIRCULO, Abrir<CCirculoCirculoDlg>, IDC_CC_ELEGIR_C2, nada,
         texto(IDC_CC_ETIQUETA_C2), "P_A", "P_B"},
        {"line and circle, first point", IDD_RECTA_CIRCULO, Abrir<CRectaCirculoDlg>, IDC_RC_ELEGIR_P1, nada,
         texto(IDC_RC_ETIQUETA_P1), "P_A", "P_B"},
        {"line and circle, centre", IDD_RECTA_CIRCULO, Abrir<CRectaCirculoDlg>, IDC_RC_ELEGIR_CENTRO, nada,
         texto(IDC_RC_ETIQUETA_CENTRO), "P_A", "P_B"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.calculo);
        // The script has to be registered before c.abrir(), since it runs while that call's
        // DoModal is in progress.
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            // Any point input opened here must be answered before A is scripted, because
            // ElegirPunto answers the next input to open.
            c.preparar(d);
            // The input opens on the file's first point, K.
            ElegirPunto("A", false);
            d.Click(c.elegir);
            EXPECT_EQ(c.mostrado(d), c.conA);
            // It opens on A now, where the dialog presets its current point.
            ElegirPunto("B", false);
            d.Click(c.elegir);
            EXPECT_EQ(c.mostrado(d), c.conB);
            // Leaves by cancelling, so DoModal returns without the dialog being accepted.
            d.End(IDCANCEL);
        });
        c.abrir();
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), PUNTOS_TECLEADOS) << "nothing stored";
}

} // namespace
} // namespace ostrel::testing
