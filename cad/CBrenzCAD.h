#pragma once
// The drawing window: a control that a host dialog places on its template as a
// plain static control and subclasses. It shows layers of items in world
// coordinates (metres, X east, Y north) over its background, with zoom, pan,
// previous view and rotation, a moving marker, a north arrow, a grid and a
// scale bar, all drawn off screen and shown in single copies.
//
// A host fills it in this order: bind it to the static (dialog data
// exchange), optionally FijarPosicionVentana / FijarTamanoVentana /
// RecuperarVistaEstatica(1) before subclassing; subclassing initialises it;
// then callbacks and options, layers and items, the menu, and Regenerar
// followed by Redibujar. Pintar shows items added later, Redibujar draws
// everything again.
//
// Threads: hosts fill and redraw the window from worker threads while the
// user-interface thread paints it. Every operation that touches the layers,
// the view or the off-screen images holds the window's lock; what the window
// shows is composed off screen and handed to the user-interface thread,
// which alone touches the control.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "app/dialogs/VentanaMarcadorLectura.h"
#include "cad/CBrujulaCAD.h"
#include "cad/CEscala.h"
#include "cad/CListaCapas.h"
#include "cad/CObjetoMovilCAD.h"
#include "cad/CRejillaCAD.h"
#include "cad/GeometriaCAD.h"
#include "cad/HistorialVistas.h"
#include "cad/ImagenMemoria.h"
#include "cad/InfoElementoCAD.h"
#include "cad/MenuCAD.h"
#include "data/ListaCodigos.h"
#include "platform/Controls.h"

// A scale of this value means that the window has no view yet.
constexpr double ESCALA_NO_FIJADA = -1000000.0;
// Limits of the map scale (the N of 1:N) that zooming respects.
constexpr double ESCALA_MAPA_MINIMA = 0.001;
constexpr double ESCALA_MAPA_MAXIMA = 100000000.0;
// Scale given to an axis of the view without extent.
constexpr double ESCALA_EJE_SIN_EXTENSION = 100000000.0;
constexpr double FACTOR_ZOOM_PASO = 1.5;
// Height of the bottom strip while the status layer is shown, and of the
// progress strip drawn over it (pixels).
constexpr int ALTO_FRANJA_ESTADO = 20;
constexpr int ALTO_PROGRESO = 16;
constexpr int CAPACIDAD_HISTORIAL = 10;
// Above this estimate of the work left a redraw shows its progress (ms).
constexpr unsigned MS_PROGRESO_VISIBLE = 3000;
// A heading that turns the view away from its heading rotation by more than
// this (gon) turns the view with it.
constexpr double GIRO_MINIMO_RUMBO = 10.0;

// Interaction modes.
constexpr int MODO_ZOOM_VENTANA = 3;
constexpr int MODO_DESPLAZAR = 4;
constexpr int MODO_DESIGNAR = 8;
constexpr int MODO_INFORMACION = 9;
constexpr int MODO_LINEA_ELASTICA = 10;
constexpr int MODO_MEDIR = 11;

// What a touch of the window's client area lands on (ZonaEnPunto).
constexpr int ZONA_FUERA = 0;
constexpr int ZONA_MENU = 1;
constexpr int ZONA_DIBUJO = 2;
constexpr int ZONA_FRANJA = 3;

// Bit of the mouse flags that says the left button is down.
constexpr unsigned BOTON_IZQUIERDO_PULSADO = 0x0001;

// Posted to the window for each deferred option pressed (DiferirOpcionMenu).
constexpr UINT WM_OPCION_MENU_DIFERIDA = WM_APP + 42;

class CBrenzCAD;
// What a host runs when a point is designated or a rubber line ends, and
// around measuring: the window and the host's argument (as wide as a
// pointer, since hosts pass their own dialog in it).
using FuncionCAD = void (*)(CBrenzCAD* ventana, std::intptr_t argumento);

