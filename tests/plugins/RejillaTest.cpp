// The listings shown through our grid plug-in as a user works with it: cells
// edited, rows added, deleted and undone, a search, the extra button, the
// title menu and a double click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/dialogs/CDatoDlg.h"
#include "platform/CListCtrl.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoTransversal.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"
#include "plugins/tabvix/Plantillas.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/plugins/EntornoRejilla.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::DialogDriver;
using namespace tabvix;

namespace {

using ostrel::testing::Escribir;
using ostrel::testing::Rejilla;

// The grid's column widths, first column first; none without the grid's list.
std::vector<int> AnchosColumnas(DialogDriver& d)
{
    std::vector<int> anchos;
    if (auto* lista = dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_LISTA)))
        for (int c = 0; c < lista->GetColumnCount(); ++c)
            anchos.push_back(lista->GetColumnWidth(c));
    return anchos;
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

// With every row deleted there is nothing left to delete or to find, until
// a deletion is undone or a row added.
TEST_F(Rejilla, WithEveryRowDeletedNothingIsLeftToDeleteOrFind)
{
    const std::string ruta = Fichero("obra.pun", "1 1 1 1 BORDE\n2 2 2 2 ARBOL\n");
    CListadoPuntos listado(ruta.c_str());
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        for (int i = 0; i < 2; ++i) {
            d.SelectCell(IDC_LISTA, 0, 0);
            d.Click(IDC_BORRAR);
        }
        EXPECT_TRUE(d.Items(IDC_LISTA).empty());
        EXPECT_FALSE(d.Enabled(IDC_BORRAR));
        EXPECT_FALSE(d.Enabled(IDC_BUSCAR));
        d.Click(IDC_DESHACER);
        EXPECT_TRUE(d.Enabled(IDC_BORRAR));
        EXPECT_TRUE(d.Enabled(IDC_BUSCAR));
        d.Click(IDC_DESHACER);
        d.ClickCaptionButton(0);
    });
    listado.Mostrar(0);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.pun"), "1 1 1 1 BORDE\n2 2 2 2 ARBOL\n");
}

// A cell the listing's file could not keep is refused as it is typed, with
// the message the save would give, and the cell shows its old text, also
// behind the message while it is up; the other edits of the grid are saved.
// An emptied code is a code like any.
TEST_F(Rejilla, ACellTheFileCouldNotKeepIsRefusedAsItIsTyped)
{
    const std::string largo(300, 'C');
    const std::string nombreLargo(64, 'N'), nombreMaximo(63, 'N');
    const std::string intacta = "1 1.000 1.000 1.000 BORDE\n";
    struct Caso {
        const char* etiqueta;
        int columna;
        std::string escrito;
        std::string aviso;  // empty: taken
        std::string fila;
        std::string linea;  // the point's line once saved
    } casos[] = {
        {"a name with a blank would read back as another point", 0, "A B", FormatearMensaje(2, 8, 158, "A B"),
         "1|1.000|1.000|1.000|BORDE", intacta},
        {"a name longer than its field would be cut: the field and its limit are named", 0, nombreLargo,
         FormatearMensaje(2, 8, 150, 64, 63), "1|1.000|1.000|1.000|BORDE", intacta},
        {"a name as long as its field", 0, nombreMaximo, "", nombreMaximo + "|1.000|1.000|1.000|BORDE",
         nombreMaximo + " 1.000 1.000 1.000 BORDE \n"},
        {"a code longer than a line: its room there is named", 4, largo, FormatearMensaje(2, 8, 157, "1", 233), "1|1.000|1.000|1.000|BORDE",
         intacta},
        {"an elevation no line holds: the coordinate is named", 3, "1" + std::string(300, '0'),
         FormatearMensaje(2, 8, 156, "1", "Z", 1.0e9),
         "1|1.000|1.000|1.000|BORDE", intacta},
        {"an elevation written with an exponent is no number typed", 3, "1e300",
         "\"1e300\" no es un número válido para \"z\"",
         "1|1.000|1.000|1.000|BORDE", intacta},
        {"blanks inside a code list are the file's own", 4, "BORDE I,ARBOL", "", "1|1.000|1.000|1.000|BORDE I,ARBOL",
         "1 1.000 1.000 1.000 BORDE I,ARBOL \n"},
        {"an emptied code", 4, "   ", "", "1|1.000|1.000|1.000|", "1 1.000 1.000 1.000  \n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero("obra.pun", intacta + "2 2.000 2.000 2.000 ARBOL\n");
        cuadros.shown.clear();
        CListadoPuntos listado(ruta.c_str());
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            d.SelectCell(IDC_LISTA, 0, caso.columna);
            d.SetText(caso.columna == 4 ? IDC_OPCIONES_CELDA : IDC_TEXTO_CELDA, caso.escrito);
            std::vector<std::string> detras;
            cuadros.alMostrar = [&] {
                // The screen of a text the edit line holds whole.
                if (caso.escrito.size() < 10)
                    d.SaveScreen("rejilla_celda_rechazada");
                detras.push_back(d.Items(IDC_LISTA)[0]);
            };
            d.Click(IDC_APLICAR);
            cuadros.alMostrar = nullptr;
            EXPECT_EQ(detras, caso.aviso.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"1|1.000|1.000|1.000|BORDE"})
                << "the row behind the message";
            EXPECT_EQ(d.Items(IDC_LISTA)[0], caso.fila);
            EXPECT_EQ(d.Enabled(IDC_DESHACER), caso.aviso.empty()) << "a refused cell is no step to undo";
            Escribir(d, 1, 3, "2.5");
            d.ClickCaptionButton(0);
        });
        listado.Mostrar(0);
        EXPECT_EQ(cuadros.Texts(), caso.aviso.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{caso.aviso});
        ASSERT_EQ(listado.GuardarFichero(), 1);
        EXPECT_EQ(Contenido("obra.pun"), caso.linea + "2 2.000 2.000 2.500 ARBOL \n");
    }
}

