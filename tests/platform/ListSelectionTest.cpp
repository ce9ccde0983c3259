// Every change of a list's selection, by a tap or by a key, reaches the
// dialog with the new selection already in place: the list box, the list
// view in report form and the drop-down list of a combo box. A key that
// moves the highlight of a report view highlights where it lands, also the
// row that focus alone made current.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/Internal.h"
#include "platform/testing/ScriptedDialogs.h"

using namespace ostrel::platform;
using namespace ostrel::testing;

namespace {

constexpr int IDD_LISTAS = 9040;
constexpr int IDC_LS_LISTA = 100;
constexpr int IDC_LS_FILAS = 101;
constexpr int IDC_LS_TIPOS = 102;
constexpr int IDC_LS_CLAVE = 103;

OSTREL_DIALOG_TEMPLATE(9040) = {
    IDD_LISTAS, 200, 150, "Listas", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Edit, IDC_LS_CLAVE, "", 4, 4, 60, 12, WS_BORDER | WS_TABSTOP},
        {Ctl::ListBox, IDC_LS_LISTA, "", 4, 20, 60, 80, WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
        {Ctl::ListView, IDC_LS_FILAS, "", 70, 20, 120, 80, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP},
        {Ctl::ComboBox, IDC_LS_TIPOS, "", 70, 110, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
    }};

// What each list's notification found selected, in the order they came.
class CListasDlg : public CDialog {
public:
    CListasDlg() : CDialog(IDD_LISTAS) {}
    CListBox lista;
    CListCtrl filas;
    CComboBox tipos;
    std::vector<int> enLista, enFilas, enTipos;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const char* pk : {"0.000", "120.000", "280.000", "400.000"})
            lista.AddString(pk);
        filas.InsertColumn(0, "Pk", LVCFMT_LEFT, 80);
        for (const char* pk : {"0.000", "120.000", "280.000"})
            filas.InsertItem(filas.GetItemCount(), pk);
        for (const char* tipo : {"Recta", "Curva", "Clotoide"})
            tipos.AddString(tipo);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_LS_LISTA, lista);
        DDX_Control(dx, IDC_LS_FILAS, filas);
        DDX_Control(dx, IDC_LS_TIPOS, tipos);
    }

protected:
    afx_msg void OnCambioLista() { enLista.push_back(lista.GetCurSel()); }
    afx_msg void OnCambioFilas(NMHDR* nm, LRESULT* resultado)
    {
        const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
        *resultado = 0;
        // Focus alone made the row current: nothing is highlighted.
        if (!(n->uNewState & LVIS_SELECTED))
            return;
        // The row the notification names is the one the view holds selected.
        EXPECT_EQ(filas.GetNextItem(-1, LVNI_SELECTED), n->iItem);
        enFilas.push_back(filas.GetNextItem(-1, LVNI_SELECTED));
    }
    afx_msg void OnCambioTipos() { enTipos.push_back(tipos.GetCurSel()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListasDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_LS_LISTA, OnCambioLista)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LS_FILAS, OnCambioFilas)
    ON_CBN_SELCHANGE(IDC_LS_TIPOS, OnCambioTipos)
END_MESSAGE_MAP()

// A tap on a row of a list: the press and the release the window system sends.
void Tocar(QAbstractItemView* vista, int fila)
{
    ASSERT_NE(vista, nullptr);
    const QPointF en = vista->visualRect(vista->model()->index(fila, 0)).center();
    const QPointF pantalla = vista->viewport()->mapToGlobal(en);
    QMouseEvent pulsa(QEvent::MouseButtonPress, en, pantalla, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista->viewport(), &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, en, pantalla, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vista->viewport(), &suelta);
}

