#include "app/Configuracion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "app/Ficheros.h"
#include "app/Formato.h"
#include "app/RegistrosBinarios.h"
#include "app/ReglasConfiguracion.h"
#include "platform/Files.h"

// The file layout is the record's memory layout: every field at its offset.
static_assert(sizeof(Configuracion_t) == TAMANO_CONFIGURACION);
#define OFFSET(campo, valor) static_assert(offsetof(Configuracion_t, campo) == (valor), #campo)
OFFSET(NumLecturaMultiple, 0);
OFFSET(ConsultarTilt, 4);
OFFSET(BasadaEnMenus, 8);
OFFSET(PathPrograma, 12);
OFFSET(TolLongitudinal, 272);
OFFSET(TolTransversal, 280);
OFFSET(TolVertical, 288);
OFFSET(RepAvisoOrientacion, 296);
OFFSET(DistMinima, 304);
OFFSET(ModoReplanteo, 312);
OFFSET(ProlongaEje, 316);
OFFSET(TipoAcuerdo, 320);
OFFSET(Huso, 324);
OFFSET(Datum, 328);
OFFSET(CoefEsfericidad, 332);
OFFSET(CorNivelMar, 336);
OFFSET(CtePrisma, 344);
OFFSET(FinDesmonte, 352);
OFFSET(FinTerraplen, 609);
OFFSET(Puerto, 868);
OFFSET(BitsPorSegundo, 872);
OFFSET(BitsDeDatos, 876);
OFFSET(BitsDeParo, 880);
OFFSET(Paridad, 884);
OFFSET(ControlDeFlujo, 888);
OFFSET(DibujaLumvex, 892);
OFFSET(Marca, 896);
OFFSET(Modelo, 1153);
OFFSET(Estacion, 1410);
OFFSET(SufCodigo, 1667);
OFFSET(TeclaRapida, 1924);
OFFSET(MostrarTeclado, 1928);
OFFSET(UltimoProyecto, 1932);
OFFSET(CheckCod, 2188);
OFFSET(OrdenCod, 2192);
OFFSET(nLecReplanteo, 2196);
OFFSET(comprobarRepeticiones, 2200);
OFFSET(sonidoReplanteo, 2204);
OFFSET(mostrarBarraEstado, 2208);
OFFSET(intervaloBarraEstado, 2212);
OFFSET(lecturaConPrisma, 2216);
OFFSET(tipoLecturaSinPrisma, 2220);
OFFSET(lecturaConLaser, 2224);
OFFSET(habRobotizada, 2228);
OFFSET(robMovVer, 2232);
OFFSET(robMovHor, 2236);
OFFSET(mostrarReducida, 2240);
OFFSET(mostrarDesnivel, 2244);
OFFSET(mostrarCoordAbsolutas, 2248);
OFFSET(calcCoordEstaciones, 2252);
OFFSET(modoAltaPrecision, 2256);
OFFSET(rModo, 2260);
OFFSET(rVelGiro, 2264);
OFFSET(rBusqSeg, 2272);
OFFSET(busquedaPrisma, 2280);
OFFSET(rPatron, 2284);
OFFSET(rSensibilidad, 2288);
OFFSET(rLuzSeg, 2292);
OFFSET(ventanaVertical, 2296);
OFFSET(ventanaHorizontal, 2304);
OFFSET(rFrenteTolD3D, 2312);
OFFSET(rPerfilTolPk, 2320);
OFFSET(rPerfilEpsilonMax, 2328);
OFFSET(tPerfilAutTolPk, 2336);
OFFSET(tPerfilManTolPk, 2344);
OFFSET(rVDestrozaTolPk, 2352);
OFFSET(tnMetodo, 2360);
OFFSET(tnIncremento, 2368);
OFFSET(tnValorInicial, 2376);
OFFSET(tnValorFinal, 2384);
OFFSET(tnPtSingulares, 2392);
OFFSET(tnPtIntervalo, 2396);
OFFSET(tnPtClave, 2400);
OFFSET(actLocPrisma, 2404);
OFFSET(tiempoEsperaLocPrisma, 2408);
OFFSET(PrecisionGiro, 2412);
OFFSET(GrabarPuntoRep, 2416);
OFFSET(gTemperaturaPPM, 2424);
OFFSET(gAlturaPPM, 2432);
OFFSET(uAngulos, 2440);
OFFSET(uTaludes, 2444);
OFFSET(codReservEje, 2448);
OFFSET(codReservTra, 2481);
OFFSET(codReservLon, 2514);
OFFSET(GrabarPtAuto, 2548);
OFFSET(TrabModoTracking, 2552);
OFFSET(IntervaloLecturaCinematico, 2556);
OFFSET(Idioma, 2560);
OFFSET(wmsUrl, 2563);
OFFSET(wmsSrc, 2596);
OFFSET(wmsCapas, 2629);
OFFSET(wmsFormatoImagen, 2662);
OFFSET(wmsMinX, 2696);
OFFSET(wmsMinY, 2704);
OFFSET(wmsMaxX, 2712);
OFFSET(wmsMaxY, 2720);
#undef OFFSET