TEST_F(Rejilla, CrossSectionAndCodeCellsWithBlanksAreRefusedAsTheyAreTyped)
{
    const std::string ruta = Fichero("obra.tra", "10.000 0.000 100.000 EJE\n10.000 2.000 100.500 BORDE\n");
    CListadoTransversal transversal(ruta.c_str());
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        // Both rows take the code at once; the refusal is told once.
        auto* lista = dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_LISTA));
        ASSERT_NE(lista, nullptr);
        d.SelectCell(IDC_LISTA, 0, 3);
        lista->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        d.SetText(IDC_TEXTO_CELDA, "REF NORTE");
        d.Click(IDC_APLICAR);
        EXPECT_EQ(d.Items(IDC_LISTA), (std::vector<std::string>{"10.000|0.000|100.000|EJE",
                                                                "10.000|2.000|100.500|BORDE"}));
        Escribir(d, 1, 3, "CUNETA");
        d.ClickCaptionButton(0);
    });
    transversal.Mostrar(0);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FormatearMensaje(2, 8, 141, 10.0, 0.0, "REF NORTE", 254)}));
    ASSERT_EQ(transversal.GuardarFichero(), 1);
    // The row left alone keeps the file's line.
    EXPECT_EQ(Contenido("obra.tra"), "10.000 0.000 100.000 EJE\n  10.000    2.000  100.500 CUNETA\n");

    cuadros.shown.clear();
    CListadoCodigos codigos;
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        Escribir(d, 0, 0, "DOS PALABRAS");
        Escribir(d, 1, 2, "CAPA NUEVA");
        EXPECT_EQ(d.Items(IDC_LISTA)[0].substr(0, 6), "ARBOL|");
        const std::string borde = d.Items(IDC_LISTA)[1];
        EXPECT_EQ(borde.substr(0, 6) + borde.substr(borde.find("|BORDES|")), "BORDE||BORDES|3|");
        Escribir(d, 0, 2, "ARBOLES");
        d.ClickCaptionButton(0);
    });
    codigos.Mostrar(0);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FormatearMensaje(0, 10, 60, "DOS PALABRAS"),
                                                          FormatearMensaje(0, 10, 60, "BORDE")}));
    ASSERT_EQ(codigos.GuardarFichero(), 1);
    EXPECT_NE(Contenido("obra.bdc").find("ARBOLES"), std::string::npos) << Contenido("obra.bdc");
}

