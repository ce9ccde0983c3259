#pragma once
// A list of pointer pairs kept beside the point sets.
#include "app/Vector.h"

struct indPtr_t {
    const void* primero;
    const void* segundo;
};

class TIndicePunteros : public Vector<indPtr_t> {
public:
    explicit TIndicePunteros(int tamano = 128) : Vector<indPtr_t>(tamano) {}
    ~TIndicePunteros() override = default;

    int Anadir(const indPtr_t& par)
    {
        estado1 = 0;
        estado2 = 0;
        return Vector<indPtr_t>::Anadir(par);
    }

private:
    int estado1 = 0;
    int estado2 = 0;
};

// qsort comparison of two pairs by their second value.
inline int CompararIndPtr(const void* a, const void* b)
{
    const auto* p = static_cast<const indPtr_t*>(a);
    const auto* q = static_cast<const indPtr_t*>(b);
    return p->segundo < q->segundo ? -1 : (q->segundo < p->segundo ? 1 : 0);
}
