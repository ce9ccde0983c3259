// The point readings' tools with the scripted test driver: the offset point
// and its dialog, the guard against an offset of a measurement that stored
// nothing, the test reading, the reading mode, and the drawing window where
// the coded lines grow as points are measured from it. The station stands on
// E1 of the project of tests/fixtures/estacion/ as its last set-up left it.
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "survey/CConfigTomarDatosDlg.h"
#include "app/dialogs/VentanaMarcadorLectura.h"
#include "cad/CBrenzCAD.h"
#include "cad/CCadDlg.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "tests/EstacionPrueba.h"
#include "tests/NumerosTecleados.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr double GON_HERRAMIENTAS_LECTURA_PUNTOS = M_PI / 200.0;
const Punto3D E1_HERRAMIENTAS_LECTURA_PUNTOS{445120.350, 4480210.720, 652.318};
constexpr double ALTURA_APARATO_HERRAMIENTAS_LECTURA_PUNTOS = 1.55;
constexpr double ALTURA_JALON = 1.8;

// A reading reduced by hand: plan along the azimuth, height by the zenith angle.
Punto3D Polar(double h, double v, double d, double jalon)
{
    return Punto3D{E1_HERRAMIENTAS_LECTURA_PUNTOS.x + d * std::sin(h * GON_HERRAMIENTAS_LECTURA_PUNTOS), E1_HERRAMIENTAS_LECTURA_PUNTOS.y + d * std::cos(h * GON_HERRAMIENTAS_LECTURA_PUNTOS),
                   E1_HERRAMIENTAS_LECTURA_PUNTOS.z + ALTURA_APARATO_HERRAMIENTAS_LECTURA_PUNTOS + d / std::tan(v * GON_HERRAMIENTAS_LECTURA_PUNTOS) - jalon};
}

std::string LineaPunto(const char* nombre, const Punto3D& p, const char* codigo)
{
    return FormatearTexto("%s %0.3lf %0.3lf %0.3lf %s \n", nombre, p.x, p.y, p.z, codigo);
}

// The reading the offset dialog is opened on: 10 m at 120 gon, level, the
// target 1.550 m high.
Lev_t LecturaDeDiezMetros()
{
    Lev_t lectura{};
    InicializarLevantamiento(lectura);
    lectura.tipo = LEV_PUNTO;
    lectura.horizontal = 120.0;
    lectura.vertical = 100.0;
    lectura.distancia = 10.0;
    lectura.alturaPrisma = 1.55;
    return lectura;
}

// The lines of a text that begin with `inicio`.
std::vector<std::string> LineasQueEmpiezan(const std::string& texto, const std::string& inicio)
{
    std::vector<std::string> lineas;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        const std::size_t fin = texto.find('\n', desde);
        const std::string linea = texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
        if (linea.rfind(inicio, 0) == 0)
            lineas.push_back(linea);
        if (fin == std::string::npos)
            break;
        desde = fin + 1;
    }
    return lineas;
}

