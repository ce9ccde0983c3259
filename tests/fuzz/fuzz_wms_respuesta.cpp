// Fuzz target: what a map server answers, as bytes off the network: the
// input is the answer to a capabilities request (read into formats, layers,
// title and bounding boxes) and then to a map request, which may be a
// service exception report instead of an image; an image is decoded as the
// background layer decodes it. The server is a loopback one in this
// process that answers every request with the input.
#include "FuzzFichero.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "exchange/ClienteWMS.h"
#include "exchange/LectorJPEG.h"
#include "platform/UrlMon.h"

namespace {

std::mutex cerrojoRespuesta;
std::string respuesta;

// One connection: the request's head read, the answer sent, the line closed.
void Atender(int cliente)
{
    std::string peticion;
    char bytes[1024];
    while (peticion.find("\r\n\r\n") == std::string::npos) {
        pollfd p{cliente, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            return;
        const ssize_t n = ::read(cliente, bytes, sizeof bytes);
        if (n <= 0)
            return;
        peticion.append(bytes, static_cast<std::size_t>(n));
    }
    std::string texto;
    {
        std::lock_guard cerrojo(cerrojoRespuesta);
        texto = "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(respuesta.size()) + "\r\n\r\n" + respuesta;
    }
    for (std::size_t hecho = 0; hecho < texto.size();) {
        const ssize_t n = ::send(cliente, texto.data() + hecho, texto.size() - hecho, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        hecho += static_cast<std::size_t>(n);
    }
}

// The server's address; it answers one connection at a time for the life of the process.
const std::string& Direccion()
{
    static const std::string direccion = [] {
        const int escucha = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof addr;
        if (escucha < 0 || ::bind(escucha, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
            || ::listen(escucha, 8) != 0 || ::getsockname(escucha, reinterpret_cast<sockaddr*>(&addr), &largo) != 0)
            std::abort();
        std::thread([escucha] {
            for (;;) {
                const int cliente = ::accept4(escucha, nullptr, nullptr, SOCK_CLOEXEC);
                if (cliente < 0)
                    continue;
                Atender(cliente);
                ::close(cliente);
            }
        }).detach();
        // Short limits: the answer is at hand or never comes.
        ostrel::platform::DownloadOptions limites;
        limites.connect_timeout_ms = 2000;
        limites.total_timeout_ms = 5000;
        ostrel::platform::SetUrlDownloadLimits(limites);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/wms?map=fuzz";
    }();
    return direccion;
}

// The lists of the capabilities, as the WMS dialogs fill their controls.
void LeerCapacidades(ClienteWMS& cliente)
{
    char texto[LONGITUD_ENTRADA_WMS];
    for (int i = 0; i < cliente.NumFormatos(); ++i)
        cliente.Formato(texto, i);
    for (int i = 0; i < cliente.NumCapas(); ++i)
        cliente.Capa(texto, i);
    cliente.Titulo(texto);
    for (int i = 0; i < cliente.NumExtensiones(); ++i) {
        char sistema[LONGITUD_ENTRADA_WMS], minX[LONGITUD_ENTRADA_WMS], minY[LONGITUD_ENTRADA_WMS],
            maxX[LONGITUD_ENTRADA_WMS], maxY[LONGITUD_ENTRADA_WMS];
        cliente.Extension(sistema, minX, minY, maxX, maxY, i);
    }
}

void LeerExcepciones(ClienteWMS& cliente)
{
    char texto[LONGITUD_SERVIDOR_WMS];
    for (int i = 0; i < cliente.NumExcepciones(); ++i)
        cliente.Excepcion(texto, i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string& direccion = Direccion();
    {
        std::lock_guard cerrojo(cerrojoRespuesta);
        respuesta.assign(reinterpret_cast<const char*>(datos), tamano);
    }
    ClienteWMS capacidades;
    if (capacidades.ObtenerCapacidades(direccion.c_str(), fuzz::Carpeta().c_str()))
        LeerCapacidades(capacidades);
    else
        LeerExcepciones(capacidades);

    ClienteWMS mapa;
    const std::string fichero = fuzz::Carpeta() + "mapa.jpg";
    if (mapa.ObtenerMapa(fichero.c_str(), direccion.c_str(), "EPSG:25830", 452000.0, 4478000.0, 452240.0, 4478320.0,
                         240, 320, "ortofoto", "image/jpeg")) {
        int ancho = 0, alto = 0;
        char error[LONGITUD_ERROR_IMAGEN];
        TamanoJPEG(&ancho, &alto, error, fichero.c_str());
    } else {
        LeerExcepciones(mapa);
    }
    return 0;
}
