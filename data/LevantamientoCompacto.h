#pragma once
// A whole field book held compactly for the code that keeps every record of
// it at once (listings, the set-up calculations): each record's numbers as
// they are and its texts in one shared store, where a Lev_t spends three
// 257-character arrays on every line. The station name a reading follows and
// the first and last points of a set-up are the handles of the names already
// stored, never copies. A record is expanded to a Lev_t only when asked for.
#include "app/Vector.h"
#include "data/FicheroLevantamiento.h"
#include "data/TextosCompactos.h"

class LevantamientoCompacto {
public:
    LevantamientoCompacto() : registros(4096) {}

    int NumElementos() const { return registros.NumElementos(); }
    // Answers the index of the new record, or -1 when no storage could be had.
    int Anadir(const Lev_t& registro);
    // Record i as a whole Lev_t; 0 (and a cleared record) when i is out of range.
    int Registro(int i, Lev_t& registro) const;
    int Tipo(int i) const { return registros[i].tipo; }
    const char* Nombre(int i) const { return textos.Texto(registros[i].nombre); }
    const char* Codigo(int i) const { return textos.Texto(registros[i].codigo); }
    const char* Estacion(int i) const { return textos.Texto(registros[i].estacion); }
    double Horizontal(int i) const { return registros[i].horizontal; }
    double Vertical(int i) const { return registros[i].vertical; }
    double Distancia(int i) const { return registros[i].distancia; }
    double AlturaPrisma(int i) const { return registros[i].alturaPrisma; }
    int PrimeroDePar(int i) const { return registros[i].primeroDePar; }
    // Record i becomes `registro` (its texts kept where they are unchanged);
    // 0 when i is out of range or no storage could be had.
    int Fijar(int i, const Lev_t& registro);
    // Removes `cuantos` records from `desde`; those after them keep their
    // position among the records as their order.
    void Eliminar(int desde, int cuantos);
    // Only lowers the count: the records from n on are dropped.
    void Recortar(int n) { registros.FijarNumElementos(n < NumElementos() ? n : NumElementos()); }
    void Vaciar();
    // Every record into `copia`, emptied first: a copy made on purpose, as
    // the collection is too large to copy by accident. 0 when no storage
    // could be had.
    int CopiarEn(LevantamientoCompacto& copia) const;
    // Bytes the collection holds.
    std::size_t Memoria() const;

private:
    struct Compacto {
        double horizontal, vertical, distancia, alturaPrisma, alturaAparato;
        TextosCompactos::Clave nombre, codigo, primerPunto, ultimoPunto, estacion;
        int tipo, indiceBase, orden, primeroDePar;
    };
    Vector<Compacto> registros;
    TextosCompactos textos;

    // The record's numbers and texts into c; false when a text found no storage.
    bool Compactar(const Lev_t& registro, Compacto& c);

    friend int LeerFicheroLevantamiento(LevantamientoCompacto& registros, const char* ruta, LineasNoLeidas* noLeidas,
                                        LecturasSinEstacion* sinEstacion);
};

// The field book read as LeerFicheroLevantamiento reads it into a Vector:
// record order, face pairs and each set-up's station data filled in; the
// collection is emptied first. 0 when the file is missing or unreadable or
// holds no record. `noLeidas` as for the Vector reader; `sinEstacion`,
// when given, gets the lines of the readings read before the first station.
int LeerFicheroLevantamiento(LevantamientoCompacto& registros, const char* ruta, LineasNoLeidas* noLeidas = nullptr,
                             LecturasSinEstacion* sinEstacion = nullptr);
// Writes the records as the field book (a failure told to the user); 0 when
// it could not be written.
int EscribirFicheroLevantamiento(const char* ruta, const LevantamientoCompacto& registros);
