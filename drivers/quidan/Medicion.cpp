#include "drivers/quidan/Medicion.h"

#include <cstring>

#include "drivers/common/PuertoSerie.h"
#include "drivers/geodimetro/Geodimetro.h"
#include "platform/Clock.h"

namespace ostrel::drivers::quidan {

using namespace ostrel::drivers::geodimetro;

namespace {

constexpr int SONDEOS = 8;
constexpr DWORD ESPERA_PRIMER_SONDEO_MS = 4000;
constexpr DWORD ESPERA_SONDEO_MS = 500;

} // namespace

int PedirRG(double* horizontal, double* vertical, double* inclinada, EtiquetasHalladas* halladas)
{
    if (!EscribirBytes("RG\r\n", 4))
        return 0;
    LineasRespuesta respuesta;
    if (!LeerRespuestaMedida(&respuesta, ESPERA_S) || respuesta.cuantas < 3)
        return 0;
    // A header with a "0" announces a third label line; when it did not
    // come, the two lines before it still hold.
    const int etiquetas = std::strchr(respuesta.linea[0], '0') ? 3 : 2;
    for (int i = 1; i <= etiquetas && i < respuesta.cuantas; ++i) {
        const char* linea = respuesta.linea[i];
        halladas->horizontal = ValorEtiqueta(linea, "7", horizontal) || halladas->horizontal;
        halladas->vertical = ValorEtiqueta(linea, "8", vertical) || halladas->vertical;
        if (inclinada)
            halladas->inclinada = ValorEtiqueta(linea, "9", inclinada) || halladas->inclinada;
    }
    return 1;
}

int LeerEtiquetasAngulares(double* horizontal, double* vertical)
{
    double h = 0, v = 0;
    EtiquetasHalladas halladas;
    if (!PedirRG(&h, &v, nullptr, &halladas) || !halladas.horizontal || !halladas.vertical)
        return 0;
    *horizontal = h;
    *vertical = v;
    return 1;
}

int MedirEtiquetas(double* horizontal, double* vertical, double* inclinada, const std::atomic<bool>& parar)
{
    if (!EscribirBytes("TG\r\n", 4))
        return *inclinada != 0 ? 1 : 0;
    EsperarIndicador(ESPERA_S);
    *horizontal = *vertical = *inclinada = 0;
    for (int sondeo = 1; sondeo <= SONDEOS; ++sondeo) {
        if (*inclinada != 0 || parar)
            break;
        Sleep(sondeo == 1 ? ESPERA_PRIMER_SONDEO_MS : ESPERA_SONDEO_MS);
        // Only a reply with all three labels is a reading: a distance beside
        // an angle that did not come would pass off a zero as measured.
        double h = 0, v = 0, d = 0;
        EtiquetasHalladas halladas;
        if (PedirRG(&h, &v, &d, &halladas) && halladas.horizontal && halladas.vertical && halladas.inclinada) {
            *horizontal = h;
            *vertical = v;
            *inclinada = d;
        }
    }
    return *inclinada != 0 ? 1 : 0;
}

} // namespace ostrel::drivers::quidan
