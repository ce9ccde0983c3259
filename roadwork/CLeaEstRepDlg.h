#pragma once
// "Estación": asks whether a station goes in as a new one, replaces the
// one there, or nothing happens. Every button ends the dialog with OK; the
// caller reads the choice afterwards.
#include "platform/Dialog.h"

constexpr int IDD_LEA_EST_REP = 302;
constexpr int IDC_LER_INSERTAR = 1640;
constexpr int IDC_LER_REEMPLAZAR = 3;
constexpr int IDC_LER_CANCELAR = 1641;

constexpr int ELECCION_INSERTAR = 0;
constexpr int ELECCION_REEMPLAZAR = 1;
constexpr int ELECCION_CANCELAR = 2;

class CLeaEstRepDlg : public CDialog {
public:
    explicit CLeaEstRepDlg(CWnd* padre = nullptr) : CDialog(IDD_LEA_EST_REP, padre) {}

    void OnCancel() override { Elegir(ELECCION_CANCELAR); }

    int Eleccion = ELECCION_CANCELAR;

protected:
    void OnInsertar() { Elegir(ELECCION_INSERTAR); }
    void OnReemplazar() { Elegir(ELECCION_REEMPLAZAR); }
    void OnCancelar() { Elegir(ELECCION_CANCELAR); }
    void Elegir(int eleccion);
    DECLARE_MESSAGE_MAP()
};
