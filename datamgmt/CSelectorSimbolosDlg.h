#pragma once
// The symbol of a point code: a font family chosen from the installed outline
// fonts and one of its characters "A" to "v", picked from a grid of glyphs
// (by stylus or keys: the highlighted glyph) and shown large beside it.
#include <memory>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_SELECTOR_SIMBOLOS = 335;
constexpr int IDC_SS_GLIFOS = 8;
constexpr int IDC_SS_FUENTES = 9;
constexpr int IDC_SS_MUESTRA = 10;

class CSelectorSimbolosDlg : public CDialogoBRENZO {
public:
    explicit CSelectorSimbolosDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void RellenarGlifos(const char* familia);
    void MostrarSimbolo(const char* texto);

    char FuenteSimbolo[256];
    char Simbolo[4];

protected:
    // A tap on a glyph, or the highlight moved to it.
    afx_msg void OnClickGlifos(NMHDR* nm, LRESULT* resultado);
    afx_msg void OnSelchangeFuente();
    DECLARE_MESSAGE_MAP()

private:
    bool EsSinFuente(const char* familia) const;

    CListCtrl glifos;
    CComboBox fuentes;
    CStatic muestra;
    // Each fill and each preview makes a new font; the last ones live here.
    std::unique_ptr<CFont> fuenteGlifos;
    std::unique_ptr<CFont> fuenteMuestra;
};
