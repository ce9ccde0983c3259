#pragma once
// One value of a cross section asked for the road stake-out: an offset
// (mode 1) or the code of a section point (mode 2), typed, or picked on the
// cross-section view that ">>" opens at the dialog's chainage. The caller
// sets caption, label, value, mode, chainage and section set, runs it and,
// after IDOK, reads the value text and, in mode 2, the side.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/Transversal.h"

constexpr int IDD_DESPLAZAMIENTO = 554;
constexpr int IDC_DS_ETIQUETA = 1663;
constexpr int IDC_DS_VALOR = 1664;
constexpr int IDC_DS_SECCION = 1256;

constexpr int MODO_SIN_FIJAR = -1;
constexpr int MODO_DESPLAZAMIENTO = 1;
constexpr int MODO_CODIGO_SECCION = 2;
// The chainage that means none: the drawing cannot be opened.
constexpr double PK_DESPLAZAMIENTO_NINGUNO = 100000000.0;
constexpr int LONGITUD_TEXTO_DESPLAZAMIENTO = 257;

class CDesplamientoDlg : public CDialogoZUVEX {
public:
    explicit CDesplamientoDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    void ElegirEnSeccion();

    char titulo[LONGITUD_TEXTO_DESPLAZAMIENTO] = {};
    char etiqueta[LONGITUD_TEXTO_DESPLAZAMIENTO] = {};
    char valor[LONGITUD_TEXTO_DESPLAZAMIENTO] = {};
    int modo = MODO_SIN_FIJAR;
    // Mode 2, out: 1 right of the axis or on it, 0 left.
    int lado = 1;
    double pk = PK_DESPLAZAMIENTO_NINGUNO;
    Transversal transversales;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CButton botonSeccion;
    CString textoValor;
    CString textoEtiqueta;

    DECLARE_MESSAGE_MAP()
};

// The side of a point picked on the section from its offset text: 1 for an
// offset of zero or more (right, or the axis), 0 for a negative one.
int LadoDesplazamiento(const char* desplazamiento);
