#pragma once
// The line stake-outs whose target stays where it was computed: a point
// beside a design line and the crossing of two lines. The crew is guided to
// it as in the point stake-out: across the line of sight, along it and in
// height, with a warning to turn the instrument and, on a motorised one, the
// offer to turn it back to the target.
#include "stakeout/ReplanteoLineaEt.h"

class ReplanteoPuntoFijoEt : public ReplanteoLineaEt {
public:
    explicit ReplanteoPuntoFijoEt(CWnd* padre = nullptr) : ReplanteoLineaEt(padre) {}

    void CompararConObjetivo();

protected:
    void TrasMedir() override;
    Guia Comparar(const Lectura& l, int atendido) override;
    // Whether the turning and its questions wait for tracking to be off.
    virtual int AtiendeTracking() const = 0;
    // The view mode in which a measurement is drawn.
    virtual int ModoVistaMedida() const = 0;
};
