#pragma once
// The circular-arc kind of alignment element, kept as its circle and two
// angles (radians, counter-clockwise from east). Its own radius is positive
// when the arc turns counter-clockwise (left of travel); records, listings
// and continuity tests use the opposite sign (RadioConSigno). The fits
// between straights and arcs are in EncajeCurva.cpp.
#include "alignment/ElementoTrazado.h"

class EtRecta;

class EtCurva : public ElementoTrazado {
public:
    EtCurva();
    explicit EtCurva(double radio);
    explicit EtCurva(const VerticeEje& r);
    explicit EtCurva(const EtCurva* otra);  // detached copy
    EtCurva(const EtCurva& otra) = default;   // member-wise, owner included
    EtCurva(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3);
    // From p1 to p2 with a radius in the record sign (positive turns right).
    EtCurva(const Punto3D& p1, const Punto3D& p2, double radio);
    EtCurva& operator=(const EtCurva& otra);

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
    int VieneDeClotoide(EtClotoide* k) override;
    int VieneDeCurva(EtCurva*) override { return 1; }
    int VieneDeRecta(EtRecta*) override { return 1; }
    int VieneDe(ElementoTrazado* e) override { return e->ContinuaEnCurva(this); }
    int ContinuaEnClotoide(EtClotoide* k) override;
    int ContinuaEnCurva(EtCurva*) override { return 1; }
    int ContinuaEnRecta(EtRecta*) override { return 1; }
    int ContinuaEn(ElementoTrazado* e) override { return e->VieneDeCurva(this); }
    ElementoTrazado* NuevoParalelo(double desplazamiento) const override;
    ElementoTrazado* DividirEn(double d) override;
    int CargarRegistro(const VerticeEje& r) override;
    int EscribirListado(std::FILE* f) override;
    int Tipo() const override { return TIPO_CURVA; }
    int ComprobarVecinos() override;
    int CambiarLongitudContinua(double longitud) override;
    int MoverPunto(const Punto3D& p) override;
    int CambiarAzimutContinuo(double azimut) override;

    // Circle and angles.
    const Punto3D& ObtenerCentro() const { return Centro; }
    double ObtenerAnguloInicial() const { return AnguloInicial; }
    double ObtenerAnguloFinal() const { return AnguloFinal; }
    double RadioAbsoluto() const;
    double ObtenerRadio() const { return Radio; }
    double RadioConSigno() const { return -Radio; }
    int Sentido() const { return Radio < 0.0 ? -1 : 1; }
    double AnguloBarrido() const;
    int EsCircunferenciaCompleta() const;
    void FijarGeometria(const Punto3D& centro, double radio, double a0, double a1);
    void AsignarRadio(double radio);
    void CambiarRadio(double radio);
    int CambiarRadioContinuo(double radio);
    int EstaEnArco(double azimut) const;
    int PuntoEnAzimut(double azimut, Punto3D* punto) const;
    double AzimutEnPunto(const Punto3D& p) const;
    int EnArcoConAzimut(const Punto3D& p, double* azimut) const;
    void CalcularCentro();
    void CircunferenciaCompleta(const Punto3D& centro, double radio);
    int FijarPorCentroYExtremos(const Punto3D& centro, double radio, const Punto3D& p1, const Punto3D& p2);
    int ArcoPorTresPuntos(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3);
    int CortarRectaCirculo(const Punto3D& p1, const Punto3D& p2, Punto3D puntos[2]) const;
    int IntersectarLinea(const Punto3D& p1, const Punto3D& p2, Punto3D puntos[2]) const;
    void PuntoMedioCuerda(Punto3D* punto) const;
    int VerticeTangentes(Punto3D* punto) const;
    double LongitudTangente() const;
    double LongitudCuerda() const;
    double Flecha() const;
    double Abombamiento() const;
    void FijarAnguloBarrido(double barrido);
    void RecortarPorAzimut(const Punto3D& p, double azimut);
    void RecortarSegunElemento(const Punto3D& p, ElementoTrazado* otro);
    int SentidoAngulos() const { return AnguloFinal > AnguloInicial ? 1 : -1; }
    int LadoDeRecta(const EtRecta* r) const;
    int EsCurvaExtremaConClotoide() const;

    // Fits to the neighbours (EncajeCurva.cpp): 1 on success; on failure 0
    // and a catalogue text in MensajeError.
    int EncajarEntreRectas(EtRecta* r1, EtRecta* r2, double radio, int exigirTangencia, int unirRectas);
    int EncajarPorDesarrollo(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas);
    int EncajarPorCuerda(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas);
    int EncajarPorTangente(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas);
    int EncajarPorFlecha(EtRecta* r1, EtRecta* r2, double valor, int exigirTangencia, int unirRectas);
    int EncajarPorPunto(EtRecta* r1, EtRecta* r2, const Punto3D& p, int exigirTangencia, int unirRectas);
    int EncajarEntreTresRectas(EtRecta* r1, EtRecta* r2, EtRecta* r3, int exigirTangencia, int unirRectas);
    int EncajarTangenteRectaPorDosPuntos(EtRecta* recta, const Punto3D& p1, const Punto3D& p2, int exigirTangencia,
                                         int modo);
    int EncajarRectaCurva(EtRecta* recta, EtCurva* curva, double radio, int exigir);
    int EncajarRectaCurvaEnPunto(EtRecta* recta, EtCurva* curva, const Punto3D& p);
    int EncajarEntreCurvas(EtCurva* c1, EtCurva* c2, double radio, int exigirSobreArcos, int grupo);
    int EncajarCurvasEnPunto(EtCurva* c1, EtCurva* c2, const Punto3D& p);
    int ArcoTangenteEnPunto(const Punto3D& p1, const Punto3D& p2, double azimut);
    void AjustarExtremoMasCercano(const Punto3D& p, const Punto3D& q);

private:
    // The point of the circle at angle t (radians), elevation of the centre.
    Punto3D PuntoEnAngulo(double t) const;
    double AnguloDesdeCentro(const Punto3D& p) const;
    // Failure of a fit: no geometry and the message (0, 9, numero).
    int Fallar(int numero);
    int EncajarConValor(EtRecta* r1, EtRecta* r2, double valor, double (*radioDe)(double valor, double deflexion),
                        int mensaje, int exigirTangencia, int unirRectas);
    // The fit of the arc through p tangent to the straight at p and tangent
    // to curva; 0 when no tangent point is found.
    int EncajarTangenteEnPunto(const EtRecta& tangente, EtCurva* curva, const Punto3D& p, Punto3D* contacto);

    Punto3D Centro;
    double AnguloInicial = 0.0;
    double AnguloFinal = 0.0;
    double Radio = 0.0;
};

int SonArcosIguales(const EtCurva* a, const EtCurva* b);
int CompararCentros(const EtCurva* a, const EtCurva* b);
double MenorDe(double a, double b);
double MayorDe(double a, double b);

// Candidate arcs of a radius tangent to two arcs: eight, candidate k in
// group k / 2; the answer is how many have a positive length.
constexpr int NUM_CANDIDATOS_ENTRE_CURVAS = 8;
int CandidatosEntreCurvas(EtCurva candidatos[NUM_CANDIDATOS_ENTRE_CURVAS], EtCurva* destino, EtCurva* c1, EtCurva* c2,
                          double radio);
