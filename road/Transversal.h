#pragma once
// Cross sections of a road: the points of a cross-section file ("tra", data
// kind 5) by chainage, offset (negative left) and elevation, with the binary
// index ".bin" beside the file that reads one section without reading all.
// Chainages, offsets and elevations in metres; slopes in percent.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Vector.h"
#include "data/Cadena.h"
#include "data/FicheroSeccionesPk.h"
#include "data/LineasNoLeidas.h"
#include "data/TiposFicheroDatos.h"
#include "geometria/Punto3D.h"
#include "road/TablaEje.h"

struct perfilpk_t {
    double pk;
    double desplazamiento;
    double cota;
    char codigo[257];
};

// One entry of the ".bin" index: 16 bytes on disk, little-endian.
struct postra_t {
    double pk;
    std::int32_t posicion;  // byte offset of the section's first line
    std::int32_t cuenta;    // lines of the section from that position
};
static_assert(sizeof(postra_t) == 16, "an index record is 16 bytes on disk");

// A row of three doubles handed to the callers' plain arrays.
struct ValoresPunto_t {
    double valores[3];
};

int ParsearPuntoTransversal(perfilpk_t* punto, const char* linea);
// A formatted point fits in this many characters whatever its values: three
// "%8.3lf" of the largest doubles (314 each), the code and the line end.
constexpr int LONGITUD_PUNTO_TRANSVERSAL = 3 * 315 + 257 + 2;
// `texto` holds LONGITUD_PUNTO_TRANSVERSAL characters. The text is always
// written; the answer is 0 when a reader would not give the line back as
// the point: a code of more than one field (a blank, tab or line break in
// it), a line longer than a record, a value out of a data file's range.
// Such a line must never be written.
int FormatearPuntoTransversal(char* texto, const perfilpk_t* punto);
// 1 when the point's line reads back as the point; otherwise the user is
// told which point cannot be saved and the answer is 0.
int PuntoTransversalEscribible(const perfilpk_t& punto);
int CompararXY(const void* a, const void* b);
// Stable: equal chainage and offset keep their order.
void OrdenarPuntosTransversal(perfilpk_t* puntos, int n);
// The ".bin" companion: the path with its last three characters replaced.
// Empty when that would name the cross-section file itself.
std::string RutaIndiceTransversal(const char* ruta);
int PkExtremosTransversales(const char* ruta, double* primero, double* ultimo);
int BuscarPkEnIntervalo(double pk, Vector<perfilpk_t>& puntos, int* indice, int desde, int hasta);

// The cross-section listing: its column titles (four, then three empty) and
// the texts of one point, read from the file's record i.
void TitulosColumnasTransversal(std::string titulos[7]);
int MostrarPuntoTransversal(std::string textos[4], const char* ruta, int indice);

// The record layer's operations of cross-section files (kind 5).
extern const OperacionesTipoFichero OperacionesTransversal;
inline const int transversalRegistrado = RegistrarTipoFichero(TIPO_TRANSVERSAL, OperacionesTransversal);
// The chainage-ordered section file places its points on the alignment through this.
inline const int calculoPuntoEjeFijado = (FijarCalculoPuntoEje(CalcularPuntoPkDesplazamientoFichero), 1);

class Transversal {
public:
    Transversal();
    Transversal(const Transversal& otro);
    Transversal& operator=(const Transversal& otro);
    virtual ~Transversal();
    int Asignar(Transversal otro);