class HerramientasLecturaPuntos : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        Conectar();
        PrepararReduccionSimple();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
        ConfiguracionActual.mostrarCoordAbsolutas = 1;
        ConfiguracionActual.lecturaConPrisma = 1;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        EstacionarYOrientarConLibreta(
            {"E1", E1_HERRAMIENTAS_LECTURA_PUNTOS, ALTURA_APARATO_HERRAMIENTAS_LECTURA_PUNTOS, ALTURA_JALON});
        dialogos.SetTimeout(30000);
    }

    void TearDown() override
    {
        CarpetaMslIdioma[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // The project with a points file that ends with point `ultimo`.
    void Puntos(ProyectoOrientacion& proyecto, const std::string& lineas)
    {
        proyecto.puntos = proyecto.carpeta + "obra.pun";
        platform::ReplaceFileContents(proyecto.puntos, lineas);
        AsignarRutaProyecto(proyecto.puntos.c_str(), TIPO_PUNTOS);
    }

    ScriptedDialogs dialogos;
};

// Point 15 measured with the offset button; the offset dialog shows that
// reading and is accepted with 0.500 m farther, 50 gon and 0.200 m higher.
TEST_F(HerramientasLecturaPuntos, AnOffsetPointReplacesItsReadingInTheFieldBookAndJoinsThePointsFile)
{
    ProyectoOrientacion proyecto;
    const std::string puntosAntes = "14 445130.000 4480220.000 652.500 EJE\n";
    Puntos(proyecto, puntosAntes);
    guion.Responder("LecturaCompleta", Lectura(120.0, 98.0, 25.0));

    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "15");
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        d.Click(IDC_LP_DESPLAZADO);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "16");
        // The values shown are those of the offset reading.
        EXPECT_EQ(d.Text(IDC_LP_H), "50.0000");
        EXPECT_EQ(d.Text(IDC_LP_Y), FormatearTexto(" %0.3lf", Polar(50.0, 98.0, 25.5, 1.6).y));
        d.SaveScreen("lectura_puntos_desplazado");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [](DialogDriver& d) {
        const double desnivel = ALTURA_APARATO_HERRAMIENTAS_LECTURA_PUNTOS + 25.0 / std::tan(98.0 * GON_HERRAMIENTAS_LECTURA_PUNTOS) - ALTURA_JALON;
        EXPECT_EQ(d.Text(IDC_PD_LECTURA_ANGULO), platform::Cp1252ToUtf8("Ángulo H: 120.0000"));
        EXPECT_EQ(d.Text(IDC_PD_LECTURA_DISTANCIA), "Distancia: 25.000");
        EXPECT_EQ(d.Text(IDC_PD_LECTURA_DESNIVEL), FormatearTexto("Desnivel: %0.3lf", desnivel));
        EXPECT_EQ(d.Text(IDC_PD_ANGULO), "120.0000");
        EXPECT_EQ(d.Text(IDC_PD_DISTANCIA), "0.000");
        EXPECT_EQ(d.Text(IDC_PD_DESNIVEL), "0.000");
        d.SetText(IDC_PD_DISTANCIA, "0.500");
        d.SetText(IDC_PD_ANGULO, "50");
        d.SetText(IDC_PD_DESNIVEL, "0.200");
        d.SaveScreen("punto_desplazado");
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);

    // One reading of 15 is left in the field book: the offset one.
    EXPECT_EQ(LineasQueEmpiezan(proyecto.Libreta(), "P 15 "),
              std::vector<std::string>{"P 15 50.0000 98.0000 25.500 1.600 ARBOL"});
    // Both points stay in the points file, the offset one 0.200 m higher than
    // its reading with the pole as measured would put it.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos),
              puntosAntes + LineaPunto("15", Polar(120.0, 98.0, 25.0, 1.8), "ARBOL") +
                  LineaPunto("15D", Polar(50.0, 98.0, 25.5, 1.6), "P.Desplazado"));
    // The pole is as high as before: the last set-up keeps 1.800 m.
    EXPECT_THAT(proyecto.UltBase(), ::testing::EndsWith("1.800\n"));
    EXPECT_DOUBLE_EQ(AlturaPrisma, ALTURA_JALON);
}

// The offset's line takes the place of its reading's in the file as the
// offset is stored, not when the screen closes: a power loss from then on
// leaves one line for the point, and so does a closing on a disk that takes
// no more (the book has nothing left to be written back). The line keeps
// the book's own line end.
TEST_F(HerramientasLecturaPuntos, AnOffsetReplacesItsReadingsLineInTheFileAsItIsStored)
{
    for (const char* salto : {"\n", "\r\n"}) {
        SCOPED_TRACE(salto[0] == '\r' ? "a field book of CR LF lines" : "a field book of LF lines");
        ProyectoOrientacion proyecto;
        Puntos(proyecto, "14 445130.000 4480220.000 652.500 EJE\n");
        std::string libreta = proyecto.Libreta();
        for (std::size_t k = 0; (k = libreta.find('\n', k)) != std::string::npos; k += std::strlen(salto))
            libreta.replace(k, 1, salto);
        platform::ReplaceFileContents(proyecto.libreta, libreta);
        guion.Responder("LecturaCompleta", Lectura(120.0, 98.0, 25.0));
        std::string conLectura, alGrabar;
        dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
            d.SetText(IDC_CSC_CODIGOS, "ARBOL");
            d.Click(IDC_LP_DESPLAZADO);
            alGrabar = proyecto.Libreta();
            platform::SetFileFaultHook([](const char* paso, const std::string&) {
                return std::string(paso) != "append" && std::string(paso) != "write";
            });
            AceptarTitulo(d);
            platform::SetFileFaultHook(nullptr);
        });
        dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
            conLectura = proyecto.Libreta();
            d.SetText(IDC_PD_DISTANCIA, "0.500");
            AceptarTitulo(d);
        });
        cuadros.shown.clear();
        LeerPuntos();
        platform::SetFileFaultHook(nullptr);
        const std::string lectura = std::string("P 15 120.0000 98.0000 25.000 1.800 ARBOL") + salto;
        const std::string desplazada = std::string("P 15 120.0000 98.0000 25.500 1.800 ARBOL") + salto;
        ASSERT_THAT(conLectura, ::testing::EndsWith(lectura));
        EXPECT_EQ(alGrabar, conLectura.substr(0, conLectura.size() - lectura.size()) + desplazada);
        EXPECT_EQ(proyecto.Libreta(), alGrabar);
        // The closing's failed writes are the settings' and the last
        // station's, never the book's.
        for (const std::string& texto : cuadros.Texts())
            EXPECT_EQ(texto.find(proyecto.libreta), std::string::npos) << texto;
    }
}

