#pragma once
// The lines of a cross-section file as the reading and the index see them:
// which line holds a point, the order of points, and the sections of a run
// of lines. Shared by the whole-file code and the one-section save, so that
// both find the same sections in the same bytes.
#include <climits>
#include <cstdint>
#include <string>

#include "app/Vector.h"
#include "compartido/LineasTexto.h"
#include "road/Transversal.h"

// The point of a line of a cross-section file: a record line (the rule of
// every data file) whose chainage, offset and elevation are numbers in full.
// Comments, headings and lines that do not parse are no points.
inline bool PuntoDeLinea(const LineaTexto& l, std::string& buffer, perfilpk_t& punto)
{
    if (!EsLineaRegistro(l))
        return false;
    buffer.assign(l.texto);
    return ParsearPuntoTransversal(&punto, buffer.c_str()) != 0;
}

// The order of a file as the program writes it: chainage, then offset.
inline bool MenorPkDesplazamiento(const perfilpk_t& a, const perfilpk_t& b)
{
    if (a.pk != b.pk)
        return a.pk < b.pk;
    return a.desplazamiento < b.desplazamiento;
}

// A section is a run of point lines of the same chainage (lines that hold
// no point belong to no section and are passed over). Its entry points at
// its first line and counts its point lines. The sections of the lines, in
// their order, are appended to `indice`; false when a position does not fit
// the index's records (past 2 GiB).
template <class Lineas>
bool IndiceDeLineas(Lineas& lineas, Vector<postra_t>& indice)
{
    LineaTexto l;
    std::string buffer;
    perfilpk_t punto;
    postra_t seccion{0, 0, 0};
    bool abierta = false;
    bool cabe = true;
    while (lineas.Siguiente(l)) {
        if (!PuntoDeLinea(l, buffer, punto))
            continue;
        if (!abierta || punto.pk != seccion.pk) {
            if (abierta)
                indice.Anadir(seccion);
            if (l.posicion > INT32_MAX)
                cabe = false;
            seccion = {punto.pk, static_cast<std::int32_t>(l.posicion), 0};
            abierta = true;
        }
        ++seccion.cuenta;
    }
    if (abierta)
        indice.Anadir(seccion);
    return cabe;
}
