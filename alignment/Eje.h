#pragma once
// The alignment as a list of vertices sorted by chainage, one per element,
// with its design norm: converted to and from the alignment-table records,
// read and written as the alignment text file and as a binary block.
#include <cstdio>

#include "alignment/VerticeEje.h"
#include "app/Vector.h"
#include "data/FicheroEje.h"

constexpr int LONGITUD_NOMBRE_EJE = 256;

// An exit clothoid (no radius of its own, after a curve) whose length stops
// it more than this short of the straight was cut short and ends on the curve
// there; nearer, it runs to the straight. A table keeps A and the chainages
// to the millimetre, so one that reaches the straight reads back within a
// few millimetres of A*A/R.
constexpr double TOLERANCIA_CLOTOIDE_HASTA_RECTA = 0.01;

// The design norm kept with an alignment: speed and norm file from the
// registry; nothing in the program interprets the option or the state.
struct NormaEje {
    double Velocidad = 0.0;
    int Opcion = 0;
    char FicheroNorma[LONGITUD_NOMBRE_EJE] = "";
    int Estado = -1;

    void LimpiarNorma();
    int NormaVacia() const { return FicheroNorma[0] == '\0' ? 1 : 0; }
    void LeerNombreNorma(char* nombre) const;
};

class Eje : public VectorOrdenable<VerticeEje> {
public:
    Eje();
    Eje(const Eje& otro);
    ~Eje() override = default;
    Eje& operator=(const Eje& otro);

    int AnadirDe(const Eje& otro);
    void AnadirPks(double pk1, double pk2);

    // Alignment-table records.
    int DesdeTabla(int n, const Eje_t* tabla, int recalcular);
    // Converts at most `capacidad` vertices; the count converted.
    int ATabla(Eje_t* tabla, int capacidad);
    int AVector(Vector<Eje_t>& tabla);
    // Vertex i as a row of the table: the radius is where its element ends,
    // which for an exit clothoid cut short is the curve where it stops.
    void FilaTabla(int i, Eje_t& r);

    // The text file: one vertex a line (chainage, X, Y, azimuth, parameter,
    // radius) and optional norm lines beginning with '*'.
    int LeerFichero(const char* nombre);
    int EscribirFichero(const char* nombre);
    // The binary block: count, the caller's 256 bytes, six doubles a vertex.
    int LeerBinario(char nombre[LONGITUD_NOMBRE_EJE], std::FILE* f, int version);
    int EscribirBinario(const char nombre[LONGITUD_NOMBRE_EJE], std::FILE* f);
    // The fixed-column listing: one vertex a line at the columns of the
    // listing layout. Reading appends to the list.
    int EscribirListado(const char* nombre);
    int LeerListado(const char* nombre);
    // Radii and parameters a listing gives on the wrong line, moved back to
    // their element (listing criteria 1, and 2, 5, 6).
    void DesplazarRadios();
    void DesplazarCurvas();

    // Queries.
    double PkInicial();
    double PkFinal();
    double LongitudTotal();
    int HayClotoides();
    int ExistePk(double pk);
    int ElementoEnPk(double pk);
    // The radius where the element of vertex i ends: its own, but for an
    // exit clothoid cut short, which ends on the curve where it stops.
    double RadioFinal(int i);
    // The start radius of the clothoid at vertex i: where the element before
    // it ends; 0 for the first, and 0 when its own radius turns the other way.
    double RadioAnterior(int i);
    double AzimutFinal(int i);
    int PuntoEnPk(double pk, double desplazamiento, Punto3D* punto, double* azimut, double* radio);
    double ParametroEnPk(double pk);
    int EsRecta(int i) { return EsTipo(i, VERTICE_RECTA); }
    int EsArco(int i) { return EsTipo(i, VERTICE_ARCO); }
    int EsClotoide(int i) { return EsTipo(i, VERTICE_CLOTOIDE); }
    int EsRectaEnPk(double pk) { return TipoEnPk(pk) == VERTICE_RECTA ? 1 : 0; }
    int EsArcoEnPk(double pk) { return TipoEnPk(pk) == VERTICE_ARCO ? 1 : 0; }
    int EsClotoideEnPk(double pk) { return TipoEnPk(pk) == VERTICE_CLOTOIDE ? 1 : 0; }
    int TipoTramo(double pk, double longitud);
    void FijarNombre(const char* texto);
    void LeerNombre(char* texto) const;
    char* DireccionTexto() { return texto; }

