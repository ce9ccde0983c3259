/*
 * Keeps layer names with a shown flag in a vector and finds them by a linear search that ignores
 * case. Recordar adds or updates an entry, while FijarVisible changes only a name already there.
 */
#include "cad/ListaControlCapas.h"

#include <cstdio>
#include <cstring>

#include "platform/TextCompare.h"

ListaControlCapas& VisibilidadCapasRecordada()
{
    // Built on the first call and kept until the process ends, so callers share its state.
    static ListaControlCapas lista;
    return lista;
}

int ListaControlCapas::Buscar(const char* nombre) const
{
    for (int i = 0; i < m_capas.NumElementos(); i++)
        if (ostrel::platform::CompareNoCase(m_capas.ElementoConst(i).nombre, nombre) == 0)
            return i;
    return -1;
}

void ListaControlCapas::Recordar(const char* nombre, bool visible)
{
    if (nombre == nullptr || nombre[0] == '\0')
        return;
    const int i = Buscar(nombre);
    if (i >= 0) {
        m_capas[i].visible = visible ? 1 : 0;
        return;
    }
    ControlCapa_t c{};
    std::snprintf(c.nombre, sizeof c.nombre, "%s", nombre);
    c.visible = visible ? 1 : 0;
    m_capas.Anadir(c);
}

int ListaControlCapas::Leer(char* nombre, bool* visible, int indice) const
{
    if (indice < 0 || indice >= m_capas.NumElementos())
        return 0;
    const ControlCapa_t& c = m_capas.ElementoConst(indice);
    // The caller's buffer needs room for 33 characters, terminator included.
    std::strcpy(nombre, c.nombre);
    *visible = c.visible != 0;
    return 1;
}

void ListaControlCapas::Olvidar(const char* nombre)
{
    const int i = Buscar(nombre);
    if (i >= 0)
        m_capas.Eliminar(i, 1);
}

void ListaControlCapas::FijarVisible(const char* nombre, bool visible)
{
    const int i = Buscar(nombre);
    if (i >= 0)
        m_capas[i].visible = visible ? 1 : 0;
}

int ListaControlCapas::Visible(const char* nombre) const
{
    const int i = Buscar(nombre);
    // A hidden layer also answers 0, so the result does not tell it from an unknown one.
    return i >= 0 && m_capas.ElementoConst(i).visible ? 1 : 0;
}
