#pragma once
// "Longitudinales": the manager of the project's longitudinal profile.
// Besides choosing, creating and deleting the file it opens its editor and
// its profile view; its status line also gives the first and last chainage.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_LONGITUDINALES = 254;

class COpLonDlg : public COpFicheroDlg {
public:
    explicit COpLonDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    std::string TextoEstado() const override;
    void OnEditar();
    void OnDibujar();

protected:
    DECLARE_MESSAGE_MAP()
};
