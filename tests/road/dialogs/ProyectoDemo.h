#pragma once
// A copy of the demo project in the test's private folder, opened as the
// current project, without its surface and cross sections (the tests here
// compare with the alignment and the vertical alignment alone), and the point of its alignment at a chainage and offset
// worked out by hand on its first straight (from 356180, 4613450 at 28 gon).
#include <cmath>
#include <string>

#include "data/Proyecto.h"
#include "platform/Files.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {

inline std::string AbrirDemo(const std::string& carpeta)
{
    const std::string demo = carpeta + "demo/";
    platform::CreateFolder(demo);
    for (const char* f : {"demo.prj", "demo.bse", "demo.pun", "demo.eje", "demo.ras", "demo.res", "demo.lea",
                          "demo.bdc", "demo.smb"})
        platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f, demo + f, true);
    std::string prj;
    platform::ReadFileContents(demo + "demo.prj", prj);
    for (const char* clave : {"\nSUP=", "\nTRA1=", "\nTRA2="}) {
        const std::size_t inicio = prj.find(clave);
        if (inicio == std::string::npos)
            continue;
        const std::size_t valor = inicio + std::char_traits<char>::length(clave);
        prj.erase(valor, prj.find('\n', valor) - valor);
    }
    platform::ReplaceFileContents(demo + "demo.prj", prj);
    AbrirProyecto((demo + "demo.prj").c_str());
    return demo;
}

struct PuntoPlano {
    double x, y;
};

inline PuntoPlano PuntoEnPrimeraRecta(double pk, double desplazamiento)
{
    const double gon = M_PI / 200.0;
    return {356180.0 + pk * std::sin(28.0 * gon) + desplazamiento * std::sin(128.0 * gon),
            4613450.0 + pk * std::cos(28.0 * gon) + desplazamiento * std::cos(128.0 * gon)};
}

// The demo's vertical alignment rises 3.6 m over the 180 m to its first
// vertex, whose curve starts 51 m before it.
inline double RasanteAntesDeLaCurva(double pk) { return 712.5 + pk * 3.6 / 180.0; }

} // namespace ostrel::testing
