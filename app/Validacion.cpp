#include "app/Validacion.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"

namespace {

// An optional leading '-' and then only digits and points, with at most
// `maxPuntos` points and at least one digit: "-", "." and "-." are no number.
// An empty text passes (its value is 0; the validation tests emptiness first).
bool SoloDigitos(const char* texto, int maxPuntos)
{
    const char* p = texto;
    if (*p == '\0')
        return true;
    if (*p == '-')
        p++;
    int puntos = 0;
    int digitos = 0;
    for (; *p; p++) {
        if (*p == '.') {
            if (++puntos > maxPuntos)
                return false;
        } else if (*p >= '0' && *p <= '9') {
            digitos++;
        } else {
            return false;
        }
    }
    return digitos > 0;
}

bool Vacio(const char* texto)
{
    return texto == nullptr || texto[0] == '\0';
}

// Kinds 1 and 2: an empty field, then one that is no number.
int NumeroValido(const char* texto, int esNumero)
{
    if (Vacio(texto)) {
        MensajeAviso(LeeMensaje(2, 9, 19));
        return 0;
    }
    if (!esNumero) {
        MensajeAviso(LeeMensaje(2, 9, 20));
        return 0;
    }
    return 1;
}

// Kinds 1 and 2: the inclusive limits, the one broken shown with `formato`.
template <class T>
int DentroDeLimites(T valor, bool conMinimo, T minimo, bool conMaximo, T maximo, const char* formato)
{
    if (conMinimo && valor < minimo) {
        MensajeAviso(FormatearTexto(formato, LeeMensaje(2, 9, 16), minimo));
        return 0;
    }
    if (conMaximo && valor > maximo) {
        MensajeAviso(FormatearTexto(formato, LeeMensaje(2, 9, 18), maximo));
        return 0;
    }
    return 1;
}

} // namespace

int EsEntero(const char* texto, int* valor)
{
    if (texto == nullptr || !SoloDigitos(texto, 0))
        return 0;
    // A number past the 32-bit range is refused rather than taken as the
    // end of the range, which is not what was typed.
    errno = 0;
    const long long v = std::strtoll(texto, nullptr, 10);
    if (errno == ERANGE || v > INT_MAX || v < INT_MIN)
        return 0;
    if (valor)
        *valor = static_cast<int>(v);
    return 1;
}

int EsEnteroCorto(const char* texto, int* valor)
{
    int v = 0;
    if (!EsEntero(texto, &v) || v < -32768 || v > 32767)
        return 0;
    if (valor)
        *valor = v;
    return 1;
}

int EsReal(const char* texto, double* valor)
{
    if (texto == nullptr || !SoloDigitos(texto, 1))
        return 0;
    const double v = std::strtod(texto, nullptr);
    if (!std::isfinite(v))
        return 0;
    if (valor)
        *valor = v;
    return 1;
}

int NombreFicheroCorrecto(const char* texto)
{
    return texto != nullptr && std::strpbrk(texto, "\\/:*?<>|") == nullptr ? 1 : 0;
}

int ValidarCampoNumerico(const char* texto, int tipo, int minimoCorto, int minimoEntero, double minimoReal,
                         int maximoCorto, int maximoEntero, double maximoReal)
{
    switch (tipo) {
    case CAMPO_ENTERO_CORTO: {
        int v = 0;
        return NumeroValido(texto, EsEnteroCorto(texto, &v)) &&
               DentroDeLimites(v, minimoCorto != SIN_LIMITE_ENTERO, minimoCorto, maximoCorto != SIN_LIMITE_ENTERO,
                               maximoCorto, "%s%d");
    }
    case CAMPO_REAL: {
        double v = 0.0;
        return NumeroValido(texto, EsReal(texto, &v)) &&
               DentroDeLimites(v, minimoReal != SIN_LIMITE_REAL, minimoReal, maximoReal != SIN_LIMITE_REAL, maximoReal,
                               "%s%0.3lf");
    }
    case CAMPO_NOMBRE_FICHERO: {
        const char* nombre = texto ? texto : "";
        const int longitud = static_cast<int>(std::strlen(nombre));
        if (!NombreFicheroCorrecto(nombre)) {
            MensajeAviso(LeeMensaje(2, 9, 15));
            return 0;
        }
        if (minimoCorto != SIN_LIMITE_ENTERO && longitud < minimoCorto) {
            MensajeAviso(FormatearTexto("%s%d%s", LeeMensaje(2, 9, 16), minimoCorto, LeeMensaje(2, 9, 17)));
            return 0;
        }
        if (maximoCorto != SIN_LIMITE_ENTERO && longitud > maximoCorto) {
            MensajeAviso(FormatearTexto("%s%d%s", LeeMensaje(2, 9, 18), maximoCorto, LeeMensaje(2, 9, 17)));
            return 0;
        }
        return 1;
    }
    case CAMPO_ENTERO: {
        int v = 0;
        if (Vacio(texto)) {
            MensajeAviso("Debe introducir un valor");
            return 0;
        }
        if (!EsEntero(texto, &v)) {
            MensajeAviso("Número inválido");
            return 0;
        }
        if (minimoEntero != SIN_LIMITE_ENTERO && v < minimoEntero) {
            MensajeAviso(FormatearTexto("Mínimo %d", minimoEntero));
            return 0;
        }
        if (maximoEntero != SIN_LIMITE_ENTERO && v > maximoEntero) {
            MensajeAviso(FormatearTexto("Máximo %d", maximoEntero));
            return 0;
        }
        return 1;
    }
    default:
        return 1;
    }
}
