// A curve group re-fitted round a new radius or length: the new geometry is
// worked out on clones of the elements concerned and the chain's own
// elements change only when the construction succeeds.
#include <cmath>
#include <memory>

#include "alignment/AjustesEje.h"
#include "alignment/Alineacion.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "geometria/Geometria.h"

namespace {

// Neighbour kind for the group code: straight 0, arc 1, clothoid 2.
int ClaseVecino(const ElementoTrazado* e)
{
    return e->Tipo() == TIPO_CURVA ? 1 : e->Tipo() == TIPO_CLOTOIDE ? 2 : 0;
}

std::unique_ptr<ElementoTrazado> Clon(const ElementoTrazado* e)
{
    return std::unique_ptr<ElementoTrazado>(e->Clonar());
}

// The next element takes the length of its reversed clone, keeping its end.
void LongitudDesdeElFinal(ElementoTrazado* e, const ElementoTrazado* invertido)
{
    e->InvertirSentido();
    e->FijarLongitud(invertido->ObtenerLongitud());
    e->InvertirSentido();
}

} // namespace

int Alineacion::CambiarRadioCurva(double radio, EtCurva* c, int estricto)
{
    const int i = Buscar(c);
    const int n = NumElementos();
    if (i < 0)
        return 0;
    if (i == 0 || i == n - 1) {
        const int r = i == 0 ? CambiarRadioCurvaInicial(0, radio, c) : CambiarRadioCurvaFinal(i, radio, c);
        modificada = r;
        return r;
    }
    const int codigo = ClaseVecino(E(i - 1)) + 3 * ClaseVecino(E(i + 1));
    int r = 0;
    switch (codigo) {
    case 0:
    case 1:
    case 3:
    case 4:
        r = EncajarCurva(codigo, i, radio, estricto);
        break;
    default:
        r = 0;
        break;
    }
    if (!r)
        return 0;
    modificada = 1;
    return 1;
}

int Alineacion::CambiarRadioCurvaInicial(int i, double radio, EtCurva* c)
{
    EtClotoide* siguiente = nullptr;
    if (i + 1 < NumElementos() && E(i + 1)->Tipo() == TIPO_CLOTOIDE)
        siguiente = static_cast<EtClotoide*>(E(i + 1));
    if (siguiente != nullptr) {
        siguiente->InvertirSentido();
        siguiente->AsignarRadioFinal(-radio);
    }
    c->InvertirSentido();
    c->CambiarRadio(radio);
    c->InvertirSentido();
    if (siguiente != nullptr)
        siguiente->InvertirSentido();
    RecalcularPksDesde(i);
    return 1;
}

int Alineacion::CambiarRadioCurvaFinal(int i, double radio, EtCurva* c)
{
    if (i > 0 && E(i - 1)->Tipo() == TIPO_CLOTOIDE) {
        static_cast<EtClotoide*>(E(i - 1))->AsignarRadioFinal(radio);
        Punto3D fin;
        E(i - 1)->PuntoFinal(&fin);
        c->FijarPuntoInicial(fin);
        --i;
    }
    c->CambiarRadio(-radio);
    RecalcularPksDesde(i);
    return 1;
}

int Alineacion::EncajarCurva(int codigo, int i, double radio, int estricto)
{
    if (i < 1 || i + 1 >= NumElementos() || E(i)->Tipo() != TIPO_CURVA)
        return 0;
    auto* arco = static_cast<EtCurva*>(E(i));
    std::unique_ptr<ElementoTrazado> p = Clon(E(i - 1));
    std::unique_ptr<ElementoTrazado> s = Clon(E(i + 1));
    s->InvertirSentido();
    if (codigo == 4) {
        const Punto3D centroS = static_cast<EtCurva*>(s.get())->ObtenerCentro();
        const Punto3D centroP = static_cast<EtCurva*>(p.get())->ObtenerCentro();
        p->FijarPuntoFinal(centroS);
        s->FijarPuntoFinal(centroP);
    } else if (codigo == 0 || codigo == 1 || codigo == 3) {
        Punto3D vertice;
        if (arco->VerticeTangentes(&vertice)) {
            p->FijarPuntoFinal(vertice);
            s->FijarPuntoFinal(vertice);
        }
    }
    const double r = std::fabs(radio);
    EtCurva nuevo;
    int hecho = 0;
    switch (codigo) {
    case 0:
        hecho = nuevo.EncajarEntreRectas(static_cast<EtRecta*>(p.get()), static_cast<EtRecta*>(s.get()), r, estricto, 1);
        break;
    case 1:
        hecho = nuevo.EncajarRectaCurva(static_cast<EtRecta*>(s.get()), static_cast<EtCurva*>(p.get()), r, estricto);
        break;
    case 3:
        hecho = nuevo.EncajarRectaCurva(static_cast<EtRecta*>(p.get()), static_cast<EtCurva*>(s.get()), r, estricto);
        break;
    case 4:
        hecho = nuevo.EncajarEntreCurvas(static_cast<EtCurva*>(p.get()), static_cast<EtCurva*>(s.get()), r, 1, -1);
        break;
    default:
        hecho = 0;
        break;
    }
    if (!hecho)
        return 0;
    E(i - 1)->FijarLongitud(p->ObtenerLongitud());
    LongitudDesdeElFinal(E(i + 1), s.get());
    Punto3D fin;
    E(i - 1)->PuntoFinal(&fin);
    nuevo.OrientarDesdePunto(fin);
    arco->FijarGeometria(nuevo.ObtenerCentro(), nuevo.ObtenerRadio(), nuevo.ObtenerAnguloInicial(),
                         nuevo.ObtenerAnguloFinal());
    RecalcularPksDesde(i - 1);
    return hecho;
}

int Alineacion::CambiarLongitudCurva(double longitud, EtCurva* c)
{
    const int i = Buscar(c);
    const int n = NumElementos();
    if (i < 0)
        return 0;
    if (i == 0) {
        const double pk = c->ObtenerPkInicial();
        const double antes = c->ObtenerLongitud();
        c->InvertirSentido();
        c->FijarLongitud(longitud);
        c->InvertirSentido();
        c->AsignarPkInicial(pk + (antes - longitud));
        modificada = 1;
        return 1;
    }
    if (i == n - 1) {
        c->FijarLongitud(longitud);
        modificada = 1;
        return 1;
    }
    return 0;
}
