/*
 * Decodes a JPEG into a memory bitmap compatible with the window's drawing buffer, paints from
 * that bitmap, and finds which of an image's two corners lies nearer to a point. Decoding must
 * come first, since its DC is the source that painting copies from without touching the file
 * again. No state is kept here between calls: the caller owns the DC and the bitmap.
 */
#include "exchange/ImagenRaster.h"

#include <cmath>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Rutas.h"
#include "cad/CBrenzCAD.h"
#include "cad/InfoElementoCAD.h"
#include "exchange/ColocacionRaster.h"
#include "exchange/LectorJPEG.h"

bool DecodificarImagenRaster(CBrenzCAD* ventana, std::unique_ptr<CDC>* dc, std::unique_ptr<CBitmap>* bitmap,
                             int ancho, int alto, const char* fichero)
{
    // The DC goes first because GDI does not delete a bitmap that is still selected into one.
    dc->reset();
    bitmap->reset();
    *dc = std::make_unique<CDC>();
    (*dc)->CreateCompatibleDC(ventana->DCDibujo());
    *bitmap = std::make_unique<CBitmap>();
    char error[LONGITUD_ERROR_IMAGEN];
    BITMAP datos;
    if (!(*bitmap)->CreateCompatibleBitmap(ventana->DCDibujo(), ancho, alto) || !(*bitmap)->GetBitmap(&datos)
        || datos.bmWidth != ancho) {
        FormatearEn(error, sizeof error, "%s\n\n%s", LeeMensaje(0, 4, 95), fichero);
        MensajeError(error);
        return false;
    }
    (*dc)->SelectObject(bitmap->get());
    // On failure both pointers keep their new objects, so only the return value tells whether
    // there is an image.
    if (!DibujarJPEG(dc->get(), error, fichero)) {
        MensajeError(error);
        return false;
    }
    return true;
}

void DibujarImagenRaster(CBrenzCAD* ventana, bool enMundo, CDC* dc, const Punto3D& esquina1,
                         const Punto3D& esquina2, double tamanoPixelX, double tamanoPixelY, int ancho, int alto)
{
    // StretchBlt fills only upright rectangles; a turned map needs PlgBlt, which maps the source
    // onto a parallelogram.
    if (enMundo && VistaGirada(ventana)) {
        ColocacionGirada g;
        if (ColocarRasterGirado(ventana, esquina1, tamanoPixelX, tamanoPixelY, ancho, alto, &g))
            ventana->DCDibujo()->PlgBlt(g.esquinas, dc, g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0);
        return;
    }
    ColocacionRaster c;
    if (!ColocarRaster(ventana, enMundo, esquina1, esquina2, tamanoPixelX, tamanoPixelY, &c))
        return;
    ventana->DCDibujo()->StretchBlt(c.destino.left, c.destino.top, c.destino.Width(), c.destino.Height(), dc, c.sx,
                                    c.sy, c.sw, c.sh, SRCCOPY);
}

const Punto3D& EsquinaRasterCercana(const Punto3D& esquina1, const Punto3D& esquina2, const Punto3D& punto)
{
    // Distances are in plan, without z. The result refers to an argument, so the corners must
    // outlive it.
    const double d1 = std::hypot(punto.x - esquina1.x, punto.y - esquina1.y);
    const double d2 = std::hypot(punto.x - esquina2.x, punto.y - esquina2.y);
    return d2 < d1 ? esquina2 : esquina1;
}

void InfoImagenRaster(InfoElementoCAD* info, const char* fichero, const Punto3D& esquina1, const Punto3D& esquina2,
                      const Punto3D& elegido)
{
    char nombre[256];
    NombreSinCarpeta(nombre, fichero);
    const double d1 = std::hypot(elegido.x - esquina1.x, elegido.y - esquina1.y);
    const double d2 = std::hypot(elegido.x - esquina2.x, elegido.y - esquina2.y);
    // At equal distances, say 5 and 5, this takes corner 2, whereas EsquinaRasterCercana gives
    // corner 1.
    const Punto3D& cercana = d2 > d1 ? esquina1 : esquina2;
    info->detalle.Reiniciar();
    info->AnadirDetalle(nombre, cercana.x, cercana.y, 0.0, "");
    info->FijarTexto(
        FormatearMensaje(0, 9, 32, nombre, esquina1.x, esquina1.y, esquina2.x, esquina2.y, elegido.x, elegido.y)
            .c_str());
    info->tipo = 0;
    info->x = cercana.x;
    info->y = cercana.y;
}
