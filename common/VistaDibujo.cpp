#include "common/VistaDibujo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Colores.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/GeometriaCAD.h"
#include "data/LineasFichero.h"
#include "platform/FileHandle.h"
#include "platform/Gdi.h"
#include "platform/Wnd.h"

namespace {

constexpr double EXTREMO_VISTA_INICIAL = 100000000.0;
constexpr UINT SIN_RECORTE = DT_NOCLIP;
constexpr int ALTURA_TEXTO_BARRA = 14;
constexpr int PUNTOS_ETIQUETA = 72;  // tenths of a point

// Every field of the parameters but the horizontal margin and the margin.
void CopiarParametros(ParametrosVista& destino, const ParametrosVista& origen)
{
    const std::int32_t margenHorizontal = destino.margenHorizontal;
    const std::int32_t margen = destino.margen;
    destino = origen;
    destino.margenHorizontal = margenHorizontal;
    destino.margen = margen;
}

ParametrosVista VistaAnteriorInicial()
{
    ParametrosVista p;
    p.indicador = 0;
    return p;
}

} // namespace

// The surface the objects are drawn on for one operation: the client area of
// the control (shown when it closes) or the surface the view was bound to.
struct VistaDibujo::LienzoVista {
    explicit LienzoVista(const VistaDibujo& vista)
    {
        if (vista.dc != nullptr)
            dc = vista.dc;
        else if (vista.ventana != nullptr) {
            cliente = std::make_unique<CClientDC>(vista.ventana);
            dc = cliente.get();
        }
    }
    std::unique_ptr<CClientDC> cliente;
    CDC* dc = nullptr;
};

