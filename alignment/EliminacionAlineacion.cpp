// Taking an element out of a chain and repairing the chain round the gap:
// a straight between straights goes into the vertex of its neighbours, an
// arc between clothoids becomes a clothoid pair, a clothoid goes with its
// partner or its curve group is rebuilt with one transition less. Every
// repair is worked out on copies first; a refused one changes nothing. The
// elements taken out are deleted.
#include <cmath>
#include <memory>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"

namespace {

// Removes elements from an alignment and closes the gap they leave. EliminarElemento asks
// EsElementoEliminable whether the neighbourhood allows it, then hands the index to the repair for
// that type of element; the lookups for the straights round an arc or clothoid serve both the
// check and the repair. The repairs end by recalculating the pks from the first changed element.
// QuitarElemento takes another path: it accepts every index inside the chain and shifts the rest
// instead of refitting it. Indices taken before a removal no longer hold behind the removed place.
int EsRecta(const ElementoTrazado* e)
{
    return e != nullptr && e->Tipo() == TIPO_RECTA ? 1 : 0;
}

int EsClotoide(const ElementoTrazado* e)
{
    return e != nullptr && e->Tipo() == TIPO_CLOTOIDE ? 1 : 0;
}

// Both straights redefined so that r1 ends and r2 starts at their crossing;
// 0 (nothing changed) for parallel lines.
int UnirEnCruce(EtRecta* r1, EtRecta* r2)
{
    Punto3D cruce;
    if (!IntersectarRectasInfinitas(r1, r2, &cruce))
        return 0;
    r1->FijarPuntoFinal(cruce);
    // FijarPuntoFinal moves the end of a straight, so r2 is reversed to make its start the end,
    // and reversed back afterwards to restore its direction of travel.
    r2->InvertirSentido();
    r2->FijarPuntoFinal(cruce);
    r2->InvertirSentido();
    return 1;
}

} // namespace

void Alineacion::Destruir(int desde, int cuantos)
{
    // The elements are deleted while the vector still holds their pointers; dropping the entries
    // first would lose them. Destruir(3, 3) deletes 3, 4 and 5, and the test on NumElementos stops
    // the loop at the end of the chain.
    for (int k = desde; k >= 0 && k < desde + cuantos && k < NumElementos(); ++k)
        delete E(k);
    VectorOrdenable<ElementoTrazado*>::Eliminar(desde, cuantos);
}

int Alineacion::EsVerticeEntreRectas(int i) const
{
    // Index i names the joint between elements i-1 and i, so 0 can be no vertex.
    return i > 0 && i < NumElementos() && EsRecta(E(i - 1)) && EsRecta(E(i)) ? 1 : 0;
}

int Alineacion::EsClotoideEntreRectas(int i) const
{
    const int n = NumElementos();
    if (i < 0 || i >= n || !EsClotoide(E(i)))
        return 0;
    auto en = [&](int k) { return k >= 0 && k < n ? E(k) : nullptr; };
    // Growing curvature marks the first clothoid of a pair, so the pattern is read forwards from
    // i-1 to i+2; otherwise i is the second one and it is read backwards from i+1 to i-2. Outside
    // the chain the lambda gives null, for which EsRecta and EsClotoide answer 0, so a pair cut
    // off by the end of the chain does not match.
    if (static_cast<const EtClotoide*>(E(i))->CurvaturaCreciente())
        return EsRecta(en(i - 1)) && EsClotoide(en(i + 1)) && EsRecta(en(i + 2)) ? 1 : 0;
    return EsRecta(en(i + 1)) && EsClotoide(en(i - 1)) && EsRecta(en(i - 2)) ? 1 : 0;
}

