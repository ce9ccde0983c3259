// Curve groups with transitions re-fitted round a new radius where a closed
// form does not reach them: the group lies next to an arc (or at an end of
// the chain), so the elements beyond the transitions are lengthened or
// shortened step by step until the arc of the new radius touches both
// sides. Everything is worked out on clones; the chain's own elements change
// only when the iteration converges within the tolerances of section "Eje".
#include <cmath>
#include <memory>

#include "alignment/AjustesEje.h"
#include "alignment/Alineacion.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "alignment/GeometriaTrazado.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Angulos.h"
#include "geometria/Geometria.h"

namespace {

// A length at or below this is no length.
constexpr double LONGITUD_MINIMA = 0.0001;

// The point at `radio` from p along an azimuth in gon.
Punto3D Desde(const Punto3D& p, double radio, double azimut)
{
    Punto3D q;
    PuntoSegunAzimut(&p, radio, NormalizarAngulo(azimut) * GON_A_RADIANES, &q);
    return q;
}

// The clothoid placed where `e` ends, leaving in e's end direction.
void Seguir(EtClotoide* k, const ElementoTrazado* e)
{
    Punto3D p;
    e->PuntoFinal(&p);
    k->FijarInicio(p, e->AzimutFinal());
}

// A clothoid's end radius changed with its start, azimuth and parameter
// kept; 0 when a spiral of those radii cannot be (a change of sense along
// it, or an invalid spiral).
int RadioFinalEnClon(EtClotoide* k, double radio)
{
    const double otro = k->ObtenerRadioInicial();
    if (CalcularSigno(otro) != 0 && CalcularSigno(otro) == -CalcularSigno(radio))
        return 0;
    return k->AsignarRadioFinal(radio);
}

// The iteration of a group of two transitions and an arc of radius |radio|:
// k[0] runs from the element before towards the arc, k[1] (reversed) from
// the element after towards it; ext[j] is the element beyond k[j] (reversed
// on the far side), null when it cannot move. On convergence 1, with the two
// candidate centres; 0 otherwise.
int IterarGrupo(ElementoTrazado* ext[2], EtClotoide k[2], double radio, double limite, Punto3D centros[2])
{
    const double tolDistancia = ToleranciaDistanciaEje();
    const double tolAngular = ToleranciaAngularEje();
    const int pasos = IteracionesEncajeEje();
    const double r = std::fabs(radio);
    Punto3D p[2];
    double difDis[2] = {0.0, 0.0};
    int girosCoinciden[2] = {0, 0};
    auto medir = [&]() {
        for (int j = 0; j < 2; ++j) {
            k[j].PuntoFinal(&p[j]);
            centros[j] = Desde(p[j], r, k[j].AzimutFinal() + CalcularSigno(k[j].ObtenerRadioFinal()) * 100.0);
        }
        for (int j = 0; j < 2; ++j) {
            const int o = 1 - j;
            difDis[j] = DistanciaPlana(&centros[j], &p[o]) - r;
            const double esperado = k[o].AzimutFinal() + CalcularSigno(k[j].ObtenerRadioFinal()) * 100.0;
            girosCoinciden[j] = CoincidenAngulos(CalcularAzimut(&centros[j], &p[o]), esperado, tolAngular);
        }
    };
    auto longitud = [&](int j, double l) {
        ext[j]->FijarLongitud(l);
        Seguir(&k[j], ext[j]);
        medir();
    };
    medir();
    for (int paso = 0; paso < pasos; ++paso) {
        if (std::fabs(difDis[0]) < tolDistancia && std::fabs(difDis[1]) < tolDistancia && girosCoinciden[0] &&
            girosCoinciden[1])
            return 1;
        if (std::fabs(difDis[0]) > limite)
            return 0;
        int movido = 0;
        for (int j = 0; j < 2; ++j) {
            if (ext[j] == nullptr || difDis[j] == 0.0)
                continue;
            const double antes = ext[j]->ObtenerLongitud();
            const double error = std::fabs(difDis[j]);
            const double paso1 = difDis[j];
            int queda = 0;
            for (double nueva : {antes - paso1, antes + paso1}) {
                if (!(nueva > LONGITUD_MINIMA) || nueva == antes)
                    continue;
                longitud(j, nueva);
                if (std::fabs(difDis[j]) < error) {
                    queda = 1;
                    break;
                }
            }
            if (queda)
                movido = 1;
            else
                longitud(j, antes);
        }
        if (!movido)
            return 0;
    }
    return 0;
}

// The iteration of an arc of radius `radio` (record sign) after a transition:
// k leaves e0 towards the arc, s is the element after the arc reversed, so
// that it ends at the arc's end. On convergence 1 with the two candidate
// centres; 0 otherwise.
int IterarTrasClotoide(ElementoTrazado* e0, EtClotoide* k, ElementoTrazado* s, double radio, Punto3D centros[2])
{
    const double tolDistancia = ToleranciaDistanciaEje();
    const double tolAngular = ToleranciaAngularEje();
    const int pasos = IteracionesEncajeEje();
    const double r = std::fabs(radio);
    ElementoTrazado* lados[2] = {e0, s};
    for (int paso = 0; paso < pasos; ++paso) {
        Punto3D p[2];
        double direccion[2];
        k->PuntoFinal(&p[0]);
        direccion[0] = k->AzimutFinal() + CalcularSigno(k->ObtenerRadioFinal()) * 100.0;
        // Run backwards the arc turns against its sense: its centre lies on
        // that side of the reversed element after it, whichever way that
        // element itself turns.
        s->PuntoFinal(&p[1]);
        direccion[1] = s->AzimutFinal() + CalcularSigno(-radio) * 100.0;
        double difDis[2];
        int girosCoinciden[2];
        for (int j = 0; j < 2; ++j)
            centros[j] = Desde(p[j], r, direccion[j]);
        for (int j = 0; j < 2; ++j) {
            const int o = 1 - j;
            difDis[j] = DistanciaPlana(&centros[j], &p[o]) - r;
            girosCoinciden[j] = CoincidenAngulos(CalcularAzimut(&centros[j], &p[o]), direccion[o] + 200.0, tolAngular);
        }
        if (std::fabs(difDis[0]) < tolDistancia && std::fabs(difDis[1]) < tolDistancia && girosCoinciden[0] &&
            girosCoinciden[1])
            return 1;
        int movido = 0;
        for (int j = 0; j < 2; ++j) {
            const double antes = lados[j]->ObtenerLongitud();
            const double nueva = antes + difDis[j];
            if (!(nueva > LONGITUD_MINIMA) || nueva == antes)
                continue;
            lados[j]->FijarLongitud(nueva);
            movido = 1;
        }
        if (!movido)
            return 0;
        Seguir(k, e0);
    }
    return 0;
}

// The arc about the middle of the two candidate centres from p1 to p2.
EtCurva ArcoEntre(const Punto3D centros[2], double radio, const Punto3D& p1, const Punto3D& p2)
{
    Punto3D centro;
    ObtenerPuntoMedio(&centros[0], &centros[1], &centro);
    EtCurva arco;
    arco.FijarPorCentroYExtremos(centro, std::fabs(radio), p1, p2);
    return arco;
}

} // namespace

