/*
 * Carries the path of a bases file from one project to the next through a one-line text file.
 * Storing writes the current project's path; reading checks the line, then that the file it names
 * exists, and only then assigns it to the current project.
 */
#include "data/UltimoFicheroBases.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Ficheros.h"
#include "app/LineasTexto.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/TiposFicheroDatos.h"
#include "platform/Files.h"

namespace {
std::string RutaBsDat()
{
    return std::string(CarpetaPrograma) + "bs.dat";
}
} // namespace

int GuardarRutaBases()
{
    char bases[256] = "";
    // A project without a bases file counts as success, and the path stored earlier stays as it
    // was.
    if (!RutaBases(bases) || bases[0] == '\0')
        return 1;
    if (!ostrel::platform::ReplaceFileContents(RutaBsDat(), std::string(bases) + "\n")) {
        MensajeError(2, 8, 110, RutaBsDat());
        return 0;
    }
    return 1;
}

int LeerRutaBases(char* destino)
{
    destino[0] = '\0';
    std::string contenido;
    if (!ostrel::platform::ReadFileContents(RutaBsDat(), contenido))
        return 0;
    LineasTexto lineas(contenido);
    LineaTexto linea;
    // A path that does not fit the buffer, or holds a NUL byte, is no path.
    if (!lineas.Siguiente(linea) || linea.texto.empty() || linea.TieneNul() || linea.texto.size() > 255)
        return 0;
    CopiarTexto(destino, linea.texto, 255);
    // The path stays in the buffer when its file is missing, so only the returned 1 tells that it
    // was assigned.
    if (!ComprobarFichero(destino))
        return 0;
    AsignarRutaProyecto(destino, TIPO_BASES);
    return 1;
}
