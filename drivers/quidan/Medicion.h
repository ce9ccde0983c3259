#pragma once
// The label exchanges of the Geodimeter 600: the RG request with its reply
// and the triggered full reading.
#include <atomic>

namespace ostrel::drivers::quidan {

// Seconds a reply line or the prompt may take.
constexpr int ESPERA_S = 5;

// Which labels an RG reply carried.
struct EtiquetasHalladas {
    bool horizontal = false;
    bool vertical = false;
    bool inclinada = false;
};

// One RG exchange: a header line, two label lines and a third when the
// header holds a "0", then the prompt. Labels 7, 8 and 9 (9 only when
// `inclinada` is given) go to the outputs, a later line overriding an earlier
// one; a label found in no line leaves its output as it was. 0 when the
// request was not written, the reply did not come whole up to its prompt
// (a reply that came after its time-out is never taken, PuertoSerie.h), or
// it lacks the header or either first label line.
int PedirRG(double* horizontal, double* vertical, double* inclinada, EtiquetasHalladas* halladas);

// The angle reading: an RG exchange that must bring both angles; 0 (outputs
// untouched) when it failed or lacked either.
int LeerEtiquetasAngulares(double* horizontal, double* vertical);

// The full reading: triggers a measurement, then polls up to 8 times until a
// slope distance comes (4 s before the first poll, 0.5 s before each later
// one); a poll counts only when its reply carries both angles and the
// distance. The results start at 0; 1 when the slope distance is non-zero.
// `parar` ends the polling early.
int MedirEtiquetas(double* horizontal, double* vertical, double* inclinada, const std::atomic<bool>& parar);

} // namespace ostrel::drivers::quidan
