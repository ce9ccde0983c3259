#pragma once
// "Componentes": which file the current project uses for each of its main
// data kinds, one row per kind with the file's name and a mark when it has one.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_COMPONENTES = 131;
constexpr int IDC_CMP_ETIQUETA = 1059;
constexpr int IDC_CMP_NOMBRE = 1049;
constexpr int IDC_CMP_LISTA = 1562;
constexpr int IDC_CMP_SELECCIONAR = 1339;
constexpr int IDC_CMP_SUPRIMIR = 1238;
constexpr int IDC_CMP_CERRAR = 1024;

class CProVerDLG : public CDialogoBRENZO {
public:
    explicit CProVerDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    // Rebuilds the rows from the current project file.
    void RellenarLista();
    void AnadirFila(int indice, const char* etiqueta, const char* nombre);

    CString NombreProyecto;
    int FilaSeleccionada = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnClickLista(NMHDR* aviso, LRESULT* resultado);
    void OnSeleccionar();
    void OnSuprimir();
    void OnCerrar() { OnCancel(); }

    CListCtrl lista;

    DECLARE_MESSAGE_MAP()
};
