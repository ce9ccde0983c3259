#pragma once
// Saving one section of a cross-section file without rewriting the others:
// the bytes before and after the section stay as they stand (comments, the
// spacing of each line, line ends), only the new section is formatted, and
// the index entries after it move by the difference in bytes.
#include <cstddef>
#include <string>
#include <string_view>

#include "app/Vector.h"
#include "road/Transversal.h"

// Chainage distance (metres) within which a saved section takes the place
// of the sections already in the file.
inline constexpr double TOLERANCIA_REEMPLAZO = 0.001;

struct EmpalmeSeccion {
    std::size_t inicio = 0;  // the file's bytes [inicio, fin) give way to `medio`
    std::size_t fin = 0;
    std::string medio;
    Vector<postra_t> indice;  // the index of the file as it is after the save
};

enum ResultadoEmpalme {
    EMPALME_HECHO,
    // The index does not describe the file (stale, or of another file):
    // build it from the file and plan again.
    EMPALME_INDICE_AJENO,
    // The file is not in the order a splice keeps (sections not in rising
    // chainage, new points that fall among other sections, a byte-order
    // mark): the whole file is rewritten instead.
    EMPALME_IMPOSIBLE,
};

// Plans the replacement of every section within TOLERANCIA_REEMPLAZO of pk
// by the `n` new points, which are sorted by chainage and offset and each
// writable. The file's lines that hold no point inside the replaced
// sections are kept, ahead of the new points; a new section goes after the
// section before it. The written file is the one a whole rewrite would
// write (every point sorted, every point line formatted) when the file was
// written by the program, except that lines holding no point keep their
// places. The index is checked against the bytes where the save relies on it.
ResultadoEmpalme PlanearEmpalme(std::string_view datos, const Vector<postra_t>& indice, double pk,
                                const perfilpk_t* nuevos, int n, EmpalmeSeccion& empalme);
