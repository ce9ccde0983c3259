/*
 * Holds what the kinds of alignment element share. Ends, offsets, reversal and overlap trimming
 * are worked out from the point, azimuth and location operations that each kind supplies.
 * Questions about neighbours go through the owning chain, and a detached element still answers
 * them.
 */
#include "alignment/ElementoTrazado.h"

#include <cmath>

#include "geometria/Geometria.h"

ElementoTrazado::ElementoTrazado(const VerticeEje& r)
{
    // A virtual call in a constructor cannot reach a derived override, so the base version is
    // named outright.
    ElementoTrazado::CargarRegistro(r);
}

ElementoTrazado& ElementoTrazado::operator=(const ElementoTrazado& otro)
{
    // Without this, assigning an element to itself would clear its own chainage, locks and owner.
    if (this == &otro)
        return *this;
    PuntoInicial = otro.PuntoInicial;
    MensajeError = otro.MensajeError;
    Azimut = otro.Azimut;
    Longitud = otro.Longitud;
    Valido = otro.Valido;
    PkInicial = 0.0;
    Fijaciones = 0;
    Propietaria = nullptr;
    return *this;
}

void ElementoTrazado::FijarPuntoInicial(const Punto3D& p)
{
    PuntoInicial = p;
}

int ElementoTrazado::ComprobarParametros(char*)
{
    return 1;
}

int ElementoTrazado::CargarRegistro(const VerticeEje& r)
{
    PuntoInicial = r.Punto();
    Azimut = r.Azimut;
    Longitud = r.Longitud;
    PkInicial = r.Pk;
    Fijaciones = 0;
    return 1;
}

int ElementoTrazado::EsRectaEntreRectas()
{
    return 0;
}

int ElementoTrazado::ComprobarVecinos()
{
    return 0;
}

void ElementoTrazado::ReiniciarPk()
{
    PkInicial = 0.0;
    Fijaciones = 0;
}

int ElementoTrazado::EsValido() const
{
    // Length overrides the stored flag: an element marked valid still answers 0 while its length
    // is zero or negative.
    return Longitud <= 0.0 ? 0 : Valido;
}

void ElementoTrazado::PuntoDesplazado(double d, double desplazamiento, Punto3D* punto) const
{
    Punto3D p;
    PuntoADistancia(d, &p);
    // The sign picks the side and the absolute value the distance. At azimuth 0 an offset of -5
    // gives direction -100 gon, so the point lands at x - 5.
    const double direccion = (AzimutADistancia(d) + CalcularSigno(desplazamiento) * 100.0) * GON_A_RADIANES;
    *punto = Punto3D{p.x + std::fabs(desplazamiento) * std::sin(direccion),
                     p.y + std::fabs(desplazamiento) * std::cos(direccion), p.z};
}

void ElementoTrazado::InvertirInicio()
{
    Punto3D fin;
    PuntoFinal(&fin);
    // The end azimuth is read before the start and azimuth are overwritten, because it is computed
    // from them. An end azimuth of 50 gon becomes a start azimuth of 250.
    const double a = NormalizarAngulo(AzimutFinal() + 200.0);
    PuntoInicial = fin;
    Azimut = a;
}

void ElementoTrazado::OrientarDesdePunto(const Punto3D& p)
{
    Punto3D fin;
    PuntoFinal(&fin);
    if (DistanciaPlana(&PuntoInicial, &p) > DistanciaPlana(&fin, &p))
        InvertirSentido();
}

// The comparison is strict, so a point equally far from both ends answers 0 here and in
// MasCercaDelFinal.
int ElementoTrazado::MasCercaDelInicio(const Punto3D& p) const
{
    Punto3D fin;
    PuntoFinal(&fin);
    return DistanciaPlana(&PuntoInicial, &p) < DistanciaPlana(&fin, &p) ? 1 : 0;
}

int ElementoTrazado::MasCercaDelFinal(const Punto3D& p) const
{
    Punto3D fin;
    PuntoFinal(&fin);
    return DistanciaPlana(&fin, &p) < DistanciaPlana(&PuntoInicial, &p) ? 1 : 0;
}

double ElementoTrazado::AzimutInverso() const
{
    return NormalizarAngulo(Azimut + 200.0);
}

double ElementoTrazado::AzimutMasProximo(double a) const
{
    const double inverso = AzimutInverso();
    return std::fabs(Azimut - a) < std::fabs(inverso - a) ? Azimut : inverso;
}

// Cuts from this element the stretch covered by a shorter one that shares an end with it, in
// either direction of travel. With lengths 100 and 30 and a common start, the start moves to the
// other's end and 70 remain. The answer 1 means this element was the longer, even if no ends
// matched.
int ElementoTrazado::DescontarSolape(ElementoTrazado* otro, double tolerancia)
{
    const double diferencia = Longitud - otro->Longitud;
    // Written as a negation so that a NaN difference is refused too.
    if (!(diferencia > 0.0))
        return 0;
    Punto3D fin, inicioOtro, finOtro;
    PuntoFinal(&fin);
    inicioOtro = otro->PuntoInicial;
    otro->PuntoFinal(&finOtro);
    const Punto3D inicio = PuntoInicial;
    auto sobreEste = [&](const Punto3D& q) { return LocalizarPunto(q, tolerancia, nullptr) == 1; };
    if (DistanciaPlana(&inicio, &inicioOtro) < tolerancia && sobreEste(finOtro)) {
        FijarPuntoInicial(finOtro);
        FijarLongitud(diferencia);
    } else if (DistanciaPlana(&fin, &finOtro) < tolerancia && sobreEste(inicioOtro)) {
        // The overlap is at the far end, so the start stays and shortening alone removes it.
        FijarLongitud(diferencia);
    } else if (DistanciaPlana(&inicio, &finOtro) < tolerancia && sobreEste(inicioOtro)) {
        FijarPuntoInicial(inicioOtro);
        FijarLongitud(diferencia);
    } else if (DistanciaPlana(&fin, &inicioOtro) < tolerancia && sobreEste(finOtro)) {
        FijarLongitud(diferencia);
    }
    return 1;
}

int ElementoTrazado::IndiceEnPropietaria() const
{
    return Propietaria == nullptr ? -1 : Propietaria->IndiceElemento(this);
}

int ElementoTrazado::NumEnPropietaria() const
{
    return Propietaria == nullptr ? 0 : Propietaria->NumElementosCadena();
}

int ElementoTrazado::TipoEnPropietaria(int i) const
{
    // A detached element counts 0 neighbours, so this test also keeps the null owner from being
    // dereferenced below.
    if (i < 0 || i >= NumEnPropietaria())
        return 0;
    const ElementoTrazado* e = Propietaria->ElementoCadena(i);
    return e == nullptr ? 0 : e->Tipo();
}
