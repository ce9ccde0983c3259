#include "drivers/common/PuertoSerie.h"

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
    do
        bien = ManejadorPuerto->Read(bytes, sizeof bytes, &leidos);
    while (bien && leidos > 0);
    return ManejadorPuerto->SetTimeouts(antes) && bien ? 1 : 0;
}

int LeerRespuesta(char* buffer, int limite, char terminador, int segundos)
{
    auto reloj = platform::CurrentClock();
    const std::int64_t inicio = reloj->WallTimeMs() / 1000;
    buffer[0] = '\0';
    if (!ManejadorPuerto)
        return 0;
    int cuenta = 0;
    bool demasiadoLarga = false;
    for (;;) {
        char byte;
        std::size_t leidos = 0;
        if (!ManejadorPuerto->Read(&byte, 1, &leidos)) {
            // The port failed or went away: what came of the line is no reply.
            buffer[0] = '\0';
            return 0;
        }
        if (leidos == 1) {
            if (byte == terminador) {
                if (demasiadoLarga)
                    return 0;
                buffer[cuenta] = byte;
                buffer[cuenta + 1] = '\0';
                return 1;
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
            return 0;
        }
        Sleep(100);
    }
}

bool PuertoListo()
{
    return ManejadorPuerto && VaciarColas();
}

} // namespace ostrel::drivers
