// What the alignment design tests share: the tolerance of their comparisons
// and the corner point of their test alignments.
#pragma once

#include "geometria/Angulos.h"
#include "geometria/Punto3D.h"

constexpr double MM = 1e-6;
const Punto3D V{500.0, 800.0, 0.0};