Configuracion_t ConfiguracionActual;
Configuracion_t ConfiguracionLeida;
char RutaConfiguracion[260];

namespace {

constexpr double COORDENADA_DESCONOCIDA = -99999999.0;
// Names tried for a damaged configuration kept beside the new one.
constexpr int MAX_COPIAS_CONFIGURACION_DANADA = 99;
// Mended settings the warning names one by one.
constexpr std::size_t MAX_NOMBRES_REPARADOS = 8;

ReinicioEjecucion reinicioEjecucion = nullptr;

// Texts longer than their field are cut to it.
template <std::size_t N>
void Copiar(char (&destino)[N], const char* texto)
{
    const std::size_t n = strnlen(texto, N - 1);
    std::memcpy(destino, texto, n);
    destino[n] = '\0';
}

void ValoresPorDefecto(Configuracion_t* c);

// Reads record 0 whole and mends its values (its texts closed); `reparados`
// receives the names of the mended fields.
int LeerConfiguracion(Configuracion_t* destino, std::vector<std::string>& reparados)
{
    if (!LeerRegistroBinario(RutaConfiguracion, sizeof *destino, destino, 0)) {
        MensajeError(LeeMensaje(2, 8, 97));
        return 0;
    }
    Configuracion_t defecto;
    ValoresPorDefecto(&defecto);
    reparados = SanearConfiguracion(*destino, defecto);
    return 1;
}

// The mended settings as the warning names them: the first few, and how
// many more, so that a record of garbage still gives a box the screen holds.
std::string NombresReparados(const std::vector<std::string>& nombres)
{
    std::string lista;
    const std::size_t mostrados = std::min(nombres.size(), MAX_NOMBRES_REPARADOS);
    for (std::size_t i = 0; i < mostrados; ++i)
        lista += (i == 0 ? "" : ", ") + nombres[i];
    if (mostrados < nombres.size())
        return FormatearMensaje(2, 8, 114, lista, static_cast<int>(nombres.size() - mostrados));
    return lista;
}

} // namespace

namespace {

// Every default but the reserved codes, which come from the catalogue.
void ValoresPorDefecto(Configuracion_t* c)
{
    std::memset(c, 0, sizeof *c);
    c->NumLecturaMultiple = 2;
    c->BasadaEnMenus = 1;
    c->TolLongitudinal = 0.01;
    c->TolTransversal = 0.01;
    c->TolVertical = 0.01;
    c->RepAvisoOrientacion = 1;
    c->DistMinima = 2.0;
    c->ModoReplanteo = 4096;
    c->TipoAcuerdo = 1;
    c->Huso = 30;
    c->Datum = 4;
    Copiar(c->FinDesmonte, "40");
    Copiar(c->FinTerraplen, "40");
    c->Puerto = 1;
    c->BitsPorSegundo = 9600;
    c->BitsDeDatos = 8;
    c->TeclaRapida = 13;
    c->MostrarTeclado = 1;
    c->nLecReplanteo = 20;
    c->comprobarRepeticiones = 1;
    c->intervaloBarraEstado = 1000;
    c->lecturaConPrisma = 1;
    c->habRobotizada = 1;
    c->robMovVer = 1;
    c->robMovHor = 1;
    c->mostrarReducida = 1;
    c->mostrarCoordAbsolutas = 1;
    c->calcCoordEstaciones = 1;
    c->rModo = 1;
    c->rBusqSeg = 60.0;
    c->rSensibilidad = 1;
    c->ventanaVertical = 10.0;
    c->ventanaHorizontal = 10.0;
    c->rFrenteTolD3D = 0.1;
    c->rPerfilTolPk = 0.1;
    c->rPerfilEpsilonMax = 0.1;
    c->tPerfilAutTolPk = 0.1;
    c->tPerfilManTolPk = 0.1;
    c->rVDestrozaTolPk = 0.1;
    c->tnMetodo = 2;
    c->tnIncremento = 1.0;
    c->tnValorInicial = COORDENADA_DESCONOCIDA;
    c->tnValorFinal = COORDENADA_DESCONOCIDA;
    c->tnPtSingulares = 1;
    c->tnPtIntervalo = 1;
    c->tnPtClave = 1;
    c->tiempoEsperaLocPrisma = 10;
    c->PrecisionGiro = 10;
    c->uAngulos = 1;
    c->IntervaloLecturaCinematico = 5;
    Copiar(c->Idioma, "es");
}

// Keeps the damaged "config.ini" under the first free name of
// "config-dañado.ini", "config-dañado-2.ini", ... in the same folder, so that
// an earlier damaged copy is never replaced: moved there (a file no read can
// use), or with `copiar` copied there as it is (a file about to be mended in
// place). false when no name is free or the system refuses: the file is then
// as it was.
bool ApartarConfiguracionDanada(const std::string& carpeta, std::string& apartada, bool copiar)
{
    for (int n = 1; n <= MAX_COPIAS_CONFIGURACION_DANADA; ++n) {
        apartada = carpeta + (n == 1 ? std::string("config-dañado.ini") : FormatearTexto("config-dañado-%d.ini", n));
        if (!ostrel::platform::FileExists(apartada))
            return copiar ? ostrel::platform::CopyFileTo(RutaConfiguracion, apartada, false)
                          : ostrel::platform::RenamePath(RutaConfiguracion, apartada);
    }
    return false;
}

} // namespace

