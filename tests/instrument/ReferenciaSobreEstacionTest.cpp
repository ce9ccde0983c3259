// A reference that is the station, or lies on it, gives no direction to
// orient on: every orientation dialog refuses it with its message, sends
// nothing to the instrument and leaves the set-up as it was. Against the
// recording driver, on the project of tests/fixtures/estacion/ with more
// bases: E1B half a millimetre from E1, and EN and EN2 where the
// bisection's readings put the station.
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/Unidades.h"
#include "data/ListadosSeleccion.h"
#include "instrument/CBiseccionInversaDlg.h"
#include "instrument/CNombreBaseDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/COrientarDlg.h"
#include "instrument/OrientacionAngular.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {
namespace {

using ::testing::IsEmpty;

// Checks the rule that a reference within a millimetre of the station in plan gives no direction,
// first on the bare function and then through each orientation dialog. Filas builds one row per
// way of naming such a reference; a row registers its dialog scripts, runs the dialog and gives
// the message it must show. The test replays the rows against one fixture whose set-up is on E2, a
// base that no row uses as station, so a refusal that still changed the current base would be
// seen. The function's own cases cover both sides of the limit and a reference straight above the
// station.
TEST(ReferenciaSobreEstacion, WithinAMillimetreInPlanGivesNoDirection)
{
    struct Caso {
        const char* porque;
        double dx, dy, dz;  // reference minus station, metres
        int sobre;
    };
    const Caso casos[] = {
        {"the same point", 0.0, 0.0, 0.0, 1},
        {"half a millimetre", 0.0003, 0.0004, 0.0, 1},
        {"one millimetre", 0.001, 0.0, 0.0, 1},
        {"plumb above it", 0.0, 0.0, 2.5, 1},
        {"1.1 millimetres", 0.0, -0.0011, 0.0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Bse_t estacion{}, referencia{};
        estacion.x = 445120.350;
        estacion.y = 4480210.720;
        estacion.z = 652.318;
        referencia.x = estacion.x + c.dx;
        referencia.y = estacion.y + c.dy;
        referencia.z = estacion.z + c.dz;
        EXPECT_EQ(ReferenciaSobreEstacion(estacion, referencia), c.sobre);
    }
}

// The computed station of the bisection's field-book readings.
constexpr double EN_X = 445180.0, EN_Y = 4480300.0, EN_Z = 653.0;

// An exact reading from EN with a 1.5 m instrument and a 1.8 m target.
std::string LecturaDesdeEn(const char* nombre, double x, double y, double z)
{
    // Differences run from EN to the base, so the reading is the one taken while standing on EN.
    const double dx = x - EN_X, dy = y - EN_Y;
    const double d = std::hypot(dx, dy);
    // Adding a full turn before the remainder keeps the angle within 0 to 400. E1 lies south-west
    // of EN, so atan2 gives about -162.5 gon, which becomes 237.5.
    const double az = std::fmod(std::atan2(dx, dy) * 200.0 / M_PI + 400.0, 400.0);
    // Target height and instrument height are both added before comparing. For E1 the target ends
    // 0.382 m below the axis, so the zenith angle comes out slightly over 100 gon.
    const double v = 100.0 - std::atan(((z + 1.8) - (EN_Z + 1.5)) / d) * 200.0 / M_PI;
    char linea[128];
    std::snprintf(linea, sizeof linea, "E %s %0.4lf %0.4lf %0.4lf 1.800\n", nombre, az, v, d);
    return linea;
}

// Connects the recording driver and extends the project with the bases and readings the refusals
// need, then puts a known, oriented set-up on E2 in the globals. The test compares those globals
// after each dialog.
class ReferenciaEnEstacion : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(Conectar());
        PrepararReduccionSimple();
        UnidadAngulos = 1;
        proyecto = std::make_unique<ProyectoOrientacion>();
        // E1B is 0.3 mm east and 0.4 mm north of E1, 0.5 mm in plan, so it falls inside the limit
        // under a different name. EN and EN2 share the same coordinates for the same purpose.
        platform::AppendFileContents(proyecto->bases, "E1B 445120.3503 4480210.7204 652.318 1.00000000 clavo\n"
                                                      "EN 445180.000 4480300.000 653.000 1.00000000 estaca\n"
                                                      "EN2 445180.000 4480300.000 653.000 1.00000000 clavo\n");
        // The leading newline starts the set-up on a line of its own. Its name and height are what
        // the bisection dialog lists as "EN 1.500", and two bases with known coordinates are
        // sighted from it.
        platform::AppendFileContents(proyecto->libreta, "\nS EN 1.500 0.0000\n" +
                                                            LecturaDesdeEn("E1", 445120.350, 4480210.720, 652.318) +
                                                            LecturaDesdeEn("E2", 445318.905, 4480335.164, 655.902));
        std::strcpy(BaseActual, "E2");
        AlturaAparato = 1.5;
        AlturaPrisma = 1.8;
        EstacionOrientada = 1;
    }
    void TearDown() override
    {
        // The listing hook is global and would otherwise stay in place for later tests.
        FijarListadoCompleto(nullptr);
        EntornoEquipo::TearDown();
    }

