/*
 * Keeps a copy of the station state and the last-orientation block, and puts it back when an
 * orientation is abandoned. The copy is good only while the instrument's circle has not been set
 * since; the setting count kept with it decides that. Otherwise the current values stay and the
 * station is marked not oriented.
 */
#include "instrument/EstacionAnterior.h"

#include <cstring>

#include "data/UltimaBase.h"
#include "data/UltimaOrientacion.h"
#include "instrument/Equipo.h"

EstacionAnterior GuardarEstacionAnterior()
{
    EstacionAnterior a{};
    a.estado = EstadoEstacion;
    std::memcpy(a.baseUltima, BaseUltimaOrientacion, sizeof a.baseUltima);
    a.puntoUltima = PuntoUltimaOrientacion;
    a.alturaUltima = AlturaAparatoUltimaOrientacion;
    a.correccionUltima = CorreccionUltimaOrientacion;
    a.ultimaValida = UltimaOrientacionValida;
    a.circulosFijados = EquipoCirculosFijados();
    return a;
}

int CirculoFijadoDesde(const EstacionAnterior& anterior)
{
    // Compares for difference, not order: 3 kept and 4 now gives 1.
    return EquipoCirculosFijados() != anterior.circulosFijados ? 1 : 0;
}

void DejarSinOrientar()
{
    EstacionOrientada = 0;
    OrientacionNoConfirmada = 1;
    // Remembered across a restart: the project's last station is restored
    // not oriented until an orientation stands.
    MarcarUltimaBaseSinOrientar();
}

void AbandonarOrientacion(const EstacionAnterior& anterior)
{
    // Tested before anything is restored, since the old correction belongs to the old circle.
    if (CirculoFijadoDesde(anterior)) {
        DejarSinOrientar();
        return;
    }
    EstadoEstacion = anterior.estado;
    std::memcpy(BaseUltimaOrientacion, anterior.baseUltima, sizeof anterior.baseUltima);
    PuntoUltimaOrientacion = anterior.puntoUltima;
    AlturaAparatoUltimaOrientacion = anterior.alturaUltima;
    CorreccionUltimaOrientacion = anterior.correccionUltima;
    UltimaOrientacionValida = anterior.ultimaValida;
}
