// The field-book grid listing through the data files menu's three flows, with
// the recording grid plug-in playing what a user does in each showing: what
// each view lists, the edits in the set-ups grid, the reading editor asked
// from a reading view, and the field book as written after each change.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "app/Unidades.h"
#include "app/menus/ListadosMenu.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/CListadoLevPos.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::DialogDriver;
using Filas = std::vector<std::string>;

namespace {

using ostrel::testing::LIBRETA_EJEMPLO;
const char* const LIBRETA_LISTADO_LEV_POS = LIBRETA_EJEMPLO;

Filas LineasListadoLevPos(const std::string& texto) { return ostrel::testing::LineasRegistro(texto); }

struct ListadoLibreta : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;
    int unidadAntes = UnidadAngulos;

    ListadoLibreta()
    {
        UnidadAngulos = 1;
        Fichero("obra.lea", LIBRETA_LISTADO_LEV_POS);
        AsignarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    }
    ~ListadoLibreta() override { UnidadAngulos = unidadAntes; }

    // The cells sent for grid row `fila` in the first showing, joined by '|'.
    std::string Fila(const Filas& llamadas, int fila)
    {
        std::string texto;
        const std::string prefijo = "RellenarGrid(" + std::to_string(fila) + ",";
        for (const std::string& l : llamadas) {
            if (l.rfind("MostrarGrid(", 0) == 0)
                break;
            if (l.rfind(prefijo, 0) == 0) {
                const std::string resto = l.substr(prefijo.size());
                const std::string celda = resto.substr(resto.find(',') + 1);
                texto += (texto.empty() ? "" : "|") + celda.substr(0, celda.size() - 2);
            }
        }
        return texto;
    }
    static int Veces(const Filas& llamadas, const std::string& que)
    {
        return static_cast<int>(std::count(llamadas.begin(), llamadas.end(), que));
    }
};

TEST_F(ListadoLibreta, ReadingsShowTheFacePairAndEditOneRowInPlace)
{
    tabvix.Guion("T;F|1;E|1|0/");
    dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_EEL_HZ_INVERSA));
        d.SetText(IDC_EEL_ALTURA_DIRECTA, "1.650");
        d.SaveScreen("libreta_lectura");
        AceptarTitulo(d);
    });
    ListadoLecturasLibreta();
    const Filas llamadas = tabvix.Llamadas();
    EXPECT_EQ(Fila(llamadas, 1), "B1|B2+|100.0000|100.0000|50.000|1.500|x");
    EXPECT_EQ(Fila(llamadas, 2).substr(0, 6), "B1|B3|");
    EXPECT_EQ(Veces(llamadas, "ActivarBoton(5,Editar)"), 2);
    EXPECT_EQ(Veces(llamadas, "TieneRegistros=1"), 1);
    EXPECT_EQ(Veces(llamadas, "SetEtiqueta(LEVEST_ET)"), 2);
    auto esperado = LineasListadoLevPos(LIBRETA_LISTADO_LEV_POS);
    esperado[3] = "E B3 150.0000 99.0000 40.000 1.650 y";
    EXPECT_EQ(LineasListadoLevPos(Contenido("obra.lea")), esperado);
}

TEST_F(ListadoLibreta, DeletingTheFirstFaceLeavesItsPartner)
{
    tabvix.Guion("B|0");
    ListadoLecturasLibreta();
    auto esperado = LineasListadoLevPos(LIBRETA_LISTADO_LEV_POS);
    esperado.erase(esperado.begin() + 1);
    EXPECT_EQ(LineasListadoLevPos(Contenido("obra.lea")), esperado);
}

