// Serves one simulated instrument on a pseudo-terminal until interrupted.
// The first line of output is the device to open (map a port name to it in
// the program folder's ports.ini).
//
//   instrument-sim [--familia gts|gsi|sokkia|trimble|geodimetro|rc2] [--periodo MS] [--jalon FICHERO]
//                  [--fin cr|lf|crlf] [--formato R4|R5|M5|..] [--inclinada] [--izquierda] [--rechaza-circulo]
//                  [--ignora-circulo] [--giro-rechazado] [--giro-omitido]
//
// The family is Topcon GTS unless chosen; --periodo is the time between two
// records of the RC-2 stream (100 ms unless given); --jalon names the file
// of a rod moved by hand (JalonVirtual.h), which the telescope follows and
// which is then the only prism of the site.
// --fin ends the reply lines as an instrument set that way does (each family
// has its usual end otherwise); --formato sets a Trimble's record format
// ("For R5" unless given), --inclinada makes it give the slope distance and
// --izquierda write its M5 values from the left of their blocks;
// --rechaza-circulo refuses every setting of the horizontal circle;
// --ignora-circulo makes a GSI or GTS instrument hang, the link kept open,
// when it is first sent a setting of the horizontal circle;
// --giro-rechazado refuses every turn of the motor with the instrument's
// error; --giro-omitido answers every turn as done without moving the
// telescope (a GSI or GTS instrument that does not transit).
// Bytes go out at the line speed the driver sets, as on a serial cable.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/Clock.h"
#include "tools/instrument-sim/FamiliaGeodimetro.h"
#include "tools/instrument-sim/FamiliaGsi.h"
#include "tools/instrument-sim/FamiliaGts.h"
#include "tools/instrument-sim/FamiliaRc2.h"
#include "tools/instrument-sim/FamiliaSokkia.h"
#include "tools/instrument-sim/FamiliaTrimble.h"
#include "tools/instrument-sim/JalonVirtual.h"
#include "tools/instrument-sim/Simulador.h"

