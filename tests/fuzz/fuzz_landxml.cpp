// Fuzz target: a LandXML document through the conversion plug-in's three
// imports (alignment, vertical alignment, cross sections), as the file
// conversion calls them, and each file written read back by the program.
// A written file holds numbers only: never a value that is not finite.
#include "FuzzFichero.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/FicheroRasante.h"
#include "platform/Files.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"

extern "C" int ImportarEjeDeLandXML(const char* origen, const char* destino);
extern "C" int ImportarRasDeLandXML(const char* origen, const char* destino);
extern "C" int ImportarTraDeLandXML(const char* origen, const char* destino);

namespace {

// "nan" or "inf" in any case, as printf writes them.
void ComprobarNumeros(const std::string& ruta)
{
    std::string texto;
    if (!ostrel::platform::ReadFileContents(ruta, texto))
        return;
    for (char& c : texto)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (texto.find("nan") != std::string::npos || texto.find("inf") != std::string::npos) {
        std::fprintf(stderr, "%s holds a value that is not finite\n", ruta.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string xml = fuzz::EscribirEntrada("fuzz.xml", datos, tamano);
    const std::string eje = fuzz::Carpeta() + "fuzz.eje";
    const std::string rasante = fuzz::Carpeta() + "fuzz.ras";
    const std::string transversal = fuzz::Carpeta() + "fuzz.tra";
    for (const std::string& ruta : {eje, rasante, transversal})
        std::remove(ruta.c_str());

    if (ImportarEjeDeLandXML(xml.c_str(), eje.c_str())) {
        ComprobarNumeros(eje);
        Vector<Eje_t> tabla;
        LeerFicheroEje(tabla, eje.c_str());
    }
    if (ImportarRasDeLandXML(xml.c_str(), rasante.c_str())) {
        ComprobarNumeros(rasante);
        Vector<Ras_t> vertices;
        LeerVerticesRasante(vertices, rasante.c_str());
    }
    if (ImportarTraDeLandXML(xml.c_str(), transversal.c_str())) {
        ComprobarNumeros(transversal);
        Transversal secciones;
        secciones.Leer(transversal.c_str());
    }
    return 0;
}
