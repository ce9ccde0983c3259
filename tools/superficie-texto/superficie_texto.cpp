// Turns a surface written as text (the point count, one "x y z" line per
// point, the triangle count, one "i j k" line per triangle) into the
// program's surface file. The demo project's surface is made with it from
// the text the demo generator writes.
#include <cstdio>

#include "calc/Superficie.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: superficie-texto texto.txt superficie.sup\n");
        return 2;
    }
    Superficie superficie;
    if (!superficie.ImportarTexto(argv[1])) {
        std::fprintf(stderr, "%s: no es un texto de superficie válido\n", argv[1]);
        return 1;
    }
    if (!superficie.GuardarFichero(argv[2])) {
        std::fprintf(stderr, "%s: no se pudo escribir\n", argv[2]);
        return 1;
    }
    return 0;
}
