/*
 * Sorts each poll cycle into reading, nothing or rod lost, and keeps readings from being worked
 * out inside one another.
 */
#include "stakeout/LecturaCiclo.h"

#include "geometria/Angulos.h"

namespace {
constexpr double DISTANCIA_MINIMA_CICLO = 0.1;
}

int EsLecturaDeCiclo(double distancia, double horizontal, double vertical)
{
    return distancia > DISTANCIA_MINIMA_CICLO && horizontal >= 0.0 && horizontal < GON_CIRCULO && vertical > 0.0 &&
           vertical < GON_CIRCULO;
}

CicloLectura RecepcionLecturas::Ciclo(double distancia, double horizontal, double vertical)
{
    if (EsLecturaDeCiclo(distancia, horizontal, vertical)) {
        sinLectura = 0;
        return CICLO_CON_LECTURA;
    }
    // Counting stops at the limit, so the counter cannot overflow and further empty cycles keep
    // reporting the rod lost until a reading resets it.
    if (sinLectura.load() < CICLOS_SIN_LECTURA)
        ++sinLectura;
    return sinLectura.load() < CICLOS_SIN_LECTURA ? CICLO_SIN_NADA : CICLO_JALON_PERDIDO;
}

void RecepcionLecturas::Procesar(const std::function<void()>& trabajo)
{
    if (procesando)
        return;
    procesando = 1;
    trabajo();
    procesando = 0;
}
