#include "instrument/OpcionesEquipo.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "instrument/Equipo.h"

namespace {

// Target and laser into the record; the calls to the instrument follow.
void GuardarObjetivo(Configuracion_t& copia, const OpcionesEquipo_t& o)
{
    copia.lecturaConPrisma = o.objetivo == OBJETIVO_PRISMA ? 1 : 0;
    copia.tipoLecturaSinPrisma = o.objetivo == OBJETIVO_LARGO_ALCANCE ? 1 : 0;
    EquipoDirectReflect(o.objetivo);
    if (!EquipoTienePunteroLaser()) {
        copia.lecturaConLaser = 0;
        return;
    }
    copia.lecturaConLaser = o.laser;
    EquipoPunteroLaser(o.laser);
}

int Guardar(Configuracion_t& copia)
{
    if (!GuardarConfiguracion(copia)) {
        MensajeError(2, 6, 28);
        return 0;
    }
    return CargarConfiguracion(&ConfiguracionActual);
}

} // namespace

OpcionesEquipo_t PrepararOpcionesEquipo(Configuracion_t& copia)
{
    OpcionesEquipo_t o;
    if (EquipoEsRobotizada()) {
        o.servo = copia.habRobotizada == 1 ? 1 : 0;
    } else {
        o.servoActivo = o.giroActivo = o.busquedaActiva = false;
        o.servo = 0;
    }
    o.trackingActivo = EquipoTieneLocalizarPrismaTracking() != 0;
    o.horizontal = copia.robMovHor == 1 ? 1 : 0;
    o.vertical = copia.robMovVer == 1 ? 1 : 0;
    o.tracking = 0;
    if (EquipoTieneSoportaConsultas())
        copia.lecturaConPrisma = EquipoConsultaModoPrisma();
    const bool lejano = EquipoTieneSoportaPrismaLejano() != 0;
    if (copia.lecturaConPrisma)
        o.objetivo = OBJETIVO_PRISMA;
    else
        o.objetivo = lejano && copia.tipoLecturaSinPrisma == 1 ? OBJETIVO_LARGO_ALCANCE : OBJETIVO_SIN_PRISMA;
    if (!EquipoTieneDirectReflect()) {
        o.objetivo = OBJETIVO_PRISMA;
        o.sinPrismaActivo = o.largoAlcanceActivo = o.laserActivo = false;
        o.laser = 0;
    } else if (!EquipoTienePunteroLaser()) {
        o.laserActivo = false;
        o.laser = 0;
    } else {
        o.laser = copia.lecturaConLaser != 0 ? 1 : 0;
    }
    if (!lejano) {
        o.largoAlcanceActivo = false;
        if (copia.tipoLecturaSinPrisma == 1)
            o.objetivo = OBJETIVO_PRISMA;
    }
    if (o.objetivo == OBJETIVO_PRISMA) {
        o.laserActivo = false;
        o.laser = 0;
    }
    if (EquipoTieneSoportaBusquedaAutomatica()) {
        o.tiempoBusqueda = copia.tiempoEsperaLocPrisma;
        o.busqueda = copia.actLocPrisma != 0 ? 1 : 0;
    } else {
        o.busquedaActiva = false;
    }
    o.precisionGiro = copia.PrecisionGiro;
    return o;
}

void ElegirObjetivoEquipo(OpcionesEquipo_t& o, int objetivo, const Configuracion_t& copia)
{
    o.objetivo = objetivo;
    const bool laser = EquipoTienePunteroLaser() != 0;
    if (objetivo == OBJETIVO_PRISMA) {
        if (laser) {
            o.laserActivo = false;
            o.laser = 0;
        }
        return;
    }
    AlturaPrisma = 0.0;
    if (laser) {
        o.laserActivo = true;
        o.laser = copia.lecturaConLaser != 0 ? 1 : 0;
    }
}

int GuardarOpcionesEquipo(Configuracion_t& copia, const OpcionesEquipo_t& o)
{
    copia.TrabModoTracking = o.tracking;
    if (o.tracking) {
        copia.mostrarBarraEstado = 1;
        copia.habRobotizada = 0;
        GuardarObjetivo(copia, o);
        return Guardar(copia);
    }
    if (!EquipoTieneDirectReflect()) {
        copia.lecturaConPrisma = 1;
        copia.tipoLecturaSinPrisma = 0;
        copia.lecturaConLaser = 0;
    } else {
        GuardarObjetivo(copia, o);
    }
    copia.habRobotizada = EquipoEsRobotizada() ? o.servo : 0;
    copia.robMovHor = o.horizontal;
    copia.robMovVer = o.vertical;
    // A search the driver does not offer shows no time to change: what the
    // record holds for it stays, for the instrument that does search.
    if (o.busquedaActiva) {
        copia.actLocPrisma = o.busqueda;
        copia.tiempoEsperaLocPrisma = o.tiempoBusqueda;
    }
    if (EquipoTieneSoportaBusquedaAutomatica())
        EquipoBusquedaAutomatica(copia.actLocPrisma, copia.tiempoEsperaLocPrisma);
    copia.PrecisionGiro = o.precisionGiro;
    if (EquipoTienePrecisionGiro())
        EquipoPrecisionGiro(copia.PrecisionGiro);
    return Guardar(copia);
}
