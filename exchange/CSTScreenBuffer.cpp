/*
 * Keeps an image in a DIB section that can be reached both as raw bytes and through a device
 * context. The CrearDesde and CrearRelleno methods all start from Crear, which discards the
 * previous image and allocates a new one, and then fill the pixels. The device context is made on
 * demand by ObtenerDC and must be released before the DIB is drawn, handed over or deleted, which
 * Dibujar, QuitarDIB and Borrar see to.
 */
#include "exchange/CSTScreenBuffer.h"

#include <cstring>

namespace {

constexpr int BYTES_PIXEL = 4;
constexpr LONG PIXELES_POR_METRO = 3780;

} // namespace

CSTScreenBuffer::~CSTScreenBuffer()
{
    Borrar();
}

void CSTScreenBuffer::Borrar()
{
    LiberarDC();
    m_dib.reset();
    m_pixeles = nullptr;
    m_ancho = m_alto = m_longitudFila = 0;
}

bool CSTScreenBuffer::Crear(int ancho, int alto)
{
    Borrar();
    if (ancho <= 0 || alto <= 0)
        return false;
    BITMAPINFO info;
    // Rounds the width up to a multiple of 4: a width of 5 gives rows of 8 pixels, or 32 bytes.
    info.bmiHeader.biWidth = (ancho + 3) / 4 * 4;
    info.bmiHeader.biHeight = -alto;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(info.bmiHeader.biWidth) * static_cast<DWORD>(alto) * BYTES_PIXEL;
    info.bmiHeader.biXPelsPerMeter = info.bmiHeader.biYPelsPerMeter = PIXELES_POR_METRO;
    auto dib = std::make_unique<CDibSection>();
    void* bits = nullptr;
    if (!dib->CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits))
        return false;
    // The members change only once the DIB exists, so a failure leaves the buffer empty, as Borrar
    // left it.
    m_dib = std::move(dib);
    m_pixeles = static_cast<unsigned char*>(bits);
    m_ancho = ancho;
    m_alto = alto;
    m_longitudFila = info.bmiHeader.biWidth;
    return true;
}

bool CSTScreenBuffer::CrearRelleno(int ancho, int alto, unsigned int color)
{
    if (!Crear(ancho, alto))
        return false;
    // Lowest byte first: 0x102030 is stored as 30 20 10 FF, that is blue, green, red and 255.
    const unsigned char pixel[BYTES_PIXEL] = {static_cast<unsigned char>(color), static_cast<unsigned char>(color >> 8),
                                              static_cast<unsigned char>(color >> 16), 0xFF};
    // Counts whole rows, so the padding pixels beyond m_ancho are filled too.
    const std::size_t total = static_cast<std::size_t>(m_longitudFila) * m_alto;
    for (std::size_t i = 0; i < total; i++)
        std::memcpy(m_pixeles + i * BYTES_PIXEL, pixel, BYTES_PIXEL);
    return true;
}

bool CSTScreenBuffer::CrearDesdeBitmap(CBitmap* bitmap)
{
    BITMAP datos;
    if (bitmap == nullptr || !bitmap->GetBitmap(&datos) || !Crear(datos.bmWidth, datos.bmHeight))
        return false;
    CDC origen;
    origen.CreateCompatibleDC(nullptr);
    CBitmap* anterior = origen.SelectObject(bitmap);
    CDC destino;
    destino.CreateCompatibleDC(nullptr);
    destino.SelectObject(m_dib.get());
    destino.BitBlt(0, 0, m_ancho, m_alto, &origen, 0, 0, SRCCOPY);
    origen.SelectObject(anterior);
    return true;
}

bool CSTScreenBuffer::CrearDesdeDC(CDC* dc, const CRect& rect)
{
    if (dc == nullptr || !Crear(rect.Width(), rect.Height()))
        return false;
    ObtenerDC()->BitBlt(0, 0, m_ancho, m_alto, dc, rect.left, rect.top, SRCCOPY);
    return true;
}

bool CSTScreenBuffer::CrearDesdeRGB(const unsigned char* rgb, int ancho, int alto)
{
    if (rgb == nullptr || !Crear(ancho, alto))
        return false;
    for (int fila = 0; fila < alto; fila++) {
        // Each row start is computed afresh because the source has no padding: at width 5 it
        // advances 15 bytes a row and the destination 32.
        unsigned char* destino = m_pixeles + static_cast<std::size_t>(fila) * m_longitudFila * BYTES_PIXEL;
        for (int i = 0; i < ancho; i++, rgb += 3, destino += BYTES_PIXEL) {
            destino[0] = rgb[2];
            destino[1] = rgb[1];
            destino[2] = rgb[0];
            destino[3] = 0xFF;
        }
    }
    return true;
}

BOOL CSTScreenBuffer::Dibujar(CDC* dc, int x, int y)
{
    // A bitmap is selected in one device context at a time.
    LiberarDC();
    if (m_dib == nullptr || dc == nullptr)
        return 0;
    CDC memoria;
    if (!memoria.CreateCompatibleDC(dc))
        return 0;
    memoria.SelectObject(m_dib.get());
    return dc->BitBlt(x, y, m_ancho, m_alto, &memoria, 0, 0, SRCCOPY);
}

CDC* CSTScreenBuffer::ObtenerDC()
{
    if (m_dib == nullptr)
        return nullptr;
    if (m_dc == nullptr) {
        m_dc = std::make_unique<CDC>();
        m_dc->CreateCompatibleDC(nullptr);
        m_anterior = m_dc->SelectObject(m_dib.get());
    }
    return m_dc.get();
}

void CSTScreenBuffer::LiberarDC()
{
    if (m_dc == nullptr)
        return;
    // Puts the first bitmap back so that the DIB is free to be deleted or selected elsewhere.
    m_dc->SelectObject(m_anterior);
    m_dc.reset();
    m_anterior = nullptr;
}

CDibSection* CSTScreenBuffer::QuitarDIB()
{
    LiberarDC();
    // Ownership is released before Borrar runs, which would otherwise delete the DIB being
    // returned.
    CDibSection* dib = m_dib.release();
    Borrar();
    return dib;
}

CBitmap* BitmapDesdeRGB(const unsigned char* rgb, int ancho, int alto)
{
    CSTScreenBuffer buffer;
    if (!buffer.CrearDesdeRGB(rgb, ancho, alto))
        return nullptr;
    return buffer.QuitarDIB();
}
