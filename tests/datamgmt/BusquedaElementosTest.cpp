// The element search: the rows of a file in record order, the key checked by
// kind, found and not found.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/CBusquedaElemDLG.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::DialogDriver;

namespace {

struct Busqueda : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;

    int Abrir(int tipo, const std::string& ruta, ostrel::testing::DialogScript guion)
    {
        CBusquedaElemDLG dialogo;
        dialogo.TipoFichero = tipo;
        std::snprintf(dialogo.RutaFichero, sizeof dialogo.RutaFichero, "%s", ruta.c_str());
        dialogos.Expect(IDD_BUSQUEDA_ELEMENTOS, std::move(guion));
        const int resultado = static_cast<int>(dialogo.DoModal());
        encontrado = dialogo.Encontrado;
        return resultado;
    }
    int encontrado = -1;
};

TEST_F(Busqueda, PointsListedAndSearchedByNumber)
{
    const std::string ruta = Fichero("obra.pun", "10 1 1 1 A\n7 2 2 2 B\n12 3 3 3 C\n7 4 4 4 D\n");
    EXPECT_EQ(Abrir(4, ruta, [](DialogDriver& d) {
                  EXPECT_EQ(d.Items(IDC_BE_LISTA), (std::vector<std::string>{"10", "7", "12", "7"}));
                  EXPECT_FALSE(d.Visible(IDC_BE_ETIQUETA));
                  // OK with no row chosen does nothing.
                  ostrel::testing::AceptarTitulo(d);
                  d.SetText(IDC_BE_CLAVE, "B7");
                  d.Click(IDC_BE_BUSCAR);
                  d.SetText(IDC_BE_CLAVE, "99");
                  d.Click(IDC_BE_BUSCAR);
                  d.SaveScreen("busqueda_elementos");
                  d.SetText(IDC_BE_CLAVE, "7");
                  d.Click(IDC_BE_BUSCAR);
              }),
              -1000);
    EXPECT_EQ(encontrado, 3);  // the last point of that name
    ASSERT_EQ(cuadros.Texts().size(), 2u);
    EXPECT_EQ(cuadros.Texts()[1], LeeMensaje(0, 3, 2));
}

// A double click on a row ends the search at once with that row, whatever
// row was chosen before; nothing else is said.
TEST_F(Busqueda, ARowPickedByDoubleClick)
{
    const std::string ruta = Fichero("obra.bse", "B1 1 1 1 1 a\nB2 2 2 2 1 b\nB3 3 3 3 1 c\n");
    const struct {
        const char* que;
        int antes;  // the row tapped first, -1 none
        int fila;
    } casos[] = {
        {"nothing chosen before", -1, 1},
        {"another row chosen before", 2, 0},
        {"the row chosen before", 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(Abrir(0, ruta, [&](DialogDriver& d) {
                      if (c.antes >= 0)
                          d.Select(IDC_BE_LISTA, c.antes);
                      d.DoubleClick(IDC_BE_LISTA, c.fila);
                  }),
                  -1000);
        EXPECT_EQ(encontrado, c.fila);
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

// One tap on a chainage puts it in the key and chooses its record; the
// title bar's OK and the Enter key then end the search with it.
TEST_F(Busqueda, ATapChoosesTheRowForOkAndEnter)
{
    const std::string eje = Fichero("obra.eje", "0.000 356180.000 4613450.000 28.0000 0.000 0.000\n"
                                                "120.000 356231.094 4613558.579 28.0000 111.803 250.000\n"
                                                "280.000 356312.881 4613670.374 57.2845 0.000 0.000\n");
    const std::string rasante = Fichero("obra.ras", "0.000 712.500 0.000 0.000 0.000\n"
                                                    "180.000 716.100 3000.000 51.000 0.434\n"
                                                    "280.000 713.300 4000.000 8.000 0.008\n");
    const struct {
        const char* que;
        int tipo;
        std::string ruta;
        bool conTecla;
    } casos[] = {
        {"alignment, OK", 1, eje, false},
        {"alignment, Enter", 1, eje, true},
        {"vertical alignment, OK", 2, rasante, false},
        {"vertical alignment, Enter", 2, rasante, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(Abrir(c.tipo, c.ruta, [&](DialogDriver& d) {
                      d.Select(IDC_BE_LISTA, "280.000");
                      EXPECT_EQ(d.Text(IDC_BE_CLAVE), "280.000");
                      if (c.conTecla)
                          d.PressKey(VK_RETURN);
                      else
                          ostrel::testing::AceptarTitulo(d);
                  }),
                  -1000);
        EXPECT_EQ(encontrado, 2);
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(Busqueda, FieldBookRowsSayWhatEachRecordIs)
{
    const std::string ruta = Fichero("obra.lea", "S B1 1.500 0.0000\nE B2 100.0000 100.0000 50.000 1.500 x\n"
                                                 "P 1 120.0000 99.0000 20.000 1.500 BORDE\n");
    Abrir(7, ruta, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_BE_LISTA), (std::vector<std::string>{"Pos. - B1", "Est. - B2", "Punto - 1"}));
        d.End(IDCANCEL);
    });
}

} // namespace
