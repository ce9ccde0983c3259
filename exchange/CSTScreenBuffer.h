#pragma once
// An off-screen colour image whose pixels can be written directly and which
// draws into any device context: a kit for raster backgrounds. Rows are
// LongitudFila() pixels (the width rounded up to a multiple of 4), 4 bytes a
// pixel (blue, green, red, 255), top-down, as the layer's DIB sections are.
#include <memory>

#include "platform/Dib.h"

class CSTScreenBuffer {
public:
    CSTScreenBuffer() = default;
    virtual ~CSTScreenBuffer();
    CSTScreenBuffer(const CSTScreenBuffer&) = delete;
    CSTScreenBuffer& operator=(const CSTScreenBuffer&) = delete;

    // Each answers false when the image cannot be made (empty size, no memory).
    bool Crear(int ancho, int alto);
    // Every pixel of colour 0xRRGGBB.
    bool CrearRelleno(int ancho, int alto, unsigned int color);
    bool CrearDesdeBitmap(CBitmap* bitmap);
    bool CrearDesdeDC(CDC* dc, const CRect& rect);
    // From RGB triplets, rows top-down.
    bool CrearDesdeRGB(const unsigned char* rgb, int ancho, int alto);
    // Copies the image to (x, y) of `dc`; the copy's result, 0 without image.
    BOOL Dibujar(CDC* dc, int x, int y);
    // The memory device context with the image selected, made once and kept.
    CDC* ObtenerDC();
    void LiberarDC();
    // Hands the image over to the caller, who deletes it; the buffer is left empty.
    CDibSection* QuitarDIB();

    int Ancho() const { return m_ancho; }
    int Alto() const { return m_alto; }
    int LongitudFila() const { return m_longitudFila; }
    unsigned char* Pixeles() { return m_pixeles; }

private:
    void Borrar();

    int m_ancho = 0;
    int m_alto = 0;
    int m_longitudFila = 0;
    unsigned char* m_pixeles = nullptr;
    std::unique_ptr<CDibSection> m_dib;
    std::unique_ptr<CDC> m_dc;
    CBitmap* m_anterior = nullptr;
};

// A bitmap made from RGB triplets (rows top-down); the caller deletes it.
// Null when it cannot be made.
CBitmap* BitmapDesdeRGB(const unsigned char* rgb, int ancho, int alto);
