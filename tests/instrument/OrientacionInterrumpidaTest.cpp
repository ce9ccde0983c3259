// A power loss at any moment of a step that sets the instrument's circle or
// the station: the angular orientation (Estacionamiento y orientación, E1
// towards R1, the report answered "SI"), the station readings' automatic
// orientation on R1 (E1 and R1 are bases), and the older set-up typed on E1
// at a new instrument height. Each runs in a child process of this test
// program that is killed (SIGKILL) at one step of its run: as the instrument
// is sent the circle, once it took it, while the correction box is up, and
// before each step of every write to the project folder. The instrument
// keeps the circle it had at that moment. The project is then opened again,
// as the next start does: either the station it restores is not oriented
// and the check before measuring asks for an orientation, or its correction
// is the instrument's and its instrument height the one last set up.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MedirTrasOrientacion.h"
#include "PosicionamientoAnterior.h"
#include "app/CarpetasPrograma.h"
#include "data/Proyecto.h"
#include "platform/MessageBox.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerEstDlg.h"
#include "tests/TestFolders.h"

extern char** environ;

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// What the child is told through its environment.
constexpr const char* VARIABLE_OBRA = "OSTREL_PRUEBA_OBRA";              // the project file
constexpr const char* VARIABLE_CORTE = "OSTREL_PRUEBA_CORTE";            // where it is killed
constexpr const char* VARIABLE_INSTRUMENTO = "OSTREL_PRUEBA_INSTRUMENTO";  // where it leaves the circle

// The circle as the child leaves it to the instrument's next user: the
// offset (circle reading minus azimuth, gon), written without the program's
// file layer (whose steps are the ones counted), then the kill.
[[noreturn]] void Morir(double desfase)
{
    if (const char* ruta = std::getenv(VARIABLE_INSTRUMENTO)) {
        char texto[64];
        const int n = std::snprintf(texto, sizeof texto, "%.6f\n", desfase);
        const int fd = ::open(ruta, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            (void)!::write(fd, texto, static_cast<std::size_t>(n));
            ::fsync(fd);
            ::close(fd);
        }
    }
    ::raise(SIGKILL);
    std::abort();
}

// The child's file steps in the project folder (reads aside: a kill there is
// the kill before the next write) are counted; the one numbered `pasoMortal`
// is never taken.
std::string carpetaObra;
int pasoMortal = 0;
int pasosVistos = 0;
sim::Simulador* simuladorHijo = nullptr;

double DesfaseActual()
{
    auto bloqueo = simuladorHijo->Bloquear();
    return simuladorHijo->Modelo().desfaseCirculo;
}

bool PasoFichero(const char* paso, const std::string& ruta)
{
    if (std::strcmp(paso, "read") != 0 && ruta.rfind(carpetaObra, 0) == 0 && ++pasosVistos == pasoMortal)
        Morir(DesfaseActual());
    return true;
}

// A child's end: killed, or run to its end (status), with what it printed.
struct FinHijo {
    bool matado = false;
    int estado = -1;
    std::string salida;
};

// The ways through, as the child is told them.
constexpr const char* CORTE_ANGULAR = "angular";
constexpr const char* CORTE_LECTURAS = "lecturas";
constexpr const char* CORTE_POSICIONAMIENTO = "posicionamiento";

class OrientacionInterrumpida : public MedirTrasOrientacion {
protected:
    // The station readings on E1 read R1: the circle is set on it at the
    // crew's word, the reading stored, the readings closed.
    void LeerEstacionesR1()
    {
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
        ConfiguracionActual.calcCoordEstaciones = 0;
        GuardarConfiguracion(ConfiguracionActual);
        dialogos.Expect(IDD_LEER_ESTACIONES, [](DialogDriver& d) {
            d.SetText(IDC_CSC_CODIGOS, "");
            d.SetText(IDC_LE_OBJETIVO, "R1");
            d.SetText(IDC_LE_JALON, "1.800");
            d.Click(IDC_LE_MEDIR);
            AceptarTitulo(d);
        });
        LeerEstaciones();
    }

    // The older set-up typed on E1 at 1.600 m with the correction it had.
    void PosicionarE1()
    {
        char libreta[256] = {};
        ASSERT_EQ(LeerRutaProyecto(libreta, TIPO_LEVANTAMIENTO, ProyectoActual), 1);
        EXPECT_EQ(PosicionarAnterior(dialogos, libreta, "E1", "1.600", "55.0869"), IDOK);
    }

