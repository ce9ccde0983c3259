// Bases made from a point of the points file or from a chainage and offset
// of the alignment: the checks of the fields, the record written in name
// order, and both dialogs end to end with their screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CCrearBaseDlg.h"
#include "datamgmt/CCrearBasePkDistDlg.h"
#include "datamgmt/CrearBase.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"

namespace ostrel::testing {
namespace {

// Gives each test its own bases, points and alignment files, with the bases and the alignment
// registered as project paths of kinds 0 and 1. A test queues a script on dialogos and then opens
// the dialog, so what the script checks happens inside DoModal; the saved file is read back
// afterwards.
struct CrearBase : EntornoListados {
    ScriptedDialogs dialogos;
    std::string bases;
    CrearBase()
    {
        // B1 and M9 leave room between them, so that a base named C1 has to be inserted in the
        // middle; one merely added at the end would show up as out of order.
        bases = Fichero("obra.bse", "B1 1.000 2.000 3.000 1.00000000 \nM9 0.000 0.000 0.000 1.00000000 \n");
        AsignarRutaProyecto(bases.c_str(), 0);
        Fichero("obra.pun", "P1 10.000 20.000 30.000 BORDE I\n7 1.5 2.25 -3 ARBOL\tmk\n");
        // Due east from (1000, 2000) for 100 m, rising from 100 to 110.
        AsignarRutaProyecto(Fichero("obra.eje", "0 1000 2000 100 0 0\n100 1100 2000 100 0 0\n").c_str(), 1);
    }
};

TEST_F(CrearBase, FieldsAreCheckedInOrderAndTheBaseGoesInByName)
{
    // Each row breaks one field and leaves the others valid, with the coordinates fixed at 1, 2,
    // 3, so the code returned can come from that field alone. The scales lie just outside the
    // range 0.9 to 1.1.
    const struct {
        const char *nombre, *escala, *codigo;
        int fallo;
        const char* por;
    } casos[] = {
        {"", "1.0", "", BASE_NOMBRE, "an empty name"},
        {"123456789012345678901234567890123", "1.0", "", BASE_NOMBRE, "33 characters"},
        {"A/B", "1.0", "", BASE_NOMBRE, "a slash in the name"},
        {"A B", "1.0", "", BASE_NOMBRE, "a name the file's reader would split"},
        {"C1", "1.10001", "", BASE_ESCALA, "a scale above 1.1"},
        {"C1", "0.8999", "", BASE_ESCALA, "a scale below 0.9"},
        {"C1", "1.0", "a:b", BASE_CODIGO, "a colon in the text"},
        {"b1", "1.0", "", BASE_REPETIDA, "a name the file has in another case"},
    };
    for (const auto& c : casos) {
        // Emptied for each row, so that a size of 1 means one box for this row and not a running
        // total.
        cuadros.shown.clear();
        EXPECT_EQ(GuardarBaseNueva(bases.c_str(), CamposBase{c.nombre, c.escala, c.codigo, 1, 2, 3}), c.fallo)
            << c.por;
        EXPECT_EQ(cuadros.shown.size(), 1u) << c.por;
    }
    // The last row is the repeated name, so the box left over from the loop is the one for a
    // duplicate.
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 3, 27));
    const std::string antes = Contenido("obra.bse");
    // A scale of exactly 1.1 is accepted, and the text may hold spaces although the name may not.
    // Coordinates are written with three decimals and the scale with eight, so 1.1 becomes
    // 1.10000000.
    EXPECT_EQ(GuardarBaseNueva(bases.c_str(), CamposBase{"C1", "1.1", "junto al muro", 5, 6, 7}), BASE_BIEN);
    const std::string despues = Contenido("obra.bse");
    EXPECT_NE(despues.find("B1 "), std::string::npos);
    EXPECT_LT(despues.find("B1 "), despues.find("C1 5.000 6.000 7.000 1.10000000 junto al muro"));
    EXPECT_LT(despues.find("C1 "), despues.find("M9 ")) << "in name order";
}

