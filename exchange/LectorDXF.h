#pragma once
// Reads a DXF drawing line by line and group pair by group pair, with the
// file offset of every line, and goes back to any offset: the importer
// indexes the drawing in one pass and then reads each entity again from its
// start. "\n" and "\r\n" both end a line; a line keeps its first 255
// characters, and a UTF-8 byte-order mark before the first line is no part
// of it. A line that does not read (a group code that is no whole number, or
// a value its reader refuses) stops the reading, and the file is refused
// naming that line.
#include <string>

#include "platform/FileHandle.h"

// Group codes, colours and flags are 16-bit numbers, counts 32-bit ones.
constexpr int ENTERO16_MINIMO_DXF = -32768;
constexpr int ENTERO16_MAXIMO_DXF = 32767;
constexpr int ENTERO32_MAXIMO_DXF = 2147483647;

class LectorDXF {
public:
    LectorDXF() = default;
    ~LectorDXF();
    LectorDXF(const LectorDXF&) = delete;
    LectorDXF& operator=(const LectorDXF&) = delete;

    bool Abrir(const char* ruta);
    void Cerrar();
    // The size of the open file in bytes; -1 when unknown.
    long long Tamano() const { return m_tamano; }

    // The next line without its line end; false at the end of the file.
    bool LeerLinea(std::string& linea);
    // A group code line (its whole number, blanks around it allowed) and
    // the value line after it; false when the file ends before both are
    // read, when the code line holds no group code, or once a line was
    // refused.
    bool LeerPar(int* codigo, std::string& valor);
    // Refuses the value line of the pair read last (no number its reader
    // takes), or the line that holds the byte at `posicion`; the first
    // refusal stands.
    void RechazarValor() { Rechazar(m_posicionValor); }
    // Offset of the value line of the pair read last.
    long long PosicionValor() const { return m_posicionValor; }
    void Rechazar(long long posicion);
    // The offset within the refused line; -1 when none was refused.
    long long PosicionRechazada() const { return m_rechazada; }
    // The number, from 1, of the line that holds the byte at `posicion`:
    // the file is read again from its start up to it. 0 when it cannot be.
    // `texto` (may be null) takes that line as LeerLinea gives it.
    long long NumeroLinea(long long posicion, std::string* texto = nullptr);
    // Offset of the next line to read.
    long long Posicion() const { return m_base + static_cast<long long>(m_indice); }
    void IrA(long long posicion);

private:
    bool Rellenar();

    ostrel::platform::FileHandle m_fichero;
    long long m_tamano = -1;
    long long m_base = 0;  // file offset of m_bloque[0]
    std::size_t m_indice = 0;
    std::size_t m_longitud = 0;
    long long m_posicionValor = -1;
    long long m_rechazada = -1;
    std::string m_codigo;
    char m_bloque[65536];
};

// Type and section names compare without regard to case, and without the
// blanks some writers leave around them.
bool EsNombreDXF(const std::string& linea, const char* nombre);
