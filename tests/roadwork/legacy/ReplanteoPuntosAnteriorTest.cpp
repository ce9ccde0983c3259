// The older point stake-out ("Puntos") end to end on the demo project: the
// Topcon GTS driver library against the instrument simulator, set up on
// base B1 (instrument 1.552 m, pole 1.800 m, circle on the azimuths), the
// rod held where each test puts it; and, for the remote mode, the scripted
// remote-control test driver fed with readings worked out by hand.
//
// Every expected figure is worked out here from the demo's coordinates
// (resources/demo/demo.pun, demo.bse) with plain plane geometry.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <regex>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/dialogs/LineaEstado.h"
#include "data/Proyecto.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "roadwork/legacy/CRepPuntosDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A catalogue text in the form d.Text() returns, for comparing with the dialog's controls. Texts
// taken from TextosCuadros are compared with LeeMensaje directly instead.
std::string M(int c, int g, int n) { return U(LeeMensaje(c, g, n)); }

// First argument of LeeMensaje: the two message catalogues the tests read from.
constexpr int EST = 2, TUNEL = 3;

// The demo's points by position in the file (position i is point i + 1).
const Punto3D PUNTOS[] = {
    {356185.349, 4613469.587, 712.830}, {356191.682, 4613466.606, 712.830}, {356188.516, 4613468.097, 712.900},
    {356193.864, 4613487.683, 713.230}, {356200.198, 4613484.703, 713.230}, {356202.380, 4613505.780, 713.630},
    {356208.714, 4613502.799, 713.630}, {356205.547, 4613504.290, 713.700}, {356210.895, 4613523.876, 714.030},
    {356217.229, 4613520.896, 714.030}, {356219.411, 4613541.973, 714.430}, {356225.745, 4613538.992, 714.430},
    {356222.578, 4613540.483, 714.500}, {356227.927, 4613560.069, 714.830}, {356234.260, 4613557.089, 714.830},
    {356236.563, 4613578.171, 715.210}, {356242.848, 4613575.089, 715.210}, {356239.705, 4613576.630, 715.280},
    {356213.663, 4613539.152, 714.750}, {356236.447, 4613567.107, 715.076}, {356248.636, 4613583.277, 715.327},
};
// The ground point of the base. The instrument height is not in its z;
// LecturaDeReplanteoPuntosAnterior adds it.
const Punto3D ESTACION_REPLANTEO_PUNTOS_ANTERIOR{B1.x, B1.y, B1.z};

// Bearing from `a` to `b` in gon, clockwise from the y axis (north), in the range 0 to 400.
double Azimut(const Punto3D& a, const Punto3D& b)
{
    // The x difference goes first in atan2, which turns the usual angle into one measured from
    // north. Due east gives 100; due west gives -100, which the next step brings to 300.
    double az = std::atan2(b.x - a.x, b.y - a.y) * 200.0 / M_PI;
    return az < 0.0 ? az + 400.0 : az;
}
// Plan distance: z plays no part, so a rod held too high or too low keeps its distance.
double Distancia(const Punto3D& a, const Punto3D& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// `p` moved `avance` metres along the station's line of sight to `t` (away
// from the station), `derecha` metres to its right and `arriba` up.
Punto3D Desplazado(const Punto3D& t, double avance, double derecha, double arriba)
{
    // Divides the unit vector below, so `t` must not coincide with the station in plan.
    const double d = Distancia(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, t);
    const double ux = (t.x - ESTACION_REPLANTEO_PUNTOS_ANTERIOR.x) / d, uy = (t.y - ESTACION_REPLANTEO_PUNTOS_ANTERIOR.y) / d;
    // The right of a line of sight (ux, uy) is (uy, -ux): looking north, (0, 1), it gives (1, 0),
    // east. A negative `derecha` therefore moves to the left and a negative `avance` towards the
    // station.
    return {t.x + avance * ux + derecha * uy, t.y + avance * uy - derecha * ux, t.z + arriba};
}

// A reading of the rod at `r` from B1: horizontal distance, circle reading
// (the circle on the azimuths), zenith angle to the prism on the pole.
struct LecturaRod {
    // Distance in metres, both angles in gon, in the order CicloContinuo takes them.
    double d, hz, v;
};
LecturaRod LecturaDeReplanteoPuntosAnterior(const Punto3D& r)
{
    const double d = Distancia(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, r);
    // Height of the prism over the instrument's axis, not between ground points. On level ground
    // it is 1.800 - 1.552 = 0.248 m.
    const double dz = r.z + ALTURA_JALON_B1 - (ESTACION_REPLANTEO_PUNTOS_ANTERIOR.z + ALTURA_APARATO_B1);
    // Distance first and height second measures the angle from the vertical: 100 gon when the
    // prism is level with the axis, less when it is higher, more when it is lower.
    return {d, Azimut(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, r), std::atan2(d, dz) * 200.0 / M_PI};
}

// A text with its numbers taken out, and the numbers.
std::string SinNumeros(const std::string& texto)
{
    // Only numbers with a decimal point are replaced; a whole number stays as part of the wording.
    // This lets a message's words be compared exactly while its figures get a tolerance.
    return std::regex_replace(texto, std::regex("-?[0-9]+\\.[0-9]+"), "#");
}
// The figures in the order they stand in the text, so two texts of the same wording can be
// compared index by index.
std::vector<double> NumerosReplanteoPuntosAnterior(const std::string& texto)
{
    std::vector<double> n;
    // The same pattern as in SinNumeros: each "#" there answers to one number here.
    const std::regex numero("-?[0-9]+\\.[0-9]+");
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), numero); it != std::sregex_iterator(); ++it)
        n.push_back(std::stod(it->str()));
    return n;
}

// The open dialog as the stake-out one, to reach state its controls do not show. The cast to a
// reference throws if another dialog is open.
CRepPuntosDlg& Dlg(DialogDriver& d) { return dynamic_cast<CRepPuntosDlg&>(d.Dialog()); }

