// The record editors that work on the file itself (field book and points):
// browsing writes nothing, whatever the angle unit; an edit reaches only its
// record and keeps what the dialog does not show; deletions, new points and
// the messages of refused values. Also the base editor's UTM scale factor.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "datamgmt/CEdicionListadoPuntoDlg.h"
#include "datamgmt/CEditarLevDlg.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoEditores.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;
using Filas = std::vector<std::string>;

namespace {

// Angles that no display unit shows back exactly with four decimals.
const char* const LIBRETA = "\nS B1 1.500 0.000\n"
                            "E B2 123.4567 99.8765 50.000 1.500 x\n"
                            "P 1 321.2345 101.1111 20.000 1.500 BORDE\n";

// Both helpers register the script first and then call DoModal, which blocks until the script or
// the editor itself closes the dialog. The result is returned as an int, so a test can also check
// special values such as -1000.
struct EditoresRegistro : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;
    // The angle unit is a global that some tests change. It is read when the fixture is built and
    // put back by the destructor, so a later test does not inherit it, even when an assertion ends
    // this one early.
    int unidadAntes = UnidadAngulos;
    ~EditoresRegistro() override { UnidadAngulos = unidadAntes; }

    int EditarLibreta(int inicial, ostrel::testing::DialogScript guion)
    {
        CEditarLevDlg dialogo;
        std::snprintf(dialogo.RutaFichero, sizeof dialogo.RutaFichero, "%s", Ruta("obra.lea").c_str());
        // The starting record must be set before DoModal. It counts from zero and skips the empty
        // first line of LIBRETA: 0 is the set-up, 2 the point.
        dialogo.FijarRegistroInicial(inicial);
        dialogos.Expect(IDD_EDITAR_LEV, std::move(guion));
        return static_cast<int>(dialogo.DoModal());
    }
    int EditarPuntos(int inicial, int modo, ostrel::testing::DialogScript guion)
    {
        CEditarPuntoDLG dialogo;
        std::snprintf(dialogo.RutaFichero, sizeof dialogo.RutaFichero, "%s", Ruta("obra.pun").c_str());
        dialogo.RegistroActual = inicial;
        dialogo.ModoApertura = modo;
        // With this set, the dialog's title is the name of the file, which the browsing test
        // checks.
        dialogo.TituloFichero = 1;
        dialogos.Expect(IDD_EDITAR_PUNTO, std::move(guion));
        return static_cast<int>(dialogo.DoModal());
    }
};

TEST_F(EditoresRegistro, BrowsingTheFieldBookInAnyUnitWritesNothing)
{
    // The file is written again for each unit. If leaving a record stored what the fields show,
    // the angles would go through a conversion and a rounding, and the comparison below would fail
    // in at least one unit.
    for (int unidad : {0, 1, 2}) {
        UnidadAngulos = unidad;
        Fichero("obra.lea", LIBRETA);
        EXPECT_EQ(EditarLibreta(0, [](DialogDriver& d) {
                      EXPECT_FALSE(d.Enabled(IDC_EL_ANTERIOR));
                      EXPECT_FALSE(d.Visible(IDC_EL_DISTANCIA));  // a set-up
                      d.Click(IDC_EL_SIGUIENTE);
                      d.Click(IDC_EL_SIGUIENTE);
                      EXPECT_FALSE(d.Enabled(IDC_EL_SIGUIENTE));
                      d.Click(IDC_EL_ANTERIOR);
                      // This is record 1, whose code is "x". A difference in case alone does not
                      // count as a change, so the next click leaves the line as it is.
                      d.SetText(IDC_EL_CODIGO, "X");  // only the case changed
                      d.Click(IDC_EL_ANTERIOR);
                      AceptarTitulo(d);
                  }),
                  IDOK);
        EXPECT_EQ(Contenido("obra.lea"), LIBRETA) << "unit " << unidad;
        EXPECT_TRUE(cuadros.Texts().empty());
    }
}

TEST_F(EditoresRegistro, FieldBookEditReachesOnlyItsLine)
{
    // In this unit angles are shown in radians while the file keeps gons: 1.5708 × 200 / π =
    // 100.0002, the value expected in the line.
    UnidadAngulos = 2;
    Fichero("obra.lea", LIBRETA);
    EditarLibreta(2, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EL_TIPO), "Punto");
        // The blank separates fields in the file, so the name is stored with an underscore, as
        // "1_b".
        d.SetText(IDC_EL_NOMBRE, "1 b");
        d.SetText(IDC_EL_HZ, "1.5708");
        d.SetText(IDC_EL_DISTANCIA, "");
        // The refusal keeps the editor on the record with the name and angle already typed. Only
        // the distance is corrected, and the next click stores the three changes together.
        d.Click(IDC_EL_ANTERIOR);  // refused: an empty distance
        d.SetText(IDC_EL_DISTANCIA, "21.5");
        d.SaveScreen("editar_libreta");
        d.Click(IDC_EL_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_EL_NOMBRE), "B2");
        CancelarTitulo(d);
    });
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(2, 9, 19)});
    const std::string escrito = Contenido("obra.lea");
    EXPECT_NE(escrito.find("E B2 123.4567 99.8765 50.000 1.500 x\n"), std::string::npos);
    // The vertical angle was not touched and keeps its 101.1111, although the dialog showed it
    // converted to another unit; the code and the 1.500 stay too.
    EXPECT_NE(escrito.find("P 1_b 100.0002 101.1111 21.500 1.500 BORDE\n"), std::string::npos) << escrito;
}

