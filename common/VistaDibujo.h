#pragma once
// The light two-dimensional view that dialogs paint on one of their controls
// (the point view, the vertical-profile view, guidance pictures). It has no
// layers and no menu: a list of drawables it owns, a world-to-pixel transform
// with a saved previous view, fifteen zoom steps to frame two points, a
// metric scale bar and its parameters in "vble.dat".
//
// World: metres, x east, y north. Pixels: the control's client area, x to
// the right, y downwards. User-interface thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Vector.h"
#include "cad/RectanguloEnvolvente.h"
#include "common/ObjetoDibujo.h"
#include "geometria/Punto3D.h"
#include "platform/Geometry.h"

class CWnd;
class CDC;
class CBitmap;
class CFont;

constexpr int NUM_PASOS_ESCALA = 15;
constexpr int DIVISOR_MARGEN_INICIAL = 10;
constexpr const char* FICHERO_ESTADO_VISTA = "vble.dat";
constexpr int TAMANO_ESTADO_VISTA = 80;

struct ParametrosVista {
    double escalaX = 1.0;
    double escalaY = 1.0;
    std::int32_t margenVertical = 1;
    std::int32_t margenHorizontal = 1;
    std::int32_t factorVertical = 1;
    std::int32_t modoPixel = 0;
    std::int32_t ancho = 0;
    std::int32_t alto = 0;
    std::int32_t margen = 0;
    double minX = 0.0;
    double minY = 0.0;
    double centroX = 0.0;
    double centroY = 0.0;
    double escala = 1.0;
    std::int32_t indicador = 0;
};

// The last scale bar a view drew, painted out by the next one.
struct BarraEscalaPrevia {
    int dibujada = 0;
    Punto3D esquina1, esquina2, posicionTexto;
    std::string texto;
};

// Bar length in metres for a visible width: two steps below the first of
// 0.2, 0.5, 1, 2, 5, ... 10000 that exceeds it; -1 below 0.2 m.
double ElegirPasoBarraEscala(double anchoMundo);
// The first of 1, 2, ... 10, 15, 20, 30, 40, 50, 100, 200, 500, 1000 not below x.
double RedondearPasoEscala(double x);
void CalcularPuntoMedio(const Punto3D& p, const Punto3D& q, Punto3D* m);

class VistaDibujo {
public:
    VistaDibujo();
    VistaDibujo(CWnd* ventana, int dobleBuffer);
    VistaDibujo(const VistaDibujo&) = delete;
    ~VistaDibujo();
    // Copies the parameters (but the horizontal margin and the margin) and
    // the double-buffer flag; objects, control and surface stay.
    VistaDibujo& operator=(const VistaDibujo& otra);

    void Iniciar(CWnd* control, int dobleBuffer);
    // Binds the view to a surface it does not own (a memory DC with its
    // bitmap) of the given client rectangle: painting without a window.
    void IniciarEnSuperficie(CDC* superficie, const RECT& cliente);
    void LiberarDC();
    void FijarDivisorMargen(int n) { divisorMargen = n; }
    void InicializarVistaAnterior();
    void ReiniciarParametros();

    void BorrarObjetos(int todos);
    void BorrarObjetosPorNombre(const char* nombre);
    void MarcarNoPintados();
    // Takes ownership: the view keeps `objeto`, or deletes it when its list
    // cannot hold it (-1).
    int Anadir(ObjetoDibujo* objeto);

    // World to pixel, truncated towards zero; a pixel is held within the
    // drawing window's bound of the origin, and a coordinate that is no
    // number lands at the far top or left, off the view.
    void MundoAPantalla(double x, double y, int* px, int* py) const;
    // The same pixel before it becomes a whole number.
    void MundoAPantalla(double x, double y, double* px, double* py) const;
    void PantallaAMundo(int px, int py, double* x, double* y) const;
    // The box a segment is cut to before its ends become pixels: the client
    // area with its larger side again all round, in world units, or in
    // pixels with `enPixeles` (and in pixel mode, where the two are one).
    RectanguloEnvolvente CajaRecorte(bool enPixeles) const;
    // The pixels of the part of the segment a-b inside `caja` (CajaRecorte in
    // world units): 0 when none is, or an end is no number. However far its
    // ends lie, what shows of the segment is where it belongs, and with
    // `trazos` (a dashed pen) its dashes stay on the line as the view moves.
    int SegmentoAPantalla(const RectanguloEnvolvente& caja, Punto3D a, Punto3D b, CPoint* pa, CPoint* pb,
                          bool trazos = false) const;
    void PantallaAPunto(int px, int py, Punto3D* punto) const;
    int EsPuntoVisible(const Punto3D& punto, int releer);
    int EsDistanciaApreciable(const Punto3D& p, const Punto3D& q) const;
    void MedirAnchoVisible(double* anchoMundo, int* anchoPixeles) const;
    // World points of pixel (0, 0) and of (width, height) of the client area.
    void VentanaVisible(Punto3D* esqSupIzq, Punto3D* esqInfDer) const;