// Fixture for the simulated instrument. Serie opens the dialog on a series and lets a script work
// it, ComprobarObjetivo checks the target shown, and a sound observer notes which files the dialog
// asks to play.
class ReplanteoPuntosAnterior : public SeccionSimulada {
protected:
    void SetUp() override
    {
        SeccionSimulada::SetUp();
        // 20 mm for both tolerances: the tests use offsets of 8 mm and less as within, and 50 mm
        // and more as outside.
        ConfiguracionActual.TolTransversal = 0.02;
        ConfiguracionActual.TolLongitudinal = 0.02;
        // Fine mode starts off, which lets the cancelling test see it switched on and saved.
        ConfiguracionActual.modoAltaPrecision = 0;
        GuardarConfiguracion(ConfiguracionActual);
        const std::string carpetaSonidos = carpeta + "Snd/";
        platform::CreateFolder(carpetaSonidos);
        // Four letters and no sound data: the tests look at the name of the file asked for, not at
        // what it plays.
        platform::ReplaceFileContents(carpetaSonidos + "aviso.wav", "RIFF");
        std::snprintf(CarpetaSonidos, sizeof CarpetaSonidos, "%s", carpetaSonidos.c_str());
        // Keeps the file name without its folder, since the folder changes with the test's
        // directory. A path with no slash is kept whole, as npos + 1 is 0. The lock allows for
        // calls from a thread other than the one reading the list.
        platform::SetSoundObserver([this](const std::string& ruta) {
            std::lock_guard bloqueo(cerrojoSonidos);
            sonidos.push_back(ruta.substr(ruta.find_last_of('/') + 1));
        });
        dialogos.SetTimeout(120000);
    }

    void TearDown() override
    {
        // The observer holds `this`, so it has to be removed before the fixture is destroyed.
        platform::SetSoundObserver(nullptr);
        // Global state: emptied so that later tests do not look in this test's folder.
        CarpetaSonidos[0] = '\0';
        SeccionSimulada::TearDown();
    }

    // Runs the stake-out on a series by range or by code; `guion` works the
    // open dialog, which is then closed with the caption's OK unless the
    // script closes it itself.
    int Serie(int modo, int primero, int ultimo, int paso, const char* codigo,
              const std::function<void(DialogDriver&)>& guion, bool cerrar = true)
    {
        CRepPuntosDlg dlg;
        // 1 means the series was accepted. EXPECT is used because the ASSERT macros cannot be used
        // in a function that returns a value.
        EXPECT_EQ(dlg.FijarObjetivosFichero(modo, primero, ultimo, paso, codigo), 1);
        // Registered before DoModal, which returns only once the dialog is closed; the script runs
        // while it is open.
        dialogos.Expect(IDD_REP_PUNTOS, [&](DialogDriver& d) {
            // Set before the script runs, so that the script already works with this dialog's
            // status line.
            linea = dynamic_cast<CDialogoConEstado&>(d.Dialog()).Linea();
            guion(d);
            // Skipped when the script has closed the dialog itself, as the Escape test does; there
            // would be no caption left to click.
            if (cerrar)
                d.ClickCaptionButton(0);
        });
        // The dialog's own result: IDOK when it closes normally.
        return static_cast<int>(dlg.DoModal());
    }

    // Returns a copy made under the lock, so callers can compare it without holding anything.
    std::vector<std::string> Sonidos()
    {
        std::lock_guard bloqueo(cerrojoSonidos);
        return sonidos;
    }

    // The simulator stays locked until the value has been copied out, so the direction is not read
    // halfway through a change.
    double AzimutInstrumento()
    {
        auto bloqueo = simulador.Bloquear();
        return simulador.Modelo().azimut;
    }

    // The target of the open dialog against the demo's point at `posicion`:
    // its name, its direction, distance and height from B1, and the
    // instrument turned onto it.
    void ComprobarObjetivo(DialogDriver& d, int posicion, int indice)
    {
        // `posicion` counts from 0, the point's name from 1: position 13 is point "14".
        const Punto3D& p = PUNTOS[posicion];
        // The index is passed apart from the position because a target reached by its typed name
        // has index -1.
        EXPECT_EQ(Dlg(d).IndiceActual(), indice);
        EXPECT_EQ(d.Text(IDC_RPU_NOMBRE), std::to_string(posicion + 1));
        // The texts are compared exactly, so the format must match the dialog's: four decimals for
        // gon, three for metres. The azimuth is expected uncorrected, which holds only while the
        // circle is on the azimuths.
        EXPECT_EQ(d.Text(IDC_RPU_AZIMUT), FormatearTexto("%0.4lf", Azimut(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, p)));
        EXPECT_EQ(d.Text(IDC_RPU_DISTANCIA), FormatearTexto("%0.3lf", Distancia(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, p)));
        EXPECT_EQ(d.Text(IDC_RPU_COTA), FormatearTexto("%0.3lf", p.z));
        // A thousandth of a gon is about 1.6 mm sideways at 100 m.
        EXPECT_NEAR(AzimutInstrumento(), Azimut(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, p), 0.001) << "the instrument aims at it";
    }

    // Guards `sonidos`, which the observer fills and the tests read and clear.
    std::mutex cerrojoSonidos;
    std::vector<std::string> sonidos;
};

