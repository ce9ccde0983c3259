#pragma once
// The six pop-ups of the main window, one per picture button. Each builds
// its menu anew when its button is pressed; the context is the main window.

void MenuProyecto(void* ventana, int valor);
void MenuLevantamiento(void* ventana, int valor);
void MenuReplanteo(void* ventana, int valor);
void MenuCalculos(void* ventana, int valor);
void MenuConfiguracion(void* ventana, int valor);
void MenuUtilidades(void* ventana, int valor);

// The station set-up shared by the station and the stake-out pop-ups.
void OrientarEstacion(void* ventana, int valor);
