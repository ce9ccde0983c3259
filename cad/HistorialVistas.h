#pragma once
// The previous views of a drawing window: a stack of bounded size that drops
// its oldest view when a new one comes and it is full.
#include "cad/VistaCAD.h"

class HistorialVistas {
public:
    HistorialVistas() = default;
    ~HistorialVistas();
    HistorialVistas(const HistorialVistas&) = delete;
    HistorialVistas& operator=(const HistorialVistas&) = delete;

    // Forgets every saved view and holds at most `capacidad` from now on.
    void Inicializar(int capacidad);
    void Apilar(const RectanguloEnvolvente& ventana, double escala);
    // 1 and the newest view (taken out of the history); 0 when there is none.
    int Desapilar(VistaCAD* vista);
    void QuitarPrimera();
    void Vaciar();
    int NumVistas() const { return m_numVistas; }
    int Capacidad() const { return m_capacidad; }

private:
    // Slot 0 holds the oldest view, slot m_numVistas - 1 the newest.
    VistaCAD** m_vistas = nullptr;
    int m_capacidad = 0;
    int m_numVistas = 0;
};
