// End to end: the point readings of the station menu measure a run of coded
// points with the Topcon GTS driver library ET_Pelmar against the instrument
// simulator. The station stands on E1 of the project of tests/fixtures/estacion/
// as its last set-up left it (1.550 m, circle on the azimuths); the crew opens
// a kerb line, continues and closes it, then measures a tree. The field book
// and the points file get their lines byte for byte.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "ProyectoOrientacion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/CarpetasPrograma.h"
#include "compartido/CamposNumericos.h"
#include "compartido/LineasTexto.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/FalloLectura.h"
#include "tests/TestFolders.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {
namespace {

const sim::PuntoPrisma E1 {"E1", 445120.350, 4480210.720, 652.318};
constexpr double ALTURA_APARATO_LECTURA_PUNTOS_SIMULADA = 1.55;
constexpr double ALTURA_JALON_LECTURA_PUNTOS_SIMULADA = 1.8;
constexpr double GON_LECTURA_PUNTOS_SIMULADA = M_PI / 200.0;

// The kerb and the tree, prisms on a 1.800 m pole.
const sim::PuntoPrisma PRISMAS[] = {
    {"K1", 445150.125, 4480260.480, 653.912 + ALTURA_JALON_LECTURA_PUNTOS_SIMULADA},
    {"K2", 445171.804, 4480244.067, 653.540 + ALTURA_JALON_LECTURA_PUNTOS_SIMULADA},
    {"K3", 445180.377, 4480212.931, 652.877 + ALTURA_JALON_LECTURA_PUNTOS_SIMULADA},
    {"T1", 445101.660, 4480231.250, 651.905 + ALTURA_JALON_LECTURA_PUNTOS_SIMULADA},
};

// What the instrument shows towards a prism, at its resolution (0.1 mgon, mm).
struct Esperada {
    double h, v, d;
};

Esperada LecturaEsperada(const sim::PuntoPrisma& p)
{
    const double dx = p.x - E1.x, dy = p.y - E1.y, dz = p.z - (E1.z + ALTURA_APARATO_LECTURA_PUNTOS_SIMULADA);
    double az = std::atan2(dx, dy) / GON_LECTURA_PUNTOS_SIMULADA;
    if (az < 0)
        az += 400.0;
    const double plano = std::hypot(dx, dy);
    const double cenital = 100.0 - std::atan2(dz, plano) / GON_LECTURA_PUNTOS_SIMULADA;
    return {std::round(az * 1e4) / 1e4, std::round(cenital * 1e4) / 1e4, std::round(plano * 1e3) / 1e3};
}

std::string LineaLibreta(int numero, const sim::PuntoPrisma& p, const char* codigo)
{
    const Esperada e = LecturaEsperada(p);
    return FormatearTexto("P %d %0.4lf %0.4lf %0.3lf %0.3lf %s\n", numero, e.h, e.v, e.d, ALTURA_JALON_LECTURA_PUNTOS_SIMULADA, codigo);
}

// The point the readings give: polar from E1 on the rounded readings, the
// distance `mas` metres longer for an offset.
std::string LineaPuntos(const std::string& nombre, const sim::PuntoPrisma& p, const char* codigo, double mas = 0.0)
{
    const Esperada e = LecturaEsperada(p);
    const double d = e.d + mas;
    const double x = E1.x + d * std::sin(e.h * GON_LECTURA_PUNTOS_SIMULADA);
    const double y = E1.y + d * std::cos(e.h * GON_LECTURA_PUNTOS_SIMULADA);
    const double z = E1.z + ALTURA_APARATO_LECTURA_PUNTOS_SIMULADA + d / std::tan(e.v * GON_LECTURA_PUNTOS_SIMULADA) - ALTURA_JALON_LECTURA_PUNTOS_SIMULADA;
    return FormatearTexto("%s %0.3lf %0.3lf %0.3lf %s \n", nombre.c_str(), x, y, z, codigo);
}

std::string LineaPuntos(int numero, const sim::PuntoPrisma& p, const char* codigo)
{
    return LineaPuntos(std::to_string(numero), p, codigo);
}

class LecturaPuntosSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (ostrel::testing::SourceFolder() + "/resources/Msl/es/").c_str());
        Arrancar(E1, ALTURA_APARATO_LECTURA_PUNTOS_SIMULADA, 0.0);
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().sitio.assign(std::begin(PRISMAS), std::end(PRISMAS));
        }
        ConfiguracionActual.mostrarCoordAbsolutas = 1;
        GuardarConfiguracion(ConfiguracionActual);
        // The station as the project's last set-up left it.
        EstacionarYOrientarConLibreta({"E1", Punto3D{E1.x, E1.y, E1.z}, ALTURA_APARATO_LECTURA_PUNTOS_SIMULADA,
                                       ALTURA_JALON_LECTURA_PUNTOS_SIMULADA});
    }

    void Apuntar(int i)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(PRISMAS[i]);
    }

    // The project's points file, obra.pun, holding `contenido`.
    static void PuntosDelProyecto(ProyectoOrientacion& proyecto, const std::string& contenido)
    {
        proyecto.puntos = proyecto.carpeta + "obra.pun";
        platform::ReplaceFileContents(proyecto.puntos, contenido);
        AsignarRutaProyecto(proyecto.puntos.c_str(), TIPO_PUNTOS);
    }
};

