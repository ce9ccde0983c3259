#pragma once
// A map from a WMS server as a background of the drawing window: at every
// redraw the image of exactly the window in view is fetched, decoded and
// drawn. Download failures are counted and told every third time, when the
// layer "WMS" is also hidden; a decoding failure disables the item for good.
#include <memory>

#include "cad/CItemCAD.h"

class CWmsCAD : public CItemCAD {
public:
    CWmsCAD();
    ~CWmsCAD() override;

    // The server and the first window (corner 1 its minimum corner); the
    // image keeps the drawing window's present size in pixels.
    void Configurar(CBrenzCAD* ventana, const char* fichero, const char* direccion, const char* sistema,
                    const char* capas, double minX, double minY, double maxX, double maxY);
    // Places the image `fichero` of `anchoPixeles` x `altoPixeles` at (x, y)
    // with the given world size; y is its upper edge when `yArriba` is set,
    // its lower edge otherwise.
    bool Cargar(const char* fichero, double x, double y, double anchoMundo, double altoMundo, int anchoPixeles,
                int altoPixeles, int yArriba);

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_WMS; }
    void Dibujar(CBrenzCAD* ventana) override;
    void Liberar() override;
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    const Punto3D& Esquina1() const { return m_esquina1; }
    const Punto3D& Esquina2() const { return m_esquina2; }
    int Ancho() const { return m_ancho; }
    int Alto() const { return m_alto; }
    bool Activa() const { return m_activa != 0; }
    int Fallos() const { return m_fallos; }

private:
    bool CargarImagen(CBrenzCAD* ventana);
    void AnotarFallo(CBrenzCAD* ventana, const char* texto);

    std::unique_ptr<CDC> m_dc;
    std::unique_ptr<CBitmap> m_bitmap;
    Punto3D m_esquina1;
    Punto3D m_esquina2;
    double m_tamanoPixelX = 0.0;
    double m_tamanoPixelY = 0.0;
    int m_ancho = 0;
    int m_alto = 0;
    // The size asked for a view window: the drawing window's at configuration.
    int m_anchoPedido = 0;
    int m_altoPedido = 0;
    unsigned char m_activa = 1;
    char m_fichero[512] = "";
    char m_direccion[512] = "";
    char m_sistema[128] = "";
    char m_capas[257] = "";
    int m_fallos = 0;
};
