// The record editors of longitudinal profiles and superelevation: moving
// through the file, what leaving a record writes (nothing when unchanged,
// the file sorted again when a chainage moved), duplicate keys, new records,
// deletions, the cross-fall rules, and a failed store that keeps the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "common/CBusquedaElemDLG.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/CEditarLonDlg.h"
#include "datamgmt/CEditarPeralteDLG.h"
#include "tests/datamgmt/EntornoEditores.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;
using ostrel::testing::RenombradoRehusado;
using Filas = std::vector<std::string>;

namespace {

// Five records in ascending chainage, written exactly as the editor stores them: three decimals,
// single blanks, one newline after each record. The tests compare the whole file as text, so
// another spacing or number of decimals here would make "nothing was written" impossible to check.
const char* const PERFIL = "100.000 50.000 A\n200.000 51.000 B\n300.000 52.000 C\n"
                           "400.000 53.000 D\n500.000 54.000 E\n";
// Record 0 has different slopes on its two sides (2.000 and -1.500), so a result of -2.000 on both
// can only come from the crown rule, and swapped sides would show.
const char* const PERALTES = "100.000 2.000 -1.500\n200.000 3.000 -3.000\n";

// Both helpers pass -1 as the starting record, which opens the editor on the last one; scripts
// that need record 0 therefore click IDC_EDR_PRIMERO first. The helpers return the dialog's
// result, IDOK or IDCANCEL in these tests.
struct EditoresPerfilPeraltes : ostrel::testing::EntornoEditores {
    // The script runs while the dialog is open, and the call returns once it has closed. What the
    // file holds is therefore checked after the call. The mode decides what back does on a new
    // record: see the tests that pass 1 and 2.
    int EditarPerfil(int modo, ostrel::testing::DialogScript guion)
    {
        CEditarLonDlg editor;
        return Editar(editor, IDD_EDITAR_LONGITUDINAL, "obra.lon", -1, modo, std::move(guion));
    }
    int EditarPeraltes(int modo, ostrel::testing::DialogScript guion)
    {
        CEditarPeralteDLG editor;
        return Editar(editor, IDD_EDITAR_PERALTES, "obra.per", -1, modo, std::move(guion));
    }
};

// What a user sees of the navigation: the shown chainage, "<" and ">".
void Navegacion(DialogDriver& d, const char* pk, bool anterior, bool siguiente, const char* paso)
{
    // The step's name goes into each expectation, because the same three checks run several times
    // in one script and a failure would otherwise not tell which click caused it.
    EXPECT_EQ(d.Text(IDC_ELO_PK), pk) << paso;
    EXPECT_EQ(d.Enabled(IDC_EDR_ANTERIOR), anterior) << paso;
    EXPECT_EQ(d.Enabled(IDC_EDR_SIGUIENTE), siguiente) << paso;
}

TEST_F(EditoresPerfilPeraltes, BrowsingStartsOnTheLastRecordAndWritesNothing)
{
    Fichero("obra.lon", PERFIL);
    EXPECT_EQ(EditarPerfil(2,
                           [](DialogDriver& d) {
                               EXPECT_STREQ(dynamic_cast<CDialogoBRENZO&>(d.Dialog()).Titulo(),
                                            LeeMensaje(0, 2, 19));
                               Navegacion(d, "500.000", true, false, "opened");
                               EXPECT_EQ(d.Text(IDC_ELO_CODIGO), "E");
                               d.SaveScreen("editar_longitudinal");
                               d.Click(IDC_EDR_PRIMERO);
                               Navegacion(d, "100.000", false, true, "<<");
                               d.Click(IDC_EDR_SIGUIENTE);
                               Navegacion(d, "200.000", true, true, ">");
                               d.Click(IDC_EDR_ULTIMO);
                               Navegacion(d, "500.000", true, false, ">>");
                               AceptarTitulo(d);
                           }),
              IDOK);
    EXPECT_EQ(Contenido("obra.lon"), PERFIL);

    // With a single record, first and last are the same position: both arrows stay disabled, and
    // "<<" and ">>" can still be clicked but leave the same record shown.
    Fichero("obra.lon", "100.000 50.000 A\n");
    EditarPerfil(2, [](DialogDriver& d) {
        Navegacion(d, "100.000", false, false, "one record");
        d.Click(IDC_EDR_ULTIMO);
        Navegacion(d, "100.000", false, false, ">> on one record");
        d.Click(IDC_EDR_PRIMERO);
        Navegacion(d, "100.000", false, false, "<< on one record");
        CancelarTitulo(d);
    });
    EXPECT_EQ(Contenido("obra.lon"), "100.000 50.000 A\n");
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(EditoresPerfilPeraltes, LeavingARecordStoresOnlyARealChange)
{
    struct Caso {
        const char* etiqueta;
        const char* pk;
        const char* codigo;
        // For a refused change this is the text typed in record 0, since the editor does not move.
        const char* siguiente;  // the chainage ">" shows after leaving record 0
        const char* fichero;
        Filas mensajes;
    };
    // Chainages closer than 0.0001 count as equal. 100.00005 against its own 100.000 is no change,
    // so nothing is written; 200.00005 against record 1's 200.000 is a duplicate key and is
    // refused. Moving 100 to 350 gives the order 200, 300, 350, 400, 500, and position 1 now holds
    // 300.000.
    const Caso casos[] = {
        {"chainage within 0.0001", "100.00005", "A", "200.000", PERFIL, {}},
        {"label in other case", "100", "a", "200.000", PERFIL, {}},
        {"label changed", "100", "X", "200.000",
         "100.000 50.000 X\n200.000 51.000 B\n300.000 52.000 C\n400.000 53.000 D\n500.000 54.000 E\n", {}},
        // The file is sorted again and the editor keeps its index: ">" shows
        // what now follows position 0.
        {"chainage past a neighbour", "350", "A", "300.000",
         "200.000 51.000 B\n300.000 52.000 C\n350.000 50.000 A\n400.000 53.000 D\n500.000 54.000 E\n", {}},
        {"chainage of another record", "200.00005", "A", "200.00005", PERFIL, {LeeMensaje(0, 3, 58)}},
    };
    for (const Caso& c : casos) {
        Fichero("obra.lon", PERFIL);
        // The cases share one fixture, so the messages of the previous case must go before the
        // list is compared with this case's own.
        cuadros.shown.clear();
        EditarPerfil(2, [&](DialogDriver& d) {
            d.Click(IDC_EDR_PRIMERO);
            d.SetText(IDC_ELO_PK, c.pk);
            d.SetText(IDC_ELO_CODIGO, c.codigo);
            // Moving on is what stores the edited record. The fields have to be filled before this
            // click, and the text read after it tells whether the move took place.
            d.Click(IDC_EDR_SIGUIENTE);
            EXPECT_EQ(d.Text(IDC_ELO_PK), c.siguiente) << c.etiqueta;
            // Back discards the shown fields, so the file compared below reflects the ">" click
            // and nothing done on closing.
            CancelarTitulo(d);
        });
        EXPECT_EQ(Contenido("obra.lon"), c.fichero) << c.etiqueta;
        EXPECT_EQ(cuadros.Texts(), c.mensajes) << c.etiqueta;
    }
}

TEST_F(EditoresPerfilPeraltes, ANewRecordWithAKeyOfTheFileIsRefusedAndTheNextOneAdded)
{
    Fichero("obra.lon", PERFIL);
    EditarPerfil(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_NUEVO);
        // Moving, searching, deleting and asking for another new record are hidden while the form
        // holds a record that is not in the file yet.
        for (int id : {IDC_EDR_SIGUIENTE, IDC_EDR_ANTERIOR, IDC_EDR_NUEVO, IDC_EDR_BUSCAR, IDC_EDR_BORRAR})
            EXPECT_FALSE(d.Visible(id));
        EXPECT_TRUE(d.Visible(IDC_EDR_SALIR));
        EXPECT_EQ(d.Text(IDC_ELO_PK), "");
        // Keys are compared as numbers: "100" collides with the stored "100.000" although the
        // texts differ.
        d.SetText(IDC_ELO_PK, "100");  // record 0's chainage
        d.SetText(IDC_ELO_COTA, "49");
        d.SaveScreen("editar_longitudinal_nuevo");
        AceptarTitulo(d);
        // The refusal keeps the new-record form, with its other fields. Only the chainage is typed
        // again below, and the 49 entered before is the level finally stored.
        EXPECT_FALSE(d.Visible(IDC_EDR_SIGUIENTE));
        d.SetText(IDC_ELO_PK, "150");
        AceptarTitulo(d);
        // Browsing again, on the last record; the dialog stays open.
        EXPECT_TRUE(d.Visible(IDC_EDR_SIGUIENTE));
        // After the insertion the editor shows the last record and not the one just added, which
        // went to position 1.
        EXPECT_EQ(d.Text(IDC_ELO_PK), "500.000");
        // New, then back: record 0 again.
        d.Click(IDC_EDR_NUEVO);
        // In mode 2 back on a new record only leaves the form and returns to record 0; a second
        // back, while browsing, closes the dialog.
        CancelarTitulo(d);
        EXPECT_EQ(d.Text(IDC_ELO_PK), "100.000");
        EXPECT_TRUE(d.Visible(IDC_EDR_BORRAR));
        CancelarTitulo(d);
    });
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(0, 3, 58)});
    // The new record has no label, and its line keeps the blank that separates the label from the
    // level.
    EXPECT_EQ(Contenido("obra.lon"), "100.000 50.000 A\n150.000 49.000 \n200.000 51.000 B\n300.000 52.000 C\n"
                                     "400.000 53.000 D\n500.000 54.000 E\n");
}

