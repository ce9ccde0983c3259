#pragma once
// "Bases": the manager of the project's bases file. Besides choosing,
// creating and deleting the file it opens the bases editor, their drawing
// and full listing, and takes a new base with the instrument. A cancelled
// choice keeps the current file.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_BASES = 214;

class COpBseDlg : public COpFicheroDlg {
public:
    explicit COpBseDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    void OnEditar();
    void OnDibujar();
    void OnListado();
    void OnTomarBase();
    void OnCrearBase();

protected:
    DECLARE_MESSAGE_MAP()
};
