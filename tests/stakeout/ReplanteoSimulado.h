#pragma once
// The stake-out dialogs end to end: the Topcon GTS driver library ET_Pelmar
// on "COM5:", mapped to the instrument simulator's pseudo-terminal. The
// simulated instrument stands on E1 of tests/fixtures/estacion/ with its
// circle on the azimuths, set up and oriented there as the angular
// orientation leaves it; a prism on a 1.800 m pole is held where a test puts
// it; the acceptance sounds and the message boxes are recorded.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "data/FicheroResultados.h"
#include "platform/Sound.h"
#include "platform/UiThread.h"
#include "stakeout/CReplanteoComunEt.h"
#include "tests/instrument/EquipoSimulado.h"
#include "tests/instrument/ProyectoOrientacion.h"
#include "tests/EstacionPrueba.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {

inline const sim::PuntoPrisma E1{"E1", 445120.350, 4480210.720, 652.318};
inline constexpr double ALTURA_APARATO = 1.62;
inline constexpr double ALTURA_JALON = 1.8;

class ReplanteoSimulado : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.TolTransversal = 0.01;
        ConfiguracionActual.TolLongitudinal = 0.01;
        ConfiguracionActual.RepAvisoOrientacion = 1;
        ConfiguracionActual.ModoReplanteo = MODO_VISTA_MAPA;
        ASSERT_NO_FATAL_FAILURE(Arrancar(E1, ALTURA_APARATO, 0.0));
        // Set up and oriented on E1, as the angular orientation leaves it.
        EstacionarYOrientar({"E1", Punto3D{E1.x, E1.y, E1.z}, ALTURA_APARATO, ALTURA_JALON});
        // The sounds folder holds the acceptance sound; the sounds are observed.
        const std::string carpetaSonidos = carpeta + "Snd/";
        platform::CreateFolder(carpetaSonidos);
        platform::ReplaceFileContents(carpetaSonidos + "aviso.wav", "RIFF");
        std::snprintf(CarpetaSonidos, sizeof CarpetaSonidos, "%s", carpetaSonidos.c_str());
        platform::SetSoundObserver([this](const std::string& ruta) {
            std::lock_guard bloqueo(cerrojoSonidos);
            sonidos.push_back(ruta.substr(ruta.find_last_of('/') + 1));
        });
    }

    void TearDown() override
    {
        platform::SetSoundObserver(nullptr);
        CarpetaSonidos[0] = '\0';
        RutaResultados[0] = '\0';
        EquipoSimulado::TearDown();
    }

    // The project: the fixture's bases and field book (last set-up on E1),
    // the design points and an empty results file.
    struct Proyecto : ProyectoOrientacion {
        std::string resultados;
        explicit Proyecto(const char* lineasPuntos)
        {
            puntos = carpeta + "obra.pun";
            platform::ReplaceFileContents(puntos, lineasPuntos);
            AsignarRutaProyecto(puntos.c_str(), TIPO_PUNTOS);
            resultados = carpeta + "obra.res";
            platform::ReplaceFileContents(resultados, "");
            AsignarRutaProyecto(resultados.c_str(), TIPO_RESULTADOS);
            std::snprintf(RutaResultados, sizeof RutaResultados, "%s", resultados.c_str());
        }
        std::string Resultados() const { return Leer(resultados); }
    };

    // The rod stands at `p`; the instrument, locked onto its prism, points at it.
    void PonerJalon(const Punto3D& p)
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.sitio = {{"J", p.x, p.y, p.z + ALTURA_JALON}};
        m.ApuntarA(m.sitio[0]);
    }

    std::vector<std::string> Sonidos()
    {
        std::lock_guard bloqueo(cerrojoSonidos);
        return sonidos;
    }

    void OlvidarSonidos()
    {
        std::lock_guard bloqueo(cerrojoSonidos);
        sonidos.clear();
    }

    std::vector<std::string> TextosCuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    // Milliseconds `guia` takes: from a reading at hand to its guidance
    // drawn, with the drawing window painted and the posted work run.
    template <class F>
    static double MsHastaGuia(CBrenzCAD& ventana, F&& guia)
    {
        const auto inicio = std::chrono::steady_clock::now();
        guia();
        ventana.RedrawWindow();
        platform::ProcessEventsUntil(nullptr, 0);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    }

    std::mutex cerrojoSonidos;
    CargaMapas cargaMapas{dialogos};
    std::vector<std::string> sonidos;
};


} // namespace ostrel::testing
