// Editar in a field-book reading grid after another program changed the
// book while the grid was open: the book is read again before the editor
// opens, and the editor opens on the reading the user chose wherever it now
// stands, or on none (he is told) when the book no longer holds it as shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/menus/ListadosMenu.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace libreta_cambiada {

using namespace tabvix;
using Filas = std::vector<std::string>;

const char* const LIBRETA = "\nS B1 1.500 0.000\n"
                            "E R1 10.0000 100.0000 20.000 1.500 C\n"
                            "E R2 20.0000 100.0000 20.000 1.500 C\n"
                            "E R3 30.0000 100.0000 20.000 1.500 C\n"
                            "P 1 40.0000 100.0000 5.000 1.500 X\n"
                            "P 2 50.0000 100.0000 6.000 1.500 X\n";

// The text with line `buscada` replaced by `puesta` (nothing: taken out).
std::string Reemplazada(std::string texto, const std::string& buscada, const std::string& puesta)
{
    const std::size_t i = texto.find(buscada + "\n");
    return i == std::string::npos ? texto : texto.replace(i, buscada.size() + 1, puesta.empty() ? "" : puesta + "\n");
}

std::string Cambiada(const std::string& buscada, const std::string& puesta)
{
    return Reemplazada(LIBRETA, buscada, puesta);
}

struct Caso {
    const char* etiqueta;
    std::string fuera;   // the book as the other program leaves it
    bool editada;        // the editor opens on the reading chosen
};

// The readings grid: R3 chosen (the third row), the book changed, Editar.
TEST_F(Rejilla, EditarOpensTheReadingChosenOrNoneOnceTheBookChangedFromOutside)
{
    const std::string r3 = "E R3 30.0000 100.0000 20.000 1.500 C";
    const std::string r3Nueva = "E R3 30.0000 100.0000 20.000 1.650 C";
    const Caso casos[] = {
        {"the book as it was", LIBRETA, true},
        {"a reading added ahead of it",
         Cambiada("E R1 10.0000 100.0000 20.000 1.500 C",
                  "E R0 5.0000 100.0000 20.000 1.500 C\nE R1 10.0000 100.0000 20.000 1.500 C"),
         true},
        {"a reading ahead of it taken out", Cambiada("E R1 10.0000 100.0000 20.000 1.500 C", ""), true},
        {"the reading itself changed", Cambiada(r3, "E R3 31.0000 100.0000 20.000 1.500 C"), false},
        {"the reading itself taken out", Cambiada(r3, ""), false},
    };
    AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        Fichero("obra.lea", LIBRETA);
        cuadros.shown.clear();
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            d.SelectCell(IDC_LISTA, 2, 0);
            Fichero("obra.lea", c.fuera);
            if (c.editada)
                dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& editor) {
                    EXPECT_EQ(editor.Text(IDC_EEL_HZ_DIRECTA), "30.0000");
                    editor.SetText(IDC_EEL_ALTURA_DIRECTA, "1.650");
                    AceptarTitulo(editor);
                });
            // The grid comes back on the book as it now is.
            dialogos.Expect(IDD_REJILLA, [&](DialogDriver& otra) {
                const Filas filas = otra.Items(IDC_LISTA);
                const std::size_t lecturas = LineasRegistro(c.fuera).size() - 3;
                EXPECT_EQ(filas.size(), lecturas);
                otra.ClickCaptionButton(0);
            });
            d.Click(IDC_BOTON_EXTRA);
        });
        ListadoLecturasLibreta();
        if (c.editada) {
            EXPECT_TRUE(cuadros.Texts().empty());
            EXPECT_EQ(LineasRegistro(Contenido("obra.lea")), LineasRegistro(Reemplazada(c.fuera, r3, r3Nueva)));
        } else {
            EXPECT_EQ(cuadros.Texts(), Filas{FormatearMensaje(2, 8, 222, Ruta("obra.lea").c_str())});
            EXPECT_EQ(Contenido("obra.lea"), c.fuera) << "nothing edited";
        }
    }
}

