#pragma once
// Conversions of the data files menu: the axis points of a cross-section
// file to a longitudinal profile, and stake-out results to points.
#include <string>

#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"

// The longitudinal profile of the cross-section lines in `secciones` (the
// file's text), into `salida`: for each point at offset exactly 0 a line
// "%8.3lf %8.3lf %s\n" with chainage, elevation and code; for two
// consecutive points of one chainage that go from a negative to a positive
// offset a line "%8.3lf %8.3lf\n" with the elevation interpolated at offset
// 0. A leading '*' is skipped; chainage, offset and elevation are whole
// fields, each a number as the data files hold them; the code is cut at its
// first comma and becomes "Punto Singular" when what followed the comma was
// that. A line without any digit holds no point and is passed over. False,
// with `salida` empty and `lineaMala` the line's number (from 1), for any
// other line that does not start with the three numbers: its point would be
// lost or misread.
bool PerfilLongitudinalDeSecciones(const std::string& secciones, std::string& salida, int& lineaMala);

// Reads the cross-section file and writes the profile to `salida` whole
// (through a temporary file). 1 done; 0 the input cannot be read; -1 the
// output cannot be written; -2 a line of the input is no cross-section
// point (PerfilLongitudinalDeSecciones), its number in `lineaMala` (may be
// null), and nothing is written. Nothing is shown.
int ConvertirTransversalALongitudinalFichero(const char* entrada, const char* salida, int* lineaMala = nullptr);

// The results as points named 1, 2, 3 ... in file order, at their measured
// coordinates, their code "%s(%s)" of the description and the notes.
void PuntosDeResultados(const Vector<PuntoRes_t>& resultados, Vector<Pun_t>& puntos);
