#pragma once
// The instrument tests' surroundings: the test drivers' folder as the
// program folder, a private default configuration, the delivered catalogues, a
// manual clock, recorded message boxes and a fresh driver script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GuionDriver.h"
#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/dialogs/LineaEstado.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "instrument/DriverEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LineaEstadoEquipo.h"
#include "instrument/PuertoSeriePropio.h"
#include "platform/Clock.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {

// A status worker may still be inside the driver when its dialog has gone:
// waits for it to leave. The bound only keeps a broken build from hanging.
inline void EsperarFinLinea(const std::shared_ptr<EstadoLinea>& linea)
{
    for (int i = 0; linea && linea->hiloTerminado.load() == 0 && i < 60000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class EntornoEquipo : public ::testing::Test {
protected:
    void SetUp() override
    {
        guion.Reiniciar();
        LiberaMensajes();
        std::strcpy(CarpetaMensajes, (SourceFolder() + "/resources/msg/").c_str());
        std::strcpy(CarpetaPrograma, (TestModulesFolder() + "/").c_str());
        carpeta = PrivateFolder();
        std::strcpy(RutaConfiguracion, (carpeta + "config.ini").c_str());
        CrearConfiguracionPorDefecto();
        CargarConfiguracion(&ConfiguracionActual);
        platform::InstallClock(reloj);
        EquipoManual = 0;
        PuertoRadio = 0;
        // As start-up does: the base dialogs' status line reaches the instrument.
        ConectarLineaEstadoEquipo();
    }

    void TearDown() override
    {
        DriverEstacionActual.Descargar();
        platform::InstallClock(nullptr);
        LiberaMensajes();
        CarpetaMensajes[0] = '\0';
        OlvidarEstacion();
    }

    // Configures `fichero` as the instrument's driver, in memory and on disk.
    void ConfigurarDriver(const char* fichero)
    {
        std::strcpy(ConfiguracionActual.Estacion, fichero);
        GuardarConfiguracion(ConfiguracionActual);
    }

    // Loads and connects a test driver, then forgets the calls made so far.
    void Conectar(const char* fichero = "ET_Prueba.dll")
    {
        ConfigurarDriver(fichero);
        ASSERT_EQ(ConectarEquipo((std::string(CarpetaPrograma) + fichero).c_str()), 1);
        guion.Reiniciar();
    }

    // Measuring dialogs reduce readings with no prism constant and no earth
    // curvature or sea-level terms, with no status line, from a cleared station.
    void PrepararReduccionSimple()
    {
        ConfiguracionActual.mostrarBarraEstado = 0;
        ConfiguracionActual.CtePrisma = 0.0;
        ConfiguracionActual.CoefEsfericidad = 0;
        ConfiguracionActual.CorNivelMar = 0;
        GuardarConfiguracion(ConfiguracionActual);
        EstadoEstacion = EstadoEstacion_t{};
        FactorEscala = 1.0;
    }

    // The arguments of every call of `entrada`, in order.
    std::vector<std::vector<std::string>> Argumentos(const std::string& entrada) const
    {
        std::vector<std::vector<std::string>> r;
        for (const LlamadaDriver& l : guion.Llamadas())
            if (l.entrada == entrada)
                r.push_back(l.argumentos);
        return r;
    }

    // How many calls of `entrada` the driver has had: a worker's cycles.
    int LlamadasA(const std::string& entrada) const
    {
        int n = 0;
        for (const std::string& e : guion.Entradas())
            n += e == entrada;
        return n;
    }

    Configuracion_t ConfiguracionGuardada()
    {
        Configuracion_t c{};
        CargarConfiguracion(&c);
        return c;
    }

    // A reading from the driver in its own order.
    static RespuestaDriver Lectura(double horizontal, double vertical, double distancia)
    {
        RespuestaDriver r;
        r.reales = {horizontal, vertical, distancia};
        return r;
    }

    static RespuestaDriver Fallo()
    {
        RespuestaDriver r;
        r.resultado = 0;
        return r;
    }

    GuionDriver& guion = GuionDriver::Instancia();
    std::shared_ptr<platform::ManualClock> reloj = std::make_shared<platform::ManualClock>();
    MessageBoxRecorder cuadros;
    std::string carpeta;
};

} // namespace ostrel::testing
