#include "compartido/LineaPuntos.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "compartido/CamposNumericos.h"

namespace {

const char* const SEPARADORES_CAMPOS_PUNTO = " ,\t\n";

// The letters A to Z without regard to case, as the data files compare names.
int CompararSinMayusculas(const char* a, const char* b)
{
    auto minuscula = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (;; ++a, ++b) {
        const int ca = minuscula(static_cast<unsigned char>(*a));
        const int cb = minuscula(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

void Copiar(char* destino, std::string_view texto, std::size_t n)
{
    const std::size_t largo = texto.size() < n ? texto.size() : n;
    std::memcpy(destino, texto.data(), largo);
    destino[largo] = '\0';
}

// Cuts the next field: skips leading separators, ends the field at the next
// one (writing a 0 there) and leaves cursor after it; terminador receives
// that separator ('\0' at the end). nullptr when no field is left.
char* Campo(char*& cursor, char* terminador = nullptr)
{
    while (*cursor && std::strchr(SEPARADORES_CAMPOS_PUNTO, *cursor))
        ++cursor;
    if (!*cursor)
        return nullptr;
    char* campo = cursor;
    while (*cursor && !std::strchr(SEPARADORES_CAMPOS_PUNTO, *cursor))
        ++cursor;
    if (terminador)
        *terminador = *cursor;
    if (*cursor)
        *cursor++ = '\0';
    return campo;
}

void QuitarBlancosExtremos(char* texto, bool iniciales)
{
    std::size_t largo = std::strlen(texto);
    while (largo > 0 && std::isspace(static_cast<unsigned char>(texto[largo - 1])))
        texto[--largo] = '\0';
    if (iniciales) {
        std::size_t inicio = 0;
        while (std::isspace(static_cast<unsigned char>(texto[inicio])))
            ++inicio;
        std::memmove(texto, texto + inicio, largo - inicio + 1);
    }
}

// The code list runs from cursor to a tab or the line end; after a tab the
// next word is the mark.
void LeerCodigoYMarca(CamposPunto& punto, char* cursor, bool quitarIniciales)
{
    const std::size_t largo = std::strcspn(cursor, "\t\r\n");
    Copiar(punto.codigo, std::string_view(cursor, largo), sizeof punto.codigo - 1);
    QuitarBlancosExtremos(punto.codigo, quitarIniciales);
    if (cursor[largo] == '\t') {
        const char* resto = cursor + largo + 1;
        const std::size_t palabra = std::strcspn(resto, " \t\r\n");
        Copiar(punto.marca, std::string_view(resto, palabra), sizeof punto.marca - 1);
    }
}

// The name and the first `coordenadas` numbers of a line, into a cleared
// point; each coordinate must be a number in full.
bool LeerNombreYCoordenadas(CamposPunto& punto, char*& cursor, int coordenadas)
{
    std::memset(&punto, 0, sizeof punto);
    char* campo = Campo(cursor);
    if (!campo)
        return false;
    Copiar(punto.nombre, campo, sizeof punto.nombre - 1);
    double* numeros[] = {&punto.x, &punto.y, &punto.z};
    for (int k = 0; k < coordenadas; ++k) {
        campo = Campo(cursor);
        if (!campo || !LeerCampoReal(campo, *numeros[k]))
            return false;
    }
    return true;
}

} // namespace

int EsFicheroPuntosIntercambio(const char* ruta)
{
    const char* punto = std::strrchr(ruta, '.');
    const char* extension = punto ? punto + 1 : ruta;
    return CompararSinMayusculas(extension, "prn") == 0 || CompararSinMayusculas(extension, "csv") == 0;
}

int ParsearLineaPunto(CamposPunto& punto, char* linea)
{
    char* cursor = linea;
    if (!LeerNombreYCoordenadas(punto, cursor, 3))
        return 0;
    LeerCodigoYMarca(punto, cursor, true);
    return 1;
}

int EsCotaIntercambio(const char* campo)
{
    double valor;
    return LeerCampoReal(campo, valor) && valor != 0 && std::strchr(campo, '.') != nullptr;
}

int ParsearLineaPuntoIntercambio(CamposPunto& punto, char* linea)
{
    char* cursor = linea;
    if (!LeerNombreYCoordenadas(punto, cursor, 2))
        return 0;
    char terminador = '\0';
    char* campo = Campo(cursor, &terminador);
    if (!campo)
        return 1;
    if (EsCotaIntercambio(campo)) {
        LeerCampoReal(campo, punto.z);
        if (terminador == '\n' || terminador == '\0')
            return 1;
        LeerCodigoYMarca(punto, cursor, false);
        return 1;
    }
    Copiar(punto.codigo, campo, sizeof punto.codigo - 1);
    return 1;
}

int ParsearLineaPuntoFichero(CamposPunto& punto, char* linea, const char* ruta)
{
    return EsFicheroPuntosIntercambio(ruta) ? ParsearLineaPuntoIntercambio(punto, linea)
                                            : ParsearLineaPunto(punto, linea);
}

int FormatearLineaPunto(char* texto, const CamposPunto& punto)
{
    // The mark goes after a tab, the one place the parser takes it from, so
    // that it survives a rewrite; without a mark the line is as it always was.
    std::snprintf(texto, LONGITUD_FORMATO_PUNTO, "%s %0.3lf %0.3lf %0.3lf %s%s%s\n", punto.nombre, punto.x, punto.y,
                  punto.z, punto.codigo, punto.marca[0] ? "\t" : " ", punto.marca);
    // A line that every reader would skip, or read as another point (a name
    // with a blank, a coordinate beyond any a reader takes), is never written.
    LineasTexto lector(texto);
    LineaTexto linea;
    if (!lector.Siguiente(linea) || !EsLineaRegistro(linea) || linea.bytes.size() != std::strlen(texto))
        return 0;
    char copia[LONGITUD_BUFFER_REGISTRO];
    CopiarLineaRegistro(copia, linea);
    CamposPunto leido;
    return ParsearLineaPunto(leido, copia) && std::strcmp(leido.nombre, punto.nombre) == 0 ? 1 : 0;
}
