// The constructions that make an arc fit its neighbours: between two
// straights by a radius or a value that gives it, through a point, tangent
// to three straights, to a straight and an arc, or to two arcs. This arc is
// overwritten; straights are trimmed or extended to the tangent points and
// neighbouring arcs cut there. Where several candidates fit, the choice is
// fixed below so that the same data always give the same arc.
#include <cmath>

#include "alignment/AjustesEje.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "alignment/GeometriaTrazado.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"
#include "road/Rasante.h"

namespace {

// Failure messages of the fits, catalogue 0, group 9.
enum MensajeEncaje {
    SIN_ARCO_ENTRE_CURVAS = 48,
    PUNTOS_ALINEADOS = 49,
    RECTAS_PARALELAS = 50,
    TANGENTE_FUERA_DE_RECTA = 51,
    SIN_ARCO_DESARROLLO = 52,
    SIN_ARCO_CUERDA = 53,
    SIN_ARCO_TANGENTE = 54,
    SIN_ARCO_FLECHA = 55,
    PUNTO_EN_RECTA = 56,
    SIN_RADIO_POR_PUNTO = 57,
    PUNTOS_A_DISTINTO_LADO = 58,
    PUNTO_FUERA_DE_RECTA = 59,
    SIN_TANGENTE_EN_ARCO = 60,
    SIN_ARCO_RECTA_CURVA = 61,
    SIN_CANDIDATO_ENTRE_CURVAS = 62,
    TRES_RECTAS_PARALELAS = 63,
    FALLO_PRIMERAS_RECTAS = 64,
};

// The point where a circle of `radio` centred at o touches the circle of
// arc c: of the two points of c's circle on the line of both centres, the
// one at `radio` from o.
Punto3D PuntoDeContacto(const EtCurva& c, const Punto3D& o, double radio)
{
    const Punto3D& centro = c.ObtenerCentro();
    const double az = CalcularAzimut(&centro, &o) * GON_A_RADIANES;
    Punto3D cerca, lejos;
    PuntoSegunAzimut(&centro, c.RadioAbsoluto(), az, &cerca);
    PuntoSegunAzimut(&centro, c.RadioAbsoluto(), az + PI, &lejos);
    return std::fabs(DistanciaPlana(&cerca, &o) - radio) <= std::fabs(DistanciaPlana(&lejos, &o) - radio) ? cerca
                                                                                                          : lejos;
}

// An arc travelled towards its end at p: cut to the part before p.
void DejarTerminandoEn(ElementoTrazado* e, const Punto3D& p)
{
    e->OrientarDesdePunto(p);
    e->InvertirSentido();
}

// The end of an arc nearer to p, at either of its angles.
bool InicioMasCercano(const EtCurva& c, const Punto3D& p)
{
    Punto3D inicio, fin;
    inicio = c.ObtenerPuntoInicial();
    c.PuntoFinal(&fin);
    return DistanciaPlana(&inicio, &p) <= DistanciaPlana(&fin, &p);
}

} // namespace

