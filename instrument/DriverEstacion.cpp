/*
 * Loads an instrument driver library and forwards calls to the entries it exports. Cargar unloads
 * the previous library and fills entradas by name; the wrappers go through Llamar, which takes the
 * lock, turns away a nested call on the same thread and answers 0 for an unbound entry. conectado
 * tells whether the link is open: AbreCom and CierraCom change it and Cargar resets it. The mutex
 * has to be recursive, because Cargar, Descargar, AbreCom and CierraCom hold it while calling one
 * another or Llamar.
 */
#include "instrument/DriverEstacion.h"

#include <type_traits>

#include "app/Configuracion.h"
#include "instrument/PuertoSeriePropio.h"
#include "platform/MessageBox.h"
#include "platform/UiWait.h"

// Each string stands at the index of its enumerator, so TablaNombresDriver[ENTRADA_CierraCom] is
// "CierraCom" and one index serves both the lookup and the slot.
const char* const TablaNombresDriver[NUMERO_ENTRADAS_DRIVER] = {
#define OSTREL_NOMBRE_ENTRADA(nombre, resultado, parametros, argumentos) #nombre,
    OSTREL_ENTRADAS_DRIVER(OSTREL_NOMBRE_ENTRADA)
#undef OSTREL_NOMBRE_ENTRADA
};

DriverEstacion DriverEstacionActual;

namespace {

// Only declared: an enumerator without a specialisation stops the build when Llamar asks for its
// type.
template <EntradaDriver E>
struct TipoEntrada;
#define OSTREL_TIPO_POR_ENTRADA(nombre, resultado, parametros, argumentos) \
    template <>                                                            \
    struct TipoEntrada<ENTRADA_##nombre> {                                 \
        using Tipo = FuncionDriver_##nombre;                               \
    };
OSTREL_ENTRADAS_DRIVER(OSTREL_TIPO_POR_ENTRADA)
#undef OSTREL_TIPO_POR_ENTRADA

// Set while this thread is inside a driver entry. The lock lets its holder in
// again, so a call made on the same thread meanwhile (a window's handler run
// while the thread waits for the instrument) would start an exchange inside
// another on the one port: it answers as a missing entry does.
thread_local bool DentroDeEntrada = false;

class MarcaEntrada {
public:
    MarcaEntrada() : antes(DentroDeEntrada) { DentroDeEntrada = true; }
    // Puts back the earlier value, not false. A nested call finds true and leaves true, so the
    // outer call is still marked while its entry runs; the outer one found false and clears the
    // mark.
    ~MarcaEntrada() { DentroDeEntrada = antes; }
    MarcaEntrada(const MarcaEntrada&) = delete;
    MarcaEntrada& operator=(const MarcaEntrada&) = delete;

private:
    bool antes;
};

} // namespace

std::unique_lock<std::recursive_mutex> DriverEstacion::Bloquear() const
{
    ostrel::platform::LockKeepingWindowsPainted(bloqueo);
    // The mutex is already held at this point, so the guard adopts it. Locking again would count
    // twice in a recursive mutex and be released once, leaving other threads shut out.
    return std::unique_lock(bloqueo, std::adopt_lock);
}

template <EntradaDriver E, class... A>
auto DriverEstacion::Llamar(A... argumentos)
{
    using Funcion = typename TipoEntrada<E>::Tipo;
    using Resultado = std::invoke_result_t<Funcion, A...>;
    auto cerrojo = Bloquear();
    // The flag must be read before marca sets it, or each call would take itself for a nested one
    // and answer 0. Example: if a handler asks for Bateria while LecturaAngular waits on this
    // thread, funcion is null, the answer is 0 and nivel is not written.
    auto funcion = DentroDeEntrada ? nullptr : reinterpret_cast<Funcion>(entradas[E]);
    MarcaEntrada marca;
    if constexpr (std::is_void_v<Resultado>) {
        if (funcion != nullptr)
            funcion(argumentos...);
    } else {
        // A 0 may come from the driver or from a missing entry, and in the second case output
        // variables keep what they held; callers that must tell the two apart ask Tiene first.
        return funcion != nullptr ? funcion(argumentos...) : Resultado{};
    }
}

DriverEstacion::~DriverEstacion()
{
    Descargar();
}