TEST_F(EditoresPerfilPeraltes, DeletingTheOnlyRecordTurnsToANewOneThatBackCloses)
{
    Fichero("obra.lon", "100.000 50.000 A\n");
    // The answer for the confirmation box must be queued before the script clicks delete, because
    // the box is answered while that click is being handled.
    cuadros.answers = {IDYES};
    EXPECT_EQ(EditarPerfil(2,
                           [](DialogDriver& d) {
                               d.Click(IDC_EDR_BORRAR);
                               EXPECT_FALSE(d.Visible(IDC_EDR_BORRAR));
                               EXPECT_EQ(d.Text(IDC_ELO_PK), "");
                               // Here the file has no record to return to, so one back from the
                               // new form closes the editor even in mode 2.
                               CancelarTitulo(d);
                           }),
              IDCANCEL);
    EXPECT_EQ(cuadros.Texts(), Filas{"Seguro que desea\neliminar el registro?"});
    EXPECT_EQ(ContarRegistros(Ruta("obra.lon").c_str()), 0);
}

TEST_F(EditoresPerfilPeraltes, AFileWithoutRecordsStartsWithANewOne)
{
    Fichero("obra.lon", "");
    EXPECT_EQ(EditarPerfil(1,
                           [](DialogDriver& d) {
                               EXPECT_FALSE(d.Visible(IDC_EDR_SIGUIENTE));
                               d.SetText(IDC_ELO_PK, "10");
                               d.SetText(IDC_ELO_COTA, "5");
                               d.SetText(IDC_ELO_CODIGO, "P1");
                               AceptarTitulo(d);
                               // The accepted record is shown as browsing shows it, with three
                               // decimals, instead of the "10" that was typed.
                               EXPECT_EQ(d.Text(IDC_ELO_PK), "10.000");
                               // Another new record: in this mode back closes the editor.
                               d.Click(IDC_EDR_NUEVO);
                               CancelarTitulo(d);
                           }),
              IDCANCEL);
    EXPECT_EQ(Contenido("obra.lon"), "10.000 5.000 P1\n");
}