int Alineacion::RectaAnterior(int i, int* indice, double* parametro) const
{
    if (i < 1 || i >= NumElementos())
        return 0;
    if (EsRecta(E(i - 1))) {
        *indice = i - 1;
        *parametro = 0.0;
        return 1;
    }
    if (EsClotoide(E(i - 1))) {
        const auto* k = static_cast<const EtClotoide*>(E(i - 1));
        *parametro = k->ObtenerParametro();
        // An initial radius of 0 is taken as the end of the transition that meets a straight. The
        // parameter has already been written when this test fails, so callers must go by the
        // return value.
        if (k->ObtenerRadioInicial() == 0.0 && i >= 2 && EsRecta(E(i - 2))) {
            *indice = i - 2;
            return 1;
        }
    }
    return 0;
}

int Alineacion::RectaPosterior(int i, int* indice, double* parametro) const
{
    const int n = NumElementos();
    if (i < 0 || i + 1 >= n)
        return 0;
    if (EsRecta(E(i + 1))) {
        *indice = i + 1;
        *parametro = 0.0;
        return 1;
    }
    if (EsClotoide(E(i + 1))) {
        const auto* k = static_cast<const EtClotoide*>(E(i + 1));
        *parametro = k->ObtenerParametro();
        // The mirror of RectaAnterior: travelling forwards, it is the final radius that must be 0
        // at the straight.
        if (k->ObtenerRadioFinal() == 0.0 && i + 2 < n && EsRecta(E(i + 2))) {
            *indice = i + 2;
            return 1;
        }
    }
    return 0;
}

int Alineacion::RectasDeCurva(int i, int indices[2], double parametros[2]) const
{
    if (i < 1 || i + 1 >= NumElementos() || E(i)->Tipo() != TIPO_CURVA)
        return 0;
    // Position 0 of both arrays belongs to the straight before the arc and position 1 to the one
    // after it. A parameter of 0 tells that the arc meets that straight without a transition.
    return RectaAnterior(i, &indices[0], &parametros[0]) && RectaPosterior(i, &indices[1], &parametros[1]) ? 1 : 0;
}

// Answers 1 when the arc comes before the clothoid, 0 when it comes after it and -1 when there is
// no complete group. As 0 is a valid answer, callers must test for a negative value.
int Alineacion::RectasDeClotoide(int i, int indices[2], int* indiceCurva, double parametros[2]) const
{
    if (i < 1 || i + 1 >= NumElementos() || !EsClotoide(E(i)))
        return -1;
    int resultado;
    if (E(i - 1)->Tipo() == TIPO_CURVA) {
        *indiceCurva = i - 1;
        resultado = 1;
    } else if (E(i + 1)->Tipo() == TIPO_CURVA) {
        *indiceCurva = i + 1;
        resultado = 0;
    } else {
        return -1;
    }
    return RectasDeCurva(*indiceCurva, indices, parametros) ? resultado : -1;
}

int Alineacion::EsElementoEliminable(int i) const
{
    const int n = NumElementos();
    if (i < 0 || i >= n)
        return 0;
    // An end element has a neighbour on one side at most, so there is no gap to close and its type
    // does not matter.
    if (i == 0 || i == n - 1)
        return 1;
    const ElementoTrazado* antes = E(i - 1);
    const ElementoTrazado* despues = E(i + 1);
    switch (E(i)->Tipo()) {
    case TIPO_RECTA:
        return EsRecta(antes) && EsRecta(despues) ? 1 : 0;
    case TIPO_CURVA:
        if (EsRecta(antes) && EsRecta(despues))
            return 1;
        return EsClotoide(antes) && EsClotoide(despues) && (i < 2 || EsRecta(E(i - 2))) &&
                       (i + 2 >= n || EsRecta(E(i + 2)))
                   ? 1
                   : 0;
    default: {
        if (EsClotoideEntreRectas(i))
            return 1;
        int indices[2], curva;
        double parametros[2];
        return RectasDeClotoide(i, indices, &curva, parametros) >= 0 ? 1 : 0;
    }
    }
}