TEST_F(ReplanteoPuntosAnterior, ArrowsStepThroughASeriesByRangeAndStopAtItsEnds)
{
    // Positions 10 to 20 every 3: 10, 13, 16, 19.
    struct Paso {
        int boton, posicion;
    };
    // Where each press should lead. The repeated 19 and 10 are presses at the ends: 19 + 3 = 22 is
    // past 20 and 10 - 3 = 7 is before 10, so the target stays.
    const Paso pasos[] = {
        {IDC_RPU_SIGUIENTE, 13}, {IDC_RPU_SIGUIENTE, 16}, {IDC_RPU_SIGUIENTE, 19}, {IDC_RPU_SIGUIENTE, 19},
        {IDC_RPU_ANTERIOR, 16},  {IDC_RPU_ANTERIOR, 13},  {IDC_RPU_ANTERIOR, 10},  {IDC_RPU_ANTERIOR, 10},
    };
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 10, 20, 3, "",
                    [&](DialogDriver& d) {
                        ComprobarObjetivo(d, 10, 10);
                        for (const Paso& p : pasos) {
                            SCOPED_TRACE(p.posicion);
                            d.Click(p.boton);
                            ComprobarObjetivo(d, p.posicion, p.posicion);
                        }
                    }),
              IDOK);
    // Pressing an arrow at an end is silent: no message box.
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(ReplanteoPuntosAnterior, ArrowsStepThroughASeriesByCodeSkippingOtherCodes)
{
    // "centro" is the whole code of positions 7 and 12 only: 2 is "CENTRO I"
    // and 17 "CENTRO F". The series opens on its first position, whatever its
    // code.
    struct Paso {
        int boton, posicion;
    };
    // The first step goes from 0 straight to 7, and the last press stays on 7 instead of going
    // back to 0: the opening position is not reached again, as its code does not match.
    const Paso pasos[] = {
        {IDC_RPU_SIGUIENTE, 7}, {IDC_RPU_SIGUIENTE, 12}, {IDC_RPU_SIGUIENTE, 12},
        {IDC_RPU_ANTERIOR, 7},  {IDC_RPU_ANTERIOR, 7},
    };
    // The step is passed as 0 and the series still advances, since here the code picks the
    // positions.
    EXPECT_EQ(Serie(OBJETIVO_CODIGO, 0, 20, 0, "centro",
                    [&](DialogDriver& d) {
                        // Checked before any press: this is the opening position that the code did
                        // not choose.
                        ComprobarObjetivo(d, 0, 0);
                        for (const Paso& p : pasos) {
                            SCOPED_TRACE(p.posicion);
                            d.Click(p.boton);
                            ComprobarObjetivo(d, p.posicion, p.posicion);
                        }
                    }),
              IDOK);
}

TEST_F(ReplanteoPuntosAnterior, ATypedNameJumpsToItsPointAndAnUnknownOneIsRefused)
{
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 10, 20, 3, "",
                    [&](DialogDriver& d) {
                        // Moves on to 13 first. When the arrow later gives 10, that shows a
                        // restart; a step on from 13 would have given 16.
                        d.Click(IDC_RPU_SIGUIENTE);
                        d.SetText(IDC_RPU_NOMBRE, "5");
                        // With a new name typed, the arrow goes to that point instead of stepping.
                        d.Click(IDC_RPU_SIGUIENTE);
                        // Point 5 is position 4, outside the series of 10, 13, 16 and 19, and the
                        // index becomes -1.
                        ComprobarObjetivo(d, 4, -1);
                        // A known name is taken without any question.
                        EXPECT_THAT(cuadros.Texts(), IsEmpty());
                        // The next arrow starts the series again.
                        d.Click(IDC_RPU_SIGUIENTE);
                        ComprobarObjetivo(d, 10, 10);
                        // An unknown name: the box, the name back, the arrow steps on.
                        d.SetText(IDC_RPU_NOMBRE, "X99");
                        d.Click(IDC_RPU_SIGUIENTE);
                        EXPECT_THAT(TextosCuadros(), ElementsAre(LeeMensaje(EST, 8, 8)));
                        // The refused press still steps, from 10 to 13, and the name field shows
                        // the new target's name, "14", in place of "X99".
                        ComprobarObjetivo(d, 13, 13);
                    }),
              IDOK);
}

TEST_F(ReplanteoPuntosAnterior, AZeroPoleHeightInPrismModeIsQuestionedOnce)
{
    // The answers are used up in the order the boxes appear; there is one because a single
    // question is expected.
    cuadros.answers = {IDNO};
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 10, 20, 3, "",
                    [&](DialogDriver& d) {
                        // The rod stands on the target itself, so no warning about the line of
                        // sight mixes with the question under test.
                        PonerJalon(PUNTOS[10]);
                        d.SetText(IDC_MR_JALON, "0");
                        d.Click(IDC_RPU_MEDIR);
                        // Taking the texts also empties the list, which is why the check after the
                        // second measurement can expect none.
                        EXPECT_THAT(TextosCuadros(), ElementsAre(LeeMensaje(TUNEL, 6, 16)));
                        EXPECT_FALSE(HayPuntoMarco(Dlg(d).PuntoMedido())) << "answered no: nothing measured";
                        EXPECT_FALSE(d.Enabled(IDC_RPU_GRABAR));
                        // The pole height is still zero, yet this measurement goes ahead without
                        // asking and leaves a point that can be recorded.
                        d.Click(IDC_RPU_MEDIR);
                        EXPECT_THAT(TextosCuadros(), IsEmpty()) << "asked once per opening";
                        EXPECT_TRUE(HayPuntoMarco(Dlg(d).PuntoMedido()));
                        EXPECT_TRUE(d.Enabled(IDC_RPU_GRABAR));
                        EXPECT_TRUE(d.Enabled(IDC_RPU_MEDIR));
                    }),
              IDOK);
}

