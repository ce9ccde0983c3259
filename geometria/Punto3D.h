#pragma once
// The plain point every computation exchanges: X east, Y north, Z height, in
// metres. Records whose coordinates start with X, Y, Z in that order (points,
// bases, the station block) are handed over by the address of their X.

struct Punto3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    void FijarX(double valor) { x = valor; }
    void FijarY(double valor) { y = valor; }
};
