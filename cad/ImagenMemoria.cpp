#include "cad/ImagenMemoria.h"

bool ImagenMemoria::Crear(int ancho, int alto)
{
    Liberar();
    if (ancho <= 0 || alto <= 0)
        return false;
    // A colour bitmap whatever the window: a bitmap compatible with a fresh
    // memory context would be monochrome.
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.CreateBitmap(ancho, alto, 1, 32, nullptr);
    m_dc.SelectObject(&m_bitmap);
    m_ancho = ancho;
    m_alto = alto;
    m_existe = true;
    return true;
}

void ImagenMemoria::Liberar()
{
    if (!m_existe)
        return;
    m_dc.DeleteDC();
    m_bitmap.DeleteObject();
    m_existe = false;
    m_ancho = m_alto = 0;
}

void ImagenMemoria::Rellenar(COLORREF color)
{
    if (!m_existe)
        return;
    // A brush keeps the context's background colour for the texts drawn later.
    CBrush brocha(color);
    const CRect todo(0, 0, m_ancho, m_alto);
    m_dc.FillRect(&todo, &brocha);
}
