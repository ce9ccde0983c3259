#pragma once
// The simple road section: a platform of two halves around the alignment
// axis, each with its width and cross slope, and one cut and one fill side
// slope. The data entry remembers what the user typed; the stake-out is
// handed the section in the units it computes with.

// As typed and remembered while the program runs: metres, cross slopes in
// percent, side slopes as the ratio horizontal over vertical.
struct ValoresSeccionSencilla_t {
    int pedirDescripcion = 0;
    int cotaAutomatica = 0;      // axis elevation from the vertical alignment
    int peralteAutomatico = 0;   // cross slopes from the superelevation file
    double cotaEje = 0.0, incremento = 0.0;
    double peralteIzquierdo = 0.0, peralteDerecho = 0.0;
    double anchoIzquierdo = 4.0, anchoDerecho = 4.0;
    double taludDesmonte = 1.0, taludTerraplen = 1.0;
    int modoDesnivel = 0;        // 0 slope start (A), 1 perpendicular at the rod (P)
};

// What the stake-out works with: cross slopes as fractions, and the side
// slopes as rises per metre outwards (cut positive, fill negative).
struct SeccionReplanteo_t {
    int pedirDescripcion = 0;
    int cotaAutomatica = 0, peralteAutomatico = 0;
    double cotaEje = 0.0, incremento = 0.0;
    double anchoIzquierdo = 4.0, anchoDerecho = 4.0;
    double peralteIzquierdo = 0.0, peralteDerecho = 0.0;
    double pendienteDesmonte = 1.0, pendienteTerraplen = -1.0;
    int modoDesnivel = 0;
};

// The values of the last accepted data entry of this run of the program.
extern ValoresSeccionSencilla_t SeccionSencillaRecordada;

// The values as remembered: the axis elevation 0 with the automatic one,
// the cross slopes 0 with the automatic ones.
ValoresSeccionSencilla_t ValoresRecordados(const ValoresSeccionSencilla_t& tecleados);
// The section the stake-out is handed for remembered values.
SeccionReplanteo_t SeccionParaReplanteo(const ValoresSeccionSencilla_t& valores);
