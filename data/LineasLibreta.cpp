#include "data/LineasLibreta.h"

#include <cstdio>

#include "app/Formato.h"
#include "data/LineasFichero.h"
#include "platform/FileHandle.h"

std::string LineaEstacionLibreta(const char* estacion, double alturaAparato, double correccion, bool lineaVaciaAntes)
{
    return FormatearTexto("%sS %s %0.3lf %0.4lf\n", lineaVaciaAntes ? "\n" : "", estacion, alturaAparato, correccion);
}

std::string LineaEstacionReplanteoLibreta(const char* base, double alturaAparato)
{
    return FormatearTexto("S %s %0.3lf 0.000\n", base, alturaAparato);
}

std::string LineaLecturaLibreta(const char* objetivo, double horizontal, double vertical, double distancia,
                                double alturaPrisma, const char* codigo, int decimalesDistancia)
{
    const char* formato =
        decimalesDistancia == 4 ? "E %s %0.4lf %0.4lf %0.4lf %0.3lf" : "E %s %0.4lf %0.4lf %0.3lf %0.3lf";
    std::string linea = FormatearTexto(formato, objetivo, horizontal, vertical, distancia, alturaPrisma);
    if (codigo != nullptr)
        linea += FormatearTexto(" %s", codigo);
    return linea + "\n";
}

std::string LineaLecturaAngularLibreta(const char* objetivo, double horizontal, double vertical, double alturaPrisma)
{
    return FormatearTexto("E %s %0.4lf %0.4lf - %0.3lf\n", objetivo, horizontal, vertical, alturaPrisma);
}

std::string LineaPuntoLibreta(const char* nombre, double horizontal, double vertical, double distancia,
                              double alturaPrisma, const char* codigo)
{
    return FormatearTexto("P %s %0.4lf %0.4lf %0.3lf %0.3lf %s\n", nombre, horizontal, vertical, distancia,
                          alturaPrisma, codigo);
}

int AnadirLineasLibreta(const char* ruta, std::string_view lineas)
{
    // Only to learn that the book can be appended to (and to create it).
    if (!ostrel::platform::FileHandle(ruta, "ab"))
        return 0;
    return AnadirAlFichero(ruta, lineas) ? 1 : -1;
}
