// The list dialogs act on the highlighted row, however the highlight got
// there: each case taps a row, moves the highlight with the keys, then acts
// (OK, a button); what the dialog hands back names the row acted on.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/CSelectorSimbolosDlg.h"
#include "datamgmt/FuentesSimbolos.h"
#include "datamgmt/legacy/CDibujarEdTraDLG.h"
#include "tests/FocoTeclado.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace fila_resaltada {

// Adds three bases and a sample field book to the project, and points the program folder at the
// built program for as long as the test lives. CarpetaPrograma is a global, so its old value is
// kept in programaAnterior and put back by the destructor.
struct FilaResaltada : EntornoListados {
    ScriptedDialogs dialogos;
    char programaAnterior[256];
    FilaResaltada()
    {
        // The order of these lines matters: the cases count rows from 0, so B1 is row 0, B2 row 1
        // and B3 row 2 when the base list shows this file.
        Fichero("obra.bse", "B1 100.000 200.000 10.000 1.00000000 uno\nB2 150.000 200.000 11.000 1.00000000 dos\n"
                            "B3 100.000 250.000 12.000 1.00000000 tres\n");
        AsignarRutaProyecto(Ruta("obra.bse").c_str(), 0);
        Fichero("obra.lea", LIBRETA_EJEMPLO);
        // The old folder has to be saved before the next line overwrites it.
        std::strcpy(programaAnterior, CarpetaPrograma);
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s/", BuiltProgramFolder().c_str());
        // Drops symbol fonts that may be loaded already, after the folder has changed; the symbol
        // picker's case loads them again itself.
        DescargarFuentesSimbolos();
    }
    ~FilaResaltada() override { std::strcpy(CarpetaPrograma, programaAnterior); }
};

// A full listing of `tipo` on `fichero` in selection mode, accepted.
std::function<std::string(CListadoCompletoDlg&)> Elegir(int tipo, std::string fichero,
                                                      std::function<std::string(const CListadoCompletoDlg&)> elegido)
{
    // Captures by copy, because the function returned is called after the parameters of Elegir are
    // gone. The dialog stays the caller's, and `elegido` reads it once DoModal has returned. The
    // result of DoModal is not looked at: a case is judged by what the dialog hands back.
    return [=](CListadoCompletoDlg& dialogo) {
        dialogo.FijarFichero(tipo, fichero.c_str());
        dialogo.ActivarModoSeleccion();
        dialogo.DoModal();
        return elegido(dialogo);
    };
}