// A first measurement that the number field stops stores nothing: the
// offset dialog does not open, and the reading before it stays.
TEST_F(HerramientasLecturaPuntos, AnOffsetWhoseMeasurementStoredNothingLeavesThePreviousReading)
{
    ProyectoOrientacion proyecto;
    Puntos(proyecto, "14 445130.000 4480220.000 652.500 EJE\n");
    guion.Responder("LecturaCompleta", Lectura(120.0, 98.0, 25.0));
    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        d.Click(IDC_LP_MEDIR);
        d.SetText(IDC_LP_NUMERO, "0");
        d.Click(IDC_LP_DESPLAZADO);
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_THAT(dialogos.Opened(), Not(Contains(IDD_PUNTO_DESPLAZADO)));
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{"Mínimo 1"});
    EXPECT_EQ(LineasQueEmpiezan(proyecto.Libreta(), "P 15 "),
              std::vector<std::string>{"P 15 120.0000 98.0000 25.000 1.800 ARBOL"});
}

// An offset point the field book or the points file does not take leaves
// the reading it came from as it was: in memory, so that closing the screen
// by either button writes nothing back, and in both files, byte for byte;
// the number to come stays the next one. An increment past what a line of
// the book holds is refused in its field and the dialog is left; a code with
// no room in the offset's longer line, or a disk that takes no more, is
// refused by the file.
TEST_F(HerramientasLecturaPuntos, AnOffsetNotStoredLeavesTheReadingItCameFrom)
{
    static std::string libretaFallida, puntosFallidos;
    // "P 15 120.0000 98.0000 25.000 1.800 " leaves 219 characters to the
    // code; the offset's distance of 100000.000 four fewer.
    const std::string codigo217 = "POZO" + std::string(213, 'A');
    const struct {
        const char* porque;
        std::string codigo;
        const char* incremento;
        bool enSuCampo;  // refused in the offset dialog, which is then left
        bool fallaLibreta, fallanPuntos;
        std::vector<std::string> avisos;
    } casos[] = {
        {"an increment no line holds", "ARBOL", "99999999999999999999", true, false, false,
         {std::string(LeeMensaje(2, 9, 18)) + "999999975.000"}},
        {"a code the offset's line has no room for", codigo217, "99975", false, false, false,
         {FormatearMensaje(2, 8, 152, "15", 215)}},
        {"a field book the disk takes no more of", "ARBOL", "0.500", false, true, false, {LeeMensaje(2, 6, 87)}},
        {"a points file the disk takes no more of", "ARBOL", "0.500", false, false, true, {LeeMensaje(0, 5, 58)}},
    };
    for (const auto& c : casos) {
        for (const bool aceptar : {true, false}) {
            SCOPED_TRACE(std::string(c.porque) + (aceptar ? ", closed by the accept" : ", closed by the back button"));
            ProyectoOrientacion proyecto;
            Puntos(proyecto, "14 445130.000 4480220.000 652.500 EJE\n");
            guion.Responder("LecturaCompleta", Lectura(120.0, 98.0, 25.0));
            libretaFallida = c.fallaLibreta ? proyecto.libreta : std::string();
            puntosFallidos = c.fallanPuntos ? proyecto.puntos : std::string();
            std::string libretaAntes, puntosAntes;
            dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
                d.SetText(IDC_CSC_CODIGOS, c.codigo);
                d.Click(IDC_LP_DESPLAZADO);
                platform::SetFileFaultHook(nullptr);
                EXPECT_EQ(d.Text(IDC_LP_NUMERO), "16");
                if (aceptar)
                    AceptarTitulo(d);
                else
                    d.Dialog().OnCancel();
            });
            dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
                // The reading of 15 is stored as the dialog opens.
                libretaAntes = proyecto.Libreta();
                puntosAntes = ProyectoPrueba::Leer(proyecto.puntos);
                // A full disk: neither an append nor a rewrite is written.
                platform::SetFileFaultHook([](const char* paso, const std::string& ruta) {
                    const std::string p = paso;
                    return (p != "append" && p != "write") || (ruta != libretaFallida && ruta != puntosFallidos);
                });
                d.SetText(IDC_PD_DISTANCIA, c.incremento);
                AceptarTitulo(d);
                if (!c.enSuCampo)
                    return;
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
                dynamic_cast<CLeaPtDespDlg&>(d.Dialog()).OnCancel();
            });
            cuadros.shown.clear();
            LeerPuntos();
            platform::SetFileFaultHook(nullptr);
            EXPECT_EQ(cuadros.Texts(), c.avisos);
            EXPECT_EQ(LineasQueEmpiezan(libretaAntes, "P 15 "),
                      std::vector<std::string>{"P 15 120.0000 98.0000 25.000 1.800 " + c.codigo});
            EXPECT_EQ(proyecto.Libreta(), libretaAntes);
            EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes);
        }
    }
}

