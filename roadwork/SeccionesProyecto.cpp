#include "roadwork/SeccionesProyecto.h"

#include "app/Vector.h"
#include "data/Cadena.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"

int LeerSeccionesProyecto(char* modificadas, char* transversales)
{
    modificadas[0] = transversales[0] = '\0';
    Vector<Cadena_t> lista{128};
    if (!LeerTransversalesProyecto(lista))
        return -1;
    const int n = lista.NumElementos() < 2 ? lista.NumElementos() : 2;
    if (n > 0)
        CopiarTexto(modificadas, lista[0].texto, 255);
    if (n > 1)
        CopiarTexto(transversales, lista[1].texto, 255);
    return n;
}
