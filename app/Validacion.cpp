/*
 * Checks typed text in two stages: the Es... functions parse it silently, and the Validar...
 * functions add limits and tell the user what is wrong. ValidarCampoNumerico picks the checks by
 * field kind and chains them with &&, so the first one that fails shows its box and stops the
 * rest.
 */
#include "app/Validacion.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "compartido/CamposNumericos.h"

namespace {

bool Vacio(const char* texto)
{
    return texto == nullptr || texto[0] == '\0';
}

// An empty text passes as 0 (the validation tests emptiness first).
template <class T>
bool TextoVacio(const char* texto, T* valor)
{
    // A null text is not an empty one: it answers false here, and the callers' own null test then
    // refuses it.
    if (texto == nullptr || texto[0] != '\0')
        return false;
    if (valor)
        *valor = 0;
    return true;
}

// Kinds 1 and 2: an empty field, then one that is no number.
int NumeroValido(const char* texto, int esNumero)
{
    // The parsers accept an empty text as 0, so without this test a blank field would pass as a
    // zero.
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
    // `formato` must suit T, since the limit is printed with it: a %d for int, a %lf for double.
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

int MagnitudGuardable(double valor)
{
    // Zero is let through first, as its magnitude is below any positive minimum.
    if (valor != 0.0 && std::fabs(valor) < MAGNITUD_MINIMA_REAL) {
        MensajeAviso(LeeMensaje(2, 9, 295));
        return 0;
    }
    return 1;
}

int EsEntero(const char* texto, int* valor)
{
    // A number past the 32-bit range is refused rather than taken as the
    // end of the range, which is not what was typed.
    return TextoVacio(texto, valor) || (texto != nullptr && EsEnteroTecleado(texto, valor));
}

int EsEnteroCorto(const char* texto, int* valor)
{
    // Parsed into a local so that `valor` is written only once the range is known to hold; a
    // refused number such as 40000 leaves the caller's variable as it was.
    int v = 0;
    if (!EsEntero(texto, &v) || v < -32768 || v > 32767)
        return 0;
    if (valor)
        *valor = v;
    return 1;
}

int EsReal(const char* texto, double* valor)
{
    return TextoVacio(texto, valor) || (texto != nullptr && EsRealTecleado(texto, valor));
}

int ValidarCampoAngulo(const char* texto, double minimo, double maximo)
{
    double v = 0.0;
    if (!NumeroValido(texto, EsReal(texto, &v)))
        return 0;
    // Four decimals, as every angle is shown, rounded toward the side the
    // field takes: the limit shown is a value the user may type.
    constexpr double ESCALA = 10000.0;
    // Scaling a limit that already has four decimals can land a hair beside the whole number, and
    // ceil or floor would then move it a full 0.0001. This slack absorbs that.
    constexpr double HOLGURA = 1.0e-6;
    if (minimo != SIN_LIMITE_REAL && v < minimo) {
        // A minimum rounds up: 0.12341 is shown as 0.1235, which passes, whereas 0.1234 would be
        // refused again.
        MensajeAviso(FormatearTexto("%s%0.4lf", LeeMensaje(2, 9, 16), std::ceil(minimo * ESCALA - HOLGURA) / ESCALA));
        return 0;
    }
    if (maximo != SIN_LIMITE_REAL && v > maximo) {
        // A maximum rounds down for the same reason: 0.12349 is shown as 0.1234.
        MensajeAviso(FormatearTexto("%s%0.4lf", LeeMensaje(2, 9, 18), std::floor(maximo * ESCALA + HOLGURA) / ESCALA));
        return 0;
    }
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
        // The parse must come first, since it fills the `v` that the limits are tested on.
        return NumeroValido(texto, EsEnteroCorto(texto, &v)) &&
               DentroDeLimites(v, minimoCorto != SIN_LIMITE_ENTERO, minimoCorto, maximoCorto != SIN_LIMITE_ENTERO,
                               maximoCorto, "%s%d");
    }
    case CAMPO_REAL: {
        double v = 0.0;
        // The magnitude is tested last, so a value outside the limits gets the limit's message.
        return NumeroValido(texto, EsReal(texto, &v)) &&
               DentroDeLimites(v, minimoReal != SIN_LIMITE_REAL, minimoReal, maximoReal != SIN_LIMITE_REAL, maximoReal,
                               "%s%0.3lf") &&
               MagnitudGuardable(v);
    }
    case CAMPO_NOMBRE_FICHERO: {
        const char* nombre = texto ? texto : "";
        const int longitud = static_cast<int>(std::strlen(nombre));
        // An empty name passes this test, having no forbidden character; only a minimum length of
        // 1 or more refuses it.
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
        // The answer is the warning itself, and an empty one means the number is accepted. A
        // missing limit becomes the end of the int range, and a null text is judged as an empty
        // one.
        const std::string aviso =
            AvisoEnteroTecleado(texto != nullptr ? texto : "", minimoEntero != SIN_LIMITE_ENTERO ? minimoEntero : INT_MIN,
                                maximoEntero != SIN_LIMITE_ENTERO ? maximoEntero : INT_MAX, nullptr);
        if (!aviso.empty()) {
            MensajeAviso(aviso.c_str());
            return 0;
        }
        return 1;
    }
    default:
        return 1;
    }
}