// The point readings of a set-up: point 2 chosen, a point added ahead of it
// from outside, Editar: the editor shows point 2 and its edit lands on it.
TEST_F(Rejilla, EditarOpensThePointReadingChosenOnceTheBookChangedFromOutside)
{
    const std::string p2 = "P 2 50.0000 100.0000 6.000 1.500 X";
    const std::string fuera = Cambiada("P 1 40.0000 100.0000 5.000 1.500 X",
                                       "P 0 35.0000 100.0000 4.000 1.500 X\nP 1 40.0000 100.0000 5.000 1.500 X");
    AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    Fichero("obra.lea", LIBRETA);
    dialogos.Expect(IDD_REJILLA, [&](DialogDriver& estaciones) {
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& puntos) {
            puntos.SelectCell(IDC_LISTA, 1, 0);
            Fichero("obra.lea", fuera);
            dialogos.Expect(IDD_EDITAR_PUN_LEV, [](DialogDriver& editor) {
                EXPECT_EQ(editor.Text(IDC_EPL_HZ), "50.0000");
                editor.SetText(IDC_EPL_ALTURA, "1.650");
                AceptarTitulo(editor);
            });
            dialogos.Expect(IDD_REJILLA, [](DialogDriver& otra) {
                EXPECT_EQ(otra.Items(IDC_LISTA).size(), 3u);
                otra.ClickCaptionButton(0);
            });
            dialogos.Expect(IDD_REJILLA, [](DialogDriver& otra) { otra.ClickCaptionButton(0); });
            puntos.Click(IDC_BOTON_EXTRA);
        });
        estaciones.DoubleClick(IDC_LISTA, 0);
    });
    ListadoPuntosLibreta();
    EXPECT_TRUE(cuadros.Texts().empty());
    EXPECT_EQ(LineasRegistro(Contenido("obra.lea")),
              LineasRegistro(Reemplazada(fuera, p2, "P 2 50.0000 100.0000 6.000 1.650 X")));
}

// The set-ups grid: B2 double-clicked, the book changed from outside before
// its point readings are shown: they are B2's wherever its set-up now
// stands, or none (the user told) once the book has no B2.
TEST_F(Rejilla, ThePointReadingsShownAreThoseOfTheSetUpChosen)
{
    const std::string libreta = "\nS B1 1.500 0.000\nP 1 40.0000 100.0000 5.000 1.500 X\n"
                                "\nS B2 1.600 0.000\nP 7 50.0000 100.0000 6.000 1.500 Y\n";
    const struct {
        const char* etiqueta;
        std::string fuera;
        Filas puntos;  // the point readings listed, station and name
        Filas avisos;
    } casos[] = {
        {"as it was", libreta, {"B2|7"}, {}},
        {"a set-up added ahead of it", "\nS B0 1.400 0.000\nP 9 10.0000 100.0000 5.000 1.500 Z\n" + libreta,
         {"B2|7"}, {}},
        {"its set-up taken out", libreta.substr(0, libreta.find("\nS B2")), {},
         {FormatearMensaje(2, 8, 223, "B2", Ruta("obra.lea").c_str())}},
    };
    AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        Fichero("obra.lea", libreta);
        cuadros.shown.clear();
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& estaciones) {
            dialogos.Expect(IDD_REJILLA, [&](DialogDriver& puntos) {
                Filas listados;
                for (const std::string& fila : puntos.Items(IDC_LISTA))
                    listados.push_back(fila.substr(0, fila.find('|', fila.find('|') + 1)));
                EXPECT_EQ(listados, c.puntos);
                puntos.ClickCaptionButton(0);
            });
            dialogos.Expect(IDD_REJILLA, [](DialogDriver& otra) { otra.ClickCaptionButton(0); });
            Fichero("obra.lea", c.fuera);
            estaciones.DoubleClick(IDC_LISTA, 1);
        });
        ListadoPuntosLibreta();
        EXPECT_EQ(cuadros.Texts(), c.avisos);
        EXPECT_EQ(Contenido("obra.lea"), c.fuera) << "nothing written";
    }
}

} // namespace libreta_cambiada
} // namespace ostrel::testing
