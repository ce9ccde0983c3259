// The main window's title at start-up: the project's name, with the base
// the instrument stands on when there is one.
#include <gtest/gtest.h>

#include "app/TituloPrograma.h"

TEST(TituloPrograma, ProjectNameAndBase)
{
    struct Caso {
        const char* porque;
        const char* proyecto;
        const char* base;
        const char* titulo;
    };
    const Caso casos[] = {
        {"no base", "/obras/via/via.prj", "", "Ostrel - via"},
        {"a base, after two blanks", "/obras/via/via.prj", "B1", "Ostrel - via  Base: B1"},
        {"a project kept with backslashes", "C:\\obras\\via\\via.prj", "", "Ostrel - via"},
        {"a dot in the folder only cuts at the last dot", "/obras.2024/via.prj", "", "Ostrel - via"},
        {"no project", "", "", "Ostrel - "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TituloInicio(c.proyecto, c.base), c.titulo) << c.porque;
    EXPECT_EQ(NombreProyecto(nullptr), "");
}