namespace {

volatile std::sig_atomic_t terminar = 0;
void AlTerminar(int) { terminar = 1; }

using namespace ostrel::sim;

struct FamiliaConocida {
    const char* nombre;
    std::function<std::unique_ptr<Familia>(unsigned periodo)> crear;
};

const FamiliaConocida FAMILIAS[] = {
    {"gts", [](unsigned) { return std::make_unique<FamiliaGts>(); }},
    {"gsi", [](unsigned) { return std::make_unique<FamiliaGsi>(); }},
    {"sokkia", [](unsigned) { return std::make_unique<FamiliaSokkia>(); }},
    {"trimble", [](unsigned) { return std::make_unique<FamiliaTrimble>(); }},
    {"geodimetro", [](unsigned) { return std::make_unique<FamiliaGeodimetro>(); }},
    {"rc2",
     [](unsigned periodo) {
         auto rc2 = std::make_unique<FamiliaRc2>();
         rc2->periodo = periodo;
         return rc2;
     }},
};

int Uso()
{
    std::fprintf(stderr, "usage: instrument-sim [--familia gts|gsi|sokkia|trimble|geodimetro|rc2] [--periodo MS] "
                         "[--jalon FICHERO] [--fin cr|lf|crlf] [--formato R4|R5|M5|..] [--inclinada] [--izquierda] "
                         "[--rechaza-circulo] [--ignora-circulo] [--giro-rechazado] [--giro-omitido]\n");
    return 2;
}

// The line end named on the command line; empty when the name is none.
std::string FinDeLinea(const std::string& nombre)
{
    if (nombre == "cr")
        return "\r";
    if (nombre == "lf")
        return "\n";
    if (nombre == "crlf")
        return "\r\n";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    std::string familia = "gts";
    unsigned periodo = 100;
    std::string jalon;
    std::string fin;
    std::string formato;
    bool inclinada = false;
    bool izquierda = false;
    bool rechazaCirculo = false;
    bool ignoraCirculo = false;
    bool giroRechazado = false;
    bool giroOmitido = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--familia") == 0 && i + 1 < argc) {
            familia = argv[++i];
        } else if (std::strcmp(argv[i], "--periodo") == 0 && i + 1 < argc) {
            char* fin = nullptr;
            const long valor = std::strtol(argv[++i], &fin, 10);
            if (*fin != '\0' || valor < 1 || valor > 60000)
                return Uso();
            periodo = static_cast<unsigned>(valor);
        } else if (std::strcmp(argv[i], "--jalon") == 0 && i + 1 < argc) {
            jalon = argv[++i];
        } else if (std::strcmp(argv[i], "--fin") == 0 && i + 1 < argc) {
            fin = FinDeLinea(argv[++i]);
            if (fin.empty())
                return Uso();
        } else if (std::strcmp(argv[i], "--formato") == 0 && i + 1 < argc) {
            formato = std::string("For ") + argv[++i];
        } else if (std::strcmp(argv[i], "--inclinada") == 0) {
            inclinada = true;
        } else if (std::strcmp(argv[i], "--izquierda") == 0) {
            izquierda = true;
        } else if (std::strcmp(argv[i], "--rechaza-circulo") == 0) {
            rechazaCirculo = true;
        } else if (std::strcmp(argv[i], "--ignora-circulo") == 0) {
            ignoraCirculo = true;
        } else if (std::strcmp(argv[i], "--giro-rechazado") == 0) {
            giroRechazado = true;
        } else if (std::strcmp(argv[i], "--giro-omitido") == 0) {
            giroOmitido = true;
        } else {
            return Uso();
        }
    }
    const FamiliaConocida* elegida = nullptr;
    for (const FamiliaConocida& f : FAMILIAS)
        if (familia == f.nombre)
            elegida = &f;
    if (!elegida)
        return Uso();

    std::unique_ptr<Familia> creada = elegida->crear(periodo);
    if (!fin.empty())
        creada->finLinea = fin;
    if (auto* trimble = dynamic_cast<FamiliaTrimble*>(creada.get())) {
        if (!formato.empty())
            trimble->formato = formato;
        trimble->distanciaInclinada = inclinada;
        trimble->alineadoIzquierda = izquierda;
    }
    Simulador sim(std::move(creada));
    if (rechazaCirculo)
        sim.Inyectar(Fallo::CirculoRechazado, 0);
    if (ignoraCirculo)
        sim.Inyectar(Fallo::CirculoIgnorado);
    if (giroRechazado)
        sim.Inyectar(Fallo::GiroFallido, 0);
    if (giroOmitido)
        sim.Inyectar(Fallo::GiroOmitido, 0);
    {
        ModeloInstrumento& m = sim.Modelo();
        // A rod file is the whole site: prisms of the built-in local site
        // would stand near the origin of a project's grid, where a prism
        // search with the rod out of sight would find them.
        if (jalon.empty()) {
            m.sitio = {{"1", 100.0, 0.0, 1.2}, {"2", 0.0, 80.0, -0.5}, {"3", -60.0, -60.0, 2.0},
                       {"4", 150.0, 150.0, 0.0}};
            m.ApuntarA(m.sitio[0]);
        }
        m.ruidoDistancia = 0.002;
        m.ruidoAngular = 0.0003;
        m.duracionGiro = 1500;
    }
    if (!sim.Iniciar()) {
        std::fprintf(stderr, "instrument-sim: no pseudo-terminal could be opened\n");
        return 1;
    }
    sim.RitmoDeLinea(true);
    std::signal(SIGINT, AlTerminar);
    std::signal(SIGTERM, AlTerminar);
    std::printf("%s\n", sim.Dispositivo().c_str());
    std::fflush(stdout);
    JalonVirtual jalonMovido(jalon);
    while (!terminar) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!jalon.empty()) {
            auto bloqueo = sim.Bloquear();
            jalonMovido.Actualizar(sim.Modelo(), ostrel::platform::CurrentClock()->TickCount());
        }
    }
    return 0;
}