TEST_F(LecturaPuntosSimulada, ACrewMeasuresAKerbLineAndATreeIntoTheFieldBookAndThePointsFile)
{
    ProyectoOrientacion proyecto;
    const std::string puntosAntes = "1 445130.000 4480220.000 652.500 BORDE\n2 445140.000 4480230.000 652.600 EJE\n";
    PuntosDelProyecto(proyecto, puntosAntes);

    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [this](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "3") << "after the points file's 2 and the field book's 2";
        EXPECT_EQ(d.Text(IDC_LP_BASE), "E1");
        EXPECT_EQ(d.Text(IDC_LP_JALON), "1.800");
        d.SaveScreen("lectura_puntos_inicio");

        // K1 opens the kerb line.
        d.SetText(IDC_CSC_CODIGOS, "BORDE");
        d.Select(IDC_CSC_SUFIJO, std::string(LeeMensaje(0, 10, 27)));
        EXPECT_EQ(d.Text(IDC_CSC_CODIGOS), "BORDE I");
        Apuntar(0);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "4");
        EXPECT_EQ(d.Text(IDC_CSC_CODIGOS), "BORDE") << "the line goes on";
        EXPECT_EQ(d.Text(IDC_CSC_SUFIJO), LeeMensaje(0, 1, 15));
        d.SaveScreen("lectura_puntos_linea_abierta");

        // K2 continues it, K3 closes it.
        Apuntar(1);
        d.Click(IDC_LP_MEDIR);
        d.Select(IDC_CSC_SUFIJO, std::string(LeeMensaje(0, 10, 28)));
        EXPECT_EQ(d.Text(IDC_CSC_CODIGOS), "BORDE F");
        Apuntar(2);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_CSC_CODIGOS), "BORDE I") << "ready to open the next kerb";

        // A tree, a point code.
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        EXPECT_EQ(d.Items(IDC_CSC_SUFIJO).size(), 5u) << "a typed code offers every suffix";
        Apuntar(3);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "7");
        const Esperada t = LecturaEsperada(PRISMAS[3]);
        EXPECT_EQ(d.Text(IDC_LP_H), FormatearTexto("%0.4lf", t.h));
        d.SaveScreen("lectura_puntos_arbol");
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);

    EXPECT_EQ(proyecto.LineasNuevasLibreta(),
              LineaLibreta(3, PRISMAS[0], "BORDE I") + LineaLibreta(4, PRISMAS[1], "BORDE") +
                  LineaLibreta(5, PRISMAS[2], "BORDE F") + LineaLibreta(6, PRISMAS[3], "ARBOL"));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos),
              puntosAntes + LineaPuntos(3, PRISMAS[0], "BORDE I") + LineaPuntos(4, PRISMAS[1], "BORDE") +
                  LineaPuntos(5, PRISMAS[2], "BORDE F") + LineaPuntos(6, PRISMAS[3], "ARBOL"));
}

