#pragma once
// Splits the contents of a text file into lines the way the system's readers
// see them: "\n" and "\r\n" both end a line, the last line may lack its break,
// and each line keeps its bytes as they are in the file so that a rewrite can
// copy untouched lines exactly.
#include <cstdio>
#include <string>
#include <string_view>

// The system reads text in pieces of 255 characters (a 256-character buffer):
// a line that does not fit in one piece, line break included, is a long line.
inline constexpr int TAM_PIEZA_LECTURA = 255;

struct LineaTexto {
    std::string_view texto;  // without its line break
    std::string_view bytes;  // as in the file, line break included
    bool conSalto = false;   // false only for a last line without a break

    // Fits in one reading piece together with its line break.
    bool CabeEnPieza() const { return static_cast<int>(texto.size()) + 1 <= TAM_PIEZA_LECTURA; }
};

class LineasTexto {
public:
    explicit LineasTexto(std::string_view datos) : resto(datos) {}

    bool Siguiente(LineaTexto& linea)
    {
        if (resto.empty())
            return false;
        const auto salto = resto.find('\n');
        if (salto == std::string_view::npos) {
            linea.bytes = resto;
            linea.texto = resto;
            linea.conSalto = false;
            resto = {};
            return true;
        }
        linea.bytes = resto.substr(0, salto + 1);
        linea.texto = resto.substr(0, salto);
        if (!linea.texto.empty() && linea.texto.back() == '\r')
            linea.texto.remove_suffix(1);
        linea.conSalto = true;
        resto.remove_prefix(salto + 1);
        return true;
    }

private:
    std::string_view resto;
};

// The same lines read from an open file in large blocks, without holding the
// whole file: the views of a line stay valid until the next call.
class LineasFichero {
public:
    explicit LineasFichero(std::FILE* fichero) : f(fichero) {}
    LineasFichero(const LineasFichero&) = delete;
    LineasFichero& operator=(const LineasFichero&) = delete;

    bool Siguiente(LineaTexto& linea);
    // false when a read of the file failed.
    bool SinErrores() const { return f != nullptr && !std::ferror(f); }

private:
    bool Rellenar();

    std::FILE* f;
    char bloque[65536];
    std::size_t inicio = 0;
    std::size_t fin = 0;
    std::string partida;  // a line that runs across blocks
};

// Reads a whole file into `datos` in one allocation; false when it cannot be
// opened or read.
bool LeerFicheroEntero(std::FILE* fichero, std::string& datos);