// Imports that the exchange subsystem, which sits above the drawing window,
// hands down at start-up: a DXF drawing reporting its progress in a dialog's
// text control and progress bar, a shapefile. 0 when nothing was loaded.
using ImportadorCAD = int (*)(const char* ruta, CBrenzCAD* ventana, CWnd* dialogo, int idTexto,
                              CProgressCtrl* progreso);

// Size in pixels of the information box that shows `texto`: a line per
// text line (empty ones dropped, long ones cut), inside a margin.
void TamanoCuadroInfo(const char* texto, int* ancho, int* alto);

// The routine that filled a window (the project-data loader), run again by
// the vertical factor option after the window's layers were emptied.
class CargadorDatosCAD {
public:
    virtual ~CargadorDatosCAD() = default;
    virtual void CargarDatos() = 0;
};

class CBrenzCAD : public CStatic, public VentanaMarcadorLectura {
public:
    CBrenzCAD();
    ~CBrenzCAD() override;

    // Set-up and drawing pipeline.
    void Inicializar();
    void FijarPosicionVentana(int x, int y);
    void FijarTamanoVentana(int ancho, int alto);
    void TamanoVentana(int* ancho, int* alto) const;
    void PosicionVentana(int* x, int* y) const;
    void TamanoDibujo(int* ancho, int* alto) const;
    double AltoFisico() const { return m_altoFisico; }
    void Regenerar();
    // The visible layers draw in list order, with the raster backgrounds
    // first whatever their place in the list.
    void Redibujar();
    void Pintar();
    // Called by the layers after each item drawn.
    void AvanzarProgreso();
    void DesactivarProgreso() { m_progresoActivo = false; }
    void ActivarProgreso() { m_progresoActivo = true; }
    COLORREF ColorFondo() const { return m_colorFondo; }
    void FijarColorFondo(COLORREF color);
    COLORREF ColorContraste() const { return m_colorContraste; }

    // View, scale and transform.
    double Escala() const { return m_escala; }
    void FijarEscala(double escala) { m_escala = escala; }
    void Ventana(RectanguloEnvolvente* ventana) const { *ventana = m_ventana; }
    const RectanguloEnvolvente& VentanaVista() const { return m_ventana; }
    // The world box that holds the drawing area as the turned map shows it:
    // the view window itself when the map is not turned. Items outside it
    // are not drawn.
    RectanguloEnvolvente VentanaVisible() const;
    // The box a segment is cut to before its ends become window pixels: the
    // visible box with the drawing area's larger side again all round, in
    // world units, or in window pixels for items placed in them.
    RectanguloEnvolvente CajaRecorte(bool enMundo) const;
    void FijarVentana(const RectanguloEnvolvente& ventana) { m_ventana = ventana; }
    void AjustarEscala();
    void AjustarVentana();
    // Drawing-area pixel of a world point (fractions kept) and back.
    void MundoAPantalla(Punto3D* pantalla, const Punto3D& mundo) const;
    void PantallaAMundo(Punto3D* mundo, const Punto3D& pantalla) const;
    bool PuntoEnVista(const Punto3D& punto) const;
    void CentroVentana(Punto3D* centro) const { *centro = m_ventana.Centro(); }
    void PuntoCursor(Punto3D* punto) const { *punto = m_puntoActualMundo; }
    double EscalaMapa() const { return m_escalaGrafica.Escala(); }
    // Point labels are drawn while the map scale is below the label limit.
    bool EtiquetasVisibles() const { return m_escalaGrafica.Escala() < m_escalaMaximaEtiquetas; }
    double EscalaMaximaEtiquetas() const { return m_escalaMaximaEtiquetas; }
    void FijarEscalaMaximaEtiquetas(double escala) { m_escalaMaximaEtiquetas = escala; }
    int TamanoTexto() const { return m_tamanoTexto; }
    void FijarTamanoTexto(int tamano) { m_tamanoTexto = tamano; }
    double Rotacion() const { return m_rotacionFija; }
    void FijarRotacion(double gon);
    double RotacionRumbo() const { return m_rotacionRumbo; }
    void FijarRotacionRumbo(double gon);
    void FijarRotacionAutomatica(int activa);
    int RotacionAutomatica() const { return m_rotacionAutomatica; }
    // Workers read it while the user's touches change it.
    int Modo() const
    {
        Cerrojo cerrojo(m_cerrojo);
        return m_modo;
    }
    void FijarModo(int modo) { m_modo = modo; }
    void FijarModoPorDefecto(int modo) { m_modoPorDefecto = modo; }

