/*
 * Carries out the instrument operations on top of DriverEstacionActual, turning raw driver answers
 * into checked readings, message boxes and 0 or 1 results. ConectarEquipo loads the library and
 * opens the link; after that a reading passes through the driver, ValoresValidos, the optional
 * tilt check and the prism constant before the caller may use it. Typed readings replace the
 * driver when EquipoManual is set, and a driver that exports SoportaRC2 switches connection,
 * search and error reporting to remote behaviour. State is shared through ConfiguracionActual,
 * PuertoRadio and the driver holder, whose lock keeps multi-call sequences together. Boxes are
 * shown after the wait notice and the lock have been released.
 */
#include "instrument/Equipo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Rutas.h"
#include "app/Unidades.h"
#include "instrument/DriverEstacion.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LecturaManual.h"
#include "instrument/ModelosEquipo.h"
#include "instrument/PuertoSeriePropio.h"
#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/WaitNotice.h"
#include "platform/WinTypes.h"

namespace {

constexpr double DISTANCIA_MINIMA_LECTURA = 0.1;  // metres; anything shorter is no measurement
constexpr int SEGUNDOS_LECTURA_SIN_PRISMA_LARGO = 60;
constexpr DWORD PAUSA_REABRIR_PUERTO_MS = 1500;
// The words over the screen while the interface thread waits on the
// instrument (EST group 8): turning, measuring, searching for the prism.
constexpr int AVISO_GIRANDO = 72;
constexpr int AVISO_MIDIENDO = 73;
constexpr int AVISO_BUSCANDO = 74;

DialogoInicioRobotizada dialogoInicioRobotizada = nullptr;
// Atomic, so a set-up can read the count on one thread while another orients the instrument.
std::atomic<int> circulosFijados{0};

// Drivers of instruments whose circle cannot be set from outside: the user
// sets the angle shown instead.
bool DriverSinOrientacion(const char* fichero)
{
    // FICHERO_DRIVER_MANUAL is listed too, so EquipoOrientaAparato shows the angle for that file
    // instead of calling the library.
    return DriverEnLista(fichero, {"ET_Murvik.dll", FICHERO_DRIVER_MANUAL, "ET_Antrel.dll", "ET_Ivrel.dll",
                                   "ET_Jorvan.dll", "ET_Ulvar.dll", "ET_Tandor.dll", "ET_Xeltor.dll"});
}

// The driver whose link needs opening again after a failed reading.
bool DriverReabreTrasFallo(const char* fichero)
{
    return DriverEnLista(fichero, {"ET_Selvar.dll"});
}

// Port 3 gives "COM3:", widened to UTF-16 because AbreCom takes char16_t text.
std::u16string NombrePuerto(int numero)
{
    return ostrel::platform::Cp1252ToUtf16("COM" + std::to_string(numero) + ":");
}

// The temporary name lives until AbreCom returns, so passing its c_str() is valid. A link that is
// already open answers 1 without reaching the driver, so changed serial settings take effect only
// after a close.
int AbrirLinkConfigurado(int puerto)
{
    const Configuracion_t& c = ConfiguracionActual;
    return DriverEstacionActual.AbreCom(NombrePuerto(puerto).c_str(), c.BitsPorSegundo, c.BitsDeDatos,
                                        c.BitsDeParo, c.Paridad, c.ControlDeFlujo);
}

// Drivers may answer success with any non-zero value; -1 or 5 becomes 1 here, so callers can
// compare with 1.
int ComoUno(int resultado)
{
    return resultado != 0 ? 1 : 0;
}

// While the interface thread waits on the instrument the keys and taps of
// the wait are dropped: the screen says so, for that wait only (boxes come
// after it). On a worker it shows nothing.
class AvisoEsperaEquipo {
public:
    // The notice lasts as long as the object, so the block around the local variable decides when
    // it goes away.
    explicit AvisoEsperaEquipo(int numero) : aviso(LeeMensaje(2, 8, numero)) {}

private:
    ostrel::platform::WaitNotice aviso;
};

// A driver that fails to parse a reply may still answer success with zeros or
// garbage: such values are no measurement.
bool ValoresValidos(std::initializer_list<double> valores)
{
    // One non-zero value is enough: {0, 100, 0} passes and {0, 0, 0} does not. A zero distance
    // beside good angles therefore passes here and is left to the minimum-distance test.
    bool todosCero = true;
    for (double v : valores) {
        // A NaN or infinity in one value rejects the whole reading, whatever the others hold.
        if (!std::isfinite(v))
            return false;
        if (v != 0.0)
            todosCero = false;
    }
    return !todosCero;
}

// The catalogue text, with the driver's error number appended when it gives one.
void MostrarErrorConNumero(const char* texto)
{
    int numero = 0;
    // A driver without the error entry answers 0 here, so the plain text is shown.
    if (EquipoObtenerError(&numero))
        MensajeError(FormatearTexto("%s (%d)", texto, numero));
    else
        MensajeError(texto);
}

// The answer comes from the library now loaded, so it means nothing before Cargar has run;
// ConectarEquipo loads first for that reason.
bool ModoRemoto()
{
    return DriverEstacionActual.TieneSoportaRC2() != 0;
}

} // namespace

