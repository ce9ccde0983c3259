#pragma once
// "Dibujo de Líneas": a road template-lines file drawn as its longitudinal
// lines, one colour per code and side, with zoom and pan. The opener sets
// the file's path; a file that cannot be read ends the view with -2000.
#include "app/dialogs/CDialogoZUVEX.h"
#include "common/VistaDibujo.h"
#include "datamgmt/HerramientasVista.h"
#include "datamgmt/legacy/DibujoLineas.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"
#include "road/Lineas.h"

constexpr int IDD_DIBUJAR_LINEAS = 387;
constexpr int IDC_DL_AREA = 1625;

class CDibujarLinDlg : public CDialogoZUVEX {
public:
    explicit CDibujarLinDlg(CWnd* padre = nullptr);

    char RutaFichero[256] = {};

    BOOL OnInitDialog() override;
    void Dibujar();
    void EjecutarModo();

    const VectorOrdenable<double>& PksSecciones() const { return m_pksSecciones; }
    const Vector<vectorLineas_t>& Grupos() const { return m_grupos; }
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
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void AgruparLineas();
    void Boton(int modo, bool actuar);

    VistaDibujo m_vista;
    Lineas m_lineas;
    VectorOrdenable<double> m_pksSecciones{128};
    Vector<vectorLineas_t> m_grupos{128};
    HerramientasVista m_herramientas;
    CBitmapButton m_botones[NUM_BOTONES_HERRAMIENTA];
    CStatic m_panel;
};