    // Pixels at the top of the drawing that the host covers with its own
    // texts: zoom to extents and zoom to markers keep what they frame below.
    void FijarFranjaTextos(int pixeles) { m_franjaTextos = pixeles > 0 ? pixeles : 0; }
    int FranjaTextos() const { return m_franjaTextos; }

    // Zoom and view history.
    void ZoomExtension();
    void AmpliarZoom(double factor);
    void ReducirZoom(double factor);
    void AmpliarZoomPaso() { AmpliarZoom(FACTOR_ZOOM_PASO); }
    void ReducirZoomPaso() { ReducirZoom(FACTOR_ZOOM_PASO); }
    // Zoom to the box of two opposite corners taken along the screen's axes,
    // so that on a turned map it is the box the user sees.
    void ZoomVentana(const Punto3D& p1, const Punto3D& p2);
    // Zoom to two points with their markers whole: the box along the
    // screen's axes with the symbols' margin on every side, fitted along one
    // axis when both points lie on a line across or up the screen. With a
    // radius (m), the box holds at least the circle of it around p1; the box
    // stays below the host's band of texts.
    void ZoomMarcadores(const Punto3D& p1, const Punto3D& p2, double radio = 0.0);
    void ZoomPrevio();

    // Moving marker, north arrow, grid.
    void FijarObjetoMovil(int estilo);
    void OcultarObjetoMovil();
    void MoverObjetoMovil(const Punto3D& punto, double rumbo);
    void FijarDestinoObjetoMovil(const Punto3D& destino);
    void QuitarDestinoObjetoMovil();
    void FijarSeguimiento(bool seguir);
    bool Seguimiento() const { return m_objetoMovil.Seguimiento(); }
    bool ObjetoMovilVisible() const { return m_objetoMovil.Visible(); }
    void MostrarBrujula();
    void OcultarBrujula();
    void FijarSeparacionRejilla(double dx, double dy);
    void SeparacionRejilla(double* dx, double* dy) const { m_rejilla.Espaciado(dx, dy); }
    void MostrarRejilla();
    void OcultarRejilla();
    // The reading (metres, gon) reduced from the last orientation moves the
    // marker, for the base dialogs' MoverMarcadorLectura.
    void MoverMarcadorLectura(double distancia, double horizontal, double cenital) override;
    void OcultarMarcadorLectura() override;

    // Mouse: the forwarders of hosts whose dialog receives the messages
    // (window client coordinates, flags as the window system passes them).
    void ReenviarRatonMovido(UINT flags, int x, int y) { OnMouseMove(flags, CPoint(x, y)); }
    void ReenviarBotonPulsado(UINT flags, int x, int y) { OnLButtonDown(flags, CPoint(x, y)); }
    void ReenviarBotonSoltado(UINT flags, int x, int y) { OnLButtonUp(flags, CPoint(x, y)); }
    int ZonaEnPunto(const CPoint& punto) const;