// A field book the disk refuses: told once, naming the file; the editor
// stays on the record with what was typed, and the book is as it was.
TEST_F(EditoresRegistro, AFieldBookTheDiskRefusesIsToldOnceAndTheEditKept)
{
    Fichero("obra.lea", LIBRETA);
    {
        const ostrel::testing::RenombradoRehusado disco("obra.lea", 1);
        // The refusal lasts as long as the object above it, so the editor has to run inside this
        // block. The file is read once the block has ended.
        EditarLibreta(2, [](DialogDriver& d) {
            d.SetText(IDC_EL_CODIGO, "ARBOL");
            AceptarTitulo(d);
            EXPECT_TRUE(ostrel::platform::IsModalRunning(d.Dialog())) << "the editor stays open";
            EXPECT_EQ(d.Text(IDC_EL_CODIGO), "ARBOL");
            // The failed accept left the dialog running; without this the call to DoModal would
            // not return. Back does not try to store again, hence the single message.
            CancelarTitulo(d);
        });
    }
    EXPECT_EQ(cuadros.Texts(), Filas{FormatearMensaje(2, 8, 110, Ruta("obra.lea"))});
    EXPECT_EQ(Contenido("obra.lea"), LIBRETA);
}

TEST_F(EditoresRegistro, DeletingShowsTheFirstRecordAndTheOnlyOneEndsTheEditor)
{
    Fichero("obra.lea", LIBRETA);
    cuadros.answers = {IDYES};
    EditarLibreta(2, [](DialogDriver& d) {
        d.Click(IDC_EL_BORRAR);
        // The deleted record was number 2, and the editor goes to record 0, not to the neighbour.
        EXPECT_EQ(d.Text(IDC_EL_NOMBRE), "B1");
        d.End(IDCANCEL);
    });
    EXPECT_EQ(Contenido("obra.lea").find("P 1"), std::string::npos);

    Fichero("obra.lea", "E B2 100.0000 100.0000 50.000 1.500 x\n");
    cuadros.answers = {IDYES};
    EXPECT_EQ(EditarLibreta(0, [](DialogDriver& d) {
                  EXPECT_FALSE(d.Enabled(IDC_EL_ANTERIOR));
                  EXPECT_FALSE(d.Enabled(IDC_EL_SIGUIENTE));
                  // The script ends here without closing anything: deleting the only record ends
                  // the editor by itself, with the result -1000.
                  d.Click(IDC_EL_BORRAR);
              }),
              -1000);
    EXPECT_EQ(Contenido("obra.lea"), "");
}

TEST_F(EditoresRegistro, CorrectingAPointKeepsItsCodeAndSecondText)
{
    // Point 1 has four decimals and the dialog shows three. Storing the shown values would turn
    // 10.0004 into 10.000, which the first comparison would catch. The text after the tab is the
    // second text, kept through the edit of point 2.
    const std::string puntos = "1 10.0004 20.0004 30.0004 BORDE\tm1\n2 11.000 21.000 31.000 ARBOL\tm2\n";
    Fichero("obra.pun", puntos);
    // Browsing first: nothing is written, not even the rounding of the display.
    EditarPuntos(0, 2, [](DialogDriver& d) {
        EXPECT_STREQ(dynamic_cast<CDialogoBRENZO&>(d.Dialog()).Titulo(), "obra.pun");
        d.Click(IDC_EP_SIGUIENTE);
        d.Click(IDC_EP_PRIMERO);
        AceptarTitulo(d);
    });
    EXPECT_EQ(Contenido("obra.pun"), puntos);
    EditarPuntos(1, 2, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EP_Z), "31.000");
        d.SetText(IDC_EP_Z, "31.250");
        d.SaveScreen("editar_punto");
        AceptarTitulo(d);
    });
    Pun_t p;
    ASSERT_TRUE(LeerPunto(Ruta("obra.pun").c_str(), 1, p));
    // An exact comparison is fine here, because 31.25 has an exact binary form.
    EXPECT_EQ(p.z, 31.25);
    EXPECT_STREQ(p.codigo, "ARBOL");
    EXPECT_STREQ(p.marca, "m2");
}

