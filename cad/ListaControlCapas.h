#pragma once
// The layer visibility that outlives a drawing window: every layer name a
// window had when it closed, with whether it was shown. The next window
// applies it when it is set up or regenerated; opening or creating a project
// and changing its drawing or images forget it.
#include "app/Vector.h"

struct ControlCapa_t {
    char nombre[33];
    unsigned char visible;
};

class ListaControlCapas {
public:
    ListaControlCapas() : m_capas(128) {}

    // A null or empty name is ignored; a known name (without regard to case)
    // gets the flag, an unknown one is appended cut to 32 characters.
    void Recordar(const char* nombre, bool visible);
    int Leer(char* nombre, bool* visible, int indice) const;
    int NumElementos() const { return m_capas.NumElementos(); }
    void Vaciar() { m_capas.Reiniciar(); }
    void Olvidar(const char* nombre);
    void FijarVisible(const char* nombre, bool visible);
    // The remembered flag; 0 for a name not remembered.
    int Visible(const char* nombre) const;

private:
    int Buscar(const char* nombre) const;

    Vector<ControlCapa_t> m_capas;
};

// The one list of the process.
ListaControlCapas& VisibilidadCapasRecordada();
