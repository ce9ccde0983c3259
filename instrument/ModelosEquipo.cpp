#include "instrument/ModelosEquipo.h"

#include <cstring>

#include "platform/TextCompare.h"

const char* const TablaMarcasEquipo[NUMERO_MARCAS_EQUIPO] = {
    "Topcon", "Geodimeter", "Leica", "Sokkia", "Trimble", "Zeiss",
    "Nikon",  "Pentax",     "Spectra", "NTS-GTS", "Geomax", "Manual",
};

namespace {
enum { TOPCON, GEODIMETER, LEICA, SOKKIA, TRIMBLE, ZEISS, NIKON, PENTAX, SPECTRA, NTS_GTS, GEOMAX, MANUAL };
}

// Rows sharing a word share one library. Words of libraries we do not ship
// only have to stay apart from the eleven we do.
const ModeloEquipo_t TablaModelosEquipo[NUMERO_MODELOS_EQUIPO] = {
    {TOPCON, "GTS-6A", "Antrel"},
    {TOPCON, "GTS-4B", "Antrel"},
    {TOPCON, "GTS-220", "Pelmar"},
    {TOPCON, "GTS-230N", "Pelmar"},
    {TOPCON, "GPT-3000N", "Besvan"},
    {TOPCON, "GPT-3000LN", "Besvan"},
    {TOPCON, "GTS-600", "Pelmar"},
    {TOPCON, "GTS-820M", "Pelmar"},
    {TOPCON, "GTS-8200M", "Pelmar"},
    {TOPCON, "GTS-720", "Cadrel"},
    {TOPCON, "GPT-7000", "Delvon"},
    {TOPCON, "GPT-7000L", "Delvon"},
    {TOPCON, "GPT-7000i", "Delvon"},
    {TOPCON, "GPT-750", "Esmir"},
    {TOPCON, "GPT-7500", "Esmir"},
    {TOPCON, "GPT-9000M", "Fardel"},
    {TOPCON, "GPT-9000A", "Fardel"},
    {TOPCON, "GPT-8000A/RC2", "GarnoRC2"},
    {TOPCON, "GPT-9000A/RC3", "GarnoRC3"},
    {TOPCON, "IS-Series", "Fardel"},
    {TOPCON, "QS-Series", "Fardel"},
    {TOPCON, "MS1A", "Halvik"},
    {TOPCON, "MS1A OnBoard", "Halvik"},
    {GEODIMETER, "Serie 400", "Tolvar"},
    {GEODIMETER, "Serie 412", "Tolvar"},
    {GEODIMETER, "Serie 600", "Quidan"},
    {GEODIMETER, "Constructor", "Ivrel"},
    {GEOMAX, "ZTS-600", "Jorvan"},
    {LEICA, "T-1000", "Lumdra"},
    {LEICA, "TC-300", "Corvik"},
    {LEICA, "TC-700", "Dranel"},
    {LEICA, "TPS-400", "Sorvel"},
    {LEICA, "TC-1000", "Kelmor"},
    {LEICA, "TC-1100", "Kelmor"},
    {LEICA, "TCR-800", "Sorvel"},
    {LEICA, "TS02-06-09", "Mirvel"},
    {LEICA, "TPS-1200", "Nastor"},
    {LEICA, "TS30", "Nastor"},
    {LEICA, "TM30", "Nastor"},
    {SOKKIA, "Set3B2", "Brastel"},
    {SOKKIA, "3000", "Murvik"},
    {SOKKIA, "3100", "Murvik"},
    {SOKKIA, "3110", "Brastel"},
    {SOKKIA, "1130R", "Brastel"},
    {SOKKIA, "3130R", "Orbel"},
    {SOKKIA, "3230RM", "Orbel"},
    {SOKKIA, "SET4", "Pardo"},
    {SOKKIA, "SET5", "Pardo"},
    {SOKKIA, "SRX", "Halvik"},
    {SOKKIA, "SRX OnBoard", "Halvik"},
    {TRIMBLE, "Serie 3300", "Fenwo"},
    {TRIMBLE, "Serie 5600", "Quenst"},
    {TRIMBLE, "M3", "Rimvol"},
    {ZEISS, "Zeiss", "Selvar"},
    {SPECTRA, "FOCUS 10", "Tandor"},
    {NIKON, "Serie DTM", "Ulvar"},
    {PENTAX, "PTS-II", "Vandel"},
    {PENTAX, "R300", "Vandel"},
    {PENTAX, "R400", "Vandel"},
    {PENTAX, "V300", "Vandel"},
    {PENTAX, "W825", "Wexor"},
    {NTS_GTS, "303R", "Xeltor"},
    {MANUAL, "Manual", "Manual"},
};

const char* const FICHERO_DRIVER_MANUAL = "ET_Manual.dll";

std::string FicheroDriver(const char* driver)
{
    return std::string("ET_") + driver + ".dll";
}

int DriverEnLista(const char* fichero, std::initializer_list<const char*> lista)
{
    for (const char* nombre : lista)
        if (ostrel::platform::CompareNoCase(fichero, nombre) == 0)
            return 1;
    return 0;
}

int BuscarMarcaEquipo(const char* marca)
{
    for (int i = 0; i < NUMERO_MARCAS_EQUIPO; i++)
        if (ostrel::platform::CompareNoCase(marca, TablaMarcasEquipo[i]) == 0)
            return i;
    return -1;
}

std::vector<const ModeloEquipo_t*> ModelosDeMarca(int marca)
{
    std::vector<const ModeloEquipo_t*> modelos;
    for (const ModeloEquipo_t& fila : TablaModelosEquipo)
        if (fila.marca == marca)
            modelos.push_back(&fila);
    return modelos;
}

int BuscarModeloEquipo(int marca, const char* modelo)
{
    const auto modelos = ModelosDeMarca(marca);
    for (std::size_t i = 0; i < modelos.size(); i++)
        if (std::strstr(modelos[i]->modelo, modelo) != nullptr)
            return static_cast<int>(i);
    return -1;
}
