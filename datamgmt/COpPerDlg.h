#pragma once
// "Peraltes": the manager of the project's superelevation file; besides
// choosing, creating and deleting it, it opens the superelevation editor.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_PERALTES = 217;

class COpPerDlg : public COpFicheroDlg {
public:
    explicit COpPerDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnEditar();

protected:
    DECLARE_MESSAGE_MAP()
};
