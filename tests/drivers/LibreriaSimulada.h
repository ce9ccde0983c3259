#pragma once
// A driver library loaded through the program's holder, its port the
// pseudo-terminal of a simulator playing its family, for the tables that run
// one behaviour over many libraries. Time is the manual clock's and moves in
// steps of 100 ms; after each step the simulator has answered what it was
// sent and sent what was due by then, so readings, time-outs and late
// replies settle on events and on that clock, never on wall time.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "instrument/DriverEstacion.h"
#include "platform/Clock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/drivers/LecturaQuidan.h"
#include "tests/drivers/OyenteSerie.h"
#include "tests/drivers/RelojPrueba.h"
#include "tools/instrument-sim/FamiliaGeodimetro.h"
#include "tools/instrument-sim/FamiliaGsi.h"
#include "tools/instrument-sim/FamiliaGts.h"
#include "tools/instrument-sim/FamiliaRc2.h"
#include "tools/instrument-sim/FamiliaSokkia.h"
#include "tools/instrument-sim/FamiliaTrimble.h"
#include "tools/instrument-sim/Simulador.h"

namespace ostrel::testing {

enum class Entrada { Angular, Completa };

// The families the tables play, each as its instruments are usually set.
using CrearFamiliaSimulada = std::function<std::unique_ptr<sim::Familia>()>;
inline std::unique_ptr<sim::Familia> SimGts() { return std::make_unique<sim::FamiliaGts>(); }
inline std::unique_ptr<sim::Familia> SimGsi() { return std::make_unique<sim::FamiliaGsi>(); }
inline std::unique_ptr<sim::Familia> SimSokkia() { return std::make_unique<sim::FamiliaSokkia>(); }
inline std::unique_ptr<sim::Familia> SimTrimble() { return std::make_unique<sim::FamiliaTrimble>(); }
inline std::unique_ptr<sim::Familia> SimGeodimetro400() { return std::make_unique<sim::FamiliaGeodimetro>(); }
inline std::unique_ptr<sim::Familia> SimGeodimetro600()
{
    return std::make_unique<sim::FamiliaGeodimetro>(sim::FamiliaGeodimetro::Serie::S600);
}
// The remote link: a record every 100 ms of the clock while the output runs.
inline std::unique_ptr<sim::Familia> SimRc2() { return std::make_unique<sim::FamiliaRc2>(); }
// A Trimble giving its records in `formato`, the distance slope or
// horizontal, its M5 values right- or left-aligned.
inline CrearFamiliaSimulada SimTrimbleAjustado(const char* formato, bool inclinada, bool izquierda = false)
{
    return [=] {
        auto t = std::make_unique<sim::FamiliaTrimble>();
        t->formato = formato;
        t->distanciaInclinada = inclinada;
        t->alineadoIzquierda = izquierda;
        return std::unique_ptr<sim::Familia>(std::move(t));
    };
}

class LibreriaSimulada {
protected:
    // Starts the simulator with one prism in its site, 30 m east, 40 m north
    // and 2 m above the station (50 m away on the ground), the telescope on it.
    // After each step of the clock what the simulator sent has also reached
    // the text of a driver that listens on a thread of its own.
    void Iniciar(std::unique_ptr<sim::Familia> propia)
    {
        reloj->pasoMaximo = 100;
        reloj->alAvanzar = [this] {
            AsentarOyente(*simulador);
            simulador->PorEntregar();
        };
        platform::InstallClock(reloj);
        familia = propia.get();
        simulador = std::make_unique<sim::Simulador>(std::move(propia));
        ASSERT_TRUE(simulador->Iniciar());
        auto bloqueo = simulador->Bloquear();
        simulador->Modelo().sitio.push_back({"P1", 30, 40, 2});
        simulador->Modelo().ApuntarA(simulador->Modelo().sitio[0]);
    }
    void Terminar()
    {
        reloj->AbrirCompuerta();
        driver.Descargar();
        if (simulador)
            simulador->Detener();
        platform::InstallClock(nullptr);
    }

    void Conectar(const char* nombre, int baudios = 9600)
    {
        libreria = nombre;
        ASSERT_EQ(driver.Cargar((BuiltProgramFolder() + "/" + nombre + ".dll").c_str()), 1);
        const std::string& d = simulador->Dispositivo();
        ASSERT_EQ(driver.AbreCom(std::u16string(d.begin(), d.end()).c_str(), baudios, 8, 0, 0, 0), 1);
        simulador->EsperarReposo();
    }

    // One reading through the holder. ET_Quidan's full reading runs behind
    // its dialog, whose script lets the reading's sleeps go.
    int Leer(Entrada entrada)
    {
        if (entrada == Entrada::Angular)
            return driver.LecturaAngular(&hz, &v);
        if (libreria != "ET_Quidan")
            return driver.LecturaCompleta(&hz, &v, &d);
        ScriptedDialogs dialogos;
        dialogos.SetTimeout(120000);
        dialogos.Expect(LEYENDO_PUNTO, [this](DialogDriver&) { reloj->AbrirCompuerta(); });
        reloj->CerrarCompuerta();
        const int resultado = driver.LecturaCompleta(&hz, &v, &d);
        reloj->AbrirCompuerta();
        return resultado;
    }

    // Changes the instrument under the running simulator, once it is quiet.
    template <class Cambio>
    void Cambiar(Cambio&& cambio)
    {
        simulador->EsperarReposo();
        auto bloqueo = simulador->Bloquear();
        cambio(simulador->Modelo());
    }
    // The same for the family's own settings.
    template <class F, class Cambio>
    void CambiarFamilia(Cambio&& cambio)
    {
        simulador->EsperarReposo();
        auto bloqueo = simulador->Bloquear();
        cambio(*static_cast<F*>(familia));
    }
    // Turns the circle, so that an old reply's angle is not the new one.
    double Girar(double lectura)
    {
        double leida = 0;
        Cambiar([&](sim::ModeloInstrumento& m) {
            m.FijarCirculo(lectura);
            leida = m.LecturaHorizontal();
        });
        return leida;
    }

    // Milliseconds of the clock since the test began.
    std::int64_t Ahora() { return reloj->TickCount(); }

    std::shared_ptr<RelojPrueba> reloj = std::make_shared<RelojPrueba>(1'700'000'000'000);
    sim::Familia* familia = nullptr;
    std::unique_ptr<sim::Simulador> simulador;
    MessageBoxRecorder cajas;
    DriverEstacion driver;
    std::string libreria;
    double hz = -1, v = -1, d = -1;
};

} // namespace ostrel::testing
