// The bases record editor: names stored with underscores and limited to 32
// characters, the scale factor's range, the scale factor from UTM
// coordinates (zones, a factor out of range, a failed store), the station
// following the base it stands on, the one-base mode, and the points of a
// base's set-ups computed again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "platform/Encoding.h"
#include "tests/datamgmt/EntornoEditores.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;
using ostrel::testing::RenombradoRehusado;
using Filas = std::vector<std::string>;

namespace {

// Each line holds name, x, y, z, scale factor and code. Several tests compare the file with this
// text byte for byte, so it is laid out just as the editor writes it. B2 lies at x = 500000, which
// the UTM test relies on.
const char* const BASES = "B1 1000.000 2000.000 100.000 1.00000000 CLAVO\n"
                          "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n";

// The station and the last orientation are globals that the editor changes. The fixture copies
// them when it is built and puts them back when it is destroyed, so one test's station doesn't
// reach the next.
struct EditorBases : ostrel::testing::EntornoEditores {
    EstadoEstacion_t estacionAntes = EstadoEstacion;
    Punto3D orientacionAntes = PuntoUltimaOrientacion;
    int orientacionValidaAntes = UltimaOrientacionValida;
    ~EditorBases() override
    {
        EstadoEstacion = estacionAntes;
        PuntoUltimaOrientacion = orientacionAntes;
        UltimaOrientacionValida = orientacionValidaAntes;
    }
    // Runs the editor on obra.bse with the script and returns the dialog's result. In these tests
    // mode 2 is the full editor and mode 0 the form for one new base.
    int EditarBases(int modo, ostrel::testing::DialogScript guion)
    {
        CEditarBaseDLG editor;
        return Editar(editor, IDD_EDITAR_BASE, "obra.bse", -1, modo, std::move(guion));
    }
};

TEST_F(EditorBases, NamesAndScaleFactorsAsTyped)
{
    const std::string nombre32(32, 'N');
    // The text of a limit is put together from message pieces around the number: the length
    // message has a piece after it, the scale message only the one before.
    const std::string longitud33 =
        std::string(LeeMensaje(2, 9, 18)) + "32" + LeeMensaje(2, 9, 17);
    const std::string escalaMaxima = std::string(LeeMensaje(2, 9, 18)) + "1.100";
    struct Caso {
        const char* etiqueta;
        std::string nombre;
        const char* escala;
        std::string linea;  // the base's line as stored, empty when refused
        Filas mensajes;
    };
    // The limits are tested from both sides: 32 characters and 1.1 are accepted, 33 characters and
    // 1.1000001 are refused. The blank before the line end in the stored lines is the separator of
    // an empty code.
    const Caso casos[] = {
        {"blank in the name", "Base nueva", "1.0", "Base_nueva 0.000 0.000 0.000 1.00000000 \n", {}},
        {"32 characters", nombre32, "1.0", nombre32 + " 0.000 0.000 0.000 1.00000000 \n", {}},
        {"33 characters", nombre32 + "X", "1.0", "", {longitud33}},
        {"scale 1.1", "E1", "1.1", "E1 0.000 0.000 0.000 1.10000000 \n", {}},
        {"scale 1.1000001", "E1", "1.1000001", "", {escalaMaxima}},
        {"a name of the file, other case", "b1", "1.0", "", {LeeMensaje(0, 3, 40)}},
    };
    for (const Caso& c : casos) {
        // Each case starts from the same file and an empty message list, so an addition made by
        // one case can't become a duplicate name in the next.
        Fichero("obra.bse", BASES);
        cuadros.shown.clear();
        EditarBases(2, [&](DialogDriver& d) {
            d.Click(IDC_EDR_NUEVO);
            // A new base can't take its factor from UTM until it is stored. Its factor starts at
            // 1, shown with seven decimals though the file keeps eight.
            EXPECT_FALSE(d.Enabled(IDC_EBA_UTM));
            EXPECT_EQ(d.Text(IDC_EBA_ESCALA), "1.0000000");
            d.SetText(IDC_EBA_NOMBRE, ostrel::platform::Cp1252ToUtf8(c.nombre));
            d.SetText(IDC_EBA_ESCALA, c.escala);
            AceptarTitulo(d);
            // The New button is hidden while a new base is being entered. If it is still hidden
            // after OK, the base was refused and one more Cancel is needed: the first drops the
            // base, the second closes the editor.
            if (!d.Visible(IDC_EDR_NUEVO))
                CancelarTitulo(d);  // leaves the refused new base
            CancelarTitulo(d);
        });
        const std::string escrito = Contenido("obra.bse");
        // A refusal must leave the whole file as it was, while for an accepted base it is enough
        // to find its line.
        if (c.linea.empty())
            EXPECT_EQ(escrito, BASES) << c.etiqueta;
        else
            EXPECT_NE(escrito.find(c.linea), std::string::npos) << c.etiqueta << "\n" << escrito;
        // The question about recomputing points follows every addition.
        Filas esperados = c.mensajes;
        if (!c.linea.empty())
            esperados.push_back(LeeMensaje(0, 4, 128));
        EXPECT_EQ(cuadros.Texts(), esperados) << c.etiqueta;
    }
}

TEST_F(EditorBases, TheStationFollowsTheBaseItStandsOn)
{
    Fichero("obra.bse", BASES);
    // The station's base is given in lower case and the file has "B2", so the names are compared
    // without regard to case.
    std::strcpy(BaseActual, "b2");
    // Everything the editor should fill in is cleared first. The values checked below can then
    // only come from the stored base.
    EstacionX = EstacionY = EstacionZ = 0;
    EstacionEstablecida = 0;
    UltimaOrientacionValida = 0;
    // Leaving the base unchanged is enough.
    EditarBases(2, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EBA_NOMBRE), "B2");
        d.SaveScreen("editar_bases");
        AceptarTitulo(d);
    });
    EXPECT_EQ(EstacionX, 500000.0);
    EXPECT_EQ(EstacionY, 4500000.0);
    EXPECT_EQ(EstacionZ, 50.0);
    EXPECT_EQ(PuntoUltimaOrientacion.z, 50.0);
    EXPECT_EQ(EstacionEstablecida, 1);
    EXPECT_EQ(UltimaOrientacionValida, 1);
    // OK on an unchanged base sets the station but must not alter a byte of the file.
    EXPECT_EQ(Contenido("obra.bse"), BASES);

    // A new base of another name leaves the station alone.
    EstacionEstablecida = 0;
    // The first OK stores B3 and goes back to the editor, so a Cancel is still needed to close it.
    EditarBases(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_NUEVO);
        d.SetText(IDC_EBA_NOMBRE, "B3");
        d.SetText(IDC_EBA_Z, "7");
        AceptarTitulo(d);
        CancelarTitulo(d);
    });
    // The elevation is still B2's 50 and not the 7 typed for B3.
    EXPECT_EQ(EstacionZ, 50.0);
    EXPECT_EQ(EstacionEstablecida, 0);
    EXPECT_NE(Contenido("obra.bse").find("B3 0.000 0.000 7.000"), std::string::npos);
}

