// The continuity check of a chain: azimuth jumps and gaps at its joints and
// the radius continuity of its elements with their neighbours.
#include <cmath>

#include "alignment/AjustesEje.h"
#include "alignment/Alineacion.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

// Anterior minus siguiente across north, gon.
double DiferenciaAzimut(double anterior, double siguiente)
{
    // The azimuths are in gon and the subtraction works in radians, hence the conversion both
    // ways. From 1 to 399 gon the difference is 2, not -398.
    return RestarAngulosRadianes(anterior * GON_A_RADIANES, siguiente * GON_A_RADIANES) * RADIANES_A_GON;
}

int SonRectas(const ElementoTrazado* a, const ElementoTrazado* b)
{
    return a->Tipo() == TIPO_RECTA && b->Tipo() == TIPO_RECTA ? 1 : 0;
}

// Plan distance from the end of a to the start of b, so a step in height alone is no gap.
double Hueco(const ElementoTrazado* a, const ElementoTrazado* b)
{
    const Punto3D fin = FinalDe(a);
    const Punto3D inicio = b->ObtenerPuntoInicial();
    return DistanciaPlana(&fin, &inicio);
}

} // namespace

// Runs in two passes, azimuths first and gaps second, and returns 1 only when both find nothing. A
// chain of no elements or one has no joints and passes.
int Alineacion::ComprobarContinuidad()
{
    const int n = NumElementos();
    const double tolAngular = ToleranciaAngularEje();
    Vector<errTan_t> tangencias(128);
    double pk = PkInicial();
    for (int k = 0; k + 1 < n; ++k) {
        // Added before the joint is judged, so that the continue below cannot lose a length: from
        // 1000 with lengths 50 and 30, the joints after them lie at 1050 and 1080.
        pk += E(k)->ObtenerLongitud();
        const double aF = E(k)->AzimutFinal();
        const double aI = E(k + 1)->ObtenerAzimut();
        // Two straights may meet at an angle; a jump counts only where at least one side is a
        // curve or clothoid.
        if (CoincidenAngulos(aF, aI, tolAngular) || SonRectas(E(k), E(k + 1)))
            continue;
        errTan_t e;
        e.pk = pk;
        e.azimutSiguiente = aI;
        e.azimutAnterior = aF;
        e.diferencia = DiferenciaAzimut(aF, aI);
        e.punto = E(k + 1)->ObtenerPuntoInicial();
        tangencias.Anadir(e);
    }
    // Any azimuth jump already settles the answer, and the gaps are then not measured.
    if (tangencias.NumElementos() > 0)
        return 0;
    const double tolDistancia = ToleranciaDistanciaEje();
    Vector<errDistancia_t> huecos(128);
    pk = PkInicial();
    for (int k = 0; k + 1 < n; ++k) {
        pk += E(k)->ObtenerLongitud();
        const double d = Hueco(E(k), E(k + 1));
        if (d > tolDistancia) {
            errDistancia_t e;
            e.pk = pk;
            e.distancia = d;
            e.punto = E(k + 1)->ObtenerPuntoInicial();
            huecos.Anadir(e);
        }
    }
    return huecos.NumElementos() > 0 ? 0 : 1;
}

// Leaves one value per joint, so entry k belongs to the joint between elements k and k + 1, and
// returns how many exceed the tolerance. Joints within it keep their small difference in the list.
int Alineacion::ErroresAzimut(Vector<double>* lista, double tolerancia)
{
    lista->Reiniciar();
    int errores = 0;
    for (int k = 0; k + 1 < NumElementos(); ++k) {
        const double aF = E(k)->AzimutFinal();
        const double aI = E(k + 1)->ObtenerAzimut();
        double e = std::fabs(DiferenciaAzimut(aF, aI));
        if (!CoincidenAngulos(aF, aI, tolerancia)) {
            // An angle between straights is listed as zero and not counted, which keeps the list
            // aligned with the joints.
            if (SonRectas(E(k), E(k + 1)))
                e = 0.0;
            else
                ++errores;
        }
        lista->Anadir(e);
    }
    return errores;
}

// Same layout as the azimuth list; a gap exactly equal to the tolerance is not an error.
int Alineacion::ErroresDistancia(Vector<double>* lista, double tolerancia)
{
    lista->Reiniciar();
    int errores = 0;
    for (int k = 0; k + 1 < NumElementos(); ++k) {
        const double d = Hueco(E(k), E(k + 1));
        if (tolerancia < d)
            ++errores;
        lista->Anadir(d);
    }
    return errores;
}

int Alineacion::ComprobarTangencia(int tolerar)
{
    Vector<double> lista(128);
    if (ErroresAzimut(&lista, ToleranciaAngularEje()) == 0)
        return 1;
    return tolerar ? 1 : 0;
}

int Alineacion::ComprobarDistancias(int completa)
{
    Vector<double> lista(128);
    if (ErroresDistancia(&lista, ToleranciaDistanciaEje()) == 0)
        return 1;
    if (completa)
        ComprobarContinuidad();
    return 0;
}

// An empty chain fails. The first element's own parameters can fail the check only when estricta
// is set.
int Alineacion::ComprobarParametros(int estricta)
{
    const int n = NumElementos();
    if (n == 0)
        return 0;
    char mensaje[256] = "";
    if (!E(0)->ComprobarParametros(mensaje) && estricta)
        return 0;
    if (n == 2) {
        // The one joint of a two-element chain, seen from both sides.
        return E(1)->VieneDe(E(0)) && E(0)->ContinuaEn(E(1)) ? 1 : 0;
    }
    // Testing just the inner elements covers every joint: with four elements, k = 1 and 2 reach
    // 0-1, 1-2 and 2-3. Two elements have no inner one, hence the case above, and a single element
    // passes.
    for (int k = 1; k + 1 < n; ++k) {
        if (!E(k)->VieneDe(E(k - 1)) || !E(k)->ContinuaEn(E(k + 1)))
            return 0;
    }
    return 1;
}
