#pragma once
// One line of a points file, as every reader and writer of the file takes
// it: "name x y z code-list", the mark after a tab. The program and the
// conversion plug-ins compile this one source, so a plug-in reads exactly
// the points the program holds and writes only lines the program reads back.
#include <cstddef>

#include "compartido/LineasTexto.h"

struct CamposPunto {
    char nombre[64];
    double x;
    double y;
    double z;
    char codigo[257];  // comma-separated code list
    char marca[33];    // one word
};

// Room a line of a points file needs while it is formatted.
constexpr int LONGITUD_FORMATO_PUNTO = 2048;

// 1 for a file read with the exchange parser: the extension "prn" or "csv",
// compared without regard to case.
int EsFicheroPuntosIntercambio(const char* ruta);

// The native line: name and three coordinates, each a number in full within
// the range of a data file (compartido/CamposNumericos.h), then the code list
// to a tab or the line end and, after a tab, the mark. `linea` is one record
// line (EsLineaRegistro) ended by '\n'; it is cut up while it is read. 0 for
// a line that holds no point; `punto` is cleared first.
int ParsearLineaPunto(CamposPunto& punto, char* linea);

// The exchange line ("prn", "csv"): name, x and y; z only when the third
// field is a non-zero number with a decimal point, otherwise that field is
// the code list.
int ParsearLineaPuntoIntercambio(CamposPunto& punto, char* linea);

// The parser of the file's kind.
int ParsearLineaPuntoFichero(CamposPunto& punto, char* linea, const char* ruta);

// A number field of the exchange line that is a z: a number, not zero, with a decimal point.
int EsCotaIntercambio(const char* campo);

// Writes the native line of the point, line break included, into `texto`
// (LONGITUD_FORMATO_PUNTO): "%s %0.3lf %0.3lf %0.3lf %s" and the mark after a
// tab, or a blank when there is none. 0 when the line would not read back as
// the point: longer than a reader takes (LONGITUD_MAXIMA_LINEA_REGISTRO), a
// name the parser would split or take for a comment, a coordinate out of
// range. Such a line must never be written.
int FormatearLineaPunto(char* texto, const CamposPunto& punto);
