#pragma once
// Alignment tables in files, and the chainage lists taken from a table:
// singular points, tick lines across a view, chainages to work at.
#include "app/Vector.h"
#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"

// Readers. Callers size the array by ContarRegistros(ruta) plus one and
// give its size as `capacidad`; a file that holds more rows answers 0.
int LeerEjeTabla(Eje_t* tabla, const char* ruta, int capacidad);
int LeerFicheroEje(Vector<Eje_t>& eje, const char* ruta);
int LeerPkExtremosEje(const char* ruta, double* primero, double* ultimo);
int CargarFicheroEje(Eje_t* tabla, const char* ruta, int capacidad);

// Writers: the file is replaced whole, or left as it was on any failure.
int EscribirFicheroEjeTabla(const char* ruta, const Eje_t* tabla, int n);
int EscribirFicheroEje(const char* ruta, Vector<Eje_t>& eje);

// Evaluation of an alignment held in a file.
int CalcularPuntoPkDesplazamientoFichero(Punto3D* punto, const char* ruta, double pk, double desplazamiento);
int CalcularPkDesplazamientoFichero(const char* ruta, const Punto3D* punto, double* pk, double* desplazamiento,
                                    int mostrarMensaje);

// Held by a stake-out that asks the chainage of every reading against one
// alignment file: the file's stamp is checked when it is held and again only
// after the program writes an alignment file; in between the readings use
// the rows read then. Released when it ends. For the thread that holds it.
class EjeRetenido {
public:
    EjeRetenido() = default;
    EjeRetenido(const EjeRetenido&) = delete;
    EjeRetenido& operator=(const EjeRetenido&) = delete;
    ~EjeRetenido() { Soltar(); }
    void Retener(const char* ruta);
    void Soltar();

private:
    bool retenido = false;
};

// Column titles of the alignment-table listing (each buffer 256 characters).
void TitulosColumnasEje(char* pk, char* x, char* y, char* azimut, char* parametro, char* radio);

// Singular chainages: the rows' chainages and the caller's extra ones.
constexpr double SIN_PK_SIGUIENTE = 1e8;
constexpr double SIN_PK_ANTERIOR = -1e8;
double SiguientePuntoSingular(double pk, int n, const Eje_t* tabla, Vector<double>& extras);
double AnteriorPuntoSingular(double pk, int n, const Eje_t* tabla, Vector<double>& extras);
// Next or previous station: interval station or singular point.
double SiguientePkPerfil(const Eje_t* filas, int n, double x, int singulares, double intervalo, Vector<double>& extras,
                         double origen = SIN_ORIGEN_PK);
double AnteriorPkPerfil(const Eje_t* filas, int n, double x, int singulares, double intervalo, Vector<double>& extras,
                        double origen = SIN_ORIGEN_PK);

// One tick line across the alignment: -1 at an element start, else the
// tick's chainage truncated towards zero.
struct transver_t {
    Punto3D izquierda;
    Punto3D derecha;
    int etiqueta = -1;
};
void CalcularMarcasTransversales(Eje_t* tabla, int n, Vector<transver_t>& marcas, double primero, double ultimo);
double AjustarAIntervalo(double origen, double valor, double paso);
// Chainages from A to B every `paso` metres (descending when A >= B), with the
// element starts and the extra chainages when `singulares` is set.
int GenerarPuntosEje(Vector<double>& lista, const char* ruta, double pkA, double pkB, double paso, int singulares,
                     Vector<double>& extras);

// Two-row straight alignments.
void CrearEjeRecta(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b);
void CrearEjeRectaProlongada(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b);
