#include "drivers/geodimetro/Geodimetro.h"
#include "drivers/common/Circulo.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "drivers/common/Decimal.h"
#include "drivers/common/PuertoSerie.h"

namespace ostrel::drivers::geodimetro {

int LeerRespuestaMedida(LineasRespuesta* lineas, int segundos)
{
    lineas->cuantas = 0;
    char respuesta[LIMITE_RESPUESTA + 1];
    if (!LeerRespuestaPedida(respuesta, LIMITE_RESPUESTA, '>', segundos))
        return 0;
    const char* p = respuesta;
    while (*p != '>' && *p != '\0') {
        const std::size_t largo = std::strcspn(p, "\r\n>");
        if (largo >= LIMITE_LINEA)
            return 0;
        // CR LF is one line end.
        std::size_t fin = 0;
        if (p[largo] == '\r' && p[largo + 1] == '\n')
            fin = 2;
        else if (p[largo] == '\r' || p[largo] == '\n')
            fin = 1;
        if (lineas->cuantas < MAXIMO_LINEAS) {
            std::memcpy(lineas->linea[lineas->cuantas], p, largo + fin);
            lineas->linea[lineas->cuantas][largo + fin] = '\0';
            ++lineas->cuantas;
        }
        p += largo + fin;
    }
    return 1;
}

int EsperarIndicador(int segundos)
{
    char indicador[3];
    return LeerRespuesta(indicador, 2, '>', segundos);
}

bool ValorEtiqueta(const char* linea, const char* etiqueta, double* valor)
{
    const std::size_t largo = std::strlen(etiqueta);
    for (const char* p = std::strstr(linea, etiqueta); p; p = std::strstr(p + 1, etiqueta)) {
        if (p > linea && p[-1] >= '0' && p[-1] <= '9')
            continue;
        if (p[largo] != '=')
            continue;
        // A value with no digit in it (a garbled line) is no value.
        const char* numero = p + largo + 1;
        numero += std::strspn(numero, " +-");
        if (*numero < '0' || *numero > '9')
            return false;
        *valor = LeerDecimal(p + largo + 1);
        return true;
    }
    return false;
}

int EscribirEtiqueta(int etiqueta, double valor)
{
    char orden[400];  // room for any double in fixed notation
    std::snprintf(orden, sizeof orden, "WG,%d=%08.4lf\r\n", etiqueta, valor);
    return EscribirTexto(orden);
}

double CirculoPositivo(double horizontal)
{
    horizontal = CirculoSinNegativos(horizontal);
    return horizontal;
}

double DistanciaReducida(double vertical, double inclinada, double pi)
{
    return std::sin(vertical * pi / 200) * inclinada;
}

} // namespace ostrel::drivers::geodimetro
