#include "instrument/InicioEquipo.h"

#include <cstring>
#include <string>
#include <utility>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Unidades.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "instrument/EquipoOrientacion.h"
#include "instrument/ModelosEquipo.h"
#include "instrument/OrientacionAngular.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "platform/Wnd.h"

int EquipoManual = 0;

namespace {

constexpr int LONGITUD_MAXIMA_DRIVER_INICIO = 32;
constexpr DWORD PAUSA_ORIENTACION_MS = 1000;

OpcionesEquipoInicio opcionesEquipoInicio = nullptr;

// Drivers (not shipped) of Topcon, Pentax and Sokkia instruments that show
// the status line from the start.
bool DriverConBarraEstado(const char* fichero)
{
    return DriverEnLista(fichero, {"ET_Besvan.dll", "ET_Cadrel.dll", "ET_Delvon.dll", "ET_Esmir.dll",
                                   "ET_Vandel.dll", "ET_Wexor.dll", "ET_Orbel.dll", "ET_Pardo.dll"});
}

// The Topcon driver that computes station coordinates and searches the prism by itself.
bool DriverBusquedaAutomatica(const char* fichero)
{
    return DriverEnLista(fichero, {"ET_Besvan.dll"});
}

// The Leica driver that takes the target and laser settings at start-up.
bool DriverObjetivoYLaser(const char* fichero)
{
    return DriverEnLista(fichero, {"ET_Nastor.dll"});
}

// The Pentax driver whose options are asked for at start-up.
bool DriverOpcionesAlInicio(const char* fichero)
{
    return DriverEnLista(fichero, {"ET_Wexor.dll"});
}

} // namespace

OpcionesEquipoInicio FijarOpcionesEquipoInicio(OpcionesEquipoInicio opciones)
{
    return std::exchange(opcionesEquipoInicio, opciones);
}

int IniciarEquipo()
{
    EquipoManual = 0;
    Configuracion_t local;
    if (!CargarConfiguracion(&local))
        return 0;
    if (local.Estacion[0] == '\0')
        return 0;
    const std::string nombre = std::string(local.Estacion).substr(0, LONGITUD_MAXIMA_DRIVER_INICIO);
    const char* fichero = nombre.c_str();
    const std::string ruta = std::string(CarpetaPrograma) + nombre;

    if (!CargarConfiguracion(&local))
        return 1;
    local.mostrarBarraEstado = 0;
    local.habRobotizada = 0;
    GuardarConfiguracion(local);

    if (DriverEnLista(fichero, {FICHERO_DRIVER_MANUAL})) {
        EquipoManual = 1;
        return 1;
    }
    if (DriverConBarraEstado(fichero)) {
        if (!CargarConfiguracion(&local))
            return 1;
        local.mostrarBarraEstado = 1;
        if (DriverBusquedaAutomatica(fichero))
            local.calcCoordEstaciones = 1;
    }
    local.habRobotizada = 1;
    GuardarConfiguracion(local);

    if (!ConectarEquipo(ruta.c_str()))
        return 0;

    if (!CargarConfiguracion(&local))
        return 0;
    if (DriverBusquedaAutomatica(fichero))
        EquipoBusquedaAutomatica(local.actLocPrisma, local.tiempoEsperaLocPrisma);
    if (DriverObjetivoYLaser(fichero)) {
        EquipoDirectReflect(local.lecturaConPrisma);
        EquipoPunteroLaser(local.lecturaConLaser);
    }

    if (!CargarConfiguracion(&ConfiguracionActual))
        return 0;
    if (EquipoTieneSoportaRC2()) {
        ConfiguracionActual.mostrarBarraEstado = 1;
        ConfiguracionActual.habRobotizada = 0;
        ConfiguracionActual.lecturaConPrisma = 1;
        GuardarConfiguracion(ConfiguracionActual);
    }
    if (DriverOpcionesAlInicio(fichero) && opcionesEquipoInicio != nullptr)
        opcionesEquipoInicio();
    return 1;
}

int ArrancarEquipo(DialogoConfiguracionEstacion configurar)
{
    while (!IniciarEquipo()) {
        DesconectarEquipo();
        if (configurar == nullptr || configurar() != IDOK)
            return 0;
    }
    return 1;
}

int EsEquipoManual()
{
    return EquipoManual;
}

int EsEquipoLocal()
{
    return !EquipoTieneSoportaRC2() && !EquipoManual ? 1 : 0;
}

int OrientarEquipoYComprobar(double* correccion, double altura, double angulo)
{
    const bool remoto = EquipoTieneSoportaRC2() != 0;
    if (!remoto)
        EquipoEnviaAlturaAparato(altura);
    Sleep(PAUSA_ORIENTACION_MS);
    *correccion = 0.0;
    const int tomado = EquipoOrientaAparato(angulo);
    Sleep(PAUSA_ORIENTACION_MS);
    double c = 0.0;
    int leida = 0;
    if (!ComprobarCirculo(angulo, tomado, !remoto, &c, &leida)) {
        OrientacionNoComprobada();
        return 0;
    }
    if (leida && CorreccionSignificativa(c)) {
        *correccion = c;
        MensajeInformacion(FormatearTexto("%s%0.4lf", LeeMensaje(2, 9, 32), GonAAngulo(UnidadAngulos, c)));
    }
    return 1;
}

void MostrarInfoEstacion(CWnd* ventana)
{
    ventana->SetWindowText(FormatearMensaje(2, 10, 9, BaseActual, AlturaAparato, AlturaPrisma).c_str());
}

void ReiniciarEstadoEstacion()
{
    BaseActual[0] = '\0';
    BaseOrientacion[0] = '\0';
    CorreccionOrientacion = 0.0;
    AlturaAparato = 0.0;
    AlturaPrisma = 0.0;
    EstacionX = 0.0;
    EstacionY = 0.0;
    EstacionZ = 0.0;
    FactorEscala = 0.0;
    EstacionRecuperada = 0;
    EstacionOrientada = 0;
    OrientacionNoConfirmada = 0;
}

int ListarPuertosSerie()
{
    std::string texto;
    for (const auto& puerto : ostrel::platform::ListSerialPorts())
        if (!puerto.name.empty())
            texto += puerto.name + " " + puerto.device + "\n";
    MensajeInformacion(texto);
    return 1;
}

int ConfirmarJalonCero(int* pendiente)
{
    if (!*pendiente || !ConfiguracionActual.lecturaConPrisma || AlturaPrisma != 0.0)
        return 1;
    if (!PreguntaSiNo(3, 6, 16))
        return 0;
    *pendiente = 0;
    return 1;
}

void AvisarAlturaJalonCero()
{
    if (ConfiguracionActual.lecturaConPrisma)
        MensajeError("La altura del jalón es cero");
}
