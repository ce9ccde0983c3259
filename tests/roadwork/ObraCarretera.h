#pragma once
// A road project in a private folder for the road stake-out dialogs: a
// straight alignment running north (azimuth 0) from (1000, 2000) at chainage
// 0 to chainage 100, so that the point at chainage c and offset s is
// (1000 + s, 2000 + c); cross-section files and a vertical alignment as each
// test gives them.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/EstadoEstacion.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "geometria/Punto3D.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {

inline constexpr double EJE_X0 = 1000.0;
inline constexpr double EJE_Y0 = 2000.0;
inline const char* const EJE_NORTE = "0.000 1000.000 2000.000 0.0000 0.000 0.000\n"
                                     "100.000 1000.000 2100.000 0.0000 0.000 0.000\n";

// A station 10 m west of the axis at chainage 20, at 98.000.
inline const Punto3D ESTACION_OBRA{EJE_X0 - 10.0, EJE_Y0 + 20.0, 98.0};

// The station set up on ESTACION_OBRA with instrument and prism heights 0
// and the circle on the azimuths.
inline void EstacionarEnObra()
{
    PuntoEstacion = ESTACION_OBRA;
    AlturaAparato = 0.0;
    AlturaPrisma = 0.0;
    CorreccionOrientacion = 0.0;
    EstacionEstablecida = 1;
}

// The reading (horizontal distance, horizontal angle, zenith angle; gon) of
// a rod at chainage `pk`, offset `s` and elevation `z`, from ESTACION_OBRA
// with instrument and prism heights 0 and the circle on the azimuths.
struct LecturaJalon {
    double d, hz, v;
};
inline LecturaJalon LecturaA(double pk, double s, double z)
{
    const Punto3D& e = ESTACION_OBRA;
    const double dx = EJE_X0 + s - e.x, dy = EJE_Y0 + pk - e.y, dz = z - e.z;
    const double h = std::hypot(dx, dy);
    double hz = std::atan2(dx, dy) * 200.0 / M_PI;
    if (hz < 0.0)
        hz += 400.0;
    return {h, hz, std::atan2(h, dz) * 200.0 / M_PI};
}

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