// The offset dialog on its own: what the user types becomes its results (what
// is no number is refused: the table of typed numbers).
TEST_F(HerramientasLecturaPuntos, TheOffsetDialogNormalisesTheAngle)
{
    struct Caso {
        const char* distancia;
        const char* angulo;
        const char* desnivel;
        double incrementoDistancia, anguloGon, incrementoDesnivel;
    };
    const Caso casos[] = {
        {"0.000", "120.0000", "0.000", 0.0, 120.0, 0.0},   // unchanged: the point itself
        {"1.250", "-50", "-0.300", 1.25, 350.0, -0.3},      // a negative angle
        {"0", "450.5", "-0", 0.0, 50.5, 0.0},               // above a full circle
        {"0.100", "800", "0.100", 0.1, 0.0, 0.1},           // two full circles
    };
    const Lev_t lectura = LecturaDeDiezMetros();
    for (const Caso& c : casos) {
        dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
            d.SetText(IDC_PD_DISTANCIA, c.distancia);
            d.SetText(IDC_PD_ANGULO, c.angulo);
            d.SetText(IDC_PD_DESNIVEL, c.desnivel);
            AceptarTitulo(d);
        });
        CLeaPtDespDlg dlg;
        dlg.FijarLectura(lectura);
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.angulo;
        EXPECT_EQ(dlg.aceptado, 1);
        EXPECT_NEAR(dlg.incrementoDistancia, c.incrementoDistancia, 1e-9) << c.distancia;
        EXPECT_NEAR(dlg.angulo, c.anguloGon, 1e-9) << c.angulo;
        EXPECT_NEAR(dlg.incrementoDesnivel, c.incrementoDesnivel, 1e-9) << c.desnivel;
    }

    // The angle read from the instrument pointed at the real point; then cancel.
    RespuestaDriver angulos;
    angulos.reales = {87.65432, 101.0};
    guion.Responder("LecturaAngular", angulos);
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [](DialogDriver& d) {
        d.Click(IDC_PD_LEER_ANGULO);
        EXPECT_EQ(d.Text(IDC_PD_ANGULO), "87.6543");
        dynamic_cast<CLeaPtDespDlg&>(d.Dialog()).OnCancel();
    });
    CLeaPtDespDlg dlg;
    dlg.FijarLectura(lectura);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.aceptado, 0);
}

