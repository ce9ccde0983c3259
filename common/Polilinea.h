#pragma once
// The system's polyline: a list of vertices in which a vertex with a non-zero
// bulge makes the segment to the next vertex a circular arc (the bulge is the
// tangent of a quarter of the arc's central angle, positive turning
// counter-clockwise). Metres, x east and y north; azimuths in gon clockwise
// from north. Distances are plane distances unless said otherwise.
//
// The geometry of the polyline, and its side as one of the drawables of the
// two-dimensional views.
#include <cstdint>

#include "app/Vector.h"
#include "common/ObjetoDibujo.h"
#include "geometria/Punto3D.h"

struct VerticePolilinea {
    VerticePolilinea() = default;
    explicit VerticePolilinea(const Punto3D& p) : x(p.x), y(p.y), z(p.z) {}
    VerticePolilinea(double vx, double vy, int vmarca) : x(vx), y(vy), marca(vmarca) {}
    VerticePolilinea(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}

    int EsArco() const { return bulge != 0.0 ? 1 : 0; }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double bulge = 0.0;
    std::int32_t marca = 0;  // carried and copied with the vertex
};

// Arc geometry of a bulge vertex A towards the next vertex B.
// Signed sagitta: chord x A's bulge / 2.
double CalcularSagita(const VerticePolilinea& a, const VerticePolilinea& b);
void PuntoMedioVertices(const VerticePolilinea& a, const VerticePolilinea& b, VerticePolilinea* medio);
// Centre (z 0), radius and the azimuths from the centre to A and to B; no
// arc (a zero sagitta) gives radius and azimuths 0 and leaves the centre.
void CalcularArcoBulge(const VerticePolilinea& a, const VerticePolilinea& b, Punto3D* centro, double* radio,
                       double* azInicio, double* azFin);
// Circle through three plane points; collinear points give radius 0 only.
void CircunferenciaTresPuntos(Punto3D* centro, double* radio, double* az1, double* az2, const Punto3D& p1,
                              const Punto3D& p2, const Punto3D& p3);
// 0 for vertices within 0.0001 on both axes; the arc length along a bulge;
// the chord otherwise.
double LongitudTramo(const VerticePolilinea& a, const VerticePolilinea& b);
double LongitudVertices(int n, const VerticePolilinea* vertices);
// Plane area of the closed ring (shoelace), arcs taken as chords; 0 below
// three vertices.
double AreaPoligono(int n, const VerticePolilinea* vertices);
// v.x, v.y, v.z = A + (B - A) x t; v's bulge and mark untouched.
void InterpolarVertice(const VerticePolilinea& a, const VerticePolilinea& b, double t, VerticePolilinea* v);
int VerticesCoinciden(const VerticePolilinea& a, const VerticePolilinea& p);
int CoincidenXY(const VerticePolilinea& a, const VerticePolilinea& b);
// 1 when A.x > B.x, or the x are equal and A.y > B.y.
int CompararVertices(const VerticePolilinea& a, const VerticePolilinea& b);
int PuntoEnRecta(const VerticePolilinea& a, const VerticePolilinea& b, const VerticePolilinea& p);
int PuntoEnSegmento(const VerticePolilinea& a, const VerticePolilinea& b, const VerticePolilinea& p);
int EntreConTolerancia(double a, double v, double b, double tolerancia);

class Polilinea : public ObjetoDibujo, public Vector<VerticePolilinea> {
public:
    Polilinea() : Polilinea(0, 0, 5) {}
    Polilinea(int grosor, int color, int bloque);
    Polilinea(const Polilinea& otra) = default;
    Polilinea& operator=(const Polilinea& otra) = default;
    ~Polilinea() override = default;

    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE* fichero) override;
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

    VerticePolilinea& Vertice(int i) { return Elemento(i); }
    const VerticePolilinea& Vertice(int i) const { return ElementoConst(i); }
    VerticePolilinea& UltimoVertice() { return Ultimo(); }
    void Inicializar();
    virtual void FijarColor(int color) { colorPolilinea = color; }
    int EstaCerrada() const;
    int Cerrar();
    double CalcularLongitud() const;
    double CalcularArea() const;
    void Extension(Punto3D* minimo, Punto3D* maximo) const;
    void Centroide(Punto3D* c) const;
    void Invertir();
    int TieneArcos() const;
    int EsPlana() const;
    int TieneCotasDistintas() const;
    void AnularCotas() { FijarCota(0.0); }
    void FijarCota(double z);
    int VerticeEnArco(int i) const;
    int BuscarTramo(const VerticePolilinea& p, int* i, int* j) const;
    int ContienePunto(const VerticePolilinea& p) const;
    int VerticeMasCercano(const VerticePolilinea& p) const;
    // -1 without adding when v coincides with the last vertex or the one
    // before it; else the new vertex's index.
    int AnadirVerticeSinRepetir(const VerticePolilinea& v);
    void CrearDesdePuntos(int n, const Punto3D* puntos);
    void Asignar(const Polilinea& otra);
    void EliminarDuplicados();
    void QuitarVerticesInteriores();
    // The point at distance d along the line (arcs followed along their
    // chords); 0 when the line (arcs measured as arcs) is shorter than d.
    int PuntoADistancia(double d, VerticePolilinea* v) const;
    void InsertarVerticeADistancia(double d);
    int Densificar(double paso);
    void DividirEnTramos(double paso, Vector<Polilinea>& tramos);
    // Vertices whose z equals `valor` take an elevation interpolated along
    // the line.
    void InterpolarCotas(double valor);
    // Coarse test of the extent against a window (upper-left, lower-right).
    bool EsVisibleEnVentana(const Punto3D& esqSupIzq, const Punto3D& esqInfDer) const;

    std::int32_t colorPolilinea = 1;
    std::int32_t cerrada = 0;
    // x and y of both corners -1: no extent set.
    Punto3D extensionMinima{-1.0, -1.0, 0.0};
    Punto3D extensionMaxima{-1.0, -1.0, 0.0};

private:
    VerticeN Acceso() const;
    // Index of the vertex i at which the chords reach d, and the fraction
    // along the chord from i - 1, for the point at a distance.
    void TramoADistancia(double d, int* i, double* t) const;
};

// A polyline with a short text and a number, copied whole.
struct linrot_t {
    Polilinea polilinea;
    char texto[16] = {};
    std::int32_t numero = 0;
};

// The vertices read as steps from a start at height 0: the sum of the x,
// and the range and middle of the running sum of the y.
void MedirIncrementos(Polilinea polilinea, double* sumaX, double* rango, double* medio);
