// Every field of the set-up and instrument dialogs in which a number is
// typed, and the pole height of the new base: a text that does not read
// whole as a number ("--", "1.8o", "1,8" where the point is the decimal
// mark) is refused with the field's warning and the cursor left in the
// field, a height no instrument or pole has and an angle past a full turn
// are refused the same way, and a valid value is then taken. Against the recording driver and the project
// of tests/fixtures/estacion/.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/Formato.h"
#include "common/CTomarBaseDLG.h"
#include "data/ListadosSeleccion.h"
#include "app/LimitesAltura.h"
#include "geometria/Angulos.h"
#include "instrument/CConfigPrismaDlg.h"
#include "instrument/CConfigRobotizada.h"
#include "instrument/CIntInversaNueva.h"
#include "instrument/CIntInversaResDlg.h"
#include "instrument/CIntInvesaEntradaDlg.h"
#include "instrument/CInterInvProyeccDlg.h"
#include "instrument/CLectManualDlg.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/COrientarCoordBaseDlg.h"
#include "instrument/COrientarDlg.h"
#include "instrument/COrientarManualDlg.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FocoTeclado.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

using Paso = std::function<void(DialogDriver&)>;

// One field: the dialog that holds it, what makes the dialog read it, and
// how its valid value shows that it was taken.
struct CampoTecleado {
    // Shown by SCOPED_TRACE, so a failure inside the shared loop names the row it came from.
    const char* nombre;
    int plantilla;
    int campo;
    // Typed last, after the bad texts have been refused in the same run of the dialog, so a row
    // also shows that a refusal leaves the dialog able to take a good value.
    const char* valido;
    // The field's limits, both 0 when it has none.
    double minimo, maximo;
    Paso preparar;  // the other fields as the user leaves them
    Paso leer;      // OK, or the button that takes the value
    std::function<bool(DialogDriver&)> tomado;
    std::function<void()> abrir;  // runs the dialog
};

// Holds what outlives a single row: the project on disk and the scripted dialogs. The station,
// scale and pole height are globals, which the loop in the test sets again for each row.
class NumerosTecleados : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        // A fatal failure inside Conectar returns from Conectar alone; the macro turns it into a
        // return from SetUp, so nothing below runs without a driver.
        ASSERT_NO_FATAL_FAILURE(Conectar());
        PrepararReduccionSimple();
        // Held by pointer so that the project is built here, after the base SetUp and the
        // connection, and not together with the fixture's other members.
        proyecto = std::make_unique<ProyectoOrientacion>();
        dialogos.SetTimeout(20000);
    }
    void TearDown() override
    {
        // Replaces the list function that the "by coordinates" row installs. TearDown also runs
        // after a failed assertion, so that function does not stay set for the next test.
        FijarListadoCompleto(nullptr);
        EntornoEquipo::TearDown();
    }

    std::unique_ptr<ProyectoOrientacion> proyecto;
    ScriptedDialogs dialogos;
};

// Used in two ways: as the `tomado` of the rows whose dialog ends once the value is accepted, and
// in the loop to check that a refused text left the dialog running.
bool Cerrado(DialogDriver& d) { return !platform::IsModalRunning(d.Dialog()); }

// Returns a function that builds the dialog when it is called. The table therefore holds no dialog
// objects, and each row gets a fresh one, made after the loop has reset the globals.
template <class Dialogo>
std::function<void()> Abrir()
{
    return [] {
        Dialogo dialogo;
        dialogo.DoModal();
    };
}

