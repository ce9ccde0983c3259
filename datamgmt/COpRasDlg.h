#pragma once
// "Rasantes": the manager of the project's vertical alignment. Besides
// choosing, creating and deleting the file it opens its editor, its profile
// view and the elevation at a chainage; a chosen file with records sets the
// configured vertical-curve type to the one it uses.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_RASANTES = 216;

class COpRasDlg : public COpFicheroDlg {
public:
    explicit COpRasDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnEditar();
    void OnDibujar();
    void OnCalcular();

protected:
    void TrasRegistrar(bool creado) override;
    DECLARE_MESSAGE_MAP()
};
