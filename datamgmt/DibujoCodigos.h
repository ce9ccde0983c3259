#pragma once
// Lines from point codes. A point's code that the codes library defines as a
// line code draws a line through the points that carry it, in point order; a
// suffix after the code starts, ends or closes a line. One DibujoCodigos per
// library code holds that code's polylines. Also the lines of a cross-section
// capture, one per section.
#include <functional>
#include <memory>

#include "app/Vector.h"
#include "common/Polilinea.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

constexpr int LONGITUD_TEXTO_DIBUJO_CODIGOS = 256;

class DibujoCodigos {
public:
    DibujoCodigos();
    // A copy is a copy of the lines: the builders append fresh objects to a
    // list and work on the element inside it.
    DibujoCodigos(const DibujoCodigos& otro);
    DibujoCodigos& operator=(const DibujoCodigos& otro);
    ~DibujoCodigos() = default;

    // Adds point p to the lines of code `codigo`, as piece `pieza` of its code
    // list asks: a start opens a new line, a close closes the current one, an
    // end or a close finishes it (emptied when `descartarTerminadas`). With
    // `mantenerExtremos` the current line keeps only its ends before p joins.
    void AnadirPunto(const Punto3D& p, const char* codigo, const char* pieza, int mantenerExtremos,
                     int descartarTerminadas);
    // The lines exist and there is at least one.
    int TieneLineas() const;
    // The last line is closed (fewer than two vertices count as closed); no
    // line at all counts as closed too.
    int UltimaLineaCerrada() const;

    int NumLineas() const { return m_lineas ? m_lineas->NumElementos() : 0; }
    Polilinea& Linea(int i) { return m_lineas->Elemento(i); }
    const Polilinea& Linea(int i) const { return m_lineas->ElementoConst(i); }
    bool HayLineaActual() const { return m_actual >= 0; }

    char codigo[LONGITUD_TEXTO_DIBUJO_CODIGOS] = {};
    char fichero[LONGITUD_TEXTO_DIBUJO_CODIGOS] = {};
    char capa[LONGITUD_TEXTO_DIBUJO_CODIGOS] = {};
    int color = 0;
    char sufijoInicio[LONGITUD_TEXTO_DIBUJO_CODIGOS] = "I";
    char sufijoFin[LONGITUD_TEXTO_DIBUJO_CODIGOS] = "F";
    char sufijoCierre[LONGITUD_TEXTO_DIBUJO_CODIGOS] = "C";

private:
    // None until the first point of the code arrives.
    std::unique_ptr<Vector<Polilinea>> m_lineas;
    // Index of the line being built; -1 when none is open.
    int m_actual = -1;
};

// All lines of the points: one DibujoCodigos per library definition, in
// library order, appended to `lineas`. The loader keeps finished lines
// (`descartarTerminadas` 0); the survey readings discard them (1).
void ConstruirDibujoCodigos(Vector<def_codigo_t> biblioteca, Vector<Pun_t>* puntos, Vector<DibujoCodigos>* lineas,
                            int descartarTerminadas);
// A point as the builder below reads it: its texts stay the caller's.
struct PuntoConCodigo {
    Punto3D punto;
    const char* codigo;
    const char* nombre;
};
// The same lines for the loader (finished lines kept) from points held
// elsewhere: point i of `numPuntos`, in order, as `punto(i)` gives it.
void ConstruirDibujoCodigos(Vector<def_codigo_t> biblioteca, int numPuntos,
                            const std::function<PuntoConCodigo(int)>& punto, Vector<DibujoCodigos>* lineas);
// One newly measured point added to lines built before; codes new to the
// library get their lines first, so that line j stays that of definition j.
void ActualizarDibujoCodigos(Vector<def_codigo_t> biblioteca, Pun_t punto, Vector<DibujoCodigos>* lineas);

// The points of the alignment or longitudinal-profile capture of that file:
// those between the capture's start and end markers, and the reserved-code
// points inside. `ultimoPk` gets the file's last chainage.
void ExtraerPuntosEje(Vector<Pun_t>* capturados, double* ultimoPk, Vector<Pun_t>* puntos, const char* rutaEje);
void ExtraerPuntosLongitudinal(Vector<Pun_t>* capturados, double* ultimoPk, Vector<Pun_t>* puntos,
                               const char* rutaPerfil);
// The points whose first code is the cross-section capture's start marker,
// reserved code or end marker.
void ExtraerPuntosTransversales(Vector<Pun_t> puntos, Vector<Pun_t>* capturados);
// The library definition of the reserved cross-section code (its code, layer,
// colour and type), appended when the library has one.
void AnadirCodigoReservado(Vector<def_codigo_t> biblioteca, Vector<def_codigo_t>* reservados);
// One line per section of the cross-section file through its captured points.
void ConstruirDibujoTransversales(Vector<def_codigo_t> reservados, Vector<Pun_t>* puntos,
                                  Vector<DibujoCodigos>* lineas, const char* rutaTransversal);
// One measured section point added to its section's line (made when missing).
void AnadirDibujoTransversal(Vector<def_codigo_t> reservados, Pun_t punto, Vector<DibujoCodigos>* lineas,
                             const char* rutaTransversal, const char* pkSeccion);

// A segment of a line-start code, and a start found in the points.
struct LineaLR_t {
    double x1, y1, x2, y2;
    int color;
    char codigo[256];
};
struct CodigoIniLR_t {
    char codigo[256];
    int indice;
    int color;
};

// The segments of the lines that points coded with a start suffix open, for
// code C; see the notes in the source. `hallado` tells whether C was met.
void SegmentosLineasCodigo(Vector<Pun_t>& puntos, Vector<def_codigo_t>& biblioteca, const char* codigo,
                           Vector<LineaLR_t>* segmentos, int* hallado, Punto3D* primero, Punto3D* ultimo,
                           int* color);
// Rewrites the code lists of a points file that were joined with "_": each
// becomes its third piece. 1, or 0 when a file cannot be read or written.
int ReducirCodigosFichero(const char* origen, const char* destino);
