// The grid listings of the road data files (alignment table, superelevation,
// vertical alignment, cross sections) against the recording grid plug-in:
// what each shows, what its callbacks do to the records, what is written
// when the grid closes, and the edit loops that open a row in an editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "alignment/CEditarEjeDLG.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "datamgmt/CEditarRasDLG.h"
#include "datamgmt/CListadoEjes.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoRasantes.h"
#include "datamgmt/CListadoTransversal.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"

using Llamadas = std::vector<std::string>;
using ostrel::testing::DialogDriver;

namespace {

// Adds to the listing environment what the road tests share: the recorded grid calls cut into
// cells or counted by prefix, and the global angle unit put back after each test. The unit is
// saved when the fixture is built, before a test body sets its own, so a test that changes it does
// not alter the azimuts of the next one.
struct ListadosCarretera : ostrel::testing::EntornoListados {
    int unidadAntes = UnidadAngulos;
    ~ListadosCarretera() override { UnidadAngulos = unidadAntes; }

    // The two keyboard calls a showing is expected to make: first the state held in the
    // configuration, then 0. The value is read from the configuration instead of being written as
    // a literal, so the expected sequences hold whichever way that setting stands.
    Llamadas Teclado()
    {
        Configuracion_t c;
        CargarConfiguracion(&c);
        return {"SetEstadoTeclado(" + std::to_string(c.MostrarTeclado) + ")", "SetEstadoTeclado(0)"};
    }
    // Joins the parts in the order given, so that the calls worked out by Teclado() can be set in
    // the middle of a literal sequence and the whole compared in one go.
    static Llamadas Unir(std::initializer_list<Llamadas> partes)
    {
        Llamadas todas;
        for (const Llamadas& p : partes)
            todas.insert(todas.end(), p.begin(), p.end());
        return todas;
    }
    // The cell texts of the calls recorded, row by row from the plug-in's row 1.
    std::vector<std::vector<std::string>> Celdas()
    {
        std::vector<std::vector<std::string>> filas;
        for (const std::string& l : tabvix.Llamadas()) {
            // rfind with position 0 matches at the very start or not at all, so this is a "starts
            // with" test; calls that fill no cell are passed over.
            if (l.rfind("RellenarGrid(", 0) != 0)
                continue;
            // The prefix "RellenarGrid(" is 13 characters long, and 14 also leaves out the closing
            // parenthesis: "RellenarGrid(1,0,Recta,)" becomes "1,0,Recta,".
            const std::string dentro = l.substr(13, l.size() - 14);
            const std::size_t a = dentro.find(','), b = dentro.find(',', a + 1);
            const std::size_t fila = std::stoul(dentro.substr(0, a));
            // The text runs from the second comma to the last one, so a comma inside a cell would
            // stay in it. In "1,0,Recta," the commas that count are at 1, 3 and 9, and 9 - 3 - 1
            // gives the 5 characters of "Recta".
            const std::string texto = dentro.substr(b + 1, dentro.rfind(',') - b - 1);
            if (filas.size() < fila)
                filas.resize(fila);
            // The plug-in's rows start at 1 and the vector at 0. The column number is not looked
            // at: cells keep the order of the calls, so a listing that sent its columns in another
            // order would fail the comparison.
            filas[fila - 1].push_back(texto);
        }
        return filas;
    }
    // Counts the calls that start with the prefix. A bare name such as "ActualizarCelda" takes in
    // the updates of any cell, while "MostrarGrid(1)" counts just the showings made with that
    // argument.
    static long Cuenta(const Llamadas& llamadas, const std::string& prefijo)
    {
        return std::count_if(llamadas.begin(), llamadas.end(),
                             [&](const std::string& l) { return l.rfind(prefijo, 0) == 0; });
    }
};

TEST_F(ListadosCarretera, AlignmentShowSequence)
{
    // With unit 1 the azimut is shown as the file holds it, 100.0 as 100.0000, so the sequence
    // below needs no angle conversion.
    UnidadAngulos = 1;
    const std::string ruta = Fichero("obra.eje", "0.0 1000.0 2000.0 100.0 0.0 0.0\n");
    CListadoEjes listado(ruta.c_str());
    listado.Mostrar(0);
    // The whole list is compared, so an extra, lacking or misplaced call fails too. One record
    // gives NumDeFilas(2): the count is one more than the records, whose cells start at row 1. The
    // length is 0.000 because no later record gives an end chainage.
    EXPECT_EQ(tabvix.Llamadas(),
              Unir({{"cargado", "Iniciar", "SetEtiqueta(EJES_ET)"},
                    Teclado(),
                    {"ActivarBoton(5,Editar)", "CampoBusqueda(1)",
                     "Campos(Tipo;0;0;0;0;0;1;1;PK;0;1;3;0;0;1;1;x;0;1;3;0;0;1;1;y;0;1;3;0;0;1;1;"
                     "Azimut;0;1;4;0;0;1;1;Parámetro;0;1;3;0;0;1;1;Radio;0;1;3;0;0;1;1;Longitud;0;1;3;0;0;1;1;)",
                     "NumDeFilas(2)", "NombreFichero(obra.eje)", "RellenarGrid(1,0,Recta,)",
                     "RellenarGrid(1,1,0.000,)", "RellenarGrid(1,2,1000.000,)", "RellenarGrid(1,3,2000.000,)",
                     "RellenarGrid(1,4,100.0000,)", "RellenarGrid(1,5,0.000,)", "RellenarGrid(1,6,0.000,)",
                     "RellenarGrid(1,7,0.000,)", "MostrarGrid(0)", "descargado"}}));
    EXPECT_TRUE(cuadros.Texts().empty());
}

// Kinds from the parameter and the radius; lengths from the chainages as
// shown at the millimetre (100.000 and 150.001 make 50.001, where the exact
// difference 50.0002 would show 50.000); the azimut in the user's unit.
TEST_F(ListadosCarretera, AlignmentRowTexts)
{
    UnidadAngulos = 0;  // sexagesimal: 100 gon are 90 degrees, 50 gon 45
    const std::string ruta = Fichero("obra.eje",
                                     "100.0004 10.0 20.0 100.0 0.0 0.0\n"
                                     "150.0006 60.0 20.0 100.0 0.0 -250.0\n"
                                     "180.0 90.0 15.0 50.0 40.0 250.0\n"
                                     "200.0 100.0 5.0 50.0 0.0 0.0\n");
    CListadoEjes listado(ruta.c_str());
    // A kind read wrong from elsewhere is put right by the listing.
    listado.Registros[3].tipo = EJE_CLOTOIDE;
    listado.Mostrar(0);
    // The kind follows the parameter first: the third row has a radius of 250 but its parameter of
    // 40 makes it a clothoid, while the second has parameter 0 and a radius, so it is a curve.
    // Each length is the next chainage shown minus its own, as in 180.000 - 150.001 = 29.999; the
    // last row has no next one and shows 0.000.
    const std::vector<std::vector<std::string>> esperadas = {
        {"Recta", "100.000", "10.000", "20.000", "90.0000", "0.000", "0.000", "50.001"},
        {"Curva", "150.001", "60.000", "20.000", "90.0000", "0.000", "-250.000", "29.999"},
        {"Clotoide", "180.000", "90.000", "15.000", "45.0000", "40.000", "250.000", "20.000"},
        {"Recta", "200.000", "100.000", "5.000", "45.0000", "0.000", "0.000", "0.000"},
    };
    EXPECT_EQ(Celdas(), esperadas);
    // The kinds are checked in the records as well as in the cells: the showing must have
    // corrected the last record, set to clothoid above, and not just printed another word for it.
    const int tipos[4] = {EJE_RECTA, EJE_ARCO, EJE_CLOTOIDE, EJE_RECTA};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(listado.Registros[i].tipo, tipos[i]) << i;
}

TEST_F(ListadosCarretera, AlignmentCallbacksChangeNothing)
{
    const std::string original = "0.0 1000.0 2000.0 100.0 0.0 0.0\n50.0 1050.0 2000.0 100.0 0.0 0.0\n";
    const std::string ruta = Fichero("obra.eje", original);
    CListadoEjes listado(ruta.c_str());
    // The script tries a deletion, a typed cell, an added row and an edit request with flag 1,
    // then moves to row 1. This listing takes up none of them except the move, which FilaActual
    // shows below.
    tabvix.Guion("m;B|0;M|0|1|7;A;E|0|1;F|1;T");
    listado.Mostrar(1);
    EXPECT_EQ(listado.Registros.NumElementos(), 2);
    EXPECT_EQ(listado.Registros[0].pk, 0.0);
    EXPECT_EQ(listado.EdicionPedida, 0) << "only the flag 0 asks for the editor";
    EXPECT_EQ(listado.FilaActual, 1);
    EXPECT_EQ(tabvix.Llamadas().back(), "descargado");
    EXPECT_EQ(Contenido("obra.eje"), original);
}

// The grid closes with the row; the editor opens on it from that row; the
// listing reads the file again and shows it again until the user leaves it
// without asking.
TEST_F(ListadosCarretera, AlignmentEditLoopOpensTheEditorOnTheRow)
{
    const std::string ruta = Fichero("obra.eje", "0.0 1000.0 2000.0 100.0 0.0 0.0\n"
                                                 "50.0 1050.0 2000.0 100.0 0.0 0.0\n"
                                                 "80.0 1080.0 2000.0 100.0 0.0 0.0\n");
    ostrel::testing::ScriptedDialogs dialogos;
    std::vector<std::pair<int, int>> abiertos;
    // Plays the editor's part: it notes the row and mode the dialog was opened with, then cuts the
    // file from three records to one. It closes with IDCANCEL, so the loop has to read the file
    // again whatever the dialog's result.
    const auto editor = [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CEditarEjeDLG&>(d.Dialog());
        abiertos.emplace_back(dlg.ElementoActual, dlg.Modo);
        // What the editor would have changed: the loop must show it.
        Fichero("obra.eje", "0.0 1000.0 2000.0 100.0 0.0 0.0\n");
        d.End(IDCANCEL);
    };
    dialogos.Expect(IDD_EDITAR_EJE, editor);
    // The slash parts one showing from the next. The first asks for the editor on row 2 and then
    // whether there are records; the second just moves to a row, and with no request pending the
    // loop ends.
    tabvix.Guion("E|2|0;T/F|0");
    ListadoEjesConEditor(nullptr, ruta.c_str());
    EXPECT_EQ(abiertos, (std::vector<std::pair<int, int>>{{2, 3}}));
    const Llamadas llamadas = tabvix.Llamadas();
    EXPECT_EQ(Cuenta(llamadas, "MostrarGrid(1)"), 2);
    EXPECT_EQ(Cuenta(llamadas, "TerminarGrid"), 1);
    // The request empties the rows at once, and the second showing has the
    // file as the editor left it.
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "TieneRegistros=0"), llamadas.end());
    // The row count is the records plus one: 4 for the three records of the first showing, 2 for
    // the single one the editor left.
    EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), "NumDeFilas(4)"), 1);
    EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), "NumDeFilas(2)"), 1);
}

