#include "data/UltimaBase.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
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

void RecuperarUltimaEstacion()
{
    std::string ruta = RutaUltimaBase();
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta.c_str(), contenido, lineas))
        return;
    auto linea = [&](std::size_t k) { return k < lineas.size() ? std::string(lineas[k].texto) : std::string(); };
    // The two numbers must be numbers in full: a damaged file restores
    // nothing rather than a station with a made-up orientation.
    double correccion = CorreccionOrientacion, altura = AlturaAparato;
    for (std::size_t k = 0; k < 3 && k < lineas.size(); ++k) {
        const bool valida = !lineas[k].TieneNul()
                            && (k == 0 || linea(k).empty()
                                || LeerCampoReal(SinBlancos(linea(k)), k == 1 ? correccion : altura));
        if (!valida) {
            AvisarLineaNoValida(ruta.c_str(), static_cast<int>(k) + 1);
            return;
        }
    }
    if (!linea(0).empty()) {
        CopiarTexto(BaseActual, linea(0), sizeof BaseActual - 1);
        std::strcpy(BaseUltimaOrientacion, BaseActual);
    }
    if (!linea(1).empty())
        CorreccionOrientacion = CorreccionUltimaOrientacion = correccion;
    if (!linea(2).empty())
        AlturaAparato = AlturaAparatoUltimaOrientacion = altura;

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
    if (TieneMarca(lineas)) {
        EstacionOrientada = 0;
        OrientacionNoConfirmada = 1;
    } else {
        OrientacionNoConfirmada = 0;
    }
}
