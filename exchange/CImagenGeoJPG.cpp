/*
 * Places a JPEG by its world file and draws it from a decoded copy kept in memory. Cargar works
 * out the corners from the world file and the image size; the pixels wait until Dibujar first
 * calls CargarImagen. A failure in either step clears m_activa, and Dibujar then returns at once.
 */
#include "exchange/CImagenGeoJPG.h"

#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Rutas.h"
#include "cad/CBrenzCAD.h"
#include "exchange/FicheroMundo.h"
#include "exchange/ImagenRaster.h"
#include "exchange/LectorJPEG.h"

CImagenGeoJPG::CImagenGeoJPG() = default;

CImagenGeoJPG::~CImagenGeoJPG()
{
    CImagenGeoJPG::Liberar();
}

bool CImagenGeoJPG::Cargar(const char* ruta)
{
    FormatearEn(m_fichero, sizeof m_fichero, "%s", ruta != nullptr ? ruta : "");
    char mundo[sizeof m_fichero + 8];
    RutaFicheroMundoExistente(mundo, sizeof mundo, m_fichero);
    char error[LONGITUD_ERROR_IMAGEN];
    double giro1, giro2, x, y;
    int yNegativo;
    if (!LeerFicheroMundo(&m_tamanoPixelX, &giro1, &giro2, &m_tamanoPixelY, &x, &y, &yNegativo, error, mundo)) {
        m_activa = 0;
        return false;
    }
    if (giro1 != 0.0 || giro2 != 0.0) {
        MensajeAviso(0, 10, 74);
        m_activa = 0;
        return false;
    }
    if (!TamanoJPEG(&m_ancho, &m_alto, error, m_fichero)) {
        m_activa = 0;
        return false;
    }
    EsquinaDesdeCentroPixel(&x, &y, m_tamanoPixelX, m_tamanoPixelY, yNegativo);
    // A positive y pixel size puts the sixth line at the image's lower edge.
    if (!yNegativo)
        y += m_alto * m_tamanoPixelY;
    // With a corner at (500, 300), pixels of 0.5, positive y and 400 by 200 pixels, y has risen to
    // 400, so the corners are (500, 400) and (700, 300).
    m_esquina1 = {x, y, 0.0};
    m_esquina2 = {x + m_ancho * m_tamanoPixelX, y - m_alto * m_tamanoPixelY, 0.0};
    ActualizarExtension();
    return true;
}

void CImagenGeoJPG::ActualizarExtension()
{
    FijarExtension(RectanguloEnvolvente(m_esquina1, m_esquina2));
}

bool CImagenGeoJPG::CargarImagen(CBrenzCAD* ventana)
{
    if (!m_activa)
        return false;
    if (m_ancho == 0 || m_alto == 0
        || !DecodificarImagenRaster(ventana, &m_dc, &m_bitmap, m_ancho, m_alto, m_fichero)) {
        m_activa = 0;
        return false;
    }
    return true;
}

void CImagenGeoJPG::Dibujar(CBrenzCAD* ventana)
{
    if (!m_activa || (m_esquina1.x == 0.0 && m_esquina1.y == 0.0 && m_esquina2.x == 0.0 && m_esquina2.y == 0.0))
        return;
    // A null m_dc marks pixels not decoded yet, or dropped by Liberar, so drawing after a release
    // decodes the file again.
    if (m_dc == nullptr && !CargarImagen(ventana))
        return;
    if (!EstaEnVista(ventana))
        return;
    DibujarImagenRaster(ventana, EnCoordenadasMundo(), m_dc.get(), m_esquina1, m_esquina2, m_tamanoPixelX,
                        m_tamanoPixelY, m_ancho, m_alto);
}

void CImagenGeoJPG::Liberar()
{
    // The device context goes first, because a bitmap still selected in one cannot be deleted.
    // Left to themselves the members would be destroyed in the opposite order.
    m_dc.reset();
    m_bitmap.reset();
}

int CImagenGeoJPG::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD*)
{
    *punto = EsquinaRasterCercana(m_esquina1, m_esquina2, elegido);
    return 1;
}

void CImagenGeoJPG::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD*)
{
    InfoImagenRaster(info, m_fichero, m_esquina1, m_esquina2, elegido);
}