// The increments at and past their limits, for a reading of 10 m with the
// target 1.550 m high: the offset reading's distance from 0 to what a line
// of the field book holds, its target height within what a line holds. One
// past is refused in its field with the limit, and the dialog stays open.
TEST_F(HerramientasLecturaPuntos, TheOffsetDialogTakesIncrementsAFieldBookLineHolds)
{
    const std::string minimo = LeeMensaje(2, 9, 16), maximo = LeeMensaje(2, 9, 18);
    const struct {
        const char* distancia;
        const char* desnivel;
        std::string aviso;  // empty: taken
    } casos[] = {
        {"999999990", "0", ""},
        {"999999990.001", "0", maximo + "999999990.000"},
        {"99999999999999999999", "0", maximo + "999999990.000"},
        {"-10", "0", ""},
        {"-10.001", "0", minimo + "-10.000"},
        {"0", "1000000001.55", ""},
        {"0", "1000000001.551", maximo + "1000000001.550"},
        {"0", "-999999998.45", ""},
        {"0", "-999999998.451", minimo + "-999999998.450"},
    };
    const Lev_t lectura = LecturaDeDiezMetros();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.distancia) + " / " + c.desnivel);
        cuadros.shown.clear();
        dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
            d.SetText(IDC_PD_DISTANCIA, c.distancia);
            d.SetText(IDC_PD_DESNIVEL, c.desnivel);
            AceptarTitulo(d);
            if (c.aviso.empty())
                return;
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "refused in its field";
            dynamic_cast<CLeaPtDespDlg&>(d.Dialog()).OnCancel();
        });
        CLeaPtDespDlg dlg;
        dlg.FijarLectura(lectura);
        EXPECT_EQ(dlg.DoModal(), c.aviso.empty() ? IDOK : IDCANCEL);
        if (c.aviso.empty())
            EXPECT_TRUE(cuadros.Texts().empty());
        else
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso});
    }
}

// The test reading shows the reading and its coordinates and stores nothing;
// without a pole height it says so and does not read.
TEST_F(HerramientasLecturaPuntos, TheTestReadingShowsCoordinatesAndStoresNothing)
{
    ProyectoOrientacion proyecto;
    const std::string puntosAntes = "14 445130.000 4480220.000 652.500 EJE\n";
    Puntos(proyecto, puntosAntes);
    const std::string libretaAntes = proyecto.Libreta();
    guion.Responder("LecturaCompleta", Lectura(120.0, 98.0, 25.0));
    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        d.Click(IDC_LP_PRUEBA);
        const Punto3D p = Polar(120.0, 98.0, 25.0, ALTURA_JALON);
        EXPECT_EQ(d.Text(IDC_LP_H), "120.0000");
        EXPECT_EQ(d.Text(IDC_LP_V), "98.0000");
        EXPECT_EQ(d.Text(IDC_LP_X), FormatearTexto(" %0.3lf", p.x));
        EXPECT_EQ(d.Text(IDC_LP_Y), FormatearTexto(" %0.3lf", p.y));
        EXPECT_EQ(d.Text(IDC_LP_Z), FormatearTexto(" %0.3lf", p.z));
        EXPECT_EQ(d.Text(IDC_LP_LINEA), "") << "the note goes after a second";
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "15");
        d.SaveScreen("lectura_puntos_prueba");
        d.SetText(IDC_LP_JALON, "");
        d.Click(IDC_LP_PRUEBA);
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 6, 83)});
    EXPECT_EQ(Argumentos("LecturaCompleta").size(), 1u);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes);
    EXPECT_TRUE(LineasQueEmpiezan(proyecto.Libreta(), "P ").size() == LineasQueEmpiezan(libretaAntes, "P ").size());
}

// The reading-mode box sends the precision and keeps it for the accept.
TEST_F(HerramientasLecturaPuntos, TheReadingModeSendsThePrecisionAndTheAcceptKeepsIt)
{
    ProyectoOrientacion proyecto;
    ConfiguracionActual.modoAltaPrecision = 0;
    ConfiguracionActual.TrabModoTracking = 0;
    GuardarConfiguracion(ConfiguracionActual);
    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_LP_MODO));
        EXPECT_EQ(d.Text(IDC_LP_MODO), LeeMensaje(2, 9, 73));
        d.Select(IDC_LP_MODO, 0);
        d.Select(IDC_LP_MODO, 1);
        d.Select(IDC_LP_MODO, 0);
        AceptarTitulo(d);
    });
    LeerPuntos();
    std::vector<std::string> enviados;
    for (const auto& a : Argumentos("AltaPrecision"))
        enviados.push_back(a.at(0));
    EXPECT_EQ(enviados, (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 1);
}