int DriverEstacion::Cargar(const char* ruta)
{
    auto cerrojo = Bloquear();
    Descargar();
    modulo = ostrel::platform::LoadLibrary(ruta);
    if (modulo == nullptr) {
        // No worker waits on the holder while the box is up.
        cerrojo.unlock();
        AfxMessageBox("No se carga la DLL", MB_OK);
        return 0;
    }
    // A name the library lacks leaves a null slot and does not fail the load, since a driver may
    // export only some of the entries.
    for (int i = 0; i < NUMERO_ENTRADAS_DRIVER; i++)
        entradas[i] = ostrel::platform::GetProcAddress(modulo, TablaNombresDriver[i]);
    // A library loaded afresh has no port open, even when the last one was
    // unloaded with its link left to port 3.
    conectado = 0;
    return 1;
}

int DriverEstacion::Descargar()
{
    auto cerrojo = Bloquear();
    // The link is closed first, while the entries are still bound: CierraCom reaches the driver
    // through them.
    if (conectado) {
        // Port 3 is shared with another program: the link stays as it is.
        if (ConfiguracionActual.Puerto != 3)
            CierraCom();
        if (TieneSoportaRC2() && PuertoRadio > 0)
            CerrarPuertoSerie();
    }
    // With no library loaded this is passed over and the answer is 1. A failed FreeLibrary keeps
    // modulo and the entries as they were.
    if (modulo != nullptr && !ostrel::platform::FreeLibrary(modulo))
        return 0;
    modulo = nullptr;
    for (void*& entrada : entradas)
        entrada = nullptr;
    return 1;
}

int DriverEstacion::EstaCargado() const
{
    auto cerrojo = Bloquear();
    // Goes by bound entries, not by modulo: a library that exports none of the names counts as not
    // loaded.
    for (void* entrada : entradas)
        if (entrada != nullptr)
            return 1;
    return 0;
}

int DriverEstacion::AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                            int controlFlujo)
{
    auto cerrojo = Bloquear();
    // An open link is kept whatever the arguments say; a change of port or speed needs CierraCom
    // first.
    if (conectado)
        return 1;
    if (!Tiene(ENTRADA_AbreCom))
        return 0;
    conectado = Llamar<ENTRADA_AbreCom>(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo);
    // A driver whose opening failed after it had the port must let it go:
    // the link counts as shut, so no later close would reach it.
    if (!conectado && Tiene(ENTRADA_CierraCom))
        Llamar<ENTRADA_CierraCom>();
    return conectado;
}

int DriverEstacion::CierraCom()
{
    auto cerrojo = Bloquear();
    if (!conectado)
        return 1;
    // A 0, also when the driver has no such entry, leaves conectado set, so the link still counts
    // as open.
    if (Llamar<ENTRADA_CierraCom>() == 0)
        return 0;
    conectado = 0;
    return 1;
}

int DriverEstacion::ConsultaModoPrisma()
{
    // A 0 from an unbound entry would pass for a real answer, so the stored setting answers
    // instead.
    if (!Tiene(ENTRADA_ConsultaModoPrisma))
        return ConfiguracionActual.lecturaConPrisma == 1 ? 1 : 0;
    return Llamar<ENTRADA_ConsultaModoPrisma>();
}

int DriverEstacion::BusquedaPrisma(double horizontal, double vertical)
{
    // The driver gets the addresses of this call's own copies; angles it writes there do not reach
    // the caller.
    return Llamar<ENTRADA_BusquedaPrisma>(&horizontal, &vertical);
}

