#pragma once
// The profile line of a vertical alignment: the tangents between the
// vertices and, at each vertex with a vertical curve, the curve sampled every
// metre, a parabola or a circular arc by the configuration's TipoAcuerdo.
// Geometry in the profile plane: x the chainage, y the elevation, metres;
// azimuths in gon from +y towards +x.
#include <cstdint>

#include "app/Vector.h"
#include "common/Polilinea.h"
#include "common/VistaDibujo.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"

constexpr int ACUERDO_PARABOLICO = 1;
constexpr int EXAGERACION_PERFIL = 5;

class PerfilRasante {
public:
    PerfilRasante() = default;
    PerfilRasante(const PerfilRasante&) = delete;
    PerfilRasante& operator=(const PerfilRasante&) = delete;
    ~PerfilRasante();

    // Reads the file named in `ruta` and builds the profile line; 1.
    int Cargar();
    void GenerarPolilinea();
    void AnadirAcuerdo(int i);
    // The tangent polygon and the profile line into the own view.
    void Dibujar();
    // The same into another view, elevations times the factor.
    void Dibujar(VistaDibujo& destino, int factor) const;

    double cotaMaxima = 0.0;
    double cotaMinima = 0.0;
    char ruta[256] = {};
    VistaDibujo vista;
    Vector<double> pks{128};
    Vector<double> cotas{128};
    Ras_t* vertices = nullptr;
    std::int32_t numVertices = 0;
    std::int32_t exageracion = EXAGERACION_PERFIL;

private:
    void AnadirPunto(double pk, double cota);
    bool EnRango(double pk) const;
    void AcuerdoParabolico(int i, int sentido);
    void AcuerdoCircular(int i, int sentido);
};

// The interior vertex whose curve spans the chainage (bounds included): 1
// and its index, else 0.
int BuscarAcuerdoEnPk(double pk, const Ras_t* vertices, int n, int tipoAcuerdo, int* indice);

// Arc functions of the profile views (z plays no part; a bulge is
// 2 x sagitta / chord with a sign).
Punto3D PuntoMedio(const Punto3D& a, const Punto3D& b);
double FlechaArco(const VerticePolilinea& vertice, const Punto3D& siguiente);
// Chord length, start and end angles in radians, signed radius.
double BulgeArco(double cuerda, double anguloInicio, double anguloFin, double radio);
// Centre, radius and the azimuths (gon) from the centre to p1 and to p2.
int CirculoTresPuntos(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, Punto3D* centro, double* radio,
                      double* az1, double* az2);
int CirculoDesdeArco(const VerticePolilinea& vertice, const Punto3D& siguiente, Punto3D* centro, double* radio,
                     double* az1, double* az2);
Punto3D PuntoEnArco(const VerticePolilinea& vertice, const Punto3D& siguiente, double longitud);
// The middle of a vertical curve: E from V on the bisector of V-T1 and V-T2,
// towards the inside of the curve (sentido -1 a crest, 1 a sag).
Punto3D PuntoMedioAcuerdo(const Punto3D& t1, const Punto3D& v, const Punto3D& t2, double distancia, int sentido);
double CalcularCoseno(double radianes);
