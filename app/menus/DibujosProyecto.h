#pragma once
// The drawings of the project's data that the data files pop-up opens: the
// whole project, the points, the bases, the cartography and the field book,
// each a drawing window dialog filled by the project-data loader; and the
// whole project again for the calculations pop-up's area. The context is the
// main window, the drawing dialog's parent.

void DibujoProyecto(void* ventana, int valor);
void DibujoArea(void* ventana, int valor);
void DibujoPuntos(void* ventana, int valor);
void DibujoBases(void* ventana, int valor);
void DibujoCartografia(void* ventana, int valor);
void DibujoLevantamiento(void* ventana, int valor);