// A number the points file holds already: the question is asked with No as
// its default, and No records nothing, so no second point of the name
// shadows the first.
TEST_F(LecturaPuntosSimulada, ARepeatedNumberIsRecordedOnlyAtTheCrewsWord)
{
    ProyectoOrientacion proyecto;
    const std::string puntosAntes = "1 445130.000 4480220.000 652.500 BORDE\n";
    PuntosDelProyecto(proyecto, puntosAntes);
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [this](DialogDriver& d) {
        RecordarLinea(d);
        d.SetText(IDC_LP_NUMERO, "1");
        Apuntar(0);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "1") << "the number stays for the crew to change";
        AceptarTitulo(d);
    });
    cuadros.answers = {IDNO};
    LeerPuntos();
    ASSERT_EQ(cuadros.Texts(), std::vector<std::string>{"Punto repetido. ¿Continuar?"});
    EXPECT_EQ(cuadros.DefaultAnswer(0), IDNO);
    EXPECT_EQ(proyecto.LineasNuevasLibreta(), "");
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes);
}

// The last point number is still proposed and stored; then none is left:
// the number field is emptied, the crew told, and a reading with the field
// empty records nothing. Opened again, the field starts empty, told.
TEST_F(LecturaPuntosSimulada, PastTheLastPointNumberTheCrewTypesTheNumber)
{
    ProyectoOrientacion proyecto;
    const std::string puntosAntes = "2147483645 445130.000 4480220.000 652.500 BORDE\n"
                                    "9223372036854775806 445140.000 4480230.000 652.600 EJE\n";
    PuntosDelProyecto(proyecto, puntosAntes);
    const std::string aviso = FormatearMensaje(0, 4, 262, NUMERO_PUNTO_MAXIMO);
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "2147483646");
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        Apuntar(3);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "") << "no number past the last one";
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{aviso});
        d.SaveScreen("lectura_puntos_sin_numeros");
        Apuntar(0);
        d.Click(IDC_LP_MEDIR);
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{aviso, "Debe introducir un valor"}));
    EXPECT_EQ(proyecto.LineasNuevasLibreta(), LineaLibreta(2147483646, PRISMAS[3], "ARBOL"));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes + LineaPuntos(2147483646, PRISMAS[3], "ARBOL"));

    cuadros.shown.clear();
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "");
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{aviso}) << "told at opening";
    const MessageBoxPicture cuadro =
        DrawMessageBox(aviso, "Ostrel", MB_OK | MB_ICONHAND, ScreensFolder() + "lectura_puntos_sin_numeros_aviso.png", 2);
    EXPECT_TRUE(cuadro.saved);
    EXPECT_FALSE(cuadro.textCut);
}