    // `camino`, the circle taken as sent ("toma") or 10 gon off ("deriva",
    // which the read-back tells in the correction box), killed at `corte`:
    // "circulo-antes", "circulo-despues", "cuadro" or "fichero:N".
    void OrientarHasta(const std::string& camino, const std::string& escenario, const std::string& corte)
    {
        simuladorHijo = &simulador;
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().alFijarCirculo = [escenario, corte](sim::ModeloInstrumento& m, bool tomado) {
                if (tomado && escenario == "deriva")
                    m.desfaseCirculo = sim::NormalizarGon(m.desfaseCirculo + 10.0);
                if (corte == (tomado ? "circulo-despues" : "circulo-antes"))
                    Morir(m.desfaseCirculo);
            };
        }
        // The station readings go on at each question, the target keeping
        // its name.
        const bool lecturas = camino == CORTE_LECTURAS;
        if (corte == "cuadro" || lecturas)
            platform::SetMessageBoxResponder([corte, lecturas](const platform::MessageBoxRequest& caja) {
                if (corte == "cuadro" && caja.text.rfind(LeeMensaje(2, 8, 67), 0) == 0)
                    Morir(DesfaseActual());
                if (!lecturas || (caja.type & 0xF) != MB_YESNO)
                    return IDOK;
                return caja.text == LeeMensaje(2, 9, 88) ? IDNO : IDYES;
            });
        if (corte.rfind("fichero:", 0) == 0) {
            pasoMortal = std::atoi(corte.c_str() + 8);
            platform::SetFileFaultHook(PasoFichero);
        }
        if (lecturas)
            LeerEstacionesR1();
        else if (camino == CORTE_POSICIONAMIENTO)
            PosicionarE1();
        else
            Orientar("1.552", [] {});
        platform::SetFileFaultHook(nullptr);
    }

    // This test program again, running only the child below with `corte`.
    FinHijo Hijo(const std::string& corte)
    {
        const std::string salida = carpeta + "hijo.txt";
        std::remove(instrumento.c_str());
        std::vector<std::string> entorno = {std::string(VARIABLE_OBRA) + "=" + ProyectoActual,
                                            std::string(VARIABLE_CORTE) + "=" + corte,
                                            std::string(VARIABLE_INSTRUMENTO) + "=" + instrumento};
        // Not the runner's sharding or output settings: the child runs its one test.
        for (char** e = environ; *e != nullptr; ++e)
            if (std::strncmp(*e, "OSTREL_PRUEBA_", 14) != 0 && std::strncmp(*e, "GTEST_", 6) != 0)
                entorno.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : entorno)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string programa = "/proc/self/exe";
        std::string filtro = "--gtest_filter=OrientacionInterrumpida.DISABLED_HijoOrienta";
        std::string desactivadas = "--gtest_also_run_disabled_tests";
        char* argv[] = {programa.data(), filtro.data(), desactivadas.data(), nullptr};
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&acciones, 1, 2);
        pid_t pid = 0;
        const int error = posix_spawn(&pid, "/proc/self/exe", &acciones, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&acciones);
        FinHijo fin;
        if (error != 0)
            return fin;
        int estado = 0;
        // Bounded, so that a child that hangs fails the test.
        for (int i = 0; i < 1200 && ::waitpid(pid, &estado, WNOHANG) == 0; ++i)
            ::usleep(50000);
        if (::waitpid(pid, &estado, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &estado, 0);
            fin.salida = "(hung) ";
        }
        fin.matado = WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL && fin.salida.empty();
        fin.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        fin.salida += ProyectoPrueba::Leer(salida);
        return fin;
    }

    // The project's files by name, to put back after each child.
    std::map<std::string, std::string> Foto() const
    {
        std::map<std::string, std::string> ficheros;
        for (const std::string& nombre : platform::ListFolder(proyecto->carpeta, "*"))
            ficheros[nombre] = ProyectoPrueba::Leer(proyecto->carpeta + nombre);
        return ficheros;
    }
    void Reponer(const std::map<std::string, std::string>& foto) const
    {
        for (const std::string& nombre : platform::ListFolder(proyecto->carpeta, "*"))
            if (foto.count(nombre) == 0)
                std::remove((proyecto->carpeta + nombre).c_str());
        for (const auto& [nombre, contenido] : foto)
            platform::ReplaceFileContents(proyecto->carpeta + nombre, contenido);
    }

    // The next start: the station state of a new process, the project
    // opened as "Último proyecto" does, and the check every measuring
    // feature runs (an orientation it offers is left).
    // `estacion`, when given, is the station line the way records: once the
    // field book holds it, a start that trusts the circle restores its
    // instrument height `altura`, not the one before.
    void ComprobarArranque(const std::string& corte, double desfase, const char* estacion, double altura)
    {
        const bool anotada = estacion != nullptr && proyecto->Libreta().find(estacion) != std::string::npos;
        SCOPED_TRACE(corte + ", the instrument's circle offset " + std::to_string(desfase) + "; ultBase.txt: " +
                     proyecto->UltBase());
        const std::string obra = ProyectoActual;
        EstadoDeProcesoNuevo();
        ASSERT_EQ(AbrirProyecto(obra.c_str()), 1);
        AlturaPrisma = JALON_MEDIR;
        cuadros.shown.clear();
        char ruta[256] = {};
        if (!OrientacionEnVigor()) {
            ++preguntan;
            dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) { CancelarTitulo(d); });
            EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 0);
            EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 6)));
            return;
        }
        ++confian;
        EXPECT_STREQ(BaseActual, "E1");
        EXPECT_DOUBLE_EQ(EstacionX, E1_MEDIR.x);
        // Azimuth = reading + correction, and the reading is azimuth + offset.
        const double resto = std::fmod(CorreccionOrientacion + desfase + 800.0, 400.0);
        EXPECT_LT(std::min(resto, 400.0 - resto), 0.0002) << "correction " << CorreccionOrientacion;
        if (anotada) {
            EXPECT_DOUBLE_EQ(AlturaAparato, altura);
        }
        EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 1);
    }

    // Runs the child on `camino` killed at `corte` and checks the start
    // after it (`estacion` and `altura` as there); false when the child was
    // not killed (the run ended first).
    bool Cortar(const std::string& camino, const std::string& escenario, const std::string& corte,
                const char* estacion = nullptr, double altura = 0.0)
    {
        const FinHijo fin = Hijo(camino + ":" + escenario + ":" + corte);
        if (fin.matado)
            ComprobarArranque(corte, std::atof(ProyectoPrueba::Leer(instrumento).c_str()), estacion, altura);
        else
            EXPECT_EQ(fin.estado, 0) << "the child failed or hung:\n" << fin.salida;
        // The next child starts from the set-up that stood before.
        Reponer(foto);
        return fin.matado;
    }

    std::string instrumento;
    std::map<std::string, std::string> foto;
    int preguntan = 0, confian = 0;
};

