#pragma once
// Angle constants of the whole system: angles are held in gon (400 to the
// circle); radians appear only inside computations.

constexpr double PI = 3.141592653589793;
constexpr double DOS_PI = 2.0 * PI;
constexpr double MEDIO_PI = PI / 2.0;
constexpr double GON_CIRCULO = 400.0;
constexpr double GON_A_RADIANES = PI / 200.0;    // 0.015707963267948967
constexpr double RADIANES_A_GON = 200.0 / PI;    // 63.66197723675813
constexpr double GON_A_GRADOS = 0.9;             // sexagesimal degrees in a gon