// A points file or field book that cannot be read when the readings open
// may hold any number: none is proposed (the opening names the file), so
// only a number the crew types is recorded, and after it none is proposed
// either. The menu's check already refuses a field book whose last set-up
// cannot be read; here the book fails only after it, so the dialog opens
// as the menu opens it once the check has passed.
TEST_F(LecturaPuntosSimulada, FromAPointsFileOrFieldBookThatCannotBeReadNoNumberIsProposed)
{
    std::string sesenta, libretaSesenta;
    for (int i = 1; i <= 60; ++i) {
        sesenta += std::to_string(i) + " 445130.000 4480220.000 652.500 BORDE\n";
        libretaSesenta += "P " + std::to_string(i) + " 120.5521 98.4410 35.120 1.800 BORDE\n";
    }
    const struct {
        const char* por;
        std::string puntos, masLibreta;
        bool fallaLibreta;  // else the points file fails
    } casos[] = {
        {"the points file", sesenta, "", false},
        {"the field book", "1 445130.000 4480220.000 652.500 BORDE\n", libretaSesenta, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        ProyectoOrientacion proyecto;
        PuntosDelProyecto(proyecto, c.puntos);
        platform::ReplaceFileContents(proyecto.libreta, proyecto.Libreta() + c.masLibreta);
        const std::string libretaAntes = proyecto.Libreta();
        const std::string falla = c.fallaLibreta ? proyecto.libreta : proyecto.puntos;
        auto fallo = std::make_unique<FalloLectura>(falla);
        dialogos.SetTimeout(30000);
        dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
            fallo.reset();  // the disk answers again; what was read stays as read
            EXPECT_EQ(d.Text(IDC_LP_NUMERO), "");
            d.SetText(IDC_CSC_CODIGOS, "ARBOL");
            Apuntar(3);
            d.Click(IDC_LP_MEDIR);
            EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), c.puntos) << "no number, nothing recorded";
            EXPECT_EQ(proyecto.Libreta(), libretaAntes);
            d.SetText(IDC_LP_NUMERO, "70");
            d.Click(IDC_LP_MEDIR);
            EXPECT_EQ(d.Text(IDC_LP_NUMERO), "") << "none proposed after it";
            AceptarTitulo(d);
        });
        if (c.fallaLibreta) {
            CLeaLeerPtDlg lectura;
            std::snprintf(lectura.rutaLevantamiento, sizeof lectura.rutaLevantamiento, "%s", proyecto.libreta.c_str());
            lectura.DoModal();
        } else {
            LeerPuntos();
        }
        fallo.reset();
        EXPECT_EQ(cuadros.Texts(),
                  (std::vector<std::string>{FormatearMensaje(2, 8, 113, falla.c_str()), "Debe introducir un valor"}));
        EXPECT_EQ(proyecto.Libreta(), libretaAntes + LineaLibreta(70, PRISMAS[3], "ARBOL"));
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), c.puntos + LineaPuntos(70, PRISMAS[3], "ARBOL"));
    }
}

// A code so long that the reading's lines would pass what a reader takes:
// the reading is refused before either file gets it, and the number stays.
// The accept adds nothing; opened again, the readings go on from that number,
// and the number of the reading stored then is asked about before it is used
// again.
TEST_F(LecturaPuntosSimulada, AReadingTheFilesCannotKeepLeavesNoRecordBehind)
{
    ProyectoOrientacion proyecto;
    const std::string puntosAntes = "1 445130.000 4480220.000 652.500 BORDE\n";
    PuntosDelProyecto(proyecto, puntosAntes);
    const std::string libretaAntes = proyecto.Libreta();
    const std::string largo = "POZO" + std::string(251, 'A');
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, largo);
        Apuntar(3);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "3") << "nothing stored";
        AceptarTitulo(d);
    });
    LeerPuntos();
    // The code's room is what the line leaves of a reader's piece.
    const int cabe = LONGITUD_MAXIMA_LINEA_REGISTRO - static_cast<int>(LineaLibreta(3, PRISMAS[3], "").size() - 1);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 152, "3", cabe)});
    EXPECT_EQ(proyecto.Libreta(), libretaAntes);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes);

    cuadros.shown.clear();
    cuadros.answers = {IDNO};
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "3");
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        Apuntar(3);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "4");
        d.SetText(IDC_LP_NUMERO, "3");
        Apuntar(0);
        d.Click(IDC_LP_MEDIR);
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{"Punto repetido. ¿Continuar?"});
    EXPECT_EQ(proyecto.LineasNuevasLibreta(), LineaLibreta(3, PRISMAS[3], "ARBOL"));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes + LineaPuntos(3, PRISMAS[3], "ARBOL"));
}

