#pragma once
// How a stake-out or road dialog follows the instrument's readings. The
// status line's worker runs the dialog's reading function after every poll
// cycle; the function enters the follower first (Entrada), which counts it
// and says whether the dialog still wants readings. The newest reading waits
// in the follower under its lock: the worker hands it to the interface
// thread once, however many cycles come before that thread takes it, and the
// taker always gets the newest.
//
// Shutting down is one step on the interface thread (Detener): the dialog
// is asked to stop, the window calls that workers are waiting for are served
// and the follower waits, without polling, until no reading function is
// inside. Calls posted to the interface thread check Vigente() before they
// touch the dialog: the testigo outlives the dialog.
#include <atomic>
#include <memory>
#include <mutex>

class SeguidorLecturas {
public:
    SeguidorLecturas() = default;
    ~SeguidorLecturas();
    SeguidorLecturas(const SeguidorLecturas&) = delete;
    SeguidorLecturas& operator=(const SeguidorLecturas&) = delete;

    // A reading function's stay in the follower; false when the dialog has
    // been asked to stop.
    class Entrada {
    public:
        explicit Entrada(SeguidorLecturas& s);
        ~Entrada();
        Entrada(const Entrada&) = delete;
        Entrada& operator=(const Entrada&) = delete;
        explicit operator bool() const { return !seguidor.Parando(); }

    private:
        SeguidorLecturas& seguidor;
    };

    // Worker side. The newest reading kept; true when the caller must hand
    // it to the interface thread (none is on its way there).
    bool Publicar(double distancia, double horizontal, double vertical);

    // Interface side. The newest reading, false when there is none (taken
    // already, or dropped by Reanudar); the next Publicar hands one over again.
    bool Tomar(double lectura[3]);
    // The dialog no longer wants readings (its OK, a prism search); those in
    // flight end early.
    void PedirParada() { parada = 1; }
    // Readings wanted again; a hand-over dropped meanwhile is not waited for,
    // and the reading it carried, taken before the stop, is dropped.
    void Reanudar();
    bool Parando() const { return parada.load() != 0; }
    // Asks to stop, serves the window calls workers wait for and returns
    // once no reading function is inside; afterwards Vigente() is false.
    void Detener();
    int EnCurso() const { return enCurso.load(); }

    // What a call posted to the interface thread keeps to know that the
    // dialog is still there and following.
    using Testigo = std::shared_ptr<const std::atomic<int>>;
    Testigo Vigencia() const { return vivo; }
    static bool Vigente(const Testigo& t) { return t && t->load() != 0; }

private:
    std::atomic<int> parada{0};
    std::atomic<int> enCurso{0};
    std::atomic<int> enCola{0};
    std::shared_ptr<std::atomic<int>> vivo = std::make_shared<std::atomic<int>>(1);
    std::mutex cerrojo;
    double ultima[3] = {0.0, 0.0, 0.0};
    bool hayUltima = false;
};
