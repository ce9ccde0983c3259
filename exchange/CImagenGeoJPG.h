#pragma once
// A JPEG photograph or scanned map in the drawing window, placed in world
// coordinates by the world file beside it and drawn under the other items.
// It is decoded on its first drawing and kept; each redraw stretches only
// the part in view. Any failure disables it for good.
#include <memory>

#include "cad/CItemCAD.h"

class CImagenGeoJPG : public CItemCAD {
public:
    CImagenGeoJPG();
    ~CImagenGeoJPG() override;

    // Reads the world file and the image; false (disabled) when either
    // fails, after a warning for a rotated world file.
    bool Cargar(const char* ruta);

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_IMAGEN_JPG; }
    void Dibujar(CBrenzCAD* ventana) override;
    void Liberar() override;
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    const Punto3D& Esquina1() const { return m_esquina1; }
    const Punto3D& Esquina2() const { return m_esquina2; }
    int Ancho() const { return m_ancho; }
    int Alto() const { return m_alto; }
    bool Activa() const { return m_activa != 0; }

private:
    bool CargarImagen(CBrenzCAD* ventana);

    std::unique_ptr<CDC> m_dc;
    std::unique_ptr<CBitmap> m_bitmap;
    Punto3D m_esquina1;
    Punto3D m_esquina2;
    double m_tamanoPixelX = 0.0;
    double m_tamanoPixelY = 0.0;
    int m_ancho = 0;
    int m_alto = 0;
    char m_fichero[256] = "";
    unsigned char m_activa = 1;
};
