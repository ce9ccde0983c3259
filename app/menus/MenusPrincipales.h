#pragma once
// The six pop-ups of the main window, one per picture button. Each builds
// its menu anew when its button is pressed; the context is the main window.
#include "app/dialogs/CBoton.h"

class CDialogoBRENZO;

void MenuProyecto(void* ventana, int valor);
void MenuLevantamiento(void* ventana, int valor);
void MenuReplanteo(void* ventana, int valor);
void MenuCalculos(void* ventana, int valor);
void MenuConfiguracion(void* ventana, int valor);
void MenuUtilidades(void* ventana, int valor);

// The action of entry `entrada` of a pop-up, numbered from 1 as its heading,
// separators and sub-menu marks are counted; the older text menus reach the
// same features through them.
FuncionBoton AccionMenuProyecto(int entrada);
FuncionBoton AccionMenuLevantamiento(int entrada);
FuncionBoton AccionMenuReplanteo(int entrada);
FuncionBoton AccionMenuCalculos(int entrada);
FuncionBoton AccionMenuConfiguracion(int entrada);
FuncionBoton AccionMenuUtilidades(int entrada);

// The station set-up shared by the station and the stake-out pop-ups.
void OrientarEstacion(void* ventana, int valor);

// The station and the instrument height sent to the instrument.
void EnviarEstacionEquipo(void* ventana, int valor);

// The working-mode settings; the instrument options pop-up runs them too.
void ModoTrabajo(void* ventana, int valor);

// Copies the project's codes library, with its symbols file, into the
// project's folder under a name the user gives, and makes the copy the
// project's library. 1 when it did; 0 when cancelled or after the message.
int CopiarBaseCodigos(CDialogoBRENZO* ventana);
// The symbols file (when there is one) and the library; 0 after the error
// box when either copy failed.
int CopiarFicherosBaseCodigos(const char* actual, const char* nueva);
