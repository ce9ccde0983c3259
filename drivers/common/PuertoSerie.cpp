#include "drivers/common/PuertoSerie.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Clock.h"
#include "platform/MessageBox.h"

namespace ostrel::drivers {

using platform::SerialError;
using platform::SerialPort;
using platform::SerialTimeouts;

SerialPort* ManejadorPuerto = nullptr;
int ModoBluetooth = 0;

namespace {

SerialPort puertoPropio;

// Replies owed by requests whose reading timed out: the instrument may still
// send them, and each that comes is passed over before the reply asked for.
int RespuestasDebidas = 0;
constexpr int MAXIMO_DEBIDAS = 3;

enum class FinLectura { Linea, Larga, Espera, Fallo };

int FalloPuerto(const SerialPort& puerto)
{
    const char* texto = "Error en el puerto de comunicaciones";
    if (puerto.LastError() == SerialError::NotFound)
        texto = "El puerto de comunicaciones especificado no existe";
    else if (puerto.LastError() == SerialError::InUse)
        texto = "El puerto de comunicaciones especificado está en uso";
    AfxMessageBox(texto, MB_OK);
    return 0;
}

// A failure after the port was opened: the port is let go at once, since the
// program takes the link as shut and would never close it.
int FalloPuertoAbierto(SerialPort& puerto)
{
    FalloPuerto(puerto);
    puerto.Close();
    ManejadorPuerto = nullptr;
    return 0;
}

} // namespace

std::string NombrePuerto(const char16_t* puerto)
{
    std::string nombre;
    for (; puerto && *puerto; ++puerto)
        nombre += *puerto < 0x80 ? static_cast<char>(*puerto) : '?';
    return nombre;
}

int AbrirPuerto(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                int controlFlujo, const VarianteAbreCom& variante)
{
    const bool bluetooth = variante.honraBluetooth && ModoBluetooth != 0;
    RespuestasDebidas = 0;
    ManejadorPuerto = &puertoPropio;
    if (!puertoPropio.Open(NombrePuerto(puerto))) {
        ManejadorPuerto = nullptr;
        return FalloPuerto(puertoPropio);
    }
    if (!bluetooth && !puertoPropio.SetSettingsFromCodes(baudios, bitsDatos, bitsParo, paridad, controlFlujo))
        return FalloPuertoAbierto(puertoPropio);
    SerialTimeouts esperas;
    if (!puertoPropio.GetTimeouts(esperas))
        return FalloPuertoAbierto(puertoPropio);
    esperas = SerialTimeouts{};
    if (bluetooth) {
        esperas.read_interval = variante.intervaloBluetooth;
        esperas.read_multiplier = variante.multiplicadorBluetooth;
        esperas.read_constant = variante.constanteBluetooth;
    } else {
        // A read answers at once with what has come, possibly nothing.
        esperas.read_interval = MAXDWORD;
    }
    if (!puertoPropio.SetTimeouts(esperas)) {
        if (bluetooth && !variante.cajaEsperasBluetooth) {
            puertoPropio.Close();
            ManejadorPuerto = nullptr;
            return 0;
        }
        return FalloPuertoAbierto(puertoPropio);
    }
    if (bluetooth ? variante.vaciaEntradaBluetooth : variante.vaciaEntrada) {
        char byte;
        std::size_t leidos = 0;
        while (puertoPropio.Read(&byte, 1, &leidos) && leidos == 1) {
        }
    }
    return 1;
}

int CerrarPuerto()
{
    if (!ManejadorPuerto)
        return 0;
    RespuestasDebidas = 0;
    int resultado = ManejadorPuerto->Close() ? 1 : 0;
    ManejadorPuerto = nullptr;
    return resultado;
}

int EscribirBytes(const char* bytes, std::size_t cuantos)
{
    if (!ManejadorPuerto)
        return 0;
    std::size_t escritos = 0;
    return ManejadorPuerto->Write(bytes, cuantos, &escritos) && escritos == cuantos ? 1 : 0;
}

int EscribirTexto(const char* texto)
{
    return EscribirBytes(texto, std::char_traits<char>::length(texto));
}

int VaciarColas()
{
    // Only what came in is thrown away: a frame just written (the
    // acknowledgement of a data line) must still reach the instrument,
    // which a purge of the output queue would not guarantee.
    if (!ManejadorPuerto)
        return 0;
    SerialTimeouts antes;
    if (!ManejadorPuerto->GetTimeouts(antes))
        return 0;
    SerialTimeouts deInmediato;
    deInmediato.read_interval = MAXDWORD;
    if (!ManejadorPuerto->SetTimeouts(deInmediato))
        return 0;
    char bytes[256];
    std::size_t leidos = 0;
    bool bien = true;
    do {
        bien = ManejadorPuerto->Read(bytes, sizeof bytes, &leidos);
        // Whatever came in is what a timed-out request still owed.
        if (bien && leidos > 0)
            RespuestasDebidas = 0;
    } while (bien && leidos > 0);
    return ManejadorPuerto->SetTimeouts(antes) && bien ? 1 : 0;
}

static FinLectura Leer(char* buffer, int limite, char terminador, int segundos)
{
    auto reloj = platform::CurrentClock();
    const std::int64_t inicio = reloj->WallTimeMs() / 1000;
    buffer[0] = '\0';
    if (!ManejadorPuerto)
        return FinLectura::Fallo;
    int cuenta = 0;
    bool demasiadoLarga = false;
    for (;;) {
        char byte;
        std::size_t leidos = 0;
        if (!ManejadorPuerto->Read(&byte, 1, &leidos)) {
            // The port failed or went away: what came of the line is no reply.
            buffer[0] = '\0';
            return FinLectura::Fallo;
        }
        if (leidos == 1) {
            if (byte == terminador) {
                if (demasiadoLarga)
                    return FinLectura::Larga;
                buffer[cuenta] = byte;
                buffer[cuenta + 1] = '\0';
                return FinLectura::Linea;
            }
            if (demasiadoLarga)
                continue;
            buffer[cuenta++] = byte;
            buffer[cuenta] = '\0';
            if (cuenta >= limite) {
                // Too long: none of it counts, and its tail up to the
                // terminator is dropped so that it is not taken for the next reply.
                buffer[0] = '\0';
                demasiadoLarga = true;
            }
            continue;
        }
        if (reloj->WallTimeMs() / 1000 - inicio >= segundos) {
            buffer[0] = '\0';
            return FinLectura::Espera;
        }
        Sleep(100);
    }
}

int LeerRespuesta(char* buffer, int limite, char terminador, int segundos)
{
    return Leer(buffer, limite, terminador, segundos) == FinLectura::Linea ? 1 : 0;
}

int LeerRespuestaPedida(char* buffer, int limite, char terminador, int segundos)
{
    FinLectura fin = Leer(buffer, limite, terminador, segundos);
    if (fin == FinLectura::Espera)
        RespuestasDebidas = std::min(RespuestasDebidas + 1, MAXIMO_DEBIDAS);
    if (fin == FinLectura::Espera || fin == FinLectura::Fallo)
        return 0;
    // With a reply owed, the one that came may be that late one: a further
    // reply within the time-out is then this request's own. None means the
    // owed one was lost and this is ours.
    while (RespuestasDebidas > 0) {
        const std::string anterior(buffer);
        const FinLectura otra = Leer(buffer, limite, terminador, segundos);
        if (otra == FinLectura::Fallo)
            return 0;
        if (otra == FinLectura::Espera) {
            RespuestasDebidas = 0;
            std::memcpy(buffer, anterior.c_str(), anterior.size() + 1);
            break;
        }
        --RespuestasDebidas;
        fin = otra;
        // The late reply's LF after its CR terminator belongs to it.
        if (terminador == '\r' && buffer[0] == '\n')
            std::memmove(buffer, buffer + 1, std::strlen(buffer));
    }
    return fin == FinLectura::Linea ? 1 : 0;
}

bool PuertoListo()
{
    return ManejadorPuerto && VaciarColas();
}

} // namespace ostrel::drivers
