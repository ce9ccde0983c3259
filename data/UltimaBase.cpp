#include "data/UltimaBase.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/UltimaOrientacion.h"
#include "platform/Files.h"

void GuardarUltimaBase()
{
    const std::string ruta = std::string(CarpetaProyecto) + "ultBase.txt";
    const std::string texto = FormatearTexto("%s\n%0.4lf\n%0.3lf\n%0.3lf\n", BaseActual, CorreccionOrientacion,
                                             AlturaAparato, AlturaPrisma);
    ostrel::platform::ReplaceFileContents(ruta, texto);
}

void RecuperarUltimaEstacion()
{
    std::string ruta = std::string(CarpetaProyecto) + "ultBase.txt";
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta.c_str(), contenido, lineas))
        return;
    auto linea = [&](std::size_t k) { return k < lineas.size() ? std::string(lineas[k].texto) : std::string(); };
    if (!linea(0).empty()) {
        CopiarTexto(BaseActual, linea(0), sizeof BaseActual - 1);
        std::strcpy(BaseUltimaOrientacion, BaseActual);
    }
    if (!linea(1).empty())
        CorreccionOrientacion = CorreccionUltimaOrientacion = std::atof(linea(1).c_str());
    if (!linea(2).empty())
        AlturaAparato = AlturaAparatoUltimaOrientacion = std::atof(linea(2).c_str());

    char bases[256];
    Bse_t base;
    if (LeerRutaProyecto(bases, 0, ProyectoActual) != 0 && LeerBasePorNombre(base, bases, BaseActual, 1)) {
        FactorEscala = base.factorEscala;
        EstacionX = PuntoUltimaOrientacion.x = base.x;
        EstacionY = PuntoUltimaOrientacion.y = base.y;
        EstacionZ = PuntoUltimaOrientacion.z = base.z;
        EstacionEstablecida = 1;
        UltimaOrientacionValida = 1;
    } else {
        FactorEscala = 1.0;
    }
    EstacionRecuperada = 1;
}
