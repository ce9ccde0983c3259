#include "app/ReglasConfiguracion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "app/CamposNumericos.h"
#include "app/Mensajes.h"
#include "compartido/FicheroConfeq.h"

namespace {

using C = Configuracion_t;

// ---- Whole numbers

struct ReglaEntero {
    int32_t C::*campo;
    const char* nombre;
    int32_t minimo, maximo;
    bool (*admite)(int32_t) = nullptr;  // within the limits, only what it admits
};

bool EsModoReplanteo(int32_t v) { return v == 4096 || v == 4; }  // map view, bubble view

#define SI_NO(campo) ReglaEntero{&C::campo, #campo, 0, 1}
#define ENTERO(campo, minimo, maximo) ReglaEntero{&C::campo, #campo, minimo, maximo}
#define OPCION(campo, minimo, maximo, admite) ReglaEntero{&C::campo, #campo, minimo, maximo, admite}

// Check boxes and radio pairs hold 0 or 1; lists their positions; typed
// numbers the limits their fields take. A field nothing sets holds what its
// meaning admits (a count from 1, a method number from 0). The serial
// settings hold what a port can take: COM1 to COM256, 110 to 921600 bits per
// second, 5 to 8 data bits and the port's codes of stop bits, parity and flow
// control; their screen keeps a stored value its lists lack.
const ReglaEntero REGLAS_ENTERAS[] = {
    ENTERO(NumLecturaMultiple, 1, 5),
    SI_NO(ConsultarTilt),
    SI_NO(BasadaEnMenus),
    SI_NO(RepAvisoOrientacion),
    OPCION(ModoReplanteo, 4, 4096, EsModoReplanteo),
    SI_NO(ProlongaEje),
    SI_NO(TipoAcuerdo),
    ENTERO(Huso, 1, 60),
    ENTERO(Datum, 0, NUMERO_DATUMS - 1),  // the geodesy settings keep a spheroid their list lacks
    SI_NO(CoefEsfericidad),
    SI_NO(CorNivelMar),
    ENTERO(Puerto, 1, 256),
    ENTERO(BitsPorSegundo, 110, 921600),
    ENTERO(BitsDeDatos, 5, 8),
    ENTERO(BitsDeParo, 0, 2),
    ENTERO(Paridad, 0, 4),
    ENTERO(ControlDeFlujo, 0, 2),
    SI_NO(DibujaLumvex),
    OPCION(TeclaRapida, 1, 255, TeclaRapidaAdmitida),
    SI_NO(MostrarTeclado),
    SI_NO(CheckCod),
    SI_NO(OrdenCod),
    ENTERO(nLecReplanteo, 1, INT32_MAX),
    SI_NO(comprobarRepeticiones),
    SI_NO(sonidoReplanteo),
    SI_NO(mostrarBarraEstado),
    ENTERO(intervaloBarraEstado, 1, INT32_MAX),
    SI_NO(lecturaConPrisma),
    SI_NO(tipoLecturaSinPrisma),
    SI_NO(lecturaConLaser),
    SI_NO(habRobotizada),
    SI_NO(robMovVer),
    SI_NO(robMovHor),
    SI_NO(mostrarReducida),
    SI_NO(mostrarDesnivel),
    SI_NO(mostrarCoordAbsolutas),
    SI_NO(calcCoordEstaciones),
    SI_NO(modoAltaPrecision),
    SI_NO(rModo),
    SI_NO(busquedaPrisma),
    SI_NO(rPatron),
    ENTERO(rSensibilidad, 0, 2),
    SI_NO(rLuzSeg),
    ENTERO(tnMetodo, 0, INT32_MAX),
    SI_NO(tnPtSingulares),
    SI_NO(tnPtIntervalo),
    SI_NO(tnPtClave),
    SI_NO(actLocPrisma),
    ENTERO(tiempoEsperaLocPrisma, TIEMPO_BUSQUEDA_MINIMO, TIEMPO_BUSQUEDA_MAXIMO),
    ENTERO(PrecisionGiro, PRECISION_GIRO_MINIMA, PRECISION_GIRO_MAXIMA),
    SI_NO(GrabarPuntoRep),
    ENTERO(uAngulos, 0, 2),
    ENTERO(uTaludes, 0, 2),
    SI_NO(GrabarPtAuto),
    SI_NO(TrabModoTracking),
    ENTERO(IntervaloLecturaCinematico, INTERVALO_LECTURA_MINIMO, INTERVALO_LECTURA_MAXIMO),
};

#undef SI_NO
#undef ENTERO
#undef OPCION

// ---- Reals

// Every real of the record is typed into a screen or read from a text (a
// map server's window, sent back with seven decimals), in metres, seconds,
// gon, degrees or r.p.m.: zero, or a magnitude a person or a server writes
// (MAGNITUD_MINIMA_REAL, which the screens' fields refuse below too).
constexpr double M = VALOR_MAXIMO_CAMPO;

struct ReglaReal {
    double C::*campo;
    const char* nombre;
    double minimo, maximo;
};

#define REAL(campo, minimo, maximo) ReglaReal{&C::campo, #campo, minimo, maximo}

// Tolerances are not negative and the close-range distance is at least a
// millimetre, as the working mode takes them; the search windows are within the four digits the instrument
// takes (the older motorised form kept them as reals in gon).
const ReglaReal REGLAS_REALES[] = {
    REAL(TolLongitudinal, 0, M),
    REAL(TolTransversal, 0, M),
    REAL(TolVertical, 0, M),
    REAL(DistMinima, DIST_MINIMA_MENOR, M),
    REAL(CtePrisma, -M, M),
    REAL(rVelGiro, -M, M),
    REAL(rBusqSeg, -M, M),
    REAL(ventanaVertical, 0, RANGO_BUSQUEDA_MAXIMO),
    REAL(ventanaHorizontal, 0, RANGO_BUSQUEDA_MAXIMO),
    REAL(rFrenteTolD3D, 0, M),
    REAL(rPerfilTolPk, 0, M),
    REAL(rPerfilEpsilonMax, 0, M),
    REAL(tPerfilAutTolPk, 0, M),
    REAL(tPerfilManTolPk, 0, M),
    REAL(rVDestrozaTolPk, 0, M),
    REAL(tnIncremento, -M, M),
    REAL(tnValorInicial, -M, M),
    REAL(tnValorFinal, -M, M),
    REAL(gTemperaturaPPM, -M, M),
    REAL(gAlturaPPM, -M, M),
    REAL(wmsMinX, -M, M),
    REAL(wmsMinY, -M, M),
    REAL(wmsMaxX, -M, M),
    REAL(wmsMaxY, -M, M),
};

#undef REAL

bool RealValido(const ReglaReal& r, double v)
{
    return std::isfinite(v) && v >= r.minimo && v <= r.maximo && (v == 0.0 || std::fabs(v) >= MAGNITUD_MINIMA_REAL);
}

// ---- Texts

// Texts a person chose or typed hold no control characters, and no byte
// that Windows-1252 leaves undefined (they would show as controls too).
bool EsTextoLegible(const char* texto)
{
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(texto); *p != '\0'; ++p)
        if (*p < ' ' || *p == 0x7f || *p == 0x81 || *p == 0x8d || *p == 0x8f || *p == 0x90 || *p == 0x9d)
            return false;
    return true;
}

