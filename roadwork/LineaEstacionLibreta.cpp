#include "roadwork/LineaEstacionLibreta.h"

#include <cstdio>

#include "app/Formato.h"
#include "data/LineasFichero.h"
#include "platform/Files.h"

int AnotarLineaEstacion(const char* ruta, const char* nombre, double alturaAparato, double correccion)
{
    std::FILE* f = ostrel::platform::OpenFile(ruta, "a");
    if (f == nullptr)
        return LINEA_ESTACION_SIN_ABRIR;
    std::fclose(f);
    const std::string linea = FormatearTexto("S %s %0.3lf %0.4lf\n", nombre, alturaAparato, correccion);
    return AnadirAlFichero(ruta, linea) ? LINEA_ESTACION_ESCRITA : LINEA_ESTACION_NO_ESCRITA;
}
