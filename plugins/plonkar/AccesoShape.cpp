#include "plugins/plonkar/AccesoShape.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "compartido/CamposNumericos.h"
#include "platform/Files.h"

namespace plonkar {

namespace {

void Callar(const char*) {}

// shapelib reads a table's numbers through this: a field is a number only
// when all of it is (compartido/CamposNumericos.h); any other reads as NaN,
// which no check of a coordinate takes.
double Numero(const char* texto)
{
    double valor = 0.0;
    return LeerCampoReal(SinBlancos(texto), valor) ? valor : std::numeric_limits<double>::quiet_NaN();
}

SAFile AbrirEnDisco(const char* nombre, const char* modo)
{
    return reinterpret_cast<SAFile>(ostrel::platform::OpenFile(nombre, modo));
}

// The set that receives the files shapelib writes.
FicherosEnMemoria* activos = nullptr;

struct FicheroAbierto {
    std::string* datos;
    std::size_t posicion;
};

FicheroAbierto* Abierto(SAFile f)
{
    return reinterpret_cast<FicheroAbierto*>(f);
}

SAFile AbrirEnMemoria(const char* nombre, const char* modo)
{
    if (activos == nullptr)
        return nullptr;
    auto it = activos->ficheros.find(nombre);
    if (std::strchr(modo, 'w')) {
        it = activos->ficheros.insert_or_assign(nombre, std::string()).first;
        activos->borrados.erase(nombre);
    } else if (it == activos->ficheros.end()) {
        return nullptr;
    }
    return reinterpret_cast<SAFile>(new FicheroAbierto{&it->second, 0});
}

SAOffset LeerEnMemoria(void* p, SAOffset tamano, SAOffset cuantos, SAFile f)
{
    FicheroAbierto* a = Abierto(f);
    const std::size_t quedan = a->posicion < a->datos->size() ? a->datos->size() - a->posicion : 0;
    const std::size_t n = std::min<std::size_t>(tamano * cuantos, quedan);
    std::memcpy(p, a->datos->data() + a->posicion, n);
    a->posicion += n;
    return tamano ? n / tamano : 0;
}

SAOffset EscribirEnMemoria(void* p, SAOffset tamano, SAOffset cuantos, SAFile f)
{
    FicheroAbierto* a = Abierto(f);
    const std::size_t n = tamano * cuantos;
    if (a->datos->size() < a->posicion + n)
        a->datos->resize(a->posicion + n);
    std::memcpy(a->datos->data() + a->posicion, p, n);
    a->posicion += n;
    return cuantos;
}

SAOffset SituarEnMemoria(SAFile f, SAOffset desplazamiento, int desde)
{
    FicheroAbierto* a = Abierto(f);
    const auto d = static_cast<long>(desplazamiento);
    const long base = desde == SEEK_CUR ? static_cast<long>(a->posicion)
                      : desde == SEEK_END ? static_cast<long>(a->datos->size()) : 0;
    if (base + d < 0)
        return static_cast<SAOffset>(-1);
    a->posicion = static_cast<std::size_t>(base + d);
    return 0;
}

SAOffset PosicionEnMemoria(SAFile f)
{
    return Abierto(f)->posicion;
}

int VaciarEnMemoria(SAFile)
{
    return 0;
}

int CerrarEnMemoria(SAFile f)
{
    delete Abierto(f);
    return 0;
}

int BorrarEnMemoria(const char* nombre)
{
    if (activos == nullptr)
        return -1;
    activos->ficheros.erase(nombre);
    activos->borrados.insert(nombre);
    return 0;
}

} // namespace

SAHooks AccesoDisco()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = AbrirEnDisco;
    hooks.Error = Callar;
    hooks.Atof = Numero;
    return hooks;
}

FicherosEnMemoria::FicherosEnMemoria()
{
    activos = this;
}

FicherosEnMemoria::~FicherosEnMemoria()
{
    activos = nullptr;
}

SAHooks FicherosEnMemoria::Acceso() const
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = AbrirEnMemoria;
    hooks.FRead = LeerEnMemoria;
    hooks.FWrite = EscribirEnMemoria;
    hooks.FSeek = SituarEnMemoria;
    hooks.FTell = PosicionEnMemoria;
    hooks.FFlush = VaciarEnMemoria;
    hooks.FClose = CerrarEnMemoria;
    hooks.Remove = BorrarEnMemoria;
    hooks.Error = Callar;
    hooks.Atof = Numero;
    return hooks;
}

bool FicherosEnMemoria::Guardar() const
{
    // The parts of a shapefile describe one another: all are replaced or none.
    const std::vector<std::pair<std::string, std::string>> grupo(ficheros.begin(), ficheros.end());
    if (!ostrel::platform::ReplaceFilesTogether(grupo))
        return false;
    for (const std::string& nombre : borrados)
        if (ostrel::platform::FileExists(nombre) && !ostrel::platform::RemoveFile(nombre))
            return false;
    return true;
}

} // namespace plonkar