TEST_F(ListadosCarretera, SuperelevationShowSequenceAndCrownTexts)
{
    // One row for each way a slope pair can read. The equal pair -2.000 -2.000 shows as B in both
    // cells, and so does the row whose left slope is a letter b, whatever its right one holds. The
    // middle row has -2.0 on one side only and keeps its two texts as the file has them, with no
    // decimals added.
    const std::string ruta = Fichero("obra.per", "10.000 -2.000 -2.000\n20.000 -2.0 3.5\n30.000 b x\n");
    CListadoPeraltes listado(ruta.c_str());
    listado.Mostrar(0);
    EXPECT_EQ(tabvix.Llamadas(),
              Unir({{"cargado", "Iniciar", "SetEtiqueta(PERALTES_ET)"},
                    Teclado(),
                    {"ActivarBoton(5,B)", "CampoBusqueda(0)",
                     "Campos(PK;0;1;3;1;0;1;1;Peralte Izq.;0;0;0;1;0;1;1;Peralte Der.;0;0;0;1;0;1;1;)",
                     "NumDeFilas(4)", "NombreFichero(obra.per)", "RellenarGrid(1,0,10.000,)", "RellenarGrid(1,1,B,)",
                     "RellenarGrid(1,2,B,)", "RellenarGrid(2,0,20.000,)", "RellenarGrid(2,1,-2.0,)",
                     "RellenarGrid(2,2,3.5,)", "RellenarGrid(3,0,30.000,)", "RellenarGrid(3,1,B,)",
                     "RellenarGrid(3,2,B,)", "MostrarGrid(0)", "descargado"}}));
}

