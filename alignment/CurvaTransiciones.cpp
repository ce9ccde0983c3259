/*
 * Joins two straights at their corner, either with clothoid, arc and clothoid or with two
 * clothoids alone. Both builders reduce the straights to a corner (vertex, interior angle, outward
 * azimuths), shape the curves from the radius, and place each clothoid on its straight at a
 * computed distance from the vertex. Which way a clothoid turns is settled afterwards by looking
 * at where its curved end lands, and the straights are trimmed last. Azimuths are in gon, while
 * the interior angle and the clothoid turns are in radians, hence the conversions.
 */
#include "alignment/CurvaTransiciones.h"

#include <cmath>
#include <initializer_list>

#include "alignment/AjustesEje.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"

namespace {

// Gives the same catalogue text to each output and returns 0, so a builder can leave with a single
// return statement.
int Fallar(int numero, std::initializer_list<ElementoTrazado*> salidas)
{
    const char* texto = LeeMensaje(0, 9, numero);
    for (ElementoTrazado* e : salidas)
        e->AsignarMensajeError(texto);
    return 0;
}

Punto3D PolarRadianes(const Punto3D& p, double distancia, double anguloRadianes)
{
    // Azimuths run clockwise from the Y axis, so the sine goes with x and the cosine with y: 10
    // units at PI/2 move the point to x + 10.
    return Punto3D{p.x + distancia * std::sin(anguloRadianes), p.y + distancia * std::cos(anguloRadianes), 0.0};
}

// The corner of the two straights and the direction (gon) from it along each.
struct Esquina {
    Punto3D vertice;
    double angulo = 0.0;  // interior angle, radians
    Punto3D medio1, medio2;
    double azimut1 = 0.0, azimut2 = 0.0;
};

int PrepararEsquina(EtRecta* recta1, EtRecta* recta2, int cortarEnVertice, Esquina* e)
{
    if (!AnguloEntreRectas(recta1, recta2, &e->vertice, &e->angulo))
        return 0;
    // The cut comes before the midpoints are taken, because the midpoints decide which way along
    // each straight the azimuths leave the vertex.
    if (cortarEnVertice) {
        recta1->SustituirExtremoMasCercano(e->vertice, e->vertice);
        recta2->SustituirExtremoMasCercano(e->vertice, e->vertice);
    }
    recta1->PuntoMedio(&e->medio1);
    recta2->PuntoMedio(&e->medio2);
    e->azimut1 = recta1->AzimutMasProximo(CalcularAzimut(&e->vertice, &e->medio1));
    e->azimut2 = recta2->AzimutMasProximo(CalcularAzimut(&e->vertice, &e->medio2));
    return 1;
}

void Colocar(EtClotoide* k, const Punto3D& p, double azimutDesdeVertice)
{
    k->FijarPuntoInicial(p);
    // The azimuth received points away from the corner, but the clothoid starts at the tangent
    // point heading for it, hence the half turn: 350 becomes 550, normalised to 150.
    k->FijarAzimut(NormalizarAngulo(azimutDesdeVertice + 200.0));
    k->MarcarValido();
}

// The clothoid turned the other way, its placing kept.
void Voltear(EtClotoide* k)
{
    k->AsignarRadioFinal(-k->ObtenerRadioFinal());
    k->MarcarValido();
}

} // namespace

