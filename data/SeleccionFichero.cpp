/*
 * Turns the caller's arguments into a dialog request, runs it through a registered function and
 * copies the chosen path back. PrepararSeleccionFichero only fills the request and shows nothing;
 * SeleccionarFichero uses it and then calls the dialog. FijarDialogoFichero has to come first, or
 * a selection ends as if cancelled.
 */
#include "data/SeleccionFichero.h"

#include <cstring>
#include <utility>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "data/LargoRuta.h"
#include "data/Proyecto.h"

namespace {

DialogoFichero dialogoFichero = nullptr;

bool Vacio(const char* texto)
{
    return texto == nullptr || texto[0] == '\0';
}

// Some numbers choose a ready-made filter; any other builds one from the arguments: "Puntos" and
// "pts" give "Puntos (*.pts) | *.pts||".
std::string Filtro(int filtro, const char* descripcion, const char* extension)
{
    switch (filtro) {
    case 1:
        return LeeMensaje(0, 6, 105);
    case 5:
        return LeeMensaje(0, 6, 109);
    case 6:
        return LeeMensaje(0, 6, 110);
    case 7:
        return "JPG (*.jpg)|*.jpg|JP2 (*.jp2)|*.jp2|ECW (*.ecw)|*.ecw||";
    default:
        return FormatearTexto("%s (*.%s) | *.%s||", descripcion ? descripcion : "", extension ? extension : "",
                              extension ? extension : "");
    }
}

} // namespace

// Hands back the previous dialog, so a caller can restore it later.
DialogoFichero FijarDialogoFichero(DialogoFichero dialogo) { return std::exchange(dialogoFichero, dialogo); }

int PrepararSeleccionFichero(PeticionDialogoFichero& peticion, const char* descripcion, const char* extension,
                             int abrir, const char* tituloDialogo, int filtro, const char* carpetaInicial)
{
    if (abrir != SELECCION_GUARDAR && abrir != SELECCION_ABRIR && abrir != SELECCION_NOMBRAR)
        return 0;
    // SELECCION_NOMBRAR leaves both flags false: a name to save under, with no question about
    // replacing.
    peticion.abrir = abrir == SELECCION_ABRIR;
    peticion.preguntarReemplazo = abrir == SELECCION_GUARDAR;
    peticion.filtro = Filtro(filtro, descripcion, extension);
    peticion.extension = extension ? extension : "";
    // The caller's folder goes before the project's. With neither, the field is cleared, as the
    // request may hold an earlier folder.
    if (!Vacio(carpetaInicial))
        peticion.carpeta = carpetaInicial;
    else if (!Vacio(CarpetaProyecto))
        peticion.carpeta = CarpetaProyecto;
    else
        peticion.carpeta.clear();
    if (!Vacio(tituloDialogo))
        peticion.titulo = tituloDialogo;
    else
        peticion.titulo = peticion.abrir ? LeeMensaje(0, 6, 119) : LeeMensaje(0, 1, 49);
    return 1;
}

int SeleccionarFichero(char* tituloFichero, char* rutaFichero, const char* descripcion, const char* extension,
                       int abrir, const char* tituloDialogo, int filtro, const char* carpetaInicial)
{
    PeticionDialogoFichero peticion;
    if (!PrepararSeleccionFichero(peticion, descripcion, extension, abrir, tituloDialogo, filtro, carpetaInicial))
        return 0;
    std::string ruta;
    if (dialogoFichero == nullptr || !dialogoFichero(peticion, ruta))
        return 0;
    // A path the buffer cannot hold whole is refused, not cut into the name
    // of another file; the caller goes on as after a cancel.
    if (ruta.empty() || !RutaCabe(ruta))
        return 0;
    // copy writes no closing null, so the next line adds it.
    ruta.copy(rutaFichero, ruta.size());
    rutaFichero[ruta.size()] = '\0';
    if (!peticion.abrir) {
        tituloFichero[0] = '\0';
        return 1;
    }
    char nombre[256];
    NombreSinCarpeta(nombre, rutaFichero);
    QuitarExtension(nombre);
    std::strcpy(tituloFichero, nombre);
    // A path that leaves no name answers 0, with rutaFichero already filled.
    return tituloFichero[0] != '\0' ? 1 : 0;
}