    // Files (whole file, index, one section). Leer answers the points read,
    // 0 (and none) when the file could not be read whole. A record line
    // that holds no point is passed over, and noted in `noLeidas` when
    // given.
    int Leer(const char* ruta, LineasNoLeidas* noLeidas = nullptr);
    // The points in memory order; the lines of the file it replaces that hold no
    // point are kept, ahead of them.
    int Escribir(const char* ruta);
    void Ordenar();
    // Builds the index from the file and writes it beside it.
    int CrearIndice(const char* ruta);
    // Reads the index beside the file; a missing, damaged or stale one is
    // built again from the file. 0 when the file cannot be read.
    int LeerIndice(const char* ruta);
    int LeerSeccion(Vector<perfilpk_t>& destino, const char* ruta, double pk);
    int LeerSeccionCercana(Vector<perfilpk_t>& destino, const char* ruta, double pk);
    // The points of every section a save at pk replaces (those within the
    // replacement tolerance), appended in file order: 1 read, 0 the file has
    // no section there, -1 one there could not be read.
    int LeerSeccionesEnPk(Vector<perfilpk_t>& destino, const char* ruta, double pk);
    double PkSeccion(int i);
    int NumeroSecciones() const;
    int ReemplazarSeccionEnPk(Vector<perfilpk_t>& nuevos, double pk, const char* ruta);
    // The section at pk (within 0.001) replaced by the given points, whatever
    // chainages they carry: a section whose points were edited is saved in
    // place of itself, never of the section its first point now names. The
    // rest of the file is kept byte for byte where its order allows; the
    // object's index becomes the saved file's, its points are not touched.
    int SustituirSeccionEnPk(Vector<perfilpk_t>& nuevos, double pk, const char* ruta);
    int ReemplazarSeccion(Vector<perfilpk_t>& nuevos, const char* ruta);
    int EliminarPunto(int i);
    int MostrarPunto(std::string textos[4], int i);

    // Sections by chainage.
    double PrimerPk();
    double UltimoPk();
    int ExistePk(double pk);
    int PkAnterior(double pk, double* anterior);
    int PkSiguiente(double pk, double* siguiente);
    int PkAnteriorConMensaje(double pk, double* anterior, char* titulo, char* texto);
    int PkSiguienteConMensaje(double pk, double* siguiente, char* titulo, char* texto);
    double PkSeccionCercana(double pk);
    double PkSeccionMasCercana(double pk);

    // Points of a section.
    int BuscarExtremo(int* indice, double pk, int lado);
    int BuscarCodigo(int* indice, double pk, const char* codigo, int lado);
    int BuscarPuntoEje(double pk);
    double CotaPorCodigoLado(double pk, const char* codigo, double* desplazamiento, int lado);
    int CodigoMasCercano(double desplazamiento, double pk, char* codigo);
    int BuscarPkDesplazamiento(double pk, double desplazamiento, int* indice, int desde, int hasta);

    // Copies and profiles.
    int ExtraerSeccion(double pk, Transversal* destino);
    int ExtraerSeccionCercana(double pk, Transversal* destino);
    int PuntosEnPk(ValoresPunto_t* valores, int capacidad, double pk);
    int CopiarPuntos(ValoresPunto_t* valores, int capacidad);
    int PerfilSeccion(Vector<double>& desplazamientos, Vector<double>& cotas, double pk);
    int PerfilSeccionConCodigos(Vector<double>& desplazamientos, Vector<double>& cotas,
                                Vector<Cadena_t>& codigos, double pk);
    int PerfilSeccionCercana(Vector<double>& desplazamientos, Vector<double>& cotas, double pk);
    int PerfilSeccionCercanaConCodigos(Vector<double>& desplazamientos, Vector<double>& cotas,
                                       Vector<Cadena_t>& codigos, double pk);
    void DesplazamientosExtremos(double* minimo, double* maximo, double pk);
    int DatosExtremosSeccion(double* desplazamientoIzquierdo, double* cotaIzquierda,
                             double* desplazamientoDerecho, double* cotaDerecha, double pk);

