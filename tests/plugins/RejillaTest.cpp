// The listings shown through our grid plug-in as a user works with it: cells
// edited, rows added, deleted and undone, a search, the extra button, the
// title menu and a double click.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/dialogs/CDatoDlg.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoPuntos.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"
#include "plugins/tabvix/Plantillas.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::DialogDriver;
using namespace tabvix;

namespace {

struct Rejilla : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;
    Rejilla() { std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s/", ostrel::testing::BuiltProgramFolder().c_str()); }
};

void Escribir(DialogDriver& d, int fila, int columna, const std::string& texto)
{
    d.SelectCell(IDC_LISTA, fila, columna);
    d.SetText(IDC_TEXTO_CELDA, texto);
    d.Click(IDC_APLICAR);
}

TEST_F(Rejilla, PointsEditedAddedDeletedAndUndone)
{
    const std::string ruta = Fichero("obra.pun", "1 100.000 200.000 10.000 BORDE I\tm1\n2 110.000 205.000 10.500 ARBOL\n"
                                                 "3 120.000 210.000 11.000 BORDE\tm3\n4 130.000 215.000 11.500 POZO\n");
    CListadoPuntos listado(ruta.c_str());
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "obra.pun");
        d.SaveScreen("rejilla_puntos");
        EXPECT_EQ(d.Items(IDC_LISTA).size(), 4u);
        EXPECT_EQ(d.Items(IDC_LISTA)[1], "2|110.000|205.000|10.500|ARBOL");
        Escribir(d, 0, 3, "10.25");
        EXPECT_EQ(d.Items(IDC_LISTA)[0], "1|100.000|200.000|10.250|BORDE I");
        // A refused number keeps the cell and says why.
        Escribir(d, 1, 1, "11O.0");
        EXPECT_EQ(d.Items(IDC_LISTA)[1], "2|110.000|205.000|10.500|ARBOL");
        // Delete the third row, undo, delete the second for good.
        d.SelectCell(IDC_LISTA, 2, 0);
        d.Click(IDC_BORRAR);
        EXPECT_EQ(d.Items(IDC_LISTA).size(), 3u);
        d.Click(IDC_DESHACER);
        EXPECT_EQ(d.Items(IDC_LISTA)[2], "3|120.000|210.000|11.000|BORDE");
        d.SelectCell(IDC_LISTA, 1, 0);
        d.Click(IDC_BORRAR);
        // A new point with a code from the drop-down.
        d.Click(IDC_ANADIR);
        d.SetText(IDC_TEXTO_CELDA, "5");
        d.Click(IDC_APLICAR);
        Escribir(d, 3, 1, "140");
        d.SelectCell(IDC_LISTA, 3, 4);
        EXPECT_EQ(d.Items(IDC_OPCIONES_CELDA), (std::vector<std::string>{"ARBOL", "BORDE"}));
        d.Select(IDC_OPCIONES_CELDA, "BORDE");
        d.Click(IDC_APLICAR);
        d.SaveScreen("rejilla_puntos");
        d.ClickCaptionButton(0);
    });
    listado.Mostrar(0);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{"\"11O.0\" no es un número válido para \"x\""}));
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.pun"), "1 100.000 200.000 10.250 BORDE I\tm1\n3 120.000 210.000 11.000 BORDE\tm3\n"
                                     "4 130.000 215.000 11.500 POZO\n5 140.000 0.000 0.000 BORDE \n");
}

TEST_F(Rejilla, ClosingWithoutChangesLeavesTheFileAlone)
{
    const std::string original = "1 100 200 10 BORDE\n2 110.5 205 10.5 ARBOL\n";
    const std::string ruta = Fichero("obra.pun", original);
    CListadoPuntos listado(ruta.c_str());
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        Escribir(d, 1, 1, "110.5");  // the same value typed again
        d.SelectCell(IDC_LISTA, 0, 0);
        d.Click(IDC_BORRAR);
        d.Click(IDC_DESHACER);
        d.ClickCaptionButton(0);
    });
    listado.Mostrar(0);
    EXPECT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.pun"), original);
}

