// The cross-section record editor: points changed, added and removed in the
// set held in memory, the file written on accept or "X" only, keys of
// chainage and offset, the point added shown, and the file's failures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "common/CBusquedaElemDLG.h"
#include "datamgmt/legacy/CEditarTraDLG.h"
#include "tests/datamgmt/EntornoEditores.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;
using ostrel::testing::RenombradoRehusado;
using Filas = std::vector<std::string>;

namespace {

// The file's lines, which a point written back unchanged keeps.
const std::string BORDE_IZQUIERDO = "100.000 -5.000 50.000 BORDE\n";
const std::string EJE_100 = "100.000 0.000 50.500 EJE\n";
const std::string BORDE_DERECHO = "100.000 5.000 50.000 BORDE\n";
const std::string EJE_200 = "200.000 0.000 51.000 EJE\n";
// Sorted by chainage and then by offset, so the indices the tests rely on are 0 (100, -5), 1 (100,
// 0), 2 (100, 5) and 3 (200, 0).
const std::string SECCIONES = BORDE_IZQUIERDO + EJE_100 + BORDE_DERECHO + EJE_200;

// A point as the set writes a point the file did not hold.
std::string Linea(double pk, double desplazamiento, double cota, const char* codigo)
{
    // The padding to eight characters sets a rewritten point apart from an untouched one: 150
    // becomes " 150.000" with a leading blank, while the lines above have none. A comparison of
    // the file therefore also tells which points were written anew.
    return FormatearTexto("%8.3lf %8.3lf %8.3lf %s\n", pk, desplazamiento, cota, codigo);
}

struct EditorTransversal : ostrel::testing::EntornoEditores {
    // Runs the editor on obra.tra and returns its result. The caller has to create that file
    // first, since nothing here does.
    int EditarSecciones(int modo, ostrel::testing::DialogScript guion)
    {
        CEditarTraDLG editor;
        return Editar(editor, IDD_EDITAR_TRANSVERSAL, "obra.tra", 0, modo, std::move(guion));
    }
};

// Fills the four fields and presses nothing, so the caller's next click decides what becomes of
// the point.
void Punto(DialogDriver& d, const char* pk, const char* distancia, const char* cota, const char* codigo)
{
    d.SetText(IDC_ETR_PK, pk);
    d.SetText(IDC_ETR_DISTANCIA, distancia);
    d.SetText(IDC_ETR_COTA, cota);
    d.SetText(IDC_ETR_CODIGO, codigo);
}

TEST_F(EditorTransversal, AChangedChainageMovesThePointAndOkWritesTheSortedSet)
{
    Fichero("obra.tra", SECCIONES);
    EXPECT_EQ(EditarSecciones(2,
                              [this](DialogDriver& d) {
                                  EXPECT_EQ(d.Text(IDC_ETR_PK), "100.000") << "opens on the first point";
                                  EXPECT_EQ(d.Text(IDC_ETR_DISTANCIA), "-5.000");
                                  EXPECT_FALSE(d.Enabled(IDC_EDR_ANTERIOR));
                                  d.SaveScreen("editar_transversal");
                                  // Stepping on takes the typed chainage into the set and re-sorts
                                  // it. The step then goes to index 1 of the new order, not to the
                                  // neighbour of the moved point, which would be (200, 0).
                                  d.SetText(IDC_ETR_PK, "150");
                                  d.Click(IDC_EDR_SIGUIENTE);
                                  // The point moved to index 2; index 1 is now (100, 5).
                                  EXPECT_EQ(d.Text(IDC_ETR_DISTANCIA), "5.000");
                                  EXPECT_EQ(Contenido("obra.tra"), SECCIONES) << "nothing written yet";
                                  AceptarTitulo(d);
                              }),
              IDOK);
    EXPECT_EQ(Contenido("obra.tra"), EJE_100 + BORDE_DERECHO + Linea(150, -5, 50, "BORDE") + EJE_200);
    EXPECT_TRUE(cuadros.Texts().empty());
}

// The fields show three decimals of points held to five and six: a point the
// user did not change goes back to the file as the file had it, also when
// the set is written for another point's change.
TEST_F(EditorTransversal, APointLeftAsShownKeepsItsDecimalsAndAChangeIsWritten)
{
    const std::string finos = "100.00045 -5.123456 50.000067 BORDE\n"
                              "100.00045 0.000004 50.500123 EJE\n"
                              "100.00045 5.12345 50.00009 BORDE\n"
                              "200.000 0.000 51.000456 EJE\n";
    // Every field of the shown point typed again with the text it shows.
    const auto reescribir = [](DialogDriver& d) {
        // Typing a text equal to the one shown must not count as a change; if it did, 100.00045
        // would be cut to 100.000 in the file.
        for (int id : {IDC_ETR_PK, IDC_ETR_DISTANCIA, IDC_ETR_COTA, IDC_ETR_CODIGO})
            d.SetText(id, d.Text(id));
    };
    // Each case gives its name for the trace, the script, the result expected from the dialog and
    // the expected content of the file.
    const struct {
        const char* como;
        std::function<void(DialogDriver&)> guion;
        int fin;
        std::string fichero;
    } casos[] = {
        {"fields left, OK", [](DialogDriver& d) { AceptarTitulo(d); }, IDOK, finos},
        {"the shown texts typed into every point, stepping with > and <, OK",
         [&](DialogDriver& d) {
             reescribir(d);
             // Three steps reach the last of the four points, and three back return to the first,
             // so the two inner points are retyped on both passes and OK is pressed on the first.
             for (int i = 0; i < 3; ++i) {
                 d.Click(IDC_EDR_SIGUIENTE);
                 reescribir(d);
             }
             for (int i = 0; i < 3; ++i) {
                 d.Click(IDC_EDR_ANTERIOR);
                 reescribir(d);
             }
             AceptarTitulo(d);
         },
         IDOK, finos},
        {"the same numbers typed without their zeros, OK",
         [](DialogDriver& d) {
             // "100" differs from the shown "100.000" as text but not as a number, so the point
             // still counts as unchanged and keeps its 100.00045.
             d.SetText(IDC_ETR_PK, "100");
             d.SetText(IDC_ETR_COTA, "50");
             AceptarTitulo(d);
         },
         IDOK, finos},
        {">> and <<, then X",
         [](DialogDriver& d) {
             d.Click(IDC_EDR_ULTIMO);
             d.Click(IDC_EDR_PRIMERO);
             // Leaving with X ends the dialog with -1000 instead of IDOK, and this way out writes
             // the set as well.
             d.Click(IDC_EDR_SALIR);
         },
         -1000, finos},
        {"an elevation changed, OK: that point written, the others as they were",
         [](DialogDriver& d) {
             d.Click(IDC_EDR_ULTIMO);
             d.SetText(IDC_ETR_COTA, "52.5");
             // Moving away takes the new elevation into the set, so OK is pressed while an
             // unchanged point is shown and must still write the change made to the other one.
             d.Click(IDC_EDR_PRIMERO);
             AceptarTitulo(d);
         },
         IDOK,
         "100.00045 -5.123456 50.000067 BORDE\n100.00045 0.000004 50.500123 EJE\n100.00045 5.12345 50.00009 BORDE\n" +
             Linea(200, 0, 52.5, "EJE")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        // The file is created again for each case, because the last one changes it and a case must
        // not depend on those before it.
        Fichero("obra.tra", finos);
        cuadros.shown.clear();
        EXPECT_EQ(EditarSecciones(2, c.guion), c.fin);
        EXPECT_EQ(Contenido("obra.tra"), c.fichero);
        EXPECT_EQ(cuadros.Texts(), Filas{});
    }
}

TEST_F(EditorTransversal, KeysOfChainageAndOffsetWithinATenthOfAMillimetre)
{
    Fichero("obra.tra", SECCIONES);
    EditarSecciones(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_SIGUIENTE);
        // The shown point is (100, 0). The typed offset lies 0.00005 from that of (100, 5), less
        // than the tolerance of 0.0001, so both would have the same key.
        d.SetText(IDC_ETR_DISTANCIA, "5.00005");  // (100, 5) is point 2
        d.Click(IDC_EDR_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_ETR_DISTANCIA), "5.00005") << "refused, no move";
        // "New" checks the shown fields once more (and adds nothing), then
        // in the new-point state every point of the set counts.
        d.Click(IDC_EDR_NUEVO);
        EXPECT_EQ(d.Text(IDC_ETR_DISTANCIA), "0.000");
        // At offset 0 this chainage is 0.00004 away from the stored (200, 0), so the new point is
        // refused as a duplicate.
        Punto(d, "200.00004", "0", "1", "X");
        AceptarTitulo(d);
        // The refused OK left the editor open, so the script has to close it itself.
        CancelarTitulo(d);
    });
    // One message for each refusal: the step forward, the "new" button and the OK in the new-point
    // state.
    EXPECT_EQ(cuadros.Texts(), Filas(3, LeeMensaje(0, 3, 79)));
    EXPECT_EQ(Contenido("obra.tra"), SECCIONES);
}

