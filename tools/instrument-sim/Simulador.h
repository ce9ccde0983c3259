#pragma once
// The instrument simulator: owns the master side of a pseudo-terminal and
// plays one instrument family on it. Every received byte is recorded with
// the clock's time; faults can be injected into the next answers. Times
// (slow turns, late replies, bytes at the line speed) run on the process
// clock, so a manual clock drives them in tests.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/instrument-sim/ModeloInstrumento.h"

namespace ostrel::sim {

enum class Fallo {
    SinRespuesta,    // the next commands get no answer at all
    LineaVacia,      // the next data lines are empty
    BccErroneo,      // the next answers carry a wrong check text
    BytesPerdidos,   // the next data lines lose `cuantos` bytes from `desde`
    Colgar,          // at the next data request: send `desde` bytes of the line, then hang up
    GiroFallido,     // the next turn ends with the instrument's error code 8004
    GiroOmitido,     // the next turn is answered as done, the telescope staying where it was
                     // (the GSI and GTS families)
    GiroLento,       // the next turn lasts `desde` ms of the clock
    PalabraError,    // the next data request (the Topcon family: the next command after
                     // `desde` others) is answered with the family's error reply
    DigitoCambiado,  // the next data reply has a digit changed under the check of the reply as it was
    PalabraAusente,  // the next data reply lacks one of its values (its check made anew)
    RespuestaTardia, // the next data reply goes out `desde` ms of the clock late
    DatosPerdidos,   // the next data reply is lost (a family that acknowledges a request still does)
    CirculoRechazado, // the next setting of the horizontal circle is refused with the family's
                      // refusal, and the circle stays as it was
    CirculoIgnorado,  // at the next setting of the horizontal circle the instrument hangs with the
                      // link open: the circle stays as it was and nothing is answered from then on
                      // (the GSI and GTS families)
    AnguloPerdido,    // the next angle reading, after `desde` others, gets no data; a family that
                      // acknowledges a request still does (the GSI and GTS families)
};

struct ByteRecibido {
    std::uint32_t tiempo;  // tick count of the clock
    unsigned char byte;
};

class Simulador;

// One instrument family: its framer and its answer table.
class Familia {
public:
    explicit Familia(std::string fin = "\r\n") : finLinea(std::move(fin)) {}
    virtual ~Familia() = default;
    virtual void Recibir(unsigned char byte, Simulador& simulador) = 0;
    // Called on every turn of the loop, for answers that come later.
    virtual void Tiempo(Simulador&) {}

    // How reply lines end: CR, LF or CR LF, as the instrument is set (each
    // family starts with its instruments' usual setting). Changed under the
    // simulator's lock.
    std::string finLinea;
};

class Simulador {
public:
    explicit Simulador(std::unique_ptr<Familia> familia);
    ~Simulador();
    Simulador(const Simulador&) = delete;
    Simulador& operator=(const Simulador&) = delete;

    // Opens the pseudo-terminal and starts serving; false when none could be had.
    bool Iniciar();
    void Detener();
    // The device the drivers open (the slave side).
    const std::string& Dispositivo() const { return dispositivo; }

    ModeloInstrumento& Modelo() { return modelo; }
    // Held while a test changes the model under a running simulator.
    std::unique_lock<std::mutex> Bloquear() { return std::unique_lock(bloqueo); }

    // Everything received so far, as bytes and with times; Olvidar starts again.
    std::string Recibido();
    std::vector<ByteRecibido> Registro();
    void Olvidar();

    void Inyectar(Fallo fallo, int veces = 1, int desde = 0, int cuantos = 0);
    // Takes one use of a fault; false when it is not pending.
    bool Consumir(Fallo fallo, int* desde = nullptr, int* cuantos = nullptr);
    // As Consumir, for a fault that lets `desde` occasions pass first (each
    // call that finds it pending with `desde` above 0 counts one down).
    bool ConsumirTras(Fallo fallo);

    // The line speed the drivers set on the port (a termios speed code).
    unsigned VelocidadLinea();
    // Bytes go out no faster than the line speed the driver set allows (ten
    // bits a byte), in the clock's time; off: at once.
    void RitmoDeLinea(bool activo);

    // Waits (real time) until every byte sent to the simulator has been
    // answered and everything due by the clock's present time has gone out.
    void EsperarReposo();
    // Bytes sent to the driver that it has not read yet.
    int PorEntregar();

    // For the families: sends bytes to the driver, after what is still going
    // out, at the line's pace; applies hang-up.
    void Enviar(const std::string& bytes);
    // The same, `ms` of the clock from now.
    void EnviarTarde(const std::string& bytes, std::uint32_t ms);
    void Colgar();
    bool Colgado() const { return master < 0; }
    // From now on nothing goes out, the link staying open: a hung instrument.
    void Enmudecer() { mudo = true; }

    // How often the loop looks for a port left exclusive by a program gone.
    static constexpr std::chrono::milliseconds PERIODO_EXCLUSIVIDAD{100};

private:
    void Bucle();
    // The simulator keeps the slave side open, so the kernel never sees the
    // last close that ends a port's exclusive mode: a program killed while
    // it held the port (kill -9, a crash) would leave it exclusive, and the
    // next start told the port is in use. Once no program holds the
    // device's lock any longer, the exclusive mode is ended here, as the
    // last close of a real port ends it; never while a program holds it.
    void LiberarExclusividadSinDueno();
    // Writes what is due by now; true when anything went out. With the lock held.
    bool Despachar();
    std::int64_t AhoraUs();
    void Escribir(const char* bytes, std::size_t cuantos);

    struct FalloPendiente {
        Fallo fallo;
        int veces;
        int desde;
        int cuantos;
    };

    // Bytes to go out, each run not before its time (µs of the clock).
    struct Salida {
        std::string bytes;
        std::int64_t noAntesUs;
    };

    std::unique_ptr<Familia> familia;
    ModeloInstrumento modelo;
    std::deque<Salida> salida;
    bool ritmo = false;
    bool mudo = false;
    std::int64_t lineaLibreUs = 0;  // when the line can take the next byte
    std::uint32_t ultimoTick = 0;
    std::int64_t transcurridoMs = 0;
    bool conTick = false;
    std::mutex bloqueo;
    std::vector<ByteRecibido> registro;
    std::vector<FalloPendiente> fallos;
    std::string dispositivo;
    int master = -1;
    int esclavo = -1;
    std::thread hilo;
    std::atomic<bool> parar {false};
    std::uint64_t vueltasOciosas = 0;  // turns of the loop that read and sent nothing
    std::condition_variable ociosa;
};

} // namespace ostrel::sim