int EtCurva::EncajarEntreRectas(EtRecta* r1, EtRecta* r2, double radio, int exigirTangencia, int unirRectas)
{
    Valido = 0;
    // 1. The vertex.
    Punto3D v;
    if (!IntersectarRectasInfinitas(r1, r2, &v))
        return Fallar(RECTAS_PARALELAS);
    // 2. Both straights brought to meet at the vertex.
    if (unirRectas) {
        r1->SustituirExtremoMasCercano(v, v);
        r2->SustituirExtremoMasCercano(v, v);
    }
    // 3. The centre, at radio from both lines inside their corner.
    const Punto3D lejos1 = DistanciaPlana(&r1->ObtenerPuntoA(), &v) >= DistanciaPlana(&r1->ObtenerPuntoB(), &v)
                               ? r1->ObtenerPuntoA()
                               : r1->ObtenerPuntoB();
    const Punto3D lejos2 = DistanciaPlana(&r2->ObtenerPuntoA(), &v) >= DistanciaPlana(&r2->ObtenerPuntoB(), &v)
                               ? r2->ObtenerPuntoA()
                               : r2->ObtenerPuntoB();
    const int s1 = r1->LadoDePunto(lejos2);
    const int s2 = r2->LadoDePunto(lejos1);
    Punto3D a1, b1, a2, b2, centro;
    DesplazarSegmento(r1->ObtenerPuntoA(), r1->ObtenerPuntoB(), s1 * radio, &a1, &b1);
    DesplazarSegmento(r2->ObtenerPuntoA(), r2->ObtenerPuntoB(), s2 * radio, &a2, &b2);
    if (!IntersectarLineas(a1, b1, a2, b2, &centro))
        return Fallar(RECTAS_PARALELAS);
    // 4. The tangent points.
    Punto3D t1, t2;
    ProyectarPuntoSobreRecta(&r1->ObtenerPuntoA(), &r1->ObtenerPuntoB(), &centro, &t1);
    ProyectarPuntoSobreRecta(&r2->ObtenerPuntoA(), &r2->ObtenerPuntoB(), &centro, &t2);
    // 5. Are they on their straights?
    const int e1 = r1->LocalizarPunto(t1, ToleranciaDistanciaEje(), nullptr);
    const int e2 = r2->LocalizarPunto(t2, ToleranciaDistanciaEje(), nullptr);
    if (exigirTangencia && (!e1 || !e2))
        return Fallar(TANGENTE_FUERA_DE_RECTA);
    // 6. Counter-clockwise the shorter way between the tangent points.
    const double ang1 = AnguloCartesiano(centro, t1);
    const double ang2 = AnguloCartesiano(centro, t2);
    if (NormalizarRadianes(ang2 - ang1) < PI)
        FijarGeometria(centro, radio, ang1, ang2);
    else
        FijarGeometria(centro, radio, ang2, ang1);
    // 7. r1 ends at T1, r2 starts at T2.
    if (e1) {
        r1->SustituirExtremoPorDireccion(v, t1);
        DejarTerminandoEn(r1, t1);
    }
    if (e2) {
        r2->SustituirExtremoPorDireccion(v, t2);
        r2->OrientarDesdePunto(t2);
    }
    return 1;
}

namespace {

// Vertex and deflection of the arc between two straights; 0 when parallel.
int DeflexionEntreRectas(const EtRecta* r1, const EtRecta* r2, double* deflexion)
{
    Punto3D v;
    double interior;
    if (!AnguloEntreRectas(r1, r2, &v, &interior))
        return 0;
    *deflexion = NormalizarRadianes(PI - interior);
    return 1;
}

} // namespace

// The four fits by a value: the radius from the value and the deflection,
// then the fit by radius.
int EtCurva::EncajarConValor(EtRecta* r1, EtRecta* r2, double valor, double (*radioDe)(double valor, double deflexion),
                             int mensaje, int exigirTangencia, int unirRectas)
{
    Valido = 0;
    double deflexion;
    if (!DeflexionEntreRectas(r1, r2, &deflexion))
        return Fallar(RECTAS_PARALELAS);
    if (!EncajarEntreRectas(r1, r2, std::fabs(radioDe(valor, deflexion)), exigirTangencia, unirRectas))
        return Fallar(mensaje);
    return 1;
}

int EtCurva::EncajarPorDesarrollo(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas)
{
    return EncajarConValor(r1, r2, valor, [](double l, double d) { return l / d; }, SIN_ARCO_DESARROLLO,
                           exigirTangencia, unirRectas);
}

int EtCurva::EncajarPorCuerda(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas)
{
    return EncajarConValor(r1, r2, valor, [](double c, double d) { return c / std::sin(d / 2.0) / 2.0; },
                           SIN_ARCO_CUERDA, exigirTangencia, unirRectas);
}

