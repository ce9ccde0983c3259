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

// The points of a delimited text. The separator is the first of tab,
// semicolon, comma and blanks that splits the first line that is not a
// comment ('*' or '#') into a point; after tabs and semicolons a decimal
// comma is taken. The fourth field is Z when it is a number, else the code
// list starts there. A first line that is no point is a header. False when
// any other line is not a point: nothing of such a file is taken.
bool LeerTextoPuntos(const std::vector<std::string>& lineas, std::vector<conversion::PuntoPrograma>& puntos);

} // namespace solkan
