#include "FuzzLinea.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include "platform/Clock.h"
#include "platform/SerialListener.h"

namespace fuzz {

namespace {

int maestro = -1;
// The slave held open here: the line lives between the driver's openings,
// and its input queue can be looked at.
int esclavo = -1;
std::u16string puerto;
bool escucha = false;
std::deque<std::string> respuestas;

// A bound on every wait for the terminal or the listener; only a broken
// machine reaches it.
constexpr auto LIMITE_ESPERA = std::chrono::seconds(2);

// Bytes the driver's port holds unread. A look for input first makes the
// terminal hand on what is still in transit.
int PorLeer()
{
    pollfd p{esclavo, POLLIN, 0};
    ::poll(&p, 1, 0);
    int n = 0;
    ::ioctl(esclavo, FIONREAD, &n);
    return n;
}

template <class F>
void EsperarQue(F&& condicion)
{
    const auto limite = std::chrono::steady_clock::now() + LIMITE_ESPERA;
    while (!condicion() && std::chrono::steady_clock::now() < limite)
        std::this_thread::yield();
}

void VaciarMaestro()
{
    char basura[4096];
    while (::read(maestro, basura, sizeof basura) > 0) {
    }
}

void Escribir(const std::string& bytes)
{
    std::size_t hecho = 0;
    const auto limite = std::chrono::steady_clock::now() + LIMITE_ESPERA;
    while (hecho < bytes.size() && std::chrono::steady_clock::now() < limite) {
        const ssize_t n = ::write(maestro, bytes.data() + hecho, bytes.size() - hecho);
        if (n > 0)
            hecho += static_cast<std::size_t>(n);
        else
            VaciarMaestro();
    }
}

// Time moves only when the driver sleeps; then the instrument catches up.
class RelojLinea : public ostrel::platform::ManualClock {
public:
    // The manual clock's own sleep also yields to other threads, which
    // only a listener needs: the time-outs of a driver polling the line
    // are most of what a target does.
    void SleepFor(std::uint32_t ms) override
    {
        if (escucha)
            ManualClock::SleepFor(ms);
        else
            Advance(ms);
        // With nothing left to play, a time-out runs on the clock alone.
        if (respuestas.empty())
            return;
        VaciarMaestro();
        if (PorLeer() == 0)
            EntregarRespuesta();
    }
};

} // namespace

void PrepararLinea(bool conEscucha)
{
    if (maestro >= 0)
        return;
    escucha = conEscucha;
    maestro = ::posix_openpt(O_RDWR | O_NOCTTY);
    char nombre[128];
    if (maestro < 0 || ::grantpt(maestro) != 0 || ::unlockpt(maestro) != 0
        || ::ptsname_r(maestro, nombre, sizeof nombre) != 0)
        std::abort();
    esclavo = ::open(nombre, O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios t{};
    if (esclavo < 0 || ::tcgetattr(esclavo, &t) != 0)
        std::abort();
    ::cfmakeraw(&t);
    ::tcsetattr(esclavo, TCSANOW, &t);
    ::fcntl(maestro, F_SETFL, ::fcntl(maestro, F_GETFL) | O_NONBLOCK);
    puerto.assign(nombre, nombre + std::char_traits<char>::length(nombre));
    ostrel::platform::InstallClock(std::make_shared<RelojLinea>());
}

const char16_t* PuertoLinea()
{
    return puerto.c_str();
}

void EmpezarLinea(const std::uint8_t* datos, std::size_t tamano)
{
    TerminarLinea();
    respuestas.assign(1, std::string());
    for (std::size_t i = 0; i < tamano; ++i) {
        if (datos[i] == SEPARADOR_RESPUESTAS)
            respuestas.emplace_back();
        else
            respuestas.back() += static_cast<char>(datos[i]);
    }
}

bool EntregarRespuesta()
{
    if (respuestas.empty())
        return false;
    const std::string respuesta = std::move(respuestas.front());
    respuestas.pop_front();
    Escribir(respuesta);
    if (!escucha) {
        const int esperados = static_cast<int>(respuesta.size());
        EsperarQue([esperados] { return PorLeer() >= esperados; });
        return true;
    }
    // The listener has the reply once the port is empty and it has since
    // completed two turns.
    if (ostrel::platform::SerialListenersRunning() == 0)
        return true;
    EsperarQue([] { return PorLeer() == 0; });
    const std::uint64_t vueltas = ostrel::platform::SerialListenerTurns();
    EsperarQue([vueltas] { return ostrel::platform::SerialListenerTurns() >= vueltas + 2; });
    return true;
}

void TerminarLinea()
{
    respuestas.clear();
    VaciarMaestro();
    PorLeer();
    ::tcflush(esclavo, TCIFLUSH);
}

} // namespace fuzz
