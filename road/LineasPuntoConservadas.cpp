#include "road/LineasPuntoConservadas.h"

#include <cmath>
#include <cstring>

LineasPuntoConservadas::Clave LineasPuntoConservadas::ClaveDe(const perfilpk_t& punto)
{
    return {punto.pk, punto.desplazamiento, punto.cota,
            std::string(punto.codigo, strnlen(punto.codigo, sizeof punto.codigo))};
}

void LineasPuntoConservadas::Anadir(const perfilpk_t& punto, const LineaTexto& l)
{
    // A value that is no number has no order to be found by.
    if (!std::isfinite(punto.pk) || !std::isfinite(punto.desplazamiento) || !std::isfinite(punto.cota))
        return;
    // From the line's text on: a byte-order mark belongs to the file's start,
    // not to a line that may be written elsewhere.
    const std::size_t inicio = static_cast<std::size_t>(l.texto.data() - l.bytes.data());
    lineas.emplace(ClaveDe(punto), Linea{l.bytes.substr(inicio), l.conSalto});
}

bool LineasPuntoConservadas::Tomar(const perfilpk_t& punto, std::string_view& linea, bool& conSalto)
{
    if (lineas.empty())
        return false;
    // Equal keys stand in the order they were added: the first is the
    // earliest line of the file.
    const Clave clave = ClaveDe(punto);
    const auto hallada = lineas.lower_bound(clave);
    if (hallada == lineas.end() || hallada->first != clave)
        return false;
    linea = hallada->second.bytes;
    conSalto = hallada->second.conSalto;
    lineas.erase(hallada);
    return true;
}