    // Modes and host callbacks.
    void ConmutarModoDesignar();
    void ConmutarModoInfo();
    void FijarCallbackDesignar(FuncionCAD funcion, std::intptr_t argumento, int ofrecerOpcion);
    void FijarCallbackLineaElastica(FuncionCAD funcion, std::intptr_t argumento);
    void FijarCallbackInicioMedir(FuncionCAD funcion, std::intptr_t argumento);
    void FijarCallbackFinMedir(FuncionCAD funcion, std::intptr_t argumento);
    void PuntoDesignado(double* x, double* y) const;
    // The last rubber line, world coordinates (read by the rubber-line callback).
    const Punto3D& InicioLineaElastica() const { return m_inicioLineaMundo; }
    const Punto3D& FinLineaElastica() const { return m_finLineaMundo; }
    // A line drawn in another window, for a host that reads it from this one.
    void FijarLineaElastica(const Punto3D& inicio, const Punto3D& fin)
    {
        Cerrojo cerrojo(m_cerrojo);
        m_inicioLineaMundo = inicio;
        m_finLineaMundo = fin;
    }

    // Designation and information.
    // The nearest element to the world point on the named layers (all of
    // them when the first name is the catalogue's "all layers"); an empty
    // text and the point itself when none lies within 10 pixels.
    void InfoElementoEnPunto(InfoElementoCAD* info, double x, double y, const Vector<codigo_t>& capas);
    void FijarInfoElemento(const InfoElementoCAD& info);
    // The designated point and its box go: what they showed is gone from
    // the drawing (the next paint shows no box).
    void OlvidarDesignado();
    bool InfoElementoDesignado(InfoElementoCAD* info) const;

    // Measuring: the points measured so far.
    int NumPuntosMedidos() const { return m_puntosMedidos.NumElementos(); }
    Coord_t PuntoMedido(int i) const { return m_puntosMedidos.ElementoConst(i); }

    // On-screen menu.
    void CrearMenuPrincipal();
    int AnadirOpcionMenu(int normal, int pulsado, FuncionMenuCAD funcion, void* propietario,
                         std::intptr_t argumento, int conmutable, int enGrupo);
    void DesactivarMedir() { m_medirDesactivado = true; }
    void MostrarMenu();
    void PulsarOpcionMenu(int bitmapNormal);
    // The main menu option's callback runs once the touch that pressed it
    // has been handled, from the window's message queue (at once in a
    // window without a control): for host actions that open dialogs or
    // pause the host's workers. Every callback runs outside the window's
    // lock.
    void DiferirOpcionMenu(int bitmapNormal);
    void HabilitarOpcionMenu(int bitmapNormal);
    void DeshabilitarOpcionMenu(int bitmapNormal);
    void FijarCallbackOpcionMenu(int bitmapNormal, FuncionMenuCAD funcion, void* propietario,
                                 std::intptr_t argumento);
    MenuCAD& MenuPrincipal() { return m_menuPrincipal; }
    MenuCAD* MenuMedir() { return m_menuMedir.get(); }

    // Menu callbacks (owner: the window).
    static void MenuZoomExtension(void* ventana, std::intptr_t argumento);
    static void MenuZoomVentana(void* ventana, std::intptr_t argumento);
    static void MenuAmpliarZoom(void* ventana, std::intptr_t argumento);
    static void MenuReducirZoom(void* ventana, std::intptr_t argumento);
    static void MenuZoomPrevio(void* ventana, std::intptr_t argumento);
    static void MenuDesplazar(void* ventana, std::intptr_t argumento);
    static void MenuCapas(void* ventana, std::intptr_t argumento);
    static void MenuPropiedades(void* ventana, std::intptr_t argumento);
    static void MenuConmutarSeguimiento(void* ventana, std::intptr_t argumento);
    static void MenuInfo(void* ventana, std::intptr_t argumento);
    static void MenuDesignar(void* ventana, std::intptr_t argumento);
    static void MenuLineaElastica(void* ventana, std::intptr_t argumento);
    // The argument is the CargadorDatosCAD that filled the window.
    static void MenuFactor(void* ventana, std::intptr_t argumento);
    static void MenuMedir(void* ventana, std::intptr_t argumento);
    static void MenuMedirPuntos(void* ventana, std::intptr_t argumento);
    static void MenuBorrarUltimoPunto(void* ventana, std::intptr_t argumento);
    static void MenuCalcularMedicion(void* ventana, std::intptr_t argumento);
    static void MenuTerminarMedicion(void* ventana, std::intptr_t argumento);
    static void MenuMedirZoomExtension(void* ventana, std::intptr_t argumento);
    static void MenuMedirZoomVentana(void* ventana, std::intptr_t argumento);
    static void MenuMedirAmpliarZoom(void* ventana, std::intptr_t argumento);
    static void MenuMedirReducirZoom(void* ventana, std::intptr_t argumento);

