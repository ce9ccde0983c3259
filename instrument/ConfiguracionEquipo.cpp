/*
 * Turns choices made in lists into configuration values and back. GuardarEleccionEquipo takes a
 * maker and a model by position, writes their names and the driver file into ConfiguracionActual
 * and saves the record. The serial settings make a round trip: PuertosEquipoDisponibles builds the
 * port list, PosicionesDesdeConfiguracion finds the position of each stored value, and
 * AplicarPosiciones puts the chosen positions back, so both need the same port list.
 */
#include "instrument/ConfiguracionEquipo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "instrument/ModelosEquipo.h"
#include "platform/DynamicLibrary.h"
#include "platform/Files.h"
#include "platform/SerialPort.h"
#include "platform/TextCompare.h"

const int TablaVelocidades[NUMERO_VELOCIDADES] = {1200, 2400, 4800, 9600, 19200};

namespace {

constexpr int LONGITUD_MAXIMA_FICHERO_DRIVER = 32;
const int TablaBitsDatos[] = {6, 7, 8};
const int TablaBitsParo[] = {0, 2};  // one and two stop bits, as the port codes them

// Gives -1 for a value outside the table, which Aplicar then leaves alone: an unlisted stored
// speed survives being shown and applied.
template <std::size_t N>
int Posicion(const int (&tabla)[N], int valor)
{
    const auto it = std::find(std::begin(tabla), std::end(tabla), valor);
    return it != std::end(tabla) ? static_cast<int>(it - std::begin(tabla)) : -1;
}

template <std::size_t N>
void Aplicar(int& campo, const int (&tabla)[N], int posicion)
{
    if (posicion >= 0 && posicion < static_cast<int>(N))
        campo = tabla[posicion];
}

void AplicarPosicion(int& campo, int posicion, int limite)
{
    if (posicion >= 0 && posicion < limite)
        campo = posicion;
}

} // namespace

int ExisteDriverEquipo(const char* ficheroDriver)
{
    // Folder and name are joined as they are, so CarpetaPrograma has to end in a separator.
    const std::string ruta = std::string(CarpetaPrograma) + ficheroDriver;
    return ostrel::platform::FileExists(ostrel::platform::LibraryFileFor(ruta)) ? 1 : 0;
}

ResultadoEleccionEquipo GuardarEleccionEquipo(int marca, int modelo, int avisar)
{
    const auto modelos = ModelosDeMarca(marca);
    if (marca < 0 || modelo < 0 || modelo >= static_cast<int>(modelos.size())) {
        MensajeAviso("Elija la marca y el modelo del equipo");
        return EQUIPO_NO_GUARDADO;
    }
    Configuracion_t& c = ConfiguracionActual;
    // Maker and model go into the record in memory before the library is looked for; when it is
    // missing they stay there beside the earlier Estacion.
    std::snprintf(c.Marca, sizeof c.Marca, "%s", TablaMarcasEquipo[marca]);
    std::snprintf(c.Modelo, sizeof c.Modelo, "%s", modelos[modelo]->modelo);
    const std::string fichero = FicheroDriver(modelos[modelo]->driver);
    // The manual-entry instrument is never loaded, so it needs no library:
    // a user without an instrument can always choose it.
    const bool manual = DriverEnLista(fichero.c_str(), {FICHERO_DRIVER_MANUAL}) != 0;
    if (!manual && !ExisteDriverEquipo(fichero.c_str())) {
        MensajeError(2, 9, 267);
        return EQUIPO_SIN_DRIVER;
    }
    std::snprintf(c.Estacion, sizeof c.Estacion, "%s", fichero.c_str());
    if (!GuardarConfiguracion(c)) {
        MensajeError(2, 6, 27);
        return EQUIPO_NO_GUARDADO;
    }
    if (avisar == 1)
        MensajeInformacion(2, 8, 57);
    return EQUIPO_GUARDADO;
}

std::vector<int> PuertosEquipoDisponibles(int configurado)
{
    // With port 5 configured and COM3 and COM5 present the list is 5, 3, 5, then 3, 5, 5 once
    // sorted, then 3, 5. Sorting comes first because unique drops only neighbouring repeats.
    std::vector<int> puertos{configurado};
    for (const auto& puerto : ostrel::platform::ListSerialPorts()) {
        int n = 0;
        // Only the number counts towards the result of 1, so a name without the colon is taken
        // too.
        if (std::sscanf(puerto.name.c_str(), "COM%d:", &n) == 1)
            puertos.push_back(n);
    }
    std::sort(puertos.begin(), puertos.end());
    puertos.erase(std::unique(puertos.begin(), puertos.end()), puertos.end());
    return puertos;
}

std::string TextoPuertoEquipo(int puerto)
{
    return "COM " + std::to_string(puerto);
}

// With ports 1, 3, 5 and port 3 at 9600 baud, 8 data bits and stop code 2, the positions are 1, 3,
// 2 and 1. Parity and flow control need no table: their codes 0 to 2 are the positions themselves.
PosicionesComunicaciones PosicionesDesdeConfiguracion(const Configuracion_t& c, const std::vector<int>& puertos)
{
    const auto puerto = std::find(puertos.begin(), puertos.end(), c.Puerto);
    PosicionesComunicaciones p;
    p.puerto = puerto != puertos.end() ? static_cast<int>(puerto - puertos.begin()) : -1;
    p.velocidad = Posicion(TablaVelocidades, c.BitsPorSegundo);
    p.bitsDatos = Posicion(TablaBitsDatos, c.BitsDeDatos);
    p.paridad = c.Paridad >= 0 && c.Paridad <= 2 ? c.Paridad : -1;
    p.bitsParo = Posicion(TablaBitsParo, c.BitsDeParo);
    p.controlFlujo = c.ControlDeFlujo >= 0 && c.ControlDeFlujo <= 2 ? c.ControlDeFlujo : -1;
    return p;
}

void AplicarPosiciones(Configuracion_t& c, const PosicionesComunicaciones& p, const std::vector<int>& puertos)
{
    if (p.puerto >= 0 && p.puerto < static_cast<int>(puertos.size()))
        c.Puerto = puertos[p.puerto];
    Aplicar(c.BitsPorSegundo, TablaVelocidades, p.velocidad);
    Aplicar(c.BitsDeDatos, TablaBitsDatos, p.bitsDatos);
    AplicarPosicion(c.Paridad, p.paridad, 3);
    Aplicar(c.BitsDeParo, TablaBitsParo, p.bitsParo);
    // No selection keeps the flow control: -1 is no code a port knows.
    AplicarPosicion(c.ControlDeFlujo, p.controlFlujo, 3);
}

std::vector<std::string> ListarDriversEquipo(const char* carpeta, const char* fichero, int* seleccion)
{
    std::vector<std::string> drivers;
    *seleccion = 0;
    for (const std::string& nombre : ostrel::platform::ListFolder(carpeta, "ET_*.so")) {
        std::string base = nombre.substr(0, LONGITUD_MAXIMA_FICHERO_DRIVER);
        // "ET_ABC.so" becomes "ET_ABC", is compared as "ET_ABC.dll" and listed as "ABC". A name
        // cut at the limit may have lost its dot; rfind then finds none and the whole cut name is
        // kept.
        base = base.substr(0, base.rfind('.'));
        if (base.size() <= 3)
            continue;
        // The size before the push is the index this name is about to get, so skipped files do not
        // shift it.
        if (ostrel::platform::CompareNoCase((base + ".dll").c_str(), fichero) == 0)
            *seleccion = static_cast<int>(drivers.size());
        drivers.push_back(base.substr(3));
    }
    return drivers;
}
