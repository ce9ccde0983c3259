// Fuzz target: the world file of a geo-referenced image (".jpgw"). A file it
// takes places the image: values within the project's coordinates and
// pixels of some size.
#include "FuzzFichero.h"

#include <cmath>
#include <cstdlib>

#include "compartido/CamposNumericos.h"
#include "exchange/FicheroMundo.h"
#include "exchange/LectorJPEG.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.jpgw", datos, tamano);
    double pixelX, giro1, giro2, pixelY, x, y;
    int yNegativo;
    char error[LONGITUD_ERROR_IMAGEN] = "";
    if (!LeerFicheroMundo(&pixelX, &giro1, &giro2, &pixelY, &x, &y, &yNegativo, error, ruta.c_str())) {
        if (error[0] == '\0')
            std::abort();
        return 0;
    }
    for (double v : {pixelX, giro1, giro2, pixelY, x, y})
        if (!(std::fabs(v) <= VALOR_MAXIMO_CAMPO))
            std::abort();
    if (pixelX < MAGNITUD_MINIMA_REAL || pixelY < MAGNITUD_MINIMA_REAL)
        std::abort();
    return 0;
}
