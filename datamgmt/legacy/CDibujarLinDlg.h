#pragma once
// "Dibujo de Líneas": a road template-lines file drawn as its longitudinal
// lines, one colour per code and side, with zoom and pan. The opener sets
// the file's path; a file that cannot be read ends the view with -2000.
#include "datamgmt/CDialogoVista.h"
#include "datamgmt/legacy/DibujoLineas.h"
#include "road/Lineas.h"

constexpr int IDD_DIBUJAR_LINEAS = 387;
constexpr int IDC_DL_AREA = 1625;

class CDibujarLinDlg : public CDialogoVista {
public:
    explicit CDibujarLinDlg(CWnd* padre = nullptr);

    char RutaFichero[256] = {};

    BOOL OnInitDialog() override;

    const VectorOrdenable<double>& PksSecciones() const { return m_pksSecciones; }
    const Vector<vectorLineas_t>& Grupos() const { return m_grupos; }

protected:
    void ConstruirDibujo() override;
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void AgruparLineas();

    Lineas m_lineas;
    VectorOrdenable<double> m_pksSecciones{128};
    Vector<vectorLineas_t> m_grupos{128};
};
