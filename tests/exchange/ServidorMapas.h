#pragma once
// A real WMS server for the map client's tests: Debian's MapServer (package
// cgi-mapserver) as a FastCGI process of lighttpd (package lighttpd), both
// installed by scripts/setup, on a free port of 127.0.0.1. The map file and
// its features are written at start; the server, MapServer included, is
// stopped when the object goes. A missing package fails the test by name.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"

extern char** environ;

namespace prueba_intercambio {

constexpr const char* LIGHTTPD = "/usr/sbin/lighttpd";
constexpr const char* MAPSERV = "/usr/lib/cgi-bin/mapserv";

// The site of the map, in EPSG:25830: the ground (a layer of its own, since
// a JPEG asked for as transparent has a black background), a plot, a road
// along it and a pond, in 100 m x 60 m from (452000, 4478000).
inline const char* MapaPrueba()
{
    return R"(MAP
  NAME "obra"
  EXTENT 452000 4478000 452100 4478060
  SIZE 400 240
  UNITS METERS
  PROJECTION
    "init=epsg:25830"
  END
  WEB
    METADATA
      "wms_title" "Obra de prueba"
      "wms_srs" "EPSG:25830 EPSG:4326"
      "wms_enable_request" "*"
    END
  END
  LAYER
    NAME "terreno"
    TYPE POLYGON
    STATUS ON
    FEATURE
      POINTS 451000 4477000 453000 4477000 453000 4479000 451000 4479000 451000 4477000 END
    END
    CLASS
      STYLE
        COLOR 214 226 190
      END
    END
  END
  LAYER
    NAME "parcelas"
    TYPE POLYGON
    STATUS ON
    METADATA
      "wms_title" "Parcelas"
    END
    FEATURE
      POINTS 452010 4478036 452046 4478036 452046 4478056 452010 4478056 452010 4478036 END
    END
    CLASS
      STYLE
        COLOR 196 92 64
        OUTLINECOLOR 120 40 30
      END
    END
  END
  LAYER
    NAME "agua"
    TYPE POLYGON
    STATUS ON
    FEATURE
      POINTS 452060 4478004 452090 4478004 452090 4478020 452060 4478020 452060 4478004 END
    END
    CLASS
      STYLE
        COLOR 70 120 190
      END
    END
  END
  LAYER
    NAME "camino"
    TYPE LINE
    STATUS ON
    FEATURE
      POINTS 452000 4478028 452100 4478028 END
    END
    CLASS
      STYLE
        COLOR 110 110 110
        WIDTH 14
      END
    END
  END
END
)";
}

// Every layer of the map, ground first.
constexpr const char* CAPAS_MAPA_PRUEBA = "terreno,parcelas,agua,camino";

class ServidorMapas {
public:
    ServidorMapas() : carpeta_(ostrel::testing::PrivateFolder())
    {
        if (access(LIGHTTPD, X_OK) != 0 || access(MAPSERV, X_OK) != 0) {
            ADD_FAILURE() << "lighttpd and cgi-mapserver are needed (scripts/setup installs them)";
            return;
        }
        ostrel::testing::EscribirFichero(carpeta_ + "obra.map", MapaPrueba());
        ostrel::testing::EscribirFichero(carpeta_ + "mapserver.conf",
                                         "CONFIG\n  ENV\n    MS_MAPFILE \"" + carpeta_ + "obra.map\"\n  END\nEND\n");
        // A port just free may be taken again before lighttpd binds it: try a few.
        for (int intento = 0; intento < 3 && puerto_ == 0; intento++)
            Arrancar(PuertoLibre());
    }

    ~ServidorMapas() { Parar(); }

    bool Funciona() const { return puerto_ != 0; }
    // The server's address, as a user stores it.
    std::string Direccion() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/cgi-bin/mapserv"; }

private:
    static int PuertoLibre()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof a;
        int puerto = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo) == 0)
            puerto = ntohs(a.sin_port);
        ::close(s);
        return puerto;
    }

    static bool Escucha(int puerto)
    {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(puerto));
        const bool conecta = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return conecta;
    }

    void Arrancar(int puerto)
    {
        const std::string conf = carpeta_ + "lighttpd.conf";
        ostrel::testing::EscribirFichero(
            conf, "server.document-root = \"" + carpeta_ + "\"\nserver.bind = \"127.0.0.1\"\nserver.port = "
                      + std::to_string(puerto) + "\nserver.errorlog = \"" + carpeta_
                      + "lighttpd.log\"\nserver.modules = (\"mod_fastcgi\")\n"
                        "fastcgi.server = (\"/cgi-bin/mapserv\" => ((\"bin-path\" => \""
                      + MAPSERV + "\", \"socket\" => \"" + carpeta_
                      + "mapserv.sock\", \"check-local\" => \"disable\", \"max-procs\" => 1,"
                        " \"bin-environment\" => (\"MAPSERVER_CONFIG_FILE\" => \""
                      + carpeta_ + "mapserver.conf\"))))\n");
        // A group of its own, so that stopping it reaches MapServer too.
        posix_spawnattr_t atributos;
        posix_spawnattr_init(&atributos);
        posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&atributos, 0);
        const char* argv[] = {LIGHTTPD, "-D", "-f", conf.c_str(), nullptr};
        const int arranque = posix_spawn(&pid_, LIGHTTPD, nullptr, &atributos, const_cast<char**>(argv), environ);
        posix_spawnattr_destroy(&atributos);
        if (arranque != 0) {
            pid_ = 0;
            return;
        }
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limite) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {  // it could not start (port taken)
                pid_ = 0;
                return;
            }
            if (Escucha(puerto)) {
                puerto_ = puerto;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Parar();
    }

    void Parar()
    {
        if (pid_ <= 0)
            return;
        ::kill(-pid_, SIGTERM);
        for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(-pid_, SIGKILL);  // MapServer, or a server that would not stop
        waitpid(pid_, nullptr, WNOHANG);
        pid_ = 0;
        puerto_ = 0;
    }

    std::string carpeta_;
    pid_t pid_ = 0;
    int puerto_ = 0;
};

} // namespace prueba_intercambio