TEST_F(ReplanteoPuntosAnterior, ARodOffTheLineOfSightGivesOneWarningWithTurnHeightDistanceAndOffset)
{
    // Point 14: the rod 0.200 m beyond it, 0.500 m to the right as seen from
    // the station and 0.100 m below.
    const Punto3D& t = PUNTOS[13];
    const Punto3D r = Desplazado(t, 0.2, 0.5, -0.1);
    // Positive, because the rod stands to the right of the target and azimuths grow clockwise.
    const double giro = Azimut(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, r) - Azimut(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, t);
    // A little more than the 0.200 m advance, since the sideways offset lengthens the distance
    // too: with the target at 50 m, hypot(50.2, 0.5) - 50 = 0.2025.
    const double dd = Distancia(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, r) - Distancia(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, t);
    // The offset is taken at the target's distance, not the rod's, so it is slightly under 0.500:
    // with the target at 50 m, 50 x 0.5 / 50.2025 = 0.498.
    const double lateral = std::fabs(Distancia(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, t) * std::sin(giro * M_PI / 200.0));
    // Warning taken, "turn onto the point?" answered no.
    cuadros.answers = {IDOK, IDNO};
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 13, 20, 3, "",
                    [&](DialogDriver& d) {
                        PonerJalon(r);
                        d.Click(IDC_RPU_MEDIR);
                        const std::vector<std::string> textos = TextosCuadros();
                        // Has to stop the script here: the checks below index both texts.
                        ASSERT_EQ(textos.size(), 2u);
                        // Rod clockwise of the point: turn left by the angle.
                        const std::string esperado = FormatearTexto(
                            "%s %0.4lf %s %0.3lf\n%s %0.3lf.%s: %0.3lf", LeeMensaje(TUNEL, 9, 138), giro,
                            LeeMensaje(TUNEL, 9, 139), 0.1, LeeMensaje(TUNEL, 9, 134), dd, LeeMensaje(EST, 8, 52),
                            lateral);
                        // Wording first and figures after, so a wrong label and a wrong number
                        // fail separately.
                        EXPECT_EQ(SinNumeros(textos[0]), SinNumeros(esperado));
                        const std::vector<double> leidos = NumerosReplanteoPuntosAnterior(textos[0]), calculados = NumerosReplanteoPuntosAnterior(esperado);
                        // Turn, height, distance and offset, in the order of the format above.
                        ASSERT_EQ(leidos.size(), 4u);
                        // The dialog's figures come from instrument readings and are rounded for
                        // the text, hence a margin of one and a half units of the third decimal.
                        for (std::size_t i = 0; i < leidos.size(); ++i)
                            EXPECT_NEAR(leidos[i], calculados[i], 0.0015) << i;
                        EXPECT_EQ(textos[1], LeeMensaje(EST, 9, 180));
                        // Off the line of sight, moving along it would not lead to the point, so
                        // the distance row and the sideways value are blank. The height does not
                        // depend on the direction and is still guided.
                        EXPECT_EQ(d.Text(IDC_RPU_ETIQUETA_AVANCE), "");
                        EXPECT_EQ(d.Text(IDC_RPU_AVANCE), "");
                        EXPECT_EQ(d.Text(IDC_RPU_LADO), "");
                        EXPECT_EQ(d.Text(IDC_RPU_ETIQUETA_ALTURA), M(TUNEL, 9, 146));
                        EXPECT_EQ(d.Text(IDC_RPU_ALTURA), "0.100");
                    }),
              IDOK);
    // Off the line there is no success sound.
    EXPECT_THAT(Sonidos(), IsEmpty());
}

TEST_F(ReplanteoPuntosAnterior, GuidanceTellsTheMovesAndSoundsOnlyWhenAllAreWithin)
{
    // One position of the rod and what the dialog should show for it. `avance` and `arriba` go to
    // Desplazado as they are, so a positive `avance` is beyond the point and a positive `arriba`
    // is above it.
    struct Caso {
        const char* porque;
        double avance, arriba;
        std::string etiquetaAvance, avanceTexto, etiquetaAltura, alturaTexto;
        bool sonido;
    };
    // dd = measured - design distance; dZ = design - measured height.
    const Caso casos[] = {
        {"8 mm long and 6 mm low: within", 0.008, -0.006, M(EST, 9, 40), "OK (0.008)", M(TUNEL, 2, 55),
         "OK (0.006)", true},
        {"50 mm beyond: come closer", 0.05, -0.006, M(TUNEL, 9, 142), "0.050", M(TUNEL, 2, 55), "OK (0.006)",
         false},
        {"50 mm short: move away", -0.05, -0.006, M(TUNEL, 9, 141), "0.050", M(TUNEL, 2, 55), "OK (0.006)",
         false},
        {"50 mm high: lower it", 0.008, 0.05, M(EST, 9, 40), "OK (0.008)", M(TUNEL, 9, 145), "0.050", false},
        {"50 mm low: raise it", 0.008, -0.05, M(EST, 9, 40), "OK (0.008)", M(TUNEL, 9, 146), "0.050", false},
    };
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 13, 20, 3, "",
                    [&](DialogDriver& d) {
                        for (const Caso& c : casos) {
                            SCOPED_TRACE(c.porque);
                            {
                                // All the cases share one open dialog, so the sounds of the
                                // previous case are dropped before measuring again.
                                std::lock_guard bloqueo(cerrojoSonidos);
                                sonidos.clear();
                            }
                            // No sideways offset: the rod stays on the line of sight and no
                            // warning box interrupts the guidance, which is checked after the
                            // dialog closes.
                            PonerJalon(Desplazado(PUNTOS[13], c.avance, 0.0, c.arriba));
                            d.Click(IDC_RPU_MEDIR);
                            // A move outside the tolerance is shown as a bare figure whose sense
                            // is in the label; one within it shows "OK" with the remainder in
                            // brackets.
                            EXPECT_EQ(d.Text(IDC_RPU_ETIQUETA_AVANCE), c.etiquetaAvance);
                            EXPECT_EQ(d.Text(IDC_RPU_AVANCE), c.avanceTexto);
                            EXPECT_EQ(d.Text(IDC_RPU_ETIQUETA_ALTURA), c.etiquetaAltura);
                            EXPECT_EQ(d.Text(IDC_RPU_ALTURA), c.alturaTexto);
                            // Comparing the whole list also catches a second sound. In the last
                            // four cases one of the two values is within tolerance, and that alone
                            // must not sound.
                            EXPECT_EQ(Sonidos(), c.sonido ? std::vector<std::string>{"aviso.wav"}
                                                          : std::vector<std::string>{});
                            EsperarTextosEnteros(d, {IDC_RPU_AZIMUT, IDC_RPU_DISTANCIA, IDC_RPU_COTA,
                                                     IDC_RPU_ETIQUETA_AVANCE, IDC_RPU_AVANCE,
                                                     IDC_RPU_ETIQUETA_ALTURA, IDC_RPU_ALTURA});
                            if (c.sonido)
                                d.SaveScreen("replanteo_puntos_anterior");
                        }
                        EXPECT_FALSE(d.Visible(IDC_RPU_LADO)) << "sideways only in remote mode";
                        EXPECT_TRUE(d.Visible(IDC_RPU_TOMAR)) << "a motorised instrument";
                    }),
              IDOK);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(ReplanteoPuntosAnterior, WithTheCircleOffTheAzimuthsTheTargetIsGivenAsTheReadingThatPointsAtIt)
{
    // The circle reads 50 gon more than the azimuths; the set-up's
    // correction takes readings back to azimuths (azimuth = reading - 50).
    {
        // The inner block releases the simulator before the dialog opens; a guard still held would
        // keep the instrument's model locked during the turn and the measurement.
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().desfaseCirculo = 50.0;
    }
    // Must be the opposite of the circle's offset. For an azimuth of 60 the circle reads 110, and
    // 110 - 50 gives 60 again.
    CorreccionOrientacion = -50.0;
    const Punto3D& t = PUNTOS[13];
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 13, 20, 3, "",
                    [&](DialogDriver& d) {
                        // The reading is expected as a plain sum, not brought back under 400, so
                        // this check suits a target whose azimuth is below 350 gon.
                        EXPECT_EQ(d.Text(IDC_RPU_AZIMUT), FormatearTexto("%0.4lf", Azimut(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, t) + 50.0));
                        PonerJalon(Desplazado(t, 0.008, 0.0, -0.006));
                        d.Click(IDC_RPU_MEDIR);
                        EXPECT_EQ(d.Text(IDC_RPU_AVANCE), "OK (0.008)");
                        EXPECT_EQ(d.Text(IDC_RPU_ALTURA), "OK (0.006)");
                    }),
              IDOK);
    // If the correction were left out when measuring, the rod would seem 50 gon off the target and
    // the warning would appear.
    EXPECT_THAT(cuadros.Texts(), IsEmpty()) << "the rod is on the line of sight";
    EXPECT_EQ(Sonidos(), std::vector<std::string>{"aviso.wav"});
}