TEST_F(CrearBase, FromAPointFoundByName)
{
    // The script is queued here and runs when DoModal opens the dialog further down.
    dialogos.Expect(IDD_CREAR_BASE, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_CB_GUARDAR));
        EXPECT_EQ(d.Text(IDC_CB_ESCALA), "1.0000000");
        d.SetText(IDC_CB_PUNTO, "Q5");
        d.Click(IDC_CB_BUSCAR);
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 3, 23));
        // The file has P1: the search ignores case, and the name field keeps what was typed, so
        // the base is saved as p1.
        d.SetText(IDC_CB_PUNTO, "p1");
        d.Click(IDC_CB_BUSCAR);
        EXPECT_EQ(d.Text(IDC_CB_X), "10.000");
        EXPECT_EQ(d.Text(IDC_CB_Z), "30.000");
        EXPECT_EQ(d.Text(IDC_CB_NOMBRE), "p1");
        d.SetText(IDC_CB_CODIGO, "clavo");
        d.SaveScreen("crear_base_punto", 2);
        // A file that takes no write: one box, naming it; the base can go again.
        const std::string antes = Contenido("obra.bse");
        cuadros.shown.clear();
        // The hook answers false for the step called write alone, so that step fails while the
        // others go through.
        platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::string(paso) != "write"; });
        d.Click(IDC_CB_GUARDAR);
        // Removed before the second attempt, which has to reach the disk.
        platform::SetFileFaultHook(nullptr);
        // The whole list is compared, so a second box would fail the test too; that is why the box
        // of the failed search was cleared first.
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 110, bases)});
        EXPECT_EQ(Contenido("obra.bse"), antes);
        EXPECT_TRUE(d.Enabled(IDC_CB_GUARDAR));
        d.Click(IDC_CB_GUARDAR);
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 7, 71));
        EXPECT_FALSE(d.Enabled(IDC_CB_GUARDAR)) << "saved once until the next search";
        d.End(IDCANCEL);
    });
    CCrearBaseDlg dialogo;
    dialogo.DoModal();
    EXPECT_NE(Contenido("obra.bse").find("p1 10.000 20.000 30.000 1.00000000 clavo"), std::string::npos)
        << Contenido("obra.bse");
}

TEST_F(CrearBase, AtAChainageAndOffset)
{
    // The elevation goes from 100 at chainage 0 to 110 at chainage 100, so halfway along it is
    // 105.
    AsignarRutaProyecto(Fichero("obra.ras", "0 100 0 0 0\n100 110 0 0 0\n").c_str(), 2);
    dialogos.Expect(IDD_CREAR_BASE_PK, [&](DialogDriver& d) {
        // One millimetre past the end is already refused, while 100 itself is accepted further
        // down.
        d.SetText(IDC_CBP_PK, "100.001");
        d.SetText(IDC_CBP_DESPLAZAMIENTO, "10");
        d.Click(IDC_CBP_CALCULAR);
        EXPECT_FALSE(d.Enabled(IDC_CB_GUARDAR)) << "beyond the table's last chainage";
        d.SetText(IDC_CBP_PK, "50");
        d.Click(IDC_CBP_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CB_X), "1050.000");
        // The line starts at (1000, 2000) and runs east: 50 m along gives x = 1050, and 10 m to
        // the right is south, so y = 2000 - 10 = 1990.
        EXPECT_EQ(d.Text(IDC_CB_Y), "1990.000") << "offsets to the right are positive";
        EXPECT_EQ(d.Text(IDC_CB_Z), "105.000");
        d.SetText(IDC_CB_NOMBRE, "PK50");
        d.SaveScreen("crear_base_pk", 2);
        d.Click(IDC_CB_GUARDAR);
        d.SetText(IDC_CBP_PK, "100");
        d.SetText(IDC_CBP_DESPLAZAMIENTO, "0");
        d.Click(IDC_CBP_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CB_X), "1100.000") << "the last chainage is accepted";
        d.End(IDCANCEL);
    });
    CCrearBasePkDistDlg dialogo;
    // The dialog works on the paths held in its own members, so both are filled before it opens.
    ASSERT_EQ(RutaBases(dialogo.rutaBases), 1);
    ASSERT_EQ(RutaEje(dialogo.rutaEje, 1), 1);
    dialogo.DoModal();
    EXPECT_NE(Contenido("obra.bse").find("PK50 1050.000 1990.000 105.000 1.00000000"), std::string::npos)
        << Contenido("obra.bse");
}

TEST_F(CrearBase, WithoutAVerticalAlignmentTheElevationIsZero)
{
    TablaEjeBase eje;
    ASSERT_EQ(eje.Leer(Ruta("obra.eje").c_str()), 1);
    EXPECT_EQ(eje.n, 2) << "the table holds what the reader stored";
    // z starts at 99 so that a zero afterwards proves it was written and not just left alone.
    Punto3D p{0, 0, 99};
    // An offset of -5 falls to the left, north of a line heading east: x = 1000 + 25 and y = 2000
    // + 5.
    ASSERT_EQ(CalcularBasePkDesplazamiento(eje, 25.0, -5.0, "", &p), 1);
    EXPECT_NEAR(p.x, 1025.0, 1e-6);
    EXPECT_NEAR(p.y, 2005.0, 1e-6);
    EXPECT_EQ(p.z, 0.0);
}

} // namespace
} // namespace ostrel::testing