// Lines of the two files that their readers pass over still name points: a
// field-book point line too long to be read, one that does not parse, and a
// points line too long. The number proposed goes past them, each of them
// typed is asked about, and the accept leaves each line once, as it was.
TEST_F(LecturaPuntosSimulada, PointsOnLinesTheReadersPassOverAreNotNumberedAgain)
{
    ProyectoOrientacion proyecto;
    const std::string largo(251, 'A');
    const std::string libreta =
        proyecto.Libreta() + "P 7 100.0004 102.9290 49.997 1.800 POZO" + largo + "\nP 8 abc 102.9290 49.997 1.800 X\n";
    platform::ReplaceFileContents(proyecto.libreta, libreta);
    const std::string puntos = "1 445130.000 4480220.000 652.500 BORDE\n9 445131.000 4480221.000 652.500 " + largo + "\n";
    PuntosDelProyecto(proyecto, puntos);
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "10");
        for (const char* numero : {"7", "8", "9"}) {
            d.SetText(IDC_LP_NUMERO, numero);
            Apuntar(3);
            d.Click(IDC_LP_MEDIR);
        }
        AceptarTitulo(d);
    });
    cuadros.answers = {IDNO, IDNO, IDNO};
    LeerPuntos();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>(3, "Punto repetido. ¿Continuar?"));
    EXPECT_EQ(proyecto.Libreta(), libreta);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntos);
}

// The points file refuses the point on the disk: the reading's line is
// taken out of the field book again, so neither file keeps the reading and
// the number stays. When the field book cannot be written back either, it
// keeps the reading alone, the number goes on, and the crew is told so.
TEST_F(LecturaPuntosSimulada, APointTheDiskRefusesTakesItsReadingOutOfTheFieldBook)
{
    static std::string puntosFallidos, libretaFallida;
    const struct {
        const char* porque;
        bool libretaTambien;
    } casos[] = {
        {"the field book is written back without the reading", false},
        {"the field book cannot be written back and keeps it", true},
    };
    for (const auto& c : casos) {
        ProyectoOrientacion proyecto;
        const std::string puntosAntes = "1 445130.000 4480220.000 652.500 BORDE\n";
        PuntosDelProyecto(proyecto, puntosAntes);
        puntosFallidos = proyecto.puntos;
        libretaFallida = c.libretaTambien ? proyecto.libreta : std::string();
        platform::SetFileFaultHook([](const char* paso, const std::string& ruta) {
            const std::string p = paso;
            return !(ruta == puntosFallidos && p == "append") && !(ruta == libretaFallida && p == "rename");
        });
        dialogos.SetTimeout(30000);
        dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
            d.SetText(IDC_CSC_CODIGOS, "ARBOL");
            Apuntar(3);
            d.Click(IDC_LP_MEDIR);
            EXPECT_EQ(d.Text(IDC_LP_NUMERO), c.libretaTambien ? "4" : "3") << c.porque;
            platform::SetFileFaultHook(nullptr);
            d.Dialog().OnCancel();
        });
        cuadros.shown.clear();
        LeerPuntos();
        platform::SetFileFaultHook(nullptr);
        std::vector<std::string> avisos{LeeMensaje(0, 5, 58)};
        if (c.libretaTambien) {
            avisos.push_back(FormatearMensaje(2, 8, 110, proyecto.libreta));
            avisos.push_back(LeeMensaje(2, 6, 89));
        }
        EXPECT_EQ(cuadros.Texts(), avisos) << c.porque;
        EXPECT_EQ(proyecto.LineasNuevasLibreta(), c.libretaTambien ? LineaLibreta(3, PRISMAS[3], "ARBOL") : "")
            << c.porque;
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes) << c.porque;
    }
}

