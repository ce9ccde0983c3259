#pragma once
// The chainage-and-offset line of a point checked against the cross
// sections.
#include <string>

// (EST 9,125) when the chainage has no value, else (EST 9,124) with the
// chainage and the offset, metres.
void TextoPkDesplazamientoSeccion(std::string& texto, double pk, double desplazamiento);
