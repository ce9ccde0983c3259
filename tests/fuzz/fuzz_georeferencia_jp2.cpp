// Fuzz target: a JPEG 2000 file's georeference (its GeoJP2 box, a small
// GeoTIFF, or its GML box) and its main header, as a background image is
// opened, then the whole image decoded into a small view, as a view of all
// of it is drawn. A georeference that is taken places the image: finite
// values and cells of some size.
#include "FuzzFichero.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Jpeg2000.h"

namespace pf = ostrel::platform;

namespace {

void ComprobarGeorreferencia(const pf::RasterGeoreference& g)
{
    if (!g.present)
        return;
    for (double v : {g.origin_x, g.origin_y, g.cell_x, g.cell_y})
        if (!std::isfinite(v))
            std::abort();
    if (g.cell_x == 0.0 || g.cell_y == 0.0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.jp2", datos, tamano);
    pf::RasterGeoreference georreferencia;
    pf::ReadJp2Georeference(ruta, &georreferencia);
    ComprobarGeorreferencia(georreferencia);
    pf::Jpeg2000Image imagen;
    if (imagen.Open(ruta) == pf::RasterError::None) {
        ComprobarGeorreferencia(imagen.Georeference());
        if (imagen.Width() <= 0 || imagen.Height() <= 0 || imagen.Levels() <= 0)
            std::abort();
        imagen.LevelFor(imagen.Width(), imagen.Height(), 1, 1);
        constexpr int VISTA = 32;
        std::vector<std::uint8_t> bgra(VISTA * VISTA * 4);
        imagen.ReadRegion(0, 0, imagen.Width(), imagen.Height(), VISTA, VISTA, bgra.data(), VISTA * 4);
    }
    return 0;
}
