// Coordinates of a set-up's points reduced from the field book.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "calc/PuntosEstacion.h"
#include "tests/app/Catalogos.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

// Reduces one set-up's field readings to coordinates, writes them into an existing points file,
// and then does the same into a vector straight from the field book. The set-up is picked by the
// base's name, so readings taken from B2 stay out, and so does the reading without a distance. A
// point already in the file is replaced by its new values.
TEST(PuntosEstacion, PointsOfASetUpGoToThePointsFile)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    InicializarConfiguracion(&ConfiguracionActual);
    // All three settings are fixed by hand because they are global and would change the reduced
    // values.
    ConfiguracionActual.lecturaConPrisma = 1;
    ConfiguracionActual.CorNivelMar = 0;
    ConfiguracionActual.CoefEsfericidad = 0;
    Bse_t base;
    std::memset(&base, 0, sizeof base);
    std::strcpy(base.nombre, "B1");
    base.x = 1000;
    base.y = 2000;
    base.z = 100;
    base.factorEscala = 1.0;
    // Point 4 was read with angles only: it has no place to be computed at.
    std::string libreta = Crear("puntos.lea", "S B1 1.500 0.000\nP 1 100.0000 100.0000 10.000 1.500 BORDE\n"
                                              "P 2 0.0000 100.0000 5.000 1.500 \n"
                                              "P 4 50.0000 100.0000 0.000 1.500 ANGULOS\nS B2 1.500 0.000\n"
                                              "P 3 0.0000 100.0000 5.000 1.500 \n");
    std::string carpeta = libreta.substr(0, libreta.rfind('/') + 1);
    std::string puntos = carpeta + "obra.pun";
    // Holds an old point 2, which must give way, and a point 9 that the set-up does not touch.
    Escribir(puntos, "* obra\n2 0 0 0 VIEJO\n9 1 1 1 X\n");
    Vector<Lev_t> r;
    ASSERT_EQ(LeerFicheroLevantamiento(r, libreta.c_str()), 1);
    CalcularPuntosEstacionAFichero(base, r, puntos.c_str());
    // Point 1 is read at 100, a right angle from north, so its 10 m go to x: 1000 + 10 = 1010.
    // Point 2 is read at 0 and its 5 m go to y. The two heights of 1.500 cancel, leaving z at 100.
    // Kept lines come first and the new ones are appended.
    EXPECT_EQ(Contenido(puntos), "* obra\n9 1 1 1 X\n1 1010.000 2000.000 100.000 BORDE \n"
                                 "2 1000.000 2005.000 100.000  \n");
    Vector<Pun_t> calculados;
    CalcularPuntosEstacion(base, libreta.c_str(), calculados);
    // Points 1 and 2 alone, in the order of the field book.
    ASSERT_EQ(calculados.NumElementos(), 2);
    EXPECT_STREQ(calculados[1].nombre, "2");
}
