// Sokkia SET 3110: "Ee" and "Eb" requests answered with comma-separated fields.
#include <cstring>

#include "drivers/common/Exportacion.h"
#include "drivers/common/Gts.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/sokkia/Sokkia.h"
#include "platform/Clock.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::sokkia;

// Over Bluetooth the input is not drained, and time-outs the port refuses
// end AbreCom without a box.
const VarianteAbreCom sokkia::VarianteAbreComSet {
    .honraBluetooth = true, .vaciaEntradaBluetooth = false, .cajaEsperasBluetooth = false};

namespace {

// Stored by AltaPrecision; the instrument picks its own distance mode.
int PrecisionFina = 0;

// Sends the request and reads its reply; 0 when either fails, and for an
// empty reply, an error reply or a wrong check sum.
int Pedir(const char* orden, char* linea)
{
    if (!PuertoListo() || !EscribirBytes(orden, 3))
        return 0;
    Sleep(100);
    return LeerDatos(linea) && !LineaVacia(linea) && QuitarSuma(linea, ',') >= 0 && !RespuestaDeError(linea);
}

} // namespace

// A reply without both angles is no reading: answering 1 with the outputs as
// they were would hand the program the previous angles as fresh ones.
ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    char linea[LIMITE_LINEA + 1];
    if (!Pedir("Ee\r", linea) || ContarCampos(linea) < 4)
        return 0;
    double v, h;
    if (!CampoNumerico(linea, 4, &v) || !CampoNumerico(linea, 5, &h))
        return 0;
    *vertical = v;
    *horizontal = h;
    return 1;
}

// The distance of the reply is the slope distance, as in every measured
// output of the SET: the program takes a reading's distance as horizontal,
// so it is reduced with the reply's own zenith angle.
ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    char linea[LIMITE_LINEA + 1];
    if (!Pedir("Eb\r", linea) || ContarCampos(linea) < 4)
        return 0;
    double d, v, h;
    if (!CampoNumerico(linea, 4, &d) || d == 0 || !CampoNumerico(linea, 5, &v) || !CampoNumerico(linea, 6, &h))
        return 0;
    *distancia = DistanciaReducida(v, d);
    *vertical = v;
    *horizontal = h;
    return 1;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    char orden[64];
    ComandoCirculo3110(horizontal, orden, sizeof orden);
    return EnviarCirculo(orden, 200, 200);
}

ENTRADA_EXPORTADA int EnviaCoordsBase(double x, double y, double z)
{
    return gts::EnviarCoordenadasBase(x, y, z);
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double altura)
{
    return gts::EnviarAlturaAparato(altura);
}

ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = activar;
    return 1;
}

// The build date as the compiler writes it: "Mmm dd yyyy", day blank-padded.
ENTRADA_EXPORTADA int fechaCompilacionDll(char* fecha)
{
    std::memcpy(fecha, __DATE__, sizeof __DATE__);
    return 1;
}
