#pragma once
// The instrument status line shared by the two dialog families that show
// one: the state their workers share with the dialog, and the steps both
// workers take the same way.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "app/Configuracion.h"

#include "platform/Dialog.h"

constexpr double SinObjetivo = -99999999.0;

// Consecutive poll cycles without a reading of the rod after which the rod
// counts as lost.
constexpr int CICLOS_SIN_LECTURA = 5;

using FuncionLectura = void (*)(void* contexto);

// What the status and closing workers share with their dialog. The workers
// hold it, not the dialog, so a worker still inside a slow instrument call
// when its dialog is destroyed touches only this; `dialogo` is read and
// cleared on the user-interface thread alone.
struct EstadoLinea {
    std::atomic<double> distanciaObjetivo{SinObjetivo};
    std::atomic<int> hiloTerminado{0};
    std::atomic<int> peticionFin{0};
    std::atomic<int> mostrarDiferencia{0};
    std::atomic<double> direccionObjetivo{SinObjetivo};
    std::atomic<double> ultimaDistancia{0.0};
    std::atomic<double> ultimoHorizontal{0.0};
    std::atomic<double> ultimoVertical{0.0};
    // Cycles in a row whose reading had no distance (the rod not seen).
    std::atomic<int> ciclosSinJalon{0};
    std::atomic<int> modoPrisma{1};
    std::atomic<int> pausado{1};
    std::atomic<int> trackingActivo{0};
    std::atomic<int> avisoArmado{0};
    std::atomic<double> direccionAviso{SinObjetivo};
    // The side tolerance of the aiming sound, taken from the settings (the
    // interface thread's) when the sound is armed.
    std::atomic<double> toleranciaAviso{0.0};
    std::atomic<FuncionLectura> funcionLectura{nullptr};
    std::atomic<void*> contextoLectura{nullptr};
    // Calls of the reading function under way, counted before the function
    // is taken, so that whoever clears it can wait for the last call.
    std::atomic<int> lecturasEnCurso{0};
    std::atomic<int> inicializando{1};
    // The configuration's reading settings for the remote worker's full
    // readings, copied on the interface thread (CopiarAjustesLectura).
    mutable std::mutex cerrojoAjustes;
    AjustesLectura ajustesLectura;
    int idControl = -1;
    CDialog* dialogo = nullptr;
};

// Posts the text of the status control to the interface thread; dropped
// once the dialog is gone.
void PonerTextoEstado(const std::shared_ptr<EstadoLinea>& linea, const std::string& texto);
// The same with a text made on the interface thread, from the settings and
// the station that thread owns and changes while the worker polls.
void PonerTextoEstadoCon(const std::shared_ptr<EstadoLinea>& linea, std::function<std::string()> texto);
// The remote-mode text of a reading, with the pole and instrument heights.
void PonerTextoEstadoRemoto(const std::shared_ptr<EstadoLinea>& linea, double distancia, double horizontal,
                            double vertical);
std::string FormatearEstado(const char* formato, double a, double b, double c = 0, double d = 0, double e = 0);
// Plays the aiming sound for horizontal angle `horizontal` (gon) when armed.
void AvisoSonoroPunteria(EstadoLinea& linea, double horizontal);
void AnularAvisoSonoro(EstadoLinea& linea);
void LlamarFuncionLectura(EstadoLinea& linea);
// Interface thread, as a dialog's window goes: no later poll cycle calls
// the dialog's reading function, and a call under way has ended (window
// calls it waits for are served meanwhile). The closing worker gives up on
// a status worker after its waits, which a slow machine can run out while
// the worker is still inside the function.
void SoltarFuncionLectura(EstadoLinea& linea);
// Interface thread: the reading settings of the live configuration become
// the line's, when the line starts and whenever it resumes (the options
// that change them run with the line paused).
void CopiarAjustesLectura(EstadoLinea& linea);
// Worker: the line's reading settings.
AjustesLectura AjustesLecturaLinea(const EstadoLinea& linea);
// The closing worker: waits up to 10 x 500 ms of the clock for the status
// worker, ending its wait as soon as the worker ends, then ends the dialog
// with `resultado` on the interface thread; the error box when it gave up
// and `avisar`, the port closed first when `cerrarPuerto`. The wait starts
// on the calling (interface) thread.
void IniciarHiloCierre(const std::shared_ptr<EstadoLinea>& linea, int resultado, bool avisar, bool cerrarPuerto);
// The status worker's last step: its finished flag, and the closing
// worker woken to see it.
void TerminarHiloEstado(EstadoLinea& linea);
// The start of a poll cycle: false (after a 200 ms sleep when paused) when
// the worker must start again; otherwise the readings are cleared.
bool EmpezarCicloEstado(EstadoLinea& linea);
// The remote-control line of a full reading: distance line, angles line or
// "Esperando Datos...".
std::string TextoEstadoRemoto(double distancia, double horizontal, double vertical);
// The angles line with the prism mark, and the difference to the target
// direction when the line shows it and a target is set.
std::string TextoEstadoAngulos(const EstadoLinea& linea, double horizontal, double vertical, bool prisma);
// Clears the callback, the pause, the readings and the target, reloads the
// configuration and sets whether the line shows the difference.
void ReiniciarLineaEstado(EstadoLinea& linea, int diferencia);
