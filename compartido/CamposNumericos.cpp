/*
 * Turns text into numbers in stages: helpers that advance an index check the form, a conversion
 * follows, and the range is tested last. File fields and typed text have separate forms, a leading
 * '+' being accepted only in the former. Results stay in a local or behind the final test, so a
 * refused text leaves the caller's value alone.
 */
#include "compartido/CamposNumericos.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/NumberText.h"

namespace {

bool EsCifra(char c)
{
    return c >= '0' && c <= '9';
}

// Skips a run of digits from i; answers how many there were.
std::size_t Cifras(std::string_view texto, std::size_t& i)
{
    const std::size_t desde = i;
    while (i < texto.size() && EsCifra(texto[i]))
        ++i;
    return i - desde;
}

// sign? (digits (. digits?)? | . digits) ([eE] sign? digits)?, all of it.
bool EsNumeroDecimal(std::string_view texto)
{
    std::size_t i = 0;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
        ++i;
    // Digits on both sides of the point are added up, so "5." and ".5" pass while "." and "+" end
    // with 0.
    std::size_t mantisa = Cifras(texto, i);
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        mantisa += Cifras(texto, i);
    }
    if (mantisa == 0)
        return false;
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        ++i;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
            ++i;
        // An exponent letter needs digits after it: "1e" and "1e+" are refused.
        if (Cifras(texto, i) == 0)
            return false;
    }
    return i == texto.size();
}

// from_chars takes no leading '+'.
std::string_view SinMas(std::string_view texto)
{
    return !texto.empty() && texto.front() == '+' ? texto.substr(1) : texto;
}

// '-'? digits with at most `puntos` points, at least one digit, all of it.
bool CifrasTecleadas(std::string_view texto, int puntos)
{
    std::size_t i = !texto.empty() && texto.front() == '-' ? 1 : 0;
    std::size_t cifras = Cifras(texto, i);
    // Each point taken uses up one of `puntos`. With 1, "1.2.3" stops at the second point, index 3
    // of 5, and the whole-text test below refuses it.
    for (; i < texto.size() && texto[i] == '.' && puntos > 0; --puntos) {
        ++i;
        cifras += Cifras(texto, i);
    }
    return cifras > 0 && i == texto.size();
}

} // namespace

int LeerCampoReal(std::string_view campo, double& valor, double maximo)
{
    // Only the decimal forms of the program's files: the platform's reader
    // also takes forms they never hold.
    if (campo.empty() || campo.size() > static_cast<std::size_t>(LONGITUD_MAXIMA_NUMERO) || !EsNumeroDecimal(campo))
        return 0;
    return ostrel::platform::ReadWholeReal(campo, valor, maximo) ? 1 : 0;
}

int LeerCampoEntero(std::string_view campo, long long& valor, long long minimo, long long maximo)
{
    if (campo.empty() || campo.size() > static_cast<std::size_t>(LONGITUD_MAXIMA_NUMERO))
        return 0;
    // The check below still needs the uncut field: "+-5" becomes "-5" here, which from_chars would
    // accept.
    const std::string_view texto = SinMas(campo);
    // A sign alone, or a second sign, is no number.
    if (texto.empty() || texto.front() == '+' || (texto.front() == '-' && (campo.front() == '+' || texto.size() == 1)))
        return 0;
    long long v = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // `error` catches a value too big for long long, `fin` catches trailing text as in "12abc".
    if (error != std::errc() || fin != texto.data() + texto.size() || v < minimo || v > maximo)
        return 0;
    valor = v;
    return 1;
}

int LeerCampoEntero(std::string_view campo, int& valor, int minimo, int maximo)
{
    long long v = 0;
    if (!LeerCampoEntero(campo, v, minimo, maximo))
        return 0;
    // The limits passed above are ints, so this cast cannot lose anything.
    valor = static_cast<int>(v);
    return 1;
}

std::string_view SinBlancos(std::string_view campo)
{
    while (!campo.empty() && (campo.front() == ' ' || campo.front() == '\t'))
        campo.remove_prefix(1);
    while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t'))
        campo.remove_suffix(1);
    return campo;
}

int EsRealTecleado(std::string_view texto, double* valor)
{
    double v = 0.0;
    // Screens out "1e5", "inf" and "nan", which from_chars would otherwise take.
    if (!CifrasTecleadas(texto, 1))
        return 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (error != std::errc() || fin != texto.data() + texto.size() || !std::isfinite(v))
        return 0;
    if (valor != nullptr)
        *valor = v;
    return 1;
}

int EsEnteroTecleado(std::string_view texto, int* valor)
{
    int v = 0;
    if (!CifrasTecleadas(texto, 0))
        return 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // "2147483648" is all digits and passes the form check, but overflows int and is refused here.
    if (error != std::errc() || fin != texto.data() + texto.size())
        return 0;
    if (valor != nullptr)
        *valor = v;
    return 1;
}

int EsNumeroPuntoTecleado(std::string_view texto, int* numero)
{
    int v = 0;
    // Reads into a local because "0" and "-3" are valid integers that fail only the range test,
    // and `numero` must not receive them.
    if (!EsEnteroTecleado(texto, &v) || v < 1 || v > NUMERO_PUNTO_MAXIMO)
        return 0;
    if (numero != nullptr)
        *numero = v;
    return 1;
}

std::string AvisoEnteroTecleado(std::string_view texto, int minimo, int maximo, int* valor)
{
    if (texto.empty())
        return "Debe introducir un valor";
    int v = 0;
    if (!EsEnteroTecleado(texto, &v))
        return "Número inválido";
    // snprintf rather than std::to_string: the driver libraries compile this
    // too, and would otherwise export the standard library's digit table.
    char aviso[32];
    if (v < minimo || v > maximo) {
        // With limits 1 to 10, "0" gives "Mínimo 1" and "11" gives "Máximo 10".
        std::snprintf(aviso, sizeof aviso, v < minimo ? "Mínimo %d" : "Máximo %d", v < minimo ? minimo : maximo);
        return aviso;
    }
    if (valor != nullptr)
        *valor = v;
    return "";
}
