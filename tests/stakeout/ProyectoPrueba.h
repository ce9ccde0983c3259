#pragma once
// A current project in a fresh folder whose points and bases files, and
// codes library, hold the lines given; no text leaves the project without
// that file.
#include <cstring>
#include <string>

#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {

struct ProyectoPrueba {
    std::string carpeta;
    std::string puntos;
    std::string bases;
    std::string codigos;

    ProyectoPrueba(const char* lineasPuntos, const char* lineasBases, const char* lineasCodigos = nullptr)
    {
        carpeta = PrivateFolder();
        const std::string proyecto = carpeta + "obra.prj";
        std::strcpy(ProyectoActual, proyecto.c_str());
        std::strcpy(CarpetaProyecto, carpeta.c_str());
        CrearProyecto(proyecto.c_str(), 0);
        if (lineasPuntos != nullptr) {
            puntos = carpeta + "obra.pun";
            platform::ReplaceFileContents(puntos, lineasPuntos);
            AsignarRutaProyecto(puntos.c_str(), TIPO_PUNTOS);
        }
        if (lineasBases != nullptr) {
            bases = carpeta + "obra.bse";
            platform::ReplaceFileContents(bases, lineasBases);
            AsignarRutaProyecto(bases.c_str(), TIPO_BASES);
        }
        if (lineasCodigos != nullptr) {
            codigos = carpeta + "obra.bdc";
            platform::ReplaceFileContents(codigos, lineasCodigos);
            AsignarRutaProyecto(codigos.c_str(), TIPO_CODIGOS);
        }
    }

    ~ProyectoPrueba()
    {
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
    }

    static std::string Leer(const std::string& ruta)
    {
        std::string datos;
        platform::ReadFileContents(ruta, datos);
        return datos;
    }
};

} // namespace ostrel::testing