int CrearCurvaConTransiciones(EtRecta* recta1, EtRecta* recta2, double radio, double parametro1, double parametro2,
                              int estricto, int cortarEnVertice, EtClotoide* clotoide1, EtCurva* arco,
                              EtClotoide* clotoide2)
{
    const auto salidas = {static_cast<ElementoTrazado*>(clotoide1), static_cast<ElementoTrazado*>(arco),
                          static_cast<ElementoTrazado*>(clotoide2)};
    if (radio == 0.0)
        return Fallar(MENSAJE_RADIO_NULO, salidas);
    // A single zero parameter is let through; the group is refused only when both are zero.
    if (parametro1 == 0.0 && parametro2 == 0.0)
        return Fallar(MENSAJE_PARAMETROS_NULOS, salidas);
    Esquina e;
    if (!PrepararEsquina(recta1, recta2, cortarEnVertice, &e))
        return Fallar(MENSAJE_RECTAS_NO_SE_CORTAN, salidas);

    *arco = EtCurva(radio);
    // The arc is assigned first because both clothoids are defined against it.
    clotoide1->DefinirHaciaCurva(parametro1, arco);
    clotoide2->DefinirHaciaCurvaInversa(arco, parametro2);
    // The two transitions together may not turn more than the corner: the
    // arc between them would run backwards.
    const double giro1 = clotoide1->AnguloTangente(clotoide1->ObtenerLongitud());
    const double giro2 = clotoide2->AnguloTangente(clotoide2->ObtenerLongitud());
    if (giro1 + giro2 > PI - e.angulo)
        return Fallar(MENSAJE_CLOTOIDES_SOLAPADAS, salidas);

    const double xm1 = clotoide1->AbscisaCentro(), xm2 = clotoide2->AbscisaCentro();
    const double dr1 = clotoide1->Retranqueo(), dr2 = clotoide2->Retranqueo();
    const double av = e.angulo;
    // Distance from the vertex to the foot of the circle's centre on this straight, plus the
    // clothoid's own abscissa of the centre. At a right angle the tangent term vanishes: with
    // radio 100, dr2 2 and xm1 30, t1 is 30 + 102 = 132.
    const double t1 = xm1 + (radio + dr1) / std::tan(av) + (radio + dr2) / std::sin(av);
    const double t2 = xm2 + (radio + dr1) / std::sin(av) + (radio + dr2) / std::tan(av);
    const Punto3D p1 = PolarRadianes(e.vertice, t1, e.azimut1 * GON_A_RADIANES);
    const Punto3D p2 = PolarRadianes(e.vertice, t2, e.azimut2 * GON_A_RADIANES);
    Colocar(clotoide1, p1, e.azimut1);
    Colocar(clotoide2, p2, e.azimut2);

    // The centre lies on the inner side of both straights, at the radius plus that clothoid's
    // shift, so it is where the two parallels cross.
    const double d1 = recta1->LadoDePunto(e.medio2) * (dr1 + radio);
    const double d2 = recta2->LadoDePunto(e.medio1) * (dr2 + radio);
    const EtRecta paralela1(*recta1, d1), paralela2(*recta2, d2);
    Punto3D centro;
    if (!IntersectarRectasInfinitas(&paralela1, &paralela2, &centro))
        return Fallar(MENSAJE_RECTAS_NO_SE_CORTAN, salidas);

    Punto3D e1, e2;
    clotoide1->CalcularPuntoFinal(&e1);
    // A clothoid turning inwards ends nearer to the parallel through the centre than its straight
    // is. With the parallel 101 away and an end offset of 4, the distance is 97 when right and 105
    // when turned outwards, which triggers the flip.
    if (paralela1.DistanciaAPunto(e1) > std::fabs(d1)) {
        Voltear(clotoide1);
        clotoide1->CalcularPuntoFinal(&e1);
    }
    clotoide2->CalcularPuntoFinal(&e2);
    if (paralela2.DistanciaAPunto(e2) > std::fabs(d2)) {
        Voltear(clotoide2);
        clotoide2->CalcularPuntoFinal(&e2);
    }
    arco->FijarPorCentroYExtremos(centro, radio, e1, e2);

    const int sobre1 = recta1->LocalizarPunto(p1, ToleranciaDistanciaEje(), nullptr);
    const int sobre2 = recta2->LocalizarPunto(p2, ToleranciaDistanciaEje(), nullptr);
    // Both tangent points are checked before either straight is trimmed, so a strict refusal here
    // trims neither.
    if (estricto && (!sobre1 || !sobre2))
        return Fallar(MENSAJE_TANGENTE_FUERA, salidas);
    if (sobre1)
        recta1->RecortarEnPunto(p1, NormalizarAngulo(e.azimut1 + 200.0));
    if (sobre2)
        recta2->RecortarEnPunto(p2, NormalizarAngulo(e.azimut2 + 200.0));
    arco->OrientarDesdePunto(e1);
    // Until now this clothoid ran from the tangent point to the arc, as the end point calculation
    // needs; reversing it last makes the group run one way.
    clotoide2->InvertirSentido();
    return 1;
}

