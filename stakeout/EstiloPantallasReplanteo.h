// What the stake-out and road stake-out screens share in their look: the
// bold guidance font, how a section view draws the axis, the section and the
// measured rod, and the picture buttons of the newer screens.
#pragma once

#include "platform/WinTypes.h"

constexpr int ALTO_FUENTE_NEGRITA = 15;

// Section views.
constexpr COLORREF COLOR_EJE = RGB(0, 0, 0);
constexpr COLORREF COLOR_SECCION = RGB(0, 255, 0);
// The section of the slope-control and section screens.
constexpr COLORREF COLOR_SECCION_AZUL = RGB(0, 0, 255);
constexpr int GROSOR_SECCION = 2;
constexpr int TAMANO_MEDIDO = 8;
constexpr const char* NOMBRE_MEDIDO = "Medido";
// The section view is drawn this long after the screen opens.
constexpr int MS_ANTES_DE_VISTA = 500;

// Picture buttons: Grabar; Medir (normal, pressed, focused); Medir in the
// remote mode.
constexpr int BMP_ET_GRABAR = 306;
constexpr int BMP_ET_MEDIR[3] = {672, 670, 671};
constexpr int BMP_ET_MEDIR_REMOTO = 594;
