#pragma once
// "Dibujo de Bases": every base of the project's bases file as a red
// triangle with its labels, zoom and pan, the information of the base nearest
// to a touch, the label options and a scale bar in the corner.
#include "data/FicheroBases.h"
#include "datamgmt/CDialogoVista.h"

constexpr int IDD_DIBUJAR_BASES = 176;
constexpr int IDC_DB_AREA = 1176;
constexpr int IDC_DB_OPCIONES = 1536;

class CDibujarBseDlg : public CDialogoVista {
public:
    explicit CDibujarBseDlg(CWnd* padre = nullptr);
    ~CDibujarBseDlg() override;
    CDibujarBseDlg(const CDibujarBseDlg&) = delete;
    CDibujarBseDlg& operator=(const CDibujarBseDlg&) = delete;

    BOOL OnInitDialog() override;
    void Dibujar() override;
    void EjecutarModo() override;

    int NumBases() const { return m_numBases; }
    const Bse_t& BaseCercana() const { return m_baseCercana; }
    const int* Opciones() const { return m_opciones; }

protected:
    void ConstruirDibujo() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnOpciones();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    int LeerBases();
    void DibujarBarraEscala();

    Bse_t* m_bases = nullptr;
    int m_numBases = 0;
    Bse_t m_baseCercana{};
    int m_opciones[6] = {0, 0, 0, 0, 0, 1};
    CBitmapButton m_botonOpciones;
};
