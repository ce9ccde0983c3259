#pragma once
// The guidance of the line stake-outs for one reading of the rod. For points
// on a line the target is where the line of sight crosses the design line:
// the crew reads the forward or back move and the height, the visual normal
// (how far across the line of sight the rod must move to reach the line) and
// the rod's chainage and offset on the line. For a fixed point beside a line
// or at a crossing of two lines the guidance is that of the point stake-out:
// across the line of sight, along it and in height.
#include <string>

#include "geometria/Punto3D.h"

// The segments drawn and the labels written for points on a line.
struct ComparacionLinea_t {
    std::string diferencias;  // forward/back and height, one text
    int longitudinalDentro = 0;
    int cotaDentro = 0;
    int normalVisual = 0;     // the foot of the visual normal was found
    Punto3D segmentoNormal[2];
    std::string textoNormal;
    int pkCalculado = 0;      // the rod's chainage on the line was found
    Punto3D segmentoPk[2];
    std::string textoPk;
};

// `distanciaLeida`: the reading's distance as delivered (taken as horizontal);
// `distanciaObjetivo`: the horizontal aiming distance to the target.
ComparacionLinea_t CompararConLinea(const Punto3D& p1, const Punto3D& p2, const Punto3D& estacion,
                                    const Punto3D& medido, const Punto3D& objetivo, double distanciaLeida,
                                    double distanciaObjetivo, double tolLongitudinal);

// The forward/back text of a difference dL (reading minus aiming distance):
// within tolerance with its sign, else "move away" or "come closer".
std::string TextoAdelanteAtras(double dL, double tolLongitudinal, int* dentro);
// The height text of dZ = design minus measured: within, cut or fill.
std::string TextoDiferenciaAltura(double dZ, double tolLongitudinal, int* dentro);

// A fixed target beside a line or at a crossing.
struct ComparacionPuntoFijo_t {
    double lateral = 0.0;     // metres across the line of sight
    double giro = 0.0;        // gon [0, 400): reading minus aiming direction
    int lateralDentro = 0;
    std::string diferencias;  // lateral or forward/back, then height
    int longitudinalDentro = 0;
    int cotaDentro = 0;
};

// h, a: aiming distance and direction (gon); d, hz: the reading's distance
// and horizontal angle; zObjetivo, zMedido: the heights.
ComparacionPuntoFijo_t CompararPuntoFijo(double h, double a, double d, double hz, double zObjetivo,
                                         double zMedido, double tolTransversal, double tolLongitudinal);
