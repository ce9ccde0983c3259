#pragma once
// "Edicion de Levantamiento": the records of a field book walked one at a
// time on the file itself. The shown record is written back before every
// move when it was changed, and a record can be deleted after a question.
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroLevantamiento.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_EDITAR_LEV = 202;
constexpr int IDC_EL_TIPO = 1354;
constexpr int IDC_EL_ETIQUETA_TIPO = 1353;
constexpr int IDC_EL_NOMBRE = 1355;
constexpr int IDC_EL_HZ = 1356;
constexpr int IDC_EL_V = 1357;
constexpr int IDC_EL_DISTANCIA = 1358;
constexpr int IDC_EL_ALTURA = 1080;
constexpr int IDC_EL_CODIGO = 1120;
constexpr int IDC_EL_ETIQUETA_NOMBRE = 1359;
constexpr int IDC_EL_ETIQUETA_HZ = 1360;
constexpr int IDC_EL_ETIQUETA_V = 1361;
constexpr int IDC_EL_ETIQUETA_DISTANCIA = 1362;
constexpr int IDC_EL_ETIQUETA_ALTURA = 1363;
constexpr int IDC_EL_ETIQUETA_CODIGO = 1364;
constexpr int IDC_EL_ANTERIOR = 1041;
constexpr int IDC_EL_SIGUIENTE = 1042;
constexpr int IDC_EL_BORRAR = 1019;
constexpr int IDC_EL_ULTIMO = 1043;
constexpr int IDC_EL_PRIMERO = 1044;
constexpr int IDC_EL_BUSCAR = 1020;
constexpr int IDC_EL_CANCELAR = 1024;

class CEditarLevDlg : public CDialogoBRENZO {
public:
    explicit CEditarLevDlg(CWnd* padre = nullptr);

    void FijarRegistroInicial(int indice) { RegistroActual = indice; }
    INT_PTR DoModal() override { return CDialogoBRENZO::DoModal(); }

    BOOL OnInitDialog() override;
    void OnOK() override;

    int RegistroActual = 0;
    char RutaFichero[260];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSiguiente();
    afx_msg void OnAnterior();
    afx_msg void OnUltimo();
    afx_msg void OnPrimero();
    afx_msg void OnBuscar();
    afx_msg void OnBorrar();
    afx_msg void OnCancelar();
    DECLARE_MESSAGE_MAP()

private:
    void ActualizarBotones();
    void MostrarRegistro();
    int GuardarRegistro();
    // The number typed into an edit: the shown record's own value while the
    // text is the one shown, so that a record left alone is never rewritten
    // with the rounding of its display unit. A text refused leaves the cursor
    // in its edit.
    int ValorEditado(const CString& texto, int campo, double guardado, bool angulo, double& valor);
    void Mover(int registro);

    CString tipo, nombre, hz, v, distancia, altura, codigo;
    CString etiquetas[6];
    std::string mostrados[4];
    // The record as shown, or as this editor last wrote it.
    Lev_t mostrado{};
    CBitmapButton botonBorrar, botonBuscar;
};