    std::unique_ptr<ProyectoOrientacion> proyecto;
    ScriptedDialogs dialogos;
};

// The listing of the orientation by coordinates picks these, in turn.
std::vector<std::string> Elegidas;

// Stands in for the user at the listing: each call hands out the first waiting name and removes
// it, so the order in Elegidas must be the order of the clicks. With nothing left it returns 0 and
// leaves the name untouched.
int ElegirSiguiente(const char*, int, char* nombre)
{
    if (Elegidas.empty())
        return 0;
    std::strcpy(nombre, Elegidas.front().c_str());
    Elegidas.erase(Elegidas.begin());
    return 1;
}

// One way of choosing a reference on the station. The expected boxes come from a function, so the
// message texts are read when the row is checked, not when the table is built.
struct FilaReferencia {
    const char* porque;
    std::function<void(ScriptedDialogs&)> orientar;  // runs the dialog to the refusal, then leaves it
    std::function<std::vector<std::string>()> cuadros;
};

// Each helper returns a closure that copies its arguments, as the helpers have returned by the
// time a row runs. The pointers copied are to string literals, which outlive them.
std::vector<FilaReferencia> Filas()
{
    auto angular = [](const char* estacion, const char* referencia, bool elegida) {
        return [=](ScriptedDialogs& dialogos) {
            dialogos.Expect(IDD_ORIENTAR_ANGULAR, [=](DialogDriver& d) {
                d.Select(IDC_OA_ESTACION, estacion);
                // A base from the list is selected; a text such as "E1 " with its trailing blank
                // is no list entry and has to be typed. It must still be recognised as the station
                // itself.
                if (elegida)
                    d.Select(IDC_OA_REFERENCIA, referencia);
                else
                    d.SetText(IDC_OA_REFERENCIA, referencia);
                AceptarTitulo(d);
                // A refusal must not close the dialog, so it is still modal here and the script
                // has to cancel it for DoModal to return.
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
                CancelarTitulo(d);
            });
            // The script is registered first because DoModal doesn't return until the dialog
            // closes.
            COrientarAngularDlg dlg;
            dlg.DoModal();
        };
    };
    // Both bases picked from the listing, then OK; or typed, then "Medir".
    auto coordenadas = [](const char* estacion, const char* referencia, bool elegidas) {
        return [=](ScriptedDialogs& dialogos) {
            // Loaded in the order of the two search buttons below: the station, then the
            // reference. The typed rows leave both names unused, and the next row of this kind
            // overwrites them.
            Elegidas = {estacion, referencia};
            dialogos.Expect(IDD_ORIENTAR_COORDENADAS, [=](DialogDriver& d) {
                d.SetText(IDC_OC_ALTURA_APARATO, "1.500");
                if (elegidas) {
                    d.Click(IDC_OC_BUSCAR_ESTACION);
                    d.Click(IDC_OC_BUSCAR_ORIENTACION);
                    d.ClickCaptionButton(0);
                } else {
                    d.SetText(IDC_OC_ESTACION, estacion);
                    d.SetText(IDC_OC_ORIENTACION, referencia);
                    // Measuring has to refuse the reference as accepting does, since it would also
                    // orient the instrument on it.
                    d.Click(IDC_OC_MEDIR);
                }
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
                d.PressKey(VK_ESCAPE);
            });
            COrientarDlg dlg;
            dlg.DoModal();
        };
    };
    // The station EN computed from the field book, then oriented on `referencia`.
    auto biseccion = [](const char* referencia) {
        return [=](ScriptedDialogs& dialogos) {
            // The name dialog comes up twice in this run: the first answer names the computed
            // station, the second the base to orient on.
            dialogos.Expect(IDD_NOMBRE_BASE, [](DialogDriver& d) {
                d.SetText(IDC_NB_NOMBRE, "EN");
                d.ClickCaptionButton(0);
            });
            dialogos.Expect(IDD_NOMBRE_BASE, [=](DialogDriver& d) {
                d.SetText(IDC_NB_NOMBRE, referencia);
                d.ClickCaptionButton(0);
            });
            dialogos.Expect(IDD_BISECCION_INVERSA, [](DialogDriver& d) {
                d.Select(IDC_BI_ESTACION, "EN 1.500");
                d.Click(IDC_BI_CALCULAR);
                d.Click(IDC_BI_ORIENTAR);
                // The bisection dialog outlives the refused orientation, so the script closes it
                // itself.
                d.End(IDOK);
            });
            CBiseccionInversaDlg dlg;
            dlg.DoModal();
        };
    };
    // The message for a different base on the station names the reference first and the station
    // second. Picking the station itself gives another message without names.
    auto sobre = [](const char* referencia, const char* estacion) {
        return [=] { return std::vector<std::string>{FormatearMensaje(2, 7, 100, referencia, estacion)}; };
    };
    return {
        {"angular: the station chosen as reference", angular("E1", "E1", true),
         [] { return std::vector<std::string>{LeeMensaje(2, 7, 17)}; }},
        {"angular: the station typed with a blank after it", angular("E1", "E1 ", false),
         [] { return std::vector<std::string>{LeeMensaje(2, 7, 17)}; }},
        {"angular: another base on the station", angular("E1", "E1B", true), sobre("E1B", "E1")},
        {"by coordinates: the station picked twice", coordenadas("E1", "E1", true),
         [] { return std::vector<std::string>{LeeMensaje(3, 9, 43)}; }},
        {"by coordinates: another base on the station, picked", coordenadas("E1", "E1B", true), sobre("E1B", "E1")},
        {"by coordinates: another base on the station, typed", coordenadas("E1", "E1B", false), sobre("E1B", "E1")},
        {"bisection: the computed station as backsight", biseccion("EN"),
         [] { return std::vector<std::string>{LeeMensaje(2, 7, 17)}; }},
        {"bisection: another base on the computed station", biseccion("EN2"), sobre("EN2", "EN")},
    };
}

TEST_F(ReferenciaEnEstacion, EveryOrientationDialogRefusesIt)
{
    FijarListadoCompleto(ElegirSiguiente);
    for (const FilaReferencia& f : Filas()) {
        SCOPED_TRACE(f.porque);
        // Boxes and recorded driver calls are cleared for each row, so that one row's refusal
        // can't satisfy or spoil the next.
        cuadros.shown.clear();
        guion.Reiniciar();
        f.orientar(dialogos);
        EXPECT_EQ(cuadros.Texts(), f.cuadros());
        EXPECT_THAT(Argumentos("OrientaAparato"), IsEmpty()) << "nothing sent";
        // The set-up isn't restored between rows: each refusal has to leave it intact for the
        // following one, and a row that changed it would make later rows fail too.
        EXPECT_STREQ(BaseActual, "E2");
        EXPECT_EQ(EstacionOrientada, 1);
    }
}

} // namespace
} // namespace ostrel::testing
