#include "exchange/FicheroMundo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/LineasTexto.h"
#include "app/Mensajes.h"
#include "compartido/CamposNumericos.h"
#include "exchange/LectorJPEG.h"
#include "exchange/LineaNoValida.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

constexpr int LINEAS_FICHERO_MUNDO = 6;
// Six numbers, each on a line that may carry a comment, take a few hundred
// bytes: no more than this is read of a file named as a world file, however
// large it is.
constexpr std::size_t BYTES_LEIDOS_FICHERO_MUNDO = 64 * 1024;

// The start of the file: all of it up to the bound, or, past the bound, up
// to its last line break, so that no line read is cut short. false when the
// file cannot be read.
bool LeerPrincipio(const char* ruta, std::string& datos)
{
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero)
        return false;
    datos.resize(BYTES_LEIDOS_FICHERO_MUNDO + 1);
    datos.resize(std::fread(datos.data(), 1, datos.size(), fichero.Get()));
    if (std::ferror(fichero.Get()))
        return false;
    if (datos.size() > BYTES_LEIDOS_FICHERO_MUNDO) {
        const std::size_t salto = datos.find_last_of("\r\n", BYTES_LEIDOS_FICHERO_MUNDO - 1);
        datos.resize(salto == std::string::npos ? 0 : salto + 1);
    }
    return true;
}

// The line's first word (blanks and tabs before and after it; a comment may
// follow): where its number goes.
std::string_view PrimeraPalabra(std::string_view linea)
{
    const std::string_view texto = SinBlancos(linea);
    return texto.substr(0, texto.find_first_of(" \t"));
}

} // namespace

int LeerFicheroMundo(double* tamanoPixelX, double* giro1, double* giro2, double* tamanoPixelY, double* x, double* y,
                     int* yNegativo, char* error, const char* ruta)
{
    *tamanoPixelX = *giro1 = *giro2 = *tamanoPixelY = *x = *y = 0.0;
    *yNegativo = 0;
    std::string datos;
    if (ruta == nullptr || !LeerPrincipio(ruta, datos)) {
        FormatearEn(error, LONGITUD_ERROR_IMAGEN, "%s\n%s", LeeMensaje(0, 5, 89), ruta != nullptr ? ruta : "");
        return 0;
    }
    double valores[LINEAS_FICHERO_MUNDO];
    LineasTexto lineas(datos);
    LineaTexto linea;
    for (int i = 0; i < LINEAS_FICHERO_MUNDO; i++) {
        if (!lineas.Siguiente(linea)) {
            FormatearEn(error, LONGITUD_ERROR_IMAGEN, "%s\n%s", LeeMensaje(0, 9, 29), ruta);
            return 0;
        }
        // The number whole, within the project's coordinates. A pixel of no
        // size (or of a size no image has) would place the image nowhere and
        // divide by zero.
        const std::string_view palabra = PrimeraPalabra(linea.texto);
        const bool tamano = i == 0 || i == 3;
        if (!LeerCampoReal(palabra, valores[i]) || (tamano && std::fabs(valores[i]) < MAGNITUD_MINIMA_REAL)) {
            FormatearEn(error, LONGITUD_ERROR_IMAGEN, "%s", MensajeLineaNoValida(i + 1, ruta, palabra).c_str());
            return 0;
        }
    }
    *tamanoPixelX = std::fabs(valores[0]);
    *giro1 = std::fabs(valores[1]);
    *giro2 = std::fabs(valores[2]);
    *tamanoPixelY = std::fabs(valores[3]);
    *yNegativo = valores[3] < 0.0 ? 1 : 0;
    *x = valores[4];
    *y = valores[5];
    return 1;
}

void RutaFicheroMundo(char* destino, int tamano, const char* rutaImagen)
{
    std::string ruta = rutaImagen;
    const std::size_t carpeta = ruta.find_last_of("/\\");
    const std::size_t punto = ruta.rfind('.');
    if (punto != std::string::npos && (carpeta == std::string::npos || punto > carpeta))
        ruta.resize(punto);
    ruta += ".jpgw";
    FormatearEn(destino, static_cast<std::size_t>(tamano), "%s", ruta.c_str());
}

void RutaFicheroMundoExistente(char* destino, int tamano, const char* rutaImagen)
{
    RutaFicheroMundo(destino, tamano, rutaImagen);
    const std::string jpgw = destino;
    const std::string propia = ".jpgw";
    if (jpgw.size() < propia.size() || jpgw.compare(jpgw.size() - propia.size(), propia.size(), propia) != 0)
        return;  // a path the buffer cut short names no file
    const std::string sinExtension = jpgw.substr(0, jpgw.size() - std::strlen("jpgw"));
    for (const char* extension : {"jpgw", "jgw", "wld"}) {
        const std::string ruta = sinExtension + extension;
        if (ostrel::platform::FileExists(ruta)) {
            FormatearEn(destino, static_cast<std::size_t>(tamano), "%s", ruta.c_str());
            return;
        }
    }
}

void EsquinaDesdeCentroPixel(double* x, double* y, double tamanoPixelX, double tamanoPixelY, int yNegativo)
{
    *x -= tamanoPixelX / 2.0;
    *y += yNegativo ? tamanoPixelY / 2.0 : -tamanoPixelY / 2.0;
}
