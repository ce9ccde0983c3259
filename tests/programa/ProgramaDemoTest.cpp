// The real program from the program folder that scripts/run lays out, as a
// crew uses it: the instrument simulator plays the Topcon GTS-230N on a
// pseudo-terminal that ports.ini maps to COM1, set up on the demo's base B1
// with its circle as the demo's orientation left it, and a rod held on the
// demo's point 2. The unmodified Ostrel runs with the scripted user
// (GuionUsuario.cpp) preloaded, which opens the demo, stakes out point 2
// (reached with the map's "next target" option) and records it, and leaves. The staked point must be in the project's files
// where the rod stood, the program must end with status 0 and nothing it or
// the simulator started may be left running. Every wait has a time-out, so a
// hang fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CInicioDlg.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/menus/CMenuInicioDlg.h"
#include "cad/COpcionMenu.h"
#include "common/CJalonDlg.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CProyectoDlg.h"
#include "platform/testing/TestEnvironment.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/TestFolders.h"
#include "tests/programa/ControlesPrograma.h"

extern char** environ;

// The scripted user's numbers are the program's.
static_assert(programa::DLG_INICIO == IDD_INICIO);
static_assert(programa::DLG_PROYECTO == IDD_PROYECTO && programa::PRO_ULTIMO == IDC_PRO_ULTIMO &&
              programa::PRO_RUTA_ULTIMO == IDC_PRO_RUTA_ULTIMO);
static_assert(programa::DLG_MENU_INICIO == IDD_MENU_INICIO);
static_assert(programa::DLG_REP_PUNTOS_ENTRADA == IDD_REP_PUNTOS_ENTRADA &&
              programa::RE_INTERVALO == IDC_RE_INTERVALO && programa::RE_PRIMERO == IDC_RE_PRIMERO &&
              programa::RE_ULTIMO == IDC_RE_ULTIMO && programa::RE_INTERVALO_TEXTO == IDC_RE_INTERVALO_TEXTO);
static_assert(programa::DLG_REPLANTEO_PUNTOS == IDD_REPLANTEO_PUNTOS && programa::RP_MEDIR == IDC_RP_MEDIR &&
              programa::RP_GRABAR == IDC_RP_GRABAR && programa::RP_NOMBRE == IDC_RP_NOMBRE &&
              programa::RP_GUIA == IDC_RP_GUIA);
static_assert(programa::MAPA_X == CAD_RP_X && programa::MAPA_Y == CAD_RP_Y &&
              programa::LADO_OPCION == LADO_OPCION_MENU &&
              (programa::OPCION_SIGUIENTE + 1) * programa::LADO_OPCION <= CAD_RP_ANCHO);
static_assert(programa::DLG_LEYENDO == IDD_LEYENDO);
static_assert(programa::DLG_JALON == IDD_JALON && programa::JA_ALTURA == IDC_JA_ALTURA);
static_assert(programa::DLG_DATO == IDD_DATO && programa::DATO_VALOR == IDC_DATO_VALOR);
static_assert(programa::ALTO_BARRA_TITULO == AltoBarraTitulo);

namespace ostrel::testing {
namespace {

using Reloj = std::chrono::steady_clock;

// The demo's station B1, its instrument height and orientation correction
// (the field book's last set-up), and the design point 2 with the rod's
// prism height (its last base file).
constexpr double B1_X = 356188.089, B1_Y = 4613523.557, B1_Z = 714.750;
constexpr double ALTURA_APARATO = 1.552;
constexpr double CORRECCION = 55.0869;
constexpr double P2_X = 356191.682, P2_Y = 4613466.606, P2_Z = 712.830;
constexpr double ALTURA_PRISMA = 1.8;
// The simulator's noise is 2 mm in distance and 0.3 mgon in angle.
constexpr double TOLERANCIA = 0.010;
constexpr double GON = M_PI / 200.0;

// What a run may take at most, for a loaded machine or the sanitized build;
// a normal run takes a few seconds.
constexpr auto ESPERA_PROGRAMA = std::chrono::seconds(150);
constexpr auto ESPERA_PROCESO = std::chrono::seconds(20);

std::string Leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Escribir(const std::string& ruta, const std::string& texto)
{
    std::ofstream(ruta, std::ios::binary) << texto;
}

std::vector<std::string> Campos(const std::string& linea, char separador)
{
    std::vector<std::string> campos;
    std::string campo;
    std::istringstream s(linea);
    while (std::getline(s, campo, separador))
        if (!campo.empty() || separador == '\t')
            campos.push_back(campo);
    return campos;
}

std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::string linea;
    std::istringstream s(texto);
    while (std::getline(s, linea))
        if (!linea.empty())
            lineas.push_back(linea);
    return lineas;
}

// A program started in a process group of its own, in `carpeta`, with
// `entorno` over this process's environment; its standard output comes back
// through a pipe when asked for.
class Proceso {
public:
    Proceso(const std::vector<std::string>& argumentos, const std::string& carpeta,
            const std::map<std::string, std::string>& entorno, bool conSalida)
    {
        std::vector<std::string> variables;
        for (char** e = environ; *e; ++e) {
            const std::string v(*e);
            if (!entorno.count(v.substr(0, v.find('='))))
                variables.push_back(v);
        }
        for (const auto& [nombre, valor] : entorno)
            variables.push_back(nombre + "=" + valor);
        std::vector<char*> argv, envp;
        for (const std::string& a : argumentos)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& v : variables)
            envp.push_back(const_cast<char*>(v.c_str()));
        envp.push_back(nullptr);
        int tubo[2] = {-1, -1};
        if (conSalida && ::pipe2(tubo, O_CLOEXEC) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            if (conSalida)
                ::dup2(tubo[1], 1);
            if (!carpeta.empty() && ::chdir(carpeta.c_str()) != 0)
                ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        // Both sides set the group, so that it exists whichever runs first.
        if (pid > 0)
            ::setpgid(pid, pid);
        if (conSalida) {
            ::close(tubo[1]);
            salida = tubo[0];
        }
    }
    ~Proceso()
    {
        if (pid > 0) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (salida >= 0)
            ::close(salida);
    }
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    // The first line of output, without its end; empty when none came in time.
    std::string PrimeraLinea(std::chrono::milliseconds espera)
    {
        std::string linea;
        const auto fin = Reloj::now() + espera;
        char c;
        while (salida >= 0 && Reloj::now() < fin) {
            pollfd p{salida, POLLIN, 0};
            const int ms = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(fin - Reloj::now()).count());
            if (::poll(&p, 1, std::max(ms, 1)) <= 0)
                continue;
            if (::read(salida, &c, 1) != 1 || c == '\n')
                break;
            linea += c;
        }
        return linea;
    }