TEST_F(ListadosCarretera, CrowningARowWritesItAndAnEmptyListingIgnoresIt)
{
    {
        const std::string ruta = Fichero("vacio.per", "");
        CListadoPeraltes listado(ruta.c_str());
        // There is no row 0 to crown here. The request must touch no record and no cell, and the
        // save that follows still counts as done, with the file left empty.
        tabvix.Guion("E|0|0");
        listado.Mostrar(0);
        EXPECT_EQ(Cuenta(tabvix.Llamadas(), "ActualizarCelda"), 0);
        EXPECT_EQ(listado.GuardarFichero(), 1);
        EXPECT_EQ(Contenido("vacio.per"), "");
    }
    // The file is out of order on purpose. Row 0 is the first record as read, 20.000, so that is
    // the one crowned; the sort comes with the save, which puts 10.000 ahead of it.
    const std::string ruta = Fichero("obra.per", "20.000 1.5 2.5\n10.000 -1.0 -1.0\n");
    CListadoPeraltes listado(ruta.c_str());
    tabvix.Guion("E|0|1;E|0|0");
    listado.Mostrar(0);
    const Llamadas llamadas = tabvix.Llamadas();
    // Script rows start at 0 and grid rows at 1, so crowning row 0 updates cells 1 and 2 of grid
    // row 1. Both change to B on the screen, while the record takes -2.000 on each side, as the
    // saved file shows.
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "ActualizarCelda(1,1,B,)"), llamadas.end());
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "ActualizarCelda(1,2,B,)"), llamadas.end());
    EXPECT_EQ(Cuenta(llamadas, "ActualizarCelda"), 2) << "flag 1 crowns nothing";
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.per"), "10.000 -1.0 -1.0\n20.000 -2.000 -2.000\n");
}

