#pragma once
// What the instrument choice and the serial settings dialogs decide, kept
// apart from their windows: the choice of maker and model stored as the
// driver file name, and the six serial settings shown as list positions.
#include <string>
#include <vector>

#include "app/Configuracion.h"

// ---- Maker and model

enum ResultadoEleccionEquipo {
    EQUIPO_GUARDADO,         // configuration written; the dialog ends with OK
    EQUIPO_SIN_DRIVER,       // library missing, told to the user; ends with OK, nothing written
    EQUIPO_NO_GUARDADO,      // bad choice or write failure, told; the dialog stays open
};

// Stores maker `marca` and the `modelo`-th of its models in ConfiguracionActual
// and, when the model's library is in the program folder, its file name as
// Estacion, writing the whole record. `avisar`: tell the user the choice
// was saved (from the configuration menu).
ResultadoEleccionEquipo GuardarEleccionEquipo(int marca, int modelo, int avisar);

// 1 when the library "ET_%s.dll" of a driver word is in the program folder.
int ExisteDriverEquipo(const char* ficheroDriver);

// ---- Serial settings

constexpr int NUMERO_VELOCIDADES = 5;
extern const int TablaVelocidades[NUMERO_VELOCIDADES];  // 1200 .. 19200

// List positions of the six settings; -1 shows no selection.
struct PosicionesComunicaciones {
    int puerto;  // index into the port list
    int velocidad;
    int bitsDatos;
    int paridad;
    int bitsParo;
    int controlFlujo;
};

// The port numbers offered: the ports "COM%d:" present, and the configured
// one even when it is absent now, in ascending order.
std::vector<int> PuertosEquipoDisponibles(int configurado);
// "COM %d" of a port number.
std::string TextoPuertoEquipo(int puerto);

PosicionesComunicaciones PosicionesDesdeConfiguracion(const Configuracion_t& c, const std::vector<int>& puertos);
// A position of -1 leaves its setting unchanged.
void AplicarPosiciones(Configuracion_t& c, const PosicionesComunicaciones& p, const std::vector<int>& puertos);

// ---- Driver libraries present

// Driver names of the libraries "ET_*" in `carpeta` (our ".so" files stand
// for the ".dll" ones): the file name without extension and "ET_", at most
// 32 characters of it considered. `seleccion` is the index of the one whose
// file is `fichero` ("ET_X.dll", without regard to case), else 0.
std::vector<std::string> ListarDriversEquipo(const char* carpeta, const char* fichero, int* seleccion);
