/*
 * Reads and writes the integers of confeq.dat, one per line. Position alone tells which value is
 * which, so readers and writers must agree on the order.
 */
#include "drivers/common/FicheroConfeq.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Files.h"

namespace ostrel::drivers {

namespace {

const char* const FICHERO_CONFEQ = "confeq.dat";
constexpr int LONGITUD_LINEA = 256;

} // namespace

int LeerEnterosConfeq(std::initializer_list<int*> valores)
{
    std::FILE* f = platform::OpenFile(FICHERO_CONFEQ, "r");
    if (!f)
        return 0;
    int correcto = 1;
    char linea[LONGITUD_LINEA];
    for (int* valor : valores) {
        // The feof test also refuses a line that runs into the end of the file, so the last value
        // needs its line break.
        if (!platform::ReadTextLine(linea, sizeof linea, f) || std::feof(f)) {
            correcto = 0;
            break;
        }
        *valor = std::atoi(linea);
    }
    std::fclose(f);
    return correcto;
}

int LeerFicheroConfeq(int* medicion, int* laser)
{
    return LeerEnterosConfeq({medicion, laser});
}

int EscribirEnterosConfeq(std::initializer_list<int> valores)
{
    // The whole text is built before the file is touched: 2 and 1 give two lines, each with its
    // line break.
    std::string texto;
    for (int v : valores)
        texto += std::to_string(v) + "\n";
    return platform::ReplaceFileContents(FICHERO_CONFEQ, texto) ? 1 : 0;
}

} // namespace ostrel::drivers
