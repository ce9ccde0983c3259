#pragma once
// The straight kind of alignment element: a segment travelled from PuntoA
// to PuntoB, with the segment tools the arc fits and the chain edits use to
// trim and intersect straights.
#include "alignment/ElementoTrazado.h"

class EtRecta : public ElementoTrazado {
public:
    EtRecta() = default;
    explicit EtRecta(const VerticeEje& r);
    explicit EtRecta(const EtRecta* otra);  // detached copy
    EtRecta(const EtRecta& otra) = default;   // member-wise, owner included
    EtRecta(const Punto3D& a, const Punto3D& b);
    EtRecta(const EtRecta& base, double desplazamiento);  // parallel
    EtRecta& operator=(const EtRecta& otra);

    ElementoTrazado* Clonar() const override;
    void FijarPuntoInicial(const Punto3D& p) override;
    void FijarAzimut(double azimut) override;
    void FijarPuntoFinal(const Punto3D& p) override;
    void FijarLongitud(double longitud) override;
    int RecortarSolape(ElementoTrazado* otro, double tolerancia) override;
    void InvertirSentido() override;
    void PuntoADistancia(double d, Punto3D* punto) const override;
    int LocalizarPunto(const Punto3D& p, double tolerancia, double* distancia) const override;
    int PiePerpendicular(const Punto3D& p, Punto3D* pie) const override;
    double AzimutADistancia(double d) const override;
    VerticeEje* ExportarRegistro(VerticeEje* r, int sentido) override;
    int IntersectarConClotoide(EtClotoide* k, Punto3D* puntos) override;
    int IntersectarConCurva(EtCurva* c, Punto3D* puntos) override;
    int IntersectarConRecta(EtRecta* r, Punto3D* puntos) override;
    int Intersectar(ElementoTrazado* e, Punto3D* puntos) override;
    int VieneDeClotoide(EtClotoide*) override { return 1; }
    int VieneDeCurva(EtCurva*) override { return 1; }
    int VieneDeRecta(EtRecta*) override { return 1; }
    int VieneDe(ElementoTrazado*) override { return 1; }
    int ContinuaEnClotoide(EtClotoide*) override { return 1; }
    int ContinuaEnCurva(EtCurva*) override { return 1; }
    int ContinuaEnRecta(EtRecta*) override { return 1; }
    int ContinuaEn(ElementoTrazado*) override { return 1; }
    ElementoTrazado* NuevoParalelo(double desplazamiento) const override;
    ElementoTrazado* DividirEn(double d) override;
    int CargarRegistro(const VerticeEje& r) override;
    int EscribirListado(std::FILE* f) override;
    int Tipo() const override { return TIPO_RECTA; }
    int EsRectaEntreRectas() override;
    int ComprobarVecinos() override;
    int CambiarLongitudContinua(double longitud) override;
    int MoverPunto(const Punto3D& p) override;
    int CambiarAzimutContinuo(double azimut) override;

    const Punto3D& ObtenerPuntoA() const { return PuntoA; }
    const Punto3D& ObtenerPuntoB() const { return PuntoB; }
    void Recalcular();
    void FijarExtremos(const Punto3D& a, const Punto3D& b);
    void FijarExtremoFinal(const Punto3D& p);
    void SustituirExtremoMasCercano(const Punto3D& referencia, const Punto3D& p);
    void SustituirExtremoPorDireccion(const Punto3D& referencia, const Punto3D& p);
    int RecortarEnPunto(const Punto3D& p, double azimut);
    int EstaEnRecta(const Punto3D& p) const;
    void PuntoMedioExtremos(Punto3D* punto) const;
    int LadoDePunto(const Punto3D& p) const;
    double DistanciaAPunto(const Punto3D& p) const;

private:
    // B placed from A along the azimuth at the length (its Z kept).
    void SituarExtremoFinal();

    Punto3D PuntoA;
    Punto3D PuntoB;
};

int SonRectasIguales(const EtRecta* a, const EtRecta* b);
int IntersectarRectasInfinitas(const EtRecta* r1, const EtRecta* r2, Punto3D* punto);
// The angle (radians, [0, pi]) at the vertex of the two lines between the
// directions towards each straight's end farther from it: the interior angle
// of a corner where r1 ends and r2 starts. 0 for parallel lines.
int AnguloEntreRectas(const EtRecta* r1, const EtRecta* r2, Punto3D* vertice, double* angulo);
