/*
 * Gives each listing test a project of its own on disk. The constructor points the program's
 * global paths at the private folder, creates the configuration and the project there, and
 * registers files under numeric kinds. Tests then write and read files by names relative to that
 * folder, and the destructor blanks the global paths again.
 */
#pragma once
// A project in a private folder (points, bases, profile, results, codes
// library and its symbols), the configuration file, the program's catalogues
// and the recording grid plug-in, for the tests of the listings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/modules/RegistroTabvix.h"

namespace ostrel::testing {

struct EntornoListados : ::testing::Test {
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    RegistroTabvix tabvix;
    std::string carpeta = std::string(PrivateFolder()) + "obra/";

    EntornoListados()
    {
        platform::CreateFolder(carpeta);
        // The path is filled in first because the call that creates the default configuration
        // takes no argument saying where.
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        CrearConfiguracionPorDefecto();
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sobra.prj", carpeta.c_str());
        CrearProyecto(ProyectoActual, 0);
        Fichero("obra.bdc", "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n");
        AsignarRutaProyecto(Ruta("obra.bdc").c_str(), 6);
        // Registers the path alone; this constructor writes no obra.pun itself.
        AsignarRutaProyecto(Ruta("obra.pun").c_str(), 4);
    }
    ~EntornoListados() override
    {
        // Both buffers are globals that outlive the fixture, so they are emptied rather than left
        // naming this test's project.
        ProyectoActual[0] = '\0';
        RutaConfiguracion[0] = '\0';
    }

    std::string Ruta(const char* nombre) const { return carpeta + nombre; }
    std::string Fichero(const char* nombre, const std::string& contenido) const
    {
        EXPECT_TRUE(platform::ReplaceFileContents(Ruta(nombre), contenido));
        return Ruta(nombre);
    }
    std::string Contenido(const char* nombre) const
    {
        std::string datos;
        platform::ReadFileContents(Ruta(nombre), datos);
        return datos;
    }
};

} // namespace ostrel::testing