// Set-ups grid of the first flow: radians typed into the correction are
// stored in gon; a cell emptied or holding no number keeps its value.
TEST_F(ListadoLibreta, SetUpCellsTypedInTheDisplayUnit)
{
    struct Caso {
        int unidad;
        const char* guion;
        const char* linea;
        int avisos;
    };
    const Caso casos[] = {
        {2, "M|0|3|1.5708", "S B1 1.500 100.000", 0},
        {1, "M|1|3|12.5", "S B3 1.600 12.500", 0},
        {1, "M|0|1|1.62", "S B1 1.620 0.000", 0},
        {1, "M|0|1|", "S B1 1.500 0.000", 1},
        {1, "M|0|1|abc", "S B1 1.500 0.000", 1},
    };
    for (const Caso& c : casos) {
        Fichero("obra.lea", LIBRETA_LISTADO_LEV_POS);
        cuadros.shown.clear();
        UnidadAngulos = c.unidad;
        tabvix.Guion(c.guion);
        ListadoEstacionesLibreta();
        const std::string escrito = Contenido("obra.lea");
        EXPECT_NE(escrito.find(c.linea), std::string::npos) << c.guion << "\n" << escrito;
        EXPECT_EQ(static_cast<int>(cuadros.Texts().size()), c.avisos) << c.guion;
    }
}

// The second flow: a height typed in the set-ups grid stays although the
// book is read again for the readings; a point reading of the chosen set-up
// is deleted; closing the set-ups without choosing ends the flow.
TEST_F(ListadoLibreta, PointReadingsSetUpBySetUp)
{
    tabvix.Guion("M|0|1|1.62;S|1/T;B|0/");
    ListadoPuntosLibreta();
    const Filas llamadas = tabvix.Llamadas();
    EXPECT_EQ(Veces(llamadas, "HabilitarDlbClick(1)"), 2);
    EXPECT_EQ(Veces(llamadas, "MostrarGrid(1)"), 2);
    EXPECT_EQ(Veces(llamadas, "MostrarGrid(0)"), 1);
    EXPECT_EQ(Fila(llamadas, 1), "B1|1.500|1-2|0.0000");
    auto esperado = LineasListadoLevPos(LIBRETA_LISTADO_LEV_POS);
    esperado[0] = "S B1 1.620 0.0000";
    esperado.erase(esperado.begin() + 8);  // point 3, the only one of B3
    EXPECT_EQ(LineasListadoLevPos(Contenido("obra.lea")), esperado);
}

TEST_F(ListadoLibreta, ASetUpWithoutPointReadingsListsNone)
{
    Fichero("obra.lea", "\nS B1 1.500 0.000\nE B2 100.0000 100.0000 50.000 1.500 x\n");
    CListadoLevPos listado(Ruta("obra.lea").c_str());
    listado.Cargar(VISTA_PUNTOS, 0);
    EXPECT_FALSE(listado.TieneRegistros());
    listado.Mostrar(0);
    EXPECT_EQ(Veces(tabvix.Llamadas(), "NumDeFilas(1)"), 1);
}

// Readings above the first station line belong to no set-up: the set-up
// views cannot list them, so each flow says which lines they are, once,
// and the book keeps them when it is written back.
TEST_F(ListadoLibreta, ReadingsWithoutAStationLineAreTold)
{
    std::string sinPrimeraEstacion = LIBRETA_LISTADO_LEV_POS;
    sinPrimeraEstacion.erase(sinPrimeraEstacion.find("S B1"), std::string("S B1 1.500 0.000\n").size());
    struct Caso {
        const char* etiqueta;
        std::string libreta;
        std::string aviso;  // empty: none
    };
    const std::string ruta = Ruta("obra.lea");
    const Caso casos[] = {
        {"the first station line removed", sinPrimeraEstacion,
         "Las lecturas de las líneas 2 a 6 del fichero " + ruta + " no tienen línea de estación (S) delante."},
        {"one point reading above the first station", "P 9 1.0000 100.0000 5.000 1.500 X\n" + std::string(LIBRETA_LISTADO_LEV_POS),
         "La lectura de la línea 1 del fichero " + ruta + " no tiene línea de estación (S) delante."},
        {"no station line at all", "E B2 100.0000 100.0000 50.000 1.500 x\nP 1 120.0000 99.0000 20.000 1.500 BORDE\n",
         "Las lecturas de las líneas 1 a 2 del fichero " + ruta + " no tienen línea de estación (S) delante."},
        {"every reading under its station", LIBRETA_LISTADO_LEV_POS, ""},
    };
    const std::pair<const char*, void (*)()> flujos[] = {{"Estaciones", ListadoEstacionesLibreta},
                                                         {"Lecturas de puntos por estación", ListadoPuntosLibreta},
                                                         {"Lecturas de estaciones", ListadoLecturasLibreta}};
    for (const Caso& caso : casos) {
        for (const auto& [flujo, abrir] : flujos) {
            SCOPED_TRACE(std::string(caso.etiqueta) + ", " + flujo);
            Fichero("obra.lea", caso.libreta);
            cuadros.shown.clear();
            abrir();
            EXPECT_EQ(cuadros.Texts(), caso.aviso.empty() ? Filas{} : Filas{caso.aviso});
            EXPECT_EQ(LineasListadoLevPos(Contenido("obra.lea")), LineasListadoLevPos(caso.libreta));
        }
    }
}