// Returns the dialog installed before, so a caller can put it back later.
DialogoInicioRobotizada FijarDialogoInicioRobotizada(DialogoInicioRobotizada dialogo)
{
    return std::exchange(dialogoInicioRobotizada, dialogo);
}

// ---- Link

int ConectarEquipo(const char* rutaDriver)
{
    // The stored settings replace the live ones before anything else, so the tests and port
    // numbers below work on fresh values.
    CargarConfiguracion(&ConfiguracionActual);
    if (EquipoManual)
        return 1;
    // A library already loaded is kept whatever rutaDriver says; changing driver needs
    // DesconectarEquipo first.
    if (!DriverEstacionActual.EstaCargado() && !DriverEstacionActual.Cargar(rutaDriver))
        return 0;
    if (!DriverEstacionActual.EstaConectado()) {
        Configuracion_t& c = ConfiguracionActual;
        if (ModoRemoto()) {
            // Must run before the ports are looked at, because it sets them. c is a reference to
            // the live configuration, so the new Puerto is seen below without reading it again.
            if (dialogoInicioRobotizada != nullptr && dialogoInicioRobotizada() != IDOK)
                return 0;
            // Ports 1 and 3 stay closed at this point and are opened by AbrirPuertoEquipo around a
            // measuring dialog; with port 5, say, the link opens now and stays open.
            if (c.Puerto != 1 && c.Puerto != 3 && !AbrirLinkConfigurado(c.Puerto))
                return 0;
            // The own radio port shares the serial settings of the driver link. Zero and -1 mean
            // there is no such port to open.
            if (PuertoRadio > 0 && !AbrirPuertoSerie(NombrePuerto(PuertoRadio).c_str(), c.BitsPorSegundo,
                                                     c.BitsDeDatos, c.BitsDeParo, c.Paridad, c.ControlDeFlujo))
                return 0;
            // Saved only once the dialog was accepted and the ports opened, so a cancelled or
            // failed connection does not store the new ports.
            GuardarConfiguracion(c);
        } else if (!AbrirLinkConfigurado(c.Puerto)) {
            return 0;
        }
    }
    // The driver's own settings text sits beside the library: ".dll" becomes ".txt".
    char ruta[512];
    // Works on a copy because the ending is replaced in place; snprintf cuts a path longer than
    // 511 characters and still terminates it.
    std::snprintf(ruta, sizeof ruta, "%s", rutaDriver);
    // A shorter path has no three characters to replace: "ET_Selvar.dll" becomes "ET_Selvar.txt".
    if (std::strlen(ruta) >= 3)
        SustituirFinal(ruta, "txt");
    // The outcome is not checked: a driver without this entry still counts as connected.
    EquipoLeerConfiguracion(ruta);
    return 1;
}