TEST_F(EditorTransversal, APointAddedIsShownAndAnEditedCopyStaysBesideTheOriginal)
{
    Fichero("obra.tra", SECCIONES);
    EXPECT_EQ(EditarSecciones(2,
                              [](DialogDriver& d) {
                                  // The shown point with a new chainage, then "new": the
                                  // copy is added, the stored point stays.
                                  d.SetText(IDC_ETR_PK, "300");
                                  // "New" first stores what the fields hold, here (300, -5), and
                                  // only then offers the fields for another point.
                                  d.Click(IDC_EDR_NUEVO);
                                  EXPECT_TRUE(d.Visible(IDC_EDR_SIGUIENTE));
                                  Punto(d, "150", "1", "50.7", "POZO");
                                  // In the new-point state this button adds the typed point and
                                  // stays on it, where in the normal state it would go on to the
                                  // next one.
                                  d.Click(IDC_EDR_SIGUIENTE);
                                  EXPECT_EQ(d.Text(IDC_ETR_PK), "150.000");
                                  EXPECT_EQ(d.Text(IDC_ETR_CODIGO), "POZO");
                                  // The following point is (200, 0), which shows that the new one
                                  // was put in its sorted place between chainages 100 and 200 and
                                  // not at the end.
                                  d.Click(IDC_EDR_SIGUIENTE);
                                  EXPECT_EQ(d.Text(IDC_ETR_PK), "200.000");
                                  d.Click(IDC_EDR_SALIR);
                              }),
              -1000);
    // The copy at 300 carries the offset, elevation and code of the first point, whose own line is
    // still there unchanged.
    EXPECT_EQ(Contenido("obra.tra"), BORDE_IZQUIERDO + EJE_100 + BORDE_DERECHO + Linea(150, 1, 50.7, "POZO") +
                                         EJE_200 + Linea(300, -5, 50, "BORDE"));
}