TEST_F(EditorBases, ScaleFactorFromUtm)
{
    struct Caso {
        const char* etiqueta;
        const char* x;
        const char* huso;
        const char* escala;  // shown afterwards
        const char* linea;   // B2 as stored afterwards
        Filas mensajes;
    };
    // UTM zones run from 1 to 60, so 61 is refused. An x of 4000000 lies 3500 km from the central
    // meridian, where the factor is roughly 0.9996 * (1 + 3500² / (2 * 6370²)), about 1.15 and so
    // above the limit of 1.1.
    const Caso casos[] = {
        // On the central meridian the factor is the projection's own, 0.9996.
        {"zone 30, central meridian", "500000", "30", "0.9996000",
         "B2 500000.000 4500000.000 50.000 0.99960000 HITO\n", {}},
        {"zone 61", "500000", "61", "1.0000000", "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n",
         {LeeMensaje(0, 3, 47)}},
        {"zone dialog left empty", "500000", "", "1.0000000",
         "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n", {}},
        {"factor above 1.1", "4000000", "30", "1.0000000", "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n",
         {LeeMensaje(0, 3, 48)}},
    };
    for (const Caso& c : casos) {
        Fichero("obra.bse", BASES);
        cuadros.shown.clear();
        // The zone dialog opens inside the editor's script, when the UTM button is clicked, so its
        // answer has to be registered before the editor runs.
        dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
            EXPECT_STREQ(dynamic_cast<CDialogoBRENZO&>(d.Dialog()).Titulo(), LeeMensaje(0, 6, 36));
            d.SetText(IDC_DATO_VALOR, c.huso);
            AceptarTitulo(d);
        });
        EditarBases(2, [&](DialogDriver& d) {
            d.SetText(IDC_EBA_X, c.x);
            // The click itself stores the factor: the editor is cancelled afterwards, yet in the
            // first case the file has 0.99960000. In the refused cases neither the factor nor the
            // typed x gets there.
            d.Click(IDC_EBA_UTM);
            EXPECT_EQ(d.Text(IDC_EBA_ESCALA), c.escala) << c.etiqueta;
            CancelarTitulo(d);
        });
        const std::string escrito = Contenido("obra.bse");
        // B2 is the last line, so the text from its name to the end is its whole record. Without a
        // B2, find returns npos and substr throws, which fails the test.
        EXPECT_EQ(escrito.substr(escrito.find("B2")), c.linea) << c.etiqueta;
        EXPECT_EQ(cuadros.Texts(), c.mensajes) << c.etiqueta;
    }

    // The store after the factor fails: the user is told, the file stays.
    Fichero("obra.bse", BASES);
    cuadros.shown.clear();
    dialogos.Expect(IDD_DATO, [](DialogDriver& d) {
        d.SetText(IDC_DATO_VALOR, "30");
        AceptarTitulo(d);
    });
    {
        // The editor's temporary file can't be renamed while this object lives. The inner block
        // ends the refusal before the file is read back.
        RenombradoRehusado rehusado("$$$obra.bse", 3);
        EditarBases(2, [](DialogDriver& d) {
            d.Click(IDC_EBA_UTM);
            CancelarTitulo(d);
        });
    }
    EXPECT_EQ(Contenido("obra.bse"), BASES);
    // back() on an empty list is undefined, so the test stops here if no message was shown.
    ASSERT_FALSE(cuadros.Texts().empty());
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 3, 49));
}

