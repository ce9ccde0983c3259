// The field controller's radio library as this system sees it: four calls
// that power the controller's radio modem, take it out of standby and start
// it. The modem itself is not there on this platform; the library keeps its
// state and a record of the calls, which FC200_Registro hands out so that a
// caller (a test) can see what the driver switched.
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#define FC200_EXPORTADA extern "C" __attribute__((visibility("default")))

namespace {

std::mutex cerrojo;
std::string registro;
bool alimentado = false;
bool enEspera = true;
bool iniciado = false;

void Anotar(const char* funcion, int valor)
{
    char linea[64];
    std::snprintf(linea, sizeof linea, "%s(%d)\n", funcion, valor);
    registro += linea;
}

} // namespace

FC200_EXPORTADA int FC200_SetSSPowerState(int encender)
{
    std::lock_guard l(cerrojo);
    Anotar("FC200_SetSSPowerState", encender);
    alimentado = encender != 0;
    if (!alimentado)
        iniciado = false;
    return 1;
}

FC200_EXPORTADA int FC200_SetSSPower_ON(int encender)
{
    std::lock_guard l(cerrojo);
    Anotar("FC200_SetSSPower_ON", encender);
    return alimentado ? 1 : 0;
}

FC200_EXPORTADA int FC200_SetSSStandby(int espera)
{
    std::lock_guard l(cerrojo);
    Anotar("FC200_SetSSStandby", espera);
    enEspera = espera != 0;
    return 1;
}

// The modem starts only when powered and out of standby.
FC200_EXPORTADA int FC200_SetSSInit(int iniciar)
{
    std::lock_guard l(cerrojo);
    Anotar("FC200_SetSSInit", iniciar);
    iniciado = iniciar != 0 && alimentado && !enEspera;
    return iniciado ? 1 : 0;
}

// The calls so far, one "name(argument)" line each, and whether the modem
// runs; the record is emptied. Answers the length the whole record needs.
FC200_EXPORTADA int FC200_Registro(char* texto, int tamano, int* radioActiva)
{
    std::lock_guard l(cerrojo);
    if (radioActiva)
        *radioActiva = iniciado && alimentado ? 1 : 0;
    const int longitud = static_cast<int>(registro.size());
    if (texto && tamano > 0) {
        const int copiados = longitud < tamano ? longitud : tamano - 1;
        std::memcpy(texto, registro.data(), static_cast<std::size_t>(copiados));
        texto[copiados] = '\0';
    }
    registro.clear();
    return longitud;
}
