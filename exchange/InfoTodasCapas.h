#pragma once
// Designation callback of the background drawing windows: the information of
// the element nearest the designated point on every layer.
#include <cstdint>

class CBrenzCAD;

void InfoElementoTodasCapas(CBrenzCAD* ventana, std::intptr_t argumento);