TEST_F(Rejilla, SearchAndPickARecord)
{
    const std::string ruta = Fichero("obra.bse", "A1 1 1 1 1 a\nB7 2 2 2 1 b\nB8 3 3 3 1 c\n");
    CListadoBases listado(ruta.c_str());
    dialogos.Expect(IDD_REJILLA, [this](DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_BOTON_EXTRA));
        dialogos.Expect(IDD_BUSCAR, [](DialogDriver& b) {
            b.SetText(IDC_TEXTO_BUSCAR, "b8");
            b.Click(IDOK);
        });
        d.Click(IDC_BUSCAR);
        EXPECT_EQ(d.Selected(IDC_LISTA), 2);
        d.ClickCaptionButton(0);
    });
    listado.Mostrar(1);
    EXPECT_EQ(listado.FilaActual, 2);
}

TEST_F(Rejilla, TheExtraButtonComputesAScaleFactor)
{
    const std::string ruta = Fichero("obra.bse", "B1 500000.000 4400000.000 0.000 1.00000000 a\n");
    CListadoBases listado(ruta.c_str());
    dialogos.Expect(IDD_REJILLA, [this](DialogDriver& d) {
        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
            dato.SetText(IDC_DATO_VALOR, "30");
            ostrel::testing::AceptarTitulo(dato);
        });
        ASSERT_TRUE(d.Visible(IDC_BOTON_EXTRA));
        EXPECT_EQ(d.Text(IDC_BOTON_EXTRA), "k");
        d.SelectCell(IDC_LISTA, 0, 0);
        d.Click(IDC_BOTON_EXTRA);
        EXPECT_EQ(d.Items(IDC_LISTA)[0], "B1|500000.000|4400000.000|0.000|a|0.999600000");
        d.ClickCaptionButton(0);
    });
    listado.Mostrar(0);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_NE(Contenido("obra.bse").find(" 0.99960000 "), std::string::npos) << Contenido("obra.bse");
}

TEST_F(Rejilla, TheTitleMenuDeletesASelection)
{
    const std::string ruta = Fichero("obra.pun", "1 1 1 1 BORDE\tuno\n2 2 2 2 ARBOL\tdos\n3 3 3 3 BORDE\n");
    CListadoPuntos listado(ruta.c_str());
    dialogos.ChooseMenu("Borrar selecci\xc3\xb3n");  // menu paths are UTF-8
    dialogos.Expect(IDD_REJILLA, [this](DialogDriver& d) {
        dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& s) {
            s.Select(IDC_SP_CODIGOS, "BORDE");
            s.Click(IDC_SP_SELEC_CODIGO);
            ostrel::testing::AceptarTitulo(s);
        });
        d.ClickCaptionButton(1);
        EXPECT_EQ(d.Items(IDC_LISTA), (std::vector<std::string>{"2|2.000|2.000|2.000|ARBOL"}));
        d.ClickCaptionButton(0);
    });
    cuadros.answers.push_back(IDYES);
    listado.Mostrar(0);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.pun"), "2 2 2 2 ARBOL\tdos\n");
}

// A listing that unloads the plug-in from inside a callback, and picks a
// record by double click.
struct ListadoDescarga : CListadoElementos {
    CTabvix rejilla;
    int elegida = -1;
    void Mostrar()
    {
        rejilla.Iniciar(Interfaz());
        rejilla.HabilitarDlbClick(1);
        rejilla.Campos("N;0;0;0;1;0;1;0;");
        rejilla.NumDeFilas(3);
        rejilla.RellenarGrid(1, 0, "a", "");
        rejilla.RellenarGrid(2, 0, "b", "");
        rejilla.MostrarGrid(1);
        rejilla.Descargar();
    }
    void SeleccionarFila(int registro) override
    {
        elegida = registro;
        rejilla.Descargar();
        rejilla.TerminarGrid();  // nothing loaded any more: does nothing
    }
    bool TieneRegistros() override { return true; }
};

TEST_F(Rejilla, StaysLoadedWhileItsGridRunsAndLoadsAgain)
{
    for (int vez = 0; vez < 2; ++vez) {
        ListadoDescarga listado;
        dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
            d.DoubleClick(IDC_LISTA, 1);
            EXPECT_EQ(d.Items(IDC_LISTA).size(), 2u);
            d.ClickCaptionButton(0);
        });
        listado.Mostrar();
        EXPECT_EQ(listado.elegida, 1);
        EXPECT_EQ(listado.FilaActual, 1);
        ostrel::platform::ProcessEventsUntil([] { return false; }, 50);
    }
}

} // namespace
