#pragma once
// Points as delimited text, one point a line: name, X, Y, Z and the code
// list, the fields split by commas, tabs, semicolons or blanks.
#include <string>
#include <vector>

#include "plugins/common/PuntosPrograma.h"

namespace solkan {

// The text of the points with `separador` (',' '\t' or ' ') between the
// fields, coordinates to the millimetre. With commas or tabs a field that
// holds the separator or a quote is quoted (a quote inside doubled); with
// blanks the code list is the last field, as it stands.
std::string TextoPuntos(const std::vector<conversion::PuntoPrograma>& puntos, char separador);

// The points of a delimited text. The separator is one of tab, semicolon,
// comma and blanks that splits every line that is not a comment ('*' or
// '#') into a point, a first line that is no point being a header when both
// its coordinates' places hold words (neither empty nor written as numbers).
// Coordinates are numbers whole, as the program reads its files
// (LeerCampoReal); after tabs and semicolons a decimal comma is taken. The
// fourth field is Z when it is a number and none when it is empty; a word
// there ("BORDE", "E1") starts the code list, and one written as a number
// (PareceNumero) that is none refuses the line.
// False, with `aviso` saying why and naming the line (and the field, for
// one written as a number that is none), when no separator splits every
// line into a point, when two of them other than the tab do but give other
// points (the text does not say which one separates its fields), or when a
// point does not fit in the points file (conversion::MotivoRechazo):
// nothing of such a text is taken.
bool LeerTextoPuntos(const std::vector<std::string>& lineas, std::vector<conversion::PuntoPrograma>& puntos,
                     std::string& aviso);

} // namespace solkan
