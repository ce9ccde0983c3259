#pragma once
// One measurement is one record. A stake-out screen numbers the readings of
// the rod it takes (Medir's and the poller's) and Grabar records each at
// most once: a second Grabar on the same reading would only add the same
// line to the results file again. A new reading may be recorded in its turn.
class LecturasGrabadas {
public:
    // A reading taken: its number.
    int Nueva() { return ++ultima; }
    int Ultima() const { return ultima; }
    bool Grabada(int lectura) const { return lectura == grabada; }
    void MarcarGrabada(int lectura) { grabada = lectura; }

private:
    int ultima = 0;
    int grabada = 0;
};