// A field book and a points file the disk takes no writes to (read-only):
// the readings closed by either button with nothing measured, or after a
// reading the field book refused, leave both files alone and show nothing
// more than that refusal.
TEST_F(LecturaPuntosSimulada, FilesThatTakeNoWritesAreLeftAloneWhenTheReadingsHoldNothingNew)
{
    static std::string libretaFija, puntosFijos;
    const struct {
        const char* caso;
        bool aceptar;
        bool medir;
    } casos[] = {
        {"accepted with nothing measured", true, false},
        {"left by the back button", false, false},
        {"accepted after a refused reading", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ProyectoOrientacion proyecto;
        const std::string puntosAntes = "1 445130.000 4480220.000 652.500 BORDE\n";
        PuntosDelProyecto(proyecto, puntosAntes);
        const std::string libretaAntes = proyecto.Libreta();
        libretaFija = proyecto.libreta;
        puntosFijos = proyecto.puntos;
        platform::SetFileFaultHook([](const char* paso, const std::string& ruta) {
            return std::string(paso) == "read" || (ruta != libretaFija && ruta != puntosFijos);
        });
        dialogos.SetTimeout(30000);
        dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
            if (c.medir) {
                d.SetText(IDC_CSC_CODIGOS, "ARBOL");
                Apuntar(3);
                d.Click(IDC_LP_MEDIR);
                EXPECT_EQ(d.Text(IDC_LP_NUMERO), "3") << "nothing stored";
            }
            if (c.aceptar)
                AceptarTitulo(d);
            else
                d.Dialog().OnCancel();
        });
        cuadros.shown.clear();
        LeerPuntos();
        platform::SetFileFaultHook(nullptr);
        EXPECT_EQ(cuadros.Texts(), c.medir ? std::vector<std::string>{LeeMensaje(2, 6, 87)} : std::vector<std::string>{});
        EXPECT_EQ(proyecto.Libreta(), libretaAntes);
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntosAntes);
    }
}

// The points editor opened from the readings on the last point: a point
// corrected and left by a move, then the editor cancelled; the readings'
// accept, which writes its points back, keeps the correction. The field
// book's editor opens on its last record.
TEST_F(LecturaPuntosSimulada, PointsAndFieldBookEditedFromTheReadings)
{
    ProyectoOrientacion proyecto;
    PuntosDelProyecto(proyecto, "1 10.000 20.000 30.000 BORDE\n2 11.000 21.000 31.000 EJE\n");
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [](DialogDriver& d) {
        d.Click(IDC_LP_EDITAR_PUNTOS);
        d.Click(IDC_LP_EDITAR_LECTURA);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDITAR_PUNTO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EP_NOMBRE), "2");
        d.SetText(IDC_EP_Z, "31.500");
        d.Click(IDC_EP_ANTERIOR);
        CancelarTitulo(d);
    });
    dialogos.Expect(IDD_EDITAR_LEV, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_EL_SIGUIENTE)) << "on the last record";
        CancelarTitulo(d);
    });
    LeerPuntos();
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos),
              "1 10.000 20.000 30.000 BORDE\n2 11.000 21.000 31.500 EJE \n");
}

