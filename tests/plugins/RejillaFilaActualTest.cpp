// The grid's highlighted row is the row acted on, however the highlight got
// there: keys in the list or in the edit line, taps, rows deleted before.
// Each case taps a cell, moves with the keys, then acts (types a cell, the
// special button, OK of a picker); the file afterwards names the row acted on.
// A tap on a cell gives its edit line the cursor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/menus/ListadosMenu.h"
#include "app/dialogs/CDatoDlg.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoTransversal.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace rejilla_fila_actual {

using namespace tabvix;

const char* const PUNTOS = "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n3 3.000 3.000 3.000 C\n"
                           "4 4.000 4.000 4.000 D\n5 5.000 5.000 5.000 E\n";
const char* const BASES = "B1 500000.000 4400000.000 0.000 1.00000000 a\nB2 500100.000 4400000.000 0.000 1.00000000 b\n"
                          "B3 510000.000 4400000.000 0.000 1.00000000 c\nB4 520000.000 4400000.000 0.000 1.00000000 d\n";

// What the user does in the grid: where the first tap goes, the keys, and
// the action at the end.
struct Caso {
    const char* etiqueta;
    const char* fichero;
    const char* antes;
    int fila, columna;          // the cell tapped first
    bool teclasEnLista;         // keys pressed in the list rather than the edit line
    std::vector<UINT> teclas;
    std::function<void(Rejilla&, DialogDriver&)> accion;
    std::function<int(const std::string&)> mostrar;  // shows the listing, saves it; its current row
    std::string despues;        // the file afterwards
    int filaActual;             // the listing's current record afterwards (-2: not checked)
};

template <class Listado>
int Listar(const std::string& ruta, int modo)
{
    Listado listado(ruta.c_str());
    listado.Mostrar(modo);
    listado.GuardarFichero();
    return listado.FilaActual;
}

void TeclearYAplicar(DialogDriver& d, const std::string& texto)
{
    d.SetText(IDC_TEXTO_CELDA, texto);
    d.PressKey(VK_RETURN);
}

void Cerrar(Rejilla&, DialogDriver& d) { d.ClickCaptionButton(0); }

// The UTM zone the scale-factor button asks for.
void ResponderHuso(Rejilla& r)
{
    r.dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
        dato.SetText(IDC_DATO_VALOR, "30");
        AceptarTitulo(dato);
    });
}

