#include "data/UltimaBase.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/LimitesAltura.h"
#include "app/Validacion.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/UltimaOrientacion.h"
#include "platform/Files.h"

namespace {

// Name, correction, instrument height and target height come before the mark.
constexpr std::size_t LINEAS_ESTACION = 4;

std::string RutaUltimaBase() { return std::string(CarpetaProyecto) + "ultBase.txt"; }

std::string LineaMarca() { return std::string(MARCA_SIN_ORIENTAR) + "\n"; }

int TieneMarca(const std::vector<LineaTexto>& lineas)
{
    for (std::size_t k = LINEAS_ESTACION; k < lineas.size(); ++k)
        if (SinBlancos(lineas[k].texto) == MARCA_SIN_ORIENTAR)
            return 1;
    return 0;
}

// Adds the mark to the file of the current project, keeping the station it
// holds; 1 also when there is nothing to mark (no project, no file, a file
// already marked).
int MarcarFichero()
{
    if (CarpetaProyecto[0] == '\0')
        return 1;
    const std::string ruta = RutaUltimaBase();
    if (!ostrel::platform::FileExists(ruta))
        return 1;
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta.c_str(), contenido, lineas))
        return 0;
    if (TieneMarca(lineas))
        return 1;
    // The station lines as they are (a file of three lines gets an empty
    // fourth), then the mark.
    std::string texto;
    for (std::size_t k = 0; k < LINEAS_ESTACION; ++k)
        texto += (k < lineas.size() ? std::string(lineas[k].texto) : std::string()) + "\n";
    texto += LineaMarca();
    return ostrel::platform::ReplaceFileContents(ruta, texto) ? 1 : 0;
}

} // namespace

int UltimaBaseSinOrientar(std::string_view contenido)
{
    std::vector<LineaTexto> lineas;
    LineasTexto lector(contenido);
    for (LineaTexto linea; lector.Siguiente(linea);)
        lineas.push_back(linea);
    return TieneMarca(lineas);
}

int GuardarUltimaBase()
{
    const std::string ruta = RutaUltimaBase();
    std::string texto = FormatearTexto("%s\n%0.4lf\n%0.3lf\n%0.3lf\n", BaseActual, CorreccionOrientacion,
                                       AlturaAparato, AlturaPrisma);
    if (!OrientacionEnVigor())
        texto += LineaMarca();
    if (!ostrel::platform::ReplaceFileContents(ruta, texto)) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    return 1;
}

int MarcarUltimaBaseSinOrientar()
{
    const int marcada = MarcarFichero();
    if (!marcada)
        MensajeError(2, 8, 147, RutaUltimaBase());
    return marcada;
}

int MarcarUltimaBaseAntesDeOrientar()
{
    const int marcada = MarcarFichero();
    if (!marcada)
        MensajeError(2, 8, 155, RutaUltimaBase());
    return marcada;
}

int LeerUltimaBase(UltimaBase_t& base)
{
    base = UltimaBase_t{};
    const std::string ruta = RutaUltimaBase();
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (CarpetaProyecto[0] == '\0' || !ostrel::platform::FileExists(ruta) ||
        !LeerLineasFichero(ruta.c_str(), contenido, lineas))
        return 0;
    auto linea = [&](std::size_t k) { return k < lineas.size() ? std::string(lineas[k].texto) : std::string(); };
    // The numbers must be numbers in full, the heights such as a height is
    // typed: a damaged file gives nothing rather than a station with a
    // made-up orientation or height.
    double valores[LINEAS_ESTACION] = {};
    static const double minimos[LINEAS_ESTACION] = {0.0, SIN_LIMITE_REAL, ALTURA_APARATO_MINIMA, ALTURA_JALON_MINIMA};
    static const double maximos[LINEAS_ESTACION] = {0.0, SIN_LIMITE_REAL, ALTURA_APARATO_MAXIMA, ALTURA_JALON_MAXIMA};
    for (std::size_t k = 0; k < LINEAS_ESTACION && k < lineas.size(); ++k) {
        const std::string texto(SinBlancos(linea(k)));
        bool valida = !lineas[k].TieneNul();
        if (valida && k > 0 && !texto.empty()) {
            valida = LeerCampoReal(texto, valores[k]) &&
                     (minimos[k] == SIN_LIMITE_REAL || (valores[k] >= minimos[k] && valores[k] <= maximos[k]));
        }
        if (!valida) {
            AvisarLineaNoValida(ruta.c_str(), static_cast<int>(k) + 1);
            return -1;
        }
    }
    if (!linea(0).empty()) {
        CopiarTexto(base.nombre, linea(0), sizeof base.nombre - 1);
        base.conNombre = 1;
    }
    base.conCorreccion = !SinBlancos(linea(1)).empty();
    base.correccion = valores[1];
    base.conAlturaAparato = !SinBlancos(linea(2)).empty();
    base.alturaAparato = valores[2];
    base.conAlturaPrisma = !SinBlancos(linea(3)).empty();
    base.alturaPrisma = valores[3];
    base.sinOrientar = TieneMarca(lineas);
    return 1;
}

void RecuperarUltimaEstacion()
{
    UltimaBase_t leida;
    if (LeerUltimaBase(leida) != 1)
        return;
    if (leida.conNombre) {
        CopiarTexto(BaseActual, leida.nombre, sizeof BaseActual - 1);
        std::strcpy(BaseUltimaOrientacion, BaseActual);
    }
    if (leida.conCorreccion)
        CorreccionOrientacion = CorreccionUltimaOrientacion = leida.correccion;
    if (leida.conAlturaAparato)
        AlturaAparato = AlturaAparatoUltimaOrientacion = leida.alturaAparato;
    // A file written without the pole (an older writer, the resection)
    // leaves none: 0, which a measurement with a prism asks about.
    AlturaPrisma = leida.conAlturaPrisma ? leida.alturaPrisma : 0.0;

    char bases[256];
    Bse_t base;
    if (LeerRutaProyecto(bases, 0, ProyectoActual) != 0 && LeerBasePorNombre(base, bases, BaseActual, 1)) {
        FactorEscala = base.factorEscala;
        EstacionX = PuntoUltimaOrientacion.x = base.x;
        EstacionY = PuntoUltimaOrientacion.y = base.y;
        EstacionZ = PuntoUltimaOrientacion.z = base.z;
        EstacionEstablecida = 1;
        UltimaOrientacionValida = 1;
    } else {
        FactorEscala = 1.0;
    }
    EstacionRecuperada = 1;
    // The file's orientation is trusted (the instrument is taken to hold
    // the circle) unless a later one failed: then the circle is unknown.
    if (leida.sinOrientar) {
        EstacionOrientada = 0;
        OrientacionNoConfirmada = 1;
    } else {
        OrientacionNoConfirmada = 0;
    }
}
