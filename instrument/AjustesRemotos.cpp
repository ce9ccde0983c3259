/*
 * Translates between dialog choices and stored values for the remote mode and the motorised
 * instrument. PuertosRemotos turns list positions into port numbers. The other functions carry
 * settings to and from the configuration record, and their two forms differ in strictness:
 * AplicarAjustes9000A skips a choice out of range and stores the rest, while
 * AplicarTextosRobotizada stores everything or nothing.
 */
#include "instrument/AjustesRemotos.h"

#include <utility>

#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "compartido/FicheroConfeq.h"
#include "platform/TextCompare.h"

namespace {

bool PosicionDePuerto(int posicion) { return posicion >= 0 && posicion < NUMERO_PUERTOS_REMOTOS; }

} // namespace

int PuertosRemotos(const EleccionPuertosRemotos& e, int* puerto, int* puertoRadio)
{
    const int rc3 = e.enlaceRC3 == ENLACE_RC3_CABLE ? e.cable : e.bluetooth;
    if (!PosicionDePuerto(rc3))
        return 0;
    // The radio position is not looked at here, so a missing radio choice does not refuse this
    // link. Over radio, with radio at 2 and bluetooth at 4, the answer is puerto 3 and puertoRadio
    // 5.
    if (e.enlaceEstacion == ENLACE_ESTACION_RC3) {
        *puertoRadio = -1;
        *puerto = rc3 + 1;
        return 1;
    }
    if (!PosicionDePuerto(e.radio))
        return 0;
    *puerto = e.radio + 1;
    *puertoRadio = rc3 + 1;
    return 1;
}

Ajustes9000A Ajustes9000ADesdeConfiguracion(const Configuracion_t& c)
{
    Ajustes9000A a;
    // The cast drops decimals. A stored 30 goes out as 30, which AplicarAjustes9000A later
    // declines to write back.
    a.sentidoGiro = static_cast<int>(c.rVelGiro);
    a.precisionTracking = c.rSensibilidad;
    a.modeloBusqueda = c.rPatron;
    a.rangoHorizontal = static_cast<int>(c.ventanaHorizontal);
    a.rangoVertical = static_cast<int>(c.ventanaVertical);
    a.altaPrecision = c.modoAltaPrecision == 1 ? 1 : 0;
    return a;
}

void AplicarAjustes9000A(Configuracion_t& c, const Ajustes9000A& a)
{
    c.modoAltaPrecision = a.altaPrecision ? 1 : 0;
    if (a.sentidoGiro == 0 || a.sentidoGiro == 1)
        c.rVelGiro = a.sentidoGiro;
    if (a.precisionTracking >= 0 && a.precisionTracking <= 2)
        c.rSensibilidad = a.precisionTracking;
    if (a.modeloBusqueda >= 0 && a.modeloBusqueda < MODELOS_BUSQUEDA)
        c.rPatron = a.modeloBusqueda;
    // The ranges have no "none" value, so they are stored without a check.
    c.ventanaHorizontal = a.rangoHorizontal;
    c.ventanaVertical = a.rangoVertical;
}

int AplicarTextosRobotizada(Configuracion_t& c, const TextosRobotizada& t, int* rechazado)
{
    if (t.modo.empty() || t.patron < 0) {
        MensajeAviso("Elija una opción en cada lista");
        if (rechazado != nullptr)
            *rechazado = -1;
        return 0;
    }
    // The numbers are read into locals first, so that a refusal halfway leaves `c` as it was.
    double velocidad = 0, busqueda = 0, horizontal = 0, vertical = 0;
    // The order of this table is the number reported through `rechazado`.
    const std::pair<const std::string*, double*> numeros[] = {
        {&t.velocidadGiro, &velocidad}, {&t.busquedaSeguimiento, &busqueda},
        {&t.rangoHorizontal, &horizontal}, {&t.rangoVertical, &vertical}};
    for (int i = 0; i < 4; ++i)
        if (!LeerRealTecleado(nullptr, 0, numeros[i].first->c_str(), numeros[i].second)) {
            if (rechazado != nullptr)
                *rechazado = i;
            return 0;
        }
    c.rModo = ostrel::platform::CompareNoCase(t.modo.c_str(), "robotizada") == 0 ? 1 : 0;
    c.rVelGiro = velocidad;
    c.rBusqSeg = busqueda;
    c.busquedaPrisma = t.busquedaPrisma ? 1 : 0;
    c.rPatron = t.patron == 0 ? 0 : 1;
    // Typed in the display unit but stored in gon, so the conversion must follow the unit in force
    // when the form was filled.
    c.ventanaHorizontal = AnguloAGon(UnidadAngulos, horizontal);
    c.ventanaVertical = AnguloAGon(UnidadAngulos, vertical);
    return 1;
}
