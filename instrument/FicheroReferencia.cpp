/*
 * Stores one reference reading per project in a two-line text file, the station name and then the
 * horizontal reading. Saving replaces the whole file, so the last reading saved is the one found.
 * A lookup for the current station reads it back and accepts it when the names match.
 */
#include "instrument/FicheroReferencia.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/Cadenas.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Validacion.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "platform/Files.h"

namespace {

std::string RutaReferencia() { return std::string(CarpetaProyecto) + "ref.dat"; }

// A line as a reader with a 256-character buffer sees it.
std::string Pieza(const LineaTexto& linea) { return std::string(linea.texto.substr(0, TAM_PIEZA_LECTURA)); }

} // namespace

int LeerFicheroReferencia(Referencia_t& referencia)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(RutaReferencia().c_str(), contenido, lineas) || lineas.size() < 2)
        return 0;
    const std::string estacion = Pieza(lineas[0]);
    std::string lectura = Pieza(lineas[1]);
    // Cut to the trimmed length, so a line of blanks becomes empty and is refused below.
    lectura.resize(std::strlen(QuitarBlancosFinales(lectura.data())));
    double horizontal = 0.0;
    if (estacion.empty() || lectura.empty() || !EsReal(lectura.c_str(), &horizontal))
        return 0;
    // Reached after every check has passed, so a failed read leaves `referencia` untouched.
    CopiarTexto(referencia.estacion, estacion, LONGITUD_ESTACION_REFERENCIA - 1);
    referencia.horizontal = horizontal;
    return 1;
}

int GuardarFicheroReferencia(const char* estacion, double horizontal)
{
    // Four decimals are kept: 123.45678 is read back as 123.4568.
    const std::string texto = FormatearTexto("%s\n%0.4lf\n", estacion, horizontal);
    return ostrel::platform::ReplaceFileContents(RutaReferencia(), texto) ? 1 : 0;
}

int ReferenciaEstacionActual(double* horizontal)
{
    Referencia_t referencia{};
    if (!LeerFicheroReferencia(referencia) || CompararNombres(referencia.estacion, BaseActual) != 0)
        return 0;
    *horizontal = referencia.horizontal;
    return 1;
}
