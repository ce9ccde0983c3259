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

// The lines of a file about to be rewritten with what it holds kept: 1 with
// its lines, or with none when there is no such file; 0 when the file is
// there but does not read whole. A rewrite then leaves it as it is: taken
// for a missing file, every line of it would be lost.
int LeerLineasAnteriores(const char* ruta, std::string& contenido, std::vector<LineaTexto>& lineas);

// Calls leer(linea, numeroLinea) for every line of the file, in order,
// numbered from 1; the views of a line hold until the next call. The walk
// stops when leer answers false, and the file is read no further. 0 when the
// file cannot be opened or read.
int RecorrerLineasFichero(const char* ruta, const std::function<bool(const LineaTexto& linea, int numeroLinea)>& leer);

// Calls leer(linea, numeroLinea) for every record line of the file, in
// order, with the line copied into a buffer of its own and ended by '\n' as
// the parsers expect; numeroLinea counts every line of the file from 1. The
// walk stops when leer answers false, and the file is read no further. 0 when
// the file cannot be opened or read.
int RecorrerLineasRegistro(const char* ruta, const std::function<bool(char* linea, int numeroLinea)>& leer);

// A line that is no record line (EsLineaRegistro) but was written as one: at
// least 5 characters, not blank, no comment, yet too long for a reading
// piece, damaged by a NUL byte or without a single digit. Readers pass over
// it like a comment and a rewrite keeps it; a reader that must not hide what
// the user wrote names it.
int EsLineaPasada(const LineaTexto& linea);
// A passed-over line without a digit: a heading rather than damage.
int EsLineaSinCifras(const LineaTexto& linea);

// Tells the user that line `numeroLinea` of the file is no valid record and
// that the file was not read.
void AvisarLineaNoValida(const char* ruta, int numeroLinea);

// The line end of a text: that of its first line that has one ("\r\n",
// "\r" or "\n"); "\n" for a text without any, as the writers make it.
std::string_view SaltoDeLinea(std::string_view contenido);
// The same for the file at ruta as it is now ("\n" when it cannot be read).
std::string SaltoDelFichero(const char* ruta);
// `texto`, written with "\n" ends, with each of them made `salto`: a
// rewrite keeps the line end the file had.
std::string ConSalto(std::string texto, std::string_view salto);

// How a rewrite recognises the records of the old file: for a line that is a
// record of the kind, fills clave with what identifies the record and
// answers 1; any other line answers 0.
using ReconocerRegistro = std::function<int(const LineaTexto& linea, std::string& clave)>;

// Writes n records as the new content of ruta through a temporary file
// beside it and a rename, so that a failure leaves the old file whole.
// claves[j] identifies new record j the way `reconocer` identifies the old
// ones; linea(j) gives its formatted line. Lines of the old file that are no
// records (comments, blank and short lines, lines that do not parse) are kept
// in place, and a new record equal to one of the old file is written with
// that record's own bytes, so an unchanged file is rewritten byte for byte;
// new lines take the old file's line end. A new record whose line is one the
// old file keeps as no record (too long for a reader, say) is that line, and
// is not written again.
// 0 when the new file cannot be written, or when the old one is there but
// does not read whole: it is then left as it is.
int ReescribirConservando(const char* ruta, const std::vector<std::string>& claves,
                          const std::function<std::string(int j)>& linea, const ReconocerRegistro& reconocer);

// The bytes of a canonical record with its runs of zeros shortened, so that
// keys of wide records with short texts stay short.
void CompactarClave(const void* registro, std::size_t tamano, std::string& clave);

// The same for records of type T: a record is identified by its canonical
// form (canonico: only the fields the line stores, every unused byte zero),
// so only new and changed records are formatted. registro(j, r) fills new
// record j, so that records held in any form are written without a table of
// them all.
template <class T, class Registro>
int ReescribirRegistrosDe(const char* ruta, int n, Registro&& registro, int (*parsear)(T&, char*),
                          std::string (*formatear)(const T&), void (*canonico)(const T&, T&))
{
    auto clave = [canonico](const T& r, std::string& destino) {
        T c;
        canonico(r, c);
        CompactarClave(&c, sizeof c, destino);
    };
    std::vector<std::string> claves(n > 0 ? n : 0);
    {
        T r;
        for (int j = 0; j < n; ++j) {
            registro(j, r);
            clave(r, claves[j]);
        }
    }
    std::string buffer;
    return ReescribirConservando(
        ruta, claves,
        [&](int j) {
            T r;
            registro(j, r);
            return formatear(r);
        },
        [&](const LineaTexto& linea, std::string& destino) {
            if (!EsLineaRegistro(linea))
                return 0;
            buffer.assign(linea.texto);
            buffer.push_back('\n');
            T r;
            if (!parsear(r, buffer.data()))
                return 0;
            clave(r, destino);
            return 1;
        });
}

// The same from a table of n records.
template <class T>
int ReescribirRegistros(const char* ruta, const T* registros, int n, int (*parsear)(T&, char*),
                        std::string (*formatear)(const T&), void (*canonico)(const T&, T&))
{
    return ReescribirRegistrosDe(
        ruta, n, [registros](int j, T& r) { r = registros[j]; }, parsear, formatear, canonico);
}

// 1 when `escrito`, one record as a writer formats it (blank lines around it
// aside), is a line every reader takes whole and `releer`, handed that line
// as the parsers take it, formats back the same text: the file keeps the
// record as it is. `releer` answers an empty text for a line it cannot
// parse. 0 for a line too long for a reader, one taken for a comment, or a
// field the parser would split, cut or read as another value.
int LineaRegistroReleible(const std::string& escrito, const std::function<std::string(char* linea)>& releer);

// Appends texto at the end of the file (created when missing). A last line
// without a line end first gets one, so the new line does not run into it.
// On failure the file stays as it was; the callers tell the user.
int AnadirAlFichero(const char* ruta, std::string_view texto);

// Name comparison of the data files: the letters A to Z without regard to
// case, every other character as it is. Negative, 0 or positive like strcmp.
int CompararNombres(const char* a, const char* b);

// The integer value of a name's leading digits (a sign may come first), as
// point and field-book names count: 0 for a name without them. Answers 0
// when the digits do not fit in a long; `valor` then holds the nearest long,
// which still orders the name among the others.
int ValorNumericoNombre(const char* nombre, long& valor);
// The same value for ordering names, the nearest long when it does not fit.
long ValorNumericoNombre(const char* nombre);

// Cuts the next field out of a line being parsed: skips leading separators,
// ends the field at the next separator (writing a 0 there) and leaves cursor
// after it. terminador receives the separator that ended the field ('\0' at
// the end of the text). nullptr when no field is left.
char* SiguienteCampo(char*& cursor, const char* separadores, char* terminador = nullptr);

// Copies at most n characters of texto into destino (which holds n + 1).
void CopiarTexto(char* destino, std::string_view texto, std::size_t n);
