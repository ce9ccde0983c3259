#include "instrument/FicheroConfeq.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "instrument/Equipo.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

namespace {

const char* const FICHERO_CONFEQ = "confeq.dat";
constexpr int LONGITUD_LINEA_CONFEQ = 256;

int EscribirValores(std::initializer_list<int> valores)
{
    std::string texto;
    for (int v : valores)
        texto += std::to_string(v) + "\n";
    return ostrel::platform::ReplaceFileContents(FICHERO_CONFEQ, texto) ? 1 : 0;
}

int LeerValores(std::initializer_list<int*> salidas)
{
    std::FILE* f = ostrel::platform::OpenFile(FICHERO_CONFEQ, "r");
    if (f == nullptr)
        return 0;
    int correcto = 1;
    char linea[LONGITUD_LINEA_CONFEQ];
    for (int* salida : salidas) {
        if (ostrel::platform::ReadTextLine(linea, sizeof linea, f) == nullptr || std::feof(f)) {
            correcto = 0;
            break;
        }
        *salida = std::atoi(linea);
    }
    std::fclose(f);
    return correcto;
}

// The Leica settings dialog writes a measuring type 0..3; 3 is the laser
// without prism.
bool EsDriverLeicaGsi(const char* driver)
{
    for (const char* nombre : {"ET_Sorvel.dll", "ET_Dranel.dll", "ET_Corvik.dll"})
        if (ostrel::platform::CompareNoCase(driver, nombre) == 0)
            return true;
    return false;
}

} // namespace

int EscribirFicheroConfeq(const int* medicion, const int* laser)
{
    return EscribirValores({*medicion, *laser});
}

int LeerFicheroConfeq(int* medicion, int* laser)
{
    return LeerValores({medicion, laser});
}

int EscribirFicheroConfeqRadio(int v1, int v2, int v3, int v4, int v5, int v6)
{
    return EscribirValores({v1, v2, v3, v4, v6, v5});
}

int LeerFicheroConfeqRadio(int* v1, int* v2, int* v3, int* v4, int* v5, int* v6)
{
    return LeerValores({v1, v2, v3, v4, v5, v6});
}

int ConfigurarEquipoDriver()
{
    int medicion = 0;
    int laser = 0;
    if (!LeerFicheroConfeq(&medicion, &laser) &&
        !EscribirFicheroConfeq(&ConfiguracionActual.lecturaConPrisma, &ConfiguracionActual.lecturaConLaser))
        return 0;
    EquipoConfEquipo();
    if (!LeerFicheroConfeq(&medicion, &laser))
        return 0;
    if (EsDriverLeicaGsi(ConfiguracionActual.Estacion)) {
        if (medicion >= 0 && medicion <= 2) {
            ConfiguracionActual.lecturaConPrisma = 1;
        } else {
            ConfiguracionActual.lecturaConPrisma = 0;
            AlturaPrisma = 0.0;
        }
    }
    ConfiguracionActual.lecturaConLaser = laser;
    GuardarConfiguracion(ConfiguracionActual);
    return 1;
}
