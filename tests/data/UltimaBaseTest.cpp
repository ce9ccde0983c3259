#include "data/UltimaBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../app/Catalogos.h"
#include "../app/MessageBoxRecorder.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "data/Proyecto.h"

namespace {

using namespace ostrel::testing;

TEST(UltimaBase, TheStationIsWrittenAsFourLines)
{
    const std::string carpeta = PrivateFolder();
    std::strcpy(CarpetaProyecto, carpeta.c_str());
    std::strcpy(BaseActual, "B-07");
    CorreccionOrientacion = 123.456789;
    AlturaAparato = 1.5;
    AlturaPrisma = 0.0;
    EscribirFichero(carpeta + "ultBase.txt", "vieja\n");
    EXPECT_EQ(GuardarUltimaBase(), 1);
    EXPECT_EQ(LeerFichero(carpeta + "ultBase.txt"), "B-07\n123.4568\n1.500\n0.000\n");

    // Nothing to write into: the user is told.
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
    std::strcpy(CarpetaProyecto, (carpeta + "no-existe/").c_str());
    EXPECT_EQ(GuardarUltimaBase(), 0);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 110, carpeta + "no-existe/ultBase.txt")});
    CarpetaProyecto[0] = BaseActual[0] = '\0';
}

} // namespace