// The running longitudinal profile: the readings are coded with the name of
// the project's profile file, and each one's chainage (the plan distance
// walked from the profile's first point) and height go into that file in
// chainage order. The profile goes on from the points already coded with it.
TEST_F(LecturaPuntosSimulada, ProfileModeCodesThePointsAndInsertsThemIntoTheProfile)
{
    ProyectoOrientacion proyecto;
    const Punto3D primero{445130.0, 4480220.0, 652.5};
    PuntosDelProyecto(proyecto, "1 445130.000 4480220.000 652.500 PERFIL1\n");
    const std::string perfil = proyecto.carpeta + "perfil1.lon";
    platform::ReplaceFileContents(perfil, "0.000 652.500 perfil1\n500.000 640.000 FIN\n");
    AsignarRutaProyecto(perfil.c_str(), TIPO_LONGITUDINAL);

    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [this](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        for (int i : {0, 1}) {
            Apuntar(i);
            d.Click(IDC_LP_MEDIR);
        }
        AceptarTitulo(d);
    });
    CLeaLeerPtDlg lectura;
    std::snprintf(lectura.rutaLevantamiento, sizeof lectura.rutaLevantamiento, "%s", proyecto.libreta.c_str());
    lectura.modoPerfil = 1;
    lectura.DoModal();
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);

    // Where the two readings put their points, as the points file has them.
    double x[2], y[2], z[2];
    for (int i : {0, 1}) {
        const Esperada e = LecturaEsperada(PRISMAS[i]);
        x[i] = E1.x + e.d * std::sin(e.h * GON_LECTURA_PUNTOS_SIMULADA);
        y[i] = E1.y + e.d * std::cos(e.h * GON_LECTURA_PUNTOS_SIMULADA);
        z[i] = E1.z + ALTURA_APARATO_LECTURA_PUNTOS_SIMULADA + e.d / std::tan(e.v * GON_LECTURA_PUNTOS_SIMULADA) -
               ALTURA_JALON_LECTURA_PUNTOS_SIMULADA;
    }
    const double pk1 = std::hypot(x[0] - primero.x, y[0] - primero.y);
    const double pk2 = pk1 + std::hypot(x[1] - x[0], y[1] - y[0]);
    EXPECT_EQ(ProyectoPrueba::Leer(perfil), "0.000 652.500 perfil1\n" + FormatearTexto("%0.3lf %0.3lf perfil1\n", pk1, z[0]) +
                                                FormatearTexto("%0.3lf %0.3lf perfil1\n", pk2, z[1]) +
                                                "500.000 640.000 FIN\n");
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), "1 445130.000 4480220.000 652.500 PERFIL1\n" +
                                                         LineaPuntos(3, PRISMAS[0], "perfil1") +
                                                         LineaPuntos(4, PRISMAS[1], "perfil1"));
    EXPECT_EQ(proyecto.LineasNuevasLibreta(), LineaLibreta(3, PRISMAS[0], "ARBOL") + LineaLibreta(4, PRISMAS[1], "ARBOL"))
        << "the field book keeps the code typed";
}

// Without a profile file the crew is told at once, and no profile file is
// made up from the readings.
TEST_F(LecturaPuntosSimulada, ProfileModeWithoutAProfileFileSaysSo)
{
    ProyectoOrientacion proyecto;
    PuntosDelProyecto(proyecto, "");
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [this](DialogDriver& d) {
        Apuntar(0);
        d.Click(IDC_LP_MEDIR);
        AceptarTitulo(d);
    });
    CLeaLeerPtDlg lectura;
    std::snprintf(lectura.rutaLevantamiento, sizeof lectura.rutaLevantamiento, "%s", proyecto.libreta.c_str());
    lectura.modoPerfil = 1;
    lectura.DoModal();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 6, 82)});
    EXPECT_TRUE(platform::ListFolder(proyecto.carpeta, "*.lon").empty());
}

