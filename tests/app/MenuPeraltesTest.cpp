// The older menu's superelevation entries: a new file or a chosen empty one
// opens the superelevation listing, whose changes reach the file; a chosen
// file with records opens the superelevation drawing instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/menus/AccionesAnteriores.h"
#include "app/menus/ConexionesArranque.h"
#include "cad/CCadDlg.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "data/FicheroProyecto.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"

namespace {

// The program's services connected as at start-up: the file dialog.
struct MenuPeraltes : ostrel::testing::EntornoListados {
    MenuPeraltes() { ConectarServiciosPrograma(); }
};

TEST_F(MenuPeraltes, ANewFileOpensTheListingAndKeepsItsRows)
{
    ostrel::testing::FileDialogQueue ficheros;
    ficheros.Choose(Ruta("nuevo.per"));
    tabvix.Guion("A;M|0|0|25;M|0|1|-2.5;M|0|2|3.0;m");
    CrearPeraltes(nullptr, 0);
    char ruta[256] = "";
    ASSERT_EQ(RutaPeraltes(ruta), 1);
    EXPECT_EQ(std::string(ruta), Ruta("nuevo.per"));
    EXPECT_EQ(Contenido("nuevo.per"), "25.000 -2.5 3.0\n");
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 4, 71)}));
}

TEST_F(MenuPeraltes, AChosenFileWithRecordsOpensTheDrawingNotTheListing)
{
    ostrel::testing::FileDialogQueue ficheros;
    ostrel::testing::ScriptedDialogs dialogos;
    const std::string lleno = Fichero("lleno.per", "10.000 1.0 1.0\n20.000 2.0 -1.0\n");
    ficheros.Choose(lleno);
    dialogos.Expect(IDD_LEYENDO, [](ostrel::testing::DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [](ostrel::testing::DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        EXPECT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        d.End(IDCANCEL);
    });
    ElegirPeraltes(nullptr, 0);
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_CAD, IDD_LEYENDO}));
    EXPECT_TRUE(cuadros.Texts().empty());
    EXPECT_TRUE(tabvix.Llamadas().empty());

    ficheros.Choose(Fichero("vacio.per", ""));
    ElegirPeraltes(nullptr, 0);
    const std::vector<std::string> llamadas = tabvix.Llamadas();
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "NombreFichero(vacio.per)"), llamadas.end());
}

} // namespace
