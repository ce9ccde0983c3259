#include "roadwork/TomaPerfiles.h"

#include <cmath>

BotonesPk_t BotonesPk(double pk, double intervalo, double primero, double ultimo)
{
    if (intervalo == 0.0)
        return {0, 0};
    if (pk - intervalo <= primero + MARGEN_PK)
        return {0, 1};
    if (pk + intervalo < ultimo - MARGEN_PK)
        return {1, 1};
    return {1, 0};
}

double PasoPk(double pk, double intervalo, double primero, double ultimo, int sentido)
{
    if (sentido > 0 && pk + intervalo <= ultimo + MARGEN_PK)
        return pk + intervalo;
    if (sentido < 0 && pk - intervalo >= primero - MARGEN_PK)
        return pk - intervalo;
    return pk;
}

int PuntoEnSeccion(double pkPunto, double pk, double tolerancia)
{
    return std::fabs(pkPunto - pk) <= tolerancia + MARGEN_PK ? 1 : 0;
}
