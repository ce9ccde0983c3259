// Geodimeter 400 series: label protocol, repeated RG readings and the circle label.
#include <cstring>

#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/geodimetro/Geodimetro.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::geodimetro;

namespace {

constexpr int ESPERA_S = 2;
constexpr int INTENTOS = 10;
// The value of pi this library has always reduced distances with.
constexpr double PI_TOLVAR = 3.1415926;

// One RG exchange: its lines looked at in turn until labels 7, 8 and 9 have
// all come; a line shorter than 2 characters before that ends with failure.
// A line counts with its line end, as a line read up to its LF does: the
// one-character status line the instrument sends before its labels is long
// enough, an empty line ended by LF alone is not.
bool MedirRG(double* horizontal, double* vertical, double* distancia)
{
    if (!EscribirBytes("RG\r", 3))
        return false;
    LineasRespuesta respuesta;
    if (!LeerRespuestaMedida(&respuesta, ESPERA_S))
        return false;
    double h = 0, v = 0, inclinada = 0;
    bool conH = false, conV = false, conD = false;
    for (int i = 0; i < respuesta.cuantas && !(conH && conV && conD); ++i) {
        const char* linea = respuesta.linea[i];
        if (std::strlen(linea) < 2)
            return false;
        conH = ValorEtiqueta(linea, "7", &h) || conH;
        conV = ValorEtiqueta(linea, "8", &v) || conV;
        conD = ValorEtiqueta(linea, "9", &inclinada) || conD;
    }
    if (!(conH && conV && conD))
        return false;
    *horizontal = h;
    *vertical = v;
    *distancia = DistanciaReducida(v, inclinada, PI_TOLVAR);
    return true;
}

int Medir(double* horizontal, double* vertical, double* distancia)
{
    if (!PuertoListo())
        return 0;
    for (int i = 0; i < INTENTOS; ++i) {
        // What an attempt left unread would mix its labels into the next.
        if (i > 0 && !VaciarColas())
            return 0;
        if (MedirRG(horizontal, vertical, distancia))
            return 1;
    }
    return 0;
}

} // namespace

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    double distancia = 0;
    return Medir(horizontal, vertical, &distancia);
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    return Medir(horizontal, vertical, distancia);
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    if (!PuertoListo())
        return 0;
    if (!EscribirEtiqueta(21, CirculoPositivo(horizontal)))
        return 0;
    EsperarIndicador(ESPERA_S);
    return 1;
}

// The 400 series takes no station data: the program is told so, for the
// station and for the instrument height alike.
ENTRADA_EXPORTADA int EnviaCoordsBase(double, double, double)
{
    if (ManejadorPuerto)
        VaciarColas();
    return 0;
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double)
{
    return EnviaCoordsBase(0, 0, 0);
}

// Stored for the program; this library opens its port the same way either way.
ENTRADA_EXPORTADA int ConexionBluetooth(int activar)
{
    ModoBluetooth = activar;
    return 1;
}
