/*
 * Builds the address and values of a WMS request and checks a file's first bytes for an image
 * signature.
 */
#include "exchange/UrlWMS.h"

#include <cstdio>
#include <cstring>

#include "platform/FileHandle.h"

namespace {

// Two hexadecimal digits, high half first: a blank (32) becomes "%20".
void Codificar(std::string* url, unsigned char c)
{
    static const char HEX[] = "0123456789ABCDEF";
    *url += '%';
    *url += HEX[c >> 4];
    *url += HEX[c & 15];
}

} // namespace

std::string DireccionConsultaWMS(const char* direccion)
{
    std::string url;
    for (const char* p = direccion; *p != '\0'; p++) {
        const auto c = static_cast<unsigned char>(*p);
        // '%' is left alone, so an address stored already encoded is not encoded twice.
        if (c <= ' ' || c >= 127 || std::strchr("#\"<>", c) != nullptr)
            Codificar(&url, c);
        else
            url += *p;
    }
    // An empty address takes this branch, which keeps back() below from being called on an empty
    // string.
    if (url.find('?') == std::string::npos)
        url += '?';
    else if (url.back() != '?' && url.back() != '&')
        url += '&';
    return url;
}

std::string CodificarValorWMS(const char* valor, const char* conservar)
{
    std::string texto;
    for (const char* p = valor; *p != '\0'; p++) {
        const auto c = static_cast<unsigned char>(*p);
        // '%' is not free here: a typed "%20" becomes "%2520" and arrives as typed, while '&'
        // becomes "%26".
        const bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                           || std::strchr("-._~", c) != nullptr || std::strchr(conservar, c) != nullptr;
        if (libre)
            texto += *p;
        else
            Codificar(&texto, c);
    }
    return texto;
}

bool EsFicheroImagen(const char* ruta)
{
    ostrel::platform::FileHandle f(ruta, "rb");
    if (!f)
        return false;
    unsigned char b[8] = {};
    const std::size_t n = std::fread(b, 1, sizeof b, f.Get());
    const auto empieza = [&](const char* firma, std::size_t largo) {
        // The length test keeps a short file from matching on the zeros that fill b; memcmp is
        // needed because the TIFF signatures hold a zero byte.
        return n >= largo && std::memcmp(b, firma, largo) == 0;
    };
    return empieza("\xFF\xD8\xFF", 3) || empieza("\x89PNG\r\n\x1A\n", 8) || empieza("GIF8", 4)
           || empieza("II*\0", 4) || empieza("MM\0*", 4) || empieza("BM", 2);
}
