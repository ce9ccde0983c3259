#pragma once
// "Dibujo de Bases": every base of the project's bases file as a red
// triangle with its labels, zoom and pan, the information of the base nearest
// to a touch, the label options and a scale bar in the corner.
#include "app/dialogs/CDialogoZUVEX.h"
#include "common/VistaDibujo.h"
#include "data/FicheroBases.h"
#include "datamgmt/HerramientasVista.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"

constexpr int IDD_DIBUJAR_BASES = 176;
constexpr int IDC_DB_AREA = 1176;
constexpr int IDC_DB_OPCIONES = 1536;

class CDibujarBseDlg : public CDialogoZUVEX {
public:
    explicit CDibujarBseDlg(CWnd* padre = nullptr);
    ~CDibujarBseDlg() override;
    CDibujarBseDlg(const CDibujarBseDlg&) = delete;
    CDibujarBseDlg& operator=(const CDibujarBseDlg&) = delete;

    BOOL OnInitDialog() override;
    void ConstruirDibujo();
    void Dibujar();
    void EjecutarModo();

    int NumBases() const { return m_numBases; }
    const Bse_t& BaseCercana() const { return m_baseCercana; }
    const int* Opciones() const { return m_opciones; }
    int AjustarAlPintar() const { return m_ajustarAlPintar; }
    int Modo() const { return m_herramientas.Modo; }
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
    afx_msg void OnInfo();
    afx_msg void OnOpciones();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    int LeerBases();
    void Boton(int modo, bool actuar);
    void DibujarBarraEscala();

    Bse_t* m_bases = nullptr;
    int m_numBases = 0;
    Bse_t m_baseCercana{};
    int m_opciones[6] = {0, 0, 0, 0, 0, 1};
    int m_ajustarAlPintar = 1;
    // The tool in use, its held points and its rubber figure.
    HerramientasVista m_herramientas;
    VistaDibujo m_vista;
    CBitmapButton m_botones[8];
    CStatic m_panel;
};
