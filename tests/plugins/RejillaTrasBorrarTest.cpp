// The grid after a row is deleted: whatever the user does next from the
// title bar or the special button, the grid shows the rows that remain, also
// while a box or a dialog of the listing is up in front of it (the grid is
// painted behind), the listing acts on the records the user sees, and the
// file ends as he left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/ListadosMenu.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace rejilla_tras_borrar {

using namespace tabvix;
using Filas = std::vector<std::string>;

const char* const BORRAR_SELECCION = "Borrar selecci\xc3\xb3n";  // menu paths are UTF-8

// A point of the fixture and its row in the grid: odd numbers are BORDE,
// even ones ARBOL.
std::string Punto(int i)
{
    const std::string n = std::to_string(i), v = n + ".000";
    return n + " " + v + " " + v + " " + v + (i % 2 ? " BORDE" : " ARBOL");
}

std::string FilaPunto(int i)
{
    const std::string n = std::to_string(i), v = n + ".000";
    return n + "|" + v + "|" + v + "|" + v + (i % 2 ? "|BORDE" : "|ARBOL");
}

// What the grid shows now, painted as the user would see it.
Filas Pintadas(DialogDriver& rejilla, const std::string& pantalla)
{
    rejilla.SaveScreen(pantalla);
    return rejilla.Items(IDC_LISTA);
}

// Points file of 21 points; End (rows 11 to 21 shown), a tap on row 16,
// Borrar, then Menú > Borrar selección: the deletion is saved before the
// selection dialog reads the file, the grid behind it shows the 20 points
// that remain, and what the dialog chooses is deleted from those.
TEST_F(Rejilla, TheSelectionDeletionAfterADeletionActsOnTheRowsThatRemain)
{
    std::string puntos;
    for (int i = 1; i <= 21; ++i)
        puntos += Punto(i) + "\n";
    const auto sin = [](std::vector<int> quitados) {
        std::string fichero;
        Filas filas;
        for (int i = 1; i <= 21; ++i)
            if (std::find(quitados.begin(), quitados.end(), i) == quitados.end()) {
                fichero += Punto(i) + "\n";
                filas.push_back(FilaPunto(i));
            }
        return std::make_pair(fichero, filas);
    };
    const std::vector<int> arboles = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    struct Caso {
        const char* etiqueta;
        std::function<void(DialogDriver&)> seleccion;
        std::vector<int> respuestas;
        std::pair<std::string, Filas> despues;
    } casos[] = {
        {"the selection cancelled", [](DialogDriver& s) { CancelarTitulo(s); }, {}, sin({16})},
        {"the ARBOL points chosen, deletion confirmed",
         [](DialogDriver& s) {
             s.Select(IDC_SP_CODIGOS, "ARBOL");
             s.Click(IDC_SP_SELEC_CODIGO);
             AceptarTitulo(s);
         },
         {IDYES}, sin(arboles)},
        {"the ARBOL points chosen, deletion declined",
         [](DialogDriver& s) {
             s.Select(IDC_SP_CODIGOS, "ARBOL");
             s.Click(IDC_SP_SELEC_CODIGO);
             AceptarTitulo(s);
         },
         {IDNO}, sin({16})},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero("obra.pun", puntos);
        cuadros.shown.clear();
        cuadros.answers.assign(caso.respuestas.begin(), caso.respuestas.end());
        CListadoPuntos listado(ruta.c_str());
        dialogos.ChooseMenu(BORRAR_SELECCION);
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            Enfocar(d, IDC_LISTA);
            d.PressKey(VK_END);
            d.TapCell(IDC_LISTA, 15, 0);
            d.Click(IDC_BORRAR);
            dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [&](DialogDriver& s) {
                EXPECT_EQ(Pintadas(d, "rejilla_menu_tras_borrar"), sin({16}).second);
                EXPECT_EQ(Contenido("obra.pun"), sin({16}).first) << "saved before the selection reads it";
                caso.seleccion(s);
            });
            d.ClickCaptionButton(1);
            EXPECT_EQ(Pintadas(d, "rejilla_menu_tras_borrar"), caso.despues.second);
            d.ClickCaptionButton(0);
        });
        listado.Mostrar(0);
        ASSERT_EQ(listado.GuardarFichero(), 1);
        EXPECT_EQ(Contenido("obra.pun"), caso.despues.first);
        EXPECT_EQ(cuadros.Texts().size(), caso.respuestas.size()) << "only the question of the deletion";
    }
}

