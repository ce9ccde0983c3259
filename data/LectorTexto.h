#pragma once
// Line tokenizer: reads a text file line by line and hands out the fields of
// the current line, separated by any character of a separator set (runs of
// separators count as one).
#include <memory>

#include "platform/FileHandle.h"

class LineasFichero;

class LectorTexto {
public:
    // Opens `ruta` as text; Errores() is 1 when it cannot be opened. The
    // separator set is borrowed, not copied.
    LectorTexto(const char* ruta, const char* separadores);
    ~LectorTexto();
    LectorTexto(const LectorTexto&) = delete;
    LectorTexto& operator=(const LectorTexto&) = delete;

    // Reads the next line without its line break ("\n", "\r\n" or "\r");
    // 0 at the end of the file. Of a line longer than the 255-character
    // reading piece only the piece is kept: the rest never turns into a line
    // of its own. A line holding a NUL byte is damaged: it reads as a line
    // without fields, with one error.
    int LeerLinea();
    // The next field of the line, or null (one more error) when there is none.
    const char* SiguienteCampo();
    // The next field as a number in full (app/CamposNumericos.h); a missing
    // field or one that is no number answers 0, counts one error and leaves
    // the target as it was.
    int LeerEntero(int& n);
    int LeerReal(double& x);
    int LeerCadena(char* texto);
    // The whole rest of the line.
    int LeerCampoEspecial(char* texto);
    // Fields of the current line from its start; the reading position stays.
    int ContarCampos() const;
    // The current line as read, without its line break.
    const char* Linea() const { return linea; }
    // Lines from the current position to the end; closes the file.
    int ContarLineas();
    int Errores() const { return errores; }
    // The line read last did not fit in one reading piece: only its start is
    // in Linea().
    bool LineaLarga() const { return larga; }
    // A read of the file failed: LeerLinea answered 0 before its end.
    bool LecturaFallida() const;
    void Cerrar();

private:
    const char* Campo(const char* separadoresCampo);

    ostrel::platform::FileHandle fichero;
    std::unique_ptr<LineasFichero> lineas;
    const char* separadores;
    int errores = 0;
    bool larga = false;
    char linea[256] = "";
    int primerCampo = 0;
    int posicion = 0;  // where the search for the next field starts
    char campo[256] = "";
};
