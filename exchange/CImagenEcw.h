#pragma once
// A large compressed image (JPEG 2000) in the drawing window, under the
// project's data. Only the part in view is decoded, at the window's
// resolution, on every redraw, so images far larger than memory can be
// shown. It is placed by the georeference inside the file (GeoJP2 or GML
// box) or else by a world file beside it; only images in metres are shown.
#include <memory>

#include "cad/CItemCAD.h"
#include "platform/Geometry.h"

namespace ostrel::platform {
class Jpeg2000Image;
}

class CImagenEcw : public CItemCAD {
public:
    CImagenEcw();
    ~CImagenEcw() override;

    // Opens the file and places it; false (disabled) after an error box when
    // it does not open, silently when it is not in metres or the world file
    // beside it does not read or is turned.
    bool Cargar(const char* ruta);

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_IMAGEN_ECW; }
    void Dibujar(CBrenzCAD* ventana) override;
    void Liberar() override;
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    const Punto3D& Esquina1() const { return m_esquina1; }
    const Punto3D& Esquina2() const { return m_esquina2; }
    int Ancho() const { return m_ancho; }
    int Alto() const { return m_alto; }
    bool Activa() const { return m_activa != 0; }
    // Regions decoded so far (each redraw in view decodes one).
    int RegionesLeidas() const { return m_regionesLeidas; }

private:
    bool PrepararVista(CBrenzCAD* ventana);
    bool PrepararVistaGirada(CBrenzCAD* ventana);

    std::unique_ptr<ostrel::platform::Jpeg2000Image> m_imagen;
    Punto3D m_esquina1;
    Punto3D m_esquina2;
    double m_tamanoCeldaX = 0.0;
    double m_tamanoCeldaY = 0.0;
    int m_ancho = 0;
    int m_alto = 0;
    char m_fichero[256] = "";
    unsigned char m_activa = 1;
    // The part of the image in view (image pixels), the size it is decoded
    // at, and where it goes: a rectangle, or on a turned view the window
    // pixels of its upper-left, upper-right and lower-left corners.
    int m_origenX = 0, m_origenY = 0, m_finX = 0, m_finY = 0;
    int m_anchoSalida = 0, m_altoSalida = 0;
    CRect m_rectanguloVista;
    bool m_girada = false;
    POINT m_esquinasGiradas[3] = {};
    int m_dibujando = 0;
    int m_regionesLeidas = 0;
};

// The check made before an image is added to the project: 1 when it opens,
// is in metres and, placed by a world file, that file reads and is not
// turned; 0 with the reason in `error` (LONGITUD_ERROR_IMAGEN characters)
// otherwise.
int ComprobarImagenEcw(char* error, const char* ruta);