const char* const BASES = "B1 500000.000 4400000.000 0.000 1.00000000 a\nB2 500100.000 4400000.000 0.000 1.00000000 b\n"
                          "B3 510000.000 4400000.000 0.000 1.00000000 c\nB4 520000.000 4400000.000 0.000 1.00000000 d\n";
const char* const LECTURAS = "\nS B1 1.500 0.000\nE R1 10.0000 100.0000 20.000 1.500 C\n"
                             "E R2 20.0000 100.0000 20.000 1.500 C\nE R3 30.0000 100.0000 20.000 1.500 C\n";
// The same book with a code changed by another program.
const char* const FUERA = "\nS B1 1.500 0.000\nE R1 10.0000 100.0000 20.000 1.500 CX\n"
                          "E R2 20.0000 100.0000 20.000 1.500 C\nE R3 30.0000 100.0000 20.000 1.500 C\n";
const char* const CODIGOS = "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\nPOZO 3 P POZOS 5 x\n";

// Every listing whose grid takes deletions: a row deleted, then an action
// of the title bar or the special button. Whatever the action puts in front
// of the grid (a dialog, a box) finds it showing the rows that remain, the
// action works on the row highlighted, and the file is as the user left it.
struct Caso {
    const char* etiqueta;
    const char* fichero;
    std::string antes;
    int borrada;      // the list row deleted first
    Filas quedan;     // the grid's rows once it is gone; none: as shown right then
    // What the user does next; `delante` checks the grid behind whatever the
    // action puts in front of it.
    std::function<void(Rejilla&, DialogDriver&, const std::function<void()>& delante)> accion;
    // Opens the listing as its menu does; the listing's current record
    // afterwards (-2 when it has none to tell).
    std::function<int(Rejilla&)> abrir;
    std::string despues;
    int filaActual;
};

// As the data menu opens a listing (0) or a picker does (1, nothing saved).
template <class Listado>
int Listar(Rejilla& r, const char* fichero, int modo)
{
    Listado listado(r.Ruta(fichero).c_str());
    listado.Mostrar(modo);
    if (modo == 0) {
        EXPECT_EQ(listado.GuardarFichero(), 1);
    }
    return listado.FilaActual;
}