// Every listing that writes its file refuses, as it is typed, a cell the
// file could not keep as it is: a text longer than its field (cut, two long
// names could become one), a name the reader would split, a line too long
// for a reader, a slope that is no number. The user is told with the
// writer's message, the cell shows its old text and the file keeps every
// other edit of the grid.
template <class Listado>
int MostrarYGuardar(const std::string& ruta)
{
    Listado listado(ruta.c_str());
    listado.Mostrar(0);
    return listado.GuardarFichero();
}

int MostrarYGuardarCodigos(const std::string&)
{
    CListadoCodigos listado;
    listado.Mostrar(0);
    return listado.GuardarFichero();
}

TEST_F(Rejilla, EveryListingRefusesACellItsFileCouldNotKeep)
{
    const std::string nombre33(33, 'N'), texto256(256, 'T'), codigo256(256, 'C'), palabra240(240, 'P');
    const std::string bases = "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.00000000 hito\n";
    const std::string perfil = "10.000 100.000 EJE\n20.000 101.000 BORDE\n";
    const std::string peraltes = "10.000 2.000 -2.000\n20.000 1.500 -1.500\n";
    const std::string codigos = "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n";
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        std::string antes;
        int (*mostrarYGuardar)(const std::string&);
        int columna;
        std::string escrito;
        std::string aviso;
        std::string fila;      // the first row as the grid shows it afterwards
        std::string segunda;   // the second row's last cell is typed over with this
        std::string despues;   // the file once saved
    } casos[] = {
        {"a base name longer than a base name holds", "obra.bse", bases, MostrarYGuardar<CListadoBases>, 0,
         nombre33, FormatearMensaje(2, 8, 159, 33, 32), "B1|1.000|2.000|3.000|clavo|1.0000000",
         "1.5", "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.50000000 hito\n"},
        {"a base name the reader would split", "obra.bse", bases, MostrarYGuardar<CListadoBases>, 0, "B 3",
         FormatearMensaje(2, 8, 142, "B 3", 254), "B1|1.000|2.000|3.000|clavo|1.0000000", "1.5",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.50000000 hito\n"},
        {"a base text no line holds", "obra.bse", bases, MostrarYGuardar<CListadoBases>, 4, palabra240,
         FormatearMensaje(2, 8, 142, "B1", 254), "B1|1.000|2.000|3.000|clavo|1.0000000", "1.5",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.50000000 hito\n"},
        {"a base text longer than its field", "obra.bse", bases, MostrarYGuardar<CListadoBases>, 4, texto256 + "T",
         FormatearMensaje(2, 8, 142, "B1", 254), "B1|1.000|2.000|3.000|clavo|1.0000000", "1.5",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.50000000 hito\n"},
        {"a scale factor the reader puts back to 1", "obra.bse", bases, MostrarYGuardar<CListadoBases>, 5, "0",
         FormatearMensaje(2, 8, 142, "B1", 254), "B1|1.000|2.000|3.000|clavo|1.0000000", "1.5",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.50000000 hito\n"},
        {"a base text of several words is the file's own", "obra.bse", bases, MostrarYGuardar<CListadoBases>, 4,
         "clavo de acero", "", "B1|1.000|2.000|3.000|clavo de acero|1.0000000", "1.5",
         "B1 1.000 2.000 3.000 1.00000000 clavo de acero\nB2 4.000 5.000 6.000 1.50000000 hito\n"},
        {"a code longer than a code holds", "obra.bdc", codigos, MostrarYGuardarCodigos, 0, codigo256,
         FormatearMensaje(0, 10, 61, codigo256.c_str(), 255), "ARBOL|Punto|VEGETACION|0|", "CAPA",
         "ARBOL\t  2\tP\tVEGETACION\t  0\tx\t0.000\nBORDE\t  1\tL\tCAPA\t  3\tx\t0.000\n"},
        {"a layer longer than a layer holds", "obra.bdc", codigos, MostrarYGuardarCodigos, 2, codigo256,
         FormatearMensaje(0, 10, 61, "ARBOL", 255), "ARBOL|Punto|VEGETACION|0|", "CAPA",
         "ARBOL\t  2\tP\tVEGETACION\t  0\tx\t0.000\nBORDE\t  1\tL\tCAPA\t  3\tx\t0.000\n"},
        {"a profile text of two words, of which the reader keeps one", "obra.lon", perfil,
         MostrarYGuardar<CListadoLongitudinal>, 2, "EJE NUEVO", FormatearMensaje(2, 8, 143, 10.0, 254),
         "10.000|100.000|EJE", "CUNETA", "10.000 100.000 EJE\n20.000 101.000 CUNETA\n"},
        {"a profile text no line holds", "obra.lon", perfil, MostrarYGuardar<CListadoLongitudinal>, 2, palabra240,
         FormatearMensaje(2, 8, 143, 10.0, 254), "10.000|100.000|EJE", "CUNETA",
         "10.000 100.000 EJE\n20.000 101.000 CUNETA\n"},
        {"a cross slope longer than its field", "obra.per", peraltes, MostrarYGuardar<CListadoPeraltes>, 1,
         "12345678901", FormatearMensaje(2, 8, 144, 10.0, 10, 12), "10.000|2.000|-2.000", "-1.25",
         "10.000 2.000 -2.000\n20.000 1.500 -1.25\n"},
        {"a cross slope that is no number", "obra.per", peraltes, MostrarYGuardar<CListadoPeraltes>, 2, "X",
         FormatearMensaje(2, 8, 144, 10.0, 10, 12), "10.000|2.000|-2.000", "-1.25",
         "10.000 2.000 -2.000\n20.000 1.500 -1.25\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero(caso.fichero, caso.antes);
        cuadros.shown.clear();
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            const int ultima = static_cast<int>(std::count(caso.fila.begin(), caso.fila.end(), '|'));
            d.SelectCell(IDC_LISTA, 0, caso.columna);
            const bool lista = d.Visible(IDC_OPCIONES_CELDA) && !d.Visible(IDC_TEXTO_CELDA);
            d.SetText(lista ? IDC_OPCIONES_CELDA : IDC_TEXTO_CELDA, caso.escrito);
            d.Click(IDC_APLICAR);
            EXPECT_EQ(d.Items(IDC_LISTA)[0], caso.fila);
            const int otra = std::string(caso.fichero) == "obra.bdc" ? 2 : ultima;
            Escribir(d, 1, otra, caso.segunda);
            d.ClickCaptionButton(0);
        });
        ASSERT_EQ(caso.mostrarYGuardar(ruta), 1);
        EXPECT_EQ(cuadros.Texts(), caso.aviso.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{caso.aviso});
        EXPECT_EQ(Contenido(caso.fichero), caso.despues);
    }
}

// A number cell takes what a number field of the program takes: a text
// that does not read whole as a plain decimal number is refused by the grid
// as it is typed, with the grid's warning naming the text and the column;
// the cell keeps its value (it never shows the text), the cursor stays in
// the edit line (also when the text is left by a key) and the listing is
// never handed the text. A number is taken.
TEST_F(Rejilla, ANumberCellRefusesWhatIsNoPlainNumber)
{
    const char* const malos[] = {"nan", "inf", "0x1A", "1e400", "1,5"};
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        const char* pantalla;
        std::string antes;
        int (*mostrarYGuardar)(const std::string&);
        int columna;
        std::string titulo;
        const char* valido;
        std::string despues;  // the file once the number is taken
    } casos[] = {
        {"a point's X", "obra.pun", "rejilla_x_rehusada", "1 1.000 1.000 1.000 BORDE\n2 2.000 2.000 2.000 ARBOL\n",
         MostrarYGuardar<CListadoPuntos>, 1, "x", "-2.5",
         "1 -2.500 1.000 1.000 BORDE \n2 2.000 2.000 2.000 ARBOL\n"},
        {"a code's colour, a whole number", "obra.bdc", "rejilla_color_rehusado",
         "ARBOL 2 P VEGETACION 0 x\nBORDE 1 L BORDES 3 x\n", MostrarYGuardarCodigos, 3, LeeMensaje(0, 1, 73), "5",
         "ARBOL\t  2\tP\tVEGETACION\t  5\tx\t0.000\nBORDE\t  1\tL\tBORDES\t  3\tx\t0.000\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero(caso.fichero, caso.antes);
        cuadros.shown.clear();
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            const std::string fila = d.Items(IDC_LISTA)[0];
            for (const char* malo : malos) {
                SCOPED_TRACE(malo);
                Escribir(d, 0, caso.columna, malo);
                EXPECT_EQ(d.Items(IDC_LISTA)[0], fila) << "the cell keeps its value";
                EXPECT_TRUE(ostrel::testing::EsperarFoco(d, IDC_TEXTO_CELDA)) << "the cursor stays in the cell";
                EXPECT_FALSE(d.Enabled(IDC_DESHACER)) << "a refused text is no step to undo";
            }
            d.SaveScreen(caso.pantalla, 2);
            // Left by a key, while the warning takes the focus from the line
            // as a window system's box does: the highlight stays and the
            // cursor comes back, so that Return then takes the number there
            // rather than closing the grid.
            d.SetText(IDC_TEXTO_CELDA, malos[0]);
            ASSERT_TRUE(ostrel::testing::EsperarFoco(d, IDC_TEXTO_CELDA));
            cuadros.alMostrar = [&] { d.Dialog().GetDlgItem(IDC_LISTA)->SetFocus(); };
            d.PressKey(VK_DOWN);
            cuadros.alMostrar = nullptr;
            EXPECT_EQ(d.Selected(IDC_LISTA), 0);
            EXPECT_TRUE(ostrel::testing::EsperarFoco(d, IDC_TEXTO_CELDA)) << "the cursor is back in the cell";
            d.SetText(IDC_TEXTO_CELDA, caso.valido);
            d.PressKey(VK_RETURN);
            EXPECT_TRUE(ostrel::platform::IsModalRunning(d.Dialog())) << "Return took the number";
            d.ClickCaptionButton(0);
        });
        ASSERT_EQ(caso.mostrarYGuardar(ruta), 1);
        std::vector<std::string> avisos;
        for (const char* malo : malos)
            avisos.push_back(std::string("\"") + malo + "\" no es un número válido para \"" + caso.titulo + "\"");
        avisos.push_back(avisos.front());
        EXPECT_EQ(cuadros.Texts(), avisos) << "told by the grid alone, once each";
        EXPECT_EQ(Contenido(caso.fichero), caso.despues);
    }
}