TEST_F(ListadosCarretera, SuperelevationEditsAreWrittenSortedOnlyWhenChanged)
{
    const std::string original = "10.000 1.0 1.0\n20.000 2.0 2.0\n";
    const std::string ruta = Fichero("obra.per", original);
    {
        CListadoPeraltes listado(ruta.c_str());
        // Typing 1.0 over 1.0 is no change, so the save has nothing to do and still returns 1.
        tabvix.Guion("m;M|0|1|1.0");
        listado.Mostrar(0);
        EXPECT_EQ(listado.GuardarFichero(), 1);
        EXPECT_EQ(Contenido("obra.per"), original);
    }
    {
        CListadoPeraltes listado(ruta.c_str());
        // The added row is 2, after the two read. Its left slope is cut to -3.1234567, another
        // number, so it is refused and stays at 0.000; the first right slope fails the same way
        // and -4.5 is taken. The deletion of row 0 has to come after these edits, since it moves
        // the later rows up by one. The save then sorts 15.000 before 20.000.
        tabvix.Guion("A;M|2|0|15;M|2|1|-3.123456789012;M|2|2|4.1234567890123456;M|2|2|-4.5;B|0;m");
        listado.Mostrar(0);
        ASSERT_EQ(listado.GuardarFichero(), 1);
    }
    // Slopes whose cut to the record's 10 and 12 characters would be another
    // number are refused; the slope that fits is taken.
    EXPECT_EQ(Contenido("obra.per"), "15.000 0.000 -4.5\n20.000 2.0 2.0\n");
    // The message carries the chainage of the row and the two field lengths, left 10 and right 12.
    // Both refusals happen on the row at 15.000, so the same text is expected twice.
    const std::string aviso = FormatearMensaje(2, 8, 144, 15.0, 10, 12);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{aviso, aviso}));
}

