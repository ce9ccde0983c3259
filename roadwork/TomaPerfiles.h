#pragma once
// Stepping along the alignment in a profile survey: which step buttons a
// chainage offers, where a step leads, and whether a measured point belongs
// to the section at the current chainage. Chainages and tolerances in metres.

// Chainages compared to this much: far below what the survey shows (1 mm),
// so that a point the screen shows exactly at the tolerance, or a last step
// that lands on the alignment's end after sums of inexact steps, counts.
constexpr double MARGEN_PK = 1e-9;

struct BotonesPk_t {
    int anterior;   // "<" shown
    int siguiente;  // ">" shown
};

// The step buttons at `pk`, in this order: no interval hides both; a step
// back that reaches the first chainage hides "<"; a step forward that stays
// short of the last chainage shows both; otherwise ">" is hidden.
BotonesPk_t BotonesPk(double pk, double intervalo, double primero, double ultimo);

// One step forward (sentido 1) or back (-1); the chainage stays where it is
// when the step would leave the alignment.
double PasoPk(double pk, double intervalo, double primero, double ultimo, int sentido);

// 1 when a point at chainage `pkPunto` belongs to the section at `pk`: its
// difference is at most the tolerance.
int PuntoEnSeccion(double pkPunto, double pk, double tolerancia);
