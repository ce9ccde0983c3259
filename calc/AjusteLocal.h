#pragma once
// Local adjustments: a named transformation between global plane coordinates
// and a site's local system, stored in a ".trf" text file of the project
// folder with a forward block, four further values, an inverse block and, for
// the types estimated from pairs, the pairs themselves.
#include "app/Vector.h"
#include "geometria/Punto3D.h"

constexpr int NUM_VALORES_AJUSTE = 12;
constexpr int NUM_VALORES_ADICIONALES = 4;
constexpr int NUM_TIPOS_AJUSTE = 6;  // the types with an index and a display name

// One pair of a file's pair section; the numbers and flags are carried, not
// interpreted.
struct parPunto_t {
    char nombre1[256] = {};
    char nombre2[256] = {};
    Punto3D punto1;
    Punto3D punto2;
    double reservados[3] = {};
    int segundoNumero = 0;
    int primerNumero = 0;
    int marca = 1;
};

struct ParametrosAjuste_t {
    char nombre[257] = {};
    char tipo[39] = {};
    double valores[NUM_VALORES_AJUSTE] = {};
    // The adjustment's further values in the order second, first, fourth, third.
    double valoresAdicionales[NUM_VALORES_ADICIONALES] = {};
    double valoresInv[NUM_VALORES_AJUSTE] = {};
};

class AjusteLocal {
public:
    AjusteLocal();

    // 1 when the name, the type and every value were read, each value whole
    // and within a data file's range. 0 for a file that cannot be opened or
    // ends early, and for one with a line that holds no valid item where one
    // belongs (a type that is no keyword, a value, a pair's count, names or
    // numbers) or a line after the last pair that is not blank: its number,
    // from 1, in `lineaNoValida` (0 for the other failures). With
    // `leerPares` clear the file is read up to the inverse block only.
    int LeerFichero(const char* ruta, int* lineaNoValida = nullptr);
    // Rewrites the file through a temporary file and a rename; 1 when written,
    // 0 with any former file left whole, also for a type that is no keyword.
    int GuardarFichero(const char* ruta) const;
    void FijarTipoPorIndice(int indice);
    static void NombreTipo(char* buffer, int indice);
    static void IndiceTipo(int& indice, const char* nombreTipo);
    void CopiarAParametros(ParametrosAjuste_t& p) const;
    void CopiarDeParametros(const ParametrosAjuste_t& p);

    char nombre[256];
    char tipo[256];
    double valores[NUM_VALORES_AJUSTE];
    double valoresInv[NUM_VALORES_AJUSTE];
    Vector<parPunto_t> pares;
    int leerPares;
    char ruta[256];
    double valoresAdicionales[NUM_VALORES_ADICIONALES];
};

// Values in each block of a type keyword (compared without regard to case);
// 0 for a text that is no keyword.
int NumValoresTipoAjuste(const char* tipo);
// 1 when the name can name a file of the project folder: not empty, no
// folder separator and no "..".
int NombreAjusteValido(const char* nombre);

// Loads the project's adjustment named in p.nombre; 1, or 0 after an error
// box (naming the line of a file that holds a damaged one).
int CargarAjusteLocal(ParametrosAjuste_t& p);

// Point transformations with a stored adjustment, forwards or (inversa
// non-zero) backwards; 1, or 0 after an error box.
int TransformarAjustePuntoUnico(Punto3D& resultado, const Punto3D& punto, const char* nombre, int inversa);
int TransformarAjusteHelmert(const Punto3D& punto, Punto3D& resultado, const char* nombre, int inversa);
int TransformarAjusteHelmert3D(const Punto3D& punto, Punto3D& resultado, const char* nombre, int inversa);
int TransformarAjusteSieteParametros(const Punto3D& punto, Punto3D& resultado, const char* nombre, int inversa);