// The drawing window: the project's points loaded, the reading marker
// window set while it is open, and a kerb line drawn as its points are
// measured from the window's menu.
TEST_F(HerramientasLecturaPuntos, TheDrawingWindowDrawsTheCodedLineAsItsPointsAreMeasured)
{
    ProyectoOrientacion proyecto;
    Puntos(proyecto, "14 445130.000 4480220.000 652.500 EJE\n");
    CBrenzCAD::OlvidarVisibilidadCapas();
    CBrenzCAD::BorrarVistaEstatica(1);
    const double lecturas[3][3] = {{40.0, 99.0, 30.0}, {60.0, 99.5, 35.0}, {80.0, 100.0, 32.0}};
    for (const auto& l : lecturas)
        guion.Responder("LecturaCompleta", Lectura(l[0], l[1], l[2]));
    int segmentos = -1, puntosCapa = -1;
    dialogos.Allow(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, "BORDE");
        d.Select(IDC_CSC_SUFIJO, std::string(LeeMensaje(0, 10, 27)));
        ASSERT_EQ(d.Text(IDC_CSC_CODIGOS), "BORDE I");
        d.Click(IDC_LP_GRAFICO);
        EXPECT_EQ(CADLecturaActual, nullptr) << "cleared when the window closed";
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "18");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        CBrenzCAD& cad = dlg.Dibujo();
        EXPECT_EQ(CADLecturaActual, static_cast<VentanaMarcadorLectura*>(&cad));
        const CListaCapas& capas = cad.Capas();
        auto elementos = [&](const char* nombre) {
            for (int i = 0; i < capas.NumCapas(); i++)
                if (std::string(capas.ElementoConst(i).Nombre()) == nombre)
                    return capas.ElementoConst(i).NumElementos();
            return -1;
        };
        const int puntosAntes = elementos(LeeMensaje(0, 4, 134));
        EXPECT_GE(puntosAntes, 1);
        for (int i = 0; i < 3; i++)
            cad.PulsarOpcionMenu(590);
        puntosCapa = elementos(LeeMensaje(0, 4, 134)) - puntosAntes;
        segmentos = elementos("BORDE");
        d.WaitUntil([] { return false; }, 150);
        d.SaveScreen("lectura_puntos_grafico", 1);
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);
    EXPECT_EQ(puntosCapa, 3);
    // Two segments join three points; each measurement adds the line's last one.
    EXPECT_GE(segmentos, 2);
    const std::string puntos = ProyectoPrueba::Leer(proyecto.puntos);
    EXPECT_NE(puntos.find(LineaPunto("15", Polar(40.0, 99.0, 30.0, ALTURA_JALON), "BORDE I")), std::string::npos)
        << puntos;
    EXPECT_NE(puntos.find(LineaPunto("17", Polar(80.0, 100.0, 32.0, ALTURA_JALON), "BORDE")), std::string::npos)
        << puntos;
}

// The drawing window's number and pole options: the number box takes a
// point number as the number field does, and refuses anything else in the
// box with the field's warning; cancelling says so and keeps the number. The
// pole height is for prism readings only. The settings dialog cancelled
// still shows the labels and the last reading again.
TEST_F(HerramientasLecturaPuntos, TheDrawingOptionsCheckTheNumberAndThePoleAndTheSettingsShowTheLastReading)
{
    ProyectoOrientacion proyecto;
    Puntos(proyecto, "14 445130.000 4480220.000 652.500 EJE\n");
    CBrenzCAD::OlvidarVisibilidadCapas();
    CBrenzCAD::BorrarVistaEstatica(1);
    guion.Responder("LecturaCompleta", Lectura(120.0, 98.0, 25.0));
    dialogos.Allow(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        d.Click(IDC_LP_MEDIR);
        d.Click(IDC_LP_CONFIG);
        EXPECT_EQ(d.Text(IDC_LP_H), "120.0000") << "the last record shown again";
        EXPECT_EQ(d.Text(IDC_LP_DR), "25.000");
        EXPECT_EQ(d.Text(IDC_LP_X), "") << "the labels' rule empties the coordinates";
        d.Click(IDC_LP_GRAFICO);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "2147483646") << "the greatest point number, kept by the cancel";
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_CONFIG_TOMAR_DATOS, [](DialogDriver& d) { d.End(IDCANCEL); });
    std::vector<TextoRechazado> malos = NumerosDePuntoRechazados();
    for (const char* malo : TEXTOS_NO_NUMERICOS)
        malos.push_back({malo, "Número inválido"});
    dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
        for (const TextoRechazado& malo : malos) {
            SCOPED_TRACE("typed \"" + malo.texto + "\"");
            cuadros.shown.clear();
            d.SetText(IDC_DATO_VALOR, malo.texto);
            d.Dialog().OnOK();
            ASSERT_TRUE(platform::IsModalRunning(d.Dialog())) << "the box stays";
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{malo.aviso});
            EXPECT_TRUE(EsperarFoco(d, IDC_DATO_VALOR)) << "the cursor back in the field";
        }
        cuadros.shown.clear();
        d.SetText(IDC_DATO_VALOR, "2147483646");
        d.Dialog().OnOK();
    });
    dialogos.Expect(IDD_DATO, [](DialogDriver& d) { d.Dialog().OnCancel(); });
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        CBrenzCAD& cad = dlg.Dibujo();
        for (int i = 0; i < 2; i++)
            cad.PulsarOpcionMenu(216);
        ConfiguracionActual.lecturaConPrisma = 0;
        cad.PulsarOpcionMenu(195);
        ConfiguracionActual.lecturaConPrisma = 1;
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(2, 7, 16), LeeMensaje(2, 10, 37)}));
}