    // Waits for the program to end; false when it did not within `espera`,
    // and then its whole group is killed.
    bool Esperar(std::chrono::seconds espera, int* estado)
    {
        const auto fin = Reloj::now() + espera;
        while (pid > 0) {
            const pid_t r = ::waitpid(pid, estado, WNOHANG);
            if (r == pid) {
                grupo = pid;
                pid = -1;
                return true;
            }
            if (r < 0 || Reloj::now() >= fin)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (pid > 0) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            grupo = pid;
            pid = -1;
        }
        return false;
    }

    void Senal(int senal)
    {
        if (pid > 0)
            ::kill(pid, senal);
    }

    // True once the program has ended and no process of its group is left.
    bool GrupoVacio() const
    {
        if (grupo <= 0)
            return false;
        for (int i = 0; i < 100; ++i) {
            if (::kill(-grupo, 0) != 0 && errno == ESRCH)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    bool Iniciado() const { return pid > 0; }

private:
    pid_t pid = -1;
    pid_t grupo = -1;
    int salida = -1;
};

// The build folder: the one holding the program folder bin/.
std::string CarpetaCompilacion()
{
    const std::string bin = BuiltProgramFolder();
    return bin.substr(0, bin.find_last_of('/'));
}

// The point reduced from the station as the field book keeps it: circle
// reading and zenith angle in gon, horizontal distance.
void Reducir(double hz, double v, double d, double* x, double* y, double* z)
{
    const double az = (hz + CORRECCION) * GON;
    *x = B1_X + d * std::sin(az);
    *y = B1_Y + d * std::cos(az);
    *z = B1_Z + ALTURA_APARATO + d / std::tan(v * GON) - ALTURA_PRISMA;
}

TEST(ProgramaDemo, APointOfTheDemoIsStakedOutRecordedAndTheProgramEndsCleanly)
{
    const std::string carpeta = PrivateFolder();
    const std::string programa = carpeta + "programa";
    const std::string compilacion = CarpetaCompilacion();

    // The program folder, laid out as scripts/run does.
    {
        Proceso preparar({"/bin/bash", SourceFolder() + "/scripts/run", "--preparar", programa}, "",
                         {{"BUILD_DIR", compilacion}}, false);
        int estado = -1;
        ASSERT_TRUE(preparar.Esperar(std::chrono::seconds(60), &estado)) << "laying out the program folder hung";
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "scripts/run --preparar failed";
    }
    const std::string demo = programa + "/demo/";
    const std::string resultadosAntes = Leer(demo + "demo.res");
    const std::string libretaAntes = Leer(demo + "demo.lea");
    ASSERT_FALSE(resultadosAntes.empty());
    ASSERT_FALSE(libretaAntes.empty());

    // The instrument on B1, its circle reading azimuth - correction, the rod on point 2.
    const std::string jalon = carpeta + "jalon.txt";
    char texto[256];
    std::snprintf(texto, sizeof texto, "estacion %.3f %.3f %.3f %.3f\ncirculo %.4f\n%.3f %.3f %.3f\n", B1_X, B1_Y,
                  B1_Z, ALTURA_APARATO, -CORRECCION, P2_X, P2_Y, P2_Z + ALTURA_PRISMA);
    Escribir(jalon, texto);
    Proceso simulador({BuiltProgramFolder() + "/instrument-sim", "--familia", "gts", "--jalon", jalon}, "", {},
                      true);
    ASSERT_TRUE(simulador.Iniciado());
    const std::string dispositivo = simulador.PrimeraLinea(std::chrono::seconds(10));
    ASSERT_FALSE(dispositivo.empty()) << "the simulator named no device";
    Escribir(programa + "/ports.ini", "COM1=" + dispositivo + "\n");

    // The program, headless, with the scripted user and folders of its own
    // for its settings.
    const std::string informe = carpeta + "informe.txt";
    for (const char* sub : {"config", "datos", "runtime"})
        ::mkdir((carpeta + sub).c_str(), 0700);
    Proceso ostrel({programa + "/Ostrel"}, programa,
                   {{"LD_PRELOAD", compilacion + "/tests/programa/guion-usuario.so"},
                    {"OSTREL_GUION_INFORME", informe},
                    {"QT_QPA_PLATFORM", "offscreen"},
                    {"OSTREL_SCALE", "2"},
                    {"XDG_CONFIG_HOME", carpeta + "config"},
                    {"XDG_DATA_HOME", carpeta + "datos"},
                    {"XDG_RUNTIME_DIR", carpeta + "runtime"}},
                   false);
    ASSERT_TRUE(ostrel.Iniciado());
    int estado = -1;
    const bool termino = ostrel.Esperar(ESPERA_PROGRAMA, &estado);
    const std::string guion = Leer(informe);
    EXPECT_TRUE(termino) << "the program was still running after " << ESPERA_PROGRAMA.count() << " s\n" << guion;
    EXPECT_TRUE(termino && WIFEXITED(estado) && WEXITSTATUS(estado) == 0)
        << "the program's status: " << (WIFSIGNALED(estado) ? "signal " : "exit ")
        << (WIFSIGNALED(estado) ? WTERMSIG(estado) : WEXITSTATUS(estado));
    EXPECT_EQ(guion.substr(0, 3), "ok\n") << "the scripted user:\n" << guion;
    EXPECT_TRUE(ostrel.GrupoVacio()) << "the program left processes running";

    simulador.Senal(SIGTERM);
    EXPECT_TRUE(simulador.Esperar(ESPERA_PROCESO, &estado)) << "the simulator did not stop";
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    EXPECT_TRUE(simulador.GrupoVacio()) << "the simulator left processes running";

    // The results file: one line more, with the rod's point measured and
    // point 2 as the design.
    const std::string resultados = Leer(demo + "demo.res");
    ASSERT_EQ(resultados.substr(0, resultadosAntes.size()), resultadosAntes) << "earlier results are kept";
    const std::vector<std::string> nuevos = Lineas(resultados.substr(resultadosAntes.size()));
    ASSERT_EQ(nuevos.size(), 1u) << resultados;
    const std::vector<std::string> r = Campos(nuevos[0], '\t');
    ASSERT_GE(r.size(), 12u) << nuevos[0];
    EXPECT_NEAR(std::stod(r[1]), P2_X, TOLERANCIA);
    EXPECT_NEAR(std::stod(r[2]), P2_Y, TOLERANCIA);
    EXPECT_NEAR(std::stod(r[3]), P2_Z, TOLERANCIA);
    EXPECT_EQ(r[6] + " " + r[7] + " " + r[8], "356191.682 4613466.606 712.830") << "the design point";

    // The field book: the reading under the number typed, on the same set-up,
    // which reduces to where the rod stood.
    const std::string libreta = Leer(demo + "demo.lea");
    ASSERT_EQ(libreta.substr(0, libretaAntes.size()), libretaAntes) << "earlier field-book lines are kept";
    const std::vector<std::string> anotadas = Lineas(libreta.substr(libretaAntes.size()));
    ASSERT_EQ(anotadas.size(), 1u) << libreta.substr(libretaAntes.size());
    const std::vector<std::string> p = Campos(anotadas[0], ' ');
    ASSERT_EQ(p.size(), 7u) << anotadas[0];
    EXPECT_EQ(p[1], "REP22");
    EXPECT_EQ(p[5], "1.800");
    double x = 0, y = 0, z = 0;
    Reducir(std::stod(p[2]), std::stod(p[3]), std::stod(p[4]), &x, &y, &z);
    EXPECT_NEAR(x, P2_X, TOLERANCIA) << anotadas[0];
    EXPECT_NEAR(y, P2_Y, TOLERANCIA) << anotadas[0];
    EXPECT_NEAR(z, P2_Z, TOLERANCIA) << anotadas[0];

    // The program folder's copy goes once the run has passed; a failed run
    // keeps it for a look.
    if (!HasFailure())
        std::filesystem::remove_all(programa);
}

} // namespace
} // namespace ostrel::testing
