// One file failing as on a disk that stops answering, while the object
// lives (the platform's fault hook); the file itself is left as it is.
//  - FalloLectura: every opening of the file for reading gives its first
//    half and then an I/O error. Writes go ahead.
//  - FalloAnadido: every append to the file writes half its data and fails
//    as on a full disk, and the file is left as the append found it. Reads
//    and rewrites go ahead.
#pragma once

#include <string>

#include "platform/Files.h"

namespace ostrel::testing {

class FalloFichero {
public:
    FalloFichero(const FalloFichero&) = delete;
    FalloFichero& operator=(const FalloFichero&) = delete;
    ~FalloFichero() { Terminar(); }

    // The disk answers again.
    void Terminar()
    {
        platform::SetFileFaultHook(nullptr);
        Ruta().clear();
    }

protected:
    FalloFichero(const std::string& ruta, const char* paso)
    {
        Ruta() = ruta;
        Paso() = paso;
        platform::SetFileFaultHook(Rehusar);
    }

private:
    static std::string& Ruta()
    {
        static std::string ruta;
        return ruta;
    }
    static std::string& Paso()
    {
        static std::string paso;
        return paso;
    }
    static bool Rehusar(const char* paso, const std::string& ruta) { return paso != Paso() || ruta != Ruta(); }
};

class FalloLectura : public FalloFichero {
public:
    explicit FalloLectura(const std::string& ruta) : FalloFichero(ruta, "read") {}
};

class FalloAnadido : public FalloFichero {
public:
    explicit FalloAnadido(const std::string& ruta) : FalloFichero(ruta, "append") {}
};

} // namespace ostrel::testing
