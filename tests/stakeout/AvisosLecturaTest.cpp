// Which fault boxes of the readings are shown: each case is a run of
// readings and the boxes the user sees. The dialogs' own tests drive the
// same rules through the status line's polling (tests/roadwork).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "stakeout/AvisosLectura.h"

namespace ostrel::testing {
namespace {

// One reading per word:
//   s     a polled reading worked out without a fault
//   sX    a polled reading with the fault X
//   v     a poll cycle handed over that read nothing of the rod
//   p     the user asks for a measurement (its reading may come later)
//   mX    the user's reading with the fault X
// A word followed by "+s" has a polled reading without a fault arrive while
// its box is open, as the box's own loop serves the window calls.
std::vector<std::string> Cuadros(const std::string& lecturas)
{
    AvisosLectura avisos;
    std::vector<std::string> vistos;
    const auto mostrar = [&](const std::string& t) { vistos.push_back(t); };
    std::istringstream palabras(lecturas);
    std::string palabra;
    while (palabras >> palabra) {
        const bool otraDentro = palabra.size() > 2 && palabra.compare(palabra.size() - 2, 2, "+s") == 0;
        if (otraDentro)
            palabra.resize(palabra.size() - 2);
        const std::string fallo = palabra.substr(1);
        const auto mostrarConOtra = [&](const std::string& t) {
            mostrar(t);
            if (otraDentro) {
                const AvisosLectura::Sondeo otra(avisos);
            }
        };
        switch (palabra[0]) {
        case 's': {
            const AvisosLectura::Sondeo sondeo(avisos);
            if (!fallo.empty())
                avisos.Avisar(fallo, mostrarConOtra);
            break;
        }
        case 'v': {
            const AvisosLectura::Sondeo sondeo(avisos);
            avisos.SinLectura();
            break;
        }
        case 'p':
            avisos.MedidaPedida();
            break;
        case 'm':
            avisos.Avisar(fallo, mostrarConOtra);
            break;
        default:
            ADD_FAILURE() << palabra;
        }
    }
    return vistos;
}

TEST(AvisosLecturaTest, APolledFaultShowsOnceUntilTheRodIsReadWithoutIt)
{
    struct Caso {
        const char* porque;
        const char* lecturas;
        std::vector<std::string> cuadros;
    } casos[] = {
        {"the rod standing off the alignment", "sA sA sA sA", {"A"}},
        {"another fault shows, then the first again", "sA sB sA", {"A", "B", "A"}},
        {"a polled reading without a fault in between", "sA s sA", {"A", "A"}},
        {"cycles that read nothing forget nothing", "sA v v sA", {"A"}},
        {"the user's readings always show", "sA mA mA sA", {"A", "A", "A"}},
        {"the fault of the user's reading is seen", "mA sA sB", {"A", "B"}},
        {"a measurement asked for in remote mode comes polled", "sA sA p sA sA", {"A", "A"}},
        {"a reading dropped while the polled box is open", "sA+s sA", {"A"}},
        {"a reading dropped while the user's box is open", "mA+s sA", {"A"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Cuadros(c.lecturas), c.cuadros) << c.porque;
}

} // namespace
} // namespace ostrel::testing
