#pragma once
// The layers of a drawing window with their visibility: a row per layer that
// a tap or Space on the highlighted row switches, and buttons that hide or
// show them all. The dialog works on
// its own copy of the layers (names and visibility, no items); the caller
// reads it from the window before and writes it back after.
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CListaCapas.h"
#include "platform/Controls.h"

class CBrenzCAD;

constexpr int IDD_CAPAS_CAD = 462;
constexpr int IDC_CAPAS_LISTA = 1722;
constexpr int IDC_CAPAS_OCULTAS = 1519;
constexpr int IDC_CAPAS_VISIBLES = 1520;
// Column titles are cut to this many characters.
constexpr int LONGITUD_TITULO_COLUMNA_CAPAS = 12;

class CBrenzcadCapasDlg : public CDialogoBRENZO {
public:
    explicit CBrenzcadCapasDlg(CWnd* padre = nullptr);
    ~CBrenzcadCapasDlg() override = default;

    // Copies the window's layers; without any, an error box and false.
    bool LeerCapas(CBrenzCAD* ventana);
    // Sets each layer's visibility in the window, in the copy's order, as
    // the user's choice.
    void EscribirCapas(CBrenzCAD* ventana);
    const CListaCapas& Capas() const { return m_capas; }
    // The tap on row `fila`: switches that layer; a row past the layers does nothing.
    void ConmutarFila(int fila);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnTodasOcultas();
    void OnTodasVisibles();
    void OnClickLista(NMHDR* nm, LRESULT* resultado);
    DECLARE_MESSAGE_MAP()

private:
    void RellenarLista();
    // The row's state text after its layer switched; the list keeps its place.
    void MostrarEstadoFila(int fila);

    CListaCapas m_capas;
    CListCtrl m_lista;
};
