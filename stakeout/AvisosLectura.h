#pragma once
// Which fault boxes of a stake-out dialog's readings are shown. A reading
// the user asked for (Medir, the quick key) always shows its box. A polled
// reading, which comes at every cycle of the status line, shows one only
// when its fault is not the last one shown: a rod standing off the
// alignment brings one box, not one per cycle, and leaves the dialog's own
// buttons within reach. A polled reading worked out without a fault, or a
// measurement the user asks for, lets the same fault show again.
//
// Interface thread only.
#include <functional>
#include <string>

class AvisosLectura {
public:
    // The working out of one polled reading, for its lifetime. One that
    // starts inside another, or while a reading's box is open (the box's own
    // loop serves the window calls), leaves the memory to the outer one:
    // the dialog drops such a reading.
    class Sondeo {
    public:
        explicit Sondeo(AvisosLectura& avisos);
        ~Sondeo();
        Sondeo(const Sondeo&) = delete;
        Sondeo& operator=(const Sondeo&) = delete;

    private:
        AvisosLectura& avisos;
        bool anidado;
    };

    // The fault `texto` of the reading being worked out; `mostrar` shows
    // its box when it is to be shown.
    void Avisar(const std::string& texto, const std::function<void(const std::string&)>& mostrar);
    // A measurement the user asks for: the next fault shows whatever the last one was.
    void MedidaPedida() { ultimo.clear(); }
    // The polled reading being worked out read nothing of the rod: it
    // forgets no fault.
    void SinLectura();

private:
    std::string ultimo;       // the last fault shown; empty: none
    int sondeos = 0;          // polled readings being worked out
    bool conFallo = false;    // the outermost one has reported a fault
    bool sinLectura = false;  // ... or was no reading at all
    int cuadrosAbiertos = 0;
};