// The driver library is loaded from the program folder by this name: a
// name with a folder in it would load another file.
bool EsNombreDriver(const char* fichero)
{
    return EsTextoLegible(fichero) && std::strpbrk(fichero, "/\\") == nullptr;
}

// The language code names folders of the program: letters only.
bool EsIdioma(const char* idioma)
{
    for (const char* p = idioma; *p != '\0'; ++p)
        if (!((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
            return false;
    return true;
}

struct ReglaTexto {
    std::size_t desplazamiento, tamano;
    const char* nombre;
    bool (*valido)(const char*) = EsTextoLegible;
    int numeroCatalogo = 0;  // the default is catalogue text (0, 10, n) instead of the record's
};

#define TEXTO(campo, ...) ReglaTexto{offsetof(C, campo), sizeof(C::campo), #campo __VA_OPT__(, ) __VA_ARGS__}

const ReglaTexto REGLAS_TEXTOS[] = {
    TEXTO(PathPrograma),
    TEXTO(FinDesmonte),
    TEXTO(FinTerraplen),
    TEXTO(Marca),
    TEXTO(Modelo),
    TEXTO(Estacion, EsNombreDriver),
    TEXTO(SufCodigo),
    TEXTO(UltimoProyecto),
    TEXTO(codReservEje, EsTextoLegible, 30),
    TEXTO(codReservTra, EsTextoLegible, 33),
    TEXTO(codReservLon, EsTextoLegible, 51),
    TEXTO(Idioma, EsIdioma),
    TEXTO(wmsUrl),
    TEXTO(wmsSrc),
    TEXTO(wmsCapas),
    TEXTO(wmsFormatoImagen),
};

#undef TEXTO

// A text set back is its default, zero to the end of its field.
void PonerTexto(std::span<char> campo, const char* texto)
{
    std::fill(campo.begin(), campo.end(), '\0');
    std::memcpy(campo.data(), texto, strnlen(texto, campo.size() - 1));
}

constexpr int TECLAS_RECHAZADAS[] = {8, 16, 17, 27, 46, 193};

} // namespace

bool TeclaRapidaAdmitida(int tecla)
{
    return tecla >= 1 && tecla <= 255 &&
           std::find(std::begin(TECLAS_RECHAZADAS), std::end(TECLAS_RECHAZADAS), tecla) ==
               std::end(TECLAS_RECHAZADAS);
}

std::vector<std::string> SanearConfiguracion(Configuracion_t& c, const Configuracion_t& defecto)
{
    std::vector<std::pair<std::ptrdiff_t, const char*>> malos;
    auto anotar = [&](const void* campo, const char* nombre) {
        malos.emplace_back(static_cast<const char*>(campo) - reinterpret_cast<const char*>(&c), nombre);
    };
    for (const ReglaEntero& r : REGLAS_ENTERAS) {
        const int32_t v = c.*r.campo;
        if (v < r.minimo || v > r.maximo || (r.admite != nullptr && !r.admite(v))) {
            c.*r.campo = defecto.*r.campo;
            anotar(&(c.*r.campo), r.nombre);
        }
    }
    for (const ReglaReal& r : REGLAS_REALES) {
        if (!RealValido(r, c.*r.campo)) {
            c.*r.campo = defecto.*r.campo;
            anotar(&(c.*r.campo), r.nombre);
        }
    }
    for (const ReglaTexto& r : REGLAS_TEXTOS) {
        const std::span<char> texto(reinterpret_cast<char*>(&c) + r.desplazamiento, r.tamano);
        // A text read from disk may lack its terminating zero: it is closed
        // at its last byte before anyone reads it.
        texto.back() = '\0';
        if (!r.valido(texto.data())) {
            PonerTexto(texto, r.numeroCatalogo != 0 ? LeeMensaje(0, 10, r.numeroCatalogo)
                                                    : reinterpret_cast<const char*>(&defecto) + r.desplazamiento);
            anotar(texto.data(), r.nombre);
        }
    }
    std::sort(malos.begin(), malos.end());
    std::vector<std::string> nombres;
    for (const auto& [desplazamiento, nombre] : malos)
        nombres.emplace_back(nombre);
    return nombres;
}
