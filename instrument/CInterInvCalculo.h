#pragma once
// The resection computation: the coordinates of a new station from its
// readings to known bases. Two bases with distances are solved in closed
// form; otherwise the station is adjusted by least squares (Red) from an
// approximate position, the mean of the closed-form solutions of every triple
// of bases. Plan and height are solved apart, each from the bases marked for
// it; a projection pass repeats the solution with grid distances.
//
// The resection dialog CInterInvDlg derives from this class: it fills the
// station data and the calculation list and calls CalcularInversa after
// every change of that list.
#include <cstdint>

#include "app/Vector.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "geometria/Punto3D.h"

// The parts of the solution one base of the calculation list takes part in.
struct Cal_t {
    int32_t planimetria;  // 1: in the solution of X and Y
    int32_t altimetria;   // 1: in the solution of Z
};

struct ResultadoInversa_t {
    double x;
    double y;
    double z;
    double correccion;  // gon, 0 to 400: grid azimuth minus horizontal-circle reading
    double ecmX;        // root-mean-square residuals, metres
    double ecmY;
    double ecmZ;
    double escala;      // scale factor
};

// One row of residuals; VALOR_AUSENTE where a value does not apply.
struct DatosBases_t {
    char nombre[257];
    double dX;   // metres
    double dY;
    double dZ;
    double dAz;  // gon
};
constexpr double VALOR_AUSENTE = -99999999.0;

// One closed-form solution of a triple of bases.
struct Comb_t {
    double x;
    double y;
    double z;          // always 0
    double distancia;  // to the current mean, metres
    int32_t activa;
};

// The triples' solutions with the mean of the active ones.
class CComb : public Vector<Comb_t> {
public:
    CComb() : Vector<Comb_t>(128) {}
    ~CComb() override = default;

    int CalcularMedia();
    int RechazarDispersas();
    void ActivarTodas();
    void DesactivarTodas();
    int NumActivas();
    int MasAlejada(double* distancia);

    double distanciaMedia = 0.0;
    double mediaX = 0.0;
    double mediaY = 0.0;
};

// Choice of observations of the least-squares solution (the method combo).
enum MetodoInversa { INVERSA_DIRECCIONES = 0, INVERSA_DISTANCIAS = 1, INVERSA_DIRECCIONES_DISTANCIAS = 2 };

// Spheroid of the resection's UTM coordinates.
constexpr int ELIPSOIDE_INVERSA = 4;

class CInterInvCalculo {
public:
    CInterInvCalculo();
    virtual ~CInterInvCalculo() = default;

    // The whole computation with its error boxes; 1 with the result and one
    // row of residuals appended per entry of the calculation list.
    int CalcularInversa(ResultadoInversa_t* resultado, Vector<DatosBases_t>* filas);
    int CalcularEstacion(ResultadoInversa_t* resultado, int alturas);
    int CalcularAproximada(Bse_t* estacion, int alturas);
    int ResolverTrio(int a, int b, int c, Punto3D* punto, int* ok);
    int CalcularCotaEstacion(double* z, const Vector<int>& indices);
    int NumPlanimetria();
    int NumAltimetria();
    void FiltrarPlanimetria();
    void FiltrarAltimetria();
    void GuardarCalculo(Vector<Bse_t>& bases, Vector<Lev_t>& lecturas);
    void RestaurarCalculo(const Vector<Bse_t>& bases, const Vector<Lev_t>& lecturas);

    // Station data, set by the dialog's opener.
    char nombreEstacion[34];
    double alturaAparato;  // metres
    int proyeccionUTM;     // 0 plane coordinates, 1 UTM
    double factorEscala;   // of plane coordinates
    int huso;              // UTM zone 1..60
    int metodo;            // MetodoInversa

    // The calculation list: three parallel vectors, one entry per base.
    Vector<Lev_t> lecturasCalculo;
    Vector<Bse_t> basesCalculo;
    Vector<Cal_t> marcasCalculo;

private:
    void Filtrar(int32_t Cal_t::*marca);
    int ResolverDosBases(double* x, double* y);
    int ResolverRedPlanimetria(double* x, double* y);
    int ResolverRedAltimetria(double x, double y, double* z);
    int FactorEscalaUTM(double x, double y, double* k);
};

// The two-base closed form: the instrument's frame (horizontal circle as
// azimuth, station at the origin) turned onto the grid by the azimuth
// between the bases, and the two polar fixes of readings l0 to a and l1 to
// b averaged. X and Y of the station; Z is 0.
Punto3D EstacionDosBases(const Bse_t& a, const Bse_t& b, const Lev_t& l0, const Lev_t& l1);
// Height difference from a horizontal distance and a zenith angle (gon), of
// either face.
double DesnivelDistanciaCenital(double d, double V);
// 1 / tan(x), x in radians; a vanishing tangent gives +-9e9 (0 for x near 0).
double Cotangente(double x);
// Centre and radius of the circle through three bases; 0 when there is none.
int CircunferenciaTresBases(const Punto3D* a, const Punto3D* b, const Punto3D* c, Punto3D* centro,
                            double* radio);
// 1 when p lies on the circle through a, b, c (where a resection is
// undetermined) or when that circle cannot be solved.
int EnCirculoPeligroso(const Punto3D* a, const Punto3D* b, const Punto3D* c, const Punto3D* p);
