#include "tools/instrument-sim/Simulador.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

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
    {
        std::lock_guard lock(bloqueo);
        ociosa.notify_all();
    }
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
    salida.clear();
}

namespace {

// The speed in baud of a termios speed code; 0 when it is none of these.
unsigned Baudios(speed_t codigo)
{
    static const std::pair<speed_t, unsigned> tabla[] = {
        {B300, 300},     {B600, 600},     {B1200, 1200},   {B2400, 2400},     {B4800, 4800},
        {B9600, 9600},   {B19200, 19200}, {B38400, 38400}, {B57600, 57600},   {B115200, 115200},
    };
    for (const auto& [c, b] : tabla)
        if (c == codigo)
            return b;
    return 0;
}

} // namespace

void Simulador::Escribir(const char* bytes, std::size_t cuantos)
{
    std::size_t hecho = 0;
    while (master >= 0 && hecho < cuantos) {
        ssize_t n = ::write(master, bytes + hecho, cuantos - hecho);
        if (n > 0)
            hecho += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

std::int64_t Simulador::AhoraUs()
{
    // The tick count wraps; the time since the first look does not.
    const std::uint32_t tick = platform::CurrentClock()->TickCount();
    if (conTick)
        transcurridoMs += static_cast<std::uint32_t>(tick - ultimoTick);
    ultimoTick = tick;
    conTick = true;
    return transcurridoMs * 1000;
}

void Simulador::Enviar(const std::string& bytes)
{
    EnviarTarde(bytes, 0);
}

void Simulador::EnviarTarde(const std::string& bytes, std::uint32_t ms)
{
    if (master < 0 || mudo || bytes.empty())
        return;
    std::int64_t cuando = AhoraUs() + static_cast<std::int64_t>(ms) * 1000;
    // What goes out later holds back what comes after it: the line keeps its order.
    if (!salida.empty())
        cuando = std::max(cuando, salida.back().noAntesUs);
    salida.push_back({bytes, cuando});
    Despachar();
}

bool Simulador::Despachar()
{
    const std::int64_t ahora = AhoraUs();
    unsigned baudios = 0;
    if (ritmo) {
        termios t {};
        if (esclavo >= 0 && ::tcgetattr(esclavo, &t) == 0)
            baudios = Baudios(::cfgetospeed(&t));
    }
    bool algo = false;
    while (!salida.empty() && master >= 0) {
        Salida& s = salida.front();
        if (s.noAntesUs > ahora)
            break;
        if (baudios == 0) {
            Escribir(s.bytes.data(), s.bytes.size());
            salida.pop_front();
            algo = true;
            continue;
        }
        // Ten bits a byte: start, eight data bits, stop.
        const std::int64_t porByte = 10'000'000 / baudios;
        std::size_t i = 0;
        std::int64_t inicio = std::max(lineaLibreUs, s.noAntesUs);
        while (i < s.bytes.size() && inicio <= ahora) {
            Escribir(&s.bytes[i], 1);
            ++i;
            lineaLibreUs = inicio + porByte;
            inicio = lineaLibreUs;
        }
        algo = algo || i > 0;
        if (i < s.bytes.size()) {
            s.bytes.erase(0, i);
            break;
        }
        salida.pop_front();
    }
    return algo;
}

void Simulador::RitmoDeLinea(bool activo)
{
    std::lock_guard lock(bloqueo);
    ritmo = activo;
    lineaLibreUs = 0;
}

void Simulador::LiberarExclusividadSinDueno()
{
    // With the lock held.
    int exclusivo = 0;
    if (esclavo < 0 || ::ioctl(esclavo, TIOCGEXCL, &exclusivo) != 0 || !exclusivo)
        return;
    // A program holding the port holds its lock on the device too: the
    // simulator's own try fails while it does, and the port stays its alone.
    if (::flock(esclavo, LOCK_EX | LOCK_NB) != 0)
        return;
    ::ioctl(esclavo, TIOCNXCL);
    ::flock(esclavo, LOCK_UN);
}

void Simulador::Bucle()
{
    auto siguienteMirada = std::chrono::steady_clock::now();
    while (!parar) {
        int fd;
        {
            std::lock_guard lock(bloqueo);
            fd = master;
            if (std::chrono::steady_clock::now() >= siguienteMirada) {
                LiberarExclusividadSinDueno();
                siguienteMirada = std::chrono::steady_clock::now() + PERIODO_EXCLUSIVIDAD;
            }
        }
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard lock(bloqueo);
            ++vueltasOciosas;
            ociosa.notify_all();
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
        const bool enviado = Despachar();
        if (!leido && !enviado) {
            ++vueltasOciosas;
            ociosa.notify_all();
        }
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

bool Simulador::ConsumirTras(Fallo fallo)
{
    // Called from the loop with the lock held.
    for (auto& f : fallos)
        if (f.fallo == fallo && f.desde > 0) {
            --f.desde;
            return false;
        }
    return Consumir(fallo);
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
    if (esclavo >= 0) {
        // A look for input makes the terminal hand on what is still in
        // transit, so that the count that follows includes it.
        pollfd p {esclavo, POLLIN, 0};
        ::poll(&p, 1, 0);
        ::ioctl(esclavo, FIONREAD, &pendiente);
    }
    return pendiente;
}

void Simulador::EsperarReposo()
{
    if (!hilo.joinable() || parar)
        return;
    // Two idle turns of the loop since the look before, with nothing left to
    // read; a busy machine may keep the loop waiting for a while, so the
    // wait is long.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::unique_lock lock(bloqueo);
    for (;;) {
        const std::uint64_t antes = vueltasOciosas;
        if (!ociosa.wait_until(lock, limite, [&] { return vueltasOciosas >= antes + 2 || parar; }) || parar)
            return;
        int pendiente = 0;
        if (master >= 0)
            ::ioctl(master, FIONREAD, &pendiente);
        if (pendiente == 0)
            return;
    }
}

} // namespace ostrel::sim