// The listing keeps a typed slope by the editor's rule: a text longer than
// its field is stored cut when the cut reads back as the same number, and
// refused (with the editor's message) when it would be another.
TEST_F(ListadosCarretera, SuperelevationSlopesCutOnlyWhenTheyReadBackTheSame)
{
    const std::string original = "10.000 1.0 1.0\n";
    const std::string aviso = FormatearMensaje(2, 8, 144, 10.0, 10, 12);
    struct Caso {
        const char* porque;
        const char* guion;
        const char* fichero;
        // A cell is given back when what is stored differs from what was typed: the cut text if it
        // was accepted, the old slope if it was refused. A slope taken as typed needs no update,
        // hence the empty text.
        const char* celda;  // the cell the grid is given back, "" for none
        std::vector<std::string> mensajes;
    };
    // The refused cuts, with numbers: -12.3456789 has 11 characters and would lose its 9;
    // 0.0000000001 would become 0.00000000; -1.50000000001 cut to 12 loses its final 1. In
    // 1.000000000x the cut would drop the x and leave a valid number, so the whole text has to be
    // checked and not just the part kept.
    const Caso casos[] = {
        {"a left slope cut to its 10 characters is the same number", "M|0|1|1.0000000000", "10.000 1.00000000 1.0\n",
         "ActualizarCelda(1,1,1.00000000,)", {}},
        {"a right slope cut to its 12 characters is the same number", "M|0|2|-1.50000000000000",
         "10.000 1.0 -1.500000000\n", "ActualizarCelda(1,2,-1.500000000,)", {}},
        {"a slope that fits is taken as typed", "M|0|1|-2.5", "10.000 -2.5 1.0\n", "", {}},
        {"a cut that is another number", "M|0|1|-12.3456789", original.c_str(), "ActualizarCelda(1,1,1.0,)", {aviso}},
        {"a small slope cut to 0", "M|0|1|0.0000000001", original.c_str(), "ActualizarCelda(1,1,1.0,)", {aviso}},
        {"a right slope one digit over", "M|0|2|-1.50000000001", original.c_str(), "ActualizarCelda(1,2,1.0,)", {aviso}},
        {"a cut that reads as a number of a text that is none", "M|0|1|1.000000000x", original.c_str(),
         "ActualizarCelda(1,1,1.0,)", {aviso}},
        {"no number at all", "M|0|2|abc", original.c_str(), "ActualizarCelda(1,2,1.0,)", {aviso}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // Each case starts from the same file and an empty list of messages, so an edit or a
        // warning of the case before cannot pass for its own.
        const std::string ruta = Fichero("obra.per", original);
        cuadros.shown.clear();
        {
            CListadoPeraltes listado(ruta.c_str());
            tabvix.Guion((std::string("m;") + c.guion).c_str());
            listado.Mostrar(0);
            const Llamadas llamadas = tabvix.Llamadas();
            if (*c.celda)
                EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), c.celda), llamadas.end());
            else
                EXPECT_EQ(Cuenta(llamadas, "ActualizarCelda"), 0);
            // A refused slope is no failure of the save: the old value stays in the record and the
            // result is still 1.
            ASSERT_EQ(listado.GuardarFichero(), 1);
        }
        EXPECT_EQ(Contenido("obra.per"), c.fichero);
        EXPECT_EQ(cuadros.Texts(), c.mensajes);
    }
}

TEST_F(ListadosCarretera, AFailedWriteIsReportedAndLeavesTheFile)
{
    const std::string ruta = Fichero("obra.per", "10.000 1.0 1.0\n");
    CListadoPeraltes peraltes(ruta.c_str());
    tabvix.Guion("m;M|0|0|5");
    peraltes.Mostrar(0);
    const std::string tra = Fichero("obra.tra", "10.000 0.000 100.000 EJE\n");
    CListadoTransversal transversal(tra.c_str());
    transversal.Mostrar(0);
    // The disk takes no temporary file beside them.
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::string(paso) != "create"; });
    EXPECT_EQ(peraltes.GuardarFichero(), 0);
    EXPECT_EQ(transversal.GuardarFichero(), 0);
    // The hook is global, so it is taken away before the checks; left in place it would make the
    // writes of later tests fail as well.
    ostrel::platform::SetFileFaultHook(nullptr);
    // One message for each failed save, in the order of the two calls, each naming its own file.
    EXPECT_EQ(cuadros.Texts(),
              (std::vector<std::string>{"No se ha podido guardar el fichero " + ruta + ". El fichero no ha cambiado.",
                                        "No se ha podido guardar el fichero " + tra + ". El fichero no ha cambiado."}));
    EXPECT_EQ(Contenido("obra.per"), "10.000 1.0 1.0\n");
    EXPECT_EQ(Contenido("obra.tra"), "10.000 0.000 100.000 EJE\n");
}

