#include "data/UltimaBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../app/Catalogos.h"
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
    GuardarUltimaBase();
    EXPECT_EQ(LeerFichero(carpeta + "ultBase.txt"), "B-07\n123.4568\n1.500\n0.000\n");

    std::strcpy(CarpetaProyecto, (carpeta + "no-existe/").c_str());
    GuardarUltimaBase();  // nothing to write into: nothing happens
    CarpetaProyecto[0] = BaseActual[0] = '\0';
}

} // namespace