// Descargar closes the link and the radio port itself, so no separate close is needed. With
// nothing loaded the call does nothing, so it can be repeated.
void DesconectarEquipo()
{
    if (EquipoManual || !DriverEstacionActual.EstaCargado())
        return;
    DriverEstacionActual.Descargar();
}

int AbrirPuertoEquipo()
{
    const int puerto = ConfiguracionActual.Puerto;
    // Other ports were opened by ConectarEquipo and stay open, so there is nothing to do and the
    // answer is success.
    if (puerto != 1 && puerto != 3)
        return 1;
    return ComoUno(AbrirLinkConfigurado(puerto));
}

int CerrarPuertoEquipo()
{
    const int puerto = ConfiguracionActual.Puerto;
    // Here 0 means that nothing was closed: either the port is one that stays open, or the link
    // was not open.
    if ((puerto != 1 && puerto != 3) || !DriverEstacionActual.EstaConectado())
        return 0;
    return DriverEstacionActual.CierraCom();
}

// The open reaches the driver only if the close succeeded, since AbreCom answers 1 for a link
// still marked as open. The pause blocks the calling thread for a second and a half.
void ReabrirPuertoEquipo()
{
    DriverEstacionActual.CierraCom();
    Sleep(PAUSA_REABRIR_PUERTO_MS);
    AbrirLinkConfigurado(ConfiguracionActual.Puerto);
}

void EquipoLeerConfiguracion(const char* ruta)
{
    if (DriverEstacionActual.TieneLeerConfiguracion())
        DriverEstacionActual.LeerConfiguracion(ruta);
}

// An answer of 0 means there is no number to show; when the entry is missing, *numero is left
// untouched.
int EquipoObtenerError(int* numero)
{
    if (!DriverEstacionActual.TieneObtenerError())
        return 0;
    return DriverEstacionActual.ObtenerError(numero);
}

// ---- Readings

int EquipoLecturaCompleta(double* distancia, double* horizontal, double* vertical, int mostrarError, int modo)
{
    return EquipoLecturaCompletaCon(AjustesLecturaDe(ConfiguracionActual), distancia, horizontal, vertical,
                                    mostrarError, modo);
}

