/*
 * Loads a JPEG 2000 image, fixes the world rectangle it covers and, at each redraw, decodes the
 * part in view into a DIB section that is copied to the window. Cargar sets the corners and cell
 * sizes; Dibujar then calls PrepararVista, which leaves the pixel region, the output size and the
 * destination in members for the decode and the copy. A failed load sets m_activa to 0, and
 * PrepararVista tests it first, so a disabled image draws nothing. ComprobarImagenEcw runs the
 * same opening and georeference steps on a temporary image and returns the reason as text.
 */
#include "exchange/CImagenEcw.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "exchange/ColocacionRaster.h"
#include "exchange/FicheroMundo.h"
#include "exchange/ImagenRaster.h"
#include "exchange/LectorJPEG.h"
#include "platform/Dib.h"
#include "platform/Files.h"
#include "platform/Jpeg2000.h"

using ostrel::platform::Jpeg2000Image;
using ostrel::platform::RasterError;
using ostrel::platform::RasterGeoreference;
using ostrel::platform::RasterUnit;

namespace {

// Where the image lies: the file's own georeference, else the world file
// beside it (".j2w", then the ".jpgw" of the JPEG backgrounds), whose
// coordinates are taken as metres and name a pixel's centre, as for the JPEG
// backgrounds; an image with neither lies with its upper-left corner at the
// origin, one unit a pixel. False, with the error text, when the world file
// there does not read or is turned, or when there is none and the image's own
// georeference does not read: the image is not placed somewhere else.
bool Georreferencia(const Jpeg2000Image& imagen, const char* ruta, RasterGeoreference* g, char* error)
{
    if (imagen.Georeference().present) {
        *g = imagen.Georeference();
        return true;
    }
    *g = RasterGeoreference{};
    g->unit = RasterUnit::Metres;
    g->cell_x = 1.0;
    g->cell_y = -1.0;
    char jpgw[300];
    RutaFicheroMundo(jpgw, sizeof jpgw, ruta);
    std::string j2w(jpgw);
    // Swaps the last four characters, the "jpgw" of the path just built, for "j2w". The path must
    // have at least four characters, or size() - 4 wraps round and replace throws.
    j2w.replace(j2w.size() - 4, 4, "j2w");
    // The first of the two files that exists decides: if it fails to read or is turned, the other
    // is not tried.
    for (const char* mundo : {j2w.c_str(), static_cast<const char*>(jpgw)}) {
        if (!ostrel::platform::FileExists(mundo))
            continue;
        double px, giro1, giro2, py, x, y;
        int yNegativo;
        if (!LeerFicheroMundo(&px, &giro1, &giro2, &py, &x, &y, &yNegativo, error, mundo))
            return false;
        if (giro1 != 0.0 || giro2 != 0.0) {
            FormatearEn(error, LONGITUD_ERROR_IMAGEN, "%s\n%s", LeeMensaje(0, 10, 74), mundo);
            return false;
        }
        EsquinaDesdeCentroPixel(&x, &y, px, py, yNegativo);
        g->cell_x = px;
        // The sign travels apart from the size: py 0.5 with yNegativo set gives cell_y -0.5, which
        // Cargar splits again.
        g->cell_y = yNegativo ? -py : py;
        g->origin_x = x;
        g->origin_y = y;
        g->present = true;
        return true;
    }
    // Tested after the world files, so that one beside the image can still place it when its own
    // georeference does not read.
    if (imagen.Georeference().unreadable) {
        FormatearEn(error, LONGITUD_ERROR_IMAGEN, "%s\n%s", LeeMensaje(0, 10, 217), ruta);
        return false;
    }
    // The defaults set above stand, so an image of 200 by 100 pixels covers (0, 0) to (200, -100)
    // and passes the callers' test for metres.
    g->datum = g->projection = "RAW";
    return true;
}

// The text of an open failure, as the error boxes show it.
void TextoErrorApertura(char* error, RasterError codigo, const char* ruta)
{
    const char* motivo;
    switch (codigo) {
    case RasterError::CannotOpen: motivo = LeeMensaje(0, 9, 27); break;
    case RasterError::NotSupported: motivo = "Formato de imagen no soportado: sólo se admiten imágenes JPEG 2000"; break;
    case RasterError::OutOfMemory: motivo = LeeMensaje(0, 4, 95); break;
    case RasterError::TooLarge: motivo = LeeMensaje(0, 9, 47); break;
    default: motivo = LeeMensaje(0, 9, 29); break;
    }
    FormatearEn(error, LONGITUD_ERROR_IMAGEN, "%s\n%s", motivo, ruta);
}

const char* TextoUnidad(RasterUnit unidad)
{
    switch (unidad) {
    case RasterUnit::Feet: return "Pies";
    case RasterUnit::Degrees: return "Grados";
    default: return "";
    }
}

} // namespace

