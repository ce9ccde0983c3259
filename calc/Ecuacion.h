#pragma once
// Observation equations of the network adjustment: one field-book reading
// becomes one linearised equation with its observed and computed value, its
// a-priori standard deviation, its row of the design matrix and its reduced
// observation (observed minus computed). Only the occupied station carries
// unknowns; the targets are held fixed.
//
// Units: distances and heights in metres; directions and angles are observed
// in gon, but their standard deviations, misclosures and coefficients are in
// units of 0.0001 gon (per metre for the coefficients).
#include "app/Vector.h"
#include "calc/Matriz.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "geometria/Punto3D.h"

// 0.0001-gon units in one radian: (200 / pi) * 10000.
constexpr double UNIDADES_POR_RADIAN = 636619.7723678;
// Directions are read to 5 units of 0.0001 gon.
constexpr double SIGMA_DIRECCION = 5.0;
// Centring of instrument and targets, and measuring of their heights, metres.
constexpr double SIGMA_CENTRADO = 0.005;
constexpr double SIGMA_ALTURA = 0.001;
// Names are as long as the readings' and bases' names, so none is cut short.
constexpr int LONGITUD_NOMBRE_ECUACION = 33;

class Ecuacion {
public:
    Ecuacion();
    explicit Ecuacion(const Lev_t* lectura);
    virtual ~Ecuacion() = default;

    // Reduced observation, observed minus computed.
    virtual double Discrepancia() const = 0;
    // Writes the coefficients of the station's unknowns into row `fila` of A.
    virtual int FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int incognitasPorPunto) const = 0;

    int TomarNombres(const Lev_t* lectura);
    int CoordenadasExtremos(Vector<Bse_t>* puntos, Punto3D* estacion, Punto3D* objetivo) const;
    void Invertir();
    bool operator==(const Ecuacion& otra) const;
    bool operator!=(const Ecuacion& otra) const { return !(*this == otra); }

    char estacion[LONGITUD_NOMBRE_ECUACION];
    char objetivo[LONGITUD_NOMBRE_ECUACION];
    double observado;
    double calculado;
    double sigma;
    const Lev_t* lectura;  // not owned
};

// Horizontal distance, metres.
class EcuacionDistancia : public Ecuacion {
public:
    int Formar(const Lev_t* lectura, Vector<Bse_t>* puntos);
    double Discrepancia() const override;
    int FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int incognitasPorPunto) const override;
};

// Direction: the horizontal reading plus the orientation correction against
// the computed azimuth, gon.
class EcuacionAzimut : public Ecuacion {
public:
    EcuacionAzimut() = default;
    int Formar(const Lev_t* lectura, Vector<Bse_t>* puntos, double correccionOrientacion);
    double Discrepancia() const override;
    int FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int incognitasPorPunto) const override;

    double correccionOrientacion = 0.0;  // gon
};

// Clockwise angle from `objetivo` to `objetivo2` at the station, gon.
class EcuacionAngular : public EcuacionAzimut {
public:
    EcuacionAngular();
    int Formar(const EcuacionAzimut& primera, const EcuacionAzimut& segunda, Vector<Bse_t>* puntos);
    double Discrepancia() const override;
    int FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int incognitasPorPunto) const override;
    int CoordenadasExtremos(Vector<Bse_t>* puntos, Punto3D* estacion, Punto3D* objetivo,
                            Punto3D* objetivo2) const;
    bool operator==(const EcuacionAngular& otra) const;

    char objetivo2[LONGITUD_NOMBRE_ECUACION];
};

// Height difference from the station's ground point to the target's, metres.
class EcuacionVertical : public Ecuacion {
public:
    int Formar(const Lev_t* lectura, Vector<Bse_t>* puntos);
    double Discrepancia() const override;
    int FormarFila(Vector<Bse_t>* puntos, Matriz* A, int fila, int incognitasPorPunto) const override;
    double CotaExtremo(Vector<Bse_t>* puntos, int invertir) const;

    int invertida = 0;
};

void ColocarCoeficientes(const char* nombre, Vector<Bse_t>* puntos, Matriz* A, int fila, double a1,
                         double a2, int incognitasPorPunto);
void ColocarCoeficiente(const char* nombre, Vector<Bse_t>* puntos, Matriz* A, int fila, double a);
// Standard deviation of a measured distance d: 5 mm and 5 ppm combined, metres.
double PrecisionDistancia(double d);
// Clockwise angle from direction a to direction b, gon.
double AnguloEntre(double a, double b);
// Point names compare without regard to case.
bool MismoPunto(const char* a, const char* b);
// 1 when b's observed value is below a's.
int CompararObservado(const Ecuacion& a, const Ecuacion& b);