TEST_F(ReplanteoPuntosAnterior, ASinglePointByCoordinatesIsNamedByHowItWasGivenAndHasNoSeries)
{
    // Point 21's coordinates, typed or picked on a drawing.
    const Punto3D& p = PUNTOS[20];
    // `nombrado` chooses the call that sets the target; `modo` tells typed coordinates from those
    // of a drawing.
    struct Caso {
        int modo;
        bool nombrado;
        std::string nombre;
    };
    // The same two modes give fixed names through one call and catalogue texts through the other.
    const Caso casos[] = {
        {OBJETIVO_COORDENADAS, false, "Manual"},
        {OBJETIVO_DIBUJO, false, "CAD"},
        {OBJETIVO_COORDENADAS, true, M(EST, 9, 176)},
        {OBJETIVO_DIBUJO, true, M(EST, 9, 177)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new dialog for each case, so no target is carried over from the one before.
        CRepPuntosDlg dlg;
        if (c.nombrado)
            dlg.FijarObjetivoNombrado(c.modo, p.x, p.y, p.z);
        else
            dlg.FijarObjetivoCoordenadas(c.modo, p.x, p.y, p.z);
        dialogos.Expect(IDD_REP_PUNTOS, [&](DialogDriver& d) {
            // Both arrows are tried: with no series behind it, the target must keep its name and
            // distance after each.
            for (int boton : {IDC_RPU_SIGUIENTE, IDC_RPU_ANTERIOR}) {
                d.Click(boton);
                EXPECT_EQ(d.Text(IDC_RPU_NOMBRE), c.nombre);
                EXPECT_EQ(d.Text(IDC_RPU_DISTANCIA), FormatearTexto("%0.3lf", Distancia(ESTACION_REPLANTEO_PUNTOS_ANTERIOR, p)));
            }
            d.ClickCaptionButton(0);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(ReplanteoPuntosAnterior, GrabarRecordsTheMeasuredPointAgainstItsTargetAndANewTargetTakesItOff)
{
    // Point 14 staked 10 mm east, 6 mm south and 4 mm up and recorded; then
    // the arrow moves on to point 17, which takes that reading off.
    const Punto3D& t = PUNTOS[13];
    // Offsets along the map axes, unlike in the other tests, and of different sizes, so that
    // swapped coordinates or a reversed sign would show in the record.
    const Punto3D r{t.x + 0.010, t.y - 0.006, t.z + 0.004};
    std::string libretaAntes;
    // The field book before recording, to tell afterwards what was added to it.
    platform::ReadFileContents(demo + "demo.lea", libretaAntes);
    cuadros.answers = {IDYES};
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 13, 20, 3, "",
                    [&](DialogDriver& d) {
                        PonerJalon(r);
                        d.Click(IDC_RPU_MEDIR);
                        // "-" stands for no measurement, so anything else shows that the reading
                        // arrived.
                        EXPECT_NE(d.Text(IDC_RPU_ALTURA), "-");
                        // Recording opens the same small dialog twice, so both scripts are queued
                        // before the click, and each checks the title to be sure it answers the
                        // right question. The first value ends up as the fifth field of the
                        // results line.
                        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
                            EXPECT_STREQ(dynamic_cast<CDatoDlg&>(dato.Dialog()).Titulo, LeeMensaje(TUNEL, 9, 137));
                            dato.SetText(IDC_DATO_VALOR, "ESTACA");
                            AceptarTitulo(dato);
                        });
                        // The second value is the point's name; the field book line carries it
                        // after "REP", as REPP14.
                        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
                            EXPECT_STREQ(dynamic_cast<CDatoDlg&>(dato.Dialog()).Titulo, LeeMensaje(EST, 9, 139));
                            dato.SetText(IDC_DATO_VALOR, "P14");
                            AceptarTitulo(dato);
                        });
                        d.Click(IDC_RPU_GRABAR);
                        // The box answered with the IDYES given at the start.
                        EXPECT_THAT(TextosCuadros(), ElementsAre(LeeMensaje(EST, 9, 138)));
                        // Recording clears the target's data; the arrow then brings up the next
                        // one, position 13 + 3 = 16.
                        EXPECT_EQ(d.Text(IDC_RPU_DISTANCIA), "");
                        d.Click(IDC_RPU_SIGUIENTE);
                        ComprobarObjetivo(d, 16, 16);
                        EXPECT_FALSE(d.Enabled(IDC_RPU_GRABAR)) << "nothing measured of point 17";
                        EXPECT_FALSE(HayPuntoMarco(Dlg(d).PuntoMedido()));
                        for (int id : {IDC_RPU_AVANCE, IDC_RPU_ALTURA})
                            EXPECT_EQ(d.Text(id), "-") << id;
                    }),
              IDOK);

    // The fields are time with date, measured x, y, z, the typed text, the target's name, design
    // x, y, z and the three differences.
    const std::vector<std::string> c = CamposLineaResultados();
    // Stops the test if the line is split differently, since the fields are read by index below.
    ASSERT_EQ(c.size(), 12u);
    // Day and month may be padded with a blank instead of a zero, as in " 5/ 3/2024".
    EXPECT_TRUE(std::regex_match(c[0], std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] [ 1-3][0-9]/[ 1][0-9]/20[0-9][0-9]")))
        << c[0];
    // The measured coordinates come from rounded angles and distances, so they get a tolerance;
    // the design ones come from the points file and are compared as text.
    const double medido[] = {r.x, r.y, r.z};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(std::stod(c[1 + i]), medido[i], 0.0015) << "measured " << i;
    EXPECT_EQ(c[4], "ESTACA");
    EXPECT_EQ(c[5], "PUNTO 14");
    EXPECT_EQ(c[6], "356227.927");
    EXPECT_EQ(c[7], "4613560.069");
    EXPECT_EQ(c[8], "714.830");
    // Opposite in sign to the offsets given to `r`: 10 mm too far east is recorded as -0.010.
    const double diferencias[] = {-0.010, 0.006, -0.004};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(std::stod(c[9 + i]), diferencias[i], 0.0015) << "design - measured " << i;

    // The field book gets the point line of the reading under this set-up's
    // station line: the book's last one has B1 with the demo's correction,
    // and the reading was taken with the circle on the azimuths.
    std::string libreta;
    platform::ReadFileContents(demo + "demo.lea", libreta);
    // Recording may only append. If the file had become shorter, the substr below would throw, so
    // the test stops here.
    ASSERT_EQ(libreta.compare(0, libretaAntes.size(), libretaAntes), 0);
    // Kept in a named string because the matches in `m` point into it and are read later.
    const std::string nueva = libreta.substr(libretaAntes.size());
    std::smatch m;
    // The whole addition must be these two lines: the station with its instrument height and
    // correction, then the point with circle reading, zenith angle, distance and pole height.
    ASSERT_TRUE(std::regex_match(nueva, m,
                                 std::regex("\nS B1 1\\.552 0\\.0000\nP REPP14 ([0-9.]+) ([0-9.]+) ([0-9.]+) 1\\.800 REP\n")))
        << nueva;
    // The raw reading is worked out from where the rod was held, independently of the coordinates
    // the dialog computed.
    const LecturaRod l = LecturaDeReplanteoPuntosAnterior(r);
    EXPECT_NEAR(std::stod(m[1]), l.hz, 0.0002);
    EXPECT_NEAR(std::stod(m[2]), l.v, 0.0003);
    EXPECT_NEAR(std::stod(m[3]), l.d, 0.0015);
}