void Tecla(QWidget* w, Qt::Key tecla)
{
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

void Tocar(CDialog& dlg, int id, int fila)
{
    Tocar(qobject_cast<QAbstractItemView*>(WidgetOf(dlg.GetDlgItem(id))), fila);
}

TEST(ListSelection, EveryChangeIsHeardWithTheNewSelection)
{
    ScriptedDialogs dialogos;
    CListasDlg dlg;
    dialogos.Expect(IDD_LISTAS, [&](DialogDriver& d) {
        QWidget* lista = WidgetOf(&dlg.lista);
        QWidget* filas = WidgetOf(&dlg.filas);
        auto* tipos = qobject_cast<QComboBox*>(WidgetOf(&dlg.tipos));
        // Into the list box by the keyboard: a row becomes current and none
        // is selected; nothing changed.
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(lista, &entra);
        Tocar(dlg, IDC_LS_LISTA, 2);
        Tecla(lista, Qt::Key_Down);
        Tecla(lista, Qt::Key_Up);
        Tocar(dlg, IDC_LS_LISTA, 0);
        Tocar(dlg, IDC_LS_FILAS, 1);
        Tecla(filas, Qt::Key_Down);
        Tocar(dlg, IDC_LS_FILAS, 0);
        Tecla(tipos, Qt::Key_Down);
        Tecla(tipos, Qt::Key_Down);
        // A pick from the dropped list.
        tipos->showPopup();
        Tocar(tipos->view(), 0);
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.enLista, (std::vector<int>{2, 3, 2, 0}));
    EXPECT_EQ(dlg.enFilas, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(dlg.enTipos, (std::vector<int>{0, 1, 0}));
}

// Focus makes a report view's first row current without highlighting it;
// Home then highlights that row, as the window system's list view does, and
// the dialog hears of it (a dialog acts on the highlighted row).
TEST(ListSelection, AMoveKeyHighlightsTheRowFocusMadeCurrent)
{
    ScriptedDialogs dialogos;
    CListasDlg dlg;
    std::vector<int> resaltadas;
    dialogos.Expect(IDD_LISTAS, [&](DialogDriver& d) {
        QWidget* filas = WidgetOf(&dlg.filas);
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(filas, &entra);
        resaltadas.push_back(dlg.filas.GetNextItem(-1, LVNI_SELECTED));
        for (Qt::Key tecla : {Qt::Key_Home, Qt::Key_End, Qt::Key_End, Qt::Key_Up, Qt::Key_Home}) {
            Tecla(filas, tecla);
            resaltadas.push_back(dlg.filas.GetNextItem(-1, LVNI_SELECTED));
        }
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(resaltadas, (std::vector<int>{-1, 0, 2, 2, 1, 0}));
    EXPECT_EQ(dlg.enFilas, (std::vector<int>{0, 2, 1, 0}));
}

// Tab in a dropped list chooses the entry highlighted, closes the list and
// takes the focus where Tab takes it from the closed list (Shift+Tab back),
// as the window system's list does; the dialog hears of the choice. Escape
// still closes it choosing nothing.
TEST(ListSelection, TabInADroppedListChoosesTheEntryAndGoesOn)
{
    struct Caso {
        const char* que;
        Qt::Key tecla;
        int elegido;  // what the list holds after the key
        std::vector<int> oidos;
    } casos[] = {
        {"Tab", Qt::Key_Tab, 2, {2}},
        {"Shift+Tab", Qt::Key_Backtab, 2, {2}},
        {"Escape", Qt::Key_Escape, 0, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        ScriptedDialogs dialogos;
        CListasDlg dlg;
        dialogos.Expect(IDD_LISTAS, [&](DialogDriver& d) {
            auto* tipos = qobject_cast<QComboBox*>(WidgetOf(&dlg.tipos));
            QWidget* ventana = tipos->window();
            // Where the key takes the focus from the closed list.
            tipos->setFocus(Qt::TabFocusReason);
            Tecla(tipos, caso.tecla);
            QWidget* destino = ventana->focusWidget();
            dlg.tipos.SetCurSel(0);
            tipos->setFocus(Qt::TabFocusReason);
            tipos->showPopup();
            // "Clotoide" highlighted by the keys.
            Tecla(tipos->view(), Qt::Key_Down);
            Tecla(tipos->view(), Qt::Key_Down);
            EXPECT_EQ(tipos->view()->currentIndex().row(), 2);
            Tecla(tipos->view(), caso.tecla);
            EXPECT_FALSE(dlg.tipos.GetDroppedState());
            EXPECT_EQ(dlg.tipos.GetCurSel(), caso.elegido);
            if (caso.tecla != Qt::Key_Escape) {
                EXPECT_NE(destino, tipos);
                EXPECT_EQ(ventana->focusWidget(), destino);
            }
            d.End(IDOK);
        });
        dlg.DoModal();
        EXPECT_EQ(dlg.enTipos, caso.oidos);
    }
}

} // namespace
