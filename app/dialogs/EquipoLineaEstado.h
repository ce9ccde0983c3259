#pragma once
// What the base dialogs' status line, pop-up and closing ask of the
// instrument. The base dialogs sit below instrument/, so they do not call its
// wrappers by name: start-up installs a table of them here, and until it does
// every entry answers as with no instrument loaded (nothing supported, no
// reading, 0). Each entry does what the wrapper of its name does: EquipoXxx
// for Xxx, AbrirPuertoEquipo and CerrarPuertoEquipo for the port; the full
// reading takes the configuration's reading settings as given, since the
// worker that asks for it must not read the live record.
#include "app/Configuracion.h"

struct EquipoLineaEstado {
    int (*AbrirPuerto)();
    int (*CerrarPuerto)();
    int (*TieneSoportaRC2)();
    int (*TieneSoportaConsultas)();
    int (*TieneActivaTracking)();
    int (*TieneLocalizarPrismaTracking)();
    int (*TieneBateria)();
    int (*ConsultaModoPrisma)();
    int (*DirectReflect)(int objetivo);
    int (*EstadoEstacion)(int estado);
    int (*EjecutaLectura)();
    int (*DetieneLectura)();
    int (*LecturaCompleta)(const AjustesLectura& ajustes, double* distancia, double* horizontal, double* vertical,
                           int mostrarError, int modo);
    int (*LecturaAngular)(double* horizontal, double* vertical);
    int (*LecturaTracking)(double* distancia, double* horizontal, double* vertical);
    int (*ActivaTracking)();
    int (*DetieneTracking)();
    int (*Bateria)(int* nivel);
};

// The table stays in force until the next call; it must outlive every
// dialog (a static table). nullptr goes back to the answers of no instrument.
// Workers read it while it may be replaced, so replacing it is atomic.
void InstalarEquipoLineaEstado(const EquipoLineaEstado* equipo);
const EquipoLineaEstado& EquipoDeLineaEstado();
