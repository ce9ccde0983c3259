#include "plugins/common/Texto.h"

#include <cmath>
#include <cstdlib>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/TextLines.h"

namespace conversion {

bool LeerNumero(std::string_view texto, double& valor)
{
    const std::string limpio = ostrel::platform::TrimBlanks(std::string(texto));
    if (limpio.empty())
        return false;
    char* fin = nullptr;
    const double v = std::strtod(limpio.c_str(), &fin);
    if (fin != limpio.c_str() + limpio.size() || !std::isfinite(v))
        return false;
    valor = v;
    return true;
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
