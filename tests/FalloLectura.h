// The reads of one file failing as on a disk that stops answering: while it
// lives, every opening of the file for reading gives its first half and then
// an I/O error (the platform's fault hook), and the file itself is left as it
// is. Writes go ahead.
#pragma once

#include <string>

#include "platform/Files.h"

namespace ostrel::testing {

class FalloLectura {
public:
    explicit FalloLectura(const std::string& ruta)
    {
        Ruta() = ruta;
        platform::SetFileFaultHook(Rehusar);
    }
    ~FalloLectura() { Terminar(); }
    FalloLectura(const FalloLectura&) = delete;
    FalloLectura& operator=(const FalloLectura&) = delete;

    // The disk answers again.
    void Terminar()
    {
        platform::SetFileFaultHook(nullptr);
        Ruta().clear();
    }

private:
    static std::string& Ruta()
    {
        static std::string ruta;
        return ruta;
    }
    static bool Rehusar(const char* paso, const std::string& ruta)
    {
        return std::string(paso) != "read" || ruta != Ruta();
    }
};

} // namespace ostrel::testing
