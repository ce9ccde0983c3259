#include "roadwork/ListaPkReplanteo.h"

#include <algorithm>
#include <set>
#include <vector>

int GenerarListaPk(VectorOrdenable<double>& lista, const Eje_t* eje, int nEje, const Ras_t* vertices, int nVertices,
                   double pkInicial, double intervalo, int singulares, int conVertices)
{
    lista.Vaciar();
    if (nEje <= 0 || eje == nullptr)
        return 0;
    std::vector<double> pks;
    std::set<double> vistos;
    auto anadir = [&](double pk) {
        if (static_cast<int>(pks.size()) < MAXIMO_PK_LISTA && vistos.insert(pk).second)
            pks.push_back(pk);
    };
    if (singulares)
        for (int i = 0; i < nEje; ++i)
            anadir(eje[i].pk);
    if (conVertices && vertices != nullptr)
        for (int i = 0; i < nVertices; ++i)
            anadir(vertices[i].pk);
    if (intervalo > 0) {
        const double primero = eje[0].pk;
        const double ultimo = eje[nEje - 1].pk;
        anadir(pkInicial);
        // Multiples of the interval, not sums, so that no rounding builds up.
        for (long k = 1; static_cast<int>(pks.size()) < MAXIMO_PK_LISTA; ++k) {
            const double pk = pkInicial + static_cast<double>(k) * intervalo;
            if (!(pk < ultimo))
                break;
            anadir(pk);
        }
        for (long k = 1; static_cast<int>(pks.size()) < MAXIMO_PK_LISTA; ++k) {
            const double pk = pkInicial - static_cast<double>(k) * intervalo;
            if (!(pk > primero))
                break;
            anadir(pk);
        }
        std::sort(pks.begin(), pks.end());
    }
    for (double pk : pks)
        lista.Anadir(pk);
    return lista.NumElementos();
}
