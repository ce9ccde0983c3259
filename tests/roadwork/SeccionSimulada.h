#pragma once
// The road stake-out dialogs end to end on a copy of the demo project: the
// Topcon GTS driver library ET_Pelmar on "COM5:", mapped to the instrument
// simulator's pseudo-terminal. The simulated instrument stands on the
// demo's base B1, set up there with its circle on the azimuths, as the
// field book's last station says; a prism on a 1.800 m pole is held where a
// test puts it; the message boxes are recorded.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/menus/CMenuInicioDlg.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Files.h"
#include "tests/TestFolders.h"
#include "tests/instrument/EquipoSimulado.h"
#include "tests/roadwork/BaseDemo.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {

inline constexpr double ALTURA_APARATO_B1 = 1.552;
inline constexpr double ALTURA_JALON_B1 = 1.8;

class SeccionSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(Arrancar(B1, ALTURA_APARATO_B1, 0.0));
        EstacionarYOrientar({"B1", Punto3D{B1.x, B1.y, B1.z}, ALTURA_APARATO_B1, ALTURA_JALON_B1});
        FicheroTransversalActual[0] = '\0';
        demo = carpeta + "demo/";
        platform::CreateFolder(demo);
        for (const char* f : {"demo.prj", "demo.bse", "demo.pun", "demo.eje", "demo.ras", "demo.lea", "demo.bdc",
                              "demo.smb", "demo_proyecto.tra", "demo_terreno.tra"})
            platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f, demo + f, true);
        platform::ReplaceFileContents(demo + "demo.res", "");
        AbrirProyecto((demo + "demo.prj").c_str());
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", (demo + "demo.res").c_str());
    }

    void TearDown() override
    {
        FicheroTransversalActual[0] = '\0';
        RutaResultados[0] = '\0';
        EquipoSimulado::TearDown();
    }

    // The rod stands at `p`; the instrument, locked onto its prism, points at it.
    void PonerJalon(const Punto3D& p)
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.sitio = {{"J", p.x, p.y, p.z + ALTURA_JALON_B1}};
        m.ApuntarA(m.sitio[0]);
    }

    std::string Resultados() const
    {
        std::string s;
        platform::ReadFileContents(demo + "demo.res", s);
        return s;
    }

    // The road menu's command `accion`, run from the main menu.
    void DesdeMenuPrincipal(void (*accion)(void*, int))
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            accion(&menu, 0);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // The tab-separated fields of the results file's only line (none when
    // it has another number of lines).
    std::vector<std::string> CamposLineaResultados()
    {
        const std::string r = Resultados();
        std::vector<std::string> campos;
        if (std::count(r.begin(), r.end(), '\n') != 1) {
            ADD_FAILURE() << "not one results line: " << r;
            return campos;
        }
        std::string campo;
        std::istringstream s(r.substr(0, r.size() - 1));
        while (std::getline(s, campo, '\t'))
            campos.push_back(campo);
        return campos;
    }

    std::vector<std::string> TextosCuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    std::string demo;
};

// The point of the demo's first straight (from 356180, 4613450 at 28 gon,
// up to chainage 120) at a chainage and offset, worked out by hand.
inline Punto3D PuntoDemo(double pk, double desplazamiento, double z)
{
    const double gon = M_PI / 200.0;
    return {356180.0 + pk * std::sin(28.0 * gon) + desplazamiento * std::sin(128.0 * gon),
            4613450.0 + pk * std::cos(28.0 * gon) + desplazamiento * std::cos(128.0 * gon), z};
}

} // namespace ostrel::testing
