#pragma once
// A current project with a straight alignment and a small cross-section file,
// for the road stake-outs. The alignment runs north from (1000, 2000) for
// 100 m, so the point at chainage pk and offset o (right positive) is
// (1000 + o, 2000 + pk): every design value can be worked out by hand.
//
// Sections (offset, elevation), each with a road edge "BORDE" 4 m from the
// axis and the catch point "TALUD" outermost:
//   20: left fill slope falling 1:2 to (-6, 99.0), right cut slope rising 1:1 to (5, 101.0)
//   40: the same as 20
//   60: only right of the axis: edge (2, 100.0), catch point (6, 98.0)
//   80: left outer segment level (0 %) to (-6, 100.0), right as at 20
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "geometria/Punto3D.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {

inline constexpr double EJE_X = 1000.0;
inline constexpr double EJE_Y = 2000.0;

// The point at chainage `pk`, offset `desplazamiento` (right positive) and
// elevation `cota`.
inline Punto3D PuntoCarretera(double pk, double desplazamiento, double cota)
{
    return {EJE_X + desplazamiento, EJE_Y + pk, cota};
}

// The reading of a rod standing at `p` from `estacion`, the instrument and
// the prism at one height: horizontal distance, horizontal angle and zenith
// angle (gon, the circle on the azimuths).
struct LecturaCarretera {
    double d, hz, v;
};
inline LecturaCarretera LecturaDesde(const Punto3D& estacion, const Punto3D& p)
{
    const double dx = p.x - estacion.x, dy = p.y - estacion.y, dz = p.z - estacion.z;
    double hz = std::atan2(dx, dy) * 200.0 / M_PI;
    if (hz < 0)
        hz += 400.0;
    const double h = std::hypot(dx, dy);
    return {h, hz, std::atan2(h, dz) * 200.0 / M_PI};
}

inline const char* const EJE_RECTO = "0.000 1000.000 2000.000 0.0000 0.000 0.000\n"
                                     "100.000 1000.000 2100.000 0.0000 0.000 0.000\n";

inline const char* const SECCIONES = "20.000 -6.000 99.000 TALUD\n"
                                     "20.000 -4.000 100.000 BORDE\n"
                                     "20.000 0.000 100.080 EJE\n"
                                     "20.000 4.000 100.000 BORDE\n"
                                     "20.000 5.000 101.000 TALUD\n"
                                     "40.000 -6.000 99.000 TALUD\n"
                                     "40.000 -4.000 100.000 BORDE\n"
                                     "40.000 0.000 100.080 EJE\n"
                                     "40.000 4.000 100.000 BORDE\n"
                                     "40.000 5.000 101.000 TALUD\n"
                                     "60.000 2.000 100.000 BORDE\n"
                                     "60.000 6.000 98.000 TALUD\n"
                                     "80.000 -6.000 100.000 TALUD\n"
                                     "80.000 -4.000 100.000 BORDE\n"
                                     "80.000 0.000 100.080 EJE\n"
                                     "80.000 4.000 100.000 BORDE\n"
                                     "80.000 5.000 101.000 TALUD\n";

struct ProyectoCarretera {
    std::string carpeta, eje, secciones, resultados;

    explicit ProyectoCarretera(const char* lineasSecciones = SECCIONES, const char* lineasEje = EJE_RECTO)
    {
        carpeta = PrivateFolder();
        const std::string proyecto = carpeta + "via.prj";
        std::strcpy(ProyectoActual, proyecto.c_str());
        std::strcpy(CarpetaProyecto, carpeta.c_str());
        CrearProyecto(proyecto.c_str(), 0);
        if (lineasEje != nullptr) {
            eje = carpeta + "via.eje";
            platform::ReplaceFileContents(eje, lineasEje);
            AsignarRutaProyecto(eje.c_str(), TIPO_EJE);
        }
        if (lineasSecciones != nullptr) {
            secciones = carpeta + "via.tra";
            platform::ReplaceFileContents(secciones, lineasSecciones);
            AsignarRutaProyecto(secciones.c_str(), TIPO_TRANSVERSAL);
        }
        resultados = carpeta + "via.res";
        platform::ReplaceFileContents(resultados, "");
        AsignarRutaProyecto(resultados.c_str(), TIPO_RESULTADOS);
        FicheroTransversalActual[0] = '\0';
    }

    ~ProyectoCarretera()
    {
        FicheroTransversalActual[0] = '\0';
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
    }

    // A data file of the project, of kind `tipo`, holding `lineas`.
    std::string AnadirFichero(const char* nombre, int tipo, const char* lineas)
    {
        const std::string ruta = carpeta + nombre;
        platform::ReplaceFileContents(ruta, lineas);
        AsignarRutaProyecto(ruta.c_str(), tipo);
        return ruta;
    }

    // A second cross-section file of the project.
    std::string AnadirSecciones(const char* nombre, const char* lineas)
    {
        return AnadirFichero(nombre, TIPO_TRANSVERSAL, lineas);
    }

    static std::string Leer(const std::string& ruta)
    {
        std::string datos;
        platform::ReadFileContents(ruta, datos);
        return datos;
    }
};

} // namespace ostrel::testing