Configuracion_t* InicializarConfiguracion(Configuracion_t* c)
{
    ValoresPorDefecto(c);
    Copiar(c->codReservEje, LeeMensaje(0, 10, 30));
    Copiar(c->codReservTra, LeeMensaje(0, 10, 33));
    Copiar(c->codReservLon, LeeMensaje(0, 10, 51));
    return c;
}

int CrearConfiguracionPorDefecto()
{
    Configuracion_t c;
    InicializarConfiguracion(&c);
    return AnadirRegistroBinario(RutaConfiguracion, sizeof c, &c);
}

AjustesLectura AjustesLecturaDe(const Configuracion_t& c)
{
    AjustesLectura a;
    a.lecturaConPrisma = c.lecturaConPrisma;
    a.tipoLecturaSinPrisma = c.tipoLecturaSinPrisma;
    a.consultarTilt = c.ConsultarTilt;
    a.ctePrisma = c.CtePrisma;
    return a;
}

int CargarConfiguracion(Configuracion_t* destino)
{
    std::vector<std::string> reparados;
    return LeerConfiguracion(destino, reparados);
}

int GuardarConfiguracion(Configuracion_t c)
{
    return EscribirRegistroBinario(RutaConfiguracion, sizeof c, &c, 0);
}

int CargarConfiguracionInicio()
{
    // CarpetaMsl is rebuilt below from this same folder.
    char carpeta[256];
    Copiar(carpeta, CarpetaMsl);
    Copiar(RutaConfiguracion, (std::string(carpeta) + "config.ini").c_str());

    Configuracion_t local;
    if (!ComprobarFichero(RutaConfiguracion)) {
        CrearConfiguracionPorDefecto();
        if (!CargarConfiguracion(&local))
            return 0;
    } else if (!CargarConfiguracion(&local)) {
        // The unreadable file holds the instrument, the tolerances and the
        // last project: it is kept beside the new one, never deleted.
        std::string apartada;
        if (!ApartarConfiguracionDanada(carpeta, apartada, false)) {
            MensajeError(2, 8, 268, RutaConfiguracion);
            return 0;
        }
        CrearConfiguracionPorDefecto();
        if (!CargarConfiguracion(&local))
            return 0;
        MensajeAviso(2, 8, 267, apartada);
    }
    std::vector<std::string> reparados;
    if (!LeerConfiguracion(&ConfiguracionActual, reparados))
        return 0;
    // A record with values no setting can hold is mended once, here, and
    // the user told which settings went back to their defaults. The file as
    // it was is kept beside first: what the mend replaces may be all that is
    // left of the user's settings.
    if (!reparados.empty()) {
        std::string copia;
        if (!ApartarConfiguracionDanada(carpeta, copia, true)) {
            MensajeError(2, 8, 268, RutaConfiguracion);
            return 0;
        }
        MensajeAviso(2, 8, 112, NombresReparados(reparados), copia);
        if (!GuardarConfiguracion(ConfiguracionActual))
            MensajeError(2, 8, 110, RutaConfiguracion);
    }
    ConstruirRutasPrograma(carpeta, ConfiguracionActual.Idioma);
    if (reinicioEjecucion != nullptr)
        reinicioEjecucion();
    UnidadAngulos = ConfiguracionActual.uAngulos;
    UnidadTaludes = ConfiguracionActual.uTaludes;
    return 1;
}

ReinicioEjecucion FijarReinicioEjecucion(ReinicioEjecucion reinicio)
{
    return std::exchange(reinicioEjecucion, reinicio);
}
