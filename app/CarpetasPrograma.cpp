/*
 * Holds the program's folder paths in global buffers; ConstruirRutasPrograma fills all but
 * CarpetaPrograma.
 */
#include "app/CarpetasPrograma.h"

#include <cstdio>

char CarpetaPrograma[256];
char CarpetaMensajes[256];
char CarpetaSonidos[256];
char CarpetaMsl[256];
char CarpetaMslIdioma[256];
char CarpetaDispositivos[256];
char CarpetaFormatos[256];
char CarpetaGeo[256];

namespace {
// The array reference keeps the size, so sizeof destino is 256 and a longer path is cut. Base
// "C:/P/", "Snd" and "es" give "C:/P/Snd/es/".
void Ruta(char (&destino)[256], const char* base, const char* sub, const char* idioma)
{
    if (idioma != nullptr && idioma[0] != '\0')
        std::snprintf(destino, sizeof destino, "%s%s/%s/", base, sub, idioma);
    else
        std::snprintf(destino, sizeof destino, "%s%s/", base, sub);
}
} // namespace

void ConstruirRutasPrograma(const char* base, const char* idioma)
{
    Ruta(CarpetaMensajes, base, "Msg", idioma);
    Ruta(CarpetaSonidos, base, "Snd", idioma);
    Ruta(CarpetaMsl, base, "Msl", nullptr);
    Ruta(CarpetaMslIdioma, base, "Msl", idioma);
    Ruta(CarpetaDispositivos, base, "Dvc", nullptr);
    Ruta(CarpetaFormatos, base, "Fmt", nullptr);
    Ruta(CarpetaGeo, base, "Geo", nullptr);
}

// Built at each call, so it follows the language folder in force then.
std::string RutaCodigosPorDefecto() { return std::string(CarpetaMslIdioma) + "tesk.bdc"; }
