#pragma once
// The clothoid kind of alignment element: a stretch of a spiral whose
// curvature changes linearly with the distance travelled, from a start
// radius to an end radius (signed, positive turning right, 0 for a straight
// end), with parameter A (A^2 = radius x arc length from the spiral's
// origin). Points come from the power series of the Fresnel integrals in the
// frame of the origin; nothing derived is cached.
#include "alignment/ElementoTrazado.h"

class EtCurva;

// What stands for an infinite radius in the spiral formulas, m.
constexpr double RADIO_INFINITO = 9000000000.0;

class EtClotoide : public ElementoTrazado {
public:
    EtClotoide() = default;
    EtClotoide(const EtClotoide& otra) = default;  // member-wise, owner included
    explicit EtClotoide(const EtClotoide* otra);   // detached copy
    explicit EtClotoide(const VerticeEje& r);
    EtClotoide(const Punto3D& inicio, double azimut, double longitud, double radioFinal, double parametro);
    EtClotoide(const Punto3D& inicio, double azimut, double radioFinal, double parametro);
    // A spiral at the plan origin, azimuth 0, that starts straight.
    EtClotoide(double radioFinal, double parametro);
    EtClotoide& operator=(const EtClotoide& otra);

    ElementoTrazado* Clonar() const override;
    void FijarAzimut(double azimut) override { Azimut = azimut; }
    void FijarPuntoFinal(const Punto3D&) override {}
    void FijarLongitud(double longitud) override { AjustarParametro(longitud); }
    int RecortarSolape(ElementoTrazado* otro, double tolerancia) override;
    void InvertirSentido() override;
    void PuntoADistancia(double d, Punto3D* punto) const override;
    int LocalizarPunto(const Punto3D& p, double tolerancia, double* distancia) const override;
    int PiePerpendicular(const Punto3D&, Punto3D*) const override { return 0; }
    double AzimutADistancia(double d) const override;
    VerticeEje* ExportarRegistro(VerticeEje* r, int sentido) override;
    int IntersectarConClotoide(EtClotoide* k, Punto3D* puntos) override;
    int IntersectarConCurva(EtCurva* c, Punto3D* puntos) override;
    int IntersectarConRecta(EtRecta* r, Punto3D* puntos) override;
    int Intersectar(ElementoTrazado* e, Punto3D* puntos) override { return e->IntersectarConClotoide(this, puntos); }
    int ComprobarParametros(char* mensaje) override;
    int VieneDeClotoide(EtClotoide* k) override;
    int VieneDeCurva(EtCurva* c) override;
    int VieneDeRecta(EtRecta*) override { return 1; }
    int VieneDe(ElementoTrazado* e) override { return e->ContinuaEnClotoide(this); }
    int ContinuaEnClotoide(EtClotoide* k) override;
    int ContinuaEnCurva(EtCurva* c) override;
    int ContinuaEnRecta(EtRecta*) override { return 1; }
    int ContinuaEn(ElementoTrazado* e) override { return e->VieneDeClotoide(this); }
    ElementoTrazado* NuevoParalelo(double desplazamiento) const override;
    ElementoTrazado* DividirEn(double d) override;
    int CargarRegistro(const VerticeEje& r) override;
    int EscribirListado(std::FILE* f) override;
    int Tipo() const override { return TIPO_CLOTOIDE; }
    int ComprobarVecinos() override;
    int CambiarLongitudContinua(double longitud) override;
    int MoverPunto(const Punto3D& p) override;
    int CambiarAzimutContinuo(double azimut) override;

    double ObtenerRadioInicial() const { return RadioInicial; }
    double ObtenerRadioFinal() const { return RadioFinal; }
    double ObtenerParametro() const { return Parametro; }

    int Definir(const Punto3D& inicio, double azimut, double radioInicial, double radioFinal, double parametro);
    int AsignarRadioInicial(double radio);
    int AsignarRadioFinal(double radio);
    void AsignarRadioEnDistancia(double d);
    void DefinirHaciaCurva(double parametro, const EtCurva* arco);
    void DefinirHaciaCurvaInversa(const EtCurva* arco, double parametro);
    // FijarLongitud: the parameter that gives this length between the two
    // radii. 0 (nothing changed) when no parameter can: equal radii, or two
    // straight ends.
    int AjustarParametro(double longitud);
    void FijarInicio(const Punto3D& p, double azimut);
    void FijarPorFinal(const Punto3D& p, double azimut);

    // Spiral quantities (arc lengths s measured from the origin).
    double CalcularLongitud() const;
    void CalcularPuntoFinal(Punto3D* punto) const { PuntoADistancia(CalcularLongitud(), punto); }
    int CurvaturaCreciente() const;
    int CurvaturaDecreciente() const { return CurvaturaCreciente() ? 0 : 1; }
    int Sentido() const;
    double RadioADistancia(double d) const;
    double DistanciaARadio(double radio) const;
    void PuntoDeRadio(double radio, Punto3D* punto) const { PuntoADistancia(DistanciaARadio(radio), punto); }
    void Origen(Punto3D* punto) const;
    double AnguloTangente(double s) const;
    double AbscisaLocal(double s) const;
    double OrdenadaLocal(double s) const;
    double Cuerda(double s) const;
    double AnguloCuerda(double s) const;
    int CalcularValidez();
    double RadioMinimo() const;
    double RadioMaximo() const;
    int BuscarCortes(double desde, double hasta, double paso, double tolerancia, const Punto3D& a, const Punto3D& b,
                     Punto3D* puntos, int capacidad);

    // Transition quantities of a spiral with one straight end.
    double AbscisaCentro() const;
    double Retranqueo() const;
    double TangenteCorta() const;
    double TangenteLarga() const;
    double DistanciaCentroTangente() const;
    void CentroCurva(Punto3D* punto) const;
    void Vertice(Punto3D* punto) const;

    // Neighbourhood in the chain: a straight-clothoid-clothoid-straight vertex.
    int EsPrimeraDeVertice() const;
    int EsSegundaDeVertice() const;

private:
    // Arc length of the start from the spiral's origin.
    double LongitudInicial() const;

    double RadioFinal = 0.0;
    double RadioInicial = 0.0;
    double Parametro = 0.0;
};

// The room the intersections of a clothoid need in the caller's array; the
// scans write no more points than this.
constexpr int MAX_CORTES_CLOTOIDE = 64;

double LongitudDesdeOrigen(double radio, double parametro);
double RadioEnLongitud(double parametro, double s);
int SonClotoidesIguales(const EtClotoide* a, const EtClotoide* b);
double AbscisaEnRadio(double radio, double parametro);
double OrdenadaEnRadio(double radio, double parametro);

// Series forms of the transition quantities in the tangent angle t (radians).
double AbscisaRelativa(double t);
double OrdenadaRelativa(double t);
double AbscisaCentroTau(double t, double radio);
double RetranqueoTau(double t, double radio);
int ResolverAnguloClotoide(double a, double b, double* t);
