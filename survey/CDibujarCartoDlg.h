#pragma once
// "Cartografía": a map of the current project on a light view: the drawing
// of the project's cartography layer by layer, the points with their labels,
// the bases, the lines the points' codes describe, and the alignment with
// its chainage ticks. Every kind of data is a pseudo-layer of the drawing's
// layer list, switched on and off in the same layer dialog. Tools: zoom,
// window, extents, pan, previous view, query, distance, layers, a walk along
// the alignment and a jump to a point; an opener may use the view to pick a
// vertex, or to measure points or bases through a data-collection dialog.
#include <string>

#include "app/Vector.h"
#include "app/dialogs/CDialogoConEstado.h"
#include "common/Polilinea.h"
#include "common/VistaDibujo.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroBases.h"
#include "data/FicheroEje.h"
#include "data/FicheroPuntos.h"
#include "data/ListaCartografia.h"
#include "datamgmt/HerramientasVista.h"
#include "datamgmt/MapaCartografia.h"
#include "exchange/Cartografia.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "road/TablaEje.h"

class CLeaLeerPtDlg;
class CLeaLeerEstDlg;

constexpr int IDD_DIBUJAR_CARTO = 425;
constexpr int IDC_DC_AREA = 1176;
constexpr int IDC_DC_INFO = 1267;
constexpr int IDC_DC_TEXTO = 1710;
constexpr int IDC_DC_CAPAS = 1536;
constexpr int IDC_DC_RECORRER = 1537;
constexpr int IDC_DC_DISTANCIA = 1539;
constexpr int IDC_DC_IR_PUNTO = 1540;
constexpr int IDC_DC_MEDIR = 1476;
constexpr int NUM_BOTONES_CARTO = 11;

// The map's own tool beside those of HerramientasVista: the distance
// between two taps.
constexpr int MODO_CARTO_DISTANCIA = 8;

enum PropositoCarto {
    PROPOSITO_CARTO_MAPA = 0,
    PROPOSITO_CARTO_ELEGIR = 1,
    PROPOSITO_CARTO_MEDIR_PUNTOS = 2,
    PROPOSITO_CARTO_MEDIR_BASES = 3,
    PROPOSITO_CARTO_MAPA_MEDIR = 4,
    PROPOSITO_CARTO_MEDIR_PUNTOS_SIN_BOTON = 5,
};

// Pause between two records of the walk along the alignment.
constexpr DWORD MS_PAUSA_RECORRIDO = 500;

class CDibujarCartoDlg : public CDialogoConEstado {
public:
    explicit CDibujarCartoDlg(CWnd* padre = nullptr);
    ~CDibujarCartoDlg() override;

    // Before the view runs: for purpose 2 `dialogo` is the point readings to
    // drive, for purpose 3 the station readings.
    void FijarProposito(int proposito, CDialog* dialogo);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void DibujarTodo();
    void Regenerar();
    // The polyline record `ElementoElegido` as a listing file (see
    // EscribirListadoPolilinea); 0 for no such record or a file not written.
    int ExportarPolilinea(const char* ruta);

    void DibujarPuntos();
    void DibujarPunto(const Pun_t& punto);
    void DibujarBases();
    void DibujarBase(const Bse_t& base);
    void DibujarEje();
    void ConstruirLineasCodigo();
    void DibujarLineasCodigo();
    void PintarEscala();
    int EstadoCapa(const char* nombre, int* color = nullptr) const;

    void EjecutarHerramienta();
    void Enganchar(const Punto3D& w);
    void MedirDistancia();
    void DibujarMarca(POINT previo, int x, int y);

    Vector<def_codigo_t> Codigos{128};
    int NumCodigos = 0;
    ::Cartografia Cartografia;
    Vector<Polilinea> LineasCodigo{128};
    Vector<Pun_t> Puntos{128};
    Vector<Bse_t> Bases{128};
    Vector<Eje_t> TablaEje{128};
    MuestrasEje Muestras;
    Vector<transver_t> Marcas{128};
    Vector<ficheroimg_t> Imagenes{128};
    VistaDibujo Vista;
    int Proposito = PROPOSITO_CARTO_MAPA;
    int ElementoElegido = -1;
    char CapaElegida[256] = "";
    Punto3D PuntoPulsado;
    int AjustarExtension = 1;
    int PintarAlRepintar = 1;
    std::string TextoInfo;

    // The tools: window and pan by a drag with no rubber figure, the
    // others at a tap or at two.
    HerramientasVista Herramientas;
    int Modo() const { return Herramientas.Modo; }
    POINT LineaDistancia[2] = {{0, 0}, {0, 0}};
    int HayLineaDistancia = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    // The buttons that choose a tool; the previous-view button measures in
    // a measuring view.
    afx_msg void OnHerramienta(UINT id);
    afx_msg void OnCapas();
    afx_msg void OnRecorrerEje();
    afx_msg void OnIrAPunto();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LeerDatosProyecto();
    void CargarCapas();
    void CargarBotones();
    CBitmapButton& BotonPorId(int id);
    void MedirDesdeMapa();
    // The pointer in the map, as a world point.
    Punto3D PuntoEnArea(CPoint punto) const;
    bool Midiendo() const;
    bool EstadoActivo() const;
    void Pausar();
    void Reanudar();
    void DibujarMarcasEje();
    void RefrescarTextos();
    void RestaurarVentana();
    void FijarTexto(const std::string& texto);

    bool m_sinBotonMedir = false;
    CLeaLeerPtDlg* m_lecturaPuntos = nullptr;
    CLeaLeerEstDlg* m_lecturaBases = nullptr;
    CBitmapButton m_botones[NUM_BOTONES_HERRAMIENTA];
    CBitmapButton m_botonesPropios[NUM_BOTONES_CARTO - NUM_BOTONES_HERRAMIENTA];
    CStatic m_area;
    CFont m_fuenteTexto;
};

// The view of the current project from the older menu: a plain map.
void VerMapaCartografia(void* ventana, int valor);
