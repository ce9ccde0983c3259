// A name typed into a grid that another record of the file has already: a
// point is asked about (No by default, as a repeated point read in the
// field is), a base or a code is refused as everywhere else they are named.
// A record deleted in the grid no longer holds its name, and a record keeps
// its own name in another case without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoPuntos.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace nombres_repetidos {

using namespace tabvix;
using Filas = std::vector<std::string>;

const char* const PUNTOS = "A1 1.000 1.000 1.000 BORDE\nA2 2.000 2.000 2.000 ARBOL\nA3 3.000 3.000 3.000 BORDE\n";
const char* const BASES = "B1 1.000 1.000 1.000 1.00000000 a\nB2 2.000 2.000 2.000 1.00000000 b\n";

struct Caso {
    const char* etiqueta;
    std::vector<int> borradas;  // list rows deleted first
    int fila;                    // list row of the name typed over
    const char* escrito;
    std::vector<int> respuestas;
    Filas avisos;
    std::string nombre;  // the row's name shown afterwards
};

// Shows the listing: the case's rows deleted, its name typed over its row,
// the row then showing the name it should, the grid closed with OK; then
// saves it and checks the messages shown.
template <class Listado>
void Renombrar(ScriptedDialogs& dialogos, MessageBoxRecorder& cuadros, Listado& listado, const Caso& c)
{
    dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
        for (int b : c.borradas) {
            d.SelectCell(IDC_LISTA, b, 0);
            d.Click(IDC_BORRAR);
        }
        Escribir(d, c.fila, 0, c.escrito);
        const std::string fila = d.Items(IDC_LISTA)[static_cast<std::size_t>(c.fila)];
        EXPECT_EQ(fila.substr(0, fila.find('|')), c.nombre);
        d.ClickCaptionButton(0);
    });
    listado.Mostrar(0);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(cuadros.Texts(), c.avisos);
}

TEST_F(Rejilla, ARepeatedPointNameIsAskedAbout)
{
    const auto pregunta = [](const char* nombre) { return Filas{FormatearMensaje(2, 8, 221, nombre)}; };
    const Caso casos[] = {
        {"another point's name, No", {}, 0, "A2", {IDNO}, pregunta("A2"), "A1"},
        {"another point's name, Yes: both are kept", {}, 0, "A2", {IDYES}, pregunta("A2"), "A2"},
        {"another point's name in another case", {}, 0, "a2", {IDNO}, pregunta("a2"), "A1"},
        {"the name of a point deleted in the grid", {1}, 0, "A2", {}, {}, "A2"},
        {"its own name in another case", {}, 0, "a1", {}, {}, "a1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        const std::string ruta = Fichero("obra.pun", PUNTOS);
        cuadros.shown.clear();
        cuadros.answers.assign(c.respuestas.begin(), c.respuestas.end());
        CListadoPuntos listado(ruta.c_str());
        Renombrar(dialogos, cuadros, listado, c);
        if (!c.avisos.empty()) {
            EXPECT_EQ(cuadros.DefaultAnswer(0), IDNO);
        }
        std::string esperado = PUNTOS;
        if (c.nombre != "A1")
            esperado = c.nombre + " 1.000 1.000 1.000 BORDE \n" + esperado.substr(esperado.find('\n') + 1);
        if (!c.borradas.empty())
            esperado = esperado.substr(0, esperado.find("A2 2.000")) + "A3 3.000 3.000 3.000 BORDE\n";
        EXPECT_EQ(Contenido("obra.pun"), esperado);
    }
}

TEST_F(Rejilla, ARepeatedBaseNameOrCodeIsRefused)
{
    const std::string base = LeeMensaje(0, 3, 40);
    const Caso bases[] = {
        {"another base's name", {}, 0, "B2", {}, {base}, "B1"},
        {"another base's name in another case", {}, 0, "b2", {}, {base}, "B1"},
        {"the name of a base deleted in the grid", {1}, 0, "B2", {}, {}, "B2"},
    };
    for (const Caso& c : bases) {
        SCOPED_TRACE(c.etiqueta);
        const std::string ruta = Fichero("obra.bse", BASES);
        cuadros.shown.clear();
        CListadoBases listado(ruta.c_str());
        Renombrar(dialogos, cuadros, listado, c);
        EXPECT_EQ(Contenido("obra.bse"), c.avisos.empty() ? "B2 1.000 1.000 1.000 1.00000000 a\n" : BASES);
    }

    // The test library, as listed: ARBOL, then BORDE.
    const std::string biblioteca = Contenido("obra.bdc");
    const Caso codigos[] = {
        {"another code", {}, 0, "BORDE", {}, {FormatearMensaje(0, 10, 62, "BORDE")}, "ARBOL"},
        {"another code in another case", {}, 0, "borde", {}, {FormatearMensaje(0, 10, 62, "borde")}, "ARBOL"},
        {"the code of a row deleted in the grid", {1}, 0, "BORDE", {}, {}, "BORDE"},
        {"its own code in another case", {}, 0, "arbol", {}, {}, "arbol"},
    };
    for (const Caso& c : codigos) {
        SCOPED_TRACE(c.etiqueta);
        Fichero("obra.bdc", biblioteca);
        cuadros.shown.clear();
        CListadoCodigos listado;
        Renombrar(dialogos, cuadros, listado, c);
        if (!c.avisos.empty()) {
            EXPECT_EQ(Contenido("obra.bdc"), biblioteca);
        } else {
            EXPECT_EQ(Contenido("obra.bdc").find(c.nombre + "\t"), 0u) << Contenido("obra.bdc");
        }
    }
}

} // namespace nombres_repetidos
} // namespace ostrel::testing