// Without a settings dialog of its own in the driver, the instrument button
// opens the program's options; accepted, the pole box shows the target
// height taken from it, cancelled it stays as typed.
TEST_F(HerramientasLecturaPuntos, TheInstrumentOptionsTakeThePoleHeightFromTheBox)
{
    ProyectoOrientacion proyecto;
    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        d.SetText(IDC_LP_JALON, "2.1");
        d.Click(IDC_LP_EQUIPO);
        EXPECT_EQ(d.Text(IDC_LP_JALON), "2.1");
        EXPECT_DOUBLE_EQ(AlturaPrisma, 2.1);
        d.Click(IDC_LP_EQUIPO);
        EXPECT_EQ(d.Text(IDC_LP_JALON), "2.100");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_CONFIG_EQUIPO, [](DialogDriver& d) { d.Dialog().OnCancel(); });
    dialogos.Expect(IDD_CONFIG_EQUIPO, [](DialogDriver& d) { d.Dialog().OnOK(); });
    LeerPuntos();
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_LEER_PUNTOS, IDD_CONFIG_EQUIPO, IDD_CONFIG_EQUIPO}));
}

// The status polling of a measuring dialog, here following the prism in
// tracking, moves the marker of the open data-collection drawing window after
// each reading, and does it on the interface thread, which alone sets and
// clears that window.
class MarcadorPrueba : public VentanaMarcadorLectura {
public:
    void MoverMarcadorLectura(double distancia, double, double) override
    {
        ++llamadas;
        if (!platform::IsUiThread())
            ++fueraDeInterfaz;
        ultimaDistancia = distancia;
        visible = true;
    }
    void OcultarMarcadorLectura() override
    {
        ++ocultado;
        visible = false;
    }
    std::atomic<bool> visible{false};
    std::atomic<int> llamadas{0};
    std::atomic<int> ocultado{0};
    std::atomic<int> fueraDeInterfaz{0};
    std::atomic<double> ultimaDistancia{0.0};
};

TEST_F(HerramientasLecturaPuntos, TheStatusPollingMovesTheDrawingMarkerOnTheInterfaceThreadOnly)
{
    platform::InstallClock(nullptr);
    ConfiguracionActual.mostrarBarraEstado = 1;
    GuardarConfiguracion(ConfiguracionActual);
    RespuestaDriver seguimiento;
    seguimiento.reales = {20.0, 100.0, 100.0};
    guion.ResponderSiempre("LecturaTracking", seguimiento);
    MarcadorPrueba marcador;
    CDialogoBRENZO dlg(IDD_PUNTO_DESPLAZADO);
    dlg.AnadirBotonAceptar();
    dlg.ActivarEstadoEquipo(IDC_PD_LINEA);
    auto linea = dlg.Linea();
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
        CADLecturaActual = &marcador;
        dlg.IniciarTracking();
        dlg.ReanudarLecturaEstado();
        EXPECT_TRUE(d.WaitUntil([&] { return marcador.llamadas.load() >= 2; }, 5000))
            << ::testing::PrintToString(guion.Entradas());
        CADLecturaActual = nullptr;
        dlg.OnOK();
        d.WaitUntil([&] { return !platform::IsModalRunning(dlg); }, 5000);
    });
    dlg.DoModal();
    EsperarFinLinea(linea);
    const int antes = marcador.llamadas.load();
    platform::ProcessEventsUntil(nullptr, 100);
    EXPECT_EQ(marcador.llamadas.load(), antes) << "nothing reaches a window once it is cleared";
    EXPECT_EQ(marcador.fueraDeInterfaz.load(), 0);
    EXPECT_DOUBLE_EQ(marcador.ultimaDistancia.load(), 20.0);
    EXPECT_EQ(marcador.ocultado.load(), 0) << "the rod was seen at every cycle";
}

