#pragma once
// The computations of the slope heads and feet stake-out, shared by its two
// dialogs: where the catch points of the section at the current chainage lie
// (seen from the station), and, for a rod position, its chainage and offset,
// whether the ground there is in cut or in fill, the slope that applies, the
// move onto the actual catch point and its elevation against the reference.
//
// The dialogs hold a CabezasPies_t and call these on it; nothing here shows a
// window but the message boxes the computations name, and the readings'
// computation (CalcularLecturaCabezasPies) shows none at all: it answers
// what to show, so that a dialog can compute on a worker and show on the
// user-interface thread.
#include <string>
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "data/FicheroResultados.h"
#include "geometria/Punto3D.h"
#include "road/IndiceEje.h"
#include "road/Transversal.h"
#include "roadwork/SinValor.h"

class CCotaReferenciaDlg;

// A rod this close to the axis is on it, metres.
constexpr double TOLERANCIA_EJE_CABEZAS_PIES = 0.0001;
// The slope is followed this far beyond the edge, horizontally, metres.
constexpr double ALCANCE_TALUD = 100.0;
// Consecutive polled cycles without a reading that keep the last measured point.
constexpr int LECTURAS_FALLIDAS_TOLERADAS = 5;

// What the stake-out receives: slopes as rise per metre outwards (cut
// positive, fill negative).
struct DatosCabezasPies_t {
    double pk = 0.0;
    int pedirCodigo = 0;
    double taludDesmonte = 1.0;
    double taludTerraplen = -1.0;
    int modoReferencia = 0;
    char codigoReferencia[256] = {};
};

struct CabezasPies_t {
    CabezasPies_t();
    ~CabezasPies_t();
    CabezasPies_t(const CabezasPies_t&) = delete;
    CabezasPies_t& operator=(const CabezasPies_t&) = delete;

    // Project data, each array with one row more than its count.
    std::vector<Eje_t> eje;
    int nEje = 0;
    IndiceEje indiceEje;  // of `eje`, built when the project is loaded
    std::vector<Ras_t> rasante;
    int nRasante = 0;
    Transversal secciones;

    double pkActual = 0.0;
    Punto3D puntoIzquierdo{SIN_VALOR, SIN_VALOR, SIN_VALOR};
    Punto3D puntoDerecho{SIN_VALOR, SIN_VALOR, SIN_VALOR};
    Punto3D puntoObjetivo{0.0, 0.0, 0.0};
    Punto3D puntoMedido{SIN_VALOR, SIN_VALOR, SIN_VALOR};
    double pkMedido = SIN_VALOR;
    double desplazamientoMedido = SIN_VALOR;
    int lado = 0;              // of the last measurement: 0 left, 1 right
    int taludOpcional = 0;     // 1: the slope in use came from the data entry
    double taludEnUso = 0.0;   // rise per metre outwards
    double taludDesmonte = 1.0;
    double taludTerraplen = -1.0;
    int modoReferencia = 0;    // 0 automatic, 1 by code
    char codigoReferencia[256] = {};
    double toleranciaLinea = 0.0;
    double toleranciaDesplazamiento = 0.0;
    // Polled cycles without a reading since the last one that had it.
    int lecturasFallidas = 0;

    // The design catch points' texts: azimuth, distance and elevation of
    // the left side, then of the right.
    std::string textosIzquierda[3];
    std::string textosDerecha[3];

    // Answers the reference elevation by code; built on the user-interface
    // thread with the state, never shown.
    CCotaReferenciaDlg* cotaReferencia = nullptr;
};

// The entry's chainage, slopes and reference into the state.
void FijarDatosCabezasPies(CabezasPies_t& estado, const DatosCabezasPies_t& datos);

// The results record of a rod compared with the design catch point of the
// section at `pk` (EST 9/157 names it).
PuntoRes_t ResultadoCabezasPies(const Punto3D& medido, const Punto3D& objetivo, double pk,
                                const std::string& descripcion);

// The project's alignment table, the sections of `rutaSecciones` and the
// vertical alignment (none when the project has none): 1, or 0 after the
// message of what failed.
int CargarProyectoCabezasPies(CabezasPies_t& estado, const char* rutaSecciones);

// The design catch points of both sides at `pk`, with their texts; a side
// without one shows "-" after its message. Always 1.
int CalcularPuntosPk(CabezasPies_t& estado, double pk);

// The rod's chainage and offset line (EST 9/124), or "not measured" (EST 9/125).
void TextoPkDesplazamientoMedido(char* texto, std::size_t tamano, double pk, double desplazamiento);

// A polled cycle delivers a reading of the rod only with a distance over
// 0.1 m and a zenith angle over 0: a cycle that read nothing leaves zeros.
bool LecturaCicloValida(double distancia, double horizontal, double vertical);

// One polled cycle without a reading: counted up to the tolerated number;
// past it the measured point is cleared (answers 1 then).
int ContarLecturaFallida(CabezasPies_t& estado);

// What the computation of one reading answers for the dialog to show. The
// three texts go to the rod's chainage line, the guidance and the elevation
// line; a failure names its message box or, in remote-control mode, the
// status text instead.
struct LecturaCabezasPies_t {
    int completa = 0;        // every step ran: the section is drawn at the measured chainage
    int mostrarPk = 0;       // a failure after the chainage still shows the chainage line
    std::string textoPk, textoGuia, textoCota;
    std::string tituloError, error;  // an error box when `error` is not empty
    std::string estado;              // the status text, when not empty
};

// A full reading of the rod (Medir): the measured point, its chainage and
// side, cut or fill, the slope in use, the move onto the catch point and the
// elevation against the reference. `remoto`: remote-control mode.
LecturaCabezasPies_t ProcesarLectura(CabezasPies_t& estado, double distancia, double horizontal, double vertical,
                                     int remoto);
// The same for a polled reading, with the polled cycle's own texts.
LecturaCabezasPies_t ProcesarLecturaContinua(CabezasPies_t& estado, double distancia, double horizontal,
                                             double vertical, int remoto);
