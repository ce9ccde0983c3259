#include "drivers/sokkia/Sokkia.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "drivers/common/PuertoSerie.h"
#include "drivers/texto/Decimal.h"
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

} // namespace

int LeerLinea(char* linea)
{
    return LeerRespuesta(linea, LIMITE_LINEA, '\r', ESPERA_LINEA_S);
}

bool LineaVacia(const char* linea)
{
    return linea[0] == '\0' || linea[0] == '\r';
}

void ParsearAngulosDC1(const char* linea, double* horizontal, double* vertical)
{
    const char* separadores = ", \n\r";
    double campos[3] = {0, 0, 0};
    int n = 0;
    const char* p = linea;
    while (n < 3) {
        p += std::strspn(p, separadores);
        if (!*p)
            break;
        campos[n++] = LeerDecimal(p);
        p += std::strcspn(p, separadores);
    }
    *vertical = campos[1] / 10000;
    *horizontal = campos[2] / 10000;
}

void ParsearLecturaFija(const char* linea, double* horizontal, double* vertical, double* inclinada)
{
    const std::size_t largo = std::strlen(linea);
    char campo[16] = "";
    Columnas(linea, largo, 7, 12, campo);
    Columnas(linea, largo, 14, 16, campo);
    *horizontal = LeerDecimal(campo);
    campo[0] = '\0';
    Columnas(linea, largo, 22, 27, campo);
    Columnas(linea, largo, 29, 31, campo);
    *vertical = LeerDecimal(campo);
    campo[0] = '\0';
    Columnas(linea, largo, 36, 43, campo);
    *inclinada = LeerDecimal(campo) / 1000;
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
    return EscribirBytes("Xg\r", 3);
}

} // namespace ostrel::drivers::sokkia