TEST_F(ReplanteoPuntosAnterior, CancellingClosesLikeOkSavingTheFineModeAndTheStation)
{
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 10, 20, 3, "",
                    [&](DialogDriver& d) {
                        // Off, as SetUp saved it, so the click below switches it on.
                        EXPECT_FALSE(d.Checked(IDC_MR_FINO));
                        d.Click(IDC_MR_FINO);
                        // Different from the 1.800 of the set-up, so the last line of ultBase.txt
                        // shows that the typed height was the one saved.
                        d.SetText(IDC_MR_JALON, "1.650");
                        PonerJalon(PUNTOS[10]);
                        d.Click(IDC_RPU_MEDIR);
                        // Escape closes the dialog, so Serie is told not to click the caption as
                        // well.
                        d.PressKey(VK_ESCAPE);
                    },
                    false),
              IDOK);
    // Read back from what was saved, not from the settings in memory.
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 1);
    std::string ultBase;
    ASSERT_TRUE(platform::ReadFileContents(demo + "ultBase.txt", ultBase));
    // Base name, orientation correction, instrument height and pole height, one to a line.
    EXPECT_EQ(ultBase, "B1\n0.0000\n1.552\n1.650\n");
}

TEST_F(ReplanteoPuntosAnterior, MeasuringWithoutPrismShowsAZeroPoleHeightThatCannotBeChanged)
{
    ConfiguracionActual.lecturaConPrisma = 0;
    // Saved as well as set in memory, so both hold the same mode when the dialog opens.
    GuardarConfiguracion(ConfiguracionActual);
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 10, 20, 3, "",
                    [&](DialogDriver& d) {
                        EXPECT_EQ(d.Text(IDC_MR_JALON), "0.000");
                        EXPECT_FALSE(d.Enabled(IDC_MR_JALON));
                        // The height used in calculations is zero too, not just the one shown,
                        // although the set-up had 1.800.
                        EXPECT_EQ(AlturaPrisma, 0.0);
                    }),
              IDOK);
}

TEST_F(ReplanteoPuntosAnterior, TheQuickKeyInTheNameMeasuresAndNeverReachesTheEdit)
{
    // A letter that could also be typed into a name, so the test can tell whether the edit
    // received it.
    ConfiguracionActual.TeclaRapida = 'M';
    GuardarConfiguracion(ConfiguracionActual);
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 10, 20, 3, "",
                    [&](DialogDriver& d) {
                        PonerJalon(PUNTOS[10]);
                        d.Focus(IDC_RPU_NOMBRE);
                        d.PressKey('M');
                        // Position 10 is point "11"; had the key reached the edit, its text would
                        // have changed.
                        EXPECT_EQ(d.Text(IDC_RPU_NOMBRE), "11");
                        EXPECT_TRUE(HayPuntoMarco(Dlg(d).PuntoMedido())) << "measured";
                        // The rod is on the point, so the row shows the wording for within
                        // tolerance.
                        EXPECT_EQ(d.Text(IDC_RPU_ETIQUETA_AVANCE), M(EST, 9, 40));
                    }),
              IDOK);
}