int Alineacion::EncajarCurvaConClotoides(int i, double radio, int estricto)
{
    const int n = NumElementos();
    if (i < 1 || i + 1 >= n || E(i)->Tipo() != TIPO_CURVA || E(i - 1)->Tipo() != TIPO_CLOTOIDE ||
        E(i + 1)->Tipo() != TIPO_CLOTOIDE)
        return 0;
    // A clothoid after the exit transition leaves no element there to
    // re-fit against.
    if (i + 2 < n && E(i + 2)->Tipo() == TIPO_CLOTOIDE)
        return 0;
    if (i >= 2 && i + 2 < n && E(i - 2)->Tipo() == TIPO_RECTA && E(i + 2)->Tipo() == TIPO_RECTA) {
        const auto* k1 = static_cast<const EtClotoide*>(E(i - 1));
        const auto* k2 = static_cast<const EtClotoide*>(E(i + 1));
        return RehacerGrupoEntreRectas(i - 2, radio, k1->ObtenerParametro(), k2->ObtenerParametro(), estricto);
    }
    return EncajarGrupoClotoides(i, radio, estricto);
}

int Alineacion::EncajarGrupoClotoides(int i, double radio, int)
{
    const int n = NumElementos();
    if (i < 1 || i + 1 >= n || E(i)->Tipo() != TIPO_CURVA || E(i - 1)->Tipo() != TIPO_CLOTOIDE ||
        E(i + 1)->Tipo() != TIPO_CLOTOIDE || std::fabs(radio) < LONGITUD_MINIMA)
        return 0;
    std::unique_ptr<ElementoTrazado> exteriores[2];
    if (i >= 2 && E(i - 2)->Tipo() != TIPO_CLOTOIDE)
        exteriores[0] = CopiaDe(E(i - 2));
    if (i + 2 < n && E(i + 2)->Tipo() != TIPO_CLOTOIDE) {
        exteriores[1] = CopiaDe(E(i + 2));
        exteriores[1]->InvertirSentido();
    }
    if (!exteriores[0] && !exteriores[1])
        return 0;
    EtClotoide k[2] = {EtClotoide(static_cast<const EtClotoide*>(E(i - 1))),
                       EtClotoide(static_cast<const EtClotoide*>(E(i + 1)))};
    k[1].InvertirSentido();
    const double limite = k[0].ObtenerLongitud() + E(i)->ObtenerLongitud() + k[1].ObtenerLongitud();
    if (!RadioFinalEnClon(&k[0], radio) || !RadioFinalEnClon(&k[1], -radio))
        return 0;
    // Each transition follows the element beyond it as that one changes.
    ElementoTrazado* ext[2] = {exteriores[0].get(), exteriores[1].get()};
    for (int j = 0; j < 2; ++j)
        if (ext[j] != nullptr)
            Seguir(&k[j], ext[j]);
    Punto3D centros[2];
    if (!IterarGrupo(ext, k, radio, limite, centros))
        return 0;
    Punto3D p0, p1;
    k[0].PuntoFinal(&p0);
    k[1].PuntoFinal(&p1);
    const EtCurva arco = ArcoEntre(centros, radio, p0, p1);
    k[1].InvertirSentido();
    if (ext[0] != nullptr)
        AsignarGeometria(E(i - 2), ext[0]);
    AsignarGeometria(E(i - 1), &k[0]);
    AsignarGeometria(E(i), &arco);
    AsignarGeometria(E(i + 1), &k[1]);
    if (ext[1] != nullptr) {
        ext[1]->InvertirSentido();
        AsignarGeometria(E(i + 2), ext[1]);
    }
    RecalcularPksDesde(ext[0] != nullptr ? i - 2 : i - 1);
    modificada = 1;
    return 1;
}

