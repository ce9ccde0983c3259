#pragma once
// The readings that the status line's poller hands to a road stake-out
// dialog after each cycle.
#include <atomic>
#include <functional>
#include <memory>

struct EstadoLinea;
class CDialog;

// A cycle's reading that measured the rod: a distance above the
// instrument's 0.1 m floor and both angles on the circle. A cycle that read
// nothing leaves zeros (or negatives) behind, which are no reading.
int EsLecturaDeCiclo(double distancia, double horizontal, double vertical);

// Consecutive cycles without a reading after which the rod counts as lost.
constexpr int CICLOS_SIN_LECTURA = 5;

// One dialog's reception of the poller's readings. On the poller's worker,
// Ciclo counts the cycles without a reading (from 0 for each dialog) and
// hands a reading, or the loss of the rod, to the interface thread, where
// it runs while the dialog lives. There a reading is worked out through
// Procesar, one at a time: one that arrives while another is being worked
// out (a message box of it open) is dropped, as the rod is read again at
// the next cycle.
class RecepcionLecturas {
public:
    using AlRecibir = std::function<void(double distancia, double horizontal, double vertical)>;
    using AlPerder = std::function<void()>;

    void Ciclo(const std::shared_ptr<EstadoLinea>& linea, const CDialog* dialogo, AlRecibir alRecibir,
               AlPerder alPerder);
    int CiclosSinLectura() const { return sinLectura.load(); }

    // Interface thread only.
    void Procesar(const std::function<void()>& trabajo);
    bool Procesando() const { return procesando != 0; }

private:
    std::atomic<int> sinLectura{0};
    int procesando = 0;
};
