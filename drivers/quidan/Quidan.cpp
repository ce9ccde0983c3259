// Geodimeter 600 series: label protocol, the triggered full reading behind a
// progress dialog, station data, circle and stake-out azimuth.
#include <numbers>
#include <utility>

#include "drivers/common/Exportacion.h"
#include "drivers/common/PlantillasModulo.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/geodimetro/Geodimetro.h"
#include "drivers/quidan/CLecturaDlg.h"
#include "drivers/quidan/Medicion.h"
#include "platform/Clock.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::geodimetro;
using namespace ostrel::drivers::quidan;

namespace {

// The instrument needs these pauses to take a value before the next command.
constexpr DWORD PAUSA_CIRCULO_MS = 500;
constexpr DWORD PAUSA_AZIMUT_MS = 3000;
constexpr DWORD PAUSA_ESTACION_MS = 3000;
constexpr DWORD PAUSA_POSICION_MS = 1000;

enum Etiqueta {
    ALTURA_APARATO = 2,
    CIRCULO = 21,
    SEGUNDO_VALOR_POSICION = 26,
    AZIMUT_REPLANTEO = 27,
    ESTACION_Y = 37,
    ESTACION_X = 38,
    ESTACION_Z = 39,
};

// Writes a label and waits for its prompt and the pause; 0 when not written.
int EnviarEtiqueta(int etiqueta, double valor, DWORD pausa)
{
    if (!EscribirEtiqueta(etiqueta, valor))
        return 0;
    EsperarIndicador(ESPERA_S);
    Sleep(pausa);
    return 1;
}

} // namespace

// A reply that lacks either angle is no reading: answering 1 with an output
// as it was would pass an old angle on as a fresh one.
ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    if (!PuertoListo())
        return 0;
    return LeerEtiquetasAngulares(horizontal, vertical);
}

// A reading that did not come (silence, a garbled or cut reply, one without
// its distance) is no reading: 0, the outputs as they were.
ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    PlantillasModulo plantillas {&PlantillaLectura};
    CLecturaDlg dialogo;
    const INT_PTR resultado = dialogo.DoModal();
    dialogo.Terminar();
    if (resultado != IDOK || !dialogo.m_leida)
        return 0;
    *vertical = dialogo.m_vertical;
    *horizontal = dialogo.m_horizontal;
    *distancia = DistanciaReducida(dialogo.m_vertical, dialogo.m_inclinada, std::numbers::pi);
    return 1;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    if (!PuertoListo())
        return 0;
    return EnviarEtiqueta(CIRCULO, CirculoPositivo(horizontal), PAUSA_CIRCULO_MS);
}

ENTRADA_EXPORTADA int AzimutReplanteo(double azimut)
{
    if (!PuertoListo())
        return 0;
    return EnviarEtiqueta(AZIMUT_REPLANTEO, CirculoPositivo(azimut), PAUSA_AZIMUT_MS);
}

// The instrument takes the station, yet the program is told 0 and reports
// it: this series never confirms what it stored.
ENTRADA_EXPORTADA int EnviaCoordsBase(double x, double y, double z)
{
    if (!PuertoListo())
        return 0;
    for (auto [etiqueta, valor] : {std::pair {ESTACION_Y, y}, std::pair {ESTACION_X, x}, std::pair {ESTACION_Z, z}}) {
        EscribirEtiqueta(etiqueta, valor);
        EsperarIndicador(ESPERA_S);
        Sleep(PAUSA_ESTACION_MS);
    }
    return 0;
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double altura)
{
    if (!VaciarColas())
        return 0;
    EnviarEtiqueta(ALTURA_APARATO, altura, PAUSA_ESTACION_MS);
    return 0;
}

ENTRADA_EXPORTADA int SoportaAzimutReplanteo()
{
    return 1;
}

// The link is the same over Bluetooth, so the switch has nothing to store.
ENTRADA_EXPORTADA int ConexionBluetooth(int)
{
    return 1;
}

// Not bound by the program (exported under its decorated name only): sets
// the stake-out azimuth twice over and asks the instrument to turn to it.
ENTRADA_DECORADA int Posicionar(double horizontal, double, int, int)
{
    if (!PuertoListo())
        return 0;
    if (!EnviarEtiqueta(AZIMUT_REPLANTEO, horizontal, PAUSA_POSICION_MS)
        || !EnviarEtiqueta(SEGUNDO_VALOR_POSICION, horizontal, PAUSA_POSICION_MS))
        return 0;
    if (!EscribirTexto("WS=PH5V5\r\n"))
        return 0;
    EsperarIndicador(ESPERA_S);
    Sleep(PAUSA_POSICION_MS);
    return 1;
}