TEST_F(ListadosCarretera, VerticalAlignmentShowsAndNeverWrites)
{
    const std::string original = "0.000 100.000 0.000 0.000 0.000\n100.000 102.000 2000.000 30.000 0.225\n";
    const std::string ruta = Fichero("obra.ras", original);
    CListadoRasantes listado(ruta.c_str());
    // The edits reach the records in memory: the height of row 0 becomes 99, a vertex is added as
    // row 2 and moved to 300, and deleting row 1 brings it down to index 1. That is why two
    // records remain, with 99 in the first and 300 in the second.
    tabvix.Guion("m;M|0|1|99;A;M|2|0|300;B|1");
    listado.Mostrar(0);
    // The rows were sent before the script ran, so they show the values of the file. No call
    // stands between MostrarGrid(0) and the unloading: this listing sends no cell back after an
    // edit or an added row.
    EXPECT_EQ(tabvix.Llamadas(),
              Unir({{"cargado", "Iniciar", "SetEtiqueta(RASANTES_ET)"},
                    Teclado(),
                    {"ActivarBoton(5,Editar)", "CampoBusqueda(0)",
                     "Campos(PK;0;1;3;0;0;1;1;Cota;0;1;3;0;0;1;1;Radio;0;1;3;0;0;1;1;Tangente;0;1;3;0;0;1;1;"
                     "Flecha;1;1;3;0;0;1;1;)",
                     "NumDeFilas(3)", "NombreFichero(obra.ras)", "RellenarGrid(1,0,0.000,)",
                     "RellenarGrid(1,1,100.000,)", "RellenarGrid(1,2,0.000,)", "RellenarGrid(1,3,0.000,)",
                     "RellenarGrid(1,4,0.000,)", "RellenarGrid(2,0,100.000,)", "RellenarGrid(2,1,102.000,)",
                     "RellenarGrid(2,2,2000.000,)", "RellenarGrid(2,3,30.000,)", "RellenarGrid(2,4,0.225,)",
                     "MostrarGrid(0)", "descargado"}}));
    ASSERT_EQ(listado.Registros.NumElementos(), 2);
    EXPECT_EQ(listado.Registros[0].cota, 99.0);
    EXPECT_EQ(listado.Registros[1].pk, 300.0);
    EXPECT_EQ(Contenido("obra.ras"), original);
}

TEST_F(ListadosCarretera, VerticalAlignmentEditLoop)
{
    const std::string ruta = Fichero("obra.ras", "0.000 100.000 0.000 0.000 0.000\n100.000 102.000 0.000 0.000 0.000\n");
    std::vector<std::pair<int, int>> abiertos;
    // Two requests, the second after the editor removed every record.
    tabvix.Guion("E|1|0/E|0|0/T");
    // This form takes the editor as a function of row and mode, so the loop can be followed
    // without a dialog. The function empties the file, which the next showing has to notice.
    ListadoRasantesConEditor(ruta.c_str(), [&](int fila, int modo) {
        abiertos.emplace_back(fila, modo);
        Fichero("obra.ras", "");
    });
    // With records, the request opens row 1 in mode 3. After the file was emptied the request on
    // row 0 opens in mode 1 instead, as there is no record to stand on.
    EXPECT_EQ(abiertos, (std::vector<std::pair<int, int>>{{1, 3}, {0, 1}}));
    const Llamadas llamadas = tabvix.Llamadas();
    EXPECT_EQ(Cuenta(llamadas, "MostrarGrid(1)"), 3);
    // Stops the test here if too few calls were recorded; otherwise size() - 2 would wrap round
    // and index far outside the vector.
    ASSERT_GE(llamadas.size(), 2u);
    // The last call is the unloading of the plug-in, so the answer to the script's final question
    // is the one before it.
    EXPECT_EQ(llamadas[llamadas.size() - 2], "TieneRegistros=0");
}

