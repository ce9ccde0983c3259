#pragma once
// The holder of the one instrument driver library: it loads the library by
// path, binds the 66 entries of the contract by their plain names (any may be
// missing), calls each through a wrapper that answers 0 for a missing entry,
// and unloads it. Only the instrument operations (Equipo.h) use it.
#include <mutex>

#include "instrument/ContratoDriver.h"
#include "platform/DynamicLibrary.h"

class DriverEstacion {
public:
    DriverEstacion() = default;
    ~DriverEstacion();
    DriverEstacion(const DriverEstacion&) = delete;
    DriverEstacion& operator=(const DriverEstacion&) = delete;

    // Unloads whatever is held, then loads the library at `ruta` (8-bit;
    // "X.dll" is our "X.so"). 0 after "No se carga la DLL". The new library
    // starts with its link closed.
    int Cargar(const char* ruta);
    // Closes an open link (not on port 3) and the own radio port, then
    // unloads; 0 when the platform refused to unload.
    int Descargar();
    // 1 when at least one entry is bound.
    int EstaCargado() const;
    int EstaConectado() const { return conectado; }

    // Opening stores the driver's answer as the connected flag; an open link
    // answers 1 without calling the driver.
    int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad, int controlFlujo);
    // A closed link answers 1 without calling; a refused close keeps the flag.
    int CierraCom();

    int LecturaAngular(double* horizontal, double* vertical);
    // The driver's order: horizontal, vertical, distance.
    int LecturaCompleta(double* horizontal, double* vertical, double* distancia);
    int OrientaAparato(double horizontal);
    int EnviaCoordsBase(double x, double y, double z);
    int EnviaAlturaAparato(double altura);
    int AltaPrecision(int modo);
    int ConexionBluetooth(int activar);
    int CambiarModoMedicion(int modo);
    int Posicionar(double horizontal, double vertical, int opcion1, int opcion2);
    int PunteroLaser(int activar);
    int DirectReflect(int objetivo);
    int Compensar();
    int EstadoCompensador(int estado);
    int Bateria(int* nivel);
    int Enviar(char* texto);
    int Recibir(char* texto);
    int EsRobotizada();
    int EsConfigurable();
    int MuestraAngulos();
    // The entry gets the addresses of these copies; what it writes back is not returned.
    int BusquedaPrisma(double horizontal, double vertical);
    int ObtenerError(int* numero);
    int LeerConfiguracion(const char* ruta);
    int DetieneLectura();
    int EjecutaLectura();
    int LocalizarPrisma();
    int EstadoEstacion(int estado);
    int CirculoInverso();
    int SleepConexion();
    int AzimutReplanteo(double azimut);
    int ConfEquipo();
    // Unbound: the configured prism mode (lecturaConPrisma) answers.
    int ConsultaModoPrisma();
    int DesactivaLaserPorSeguridad();
    int BusquedaAutomatica(int activar, int segundos);
    int PrecisionGiro(int precision);
    int TiempoMaximoLectura(int segundos);
    int ActivaRadioFC200(int activar);
    // Both answer 1 and never call the driver.
    int ActivaCompensadores() { return 1; }
    int DesactivaCompensadores() { return 1; }
    int NivelElectronico(double* valor1, double* valor2, double* valor3, double* valor4, int modo);
    int CambioCanalRadioFC200();
    int ConfiguraPPM(double ppm);
    int ActivaTracking();
    int DetieneTracking();
    void ConsultaTilt(double* tiltX, double* tiltY, int* correctoX, int* correctoY);
    // The driver's order: distance, horizontal, vertical.
    int LecturaTracking(double* distancia, double* horizontal, double* vertical);
    int NumeroSerie(char* texto);
    int ActivaTrackingRC();
    int DetieneTrackingRC();
    int LocalizarPrismaTracking();

    // Presence tests: 1 when the entry is bound; the entry is never called.
    int Tiene(EntradaDriver entrada) const { return entradas[entrada] != nullptr; }
    int TieneSoportaRC2() const { return Tiene(ENTRADA_SoportaRC2); }
    int TieneConfEquipo() const { return Tiene(ENTRADA_ConfEquipo); }
    int TieneAltaPrecision() const { return Tiene(ENTRADA_AltaPrecision); }
    int TieneActivaTracking() const { return Tiene(ENTRADA_ActivaTracking); }
    int TieneLocalizarPrismaTracking() const { return Tiene(ENTRADA_LocalizarPrismaTracking); }
    int TieneSoportaBusquedaPrisma() const { return Tiene(ENTRADA_SoportaBusquedaPrisma); }
    int TieneSoportaAzimutReplanteo() const { return Tiene(ENTRADA_SoportaAzimutReplanteo); }
    int TieneSoportaPrismaLejano() const { return Tiene(ENTRADA_SoportaPrismaLejano); }
    int TieneSoportaBusquedaAutomatica() const { return Tiene(ENTRADA_SoportaBusquedaAutomatica); }
    int TieneDirectReflect() const { return Tiene(ENTRADA_DirectReflect); }
    int TienePunteroLaser() const { return Tiene(ENTRADA_PunteroLaser); }
    int TienePrecisionGiro() const { return Tiene(ENTRADA_PrecisionGiro); }
    int TieneSoportaConsultas() const { return Tiene(ENTRADA_SoportaConsultas); }
    int TieneSoportaTilt() const { return Tiene(ENTRADA_SoportaTilt); }
    int TieneBateria() const { return Tiene(ENTRADA_Bateria); }
    int TieneActivaRadioFC200() const { return Tiene(ENTRADA_ActivaRadioFC200); }
    int TieneSoportaNumeroSerie() const { return Tiene(ENTRADA_SoportaNumeroSerie); }
    int TieneActivaTrackingRC() const { return Tiene(ENTRADA_ActivaTrackingRC); }
    int TieneSoportaNivelElectronico() const { return Tiene(ENTRADA_SoportaNivelElectronico); }
    int TieneCompensar() const { return Tiene(ENTRADA_Compensar); }
    int TieneObtenerError() const { return Tiene(ENTRADA_ObtenerError); }
    int TieneLeerConfiguracion() const { return Tiene(ENTRADA_LeerConfiguracion); }

    // Held by a caller that needs several driver calls without another thread
    // talking to the instrument in between; every wrapper takes it as well.
    // The interface thread waits for it with its windows painted.
    std::unique_lock<std::recursive_mutex> Bloquear() const;

private:
    template <EntradaDriver E, class... A>
    auto Llamar(A... argumentos);

    ostrel::platform::LibraryHandle modulo = nullptr;
    void* entradas[NUMERO_ENTRADAS_DRIVER] = {};
    int conectado = 0;
    // Pollers and measuring workers share the holder: one driver call at a
    // time, and no unloading under a call in progress.
    mutable std::recursive_mutex bloqueo;
};

// The names of the entries in binding order.
extern const char* const TablaNombresDriver[NUMERO_ENTRADAS_DRIVER];

extern DriverEstacion DriverEstacionActual;
