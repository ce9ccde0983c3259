/*
 * Turns the line numbers a reader noted into one message, worded by whether one, a few or many
 * lines were passed over, and into an empty text when there were none.
 */
#include "data/LineasNoLeidas.h"

#include "app/CuadrosMensaje.h"

namespace {

// "4, 5 y 6": line numbers as a sentence names them.
std::string TextoLineas(const std::vector<int>& lineas)
{
    std::string texto;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            texto += i + 1 == lineas.size() ? " y " : ", ";
        texto += std::to_string(lineas[i]);
    }
    return texto;
}

} // namespace

std::string TextoLineasNoLeidas(const LineasNoLeidas& noLeidas, const char* ruta, AvisoLineasNoLeidas aviso)
{
    if (noLeidas.Cuantas() == 0)
        return {};
    if (noLeidas.Cuantas() == 1)
        return FormatearMensaje(2, 8, aviso.una, noLeidas.Primera(), ruta);
    const std::string lineas = TextoLineas(noLeidas.Primeras());
    if (noLeidas.Cuantas() <= LineasNoLeidas::NOMBRADAS)
        return FormatearMensaje(2, 8, aviso.pocas, lineas, ruta);
    // With 8 lines noted only the first five numbers were kept, so the total goes in as well.
    return FormatearMensaje(2, 8, aviso.muchas, noLeidas.Cuantas(), ruta, lineas);
}
