// Geodimeter 400 series: label protocol, repeated RG readings and the circle label.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/texto/Decimal.h"

using namespace ostrel::drivers;

namespace {

constexpr int LIMITE_LINEA = 80;
constexpr int ESPERA_S = 2;
constexpr int INTENTOS = 10;

// Both stored for the program; the instrument is not told.
int PrecisionFina = 0;

const VarianteAbreCom variante {};

bool PuertoListo()
{
    return ManejadorPuerto && VaciarColas();
}

int LeerIndicador()
{
    char indicador[3];
    return LeerRespuesta(indicador, 2, '>', ESPERA_S);
}

// The value of label `etiqueta` in `linea`: its number and "=" where no other
// digit goes before it (so label 7 is never read out of 17 or 27).
bool ValorEtiqueta(const char* linea, const char* etiqueta, double* valor)
{
    const std::size_t largo = std::strlen(etiqueta);
    for (const char* p = std::strstr(linea, etiqueta); p; p = std::strstr(p + 1, etiqueta)) {
        if (p > linea && p[-1] >= '0' && p[-1] <= '9')
            continue;
        if (p[largo] != '=')
            continue;
        *valor = LeerDecimal(p + largo + 1);
        return true;
    }
    return false;
}

// One RG exchange: the lines until labels 7, 8 and 9 have all come.
bool MedirRG(double* horizontal, double* vertical, double* distancia)
{
    if (!EscribirBytes("RG\r", 3))
        return false;
    double h = 0, v = 0, inclinada = 0;
    bool conH = false, conV = false, conD = false;
    for (;;) {
        char linea[LIMITE_LINEA + 1];
        if (!LeerRespuesta(linea, LIMITE_LINEA, '\n', ESPERA_S) || std::strlen(linea) < 2)
            return false;
        conH = ValorEtiqueta(linea, "7", &h) || conH;
        conV = ValorEtiqueta(linea, "8", &v) || conV;
        conD = ValorEtiqueta(linea, "9", &inclinada) || conD;
        if (conH && conV && conD)
            break;
    }
    *horizontal = h;
    *vertical = v;
    *distancia = std::sin(v * 3.1415926 / 200) * inclinada;
    return true;
}

int Medir(double* horizontal, double* vertical, double* distancia)
{
    if (!PuertoListo())
        return 0;
    for (int i = 0; i < INTENTOS; ++i)
        if (MedirRG(horizontal, vertical, distancia))
            return 1;
    return 0;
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
    while (horizontal < 0)
        horizontal += 400;
    char orden[64];
    std::snprintf(orden, sizeof orden, "WG,21=%08.4lf\r\n", horizontal);
    if (!EscribirTexto(orden))
        return 0;
    LeerIndicador();
    return 1;
}

// The 400 series takes no station data: the program is told so.
ENTRADA_EXPORTADA int EnviaCoordsBase(double, double, double)
{
    if (ManejadorPuerto)
        VaciarColas();
    return 0;
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double)
{
    if (ManejadorPuerto)
        VaciarColas();
    return 0;
}

ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = activar;
    return 0;
}

ENTRADA_EXPORTADA int ConexionBluetooth(int activar)
{
    ModoBluetooth = activar;
    return 1;
}
