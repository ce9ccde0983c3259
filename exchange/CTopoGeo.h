#pragma once
// A table of any kind in a list view, with buttons to edit, insert, delete
// and copy rows. The table object does the work of each button; the dialog
// only shows the table again afterwards.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_TOPO_GEO = 352;
constexpr int IDC_TG_LISTA = 1505;
constexpr int IDC_TG_EDITAR = 1502;
constexpr int IDC_TG_INSERTAR = 1503;
constexpr int IDC_TG_ELIMINAR = 1504;
constexpr int IDC_TG_COPIAR = 1506;
constexpr int BMP_TG_EDITAR = 339;
constexpr int BMP_TG_INSERTAR = 329;
constexpr int BMP_TG_ELIMINAR = 331;
constexpr int BMP_TG_COPIAR = 344;

// What the dialog asks of the table it shows. Rows and columns count from 0;
// the operations answer true when they changed the table.
class TablaTopoGeo {
public:
    virtual ~TablaTopoGeo() = default;
    virtual int NumColumnas() = 0;
    virtual const char* TituloColumna(int columna) = 0;
    // The column's share of the list's width.
    virtual double AnchoColumna(int columna) = 0;
    virtual int NumFilas() = 0;
    virtual const char* Celda(int fila, int columna) = 0;
    virtual bool Insertar() = 0;
    virtual bool Editar(int fila) = 0;
    virtual bool Eliminar(int fila) = 0;
    virtual bool Copiar(int fila) = 0;
};

class CTopoGeo : public CDialogoBRENZO {
public:
    // The table stays the caller's.
    CTopoGeo(TablaTopoGeo* tabla, CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    // The title bar's cancel button ends the dialog as accepted.
    void OnCancel() override { CDialogoBRENZO::OnOK(); }

    CString TituloTabla;

    afx_msg void OnEditar();
    afx_msg void OnInsertar();
    afx_msg void OnEliminar();
    afx_msg void OnCopiar();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void EscribirFila(int fila);
    void RefrescarFilas();
    void AjustarColumnas();

    TablaTopoGeo* m_tabla;
    CListCtrl m_lista;
    CBitmapButton m_editar;
    CBitmapButton m_insertar;
    CBitmapButton m_eliminar;
    CBitmapButton m_copiar;
};
