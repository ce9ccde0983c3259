// Taking an element out of a chain and repairing the chain round the gap.
#include "alignment/Alineacion.h"

void Alineacion::Destruir(int desde, int cuantos)
{
    for (int k = desde; k >= 0 && k < desde + cuantos && k < NumElementos(); ++k)
        delete E(k);
    VectorOrdenable<ElementoTrazado*>::Eliminar(desde, cuantos);
}
