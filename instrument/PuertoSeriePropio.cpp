#include "instrument/PuertoSeriePropio.h"

#include <cstring>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/SerialPort.h"

using ostrel::platform::SerialPort;

int PuertoRadio = 0;

namespace {

// A plain pointer: the driver holder may close the port from its destructor
// at exit, after other globals of this file would have gone.
SerialPort* PuertoSeriePropio = nullptr;

constexpr int LONGITUD_MAXIMA_TRAMA = 253;
constexpr int SEGUNDOS_ESPERA_RESPUESTA = 10;
constexpr DWORD PAUSA_ANTES_DE_TRAMA_MS = 2000;

bool ConfigurarLinea(SerialPort& puerto, int baudios, int bitsDatos, int bitsParo, int paridad, int controlFlujo)
{
    if (!puerto.SetSettingsFromCodes(baudios, bitsDatos, bitsParo, paridad, controlFlujo))
        return false;
    // Reads answer at once with what has arrived, possibly nothing.
    ostrel::platform::SerialTimeouts tiempos;
    tiempos.read_interval = MAXDWORD;
    return puerto.SetTimeouts(tiempos);
}

void VaciarEntrada(SerialPort& puerto)
{
    char byte;
    std::size_t leidos = 0;
    while (puerto.Read(&byte, 1, &leidos) && leidos == 1) {
    }
}

} // namespace

int AbrirPuertoSerie(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                     int controlFlujo)
{
    CerrarPuertoSerie();
    auto nuevo = std::make_unique<SerialPort>();
    const std::string nombre = ostrel::platform::Utf16ToCp1252(puerto != nullptr ? puerto : u"");
    if (!nuevo->Open(nombre) || !ConfigurarLinea(*nuevo, baudios, bitsDatos, bitsParo, paridad, controlFlujo))
        return 0;
    VaciarEntrada(*nuevo);
    PuertoSeriePropio = nuevo.release();
    return 1;
}

int CerrarPuertoSerie()
{
    if (!PuertoSeriePropio)
        return 0;
    const bool cerrado = PuertoSeriePropio->Close();
    delete PuertoSeriePropio;
    PuertoSeriePropio = nullptr;
    return cerrado ? 1 : 0;
}

int PuertoSerieAbierto()
{
    return PuertoSeriePropio != nullptr;
}

int EscribirPuertoSerie(const char* texto)
{
    if (!PuertoSeriePropio)
        return 0;
    const std::size_t n = std::strlen(texto);
    std::size_t escritos = 0;
    return PuertoSeriePropio->Write(texto, n, &escritos) && escritos == n ? 1 : 0;
}

int EnviarTramaPuertoSerie(const char* texto)
{
    if (!PuertoSeriePropio)
        return 1;
    Sleep(PAUSA_ANTES_DE_TRAMA_MS);
    std::string trama = "\x02";
    trama.append(texto, strnlen(texto, LONGITUD_MAXIMA_TRAMA));
    trama += '\x03';
    PuertoSeriePropio->Write(trama.data(), trama.size());
    return 1;
}

int LeerLineaPuertoSerie(char* buffer, int limite, char terminador)
{
    buffer[0] = '\0';
    if (!PuertoSeriePropio)
        return 0;
    const auto reloj = ostrel::platform::CurrentClock();
    const std::int64_t inicio = reloj->WallTimeMs() / 1000;
    int n = 0;
    for (;;) {
        char byte;
        std::size_t leidos = 0;
        if (!PuertoSeriePropio->Read(&byte, 1, &leidos))
            return 1;
        if (leidos == 1) {
            buffer[n++] = byte;
            buffer[n] = '\0';
            if (byte == terminador)
                return 1;
            if (n == limite)
                return 0;
            continue;
        }
        if (reloj->WallTimeMs() / 1000 - inicio >= SEGUNDOS_ESPERA_RESPUESTA)
            return 0;
        reloj->SleepFor(100);
    }
}
