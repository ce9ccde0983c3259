// Trimble 3300: key records to set the instrument up, "FMW"/"FMR" requests and fixed-column records.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "drivers/common/Decimal.h"
#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "platform/Clock.h"

using namespace ostrel::drivers;

namespace {

constexpr int ESPERA_LINEA_S = 10;
constexpr int LIMITE_ANGULOS = 256;
constexpr int LIMITE_DISTANCIA = 128;
constexpr int LIMITE_CIRCULO = 150;

// Zenith angles, gon to 0.0005, metres to 0.001.
const char* const RegistrosInicio[3] = {
    "!KSVR  |                 ZEN \r\n",
    "!KSMW  |          0.0005 gon \r\n",
    "!KSMS  |           0.001 m   \r\n",
};

// Where each record format puts its fields: 1-based start and width.
struct Campo {
    int inicio, ancho;
};
struct Formato {
    const char* marca;  // null: any other format
    Campo horizontal, vertical, distancia;
};
const Formato Formatos[] = {
    {"For R4", {42, 12}, {62, 12}, {22, 12}},
    {"For R5", {51, 12}, {71, 12}, {30, 13}},
    {"For M5", {81, 9}, {100, 13}, {53, 14}},
    {nullptr, {55, 13}, {71, 9}, {40, 12}},
};

const Formato& FormatoDe(const char* linea)
{
    for (const Formato& f : Formatos)
        if (!f.marca || std::strstr(linea, f.marca))
            return f;
    return Formatos[3];
}

// The field from its start to the end of the reply, cut to its width; leading
// blanks skipped, then a plain decimal number. false when the reply does not
// reach it or it holds no digit (a value the instrument left blank).
bool LeerCampo(const char* linea, Campo campo, double* valor)
{
    const std::size_t largo = std::strcspn(linea, "\r\n");
    if (static_cast<std::size_t>(campo.inicio) > largo)
        return false;
    std::string texto(linea + campo.inicio - 1, std::min<std::size_t>(campo.ancho, largo - campo.inicio + 1));
    const std::size_t numero = texto.find_first_not_of(" +-");
    if (numero == std::string::npos || texto[numero] < '0' || texto[numero] > '9')
        return false;
    *valor = LeerDecimal(texto.c_str());
    return true;
}

bool RespuestaError(const char* linea)
{
    return linea[0] == 'E';
}

// Both angles, or 0 (outputs untouched) for an error reply or an angle missing.
int InterpretarAngulos(const char* linea, double* horizontal, double* vertical)
{
    if (RespuestaError(linea))
        return 0;
    const Formato& f = FormatoDe(linea);
    double h = 0, v = 0;
    if (!LeerCampo(linea, f.horizontal, &h) || !LeerCampo(linea, f.vertical, &v))
        return 0;
    *horizontal = h;
    *vertical = v;
    return 1;
}

int InterpretarDistancia(const char* linea, double* distancia)
{
    if (RespuestaError(linea))
        return 0;
    double d = 0;
    if (!LeerCampo(linea, FormatoDe(linea).distancia, &d))
        return 0;
    *distancia = d;
    return 1;
}

int Pedir(const char* orden, char* linea, int limite)
{
    return VaciarColas() && EscribirTexto(orden) && LeerRespuestaPedida(linea, limite, '\r', ESPERA_LINEA_S);
}

void EnviarRegistrosInicio()
{
    for (const char* registro : RegistrosInicio) {
        VaciarColas();
        EscribirTexto(registro);
        Sleep(300);
    }
}

} // namespace

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                              int controlFlujo)
{
    if (!AbrirPuerto(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo, VarianteAbreCom {}))
        return 0;
    EnviarRegistrosInicio();
    return 1;
}

ENTRADA_EXPORTADA int CierraCom()
{
    return CerrarPuerto();
}

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    if (!ManejadorPuerto)
        return 0;
    *horizontal = 0;
    *vertical = 0;
    char linea[LIMITE_ANGULOS + 1];
    if (!Pedir("FMW\r\n", linea, LIMITE_ANGULOS))
        return 0;
    return InterpretarAngulos(linea, horizontal, vertical) && *vertical != 0 ? 1 : 0;
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    *horizontal = 0;
    *vertical = 0;
    *distancia = 0;
    if (!ManejadorPuerto || !VaciarColas())
        return 0;
    char linea[LIMITE_ANGULOS + 1];
    double h = 0, v = 0;
    const int angulos = EscribirTexto("FMW\r\n") && LeerRespuestaPedida(linea, LIMITE_ANGULOS, '\r', ESPERA_LINEA_S)
        && InterpretarAngulos(linea, &h, &v);
    Sleep(100);
    if (!Pedir("FMR\r\n", linea, LIMITE_DISTANCIA))
        return 0;
    // A distance without the angles of the same pointing is no reading.
    double d = 0;
    if (!InterpretarDistancia(linea, &d) || !angulos || d == 0)
        return 0;
    *horizontal = h;
    *vertical = v;
    *distancia = d;
    return 1;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    if (!ManejadorPuerto || !VaciarColas())
        return 0;
    while (horizontal < 0)
        horizontal += 400;
    char registro[64];
    std::snprintf(registro, sizeof registro, "!KHz   |       %9.5lf gon \r\n", horizontal);
    if (!EscribirTexto(registro))
        return 0;
    char linea[LIMITE_CIRCULO + 1];
    LeerRespuesta(linea, LIMITE_CIRCULO, '\r', ESPERA_LINEA_S);
    return 1;
}

// The line end goes out with the text, not into the caller's buffer, whose size is not known here.
ENTRADA_EXPORTADA int Enviar(char* texto)
{
    if (ManejadorPuerto && texto) {
        const std::string linea = std::string(texto) + "\r\n";
        EscribirBytes(linea.data(), linea.size());
    }
    return 1;
}

ENTRADA_EXPORTADA int EnviaCoordsBase(double, double, double)
{
    return 0;
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double)
{
    return 0;
}