TEST_F(EditorBases, OneNewBaseOnly)
{
    Fichero("obra.bse", BASES);
    // The station stands on the very name the new base will get. A station left unset at the end
    // is thus due to the mode and not to a different name.
    std::strcpy(BaseActual, "B9");
    EstacionEstablecida = 0;
    EXPECT_EQ(EditarBases(0,
                          [](DialogDriver& d) {
                              // The form is for a single new base, so the buttons for walking,
                              // searching, deleting and adding are hidden, as is the UTM one.
                              for (int id : {IDC_EDR_SIGUIENTE, IDC_EDR_ANTERIOR, IDC_EDR_BORRAR, IDC_EDR_NUEVO,
                                             IDC_EDR_BUSCAR, IDC_EBA_UTM, IDC_EDR_ULTIMO, IDC_EDR_PRIMERO})
                                  EXPECT_FALSE(d.Visible(id)) << id;
                              // B1 is already in the file. The refusal keeps the form open, so the
                              // same script can go on with another name.
                              d.SetText(IDC_EBA_NOMBRE, "B1");
                              AceptarTitulo(d);  // refused: the file has it
                              d.SetText(IDC_EBA_NOMBRE, "B9");
                              d.SetText(IDC_EBA_X, "10");
                              d.SaveScreen("editar_bases_una");
                              // Here the accepted OK also closes the form, unlike in mode 2, so no
                              // Cancel follows.
                              AceptarTitulo(d);
                          }),
              IDOK);
    EXPECT_EQ(cuadros.Texts(), (Filas{LeeMensaje(0, 3, 40), LeeMensaje(0, 4, 128)}));
    EXPECT_NE(Contenido("obra.bse").find("B9 10.000 0.000 0.000 1.00000000 \n"), std::string::npos);
    EXPECT_EQ(EstacionEstablecida, 0) << "an addition in this mode leaves the station";
}

TEST_F(EditorBases, PointsOfAChangedBaseComputedAgain)
{
    Fichero("obra.bse", BASES);
    Fichero("obra.pun", "1 0.000 0.000 0.000 BORDE\n");
    // Without a field book the user is told after agreeing.
    cuadros.answers = {IDYES};
    EditarBases(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_PRIMERO);
        d.SetText(IDC_EBA_Z, "101");
        AceptarTitulo(d);
    });
    EXPECT_EQ(cuadros.Texts(), (Filas{LeeMensaje(0, 4, 128), LeeMensaje(0, 3, 44)}));
    // The base keeps its new elevation even though its points could not be computed again.
    EXPECT_NE(Contenido("obra.bse").find("B1 1000.000 2000.000 101.000"), std::string::npos);

    // A point read from B1 at 100 gon, 10 m level: 10 m east of the base.
    Fichero("obra.lea", "\nS B1 1.500 0.000\nE B2 0.0000 100.0000 10.000 1.500 x\n"
                        "P 1 100.0000 100.0000 10.000 1.500 BORDE\n");
    // Sets the field book's path in the project before the editor runs, so that this time the
    // points can be computed.
    AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    cuadros.shown.clear();
    cuadros.answers = {IDYES};
    EditarBases(2, [](DialogDriver& d) {
        d.Click(IDC_EDR_PRIMERO);
        d.SetText(IDC_EBA_X, "1001");
        AceptarTitulo(d);
    });
    // The same question is now followed by a different message from the one shown without a field
    // book.
    EXPECT_EQ(cuadros.Texts(), (Filas{LeeMensaje(0, 4, 128), LeeMensaje(0, 4, 69)}));
    Pun_t punto;
    // The record is uninitialised until it is read, so a failed read must stop the test.
    ASSERT_TRUE(LeerPunto(Ruta("obra.pun").c_str(), 0, punto));
    // The distance is taken from the moved base at x = 1001. The point's old record at (0, 0)
    // would be about 2236 m away, and a point computed from the old x of 1000 would be 9 m away,
    // so only a computation with the new x gives 10.
    EXPECT_NEAR(std::hypot(punto.x - 1001.0, punto.y - 2000.0), 10.0, 0.001) << punto.x << " " << punto.y;
}

} // namespace
