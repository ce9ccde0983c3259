#pragma once
// The abstract element of a horizontal alignment: a straight (EtRecta), a
// circular arc (EtCurva) or a clothoid (EtClotoide). Every element knows its
// start, the azimuth it leaves the start with (gon) and its length (m), and
// answers points, azimuths, feet and intersections along itself through one
// set of virtual operations. Offsets are positive to the right of travel;
// distances are horizontal; Z is carried, never computed with.
#include <cstdio>
#include <memory>
#include <string>

#include "alignment/VerticeEje.h"
#include "geometria/Punto3D.h"

class ElementoTrazado;
class EtRecta;
class EtCurva;
class EtClotoide;

// What an element asks of the chain that holds it (Alineacion implements
// it): its neighbours for the neighbourhood tests, and the chain edits to
// which an element hands a change that must keep the chain continuous.
class CadenaTrazado {
public:
    virtual ~CadenaTrazado() = default;
    virtual int IndiceElemento(const ElementoTrazado* e) const = 0;  // -1 when not held
    virtual int NumElementosCadena() const = 0;
    virtual ElementoTrazado* ElementoCadena(int i) const = 0;

    virtual int CambiarLongitudRecta(double longitud, EtRecta* r) = 0;
    virtual int CambiarLongitudCurva(double longitud, EtCurva* c) = 0;
    virtual int CambiarRadioCurva(double radio, EtCurva* c) = 0;
    virtual int MoverElemento(const Punto3D& p, ElementoTrazado* e) = 0;
    virtual int GirarRecta(double azimut, EtRecta* r) = 0;
    virtual int GirarElemento(double azimut, ElementoTrazado* e) = 0;
    // A clothoid's new length with its curve group kept in place; a chain
    // that does not re-fit curve groups refuses it.
    virtual int CambiarLongitudClotoide(double, EtClotoide*, int) { return 0; }
};

// The clothoid kind stands above the straight and the arc; they reach it
// through these, which the clothoid kind fills in when it is linked. Until
// then no clothoid exists and every one of them is null (EtClotoide.cpp
// defines it).
struct EnlaceClotoide {
    ElementoTrazado* (*ComoElemento)(EtClotoide* k) = nullptr;
    // Radii at the ends of an element whose Tipo() is TIPO_CLOTOIDE.
    double (*RadioInicial)(const ElementoTrazado* k) = nullptr;
    double (*RadioFinal)(const ElementoTrazado* k) = nullptr;
    // A clothoid at the origin with azimuth 0 from three values (EtClotoide::Definir).
    ElementoTrazado* (*Definir)(double a, double b, double c) = nullptr;
};
extern EnlaceClotoide ClotoideEnlazada;

constexpr int TIPO_RECTA = 1;
constexpr int TIPO_CURVA = 2;
constexpr int TIPO_CLOTOIDE = 3;

// Lock mask written by the chain: the user fixed the element.
constexpr int FIJACION_TOTAL = 15;

class ElementoTrazado {
public:
    ElementoTrazado() = default;
    explicit ElementoTrazado(const VerticeEje& r);
    ElementoTrazado(const ElementoTrazado& otro) = default;
    // Copies the geometry; the chainage, the locks and the owner are cleared.
    ElementoTrazado& operator=(const ElementoTrazado& otro);

    // The virtual operations, in their fixed order.
    virtual ~ElementoTrazado() = default;
    virtual ElementoTrazado* Clonar() const = 0;
    virtual void FijarPuntoInicial(const Punto3D& p);
    virtual void FijarAzimut(double azimut) = 0;
    virtual void FijarPuntoFinal(const Punto3D& p) = 0;
    virtual void FijarLongitud(double longitud) = 0;
    virtual int RecortarSolape(ElementoTrazado* otro, double tolerancia) = 0;
    virtual void InvertirSentido() = 0;
    virtual void PuntoADistancia(double d, Punto3D* punto) const = 0;
    virtual int LocalizarPunto(const Punto3D& p, double tolerancia, double* distancia) const = 0;
    virtual int PiePerpendicular(const Punto3D& p, Punto3D* pie) const = 0;
    virtual double AzimutADistancia(double d) const = 0;
    virtual VerticeEje* ExportarRegistro(VerticeEje* r, int sentido) = 0;
    virtual int IntersectarConClotoide(EtClotoide* k, Punto3D* puntos) = 0;
    virtual int IntersectarConCurva(EtCurva* c, Punto3D* puntos) = 0;
    virtual int IntersectarConRecta(EtRecta* r, Punto3D* puntos) = 0;
    virtual int Intersectar(ElementoTrazado* e, Punto3D* puntos) = 0;
    virtual int ComprobarParametros(char* mensaje);
    virtual int VieneDeClotoide(EtClotoide* k) = 0;
    virtual int VieneDeCurva(EtCurva* c) = 0;
    virtual int VieneDeRecta(EtRecta* r) = 0;
    virtual int VieneDe(ElementoTrazado* e) = 0;
    virtual int ContinuaEnClotoide(EtClotoide* k) = 0;
    virtual int ContinuaEnCurva(EtCurva* c) = 0;
    virtual int ContinuaEnRecta(EtRecta* r) = 0;
    virtual int ContinuaEn(ElementoTrazado* e) = 0;
    virtual ElementoTrazado* NuevoParalelo(double desplazamiento) const = 0;
    virtual ElementoTrazado* DividirEn(double d) = 0;
    virtual int CargarRegistro(const VerticeEje& r);
    virtual int EscribirListado(std::FILE* f) = 0;
    virtual int Tipo() const = 0;
    virtual int EsRectaEntreRectas();
    virtual int ComprobarVecinos();
    virtual int CambiarLongitudContinua(double longitud) = 0;
    virtual int MoverPunto(const Punto3D& p) = 0;
    virtual int CambiarAzimutContinuo(double azimut) = 0;