// The child: only when this test program started itself for it.
TEST_F(OrientacionInterrumpida, DISABLED_HijoOrienta)
{
    const char* obra = std::getenv(VARIABLE_OBRA);
    const char* corte = std::getenv(VARIABLE_CORTE);
    if (obra == nullptr || corte == nullptr)
        GTEST_SKIP() << "run by OrientacionInterrumpida.AStartAfterAPowerLossTrustsOnlyTheInstrumentsCircle";
    ASSERT_EQ(AbrirProyecto(obra), 1);
    ASSERT_EQ(OrientacionEnVigor(), 1) << "the orientation that stood before";
    carpetaObra = CarpetaProyecto;
    const std::string texto = corte;
    const std::size_t uno = texto.find(':');
    const std::size_t dos = texto.find(':', uno + 1);
    OrientarHasta(texto.substr(0, uno), texto.substr(uno + 1, dos - uno - 1), texto.substr(dos + 1));
}

TEST_F(OrientacionInterrumpida, AStartAfterAPowerLossTrustsOnlyTheInstrumentsCircle)
{
    const struct {
        const char* camino;
        bool circulo;        // the way sets the circle (and may show its correction)
        int pasosMinimos;    // the writes to the project folder, step by step, at least
        const char* ultBase; // the last-station file once the way ran to its end
        double desfase;      // and the instrument's circle offset
        const char* estacion;  // a station line at another instrument height, and that height
        double altura;
    } caminos[] = {
        // The mark, the last station and the field book's station line.
        {CORTE_ANGULAR, true, 9, "E1\n0.0000\n1.552\n1.800\n", 0.0, nullptr, 0.0},
        // The field book's station line, the mark, the last station, the
        // reading, and at the close the last station (the field book holds
        // every reading already); the read-back's residue is the correction.
        {CORTE_LECTURAS, true, 15, "E1\n0.0001\n1.552\n1.800\n", 0.0, nullptr, 0.0},
        // The mark, the field book's station line and the last station.
        {CORTE_POSICIONAMIENTO, false, 9, "E1\n55.0869\n1.600\n1.800\n", DESFASE_MEDIR, "S E1 1.600 55.0869\n",
         1.600},
    };
    instrumento = carpeta + "instrumento.txt";
    for (const auto& c : caminos) {
        SCOPED_TRACE(c.camino);
        // The set-up that stood before: E1 at 1.552 m, the circle 344.9131
        // gon off the azimuths.
        platform::ReplaceFileContents(proyecto->carpeta + "ultBase.txt", "E1\n55.0869\n1.552\n1.800\n");
        foto = Foto();
        preguntan = confian = 0;

        if (c.circulo) {
            for (const char* corte : {"circulo-antes", "circulo-despues"})
                EXPECT_TRUE(Cortar(c.camino, "toma", corte)) << corte;
        }
        int pasos = 0;
        while (pasos < 60 && Cortar(c.camino, "toma", "fichero:" + std::to_string(pasos + 1), c.estacion, c.altura))
            ++pasos;
        // Every step of every write was a moment of the kill.
        EXPECT_GE(pasos, c.pasosMinimos);
        if (c.circulo) {
            EXPECT_TRUE(Cortar(c.camino, "deriva", "cuadro"));
        }
        // Both outcomes were met: the kills before the new set-up was written
        // ask for an orientation, those after it trust it.
        EXPECT_GT(preguntan, 0);
        EXPECT_GT(confian, 0);

        // Not killed: the set-up stands, and so does the next start.
        const FinHijo fin = Hijo(std::string(c.camino) + ":toma:ninguno");
        ASSERT_FALSE(fin.matado);
        ASSERT_EQ(fin.estado, 0) << fin.salida;
        EXPECT_EQ(proyecto->UltBase(), c.ultBase);
        ComprobarArranque("none", c.desfase, c.estacion, c.altura);
        Reponer(foto);
    }
}

} // namespace
} // namespace ostrel::testing