    // Imports run into this window through what exchange handed down; each
    // answers the importer's result, 0 while none is set.
    static ImportadorCAD FijarImportadorDXF(ImportadorCAD importador);
    static ImportadorCAD FijarImportadorShape(ImportadorCAD importador);
    int ImportarDXF(const char* ruta, CWnd* dialogo, int idTexto, CProgressCtrl* progreso);
    int ImportarShape(const char* ruta, CWnd* dialogo, int idTexto, CProgressCtrl* progreso);

    // Layers and items; names compare without regard to case.
    void AnadirCapa(const char* nombre);
    // The layer (created when missing) owns the item from now on.
    int AnadirElemento(const char* capa, CItemCAD* item);
    void EliminarCapa(const char* nombre);
    void EliminarCapas();
    void VaciarCapas();
    void VaciarCapa(const char* nombre);
    int NumElementos() const;
    // Appends to `copia` one record per layer with its name and visibility.
    void CopiarCapas(CListaCapas* copia);
    // A host's own set-up of its layers: shown for this window only, never
    // remembered for the next one.
    void FijarVisibilidadCapa(const char* nombre, bool visible);
    // The user's choice in the layers dialog: a layer whose visibility it
    // changes is remembered as the user left it.
    void ElegirVisibilidadCapa(const char* nombre, bool visible);
    void FijarVisibilidadCapaIndice(int indice, bool visible);
    void FijarVisibilidadTodas(bool visible);
    void FijarVisibilidadCapaSinFranja(const char* nombre, bool visible);
    bool CapaEstadoVisible() const;
    void ReiniciarSiCambiaCapaEstado(bool visibleAntes);
    int FijarTamanoCapa(const char* nombre, int valor);
    int FijarGrosorCapa(const char* nombre, int valor);
    int FijarSimboloCapa(const char* nombre, int valor);
    int FijarColorACICapa(const char* nombre, int valor);
    void FijarColorElemento(CItemCAD* item, COLORREF color);
    void FijarColorACIElemento(CItemCAD* item, int indice);
    int NuevoIdPolilinea();
    int NumVertices() const { return m_vertices.NumElementos(); }
    void AnadirVertice(const Coord_t& vertice);
    void Vertice(Coord_t* vertice, int indice) const;
    void RecordarVisibilidadCapas() { m_recordarVisibilidad = true; }
    void NoRecordarVisibilidadCapas() { m_recordarVisibilidad = false; }
    static void OlvidarVisibilidadCapas();
    void GuardarVistaEstatica(int guardar);
    void RecuperarVistaEstatica(int recuperar);
    static void BorrarVistaEstatica(int borrar);
    int FactorVertical() const { return m_factorVertical; }
    void FijarFactorVertical(int factor) { m_factorVertical = factor; }
    // The factor last chosen in any window, offered first by the factor picker.
    static int FactorVerticalProceso();
    static void FijarFactorVerticalProceso(int factor);
    // Read-only view of the layers for the items (visibility by name).
    const CListaCapas& Capas() const { return m_capas; }

