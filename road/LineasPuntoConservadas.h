#pragma once
// The point lines of a cross-section file about to be replaced, by the point
// each holds: a point written again as it was read takes its own line back,
// so that the decimals and the layout the file gave it stay. The lines are
// views into the caller's copy of the file, which must outlive this object.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "compartido/LineasTexto.h"
#include "road/Transversal.h"

class LineasPuntoConservadas {
public:
    // The line `l` of the file, which holds `punto`.
    void Anadir(const perfilpk_t& punto, const LineaTexto& l);
    // The line of a point equal to `punto` in every value and its code, each
    // line given once and in file order; false when the file has none left.
    // `conSalto` is false for the file's last line when it had no break.
    bool Tomar(const perfilpk_t& punto, std::string_view& linea, bool& conSalto);

private:
    using Clave = std::tuple<double, double, double, std::string>;
    struct Linea {
        std::string_view bytes;
        bool conSalto;
    };
    static Clave ClaveDe(const perfilpk_t& punto);
    std::multimap<Clave, Linea> lineas;
};