TEST_F(Rejilla, TheHighlightedRowIsTheRowActedOn)
{
    const Caso casos[] = {
        {"points: name typed after Down twice from the edit line", "obra.pun", PUNTOS, 1, 0, false,
         {VK_DOWN, VK_DOWN},
         [](Rejilla&, DialogDriver& d) {
             EXPECT_EQ(d.Text(IDC_TEXTO_CELDA), "4") << "the edit line follows the highlight";
             TeclearYAplicar(d, "4B");
             EXPECT_EQ(d.Items(IDC_LISTA).size(), 5u) << "Return stored the cell and left the grid open";
             d.ClickCaptionButton(0);
         },
         [](const std::string& r) { return Listar<CListadoPuntos>(r, 0); },
         "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n3 3.000 3.000 3.000 C\n4B 4.000 4.000 4.000 D \n"
         "5 5.000 5.000 5.000 E\n",
         3},
        {"points: Down and Up in the list, then the edit line", "obra.pun", PUNTOS, 0, 3, true,
         {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP},
         [](Rejilla&, DialogDriver& d) {
             EXPECT_EQ(d.Text(IDC_TEXTO_CELDA), "3.000");
             Enfocar(d, IDC_TEXTO_CELDA);
             TeclearYAplicar(d, "33");
             d.ClickCaptionButton(0);
         },
         [](const std::string& r) { return Listar<CListadoPuntos>(r, 0); },
         "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n3 3.000 3.000 33.000 C \n4 4.000 4.000 4.000 D\n"
         "5 5.000 5.000 5.000 E\n",
         2},
        {"bases: End in the list, then the special button", "obra.bse", BASES, 0, 0, true, {VK_END},
         [](Rejilla& r, DialogDriver& d) {
             ResponderHuso(r);
             d.Click(IDC_BOTON_EXTRA);
             d.ClickCaptionButton(0);
         },
         [](const std::string& r) { return Listar<CListadoBases>(r, 0); },
         "B1 500000.000 4400000.000 0.000 1.00000000 a\nB2 500100.000 4400000.000 0.000 1.00000000 b\n"
         "B3 510000.000 4400000.000 0.000 1.00000000 c\nB4 520000.000 4400000.000 0.000 0.99960492 d\n",
         3},
        {"bases: a row deleted, then the special button on the highlighted base", "obra.bse", BASES, 0, 0, false,
         {},
         [](Rejilla& r, DialogDriver& d) {
             d.Click(IDC_BORRAR);  // B1 goes, B2 is highlighted
             d.SelectCell(IDC_LISTA, 1, 0);
             ASSERT_TRUE(EsperarFoco(d, IDC_TEXTO_CELDA));
             d.PressKey(VK_DOWN);  // B4
             ResponderHuso(r);
             d.Click(IDC_BOTON_EXTRA);
             EXPECT_EQ(d.Items(IDC_LISTA)[2].substr(0, 3), "B4|");
             d.ClickCaptionButton(0);
         },
         [](const std::string& r) { return Listar<CListadoBases>(r, 0); },
         "B2 500100.000 4400000.000 0.000 1.00000000 b\nB3 510000.000 4400000.000 0.000 1.00000000 c\n"
         "B4 520000.000 4400000.000 0.000 0.99960492 d\n",
         2},
        {"bases picked: Home in the list, then OK", "obra.bse", BASES, 2, 0, true, {VK_HOME}, Cerrar,
         [](const std::string& r) { return Listar<CListadoBases>(r, 1); }, BASES, 0},
        {"bases picked after a deletion: the number follows the record", "obra.bse", BASES, 0, 0, false, {},
         [](Rejilla&, DialogDriver& d) {
             d.Click(IDC_BORRAR);
             d.SelectCell(IDC_LISTA, 0, 0);
             ASSERT_TRUE(EsperarFoco(d, IDC_TEXTO_CELDA));
             d.PressKey(VK_DOWN);  // B3, record 2 before the deletion, 1 after it
             d.ClickCaptionButton(0);
         },
         [](const std::string& r) {
             CListadoBases listado(r.c_str());
             listado.Mostrar(1);
             EXPECT_STREQ(listado.Registros[listado.FilaActual].nombre, "B3");
             return listado.FilaActual;
         },
         BASES, 1},
        {"superelevation: Down from the edit line, then the crown button", "obra.per",
         "10.000 2.000 -2.000\n20.000 1.500 -1.500\n30.000 1.000 -1.000\n", 0, 0, false, {VK_DOWN},
         [](Rejilla&, DialogDriver& d) {
             TeclearYAplicar(d, "25");
             d.Click(IDC_BOTON_EXTRA);
             EXPECT_TRUE(d.Enabled(IDC_DESHACER)) << "the button keeps the steps to undo";
             d.ClickCaptionButton(0);
         },
         [](const std::string& r) { return Listar<CListadoPeraltes>(r, 0); },
         "10.000 2.000 -2.000\n25.000 -2.000 -2.000\n30.000 1.000 -1.000\n", 1},
        {"cross sections: Page Down from the edit line, then a code", "obra.tra",
         "  10.000   -5.000  100.000 BD\n  10.000    0.000  100.200 EJE\n  10.000    5.000  100.000 BI\n", 0, 3,
         false, {VK_NEXT},
         [](Rejilla&, DialogDriver& d) {
             TeclearYAplicar(d, "CUNETA");
             d.ClickCaptionButton(0);
         },
         [](const std::string& r) { return Listar<CListadoTransversal>(r, 0); },
         "  10.000   -5.000  100.000 BD\n  10.000    0.000  100.200 EJE\n  10.000    5.000  100.000 CUNETA\n", 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero(caso.fichero, caso.antes);
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            d.SelectCell(IDC_LISTA, caso.fila, caso.columna);
            ASSERT_TRUE(EsperarFoco(d, IDC_TEXTO_CELDA)) << "a tap gives the edit line the cursor";
            if (caso.teclasEnLista)
                Enfocar(d, IDC_LISTA);
            for (UINT tecla : caso.teclas)
                d.PressKey(tecla);
            caso.accion(*this, d);
        });
        const int filaActual = caso.mostrar(ruta);
        EXPECT_EQ(Contenido(caso.fichero), caso.despues);
        EXPECT_EQ(filaActual, caso.filaActual);
    }
}