    double ObtenerAzimut() const { return Azimut; }
    void AsignarAzimut(double azimut) { Azimut = azimut; }
    double ObtenerLongitud() const { return Longitud; }
    void AsignarLongitud(double longitud) { Longitud = longitud; }
    Punto3D ObtenerPuntoInicial() const { return PuntoInicial; }
    double ObtenerPkInicial() const { return PkInicial; }
    void AsignarPkInicial(double pk) { PkInicial = pk; }
    int ObtenerFijaciones() const { return Fijaciones; }
    void AsignarFijaciones(int fijaciones) { Fijaciones = fijaciones; }
    CadenaTrazado* ObtenerPropietaria() const { return Propietaria; }
    void AsignarPropietaria(CadenaTrazado* cadena) { Propietaria = cadena; }
    const std::string& ObtenerMensajeError() const { return MensajeError; }
    void AsignarMensajeError(const char* texto) { MensajeError = texto; }
    int LongitudNula() const { return Longitud == 0.0 ? 1 : 0; }

    void ReiniciarPk();
    int EsValido() const;
    void MarcarValido() { Valido = 1; }
    int EsModificable() const { return Fijaciones != FIJACION_TOTAL ? 1 : 0; }
    void PuntoFinal(Punto3D* punto) const { PuntoADistancia(Longitud, punto); }
    void PuntoMedio(Punto3D* punto) const { PuntoADistancia(Longitud / 2.0, punto); }
    double AzimutFinal() const { return AzimutADistancia(Longitud); }
    void PuntoDesplazado(double d, double desplazamiento, Punto3D* punto) const;
    void InvertirInicio();
    void OrientarDesdePunto(const Punto3D& p);
    int MasCercaDelInicio(const Punto3D& p) const;
    int MasCercaDelFinal(const Punto3D& p) const;
    double AzimutInverso() const;
    double AzimutMasProximo(double a) const;
    int DescontarSolape(ElementoTrazado* otro, double tolerancia);

protected:
    // Where the element stands in its owner: index and count, -1 and 0 when
    // detached; the kind of a neighbour, 0 outside the chain.
    int IndiceEnPropietaria() const;
    int NumEnPropietaria() const;
    int TipoEnPropietaria(int i) const;

    Punto3D PuntoInicial;
    // Catalogue text of the last failed construction; empty otherwise.
    std::string MensajeError;
    double Azimut = 0.0;
    double Longitud = 0.0;
    int Valido = 0;
    double PkInicial = 0.0;
    int Fijaciones = 0;
    CadenaTrazado* Propietaria = nullptr;
};

// A new element from a text "kind,values..." (0 straight with its length;
// 1 arc with its radius, positive turning left, and its length; 2 clothoid
// with three values); null when the text does not make one. The text is
// cut up in place.
ElementoTrazado* CrearElementoDesdeTexto(char* texto);

// The element's end point.
inline Punto3D FinalDe(const ElementoTrazado* e)
{
    Punto3D p;
    e->PuntoFinal(&p);
    return p;
}

// A copy of the element that its owner frees.
inline std::unique_ptr<ElementoTrazado> CopiaDe(const ElementoTrazado* e)
{
    return std::unique_ptr<ElementoTrazado>(e->Clonar());
}
int SonElementosIguales(ElementoTrazado* a, ElementoTrazado* b);