TEST_F(FilaResaltada, TheListDialogsActOnTheHighlightedRow)
{
    // One dialog per case. `accion` runs inside the open dialog after the tap and the keys, while
    // `abrir` builds the dialog, shows it and returns the value to compare with `esperado`.
    struct Caso {
        const char* etiqueta;
        int plantilla, lista;
        int fila;  // tapped first
        std::vector<UINT> teclas;
        std::function<void(DialogDriver&)> accion;
        std::function<std::string()> abrir;  // shows the dialog; what it hands back
        std::string esperado;
    };
    // The cases' functions hold these two by reference, so they must outlive the loop that calls
    // them.
    const std::string libreta = Ruta("obra.lea"), bases = Ruta("obra.bse");
    const Caso casos[] = {
        {"Coordenadas de puntos: Home, then OK takes that set-up's base", IDD_LISTADO_COMPLETO, IDC_LC_LISTA, 1,
         {VK_HOME}, AceptarTitulo,
         [&] {
             CListadoCompletoDlg d;
             return Elegir(LISTADO_ESTACIONES_CON_BASE, libreta, [](const CListadoCompletoDlg& c) {
                 return c.BasesElegidas.NumElementos() == 1 ? std::string(c.BasesElegidas[0].nombre) : "?";
             })(d);
         },
         "B1"},
        {"backsight base: Down twice, then OK", IDD_LISTADO_COMPLETO, IDC_LC_LISTA, 0, {VK_DOWN, VK_DOWN},
         AceptarTitulo,
         [&] {
             // Row 0 is tapped and Down moves two rows, to row 2, the third line of obra.bse: B3.
             // Acting on the tapped row would give B1 instead.
             CListadoCompletoDlg d;
             return Elegir(LISTADO_ELEGIR_BASE, bases, [](const CListadoCompletoDlg& c) {
                 return std::string(c.BaseElegida.nombre);
             })(d);
         },
         "B3"},
        {"set-up chosen: Up, then OK", IDD_LISTADO_COMPLETO, IDC_LC_LISTA, 1, {VK_UP}, AceptarTitulo,
         [&] {
             // The tap is on row 1 and Up moves to row 0, so the expected B1 is the first set-up
             // of the list.
             CListadoCompletoDlg d;
             return Elegir(LISTADO_ESTACIONES, libreta, [](const CListadoCompletoDlg& c) {
                 return std::string(c.NombreEstacionElegida);
             })(d);
         },
         "B1"},
        {"symbol picker: Right twice, then OK", IDD_SELECTOR_SIMBOLOS, IDC_SS_GLIFOS, 2, {VK_RIGHT, VK_RIGHT},
         [](DialogDriver& d) {
             // The tap is on glyph 2 and Right moves two further, to glyph 4, which is E when A is
             // glyph 0. The sample is checked before OK, while the dialog is still open.
             EXPECT_EQ(d.Text(IDC_SS_MUESTRA), "E") << "the sample follows the highlight";
             AceptarTitulo(d);
         },
         [] {
             // The fixture's constructor unloaded the fonts, so they are loaded before the picker
             // is built. The picker starts on A, which means a result of E can't be the starting
             // value handed back.
             CargarFuentesSimbolos();
             CSelectorSimbolosDlg selector;
             std::strcpy(selector.FuenteSimbolo, "Ostrel Simbolos");
             std::strcpy(selector.Simbolo, "A");
             selector.DoModal();
             return std::string(selector.Simbolo);
         },
         "E"},
        {"cross section's numeric edit: Down, then Borrar", IDD_EDITAR_TRA_NUMERICA, IDC_ET_LISTA, 0, {VK_DOWN},
         [](DialogDriver& d) {
             // Down from row 0 highlights B. The first click removes it and leaves A and C; the
             // second finds no highlight, so the result is "AC" and not a single letter.
             d.Click(IDC_ET_BORRAR);
             d.Click(IDC_ET_BORRAR);  // nothing highlighted any more: nothing more goes
             AceptarTitulo(d);
         },
         [] {
             // The editor works on this array through FijarPuntos, and the codes are read back
             // from it after the dialog closes, up to NumPuntos(). The array must therefore
             // outlive the editor's use of it.
             perfilpk_t puntos[MAX_PUNTOS_EDICION_TRA] = {
                 {10.0, -5.0, 99.0, "A"}, {10.0, 0.0, 100.0, "B"}, {10.0, 5.0, 99.0, "C"}};
             CDibujarEdTraDLG editor;
             editor.FijarPuntos(puntos, 3);
             editor.DoModal();
             std::string codigos;
             for (int i = 0; i < editor.NumPuntos(); ++i)
                 codigos += puntos[i].codigo;
             return codigos;
         },
         "AC"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        // The script is queued before `abrir` opens the dialog and runs during its DoModal.
        dialogos.Expect(caso.plantilla, [&](DialogDriver& d) {
            // Checked before the tap and Enfocar, either of which could give the list the focus
            // and hide that the picker had not done so on opening.
            if (caso.plantilla == IDD_SELECTOR_SIMBOLOS) {
                EXPECT_TRUE(EsperarFoco(d, caso.lista)) << "the keys move the glyphs' highlight at once";
            }
            d.Select(caso.lista, caso.fila);
            // The focus goes to the list after the tap so that the keys reach it and move the
            // highlight on from the tapped row.
            Enfocar(d, caso.lista);
            for (UINT tecla : caso.teclas)
                d.PressKey(tecla);
            caso.accion(d);
        });
        EXPECT_EQ(caso.abrir(), caso.esperado);
    }
}

// The full listing gives its list the keys as it opens: Home, End and the
// arrows move the highlight and OK takes it, with no tap first.
TEST_F(FilaResaltada, TheFullListingsListHasTheKeysWhenItOpens)
{
    // Unlike the cases of the test above, these have no row to tap: the starting row is whatever
    // the dialog sets up when it opens.
    struct Caso {
        const char* etiqueta;
        int tipo;
        std::string fichero;
        std::vector<UINT> teclas;
        std::function<std::string(const CListadoCompletoDlg&)> elegido;
        std::string esperado;
    };
    // The base list shows the arithmetic best: Home goes to row 0 and Down to row 1, the second
    // line of obra.bse, so B2 is expected.
    const Caso casos[] = {
        {"Coordenadas de puntos: End", LISTADO_ESTACIONES_CON_BASE, Ruta("obra.lea"), {VK_END},
         [](const CListadoCompletoDlg& c) {
             return c.BasesElegidas.NumElementos() == 1 ? std::string(c.BasesElegidas[0].nombre) : "?";
         },
         "B3"},
        {"backsight base: Home, Down", LISTADO_ELEGIR_BASE, Ruta("obra.bse"), {VK_HOME, VK_DOWN},
         [](const CListadoCompletoDlg& c) { return std::string(c.BaseElegida.nombre); }, "B2"},
        {"set-up chosen: End, Up", LISTADO_ESTACIONES, Ruta("obra.lea"), {VK_END, VK_UP},
         [](const CListadoCompletoDlg& c) { return std::string(c.NombreEstacionElegida); }, "B1"},
        {"set-up chosen: Home on the row the focus made current", LISTADO_ESTACIONES, Ruta("obra.lea"), {VK_HOME},
         [](const CListadoCompletoDlg& c) { return std::string(c.NombreEstacionElegida); }, "B1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            // Waits for the list to have the focus by itself; calling Select or Enfocar here would
            // defeat the test.
            EXPECT_TRUE(EsperarFoco(d, IDC_LC_LISTA));
            for (UINT tecla : caso.teclas)
                d.PressKey(tecla);
            AceptarTitulo(d);
        });
        CListadoCompletoDlg dialogo;
        // The dialog is built here and passed in, so that `elegido` can still read it after
        // DoModal returns.
        EXPECT_EQ(Elegir(caso.tipo, caso.fichero, caso.elegido)(dialogo), caso.esperado);
    }
}

} // namespace fila_resaltada
} // namespace ostrel::testing
