#pragma once
// Simple cross sections along a stretch of road: at every chainage from the
// first to the last at a fixed interval, five points (left slope end, left
// platform edge, axis, right edge, right slope end). Metres; superelevations
// in percent; slopes as the ratio horizontal over vertical.
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "road/Transversal.h"

struct SeccionSencilla_t {
    double pkInicial = 0.0, pkFinal = 0.0, intervalo = 0.0;
    double cotaEje = 0.0, incremento = 0.0;
    double peralteIzquierdo = 0.0, peralteDerecho = 0.0;
    double anchoIzquierdo = 4.0, anchoDerecho = 4.0;
    double taludIzquierdo = 1.0, taludDerecho = 1.0;
    int cotaAutomatica = 0, peralteAutomatico = 0;
};

// Most sections one generation writes.
constexpr int MAXIMO_SECCIONES_SENCILLAS = 100000;

// Sections generated: pk = first + i x interval (no drift from repeated
// sums), the last chainage included within a micrometre.
enum ResultadoSecciones { SECCIONES_HECHAS = 1, SECCIONES_ORDEN = -1, SECCIONES_DEMASIADAS = -2 };

// How many chainages the stretch holds; -1 when the first is past the last.
int ContarPkSeccionesSencillas(const SeccionSencilla_t& datos);
// Appends the sections to `destino`'s points. With the automatic elevation
// and a vertical alignment (`rasante`, n > 0) the axis elevation comes from
// it and a chainage outside it gets no section; with the automatic
// superelevation and a table the percentages come from it (0 where it has
// none). SECCIONES_ORDEN or SECCIONES_DEMASIADAS add nothing.
int GenerarSeccionesSencillas(Transversal& destino, const SeccionSencilla_t& datos, const Ras_t* rasante,
                              int nRasante, const Per_t* peraltes, int nPeraltes);