// Every listing on the demo project's files, as a surveyor sees it at the
// desktop's scale: the screen check fails on any value or title cut.
TEST_F(Rejilla, EveryListingShowsItsValuesWhole)
{
    const std::string demo = ostrel::testing::SourceFolder() + "/resources/demo/";
    std::string codigos;
    ostrel::platform::ReadFileContents(demo + "demo.bdc", codigos);
    Fichero("obra.bdc", codigos);
    std::string bases, puntos;
    ostrel::platform::ReadFileContents(demo + "demo.bse", bases);
    ostrel::platform::ReadFileContents(demo + "demo.pun", puntos);
    const struct {
        const char* pantalla;
        std::function<void()> mostrar;
    } casos[] = {
        {"rejilla_demo_puntos", [&] { CListadoPuntos(Fichero("obra.pun", puntos).c_str()).Mostrar(0); }},
        {"rejilla_demo_bases", [&] { CListadoBases(Fichero("obra.bse", bases).c_str()).Mostrar(0); }},
        {"rejilla_demo_codigos", [] { CListadoCodigos().Mostrar(0); }},
        {"rejilla_demo_peraltes",
         [&] {
             CListadoPeraltes(Fichero("obra.per", "0.000 2.000 -2.000\n100.000 -2.000 2.000\n150.000 -7.250 7.250\n")
                                  .c_str())
                 .Mostrar(0);
         }},
        {"rejilla_demo_longitudinal",
         [&] {
             CListadoLongitudinal(Fichero("obra.lon", "100.000 712.830 EJE\n1460.250 716.320 BORDE\n").c_str())
                 .Mostrar(0);
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            EXPECT_FALSE(d.Items(IDC_LISTA).empty());
            d.SaveScreen(caso.pantalla, 2);
            d.ClickCaptionButton(0);
        });
        caso.mostrar();
    }
}

