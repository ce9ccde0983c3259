#pragma once
// An off-screen image of the drawing window: a memory device context with a
// colour bitmap of its own selected into it.
#include "platform/Gdi.h"

class ImagenMemoria {
public:
    ImagenMemoria() = default;
    ImagenMemoria(const ImagenMemoria&) = delete;
    ImagenMemoria& operator=(const ImagenMemoria&) = delete;

    // Replaces the image by a new one of that size; false for an empty size.
    bool Crear(int ancho, int alto);
    void Liberar();
    bool Existe() const { return m_existe; }
    void Rellenar(COLORREF color);
    int Ancho() const { return m_ancho; }
    int Alto() const { return m_alto; }
    CDC* DC() { return &m_dc; }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    bool m_existe = false;
    int m_ancho = 0;
    int m_alto = 0;
};
