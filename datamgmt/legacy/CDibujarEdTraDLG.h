#pragma once
// "Edición Numérica": the points of one cross section in a list (offset,
// elevation, code), with insert, edit and delete, at most 100 points, kept
// sorted. It works on its caller's array, which has room for 100 points.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/Transversal.h"

constexpr int IDD_EDITAR_TRA_NUMERICA = 200;
constexpr int IDC_ET_PK = 1244;
constexpr int IDC_ET_INSERTAR = 1245;
constexpr int IDC_ET_EDITAR = 1246;
constexpr int IDC_ET_BORRAR = 1247;
constexpr int IDC_ET_LISTA = 1250;
constexpr int IDC_ET_CANCELAR = 1812;
constexpr int MAX_PUNTOS_EDICION_TRA = 100;

class CDibujarEdTraDLG : public CDialogoBRENZO {
public:
    explicit CDibujarEdTraDLG(CWnd* padre = nullptr);

    // The section's points (n at least 1: the section's chainage is the
    // first point's); changed in place.
    void FijarPuntos(perfilpk_t* puntos, int n);
    int NumPuntos() const { return m_n; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    void RellenarLista();
    // The highlighted point, however the highlight got there (stylus or keys).
    afx_msg void OnBorrar();
    afx_msg void OnEditar();
    afx_msg void OnInsertar();

    int Modificado = 0;
    int Seleccion = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnClickLista(NMHDR* aviso, LRESULT* resultado);
    afx_msg void OnDblclkLista(NMHDR* aviso, LRESULT* resultado);
    afx_msg void OnCancelar();
    DECLARE_MESSAGE_MAP()

private:
    void OrdenarYRellenar();
    void TomarResaltado();
    void EditarSeleccion();

    perfilpk_t* m_puntos = nullptr;
    int m_n = 0;
    CListCtrl m_lista;
    CString m_textoPk;
};
