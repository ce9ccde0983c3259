#pragma once
// Reads a DXF drawing line by line and group pair by group pair, with the
// file offset of every line, and goes back to any offset: the importer
// indexes the drawing in one pass and then reads each entity again from its
// start. "\n" and "\r\n" both end a line; a line keeps its first 255
// characters.
#include <string>

#include "platform/FileHandle.h"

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
    // A group code line (its integer value) and the value line after it;
    // false when the file ends before both are read.
    bool LeerPar(int* codigo, std::string& valor);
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
    std::string m_codigo;
    char m_bloque[65536];
};

// Type and section names compare without regard to case, and without the
// blanks some writers leave around them.
bool EsNombreDXF(const std::string& linea, const char* nombre);
