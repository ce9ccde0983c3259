#pragma once
// The records "Q" that the instrument streams over the remote link: "Q+",
// the distance in units of 0.1 mm up to "m", the vertical angle in units of
// 0.00001 gon up to "+", the horizontal angle in the same unit up to "g";
// 60 characters counted from the "Q".
namespace ostrel::drivers::gravok {

constexpr int LONGITUD_REGISTRO_Q = 60;

struct LecturaQ {
    double horizontal = 0;  // gon
    double vertical = 0;    // gon
    double distancia = 0;   // m
};

// The record at `texto` (at least LONGITUD_REGISTRO_Q characters). false,
// leaving `lectura` alone, for a record that is cut or corrupt: a field
// missing or not all digits, or running past the record's 60 characters.
bool InterpretarRegistroQ(const char* texto, LecturaQ& lectura);

struct ExploracionQ {
    int consumidos = 0;        // leading characters done with
    bool hayLectura = false;   // a whole, sound record was found
    LecturaQ ultima;           // the newest of them
    int finUltima = 0;         // where that record's 60 characters end
};

// Takes every record of `texto` that has wholly arrived (its 60 characters
// and at least one more) in turn; the newest sound one is the reading. A
// record still arriving stays unconsumed; a cut one (another record starts
// inside it) is skipped up to where the next one starts.
ExploracionQ ExplorarRegistrosQ(const char* texto, int longitud);

} // namespace ostrel::drivers::gravok