TEST_F(EditoresPerfilPeraltes, BackClosesWithoutStoringTheShownFields)
{
    Fichero("obra.lon", PERFIL);
    EXPECT_EQ(EditarPerfil(2,
                           [](DialogDriver& d) {
                               d.SetText(IDC_ELO_COTA, "99");
                               CancelarTitulo(d);
                           }),
              IDCANCEL);
    EXPECT_EQ(Contenido("obra.lon"), PERFIL);
}

TEST_F(EditoresPerfilPeraltes, AFailedInsertionKeepsTheRecordInTheFile)
{
    Fichero("obra.lon", PERFIL);
    {
        // The copy and the deletion go through; the sorted insertion fails.
        RenombradoRehusado rehusado("$$$obra.lon", 3);
        EditarPerfil(2, [](DialogDriver& d) {
            // A changed chainage takes the path that deletes the record and inserts it in order;
            // 50 would go before 100. The "<<" click triggers it, and on success the field would
            // show the text of the first record.
            d.SetText(IDC_ELO_PK, "50");
            d.Click(IDC_EDR_PRIMERO);
            EXPECT_EQ(d.Text(IDC_ELO_PK), "50") << "the editor stays on the record";
            CancelarTitulo(d);
        });
    }
    // The deletion had already gone through when the insertion failed, so an unchanged file means
    // the record was put back.
    EXPECT_EQ(Contenido("obra.lon"), PERFIL);
    // This has to stop the test: back() on an empty vector is undefined.
    ASSERT_FALSE(cuadros.Texts().empty());
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 3, 59));
    EXPECT_FALSE(ostrel::platform::FileExists(Ruta(".$$$obra.lon")));
}

