/*
 * Finds the next or previous target of a point stake-out, looks up a target by name, and reads the
 * file the targets come from. Positions are indices into the list of points, and -1 stands for no
 * target. Interval mode is plain arithmetic on the index, while code mode scans the list for a
 * match.
 */
#include "stakeout/ObjetivosReplanteo.h"

#include "app/CuadrosMensaje.h"
#include "data/LineasFichero.h"

namespace {

// A point of the code: its code list as a whole equals the code, so a point
// coded "BORDE,EJE" belongs to neither code alone.
bool TieneCodigo(const PuntosCompactos& puntos, int i, const char* codigo)
{
    return CompararNombres(puntos.Codigo(i), codigo) == 0;
}

} // namespace

int IndiceObjetivoAnterior(int modo, int actual, int primero, int paso, const char* codigo,
                           const PuntosCompactos& puntos)
{
    // With primero 10 and paso 5, going back from 17 gives 12, and from 12 gives -1 because 7 lies
    // before the first.
    if (modo == OBJETIVO_INTERVALO)
        return actual - paso >= primero ? actual - paso : -1;
    if (modo != OBJETIVO_CODIGO)
        return -1;
    for (int i = actual - 1; i >= primero && i >= 0; --i) {
        // The size check lets `actual` lie beyond the end of the list: the scan counts down to
        // existing points before it reads one.
        if (i < puntos.NumElementos() && TieneCodigo(puntos, i, codigo))
            return i;
    }
    return -1;
}

int IndiceObjetivoSiguiente(int modo, int actual, int ultimo, int paso, const char* codigo,
                            const PuntosCompactos& puntos)
{
    if (modo == OBJETIVO_INTERVALO)
        return actual + paso <= ultimo ? actual + paso : -1;
    if (modo != OBJETIVO_CODIGO)
        return -1;
    for (int i = actual + 1; i <= ultimo && i < puntos.NumElementos(); ++i) {
        if (TieneCodigo(puntos, i, codigo))
            return i;
    }
    return -1;
}

int BuscarNombreObjetivo(const char* nombre, const PuntosCompactos& puntos)
{
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        if (CompararNombres(puntos.Nombre(i), nombre) == 0)
            return i;
    }
    return -1;
}

int LeerObjetivosReplanteo(PuntosCompactos& puntos, const char* ruta)
{
    LineasNoLeidas noLeidas;
    if (!LeerFicheroPuntos(puntos, ruta, noLeidas))
        return 0;
    // Skipped lines only cause a warning; the points that were read stand and the result is still
    // 1.
    if (noLeidas.Cuantas() > 0)
        MensajeAviso(TextoLineasNoLeidas(noLeidas, ruta, {270, 302, 303}));
    return 1;
}
