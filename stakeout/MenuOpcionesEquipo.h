#pragma once
// The instrument options pop-up of the measuring dialogs' extra title-bar
// button (the stake-out dialogs attach it with value 0): pole height, reading
// precision, tracking and prism search when the driver offers them, the
// coordinates of the design point and of the last measured point, the
// instrument settings, the reference check and the working mode.
class CDialogoBRENZO;

// (dialog, value): builds the pop-up anew and shows it.
void MenuOpcionesEquipo(void* dialogo, int valor);
// Its pole-height and reading-precision entries, which other measuring
// pop-ups offer too (the context is the dialog).
void OpcionAlturaJalon(void* dialogo, int valor);
void OpcionPrecisionLectura(void* dialogo, int valor);

// The instrument settings from a measuring dialog: the driver's own settings
// dialog when it has one, else the program's options; the station line 1377
// is written again, and tracking that was on is started again.
void ConfigurarEquipo(CDialogoBRENZO* dialogo);

// The working-mode settings and a re-read of the configuration, over the
// measuring dialog (the context) with the entry's value. They belong to the
// settings menu, above this layer; start-up hands them down (a test checks
// it does). Answers the action it replaces.
using AccionModoTrabajo = void (*)(void* dialogo, int valor);
AccionModoTrabajo FijarAccionModoTrabajo(AccionModoTrabajo accion);
