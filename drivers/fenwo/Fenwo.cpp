// Trimble 3300: key records to set the instrument up, "FMW"/"FMR" requests and fixed-column records.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "drivers/common/Circulo.h"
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

// Where each record format puts its fields: 1-based start and width. The
// M5 fields are whole value blocks, whose values may stand right- or
// left-aligned: a value is looked for anywhere in its block.
struct Campo {
    int inicio, ancho;
};
struct Formato {
    const char* marca;  // null: any other format
    Campo horizontal, vertical, distancia;
    bool bloques;
};
const Formato Formatos[] = {
    {"For R4", {42, 12}, {62, 12}, {22, 12}, false},
    {"For R5", {51, 12}, {71, 12}, {30, 13}, false},
    {"For M5", {76, 14}, {99, 14}, {53, 14}, true},
    {nullptr, {55, 13}, {71, 9}, {40, 12}, false},
};

// The kind of distance a record gives, by the type letters before its field.
enum class TipoDistancia { Horizontal, Inclinada, Desconocida };

const Formato& FormatoDe(const char* linea)
{
    for (const Formato& f : Formatos)
        if (!f.marca || std::strstr(linea, f.marca))
            return f;
    return Formatos[3];
}

// The field from its start to the end of the reply, cut to its width; leading
// blanks skipped, then a plain decimal number. false when the reply does not
// reach it or it holds no digit (a value the instrument left blank). A whole
// block (M5) must hold nothing else but blanks around its number.
bool LeerCampo(const char* linea, Campo campo, bool bloque, double* valor)
{
    const std::size_t largo = std::strcspn(linea, "\r\n");
    if (static_cast<std::size_t>(campo.inicio) > largo)
        return false;
    std::string texto(linea + campo.inicio - 1, std::min<std::size_t>(campo.ancho, largo - campo.inicio + 1));
    const std::size_t inicio = texto.find_first_not_of(' ');
    const std::size_t numero = texto.find_first_not_of(" +-");
    if (numero == std::string::npos || texto[numero] < '0' || texto[numero] > '9')
        return false;
    if (bloque) {
        const std::size_t fin = texto.find_first_not_of("+-0123456789.", inicio);
        if (fin != std::string::npos && texto.find_first_not_of(' ', fin) != std::string::npos)
            return false;
    }
    *valor = LeerDecimal(texto.c_str() + inicio);
    return true;
}

// The type letters of a field: the word in the four columns before it
// ("SD" slope, "HD" horizontal distance).
TipoDistancia TipoDe(const char* linea, Campo campo)
{
    const std::size_t largo = std::strcspn(linea, "\r\n");
    if (campo.inicio < 5 || static_cast<std::size_t>(campo.inicio - 1) > largo)
        return TipoDistancia::Desconocida;
    std::string antes(linea + campo.inicio - 5, 4);
    antes.erase(antes.find_last_not_of(' ') + 1);
    const std::size_t corte = antes.find_last_of(" |");
    const std::string tipo = corte == std::string::npos ? antes : antes.substr(corte + 1);
    if (tipo == "HD")
        return TipoDistancia::Horizontal;
    if (tipo == "SD")
        return TipoDistancia::Inclinada;
    return TipoDistancia::Desconocida;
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
    if (!LeerCampo(linea, f.horizontal, f.bloques, &h) || !LeerCampo(linea, f.vertical, f.bloques, &v))
        return 0;
    *horizontal = h;
    *vertical = v;
    return 1;
}

// The distance of a record and its kind; 0 for an error reply or no distance.
int InterpretarDistancia(const char* linea, double* distancia, TipoDistancia* tipo)
{
    if (RespuestaError(linea))
        return 0;
    const Formato& f = FormatoDe(linea);
    double d = 0;
    if (!LeerCampo(linea, f.distancia, f.bloques, &d))
        return 0;
    *distancia = d;
    *tipo = TipoDe(linea, f.distancia);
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
    // A distance without the angles of the same pointing is no reading. The
    // program takes a reading's distance as horizontal: a slope distance is
    // reduced with the zenith angle of the same reading, and one whose kind
    // the record does not tell is refused rather than guessed.
    double d = 0;
    TipoDistancia tipo = TipoDistancia::Desconocida;
    if (!InterpretarDistancia(linea, &d, &tipo) || !angulos || d == 0 || tipo == TipoDistancia::Desconocida)
        return 0;
    *horizontal = h;
    *vertical = v;
    *distancia = tipo == TipoDistancia::Inclinada ? std::sin(v * std::numbers::pi / 200) * d : d;
    return 1;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    if (!ManejadorPuerto || !VaciarColas())
        return 0;
    horizontal = CirculoSinNegativos(horizontal);
    char registro[64];
    std::snprintf(registro, sizeof registro, "!KHz   |       %9.5lf gon \r\n", horizontal);
    if (!EscribirTexto(registro))
        return 0;
    // An error reply refuses the circle, which then stays as it was; no reply
    // at all is taken as before.
    char linea[LIMITE_CIRCULO + 1];
    if (LeerRespuesta(linea, LIMITE_CIRCULO, '\r', ESPERA_LINEA_S) && RespuestaError(linea))
        return 0;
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
