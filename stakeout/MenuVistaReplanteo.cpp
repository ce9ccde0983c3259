/*
 * Keeps the picture options of the stake-out's drawing window as a list, and loads the project's
 * points and bases into that window. An option is identified by the id of its normal bitmap, and
 * enabling, disabling, changing the callback and pressing all start from the same search. A press
 * updates the stored flags first and then runs the callback with the window and argument kept in
 * the option. Loading the data does not depend on the option list.
 */
#include "stakeout/MenuVistaReplanteo.h"

#include "app/Mensajes.h"
#include "cad/CBaseCAD.h"
#include "cad/CPuntoCAD.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/PuntosCompactos.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"

namespace {

constexpr int CONTENIDO_PUNTOS = 0;
constexpr int CONTENIDO_BASES = 1;

void MenuCapas(CBrenzCAD*, void*) {}

void CargarPuntos(CBrenzCAD* ventana)
{
    char ruta[256] = {};
    PuntosCompactos puntos;
    // A path that cannot be worked out or a file that cannot be read ends the load quietly: the
    // layer gets no points and the user sees no message.
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1 || !LeerFicheroPuntos(puntos, ruta))
        return;
    const char* capa = LeeMensaje(0, 4, 134);
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        ventana->AnadirElemento(
            capa, new CPuntoCAD(Punto3D{puntos.X(i), puntos.Y(i), puntos.Z(i)}, puntos.Nombre(i), puntos.Codigo(i)));
    }
}

void CargarBases(CBrenzCAD* ventana)
{
    char ruta[256] = {};
    Vector<Bse_t> bases(128);
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) != 1 || !LeerFicheroBases(bases, ruta))
        return;
    const char* capa = LeeMensaje(0, 4, 135);
    for (int i = 0; i < bases.NumElementos(); ++i) {
        const Bse_t& b = bases[i];
        ventana->AnadirElemento(capa, new CBaseCAD(Punto3D{b.x, b.y, b.z}, b.nombre));
    }
}

} // namespace

void MenuVistaReplanteo::CrearMenuPrincipal(CBrenzCAD* ventana)
{
    AnadirOpcionMenu(BMP_ZOOM_EXTENSION, 459, MenuZoomExtension, ventana, nullptr, false, false);
    AnadirOpcionMenu(BMP_ZOOM_VENTANA, 470, MenuZoomVentana, ventana, nullptr, false, false);
    AnadirOpcionMenu(BMP_AMPLIAR_ZOOM, 461, MenuAmpliarZoom, ventana, nullptr, false, false);
    AnadirOpcionMenu(BMP_REDUCIR_ZOOM, 463, MenuReducirZoom, ventana, nullptr, false, false);
    AnadirOpcionMenu(BMP_CAPAS, 472, MenuCapas, ventana, nullptr, false, false);
}

int MenuVistaReplanteo::AnadirOpcionMenu(int normal, int pulsado, CallbackOpcionCAD callback, CBrenzCAD* ventana,
                                         void* argumento, bool conmutable, bool grupo)
{
    // The flags not set here keep their defaults, so a new option starts enabled and not pressed.
    // Ids are not checked for duplicates; a second option with the same id is added but the search
    // does not reach it.
    Opcion o;
    o.normal = normal;
    o.pulsado = pulsado;
    o.callback = callback;
    o.ventana = ventana;
    o.argumento = argumento;
    o.conmutable = conmutable;
    o.grupo = grupo;
    return opciones.Anadir(o);
}

MenuVistaReplanteo::Opcion* MenuVistaReplanteo::Buscar(int normal)
{
    // The result points at the stored option itself, so callers change it in place; null means the
    // id is unknown.
    for (int i = 0; i < opciones.NumElementos(); ++i) {
        if (opciones[i].normal == normal)
            return &opciones[i];
    }
    return nullptr;
}

const MenuVistaReplanteo::Opcion* MenuVistaReplanteo::BuscarOpcion(int normal) const
{
    // The cast only lets both versions share one search. Buscar changes nothing, and the result
    // goes out as const.
    return const_cast<MenuVistaReplanteo*>(this)->Buscar(normal);
}

void MenuVistaReplanteo::HabilitarOpcionMenu(int normal)
{
    if (Opcion* o = Buscar(normal))
        o->habilitada = true;
}

void MenuVistaReplanteo::DeshabilitarOpcionMenu(int normal)
{
    if (Opcion* o = Buscar(normal))
        o->habilitada = false;
}

void MenuVistaReplanteo::FijarCallbackOpcionMenu(int normal, CallbackOpcionCAD callback, CBrenzCAD* ventana,
                                                 void* argumento)
{
    if (Opcion* o = Buscar(normal)) {
        o->callback = callback;
        o->ventana = ventana;
        o->argumento = argumento;
    }
}

int MenuVistaReplanteo::PulsarOpcionMenu(int normal)
{
    Opcion* o = Buscar(normal);
    if (o == nullptr)
        return 0;
    // A disabled option still answers 1, since the result tells that the option exists, not that
    // its callback ran.
    if (!o->habilitada)
        return 1;
    // With A and B both toggles of the group and A pressed, touching B clears A and runs A's
    // callback, then sets B and runs B's. Touching B again skips this release, because B is not
    // compared with itself, and just flips it off. The loop stops at the first pressed option it
    // finds, and it does so even if the touched option is outside the group.
    for (int i = 0; i < opciones.NumElementos(); ++i) {
        Opcion& otra = opciones[i];
        if (&otra != o && otra.grupo && otra.pulsada) {
            otra.pulsada = false;
            if (otra.callback != nullptr)
                otra.callback(otra.ventana, otra.argumento);
            break;
        }
    }
    // The flag flips before the callback runs, so a callback that looks the option up sees its new
    // state.
    if (o->conmutable)
        o->pulsada = !o->pulsada;
    if (o->callback != nullptr)
        o->callback(o->ventana, o->argumento);
    return 1;
}

void MenuVistaReplanteo::Vaciar()
{
    opciones.FijarNumElementos(0);
    mostrado = false;
}

void MenuZoomExtension(CBrenzCAD* ventana, void*) { ventana->ZoomExtension(); }

void MenuZoomVentana(CBrenzCAD* ventana, void*) { ventana->ModoZoomVentana(); }

void MenuAmpliarZoom(CBrenzCAD* ventana, void*) { ventana->AmpliarZoomPaso(); }

void MenuReducirZoom(CBrenzCAD* ventana, void*) { ventana->ReducirZoomPaso(); }

void MenuInfo(CBrenzCAD*, void*) {}

bool InfoElementoDesignado(CBrenzCAD*, Punto3D*) { return false; }

void ReenviarBotonPulsado(CBrenzCAD*, UINT, int, int) {}

void ReenviarBotonSoltado(CBrenzCAD*, UINT, int, int) {}

void CargarDatosProyecto(CBrenzCAD* ventana, const int* codigos, int n)
{
    // Codes are handled in the order given and other codes are passed over. Nothing removes
    // repeats: {0, 1, 0} loads the points twice.
    for (int i = 0; i < n; ++i) {
        if (codigos[i] == CONTENIDO_PUNTOS)
            CargarPuntos(ventana);
        else if (codigos[i] == CONTENIDO_BASES)
            CargarBases(ventana);
    }
}