// From a row the vertical-alignment record editor opens browsing on that
// vertex of the same file.
TEST_F(ListadosCarretera, VerticalAlignmentEditLoopOpensTheRecordEditorOnTheRow)
{
    const std::string ruta = Fichero("obra.ras", "0.000 100.000 0.000 0.000 0.000\n100.000 102.000 0.000 0.000 0.000\n"
                                                 "200.000 101.000 0.000 0.000 0.000\n");
    ostrel::testing::ScriptedDialogs dialogos;
    std::vector<std::pair<int, int>> abiertos;
    std::string rutaEditada;
    dialogos.Expect(IDD_EDITAR_RASANTE, [&](DialogDriver& d) {
        // The cast to a reference throws if another kind of dialog was opened, so it also checks
        // the class. The row, mode and path are copied out here, while the dialog is still open.
        auto& dlg = dynamic_cast<CEditarRasDLG&>(d.Dialog());
        abiertos.emplace_back(dlg.RegistroActual, dlg.ModoApertura);
        rutaEditada = dlg.RutaFichero;
        d.End(IDCANCEL);
    });
    tabvix.Guion("E|1|0;T/F|0");
    ListadoRasantesConEditor(nullptr, ruta.c_str());
    EXPECT_EQ(abiertos, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(rutaEditada, ruta);
    EXPECT_EQ(Cuenta(tabvix.Llamadas(), "MostrarGrid(1)"), 2);
}

TEST_F(ListadosCarretera, CrossSectionShowSequenceOnAFileAndWithout)
{
    const std::string ruta = Fichero("obra.tra", "10.000 -3.500 99.500 BORDE\n10.000 0.000 100.000 EJE\n");
    {
        CListadoTransversal listado(ruta.c_str());
        // Has to be set before Mostrar, which passes it to the plug-in as MostrarUltimos(1) ahead
        // of the keyboard and the columns.
        listado.FijarVerUltimos(1);
        listado.Mostrar(0);
        EXPECT_EQ(tabvix.Llamadas(),
                  Unir({{"cargado", "Iniciar", "SetEtiqueta(TRANSVERSALES_ET)", "MostrarUltimos(1)"},
                        Teclado(),
                        {"CampoBusqueda(0)",
                         "Campos(PK;0;1;3;1;0;1;1;Distancia;0;1;3;1;0;1;1;Cota;0;1;3;1;0;1;1;"
                         "Código;0;0;0;1;1;1;1;)",
                         "NumDeFilas(3)", "NombreFichero(obra.tra)", "RellenarGrid(1,0,10.000,)",
                         "RellenarGrid(1,1,-3.500,)", "RellenarGrid(1,2,99.500,)", "RellenarGrid(1,3,BORDE,)",
                         "RellenarGrid(2,0,10.000,)", "RellenarGrid(2,1,0.000,)", "RellenarGrid(2,2,100.000,)",
                         "RellenarGrid(2,3,EJE,)", "MostrarGrid(0)", "descargado"}}));
    }
    // Without a path the listing works on the points put in its section by hand: the search field
    // is switched on, a fixed title stands in for the file name, and the save returns 1.
    CListadoTransversal listado;
    perfilpk_t p{5.0, 1.25, 7.5, "CUNETA"};
    listado.Seccion.puntos.Anadir(p);
    listado.PkSeccion = 5.0;
    // The added point is index 1, grid row 2. It gets its chainage without anyone typing it,
    // 5.000, and the grid is told so by an update of cell 0; the script then types the code and
    // the offset.
    tabvix.Guion("m;A;M|1|3|TALUD;M|1|1|-2");
    listado.Mostrar(0);
    const Llamadas llamadas = tabvix.Llamadas();
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "CampoBusqueda(1)"), llamadas.end());
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "NombreFichero(Edición Numérica)"), llamadas.end());
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "RellenarGrid(1,3,CUNETA,)"), llamadas.end());
    // The user takes the rows back; nothing is written anywhere.
    ASSERT_EQ(listado.Seccion.puntos.NumElementos(), 2);
    EXPECT_STREQ(listado.Seccion.puntos[1].codigo, "TALUD");
    EXPECT_EQ(listado.Seccion.puntos[1].pk, 5.0) << "a point added belongs to the section listed";
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "ActualizarCelda(2,0,5.000,)"), llamadas.end());
    EXPECT_EQ(listado.Seccion.puntos[1].desplazamiento, -2.0);
    EXPECT_EQ(listado.GuardarFichero(), 1);
}