// A row typed by taps, cell after cell, on the demo's files: no column
// widens between the taps, so each tap lands in the column the user aimed
// at, and the values typed show whole.
TEST_F(Rejilla, ColumnsStayWhereTheUserTapped)
{
    const std::string demo = ostrel::testing::SourceFolder() + "/resources/demo/";
    std::string bases, puntos;
    ostrel::platform::ReadFileContents(demo + "demo.bse", bases);
    ostrel::platform::ReadFileContents(demo + "demo.pun", puntos);
    const struct {
        const char* pantalla;
        std::vector<std::string> valores;  // typed in columns 0, 1, 2, ...
        std::function<void()> mostrar;
    } casos[] = {
        {"rejilla_bases_fila_tecleada", {"B5", "4474003.210", "651234.567", "1234.567"},
         [&] { CListadoBases(Fichero("obra.bse", bases).c_str()).Mostrar(0); }},
        {"rejilla_puntos_fila_tecleada", {"1022", "4474003.210", "651234.567", "1234.567"},
         [&] { CListadoPuntos(Fichero("obra.pun", puntos).c_str()).Mostrar(0); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            const auto anchos = [&d] { return AnchosColumnas(d); };
            const std::vector<int> antes = anchos();
            ASSERT_FALSE(antes.empty());
            d.Click(IDC_ANADIR);
            const int fila = static_cast<int>(d.Items(IDC_LISTA).size()) - 1;
            EXPECT_EQ(anchos(), antes) << "a new row";
            for (std::size_t c = 0; c < caso.valores.size(); ++c) {
                d.SelectCell(IDC_LISTA, fila, static_cast<int>(c));
                d.SetText(IDC_TEXTO_CELDA, caso.valores[c]);
                d.PressKey(VK_RETURN);
                EXPECT_EQ(anchos(), antes) << "after column " << c;
            }
            const std::string tecleada = d.Items(IDC_LISTA)[static_cast<std::size_t>(fila)];
            EXPECT_EQ(tecleada.substr(0, tecleada.find("|1234.567|") + 9),
                      caso.valores[0] + "|" + caso.valores[1] + "|" + caso.valores[2] + "|" + caso.valores[3]);
            d.SaveScreen(caso.pantalla, 2);
            d.ClickCaptionButton(0);
        });
        caso.mostrar();
    }
}

