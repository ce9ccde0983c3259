#pragma once
// The readings that the status line's poller hands to a stake-out dialog
// after each cycle.
#include <atomic>
#include <functional>

#include "app/dialogs/LineaEstado.h"

// A cycle's reading that measured the rod: a distance above the
// instrument's 0.1 m floor and both angles on the circle. A cycle that read
// nothing leaves zeros (or negatives) behind, which are no reading.
int EsLecturaDeCiclo(double distancia, double horizontal, double vertical);

// What a poll cycle brings to a dialog: a reading of the rod, the rod lost
// (the cycles without a reading reached CICLOS_SIN_LECTURA), or nothing.
enum CicloLectura { CICLO_SIN_NADA = 0, CICLO_CON_LECTURA = 1, CICLO_JALON_PERDIDO = 2 };

// One dialog's reception of the poller's readings. On the poller's worker,
// Ciclo counts the cycles without a reading (from 0 for each dialog) and
// says what the dialog has to hand to the interface thread. There a reading
// is worked out through Procesar, one at a time: one that arrives while
// another is being worked out (a message box of it open) is dropped, as the
// rod is read again at the next cycle.
class RecepcionLecturas {
public:
    CicloLectura Ciclo(double distancia, double horizontal, double vertical);
    int CiclosSinLectura() const { return sinLectura.load(); }

    // Interface thread only.
    void Procesar(const std::function<void()>& trabajo);
    bool Procesando() const { return procesando != 0; }

private:
    std::atomic<int> sinLectura{0};
    int procesando = 0;
};
