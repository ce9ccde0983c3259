#pragma once
// "Resultados": the manager of the project's stake-out results file. Besides
// choosing, creating and deleting the file it opens the results browser and
// writes the results as a new points file.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_RESULTADOS = 378;

// Reads the results file and writes its records as a whole new points file
// named 1, 2, 3 ...; the reader's error, (0,4,18) for a file without records
// or (0,4,19) for a file that cannot be written are shown. 1 when written.
int EscribirPuntosDeResultados(const char* resultados, const char* salida);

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