TEST_F(ListadoLibreta, WithoutAFieldBookTheProjectSaysSoAndNothingIsWritten)
{
    QuitarRutaProyecto(Ruta("obra.lea").c_str(), 7);
    tabvix.Guion("M|0|1|2");
    ListadoEstacionesLibreta();
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(2, 9, 205)});
    EXPECT_EQ(Contenido("obra.lea"), LIBRETA_LISTADO_LEV_POS);
}

// While set, the disk refuses every temporary file, as a full disk does.
std::atomic<bool> libretaLlena{false};
bool LibretaLlena(const char* paso, const std::string&)
{
    return !(libretaLlena && std::string(paso) == "create");
}

// The reading editors write the book from their OK, still open: a write the
// disk refuses is told once and keeps the editor open with what was typed;
// OK then writes once the disk takes it. Leaving instead asks first (No by
// default) and leaves the book as it was.
TEST_F(ListadoLibreta, AReadingEditorStaysOpenWhileTheBookCannotBeWritten)
{
    struct Caso {
        const char* etiqueta;
        const char* guion;  // the grids' part: the reading asked for
        int plantilla;
        int altura;
        void (*flujo)();
        std::size_t linea;  // the record line edited
        const char* editada;
    };
    const Caso casos[] = {
        {"a point reading", "S|0/F|0;E|0|0/", IDD_EDITAR_PUN_LEV, IDC_EPL_ALTURA, ListadoPuntosLibreta, 4,
         "P 1 120.0000 99.0000 20.000 1.650 BORDE"},
        {"a reading to a target", "T;F|1;E|1|0/", IDD_EDITAR_EST_LEV, IDC_EEL_ALTURA_DIRECTA, ListadoLecturasLibreta, 3,
         "E B3 150.0000 99.0000 40.000 1.650 y"},
    };
    ostrel::platform::SetFileFaultHook(LibretaLlena);
    for (const Caso& c : casos) {
        for (const bool salir : {false, true}) {
            SCOPED_TRACE(std::string(c.etiqueta) + (salir ? ", left" : ", written"));
            Fichero("obra.lea", LIBRETA_LISTADO_LEV_POS);
            cuadros.shown.clear();
            cuadros.answers = {IDOK, IDNO, IDYES};
            tabvix.Llamadas();  // each flow's showings count from its first
            tabvix.Guion(c.guion);
            dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
                d.SetText(c.altura, "1.650");
                libretaLlena = true;
                AceptarTitulo(d);
                libretaLlena = false;
                ASSERT_TRUE(ostrel::platform::IsModalRunning(d.Dialog())) << "the editor stays open";
                EXPECT_EQ(d.Text(c.altura), "1.650");
                EXPECT_EQ(Contenido("obra.lea"), LIBRETA_LISTADO_LEV_POS);
                ostrel::testing::AceptarDeNuevoOSalir(d, salir);
            });
            c.flujo();
            const std::string aviso = FormatearMensaje(2, 8, 110, Ruta("obra.lea").c_str());
            auto esperado = LineasListadoLevPos(LIBRETA_LISTADO_LEV_POS);
            if (salir) {
                const std::string pregunta = LeeMensaje(0, 9, 100);
                EXPECT_EQ(cuadros.Texts(), (Filas{aviso, pregunta, pregunta}));
                EXPECT_EQ(cuadros.DefaultAnswer(1), IDNO);
            } else {
                EXPECT_EQ(cuadros.Texts(), Filas{aviso});
                esperado[c.linea] = c.editada;
            }
            EXPECT_EQ(LineasListadoLevPos(Contenido("obra.lea")), esperado);
        }
    }
    ostrel::platform::SetFileFaultHook(nullptr);
}

} // namespace
