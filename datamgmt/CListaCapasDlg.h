#pragma once
// "Lista de Capas": the layers of the cartography view, its drawing's own
// and the pseudo-layers of the project's data, each row showing whether the
// layer is visible; a tap on a row switches it, two buttons hide or show
// them all. The dialog works on its own copy of the list.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "exchange/Cartografia.h"
#include "platform/Controls.h"

constexpr int IDD_LISTA_CAPAS = 424;
constexpr int IDC_LCA_LISTA = 1722;
constexpr int IDC_LC_OCULTAS = 1469;
constexpr int IDC_LC_VISIBLES = 1257;

class CListaCapasDlg : public CDialogoBRENZO {
public:
    explicit CListaCapasDlg(CWnd* padre = nullptr);
    ~CListaCapasDlg() override = default;

    // Appends a copy of every layer.
    void CargarCapas(const Vector<CapaCartografia>& capas);
    // Empties `capas` and appends the dialog's layers as edited.
    void ObtenerCapas(Vector<CapaCartografia>& capas) const;
    // The tap on row `fila`: switches that layer; a row past the layers does nothing.
    void ConmutarFila(int fila);
    void FijarTodas(int visible);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnTodasOcultas();
    void OnTodasVisibles();
    void OnClickLista(NMHDR* nm, LRESULT* resultado);
    DECLARE_MESSAGE_MAP()

private:
    void RellenarLista();

    Vector<CapaCartografia> m_capas{128};
    CListCtrl m_lista;
};