TEST_F(ReplanteoPuntosAnterior, EditarOpensThePointsEditorOnTheCurrentPoint)
{
    EXPECT_EQ(Serie(OBJETIVO_INTERVALO, 10, 20, 3, "",
                    [&](DialogDriver& d) {
                        dialogos.Expect(IDD_EDITAR_PUNTO, [](DialogDriver& e) {
                            // The editor opens on the current target, position 10, and not on the
                            // first point of the file.
                            EXPECT_EQ(e.Text(IDC_EP_NOMBRE), "11");
                            e.End(IDCANCEL);
                        });
                        d.Click(IDC_RPU_EDITAR);
                    }),
              IDOK);
    // In order of opening, and nothing else besides.
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_REP_PUNTOS, IDD_EDITAR_PUNTO));
}

TEST_F(ReplanteoPuntosAnterior, ASeriesOfAnUnreadablePointsFileIsRefusedAndDoesNotOpen)
{
    platform::RemoveFile(demo + "demo.pun");
    CRepPuntosDlg dlg;
    // 0 where an accepted series gives 1. The message appears at this call, before any dialog is
    // opened.
    EXPECT_EQ(dlg.FijarObjetivosFichero(OBJETIVO_INTERVALO, 0, 20, 1, ""), 0);
    EXPECT_THAT(TextosCuadros(), ElementsAre(LeeMensaje(EST, 8, 5)));
    // It closes itself as it opens.
    dialogos.Allow(IDD_REP_PUNTOS, [](DialogDriver&) {});
    // IDCANCEL tells the caller that the stake-out never started; Escape, by contrast, ends in
    // IDOK.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The scripted test drivers: the remote-control one, whose poll cycles'
// readings are handed to the dialog as the poller hands them, and the plain
// one, whose calls show when the dialog talks to the instrument.
class ReplanteoPuntosGuion : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        // From here on the globals of a finished set-up on B1 are filled in by hand: base name,
        // station point, both heights, a zero correction and the flag that a station is set.
        PrepararReduccionSimple();
        ConfiguracionActual.TolTransversal = 0.02;
        ConfiguracionActual.TolLongitudinal = 0.02;
        GuardarConfiguracion(ConfiguracionActual);
        std::strcpy(BaseActual, "B1");
        PuntoEstacion = ESTACION_REPLANTEO_PUNTOS_ANTERIOR;
        AlturaAparato = ALTURA_APARATO_B1;
        AlturaPrisma = ALTURA_JALON_B1;
        CorreccionOrientacion = 0.0;
        EstacionEstablecida = 1;
        demo = carpeta + "demo/";
        platform::CreateFolder(demo);
        // The tests work on copies, so what the dialog writes to the project does not touch the
        // resources. The files must be in place before the project is opened.
        for (const char* f : {"demo.prj", "demo.bse", "demo.pun", "demo.lea"})
            platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f, demo + f, true);
        AbrirProyecto((demo + "demo.prj").c_str());
        platform::SetSoundObserver([this](const std::string& ruta) { sonidos.push_back(ruta); });
    }
    void TearDown() override
    {
        // As in the other fixture, the observer holds `this` and must go first.
        platform::SetSoundObserver(nullptr);
        EntornoEquipo::TearDown();
    }

    std::string demo;
    std::vector<std::string> sonidos;
    ScriptedDialogs dialogos;
};

