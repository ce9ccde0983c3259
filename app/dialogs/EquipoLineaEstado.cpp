#include "app/dialogs/EquipoLineaEstado.h"

#include <atomic>

namespace {

int Nada() { return 0; }
int NadaConEntero(int) { return 0; }
int SinLecturaCompleta(const AjustesLectura&, double*, double*, double*, int, int) { return 0; }
int SinLecturaAngular(double*, double*) { return 0; }
int SinLecturaTracking(double*, double*, double*) { return 0; }
int SinBateria(int*) { return 0; }

constexpr EquipoLineaEstado SinEquipo = {
    Nada, Nada, Nada, Nada, Nada, Nada, Nada, Nada, NadaConEntero, NadaConEntero, Nada, Nada,
    SinLecturaCompleta, SinLecturaAngular, SinLecturaTracking, Nada, Nada, SinBateria,
};

std::atomic<const EquipoLineaEstado*> Instalado{&SinEquipo};

} // namespace

void InstalarEquipoLineaEstado(const EquipoLineaEstado* equipo)
{
    Instalado = equipo != nullptr ? equipo : &SinEquipo;
}

const EquipoLineaEstado& EquipoDeLineaEstado() { return *Instalado.load(); }