int EtCurva::EncajarPorTangente(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas)
{
    return EncajarConValor(r1, r2, valor, [](double t, double d) { return t / std::tan(d / 2.0); },
                           SIN_ARCO_TANGENTE, exigirTangencia, unirRectas);
}

int EtCurva::EncajarPorFlecha(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas)
{
    return EncajarConValor(r1, r2, valor, [](double m, double d) { return m / (1.0 - std::cos(d / 2.0)); },
                           SIN_ARCO_FLECHA, exigirTangencia, unirRectas);
}

int EtCurva::EncajarPorPunto(EtRecta* r1, EtRecta* r2, const Punto3D& p, int exigirTangencia, int unirRectas)
{
    Valido = 0;
    // 1. A point on either line gives no arc through it.
    if (r1->EstaEnRecta(p) || r2->EstaEnRecta(p))
        return Fallar(PUNTO_EN_RECTA);
    // 2. Vertex and interior angle.
    Punto3D v;
    double omega;
    if (!AnguloEntreRectas(r1, r2, &v, &omega))
        return Fallar(RECTAS_PARALELAS);
    const double d = DistanciaPlana(&v, &p);
    // 3. Angle between V p and the bisector, and the deflection.
    const EtRecta haciaPunto(v, p);
    Punto3D otro;
    double omegaPunto;
    AnguloEntreRectas(r1, &haciaPunto, &otro, &omegaPunto);
    const double delta = std::fabs(omegaPunto - omega / 2.0);
    const double deflexion = NormalizarRadianes(PI - omega);
    // 4. The radius from the distance of p to the centre on the bisector.
    const double c = std::cos(deflexion / 2.0);
    double x1, x2;
    if (!ResolverSegundoGrado(1.0 / (c * c) - 1.0, 2.0 * d * std::cos(delta) / c, d * d, &x1, &x2))
        return Fallar(SIN_RADIO_POR_PUNTO);
    // 5. The larger arc.
    if (!EncajarEntreRectas(r1, r2, MayorDe(std::fabs(x1), std::fabs(x2)), exigirTangencia, unirRectas))
        return Fallar(SIN_RADIO_POR_PUNTO);
    // 6.
    return LocalizarPunto(p, TOLERANCIA_COMPARACION, nullptr);
}

int EtCurva::EncajarEntreTresRectas(EtRecta* r1, EtRecta* r2, EtRecta* r3, int exigirTangencia, int unirRectas)
{
    Valido = 0;
    Punto3D v1, v2;
    double omega1, omega2;
    if (!AnguloEntreRectas(r1, r2, &v1, &omega1) || !AnguloEntreRectas(r2, r3, &v2, &omega2))
        return Fallar(TRES_RECTAS_PARALELAS);
    const double b = DistanciaPlana(&v1, &v2);
    const double radio = b / (1.0 / std::tan(omega1 / 2.0) + 1.0 / std::tan(omega2 / 2.0));
    if (!EncajarEntreRectas(r1, r2, radio, exigirTangencia, unirRectas))
        return Fallar(FALLO_PRIMERAS_RECTAS);
    Punto3D t2, t3;
    ProyectarPuntoSobreRecta(&r2->ObtenerPuntoA(), &r2->ObtenerPuntoB(), &Centro, &t2);
    ProyectarPuntoSobreRecta(&r3->ObtenerPuntoA(), &r3->ObtenerPuntoB(), &Centro, &t3);
    AjustarExtremoMasCercano(t2, t3);
    r3->SustituirExtremoPorDireccion(v2, t3);
    return 1;
}

// The arc's start, length and azimuth follow the moved end, so that the arc
// never reports the geometry it had before.
void EtCurva::AjustarExtremoMasCercano(const Punto3D& p, const Punto3D& q)
{
    const double angulo = AnguloDesdeCentro(q);
    if (InicioMasCercano(*this, p))
        FijarGeometria(Centro, Radio, angulo, AnguloFinal);
    else
        FijarGeometria(Centro, Radio, AnguloInicial, angulo);
}