    void Acercar();
    void Alejar();
    void Refrescar();
    void ZoomVentana(const Punto3D& p1, const Punto3D& p2, int pintar);
    void CentrarEnPunto(const Punto3D& p);
    void Desplazar(const Punto3D& p1, const Punto3D& p2);
    void VolverVistaAnterior();
    void ReiniciarVista();
    void GuardarVistaAnterior();
    void RecuperarVistaAnterior();
    void AjustarAExtension();
    void AjustarAExtensionDesplazada(const Punto3D& p1, const Punto3D& p2);
    void FijarVentana(const Punto3D& p1, const Punto3D& p2);

    void ElegirPasoEscala(const Punto3D& p, const Punto3D& q);
    void AumentarPasoEscala();
    void ReducirPasoEscala();
    double EncuadrarConPasoEscala(const Punto3D& p, const Punto3D& q, int pintar, Punto3D* esqSupIzq,
                                  Punto3D* esqInfDer);

    void Pintar(const Punto3D& esqSupIzq, const Punto3D& esqInfDer);
    void Limpiar();
    void Redibujar(int ajustar);

    // Run on a temporary view bound to the same control: adds the scale bar
    // of `vista` and paints it.
    void AnadirBarraEscala(VistaDibujo& vista);
    void AnadirBarraEscalaFactor(VistaDibujo& vista, double a, double b);
    void AnadirBarraEscalaRedondeada(VistaDibujo& vista, double a, double b, double valor);
    void DibujarBarraEscala();

    int GuardarEstado() const;
    int LeerEstado();

    // The drawing surface of the objects: the off-screen one when given,
    // else the view's own.
    CDC* Superficie(CDC* dcMemoria) const;
    const RECT& RectCliente() const { return rectCliente; }
    // The face of the points' labels, made once for all of them.
    CFont* FuenteEtiquetas(CDC* superficie);
    CWnd* Ventana() const { return ventana; }
    int NumObjetos() const { return objetos.NumElementos(); }
    ObjetoDibujo* Objeto(int i) { return objetos[i]; }

    std::int32_t divisorMargen = DIVISOR_MARGEN_INICIAL;
    ParametrosVista anterior;
    double pasos[NUM_PASOS_ESCALA] = {10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1, 0.5, 0.2};
    std::int32_t indicePaso = 0;
    std::int32_t dobleBuffer = 0;
    ParametrosVista parametros;
    POINT centroCliente{0, 0};
    std::int32_t cambiada = 0;
    // Each scale-bar kind remembers, for this view, the bar it drew last.
    BarraEscalaPrevia barras[3];

private:
    struct LienzoVista;
    void Enlazar(CWnd* control, int doble);
    void LeerRectCliente();
    void PintarTodo();
    enum class TipoBarra { Normal = 0, Factor = 1, Redondeada = 2 };
    void BarraEscala(VistaDibujo& vista, TipoBarra tipo, double a, double b, double valor);

    RECT rectCliente{0, 0, 0, 0};
    CWnd* ventana = nullptr;
    CDC* dc = nullptr;         // owned when bound to a control
    bool dcPropio = false;
    Vector<ObjetoDibujo*> objetos{128};
    std::unique_ptr<CFont> fuenteEtiquetas;
};

// Small bitmaps drawn straight onto the control at a world point.
void DibujarBitmapCentrado(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control);
void DibujarBitmapApuntado(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control);
// Moving markers: the background under the last position is put back before
// the marker is drawn at the new one (hot spot (6, 11) for the mark).
void MoverMarcaBitmap(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control);
void MoverBitmapConFondo(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control);
