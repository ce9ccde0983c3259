#pragma once
// The older text menus: six pop-ups with fixed Spanish labels. Through them
// alone the user reaches the alignment, vertical-alignment, cross-section
// and superelevation entries and the road stake-outs. The main window's
// tools pop-up offers them under "Menús anteriores". Each is built anew on
// every use; the context of its entries is the window that builds it.

void MenuAnteriorProyecto(void* ventana, int valor);
void MenuAnteriorTeclear(void* ventana, int valor);
void MenuAnteriorUtilidades(void* ventana, int valor);
void MenuAnteriorEstacion(void* ventana, int valor);
void MenuAnteriorLevantamiento(void* ventana, int valor);
void MenuAnteriorReplanteo(void* ventana, int valor);

// Checks the project's alignment: the element lengths follow from the
// chainages. 1 when the alignment was read; 0 when the project names none
// or it cannot be read (after the error box).
int ComprobarEje();