    // Elevations and slopes; the ...EnSeccion forms need a section at pk, the
    // others interpolate between the neighbouring sections.
    int CotaEnSeccion(double* cota, double pk, double desplazamiento, char* titulo, char* texto);
    int CotaPkDesplazamiento(double* cota, double pk, double desplazamiento, int* interpolado,
                             char* titulo, char* texto);
    int CotaPkInterpolada(double* cota, double* cotaAnterior, double* cotaSiguiente, double* pkAnterior,
                          double* pkSiguiente, int* interpolado, double pk, char* titulo, char* texto);
    int PendienteBordeEnSeccion(double* pendiente, double pk, int lado, char* titulo, char* texto);
    int PendienteBorde(double* pendiente, double pk, int lado, int* interpolado, char* titulo, char* texto);
    int DesnivelBordeEnSeccion(double* desnivel, double* cota, double* desplazamiento, double pk, int lado,
                               char* titulo, char* texto);
    int DesnivelBorde(double* desnivel, double* cota, double* desplazamiento, double pk, int lado,
                      int* interpolado, char* titulo, char* texto);
    int PuntosVecinosEnSeccion(double* desnivel, double* pendiente, double* cota, double* desplazamientoPunto,
                               double pk, double desplazamiento, char* titulo, char* texto);
    int PuntosVecinosPkDesplazamiento(double* desnivel, double* pendiente, double* cota,
                                      double* desplazamientoPunto, double pk, double desplazamiento,
                                      int* interpolado, char* titulo, char* texto);
    int DatosCodigoPk(double* desnivel, double* pendiente, double* cota, double* desplazamientoPunto, double pk,
                      const char* codigo, int lado, int* interpolado, char* titulo, char* texto);
    int CotaCodigo(double* cota, const char* codigo, double pk, int lado);
    int CotaCodigoInterpolada(double* cota, const char* codigo, double pk, int lado, int* interpolado);
    double CotaMediaEnPk(double pk);

    // Slope lines of a side (0 left, 1 right) as two points (offset,
    // elevation): the segment a level reaches from the outer end inwards, the
    // outermost one prolonged outwards, or the slope between two codes. At a
    // section, or at pk between the sections pk1 and pk2 with the vertical
    // alignment's elevations zr, zr1, zr2 (-99999999 when none is used).
    int LimitesPuntosPk(int* primero, int* ultimo, double pk, int lado);
    int BuscarLimitesDesplazamiento(int* interior, int* exterior, int* prolongado, double pk, double cota, int lado,
                                    char* titulo, char* texto);
    int PuntosLimiteDesplazamiento(Punto3D* p1, Punto3D* p2, double pk, double cota, int lado, char* titulo,
                                   char* texto);
    int CalcularPuntoCorte(Punto3D* p1, Punto3D* p2, double pk, double pk1, double pk2, double zr, double zr1,
                           double zr2, double cota, int lado, char* titulo, char* texto);
    int CalcularPuntoCorteCodigos(Punto3D* p1, Punto3D* p2, int* indice1, int* indice2, double* razon,
                                  const char* codigo1, const char* codigo2, double pk, int lado, char* titulo,
                                  char* texto);
    int CalcularPuntoCorteTalud(Punto3D* p1, Punto3D* p2, const char* codigo1, const char* codigo2, double pk,
                                double pk1, double pk2, double zr, double zr1, double zr2, int lado, char* titulo,
                                char* texto);

    Vector<postra_t> indice;
    Vector<perfilpk_t> puntos;

private:
    int ConstruirIndice(const char* ruta);
    int GuardarFicheroEntero(const std::vector<perfilpk_t>& nuevos, double pk, const char* ruta,
                             const std::string& datos);
    int ConstruirIndiceDeTexto(std::string_view datos);
    int GuardarIndice(const char* ruta);
    int GuardarIndiceDeGuardado(const char* ruta);
    int LeerSeccionDeEntrada(Vector<perfilpk_t>& destino, const char* ruta, int entrada);
    int PkPerfilCercano(double pk, double* elegido);
    int AnadirPerfil(Vector<double>& desplazamientos, Vector<double>& cotas, Vector<Cadena_t>* codigos, double pk);
};
