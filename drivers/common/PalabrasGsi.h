#pragma once
// The words of a GSI online reply: each a two-digit index, four characters
// of information whose last is the unit, a sign, 8 (GSI-8) or 16 (GSI-16)
// digits and a blank. A reading is taken only from words that are whole and
// in a unit we know; the instrument's error words ("@W...", "@E...") are no
// reading at all.

namespace ostrel::drivers::gsi {

enum class RespuestaGsi {
    Completa,  // every word asked for is there, whole and in a known unit
    Ajena,     // a sound reply to another request (a late one) or a bare "?"
    Fallida,   // an error word, an empty or garbled line, a word missing or in an unknown unit
};

// Looks in `linea` for the words `indices` (`cuantos` of them: 21 and 22
// angles, 31, 32 and 33 distances); their values, in gon or metres, go to
// `valores` in the same order when all are there.
RespuestaGsi LeerPalabras(const char* linea, const int* indices, int cuantos, double* valores);

} // namespace ostrel::drivers::gsi
