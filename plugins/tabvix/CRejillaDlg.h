#pragma once
// The grid: a modal table of the listing's records. A tap on a cell puts it
// in the edit line below the table (a drop-down for columns with entries);
// "Aplicar" or Enter stores it, into every selected row where the column
// allows it. Rows are added, deleted and searched with the buttons above;
// "Deshacer" undoes the last step. Deleted rows go to the listing when the
// grid closes.
#include <vector>

#include "platform/Afx.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "plugins/tabvix/EstadoTabvix.h"

namespace tabvix {

class CRejillaDlg : public CDialog {
public:
    explicit CRejillaDlg(EstadoTabvix& estado);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // A callback of the listing changed this record's cells, or deleted rows.
    void RefrescarRegistro(int registro);
    void RefrescarLista();

protected:
    afx_msg void OnAnadir();
    afx_msg void OnBorrar();
    afx_msg void OnDeshacer();
    afx_msg void OnBuscar();
    afx_msg void OnBotonExtra();
    afx_msg void OnAplicar();
    afx_msg void OnMenuTitulo();
    afx_msg void OnClickLista(NMHDR* nm, LRESULT* resultado);
    afx_msg void OnDobleClickLista(NMHDR* nm, LRESULT* resultado);
    afx_msg void OnCambioLista(NMHDR* nm, LRESULT* resultado);
    DECLARE_MESSAGE_MAP()

private:
    void PrepararColumnas();
    // Each column as wide as its title and the texts it shows: no value is
    // cut (the list scrolls sideways when they do not all fit).
    void AjustarColumnas();
    void PrepararBotones();
    void ElegirCelda(int registro, int columna);
    int RegistroDeElemento(int elemento) const;
    int ElementoDeRegistro(int registro) const;
    void SeleccionarRegistro(int registro);
    void InformarFilaActual(int registro);
    std::string TextoLista(int registro, int columna) const;
    std::vector<int> RegistrosSeleccionados() const;
    void ConfirmarBorrados();

    EstadoTabvix& estado;
    CListCtrl lista;
    // The record shown on each row of the list.
    std::vector<int> registrosLista;
    CEdit texto;
    CComboBox opciones;
    CBitmap imagenAceptar;
    CBitmap imagenMenu;
    int registroActual = -1;
    int columnaActual = 0;
    int filaInformada = -2;
};

} // namespace tabvix
