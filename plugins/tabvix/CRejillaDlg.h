#pragma once
// The grid: a modal table of the listing's records. The highlighted row is
// the current one, however the highlight moved (stylus, keys, search): its
// cell shows in the edit line below the table (a drop-down for columns with
// entries), which a tap on a cell gives the cursor. "Aplicar" or Enter stores
// the text, into every selected row where the column allows it; leaving the
// cell or closing the grid stores it too, and Up, Down, Page Up and Page Down
// in the edit line move the highlight. Rows are added, deleted and searched
// with the buttons above; "Deshacer" undoes the last step. Deleted rows go to
// the listing when the grid closes, or before the listing's own actions. The
// grid closes only when each row has the cells its file needs to read it back,
// and, where the listing saves at OK, once the save is done or the user
// chooses to leave without it.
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
    // The record of the highlighted row; -1 when none.
    int RegistroActual() const { return registroActual; }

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
    afx_msg LRESULT OnGuardarRecordado(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void PrepararColumnas();
    // Each column as wide as its title and the texts it shows: no value is
    // cut (the list scrolls sideways when they do not all fit). Only when the
    // grid opens: a column that widened between two taps of a row being typed
    // would move the next tap to another column. A double tap on a column's
    // edge in the titles fits that column again.
    void AjustarColumnas();
    void PrepararBotones();
    // The edit line's text, as typing over the cell it shows expects.
    void MostrarEnLinea(const std::string& valor);
    // Makes a cell the current one and selects its row alone.
    void ElegirCelda(int registro, int columna);
    // Makes a cell the current one, the list's selection as it is.
    void FijarCelda(int registro, int columna);
    void MostrarCelda();
    bool LineaEditable() const;
    void FocoEnLinea();
    bool FocoEnLineaActual() const;
    std::string TextoEditado() const;
    // Stores a text typed for a cell (in the other selected rows too when
    // asked and the column allows it); false when refused, the user told why.
    bool Guardar(int registro, int columna, std::string valor, bool enSeleccion);
    // What the edit line holds and the current cell does not: stored now
    // (false when refused, the cursor back in the line), or remembered to be
    // stored once the highlight has moved on (a stylus press is still being
    // handled).
    bool GuardarEdicion();
    void RecordarEdicion();
    bool GuardarRecordado();
    void MoverDesdeLinea(UINT tecla);
    // Rows whose cells the listing's file needs are empty: the user removes
    // them or goes back to complete them. True when the grid may go on.
    bool FilasCompletas();
    // The listing's save at OK, where it handed one over; false (the grid
    // stays as it is) when the file could not be written.
    bool GuardarEnListado();
    int RegistroDeElemento(int elemento) const;
    int ElementoDeRegistro(int registro) const;
    void SeleccionarRegistro(int registro);
    void InformarFilaActual(int registro);
    // The row of list item `elemento` chosen, as a double tap chooses it.
    void ElegirFilaLista(int elemento);
    std::string TextoLista(int registro, int columna) const;
    std::vector<int> RegistrosSeleccionados() const;
    // Deleted rows go to the listing now (the undo steps with them); answers
    // the current record's new number, -1 when none.
    int ConfirmarBorrados();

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
    // A cell's text typed and left, stored once the move is handled.
    struct Recordado {
        int registro = -1;
        int columna = 0;
        std::string texto;
    } recordado;
};

} // namespace tabvix
