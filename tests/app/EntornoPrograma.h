#pragma once
// The surroundings of a test of the program's dialogs and menus: a private
// program folder with the default configuration, the delivered catalogues,
// the services start-up connects, and no current project or station.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/menus/ConexionesArranque.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "instrument/Equipo.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"

namespace ostrel::testing {

class EntornoPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = PrivateFolder();
        std::strcpy(CarpetaPrograma, carpeta.c_str());
        std::strcpy(RutaConfiguracion, (carpeta + "config.ini").c_str());
        CrearConfiguracionPorDefecto();
        CargarConfiguracion(&ConfiguracionActual);
        ConectarServiciosPrograma();
        OlvidarProyectoYEstacion();
    }

    void TearDown() override
    {
        DesconectarEquipo();
        OlvidarProyectoYEstacion();
    }

    static void OlvidarProyectoYEstacion()
    {
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
        RutaResultados[0] = '\0';
        EstadoEstacion = EstadoEstacion_t{};
        FactorEscala = 1.0;
    }

    // A project `nombre`.prj in a folder of its own, made current, naming
    // the files of the given kinds (created empty) as "<nombre>.<extension>".
    std::string CrearProyectoActual(const std::string& nombre, std::initializer_list<int> tipos)
    {
        const std::string folder = carpeta + nombre + "/";
        platform::CreateFolder(folder);
        const std::string proyecto = folder + nombre + ".prj";
        EXPECT_EQ(CrearProyecto(proyecto.c_str(), PROYECTO_ET), 1);
        std::strcpy(ProyectoActual, proyecto.c_str());
        std::strcpy(CarpetaProyecto, folder.c_str());
        for (int tipo : tipos) {
            const std::string fichero = folder + nombre + "." + ExtensionesFicheroDatos[tipo];
            EscribirFichero(fichero, "");
            EXPECT_EQ(AsignarRutaProyecto(fichero.c_str(), tipo), 1);
        }
        return proyecto;
    }

    std::string Ruta(int tipo)
    {
        char ruta[256] = "";
        LeerRutaProyecto(ruta, tipo, ProyectoActual);
        return ruta;
    }

    CatalogosDelPrograma catalogos;
    std::string carpeta;
};

} // namespace ostrel::testing
