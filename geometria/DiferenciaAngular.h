#pragma once
// The signed turn between two directions of the road and point stake-outs.

// NormalizarAngulo(a - b): how far direction a lies clockwise of b, in gon
// [0, 400).
double DiferenciaAngular(double a, double b);
