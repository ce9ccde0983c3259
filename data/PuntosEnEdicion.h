#pragma once
// A whole points file held for editing, as the points listing holds it: the
// points as read stay in a compact collection, the points changed or added
// since go to a second one, and each row names the one it shows. So a row is
// expanded to a Pun_t only when asked for, an edit costs one compact point,
// and telling whether the rows still are the points read needs no second
// copy of the file.
#include <functional>
#include <memory>

#include "app/Vector.h"
#include "data/PuntosCompactos.h"

class PuntosEnEdicion {
public:
    PuntosEnEdicion() : filas(4096) {}

    int NumElementos() const { return filas.NumElementos(); }
    // Row i as a whole point (a cleared one when i is out of range).
    Pun_t operator[](int i) const;
    const char* Nombre(int i) const { return Leido(i) ? leidos->Nombre(filas[i]) : editados.Nombre(Editado(i)); }
    const char* Codigo(int i) const { return Leido(i) ? leidos->Codigo(filas[i]) : editados.Codigo(Editado(i)); }
    double X(int i) const { return Leido(i) ? leidos->X(filas[i]) : editados.X(Editado(i)); }
    double Y(int i) const { return Leido(i) ? leidos->Y(filas[i]) : editados.Y(Editado(i)); }
    double Z(int i) const { return Leido(i) ? leidos->Z(filas[i]) : editados.Z(Editado(i)); }

    // Empties the rows and reads the file's points as the points read; 0
    // (and no rows) when the file cannot be read. `noLeidas` as for
    // LeerFicheroPuntos.
    int Leer(const char* ruta, LineasNoLeidas& noLeidas);
    int Leer(const char* ruta)
    {
        LineasNoLeidas noLeidas;
        return Leer(ruta, noLeidas);
    }
    // Appends a row that counts as read.
    int AnadirLeido(const Pun_t& punto);
    // Row i now shows `punto`; 0 when i is out of range or no storage could be had.
    int Fijar(int i, const Pun_t& punto);
    // Appends a new row; its index, or -1 when no storage could be had.
    int Anadir(const Pun_t& punto);
    void Eliminar(int i);
    void Vaciar();
    // The rows as they stand, and put back after deletions that did not
    // hold (nothing else changed them meanwhile).
    const Vector<int>& Filas() const { return filas; }
    void RestaurarFilas(const Vector<int>& anteriores) { filas = anteriores; }

    // Whether the rows differ from the points read, row by row, by `igual`.
    bool Cambiados(const std::function<bool(const Pun_t&, const Pun_t&)>& igual) const;
    // Writes the rows as the points file (a failure told to the user); 0
    // when it could not be written.
    int Escribir(const char* ruta) const;
    // The rows become the points read (after they were written).
    void TomarComoLeidos();

    // Bytes held.
    std::size_t Memoria() const;

private:
    bool Leido(int i) const { return filas[i] >= 0; }
    int Editado(int i) const { return -filas[i] - 1; }

    // Behind a pointer, so that new points read take the place of the old at no copy.
    std::unique_ptr<PuntosCompactos> leidos = std::make_unique<PuntosCompactos>();
    PuntosCompactos editados;
    // Per row: the index of a point read (>= 0) or -1 - the index of an edited one.
    Vector<int> filas;
};
