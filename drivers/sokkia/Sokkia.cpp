#include "drivers/sokkia/Sokkia.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "drivers/common/Decimal.h"
#include "drivers/common/PuertoSerie.h"
#include "platform/Clock.h"

namespace ostrel::drivers::sokkia {

namespace {

// Appends the characters of `linea` at 1-based positions desde..hasta that the line reaches.
void Columnas(const char* linea, std::size_t largo, std::size_t desde, std::size_t hasta, char* destino)
{
    std::size_t n = std::strlen(destino);
    for (std::size_t p = desde; p <= hasta && p <= largo; ++p)
        destino[n++] = linea[p - 1];
    destino[n] = '\0';
}

bool EsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int ValorHex(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// A number at `p`: blanks, a sign, digits, a point and digits, then `fin`
// or a blank (after which the field may name its unit).
bool Numero(const char* p, const char* fin)
{
    while (p < fin && *p == ' ')
        ++p;
    if (p < fin && (*p == '+' || *p == '-'))
        ++p;
    const char* digitos = p;
    while (p < fin && *p >= '0' && *p <= '9')
        ++p;
    bool alguno = p > digitos;
    if (p < fin && *p == '.') {
        const char* decimales = ++p;
        while (p < fin && *p >= '0' && *p <= '9')
            ++p;
        alguno = alguno || p > decimales;
    }
    return alguno && (p == fin || *p == ' ');
}

} // namespace

int QuitarSuma(char* linea, char separador)
{
    std::size_t largo = std::strcspn(linea, "\r\n");
    if (largo < 3 || linea[largo - 3] != separador || !EsHex(linea[largo - 2]) || !EsHex(linea[largo - 1]))
        return 0;
    // The sum of every byte up to the separator before it, its last two hexadecimal digits.
    unsigned suma = 0;
    for (std::size_t i = 0; i + 2 < largo; ++i)
        suma += static_cast<unsigned char>(linea[i]);
    if ((suma & 0xFF) != static_cast<unsigned>(ValorHex(linea[largo - 2]) * 16 + ValorHex(linea[largo - 1])))
        return -1;
    linea[largo - (separador == ',' ? 3 : 2)] = '\0';
    return 1;
}

bool RespuestaDeError(const char* linea)
{
    // "E" and three digits, alone or in place of a field.
    for (const char* p = linea; (p = std::strchr(p, 'E')) != nullptr; ++p) {
        const bool inicio = p == linea || p[-1] == ' ' || p[-1] == ',';
        if (inicio && std::isdigit(static_cast<unsigned char>(p[1])) && std::isdigit(static_cast<unsigned char>(p[2]))
            && std::isdigit(static_cast<unsigned char>(p[3])))
            return true;
    }
    return false;
}

int LeerLinea(char* linea)
{
    return LeerRespuesta(linea, LIMITE_LINEA, '\r', ESPERA_LINEA_S);
}

int LeerDatos(char* linea)
{
    return LeerRespuestaPedida(linea, LIMITE_LINEA, '\r', ESPERA_LINEA_S);
}

bool LineaVacia(const char* linea)
{
    return linea[0] == '\0' || linea[0] == '\r' || linea[0] == '\n';
}

int ParsearAngulosDC1(const char* linea, double* horizontal, double* vertical)
{
    const char* separadores = ", \n\r";
    double campos[3] = {0, 0, 0};
    int n = 0;
    const char* p = linea;
    while (n < 3) {
        p += std::strspn(p, separadores);
        if (!*p)
            break;
        const char* fin = p + std::strcspn(p, separadores);
        if (!Numero(p, fin))
            return 0;
        campos[n++] = LeerDecimal(p);
        p = fin;
    }
    if (n < 3 || p[std::strspn(p, separadores)] != '\0')
        return 0;
    *vertical = campos[1] / 10000;
    *horizontal = campos[2] / 10000;
    return 1;
}

int ParsearLecturaFija(const char* linea, double* horizontal, double* vertical, double* inclinada)
{
    const std::size_t largo = std::strcspn(linea, "\r\n");
    if (largo < 43)
        return 0;
    char campos[3][16] = {"", "", ""};
    Columnas(linea, largo, 7, 12, campos[0]);
    Columnas(linea, largo, 14, 16, campos[0]);
    Columnas(linea, largo, 22, 27, campos[1]);
    Columnas(linea, largo, 29, 31, campos[1]);
    Columnas(linea, largo, 36, 43, campos[2]);
    for (const char* campo : campos)
        if (!Numero(campo, campo + std::strlen(campo)))
            return 0;
    *horizontal = LeerDecimal(campos[0]);
    *vertical = LeerDecimal(campos[1]);
    *inclinada = LeerDecimal(campos[2]) / 1000;
    return 1;
}

double DistanciaReducida(double vertical, double inclinada)
{
    return std::sin(vertical * 3.141592654 / 200) * inclinada;
}

int ContarCampos(const char* linea)
{
    int n = 1;
    for (; *linea; ++linea)
        n += *linea == ',';
    return n;
}

bool CampoNumerico(const char* linea, int indice, double* valor)
{
    for (int i = 0; i < indice; ++i) {
        linea = std::strchr(linea, ',');
        if (!linea)
            return false;
        ++linea;
    }
    if (!Numero(linea, linea + std::strcspn(linea, ",\r\n")))
        return false;
    *valor = LeerDecimal(linea);
    return true;
}

void ComandoCirculo3110(double a, char* texto, int tamano)
{
    const auto t = static_cast<std::size_t>(tamano);
    if (a >= 10 && a < 100)
        std::snprintf(texto, t, "/Dc 0%0.4lf\r", a);
    else if (a > 0 && a < 10)
        std::snprintf(texto, t, "/Dc 00%0.4lf\r", a);
    else if (a == 0)
        std::snprintf(texto, t, "/Dc 000.0000\r");
    else
        std::snprintf(texto, t, "/Dc %0.4lf\r", a);
}

int EnviarCirculo(const char* orden, DWORD pausaAntes, DWORD pausaDespues)
{
    if (!PuertoListo() || !EscribirBytes("%\r", 2))
        return 0;
    Sleep(pausaAntes);
    if (!EscribirTexto(orden))
        return 0;
    Sleep(pausaDespues);
    if (!EscribirBytes("Xg\r", 3))
        return 0;
    // The circle command is answered with its reception code: a refusal
    // (NAK) leaves the circle as it was, which the program must be told. An
    // instrument that answers nothing is taken as before.
    return LeerCodigoRecepcion(ESPERA_CODIGO_MS) == NAK_RECEPCION ? 0 : 1;
}

} // namespace ostrel::drivers::sokkia
