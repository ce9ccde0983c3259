#pragma once
// What the remote-mode connection dialog and the two motorised settings
// dialogs decide, kept apart from their windows: the two port numbers of the
// remote-control mode, and the motorised fields of the configuration record.
#include <string>

#include "app/Configuracion.h"

// ---- Ports of the remote-control mode

// The port lists offer "COM1" to "COM9"; list position p is port p + 1.
constexpr int NUMERO_PUERTOS_REMOTOS = 9;

enum { ENLACE_ESTACION_RADIO = 0, ENLACE_ESTACION_RC3 = 1 };
enum { ENLACE_RC3_BLUETOOTH = 0, ENLACE_RC3_CABLE = 1 };

struct EleccionPuertosRemotos {
    int enlaceEstacion;  // ENLACE_ESTACION_*
    int enlaceRC3;       // ENLACE_RC3_*
    int radio;           // list positions of "Puerto Radio", "Puerto Bluetooth", "Puerto Cable"
    int bluetooth;
    int cable;
};

// The driver's port (Puerto) and the radio-link port (PuertoRadio, -1 when the
// RC3 unit searches the prism itself) of a choice. 0, outputs untouched, when
// a port the choice uses is not one of COM1 to COM9.
int PuertosRemotos(const EleccionPuertosRemotos& e, int* puerto, int* puertoRadio);

// ---- Motorised settings (the program's CConfig9000ADlg)

struct Ajustes9000A {
    int sentidoGiro;        // 0 clockwise, 1 anticlockwise; -1 none shown or chosen
    int precisionTracking;  // 0 high, 1 medium, 2 low; -1 none
    int modeloBusqueda;     // list position; -1 none
    int rangoHorizontal;    // search ranges, whole numbers
    int rangoVertical;
    int altaPrecision;      // 1 fine measurement
};

Ajustes9000A Ajustes9000ADesdeConfiguracion(const Configuracion_t& c);
// A choice of -1 leaves its field as it was: a turning sense stored by the
// older form (a speed in r.p.m.) shows no radio and must survive an OK.
void AplicarAjustes9000A(Configuracion_t& c, const Ajustes9000A& a);

// ---- Older motorised settings (CConfigRobotizada)

struct TextosRobotizada {
    std::string modo;  // text of the "Modo" list, "" without a choice
    std::string velocidadGiro;
    std::string busquedaSeguimiento;
    std::string rangoHorizontal;  // display angle unit
    std::string rangoVertical;
    int busquedaPrisma;
    int patron;  // list position, -1 without a choice
};

// Fills the motorised fields of `c` from what the form holds. A number
// missing or malformed, or a list without a choice, is told in a warning and
// the answer is 0 with `c` untouched: the form starts empty, and an OK
// pressed at once must not store zeros. `rechazado`, when given, gets the
// number refused (0 speed, 1 search, 2 horizontal, 3 vertical range), -1
// for a list.
int AplicarTextosRobotizada(Configuracion_t& c, const TextosRobotizada& t, int* rechazado = nullptr);
