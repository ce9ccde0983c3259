/*
 * Expands a printf-style text against an array of typed arguments. The formatter copies plain text
 * and parses each conversion, takes the arguments strictly in order while checking their class,
 * and rebuilds the conversion with a length modifier that fits the value before snprintf sees it.
 * One bad conversion or missing argument abandons the whole result, and the caller gets the format
 * text back as it stands.
 */
#include "app/Formato.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// One conversion of the format, rebuilt from its parts with the length
// modifier that matches the value we pass.
struct Conversion {
    std::string banderas;
    // -1 means not given, which differs from 0: "%.0f" shows no decimals, "%f" shows six.
    int ancho = -1;
    int precision = -1;
    char tipo = 0;
};

// The parts of "%-8ld" with the modifier "ll" give "%-8lld".
std::string Especificacion(const Conversion& c, const char* longitud)
{
    std::string e = "%" + c.banderas;
    if (c.ancho >= 0)
        e += std::to_string(c.ancho);
    if (c.precision >= 0)
        e += "." + std::to_string(c.precision);
    e += longitud;
    e += c.tipo;
    return e;
}

template <class V>
void Anadir(std::string& salida, const std::string& especificacion, V valor)
{
    // The first call only measures and the second writes. The extra character is for snprintf's
    // terminator and is not appended; an empty piece or an error adds nothing.
    const int n = std::snprintf(nullptr, 0, especificacion.c_str(), valor);
    if (n <= 0)
        return;
    std::string pieza(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(pieza.data(), pieza.size(), especificacion.c_str(), valor);
    salida.append(pieza.data(), static_cast<std::size_t>(n));
}

// True when `valor` prints as zero under the fixed-point `especificacion`.
bool SeRedondeaACero(const std::string& especificacion, double valor)
{
    if (!std::isfinite(valor))
        return false;
    // Called for negative values, so -valor is positive and both texts lack the minus sign. Under
    // "%.3f", -0.0004 gives "0.000", equal to zero's text; -0.0006 gives "0.001", which is not.
    std::string pieza, cero;
    Anadir(pieza, especificacion, -valor);
    Anadir(cero, especificacion, 0.0);
    return pieza == cero;
}

// Width and precision limits keep a hostile text from asking for gigabytes.
constexpr int MAXIMO_ANCHO = 4096;

class Formateador {
public:
    Formateador(const ArgumentoFormato* argumentos, int n) : args(argumentos), numArgs(n) {}

    // On false, salida holds whatever was expanded before the bad conversion, and the caller must
    // discard it. A lone percent sign at the end of the text also fails.
    bool Formatear(const char* formato, std::string& salida)
    {
        for (const char* p = formato; *p;) {
            if (*p != '%') {
                salida += *p++;
                continue;
            }
            p++;
            if (*p == '%') {
                salida += '%';
                p++;
                continue;
            }
            if (!Convertir(p, salida))
                return false;
        }
        return true;
    }

private:
    // Answers null when the arguments run out or the class does not fit. Arguments left over at
    // the end are not an error.
    const ArgumentoFormato* Tomar(ArgumentoFormato::Clase clase)
    {
        if (usados >= numArgs)
            return nullptr;
        const ArgumentoFormato* a = &args[usados++];
        // Whole numbers are accepted by real conversions; nothing else converts.
        if (a->clase == clase || (clase == ArgumentoFormato::Real && a->clase == ArgumentoFormato::Entero))
            return a;
        return nullptr;
    }

    bool Numero(const char*& p, int& valor)
    {
        if (*p == '*') {
            p++;
            const ArgumentoFormato* a = Tomar(ArgumentoFormato::Entero);
            if (a == nullptr)
                return false;
            valor = static_cast<int>(a->entero < 0 ? -a->entero : a->entero);
        } else {
            // A point with no digits after it leaves 0, so "%.f" has precision 0.
            valor = 0;
            while (*p >= '0' && *p <= '9') {
                valor = valor * 10 + (*p++ - '0');
                // Testing after each digit keeps the number from overflowing: it never passes
                // 40969 before it is refused.
                if (valor > MAXIMO_ANCHO)
                    return false;
            }
        }
        return valor <= MAXIMO_ANCHO;
    }

    // Starts just after the percent sign and leaves p after the type letter. The steps follow the
    // order of a printf conversion, which also sets the order of arguments: "%*.*f" takes width,
    // precision and then the value.
    bool Convertir(const char*& p, std::string& salida)
    {
        Conversion c;
        // strchr also finds the terminator, so *p is tested first; otherwise the loop would run
        // past the end of the text. Leading zeros end up here as flags: "%08.3f" gives flag "0",
        // width 8 and precision 3.
        while (*p && std::strchr("-+ #0", *p))
            c.banderas += *p++;
        if (*p == '*' || (*p >= '0' && *p <= '9')) {
            if (!Numero(p, c.ancho))
                return false;
        }
        if (*p == '.') {
            p++;
            if (!Numero(p, c.precision))
                return false;
        }
        while (*p && std::strchr("hlLqjzt", *p))
            p++;  // the value's own type decides the length modifier
        c.tipo = *p;
        if (c.tipo == '\0')
            return false;
        p++;
        switch (c.tipo) {
        case 'd':
        case 'i': {
            const ArgumentoFormato* a = Tomar(ArgumentoFormato::Entero);
            if (a == nullptr)
                return false;
            Anadir(salida, Especificacion(c, "ll"), a->entero);
            return true;
        }
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            const ArgumentoFormato* a = Tomar(ArgumentoFormato::Entero);
            if (a == nullptr)
                return false;
            // The unsigned conversions show a negative number as its two's complement, so -1 under
            // "%x" is a row of f's.
            Anadir(salida, Especificacion(c, "ll"), static_cast<unsigned long long>(a->entero));
            return true;
        }
        case 'c': {
            const ArgumentoFormato* a = Tomar(ArgumentoFormato::Entero);
            if (a == nullptr)
                return false;
            // Only the low byte counts: 321 shows the character 65, "A".
            Anadir(salida, Especificacion(c, ""), static_cast<int>(static_cast<unsigned char>(a->entero)));
            return true;
        }
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            const ArgumentoFormato* a = Tomar(ArgumentoFormato::Real);
            if (a == nullptr)
                return false;
            // A whole number must become a double before a real conversion reads it; 3 under
            // "%.2f" shows "3.00".
            double v = a->clase == ArgumentoFormato::Entero ? static_cast<double>(a->entero) : a->real;
            // A value that rounds to zero shows as zero: "-0.000" is no reading.
            if ((c.tipo == 'f' || c.tipo == 'F') && std::signbit(v) && SeRedondeaACero(Especificacion(c, ""), v))
                v = 0.0;
            Anadir(salida, Especificacion(c, ""), v);
            return true;
        }
        case 's': {
            const ArgumentoFormato* a = Tomar(ArgumentoFormato::Texto);
            if (a == nullptr)
                return false;
            // snprintf must not receive a null text, so a visible substitute takes its place.
            Anadir(salida, Especificacion(c, ""), a->texto != nullptr ? a->texto : "(null)");
            return true;
        }
        case 'p': {
            const ArgumentoFormato* a = Tomar(ArgumentoFormato::Puntero);
            if (a == nullptr)
                return false;
            Anadir(salida, Especificacion(c, ""), a->puntero);
            return true;
        }
        default:  // %n and anything unknown are refused
            return false;
        }
    }

    const ArgumentoFormato* args;
    int numArgs;
    int usados = 0;
};

} // namespace

std::string FormatearConArgumentos(const char* formato, const ArgumentoFormato* argumentos, int n,
                                   bool* correcto)
{
    // A null format answers an empty text and reports failure; correcto itself may be null when
    // the caller does not need to know.
    if (formato == nullptr) {
        if (correcto)
            *correcto = false;
        return {};
    }
    std::string salida;
    Formateador formateador(argumentos, n);
    const bool ok = formateador.Formatear(formato, salida);
    if (correcto)
        *correcto = ok;
    return ok ? salida : std::string(formato);
}
