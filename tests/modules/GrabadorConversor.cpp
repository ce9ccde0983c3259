// A conversion plug-in for tests, built once under each converter's name
// (CONVERSOR): it exports every converter entry, appends "<name> <entry>
// <source> <target>" for each call, and "cargado <name>" / "descargado
// <name>" when it is loaded and unloaded, to the file named by
// OSTREL_CONVERSOR_REGISTRO, and answers the integer in
// OSTREL_CONVERSOR_RESPUESTA (1 when unset). Built a second time without any
// export (SIN_EXPORTACIONES).
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Anotar(const std::string& linea)
{
    const char* ruta = std::getenv("OSTREL_CONVERSOR_REGISTRO");
    if (!ruta)
        return;
    if (std::FILE* f = std::fopen(ruta, "ab")) {
        std::fputs((linea + "\n").c_str(), f);
        std::fclose(f);
    }
}

struct Carga {
    Carga() { Anotar(std::string("cargado ") + CONVERSOR); }
    ~Carga() { Anotar(std::string("descargado ") + CONVERSOR); }
} carga;

[[maybe_unused]] int Llamada(const char* entrada, const char* origen, const char* destino)
{
    Anotar(std::string(CONVERSOR) + " " + entrada + " " + (origen ? origen : "(null)") + " "
           + (destino ? destino : "(null)"));
    const char* respuesta = std::getenv("OSTREL_CONVERSOR_RESPUESTA");
    return respuesta ? std::atoi(respuesta) : 1;
}

} // namespace

#ifndef SIN_EXPORTACIONES
#define ENTRADA(nombre)                                                                        \
    extern "C" __attribute__((visibility("default"))) int nombre(const char* o, const char* d) \
    {                                                                                          \
        return Llamada(#nombre, o, d);                                                         \
    }
ENTRADA(ImportarPuntosDeArcView)
ENTRADA(ExportarPuntosToArcView)
ENTRADA(ImportarEjeDeClipPLT)
ENTRADA(ImportarRasDeClipALZ)
ENTRADA(ImportarTraDeClipTRV)
ENTRADA(ImportarTraDeClipPRNPlataforma)
ENTRADA(ImportarTraDeClipPRNSubrasante)
ENTRADA(ImportarPerDeClip)
ENTRADA(ImportarEjeDeInroads)
ENTRADA(ImportarRasDeInroads)
ENTRADA(ImportarTraDeInroads)
ENTRADA(ImportarPerDeISpol)
ENTRADA(ImportarEjeDeIspolAli)
ENTRADA(ImportarRasDeIspolLsr)
ENTRADA(ImportarEjeDeLandXML)
ENTRADA(ImportarRasDeLandXML)
ENTRADA(ImportarTraDeLandXML)
ENTRADA(ImportarSupDeLandXML)
ENTRADA(ExportaPuntosConComas)
ENTRADA(ExportaPuntosConTabulador)
ENTRADA(ExportaPuntosConEspacios)
ENTRADA(ImportarPuntos)
#endif
