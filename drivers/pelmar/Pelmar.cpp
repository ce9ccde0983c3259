// Topcon GTS instruments with motorised functions: angles, distances,
// circle setting, station data, prism search and turning.
#include <cstdio>
#include <cstring>

#include "drivers/common/Exportacion.h"
#include "drivers/common/Gts.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/common/TramaTopcon.h"
#include "platform/Clock.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::gts;

namespace {

int PrecisionFina = 0;

// Angles go as ten-thousandths of a gon; the small bias keeps a value such
// as 12.3456, stored just below itself, from losing its last digit.
int DiezMilesimas(double gon)
{
    return static_cast<int>(gon * 10000.0 + (gon >= 0 ? 1e-6 : -1e-6));
}

} // namespace

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    if (!PuertoListo())
        return 0;
    char linea[LIMITE_LINEA + 1];
    Orden("Z10");
    Orden("C");
    const int leida = LeerLineaAngulos(horizontal, vertical, ReglaAngulos::Completa, linea);
    TerminarLectura();
    return leida && *vertical > 0 ? 1 : 0;
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    if (!PuertoListo())
        return 0;
    char linea[LIMITE_LINEA + 1];
    Orden("C");
    if (!LeerLineaAngulos(horizontal, vertical, ReglaAngulos::Completa, linea))
        return 0;
    if (VaciarColas())
        EnviarTrama(PrecisionFina ? "Z44" : "Z42");
    LeerLinea(linea);
    Orden("C");
    const int resultado = LeerLineaDistancia(distancia);
    TerminarLectura();
    return resultado;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    return FijarCirculo(horizontal, [](double) { return "J+%dg"; });
}

ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = activar;
    return 1;
}

ENTRADA_EXPORTADA int DirectReflect(int modo)
{
    EnviarTrama(modo ? "ZB1" : "ZB0");
    Sleep(300);
    return 1;
}

ENTRADA_EXPORTADA int BusquedaPrisma(double* horizontal, double* vertical)
{
    if (!ManejadorPuerto)
        return 0;
    char textoV[16];
    char textoH[16];
    std::snprintf(textoV, sizeof textoV, "%04d", static_cast<int>(*vertical));
    std::snprintf(textoH, sizeof textoH, "%04d", static_cast<int>(*horizontal));
    if (!VaciarColas())
        return 0;
    char orden[80];
    std::snprintf(orden, sizeof orden, "ZSE14+21.1001010%s%s%s%s2g", textoV, textoH, textoV, textoH);
    Orden(orden);
    Sleep(2000);
    if (!VaciarColas())
        return 0;
    Orden("T31");
    Sleep(2000);
    if (!VaciarColas())
        return 0;
    Orden("T30");
    return 1;
}

ENTRADA_EXPORTADA int Posicionar(double horizontal, double vertical, int, int)
{
    if (!ManejadorPuerto)
        return 0;
    Sleep(100);
    if (!VaciarColas())
        return 0;
    char orden[60];
    std::snprintf(orden, sizeof orden, "TLA+%07d+%07dg", DiezMilesimas(vertical), DiezMilesimas(horizontal));
    Orden(orden);
    EnviarTrama("TMS");
    char linea[LIMITE_LINEA + 1];
    for (int i = 0; i < 20; ++i) {
        // No status line at all (silence, or the port went away) is no turn.
        if (!LeerLinea(linea))
            return 0;
        if (std::strstr(linea, "TMS0000"))
            return 1;
        if (std::strstr(linea, "8003") || std::strstr(linea, "8004"))
            return 0;
        Sleep(500);
    }
    return 1;
}

ENTRADA_EXPORTADA int EsRobotizada()
{
    return 1;
}

ENTRADA_EXPORTADA int SoportaBusquedaPrisma() __attribute__((alias("EsRobotizada")));

// The serial terminal's pair, left out of the plain-name contract on purpose.
ENTRADA_DECORADA int Enviar(char* texto)
{
    if (!ManejadorPuerto)
        return 1;
    EnviarTrama(texto);
    return 1;
}

ENTRADA_DECORADA int Recibir(char* texto)
{
    if (ManejadorPuerto) {
        char linea[LIMITE_LINEA + 1];
        LeerLinea(linea);
        std::strcpy(texto, linea);
    }
    return 1;
}