// Constructor and destructor are defined here because the header only declares Jpeg2000Image, and
// unique_ptr needs the complete type to delete it.
CImagenEcw::CImagenEcw() = default;

CImagenEcw::~CImagenEcw()
{
    CImagenEcw::Liberar();
}

bool CImagenEcw::Cargar(const char* ruta)
{
    FormatearEn(m_fichero, sizeof m_fichero, "%s", ruta != nullptr ? ruta : "");
    m_imagen = std::make_unique<Jpeg2000Image>();
    const RasterError codigo = m_imagen->Open(m_fichero);
    if (codigo != RasterError::None) {
        char error[LONGITUD_ERROR_IMAGEN];
        TextoErrorApertura(error, codigo, m_fichero);
        MensajeError(error);
        m_imagen.reset();
        m_activa = 0;
        return false;
    }
    RasterGeoreference g;
    char error[LONGITUD_ERROR_IMAGEN];
    // The text in `error` is dropped here and the item is just disabled; ComprobarImagenEcw is the
    // one that hands it to its caller.
    if (!Georreferencia(*m_imagen, m_fichero, &g, error)) {
        m_activa = 0;
        return false;
    }
    m_tamanoCeldaX = g.cell_x;
    if (g.unit != RasterUnit::Metres || m_tamanoCeldaX <= 0.0) {
        m_activa = 0;
        return false;
    }
    // From here on the y size carries no sign, so the lower edge is found by subtracting whichever
    // way the file counts its rows.
    const bool yNegativo = g.cell_y < 0.0;
    m_tamanoCeldaY = yNegativo ? -g.cell_y : g.cell_y;
    m_ancho = m_imagen->Width();
    m_alto = m_imagen->Height();
    double y = g.origin_y;
    // A positive y increment puts the origin at the image's lower edge.
    if (!yNegativo)
        y += m_alto * m_tamanoCeldaY;
    // Upper-left and lower-right corners. With origin (1000, 500), cells of 2 by 2, positive y and
    // 100 by 50 pixels, y has risen to 600 and the corners are (1000, 600) and (1200, 500).
    m_esquina1 = {g.origin_x, y, 0.0};
    m_esquina2 = {g.origin_x + m_ancho * m_tamanoCeldaX, y - m_alto * m_tamanoCeldaY, 0.0};
    ActualizarExtension();
    return true;
}

void CImagenEcw::ActualizarExtension()
{
    FijarExtension(RectanguloEnvolvente(m_esquina1, m_esquina2));
}

// False means there is nothing to draw this time; of the failures met here, only an empty image
// disables the item for later redraws.
bool CImagenEcw::PrepararVista(CBrenzCAD* ventana)
{
    if (!m_activa || m_imagen == nullptr)
        return false;
    if (m_ancho == 0 || m_alto == 0) {
        m_activa = 0;
        return false;
    }
    if ((m_esquina1.x == 0.0 && m_esquina1.y == 0.0 && m_esquina2.x == 0.0 && m_esquina2.y == 0.0)
        || !EstaEnVista(ventana))
        return false;
    m_girada = EnCoordenadasMundo() && VistaGirada(ventana);
    if (m_girada)
        return PrepararVistaGirada(ventana);
    ColocacionRaster c;
    if (!ColocarRaster(ventana, EnCoordenadasMundo(), m_esquina1, m_esquina2, m_tamanoCeldaX, m_tamanoCeldaY, &c))
        return false;
    if (c.destino.Width() <= 0 || c.destino.Height() <= 0)
        return false;
    // The placement truncates; the region never runs past the image.
    m_origenX = std::clamp(c.sx, 0, m_ancho - 1);
    m_origenY = std::clamp(c.sy, 0, m_alto - 1);
    // At least one pixel is kept each way: for a width of 100 with sx 100 and sw 5, the origin
    // becomes 99 and the end 100. Limiting the origin to m_ancho - 1 also keeps the lower bound of
    // this clamp from passing the upper one.
    m_finX = std::clamp(c.sx + c.sw, m_origenX + 1, m_ancho);
    m_finY = std::clamp(c.sy + c.sh, m_origenY + 1, m_alto);
    m_rectanguloVista = c.destino;
    m_anchoSalida = c.destino.Width();
    m_altoSalida = c.destino.Height();
    return true;
}