TEST_F(EditoresPerfilPeraltes, SearchShowsTheRecordFound)
{
    Fichero("obra.lon", PERFIL);
    // The search dialog opens inside the editor's own run, so its script is registered before the
    // editor starts. Row 2, counted from zero, is the record at 300.000.
    dialogos.Expect(IDD_BUSQUEDA_ELEMENTOS, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_BE_LISTA).size(), 5u);
        d.Select(IDC_BE_LISTA, 2);
        AceptarTitulo(d);
    });
    EditarPerfil(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_BUSCAR);
        EXPECT_EQ(d.Text(IDC_ELO_PK), "300.000");
        CancelarTitulo(d);
    });
}

TEST_F(EditoresPerfilPeraltes, CrossFallsCrownLimitsAndWidth)
{
    struct Caso {
        const char* etiqueta;
        const char* izquierdo;
        const char* derecho;
        const char* linea;  // record 0 as stored
        Filas mensajes;
    };
    const std::string maximo = std::string(LeeMensaje(2, 9, 18)) + "100.000";
    // A "b" on either side makes both slopes -2.000, whatever the other field says. Other slopes
    // are stored as typed, cut to 10 characters on the left and 12 on the right, provided the
    // number survives: "1.0000000000" becomes "1.00000000", still 1, but "-12.3456789" would
    // become "-12.345678" and is refused.
    const Caso casos[] = {
        {"b on the right", "2", "b", "100.000 -2.000 -2.000\n", {}},
        {"b on the left", "bombeo", "-1.5", "100.000 -2.000 -2.000\n", {}},
        {"above 100", "100.001", "-1.5", "100.000 2.000 -1.500\n", {maximo}},
        {"a left slope cut to its 10 characters is the same number", "1.0000000000", "-1.5",
         "100.000 1.00000000 -1.5\n", {}},
        {"a left slope whose cut is another number is refused", "-12.3456789", "-1.5", "100.000 2.000 -1.500\n",
         {FormatearMensaje(2, 8, 144, 100.0, 10, 12)}},
        {"a slope of a magnitude no field keeps", "0.0000000001", "-1.5", "100.000 2.000 -1.500\n",
         {LeeMensaje(2, 9, 295)}},
        {"a right slope fills its 12 characters", "1.5", "-1.500000000", "100.000 1.5 -1.500000000\n", {}},
        {"a right slope cut to its 12 characters is the same number", "1.5", "-1.50000000000000",
         "100.000 1.5 -1.500000000\n", {}},
        {"a right slope whose cut is another number is refused", "1.5", "-1.50000000001", "100.000 2.000 -1.500\n",
         {FormatearMensaje(2, 8, 144, 100.0, 10, 12)}},
    };
    for (const Caso& c : casos) {
        Fichero("obra.per", PERALTES);
        cuadros.shown.clear();
        EditarPeraltes(2, [&](DialogDriver& d) {
            d.Click(IDC_EDR_PRIMERO);
            EXPECT_EQ(d.Text(IDC_EPE_IZQUIERDO), "2.000");
            d.SetText(IDC_EPE_IZQUIERDO, c.izquierdo);
            d.SetText(IDC_EPE_DERECHO, c.derecho);
            d.Click(IDC_EDR_SIGUIENTE);
            CancelarTitulo(d);
        });
        const std::string escrito = Contenido("obra.per");
        // Only record 0 is compared. Without a newline find() gives npos, npos + 1 wraps to 0 and
        // the text is empty, so the comparison fails instead of passing by chance.
        EXPECT_EQ(escrito.substr(0, escrito.find('\n') + 1), c.linea) << c.etiqueta;
        EXPECT_EQ(cuadros.Texts(), c.mensajes) << c.etiqueta;
    }
}

TEST_F(EditoresPerfilPeraltes, CrownButtonAndNewSuperelevation)
{
    Fichero("obra.per", PERALTES);
    EditarPeraltes(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_NUEVO);
        EXPECT_EQ(d.Text(IDC_EPE_IZQUIERDO), "0.000");
        EXPECT_EQ(d.Text(IDC_EPE_DERECHO), "0.000");
        d.SetText(IDC_EPE_PK, "150");
        // The button writes "B" on both sides and formats the typed chainage again without losing
        // it. The letters become -2.000 when the record is stored.
        d.Click(IDC_EPE_BOMBEO);
        EXPECT_EQ(d.Text(IDC_EPE_PK), "150.000");
        EXPECT_EQ(d.Text(IDC_EPE_IZQUIERDO), "B");
        EXPECT_EQ(d.Text(IDC_EPE_DERECHO), "B");
        d.SaveScreen("editar_peraltes");
        AceptarTitulo(d);
        CancelarTitulo(d);
    });
    EXPECT_EQ(Contenido("obra.per"), "100.000 2.000 -1.500\n150.000 -2.000 -2.000\n200.000 3.000 -3.000\n");
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