// A new base typed by taps alone, as a crew types it: a tap on a cell, its
// value typed, a tap on the next cell. What is typed replaces the value the
// tapped cell shows, also right after the previous cell was stored by that
// tap; no column moves between the taps, and the file gets the row typed.
TEST_F(Rejilla, ValuesTypedAfterATapReplaceTheTappedCell)
{
    std::string bases;
    ostrel::platform::ReadFileContents(ostrel::testing::SourceFolder() + "/resources/demo/demo.bse", bases);
    const std::string ruta = Fichero("obra.bse", bases);
    const std::vector<std::string> valores = {"B5", "4474003.210", "651234.567", "1234.567"};
    dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
        const auto anchos = [&d] { return AnchosColumnas(d); };
        const std::vector<int> antes = anchos();
        ASSERT_FALSE(antes.empty());
        d.Click(IDC_ANADIR);
        const int fila = static_cast<int>(d.Items(IDC_LISTA).size()) - 1;
        for (std::size_t c = 0; c < valores.size(); ++c) {
            SCOPED_TRACE(valores[c]);
            d.TapCell(IDC_LISTA, fila, static_cast<int>(c));
            d.Type(valores[c]);
            EXPECT_EQ(d.Text(IDC_TEXTO_CELDA), valores[c]) << "the value shown is replaced";
            EXPECT_EQ(anchos(), antes);
        }
        d.TapCell(IDC_LISTA, fila, 0);  // stores the last value
        EXPECT_TRUE(d.WaitUntil([&] {
            const std::string f = d.Items(IDC_LISTA)[static_cast<std::size_t>(fila)];
            return f.rfind("B5|4474003.210|651234.567|1234.567|", 0) == 0;
        })) << d.Items(IDC_LISTA)[static_cast<std::size_t>(fila)];
        EXPECT_TRUE(cuadros.Texts().empty()) << "no value refused";
        d.ClickCaptionButton(0);
    });
    CListadoBases listado(ruta.c_str());
    listado.Mostrar(0);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    std::string escrito;
    ostrel::platform::ReadFileContents(ruta, escrito);
    EXPECT_NE(escrito.find("\nB5 4474003.210 651234.567 1234.567 "), std::string::npos) << escrito;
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