// Takes one of three routes: typed values, angles only, or a full driver reading. The angles are
// written straight into the caller's variables, so they may have changed even when the answer is
// 0; in the driver route *distancia is set only after the reading and tilt checks pass.
int EquipoLecturaCompletaCon(const AjustesLectura& c, double* distancia, double* horizontal, double* vertical,
                             int mostrarError, int modo)
{
    if (EquipoManual) {
        LecturaTecleada textos;
        // A cancelled dialog leaves this branch and ends in the failed-reading part at the bottom.
        if (PedirLecturaManual(&textos)) {
            InterpretarLecturaManual(textos, UnidadAngulos, distancia, horizontal, vertical);
            // Typed distances get the prism constant like measured ones, but neither the sign
            // change nor the minimum-distance test.
            if (c.lecturaConPrisma)
                *distancia += c.ctePrisma;
            return 1;
        }
    } else if (modo == 2) {
        *distancia = 0.0;
        // Returns directly, so precision, tilt check and mostrarError play no part in this mode.
        return EquipoLecturaAngular(horizontal, vertical);
    } else {
        // Both axes start as correct, so only a 0 written by the driver can reject the reading.
        int tiltCorrecto[2] = {1, 1};
        bool tiltConsultado = false;
        double bruta = 0.0;
        int leida;
        {
            const AvisoEsperaEquipo aviso(AVISO_MIDIENDO);
            // Precision, reading and tilt query belong together: no poller in between.
            auto cerrojo = DriverEstacionActual.Bloquear();
            // The limit has to be in place before the reading starts. Its result is ignored, so a
            // driver without the entry simply measures with its own limit.
            if (c.lecturaConPrisma == 0 && c.tipoLecturaSinPrisma == 1)
                EquipoTiempoMaximoLectura(SEGUNDOS_LECTURA_SIN_PRISMA_LARGO);
            // The fineness is sent before each reading so that it matches modo, except for drivers
            // in remote mode or with their own ConfEquipo entry.
            if (!ModoRemoto() && !DriverEstacionActual.TieneConfEquipo())
                EquipoAltaPrecision(modo);
            // The order matters: values are inspected only after the driver answered non-zero, so
            // the caller's variables are not read when nothing was written to them.
            leida = DriverEstacionActual.LecturaCompleta(horizontal, vertical, &bruta) &&
                    ValoresValidos({*horizontal, *vertical, bruta});
            // Asked under the same lock as the reading, so the tilt belongs to it. The result is
            // only stored here; its box waits until the block has ended.
            if (leida && c.consultarTilt && DriverEstacionActual.TieneSoportaTilt()) {
                double tiltX = 0.0;
                double tiltY = 0.0;
                DriverEstacionActual.ConsultaTilt(&tiltX, &tiltY, &tiltCorrecto[0], &tiltCorrecto[1]);
                tiltConsultado = true;
            }
        }
        if (leida) {
            // One bad axis is enough to discard the reading: 0 and 0 shows text 9, 0 and 1 text
            // 10, 1 and 0 text 11.
            if (tiltConsultado && (tiltCorrecto[0] == 0 || tiltCorrecto[1] == 0)) {
                if (tiltCorrecto[0] == 0 && tiltCorrecto[1] == 0)
                    MensajeError(2, 11, 9);
                else if (tiltCorrecto[0] == 0)
                    MensajeError(2, 11, 10);
                else
                    MensajeError(2, 11, 11);
                return 0;
            }
            *distancia = std::fabs(bruta);
            // Added after the sign is removed: a raw -25.340 with a constant of -0.030 gives
            // 25.310. Adding it first would give 25.370.
            if (c.lecturaConPrisma)
                *distancia += c.ctePrisma;
            // Tested on the corrected distance: a raw 0.12 with a constant of -0.03 leaves 0.09,
            // which answers 0.
            return *distancia > DISTANCIA_MINIMA_LECTURA ? 1 : 0;
        }
    }
    // The failed reading. The workers read in remote mode alone, so what
    // follows runs on the interface thread and may use the live settings.
    if (ModoRemoto())
        return 0;
    int numero = 0;
    // A driver error number is shown even when mostrarError is 0; that flag governs only the plain
    // text.
    if (EquipoObtenerError(&numero))
        MensajeError(FormatearTexto("%s (%d)", LeeMensaje(2, 8, 71), numero));
    else if (mostrarError)
        MensajeError(2, 8, 71);
    // Reopening readies the link for the next attempt. The reading is not repeated here, so the
    // answer stays 0.
    if (DriverReabreTrasFallo(ConfiguracionActual.Estacion))
        ReabrirPuertoEquipo();
    return 0;
}

int EquipoLecturaAngular(double* horizontal, double* vertical)
{
    if (EquipoManual) {
        LecturaTecleada textos;
        if (!PedirLecturaManual(&textos))
            return 0;
        // The dialog yields a distance as well, which is dropped because only angles were asked
        // for.
        double distancia = 0.0;
        InterpretarLecturaManual(textos, UnidadAngulos, &distancia, horizontal, vertical);
        return 1;
    }
    return EquipoLecturaAngularDirecta(horizontal, vertical);
}