int CrearClotoidesEntreRectas(EtRecta* recta1, EtRecta* recta2, double radio, int estricto, int cortarEnVertice,
                              EtClotoide* clotoide1, EtClotoide* clotoide2)
{
    const auto salidas = {static_cast<ElementoTrazado*>(clotoide1), static_cast<ElementoTrazado*>(clotoide2)};
    if (radio == 0.0)
        return Fallar(MENSAJE_RADIO_NULO, salidas);
    Esquina e;
    if (!PrepararEsquina(recta1, recta2, cortarEnVertice, &e))
        return Fallar(MENSAJE_RECTAS_NO_SE_CORTAN, salidas);

    // Each clothoid turns through half the deflection.
    const double tau = PI / 2.0 - e.angulo / 2.0;
    // From A² = R·L and tau = L / 2R. A right-angled corner gives tau = PI/4, so a radius of 100
    // needs a parameter of about 125.3 and a length of about 157.1.
    const double parametro = radio * std::sqrt(2.0 * tau);
    // Both clothoids run towards the corner, so they bend to opposite hands and take radii of
    // opposite sign.
    const int g = recta1->LadoDePunto(e.medio2);
    *clotoide1 = EtClotoide(g * radio, parametro);
    *clotoide2 = EtClotoide(-g * radio, parametro);
    const double t = clotoide1->AbscisaCentro() + (radio + clotoide1->Retranqueo()) * std::tan(tau);
    const Punto3D p1 = PolarRadianes(e.vertice, t, e.azimut1 * GON_A_RADIANES);
    const Punto3D p2 = PolarRadianes(e.vertice, t, e.azimut2 * GON_A_RADIANES);
    Colocar(clotoide1, p1, e.azimut1);
    Colocar(clotoide2, p2, e.azimut2);

    // Keep the pair whose curved ends meet better; on a tie, as built.
    double separacion[2];
    // The first pass measures the pair as built and the second the pair flipped. Two flips cancel
    // out, so the loop ends with the clothoids as they were built.
    for (double& s : separacion) {
        Punto3D f1, f2;
        clotoide1->CalcularPuntoFinal(&f1);
        clotoide2->CalcularPuntoFinal(&f2);
        s = DistanciaPlana(&f1, &f2);
        Voltear(clotoide1);
        Voltear(clotoide2);
    }
    if (separacion[0] > separacion[1]) {
        Voltear(clotoide1);
        Voltear(clotoide2);
    }

    const Punto3D a1 = recta1->ObtenerPuntoA(), b1 = recta1->ObtenerPuntoB();
    if (EstaEnSegmento(&a1, &b1, &p1))
        recta1->RecortarEnPunto(p1, NormalizarAngulo(e.azimut1 + 200.0));
    else if (estricto)
        return Fallar(MENSAJE_PRIMERA_TANGENTE_FUERA, salidas);
    const Punto3D a2 = recta2->ObtenerPuntoA(), b2 = recta2->ObtenerPuntoB();
    if (EstaEnSegmento(&a2, &b2, &p2))
        recta2->RecortarEnPunto(p2, NormalizarAngulo(e.azimut2 + 200.0));
    else if (estricto)
        return Fallar(MENSAJE_SEGUNDA_TANGENTE_FUERA, salidas);
    return 1;
}