    // Drawing services for the items. Pens, brushes and fonts are kept by the
    // window, one per look, for as long as it lives.
    CDC* DCDibujo() { return m_dibujo.DC(); }
    CDC* DCComposicion() { return m_composicion.DC(); }
    CPen* Pluma(int estilo, int grosor, COLORREF color);
    CBrush* Brocha(COLORREF color);
    CFont* Fuente(int altura, int angulo, int peso, bool cursiva, bool subrayado, const char* cara);
    // Copies part of an image to the window at (x, y) (window pixels).
    void CopiarAVentana(int x, int y, int ancho, int alto, CDC* origen, int xOrigen, int yOrigen);
    // What the window shows, for tests and screenshots of a window without a
    // control.
    CDC* DCPantalla() { return m_pantalla.DC(); }
    // Names of the layers the window and its labels look at, read from the
    // catalogue once, when the window is made: painting never looks a text up
    // that a worker's lookup could overwrite.
    const char* NombreCapaEstado() const { return m_nombreCapaEstado; }
    const char* NombreCapaNombres() const { return m_nombreCapaNombres; }
    const char* NombreCapaCotas() const { return m_nombreCapaCotas; }
    const char* NombreCapaCodigos() const { return m_nombreCapaCodigos; }

    // The strip of picture buttons along the top: its height, which the next
    // Regenerar takes from the drawing area (set by the menu's layout), and
    // the menu whose strip every paint shows (none: no strip).
    void FijarAltoMenu(int alto) { m_altoMenu = alto; }
    int AltoMenu() const { return m_altoMenu; }
    MenuCAD* MenuActual() const { return m_menuActual; }

    // The drawing copy and the designated element, for tests and hosts.
    bool HayCopiaDibujo() const { return m_copiaDibujo.Existe(); }
    const InfoElementoCAD& ElementoDesignado() const { return m_designado; }

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnOpcionDiferida(WPARAM, LPARAM);
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    using Cerrojo = std::lock_guard<std::recursive_timed_mutex>;

    // Off-screen images: the drawing and composition buffers, the blank
    // image, the drawing copy, the progress strip.
    void CalcularTamanoFisico();
    void DibujarCapas();
    void CrearBuffersDibujo();
    void LiberarBuffersDibujo();
    void BorrarBuffers();
    void BorrarBufferComposicion();
    void CrearBufferFondo();
    void BorrarBufferFondo();
    void LiberarBufferFondo();
    void CopiarDibujo();
    void LiberarCopiaDibujo();
    void CrearBufferProgreso();
    void LiberarBufferProgreso();
    void IniciarProgreso(int total);

    // View history and the modes the menu's zoom options set.
    void VentanaExtension();
    void GuardarVista();
    void RecuperarVista();
    void ModoZoomVentana();
    void ModoDesplazar();

    // Drags; the points are drawing-area pixels.
    void FijarPuntoInicial(const CPoint& p);
    void FijarPuntoActual(const CPoint& p);
    void IniciarZoomVentana(const CPoint& p);
    void IniciarDesplazamiento(const CPoint& p);
    void IniciarLineaElastica(const CPoint& p);
    void MoverElastico(const CPoint& p);
    void MoverDesplazamiento(const CPoint& p);
    void TerminarZoomVentana(const CPoint& p);
    void TerminarDesplazamiento(const CPoint& p);
    void TerminarLineaElastica(const CPoint& p);
    void AvisarLineaElastica(const CPoint& p);

    // A touch in the designation and information modes, and the box drawn
    // over the drawing copy.
    void Designar(const CPoint& p);
    void InformarEnPunto(const CPoint& p);
    void DibujarCuadroInfo(const char* texto);
    void DibujarFondoCuadroInfo();
    void LiberarCuadroInfo();

    // Measuring, run by the measure menu's options.
    void MedirEnPunto(const CPoint& p);
    bool PuntoMedidoRepetido(double x, double y) const;
    void DibujarMedicion();
    void BorrarUltimoPuntoMedido();
    void CalcularMedicion();
    void BorrarMedicion();
    void IniciarMedicion();
    void TerminarMedicion();

    // The menus the window shows by itself.
    void CrearMenuMedir();
    void MostrarMenuPrincipal();
    void MostrarMenuMedir();
    void FijarMenuActual(MenuCAD* menu) { m_menuActual = menu; }

