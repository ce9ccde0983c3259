// The older project menu opens the cartography map of the current project.
#include <gtest/gtest.h>

#include <string>

#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusAnteriores.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CDibujarCartoDlg.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/app/MessageBoxRecorder.h"

namespace ostrel::testing {
namespace {

// Puts a project with two points on disk, opens the main menu dialog and, from inside its modal
// loop, runs the older project menu with the cartography entry already queued as the choice. The
// map dialog this opens reports how many points it loaded and is cancelled. The count is checked
// after the menu has closed.
class MenuAnteriorCartografia : public EntornoPrograma {
protected:
    ScriptedDialogs dialogos;
    MessageBoxRecorder cuadros;
};

TEST_F(MenuAnteriorCartografia, TheCartographySubMenuOpensTheProjectMap)
{
    ConfiguracionActual.mostrarBarraEstado = 0;
    CrearProyectoActual("obra", {TIPO_PUNTOS});
    EscribirFichero(Ruta(TIPO_PUNTOS), "1 10.000 20.000 30.000 BORDE\n2 40.000 60.000 31.000 BORDE\n");
    // Tells a map dialog that did not open from one that opened with no points.
    int puntos = -1;
    dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& d) {
        puntos = dynamic_cast<CDibujarCartoDlg&>(d.Dialog()).Puntos.NumElementos();
        d.End(IDCANCEL);
    });
    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel - obra");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        dialogos.ChooseMenu(platform::Cp1252ToUtf8("Cartografía > Mapa del Proyecto"));
        MenuAnteriorProyecto(static_cast<CDialogoBRENZO*>(&menu), 0);
        // The choice runs from a posted command, so events must be processed here before the menu
        // closes.
        platform::ProcessEventsUntil(nullptr, 50);
        d.End(IDOK);
    });
    menu.DoModal();
    EXPECT_EQ(puntos, 2);
}

} // namespace
} // namespace ostrel::testing
