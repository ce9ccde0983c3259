#pragma once
// A plug-in library loaded by its full path, with its exports looked up by
// name at each call: the grid plug-in and the conversion plug-ins.
#include "platform/DynamicLibrary.h"

class CLibreriaDLL {
public:
    CLibreriaDLL() = default;
    // Keeps a library that is already loaded.
    explicit CLibreriaDLL(ostrel::platform::LibraryHandle modulo) : Modulo(modulo) {}
    ~CLibreriaDLL();
    CLibreriaDLL(const CLibreriaDLL&) = delete;
    CLibreriaDLL& operator=(const CLibreriaDLL&) = delete;

    // Unloads what it held and loads `ruta` (8-bit); false after an error box.
    bool Cargar(const char* ruta);
    // True when nothing is held any more; false, handle kept, when the system refuses.
    bool Descargar();
    bool EstaCargada() const { return Modulo != nullptr; }
    // The export's address; nullptr when it is absent or nothing is loaded.
    void* ObtenerFuncion(const char* nombre) const;

private:
    ostrel::platform::LibraryHandle Modulo = nullptr;
};
