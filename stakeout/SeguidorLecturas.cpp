/*
 * Hands readings between threads through a single slot, where a newer one overwrites one not yet
 * taken, and counts the functions inside so that shutdown can wait for them.
 */
#include "stakeout/SeguidorLecturas.h"

#include <utility>

#include "platform/UiThread.h"

SeguidorLecturas::Entrada::Entrada(SeguidorLecturas& s) : seguidor(s) { ++seguidor.enCurso; }

SeguidorLecturas::Entrada::~Entrada()
{
    --seguidor.enCurso;
    // Woken after the decrement, so that a waiting Detener checks the count again and finds it
    // lowered.
    ostrel::platform::WakeWindowCallServer();
}

SeguidorLecturas::~SeguidorLecturas() { Detener(); }

bool SeguidorLecturas::Publicar(double distancia, double horizontal, double vertical)
{
    {
        std::lock_guard bloqueo(cerrojo);
        ultima[0] = distancia;
        ultima[1] = horizontal;
        ultima[2] = vertical;
        hayUltima = true;
    }
    // The first call finds 0 and returns true; further calls find 1 and return false until Tomar
    // clears it.
    return enCola.exchange(1) == 0;
}

bool SeguidorLecturas::Tomar(double lectura[3])
{
    std::lock_guard bloqueo(cerrojo);
    for (int i = 0; i < 3; ++i)
        lectura[i] = ultima[i];
    enCola = 0;
    return std::exchange(hayUltima, false);
}

void SeguidorLecturas::Reanudar()
{
    {
        std::lock_guard bloqueo(cerrojo);
        hayUltima = false;
    }
    enCola = 0;
    parada = 0;
}

void SeguidorLecturas::Detener()
{
    parada = 1;
    *vivo = 0;
    ostrel::platform::ServeWindowCallsUntil([this] { return enCurso.load() == 0; });
}
