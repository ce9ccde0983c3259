#pragma once
// The drawings of the project's data that the data files pop-up opens: the
// whole project, the points, the bases, the longitudinal profile, the
// cartography, the surface (with the section along a rubber line) and the
// field book, each a drawing window dialog filled by the project-data
// loader; the whole project again for the calculations pop-up's area; and the
// superelevation, which only the older menus reach. The context is the main
// window, the drawing dialog's parent.

void DibujoProyecto(void* ventana, int valor);
void DibujoArea(void* ventana, int valor);
void DibujoPuntos(void* ventana, int valor);
void DibujoBases(void* ventana, int valor);
void DibujoLongitudinal(void* ventana, int valor);
void DibujoCartografia(void* ventana, int valor);
// 1 when the project names a cartography drawing among its cartography files.
int HayCartografiaProyecto();
void DibujoSuperficie(void* ventana, int valor);
void DibujoLevantamiento(void* ventana, int valor);
void DibujoPeraltes(void* ventana, int valor);
