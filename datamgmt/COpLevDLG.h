#pragma once
// "Levantamiento": the manager of the project's field book. Besides
// choosing, creating and deleting it, it opens the field-book listings (the
// set-ups, the point readings of one set-up, the station readings) and a
// drawing of the project's data. A field book chosen, created or deleted
// means the last station set-up is no longer taken as restored.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_LEVANTAMIENTO = 206;

class COpLevDLG : public COpFicheroDlg {
public:
    explicit COpLevDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    std::string TextoEstado() const override;
    void OnEditar();
    void OnPosicionamientos();
    void OnLecturaPuntos();
    void OnLecturaEstaciones();
    void OnDibujar();

protected:
    void TrasRegistrar(bool creado) override;
    void TrasBorrar() override;
    DECLARE_MESSAGE_MAP()
};
