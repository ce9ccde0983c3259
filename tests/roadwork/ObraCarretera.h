#pragma once
// A road project in a private folder for the road stake-out dialogs: a
// straight alignment running north (azimuth 0) from (1000, 2000) at chainage
// 0 to chainage 100, so that the point at chainage c and offset s is
// (1000 + s, 2000 + c); cross-section files and a vertical alignment as each
// test gives them.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {

inline constexpr double EJE_X0 = 1000.0;
inline constexpr double EJE_Y0 = 2000.0;
inline const char* const EJE_NORTE = "0.000 1000.000 2000.000 0.0000 0.000 0.000\n"
                                     "100.000 1000.000 2100.000 0.0000 0.000 0.000\n";

struct ObraCarretera {
    std::string carpeta;

    explicit ObraCarretera(const char* eje = EJE_NORTE)
    {
        carpeta = std::string(PrivateFolder()) + "carretera/";
        platform::CreateFolder(carpeta);
        const std::string proyecto = carpeta + "obra.prj";
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%s", proyecto.c_str());
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", carpeta.c_str());
        CrearProyecto(proyecto.c_str(), 0);
        if (eje != nullptr)
            AsignarRutaProyecto(Fichero("obra.eje", eje).c_str(), TIPO_EJE);
        FicheroTransversalActual[0] = '\0';
    }
    ~ObraCarretera()
    {
        FicheroTransversalActual[0] = '\0';
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
    }
    ObraCarretera(const ObraCarretera&) = delete;
    ObraCarretera& operator=(const ObraCarretera&) = delete;

    std::string Ruta(const char* nombre) const { return carpeta + nombre; }
    std::string Fichero(const char* nombre, const std::string& contenido) const
    {
        platform::ReplaceFileContents(Ruta(nombre), contenido);
        return Ruta(nombre);
    }
    // A cross-section file of the project.
    std::string Transversales(const char* nombre, const std::string& contenido) const
    {
        const std::string ruta = Fichero(nombre, contenido);
        AsignarRutaProyecto(ruta.c_str(), TIPO_TRANSVERSAL);
        return ruta;
    }
    void Rasante(const std::string& contenido) const
    {
        AsignarRutaProyecto(Fichero("obra.ras", contenido).c_str(), TIPO_RASANTE);
    }
    static std::string Leer(const std::string& ruta)
    {
        std::string datos;
        platform::ReadFileContents(ruta, datos);
        return datos;
    }
};

} // namespace ostrel::testing
