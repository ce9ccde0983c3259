#pragma once
// The chainage stake-outs end to end: the demo project (resources/demo) in a
// fresh folder, the Topcon GTS driver library ET_Pelmar on "COM5:" played by
// the instrument simulator, set up on base B1 as the demo's field book left
// it (instrument 1.552 m, pole 1.800 m), the circle on the azimuths.
#include <cmath>
#include <cstdio>
#include <string>

#include "data/FicheroProyecto.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Files.h"
#include "tests/instrument/EquipoSimulado.h"
#include "tests/roadwork/BaseDemo.h"
#include "tests/EstacionPrueba.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {

inline constexpr double ALTURA_APARATO_DEMO = 1.552;
inline constexpr double ALTURA_JALON_DEMO = 1.8;

class ReplanteoDemo : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.TolTransversal = 0.02;
        ConfiguracionActual.TolLongitudinal = 0.02;
        ConfiguracionActual.ModoReplanteo = 4096;
        ConfiguracionActual.ProlongaEje = 0;
        ConfiguracionActual.GrabarPuntoRep = 0;
        ASSERT_NO_FATAL_FAILURE(Arrancar(B1, ALTURA_APARATO_DEMO, 0.0));
        EstacionarYOrientar({"B1", Punto3D{B1.x, B1.y, B1.z}, ALTURA_APARATO_DEMO, ALTURA_JALON_DEMO});

        demo = std::string(PrivateFolder()) + "demo/";
        platform::CreateFolder(demo);
        for (const char* f : {"demo.prj", "demo.bse", "demo.pun", "demo.eje", "demo.ras", "demo.res", "demo.lea",
                              "demo.bdc", "demo_proyecto.tra", "demo_terreno.tra"})
            platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f, demo + f, true);
        platform::ReplaceFileContents(demo + "demo.res", "");
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sdemo.prj", demo.c_str());
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", demo.c_str());
        std::snprintf(RutaResultados, sizeof RutaResultados, "%sdemo.res", demo.c_str());
        FicheroTransversalActual[0] = '\0';
    }

    void TearDown() override
    {
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
        RutaResultados[0] = '\0';
        FicheroTransversalActual[0] = '\0';
        EquipoSimulado::TearDown();
    }

    std::string Leer(const char* fichero)
    {
        std::string datos;
        platform::ReadFileContents(demo + fichero, datos);
        return datos;
    }

    // The rod stands at `p`; the instrument, locked onto its prism, points at it.
    void PonerJalon(const Punto3D& p)
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.sitio = {{"J", p.x, p.y, p.z + ALTURA_JALON_DEMO}};
        m.ApuntarA(m.sitio[0]);
    }

    std::string demo;
    CargaMapas cargaMapas{dialogos};
};

// The demo alignment's first straight: from (356180, 4613450) at chainage 0
// on azimuth 28 gon, 120 m long; a point at a chainage on it and an offset
// (right positive), worked out here on its own.
inline Punto3D PuntoRectaDemo(double pk, double desplazamiento, double z = 0.0)
{
    const double az = 28.0 * M_PI / 200.0;
    return {356180.0 + pk * std::sin(az) + desplazamiento * std::cos(az),
            4613450.0 + pk * std::cos(az) - desplazamiento * std::sin(az), z};
}

} // namespace ostrel::testing
