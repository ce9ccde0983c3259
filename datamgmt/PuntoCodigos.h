#pragma once
// A point with its code list, the working copy a builder of coded lines
// scans one code at a time.
#include <string>

#include "geometria/Punto3D.h"

class PuntoCodigos {
public:
    PuntoCodigos() = default;
    PuntoCodigos(int indice, const Punto3D& punto, const char* codigos, int valor);
    PuntoCodigos(const PuntoCodigos& otro) = default;
    // Copies the index, the coordinates, the code list and the value; the
    // name stays.
    PuntoCodigos& operator=(const PuntoCodigos& otro);

    void FijarCoordenadas(double x, double y, double z);
    void FijarCoordenadas(const Punto3D& punto) { FijarCoordenadas(punto.x, punto.y, punto.z); }
    void ObtenerCoordenadas(Punto3D* punto) const { *punto = Punto3D{m_x, m_y, m_z}; }
    void FijarIndice(int indice) { m_indice = indice; }
    int Indice() const { return m_indice; }
    void FijarNombre(const char* nombre);
    const char* Nombre() const { return m_nombre; }
    // A null text leaves the point without a code list.
    void FijarCodigos(const char* codigos);
    const char* Codigos() const { return m_hayCodigos ? m_codigos.c_str() : ""; }
    void Codigos(char* destino, int tamano) const;
    // Non-empty pieces between commas; -1 without a code list.
    int NumCodigos() const;
    // Piece n (from 0) of the non-empty ones, leading blanks and tabs
    // skipped; empty when there is none.
    void Codigo(int n, char* destino, int tamano) const;
    void FijarValor(int valor) { m_valor = valor; }
    int Valor() const { return m_valor; }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    int m_indice = -1;
    char m_nombre[256] = {};
    std::string m_codigos;
    bool m_hayCodigos = false;
    int m_valor = 0;
};