int EtCurva::ArcoTangenteEnPunto(const Punto3D& p1, const Punto3D& p2, double azimut)
{
    Punto3D normal, medio, bisectriz, centro;
    PuntoSegunAzimut(&p1, 1000.0, (azimut + 100.0) * GON_A_RADIANES, &normal);
    ObtenerPuntoMedio(&p1, &p2, &medio);
    PuntoSegunAzimut(&medio, 1000.0, (CalcularAzimut(&p1, &p2) + 100.0) * GON_A_RADIANES, &bisectriz);
    if (!IntersectarLineas(p1, normal, medio, bisectriz, &centro))
        return 0;
    const double radio = (DistanciaPlana(&centro, &p1) + DistanciaPlana(&centro, &p2)) / 2.0;
    return FijarPorCentroYExtremos(centro, radio, p1, p2);
}

// Of the two tangent points at +-t from the vertex, the one nearer to the
// foot on the straight of the middle of p1 p2: the circle that lies over the
// two points.
int EtCurva::EncajarTangenteRectaPorDosPuntos(EtRecta* recta, const Punto3D& p1, const Punto3D& p2,
                                              int exigirTangencia, int modo)
{
    Valido = 0;
    if (recta->EstaEnRecta(p1) || recta->EstaEnRecta(p2))
        return Fallar(PUNTO_EN_RECTA);
    if (recta->LadoDePunto(p1) != recta->LadoDePunto(p2))
        return Fallar(PUNTOS_A_DISTINTO_LADO);
    const EtRecta cuerda(p1, p2);
    Punto3D v;
    double interior;
    if (!AnguloEntreRectas(recta, &cuerda, &v, &interior))
        return Fallar(RECTAS_PARALELAS);
    const double t = std::sqrt(DistanciaPlana(&v, &p1) * DistanciaPlana(&v, &p2));
    Punto3D medio, pieMedio, candidatos[2];
    ObtenerPuntoMedio(&p1, &p2, &medio);
    ProyectarPuntoSobreRecta(&recta->ObtenerPuntoA(), &recta->ObtenerPuntoB(), &medio, &pieMedio);
    const double az = recta->ObtenerAzimut() * GON_A_RADIANES;
    PuntoSegunAzimut(&v, t, az, &candidatos[0]);
    PuntoSegunAzimut(&v, -t, az, &candidatos[1]);
    const Punto3D tangente = DistanciaPlana(&candidatos[0], &pieMedio) <= DistanciaPlana(&candidatos[1], &pieMedio)
                                 ? candidatos[0]
                                 : candidatos[1];
    int resultado;
    if (modo == 0)
        resultado = ArcoPorTresPuntos(p1, tangente, p2);
    else if (modo == 1)
        resultado = ArcoPorTresPuntos(tangente, p1, p2);
    else
        return 0;
    if (modo != 0 && !recta->LocalizarPunto(tangente, ToleranciaDistanciaEje(), nullptr)) {
        if (exigirTangencia)
            return Fallar(PUNTO_FUERA_DE_RECTA);
        return resultado;
    }
    if (modo != 0) {
        OrientarDesdePunto(tangente);
        recta->RecortarEnPunto(tangente, AzimutADistancia(0.0));
    }
    return resultado;
}

