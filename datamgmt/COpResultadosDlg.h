#pragma once
// "Resultados": the manager of the project's stake-out results file. Besides
// choosing, creating and deleting the file it opens the results browser and
// writes the results as a new points file.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_RESULTADOS = 378;

class COpResultadosDlg : public COpFicheroDlg {
public:
    explicit COpResultadosDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnEditar();
    // The project's results as points named 1, 2, 3 ... in a points file the
    // user names; the file is not made the project's. 1 when written.
    int OnConvertirAPuntos();

protected:
    void TrasRegistrar(bool creado) override;
    void OnAPuntos() { OnConvertirAPuntos(); }
    DECLARE_MESSAGE_MAP()
};
