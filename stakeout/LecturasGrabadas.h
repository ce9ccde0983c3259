#pragma once
// One measurement is one record. A stake-out screen numbers the readings of
// the rod it takes (Medir's and the poller's) and Grabar records each at
// most once: a second Grabar on the same reading would only add the same
// line to the results file again. A new reading may be recorded in its turn.
//
// The results line and the field book's point are kept apart: a Grabar
// whose results line the file did not take leaves the reading to record
// again, and that Grabar tries the results line alone when the field book
// holds the point already.
class LecturasGrabadas {
public:
    // A reading taken: its number.
    int Nueva() { return ++ultima; }
    int Ultima() const { return ultima; }
    // Its results line written.
    bool Grabada(int lectura) const { return lectura == grabada; }
    void MarcarGrabada(int lectura) { grabada = lectura; }
    // Its point noted in the field book.
    bool Anotada(int lectura) const { return lectura == anotada; }
    void MarcarAnotada(int lectura) { anotada = lectura; }

private:
    int ultima = 0;
    int grabada = 0;
    int anotada = 0;
};
