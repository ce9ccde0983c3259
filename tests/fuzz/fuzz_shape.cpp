// Fuzz target: a shapefile, its three files cut from one input: two bytes
// (little-endian) give the length of the ".shp", two more that of the
// ".shx", the rest is the ".dbf". It is loaded into a drawing window and
// shown, as the drawing window imports a shapefile, and its points imported
// through the conversion plug-in into a points file that the program reads.
#include "FuzzFichero.h"

#include <algorithm>
#include <cstdio>

#include "cad/CBrenzCAD.h"
#include "exchange/ImportadorShape.h"
#include "platform/Files.h"

extern "C" int ImportarPuntosDeArcView(const char* origen, const char* destino);

namespace {

// The next `largo` bytes of the input (fewer at its end).
std::pair<const uint8_t*, std::size_t> Trozo(const uint8_t*& datos, std::size_t& resto, std::size_t largo)
{
    largo = std::min(largo, resto);
    const auto trozo = std::make_pair(datos, largo);
    datos += largo;
    resto -= largo;
    return trozo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    if (tamano < 4)
        return 0;
    const std::size_t largoShp = datos[0] | datos[1] << 8;
    const std::size_t largoShx = datos[2] | datos[3] << 8;
    datos += 4;
    tamano -= 4;
    const auto shp = Trozo(datos, tamano, largoShp);
    const auto shx = Trozo(datos, tamano, largoShx);
    const std::string ruta = fuzz::EscribirEntrada("fuzz.shp", shp.first, shp.second);
    fuzz::EscribirEntrada("fuzz.shx", shx.first, shx.second);
    fuzz::EscribirEntrada("fuzz.dbf", datos, tamano);

    auto ventana = fuzz::NuevaVentana();
    if (ImportadorShape().CargarEnCAD(ruta.c_str(), ventana.get()))
        fuzz::MostrarDibujo(*ventana);

    const std::string puntos = fuzz::Carpeta() + "fuzz.pun";
    std::remove(puntos.c_str());
    if (ImportarPuntosDeArcView(ruta.c_str(), puntos.c_str())) {
        std::string contenido;
        ostrel::platform::ReadFileContents(puntos, contenido);
        fuzz::LeerPuntos("leido.pun", reinterpret_cast<const uint8_t*>(contenido.data()), contenido.size());
    }
    return 0;
}