int Alineacion::EliminarElemento(int i, int)
{
    if (!EsElementoEliminable(i))
        return 0;
    const int n = NumElementos();
    int r;
    if (i == 0 || i == n - 1) {
        Destruir(i, 1);
        r = 1;
    } else if (E(i)->Tipo() == TIPO_RECTA) {
        r = EliminarRecta(i);
    } else if (E(i)->Tipo() == TIPO_CURVA) {
        r = EliminarCurva(i);
    } else {
        r = EliminarClotoide(i);
    }
    if (r)
        modificada = 1;
    return r;
}

int Alineacion::EliminarRecta(int i)
{
    if (i < 1 || i + 1 >= NumElementos() || !EsRecta(E(i - 1)) || !EsRecta(E(i + 1)))
        return 0;
    // The last step that can refuse. UnirEnCruce leaves both straights alone when they are
    // parallel, so element i is deleted only once the new vertex exists.
    if (!UnirEnCruce(static_cast<EtRecta*>(E(i - 1)), static_cast<EtRecta*>(E(i + 1))))
        return 0;
    Destruir(i, 1);
    RecalcularPksDesde(i - 1);
    modificada = 1;
    return 1;
}

int Alineacion::EliminarCurva(int i)
{
    const int n = NumElementos();
    if (i < 1 || i + 1 >= n || E(i)->Tipo() != TIPO_CURVA)
        return 0;
    // EliminarRecta tests the types of the neighbours but not that of element i, so it also serves
    // an arc that touches both straights directly.
    if (EsRecta(E(i - 1)) && EsRecta(E(i + 1)))
        return EliminarRecta(i);
    if (i < 2 || i + 2 >= n || !EsRecta(E(i - 2)) || !EsClotoide(E(i - 1)) || !EsClotoide(E(i + 1)) ||
        !EsRecta(E(i + 2)))
        return 0;
    EtRecta s0(static_cast<const EtRecta*>(E(i - 2)));
    EtRecta s1(static_cast<const EtRecta*>(E(i + 2)));
    // Reversed, the copy of the second straight runs towards the vertex, as the first one does.
    s1.InvertirSentido();
    EtClotoide k1, k2;
    const double radio = static_cast<const EtCurva*>(E(i))->RadioAbsoluto();
    if (!CrearClotoidesEntreRectas(&s0, &s1, radio, 1, 1, &k1, &k2))
        return 0;
    Destruir(i, 1);
    // The group is now straight i-2, clothoids i-1 and i, straight i+1.
    E(i - 2)->FijarLongitud(s0.ObtenerLongitud());
    // p is carried along the group: the end of the straight orients the first clothoid, whose end
    // orients the second. Each element needs its final geometry before its end is read.
    Punto3D p;
    E(i - 2)->PuntoFinal(&p);
    AsignarGeometria(E(i - 1), &k1);
    E(i - 1)->OrientarDesdePunto(p);
    E(i - 1)->PuntoFinal(&p);
    AsignarGeometria(E(i), &k2);
    E(i)->OrientarDesdePunto(p);
    LongitudDesdeElFinal(E(i + 1), s1.ObtenerLongitud());
    RecalcularPksDesde(i - 2);
    modificada = 1;
    return 1;
}

