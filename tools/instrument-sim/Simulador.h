#pragma once
// The instrument simulator: owns the master side of a pseudo-terminal and
// plays one instrument family on it. Every received byte is recorded with
// the clock's time; faults can be injected into the next answers. Times
// (slow turns) run on the process clock, so a manual clock drives them in tests.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/instrument-sim/ModeloInstrumento.h"

namespace ostrel::sim {

enum class Fallo {
    SinRespuesta,   // the next commands get no answer at all
    LineaVacia,     // the next data lines are empty
    BccErroneo,     // the next answers carry a wrong check text
    BytesPerdidos,  // the next data lines lose `cuantos` bytes from `desde`
    Colgar,         // at the next data request: send `desde` bytes of the line, then hang up
    GiroFallido,    // the next turn ends with the instrument's error code 8004
    GiroLento,      // the next turn lasts `desde` ms of the clock
};

struct ByteRecibido {
    std::uint32_t tiempo;  // tick count of the clock
    unsigned char byte;
};

class Simulador;

// One instrument family: its framer and its answer table.
class Familia {
public:
    virtual ~Familia() = default;
    virtual void Recibir(unsigned char byte, Simulador& simulador) = 0;
    // Called on every turn of the loop, for answers that come later.
    virtual void Tiempo(Simulador&) {}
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

    // The line speed the drivers set on the port (a termios speed code).
    unsigned VelocidadLinea();

    // Waits (real time) until every byte sent to the simulator has been answered.
    void EsperarReposo();
    // Bytes sent to the driver that it has not read yet.
    int PorEntregar();

    // For the families: sends bytes to the driver, applies hang-up.
    void Enviar(const std::string& bytes);
    void Colgar();
    bool Colgado() const { return master < 0; }

private:
    void Bucle();

    struct FalloPendiente {
        Fallo fallo;
        int veces;
        int desde;
        int cuantos;
    };

    std::unique_ptr<Familia> familia;
    ModeloInstrumento modelo;
    std::mutex bloqueo;
    std::vector<ByteRecibido> registro;
    std::vector<FalloPendiente> fallos;
    std::string dispositivo;
    int master = -1;
    int esclavo = -1;
    std::thread hilo;
    std::atomic<bool> parar {false};
    std::atomic<std::uint64_t> vueltasOciosas {0};
};

} // namespace ostrel::sim
