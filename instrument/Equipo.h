#pragma once
// The instrument operations every feature uses: connect and disconnect, open
// and close the link around measuring dialogs, readings, orientation and
// station, motorised turning, prism search, and one function per driver
// entry (EquipoXxx) or presence test (EquipoTieneXxx). Failures are reported
// here; callers show nothing more. Angles in gon, distances in metres.
//
// Three conditions steer them: the manual-entry instrument (EquipoManual,
// readings typed by the user), the remote-control mode (the driver exports
// SoportaRC2) and the fields of ConfiguracionActual read at each call.
#include "app/Configuracion.h"

// Link.
// 1 connected (or the manual-entry instrument), 0 failed (already reported).
int ConectarEquipo(const char* rutaDriver);
void DesconectarEquipo();
// Ports 1 and 3 are held open only while a measuring dialog runs.
int AbrirPuertoEquipo();
int CerrarPuertoEquipo();
void ReabrirPuertoEquipo();
void EquipoLeerConfiguracion(const char* ruta);
int EquipoObtenerError(int* numero);

// Readings. Mode 0 normal, 1 fine, 2 angles only. 1 means the outputs hold a
// reading whose distance (made positive, prism constant added in prism mode)
// exceeds 0.1 m, except typed readings; 0 means it failed, reported as
// showError and the driver's error number say.
int EquipoLecturaCompleta(double* distancia, double* horizontal, double* vertical, int mostrarError, int modo);
// The same with the configuration's reading settings as given: what a worker
// calls, as the live configuration is the interface thread's.
int EquipoLecturaCompletaCon(const AjustesLectura& ajustes, double* distancia, double* horizontal, double* vertical,
                             int mostrarError, int modo);
int EquipoLecturaAngular(double* horizontal, double* vertical);
int EquipoLecturaTracking(double* distancia, double* horizontal, double* vertical);
// Without the typing dialog, tilt check or boxes.
int EquipoLecturaCompletaSimple(double* distancia, double* horizontal, double* vertical);
int EquipoLecturaAngularDirecta(double* horizontal, double* vertical);

// Orientation, station and motorised instrument.
int EquipoOrientaAparato(double horizontal);
// 1 when EquipoOrientaAparato shows the angle for the user to set on the
// instrument by hand instead of sending it.
int EquipoMuestraAnguloOrientacion();
// How many times EquipoOrientaAparato has been asked to set the circle since
// the program started, whatever the instrument answered: a set-up compares it
// to tell whether the instrument's circle may have changed meanwhile.
int EquipoCirculosFijados();
int EquipoEnviaCoordsBase(const double* xyz);
int EquipoEnviaAlturaAparato(double altura);
int EquipoPosicionar(double horizontal, double vertical, int opcion1, int opcion2, int mostrarError);
int EquipoAzimutReplanteo(double azimut);
int EquipoBusquedaPrisma(double horizontal, double vertical);
int IniciarBusquedaPrisma();
int DetenerBusquedaPrisma();
int EquipoPunteroLaser(int activar);
// Target: 0 prism, 1 reflectorless, 2 long-range reflectorless.
int EquipoDirectReflect(int objetivo);
int EquipoAltaPrecision(int modo);
int EquipoPrecisionGiro(int precision);
int EquipoTiempoMaximoLectura(int segundos);
int EquipoEstadoEstacion(int estado);
int EquipoBusquedaAutomatica(int activar, int segundos);
int EquipoActivaTracking();
int EquipoBateria(int* nivel);
int EquipoEnviar(char* texto);
int EquipoRecibir(char* texto);
int EquipoEsRobotizada();
int EquipoConsultaModoPrisma();
int EquipoDetieneTracking();
int EquipoDetieneLectura();
int EquipoEjecutaLectura();
int EquipoLocalizarPrismaTracking();
int EquipoCambioCanalRadioFC200();
int EquipoEsConfigurable();
int EquipoNivelElectronico(double* valor1, double* valor2, double* valor3, double* valor4, int modo);
void EquipoConfEquipo();

// Operations that no feature calls yet, for the entries they wrap.
int EquipoCambiarModoMedicion(int modo);
int EquipoCompensar();
int EquipoEstadoCompensador(int estado);
int EquipoConfiguraPPM(double ppm);
int EquipoNumeroSerie(char* texto);
int EquipoMuestraAngulos();
int EquipoCirculoInverso();
int EquipoSleepConexion();
int EquipoActivaTrackingRC();
int EquipoDetieneTrackingRC();
int EquipoActivaRadioFC200(int activar);
int EquipoDesactivaLaserPorSeguridad();
void EquipoConsultaTilt(double* tiltX, double* tiltY, int* correctoX, int* correctoY);
int EquipoActivaCompensadores();
int EquipoDesactivaCompensadores();
int EquipoConexionBluetooth(int activar);
void CalibrarTiempoLecturaEquipo();

// Presence tests: 1 when the loaded driver exports the entry.
int EquipoTieneSoportaRC2();
int EquipoTieneConfEquipo();
int EquipoTieneConfEquipoBis();
int EquipoTieneAltaPrecision();
int EquipoTieneActivaTracking();
int EquipoTieneLocalizarPrismaTracking();
int EquipoTieneSoportaBusquedaPrisma();
int EquipoTieneSoportaAzimutReplanteo();
int EquipoTieneSoportaPrismaLejano();
int EquipoTieneSoportaBusquedaAutomatica();
int EquipoTieneDirectReflect();
int EquipoTienePunteroLaser();
int EquipoTienePrecisionGiro();
int EquipoTieneSoportaConsultas();
int EquipoTieneSoportaTilt();
int EquipoTieneBateria();
int EquipoTieneActivaRadioFC200();
int EquipoTieneSoportaNumeroSerie();
int EquipoTieneActivaTrackingRC();
int EquipoTieneSoportaNivelElectronico();
int EquipoTieneCompensar();

// The remote-control connection dialog lives above this layer; it is handed
// down here. It answers IDOK after setting Puerto and PuertoRadio. Without
// one, the configured ports are used.
using DialogoInicioRobotizada = int (*)();
DialogoInicioRobotizada FijarDialogoInicioRobotizada(DialogoInicioRobotizada dialogo);
