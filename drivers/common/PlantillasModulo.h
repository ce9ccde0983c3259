#pragma once
// A library's own dialog templates are in force only while one of its entries
// shows a dialog, as a library switches to its own resources for the length of
// the entry: a program template of the same number is never hidden at other
// times, and nothing of the library stays registered once the entry returns.
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/DialogTemplate.h"

namespace ostrel::drivers {

class PlantillasModulo {
public:
    explicit PlantillasModulo(std::initializer_list<const platform::DialogTemplate*> plantillas);
    ~PlantillasModulo();
    PlantillasModulo(const PlantillasModulo&) = delete;
    PlantillasModulo& operator=(const PlantillasModulo&) = delete;

private:
    std::vector<std::unique_ptr<platform::RegisteredTemplate>> registros;
};

} // namespace ostrel::drivers
