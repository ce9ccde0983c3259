// Fuzz target: a LandXML document through the conversion plug-in's three
// imports (alignment, vertical alignment, cross sections), as the file
// conversion calls them, and each file written read back by the program.
// A written file's numbers are finite numbers.
#include "FuzzFichero.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "data/FicheroRasante.h"
#include "platform/Files.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"

extern "C" int ImportarEjeDeLandXML(const char* origen, const char* destino);
extern "C" int ImportarRasDeLandXML(const char* origen, const char* destino);
extern "C" int ImportarTraDeLandXML(const char* origen, const char* destino);

namespace {

// The first `numeros` words of every line (the rest is a code) are finite
// numbers.
void ComprobarNumeros(const std::string& ruta, int numeros)
{
    std::string texto;
    if (!ostrel::platform::ReadFileContents(ruta, texto))
        return;
    std::istringstream lineas(texto);
    std::string linea;
    while (std::getline(lineas, linea)) {
        std::istringstream palabras(linea);
        std::string palabra;
        for (int i = 0; i < numeros && palabras >> palabra; ++i) {
            char* fin = nullptr;
            const double valor = std::strtod(palabra.c_str(), &fin);
            if (*fin != '\0' || !std::isfinite(valor)) {
                std::fprintf(stderr, "%s holds \"%s\" where a number goes\n", ruta.c_str(), palabra.c_str());
                std::abort();
            }
        }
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
        ComprobarNumeros(eje, 6);
        Vector<Eje_t> tabla;
        LeerFicheroEje(tabla, eje.c_str());
    }
    if (ImportarRasDeLandXML(xml.c_str(), rasante.c_str())) {
        ComprobarNumeros(rasante, 5);
        Vector<Ras_t> vertices;
        LeerVerticesRasante(vertices, rasante.c_str());
    }
    if (ImportarTraDeLandXML(xml.c_str(), transversal.c_str())) {
        ComprobarNumeros(transversal, 3);
        Transversal secciones;
        secciones.Leer(transversal.c_str());
    }
    return 0;
}