TEST_F(EditorTransversal, XWritesTheSetWithoutTheShownFieldsAndBackWritesNothing)
{
    Fichero("obra.tra", SECCIONES);
    // The answer to the question asked before a point is deleted; it has to be set before the
    // dialog runs.
    cuadros.answers = {IDYES};
    EXPECT_EQ(EditarSecciones(2,
                              [](DialogDriver& d) {
                                  d.Click(IDC_EDR_BORRAR);  // (100, -5) goes
                                  EXPECT_EQ(d.Text(IDC_ETR_DISTANCIA), "0.000");
                                  // No step follows this edit, so it never enters the set, and X
                                  // writes the set without it.
                                  d.SetText(IDC_ETR_COTA, "99");
                                  d.Click(IDC_EDR_SALIR);
                              }),
              -1000);
    const std::string sinPrimero = EJE_100 + BORDE_DERECHO + EJE_200;
    EXPECT_EQ(Contenido("obra.tra"), sinPrimero);

    EXPECT_EQ(EditarSecciones(2,
                              [](DialogDriver& d) {
                                  d.SetText(IDC_ETR_COTA, "99");
                                  // Here the step does take the 99 into the set, unlike the edit
                                  // before X above; Cancel then drops the whole set, so the file
                                  // stays as the first run left it.
                                  d.Click(IDC_EDR_SIGUIENTE);
                                  CancelarTitulo(d);
                              }),
              IDCANCEL);
    EXPECT_EQ(Contenido("obra.tra"), sinPrimero);
}