int Alineacion::EncajarCurvaTrasClotoide(int i, double radio, int estricto)
{
    const int n = NumElementos();
    if (i < 2 || i + 1 >= n || E(i)->Tipo() != TIPO_CURVA || E(i - 1)->Tipo() != TIPO_CLOTOIDE ||
        E(i - 2)->Tipo() == TIPO_CLOTOIDE || E(i + 1)->Tipo() == TIPO_CLOTOIDE || std::fabs(radio) < LONGITUD_MINIMA)
        return 0;
    // Between straights the group has a closed form: the transition kept,
    // none on the other side.
    if (E(i - 2)->Tipo() == TIPO_RECTA && E(i + 1)->Tipo() == TIPO_RECTA)
        return RehacerGrupoEntreRectas(i - 2, radio, static_cast<const EtClotoide*>(E(i - 1))->ObtenerParametro(),
                                       0.0, estricto);
    std::unique_ptr<ElementoTrazado> e0 = CopiaDe(E(i - 2));
    EtClotoide k(static_cast<const EtClotoide*>(E(i - 1)));
    if (!RadioFinalEnClon(&k, radio))
        return 0;
    Seguir(&k, e0.get());
    std::unique_ptr<ElementoTrazado> s = CopiaDe(E(i + 1));
    s->InvertirSentido();
    Punto3D centros[2];
    if (!IterarTrasClotoide(e0.get(), &k, s.get(), radio, centros))
        return 0;
    Punto3D p0, p1;
    k.PuntoFinal(&p0);
    s->PuntoFinal(&p1);
    const EtCurva arco = ArcoEntre(centros, radio, p0, p1);
    s->InvertirSentido();
    AsignarGeometria(E(i - 2), e0.get());
    AsignarGeometria(E(i - 1), &k);
    AsignarGeometria(E(i), &arco);
    AsignarGeometria(E(i + 1), s.get());
    RecalcularPksDesde(i - 2);
    modificada = 1;
    return 1;
}

int Alineacion::EncajarCurvaAntesDeClotoide(int i, double radio, int estricto)
{
    const int n = NumElementos();
    if (i < 1 || i + 2 >= n || E(i)->Tipo() != TIPO_CURVA || E(i + 1)->Tipo() != TIPO_CLOTOIDE ||
        E(i + 2)->Tipo() == TIPO_CLOTOIDE || E(i - 1)->Tipo() == TIPO_CLOTOIDE)
        return 0;
    // The same group run backwards: the transition now comes before the arc.
    Alineacion inversa;
    for (int k = i + 2; k >= i - 1; --k) {
        ElementoTrazado* e = E(k)->Clonar();
        e->InvertirSentido();
        inversa.Anadir(e);
    }
    if (!inversa.EncajarCurvaTrasClotoide(2, -radio, estricto))
        return 0;
    for (int k = 0; k < 4; ++k) {
        std::unique_ptr<ElementoTrazado> e = CopiaDe(inversa.E(3 - k));
        e->InvertirSentido();
        AsignarGeometria(E(i - 1 + k), e.get());
    }
    RecalcularPksDesde(i - 1);
    modificada = 1;
    return 1;
}
