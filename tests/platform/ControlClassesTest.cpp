// GetDlgItem answers a control no object is bound to as an object of the
// control's own class, so that the casts dialogs make of it are valid: for
// controls built from a template and for controls made at run time.
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "SampleDialog.h"
#include "platform/testing/ScriptedDialogs.h"

using ostrel::testing::DialogDriver;
using ostrel::testing::ScriptedDialogs;

namespace {

struct ClaseControl {
    int id;
    // std::type_info cannot be copied, so the table keeps the std::type_index made from it.
    std::type_index clase;
    const char* etiqueta;
};

void ComprobarClases(const CWnd& dlg, const std::vector<ClaseControl>& casos)
{
    for (const ClaseControl& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        CWnd* control = dlg.GetDlgItem(caso.id);
        // Ends only this helper, not the test that called it, and keeps typeid below from being
        // applied to a null pointer.
        ASSERT_NE(control, nullptr);
        // The object's class at run time must match exactly: a CBitmapButton does not pass for a
        // CButton here, although it derives from it.
        EXPECT_EQ(std::type_index(typeid(*control)), caso.clase);
        EXPECT_EQ(dlg.GetDlgItem(caso.id), control) << "the same object on every call";
    }
}

} // namespace

TEST(ControlClasses, TemplateControlsAreObjectsOfTheirClass)
{
    ScriptedDialogs dialogs;
    // A plain CDialog has no control members of its own, so no control of the template is bound to
    // an object.
    CDialog muestra(IDD_MUESTRA);
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        ComprobarClases(muestra, {
            {IDC_NOMBRE, typeid(CEdit), "edit"},
            {IDC_SOLO_LECTURA, typeid(CEdit), "read-only edit"},
            {IDC_PRISMA, typeid(CButton), "radio button"},
            {IDC_REGISTRAR, typeid(CButton), "check box"},
            {IDC_MODELO, typeid(CComboBox), "drop-down list"},
            {IDC_CODIGO, typeid(CComboBox), "editable combo box"},
            {IDC_LISTA, typeid(CListBox), "list box"},
            {IDC_PUNTOS, typeid(CListCtrl), "list view"},
            {IDC_PROGRESO, typeid(CProgressCtrl), "progress bar"},
            {IDC_LOGO, typeid(CStatic), "picture"},
            {IDC_ESTADO, typeid(CStatic), "static text"},
            {IDC_FLECHA, typeid(CBitmapButton), "bitmap button"},
            {IDC_MAS, typeid(CButton), "push button"},
            {IDOK, typeid(CButton), "default push button"},
        });
        auto* edit = dynamic_cast<CEdit*>(muestra.GetDlgItem(IDC_NOMBRE));
        ASSERT_NE(edit, nullptr);
        // The text goes in through the object and is read back through the driver, which shows
        // that the object is attached to the real control and not merely of the right class.
        edit->ReplaceSel("B7");
        EXPECT_EQ(d.Text(IDC_NOMBRE), "B7") << "the object drives its control";
        d.End(IDCANCEL);
    });
    muestra.DoModal();

    CDialog detalle(IDD_DETALLE);
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        ComprobarClases(detalle, {
            {IDC_ARBOL, typeid(CTreeCtrl), "tree view"},
            {IDC_DIBUJO, typeid(CWnd), "custom window"},
        });
        d.End(IDCANCEL);
    });
    detalle.DoModal();
}

// Controls made by class name through an object that then lets them go.
TEST(ControlClasses, ControlsMadeAtRunTimeAreObjectsOfTheirClass)
{
    struct Creado {
        const char* clase;
        DWORD estilo;
        std::type_index esperada;
    };
    // The style takes part in the choice: the same class name BUTTON gives a CButton with
    // BS_AUTOCHECKBOX and a CBitmapButton with BS_OWNERDRAW. Dibujo, which no control class stands
    // for, gives a plain CWnd.
    const std::vector<Creado> creados = {
        {"EDIT", WS_BORDER, typeid(CEdit)},
        {"BUTTON", BS_AUTOCHECKBOX, typeid(CButton)},
        {"BUTTON", BS_OWNERDRAW, typeid(CBitmapButton)},
        {"STATIC", SS_LEFT, typeid(CStatic)},
        {"COMBOBOX", CBS_DROPDOWNLIST, typeid(CComboBox)},
        {"LISTBOX", 0, typeid(CListBox)},
        {"SysListView32", LVS_REPORT, typeid(CListCtrl)},
        {"msctls_progress32", 0, typeid(CProgressCtrl)},
        {"Dibujo", 0, typeid(CWnd)},
    };
    ScriptedDialogs dialogs;
    CDialog detalle(IDD_DETALLE);
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        std::vector<ClaseControl> casos;
        int id = 3100;
        for (const Creado& c : creados) {
            CWnd creador;
            ASSERT_TRUE(creador.Create(c.clase, "", WS_CHILD | WS_VISIBLE | c.estilo, CRect(0, 0, 40, 12), &detalle,
                                       static_cast<UINT>(id)));
            // Detaches the window from creador, whose destructor at the end of this pass would
            // otherwise destroy it, and leaves the control with no object bound to it.
            creador.UnsubclassWindow();
            // Numbers the controls 3100 to 3108; the increment comes after Create has used the
            // value.
            casos.push_back({id++, c.esperada, c.clase});
        }
        ComprobarClases(detalle, casos);
        d.End(IDCANCEL);
    });
    detalle.DoModal();
}