TEST_F(Rejilla, EveryActionAfterADeletionWorksOnTheRowsThatRemain)
{
    const Caso casos[] = {
        {"points picked: OK once the last row is deleted picks nothing", "obra.pun",
         Punto(1) + "\n" + Punto(2) + "\n" + Punto(3) + "\n", 2, {FilaPunto(1), FilaPunto(2)},
         [](Rejilla&, DialogDriver& d, const std::function<void()>&) { d.ClickCaptionButton(0); },
         [](Rejilla& r) { return Listar<CListadoPuntos>(r, "obra.pun", 1); },
         Punto(1) + "\n" + Punto(2) + "\n" + Punto(3) + "\n", -1},
        {"points picked: OK after Menú picks nothing, not the record the last row reported now names",
         "obra.pun",
         Punto(1) + "\n" + Punto(2) + "\n" + Punto(3) + "\n", 0, {FilaPunto(2), FilaPunto(3)},
         [](Rejilla& r, DialogDriver& d, const std::function<void()>& delante) {
             r.dialogos.ChooseMenu(BORRAR_SELECCION);
             r.dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [delante](DialogDriver& s) {
                 delante();
                 CancelarTitulo(s);
             });
             d.ClickCaptionButton(1);
             d.ClickCaptionButton(0);
         },
         [](Rejilla& r) { return Listar<CListadoPuntos>(r, "obra.pun", 1); }, Punto(2) + "\n" + Punto(3) + "\n", -1},
        {"bases: the scale factor of the highlighted base", "obra.bse", BASES, 0,
         {"B2|500100.000|4400000.000|0.000|b|1.0000000", "B3|510000.000|4400000.000|0.000|c|1.0000000",
          "B4|520000.000|4400000.000|0.000|d|1.0000000"},
         [](Rejilla& r, DialogDriver& d, const std::function<void()>& delante) {
             d.SelectCell(IDC_LISTA, 2, 0);  // B4
             r.dialogos.Expect(IDD_DATO, [delante](DialogDriver& dato) {
                 delante();
                 dato.SetText(IDC_DATO_VALOR, "30");
                 AceptarTitulo(dato);
             });
             d.Click(IDC_BOTON_EXTRA);
             d.ClickCaptionButton(0);
         },
         [](Rejilla& r) { return Listar<CListadoBases>(r, "obra.bse", 0); },
         "B2 500100.000 4400000.000 0.000 1.00000000 b\nB3 510000.000 4400000.000 0.000 1.00000000 c\n"
         "B4 520000.000 4400000.000 0.000 0.99960492 d\n",
         2},
        {"codes: the symbol button on a line code says why it has none", "obra.bdc", CODIGOS, 0, {},
         [](Rejilla& r, DialogDriver& d, const std::function<void()>& delante) {
             d.SelectCell(IDC_LISTA, 0, 0);  // BORDE
             r.cuadros.alMostrar = delante;
             d.Click(IDC_BOTON_EXTRA);
             r.cuadros.alMostrar = nullptr;
             EXPECT_EQ(r.cuadros.Texts(), Filas{FormatearMensaje(0, 10, 24)});
             d.ClickCaptionButton(0);
         },
         [](Rejilla&) {
             CListadoCodigos listado;
             listado.Mostrar(0);
             EXPECT_EQ(listado.GuardarFichero(), 1);
             return -2;
         },
         "BORDE\t  1\tL\tBORDES\t  3\tx\t0.000\nPOZO\t  3\tP\tPOZOS\t  5\tx\t0.000\n", -2},
        {"superelevation: the crown of the highlighted row", "obra.per",
         "10.000 2.000 -2.000\n20.000 1.500 -1.500\n30.000 1.000 -1.000\n", 1,
         {"10.000|2.000|-2.000", "30.000|1.000|-1.000"},
         [](Rejilla&, DialogDriver& d, const std::function<void()>&) {
             d.SelectCell(IDC_LISTA, 1, 0);  // 30.000
             d.Click(IDC_BOTON_EXTRA);
             EXPECT_EQ(d.Items(IDC_LISTA), (Filas{"10.000|2.000|-2.000", "30.000|B|B"}));
             d.ClickCaptionButton(0);
         },
         [](Rejilla& r) { return Listar<CListadoPeraltes>(r, "obra.per", 0); },
         "10.000 2.000 -2.000\n30.000 -2.000 -2.000\n", -2},
        {"field book readings: Editar once the book has changed from outside", "obra.lea", LECTURAS, 1, {},
         [](Rejilla& r, DialogDriver& d, const std::function<void()>& delante) {
             r.Fichero("obra.lea", FUERA);
             r.cuadros.alMostrar = delante;
             d.Click(IDC_BOTON_EXTRA);
             r.cuadros.alMostrar = nullptr;
             EXPECT_EQ(r.cuadros.Texts(), Filas{FormatearMensaje(2, 8, 209, r.Ruta("obra.lea").c_str())});
             r.dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& editor) { CancelarTitulo(editor); });
             r.dialogos.Expect(IDD_REJILLA, [](DialogDriver& otra) { otra.ClickCaptionButton(0); });
         },
         [](Rejilla& r) {
             AsignarRutaProyecto(r.Ruta("obra.lea").c_str(), 7);
             ListadoLecturasLibreta();
             return -2;
         },
         FUERA, -2},
        {"profile: OK", "obra.lon", "10.000 100.000 EJE\n20.000 101.000 BORDE\n", 0, {"20.000|101.000|BORDE"},
         [](Rejilla&, DialogDriver& d, const std::function<void()>&) { d.ClickCaptionButton(0); },
         [](Rejilla& r) { return Listar<CListadoLongitudinal>(r, "obra.lon", 0); }, "20.000 101.000 BORDE\n", -2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        Fichero(caso.fichero, caso.antes);
        cuadros.shown.clear();
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            d.SelectCell(IDC_LISTA, caso.borrada, 0);
            d.Click(IDC_BORRAR);
            const Filas quedan = caso.quedan.empty() ? d.Items(IDC_LISTA) : caso.quedan;
            EXPECT_EQ(d.Items(IDC_LISTA), quedan);
            caso.accion(*this, d, [&] {
                EXPECT_EQ(Pintadas(d, "rejilla_accion_tras_borrar"), quedan) << "the grid behind";
            });
        });
        const int filaActual = caso.abrir(*this);
        EXPECT_EQ(Contenido(caso.fichero), caso.despues);
        if (caso.filaActual != -2) {
            EXPECT_EQ(filaActual, caso.filaActual);
        }
    }
}

} // namespace rejilla_tras_borrar
} // namespace ostrel::testing
