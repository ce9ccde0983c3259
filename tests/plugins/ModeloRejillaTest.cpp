// The grid's model: the column description, typed texts checked and shown
// with the column's decimals, undo, deferred deletions and search.
#include <gtest/gtest.h>

#include "plugins/tabvix/ModeloRejilla.h"

using tabvix::ModeloRejilla;
using tabvix::Paso;

namespace {

// Builds a fresh three-record model for each test, so one test's edits and deletions can't reach
// another.
ModeloRejilla Modelo()
{
    ModeloRejilla m;
    // Eight values describe each column, so these 32 make four. In the second, "x;0;1;3;..." gives
    // 3 decimals, and the second value of "Color;2;..." is the cell type.
    EXPECT_TRUE(m.FijarCampos("Nombre;0;0;0;1;0;1;0;x;0;1;3;1;0;1;1;Tipo;1;0;0;1;1;1;1;Color;2;0;0;1;1;1;1;"));
    m.FijarOpciones(2, "Punto;Línea", 3);
    // The row count includes the heading, row 0: four rows hold three records, and row r + 1
    // becomes record r.
    m.FijarNumFilas(4);
    const char* nombres[] = {"P1", "p2", "Q7"};
    for (int r = 0; r < 3; ++r)
        m.FijarCelda(r + 1, 0, nombres[r], "");
    return m;
}

TEST(ModeloRejilla, ColumnDescription)
{
    ModeloRejilla m = Modelo();
    ASSERT_EQ(m.NumColumnas(), 4);
    EXPECT_EQ(m.ColumnaEn(1).decimales, 3);
    EXPECT_EQ(m.ColumnaEn(3).tipoCelda, 2);
    EXPECT_EQ(m.ColumnaEn(2).opciones, (std::vector<std::string>{"Punto", "Línea"}));
    EXPECT_FALSE(m.FijarCampos("Nombre;0;0;"));
    EXPECT_FALSE(m.FijarCampos("Nombre;0;0;0;1;0;1;x;"));
    EXPECT_FALSE(m.FijarCampos("Nombre;0;0;99999999999;1;0;1;0;")) << "past any int";
    EXPECT_FALSE(m.FijarCampos("Nombre;0;0;3abc;1;0;1;0;"));
    // A refused description must leave the earlier columns in place.
    EXPECT_EQ(m.NumColumnas(), 4);
}

TEST(ModeloRejilla, TypedTextsAreCheckedByColumn)
{
    const ModeloRejilla m = Modelo();
    struct Caso { int columna; const char* texto; bool valido; const char* mostrado; };
    const Caso casos[] = {
        {1, " 12.5 ", true, "12.500"},
        {1, "12,5", false, ""},
        // Only a plain decimal number, as a number field of the program reads it.
        {1, "nan", false, ""},
        {1, "inf", false, ""},
        {1, "0x1A", false, ""},
        {1, "1e400", false, ""},
        {1, "1e3", false, ""},
        {1, "+4", false, ""},
        {1, "-.5", true, "-0.500"},
        {1, "", false, ""},
        {0, "", false, ""},
        {0, " P9 ", true, "P9"},
        {2, "Línea", true, "Línea"},
        {2, "Arco", false, ""},
        {3, "7", true, "7"},
        {3, "7.5", false, ""},
        {3, "0x1A", false, ""},
        {3, "99999999999", false, ""},
        {3, "-3", true, "-3"},
    };
    for (const Caso& c : casos) {
        // Declared inside the loop so that a refusal's message can't carry over into the next
        // case.
        std::string mensaje;
        EXPECT_EQ(m.Validar(c.columna, c.texto, mensaje), c.valido) << c.texto;
        EXPECT_EQ(mensaje.empty(), c.valido) << c.texto;
        if (c.valido) {
            EXPECT_EQ(m.TextoMostrado(c.columna, c.texto), c.mostrado);
        }
    }
}

TEST(ModeloRejilla, UndoStepsAndDeferredDeletions)
{
    ModeloRejilla m = Modelo();
    EXPECT_FALSE(m.Editar(0, 0, "P1"));  // the same text is no change
    EXPECT_TRUE(m.Editar(0, 1, "3"));
    m.Borrar(1);
    m.Anadida(3);
    // A deletion only marks its record, so the count is 3 + 1 and the other numbers still hold.
    EXPECT_EQ(m.NumRegistros(), 4);
    Paso paso;
    ASSERT_TRUE(m.Deshacer(paso));
    EXPECT_EQ(paso.tipo, Paso::Anadida);
    // Undoing an addition marks the record deleted instead of removing it, which is why record 3
    // is among those retired below.
    EXPECT_TRUE(m.Registro(3).borrada);
    ASSERT_TRUE(m.Deshacer(paso));
    EXPECT_EQ(paso.tipo, Paso::Borrada);
    EXPECT_FALSE(m.Registro(1).borrada);
    ASSERT_TRUE(m.Deshacer(paso));
    EXPECT_EQ(paso.tipo, Paso::Celda);
    EXPECT_EQ(paso.texto, "");
    EXPECT_EQ(m.Texto(0, 1), "");
    // Only three steps were recorded; the edit that changed nothing left none.
    EXPECT_FALSE(m.Deshacer(paso));

    m.Borrar(0);
    m.Borrar(2);
    // Highest first, so that each number still names the listing's record.
    EXPECT_EQ(m.RetirarBorradas(), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(m.NumRegistros(), 1);
    EXPECT_EQ(m.Texto(0, 0), "p2");
    // Retiring renumbers the records, p2 going from 1 to 0, so no earlier step may remain.
    EXPECT_FALSE(m.PuedeDeshacer());
}

TEST(ModeloRejilla, SearchFromTheCurrentRowWithoutRegardToCase)
{
    ModeloRejilla m = Modelo();
    EXPECT_EQ(m.Buscar(0, "p", -1), 0);
    EXPECT_EQ(m.Buscar(0, "p", 0), 1);
    // The search starts after the given row and wraps: from 1 it passes Q7 and returns to 0.
    EXPECT_EQ(m.Buscar(0, "p", 1), 0);
    m.Borrar(0);
    EXPECT_EQ(m.Buscar(0, "P1", 2), -1);
    EXPECT_EQ(m.Buscar(0, "", 0), -1);
    // Listed numbers count from 1 and results from 0; "x", "0" and the empty last item are
    // dropped.
    EXPECT_EQ(tabvix::RegistrosDeLista("2,5,x,0,"), (std::vector<int>{1, 4}));
    EXPECT_EQ(tabvix::RegistrosDeLista(" 3 ,99999999999,4x,-2,7"), (std::vector<int>{2, 6}));
}

} // namespace
