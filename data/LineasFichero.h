#pragma once
// Text data files as lines. Every reader and every rewriter of the project's
// data files goes through here, so that "record i" means the same line to
// all of them and a rewrite keeps what the user wrote.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/LineasTexto.h"

// A coordinate that is not known yet.
constexpr double COORDENADA_DESCONOCIDA = -99999999.0;

// Room a formatter needs for one line of any data file of the project.
constexpr int LONGITUD_LINEA_FORMATEADA = 2048;

// Reads the whole file at ruta into contenido and cuts it into lines that
// point into it. A last line without a line end is a line like any other.
// 0 when the file cannot be opened.
int LeerLineasFichero(const char* ruta, std::string& contenido, std::vector<LineaTexto>& lineas);

// A record line has at least 5 characters before its line end and does not
// start with '*' (a comment).
int EsLineaRegistro(std::string_view texto);

// Calls leer(linea) for every record line of the file with the line copied
// into a buffer of its own, ended by '\n' as the parsers expect. 0 when the
// file cannot be opened.
int RecorrerLineasRegistro(const char* ruta, const std::function<void(char* linea)>& leer);

// How a rewrite recognises the records of the old file: for a line that is a
// record of the kind, fills clave with what identifies the record and
// answers 1; any other line answers 0.
using ReconocerRegistro = std::function<int(std::string_view texto, std::string& clave)>;

// Writes n records as the new content of ruta through a temporary file
// beside it and a rename, so that a failure leaves the old file whole.
// claves[j] identifies new record j the way `reconocer` identifies the old
// ones; linea(j) gives its formatted line. Lines of the old file that are no
// records (comments, blank and short lines, lines that do not parse) are kept
// in place, and a new record equal to one of the old file is written with
// that record's own bytes, so an unchanged file is rewritten byte for byte.
// 0 when the new file cannot be written.
int ReescribirConservando(const char* ruta, const std::vector<std::string>& claves,
                          const std::function<std::string(int j)>& linea, const ReconocerRegistro& reconocer);

// The bytes of a canonical record with its runs of zeros shortened, so that
// keys of wide records with short texts stay short.
void CompactarClave(const void* registro, std::size_t tamano, std::string& clave);

// The same for records of type T: a record is identified by its canonical
// form (canonico: only the fields the line stores, every unused byte zero),
// so only new and changed records are formatted.
template <class T>
int ReescribirRegistros(const char* ruta, const T* registros, int n, int (*parsear)(T&, char*),
                        std::string (*formatear)(const T&), void (*canonico)(const T&, T&))
{
    auto clave = [canonico](const T& registro, std::string& destino) {
        T c;
        canonico(registro, c);
        CompactarClave(&c, sizeof c, destino);
    };
    std::vector<std::string> claves(n > 0 ? n : 0);
    for (int j = 0; j < n; ++j)
        clave(registros[j], claves[j]);
    std::string buffer;
    return ReescribirConservando(
        ruta, claves, [&](int j) { return formatear(registros[j]); },
        [&](std::string_view texto, std::string& destino) {
            if (!EsLineaRegistro(texto))
                return 0;
            buffer.assign(texto);
            buffer.push_back('\n');
            T registro;
            if (!parsear(registro, buffer.data()))
                return 0;
            clave(registro, destino);
            return 1;
        });
}

// Appends texto at the end of the file (created when missing). A last line
// without a line end first gets one, so the new line does not run into it.
int AnadirAlFichero(const char* ruta, std::string_view texto);

// Name comparison of the data files: the letters A to Z without regard to
// case, every other character as it is. Negative, 0 or positive like strcmp.
int CompararNombres(const char* a, const char* b);

// Cuts the next field out of a line being parsed: skips leading separators,
// ends the field at the next separator (writing a 0 there) and leaves cursor
// after it. terminador receives the separator that ended the field ('\0' at
// the end of the text). nullptr when no field is left.
char* SiguienteCampo(char*& cursor, const char* separadores, char* terminador = nullptr);

// Copies at most n characters of texto into destino (which holds n + 1).
void CopiarTexto(char* destino, std::string_view texto, std::size_t n);
