#pragma once
// The general configuration record, kept as record 0 of "config.ini" in the
// program folder: 2728 bytes of fixed little-endian layout, always read and
// written whole.
#include <cstddef>
#include <cstdint>

struct Configuracion_t {
    int32_t NumLecturaMultiple;
    int32_t ConsultarTilt;
    int32_t BasadaEnMenus;  // 0 ends the program right after start-up loads the record
    char PathPrograma[257];
    double TolLongitudinal;
    double TolTransversal;
    double TolVertical;
    int32_t RepAvisoOrientacion;
    double DistMinima;
    int32_t ModoReplanteo;  // 4096 map view, 4 bubble view
    int32_t ProlongaEje;
    int32_t TipoAcuerdo;
    int32_t Huso;
    int32_t Datum;  // spheroid code of the projections, 0 to NUMERO_DATUMS - 1
    int32_t CoefEsfericidad;
    int32_t CorNivelMar;
    double CtePrisma;
    char FinDesmonte[257];
    char FinTerraplen[257];
    int32_t Puerto;
    int32_t BitsPorSegundo;
    int32_t BitsDeDatos;
    int32_t BitsDeParo;
    int32_t Paridad;
    int32_t ControlDeFlujo;
    int32_t DibujaLumvex;
    char Marca[257];
    char Modelo[257];
    char Estacion[257];  // driver library of the instrument; empty: none configured
    char SufCodigo[257];
    int32_t TeclaRapida;
    int32_t MostrarTeclado;
    char UltimoProyecto[256];
    int32_t CheckCod;
    int32_t OrdenCod;
    int32_t nLecReplanteo;
    int32_t comprobarRepeticiones;
    int32_t sonidoReplanteo;
    int32_t mostrarBarraEstado;
    int32_t intervaloBarraEstado;
    int32_t lecturaConPrisma;
    int32_t tipoLecturaSinPrisma;
    int32_t lecturaConLaser;
    int32_t habRobotizada;
    int32_t robMovVer;
    int32_t robMovHor;
    int32_t mostrarReducida;
    int32_t mostrarDesnivel;
    int32_t mostrarCoordAbsolutas;
    int32_t calcCoordEstaciones;
    int32_t modoAltaPrecision;
    int32_t rModo;
    double rVelGiro;
    double rBusqSeg;
    int32_t busquedaPrisma;
    int32_t rPatron;
    int32_t rSensibilidad;
    int32_t rLuzSeg;
    double ventanaVertical;
    double ventanaHorizontal;
    double rFrenteTolD3D;
    double rPerfilTolPk;
    double rPerfilEpsilonMax;
    double tPerfilAutTolPk;
    double tPerfilManTolPk;
    double rVDestrozaTolPk;
    int32_t tnMetodo;
    double tnIncremento;
    double tnValorInicial;
    double tnValorFinal;
    int32_t tnPtSingulares;
    int32_t tnPtIntervalo;
    int32_t tnPtClave;
    int32_t actLocPrisma;
    int32_t tiempoEsperaLocPrisma;
    int32_t PrecisionGiro;
    int32_t GrabarPuntoRep;
    double gTemperaturaPPM;
    double gAlturaPPM;
    int32_t uAngulos;  // 0 D.MMSS, 1 gon, 2 radians
    int32_t uTaludes;  // 0 x/y, 1 y/x, 2 percent
    char codReservEje[33];
    char codReservTra[33];
    char codReservLon[33];
    int32_t GrabarPtAuto;
    int32_t TrabModoTracking;
    int32_t IntervaloLecturaCinematico;
    char Idioma[3];
    char wmsUrl[33];
    char wmsSrc[33];
    char wmsCapas[33];
    char wmsFormatoImagen[34];
    double wmsMinX;
    double wmsMinY;
    double wmsMaxX;
    double wmsMaxY;
};

inline constexpr int TAMANO_CONFIGURACION = 2728;
// The least DistMinima: the bubble view is drawn at this radius and its
// arrow at a third of it, so a radius of 0 would show no arrow at all. A
// millimetre is the least the working mode shows.
inline constexpr double DIST_MINIMA_MENOR = 0.001;
// The spheroids the projections know, by code.
inline constexpr int NUMERO_DATUMS = 20;
// Seconds between automatic readings: at least 5, and no more than the
// reading screen's timer counts (milliseconds in a 32-bit int).
inline constexpr int INTERVALO_LECTURA_MINIMO = 5;
inline constexpr int INTERVALO_LECTURA_MAXIMO = 2147483;
// The turning precision the instrument takes (PrecisionGiro), in minutes.
inline constexpr int PRECISION_GIRO_MINIMA = 1;
inline constexpr int PRECISION_GIRO_MAXIMA = 40;
// The longest prism search (tiempoEsperaLocPrisma), in seconds: at least one
// second (its own flag turns the search off), at most what the record keeps.
inline constexpr int TIEMPO_BUSQUEDA_MINIMO = 1;
inline constexpr int TIEMPO_BUSQUEDA_MAXIMO = 32767;

// The live record, loaded at start-up. It belongs to the interface thread,
// which reloads it while workers poll the instrument.
extern Configuracion_t ConfiguracionActual;

// What a full reading of the instrument takes from the configuration; a
// worker reads with a copy made on the interface thread.
struct AjustesLectura {
    int lecturaConPrisma = 1;
    int tipoLecturaSinPrisma = 0;
    int consultarTilt = 0;
    double ctePrisma = 0.0;
};
AjustesLectura AjustesLecturaDe(const Configuracion_t& configuracion);
// A scratch copy some features re-read the file into before they use it.
extern Configuracion_t ConfiguracionLeida;
// The program folder followed by "config.ini"; built at start-up.
extern char RutaConfiguracion[260];

// Zeroes the record and gives every field its default; the reserved codes
// come from catalogue 0. Answers the record.
Configuracion_t* InicializarConfiguracion(Configuracion_t* configuracion);
// Appends a default record to RutaConfiguracion, creating the file.
int CrearConfiguracionPorDefecto();
// Reads record 0; when the file is missing or short, shows the error and
// answers 0.
int CargarConfiguracion(Configuracion_t* destino);
// Writes record 0 of the existing file; 0 without a message on failure.
int GuardarConfiguracion(Configuracion_t configuracion);
// The start-up load, run while CarpetaMsl still holds the program folder:
// a missing file is created with defaults; an unreadable one is moved aside
// to "config-dañado.ini" (or a numbered name) and defaults are used, with a
// warning that names it; 0 when it cannot be moved. A record with values no
// setting can hold is copied aside the same way before it is mended in
// place, with a warning that names the settings and the copy; 0 when it
// cannot be copied. Then the
// program's sub-folders and units follow the loaded record and the run's
// project and station globals are reset.
int CargarConfiguracionInicio();

// The run's globals belong to the project and station subsystems above this
// one; start-up hands their reset down here (data/ReinicioEjecucion.h).
using ReinicioEjecucion = void (*)();
ReinicioEjecucion FijarReinicioEjecucion(ReinicioEjecucion reinicio);