// The part that can show on the turned view, decoded no finer than the
// window shows it (and never finer than the image), drawn turned later.
bool CImagenEcw::PrepararVistaGirada(CBrenzCAD* ventana)
{
    ColocacionGirada g;
    if (!ColocarRasterGirado(ventana, m_esquina1, m_tamanoCeldaX, m_tamanoCeldaY, m_ancho, m_alto, &g))
        return false;
    m_origenX = g.x0;
    m_origenY = g.y0;
    m_finX = g.x1;
    m_finY = g.y1;
    std::copy(std::begin(g.esquinas), std::end(g.esquinas), std::begin(m_esquinasGiradas));
    // Size in window pixels, from 1 up to the number of cells: 1000 cells of 0.5 at scale 0.3 give
    // 150, while at scale 4 the 2000 pixels are cut to 1000.
    const auto salida = [&](int celdas, double tamanoCelda) {
        const double pixeles = std::ceil(celdas * tamanoCelda * ventana->Escala());
        return static_cast<int>(std::clamp(pixeles, 1.0, static_cast<double>(celdas)));
    };
    m_anchoSalida = salida(m_finX - m_origenX, m_tamanoCeldaX);
    m_altoSalida = salida(m_finY - m_origenY, m_tamanoCeldaY);
    return true;
}

void CImagenEcw::Dibujar(CBrenzCAD* ventana)
{
    // A call that arrives while this one is drawing returns at once, since both would use the same
    // view members.
    if (m_dibujando)
        return;
    m_dibujando = 1;
    if (PrepararVista(ventana)) {
        const int ancho = m_anchoSalida, alto = m_altoSalida;
        BITMAPINFO cabecera;
        cabecera.bmiHeader.biWidth = ancho;
        cabecera.bmiHeader.biHeight = -alto;
        CDibSection dib;
        void* bits = nullptr;
        m_regionesLeidas++;
        // The decoder writes straight into the DIB's memory, using its stride. If either step
        // fails nothing is copied, but the item stays active and the next redraw tries again.
        if (dib.CreateDIBSection(ventana->DCDibujo(), &cabecera, DIB_RGB_COLORS, &bits)
            && m_imagen->ReadRegion(m_origenX, m_origenY, m_finX, m_finY, ancho, alto,
                                    static_cast<std::uint8_t*>(bits), dib.Stride())
                   == RasterError::None) {
            CDC memoria;
            memoria.CreateCompatibleDC(ventana->DCDibujo());
            CBitmap* anterior = memoria.SelectObject(&dib);
            if (m_girada)
                ventana->DCDibujo()->PlgBlt(m_esquinasGiradas, &memoria, 0, 0, ancho, alto);
            else
                ventana->DCDibujo()->BitBlt(m_rectanguloVista.left, m_rectanguloVista.top, ancho, alto, &memoria, 0,
                                            0, SRCCOPY);
            memoria.SelectObject(anterior);
        }
    }
    // Nothing returns between setting and clearing the flag; an early return added there would
    // stop all later drawing.
    m_dibujando = 0;
}

// Drops only the decoder. The corners and the path stay, so PuntoReferencia and Info still answer,
// while PrepararVista finds no image and refuses.
void CImagenEcw::Liberar()
{
    m_imagen.reset();
}

int CImagenEcw::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD*)
{
    *punto = EsquinaRasterCercana(m_esquina1, m_esquina2, elegido);
    return 1;
}

void CImagenEcw::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD*)
{
    InfoImagenRaster(info, m_fichero, m_esquina1, m_esquina2, elegido);
}

int ComprobarImagenEcw(char* error, const char* ruta)
{
    auto imagen = std::make_unique<Jpeg2000Image>();
    const RasterError codigo = imagen->Open(ruta);
    if (codigo != RasterError::None) {
        TextoErrorApertura(error, codigo, ruta);
        return 0;
    }
    RasterGeoreference g;
    const bool colocada = Georreferencia(*imagen, ruta, &g, error);
    // The file is closed before the result is judged; `g` is a separate object, so its unit and
    // texts can still be read below.
    imagen->Close();
    if (!colocada)
        return 0;
    if (g.unit == RasterUnit::Metres)
        return 1;
    FormatearEn(error, LONGITUD_ERROR_IMAGEN, "Imagen inválida.Unidades: %s,Datum: %s , Proyección: %s.",
                TextoUnidad(g.unit), g.datum.c_str(), g.projection.c_str());
    return 0;
}
