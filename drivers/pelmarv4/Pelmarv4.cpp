// Topcon GTS instruments, basic: angles, distances, circle setting and station data.
#include <cstdio>
#include <cstring>

#include "drivers/common/Exportacion.h"
#include "drivers/common/Gts.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/common/TramaTopcon.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::gts;

namespace {

// The inverse of what AltaPrecision was last given: 1 picks the other distance mode.
int PrecisionFina = 0;

const VarianteAbreCom variante {.honraBluetooth = true};

bool PuertoListo()
{
    return ManejadorPuerto && VaciarColas();
}

void Orden(const char* comando)
{
    EnviarTrama(comando);
    char linea[LIMITE_LINEA + 1];
    LeerLinea(linea);
}

} // namespace

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                              int controlFlujo)
{
    return AbrirPuerto(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo, variante);
}

ENTRADA_EXPORTADA int CierraCom()
{
    return CerrarPuerto();
}

ENTRADA_EXPORTADA int ConexionBluetooth(int activar)
{
    ModoBluetooth = activar;
    return 1;
}

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    if (!PuertoListo())
        return 0;
    char linea[LIMITE_LINEA + 1];
    Orden("C");
    int resultado = LeerLineaAngulos(horizontal, vertical, ReglaAngulos::Simple, linea);
    EnviarTrama("Z10");
    return resultado;
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    if (!PuertoListo())
        return 0;
    char linea[LIMITE_LINEA + 1];
    Orden("C");
    if (!LeerLineaAngulos(horizontal, vertical, ReglaAngulos::Simple, linea))
        return 0;
    Orden(PrecisionFina ? "Z41" : "Z44");
    Orden("C");
    LeerLinea(linea);
    int resultado = 0;
    if (LineaVacia(linea)) {
        EnviarNAK();
        *distancia = 0;
    } else {
        EnviarACK();
        // No "m" needed here; but a line with no distance in it is no reading.
        *distancia = DistanciaDeLinea(linea);
        resultado = *distancia > 0 ? 1 : 0;
    }
    EnviarTrama("Z10");
    return resultado;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    if (!PuertoListo())
        return 0;
    while (horizontal < 0)
        horizontal += 400;
    Orden("J");
    const int valor = static_cast<int>(horizontal * 10000.0 + 1e-6);
    const char* formato = horizontal < 10 ? "J+00%dg" : horizontal < 100 ? "J+0%dg" : "J+%dg";
    char orden[40];
    std::snprintf(orden, sizeof orden, formato, valor);
    Orden(orden);
    return 1;
}

ENTRADA_EXPORTADA int EnviaCoordsBase(double x, double y, double z)
{
    return EnviarCoordenadasBase(x, y, z);
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double altura)
{
    return EnviarAlturaAparato(altura);
}

ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = !activar;
    return 1;
}
