#pragma once
// Road template lines: longitudinal lines given vertex by vertex at a
// chainage and an offset (negative left) with plan coordinates, elevation and
// the code of the line. A section is the run of vertices of one chainage; the
// queries expect the order Ordenar leaves (chainage, then offset). Sides: 0
// left, 1 right, 2 either (BuscarPkCodigo only). Metres; slopes in percent.
// Queries with a title and a text copy a short title and a sentence into the
// caller's buffers (256 characters each) on failure.
#include "app/Vector.h"
#include "data/LineasNoLeidas.h"

struct Lin_t {
    double pk;
    double desplazamiento;
    double x;
    double y;
    double cota;
    char codigo[257];
};

// One point of a side, from its outer end inwards.
struct Bermas_t {
    double desplazamiento;
    double cota;
    char codigo[257];
};

int CompararLineas(const Lin_t* a, const Lin_t* b);
// 1 when the line holds the five numbers, each in full; the code is
// optional. The vertex is untouched otherwise.
int ParsearLinea(Lin_t* vertice, const char* linea);
// The file line of the vertex ("%8.3lf %8.3lf %8.3lf %8.3lf %8.3lf %s\n"),
// cut to the 256-character buffer `texto`.
int FormatearLinea(char* texto, const Lin_t* vertice);
int LeerPkExtremosLineas(const char* ruta, double* primero, double* ultimo);
int BuscarBerma(int* indice, Vector<Bermas_t>& lista, const char* codigo);

class Lineas {
public:
    Lineas() = default;
    virtual ~Lineas() = default;

    // Appends the vertices of the file; the lines that hold none (a number
    // not whole, a field missing, a NUL byte) go to `noLeidas` when given. A vertex
    // without a code, written as Escribir writes it (a blank after the
    // elevation), is one.
    int Leer(const char* ruta, LineasNoLeidas* noLeidas = nullptr);
    // Replaces the file with the vertices, each as FormatearLinea writes it;
    // 0 with the file as it was when it cannot be written, or when a vertex's
    // line would not read back as written (a code with a blank, a comma or a
    // line end, a number past a data file's range, a line past 255
    // characters).
    int Escribir(const char* ruta);
    void Ordenar();
    int MostrarLinea(char* pk, char* desplazamiento, char* x, char* y, char* cota, char* codigo, int indice);

    int BuscarPk(int* indice, double pk);
    int BuscarPkDesplazamiento(int* indice, double pk, double desplazamiento);
    int BuscarPkCodigo(int* indice, double pk, const char* codigo, int lado);
    int BuscarExtremo(int* indice, double pk, int lado);
    void AnchoSeccion(double* izquierdo, double* derecho, double pk);
    int BuscarPkAnterior(double pk, double* anterior);
    int BuscarPkSiguiente(double pk, double* siguiente);
    int PkAnterior(double pk, double* anterior, char* titulo, char* texto);
    int PkSiguiente(double pk, double* siguiente, char* titulo, char* texto);
    int PerfilEnPk(Vector<double>& desplazamientos, Vector<double>& cotas, double pk);
    int PerfilCercano(Vector<double>& desplazamientos, Vector<double>& cotas, double pk);

    // Elevations: 1, 0, or -1 for an offset outside the section.
    int CalcularCotaPkDesplazamiento(double* cota, double pk, double desplazamiento, char* titulo, char* texto);
    int CalcularCotaInterpolada(double* cota, double pk, double desplazamiento, int* interpolado, char* titulo,
                                char* texto);
    // Elevation of the vertex of a code; errors shown in boxes.
    int InterpolarCodigoReferencia(double* cota, const char* codigo, double pk, int lado, int* interpolado);
    int CotaCodigo(double* cota, const char* codigo, double pk, int lado);

    // Cross slopes from the axis (percent, positive when the point is higher).
    int PendienteEnSeccion(double* pendiente, double pk, double desplazamiento, char* titulo, char* texto);
    int PendientePkDesplazamiento(double* pendiente, double pk, double desplazamiento, int* interpolado,
                                  char* titulo, char* texto);
    int CodigoEnPk(double* pendiente, double pk, const char* codigo, int lado, char* titulo, char* texto);
    int PendientePkCodigo(double* pendiente, double pk, const char* codigo, int lado, int* interpolado, char* titulo,
                          char* texto);

    // Sides, side slopes and berms, each list from the outer end inwards.
    int PuntosLadoEnPk(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto);
    int PuntosLadoInterpolados(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto);
    int TaludEnPk(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto);
    int TaludInterpolado(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto,
                         int* interpolado);
    int BermasDesdeExtremo(Vector<Bermas_t>& lista, double pk, int lado, int extremo);
    // `mensaje` holds 256 characters; `propia` is 1 when the chainage's own
    // vertices gave the answer.
    int BermasEnPk(Vector<Bermas_t>& lista, double pk, int lado, char* mensaje, int mostrar, int* propia);
    int BuscarCodigoBerma(int* indice, Vector<Bermas_t>& lista, const char* codigo);

    Vector<Lin_t> lineas;
};
