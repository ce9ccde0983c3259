/*
 * Judges by its spelling whether a field was meant as a number, words the refusal of one that is
 * not valid, splits a file into lines and settles the encoding of foreign text. DeUtf8 converts
 * only what EsUtf8 accepts, and refusals quote fields through it. The functions share no state, so
 * they can be called in any order.
 */
#include "plugins/common/Texto.h"

#include <cstdio>

#include "compartido/CamposNumericos.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/TextLines.h"

namespace conversion {

bool PareceNumero(std::string_view campo)
{
    // One sign comes off so that "-inf" and "+0x10" match the whole-word and prefix tests below.
    if (!campo.empty() && (campo.front() == '+' || campo.front() == '-'))
        campo.remove_prefix(1);
    std::string minusculas(campo);
    for (char& c : minusculas)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (minusculas == "nan" || minusculas == "inf" || minusculas == "infinity" || minusculas.rfind("0x", 0) == 0)
        return true;
    // At least one digit is required, so "-", "." or "e" alone stays a word.
    if (minusculas.find_first_of("0123456789") == std::string::npos
        || minusculas.find_first_not_of("0123456789+-.,e") != std::string::npos)
        return false;
    // An exponent has digits on both sides ("1e5", "2.e-3"): an E before or
    // after digits alone ("E1", "1E", "E-1") is a word, as codes are written.
    const auto cifra = [&minusculas](std::size_t i) {
        return i < minusculas.size() && minusculas[i] >= '0' && minusculas[i] <= '9';
    };
    for (std::size_t e = minusculas.find('e'); e != std::string::npos; e = minusculas.find('e', e + 1)) {
        // In "2.e-3" the E at index 2 follows a point, so the digit at index 0 counts; ".e5" has
        // none there and is a word.
        const bool antes = e > 0 && (cifra(e - 1) || (minusculas[e - 1] == '.' && e > 1 && cifra(e - 2)));
        const bool signo = e + 1 < minusculas.size() && (minusculas[e + 1] == '+' || minusculas[e + 1] == '-');
        if (!antes || !cifra(signo ? e + 2 : e + 1))
            return false;
    }
    return true;
}

std::string MotivoNoNumero(const std::string& que, std::string_view campo)
{
    if (campo.empty())
        return que + " no tiene valor";
    // A message box shows no more than the start of a long field.
    constexpr std::size_t MOSTRADO = 24;
    // Converted before the cut, so that the cut cannot split a multi-byte UTF-8 character.
    const std::string texto = DeUtf8(campo);
    const std::string mostrado = texto.size() > MOSTRADO ? texto.substr(0, MOSTRADO) + "..." : texto;
    char limite[32];
    std::snprintf(limite, sizeof limite, "%.0f", VALOR_MAXIMO_CAMPO);
    return que + " \"" + mostrado + "\" no es un número (cifras con punto decimal, entre -" + limite + " y " + limite +
           ")";
}

bool LeerLineas(const std::string& ruta, std::vector<std::string>& lineas)
{
    std::string datos;
    if (!ostrel::platform::ReadFileContents(ruta, datos))
        return false;
    lineas = ostrel::platform::SplitLines(datos);
    return true;
}

bool EsUtf8(std::string_view texto)
{
    bool masAllaDeAscii = false;
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        int siguen;
        if (c < 0x80)
            siguen = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            siguen = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            siguen = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            siguen = 3;
        else
            return false;
        // `i + siguen` is the sequence's last byte: a lead byte ending the text fails here, before
        // the loop could read past the end.
        if (i + siguen >= texto.size())
            return false;
        for (int k = 1; k <= siguen; ++k)
            if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80)
                return false;
        masAllaDeAscii = masAllaDeAscii || siguen > 0;
        i += 1 + siguen;
    }
    return masAllaDeAscii;
}

std::string DeUtf8(std::string_view texto)
{
    // Windows-1252 "año" stays as it is: its 0xF1 announces three more bytes and only one follows.
    return EsUtf8(texto) ? ostrel::platform::Utf8ToCp1252(texto) : std::string(texto);
}

std::string Sustituir(std::string texto, std::string_view cuales, char por)
{
    for (char& c : texto)
        if (cuales.find(c) != std::string_view::npos)
            c = por;
    return texto;
}

} // namespace conversion
