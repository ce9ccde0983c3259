#include "app/Unidades.h"

#include <cmath>
#include <cstring>

#include "geometria/Angulos.h"

int UnidadAngulos = 1;
int UnidadTaludes = 0;

namespace {
// Digits of a D.MMSS value split with floor on binary doubles: 45.3 is stored
// as 45.29999..., whose minutes would come out as 29 and the seconds as 99.99.
// The split floors with this margin, far below the second's last decimal.
constexpr double MARGEN_DIGITOS = 1e-9;

double Suelo(double x)
{
    return std::floor(x + MARGEN_DIGITOS);
}

// Slopes are floored to this magnitude so that the inverse notations stay finite.
constexpr double TALUD_MINIMO = 0.001;
} // namespace

double DmsAGon(double x)
{
    const double a = Suelo(x);
    const double b = Suelo((x - a) * 100.0);
    const double s = ((x - a) - b / 100.0) * 10000.0;
    return (a + b / 60.0 + s / 3600.0) / GON_A_GRADOS;
}

double GonADms(double g)
{
    const double d = g * GON_A_GRADOS;
    const double a = Suelo(d);
    const double b = Suelo((d - a) * 60.0);
    const double s = Suelo(((d - a) - b / 60.0) * 3600.0);
    return a + b / 100.0 + s / 10000.0;
}

double AnguloAGon(int unidad, double x)
{
    switch (unidad) {
    case 0:
        return DmsAGon(x);
    case 2:
        return x * RADIANES_A_GON;
    default:
        return x;
    }
}

double GonAAngulo(int unidad, double g)
{
    switch (unidad) {
    case 0:
        return GonADms(g);
    case 2:
        return g * GON_A_RADIANES;
    default:
        return g;
    }
}

double TaludAUnidad(int notacion, double r)
{
    if (std::fabs(r) < TALUD_MINIMO)
        r = TALUD_MINIMO;
    switch (notacion) {
    case 1:
        return 1.0 / r;
    case 2:
        return 100.0 / r;
    default:
        return r;
    }
}

double TaludDesdeUnidad(int notacion, double v)
{
    if (std::fabs(v) < TALUD_MINIMO)
        v = TALUD_MINIMO;
    switch (notacion) {
    case 1:
        return 1.0 / v;
    case 2:
        return 1.0 / (v / 100.0);
    default:
        return v;
    }
}

char* SufijoUnidadTalud(int notacion, char* destino)
{
    static const char* const sufijos[] = {" x/y", " y/x", " %"};
    if (notacion >= 0 && notacion <= 2)
        std::strcpy(destino, sufijos[notacion]);
    return destino;
}
