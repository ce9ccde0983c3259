#pragma once
// "Crear Bases": how a new base is made, from a point of the points file or
// at a chainage and offset of the alignment; each button opens its creation
// dialog and the page stays open for the next base.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_METODOS_CREAR_BASE = 222;
constexpr int IDC_MCB_PUNTOS = 1271;
constexpr int IDC_MCB_PK_DESPLAZAMIENTO = 1272;
constexpr int IDC_MCB_LATITUD_LONGITUD = 1273;

class CMetodosCrearBaseDlg : public CDialogoZUVEX {
public:
    explicit CMetodosCrearBaseDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnAPartirDePuntos();
    afx_msg void OnPkYDesplazamiento();
    DECLARE_MESSAGE_MAP()
};
