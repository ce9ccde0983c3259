#pragma once
// The face of an instrument reading, told by its zenith angle.

constexpr int LECTURA_DESCARTADA = 0;
constexpr int LECTURA_CIRCULO_DIRECTO = 1;
constexpr int LECTURA_CIRCULO_INVERSO = 2;

// 0 <= V <= 200 face I, 205 <= V <= 395 face II, anything else dropped.
int CaraLecturaEstacion(double cenital);