double ElegirPasoBarraEscala(double anchoMundo)
{
    static const double tabla[] = {0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    if (anchoMundo < 0.2)
        return -1.0;
    for (int i = 2; i < 15; i++)
        if (tabla[i] > anchoMundo)
            return tabla[i - 2];
    return 10000.0;
}

double RedondearPasoEscala(double x)
{
    static const double tabla[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 100, 200, 500, 1000};
    for (double v : tabla)
        if (v >= x)
            return v;
    return x;
}

void CalcularPuntoMedio(const Punto3D& p, const Punto3D& q, Punto3D* m)
{
    m->x = (p.x + q.x) / 2.0;
    m->y = (p.y + q.y) / 2.0;
    m->z = (p.z + q.z) / 2.0;
}

VistaDibujo::VistaDibujo()
{
    anterior = VistaAnteriorInicial();
}

VistaDibujo::VistaDibujo(CWnd* control, int doble)
{
    anterior = VistaAnteriorInicial();
    Enlazar(control, doble);
}

VistaDibujo::~VistaDibujo()
{
    BorrarObjetos(1);
    LiberarDC();
}

VistaDibujo& VistaDibujo::operator=(const VistaDibujo& otra)
{
    if (this != &otra) {
        CopiarParametros(parametros, otra.parametros);
        dobleBuffer = otra.dobleBuffer;
    }
    return *this;
}

void VistaDibujo::Enlazar(CWnd* control, int doble)
{
    ventana = control;
    LeerRectCliente();
    ReiniciarParametros();
    parametros.ancho = rectCliente.right - rectCliente.left;
    parametros.alto = rectCliente.bottom - rectCliente.top;
    centroCliente = {(rectCliente.left + rectCliente.right) / 2, (rectCliente.top + rectCliente.bottom) / 2};
    parametros.margenHorizontal = 1;
    divisorMargen = DIVISOR_MARGEN_INICIAL;
    InicializarVistaAnterior();
    dobleBuffer = doble;
}

void VistaDibujo::Iniciar(CWnd* control, int doble)
{
    LiberarDC();
    Enlazar(control, doble);
    indicePaso = 0;
    cambiada = 0;
}

void VistaDibujo::IniciarEnSuperficie(CDC* superficie, const RECT& cliente)
{
    LiberarDC();
    ventana = nullptr;
    dc = superficie;
    dcPropio = false;
    rectCliente = cliente;
    Enlazar(nullptr, 0);
    rectCliente = cliente;
    parametros.ancho = cliente.right - cliente.left;
    parametros.alto = cliente.bottom - cliente.top;
    centroCliente = {(cliente.left + cliente.right) / 2, (cliente.top + cliente.bottom) / 2};
    indicePaso = 0;
    cambiada = 0;
}

void VistaDibujo::LeerRectCliente()
{
    if (ventana != nullptr)
        ventana->GetClientRect(&rectCliente);
}

void VistaDibujo::LiberarDC()
{
    if (dcPropio)
        delete dc;
    dc = nullptr;
    dcPropio = false;
}

void VistaDibujo::InicializarVistaAnterior()
{
    anterior = VistaAnteriorInicial();
}

void VistaDibujo::ReiniciarParametros()
{
    parametros.escalaX = parametros.escalaY = parametros.escala = 1.0;
    parametros.ancho = parametros.alto = 0;
    parametros.minX = parametros.minY = parametros.centroX = parametros.centroY = 0.0;
    parametros.margenVertical = 1;
    parametros.modoPixel = 0;
    parametros.indicador = 1;
    parametros.factorVertical = 1;
}

int VistaDibujo::Anadir(ObjetoDibujo* objeto)
{
    const int indice = objetos.Anadir(objeto);
    if (indice < 0)
        delete objeto;
    return indice;
}

void VistaDibujo::BorrarObjetos(int todos)
{
    // Every caller asks for all of them; another value deletes nothing.
    if (todos != 1)
        return;
    for (int i = 0; i < objetos.NumElementos(); i++)
        delete objetos[i];
    objetos.Vaciar();
}

void VistaDibujo::BorrarObjetosPorNombre(const char* nombre)
{
    for (int i = 0; i < objetos.NumElementos();) {
        if (CompararNombres(objetos[i]->nombre, nombre) == 0) {
            delete objetos[i];
            objetos.Eliminar(i, 1);
        } else
            i++;
    }
}

void VistaDibujo::MarcarNoPintados()
{
    for (int i = 0; i < objetos.NumElementos(); i++)
        objetos[i]->FijarPintado(0);
}

namespace {

// The transform and the bound of a pixel, in line: every segment of a view
// comes through them twice.
inline void Transformar(const ParametrosVista& p, double x, double y, double* px, double* py)
{
    if (p.modoPixel) {
        *px = x;
        *py = y;
        return;
    }
    *px = p.ancho / 2 + (x - p.centroX) * p.escala;
    *py = p.alto / 2 - (y - p.centroY) * p.escala * p.factorVertical;
}

} // namespace

void VistaDibujo::MundoAPantalla(double x, double y, double* px, double* py) const
{
    Transformar(parametros, x, y, px, py);
}

void VistaDibujo::MundoAPantalla(double x, double y, int* px, int* py) const
{
    double rx, ry;
    Transformar(parametros, x, y, &rx, &ry);
    const CPoint pixel = APuntoPantalla({rx, ry, 0.0});
    *px = pixel.x;
    *py = pixel.y;
}

RectanguloEnvolvente VistaDibujo::CajaRecorte(bool enPixeles) const
{
    const int ancho = rectCliente.right - rectCliente.left, alto = rectCliente.bottom - rectCliente.top;
    const int lado = std::max(ancho, alto);
    if (enPixeles || parametros.modoPixel)
        return RectanguloEnvolvente(-lado, -lado, ancho + lado, alto + lado);
    // The corners' world points: x and y may run either way (a vertical
    // factor below 0 turns the heights over).
    double x1, y1, x2, y2;
    PantallaAMundo(-lado, -lado, &x1, &y1);
    PantallaAMundo(ancho + lado, alto + lado, &x2, &y2);
    return RectanguloEnvolvente(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

int VistaDibujo::SegmentoAPantalla(const RectanguloEnvolvente& caja, Punto3D a, Punto3D b, CPoint* pa, CPoint* pb,
                                   bool trazos) const
{
    const auto aVentana = [this](const Punto3D& p) {
        Punto3D q{0.0, 0.0, p.z};
        Transformar(parametros, p.x, p.y, &q.x, &q.y);
        return q;
    };
    return SegmentoAPixeles(caja, a, b, trazos, aVentana, pa, pb) ? 1 : 0;
}

void VistaDibujo::PantallaAMundo(int px, int py, double* x, double* y) const
{
    const ParametrosVista& p = parametros;
    if (p.modoPixel) {
        *x = px;
        *y = py;
        return;
    }
    *x = (px - p.ancho / 2) / p.escala + p.centroX;
    *y = (p.alto / 2 - py) / (p.factorVertical * p.escala) + p.centroY;
}

void VistaDibujo::PantallaAPunto(int px, int py, Punto3D* punto) const
{
    PantallaAMundo(px, py, &punto->x, &punto->y);
}

void VistaDibujo::VentanaVisible(Punto3D* esqSupIzq, Punto3D* esqInfDer) const
{
    PantallaAMundo(0, 0, &esqSupIzq->x, &esqSupIzq->y);
    PantallaAMundo(rectCliente.right - rectCliente.left, rectCliente.bottom - rectCliente.top, &esqInfDer->x,
                   &esqInfDer->y);
}

int VistaDibujo::EsPuntoVisible(const Punto3D& punto, int releer)
{
    if (releer)
        LeerRectCliente();
    Punto3D a, b;
    VentanaVisible(&a, &b);
    return a.x <= punto.x && punto.x <= b.x && b.y <= punto.y && punto.y <= a.y ? 1 : 0;
}

int VistaDibujo::EsDistanciaApreciable(const Punto3D& p, const Punto3D& q) const
{
    double x0, y0, x1, y1;
    PantallaAMundo(0, 0, &x0, &y0);
    PantallaAMundo(parametros.ancho, 0, &x1, &y1);
    const double ancho = std::hypot(x1 - x0, y1 - y0);
    return std::hypot(p.x - q.x, p.y - q.y) >= ancho / 20.0 ? 1 : 0;
}

void VistaDibujo::MedirAnchoVisible(double* anchoMundo, int* anchoPixeles) const
{
    double x1, y1, x2, y2;
    PantallaAMundo(rectCliente.right - 2, rectCliente.bottom, &x1, &y1);
    PantallaAMundo(rectCliente.left + 2, rectCliente.top, &x2, &y2);
    *anchoMundo = std::fabs(x1 - x2);
    *anchoPixeles = std::abs(rectCliente.left - rectCliente.right);
}

void VistaDibujo::GuardarVistaAnterior()
{
    CopiarParametros(anterior, parametros);
}

void VistaDibujo::RecuperarVistaAnterior()
{
    CopiarParametros(parametros, anterior);
}

void VistaDibujo::Acercar()
{
    GuardarVistaAnterior();
    Limpiar();
    parametros.escala *= 2.0;
    Redibujar(0);
}

void VistaDibujo::Alejar()
{
    GuardarVistaAnterior();
    Limpiar();
    parametros.escala /= 2.0;
    Redibujar(0);
}

void VistaDibujo::Refrescar()
{
    GuardarVistaAnterior();
    Limpiar();
    Redibujar(0);
}

void VistaDibujo::PintarTodo()
{
    Punto3D a, b;
    VentanaVisible(&a, &b);
    Pintar(a, b);
}

void VistaDibujo::ZoomVentana(const Punto3D& p1, const Punto3D& p2, int pintar)
{
    GuardarVistaAnterior();
    Limpiar();
    FijarVentana(p1, p2);
    if (pintar)
        PintarTodo();
}

void VistaDibujo::CentrarEnPunto(const Punto3D& p)
{
    GuardarVistaAnterior();
    Limpiar();
    Punto3D a, b;
    VentanaVisible(&a, &b);
    const double medioAncho = (b.x - a.x) / 2.0;
    const double medioAlto = (a.y - b.y) / 2.0;
    ZoomVentana(Punto3D{p.x - medioAncho, p.y - medioAlto, 0.0}, Punto3D{p.x + medioAncho, p.y + medioAlto, 0.0}, 1);
}

void VistaDibujo::Desplazar(const Punto3D& p1, const Punto3D& p2)
{
    GuardarVistaAnterior();
    Limpiar();
    Punto3D a, b;
    VentanaVisible(&a, &b);
    const double dx = p1.x - p2.x;
    const double dy = p1.y - p2.y;
    FijarVentana(Punto3D{a.x + dx, a.y + dy, 0.0}, Punto3D{b.x + dx, b.y + dy, 0.0});
    PintarTodo();
}

void VistaDibujo::VolverVistaAnterior()
{
    RecuperarVistaAnterior();
    Limpiar();
    PintarTodo();
}

void VistaDibujo::ReiniciarVista()
{
    GuardarVistaAnterior();
    ReiniciarParametros();
    Limpiar();
    PintarTodo();
}

namespace {

// Margins, scale and centre of a window of the given extent, for the fit:
// the same scale on both axes.
void EncajarExtension(ParametrosVista& p, int divisor, double minX, double minY, double maxX, double maxY)
{
    p.margenVertical = std::max(1, p.alto / divisor);
    p.margenHorizontal = std::max(1, p.ancho / divisor);
    p.margen = std::min(p.margenVertical, p.margenHorizontal);
    double ancho = maxX - minX;
    double alto = maxY - minY;
    if (ancho == 0.0)
        ancho = 1.0;
    if (alto == 0.0)
        alto = 1.0;
    p.escalaX = std::fabs((p.ancho - 2 * p.margen) / ancho);
    p.escalaY = std::fabs((p.alto - 2 * p.margen) / alto);
    p.escala = std::min(p.escalaX, p.escalaY);
    p.minX = minX;
    p.minY = minY;
    p.centroX = (minX + maxX) / 2.0;
    p.centroY = (minY + maxY) / 2.0;
}

} // namespace

void VistaDibujo::AjustarAExtensionDesplazada(const Punto3D& p1, const Punto3D& p2)
{
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    double maxX = -EXTREMO_VISTA_INICIAL, maxY = -EXTREMO_VISTA_INICIAL, minX = EXTREMO_VISTA_INICIAL, minY = EXTREMO_VISTA_INICIAL;
    for (int i = 0; i < objetos.NumElementos(); i++) {
        ObjetoDibujo* o = objetos[i];
        maxX = std::max(maxX, o->MaxX() + dx);
        maxY = std::max(maxY, o->MaxY() + dy);
        minX = std::min(minX, o->MinX() + dx);
        minY = std::min(minY, o->MinY() + dy);
    }
    EncajarExtension(parametros, divisorMargen, minX, minY, maxX, maxY);
}

void VistaDibujo::AjustarAExtension()
{
    double maxX = -EXTREMO_VISTA_INICIAL, maxY = -EXTREMO_VISTA_INICIAL, minX = EXTREMO_VISTA_INICIAL, minY = EXTREMO_VISTA_INICIAL;
    for (int i = 0; i < objetos.NumElementos(); i++) {
        ObjetoDibujo* o = objetos[i];
        if (!o->cuentaExtension)
            continue;
        maxX = std::max(maxX, o->MaxX());
        maxY = std::max(maxY, o->MaxY());
        minX = std::min(minX, o->MinX());
        minY = std::min(minY, o->MinY());
    }
    EncajarExtension(parametros, divisorMargen, minX, minY, maxX, maxY);
}

void VistaDibujo::FijarVentana(const Punto3D& p1, const Punto3D& p2)
{
    // The window's margins are a tenth of the client size, whatever the divisor.
    const int ancho = rectCliente.right - rectCliente.left;
    const int alto = rectCliente.bottom - rectCliente.top;
    ParametrosVista& p = parametros;
    const int guardaAncho = p.ancho, guardaAlto = p.alto;
    p.ancho = ancho;
    p.alto = alto;
    EncajarExtension(p, DIVISOR_MARGEN_INICIAL, std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x),
                     std::max(p1.y, p2.y));
    p.ancho = guardaAncho;
    p.alto = guardaAlto;
}

void VistaDibujo::ElegirPasoEscala(const Punto3D& p, const Punto3D& q)
{
    const double d = std::hypot(p.x - q.x, p.y - q.y);
    for (int i = NUM_PASOS_ESCALA - 1; i >= 0; i--)
        if (pasos[i] > d) {
            indicePaso = i;
            return;
        }
    indicePaso = NUM_PASOS_ESCALA - 1;
    cambiada = 1;
}

void VistaDibujo::AumentarPasoEscala()
{
    if (indicePaso < NUM_PASOS_ESCALA - 1)
        indicePaso++;
    cambiada = 1;
}

void VistaDibujo::ReducirPasoEscala()
{
    if (indicePaso > 0)
        indicePaso--;
    cambiada = 1;
}

double VistaDibujo::EncuadrarConPasoEscala(const Punto3D& p, const Punto3D& q, int pintar, Punto3D* esqSupIzq,
                                           Punto3D* esqInfDer)
{
    if (indicePaso < 0 || indicePaso >= NUM_PASOS_ESCALA)
        return 0.0;
    GuardarVistaAnterior();
    if (cambiada == 1 || !EsPuntoVisible(p, 0) || !EsPuntoVisible(q, 0))
        Limpiar();
    const double s = pasos[indicePaso];
    Punto3D m;
    CalcularPuntoMedio(p, q, &m);
    FijarVentana(Punto3D{m.x - s / 2.0, m.y - s / 2.0, 0.0}, Punto3D{m.x + s / 2.0, m.y + s / 2.0, 0.0});
    if (!EsPuntoVisible(p, 0) || !EsPuntoVisible(q, 0)) {
        // The largest step that fails stays the current one: the index never
        // leaves the table, so the next framing still frames.
        if (indicePaso > 0) {
            indicePaso--;
            return EncuadrarConPasoEscala(p, q, pintar, esqSupIzq, esqInfDer);
        }
        return std::trunc(std::hypot(p.x - q.x, p.y - q.y));
    }
    VentanaVisible(esqSupIzq, esqInfDer);
    cambiada = 0;
    if (pintar)
        Pintar(*esqSupIzq, *esqInfDer);
    return pasos[indicePaso];
}

CDC* VistaDibujo::Superficie(CDC* dcMemoria) const
{
    return dcMemoria != nullptr ? dcMemoria : dc;
}

CFont* VistaDibujo::FuenteEtiquetas(CDC* superficie)
{
    if (!fuenteEtiquetas) {
        fuenteEtiquetas = std::make_unique<CFont>();
        fuenteEtiquetas->CreatePointFont(PUNTOS_ETIQUETA, "Arial", superficie);
    }
    return fuenteEtiquetas.get();
}

void VistaDibujo::Pintar(const Punto3D& esqSupIzq, const Punto3D& esqInfDer)
{
    LienzoVista lienzo(*this);
    if (lienzo.dc == nullptr)
        return;
    CDC* anteriorDc = dc;
    dc = lienzo.dc;
    CDC memoria;
    CBitmap bitmap;
    CBitmap* bitmapAnterior = nullptr;
    CDC* destino = nullptr;
    if (dobleBuffer == 1) {
        if (!memoria.CreateCompatibleDC(lienzo.dc))
            MensajeError(LeeMensaje(0, 4, 91));
        else if (!bitmap.CreateCompatibleBitmap(lienzo.dc, rectCliente.right, rectCliente.bottom))
            MensajeError(LeeMensaje(0, 4, 92));
        else {
            bitmapAnterior = memoria.SelectObject(&bitmap);
            memoria.FillSolidRect(&rectCliente, GetSysColor(COLOR_WINDOW));
            destino = &memoria;
        }
    }
    for (int i = 0; i < objetos.NumElementos(); i++) {
        ObjetoDibujo* o = objetos[i];
        if (o->Pintado())
            continue;
        o->Dibujar(this, esqSupIzq, esqInfDer, destino);
        o->FijarPintado(1);
    }
    if (destino != nullptr) {
        lienzo.dc->BitBlt(0, 0, rectCliente.right, rectCliente.bottom, &memoria, 0, 0, SRCCOPY);
        memoria.SelectObject(bitmapAnterior);
    }
    dc = anteriorDc;
}

void VistaDibujo::Limpiar()
{
    MarcarNoPintados();
    if (dobleBuffer)
        return;
    LienzoVista lienzo(*this);
    if (lienzo.dc != nullptr)
        lienzo.dc->FillSolidRect(&rectCliente, lienzo.dc->GetBkColor());
}

void VistaDibujo::Redibujar(int ajustar)
{
    if (ajustar)
        AjustarAExtension();
    PintarTodo();
}

void VistaDibujo::BarraEscala(VistaDibujo& vista, TipoBarra tipo, double a, double b, double valor)
{
    parametros.modoPixel = 1;
    const RECT& r = rectCliente;
    const int anchoPixeles = std::abs(r.left - r.right);
    double x1, y1, x2, y2;
    vista.PantallaAMundo(r.right - 2, r.bottom, &x1, &y1);
    vista.PantallaAMundo(r.left + 2, r.top, &x2, &y2);
    double anchoMundo = std::fabs(x1 - x2);
    if (tipo == TipoBarra::Factor && b != 0.0)
        anchoMundo *= a / b;
    double m = 0.0;
    int largo = 0;
    std::string texto;
    if (tipo == TipoBarra::Redondeada) {
        largo = anchoPixeles / 2;
        m = RedondearPasoEscala(a);
        texto = FormatearTexto(valor == 0.2 ? "%0.1lfm." : "%0.0lfm.", valor);
    } else {
        m = ElegirPasoBarraEscala(anchoMundo);
        // Held as a pixel is: a world width of next to nothing makes no
        // length past what an int holds.
        largo = anchoMundo > 0.0 ? APuntoPantalla(Punto3D{anchoPixeles * m / anchoMundo, 0.0, 0.0}).x : 0;
        if (m == -1.0)
            texto = "< 0.2m.";
        else
            texto = FormatearTexto(m >= 1.0 ? "%0.0lfm." : "%0.1lfm.", m);
    }
    const Punto3D esquina1{10.0, static_cast<double>(r.bottom - 15), 0.0};
    const Punto3D esquina2{10.0 + largo, static_cast<double>(r.bottom - 5), 0.0};
    const Punto3D posicionTexto{m > 0.0 ? 13.0 + largo : 12.0, static_cast<double>(r.bottom - 15), 0.0};
    BarraEscalaPrevia& previa = vista.barras[static_cast<int>(tipo)];
    if (previa.dibujada) {
        Anadir(new Texto(previa.posicionTexto, previa.texto.c_str(), BLANCO, 1, SIN_RECORTE, ALTURA_TEXTO_BARRA, 1,
                         0.0, 0));
        Anadir(new Rectangulo(previa.esquina1, previa.esquina2, 2, BLANCO, 0));
    }
    Anadir(new Texto(posicionTexto, texto.c_str(), 0, 0, SIN_RECORTE, ALTURA_TEXTO_BARRA, 1, 0.0, 0));
    if (m > 0.0)
        Anadir(new Rectangulo(esquina1, esquina2, 2, 0, 1));
    previa.esquina1 = esquina1;
    previa.esquina2 = esquina2;
    previa.posicionTexto = posicionTexto;
    previa.texto = texto;
    previa.dibujada = 1;
    // In pixel mode the transform is the identity: no fit changes the bar.
    PintarTodo();
}

void VistaDibujo::AnadirBarraEscala(VistaDibujo& vista)
{
    BarraEscala(vista, TipoBarra::Normal, 1.0, 1.0, 0.0);
}

void VistaDibujo::AnadirBarraEscalaFactor(VistaDibujo& vista, double a, double b)
{
    BarraEscala(vista, TipoBarra::Factor, a, b, 0.0);
}

void VistaDibujo::AnadirBarraEscalaRedondeada(VistaDibujo& vista, double a, double b, double valor)
{
    BarraEscala(vista, TipoBarra::Redondeada, a, b, valor);
}

void VistaDibujo::DibujarBarraEscala()
{
    VistaDibujo temporal;
    if (dc != nullptr)
        temporal.IniciarEnSuperficie(dc, rectCliente);
    else
        temporal.Iniciar(ventana, 0);
    temporal.AnadirBarraEscala(*this);
}

namespace {

std::string RutaEstadoVista()
{
    return std::string(CarpetaPrograma) + FICHERO_ESTADO_VISTA;
}

template <typename T>
bool Escribir(std::FILE* f, const T& v)
{
    return std::fwrite(&v, sizeof v, 1, f) == 1;
}

template <typename T>
bool Leer(std::FILE* f, T& v)
{
    return std::fread(&v, sizeof v, 1, f) == 1;
}

} // namespace

int VistaDibujo::GuardarEstado() const
{
    ostrel::platform::FileHandle fichero(RutaEstadoVista(), "wb");
    if (!fichero)
        return 0;
    std::FILE* f = fichero.Get();
    const ParametrosVista& p = parametros;
    const bool bien = Escribir(f, p.escalaX) && Escribir(f, p.escalaY) && Escribir(f, p.escala) &&
                      Escribir(f, p.ancho) && Escribir(f, p.alto) && Escribir(f, p.minX) && Escribir(f, p.minY) &&
                      Escribir(f, p.margenVertical) && Escribir(f, p.centroX) && Escribir(f, p.centroY) &&
                      Escribir(f, p.modoPixel) && Escribir(f, p.indicador) && Escribir(f, p.factorVertical);
    return fichero.Close() && bien ? 1 : 0;
}

int VistaDibujo::LeerEstado()
{
    ostrel::platform::FileHandle fichero(RutaEstadoVista(), "rb");
    if (!fichero)
        return 0;
    std::FILE* f = fichero.Get();
    ParametrosVista& p = parametros;
    const bool bien = Leer(f, p.escalaX) && Leer(f, p.escalaY) && Leer(f, p.escala) && Leer(f, p.ancho) &&
                      Leer(f, p.alto) && Leer(f, p.minX) && Leer(f, p.minY) && Leer(f, p.margenVertical) &&
                      Leer(f, p.centroX) && Leer(f, p.centroY) && Leer(f, p.modoPixel) && Leer(f, p.indicador) &&
                      Leer(f, p.factorVertical);
    return bien ? 1 : 0;
}

namespace {

// Copies a block of the bitmap onto the control with the raster operation.
void CopiarBitmap(CBitmap* bitmap, CDC* destino, int x, int y, int ancho, int alto, DWORD rop)
{
    CDC memoria;
    if (!memoria.CreateCompatibleDC(destino))
        return;
    CBitmap* anterior = memoria.SelectObject(bitmap);
    destino->BitBlt(x, y, ancho, alto, &memoria, 0, 0, rop);
    memoria.SelectObject(anterior);
}

// A block of `escala` times the bitmap's size on the control, its corner
// (dx, dy) pixels up and left of the world point, handed to `poner`.
void ColocarBitmap(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control, int dx, int dy, int escala,
                   const std::function<void(CDC*, int, int, int, int)>& poner)
{
    if (bitmap == nullptr || vista == nullptr || control == nullptr)
        return;
    int px, py;
    vista->MundoAPantalla(p.x, p.y, &px, &py);
    BITMAP info;
    bitmap->GetBitmap(&info);
    CClientDC dc(control);
    poner(&dc, px - dx, py - dy, escala * info.bmWidth, escala * info.bmHeight);
}

void DibujarBitmapEn(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control, int dx, int dy)
{
    ColocarBitmap(bitmap, vista, p, control, dx, dy, 2, [bitmap](CDC* dc, int x, int y, int ancho, int alto) {
        CopiarBitmap(bitmap, dc, x, y, ancho, alto, SRCCOPY);
    });
}

// A marker that moves over the control: what lay under it is kept and put
// back before it is drawn at the next place.
struct MarcaMovil {
    CBitmap fondo;
    int ancho = 0, alto = 0;
    bool conPosicion = false;
    POINT posicion{0, 0};

    void Mover(CBitmap* bitmap, CDC* dc, int x, int y, int ancho, int alto)
    {
        if (fondo.GetSafeHandle() == nullptr || ancho != this->ancho || alto != this->alto) {
            fondo.DeleteObject();
            // A colour bitmap: the one made on a fresh memory DC is monochrome.
            fondo.CreateBitmap(ancho, alto, 1, 32, nullptr);
            this->ancho = ancho;
            this->alto = alto;
            conPosicion = false;
        }
        CDC memoria;
        if (!memoria.CreateCompatibleDC(dc))
            return;
        CBitmap* anterior = memoria.SelectObject(&fondo);
        if (conPosicion)
            dc->BitBlt(posicion.x, posicion.y, ancho, alto, &memoria, 0, 0, SRCCOPY);
        memoria.BitBlt(0, 0, ancho, alto, dc, x, y, SRCCOPY);
        memoria.SelectObject(anterior);
        CopiarBitmap(bitmap, dc, x, y, ancho, alto, SRCAND);
        posicion = {x, y};
        conPosicion = true;
    }
};

MarcaMovil& Marca()
{
    static MarcaMovil marca;
    return marca;
}

MarcaMovil& MarcaConFondo()
{
    static MarcaMovil marca;
    return marca;
}

void MoverMarca(MarcaMovil& marca, CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control, int dx,
                int dy, int escala)
{
    ColocarBitmap(bitmap, vista, p, control, dx, dy, escala, [&](CDC* dc, int x, int y, int ancho, int alto) {
        marca.Mover(bitmap, dc, x, y, ancho, alto);
    });
}

} // namespace

void DibujarBitmapCentrado(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control)
{
    DibujarBitmapEn(bitmap, vista, p, control, 9, 9);
}

void DibujarBitmapApuntado(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control)
{
    DibujarBitmapEn(bitmap, vista, p, control, 7, 14);
}

void MoverMarcaBitmap(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control)
{
    MoverMarca(Marca(), bitmap, vista, p, control, 6, 11, 1);
}

void MoverBitmapConFondo(CBitmap* bitmap, VistaDibujo* vista, const Punto3D& p, CWnd* control)
{
    MoverMarca(MarcaConFondo(), bitmap, vista, p, control, 0, 0, 2);
}
