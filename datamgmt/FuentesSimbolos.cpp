#include "datamgmt/FuentesSimbolos.h"

#include <string>

#include "app/CarpetasPrograma.h"
#include "platform/Files.h"
#include "platform/Fonts.h"

int FuentesSimbolosCargadas = 0;

namespace {

std::string CarpetaFuentes()
{
    return std::string(CarpetaPrograma) + "fonts/";
}

} // namespace

int CargarFuentesSimbolos()
{
    if (FuentesSimbolosCargadas)
        return 1;
    // File names of any length are taken whole.
    for (const std::string& nombre : ostrel::platform::ListFolder(CarpetaFuentes(), "*.ttf"))
        AddFontResource((CarpetaFuentes() + nombre).c_str());
    FuentesSimbolosCargadas = 1;
    return 1;
}

int DescargarFuentesSimbolos()
{
    if (!FuentesSimbolosCargadas)
        return 1;
    // No window of the program keeps a symbol font open, so the removal needs
    // no font-change message.
    for (const std::string& nombre : ostrel::platform::ListFolder(CarpetaFuentes(), "*.ttf"))
        RemoveFontResource((CarpetaFuentes() + nombre).c_str());
    FuentesSimbolosCargadas = 0;
    return 1;
}
