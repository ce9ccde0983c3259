#include "drivers/common/Gts.h"
#include "drivers/common/Circulo.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drivers/common/PuertoSerie.h"
#include "drivers/common/TramaTopcon.h"

namespace ostrel::drivers::gts {

int LeerLinea(char* linea)
{
    return LeerRespuesta(linea, LIMITE_LINEA, '\n', ESPERA_LINEA_S);
}

bool LineaVacia(const char* linea)
{
    return linea[std::strspn(linea, "\r\n")] == '\0';
}

int TextoVerificado(const char* linea, char* texto)
{
    texto[0] = '\0';
    std::size_t largo = std::strcspn(linea, "\r\n");
    // The text, three digits of check and ETX.
    if (largo < 5 || linea[largo - 1] != ETX)
        return 0;
    const std::size_t fin = largo - 4;
    for (std::size_t i = fin; i < fin + 3; ++i)
        if (!std::isdigit(static_cast<unsigned char>(linea[i])))
            return 0;
    const std::string cuerpo(linea, fin);
    char bcc[4];
    CalcularBCC(cuerpo.c_str(), bcc);
    if (std::strncmp(bcc, linea + fin, 3) != 0 || cuerpo.size() != std::strlen(cuerpo.c_str()))
        return 0;
    std::memcpy(texto, cuerpo.c_str(), cuerpo.size() + 1);
    return 1;
}

bool ConvertirAngulo(const char* campo, double* angulo)
{
    // Digits only, at most followed by the line end: a field that runs into
    // the check text or anything else comes from a garbled line.
    std::size_t digitos = 0;
    while (std::isdigit(static_cast<unsigned char>(campo[digitos])))
        ++digitos;
    if (digitos == 0 || campo[digitos + std::strspn(campo + digitos, "\r\n ")] != '\0')
        return false;
    *angulo = std::strtod(std::string(campo, digitos).c_str(), nullptr)
        / std::pow(10.0, static_cast<double>(digitos) - 3.0);
    return true;
}

int ParsearAngulos(const char* linea, ReglaAngulos regla, double* horizontal, double* vertical)
{
    char copia[LIMITE_LINEA + 2];
    std::snprintf(copia, sizeof copia, "%s", linea);
    char* resto = nullptr;
    char* campoV = nullptr;
    char* campoH = nullptr;
    if (regla == ReglaAngulos::Completa && (copia[0] == 'R' || copia[0] == '?')) {
        char* m = std::strchr(copia, 'm');
        if (!m)
            return 0;
        campoV = strtok_r(m + 1, "+-", &resto);
        campoH = campoV ? strtok_r(nullptr, "+-g", &resto) : nullptr;
    } else if (copia[0] != '\0') {
        campoV = strtok_r(copia + 1, "<+-g", &resto);
        campoH = campoV ? strtok_r(nullptr, "+-g", &resto) : nullptr;
    }
    double v = 0;
    double h = 0;
    if (!campoV || !campoH || !ConvertirAngulo(campoV, &v) || !ConvertirAngulo(campoH, &h))
        return 0;
    *vertical = v;
    *horizontal = h;
    return 1;
}

int LeerLineaAngulos(double* horizontal, double* vertical, ReglaAngulos regla, char* linea)
{
    LeerRespuestaPedida(linea, LIMITE_LINEA, '\n', ESPERA_LINEA_S);
    if (LineaVacia(linea)) {
        EnviarNAK();
        *horizontal = 0;
        *vertical = 0;
        return 0;
    }
    EnviarACK();
    // Only a line whose check holds is read, and only the text before it.
    char texto[LIMITE_LINEA + 1];
    if (!TextoVerificado(linea, texto) || !ParsearAngulos(texto, regla, horizontal, vertical))
        return 0;
    return *horizontal != 0 || *vertical != 0;
}

Acuse EnviarOrden(const char* comando)
{
    EnviarTrama(comando);
    // The instrument sends data only after acknowledging its request, so a
    // data line before the acknowledgement is a late one: passed over.
    for (int i = 0; i < 1 + LINEAS_AJENAS; ++i) {
        char linea[LIMITE_LINEA + 1];
        char texto[LIMITE_LINEA + 1];
        if (!LeerLinea(linea))
            return Acuse::Ninguno;
        if (TextoVerificado(linea, texto) && (texto[0] == ACK || texto[0] == NAK)) {
            if (texto[1] != '\0')
                return Acuse::Ninguno;
            return texto[0] == ACK ? Acuse::Aceptada : Acuse::Rechazada;
        }
    }
    return Acuse::Ninguno;
}

int Orden(const char* comando)
{
    return EnviarOrden(comando) == Acuse::Aceptada ? 1 : 0;
}

void TerminarLectura()
{
    EnviarTrama("Z10");
    // Its acknowledgement is read here, so that it is never taken for the
    // reply to the next request, however slow the line.
    char linea[LIMITE_LINEA + 1];
    LeerRespuesta(linea, LIMITE_LINEA, '\n', ESPERA_CIERRE_S);
}

int DistanciaMedida(const char* texto, double* distancia)
{
    // "?" or "R", the sign, the digits, then the unit: metres only.
    std::size_t i = 1;
    if (texto[0] != '?' && texto[0] != 'R')
        return 0;
    if (texto[i] == '+')
        ++i;
    const std::size_t digitos = std::strspn(texto + i, "0123456789");
    if (digitos == 0 || digitos > 9 || texto[i + digitos] != 'm')
        return 0;
    // Millimetres, every digit of them.
    *distancia = std::atof(std::string(texto + i, digitos).c_str()) / 1000.0;
    return 1;
}

int FijarCirculo(double horizontal, const char* (*formato)(double normalizado))
{
    if (!PuertoListo())
        return 0;
    horizontal = CirculoSinNegativos(horizontal);
    const Acuse prefijo = EnviarOrden("J");
    // Ten-thousandths of a gon; the small bias keeps a value such as
    // 12.3456, stored just below itself, from losing its last digit.
    char orden[40];
    std::snprintf(orden, sizeof orden, formato(horizontal), static_cast<int>(horizontal * 10000.0 + 1e-6));
    const Acuse circulo = EnviarOrden(orden);
    // A refusal leaves the circle as it was, which the program must be told;
    // a missing acknowledgement is taken as before.
    return prefijo == Acuse::Rechazada || circulo == Acuse::Rechazada ? 0 : 1;
}

int LeerLineaDistancia(double* distancia)
{
    char linea[LIMITE_LINEA + 1];
    LeerRespuestaPedida(linea, LIMITE_LINEA, '\n', ESPERA_LINEA_S);
    if (LineaVacia(linea)) {
        EnviarNAK();
        *distancia = 0;
        return 0;
    }
    EnviarACK();
    // A distance comes only from a distance record whose check holds and
    // that carries its unit; an angle line (the distance mode refused) is none.
    char texto[LIMITE_LINEA + 1];
    double metros = 0;
    if (!TextoVerificado(linea, texto) || !DistanciaMedida(texto, &metros)) {
        *distancia = 0;
        return 0;
    }
    *distancia = metros;
    return metros > 0 ? 1 : 0;
}

namespace {

int TresLineas(const char* orden)
{
    if (!EscribirBytes("%\r", 2))
        return 0;
    if (!EscribirTexto(orden))
        return 0;
    return EscribirBytes("Xg\r", 3);
}

} // namespace

int EnviarCoordenadasBase(double x, double y, double z)
{
    if (!ManejadorPuerto || !VaciarColas())
        return 0;
    char orden[200];
    std::snprintf(orden, sizeof orden, "/Da %0.3lf,%0.3lf,%0.3lf%c", x, y, z, '\r');
    return TresLineas(orden);
}

int EnviarAlturaAparato(double altura)
{
    if (!ManejadorPuerto || !VaciarColas())
        return 0;
    char orden[100];
    std::snprintf(orden, sizeof orden, "/De %0.3lf,,,%c", altura, '\r');
    return TresLineas(orden);
}

} // namespace ostrel::drivers::gts
