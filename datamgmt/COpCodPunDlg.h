#pragma once
// "Base de Datos de Códigos": the project's codes library edited one
// definition at a time (code, type, layer, colour number and, for point
// codes, the symbol block of the program's "Bloques" folder), with the code
// suffix and the automatic-addition flag of code entry. The library is read
// once when the dialog opens and written whole by OK; Cancel writes nothing.
#include "app/Vector.h"
#include "app/dialogs/CBoton.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/BibliotecaCodigos.h"
#include "data/LecturaEntera.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_OP_COD_PUN = 205;
constexpr int IDC_BDC_ETIQUETA_CODIGO = 1180;
constexpr int IDC_BDC_CODIGO = 1181;
constexpr int IDC_BDC_ETIQUETA_TIPO = 1182;
constexpr int IDC_BDC_TIPO = 1183;
constexpr int IDC_BDC_ETIQUETA_CAPA = 1184;
constexpr int IDC_BDC_CAPA = 1185;
constexpr int IDC_BDC_ETIQUETA_COLOR = 1186;
constexpr int IDC_BDC_COLOR = 1187;
constexpr int IDC_BDC_ELEGIR_COLOR = 1188;
constexpr int IDC_BDC_ELEMENTO = 1189;
constexpr int IDC_BDC_BLOQUE = 1190;
constexpr int IDC_BDC_ANTERIOR = 1191;
constexpr int IDC_BDC_SIGUIENTE = 1192;
constexpr int IDC_BDC_NUEVO = 1193;
constexpr int IDC_BDC_BORRAR = 1194;
constexpr int IDC_BDC_OPCIONES = 1195;
constexpr int IDC_BDC_ETIQUETA_SUFIJO = 1196;
constexpr int IDC_BDC_SUFIJO = 1197;
constexpr int IDC_BDC_ADICIONAR = 1198;
constexpr int IDC_BDC_MUESTRA = 1199;
constexpr int IDC_BDC_CANCELAR = 1200;

class COpCodPunDlg : public CDialogoBRENZO {
public:
    explicit COpCodPunDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The form into Codigos: 1, or 0 after a message when the code is empty
    // or cannot stand in the library file.
    int GuardarCodigoActual();
    // Definition CodigoActual into the form.
    void MostrarCodigoActual();

    Vector<def_codigo_t> Codigos;
    // Whether the library was read whole: only then is it written back.
    LecturaEntera bibliotecaEntera;
    int NuevoCodigo = 0;
    // Always the number of elements of Codigos.
    int NumCodigos = 0;
    int CodigoActual = 0;
    char CarpetaBloques[256];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCodigoAnterior();
    afx_msg void OnCodigoSiguiente();
    afx_msg void OnBorrarCodigo();
    afx_msg void OnNuevoCodigo();
    afx_msg void OnCambioTipo();
    DECLARE_MESSAGE_MAP()

private:
    void Navegar(int paso);
    // The block combo enabled for point codes only, with its label.
    void AjustarBloque(int tipo);

    CMyBitmapButton botonNuevo;
    CMyBitmapButton botonBorrar;
    CComboBox comboTipo;
    CComboBox comboBloque;
    CString TextoColor;
    CString TextoCapa;
    CString TextoCodigo;
    CString TextoElemento;
    CString TextoSufijo;
    int AdicionarCodigos = 0;
};
