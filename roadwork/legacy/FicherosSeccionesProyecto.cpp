#include "roadwork/legacy/FicherosSeccionesProyecto.h"

#include "app/Vector.h"
#include "data/Cadena.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"

int FicherosSeccionesProyecto(char* modificados, char* transversales)
{
    modificados[0] = '\0';
    transversales[0] = '\0';
    Vector<Cadena_t> lista{128};
    if (!LeerTransversalesProyecto(lista))
        return -1;
    char* const destinos[2] = {modificados, transversales};
    for (int i = 0; i < 2 && i < lista.NumElementos(); ++i)
        CopiarTexto(destinos[i], lista[i].texto, 255);
    return 1;
}