// Skips the typing dialog, so CalibrarTiempoLecturaEquipo can time the driver itself. Angles that
// are both exactly zero count as a failed reading.
int EquipoLecturaAngularDirecta(double* horizontal, double* vertical)
{
    const AvisoEsperaEquipo aviso(AVISO_MIDIENDO);
    return DriverEstacionActual.LecturaAngular(horizontal, vertical) && ValoresValidos({*horizontal, *vertical})
               ? 1
               : 0;
}

// The distance is passed on as the driver gives it, without sign change, prism constant or
// minimum, and no wait notice is raised.
int EquipoLecturaTracking(double* distancia, double* horizontal, double* vertical)
{
    return DriverEstacionActual.LecturaTracking(distancia, horizontal, vertical) &&
                   ValoresValidos({*distancia, *horizontal, *vertical})
               ? 1
               : 0;
}

// Reads the live configuration for the prism constant, unlike EquipoLecturaCompletaCon, which gets
// its settings handed in.
int EquipoLecturaCompletaSimple(double* distancia, double* horizontal, double* vertical)
{
    double bruta = 0.0;
    {
        const AvisoEsperaEquipo aviso(AVISO_MIDIENDO);
        if (!DriverEstacionActual.LecturaCompleta(horizontal, vertical, &bruta) ||
            !ValoresValidos({*horizontal, *vertical, bruta}))
            return 0;
    }
    *distancia = std::fabs(bruta);
    if (ConfiguracionActual.lecturaConPrisma)
        *distancia += ConfiguracionActual.CtePrisma;
    return *distancia > DISTANCIA_MINIMA_LECTURA ? 1 : 0;
}

// ---- Orientation, station and motorised instrument

int EquipoMuestraAnguloOrientacion()
{
    return DriverSinOrientacion(ConfiguracionActual.Estacion) ? 1 : 0;
}

int EquipoOrientaAparato(double horizontal)
{
    // Counted before the exchange: a refusal or a lost answer may still
    // leave the circle set.
    ++circulosFijados;
    if (EquipoMuestraAnguloOrientacion()) {
        // The angle is converted from gon to UnidadAngulos for display, while the driver below
        // gets it in gon. The answer is 1 as soon as the box has been shown.
        MensajeInformacion(FormatearTexto("%s%0.4lf", LeeMensaje(2, 9, 35), GonAAngulo(UnidadAngulos, horizontal)));
        return 1;
    }
    return ComoUno(DriverEstacionActual.OrientaAparato(horizontal));
}

int EquipoCirculosFijados() { return circulosFijados.load(); }

int EquipoEnviaCoordsBase(const double* xyz)
{
    if (EquipoManual) {
        MensajeInformacion(2, 9, 27);
        return 1;
    }
    // xyz must point to three values.
    if (!DriverEstacionActual.EnviaCoordsBase(xyz[0], xyz[1], xyz[2])) {
        MensajeError(2, 8, 81);
        return 0;
    }
    return 1;
}

int EquipoEnviaAlturaAparato(double)
{
    return 1;
}

int EquipoPosicionar(double horizontal, double vertical, int opcion1, int opcion2, int mostrarError)
{
    const Configuracion_t& c = ConfiguracionActual;
    // Nothing is turned and the answer is still 1 when turning is disabled, so 1 does not prove a
    // movement. Remote mode makes up for habRobotizada being 0, but at least one of robMovHor and
    // robMovVer must be set.
    if (EquipoManual || (c.habRobotizada == 0 && !ModoRemoto()) || (c.robMovHor == 0 && c.robMovVer == 0))
        return 1;
    {
        const AvisoEsperaEquipo aviso(AVISO_GIRANDO);
        // Keeps the turning precision and the turn together, so no other thread's driver call
        // falls between them.
        auto cerrojo = DriverEstacionActual.Bloquear();
        if (DriverEstacionActual.TienePrecisionGiro())
            DriverEstacionActual.PrecisionGiro(c.PrecisionGiro);
        // Returning from inside the block still releases the lock and removes the notice through
        // their destructors.
        if (DriverEstacionActual.Posicionar(horizontal, vertical, opcion1, opcion2))
            return 1;
    }
    if (mostrarError)
        MostrarErrorConNumero(LeeMensaje(2, 8, 76));
    return 0;
}

