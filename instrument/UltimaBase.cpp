#include "instrument/UltimaBase.h"

#include <string>

#include "app/Formato.h"
#include "data/Proyecto.h"
#include "instrument/EstadoEstacion.h"
#include "platform/Files.h"

void GuardarUltimaBase()
{
    const std::string ruta = std::string(CarpetaProyecto) + "ultBase.txt";
    const std::string texto = FormatearTexto("%s\n%0.4lf\n%0.3lf\n%0.3lf\n", BaseActual, CorreccionOrientacion,
                                             AlturaAparato, AlturaPrisma);
    ostrel::platform::ReplaceFileContents(ruta, texto);
}
