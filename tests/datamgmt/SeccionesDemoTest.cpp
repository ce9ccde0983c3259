// The demo project's cross sections as a crew meets them: the design
// sections stepped over the ground's, and a road edge picked for a
// chainage-and-code stake-out. Values from the demo generator's design:
// the edge 3.5 m right of the axis, 2 % below the grade line (713.700 at 60).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/CCapaCAD.h"
#include "cad/CItemCAD.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::DialogDriver;

namespace {

struct SeccionesDemo : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;

    SeccionesDemo()
    {
        ConfiguracionActual.mostrarBarraEstado = 0;
        CBrenzCAD::OlvidarVisibilidadCapas();
        for (const char* f : {"demo_proyecto.tra", "demo_terreno.tra"}) {
            ostrel::platform::CopyFileTo(ostrel::testing::SourceFolder() + "/resources/demo/" + f, Ruta(f), true);
            AsignarRutaProyecto(Ruta(f).c_str(), 5);
        }
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s",
                      Ruta("demo_proyecto.tra").c_str());
    }
    ~SeccionesDemo() override { FicheroTransversalActual[0] = '\0'; }

    static int Lineas(CDibujarTraDLG& dlg, const char* capa)
    {
        auto& capas = const_cast<CListaCapas&>(dlg.Dibujo().Capas());
        const int i = capas.BuscarCapa(capa);
        return i < 0 ? 0 : capas.Capa(i).NumElementos();
    }
};

TEST_F(SeccionesDemo, TheDesignSectionsAreSteppedOverTheGroundAndAnEdgeIsPicked)
{
    CDibujarTraDLG dlg;
    dlg.CambiarFichero = 0;
    dlg.PkInicial = 40.0;
    dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.Rellenando(); }, 5000));
        EXPECT_DOUBLE_EQ(dlg.PkActual, 40.0);
        // The ground's eleven points at the same chainage, as ten lines.
        EXPECT_EQ(Lineas(dlg, "demo_terreno.tra"), 10);
        d.PressKey(VK_RIGHT);
        EXPECT_DOUBLE_EQ(dlg.PkActual, 60.0);
        EXPECT_EQ(Lineas(dlg, "demo_terreno.tra"), 10);
        d.SaveScreen("transversal_demo", 1);

        CBrenzCAD& cad = dlg.Dibujo();
        cad.ConmutarModoDesignar();
        Punto3D borde;
        cad.MundoAPantalla(&borde, Punto3D{3.5, 713.7 - 0.07, 0.0});
        CRect rect;
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        d.ClickAt(rect.left + static_cast<int>(borde.x), rect.top + cad.AltoMenu() + static_cast<int>(borde.y));
        EXPECT_EQ(dlg.CodigoElegido, "BORDE");
        d.SaveScreen("transversal_demo_borde", 1);
        AceptarTitulo(d);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.CodigoElegido, "BORDE");
    EXPECT_EQ(dlg.DesplazamientoElegido, "3.500");
    EXPECT_EQ(dlg.PkElegido, "60.000");
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