int EquipoAzimutReplanteo(double azimut)
{
    const AvisoEsperaEquipo aviso(AVISO_GIRANDO);
    return ComoUno(DriverEstacionActual.AzimutReplanteo(azimut));
}

int EquipoBusquedaPrisma(double horizontal, double vertical)
{
    const AvisoEsperaEquipo aviso(AVISO_BUSCANDO);
    return DriverEstacionActual.BusquedaPrisma(horizontal, vertical);
}

namespace {

// A frame of the remote unit: on the own radio port, or through the driver.
void EnviarTramaRemota(const char* orden)
{
    // A writable buffer, because EquipoEnviar takes a char*. The four-character orders used here
    // need 6 of the 16 bytes: the leading byte 2, the order and the terminator.
    char trama[16];
    std::snprintf(trama, sizeof trama, "\x02%s", orden);
    if (PuertoRadio > 0)
        EnviarTramaPuertoSerie(trama);
    else
        EquipoEnviar(trama);
}

} // namespace

int IniciarBusquedaPrisma()
{
    if (!ModoRemoto())
        return 1;
    // Continuous reading is stopped before the search order goes out and started again as the last
    // step. The results of these calls are not checked, so the function answers 1 in every case.
    EquipoDetieneLectura();
    // With -1 the driver has its own search call; a positive port or 0 sends the frame instead, by
    // radio port or through the driver.
    if (PuertoRadio == -1)
        DriverEstacionActual.LocalizarPrisma();
    else
        EnviarTramaRemota("Kt93");
    // The flag is inverted: modoAltaPrecision 0 sends state 1, and any other value sends 0.
    EquipoEstadoEstacion(ConfiguracionActual.modoAltaPrecision == 0 ? 1 : 0);
    EquipoEjecutaLectura();
    return 1;
}

int DetenerBusquedaPrisma()
{
    if (ModoRemoto()) {
        EquipoDetieneLectura();
        EnviarTramaRemota("Ki82");
        EquipoEjecutaLectura();
    }
    MensajeInformacion("Búsqueda detenida");
    return 1;
}

int EquipoPunteroLaser(int activar)
{
    if (DriverEstacionActual.PunteroLaser(activar))
        return 1;
    MostrarErrorConNumero(activar ? LeeMensaje(2, 8, 83) : LeeMensaje(2, 8, 84));
    return 0;
}

int EquipoDirectReflect(int objetivo)
{
    if (DriverEstacionActual.DirectReflect(objetivo))
        return 1;
    int numero = 0;
    // Target 0, the prism, picks text 86; the reflectorless targets share text 85.
    if (EquipoObtenerError(&numero))
        MensajeError(FormatearTexto("%s (%d)", objetivo != 0 ? LeeMensaje(2, 8, 85) : LeeMensaje(2, 8, 86), numero));
    return 0;
}

