#include "datamgmt/PuntoCodigos.h"

#include <cstring>

#include "data/LineasFichero.h"

PuntoCodigos::PuntoCodigos(int indice, const Punto3D& punto, const char* codigos, int valor)
    : m_indice(indice), m_valor(valor)
{
    FijarCoordenadas(punto);
    FijarCodigos(codigos);
}

PuntoCodigos& PuntoCodigos::operator=(const PuntoCodigos& otro)
{
    if (this == &otro)
        return *this;
    m_indice = otro.m_indice;
    m_x = otro.m_x;
    m_y = otro.m_y;
    m_z = otro.m_z;
    m_codigos = otro.m_codigos;
    m_hayCodigos = otro.m_hayCodigos;
    m_valor = otro.m_valor;
    return *this;
}

void PuntoCodigos::FijarCoordenadas(double x, double y, double z)
{
    m_x = x;
    m_y = y;
    m_z = z;
}

void PuntoCodigos::FijarNombre(const char* nombre)
{
    CopiarTexto(m_nombre, nombre ? nombre : "", sizeof m_nombre - 1);
}

void PuntoCodigos::FijarCodigos(const char* codigos)
{
    m_hayCodigos = codigos != nullptr;
    m_codigos = codigos ? codigos : "";
}

void PuntoCodigos::Codigos(char* destino, int tamano) const
{
    CopiarTexto(destino, Codigos(), static_cast<std::size_t>(tamano - 1));
}

int PuntoCodigos::NumCodigos() const
{
    if (!m_hayCodigos)
        return -1;
    int n = 0;
    const char* p = m_codigos.c_str();
    while (*p) {
        const std::size_t largo = std::strcspn(p, ",");
        if (largo > 0)
            n++;
        p += largo;
        if (*p)
            ++p;
    }
    return n;
}

void PuntoCodigos::Codigo(int n, char* destino, int tamano) const
{
    destino[0] = '\0';
    int k = 0;
    const char* p = m_codigos.c_str();
    while (*p) {
        const std::size_t largo = std::strcspn(p, ",");
        if (largo > 0 && k++ == n) {
            std::string pieza(p, largo);
            pieza.erase(0, pieza.find_first_not_of(" \t") == std::string::npos ? pieza.size()
                                                                                 : pieza.find_first_not_of(" \t"));
            CopiarTexto(destino, pieza, static_cast<std::size_t>(tamano - 1));
            return;
        }
        p += largo;
        if (*p)
            ++p;
    }
}
