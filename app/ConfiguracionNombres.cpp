/*
 * Keeps two names in a one-line text file. The caller sets the path first; reading then splits the
 * line at its commas and writing replaces the whole file, and both show a catalogue message and
 * answer 0 when they fail.
 */
#include "app/ConfiguracionNombres.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {
// Cuts the text to 256 characters, the room left beside the terminator.
void Copiar(char (&destino)[257], const char* texto)
{
    const std::size_t n = strnlen(texto, sizeof destino - 1);
    std::memcpy(destino, texto, n);
    destino[n] = '\0';
}
} // namespace

ConfiguracionNombres::ConfiguracionNombres()
{
    ruta[0] = '\0';
    Copiar(nombre1, "Ninguno");
    Copiar(nombre2, "Ninguno");
}

int ConfiguracionNombres::Leer()
{
    char linea[1024];
    bool leida = false;
    // fgets meets the end of the file when the line has no break, and such a line counts as
    // unread, so the break that Escribir adds is a required part of the format.
    if (ostrel::platform::FileHandle f(ruta, "r"); f)
        leida = std::fgets(linea, sizeof linea, f.Get()) != nullptr && !std::feof(f.Get());
    if (!leida) {
        MensajeError(LeeMensaje(2, 9, 10));
        return 0;
    }
    char* resto = nullptr;
    const char* primero = strtok_r(linea, ",", &resto);
    if (primero == nullptr) {
        MensajeError(LeeMensaje(2, 9, 11));
        return 0;
    }
    Copiar(nombre1, primero);
    const char* segundo = strtok_r(nullptr, ",", &resto);
    if (segundo == nullptr) {
        MensajeError(LeeMensaje(2, 9, 12));
        return 0;
    }
    Copiar(nombre2, segundo);
    return 1;
}

int ConfiguracionNombres::Escribir()
{
    // The line has a third field that holds nothing, so that the second name
    // reads back without the line break.
    const std::string linea = std::string(nombre1) + "," + nombre2 + ",\n";
    if (ruta[0] == '\0' || !ostrel::platform::ReplaceFileContents(ruta, linea)) {
        MensajeError(LeeMensaje(2, 9, 13));
        return 0;
    }
    return 1;
}
