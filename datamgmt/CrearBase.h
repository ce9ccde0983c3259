#pragma once
// What the two base-creation dialogs do, as plain functions: the checks of
// a new base's fields, the record inserted into the bases file, a point of
// the points file found by name, and the point of the alignment at a
// chainage and offset with the vertical alignment's elevation.
#include "data/FicheroBases.h"
#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"

constexpr const char* TEXTO_ESCALA_INICIAL = "1.0000000";
constexpr double ESCALA_BASE_MINIMA = 0.9;
constexpr double ESCALA_BASE_MAXIMA = 1.1;
constexpr int LARGO_NOMBRE_BASE = 32;
constexpr int LARGO_TEXTO_BASE = 256;

// The fields a new base is made of, as the dialog shows them.
struct CamposBase {
    const char* nombre;
    const char* escala;
    const char* codigo;
    double x, y, z;
};

enum CampoBaseFallido { BASE_BIEN = 0, BASE_NOMBRE = 1, BASE_ESCALA = 2, BASE_CODIGO = 3, BASE_REPETIDA = 4,
                        BASE_NO_GUARDADA = 5 };

// Checks the fields in order (the validator's warnings and, for a name the
// bases file has in any case, (0,3,27)) and inserts the base in name order.
// BASE_BIEN, or the field that failed (BASE_NO_GUARDADA when the file could
// not be written, already told to the user with the file).
int GuardarBaseNueva(const char* rutaBases, const CamposBase& campos);

// The point of that name (the last one, without case) of the points file;
// its error box when there is none (0,3,23) or it cannot be read (0,3,24).
int BuscarPuntoParaBase(const char* rutaPuntos, const char* nombre, Punto3D* punto);

// The alignment table as the reader stores it, in an array of that size.
struct TablaEjeBase {
    Eje_t* filas = nullptr;
    int n = 0;
    ~TablaEjeBase() { delete[] filas; }
    int Leer(const char* ruta);
};

// X, Y of the alignment at the chainage and offset (offsets to the right
// positive; error box (0,3,26) when it fails) and Z of the vertical
// alignment at the chainage when `rutaRasante` names one (0 otherwise).
int CalcularBasePkDesplazamiento(TablaEjeBase& eje, double pk, double desplazamiento, const char* rutaRasante,
                                 Punto3D* punto);
