// Sokkia SET 3100: control-character requests, a fixed-column reply and the horizontal distance.
#include <cstdio>
#include <cstring>

#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/sokkia/Sokkia.h"
#include "platform/Clock.h"
#include "platform/FileHandle.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::sokkia;

// Over Bluetooth a read waits up to a second for its bytes.
const VarianteAbreCom sokkia::VarianteAbreComSet {.honraBluetooth = true,
                                                  .intervaloBluetooth = 1000,
                                                  .multiplicadorBluetooth = 1000,
                                                  .constanteBluetooth = 1000};

namespace {

// Empty replies to a full reading are kept for whoever looks into a failing
// instrument, next to the driver's settings file.
void AnotarRespuestaVacia(const char* linea, double horizontal, double vertical, double distancia)
{
    const ostrel::platform::FileHandle f(std::fopen("zzz.txt", "a"));
    if (!f)
        return;
    // The received text without its line end, then the values the outputs held.
    std::fprintf(f.Get(), "%.*s\nH=%0.4lf V=%0.4lf, DR=%0.3lf\n", static_cast<int>(std::strcspn(linea, "\r\n")),
                 linea, horizontal, vertical, distancia);
}

} // namespace

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    if (!PuertoListo() || !EscribirBytes("\x11", 1))
        return 0;
    Sleep(1250);
    char linea[LIMITE_LINEA + 1];
    if (!LeerDatos(linea))
        return 0;
    Sleep(100);
    if (!EscribirBytes("\x12", 1) || LineaVacia(linea))
        return 0;
    // An error reply, a wrong check sum or a value missing is no reading.
    if (QuitarSuma(linea, ' ') < 0 || RespuestaDeError(linea))
        return 0;
    return ParsearAngulosDC1(linea, horizontal, vertical);
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    if (!PuertoListo() || !EscribirBytes("A", 1))
        return 0;
    char linea[LIMITE_LINEA + 1];
    if (!LeerDatos(linea))
        return 0;
    if (LineaVacia(linea)) {
        AnotarRespuestaVacia(linea, *horizontal, *vertical, *distancia);
        return 0;
    }
    double h = 0;
    double v = 0;
    double inclinada = 0;
    if (QuitarSuma(linea, ' ') < 0 || RespuestaDeError(linea) || !ParsearLecturaFija(linea, &h, &v, &inclinada))
        return 0;
    *horizontal = h;
    *vertical = v;
    *distancia = DistanciaReducida(v, inclinada);
    return 1;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    char orden[64];
    std::snprintf(orden, sizeof orden, "/Dc %0.4lf\r", horizontal);
    return EnviarCirculo(orden, 1000, 500);
}

ENTRADA_EXPORTADA int EnviaCoordsBase(double x, double y, double z)
{
    if (!PuertoListo())
        return 0;
    char orden[200];
    std::snprintf(orden, sizeof orden, "/Da %0.3lf,%0.3lf,%0.3lf\r", x, y, z);
    return EscribirTexto(orden);
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double altura)
{
    if (!PuertoListo())
        return 0;
    char orden[100];
    std::snprintf(orden, sizeof orden, "/De %0.3lf,,,\r", altura);
    return EscribirTexto(orden);
}
