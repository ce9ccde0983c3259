#pragma once
// The six radio-link settings this driver keeps in "confeq.dat" (current
// folder), one "%d" line each: channel 1..10, horizontal turning sense (0
// clockwise, 1 anticlockwise), search model index, tracking precision index
// (0 high, 1 medium, 2 low), vertical and horizontal search range.
namespace ostrel::drivers::gravok {

struct ConfeqRadio {
    int canal = 1;
    int sentidoGiro = 0;
    int modeloBusqueda = 0;
    int precisionTracking = 1;
    int rangoVertical = 20;
    int rangoHorizontal = 20;
};

// 1 written (whole, or the old file left as it was); 0 failed.
int EscribirFicheroConfeqRadio(const ConfeqRadio& valores);
// 0 when the file does not open or ends right after a line needed; the
// values read before that stay.
int LeerFicheroConfeqRadio(ConfeqRadio& valores);

} // namespace ostrel::drivers::gravok
