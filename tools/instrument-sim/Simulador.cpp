#include "tools/instrument-sim/Simulador.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/Clock.h"

namespace ostrel::sim {

Simulador::Simulador(std::unique_ptr<Familia> f) : familia(std::move(f)) {}

Simulador::~Simulador()
{
    Detener();
}

bool Simulador::Iniciar()
{
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        Detener();
        return false;
    }
    char nombre[128];
    if (::ptsname_r(master, nombre, sizeof nombre) != 0) {
        Detener();
        return false;
    }
    dispositivo = nombre;
    // The simulator keeps the slave side open itself, raw, so that the line
    // lives between the drivers' openings and nothing is echoed.
    esclavo = ::open(nombre, O_RDWR | O_NOCTTY);
    termios t {};
    if (esclavo < 0 || ::tcgetattr(esclavo, &t) != 0) {
        Detener();
        return false;
    }
    ::cfmakeraw(&t);
    ::tcsetattr(esclavo, TCSANOW, &t);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    parar = false;
    hilo = std::thread([this] { Bucle(); });
    return true;
}

void Simulador::Detener()
{
    parar = true;
    if (hilo.joinable())
        hilo.join();
    std::lock_guard lock(bloqueo);
    if (master >= 0)
        ::close(master);
    if (esclavo >= 0)
        ::close(esclavo);
    master = esclavo = -1;
}

void Simulador::Colgar()
{
    // Called from the loop with the lock held.
    if (master >= 0)
        ::close(master);
    if (esclavo >= 0)
        ::close(esclavo);
    master = esclavo = -1;
}

void Simulador::Enviar(const std::string& bytes)
{
    std::size_t hecho = 0;
    while (master >= 0 && hecho < bytes.size()) {
        ssize_t n = ::write(master, bytes.data() + hecho, bytes.size() - hecho);
        if (n > 0)
            hecho += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void Simulador::Bucle()
{
    while (!parar) {
        int fd;
        {
            std::lock_guard lock(bloqueo);
            fd = master;
        }
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++vueltasOciosas;
            continue;
        }
        pollfd p {fd, POLLIN, 0};
        int r = ::poll(&p, 1, 1);
        std::lock_guard lock(bloqueo);
        if (master < 0)
            continue;
        bool leido = false;
        if (r > 0 && (p.revents & POLLIN)) {
            unsigned char bytes[256];
            ssize_t n = ::read(master, bytes, sizeof bytes);
            const std::uint32_t ahora = platform::CurrentClock()->TickCount();
            for (ssize_t i = 0; i < n && master >= 0; ++i) {
                registro.push_back({ahora, bytes[i]});
                familia->Recibir(bytes[i], *this);
            }
            leido = n > 0;
        }
        if (master >= 0)
            familia->Tiempo(*this);
        if (!leido)
            ++vueltasOciosas;
    }
}

std::string Simulador::Recibido()
{
    std::lock_guard lock(bloqueo);
    std::string bytes;
    for (const auto& r : registro)
        bytes += static_cast<char>(r.byte);
    return bytes;
}

std::vector<ByteRecibido> Simulador::Registro()
{
    std::lock_guard lock(bloqueo);
    return registro;
}

void Simulador::Olvidar()
{
    std::lock_guard lock(bloqueo);
    registro.clear();
}

void Simulador::Inyectar(Fallo fallo, int veces, int desde, int cuantos)
{
    std::lock_guard lock(bloqueo);
    fallos.push_back({fallo, veces, desde, cuantos});
}

bool Simulador::Consumir(Fallo fallo, int* desde, int* cuantos)
{
    // Called from the loop with the lock held.
    for (auto it = fallos.begin(); it != fallos.end(); ++it) {
        if (it->fallo != fallo)
            continue;
        if (desde)
            *desde = it->desde;
        if (cuantos)
            *cuantos = it->cuantos;
        if (it->veces > 0 && --it->veces == 0)
            fallos.erase(it);
        return true;
    }
    return false;
}

unsigned Simulador::VelocidadLinea()
{
    std::lock_guard lock(bloqueo);
    termios t {};
    if (esclavo < 0 || ::tcgetattr(esclavo, &t) != 0)
        return 0;
    return static_cast<unsigned>(::cfgetospeed(&t));
}

int Simulador::PorEntregar()
{
    std::lock_guard lock(bloqueo);
    int pendiente = 0;
    if (esclavo >= 0)
        ::ioctl(esclavo, FIONREAD, &pendiente);
    return pendiente;
}

void Simulador::EsperarReposo()
{
    // Two idle turns of the loop in a row with nothing left to read.
    for (int intento = 0; intento < 2000; ++intento) {
        const std::uint64_t antes = vueltasOciosas;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        int pendiente = 0;
        {
            std::lock_guard lock(bloqueo);
            if (master >= 0)
                ::ioctl(master, FIONREAD, &pendiente);
        }
        if (pendiente == 0 && vueltasOciosas >= antes + 2)
            return;
    }
}

} // namespace ostrel::sim
