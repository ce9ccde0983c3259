#pragma once
// A scripted instrument on the master side of a pseudo-terminal: the driver
// opens the slave as its serial port; every byte it sends is recorded, and a
// request that matches a scripted one is answered with its scripted bytes.
// The instrument answers while the driver sleeps (the test clock pumps it),
// so a reading needs no real waiting and time-outs take none either.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "instrument/DriverEstacion.h"
#include "platform/Clock.h"
#include "tests/TestFolders.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/drivers/RelojPrueba.h"

namespace ostrel::testing {

class InstrumentoPty {
public:
    InstrumentoPty()
    {
        maestro = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (maestro < 0 || grantpt(maestro) != 0 || unlockpt(maestro) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        esclavo = ptsname(maestro);
        // Held from the start, to read the line settings the driver chooses.
        vistaEsclavo = open(esclavo.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    }
    ~InstrumentoPty()
    {
        Colgar();
        if (vistaEsclavo >= 0)
            close(vistaEsclavo);
    }

    // The slave's path, and as the 16-bit port name AbreCom takes.
    const std::string& Dispositivo() const { return esclavo; }
    std::u16string Puerto() const { return std::u16string(esclavo.begin(), esclavo.end()); }

    // The line speed the driver set (a termios speed code); 0 when unknown.
    speed_t Velocidad() const
    {
        termios t {};
        return vistaEsclavo >= 0 && tcgetattr(vistaEsclavo, &t) == 0 ? cfgetospeed(&t) : 0;
    }

    // `peticion` (exact bytes) is answered with `respuesta`; several answers
    // to one request are given in turn, the last one from then on. An empty
    // answer is silence.
    void Responder(const std::string& peticion, const std::string& respuesta)
    {
        std::lock_guard l(cerrojo);
        guion[peticion].push_back(respuesta);
    }

    // Everything the driver sent so far; Olvidar starts the record again.
    std::string Recibido()
    {
        Bombear();
        std::lock_guard l(cerrojo);
        return recibido;
    }
    void Olvidar()
    {
        Bombear();
        std::lock_guard l(cerrojo);
        recibido.clear();
        pendiente.clear();
    }

    // A fresh script for the next case of a table.
    void Reiniciar()
    {
        Olvidar();
        std::lock_guard l(cerrojo);
        guion.clear();
    }

    // The far end goes away: the driver's next read fails.
    void Colgar()
    {
        std::lock_guard l(cerrojo);
        if (maestro >= 0)
            close(maestro);
        maestro = -1;
    }

    // Reads what the driver sent and answers the requests it completes.
    void Bombear()
    {
        std::lock_guard l(cerrojo);
        if (maestro < 0)
            return;
        char byte;
        while (read(maestro, &byte, 1) == 1) {
            recibido += byte;
            pendiente += byte;
            auto it = guion.find(pendiente);
            if (it != guion.end()) {
                std::string respuesta = it->second.front();
                if (it->second.size() > 1)
                    it->second.pop_front();
                if (!respuesta.empty() && write(maestro, respuesta.data(), respuesta.size()) < 0)
                    ADD_FAILURE() << "answer not written";
                pendiente.clear();
            } else if (byte == '\r' || byte == '\n') {
                pendiente.clear();
            }
        }
    }

private:
    std::mutex cerrojo;
    int maestro = -1;
    int vistaEsclavo = -1;
    std::string esclavo;
    std::map<std::string, std::deque<std::string>> guion;
    std::string recibido;
    std::string pendiente;
};

// Time moves only when the driver sleeps; each sleep lets the instrument
// answer and gives the pseudo-terminal a moment to pass the bytes on.
inline std::shared_ptr<RelojPrueba> RelojDelInstrumento(InstrumentoPty& instrumento)
{
    auto reloj = std::make_shared<RelojPrueba>(1'700'000'000'000);
    reloj->alAvanzar = [&instrumento] { instrumento.Bombear(); };
    reloj->cesionMs = 2;
    return reloj;
}

// A driver library loaded through the program's binding, its port the pseudo-terminal.
class PruebaDriverPty : public ::testing::Test {
protected:
    void SetUp() override { platform::InstallClock(reloj); }
    void TearDown() override
    {
        driver.Descargar();
        platform::InstallClock(nullptr);
    }

    void Cargar(const char* libreria)
    {
        ASSERT_EQ(driver.Cargar((BuiltProgramFolder() + "/" + libreria + ".dll").c_str()), 1);
    }

    // Milliseconds the driver has slept since the test began.
    std::int64_t Ahora() { return reloj->TickCount(); }

    // Loads and opens the link, then forgets what the opening sent.
    void Conectar(const char* libreria)
    {
        Cargar(libreria);
        ASSERT_EQ(driver.AbreCom(instrumento.Puerto().c_str(), 9600, 8, 0, 0, 0), 1);
        instrumento.Olvidar();
    }

    InstrumentoPty instrumento;
    std::shared_ptr<RelojPrueba> reloj = RelojDelInstrumento(instrumento);
    MessageBoxRecorder cajas;
    DriverEstacion driver;
};

} // namespace ostrel::testing