int Alineacion::EliminarClotoide(int i)
{
    if (i < 1 || i + 1 >= NumElementos() || !EsClotoide(E(i)))
        return 0;
    if (EsClotoideEntreRectas(i)) {
        const auto* k = static_cast<const EtClotoide*>(E(i));
        int primera;
        if (k->EsSegundaDeVertice())
            primera = i - 1;
        else if (k->EsPrimeraDeVertice())
            primera = i;
        else
            return 0;
        // With primera = 3 the straights are 2 and 5, and destroying 3 and 4 leaves them side by
        // side.
        auto* antes = static_cast<EtRecta*>(E(primera - 1));
        auto* despues = static_cast<EtRecta*>(E(primera + 2));
        if (!UnirEnCruce(antes, despues))
            return 0;
        Destruir(primera, 2);
        RecalcularPksDesde(primera - 1);
        modificada = 1;
        return 1;
    }
    int indices[2], curva;
    double parametros[2];
    const int lado = RectasDeClotoide(i, indices, &curva, parametros);
    if (lado < 0)
        return 0;
    // lado 1: the arc is before the clothoid, which is the exit transition.
    const int quitadaAntes = lado == 0 ? 1 : 0;
    // A parameter of 0 asks for no transition on the side of the clothoid being removed; the other
    // side keeps its own.
    parametros[quitadaAntes ? 0 : 1] = 0.0;
    const double radio = static_cast<const EtCurva*>(E(curva))->RadioAbsoluto();
    EtRecta s0(static_cast<const EtRecta*>(E(indices[0])));
    EtRecta s1(static_cast<const EtRecta*>(E(indices[1])));
    const int a = indices[0];
    if (parametros[quitadaAntes ? 1 : 0] != 0.0) {
        EtClotoide entrada, salida;
        EtCurva arco;
        if (!CrearCurvaConTransiciones(&s0, &s1, radio, parametros[0], parametros[1], 1, 1, &entrada, &arco, &salida))
            return 0;
        // With straights at 2 and 6 and the exit clothoid 5 taken out, elements 3 to 5 are
        // destroyed. The new arc goes in at 3, and the entry clothoid, inserted at 3 after it,
        // pushes the arc to 4. Inserting back to front at one index gives the order along the
        // chain.
        Destruir(a + 1, indices[1] - a - 1);
        E(a)->FijarLongitud(s0.ObtenerLongitud());
        if (quitadaAntes && salida.ObtenerLongitud() > 0.0)
            Insertar(a + 1, salida.Clonar());
        // The chain deletes its elements itself, so it is given clones and not these local
        // objects.
        Insertar(a + 1, arco.Clonar());
        if (!quitadaAntes && entrada.ObtenerLongitud() != 0.0)
            Insertar(a + 1, entrada.Clonar());
    } else {
        EtCurva arco;
        if (!arco.EncajarEntreRectas(&s0, &s1, radio, 1, 1))
            return 0;
        Destruir(a + 1, indices[1] - a - 1);
        E(a)->FijarLongitud(s0.ObtenerLongitud());
        arco.OrientarDesdePunto(static_cast<const EtRecta*>(E(a))->ObtenerPuntoB());
        Insertar(a + 1, arco.Clonar());
    }
    int b = a + 1;
    // One or two elements have gone in, so the second straight is searched for instead of having
    // its index computed.
    while (b < NumElementos() && E(b)->Tipo() != TIPO_RECTA)
        ++b;
    if (b < NumElementos())
        LongitudDesdeElFinal(E(b), s1.ObtenerLongitud());
    RecalcularPksDesde(a);
    modificada = 1;
    return 1;
}

int Alineacion::QuitarElemento(int i, int conservarAzimut)
{
    if (i < 0 || i >= NumElementos())
        return 0;
    ReiniciarPks();
    const Punto3D p = E(i)->ObtenerPuntoInicial();
    double d = 0.0;
    if (conservarAzimut && i + 1 < NumElementos()) {
        // The difference must be taken before the azimuth is overwritten. With azimuths 50 and 80,
        // d is -30: the next element turns to 50 and the same -30 is handed on for the elements
        // behind it.
        d = E(i)->ObtenerAzimut() - E(i + 1)->ObtenerAzimut();
        E(i + 1)->FijarAzimut(E(i)->ObtenerAzimut());
    }
    Destruir(i, 1);
    if (i < NumElementos()) {
        // Index i now names the element that followed. It moves to the start of the removed one,
        // which had to be copied into p before the deletion.
        E(i)->FijarPuntoInicial(p);
        PropagarHaciaDelante(i, d, 0.0);
    }
    modificada = 1;
    return 1;
}
