#pragma once
// The base of the program's modal dialogs: its own painted title bar, grid
// of picture buttons and status strip, pop-up menus, keyboard navigation of
// the painted buttons, the instrument status line refreshed by a worker, and
// OK and Cancel that wait for that worker before the dialog ends.
#include <atomic>
#include <thread>
#include <memory>
#include <string>

#include "app/Vector.h"
#include "app/dialogs/CBoton.h"
#include "app/dialogs/LineaEstado.h"
#include "platform/Dialog.h"

constexpr int IdBotonAceptar = -10000;
constexpr int IdBotonCancelar = -10001;
constexpr int IdBotonTitulo = -10002;
constexpr int IdIconoBateria = -30001;

constexpr int AltoBarraTitulo = 21;
constexpr int NumMenusPopup = 25;
constexpr int PrimerComandoMenu = 10000;
constexpr UINT IdTemporizadorEstado = 35000;

// Title-bar bitmaps: normal, pressed, highlighted.
constexpr int BmpAceptar[3] = {534, 583, 586};
constexpr int BmpCancelar[3] = {588, 581, 584};
constexpr int BmpTitulo[3] = {587, 582, 585};

// The kinds of a pop-up menu's entry (AnadirOpcionMenu): a command, a
// separator, the start of a sub-menu, a title, the end of a sub-menu.
enum TipoOpcionMenu { OPCION_ORDEN = 0, OPCION_SEPARADOR = 1, OPCION_SUBMENU = 2, OPCION_TITULO = 3,
                      OPCION_FIN_SUBMENU = 4 };

class CDialogoBRENZO : public CDialog {
public:
    explicit CDialogoBRENZO(UINT plantilla, CWnd* padre = nullptr);
    ~CDialogoBRENZO() override;

    // Theme file.
    static void LeerEstilo(const char* carpeta);
    static int EscribirEstiloPorDefecto(const char* ruta);

    void FijarPantallaCompleta(int activar) { m_pantallaCompleta = activar ? 1 : 0; }
    BOOL OnInitDialog() override;

    // Title bar.
    void FijarTitulo(const char* texto);
    int AnadirBotonAceptar();
    int AnadirBotonCancelar();
    int AnadirBotonTitulo(FuncionBoton funcion, void* contexto, int valor);
    void ActualizarTitulo();
    BOOL TieneBarraTitulo() const { return m_mostrarTitulo; }
    const char* Titulo() const { return m_titulo; }

    // Grid.
    int AnadirBoton(int normal, int pulsado, int resaltado, FuncionBoton funcion, void* contexto, int valor);
    int AnadirBotonTexto(int normal, int pulsado, int resaltado, const char* texto, int tamanoFuente, int izquierda,
                         int arriba, int derecha, int abajo, FuncionBoton funcion, void* contexto, int valor);

    // Status strip; positions relative to the strip's top-left corner.
    int AnadirBotonEstado(int x, int y, int normal, int pulsado, int resaltado, FuncionBoton funcion,
                          void* contexto, int valor);
    int AnadirIconoEstado(int id, int x, int y, int bitmap, FuncionBoton funcion, void* contexto, int valor);
    int AnadirTextoEstado(int x, int y, const char* texto, int tamanoFuente, int ancho, int alto,
                          FuncionBoton funcion, void* contexto, int valor);
    int AnadirTextoEstadoId(int id, int x, int y, const char* texto, int tamanoFuente, int ancho, int alto,
                            FuncionBoton funcion, void* contexto, int valor);
    int AnadirIconoTextoEstado(int id, int x, int y, int bitmap, const char* texto, int tamanoFuente, int izquierda,
                               int arriba, int derecha, int abajo, FuncionBoton funcion, void* contexto, int valor);
    void CambiarIconoEstado(int id, int bitmap);
    void CambiarTextoEstado(int id, const char* texto);
    void CambiarIconoTextoEstado(int id, int bitmap, const char* texto);
    void FijarAltoBarraEstado(int pixeles);
    void FijarIntervaloBarraEstado(int ms);
    void FijarMarcoBarraEstado(int activar) { m_marcoEstado = activar ? 1 : 0; }
    void FijarFuncionesBarraEstado(FuncionBoton inicio, void* contextoInicio, int valorInicio, FuncionBoton refresco1,
                                   void* contexto1, int valor1, FuncionBoton refresco2, void* contexto2, int valor2);
    void IniciarTemporizadorEstado();
    void DetenerTemporizadorEstado();
    void SuspenderBarraEstado() { m_refrescoEstado = 0; }
    void ReanudarBarraEstado() { m_refrescoEstado = 1; }
    BOOL BarraEstadoActiva() const { return m_refrescoEstado; }

    // Any element.
    void CambiarBitmapsBoton(int normal, int pulsado, int resaltado, int id);
    void RedibujarBoton(int id);
    void PonerFuenteControl(int idControl);