// The rod lost by the polling takes the marker off once, after as many
// cycles without it as a stake-out takes to count it lost; seen again, it
// is followed again.
TEST_F(HerramientasLecturaPuntos, TheStatusPollingTakesTheMarkerOffWhenTheRodIsLost)
{
    platform::InstallClock(nullptr);
    ConfiguracionActual.mostrarBarraEstado = 1;
    GuardarConfiguracion(ConfiguracionActual);
    RespuestaDriver sinJalon;
    sinJalon.reales = {0.0, 100.0, 100.0};
    guion.ResponderSiempre("LecturaTracking", sinJalon);
    MarcadorPrueba marcador;
    CDialogoBRENZO dlg(IDD_PUNTO_DESPLAZADO);
    dlg.AnadirBotonAceptar();
    dlg.ActivarEstadoEquipo(IDC_PD_LINEA);
    auto linea = dlg.Linea();
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
        CADLecturaActual = &marcador;
        dlg.IniciarTracking();
        dlg.ReanudarLecturaEstado();
        EXPECT_TRUE(d.WaitUntil([&] { return linea->ciclosSinJalon.load() >= CICLOS_SIN_LECTURA + 2; }, 5000));
        d.WaitUntil([&] { return marcador.ocultado.load() > 0; }, 1000);
        EXPECT_EQ(marcador.ocultado.load(), 1) << "once, however long the rod stays unseen";
        EXPECT_EQ(marcador.llamadas.load(), 0);
        CADLecturaActual = nullptr;
        dlg.OnOK();
        d.WaitUntil([&] { return !platform::IsModalRunning(dlg); }, 5000);
    });
    dlg.DoModal();
    EsperarFinLinea(linea);
}

// A reading taken in the point readings while the drawing window is open:
// the marker the last polled reading put on the rod goes as the reading
// starts, and stays gone when the reading fails, for the measurement and
// the test reading alike; nothing of a failed one is stored.
TEST_F(HerramientasLecturaPuntos, AReadingThatStartsOrFailsTakesTheDrawingMarkerOff)
{
    ProyectoOrientacion proyecto;
    Puntos(proyecto, "14 445130.000 4480220.000 652.500 EJE\n");
    const std::string libretaAntes = proyecto.Libreta();
    MarcadorPrueba marcador;
    struct Caso {
        const char* etiqueta;
        int boton;
        bool buena;
    };
    const Caso casos[] = {
        {"a measurement that fails", IDC_LP_MEDIR, false},
        {"a test reading that fails", IDC_LP_PRUEBA, false},
        {"a measurement that stores its point", IDC_LP_MEDIR, true},
    };
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        CADLecturaActual = &marcador;
        for (const Caso& c : casos) {
            // The polling has the rod in sight.
            marcador.MoverMarcadorLectura(25.0, 120.0, 98.0);
            ASSERT_TRUE(marcador.visible.load()) << c.etiqueta;
            const int ocultadoAntes = marcador.ocultado.load();
            guion.Responder("LecturaCompleta", c.buena ? Lectura(120.0, 98.0, 25.0) : Fallo());
            d.Click(c.boton);
            EXPECT_FALSE(marcador.visible.load()) << c.etiqueta;
            EXPECT_GT(marcador.ocultado.load(), ocultadoAntes) << c.etiqueta;
        }
        CADLecturaActual = nullptr;
        AceptarTitulo(d);
    });
    LeerPuntos();
    const std::string error = LeeMensaje(2, 8, 71);
    EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(::testing::HasSubstr(error), ::testing::HasSubstr(error)));
    EXPECT_EQ(LineasQueEmpiezan(proyecto.Libreta(), "P ").size(), LineasQueEmpiezan(libretaAntes, "P ").size() + 1)
        << "the good one only";
}

} // namespace
} // namespace ostrel::testing