TEST_F(ReplanteoPuntosGuion, AimingTalksToTheInstrumentOnlyWithThePollerPaused)
{
    // The plain scripted driver, whose log of calls shows when a turn is under way.
    Conectar("ET_Prueba.dll");
    // The turn is held until the poller's state has been seen during it.
    RespuestaDriver giro;
    giro.retenida = true;
    guion.ResponderSiempre("Posicionar", giro);
    CRepPuntosDlg dlg;
    ASSERT_EQ(dlg.FijarObjetivosFichero(OBJETIVO_INTERVALO, 10, 20, 3, ""), 1);
    // Released ahead of time: the dialog makes this turn while opening, before its script could
    // let it go.
    guion.Soltar();  // the turn to the first target, as the dialog opens
    std::vector<int> pausadoAlGirar;
    // Presses a button that turns the instrument and notes the poller's state during the turn. The
    // click may not return while the turn is held, so a second thread watches the log and releases
    // it.
    const auto alGirar = [&](DialogDriver& d, int boton) {
        // Counted before the click, so the search skips the turns of earlier buttons.
        const std::size_t antes = guion.Entradas().size();
        std::thread observador([&, antes] {
            // The bound only keeps a broken build from hanging.
            for (int i = 0; i < 60000; ++i) {
                const std::vector<std::string> e = guion.Entradas();
                if (std::find(e.begin() + static_cast<long>(antes), e.end(), "Posicionar") != e.end()) {
                    // Read while the driver is still holding the turn, which is the moment the
                    // poller has to be paused.
                    pausadoAlGirar.push_back(dlg.Linea()->pausado.load());
                    break;
                }
                // One millisecond between looks makes the bound at least a minute in total.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Outside the loop, so the turn is released even if it was never seen; otherwise the
            // click would stay blocked.
            guion.Soltar();
        });
        d.Click(boton);
        // After joining, the vector can be read without a lock and the next button starts with no
        // other observer running.
        observador.join();
    };
    dialogos.Expect(IDD_REP_PUNTOS, [&](DialogDriver& d) {
        for (int boton : {IDC_RPU_SIGUIENTE, IDC_RPU_TOMAR, IDC_RPU_ANTERIOR})
            alGirar(d, boton);
        EXPECT_EQ(dlg.Linea()->pausado.load(), 0) << "resumed";
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // One entry for each button. A turn never seen would leave the list short, and an unpaused
    // poller would put a 0 in it.
    EXPECT_THAT(pausadoAlGirar, ElementsAre(1, 1, 1));
}

TEST_F(ReplanteoPuntosGuion, CyclesGuideTheRodPersonFacingTheStationAndTenMissedCyclesForgetTheRod)
{
    Conectar("ET_PruebaRC2.dll");
    const Punto3D& t = PUNTOS[13];
    // Facing the station from the rod, the target's move splits into a part
    // towards the station and a part to the person's right.
    const auto partes = [&](const Punto3D& r, double* haciaEstacion, double* derecha) {
        // Measured from the rod, since the directions belong to the person holding it and not to
        // the instrument.
        const double d = Distancia(r, ESTACION_REPLANTEO_PUNTOS_ANTERIOR);
        // With f the direction to the station, the person's right is (fy, -fx). If the station is
        // due south, f = (0, -1) and the right is (-1, 0), west. A rod to the right as seen from
        // the station therefore has its target to the person's right.
        const double fx = (ESTACION_REPLANTEO_PUNTOS_ANTERIOR.x - r.x) / d, fy = (ESTACION_REPLANTEO_PUNTOS_ANTERIOR.y - r.y) / d;
        *haciaEstacion = (t.x - r.x) * fx + (t.y - r.y) * fy;
        *derecha = (t.x - r.x) * fy - (t.y - r.y) * fx;
    };
    struct Caso {
        const char* porque;
        Punto3D jalon;
        int avance, lado, altura;  // catalogue numbers of the labels, 0: within
    };
    const Caso casos[] = {
        // 0.5 m beyond and 0.3 m right (seen from the station), 40 mm high:
        // the person goes towards the station, to their right, and lowers it.
        {"beyond, right, high", Desplazado(t, 0.5, 0.3, 0.04), 142, 144, 145},
        {"short, left, low", Desplazado(t, -0.4, -0.25, -0.05), 141, 143, 146},
        {"within", Desplazado(t, 0.005, 0.004, -0.003), 0, 0, 0},
    };
    CRepPuntosDlg dlg;
    ASSERT_EQ(dlg.FijarObjetivosFichero(OBJETIVO_INTERVALO, 13, 20, 3, ""), 1);
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REP_PUNTOS, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Visible(IDC_RPU_LADO));
        EXPECT_FALSE(d.Visible(IDC_RPU_INICIAR));
        EXPECT_FALSE(d.Visible(IDC_RPU_TOMAR));
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.porque);
            const LecturaRod l = LecturaDeReplanteoPuntosAnterior(c.jalon);
            // Handed over directly, so the test decides the exact number of cycles; the counts
            // further down depend on that.
            dlg.CicloContinuo(l.d, l.hz, l.v);
            double hacia = 0.0, derecha = 0.0;
            partes(c.jalon, &hacia, &derecha);
            // Design minus measured: 40 mm too high gives -0.040, and the label says to lower it.
            const double dz = t.z - c.jalon.z;
            // Checks one row, label and value. Within tolerance the value is a fixed text with no
            // figure, unlike the "OK (0.008)" of the other mode; outside it, the sign goes into
            // the label and the figure is absolute.
            const auto fila = [&](int etiqueta, int valor, int numero, const std::string& dentro, double x) {
                if (numero == 0) {
                    EXPECT_EQ(d.Text(etiqueta), dentro);
                    EXPECT_EQ(d.Text(valor), M(EST, 9, 117));
                } else {
                    EXPECT_EQ(d.Text(etiqueta), M(TUNEL, 9, numero));
                    EXPECT_EQ(d.Text(valor), FormatearTexto("%0.3lf", std::fabs(x)));
                }
            };
            fila(IDC_RPU_ETIQUETA_AVANCE, IDC_RPU_AVANCE, c.avance, M(EST, 9, 40), hacia);
            fila(IDC_RPU_ETIQUETA_LADO, IDC_RPU_LADO, c.lado, M(TUNEL, 3, 35), derecha);
            fila(IDC_RPU_ETIQUETA_ALTURA, IDC_RPU_ALTURA, c.altura, M(TUNEL, 2, 55), dz);
            // The readings are passed unrounded, so the rod's position should come back almost
            // exactly.
            EXPECT_NEAR(dlg.PuntoMedido().x, c.jalon.x, 1e-6);
        }
        // The third case was within all three tolerances and would have sounded outside this mode.
        EXPECT_THAT(sonidos, IsEmpty()) << "never a sound in the remote mode";
        EXPECT_TRUE(d.Enabled(IDC_RPU_GRABAR));
        // The picture follows every tenth cycle, from the eleventh: the
        // station drawn straight above the rod.
        const LecturaRod cerca = LecturaDeReplanteoPuntosAnterior(casos[0].jalon);
        // Three cycles from the cases and eight here make eleven, the one at which the picture
        // follows. They repeat the first case so that the picture shows a rod with moves still to
        // make.
        for (int i = 0; i < 8; ++i)
            dlg.CicloContinuo(cerca.d, cerca.hz, cerca.v);
        EsperarTextosEnteros(d, {IDC_RPU_AZIMUT, IDC_RPU_DISTANCIA, IDC_RPU_COTA, IDC_RPU_ETIQUETA_AVANCE,
                                 IDC_RPU_AVANCE, IDC_RPU_ETIQUETA_LADO, IDC_RPU_LADO, IDC_RPU_ETIQUETA_ALTURA,
                                 IDC_RPU_ALTURA});
        // The status line as the remote poller words the reading: two lines.
        d.Dialog().SetDlgItemText(IDC_MR_LINEA_ESTADO, TextoEstadoRemoto(cerca.d, cerca.hz, cerca.v).c_str());
        d.SaveScreen("replanteo_puntos_anterior_remoto");
        // Cycles that read nothing: the rod is kept for nine, forgotten at the tenth.
        for (int i = 1; i <= 9; ++i)
            dlg.CicloContinuo(0.0, 0.0, 0.0);
        // Nine empty cycles in a row after a good one: the count begins with the first zero
        // distance.
        EXPECT_TRUE(HayPuntoMarco(dlg.PuntoMedido()));
        dlg.CicloContinuo(0.0, 0.0, 0.0);
        EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido()));
        // Nothing of the lost rod guides or is left to record.
        EXPECT_FALSE(d.Enabled(IDC_RPU_GRABAR));
        // Back to the same "-" the rows show when nothing has been measured.
        for (int id : {IDC_RPU_AVANCE, IDC_RPU_LADO, IDC_RPU_ALTURA})
            EXPECT_EQ(d.Text(id), "-") << id;
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
} // namespace ostrel::testing
