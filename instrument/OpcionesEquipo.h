#pragma once
// The instrument options as the options pop-up shows them: what the loaded
// driver offers decides which option may be changed; storing them sets the
// configuration record and tells the instrument.
#include "app/Configuracion.h"

// Measuring target: the order of the pop-up's radio buttons.
enum { OBJETIVO_PRISMA = 0, OBJETIVO_SIN_PRISMA = 1, OBJETIVO_LARGO_ALCANCE = 2 };

struct OpcionesEquipo_t {
    int servo = 0;
    int laser = 0;
    int horizontal = 0;
    int vertical = 0;
    int tracking = 0;
    int objetivo = OBJETIVO_PRISMA;
    int busqueda = 0;
    int tiempoBusqueda = 0;  // seconds; not stored when the driver does not search
    int precisionGiro = 0;   // PRECISION_GIRO_MINIMA..PRECISION_GIRO_MAXIMA, as the pop-up's field takes it
    // Which options the driver lets the user change.
    bool servoActivo = true;
    bool giroActivo = true;       // horizontal, vertical and the turning precision
    bool busquedaActiva = true;   // search check and time
    bool trackingActivo = true;
    bool sinPrismaActivo = true;  // "Sin Prisma"
    bool largoAlcanceActivo = true;
    bool laserActivo = true;
};

// The options shown for `copia`, the pop-up's private copy of the record;
// with a driver that answers queries, its prism mode replaces the copy's.
OpcionesEquipo_t PrepararOpcionesEquipo(Configuracion_t& copia);

// A target radio button chosen. A reflectorless target sets the target
// height AlturaPrisma to 0 at once.
void ElegirObjetivoEquipo(OpcionesEquipo_t& opciones, int objetivo, const Configuracion_t& copia);

// Stores the options into `copia` and sends them to the instrument; 1 after
// the record was saved and ConfiguracionActual read back, 0 after the error
// box (the pop-up then stays open).
int GuardarOpcionesEquipo(Configuracion_t& copia, const OpcionesEquipo_t& opciones);
