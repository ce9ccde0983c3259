// The generic table dialog over a small table of stations: what it shows,
// and that each button hands its rows to the table and shows the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "exchange/CTopoGeo.h"
#include "platform/Controls.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/instrument/BotonesTitulo.h"

namespace {

using ostrel::testing::DialogDriver;

// Drives the generic table dialog with a table held in memory. A click makes the dialog call the
// matching method here with a selected row, then read the cells again to refresh its list. The
// test compares both ends: the text in the list control, and the rows logged in editadas and
// eliminadas. The script runs inside DoModal, so it is registered first and has to close the
// dialog itself.
class TablaEstaciones : public TablaTopoGeo {
public:
    int NumColumnas() override { return 3; }
    const char* TituloColumna(int c) override { return c == 0 ? "Estación" : c == 1 ? "X" : "Y"; }
    // The widths are fractions that add up to 1: 0.4 + 0.3 + 0.3.
    double AnchoColumna(int c) override { return c == 0 ? 0.4 : 0.3; }
    int NumFilas() override { return static_cast<int>(filas.size()); }
    // The pointer leads into filas, so it holds only until that cell changes or rows are added or
    // removed.
    const char* Celda(int f, int c) override { return filas[f][c].c_str(); }
    bool Insertar() override
    {
        // The name comes from the count before the row is added: with three rows the new one is
        // "E4".
        filas.push_back({"E" + std::to_string(filas.size() + 1), "0.000", "0.000"});
        return true;
    }
    bool Editar(int f) override
    {
        editadas.push_back(f);
        filas[f][1] = "999.000";
        return true;
    }
    bool Eliminar(int f) override
    {
        eliminadas.push_back(f);
        // Later rows move up by one, so row numbers taken before a deletion no longer fit after
        // it.
        filas.erase(filas.begin() + f);
        return true;
    }
    bool Copiar(int f) override
    {
        // push_back accepts an element of the same vector, even when the vector has to grow to
        // hold the copy.
        filas.push_back(filas[f]);
        return true;
    }

    std::vector<std::vector<std::string>> filas = {
        {"E1", "452010.125", "4478036.250"}, {"E2", "452046.000", "4478036.500"}, {"E3", "452046.750", "4478056.000"}};
    std::vector<int> editadas;
    std::vector<int> eliminadas;
};

// Reads the list control and not the table, so the checks see what the dialog has really
// refreshed.
std::vector<std::string> Columna(DialogDriver& d, int columna)
{
    auto* lista = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_TG_LISTA));
    std::vector<std::string> textos;
    for (int i = 0; i < lista->GetItemCount(); i++)
        textos.push_back(lista->GetItemText(i, columna).GetString());
    return textos;
}

// Clears the whole selection before setting the new one, so an empty list means no row selected.
// The mask limits the change to the selected state of the row.
void Elegir(DialogDriver& d, std::initializer_list<int> filas)
{
    auto* lista = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_TG_LISTA));
    for (int i = 0; i < lista->GetItemCount(); i++)
        lista->SetItemState(i, 0, LVIS_SELECTED);
    for (int f : filas)
        lista->SetItemState(f, LVIS_SELECTED, LVIS_SELECTED);
}

TEST(CTopoGeoTest, EachButtonLetsTheTableWorkAndShowsTheResult)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    ostrel::testing::ScriptedDialogs dialogos;
    TablaEstaciones tabla;
    CTopoGeo dlg(&tabla);
    dlg.TituloTabla = "Estaciones";
    dialogos.Expect(IDD_TOPO_GEO, [&](DialogDriver& d) {
        EXPECT_STREQ(dlg.Titulo(), "Estaciones");
        EXPECT_EQ(Columna(d, 0), (std::vector<std::string>{"E1", "E2", "E3"}));
        EXPECT_EQ(Columna(d, 2)[1], "4478036.500");
        d.SaveScreen("tabla_generica", 2);

        // Editing takes all the selected rows, in ascending order, unlike deletion further down.
        Elegir(d, {0, 2});
        d.Click(IDC_TG_EDITAR);
        EXPECT_EQ(tabla.editadas, (std::vector<int>{0, 2}));
        EXPECT_EQ(Columna(d, 1), (std::vector<std::string>{"999.000", "452046.000", "999.000"}));

        d.Click(IDC_TG_INSERTAR);
        EXPECT_EQ(Columna(d, 0), (std::vector<std::string>{"E1", "E2", "E3", "E4"}));

        Elegir(d, {});
        d.Click(IDC_TG_ELIMINAR);
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(1, 8, 157));
        // Several rows selected: only the last goes, after asking.
        Elegir(d, {0, 2});
        // The answer is queued before the click because the question is asked, and answered, while
        // Click runs.
        cuadros.answers.push_back(IDNO);
        d.Click(IDC_TG_ELIMINAR);
        EXPECT_TRUE(tabla.eliminadas.empty());
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(1, 8, 158));
        EXPECT_EQ(cuadros.DefaultAnswer(cuadros.shown.size() - 1), IDNO) << "Return keeps the row";
        cuadros.answers.push_back(IDYES);
        // The refusal left rows 0 and 2 selected, so this click asks about row 2 again, now "E3",
        // without a new selection.
        d.Click(IDC_TG_ELIMINAR);
        EXPECT_EQ(tabla.eliminadas, (std::vector<int>{2}));
        EXPECT_EQ(Columna(d, 0), (std::vector<std::string>{"E1", "E2", "E4"}));

        Elegir(d, {1});
        d.Click(IDC_TG_COPIAR);
        EXPECT_EQ(Columna(d, 0), (std::vector<std::string>{"E1", "E2", "E4", "E2"}));

        // A table that shrinks by itself keeps its old rows on show.
        tabla.filas.resize(1);
        // Insertar raises the single remaining row to two, still fewer than the four on show.
        d.Click(IDC_TG_INSERTAR);
        EXPECT_EQ(Columna(d, 0), (std::vector<std::string>{"E1", "E2", "E4", "E2"}));
        // Without this the modal loop would not end and DoModal would not return.
        ostrel::testing::CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK) << "the cancel button accepts";
}

} // namespace