// Lecturas de puntos por estación: the set-up chosen by a double click, then
// the reading highlighted with the keys is the one the editor opens on.
TEST_F(Rejilla, TheReadingEditorOpensOnTheHighlightedReading)
{
    std::string libreta = "\nS B1 1.500 0.000\n";
    for (int i = 1; i <= 7; ++i)
        libreta += "P " + std::to_string(i) + " " + std::to_string(10 * i) + ".0000 100.0000 20.000 1.500 C" +
                   std::to_string(i) + "\n";
    Fichero("obra.lea", libreta);
    AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) { d.DoubleClick(IDC_LISTA, 0); });
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        d.SelectCell(IDC_LISTA, 2, 1);  // point 3
        Enfocar(d, IDC_LISTA);
        for (int i = 0; i < 3; ++i)
            d.PressKey(VK_DOWN);
        d.Click(IDC_BOTON_EXTRA);
    });
    dialogos.Expect(IDD_EDITAR_PUN_LEV, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EPL_PUNTO), "Coordenadas: 6");
        d.SetText(IDC_EPL_CODIGO, "TESTX");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LISTA)[5].substr(0, 5), "B1|6|");
        d.ClickCaptionButton(0);
    });
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) { d.ClickCaptionButton(0); });
    ListadoPuntosLibreta();
    std::string esperado = libreta;
    esperado.replace(esperado.find("C6\n"), 2, "TESTX");
    EXPECT_EQ(Contenido("obra.lea"), esperado);
}

// Lecturas de puntos por estación: the set-up the keys highlight is chosen
// by Return as by a double tap; Return does not close the set-ups on none.
TEST_F(Rejilla, ReturnChoosesTheHighlightedSetUp)
{
    Fichero("obra.lea", "\nS B1 1.500 0.000\nP 1 10.0000 100.0000 20.000 1.500 C1\n"
                        "S B3 1.600 0.000\nP 2 20.0000 100.0000 20.000 1.500 C2\n");
    AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        ASSERT_TRUE(EsperarFoco(d, IDC_LISTA));
        d.PressKey(VK_END);
        d.PressKey(VK_RETURN);
    });
    std::vector<std::string> lecturas;
    dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
        lecturas = d.Items(IDC_LISTA);
        d.ClickCaptionButton(0);
    });
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) { d.ClickCaptionButton(0); });
    ListadoPuntosLibreta();
    ASSERT_EQ(lecturas.size(), 1u);
    EXPECT_EQ(lecturas[0].substr(0, 5), "B3|2|") << "the readings of B3";
}

// After Editar the reading view comes back with the reading just edited
// highlighted, wherever its new values sort it: a second Editar with no tap
// opens that reading again, and a key moves on from it.
TEST_F(Rejilla, AReadingViewKeepsTheReadingEditedHighlighted)
{
    struct Caso {
        const char* etiqueta;
        std::string libreta;
        void (*flujo)();
        bool estacionesAntes;  // the set-ups grid opens first
        int plantilla, nombre;  // the editor, and its field naming the reading
        std::function<void(DialogDriver&)> cambiar;
        std::string nombres[3];  // the reading each Editar must open
    };
    std::string puntos = "\nS B1 1.500 0.000\n", lecturas = puntos;
    for (int i = 1; i <= 5; ++i) {
        puntos += "P " + std::to_string(i) + " " + std::to_string(10 * i) + ".0000 100.0000 20.000 1.500 C\n";
        lecturas += "E R" + std::to_string(i) + " " + std::to_string(10 * i) + ".0000 100.0000 20.000 1.500 C\n";
    }
    const Caso casos[] = {
        {"Lecturas de puntos por estación", puntos, ListadoPuntosLibreta, true, IDD_EDITAR_PUN_LEV, IDC_EPL_PUNTO,
         [](DialogDriver& d) { d.SetText(IDC_EPL_CODIGO, "CAMBIADO"); },
         {"Coordenadas: 3", "Coordenadas: 3", "Coordenadas: 4"}},
        {"Lecturas de estaciones", lecturas, ListadoLecturasLibreta, false, IDD_EDITAR_EST_LEV, IDC_EEL_OBJETIVO,
         [](DialogDriver& d) { d.SetText(IDC_EEL_CODIGO, "CAMBIADO"); },
         {"Objetivo R3", "Objetivo R3", "Objetivo R4"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        Fichero("obra.lea", caso.libreta);
        AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
        if (caso.estacionesAntes)
            dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) { d.DoubleClick(IDC_LISTA, 0); });
        // Keys first: a tap on the first reading, Down twice, Editar.
        dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
            d.SelectCell(IDC_LISTA, 0, 1);
            Enfocar(d, IDC_LISTA);
            d.PressKey(VK_DOWN);
            d.PressKey(VK_DOWN);
            d.Click(IDC_BOTON_EXTRA);
        });
        const auto editor = [&](const std::string& nombre, bool cambiar) {
            dialogos.Expect(caso.plantilla, [&caso, nombre, cambiar](DialogDriver& d) {
                EXPECT_EQ(d.Text(caso.nombre), nombre);
                if (cambiar)
                    caso.cambiar(d);
                AceptarTitulo(d);
            });
        };
        editor(caso.nombres[0], true);
        // Back in the grid: Editar at once.
        dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
            EXPECT_EQ(d.Selected(IDC_LISTA), 2) << "the reading edited is highlighted";
            d.Click(IDC_BOTON_EXTRA);
        });
        editor(caso.nombres[1], false);
        dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
            Enfocar(d, IDC_LISTA);
            d.PressKey(VK_DOWN);
            d.Click(IDC_BOTON_EXTRA);
        });
        editor(caso.nombres[2], false);
        dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
            EXPECT_EQ(d.Selected(IDC_LISTA), 3);
            d.ClickCaptionButton(0);
        });
        if (caso.estacionesAntes)
            dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) { d.ClickCaptionButton(0); });
        caso.flujo();
        EXPECT_NE(Contenido("obra.lea").find("CAMBIADO"), std::string::npos);
    }
}

