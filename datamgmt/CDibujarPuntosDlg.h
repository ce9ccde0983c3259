#pragma once
// "Dibujo de Puntos": the points of the project on a light view, with zoom
// and pan, the information of a point, the coded lines, and a graphic pick
// for the point input (the caller hands the points and its target over).
#include "app/Vector.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "common/VistaDibujo.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"
#include "datamgmt/DibujoPuntos.h"
#include "platform/Controls.h"

constexpr int IDD_DIBUJAR_PUNTOS = 342;
constexpr int IDC_DP_AREA = 1176;
constexpr int IDC_DP_ACERCAR = 1530;
constexpr int IDC_DP_ALEJAR = 1531;
constexpr int IDC_DP_VENTANA = 1532;
constexpr int IDC_DP_EXTENSION = 1533;
constexpr int IDC_DP_ANTERIOR = 1534;
constexpr int IDC_DP_INFO = 1535;
constexpr int IDC_DP_OPCIONES = 1536;
constexpr int IDC_DP_DESPLAZAR = 1538;

enum HerramientaPuntos {
    HERRAMIENTA_ACERCAR = 0,
    HERRAMIENTA_ALEJAR = 1,
    HERRAMIENTA_VENTANA = 2,
    HERRAMIENTA_EXTENSION = 3,
    HERRAMIENTA_ANTERIOR = 4,
    HERRAMIENTA_DESPLAZAR = 5,
    HERRAMIENTA_INFO = 6,
};

class CDibujarPuntosDlg : public CDialogoZUVEX {
public:
    // The stake-out results read for the staked marks.
    const Vector<PuntoRes_t>& ResultadosLeidos() const { return m_resultados; }
    explicit CDibujarPuntosDlg(CWnd* padre = nullptr);
    ~CDibujarPuntosDlg() override;

    // The caller's points (it keeps them), their count and the target.
    void EstablecerOpciones(Pun_t* puntos, int n, Pun_t objetivo);
    int Elegido() const { return m_elegido; }
    const Pun_t& PuntoElegido() const { return m_puntoElegido; }
    VistaDibujo& Vista() { return m_vista; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void DibujarPuntos();
    void PrepararObjetos();
    void EjecutarHerramienta();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnAcercar();
    afx_msg void OnAlejar();
    afx_msg void OnVentana();
    afx_msg void OnExtension();
    afx_msg void OnAnterior();
    afx_msg void OnDesplazar();
    afx_msg void OnInfo();
    afx_msg void OnOpciones();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void Boton(int herramienta, bool ejecutar);
    void DibujarBarra();
    EscenaPuntos Escena() const;
    // The pointer in the drawing area, as a world point.
    Punto3D PuntoEnArea(CPoint punto) const;
    void LiberarPuntos();

    Pun_t* m_puntos = nullptr;
    int m_numPuntos = 0;
    Punto3D m_goma1, m_goma2;
    int m_gomaVentana = 0;
    int m_gomaDesplazar = 0;
    int m_puntosDelLlamador = 0;
    Pun_t m_objetivo{};
    Vector<PuntoRes_t> m_resultados{128};
    int m_elegido = 0;
    VistaDibujo m_vista;
    int m_opciones[6] = {0, 0, 0, 0, 1, 1};
    int m_ajustarAlPintar = 1;
    int m_herramienta = HERRAMIENTA_EXTENSION;
    Punto3D m_esquina1;
    int m_arrastrando = 0;
    Punto3D m_esquina2;
    Pun_t m_puntoElegido{};
    Vector<Polilinea> m_lineas{128};
    Vector<def_codigo_t> m_biblioteca{128};
    int m_numCodigos = 0;
    // The missing library is said once per opening, not at every paint.
    int m_avisadaBiblioteca = 0;
    CBitmapButton m_botones[8];
    CStatic m_area;
};

// The point view with the point input's points and target: 1 with the name
// of the point picked and confirmed (256 characters), 0 otherwise.
int ElegirEnDibujoPuntos(Pun_t* puntos, int n, Pun_t actual, char* nombreElegido);