// The wrappers without ComoUno hand back the driver's raw answer, so test them against 0 rather
// than for equality with 1.
int EquipoAltaPrecision(int modo) { return DriverEstacionActual.AltaPrecision(modo); }
int EquipoPrecisionGiro(int precision) { return DriverEstacionActual.PrecisionGiro(precision); }
int EquipoTiempoMaximoLectura(int segundos) { return DriverEstacionActual.TiempoMaximoLectura(segundos); }
int EquipoEstadoEstacion(int estado) { return DriverEstacionActual.EstadoEstacion(estado); }
int EquipoBusquedaAutomatica(int activar, int segundos) { return DriverEstacionActual.BusquedaAutomatica(activar, segundos); }
int EquipoActivaTracking() { return ComoUno(DriverEstacionActual.ActivaTracking()); }
int EquipoBateria(int* nivel) { return ComoUno(DriverEstacionActual.Bateria(nivel)); }
int EquipoEnviar(char* texto) { return ComoUno(DriverEstacionActual.Enviar(texto)); }
// The call carries no length, so the caller's buffer must have room for whatever the driver
// writes.
int EquipoRecibir(char* texto) { return ComoUno(DriverEstacionActual.Recibir(texto)); }
int EquipoEsRobotizada() { return DriverEstacionActual.EsRobotizada(); }
int EquipoConsultaModoPrisma() { return DriverEstacionActual.ConsultaModoPrisma(); }
int EquipoDetieneTracking() { return DriverEstacionActual.DetieneTracking(); }
int EquipoDetieneLectura() { return DriverEstacionActual.DetieneLectura(); }
int EquipoEjecutaLectura() { return DriverEstacionActual.EjecutaLectura(); }
int EquipoLocalizarPrismaTracking()
{
    const AvisoEsperaEquipo aviso(AVISO_BUSCANDO);
    return DriverEstacionActual.LocalizarPrismaTracking();
}
int EquipoCambioCanalRadioFC200() { return DriverEstacionActual.CambioCanalRadioFC200(); }
int EquipoEsConfigurable() { return DriverEstacionActual.EsConfigurable(); }
int EquipoNivelElectronico(double* v1, double* v2, double* v3, double* v4, int modo)
{
    return ComoUno(DriverEstacionActual.NivelElectronico(v1, v2, v3, v4, modo));
}

void EquipoConfEquipo()
{
    if (DriverEstacionActual.TieneConfEquipo())
        DriverEstacionActual.ConfEquipo();
}

// ---- Operations that no feature calls yet

int EquipoCambiarModoMedicion(int modo)
{
    if (DriverEstacionActual.CambiarModoMedicion(modo))
        return 1;
    MostrarErrorConNumero(LeeMensaje(2, 8, 82));
    return 0;
}

int EquipoCompensar()
{
    if (DriverEstacionActual.Compensar()) {
        MensajeInformacion(2, 9, 29);
        return 1;
    }
    MostrarErrorConNumero(LeeMensaje(2, 8, 88));
    return 0;
}

int EquipoEstadoCompensador(int estado)
{
    if (DriverEstacionActual.EstadoCompensador(estado))
        return 1;
    int numero = 0;
    if (EquipoObtenerError(&numero))
        MensajeError(FormatearTexto("%s (%d)", LeeMensaje(2, 8, 88), numero));
    else
        MensajeError(2, 8, 76);
    return 0;
}

int EquipoConexionBluetooth(int activar)
{
    if (DriverEstacionActual.ConexionBluetooth(activar))
        return 1;
    MensajeError(2, 8, 91);
    return 0;
}

int EquipoConfiguraPPM(double ppm) { return DriverEstacionActual.ConfiguraPPM(ppm); }
int EquipoNumeroSerie(char* texto) { return DriverEstacionActual.NumeroSerie(texto); }
int EquipoMuestraAngulos() { return DriverEstacionActual.MuestraAngulos(); }
int EquipoCirculoInverso() { return DriverEstacionActual.CirculoInverso(); }
int EquipoSleepConexion() { return DriverEstacionActual.SleepConexion(); }
int EquipoActivaTrackingRC() { return DriverEstacionActual.ActivaTrackingRC(); }
int EquipoDetieneTrackingRC() { return DriverEstacionActual.DetieneTrackingRC(); }
int EquipoActivaRadioFC200(int activar) { return DriverEstacionActual.ActivaRadioFC200(activar); }
int EquipoDesactivaLaserPorSeguridad() { return DriverEstacionActual.DesactivaLaserPorSeguridad(); }
void EquipoConsultaTilt(double* tx, double* ty, int* cx, int* cy) { DriverEstacionActual.ConsultaTilt(tx, ty, cx, cy); }
int EquipoActivaCompensadores() { return 1; }
int EquipoDesactivaCompensadores() { return 1; }

