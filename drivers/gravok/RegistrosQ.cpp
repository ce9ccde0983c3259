#include "drivers/gravok/RegistrosQ.h"

#include <cstring>
#include <string_view>

namespace ostrel::drivers::gravok {
namespace {

// The digits from `*i` up to `fin`; false when there are none, when another
// character comes first or when `fin` is not within the record.
bool Campo(const char* texto, int* i, char fin, long* valor)
{
    const int inicio = *i;
    long v = 0;
    while (*i < LONGITUD_REGISTRO_Q && texto[*i] >= '0' && texto[*i] <= '9') {
        if (v < 100000000000L)
            v = v * 10 + (texto[*i] - '0');
        ++*i;
    }
    if (*i == inicio || *i >= LONGITUD_REGISTRO_Q || texto[*i] != fin)
        return false;
    ++*i;
    *valor = v;
    return true;
}

} // namespace

bool InterpretarRegistroQ(const char* texto, LecturaQ& lectura)
{
    if (texto[0] != 'Q' || texto[1] != '+')
        return false;
    int i = 2;
    long distancia = 0;
    long vertical = 0;
    long horizontal = 0;
    if (!Campo(texto, &i, 'm', &distancia) || !Campo(texto, &i, '+', &vertical)
        || !Campo(texto, &i, 'g', &horizontal))
        return false;
    lectura.distancia = distancia / 10000.0;
    lectura.vertical = vertical / 100000.0;
    lectura.horizontal = horizontal / 100000.0;
    return true;
}

ExploracionQ ExplorarRegistrosQ(const char* texto, int longitud)
{
    ExploracionQ r;
    const std::string_view t(texto, static_cast<std::size_t>(longitud > 0 ? longitud : 0));
    std::size_t p = t.find("Q+");
    while (p != std::string_view::npos && p + LONGITUD_REGISTRO_Q < t.size()) {
        std::size_t siguiente = p + LONGITUD_REGISTRO_Q;
        LecturaQ lectura;
        if (InterpretarRegistroQ(texto + p, lectura)) {
            r.ultima = lectura;
            r.hayLectura = true;
            r.finUltima = static_cast<int>(p) + LONGITUD_REGISTRO_Q;
        } else {
            // A record cut short by the next one: go on from there.
            std::size_t dentro = t.substr(0, siguiente).find("Q+", p + 1);
            if (dentro != std::string_view::npos)
                siguiente = dentro;
        }
        r.consumidos = static_cast<int>(siguiente);
        p = t.find("Q+", siguiente);
    }
    return r;
}

} // namespace ostrel::drivers::gravok