// A tap on a cell the user may type into puts the cursor in its edit line:
// what is typed goes there and Return stores it without closing the grid. A
// tap on a cell no one types into leaves the cursor in the list.
TEST_F(Rejilla, ATapOnACellPutsTheCursorInItsEditLine)
{
    const std::string ruta = Fichero("obra.pun", PUNTOS);
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        EXPECT_TRUE(EsperarFoco(d, IDC_LISTA)) << "the keys move the highlight from the start";
        d.SelectCell(IDC_LISTA, 2, 1);
        ASSERT_TRUE(EsperarFoco(d, IDC_TEXTO_CELDA));
        d.PressKey('7');
        d.PressKey('5');
        EXPECT_EQ(d.Text(IDC_TEXTO_CELDA), "75") << "typing replaced the cell's text";
        d.PressKey(VK_RETURN);
        EXPECT_EQ(d.Items(IDC_LISTA)[2], "3|75.000|3.000|3.000|C");
        // The code column: its drop-down takes the cursor.
        d.SelectCell(IDC_LISTA, 0, 4);
        EXPECT_TRUE(EsperarFoco(d, IDC_OPCIONES_CELDA));
        d.SaveScreen("rejilla_celda_tocada", 2);
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(Listar<CListadoPuntos>(ruta, 0), 0);
    EXPECT_EQ(Contenido("obra.pun"), "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n3 75.000 3.000 3.000 C \n"
                                     "4 4.000 4.000 4.000 D\n5 5.000 5.000 5.000 E\n");
}

// A text typed and left for another cell (a tap elsewhere, a key, OK) is
// stored in the cell it was typed for; a refused one is said and not stored.
TEST_F(Rejilla, ATextTypedIsKeptWhenTheCellIsLeft)
{
    const std::string ruta = Fichero("obra.pun", PUNTOS);
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        d.SelectCell(IDC_LISTA, 0, 3);
        d.SetText(IDC_TEXTO_CELDA, "10");
        d.SelectCell(IDC_LISTA, 1, 3);  // a tap on the next row
        d.WaitUntil([&] { return d.Items(IDC_LISTA)[0] == "1|1.000|1.000|10.000|A"; }, 3000);
        EXPECT_EQ(d.Items(IDC_LISTA)[0], "1|1.000|1.000|10.000|A");
        d.SetText(IDC_TEXTO_CELDA, "20");
        ASSERT_TRUE(EsperarFoco(d, IDC_TEXTO_CELDA));
        d.PressKey(VK_DOWN);  // a key from the edit line
        EXPECT_EQ(d.Items(IDC_LISTA)[1], "2|2.000|2.000|20.000|B");
        d.SetText(IDC_TEXTO_CELDA, "x3");
        d.PressKey(VK_DOWN);  // refused: said, and the highlight stays
        EXPECT_EQ(d.Selected(IDC_LISTA), 2);
        d.SetText(IDC_TEXTO_CELDA, "30");
        d.ClickCaptionButton(0);  // OK stores it too
    });
    Listar<CListadoPuntos>(ruta, 0);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{"\"x3\" no es un número válido para \"z\""}));
    EXPECT_EQ(Contenido("obra.pun"), "1 1.000 1.000 10.000 A \n2 2.000 2.000 20.000 B \n3 3.000 3.000 30.000 C \n"
                                     "4 4.000 4.000 4.000 D\n5 5.000 5.000 5.000 E\n");
}

} // namespace rejilla_fila_actual
} // namespace ostrel::testing