namespace {
// How long the slowest of a few angle readings took; nothing reads it yet.
DWORD tiempoLecturaEquipoMs = 0;
}

void CalibrarTiempoLecturaEquipo()
{
    const char* fichero = ConfiguracionActual.Estacion;
    // Matches parts of the driver file name regardless of case; these instruments are not timed
    // and the stored time stays as it was.
    if (strcasestr(fichero, "RC2") || strcasestr(fichero, "RC3") || strcasestr(fichero, "manual"))
        return;
    DWORD mayor = 0;
    for (int i = 0; i < 5; i++) {
        const DWORD inicio = GetTickCount();
        double h = 0.0;
        double v = 0.0;
        // The first failure ends the series and the slowest reading so far is kept.
        if (!EquipoLecturaAngularDirecta(&h, &v))
            break;
        // The unsigned subtraction stays right when the tick counter wraps during a reading.
        mayor = std::max<DWORD>(mayor, GetTickCount() - inicio);
    }
    // Adds 100 ms of margin with a floor of 600: a slowest reading of 850 gives 950, while 320, or
    // no reading at all, gives 600.
    tiempoLecturaEquipoMs = std::max<DWORD>(mayor + 100, 600);
}

// ---- Presence tests

int EquipoTieneSoportaRC2() { return DriverEstacionActual.TieneSoportaRC2(); }
int EquipoTieneConfEquipo() { return DriverEstacionActual.TieneConfEquipo(); }
// Asks for the same entry as EquipoTieneConfEquipo, so both give the same answer for a loaded
// driver.
int EquipoTieneConfEquipoBis() { return DriverEstacionActual.TieneConfEquipo(); }
int EquipoTieneAltaPrecision() { return DriverEstacionActual.TieneAltaPrecision(); }
int EquipoTieneActivaTracking() { return DriverEstacionActual.TieneActivaTracking(); }
int EquipoTieneLocalizarPrismaTracking() { return DriverEstacionActual.TieneLocalizarPrismaTracking(); }
int EquipoTieneSoportaBusquedaPrisma() { return DriverEstacionActual.TieneSoportaBusquedaPrisma(); }
int EquipoTieneSoportaAzimutReplanteo() { return DriverEstacionActual.TieneSoportaAzimutReplanteo(); }
int EquipoTieneSoportaPrismaLejano() { return DriverEstacionActual.TieneSoportaPrismaLejano(); }
int EquipoTieneSoportaBusquedaAutomatica() { return DriverEstacionActual.TieneSoportaBusquedaAutomatica(); }
int EquipoTieneDirectReflect() { return DriverEstacionActual.TieneDirectReflect(); }
int EquipoTienePunteroLaser() { return DriverEstacionActual.TienePunteroLaser(); }
int EquipoTienePrecisionGiro() { return DriverEstacionActual.TienePrecisionGiro(); }
int EquipoTieneSoportaConsultas() { return DriverEstacionActual.TieneSoportaConsultas(); }
int EquipoTieneSoportaTilt() { return DriverEstacionActual.TieneSoportaTilt(); }
int EquipoTieneBateria() { return DriverEstacionActual.TieneBateria(); }
int EquipoTieneActivaRadioFC200() { return DriverEstacionActual.TieneActivaRadioFC200(); }
int EquipoTieneSoportaNumeroSerie() { return DriverEstacionActual.TieneSoportaNumeroSerie(); }
int EquipoTieneActivaTrackingRC() { return DriverEstacionActual.TieneActivaTrackingRC(); }
int EquipoTieneSoportaNivelElectronico() { return DriverEstacionActual.TieneSoportaNivelElectronico(); }
int EquipoTieneCompensar() { return DriverEstacionActual.TieneCompensar(); }
