#pragma once
// The cross-section survey's own rules, free of any window: the sections to
// take (along the alignment or from a reference cross-section file), the
// codes that make each section a line of the points file, the check that a
// section's line was closed by later points, the end mark of a line, the
// section chosen for a chainage and the comparison that tells an unchanged
// section. Chainages and offsets in metres, offsets negative to the left.
#include <string>

#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "road/Transversal.h"

// One cross section to take in the field.
struct DatosTra_t {
    double pk;
    double izquierda;  // offset of the left end (negative left of the alignment)
    double derecha;    // offset of the right end
};

// Points of a reference file belong to one section when their chainages
// differ by no more than this (m).
constexpr double TOLERANCIA_SECCION_REFERENCIA = 0.001;
// A chainage typed for "go to" takes a section this close to it (m).
constexpr double TOLERANCIA_IR_A_PK = 0.001;

// The sections at the chainages of `pks`, each as wide as the given widths
// (both positive: metres to the left and to the right).
void SeccionesEnPks(const Vector<double>& pks, double anchoIzquierdo, double anchoDerecho,
                    Vector<DatosTra_t>& secciones);

// The sections of a reference file's points, in file order: consecutive
// points whose chainages lie within TOLERANCIA_SECCION_REFERENCIA make one
// section. Its left end lies `excesoIzquierdo` beyond its first point when
// that point is left of the alignment, else at -excesoIzquierdo; its right
// end `excesoDerecho` beyond its last point when that point is right of the
// alignment, else at +excesoDerecho. Only sections from pkInicio to pkFin
// (both included) are kept.
void SeccionesDeReferencia(const Vector<perfilpk_t>& puntos, double pkInicio, double pkFin, double excesoIzquierdo,
                           double excesoDerecho, Vector<DatosTra_t>& secciones);

// The list in the opposite order.
void InvertirSecciones(Vector<DatosTra_t>& secciones);

// Outside the section's width: beyond its left end left of the alignment, or
// beyond its right end right of it; a point on a limit is inside.
bool FueraDeSeccion(double desplazamiento, const DatosTra_t& seccion);

// The codes of a measured section point. R is the reserved cross-section
// code, F the section file's name without folder and extension, etiqueta the
// section word, n the chainage truncated, U the user's code (may be empty).
struct CodigosPuntoSeccion {
    std::string fichero;      // the points file's code
    std::string ultimoPunto;  // the code shown as the last point's
};
CodigosPuntoSeccion CodigosPuntoMedido(bool primero, const char* reservado, const char* marcaInicio,
                                       const char* fichero, const char* etiqueta, int n, const char* usuario);

// A file's name without folder and extension, as sections and the entry name files.
std::string NombreSinCarpetaNiExtension(const char* ruta);

// The section label "<word> <n>" of the section at pk.
std::string RotuloSeccion(const char* etiqueta, double pk);

// A code the user types goes into a comma-separated code list in which a
// blank announces a line suffix: it must hold no comma, blank or line break.
bool CodigoUsuarioValido(const char* codigo);

// True when the section's line has been closed: among the cross-section
// points of the points file (`capturados`, in file order) the last one that
// opens the section (F and the label as its second and third codes) is
// followed by a point that opens another section or carries the end mark.
bool SeccionCerradaEnPuntos(const Vector<Pun_t>& capturados, const char* fichero, const char* rotulo,
                            const char* marcaFin);

// The end mark of the points file's last point: its code when that point is
// a cross-section point of one or two codes led by R ("R" -> end mark,
// "R,U" -> "R F, U"); false (nothing to write) otherwise.
bool CodigoFinLinea(const char* codigo, const char* reservado, const char* marcaFin, std::string& nuevo);

// The section to go to for a typed chainage: the lowest section at or below
// its chainage, the highest at or above its one, one within TOLERANCIA_IR_A_PK,
// else the highest section whose chainage does not exceed it; the same
// whether the list runs up or down the alignment. -1 for an empty list.
int SeccionParaPk(const Vector<DatosTra_t>& secciones, double pk);

// Same points one by one: chainage, offset and elevation exactly, codes
// without regard to case.
bool MismosPuntosSeccion(const Vector<perfilpk_t>& a, const Vector<perfilpk_t>& b);