// Another program appends a reading to the field book and a point to the
// points file while the readings are open. The crew's own readings are in
// the files already: a dialog that holds nothing more leaves both files as
// they are, unasked. One that holds more (point 1 measured again in place
// of the older one, point 3 replaced by its offset, the other program's
// line written between the two, so that the offset could not take its
// reading's line and was appended) asks at the accept, file by file,
// whether to keep that change: Yes leaves the file as it is, the crew's own
// readings already in it; No rewrites it from the dialog.
TEST_F(LecturaPuntosSimulada, AFileChangedFromOutsideIsRewrittenOnlyWhenTheCrewSaysSo)
{
    const std::string lecturaDeFuera = "P 51 100.0000 100.0000 10.000 1.800 FUERA\n";
    const std::string puntoDeFuera = "51 445200.000 4480300.000 660.000 FUERA\n";
    constexpr double DESPLAZAMIENTO = 0.5;
    const struct {
        const char* caso;
        bool masEnMemoria;
        bool conservar;
    } casos[] = {
        {"nothing more in memory: kept unasked", false, true},
        {"kept", true, true},
        {"rewritten", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ProyectoOrientacion proyecto;
        const std::string puntosAntes = "1 445130.000 4480220.000 652.500 BORDE\n";
        PuntosDelProyecto(proyecto, puntosAntes);
        dialogos.SetTimeout(30000);
        dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
            d.SetText(IDC_CSC_CODIGOS, "ARBOL");
            Apuntar(3);
            if (c.masEnMemoria) {
                d.SetText(IDC_LP_NUMERO, "1");
                d.Click(IDC_LP_MEDIR);
                d.SetText(IDC_LP_NUMERO, "3");
                d.Click(IDC_LP_DESPLAZADO);
            } else {
                d.Click(IDC_LP_MEDIR);
            }
            if (!c.masEnMemoria)
                platform::AppendFileContents(proyecto.libreta, lecturaDeFuera);
            platform::AppendFileContents(proyecto.puntos, puntoDeFuera);
            AceptarTitulo(d);
        });
        if (c.masEnMemoria)
            dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
                platform::AppendFileContents(proyecto.libreta, lecturaDeFuera);
                d.SetText(IDC_PD_DISTANCIA, FormatearTexto("%0.3lf", DESPLAZAMIENTO));
                AceptarTitulo(d);
            });
        cuadros.shown.clear();
        const int guardar = c.conservar ? IDYES : IDNO;
        cuadros.answers = {IDYES, IDNO, guardar, guardar};
        if (!c.masEnMemoria)
            cuadros.answers.clear();
        LeerPuntos();

        std::vector<std::string> avisos;
        if (c.masEnMemoria)
            avisos = {"Punto repetido. ¿Continuar?", "¿Desea cambiar el número del punto?",
                      FormatearMensaje(2, 8, 210, proyecto.libreta), FormatearMensaje(2, 8, 210, proyecto.puntos)};
        EXPECT_EQ(cuadros.Texts(), avisos);
        if (!c.masEnMemoria) {
            EXPECT_EQ(proyecto.LineasNuevasLibreta(), LineaLibreta(3, PRISMAS[3], "ARBOL") + lecturaDeFuera);
            EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos),
                      puntosAntes + LineaPuntos(3, PRISMAS[3], "ARBOL") + puntoDeFuera);
            continue;
        }
        // The offset reading: the same angles, half a metre further.
        const Esperada e = LecturaEsperada(PRISMAS[3]);
        const std::string desplazada = FormatearTexto("P 3 %0.4lf %0.4lf %0.3lf %0.3lf ARBOL\n", e.h, e.v,
                                                      e.d + DESPLAZAMIENTO, ALTURA_JALON_LECTURA_PUNTOS_SIMULADA);
        const std::string primera = LineaLibreta(1, PRISMAS[3], "ARBOL");
        const std::string tercera = LineaLibreta(3, PRISMAS[3], "ARBOL");
        EXPECT_EQ(proyecto.LineasNuevasLibreta(),
                  c.conservar ? primera + tercera + lecturaDeFuera + desplazada : primera + desplazada);
        const std::string propios = LineaPuntos(1, PRISMAS[3], "ARBOL") + LineaPuntos(3, PRISMAS[3], "ARBOL") +
                                    LineaPuntos("3D", PRISMAS[3], "P.Desplazado", DESPLAZAMIENTO);
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos),
                  c.conservar ? puntosAntes + propios + puntoDeFuera : propios);
    }
}

} // namespace
} // namespace ostrel::testing
