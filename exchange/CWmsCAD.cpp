/*
 * Draws a WMS map behind the drawing by fetching a new image at each redraw. Dibujar works out the
 * ground box and its size in pixels, has the client store the map in m_fichero, places it with
 * Cargar, decodes it with CargarImagen and paints it from m_dc. Configurar must come first, since
 * it sets the server, the file and the pixel size to ask for. A failed download goes to
 * AnotarFallo, while a failed decoding clears m_activa, which nothing here sets again.
 */
#include "exchange/CWmsCAD.h"

#include <cmath>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "cad/CBrenzCAD.h"
#include "exchange/ClienteWMS.h"
#include "exchange/ColocacionRaster.h"
#include "exchange/ImagenRaster.h"
#include "exchange/TextoErrorWMS.h"
#include "platform/WaitCursor.h"

namespace {

// The layer of the map, hidden after repeated failures.
const char* const CAPA_WMS_CAD = "WMS";
// Failed downloads between two messages.
constexpr int FALLOS_AVISO_WMS = 3;

} // namespace

CWmsCAD::CWmsCAD() = default;

CWmsCAD::~CWmsCAD()
{
    CWmsCAD::Liberar();
}

void CWmsCAD::Configurar(CBrenzCAD* ventana, const char* fichero, const char* direccion, const char* sistema,
                         const char* capas, double minX, double minY, double maxX, double maxY)
{
    FormatearEn(m_fichero, sizeof m_fichero, "%s", fichero);
    FormatearEn(m_direccion, sizeof m_direccion, "%s", direccion);
    FormatearEn(m_sistema, sizeof m_sistema, "%s", sistema);
    FormatearEn(m_capas, sizeof m_capas, "%s", capas);
    // Corner 1 is the lower left here but the upper left after Cargar; the extension is built from
    // the two corners as a box.
    m_esquina1 = {minX, minY, 0.0};
    m_esquina2 = {maxX, maxY, 0.0};
    ActualizarExtension();
    ventana->TamanoVentana(&m_ancho, &m_alto);
    // The size to ask for is kept apart because Cargar overwrites m_ancho and m_alto with the size
    // of the last image, which can differ in a turned view.
    m_anchoPedido = m_ancho;
    m_altoPedido = m_alto;
}

bool CWmsCAD::Cargar(const char* fichero, double x, double y, double anchoMundo, double altoMundo, int anchoPixeles,
                     int altoPixeles, int yArriba)
{
    FormatearEn(m_fichero, sizeof m_fichero, "%s", fichero);
    m_ancho = anchoPixeles;
    m_alto = altoPixeles;
    // Ground size of a pixel: 500 units across 1000 pixels give 0.5.
    m_tamanoPixelX = anchoMundo / anchoPixeles;
    m_tamanoPixelY = altoMundo / altoPixeles;
    // From here on y is the upper edge: a lower edge of 100 with a height of 50 becomes 150, so
    // corner 1 lies at 150 and corner 2 at 100.
    if (!yArriba)
        y += altoMundo;
    m_esquina1 = {x, y, 0.0};
    m_esquina2 = {x + anchoMundo, y - altoMundo, 0.0};
    ActualizarExtension();
    return true;
}

void CWmsCAD::ActualizarExtension()
{
    FijarExtension(RectanguloEnvolvente(m_esquina1, m_esquina2));
}

bool CWmsCAD::CargarImagen(CBrenzCAD* ventana)
{
    // An image without width or height never reaches the decoder and counts as a failed decoding.
    if (m_ancho == 0 || m_alto == 0
        || !DecodificarImagenRaster(ventana, &m_dc, &m_bitmap, m_ancho, m_alto, m_fichero)) {
        CWmsCAD::Liberar();
        m_activa = 0;
        return false;
    }
    return true;
}

void CWmsCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!m_activa)
        return;
    RectanguloEnvolvente vista;
    ventana->Ventana(&vista);
    int anchoPixeles = m_anchoPedido, altoPixeles = m_altoPedido;
    if (EnCoordenadasMundo() && VistaGirada(ventana)) {
        // A turned view shows more than its window: the map of the box around
        // it, at the same ground size of a pixel, to be drawn turned.
        const RectanguloEnvolvente zona = ventana->VentanaVisible();
        // A window without width or height would divide by zero; the configured size is then kept.
        // Otherwise the pixels grow with the box: 800 pixels for a window 100 wide become 1128 for
        // a box 141 wide.
        if (vista.Ancho() > 0.0 && vista.Alto() > 0.0) {
            anchoPixeles = static_cast<int>(std::lround(m_anchoPedido * zona.Ancho() / vista.Ancho()));
            altoPixeles = static_cast<int>(std::lround(m_altoPedido * zona.Alto() / vista.Alto()));
        }
        vista = zona;
    }
    const Punto3D minimo = vista.EsquinaMinima();
    const Punto3D maximo = vista.EsquinaMaxima();
    const double anchoMundo = maximo.x - minimo.x;
    const double altoMundo = maximo.y - minimo.y;

    ClienteWMS cliente;
    BeginWaitCursor();
    const int descargado = cliente.ObtenerMapa(m_fichero, m_direccion, m_sistema, minimo.x, minimo.y, maximo.x,
                                               maximo.y, anchoPixeles, altoPixeles, m_capas, "image/jpeg");
    EndWaitCursor();
    if (!descargado) {
        // Taken before the exception query, which clears the error code.
        std::string texto = TextoErrorWMS(cliente);
        char excepcion[LONGITUD_SERVIDOR_WMS] = "";
        if (cliente.CodigoError() == 17 && cliente.Excepcion(excepcion, cliente.NumExcepciones() - 1)
            && excepcion[0] != '\0')
            texto = excepcion;
        AnotarFallo(ventana, texto.c_str());
        return;
    }
    // The upper edge is passed, hence the final 1. The placing comes before the decoding, which
    // takes its pixel size from the members set here.
    Cargar(m_fichero, minimo.x, maximo.y, anchoMundo, altoMundo, anchoPixeles, altoPixeles, 1);
    if (!CargarImagen(ventana) || !EstaEnVista(ventana))
        return;
    DibujarImagenRaster(ventana, EnCoordenadasMundo(), m_dc.get(), m_esquina1, m_esquina2, m_tamanoPixelX,
                        m_tamanoPixelY, m_ancho, m_alto);
}

// Every third failure is told (the server's last exception text when it gave
// one, else the error and what failed) and hides the layer until the user
// shows it again.
void CWmsCAD::AnotarFallo(CBrenzCAD* ventana, const char* texto)
{
    // The count returns to 0 only after the message, so a successful download between two failures
    // does not restart it.
    if (++m_fallos < FALLOS_AVISO_WMS)
        return;
    MensajeError(texto);
    ventana->FijarVisibilidadCapa(CAPA_WMS_CAD, false);
    m_fallos = 0;
}

void CWmsCAD::Liberar()
{
    // The device context goes first, because GDI does not delete a bitmap that is still selected
    // into one.
    m_dc.reset();
    m_bitmap.reset();
}

int CWmsCAD::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD*)
{
    *punto = EsquinaRasterCercana(m_esquina1, m_esquina2, elegido);
    return 1;
}

void CWmsCAD::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD*)
{
    InfoImagenRaster(info, m_fichero, m_esquina1, m_esquina2, elegido);
}