    // Maintenance.
    int Ordenar(int recalcular);
    void CalcularLongitudes();
    void AsignarTipos();
    void AnadirFinalArco();
    void AsignarPkInicial(double pk);
    void RecalcularPuntos(int desde);
    void AjustarClotoides();
    void EliminarLongitudesNulas();
    void DividirArcosLargos();
    int DividirArcosPorAzimut();
    int HayArcosMayores200();
    int DividirEnPk(double pk);
    void Recortar(double pkIni, double pkFin);
    void InvertirSentido();
    int ComprobarTangencia();

    // Editing the polygon of tangents.
    int EliminarVertice(int i);
    // A parallel alignment `desplazamiento` to the right (left when
    // negative); the vertex count, 0 (the list as it was) on failure.
    int CrearParalelo(double desplazamiento);
    // Samples [pkIni, pkFin] every `paso` metres on straights and every
    // `pasoCurvas` on curves, at an offset, into `destino`.
    int Densificar(Eje* destino, double pkIni, double pkFin, double paso, double pasoCurvas, double desplazamiento,
                   int conVertices, int ajustarInicio);
    int VerticeMasCercano(Punto3D punto);
    int EsCerrado();

    // Curves on the polygon of tangents. Each one works on a copy and
    // replaces the list only when it succeeds; a refused operation answers 0
    // and leaves the list exactly as it was. Chainages run on from vertex 0.
    // An arc of radius `radio` (> 0) at the corner of vertex i; the arc's
    // index into nuevo.
    int InsertarCurva(int i, double radio, int* nuevo);
    // Arcs at the corners 1, 3, 5 ... of a polygon, skipping the vertices the
    // fitted arcs add, until one does not fit; the number fitted.
    int InsertarCurvas(double radio);
    // Entry clothoid A1, arc, exit clothoid A2 at the corner of vertex i;
    // conArco 0 when the clothoids are to meet without an arc between them.
    int InsertarCurvaConTransiciones(int i, double parametro1, double radio, double parametro2, int conArco);
    // The arc of vertex i replaced by its tangents' intersection; nuevo -1
    // when refused.
    int EliminarArco(int i, int* nuevo);
    // The curve group holding vertex i replaced by its tangents' intersection.
    int EliminarCurva(int i, int* nuevo);
    // The clothoid-arc-clothoid (or clothoid-clothoid) group at vertex i or
    // one or two vertices before it, replaced by its tangents' intersection.
    int EliminarCurvaTransiciones(int i);

    // Curve groups: where the group holding vertex i begins (its first
    // vertex) and ends (its last vertex; the point is the start of the vertex
    // after it), with the azimuth there.
    int InicioCurva(Punto3D* punto, double* azimut, int* indice, int i);
    int FinCurva(Punto3D* punto, double* azimut, int* indice, int i);

    // Patterns of vertices at index i (0 outside the list).
    int EsClotoidesSeguidas(int i);
    int EsCurvaCompleta(int i);
    int EsCurvaConTransicion(int i);
    int EsArcoConSalida(int i);
    int EsClotoideCompuesta(int i);
    int EsVerticeRectas(int i);

    // The point at `distancia` from the start of clothoid vertex i (Z 0).
    int PuntoEnClotoide(int i, double distancia, Punto3D* punto);
    // The vertex whose outer sector holds the point: its chainage and the
    // azimuth to the point into resultado, the distance into distancia; -1
    // when none.
    int SectorVertice(Punto3D punto, VerticeEje* resultado, double* distancia);
    // The chainage-and-offset projection of the point: the alignment's record
    // at the foot into resultado.
    int PkDesplazamiento(const Punto3D* punto, VerticeEje* resultado, int opcion);
    // The box of the starts of vertices desde..hasta and of the arcs' outer
    // points among them.
    int Extension(int desde, int hasta, Punto3D* minimo, Punto3D* maximo);

    char etiqueta[24] = "";
    double valorReal = 0.0;
    int valorEntero = 0;
    NormaEje norma;

private:
    int EsTipo(int i, int tipo);
    // 1 when the start of vertex i lies inside the polygon of the other
    // vertices' starts.
    int VerticeDentroPoligono(int i);
    // 1 when arc i turns through more than 200 gon on the way to vertex i+1.
    int GiraMasDe200(int i);
    // Type of the element whose chainage range [Pk(i), Pk(i+1)] holds pk; -1 none.
    int TipoEnPk(double pk);
    // Inserts after vertex i a copy at pk with the alignment's point and
    // azimuth there (an arc also takes the radius there), of length
    // `longitud`; the radius at pk into radioEnPk. 0 when the point cannot be
    // computed.
    int InsertarVerticeEnPk(int i, double pk, double longitud, double* radioEnPk = nullptr);
    int EscribirLineas(std::FILE* f);

    char texto[LONGITUD_NOMBRE_EJE] = "";
    char nombre[LONGITUD_NOMBRE_EJE] = "";
};