    // The remembered layer visibility (ListaControlCapas), saved on close
    // and after the layers dialog, applied at set-up and regeneration. A
    // layer the host showed or hid itself keeps what was remembered before:
    // a map that hides the points must not hide them in the next window.
    void GuardarVisibilidadCapas();
    void RestaurarVisibilidadCapas();
    void CambiarVisibilidadCapa(const char* nombre, bool visible, bool deVista);

    bool ContieneElementos() const { return m_capas.NumElementos() > 0; }
    void ActualizarRotacion();
    double AnguloVista() const;
    void AjustarPrimeraVista();
    // A world offset along the turned screen's axes: u across, v up (m).
    void EnEjesPantalla(double dx, double dy, double* u, double* v) const;
    void DejarMargenSimbolos(int margen, int franjaSuperior);
    void EncuadrarEnPantalla(const Punto3D& origen, double uMin, double uMax, double vMin, double vMax, int margen,
                             int franjaSuperior);
    void ZoomCaja(const Punto3D& p1, const Punto3D& p2, double radio, bool conMargen, int franjaSuperior);
    void AcotarEscalaMapa();
    void TerminarZoom(bool deshacer);
    // The paint step of the designation and information modes.
    void MostrarInfo();
    void PantallaAMundo(Punto3D* mundo, const CPoint& p) const;
    void MundoAPixel(CPoint* p, double x, double y) const;
    void ConmutarModoInformacion(int modo);
    // With `puntosPrimero`, a point within the touch radius wins over any
    // other element, however near that one's snap point is.
    void BuscarElementoCercano(InfoElementoCAD* info, const Punto3D& punto, const Vector<int>& orden,
                               bool porDistanciaCapa, bool puntosPrimero = false);
    bool ElementoCercanoEnRadio(InfoElementoCAD* info, const Punto3D& punto, const Vector<int>& orden,
                                bool porDistanciaCapa, bool soloPuntos);
    void VaciarDesignado();
    void PulsarEnMenu(const CPoint& punto, Vector<COpcionMenu>* aEjecutar);
    // Runs what a press left to run; called without the window's lock.
    void EjecutarOpciones(const Vector<COpcionMenu>& opciones);
    CItemCAD* NuevoPuntoMedido(const Coord_t& p, COLORREF color) const;
    // Hands what was copied to the window to the control: at once on the
    // user-interface thread, through a repaint from a worker.
    void MostrarPantalla();
    bool EsCapaEstado(const char* nombre) const;

    mutable std::recursive_timed_mutex m_cerrojo;

    char m_nombreCapaEstado[256] = "";
    char m_nombreCapaNombres[256] = "";
    char m_nombreCapaCotas[256] = "";
    char m_nombreCapaCodigos[256] = "";
    char m_nombreTodasCapas[256] = "";
    char m_nombreCapaMedicion[256] = "";
    char m_prefijoInfo[256] = "";
    char m_formatoPuntoDesignado[256] = "";

