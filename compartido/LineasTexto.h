#pragma once
// Splits the contents of a text file into lines the way every reader of the
// program sees them: "\n", "\r\n" and a lone "\r" (old Mac files) all end a
// line, the last line may lack its break, a UTF-8 byte-order mark at the
// start of the file is no part of the first line's text, and each line keeps
// its bytes as they are in the file so that a rewrite can copy untouched
// lines exactly.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

// The system reads text in pieces of 255 characters (a 256-character buffer):
// a line that does not fit in one piece, line break included, is a long line.
inline constexpr int TAM_PIEZA_LECTURA = 255;

// The UTF-8 byte-order mark some editors put at the start of a file.
inline constexpr std::string_view MARCA_ORDEN_BYTES = "\xEF\xBB\xBF";

struct LineaTexto {
    std::string_view texto;  // without its line break (and without a byte-order mark)
    std::string_view bytes;  // as in the file, line break included
    bool conSalto = false;   // false only for a last line without a break
    std::int64_t posicion = 0;  // byte offset of `bytes` from the start of the file

    // Fits in one reading piece together with its line break.
    bool CabeEnPieza() const { return static_cast<int>(texto.size()) + 1 <= TAM_PIEZA_LECTURA; }
    // A NUL byte is no text: such a line is damaged (a card pulled out in
    // the middle of a write leaves runs of them), and every reader refuses it.
    bool TieneNul() const { return std::memchr(texto.data(), '\0', texto.size()) != nullptr; }
};

// True when the text ends with a line break ("\n", or "\r" of a lone-CR or
// CR LF file): a line appended after it starts a line of its own.
inline bool TerminaEnSalto(std::string_view texto)
{
    return !texto.empty() && (texto.back() == '\n' || texto.back() == '\r');
}

// Where the first line of n bytes ends: the length of its text and of its
// line break (0 when the bytes hold no break). A "\r" that is the last of
// the bytes counts as a whole break: the caller that has more bytes to come
// looks at the next one for its "\n".
struct FinLinea {
    std::size_t texto;
    std::size_t salto;
};
FinLinea BuscarFinLinea(const char* datos, std::size_t n);

class LineasTexto {
public:
    explicit LineasTexto(std::string_view datos) : todo(datos), resto(datos) {}

    bool Siguiente(LineaTexto& linea);

private:
    std::string_view todo;
    std::string_view resto;
};

// The same lines read from an open file in large blocks, without holding the
// whole file: the views of a line stay valid until the next call. `inicio`
// is the file offset the stream stands at (a byte-order mark is looked for
// only at offset 0).
class LineasFichero {
public:
    explicit LineasFichero(std::FILE* fichero, std::int64_t inicio = 0) : f(fichero), posicion(inicio) {}
    LineasFichero(const LineasFichero&) = delete;
    LineasFichero& operator=(const LineasFichero&) = delete;

    bool Siguiente(LineaTexto& linea);
    // false when a read of the file failed.
    bool SinErrores() const { return f != nullptr && !std::ferror(f); }

private:
    bool Rellenar();

    std::FILE* f;
    std::int64_t posicion;  // file offset of the next line
    char bloque[65536];
    std::size_t inicio = 0;
    std::size_t fin = 0;
    std::string partida;  // a line that runs across blocks
};

// Reads a whole file into `datos` in one allocation; false when it cannot be
// opened or read.
bool LeerFicheroEntero(std::FILE* fichero, std::string& datos);

// The record-line rule of every data file, the same for the record layer,
// for every reader of the program and for the plug-ins: a line is a record
// line when
//  - it has at least 5 characters before its line break,
//  - it fits in one reading piece (a longer line is no record),
//  - it does not start with '*' (a comment),
//  - it holds a digit: a line without any can hold no record of any kind,
//    so a heading such as "PK COTA PARAMETRO T F" is passed over like a
//    comment,
//  - it holds no NUL byte (a damaged line).
// A last line without a line break is a line like any other. Lines that are
// no record lines are skipped by counting and reading and stay in the file.
int EsLineaRegistro(const LineaTexto& linea);

// The longest text (line break not counted) a record line may have.
inline constexpr int LONGITUD_MAXIMA_LINEA_REGISTRO = TAM_PIEZA_LECTURA - 1;

// Room for a record line as the parsers take it: its text, '\n' and the end.
inline constexpr int LONGITUD_BUFFER_REGISTRO = TAM_PIEZA_LECTURA + 2;
// Copies a record line (EsLineaRegistro) into `buffer`, which holds
// LONGITUD_BUFFER_REGISTRO, ended by '\n' as the parsers expect.
void CopiarLineaRegistro(char* buffer, const LineaTexto& linea);