TEST_F(NumerosTecleados, TextThatIsNoNumberIsRefusedInItsFieldAndAValidValueIsTaken)
{
    // The dialogs are accepted in two ways: some rows go through AceptarTitulo, others click the
    // first caption button. A new row must name the one that works on its dialog.
    const Paso aceptar = [](DialogDriver& d) { AceptarTitulo(d); };
    const Paso aceptarLeyenda = [](DialogDriver& d) { d.ClickCaptionButton(0); };
    const Paso nada = [](DialogDriver&) {};
    const auto pulsar = [](int boton) { return [boton](DialogDriver& d) { d.Click(boton); }; };
    // The returned step keeps its own copy of the list, but the texts in it are plain pointers, so
    // they must be literals or something else that outlives the table.
    const auto escribir = [](std::vector<std::pair<int, const char*>> textos) {
        return [textos](DialogDriver& d) {
            for (const auto& [id, texto] : textos)
                d.SetText(id, texto);
        };
    };
    // Abrir gives no chance to touch the dialog between its construction and DoModal, and this one
    // has its Nombre filled in there.
    auto baseTecleada = [](const char* nombre) {
        return [nombre] {
            COrientarCoordBaseDlg dialogo;
            std::strcpy(dialogo.Nombre, nombre);
            dialogo.DoModal();
        };
    };
    // For the rows where the value is taken by a measuring button and the dialog stays open: a
    // result field that is no longer empty shows that the reading went through.
    auto medido = [](int id) { return [id](DialogDriver& d) { return !d.Text(id).empty(); }; };

    const std::vector<CampoTecleado> campos = {
        {"angular, instrument height", IDD_ORIENTAR_ANGULAR, IDC_OA_ALTURA_APARATO, "1.552", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA,
         [](DialogDriver& d) { d.Select(IDC_OA_ESTACION, "E1"); }, aceptar, Cerrado, Abrir<COrientarAngularDlg>()},
        // Both bases known: the check measurement reads the pole height.
        {"angular, pole height", IDD_ORIENTAR_ANGULAR, IDC_OA_ALTURA_PRISMA, "1.800", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA,
         [](DialogDriver& d) {
             // The other inputs are valid, so the pole height is the one thing left for the dialog
             // to refuse.
             d.Select(IDC_OA_ESTACION, "E1");
             d.Select(IDC_OA_REFERENCIA, "R1");
             d.SetText(IDC_OA_ALTURA_APARATO, "1.552");
         },
         aceptar, [this](DialogDriver& d) {
             // The count is taken before anything is closed. A reading sent to the driver is the
             // proof here, because the dialog may be open or already ended at this point.
             const bool medida = LlamadasA("LecturaCompleta") > 0;
             // If the dialog is still open it has to be ended here, or the DoModal in the row's
             // `abrir` would not return.
             if (!Cerrado(d))
                 CancelarTitulo(d);
             return medida;
         },
         [this] {
             // The loop has already registered the script of the angular dialog, so this one comes
             // second, in the order in which the two open. It must be registered before DoModal,
             // which blocks until the outer dialog ends.
             dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) { d.Click(IDC_OI_NO); });
             Abrir<COrientarAngularDlg>()();
         }},
        // A station the bases file does not hold: the angle typed is sent.
        {"angular, angle", IDD_ORIENTAR_ANGULAR, IDC_OA_ANGULO, "100.0000", 0, GON_CIRCULO,
         [](DialogDriver& d) { d.SetText(IDC_OA_ESTACION, "E9"); }, aceptar, Cerrado, Abrir<COrientarAngularDlg>()},
        {"by coordinates, instrument height", IDD_ORIENTAR_COORDENADAS, IDC_OC_ALTURA_APARATO, "1.552", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA,
         [](DialogDriver& d) {
             // Static so that the lambda below can use it without a capture. It keeps its value
             // between calls, hence the reset on the next line.
             static int llamada;
             llamada = 0;
             FijarListadoCompleto([](const char*, int, char* nombre) {
                 // The same function answers both searches and tells them apart by order: the
                 // first call gives R1 and the later ones E1. The orientation button must
                 // therefore be clicked before the station button.
                 std::strcpy(nombre, llamada++ == 0 ? "R1" : "E1");
                 return 1;
             });
             d.Click(IDC_OC_BUSCAR_ORIENTACION);
             d.Click(IDC_OC_BUSCAR_ESTACION);
         },
         aceptarLeyenda, Cerrado, Abrir<COrientarDlg>()},
        {"manual, instrument height", IDD_ORIENTAR_MANUAL, IDC_OM_ALTURA, "1.552", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA,
         escribir({{IDC_OM_ESTACION, "E1"}, {IDC_OM_CORRECCION, "12.5000"}}), aceptarLeyenda, Cerrado,
         Abrir<COrientarManualDlg>()},
        {"manual, correction", IDD_ORIENTAR_MANUAL, IDC_OM_CORRECCION, "12.5000", 0, 0,
         escribir({{IDC_OM_ESTACION, "E1"}, {IDC_OM_ALTURA, "1.552"}}), aceptarLeyenda, Cerrado,
         Abrir<COrientarManualDlg>()},
        {"base by coordinates, X", IDD_ORIENTAR_COORD_BASE, IDC_OCB_X, "445100.500", 0, 0, nada, aceptarLeyenda,
         Cerrado, baseTecleada("NUEVA")},
        {"base by coordinates, Z", IDD_ORIENTAR_COORD_BASE, IDC_OCB_Z, "652.100", 0, 0, nada, aceptarLeyenda,
         Cerrado, baseTecleada("OTRA")},
        {"resection entry, instrument height", IDD_INT_INV_ENTRADA, IDC_IIE_ALTURA, "1.500", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA,
         escribir({{IDC_IIE_NOMBRE, "EN"}}), aceptar,
         [this](DialogDriver& d) {
             // The entry dialog stays open behind the projection dialog, so having opened the
             // latter is the sign that the height was taken. The emptiness test guards back(),
             // which needs at least one element.
             const bool abierta = !dialogos.Opened().empty() && dialogos.Opened().back() == IDD_INTER_INV_PROYECCION;
             CancelarTitulo(d);
             return abierta;
         },
         [this] {
             // The projection dialog is cancelled at once, which hands control back to the entry
             // dialog, where `tomado` then looks at what was opened.
             dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { CancelarTitulo(d); });
             Abrir<CIntInvesaEntradaDlg>()();
         }},
        {"resection base reading, pole height", IDD_INT_INVERSA_NUEVA, IDC_IIN_JALON, "1.650", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA, nada,
         pulsar(IDC_IIN_MEDIR),
         [medido](DialogDriver& d) {
             const bool tomada = medido(IDC_IIN_DISTANCIA)(d);
             CancelarTitulo(d);
             return tomada;
         },
         [] {
             CIntInversaNueva nueva;
             std::strcpy(nueva.nombreEstacion, "EN");
             nueva.DoModal();
         }},
        {"resection result, scale", IDD_INT_INVERSA_RESULTADO, IDC_IIR_ESCALA, "1.000000", 0, 0, nada,
         aceptarLeyenda, Cerrado, [] {
             // Runs with the row and not when the table is built, so no other row's dialog has had
             // a chance to change BaseActual in between.
             std::strcpy(BaseActual, "EN");
             CIntInversaResDlg resultado;
             resultado.FijarDatos(Punto3D{445180.0, 4480300.0, 653.0}, 0.9996, 1.0002, 50.0, 1.5);
             resultado.DoModal();
         }},
        {"resection projection, zone", IDD_INTER_INV_PROYECCION, IDC_IIP_HUSO, "30", 0, 0, pulsar(IDC_IIP_UTM),
         aceptar, Cerrado, Abrir<CInterInvProyeccDlg>()},
        {"resection projection, scale", IDD_INTER_INV_PROYECCION, IDC_IIP_ESCALA, "1.0", 0, 0,
         pulsar(IDC_IIP_PLANAS), aceptar, Cerrado, Abrir<CInterInvProyeccDlg>()},
        {"manual reading, distance", IDD_LECTURA_MANUAL, IDC_LM_DISTANCIA, "25.000", 0, 0,
         escribir({{IDC_LM_HORIZONTAL, "100.0000"}, {IDC_LM_VERTICAL, "100.0000"}}), aceptar, Cerrado,
         Abrir<CLectManualDlg>()},
        {"manual reading, horizontal", IDD_LECTURA_MANUAL, IDC_LM_HORIZONTAL, "100.0000", 0, 0,
         escribir({{IDC_LM_DISTANCIA, "25.000"}, {IDC_LM_VERTICAL, "100.0000"}}), aceptar, Cerrado,
         Abrir<CLectManualDlg>()},
        {"manual reading, vertical", IDD_LECTURA_MANUAL, IDC_LM_VERTICAL, "100.0000", 0, 0,
         escribir({{IDC_LM_DISTANCIA, ""}, {IDC_LM_HORIZONTAL, "100.0000"}}), aceptar, Cerrado,
         Abrir<CLectManualDlg>()},
        {"instrument options, turning precision", IDD_CONFIG_EQUIPO, IDC_CQ_PRECISION_GIRO, "5", 0, 0, nada,
         aceptarLeyenda, Cerrado, Abrir<ConfigEquipoEstacion>()},
        {"instrument options, search time", IDD_CONFIG_EQUIPO, IDC_CQ_TIEMPO_BUSQUEDA, "30", 0, 0, nada,
         aceptarLeyenda, Cerrado, Abrir<ConfigEquipoEstacion>()},
        {"pole heights, new height", IDD_CONFIG_PRISMA, IDC_CP_NUEVA_ALTURA, "1.750", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA, nada,
         pulsar(IDC_CP_INSERTAR),
         [](DialogDriver& d) {
             // The list is read before Escape ends the dialog. The match is on the whole line, so
             // the height has to appear with its three decimals, "1.750".
             const std::vector<std::string> filas = d.Items(IDC_CP_LISTA);
             d.PressKey(VK_ESCAPE);
             return std::find(filas.begin(), filas.end(), "1.750") != filas.end();
         },
         Abrir<CConfigPrismaDlg>()},
        {"motorised settings, vertical range", IDD_CONFIG_ROBOTIZADA, IDC_CR_RANGO_VERTICAL, "9", 0, 0,
         [](DialogDriver& d) {
             // Every other setting gets a value first, so that a refusal can be put down to the
             // vertical range.
             d.Select(IDC_CR_MODO, "Robotizada");
             d.SetText(IDC_CR_VELOCIDAD_GIRO, "12.5");
             d.SetText(IDC_CR_BUSQUEDA_SEGUIMIENTO, "45");
             d.SetText(IDC_CR_RANGO_HORIZONTAL, "18");
             d.Select(IDC_CR_PATRON, 0);
         },
         aceptarLeyenda, Cerrado, Abrir<CConfigRobotizada>()},
        {"new base, pole height", IDD_TOMAR_BASE, IDC_TB_JALON, "1.800", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA, nada, pulsar(IDC_TB_MEDIR),
         [medido](DialogDriver& d) {
             // The result is looked at before the dialog is accepted, because its fields can be
             // read only while it runs.
             const bool tomada = medido(IDC_TB_X)(d);
             AceptarTitulo(d);
             return tomada;
         },
         Abrir<CTomarBaseDLG>()},
    };

    const std::string noNumero = LeeMensaje(2, 9, 20);
    for (const CampoTecleado& c : campos) {
        SCOPED_TRACE(c.nombre);
        // "--" holds no digit at all, while the other two start like numbers: a reader that stops
        // at the first odd character would take 1.8 from "1.8o" and 1 from "1,8". Refusing them
        // shows that the whole text is read.
        std::vector<std::pair<std::string, std::string>> malos = {
            {"--", noNumero}, {"1.8o", noNumero}, {"1,8", noNumero}};
        // One limit other than 0 is enough. The angle row runs from 0 to GON_CIRCULO, so it gets
        // both texts, and its lower warning ends in "0.000". These texts are well-formed numbers,
        // so it is the limit that must refuse them, with its own message.
        if (c.minimo != 0 || c.maximo != 0) {
            malos.push_back({"99999999999999999999", FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), c.maximo)});
            malos.push_back({"-99999999999999999999", FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), c.minimo)});
        }
        // An accepted orientation may leave a station, a scale or a pole height behind. Every row
        // starts from the same values, so its result does not depend on the rows before it.
        EstadoEstacion = EstadoEstacion_t{};
        FactorEscala = 1.0;
        AlturaPrisma = 1.8;
        // Comes before the answers are set, so that each row starts with a fresh script and call
        // count; the pole height row counts LecturaCompleta from here.
        guion.Reiniciar();
        // What the instrument answers a reading, and the circle it reads back.
        guion.ResponderSiempre("LecturaCompleta", Lectura(36.3875, 99.5, 25.0));
        guion.ResponderSiempre("LecturaAngular", Lectura(100.0, 100.0, 0.0));
        // The ASSERT in the script returns from the lambda alone. The flag then stays false, and
        // the check after the dialog fails as well.
        bool tomado = false;
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            c.preparar(d);
            for (const auto& [texto, aviso] : malos) {
                SCOPED_TRACE(texto);
                // The first three texts share one warning. Without clearing, the box shown for
                // "--" would satisfy the check for "1.8o".
                cuadros.shown.clear();
                d.SetText(c.campo, texto);
                // Typing may leave the cursor in the field. Moving it away first means that
                // finding it there afterwards is the work of the refusal.
                d.Dialog().SetFocus();
                c.leer(d);
                ASSERT_FALSE(Cerrado(d)) << "refused";
                EXPECT_THAT(cuadros.Texts(), Contains(aviso));
                EXPECT_TRUE(EsperarFoco(d, c.campo)) << "the cursor back in the field";
            }
            cuadros.shown.clear();
            d.SetText(c.campo, c.valido);
            c.leer(d);
            // Looks for this one message and not for an empty list, so a row may show other boxes
            // on the way to taking its value.
            EXPECT_THAT(cuadros.Texts(), Not(Contains(noNumero)));
            // Comes last because several of these functions also close the dialog, after which its
            // fields can no longer be read.
            tomado = c.tomado(d);
        });
        // Returns once the dialog has ended, so the script's references to this round's variables
        // stay valid for as long as it runs.
        c.abrir();
        EXPECT_TRUE(tomado) << c.valido << " taken";
    }
}

} // namespace
} // namespace ostrel::testing
