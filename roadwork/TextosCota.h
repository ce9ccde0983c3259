#pragma once
// One-line texts of the road stake-outs for elevations and chainages.
// Every text goes into a caller's buffer of LONGITUD_TEXTO_GUIA characters;
// a missing value is SIN_VALOR.
#include "roadwork/SinValor.h"

constexpr int LONGITUD_TEXTO_GUIA = 1024;

// "Z 101.234".
void TextoCota(char* texto, double cota);
// The elevation and, with a design elevation, design minus measured after
// "dZ" and the suffix.
void TextoCotaDiferencia(char* texto, double cota, double cotaProyecto, const char* sufijo);
void TextoPk(char* texto, double pk);
void TextoPkDesplazamiento(char* texto, double pk, double desplazamiento);
void TextoValorGuia(char* texto, double valor);
// Measured against design elevation: `texto1` with both values and their
// difference, `texto2` with what to do (fill, cut or within the tolerance).
void TextoComparacionCota(char* texto1, char* texto2, double cota, double cotaProyecto, double tolerancia,
                          int* dentro);