// Of the candidates that fit, the one with the shortest chord between its
// tangent points (the earlier one built on a tie). The arc runs from the
// straight towards the arc.
int EtCurva::EncajarRectaCurva(EtRecta* recta, EtCurva* curva, double radio, int exigir)
{
    Valido = 0;
    const double tolerancia = ToleranciaDistanciaEje();
    const Punto3D& cc = curva->ObtenerCentro();
    bool hay = false;
    EtCurva mejor;
    Punto3D mejorT1, mejorT2;
    double mejorCuerda = 0.0;
    for (int s = -1; s <= 1; s += 2) {
        const EtRecta paralela(*recta, s * radio);
        Punto3D f;
        paralela.PiePerpendicular(cc, &f);
        for (int k = -1; k <= 1; k += 2) {
            const double rk = radio - k * curva->RadioAbsoluto();
            if (rk == 0.0)
                continue;
            const double d = DistanciaPlana(&cc, &f);
            const double gamma = MEDIO_PI - std::asin(d / std::fabs(rk));
            if (std::isnan(gamma))
                continue;
            // The direction from the arc's centre to the foot on the parallel.
            const double haciaPie = d > TOLERANCIA_COMPARACION
                                        ? CalcularAzimut(&cc, &f)
                                        : NormalizarAngulo(recta->ObtenerAzimut() + s * 100.0);
            for (int m = -1; m <= 1; m += 2) {
                Punto3D centro;
                PuntoSegunAzimut(&cc, std::fabs(rk), (haciaPie + m * gamma * RADIANES_A_GON) * GON_A_RADIANES,
                                 &centro);
                Punto3D t1;
                bool convergido = false;
                for (int i = 0; i < IteracionesEncajeEje() - 1; ++i) {
                    recta->PiePerpendicular(centro, &t1);
                    if (std::fabs(DistanciaPlana(&centro, &t1) - radio) <= tolerancia) {
                        convergido = true;
                        break;
                    }
                    paralela.PiePerpendicular(t1, &centro);
                }
                if (!convergido)
                    continue;
                recta->PiePerpendicular(centro, &t1);
                const Punto3D t2 = PuntoDeContacto(*curva, centro, radio);
                EtCurva candidato;
                candidato.FijarPorCentroYExtremos(centro, radio, t1, t2);
                Punto3D inicio = candidato.ObtenerPuntoInicial(), fin;
                candidato.PuntoFinal(&fin);
                double az;
                const bool enRecta = recta->LocalizarPunto(inicio, TOLERANCIA_COMPARACION, nullptr) ||
                                     recta->LocalizarPunto(fin, TOLERANCIA_COMPARACION, nullptr);
                const bool enCurva = curva->EnArcoConAzimut(inicio, &az) || curva->EnArcoConAzimut(fin, &az);
                if (!(candidato.ObtenerLongitud() > 0.0) || !exigir || !enRecta || !enCurva)
                    continue;
                const double cuerda = DistanciaPlana(&t1, &t2);
                if (!hay || cuerda < mejorCuerda) {
                    hay = true;
                    mejor = candidato;
                    mejorT1 = t1;
                    mejorT2 = t2;
                    mejorCuerda = cuerda;
                }
            }
        }
    }
    if (!hay)
        return Fallar(SIN_ARCO_RECTA_CURVA);
    FijarGeometria(mejor.Centro, mejor.Radio, mejor.AnguloInicial, mejor.AnguloFinal);
    OrientarDesdePunto(mejorT1);
    recta->RecortarEnPunto(mejorT1, Azimut);
    if (!curva->EsCircunferenciaCompleta())
        curva->RecortarPorAzimut(mejorT2, NormalizarAngulo(AzimutFinal() + 200.0));
    return 1;
}