TEST_F(EditorTransversal, DeletingTheLastPointEmptiesTheFileAtOnce)
{
    Fichero("obra.tra", "100.000 0.000 50.000 EJE\n");
    // Deleting asks for confirmation even for the only point left.
    cuadros.answers = {IDYES};
    EXPECT_EQ(EditarSecciones(2,
                              [](DialogDriver& d) {
                                  d.Click(IDC_EDR_BORRAR);
                                  EXPECT_EQ(d.Text(IDC_ETR_PK), "");
                                  EXPECT_FALSE(d.Enabled(IDC_EDR_SIGUIENTE));
                                  EXPECT_FALSE(d.Enabled(IDC_EDR_BUSCAR));
                                  // Leaving by Cancel is the point of this test: elsewhere Cancel
                                  // leaves the file alone, so an empty file afterwards can only
                                  // come from the deletion itself.
                                  CancelarTitulo(d);
                              }),
              IDCANCEL);
    EXPECT_EQ(cuadros.Texts(), Filas{"Seguro que desea\neliminar el registro?"});
    EXPECT_EQ(Contenido("obra.tra"), "");
}

TEST_F(EditorTransversal, AFileWithoutPointsEndsTheEditorAndAFailedWriteKeepsItOpen)
{
    Fichero("obra.tra", "");
    // The editor is set up by hand here, with its path and mode, since it is expected to end by
    // itself and not to follow a script to its close.
    CEditarTraDLG vacio;
    std::snprintf(vacio.RutaFichero, sizeof vacio.RutaFichero, "%s", Ruta("obra.tra").c_str());
    vacio.ModoApertura = 2;
    dialogos.Allow(IDD_EDITAR_TRANSVERSAL, [](DialogDriver& d) { d.End(IDCANCEL); });
    // The script would end the dialog with IDCANCEL, so -2000 can only be the editor's own result
    // for a file without points.
    EXPECT_EQ(vacio.DoModal(), -2000);

    Fichero("obra.tra", SECCIONES);
    {
        // The refusal lasts until the block closes, so it covers the whole run of the editor,
        // Cancel included.
        RenombradoRehusado rehusado("obra.tra", 1);
        EXPECT_EQ(EditarSecciones(2,
                                  [](DialogDriver& d) {
                                      d.SetText(IDC_ETR_COTA, "60");
                                      AceptarTitulo(d);
                                      EXPECT_EQ(d.Text(IDC_ETR_COTA), "60") << "the dialog stays";
                                      CancelarTitulo(d);
                                  }),
                  IDCANCEL);
    }
    EXPECT_EQ(Contenido("obra.tra"), SECCIONES);
    // Has to be an ASSERT: back() on an empty list is undefined, so the test must stop here if no
    // message was shown.
    ASSERT_FALSE(cuadros.Texts().empty());
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 3, 81));
}

TEST_F(EditorTransversal, SearchFindsAPointOfTheSetByChainage)
{
    Fichero("obra.tra", SECCIONES);
    // Queued before the editor opens, because the search dialog appears in the middle of the
    // editor's own script.
    dialogos.Expect(IDD_BUSQUEDA_ELEMENTOS, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_BE_LISTA).size(), 4u);
        // The key is typed without decimals and still finds the point that the editor shows as
        // 200.000.
        d.SetText(IDC_BE_CLAVE, "200");
        d.Click(IDC_BE_BUSCAR);
    });
    EditarSecciones(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_BUSCAR);
        // The editor opened on chainage 100, so this text shows that the point found in the search
        // became the one shown.
        EXPECT_EQ(d.Text(IDC_ETR_PK), "200.000");
        CancelarTitulo(d);
    });
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
