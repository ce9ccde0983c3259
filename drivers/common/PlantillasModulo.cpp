#include "drivers/common/PlantillasModulo.h"

#include "platform/UiThread.h"

namespace ostrel::drivers {

// The template list belongs to the user-interface thread, where dialogs look
// their templates up; an entry called from a worker changes it there.
PlantillasModulo::PlantillasModulo(std::initializer_list<const platform::DialogTemplate*> plantillas)
{
    platform::CallOnUiThread([&] {
        for (const platform::DialogTemplate* p : plantillas)
            registros.push_back(std::make_unique<platform::RegisteredTemplate>(p));
    });
}

PlantillasModulo::~PlantillasModulo()
{
    platform::CallOnUiThread([&] { registros.clear(); });
}

} // namespace ostrel::drivers
