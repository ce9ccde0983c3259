#pragma once
// The program's own second serial port: in the remote-control mode the radio
// to the instrument's remote unit may sit beside the driver's port, and the
// prism-search frames go out on it.
#include <cstddef>

// Radio-link port of the remote-control mode: -1 the driver searches the
// prism itself, 0 or less frames go through the driver, above 0 the n of the
// own port "COM%d:".
extern int PuertoRadio;

// Opens and sets up the port as the drivers do (codes of AbreCom, refused
// where the drivers refuse them): line settings, flow control, reads that
// answer at once, input drained. 1 opened; 0 on any failure, without a message.
int AbrirPuertoSerie(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                     int controlFlujo);
// Closes the port when open; the close result, 0 when none was open.
int CerrarPuertoSerie();
int PuertoSerieAbierto();
// Writes the text's bytes without the terminator; 1 when all were written.
int EscribirPuertoSerie(const char* texto);
// Sends STX, the text and ETX as one write after a pause of 2000 ms, which
// the remote unit needs between frames. A closed port: 1 and nothing sent.
int EnviarTramaPuertoSerie(const char* texto);
// One reply up to and including `terminador`, within 10 s: 1 complete; 0
// timed out or `limite` characters without a terminator. `buffer` holds
// limite + 1 bytes.
int LeerLineaPuertoSerie(char* buffer, int limite, char terminador);
