#pragma once
// The serial side every driver library shares: opening the port the way
// the drivers expect, writing texts and fixed frames, and reading one reply.
#include <cstddef>
#include <string>

#include "platform/SerialPort.h"

namespace ostrel::drivers {

// The one open port of the library; null before the first AbreCom and after CierraCom.
extern platform::SerialPort* ManejadorPuerto;
// Set by ConexionBluetooth; read by the next AbreCom of the libraries that honour it.
extern int ModoBluetooth;

// How a library's AbreCom differs from the others.
struct VarianteAbreCom {
    bool honraBluetooth = false;           // reads ModoBluetooth
    DWORD intervaloBluetooth = MAXDWORD;   // read time-outs in Bluetooth mode
    DWORD multiplicadorBluetooth = MAXDWORD;
    DWORD constanteBluetooth = 1000;
    bool vaciaEntrada = true;              // drains the input after opening
    bool vaciaEntradaBluetooth = true;
    // A failure to set the Bluetooth time-outs shows the port's message box
    // (else AbreCom answers 0 quietly and the program reports the failed link).
    bool cajaEsperasBluetooth = true;
};

// The port name comes as a 16-bit text; port names are plain ASCII.
std::string NombrePuerto(const char16_t* puerto);

// AbreCom: 1 opened; 0 after the port's message box.
int AbrirPuerto(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                int controlFlujo, const VarianteAbreCom& variante);

// CierraCom: the close's result; 0 when no port is open.
int CerrarPuerto();

// Writes the text without its terminator; non-zero when written.
int EscribirTexto(const char* texto);
int EscribirBytes(const char* bytes, std::size_t cuantos);
// Discards what was received and not read; 0 when no port is open or the port failed.
int VaciarColas();
// A port is open and its queues were emptied: the start of every exchange.
bool PuertoListo();

// Reads one reply into `buffer` (limit + 1 bytes): 1 when it ended with the
// terminator; 0 when `limite` bytes came without it, when `segundos` passed
// without a reply, or when the port failed (then the buffer is left empty,
// so a port that went away mid-line gives no half reading). With CR or LF as
// the terminator a line ends at either, and the LF of a CR LF line end is
// dropped; the buffer ends with the line end that came.
int LeerRespuesta(char* buffer, int limite, char terminador, int segundos);
// The same for the reply to a data request, which is always answered: a
// request whose reply did not come in time leaves that reply owed. While one
// is owed, a reply that comes is held for a moment to see whether another
// follows: the instrument answers in order, so if one does, the first was
// the late one and the second is this request's own; if none does, the late
// one was lost and the first is ours. The moment is as long as the reply took
// to come, at least a second and at most the time-out. Input thrown away by
// VaciarColas, and a new or closed port, settle what was owed.
int LeerRespuestaPedida(char* buffer, int limite, char terminador, int segundos);

// The reception code some instruments send for a set-up command.
constexpr char ACK_RECEPCION = 0x06;
constexpr char NAK_RECEPCION = 0x15;
// The first reception code that comes within `milisegundos` (other bytes are
// passed over); 0 when none came.
int LeerCodigoRecepcion(int milisegundos);

} // namespace ostrel::drivers