TEST_F(EditoresRegistro, ACodeTooLongForAPointsLineIsRefusedAtEntry)
{
    const std::string puntos = "1 10.000 20.000 30.000 BORDE\n";
    Fichero("obra.pun", puntos);
    // Four characters more than fit. The fixed part takes 32 characters and the blank after the
    // code one more, and 254 - 33 = 221. The limit depends on the coordinates, so they are typed
    // before the code.
    const std::string largo(225, 'C');
    EditarPuntos(0, 2, [&](DialogDriver& d) {
        d.SetText(IDC_EP_X, "500000");
        d.SetText(IDC_EP_Y, "4500000");
        d.SetText(IDC_EP_CODIGO, largo);
        AceptarTitulo(d);  // refused: the dialog stays with what was typed
        EXPECT_EQ(d.Text(IDC_EP_CODIGO), largo);
        d.SetText(IDC_EP_CODIGO, "BORDE");
        AceptarTitulo(d);
    });
    // "1 500000.000 4500000.000 30.000 " and the blank after the code leave
    // 221 characters of the line.
    EXPECT_EQ(cuadros.Texts(), Filas{FormatearMensaje(2, 8, 157, "1", 221)});
    Pun_t p;
    ASSERT_TRUE(LeerPunto(Ruta("obra.pun").c_str(), 0, p));
    // The coordinates typed before the refusal were still in the form when the second accept
    // stored the record.
    EXPECT_EQ(p.x, 500000.0) << "the shorter code is kept";
    EXPECT_STREQ(p.codigo, "BORDE");
}

TEST_F(EditoresRegistro, NewPointsAppendedAndAnExistingNameRefused)
{
    Fichero("obra.pun", "1 10.000 20.000 30.000 BORDE\n");
    EditarPuntos(0, 2, [](DialogDriver& d) {
        d.Click(IDC_EP_NUEVO);
        EXPECT_FALSE(d.Visible(IDC_EP_SIGUIENTE));
        EXPECT_EQ(d.Text(IDC_EP_X), "0.000");
        d.SetText(IDC_EP_NOMBRE, "1");
        AceptarTitulo(d);  // refused: the name exists
        // The blank becomes an underscore, as in the field book, and the field shows the stored
        // name afterwards.
        d.SetText(IDC_EP_NOMBRE, "P 2");
        d.SetText(IDC_EP_X, "5");
        AceptarTitulo(d);
        // The form closes on the new point, which is last; the dialog stays.
        EXPECT_EQ(d.Text(IDC_EP_NOMBRE), "P_2");
        EXPECT_TRUE(d.Visible(IDC_EP_SIGUIENTE));
        EXPECT_FALSE(d.Enabled(IDC_EP_SIGUIENTE));
        d.End(IDCANCEL);
    });
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(0, 3, 70)});
    Pun_t p;
    // New points go to the end of the file, not into a sorted place, so the new one has index 1.
    ASSERT_TRUE(LeerPunto(Ruta("obra.pun").c_str(), 1, p));
    EXPECT_STREQ(p.nombre, "P_2");
    EXPECT_EQ(p.x, 5.0);
}

TEST_F(EditoresRegistro, DeletingTheLastPointTurnsToTheNewFormWhoseCancelCloses)
{
    Fichero("obra.pun", "1 10.000 20.000 30.000 BORDE\n");
    cuadros.answers = {IDYES};
    EXPECT_EQ(EditarPuntos(0, 2, [](DialogDriver& d) {
                  d.Click(IDC_EP_BORRAR);
                  EXPECT_FALSE(d.Visible(IDC_EP_BORRAR));
                  EXPECT_EQ(d.Text(IDC_EP_NOMBRE), "");
                  // With no points left there is nothing to browse, so cancelling the new form
                  // closes the dialog.
                  CancelarTitulo(d);
              }),
              IDCANCEL);
    EXPECT_EQ(ContarRegistros(Ruta("obra.pun").c_str()), 0);
}

TEST_F(EditoresRegistro, UtmZoneOutsideOneToSixtyRefused)
{
    struct Caso {
        const char* huso;
        Filas mensajes;
        const char* factor;
    };
    // An empty zone cancels quietly: no message, and the factor stays at 1. Zones 0 and 61 lie
    // just outside the range and give the message. An easting of 500000 is the central meridian of
    // any zone, where the UTM scale is 0.9996.
    const Caso casos[] = {
        {"0", {LeeMensaje(0, 3, 6)}, "1.0000000"},
        {"61", {LeeMensaje(0, 3, 6)}, "1.0000000"},
        {"", {}, "1.0000000"},
        {"30", {}, "0.9996000"},  // on the central meridian
    };
    for (const Caso& c : casos) {
        cuadros.shown.clear();
        CEdicionListadoPuntoDlg editor;
        editor.EsPunto = 0;
        dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, [&](DialogDriver& d) {
            EXPECT_TRUE(d.Visible(IDC_ELP_UTM));
            d.SetText(IDC_ELP_X, "500000");
            d.SetText(IDC_ELP_Y, "4500000");
            d.Click(IDC_ELP_UTM);
            EXPECT_EQ(d.Text(IDC_ELP_FACTOR), c.factor) << c.huso;
            d.End(IDCANCEL);
        });
        // The click on the UTM button opens this second dialog while the first is still running,
        // so both scripts must be registered before DoModal.
        dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
            d.SetText(IDC_DATO_VALOR, c.huso);
            AceptarTitulo(d);
        });
        editor.DoModal();
        EXPECT_EQ(cuadros.Texts(), c.mensajes) << c.huso;
    }
}

} // namespace
