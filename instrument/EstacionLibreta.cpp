#include "instrument/EstacionLibreta.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/LineasLibreta.h"
#include "data/Proyecto.h"
#include "data/UltimaOrientacion.h"

namespace {

// The field book keeps heights to the millimetre and corrections to the
// tenth of a milligon; the margin keeps values that differ by exactly one
// step on the side the rule puts them.
constexpr double DIFERENCIA_ALTURA = 0.001;       // m: this much or more is a new set-up
constexpr double DIFERENCIA_CORRECCION = 0.0001;  // gon: more than this is a new set-up
constexpr double MARGEN_REDONDEO = 1e-9;

DialogoOrientacionAngular dialogoOrientacion = nullptr;

bool EsEstacionNueva(const char* ruta)
{
    return EsEstacionNuevaLibreta(ruta, BaseActual, AlturaAparato, CorreccionOrientacion);
}

bool OtraPuesta(const Lev_t& ultima, const char* nombre, double alturaAparato, double correccion)
{
    return CompararNombres(ultima.nombre, nombre) != 0 ||
           std::fabs(ultima.horizontal - alturaAparato) >= DIFERENCIA_ALTURA - MARGEN_REDONDEO ||
           std::fabs(ultima.vertical - correccion) > DIFERENCIA_CORRECCION + MARGEN_REDONDEO;
}

// This set-up's station line, followed by the reference reading when one
// was taken; then the set-up is the last orientation. 0 after the message
// when the field book cannot take it.
int AnotarEstacion(const char* ruta, const LecturaReferencia* referencia)
{
    std::string texto = LineaEstacionLibreta(BaseActual, AlturaAparato, CorreccionOrientacion);
    if (referencia != nullptr && referencia->NombreReferencia[0] != '\0')
        texto += LineaLecturaLibreta(referencia->NombreReferencia, referencia->Horizontal, referencia->Vertical,
                                     referencia->Distancia, referencia->AlturaPrisma, nullptr);
    const int escrito = AnadirLineasLibreta(ruta, texto);
    if (escrito != 1) {
        MensajeError(2, 7, escrito == 0 ? 4 : 5);
        return 0;
    }
    RecordarUltimaOrientacion();
    return 1;
}

} // namespace

void RecordarUltimaOrientacion()
{
    std::snprintf(BaseUltimaOrientacion, sizeof BaseUltimaOrientacion, "%s", BaseActual);
    PuntoUltimaOrientacion = PuntoEstacion;
    CorreccionUltimaOrientacion = CorreccionOrientacion;
    AlturaAparatoUltimaOrientacion = AlturaAparato;
    UltimaOrientacionValida = 1;
    EstacionRecuperada = 1;
}

bool EsEstacionNuevaLibreta(const char* ruta, const char* nombre, double alturaAparato, double correccion)
{
    Lev_t ultima;
    if (!LeerUltimaEstacion(ruta, ultima))
        return true;
    return OtraPuesta(ultima, nombre, alturaAparato, correccion);
}

void EstablecerEstacionOrientada(const Bse_t& base, double correccion, double alturaAparato,
                                 const char* baseOrientacion)
{
    CorreccionOrientacion = correccion;
    std::snprintf(BaseActual, sizeof BaseActual, "%s", base.nombre);
    std::snprintf(BaseOrientacion, sizeof BaseOrientacion, "%s", baseOrientacion);
    PuntoEstacion = Punto3D{base.x, base.y, base.z};
    FactorEscala = base.factorEscala;
    AlturaAparato = alturaAparato;
    EstacionEstablecida = 1;
    EstacionOrientada = 1;
    RecordarUltimaOrientacion();
}

DialogoOrientacionAngular FijarDialogoOrientacionAngular(DialogoOrientacionAngular dialogo)
{
    return std::exchange(dialogoOrientacion, dialogo);
}

int EjecutarOrientacionAngular(LecturaReferencia* referencia)
{
    return dialogoOrientacion != nullptr ? dialogoOrientacion(referencia) : 2;
}

int EscribirEstacionLibreta(const char* ruta, int hayLibreta, const LecturaReferencia* referencia)
{
    if (EstacionOrientada != 1 || !hayLibreta)
        return 1;
    if (EsEstacionNueva(ruta))
        return AnotarEstacion(ruta, referencia);
    RecordarUltimaOrientacion();
    return 1;
}

int ActualizarEstacionLibreta(const char* ruta, int* escrita)
{
    if (escrita != nullptr)
        *escrita = 0;
    if (BaseActual[0] == '\0' || !OrientacionEnVigor())
        return 1;
    Lev_t ultima;
    const int hayEstacion = LeerUltimaEstacionLibreta(ruta, ultima);
    if (hayEstacion < 0) {
        MensajeError(2, 7, 10, ruta);
        return 0;
    }
    if (hayEstacion == 1 && !OtraPuesta(ultima, BaseActual, AlturaAparato, CorreccionOrientacion))
        return 1;
    if (!AnotarEstacion(ruta, nullptr))
        return 0;
    if (escrita != nullptr)
        *escrita = 1;
    return 1;
}

int AvisarSiNoOrientada()
{
    if (BaseActual[0] == '\0' || OrientacionEnVigor())
        return 1;
    MensajeError(2, 7, 6);
    return 0;
}

namespace {

// The guard, with or without asking for an orientation that stands.
int Comprobar(char* ruta, int requiereEstablecida, int exigeOrientacion)
{
    const int hayLibreta = LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual);
    if (hayLibreta == 0) {
        MensajeAviso(2, 8, 37);
        return 0;
    }
    if (hayLibreta < 0)
        return 0;
    // A book that cannot be read is said first: neither an orientation nor
    // a measurement could be recorded in it.
    Lev_t ultima;
    if (LeerUltimaEstacionLibreta(ruta, ultima) < 0) {
        MensajeError(2, 7, 10, ruta);
        return 0;
    }
    // No station, or one whose orientation did not stand: oriented now.
    if (BaseActual[0] == '\0' || (exigeOrientacion && !OrientacionEnVigor())) {
        MensajeError(2, 7, BaseActual[0] == '\0' ? 7 : 6);
        LecturaReferencia referencia;
        const int resultado = EjecutarOrientacionAngular(&referencia);
        if (resultado == -2000 || resultado == 2 || !EscribirEstacionLibreta(ruta, 1, &referencia))
            return 0;
    }
    const int hayEstacion = LeerUltimaEstacionLibreta(ruta, ultima);
    if (hayEstacion < 0) {
        MensajeError(2, 7, 10, ruta);
        return 0;
    }
    if (!hayEstacion || CompararNombres(ultima.nombre, BaseActual) != 0) {
        MensajeError(2, 7, 8);
        return 0;
    }
    if (requiereEstablecida == 1 && EstacionEstablecida == 0) {
        MensajeError(2, 7, 90);
        return 0;
    }
    // What the feature records goes under this set-up's station line.
    return ActualizarEstacionLibreta(ruta, nullptr);
}

} // namespace

int ComprobarAntesDeMedir(char* ruta, int requiereEstablecida) { return Comprobar(ruta, requiereEstablecida, 1); }

int ComprobarAntesDeEstacionar(char* ruta) { return Comprobar(ruta, 0, 0); }
