// The plain colours the program draws with.
#pragma once

#include "platform/WinTypes.h"

constexpr COLORREF NEGRO = RGB(0, 0, 0);
constexpr COLORREF BLANCO = RGB(255, 255, 255);
constexpr COLORREF ROJO = RGB(255, 0, 0);
constexpr COLORREF VERDE = RGB(0, 255, 0);
constexpr COLORREF AZUL = RGB(0, 0, 255);