int CandidatosEntreCurvas(EtCurva candidatos[NUM_CANDIDATOS_ENTRE_CURVAS], EtCurva*, EtCurva* c1, EtCurva* c2,
                          double radio)
{
    const Punto3D& centro1 = c1->ObtenerCentro();
    const Punto3D& centro2 = c2->ObtenerCentro();
    const double d = DistanciaPlana(&centro1, &centro2);
    const double direccion = CalcularAzimutRadianes(&centro1, &centro2);
    int validos = 0;
    int k = 0;
    for (int s1 = -1; s1 <= 1; s1 += 2) {
        for (int s2 = -1; s2 <= 1; s2 += 2) {
            const double r1 = std::fabs(s1 * c1->RadioAbsoluto() + radio);
            const double r2 = std::fabs(s2 * c2->RadioAbsoluto() + radio);
            const double alfa = std::acos((r1 * r1 + d * d - r2 * r2) / (2.0 * d * r1));
            for (int m = -1; m <= 1; m += 2, ++k) {
                candidatos[k] = EtCurva();
                if (std::isnan(alfa) || d == 0.0)
                    continue;
                Punto3D o;
                PuntoSegunAzimut(&centro1, r1, direccion + m * alfa, &o);
                candidatos[k].FijarPorCentroYExtremos(o, radio, PuntoDeContacto(*c1, o, radio),
                                                       PuntoDeContacto(*c2, o, radio));
                if (candidatos[k].ObtenerLongitud() > 0.0)
                    ++validos;
            }
        }
    }
    return validos;
}

// Of the candidates that qualify, the one whose ends lie nearest to the end
// of the first arc and the start of the second (sum of both distances), the
// earlier one built on a tie.
int EtCurva::EncajarEntreCurvas(EtCurva* c1, EtCurva* c2, double radio, int exigirSobreArcos, int grupo)
{
    Valido = 0;
    EtCurva candidatos[NUM_CANDIDATOS_ENTRE_CURVAS];
    if (CandidatosEntreCurvas(candidatos, this, c1, c2, radio) == 0)
        return Fallar(SIN_ARCO_ENTRE_CURVAS);
    Punto3D fin1, inicio2 = c2->ObtenerPuntoInicial();
    c1->PuntoFinal(&fin1);
    int elegido = -1;
    double mejor = 0.0;
    for (int k = 0; k < NUM_CANDIDATOS_ENTRE_CURVAS; ++k) {
        EtCurva& c = candidatos[k];
        if (!(c.Longitud > 0.0) || (grupo >= 0 && k / 2 != grupo))
            continue;
        Punto3D extremos[2] = {c.PuntoInicial};
        c.PuntoFinal(&extremos[1]);
        bool sobreArco[2] = {false, false};
        bool contacto[2] = {false, false};
        EtCurva* arcos[2] = {c1, c2};
        for (int j = 0; j < 2; ++j) {
            for (const Punto3D& e : extremos) {
                double az;
                sobreArco[j] = sobreArco[j] || arcos[j]->EnArcoConAzimut(e, &az);
                contacto[j] = contacto[j] || std::fabs(DistanciaPlana(&arcos[j]->Centro, &e) -
                                                       arcos[j]->RadioAbsoluto()) < TOLERANCIA_COMPARACION;
            }
        }
        const bool califica = exigirSobreArcos ? sobreArco[0] && sobreArco[1] : contacto[0] && contacto[1];
        if (!califica)
            continue;
        const double puntuacion = DistanciaPlana(&c.PuntoInicial, &fin1) + DistanciaPlana(&extremos[1], &inicio2);
        if (elegido < 0 || puntuacion < mejor) {
            elegido = k;
            mejor = puntuacion;
        }
    }
    if (elegido < 0)
        return Fallar(SIN_CANDIDATO_ENTRE_CURVAS);
    const EtCurva& c = candidatos[elegido];
    FijarGeometria(c.Centro, c.Radio, c.AnguloInicial, c.AnguloFinal);
    Punto3D inicio = PuntoInicial, fin;
    PuntoFinal(&fin);
    if (!c1->EsCircunferenciaCompleta()) {
        c1->RecortarSegunElemento(inicio, this);
        DejarTerminandoEn(c1, inicio);
    }
    if (!c2->EsCircunferenciaCompleta()) {
        c2->RecortarSegunElemento(fin, this);
        c2->OrientarDesdePunto(fin);
    }
    OrientarDesdePunto(inicio);
    return 1;
}

