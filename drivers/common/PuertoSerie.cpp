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
// A reply held while one is owed waits this long for another to follow it
// (an instrument answers a request it had queued as soon as the late reply
// is out), or as long as the held reply took to come when that was longer,
// never more than the time-out.
constexpr std::int64_t ESPERA_MINIMA_SEGUIDA_MS = 1000;

// The last byte taken from the port was a CR: an LF right after it belongs
// to the same line end, whichever read meets it.
bool TrasCR = false;
// A byte taken from the port to see whether a CR LF line end was whole, and
// not part of it: the next read starts with it. -1: none.
int ByteApartado = -1;

// One byte of input, the one set apart first; false when the port failed.
bool TomarByte(char* byte, std::size_t* leidos)
{
    if (ByteApartado >= 0) {
        *byte = static_cast<char>(ByteApartado);
        ByteApartado = -1;
        *leidos = 1;
        return true;
    }
    return ManejadorPuerto->Read(byte, 1, leidos);
}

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
    TrasCR = false;
    ByteApartado = -1;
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
    TrasCR = false;
    ByteApartado = -1;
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
    if (ByteApartado >= 0) {
        ByteApartado = -1;
        RespuestasDebidas = 0;
    }
    char bytes[256];
    std::size_t leidos = 0;
    bool bien = true;
    do {
        bien = ManejadorPuerto->Read(bytes, sizeof bytes, &leidos);
        // Whatever came in is what a timed-out request still owed.
        if (bien && leidos > 0) {
            RespuestasDebidas = 0;
            TrasCR = bytes[leidos - 1] == '\r';
        }
    } while (bien && leidos > 0);
    return ManejadorPuerto->SetTimeouts(antes) && bien ? 1 : 0;
}

namespace {

// Reads up to the terminator or until the wall clock reaches `limiteMs`. A
// reply line may end with CR, LF or CR LF whichever the library waits for
// (instruments are set either way): with CR or LF as the terminator both end
// the line, and the LF of a CR LF is never taken for the next line.
FinLectura LeerPuertoHasta(char* buffer, int limite, char terminador, std::int64_t limiteMs)
{
    auto reloj = platform::CurrentClock();
    buffer[0] = '\0';
    if (!ManejadorPuerto)
        return FinLectura::Fallo;
    const bool linea = terminador == '\r' || terminador == '\n';
    int cuenta = 0;
    bool demasiadoLarga = false;
    for (;;) {
        char byte;
        std::size_t leidos = 0;
        if (!TomarByte(&byte, &leidos)) {
            // The port failed or went away: what came of the line is no reply.
            buffer[0] = '\0';
            return FinLectura::Fallo;
        }
        if (leidos == 1) {
            const bool finDeCR = TrasCR && byte == '\n';
            TrasCR = byte == '\r';
            if (linea && finDeCR)
                continue;
            if (byte == terminador || (linea && (byte == '\r' || byte == '\n'))) {
                if (demasiadoLarga)
                    return FinLectura::Larga;
                buffer[cuenta] = byte;
                buffer[cuenta + 1] = '\0';
                // The LF of a CR LF that has come goes with its line, as it came.
                char siguiente = 0;
                std::size_t mas = 0;
                if (linea && byte == '\r' && ManejadorPuerto->Read(&siguiente, 1, &mas) && mas == 1) {
                    if (siguiente == '\n') {
                        TrasCR = false;
                        if (cuenta + 2 <= limite) {
                            buffer[cuenta + 1] = '\n';
                            buffer[cuenta + 2] = '\0';
                        }
                    } else {
                        ByteApartado = static_cast<unsigned char>(siguiente);
                    }
                }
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
        if (reloj->WallTimeMs() >= limiteMs) {
            buffer[0] = '\0';
            return FinLectura::Espera;
        }
        Sleep(100);
    }
}

// The time-out of a reply: whole seconds of the calendar clock from the start.
std::int64_t LimiteEnSegundos(std::int64_t ahoraMs, int segundos)
{
    return (ahoraMs / 1000 + segundos) * 1000;
}

} // namespace

int LeerRespuesta(char* buffer, int limite, char terminador, int segundos)
{
    const std::int64_t ahora = platform::CurrentClock()->WallTimeMs();
    return LeerPuertoHasta(buffer, limite, terminador, LimiteEnSegundos(ahora, segundos)) == FinLectura::Linea ? 1 : 0;
}

int LeerRespuestaPedida(char* buffer, int limite, char terminador, int segundos)
{
    auto reloj = platform::CurrentClock();
    const std::int64_t inicio = reloj->WallTimeMs();
    FinLectura fin = LeerPuertoHasta(buffer, limite, terminador, LimiteEnSegundos(inicio, segundos));
    if (fin == FinLectura::Espera)
        RespuestasDebidas = std::min(RespuestasDebidas + 1, MAXIMO_DEBIDAS);
    if (fin == FinLectura::Espera || fin == FinLectura::Fallo)
        return 0;
    // With a reply owed, the one that came may be that late one: then this
    // request's own follows it as soon as the instrument has answered. None
    // within that while means the owed one was lost and this one is ours. The
    // wait is short, so that a lost reply does not cost the next reading a
    // whole time-out.
    while (RespuestasDebidas > 0) {
        const std::int64_t llegada = reloj->WallTimeMs();
        const std::int64_t espera = std::clamp<std::int64_t>(llegada - inicio, ESPERA_MINIMA_SEGUIDA_MS,
                                                             std::int64_t {segundos} * 1000);
        const std::string anterior(buffer);
        const FinLectura otra = LeerPuertoHasta(buffer, limite, terminador, llegada + espera);
        if (otra == FinLectura::Fallo)
            return 0;
        if (otra == FinLectura::Espera) {
            RespuestasDebidas = 0;
            std::memcpy(buffer, anterior.c_str(), anterior.size() + 1);
            break;
        }
        --RespuestasDebidas;
        fin = otra;
    }
    return fin == FinLectura::Linea ? 1 : 0;
}

int LeerCodigoRecepcion(int milisegundos)
{
    auto reloj = platform::CurrentClock();
    const std::int64_t limite = reloj->WallTimeMs() + milisegundos;
    for (;;) {
        char byte = 0;
        std::size_t leidos = 0;
        if (!ManejadorPuerto || !TomarByte(&byte, &leidos))
            return 0;
        if (leidos == 1) {
            TrasCR = byte == '\r';
            if (byte == ACK_RECEPCION || byte == NAK_RECEPCION)
                return byte;
            continue;
        }
        if (reloj->WallTimeMs() >= limite)
            return 0;
        Sleep(100);
    }
}

bool PuertoListo()
{
    return ManejadorPuerto && VaciarColas();
}

} // namespace ostrel::drivers