// The plain wrappers: the entry's answer, or 0 when it is not bound.
int DriverEstacion::LecturaAngular(double* h, double* v) { return Llamar<ENTRADA_LecturaAngular>(h, v); }
int DriverEstacion::LecturaCompleta(double* h, double* v, double* d) { return Llamar<ENTRADA_LecturaCompleta>(h, v, d); }
int DriverEstacion::OrientaAparato(double h) { return Llamar<ENTRADA_OrientaAparato>(h); }
int DriverEstacion::EnviaCoordsBase(double x, double y, double z) { return Llamar<ENTRADA_EnviaCoordsBase>(x, y, z); }
int DriverEstacion::EnviaAlturaAparato(double a) { return Llamar<ENTRADA_EnviaAlturaAparato>(a); }
int DriverEstacion::AltaPrecision(int modo) { return Llamar<ENTRADA_AltaPrecision>(modo); }
int DriverEstacion::ConexionBluetooth(int activar) { return Llamar<ENTRADA_ConexionBluetooth>(activar); }
int DriverEstacion::CambiarModoMedicion(int modo) { return Llamar<ENTRADA_CambiarModoMedicion>(modo); }
int DriverEstacion::Posicionar(double h, double v, int o1, int o2) { return Llamar<ENTRADA_Posicionar>(h, v, o1, o2); }
int DriverEstacion::PunteroLaser(int activar) { return Llamar<ENTRADA_PunteroLaser>(activar); }
int DriverEstacion::DirectReflect(int objetivo) { return Llamar<ENTRADA_DirectReflect>(objetivo); }
int DriverEstacion::Compensar() { return Llamar<ENTRADA_Compensar>(); }
int DriverEstacion::EstadoCompensador(int estado) { return Llamar<ENTRADA_EstadoCompensador>(estado); }
int DriverEstacion::Bateria(int* nivel) { return Llamar<ENTRADA_Bateria>(nivel); }
int DriverEstacion::Enviar(char* texto) { return Llamar<ENTRADA_Enviar>(texto); }
// No size goes along with the buffer, so the caller must give one with room for the longest
// answer.
int DriverEstacion::Recibir(char* texto) { return Llamar<ENTRADA_Recibir>(texto); }
int DriverEstacion::EsRobotizada() { return Llamar<ENTRADA_EsRobotizada>(); }
int DriverEstacion::EsConfigurable() { return Llamar<ENTRADA_EsConfigurable>(); }
int DriverEstacion::MuestraAngulos() { return Llamar<ENTRADA_MuestraAngulos>(); }
int DriverEstacion::ObtenerError(int* numero) { return Llamar<ENTRADA_ObtenerError>(numero); }
int DriverEstacion::LeerConfiguracion(const char* ruta) { return Llamar<ENTRADA_LeerConfiguracion>(ruta); }
int DriverEstacion::DetieneLectura() { return Llamar<ENTRADA_DetieneLectura>(); }
int DriverEstacion::EjecutaLectura() { return Llamar<ENTRADA_EjecutaLectura>(); }
int DriverEstacion::LocalizarPrisma() { return Llamar<ENTRADA_LocalizarPrisma>(); }
int DriverEstacion::EstadoEstacion(int estado) { return Llamar<ENTRADA_EstadoEstacion>(estado); }
int DriverEstacion::CirculoInverso() { return Llamar<ENTRADA_CirculoInverso>(); }
int DriverEstacion::SleepConexion() { return Llamar<ENTRADA_SleepConexion>(); }
int DriverEstacion::AzimutReplanteo(double azimut) { return Llamar<ENTRADA_AzimutReplanteo>(azimut); }
int DriverEstacion::ConfEquipo() { return Llamar<ENTRADA_ConfEquipo>(); }
int DriverEstacion::DesactivaLaserPorSeguridad() { return Llamar<ENTRADA_DesactivaLaserPorSeguridad>(); }
int DriverEstacion::BusquedaAutomatica(int a, int s) { return Llamar<ENTRADA_BusquedaAutomatica>(a, s); }
int DriverEstacion::PrecisionGiro(int precision) { return Llamar<ENTRADA_PrecisionGiro>(precision); }
int DriverEstacion::TiempoMaximoLectura(int segundos) { return Llamar<ENTRADA_TiempoMaximoLectura>(segundos); }
int DriverEstacion::ActivaRadioFC200(int activar) { return Llamar<ENTRADA_ActivaRadioFC200>(activar); }
int DriverEstacion::NivelElectronico(double* v1, double* v2, double* v3, double* v4, int modo)
{
    return Llamar<ENTRADA_NivelElectronico>(v1, v2, v3, v4, modo);
}
int DriverEstacion::CambioCanalRadioFC200() { return Llamar<ENTRADA_CambioCanalRadioFC200>(); }
int DriverEstacion::ConfiguraPPM(double ppm) { return Llamar<ENTRADA_ConfiguraPPM>(ppm); }
int DriverEstacion::ActivaTracking() { return Llamar<ENTRADA_ActivaTracking>(); }
int DriverEstacion::DetieneTracking() { return Llamar<ENTRADA_DetieneTracking>(); }
// There is no result to look at: with the entry unbound the four variables simply stay unchanged.
void DriverEstacion::ConsultaTilt(double* tx, double* ty, int* cx, int* cy) { Llamar<ENTRADA_ConsultaTilt>(tx, ty, cx, cy); }
// The distance comes first here and last in LecturaCompleta; all are double pointers, so the
// compiler does not notice a swap.
int DriverEstacion::LecturaTracking(double* d, double* h, double* v) { return Llamar<ENTRADA_LecturaTracking>(d, h, v); }
int DriverEstacion::NumeroSerie(char* texto) { return Llamar<ENTRADA_NumeroSerie>(texto); }
int DriverEstacion::ActivaTrackingRC() { return Llamar<ENTRADA_ActivaTrackingRC>(); }
int DriverEstacion::DetieneTrackingRC() { return Llamar<ENTRADA_DetieneTrackingRC>(); }
int DriverEstacion::LocalizarPrismaTracking() { return Llamar<ENTRADA_LocalizarPrismaTracking>(); }
