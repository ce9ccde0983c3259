#pragma once
#include <cstddef>
#include <string>
// Folders of the program: where the catalogues, sounds, formats and device
// files live. Paths end in '/'.

// The longest program folder, its '/' included: with the longest sub-folder
// start-up builds from it ("Snd/es/") it still fits the 255 characters a
// folder is kept in, so no path of the program's own is cut.
constexpr std::size_t LARGO_MAXIMO_CARPETA_PROGRAMA = 255 - 7;

extern char CarpetaPrograma[256];
extern char CarpetaMensajes[256];
extern char CarpetaSonidos[256];
extern char CarpetaMsl[256];
extern char CarpetaMslIdioma[256];
extern char CarpetaDispositivos[256];
extern char CarpetaFormatos[256];
extern char CarpetaGeo[256];

// Builds the sub-folder paths from the program folder `base` (ending in '/')
// and the language code; an empty language leaves the language folders out.
void ConstruirRutasPrograma(const char* base, const char* idioma);

// The default codes library, the one a project that names none uses and that
// is never deleted: "tesk.bdc" in the language's folder of the program.
std::string RutaCodigosPorDefecto();