    COLORREF m_colorFondo = RGB(255, 255, 255);
    COLORREF m_colorContraste = RGB(0, 0, 0);
    double m_escala = ESCALA_NO_FIJADA;
    RectanguloEnvolvente m_ventana;
    int m_altoFranja = 0;
    Punto3D m_puntoActualMundo;  // of the last pointer move
    int m_modo = MODO_DESPLAZAR;
    int m_modoPorDefecto = MODO_DESPLAZAR;
    int m_franjaTextos = 0;
    ImagenMemoria m_copiaDibujo;
    ImagenMemoria m_progreso;
    // Interaction (drawing-area pixels and their world points).
    CPoint m_puntoInicial{0, 0};
    Punto3D m_puntoInicialMundo;
    CPoint m_puntoActual{0, 0};
    int m_arrastrando = 0;
    // A drag begun in the drawing area, so that a release never ends one
    // that did not start there.
    bool m_pulsacionEnDibujo = false;
    CPoint m_puntoTocado{0, 0};
    Punto3D m_puntoDesignado{COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, 0.0};
    InfoElementoCAD m_designado;
    FuncionCAD m_callbackDesignar = nullptr;
    std::intptr_t m_argumentoDesignar = 0;
    int m_ofrecerDesignar = 0;
    FuncionCAD m_callbackLineaElastica = nullptr;
    std::intptr_t m_argumentoLineaElastica = 0;
    CPoint m_inicioLinea{0, 0};
    CPoint m_finLinea{0, 0};
    Punto3D m_inicioLineaMundo;
    Punto3D m_finLineaMundo;
    Vector<Coord_t> m_puntosMedidos;
    FuncionCAD m_callbackInicioMedir = nullptr;
    std::intptr_t m_argumentoInicioMedir = 0;
    FuncionCAD m_callbackFinMedir = nullptr;
    std::intptr_t m_argumentoFinMedir = 0;
    ImagenMemoria m_cuadroInfo;
    int m_anchoCuadro = 0;
    int m_altoCuadro = 0;
    bool m_brujulaVisibleAntes = false;
    MenuCAD m_menuPrincipal;
    // Deferred options pressed and not yet run, oldest first.
    std::deque<COpcionMenu> m_diferidas;
    std::mutex m_cerrojoDiferidas;
    std::unique_ptr<MenuCAD> m_menuMedir;
    bool m_medirDesactivado = false;
    HistorialVistas m_historial;
    double m_altoFisico = 0.0;
    double m_anchoFisico = 0.0;
    int m_altoVentana = -1;
    int m_anchoVentana = -1;
    int m_altoDibujo = 0;
    int m_anchoDibujo = 0;
    int m_altoMenu = 0;
    Vector<Coord_t> m_vertices;
    int m_siguienteIdPolilinea = 0;
    int m_totalProgreso = 0;
    int m_hechoProgreso = 0;
    int m_siguientePorcentaje = 10;
    CEscala m_escalaGrafica;
    MenuCAD* m_menuActual = nullptr;
    int m_regeneracionPendiente = 1;
    unsigned m_msUltimoDibujoCompleto = 0;
    CRect m_rectCliente{0, 0, 0, 0};
    int m_posicionX = -1;
    int m_posicionY = -1;
    ImagenMemoria m_fondo;
    double m_rotacionRumbo = 0.0;
    int m_rotacionAutomatica = 0;
    double m_rotacionFija = 0.0;
    CBrujulaCAD m_brujula;
    CRejillaCAD m_rejilla;
    CObjetoMovilCAD m_objetoMovil;
    bool m_recordarVisibilidad = true;
    bool m_progresoActivo = true;
    double m_escalaMaximaEtiquetas = 1500.0;
    int m_tamanoTexto = 12;
    CListaCapas m_capas;
    ImagenMemoria m_dibujo;
    ImagenMemoria m_composicion;
    int m_factorVertical = 1;

    // The rotation of the view as the transforms use it.
    double m_cosRotacion = 1.0;
    double m_sinRotacion = 0.0;
    // What the control shows, and the part of it changed since it last
    // reached the control; its own lock lets the user-interface thread show
    // it while a worker draws.
    ImagenMemoria m_pantalla;
    CRect m_sucio{0, 0, 0, 0};
    std::mutex m_cerrojoPantalla;
    bool m_enOnPaint = false;
    // A paint that runs into itself (an item's message box lets the window
    // system paint again while the item draws) only shows what is composed.
    int m_pintando = 0;

    using ClavePluma = std::tuple<int, int, COLORREF>;
    using ClaveFuente = std::tuple<int, int, int, bool, bool, std::string>;
    std::map<ClavePluma, std::unique_ptr<CPen>> m_plumas;
    std::map<COLORREF, std::unique_ptr<CBrush>> m_brochas;
    std::map<ClaveFuente, std::unique_ptr<CFont>> m_fuentes;
};