// Of the two radii, the one whose tangent point on the arc lies nearer to p.
int EtCurva::EncajarTangenteEnPunto(const EtRecta& tangente, EtCurva* curva, const Punto3D& p, Punto3D* contacto)
{
    const Punto3D& cc = curva->ObtenerCentro();
    Punto3D f;
    ProyectarPuntoSobreRecta(&tangente.ObtenerPuntoA(), &tangente.ObtenerPuntoB(), &cc, &f);
    const double d = DistanciaPlana(&cc, &p);
    const double h = DistanciaPlana(&cc, &f);  // d cos phi: the centre's distance from the tangent
    const double rc = curva->RadioAbsoluto();
    const double radios[2] = {(rc * rc - d * d) / (2.0 * (rc - h)), (d * d - rc * rc) / (2.0 * (h + rc))};
    const double haciaCentro = CalcularAzimut(&f, &cc) * GON_A_RADIANES;
    bool hay = false;
    Punto3D mejorCentro;
    double mejorRadio = 0.0;
    for (double rho : radios) {
        if (!std::isfinite(rho) || rho == 0.0)
            continue;
        Punto3D centro;
        PuntoSegunAzimut(&p, std::fabs(rho), haciaCentro, &centro);
        Punto3D cortes[2];
        const int n = curva->IntersectarLinea(centro, cc, cortes);
        for (int j = 0; j < n; ++j) {
            if (std::fabs(DistanciaPlana(&cortes[j], &centro) - std::fabs(rho)) >= TOLERANCIA_COMPARACION)
                continue;
            if (!hay || DistanciaPlana(&cortes[j], &p) < DistanciaPlana(contacto, &p)) {
                hay = true;
                *contacto = cortes[j];
                mejorCentro = centro;
                mejorRadio = std::fabs(rho);
            }
        }
    }
    if (!hay)
        return 0;
    double a0 = AnguloCartesiano(mejorCentro, p);
    double a1 = AnguloCartesiano(mejorCentro, *contacto);
    OrdenarAngulosArco(&a0, &a1);
    FijarGeometria(mejorCentro, mejorRadio, a0, a1);
    OrientarDesdePunto(p);
    return 1;
}

int EtCurva::EncajarRectaCurvaEnPunto(EtRecta* recta, EtCurva* curva, const Punto3D& p)
{
    Valido = 0;
    if (!recta->EstaEnRecta(p))
        return Fallar(PUNTO_FUERA_DE_RECTA);
    Punto3D contacto;
    if (!EncajarTangenteEnPunto(*recta, curva, p, &contacto))
        return Fallar(SIN_TANGENTE_EN_ARCO);
    recta->RecortarEnPunto(p, AzimutADistancia(0.0));
    if (!curva->EsCircunferenciaCompleta()) {
        curva->RecortarSegunElemento(contacto, this);
        OrientarDesdePunto(p);
    }
    return 1;
}

int EtCurva::EncajarCurvasEnPunto(EtCurva* c1, EtCurva* c2, const Punto3D& p)
{
    Valido = 0;
    double az;
    if (!c1->EnArcoConAzimut(p, &az)) {
        if (c2->EnArcoConAzimut(p, &az))
            return EncajarCurvasEnPunto(c2, c1, p);
        return Fallar(PUNTO_FUERA_DE_RECTA);
    }
    // The tangent of c1 at p stands for the straight.
    Punto3D delante;
    PuntoSegunAzimut(&p, 10.0, c1->AzimutEnPunto(p) * GON_A_RADIANES, &delante);
    const EtRecta tangente(p, delante);
    Punto3D contacto;
    if (!EncajarTangenteEnPunto(tangente, c2, p, &contacto))
        return Fallar(SIN_TANGENTE_EN_ARCO);
    if (!c2->EsCircunferenciaCompleta())
        c2->RecortarSegunElemento(contacto, this);
    if (!c1->EsCircunferenciaCompleta())
        c1->RecortarSegunElemento(p, this);
    OrientarDesdePunto(p);
    return 1;
}
