#pragma once
// "Dibujo de Superficie": a triangulated surface drawn as its edges, with zoom
// and pan, the elevation under a touch and a quick profile between two
// touches. The surface is read from its file when the view is made; a file
// that cannot be read gives an empty view.
#include "app/dialogs/CDialogoZUVEX.h"
#include "calc/Superficie.h"
#include "common/VistaDibujo.h"
#include "datamgmt/HerramientasVista.h"
#include "datamgmt/legacy/DibujoSuperficie.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_DIBUJAR_SUPERFICIE = 369;
constexpr int IDC_DS_AREA = 1176;
constexpr int IDC_DS_COTA = 1535;
constexpr int IDC_DS_PERFIL = 1536;
constexpr int IDC_DS_TEXTO_COTA = 1610;

class CDibujarSuperficieDLG : public CDialogoZUVEX {
public:
    explicit CDibujarSuperficieDLG(const char* rutaSuperficie);

    BOOL OnInitDialog() override;
    void Dibujar();
    void EjecutarModo();

    const CString& TextoCota() const { return m_textoCota; }
    int AjustarAlPintar() const { return m_herramientas.AjustarAlPintar; }
    int Modo() const { return m_herramientas.Modo; }
    int PrimerPuntoFijado() const { return m_herramientas.PrimerPuntoFijado; }
    Superficie& SuperficieLeida() { return m_superficie; }
    const AristasSuperficie& Aristas() const { return m_aristas; }
    VistaDibujo& Vista() { return m_vista; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnAcercar();
    afx_msg void OnAlejar();
    afx_msg void OnVentana();
    afx_msg void OnExtension();
    afx_msg void OnAnterior();
    afx_msg void OnDesplazar();
    afx_msg void OnCota();
    afx_msg void OnPerfil();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void Boton(int modo, bool actuar);
    void PerfilRapido();

    VistaDibujo m_vista;
    HerramientasVista m_herramientas;
    CBitmapButton m_botones[8];
    CString m_textoCota;
    Superficie m_superficie;
    AristasSuperficie m_aristas;
    CStatic m_panel;
};
