#pragma once
// Vertical alignment: grades, vertical curves (parabolic or circular by the
// configuration's TipoAcuerdo) and the design elevation at a chainage.
// Chainages, elevations, lengths in metres; grades as rise over run.
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"

// Elevation answered outside the vertical alignment.
constexpr double COTA_FUERA_RASANTE = -9999.0;

double PendienteEntreVertices(const Ras_t* a, const Ras_t* b);
double DiferenciaPendientes(const Ras_t* vertices, int i);
int SentidoCurvaVertical(const Ras_t* vertices, int i);

// Derive the curve of vertex i from one of its values: 1 done, -2 the curve
// would overlap a neighbouring vertex, 0 no curve (end vertex, no grade
// change, configuration unreadable). The record is changed only on 1.
int CalcularCurvaDesdeParametro(Ras_t* vertices, int n, int i);
int CalcularCurvaDesdeTangente(Ras_t* vertices, int n, int i);
int CalcularCurvaDesdeFlecha(Ras_t* vertices, int n, int i);
// The same from the parameter under a given curve type (not 0 parabolic, 0
// circular): the vertical-alignment file checks a file's curves with it.
int CalcularCurvaDesdeParametroTipo(Ras_t* vertices, int n, int i, int tipoAcuerdo);
inline const int curvaRasanteFijada = (FijarCalculoCurvaRasante(CalcularCurvaDesdeParametroTipo), 1);

int CalcularCotaRasante(int n, const Ras_t* vertices, double pk, double* cota);
int CotaRasanteTangentes(int n, const Ras_t* vertices, double pk, double* cota);
double OrdenadaParabola(int n, const Ras_t* vertices, double pk);
double CotaCurvaCircular(const Ras_t* vertices, int i, double pkInicio, double cotaInicio,
                         double pkFin, double cotaFin, double pk);

void PuntoBisectriz(const Punto3D* p1, const Punto3D* vertice, const Punto3D* p3,
                    double distancia, Punto3D* punto, int sentido);
int CircunferenciaTresPuntos(const Punto3D* p1, const Punto3D* p2, const Punto3D* p3,
                             Punto3D* centro, double* radio, double* azimut1, double* azimut2);
int ResolverSegundoGrado(double a, double b, double c, double* x1, double* x2);

int SolapanCurvasVerticales(int n, const Ras_t* vertices, int i);

int CalcularCotaRasantePeralte(double* cota, double pk, double desplazamiento, int n,
                               const Ras_t* vertices, int nPeraltes, const Per_t* peraltes);
int CalcularCotaRasanteFichero(const char* ruta, double pk, double* cota, int mensaje);
// 0 when the point lies above the grade line (or on failure), 1 below, 2 on it.
int CompararCotaConRasante(const char* ruta, double pk, const Punto3D* punto);
