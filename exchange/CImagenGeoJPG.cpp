#include "exchange/CImagenGeoJPG.h"

#include <cmath>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Rutas.h"
#include "cad/CBrenzCAD.h"
#include "cad/InfoElementoCAD.h"
#include "exchange/ColocacionRaster.h"
#include "exchange/FicheroMundo.h"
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
    RutaFicheroMundo(mundo, sizeof mundo, m_fichero);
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
    // A positive y pixel size puts the sixth line at the image's lower edge.
    if (!yNegativo)
        y += m_alto * m_tamanoPixelY;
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
    if (m_ancho == 0 || m_alto == 0) {
        m_activa = 0;
        return false;
    }
    m_dc = std::make_unique<CDC>();
    m_dc->CreateCompatibleDC(ventana->DCDibujo());
    m_bitmap = std::make_unique<CBitmap>();
    char error[LONGITUD_ERROR_IMAGEN];
    BITMAP datos;
    if (!m_bitmap->CreateCompatibleBitmap(ventana->DCDibujo(), m_ancho, m_alto) || !m_bitmap->GetBitmap(&datos)
        || datos.bmWidth != m_ancho) {
        FormatearEn(error, sizeof error, "%s\n\n%s", LeeMensaje(0, 4, 95), m_fichero);
        MensajeError(error);
        m_activa = 0;
        return false;
    }
    m_dc->SelectObject(m_bitmap.get());
    if (!DibujarJPEG(m_dc.get(), error, m_fichero)) {
        MensajeError(error);
        m_activa = 0;
        return false;
    }
    return true;
}

void CImagenGeoJPG::Dibujar(CBrenzCAD* ventana)
{
    if (!m_activa || (m_esquina1.x == 0.0 && m_esquina1.y == 0.0 && m_esquina2.x == 0.0 && m_esquina2.y == 0.0))
        return;
    if (m_dc == nullptr && !CargarImagen(ventana))
        return;
    if (!EstaEnVista(ventana))
        return;
    ColocacionRaster c;
    if (!ColocarRaster(ventana, EnCoordenadasMundo(), m_esquina1, m_esquina2, m_tamanoPixelX, m_tamanoPixelY, &c))
        return;
    ventana->DCDibujo()->StretchBlt(c.destino.left, c.destino.top, c.destino.Width(), c.destino.Height(), m_dc.get(),
                                    c.sx, c.sy, c.sw, c.sh, SRCCOPY);
}

void CImagenGeoJPG::Liberar()
{
    m_dc.reset();
    m_bitmap.reset();
}

const Punto3D& CImagenGeoJPG::EsquinaCercana(const Punto3D& punto) const
{
    const double d1 = std::hypot(punto.x - m_esquina1.x, punto.y - m_esquina1.y);
    const double d2 = std::hypot(punto.x - m_esquina2.x, punto.y - m_esquina2.y);
    return d2 < d1 ? m_esquina2 : m_esquina1;
}

int CImagenGeoJPG::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD*)
{
    *punto = EsquinaCercana(elegido);
    return 1;
}

void CImagenGeoJPG::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD*)
{
    char nombre[256];
    NombreSinCarpeta(nombre, m_fichero);
    const double d1 = std::hypot(elegido.x - m_esquina1.x, elegido.y - m_esquina1.y);
    const double d2 = std::hypot(elegido.x - m_esquina2.x, elegido.y - m_esquina2.y);
    const Punto3D& cercana = d2 > d1 ? m_esquina1 : m_esquina2;
    info->detalle.Reiniciar();
    info->AnadirDetalle(nombre, cercana.x, cercana.y, 0.0, "");
    info->FijarTexto(FormatearMensaje(0, 9, 32, nombre, m_esquina1.x, m_esquina1.y, m_esquina2.x, m_esquina2.y,
                                      elegido.x, elegido.y)
                         .c_str());
    info->tipo = 0;
    info->x = cercana.x;
    info->y = cercana.y;
}
