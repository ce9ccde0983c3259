#pragma once
// "Puntos": the manager of the project's points file. Besides choosing,
// creating and deleting the file it opens the points editor, their drawing
// (or the external handheld drawing program) and full listing, copies a base
// into the points file, and translates or rotates chosen points.
#include "datamgmt/COpFicheroDlg.h"

constexpr int IDD_OP_PUNTOS = 218;

class COpPunDlg : public COpFicheroDlg {
public:
    explicit COpPunDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnEditar();
    void OnDibujar();
    void OnListado();
    void OnTomarPuntos();
    void OnTrasladarPuntos();
    void OnGirarPuntos();

protected:
    void TrasRegistrar(bool creado) override;
    DECLARE_MESSAGE_MAP()
};
