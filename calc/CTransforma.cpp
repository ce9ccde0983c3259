/*
 * Chooses a transformation from the number of point pairs, estimates it and applies it to points.
 * CalcularParametros builds the chosen estimator in its own slot, hands it the pairs and leaves
 * `actual` on it; Transformar then goes through `actual`, so an estimate must come first. The free
 * functions share one static instance, so a new estimate replaces the one in use for every caller.
 */
#include "calc/CTransforma.h"

namespace {

template <class T>
T* Construir(std::unique_ptr<T>& hueco, std::unique_ptr<T> nuevo)
{
    // Destroys the slot's former object, so a pointer taken from it earlier is dead after this
    // line.
    hueco = std::move(nuevo);
    return hueco.get();
}

} // namespace

int CTransforma::EleccionTransformacion()
{
    const int n = NumElementos();
    if (n < 1 || n > MAXIMO_PARES_TRANSFORMACION)
        return -1;
    if (n == 1)
        return 0;
    if (n == 2)
        return 1;
    return (*this)[0].origen.z > 0.0 ? 2 : 1;
}

int CTransforma::CalcularParametros()
{
    TransCoords3D* nuevo = nullptr;
    switch (EleccionTransformacion()) {
    case 0:
        nuevo = Construir(desplazamiento, std::make_unique<CDesplazamiento>());
        break;
    case 1:
        nuevo = Construir(helmert, std::make_unique<Helmert>(MAXIMO_PARES_TRANSFORMACION));
        break;
    case 2:
        nuevo = Construir(sieteParametros, std::make_unique<SieteParametros>(MAXIMO_PARES_TRANSFORMACION));
        break;
    default:
        return 0;
    }
    for (int i = 0; i < NumElementos(); i++)
        nuevo->Anadir((*this)[i]);
    // `actual` does not own the object; the slot does. It moves only once the new estimator holds
    // its pairs.
    actual = nuevo;
    return actual->CalcularParametros();
}

int CTransforma::HayTransformacion() const
{
    // The shift marks no estimate of its own: once chosen it is usable.
    if (!actual)
        return 0;
    return actual == desplazamiento.get() || actual->parametrosCalculados ? 1 : 0;
}

void CTransforma::Transformar(const Punto3D& origen, Punto3D& destino)
{
    if (HayTransformacion())
        actual->Transformar(origen, destino);
    else
        destino = origen;
}

CTransforma& TransformacionActual()
{
    static CTransforma instancia;
    return instancia;
}

int CalcularTransformacion(double* emc, const Vector<TransCoord3D>& pares)
{
    CTransforma& t = TransformacionActual();
    t.Vaciar();
    for (int i = 0; i < pares.NumElementos(); i++)
        t.Anadir(pares.ElementoConst(i));
    if (!t.CalcularParametros())
        return 0;
    // On failure the function has already left, with *emc untouched.
    if (emc)
        *emc = t.actual->emc;
    return 1;
}

int TransformarPunto(const Punto3D& origen, Punto3D& destino)
{
    CTransforma& t = TransformacionActual();
    t.Transformar(origen, destino);
    return t.HayTransformacion();
}