TEST_F(ListadosCarretera, CrossSectionEditsAreWrittenSortedAndWhole)
{
    const std::string original = "10.000 -3.500 99.500 BORDE\n10.000 0.000 100.000 EJE\n20.000 0.000 101.000 EJE\n";
    const std::string ruta = Fichero("obra.tra", original);
    {
        CListadoTransversal listado(ruta.c_str());
        // The comparison is by value and not by text: 99.5 typed over 99.500 is the same height
        // and does not count as a change.
        tabvix.Guion("m;M|0|2|99.5");
        listado.Mostrar(0);
        EXPECT_EQ(listado.GuardarFichero(), 1);
        EXPECT_EQ(Contenido("obra.tra"), original) << "an unchanged grid writes nothing";
    }
    CListadoTransversal listado(ruta.c_str());
    const std::string codigoLargo(300, 'C');
    // The added row 3 gets chainage 10, offset 2.5 and a code of 300 characters, which is refused.
    // Row 2 goes from 20.000 to 5 and row 0, BORDE, is deleted. Three points remain, and the save
    // orders them by chainage and then by offset: 5 at 0, 10 at 0 and 10 at 2.5.
    tabvix.Guion("A;M|3|0|10;M|3|1|2.5;M|3|2|99.8;M|3|3|" + codigoLargo + ";M|2|0|5;B|0;m");
    listado.Mostrar(0);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    Transversal escrito;
    // The result is read back with the program's own reader, which returns the number of points,
    // so the checks below are on values and not on how the line is laid out.
    ASSERT_EQ(escrito.Leer(ruta.c_str()), 3);
    const std::vector<std::pair<double, double>> esperados = {{5.0, 0.0}, {10.0, 0.0}, {10.0, 2.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(escrito.puntos[i].pk, esperados[i].first) << i;
        EXPECT_EQ(escrito.puntos[i].desplazamiento, esperados[i].second) << i;
    }
    // A code no line of the file holds is refused as it is typed, with the
    // message that names it, and the cell shows the point's own code again.
    EXPECT_EQ(escrito.puntos[2].codigo, std::string());
    // (The first time when the new row showed its point's empty code.)
    EXPECT_EQ(Cuenta(tabvix.Llamadas(), "ActualizarCelda(4,3,,)"), 2);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    // The message has to hold at least the first 256 characters of the code typed, enough for the
    // user to recognise it.
    EXPECT_NE(cuadros.Texts()[0].find(codigoLargo.substr(0, 256)), std::string::npos);
}

// A point handed to the listing with a code no line of the file holds is
// not saved cut: the save refuses it, naming the code, and the file stays.
TEST_F(ListadosCarretera, ACodeTooLongForALineIsNeverCut)
{
    const std::string original = "10.000 0.000 100.000 EJE\n";
    const std::string ruta = Fichero("obra.tra", original);
    struct Caso {
        const char* etiqueta;
        std::size_t largo;
        int guardado;
    } casos[] = {
        {"the longest code a line holds", 227, 1},
        {"one character more", 228, 0},
        {"as long as the field", 256, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        Fichero("obra.tra", original);
        cuadros.shown.clear();
        CListadoTransversal listado(ruta.c_str());
        perfilpk_t p{10.0, 2.5, 99.0, ""};
        const std::string codigo(caso.largo, 'C');
        // The copy is limited to one less than the field to leave room for the terminator. The
        // longest case, 256 characters, still fits whole, so the message can name it in full.
        CopiarTexto(p.codigo, codigo.c_str(), sizeof p.codigo - 1);
        // The point goes straight into the section and so misses the check made on a typed code.
        // The save is then the last place that can refuse it.
        listado.Seccion.puntos.Anadir(p);
        // A real change of height in the first point. Without it the save would find the grid
        // unchanged, write nothing and return 1 in each case, and the length of the code would
        // never be tested.
        tabvix.Guion("m;M|0|2|100.5");
        listado.Mostrar(0);
        EXPECT_EQ(listado.GuardarFichero(), caso.guardado);
        Transversal escrito;
        escrito.Leer(ruta.c_str());
        if (caso.guardado) {
            ASSERT_EQ(escrito.puntos.NumElementos(), 2);
            // Index 1 because both points are at chainage 10 and the offset 2.5 comes after 0.
            EXPECT_EQ(escrito.puntos[1].codigo, codigo) << "kept whole";
            EXPECT_TRUE(cuadros.Texts().empty());
        } else {
            // The save is refused as a whole: the valid height 100.5 typed in the other point is
            // not written either.
            EXPECT_EQ(Contenido("obra.tra"), original);
            ASSERT_EQ(cuadros.Texts().size(), 1u);
            // The message gives the chainage and offset of the point as well as its code, so the
            // user can find the row to correct.
            EXPECT_EQ(cuadros.Texts()[0], FormatearMensaje(2, 8, 141, 10.0, 2.5, codigo.c_str(), 254));
        }
    }
}

} // namespace
