#pragma once
// A point's code field is a list of codes separated by commas; a line code
// may end in a blank and a suffix letter that starts, ends or closes its line.
// The configuration may also name a code marker (SufCodigo) that the code
// entry puts in front of codes and that is stripped before any look-up.
// All work in place on 8-bit texts of at most 256 characters.
#include "app/Vector.h"

struct codigo_t {
    char texto[256];
};

// White space as the standard library classifies it, removed in place; a
// text made only of white space keeps it at the start.
void QuitarEspaciosFinales(char* texto);
void QuitarEspaciosIniciales(char* texto);
// Trims white space at both ends, in place; an empty text is left alone.
void RecortarCodigo(char* texto);

// 1 when the text (not trimmed at its start) ends in a blank and the line
// suffix's letter, exact case.
int TieneSufijoInicio(const char* texto);
int TieneSufijoFin(const char* texto);
int TieneSufijoCierre(const char* texto);
// 0 for an empty text; otherwise trims the text in place and answers 1 when
// it carries any of the three suffixes.
int TieneSufijoCodigo(char* texto);
// When the trimmed text ends in a blank and a suffix letter, the text becomes
// the trimmed text without them and the answer is 1; else 0, text unchanged.
int QuitarSufijoCodigo(char* texto);
// Trim, then append the suffix text (a blank and its letter).
void AnadirSufijoInicio(char* texto);
void AnadirSufijoFin(char* texto);
void AnadirSufijoCierre(char* texto);

// Strips the code marker: the first piece between the marker's characters,
// commas and tabs. Unchanged when the configuration cannot be read or names
// no marker. Always 0.
int CodigoSinSufijo(char* texto);
// Puts the configured marker in front of the text.
void MarcarCodigo(char* texto);

// The pieces between commas and line breaks, in order (empty pieces vanish).
void SepararListaCodigos(const char* lista, Vector<codigo_t>& codigos);
// The text becomes its first piece between commas and line breaks.
void PrimerCodigo(char* texto);
void PrimerCodigoSinSufijo(char* texto);
// The text becomes its first piece between blanks.
void PrimeraPalabra(char* texto);
