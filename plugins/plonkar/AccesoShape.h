#pragma once
// How shapelib reaches files here. Reading goes through the platform layer,
// so a shapefile's name may be Windows-1252 and found without regard to
// case. Writing goes to files held in memory, which are put on disk only
// once the whole shapefile is complete: a failure leaves the old files.
#include <map>
#include <set>
#include <string>

#include <shapefil.h>

namespace plonkar {

// Hooks that open the files on disk.
SAHooks AccesoDisco();

// While one of these exists, the hooks it answers keep every file shapelib
// writes in memory (one set at a time: shapelib's hooks carry no context).
class FicherosEnMemoria {
public:
    FicherosEnMemoria();
    ~FicherosEnMemoria();
    FicherosEnMemoria(const FicherosEnMemoria&) = delete;
    FicherosEnMemoria& operator=(const FicherosEnMemoria&) = delete;

    SAHooks Acceso() const;
    // Writes every file held over the one on disk, all of them or none (a
    // failure leaves the old files as they were), then removes those
    // shapelib removed; false on a failure.
    bool Guardar() const;

    std::map<std::string, std::string> ficheros;
    std::set<std::string> borrados;
};

} // namespace plonkar
