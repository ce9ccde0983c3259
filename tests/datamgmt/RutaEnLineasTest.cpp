// A path laid out in the lines of a label, measured one pixel a character:
// broken after folders, shortened in the middle, the file name kept whole.
#include <gtest/gtest.h>

#include <string>

#include "datamgmt/RutaEnLineas.h"

namespace {

// A table of paths is laid out by RutaEnLineas within a width and a number of lines, and each
// result is compared with the exact text, line breaks included. The measuring function is passed
// in, so a width of 20 here means 20 characters and no font is involved.
int UnoPorLetra(const std::string& texto) { return static_cast<int>(texto.size()); }

TEST(RutaEnLineas, ThePathShowsWholeOrLosesFoldersFromItsMiddle)
{
    // In the folder case "/home/.../b2/c3/d4/" takes 19 characters and "e5/f6/norte/demo.prj"
    // exactly 20, so only "topo/" and "a1/" had to go. In the 24 wide case
    // ".../variante_oeste.prj" takes 22, and "norte/" would make it 28.
    const struct {
        const char* por;
        const char* ruta;
        int ancho, lineas;
        const char* mostrada;
    } casos[] = {
        {"one line holds it", "/obras/demo.prj", 20, 2, "/obras/demo.prj"},
        {"broken after a folder", "/home/topo/obras/norte/demo.prj", 20, 2, "/home/topo/obras/\nnorte/demo.prj"},
        {"a line exactly full", "/abc/def.prj", 12, 1, "/abc/def.prj"},
        {"folders next to the start go first", "/home/topo/a1/b2/c3/d4/e5/f6/norte/demo.prj", 20, 2,
         "/home/.../b2/c3/d4/\ne5/f6/norte/demo.prj"},
        {"no room for the start: the end alone", "/home/topo/a1/b2/norte/variante_oeste.prj", 24, 1,
         ".../variante_oeste.prj"},
        {"a name wider than a line is broken", "/obras/variante_norte_de_la_ronda.prj", 20, 3,
         "/obras/\nvariante_norte_de_la\n_ronda.prj"},
        {"a name that needs every line: the name alone", "/obras/variante_norte_de_la_ronda.prj", 20, 2,
         "variante_norte_de_la\n_ronda.prj"},
        {"a name without folders", "demo.prj", 20, 1, "demo.prj"},
        {"an empty path", "", 20, 2, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RutaEnLineas(c.ruta, c.ancho, c.lineas, UnoPorLetra), c.mostrada) << c.por;
}

} // namespace
