#pragma once
// Start-up of the configured instrument and the small services around the
// station state (EstadoEstacion.h).
class CWnd;

// 1 when the configured instrument is the manual-entry one; set only by
// IniciarEquipo.
extern int EquipoManual;

// Connects the configured instrument once: 1 ready (or start-up may go on
// without it), 0 when no driver is configured or the connection failed.
int IniciarEquipo();

// The start-up loop: as long as the instrument cannot be started, the link is
// closed and the station configuration dialog shown; `configurar` is that
// dialog (it lives above this layer) and answers IDOK to try again. 1 when
// the instrument started, 0 when the user gave up.
using DialogoConfiguracionEstacion = int (*)();
int ArrancarEquipo(DialogoConfiguracionEstacion configurar);

int EsEquipoManual();
// Neither remote-controlled nor manual: the instrument can be read back.
int EsEquipoLocal();

// Sets the circle to `angulo` (gon) and reads it back; a difference beyond
// 0.001 gon is shown and becomes `correccion`, else it is 0: 1. 0 when the
// orientation could not be checked (ComprobarCirculo; already told, the
// station left not oriented).
int OrientarEquipoYComprobar(double* correccion, double altura, double angulo);

// The station line of the stake-out dialogs: base, instrument and target height.
void MostrarInfoEstacion(CWnd* ventana);

void ReiniciarEstadoEstacion();
// One box listing the serial ports present with their devices.
int ListarPuertosSerie();
void AvisarAlturaJalonCero();
// Before a measurement that stores a point, a base or a result: measuring
// with a prism on a pole of 0 m (after a restart whose last-station file
// had no pole, say) is asked about first, "La altura de jalón es 0. ¿Medir
// así?". 1 measure; 0 the user said No: nothing is measured, and the next
// measurement asks again. `pendiente` is the screen's own flag: a Yes clears
// it, so a screen asks until the user has said Yes once.
int ConfirmarJalonCero(int* pendiente);

// Per-driver start-up steps of instruments we do not ship: the options pop-up
// is handed down from above for the one driver that opens it at start-up.
using OpcionesEquipoInicio = void (*)();
OpcionesEquipoInicio FijarOpcionesEquipoInicio(OpcionesEquipoInicio opciones);