    // Menus and keyboard.
    void IniciarMenu();
    void AnadirOpcionMenu(int tipo, const char* texto, FuncionBoton funcion, void* contexto, int valor);
    void MostrarMenu();
    void ActivarNavegacionTeclado(int activar) { m_navegacionTeclado = activar ? 1 : 0; }
    static void ActivarTecladoPantalla(int activar);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    // Instrument status line.
    void ActivarEstadoEquipo(int idControl);
    void ActivarEstadoEquipoDiferencia(int idControl);
    void InicializarEstado();
    void FijarObjetivo(double direccion, double distancia);
    void FijarFuncionLectura(FuncionLectura funcion, void* contexto);
    void PausarLecturaEstado();
    void ReanudarLecturaEstado();
    void IniciarTracking();
    void DetenerTracking();
    void AnularAvisoSonoro();
    void FijarDireccionAviso(double direccion);

    // For the status workers and tests.
    bool HiloEstadoTerminado() const { return m_linea->hiloTerminado.load() != 0; }
    bool LecturaPausada() const { return m_linea->pausado.load() != 0; }
    std::shared_ptr<EstadoLinea> Linea() const { return m_linea; }
    int NumElementos() const { return m_elementos.NumElementos(); }
    const CBoton& Elemento(int i) const { return m_elementos[i]; }
    int AltoBarraEstado() const { return m_altoBarraEstado; }
    CPoint UltimoPuntoActivado() const { return m_ultimoPunto; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnFocoInicial(WPARAM, LPARAM);
    void Pintar(CDC* dc);
    // A dialog opens with the focus in its first field that takes typed
    // text, or, without one, on the focus sink, so that no button takes
    // Return by chance. A dialog whose keys belong elsewhere (a list, a
    // button, a later field) names that control here, after the base
    // dialog's initialisation.
    void EnfocarAlAbrir(int idControl);

    // Status line state, shared with the workers that may outlive the dialog.
    std::shared_ptr<EstadoLinea> m_linea;

    DECLARE_MESSAGE_MAP()

private:
    void InicializarMiembros();
    void AjustarVentana();
    void PrepararImagenes();
    void PrepararBarraTitulo();
    void DibujarTextoTitulo(CDC* dc);
    void PrepararRejilla();
    void PrepararBarraEstado();
    void RefrescarBarraEstado();
    int AnadirElemento(const CBoton& boton, int tipo);
    CDC* ImagenDeTipo(int tipo);
    int BuscarEstado(int id);
    void CopiarImagenes();

    void ConstruirMenu(int& indice, int* pila, int& alto);
    void EjecutarOpcionMenu(UINT comando);
    // Runs element i's action, remembered as the one running.
    void EjecutarElemento(int i);
    int BotonResaltado();
    int PrimerNavegable();
    void DibujarElemento(int i, int estado);
    void SiguienteBoton();
    void PulsarBotonResaltado();
    void Mover(UINT tecla);
    void PulsarEnPunto(CPoint punto);
    void SoltarEnPunto(CPoint punto);
    void Cerrar(int resultado);

    void ArrancarEstado();
    void ActivarEstado(int idControl, int diferencia);

    int m_ultimaTecla = 0;
    unsigned char m_navegacionTeclado = 0;
    int m_intervaloEstado = 1000;
    int m_altoCliente = 0;
    int m_anchoCliente = 0;
    unsigned char m_pantallaCompleta = 1;
    unsigned char m_mostrarTitulo = 0;
    unsigned char m_mostrarRejilla = 0;
    unsigned char m_mostrarEstado = 0;
    char m_titulo[65] = {};
    // The text the title bar shows: the title, or the window's caption when
    // no title was set (a caption set later is painted at the next paint).
    std::string m_textoBarra;
    Vector<CBoton> m_elementos{128};
    // Off-screen images of the title bar, grid and status strip.
    CDC m_dcTitulo, m_dcRejilla, m_dcEstado;
    CBitmap m_bmpTitulo, m_bmpRejilla, m_bmpEstado;
    bool m_hayTitulo = false, m_hayRejilla = false, m_hayEstado = false;
    int m_altoRejilla = 0;
    CPoint m_ultimoPunto{0, 0};
    // The element whose action runs now (-1: none): a menu it shows drops
    // from it.
    int m_elementoActivo = -1;
    Vector<COpcionPopup> m_opciones{128};
    CColorMenu* m_menus[NumMenusPopup] = {};
    int m_numMenus = 0;
    int m_siguienteComando = PrimerComandoMenu;
    int m_tragarClic = 0;
    CButton m_sumideroFoco;
    int m_altoBarraEstado = 0;
    FuncionBoton m_refresco1 = nullptr;
    void* m_contextoRefresco1 = nullptr;
    int m_valorRefresco1 = 0;
    FuncionBoton m_refresco2 = nullptr;
    void* m_contextoRefresco2 = nullptr;
    int m_valorRefresco2 = 0;
    UINT_PTR m_temporizadorEstado = 0;
    CFont m_fuenteGrande;
    unsigned char m_marcoEstado = 0;
    unsigned char m_refrescoEstado = 0;
};

// The on-screen keyboard switch shared by every dialog.
extern unsigned char TecladoPantallaActivo;
