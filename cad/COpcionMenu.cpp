/*
 * Keeps a menu button's pictures, cell and callback, tests whether a pixel falls in the cell and
 * runs the callback on request.
 */
#include "cad/COpcionMenu.h"

// Also resets the size and moves the cell to the origin, so FijarRectangulo must come afterwards.
int COpcionMenu::FijarBitmaps(int normal, int pulsado)
{
    m_bitmapNormal = normal;
    m_bitmapPulsado = pulsado;
    m_ancho = m_alto = LADO_OPCION_MENU;
    FijarRectangulo(0, 0, LADO_OPCION_MENU, LADO_OPCION_MENU);
    return 1;
}

void COpcionMenu::FijarRectangulo(int izquierda, int arriba, int derecha, int abajo)
{
    m_izquierda = izquierda;
    m_arriba = arriba;
    m_derecha = derecha;
    m_abajo = abajo;
}

void COpcionMenu::Rectangulo(int* izquierda, int* arriba, int* derecha, int* abajo) const
{
    *izquierda = m_izquierda;
    *arriba = m_arriba;
    *derecha = m_derecha;
    *abajo = m_abajo;
}

// Neighbouring cells 0-24 and 24-48 share no pixel: x = 24 belongs to the second alone.
bool COpcionMenu::Contiene(int x, int y) const
{
    return x >= m_izquierda && x < m_derecha && y >= m_arriba && y < m_abajo;
}

void COpcionMenu::FijarCallback(FuncionMenuCAD funcion, void* propietario, std::intptr_t argumento)
{
    m_funcion = funcion;
    m_propietario = propietario;
    m_argumento = argumento;
}

void COpcionMenu::Ejecutar() const
{
    if (m_funcion != nullptr)
        m_funcion(m_propietario, m_argumento);
}
