#pragma once
// "Dibujo de Puntos": the points of the project on a light view, with zoom
// and pan, the information of a point, the coded lines, and a graphic pick
// for the point input (the caller hands the points and its target over).
#include "app/Vector.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"
#include "datamgmt/CDialogoVista.h"
#include "datamgmt/DibujoPuntos.h"
#include "platform/Controls.h"

constexpr int IDD_DIBUJAR_PUNTOS = 342;
constexpr int IDC_DP_AREA = 1176;
constexpr int IDC_DP_OPCIONES = 1536;

class CDibujarPuntosDlg : public CDialogoVista {
public:
    // The stake-out results read for the staked marks.
    const Vector<PuntoRes_t>& ResultadosLeidos() const { return m_resultados; }
    explicit CDibujarPuntosDlg(CWnd* padre = nullptr);
    ~CDibujarPuntosDlg() override;

    // The caller's points (it keeps them), their count and the target.
    void EstablecerOpciones(Pun_t* puntos, int n, Pun_t objetivo);
    int Elegido() const { return m_elegido; }
    const Pun_t& PuntoElegido() const { return m_puntoElegido; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The points with the paint's marks, fitted while AjustarAlPintar is
    // set, and the scale bar.
    void Dibujar() override;
    // The tools, the information being the point's pop-up or, for the
    // caller's points, the pick; the scale bar drawn again after each.
    void EjecutarModo() override;

protected:
    // The points with the larger marks that a zoom window or pan starts from.
    void ConstruirDibujo() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnOpciones();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void AnadirEscena(ModoEscena modo);
    // The information tool at the point picked; 1 when it closed the view.
    int Informar();
    void DibujarBarra();
    EscenaPuntos Escena() const;
    void LiberarPuntos();

    Pun_t* m_puntos = nullptr;
    int m_numPuntos = 0;
    int m_puntosDelLlamador = 0;
    Pun_t m_objetivo{};
    Vector<PuntoRes_t> m_resultados{128};
    int m_elegido = 0;
    int m_opciones[6] = {0, 0, 0, 0, 1, 1};
    Pun_t m_puntoElegido{};
    Vector<Polilinea> m_lineas{128};
    Vector<def_codigo_t> m_biblioteca{128};
    int m_numCodigos = 0;
    // The missing library is said once per opening, not at every paint.
    int m_avisadaBiblioteca = 0;
    CBitmapButton m_botonOpciones;
};

// The point view with the point input's points and target: 1 with the name
// of the point picked and confirmed (256 characters), 0 otherwise.
int ElegirEnDibujoPuntos(Pun_t* puntos, int n, Pun_t actual, char* nombreElegido);
