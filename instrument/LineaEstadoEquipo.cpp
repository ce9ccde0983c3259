#include "instrument/LineaEstadoEquipo.h"

#include "app/dialogs/EquipoLineaEstado.h"
#include "instrument/Equipo.h"

namespace {

constexpr EquipoLineaEstado Wrappers = {
    AbrirPuertoEquipo,
    CerrarPuertoEquipo,
    EquipoTieneSoportaRC2,
    EquipoTieneSoportaConsultas,
    EquipoTieneActivaTracking,
    EquipoTieneLocalizarPrismaTracking,
    EquipoTieneBateria,
    EquipoConsultaModoPrisma,
    EquipoDirectReflect,
    EquipoEstadoEstacion,
    EquipoEjecutaLectura,
    EquipoDetieneLectura,
    EquipoLecturaCompletaCon,
    EquipoLecturaAngular,
    EquipoLecturaTracking,
    EquipoActivaTracking,
    EquipoDetieneTracking,
    EquipoBateria,
};

} // namespace

void ConectarLineaEstadoEquipo() { InstalarEquipoLineaEstado(&Wrappers); }
