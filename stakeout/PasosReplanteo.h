#pragma once
// Steps every stake-out dialog takes the same way: the reading of the rod,
// the description and field-book questions of recording, and the closing
// handshake with the reading follower.
#include <functional>
#include <string>

#include "geometria/Punto3D.h"
#include "stakeout/SeguidorLecturas.h"

class CDialogoBRENZO;
class CWnd;

// The reading of Medir: the polling paused, the zero pole height asked once
// (`preguntarAlturaCero`), Medir disabled, `alEmpezar` run, the precision
// set and a full reading taken. 1 with distance, horizontal and vertical
// angle in `lectura`, the polling still paused; 0 when there is none (or it
// is under 0.1 m), after Medir was enabled and the polling resumed.
int LeerJalon(CDialogoBRENZO* dialogo, CWnd* medir, int* preguntarAlturaCero, int modoLectura, double lectura[3],
              const std::function<void()>& alEmpezar);

// A reading reduced from the station with the set-up's heights, correction
// and scale; `reducida` 0 when the reduction failed.
Punto3D ReducirLecturaJalon(double distancia, double horizontal, double vertical, int* reducida);

// The description of a recorded point: "-", or what the user typed in the
// dialog of title and label (keys of `catalogo`) when `pedir` is set.
std::string PedirDescripcion(int pedir, int catalogo, int grupoTitulo, int numeroTitulo, int grupoEtiqueta,
                             int numeroEtiqueta);

// The question (EST g,n) whether to note the point in the field book, and
// then its name (title (EST g,n), label (EST 9,110), no longer than the
// book's record holds after the stake-out prefix); the point line with the
// reading when both are answered, under this set-up's station line (written
// first when the book's last one is another), and nothing from a station
// whose orientation did not stand. 1 when the point was written.
int AnotarEnLibreta(int grupoPregunta, int numeroPregunta, int grupoTitulo, int numeroTitulo,
                    const double lectura[3]);

// OK of a stake-out dialog: the polling paused, the follower asked to stop
// and the reading function in flight, if any, let finish (the window calls
// it waits for served).
void DetenerSeguimiento(CDialogoBRENZO* dialogo, SeguidorLecturas& seguidor);
// The dialog's end: its reading function unregistered and the follower
// stopped for good.
void CerrarSeguimiento(CDialogoBRENZO* dialogo, SeguidorLecturas& seguidor);
