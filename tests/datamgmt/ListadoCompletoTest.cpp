// The full listing: every kind's rows, the choosers that hand a record back,
// the consultation that merges computed points, the field-book kinds whose
// rows must keep reaching their records after deletions, and what is (and is
// not) written on OK.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "datamgmt/CEdicionListadoPuntoDlg.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPosLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "data/FicheroPuntos.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoEditores.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;
using Filas = std::vector<std::string>;

namespace {

using ostrel::testing::LIBRETA_EJEMPLO;
const char* const LIBRETA_LISTADO_COMPLETO = LIBRETA_EJEMPLO;

const char* const BASES = "B1 100.000 200.000 10.000 1.00000000 uno\n"
                          "B2 150.000 200.000 11.000 1.00000000 dos\n"
                          "B3 100.000 250.000 12.000 1.00000000 tres\n";

Filas Lineas(const std::string& texto) { return ostrel::testing::LineasRegistro(texto); }

struct ListadoCompleto : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;
    int unidadAntes = UnidadAngulos;

    ListadoCompleto()
    {
        UnidadAngulos = 1;
        Fichero("obra.bse", BASES);
        AsignarRutaProyecto(Ruta("obra.bse").c_str(), 0);
    }
    ~ListadoCompleto() override { UnidadAngulos = unidadAntes; }
};

TEST_F(ListadoCompleto, ChoosingTheBacksightBase)
{
    // A click chooses; OK writes the bases file and hands the base back.
    {
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(LISTADO_ELEGIR_BASE, Ruta("obra.bse").c_str());
        dialogo.ActivarModoSeleccion();
        dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
            for (int id : {IDC_LC_BORRAR, IDC_LC_EDITAR, IDC_LC_INSERTAR, IDC_LC_BORRAR_LECTURA, IDC_LC_EDITAR_LECTURA})
                EXPECT_FALSE(d.Visible(id));
            EXPECT_EQ(d.Items(IDC_LC_LISTA)[1], "B2|150.000|200.000|11.000|dos|1.0000000");
            AceptarTitulo(d);  // nothing chosen yet: said so, and the dialog stays
            d.SelectCell(IDC_LC_LISTA, 2, 0);
            d.SaveScreen("listado_elegir_base");
            AceptarTitulo(d);
        });
        EXPECT_EQ(dialogo.DoModal(), IDOK);
        EXPECT_STREQ(dialogo.BaseElegida.nombre, "B3");
        EXPECT_EQ(dialogo.HayEleccion, 1);
        EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(2, 7, 2)});
    }
    // A double click writes the bases and closes at once.
    ostrel::platform::ReplaceFileContents(Ruta("obra.bse"), "B9 1 2 3 1.0 nueve\n");
    CListadoCompletoDlg dialogo;
    dialogo.FijarFichero(LISTADO_ELEGIR_BASE, Ruta("obra.bse").c_str());
    dialogo.ActivarModoSeleccion();
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) { d.DoubleClick(IDC_LC_LISTA, 0); });
    EXPECT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_STREQ(dialogo.BaseElegida.nombre, "B9");
    EXPECT_EQ(Contenido("obra.bse"), "B9 1 2 3 1.0 nueve\n");  // rewritten, its record unchanged
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(2, 7, 2)});
}

TEST_F(ListadoCompleto, SetUpsOnBasesButtonTakesAllAndOkTakesTheChosenOne)
{
    const std::string libreta = Fichero("obra.lea", LIBRETA_LISTADO_COMPLETO);
    struct Caso {
        const char* etiqueta;
        bool boton;
        Filas bases;
    };
    const Caso casos[] = {{"button 1613", true, {"B1", "B3"}}, {"OK", false, {"B3"}}};
    for (const Caso& c : casos) {
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(LISTADO_ESTACIONES_CON_BASE, libreta.c_str());
        dialogo.ActivarModoSeleccion();
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_LC_LISTA).size(), 2u);
            EXPECT_EQ(d.Text(IDC_LC_EDITAR), ostrel::platform::Cp1252ToUtf8(LeeMensaje(3, 9, 77)));
            EXPECT_FALSE(d.Visible(IDC_LC_BORRAR));
            d.SelectCell(IDC_LC_LISTA, 1, 0);
            if (c.boton) {
                d.SaveScreen("listado_estaciones_con_base");
                d.Click(IDC_LC_EDITAR);
            } else {
                AceptarTitulo(d);
            }
        });
        EXPECT_EQ(dialogo.DoModal(), IDOK) << c.etiqueta;
        Filas nombres;
        for (int i = 0; i < dialogo.BasesElegidas.NumElementos(); ++i)
            nombres.push_back(dialogo.BasesElegidas[i].nombre);
        EXPECT_EQ(nombres, c.bases) << c.etiqueta;
    }
    EXPECT_EQ(Contenido("obra.lea"), LIBRETA_LISTADO_COMPLETO);
}

TEST_F(ListadoCompleto, SetUpChosenByOkOrCancelledWithoutARow)
{
    const std::string libreta = Fichero("obra.lea", LIBRETA_LISTADO_COMPLETO);
    for (bool elegir : {true, false}) {
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(LISTADO_ESTACIONES, libreta.c_str());
        dialogo.ActivarModoSeleccion();
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_LC_LISTA)[0], "B1|1.500|1-2|0.0000") << "the correction as every angle";
            if (elegir)
                d.SelectCell(IDC_LC_LISTA, 0, 0);
            AceptarTitulo(d);
        });
        EXPECT_EQ(dialogo.DoModal(), elegir ? IDOK : IDCANCEL);
        EXPECT_STREQ(dialogo.NombreEstacionElegida, elegir ? "B1" : "");
    }
}

// Deleting the first reading of a pair leaves its partner in the file; the
// next row then edited reaches its own line, and only that line changes.
TEST_F(ListadoCompleto, ReadingsDeletedThenTheNextRowEdited)
{
    const std::string libreta = Fichero("obra.lea", LIBRETA_LISTADO_COMPLETO);
    CListadoCompletoDlg dialogo;
    dialogo.FijarFichero(LISTADO_LECTURAS, libreta.c_str());
    dialogo.ActivarBotonesExtra();
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LC_LISTA), (Filas{"B1|B2+|100.0000|100.0000|50.000|1.500|x",
                                                "B1|B3|150.0000|99.0000|40.000|1.500|y",
                                                "B3|B1|350.0000|101.0000|40.000|1.500|z"}));
        EXPECT_TRUE(d.Visible(IDC_LC_BORRAR_LECTURA));
        EXPECT_FALSE(d.Visible(IDC_LC_INSERTAR));
        d.SaveScreen("listado_lecturas");
        d.SelectCell(IDC_LC_LISTA, 0, 0);
        d.Click(IDC_LC_BORRAR_LECTURA);
        EXPECT_EQ(d.Items(IDC_LC_LISTA).size(), 2u);
        d.SelectCell(IDC_LC_LISTA, 0, 0);
        d.Click(IDC_LC_EDITAR_LECTURA);
        // Read again after the edit, the partner is a reading of its own now.
        EXPECT_EQ(d.Items(IDC_LC_LISTA), (Filas{"B1|B2|300.0000|300.0000|50.000|1.500|x",
                                                "B1|B3|150.0000|99.0000|41.250|1.500|y",
                                                "B3|B1|350.0000|101.0000|40.000|1.500|z"}));
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_EEL_HZ_INVERSA));  // B3 was read in one face only
        d.SetText(IDC_EEL_DIST_DIRECTA, "41.25");
        AceptarTitulo(d);
    });
    ASSERT_EQ(dialogo.DoModal(), IDOK);
    auto antes = Lineas(LIBRETA_LISTADO_COMPLETO);
    antes.erase(antes.begin() + 1);  // the direct face of B2
    antes[2] = "E B3 150.0000 99.0000 41.250 1.500 y";
    EXPECT_EQ(Lineas(Contenido("obra.lea")), antes);
}

TEST_F(ListadoCompleto, FacePairEditedInBothFacesAndWrittenAtItsPlaces)
{
    const std::string libreta = Fichero("obra.lea", LIBRETA_LISTADO_COMPLETO);
    CListadoCompletoDlg dialogo;
    dialogo.FijarFichero(LISTADO_LECTURAS, libreta.c_str());
    dialogo.ActivarBotonesExtra();
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        d.DoubleClick(IDC_LC_LISTA, 0);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EEL_HZ_INVERSA), "300.0000");
        d.SetText(IDC_EEL_HZ_DIRECTA, "100.0010");
        d.SetText(IDC_EEL_HZ_INVERSA, "300.0020");
        AceptarTitulo(d);
    });
    ASSERT_EQ(dialogo.DoModal(), IDOK);
    auto esperado = Lineas(LIBRETA_LISTADO_COMPLETO);
    esperado[1] = "E B2 100.0010 100.0000 50.000 1.500 x";
    esperado[2] = "E B2 300.0020 300.0000 50.000 1.500 x";
    EXPECT_EQ(Lineas(Contenido("obra.lea")), esperado);
}

TEST_F(ListadoCompleto, PointReadingsOfOneStationStayFilteredAfterAnEdit)
{
    const std::string libreta = Fichero("obra.lea", LIBRETA_LISTADO_COMPLETO);
    CListadoCompletoDlg dialogo;
    dialogo.FijarFicheroEstacion(LISTADO_PUNTOS_LEVANTAMIENTO, libreta.c_str(), "B1");
    dialogo.ActivarBotonesExtra();
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LC_LISTA).size(), 2u);
        d.SelectCell(IDC_LC_LISTA, 1, 0);
        d.Click(IDC_LC_EDITAR_LECTURA);
        EXPECT_EQ(d.Items(IDC_LC_LISTA), (Filas{"B1|1|120.0000|99.0000|20.000|1.500|BORDE",
                                                "B1|2|130.0000|98.0000|25.000|1.500|MURO"}));
        d.SelectCell(IDC_LC_LISTA, 0, 0);
        d.Click(IDC_LC_BORRAR_LECTURA);
        EXPECT_EQ(d.Items(IDC_LC_LISTA).size(), 1u);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDITAR_PUN_LEV, [](DialogDriver& d) {
        d.SetText(IDC_EPL_CODIGO, "MURO");
        AceptarTitulo(d);
    });
    ASSERT_EQ(dialogo.DoModal(), IDOK);
    auto esperado = Lineas(LIBRETA_LISTADO_COMPLETO);
    esperado[5] = "P 2 130.0000 98.0000 25.000 1.500 MURO";
    esperado.erase(esperado.begin() + 4);
    EXPECT_EQ(Lineas(Contenido("obra.lea")), esperado);
}

TEST_F(ListadoCompleto, PointsEditedInsertedDeletedAndWrittenOnOk)
{
    Fichero("obra.pun", "1 10.000 20.000 30.000 BORDE\tm1\n2 11.000 21.000 31.000 ARBOL\n3 12.000 22.000 32.000 X\n");
    CListadoCompletoDlg dialogo;
    dialogo.FijarFichero(LISTADO_PUNTOS, Ruta("obra.pun").c_str());
    cuadros.answers = {IDYES};
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LC_LISTA)[0], "1|10.000|20.000|30.000|BORDE|");
        d.DoubleClick(IDC_LC_LISTA, 0);
        d.SelectCell(IDC_LC_LISTA, 1, 0);
        d.Click(IDC_LC_BORRAR);
        // The row keeps its place: it now shows the point that moved up.
        EXPECT_EQ(d.Items(IDC_LC_LISTA).size(), 2u);
        d.Click(IDC_LC_EDITAR);
        d.Click(IDC_LC_INSERTAR);
        d.SaveScreen("listado_puntos");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, [](DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_ELP_FACTOR));
        d.SetText(IDC_ELP_Z, "35.5");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ELP_NOMBRE), "3");
        d.SetText(IDC_ELP_CODIGO, "Y");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, [](DialogDriver& d) {
        d.SetText(IDC_ELP_NOMBRE, "P 9");
        d.SetText(IDC_ELP_X, "1");
        d.SetText(IDC_ELP_Y, "2");
        d.SetText(IDC_ELP_Z, "3");
        AceptarTitulo(d);
    });
    ASSERT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(0, 6, 23)});
    EXPECT_EQ(Lineas(Contenido("obra.pun")), (Filas{"1 10.000 20.000 35.500 BORDE\tm1", "3 12.000 22.000 32.000 Y ",
                                                   "P_9 1.000 2.000 3.000  "}));
}

// A file the disk refuses is told once, in the writer's words naming it;
// the listing stays open with its edit and the file as it was.
TEST_F(ListadoCompleto, AFailedWriteIsReportedOnceAndTheEditsKept)
{
    const struct {
        const char* fichero;
        const char* contenido;
        int tipo;
        int editor;
        DialogScript editar;
        Filas editadas;
    } casos[] = {
        {"obra.pun", "1 10.000 20.000 30.000 BORDE\n", LISTADO_PUNTOS, IDD_EDICION_LISTADO_PUNTO,
         [](DialogDriver& d) {
             d.SetText(IDC_ELP_Z, "35.5");
             AceptarTitulo(d);
         },
         Filas{"1|10.000|20.000|35.500|BORDE|"}},
        {"obra.lea", LIBRETA_LISTADO_COMPLETO, LISTADO_LECTURAS, IDD_EDITAR_EST_LEV,
         [](DialogDriver& d) {
             d.SetText(IDC_EEL_DIST_DIRECTA, "51.25");
             AceptarTitulo(d);
         },
         Filas{"B1|B2+|100.0000|100.0000|51.250|1.500|x", "B1|B3|150.0000|99.0000|40.000|1.500|y",
               "B3|B1|350.0000|101.0000|40.000|1.500|z"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        cuadros.shown.clear();
        const std::string ruta = Fichero(c.fichero, c.contenido);
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(c.tipo, ruta.c_str());
        if (c.tipo == LISTADO_LECTURAS)
            dialogo.ActivarBotonesExtra();
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            d.DoubleClick(IDC_LC_LISTA, 0);
            AceptarTitulo(d);
            // Still open, with its edit.
            EXPECT_EQ(d.Items(IDC_LC_LISTA), c.editadas);
            d.End(IDCANCEL);
        });
        dialogos.Expect(c.editor, c.editar);
        {
            const ostrel::testing::RenombradoRehusado disco(c.fichero, 1);
            EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
        }
        EXPECT_EQ(cuadros.Texts(), Filas{FormatearMensaje(2, 8, 110, ruta)});
        EXPECT_EQ(Contenido(c.fichero), c.contenido);
    }
}

// Another program appends a point while the listing is open. OK then writes
// nothing: the user reads the file again (his edit is lost, the new point
// is listed) or leaves it as it is; the listing stays open either way.
TEST_F(ListadoCompleto, AFileChangedFromOutsideIsReadAgainOrLeftAsItIs)
{
    const std::string antes = "1 10.000 20.000 30.000 BORDE\n";
    const std::string deFuera = "9 1.000 2.000 3.000 FUERA\n";
    for (const bool releer : {true, false}) {
        SCOPED_TRACE(releer ? "read again" : "not saved");
        Fichero("obra.pun", antes.c_str());
        cuadros.shown.clear();
        cuadros.answers = {releer ? IDYES : IDNO};
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(LISTADO_PUNTOS, Ruta("obra.pun").c_str());
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            d.DoubleClick(IDC_LC_LISTA, 0);
            ostrel::platform::AppendFileContents(Ruta("obra.pun"), deFuera);
            AceptarTitulo(d);
            const Filas filas = d.Items(IDC_LC_LISTA);
            ASSERT_EQ(filas.size(), releer ? 2u : 1u);
            EXPECT_EQ(filas[0], releer ? "1|10.000|20.000|30.000|BORDE|" : "1|10.000|20.000|35.500|BORDE|");
            if (releer) {
                EXPECT_EQ(filas[1], "9|1.000|2.000|3.000|FUERA|");
            }
            d.End(IDCANCEL);
        });
        dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, [](DialogDriver& d) {
            d.SetText(IDC_ELP_Z, "35.5");
            AceptarTitulo(d);
        });
        EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
        EXPECT_EQ(cuadros.Texts(), Filas{FormatearMensaje(2, 8, 207, Ruta("obra.pun"))});
        EXPECT_EQ(Contenido("obra.pun"), antes + deFuera);
    }
}

TEST_F(ListadoCompleto, BaseScaleFactorEditedAndChecked)
{
    CListadoCompletoDlg dialogo;
    dialogo.FijarFichero(LISTADO_BASES, Ruta("obra.bse").c_str());
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        d.DoubleClick(IDC_LC_LISTA, 0);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ELP_FACTOR), "1.0000000");
        EXPECT_EQ(d.Text(IDC_ELP_CODIGO), "uno");
        d.SetText(IDC_ELP_FACTOR, "1.1000001");
        AceptarTitulo(d);
        d.SetText(IDC_ELP_FACTOR, "1.1");
        d.SaveScreen("editar_base");
        AceptarTitulo(d);
    });
    ASSERT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(0, 3, 35)});
    EXPECT_EQ(Lineas(Contenido("obra.bse"))[0], "B1 100.000 200.000 10.000 1.10000000 uno");
}

TEST_F(ListadoCompleto, ComputedPointsMergedIntoTheProjectPointsFile)
{
    Vector<Pun_t> calculados;
    Pun_t p{};
    std::strcpy(p.nombre, "2");
    p.x = 5;
    p.y = 6;
    p.z = 7;
    calculados.Anadir(p);
    std::strcpy(p.nombre, "8");
    calculados.Anadir(p);
    // Without a points file the button does nothing and the dialog stays.
    for (bool hayFichero : {false, true}) {
        if (hayFichero)
            Fichero("obra.pun", "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n");
        CListadoCompletoDlg dialogo;
        dialogo.FijarPuntos(LISTADO_PUNTOS_CALCULADOS, calculados);
        dialogo.ActivarModoConsulta();
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_LC_LISTA), (Filas{"2|5.000|6.000|7.000", "8|5.000|6.000|7.000"}));
            EXPECT_EQ(d.Text(IDC_LC_EDITAR), ostrel::platform::Cp1252ToUtf8(LeeMensaje(3, 9, 78)));
            d.Click(IDC_LC_EDITAR);
            if (!hayFichero)
                d.End(IDCANCEL);
        });
        EXPECT_EQ(dialogo.DoModal(), hayFichero ? IDOK : IDCANCEL);
    }
    EXPECT_EQ(cuadros.Texts(), Filas{"2 " + std::string(LeeMensaje(2, 8, 65))});
    const std::string puntos = Contenido("obra.pun");
    EXPECT_NE(puntos.find("2 5.000 6.000 7.000"), std::string::npos);
    EXPECT_NE(puntos.find("8 5.000 6.000 7.000"), std::string::npos);
    EXPECT_EQ(puntos.find("2 2.000"), std::string::npos);
}

// Every kind on the demo project's files, as a surveyor sees them at the
// desktop's scale: coordinates of seven digits before the point, the
// field book's names and angles, and the title each kind gives itself; the
// screen check fails on any value or title cut.
TEST_F(ListadoCompleto, EveryKindShowsItsValuesAndTitleWhole)
{
    const std::string demo = ostrel::testing::SourceFolder() + "/resources/demo/";
    Vector<Pun_t> calculados;
    LeerFicheroPuntos(calculados, (demo + "demo.pun").c_str());
    AsignarRutaProyecto((demo + "demo.bse").c_str(), 0);
    const struct {
        int tipo;
        const char* fichero;
        const char* pantalla;
    } casos[] = {
        {LISTADO_PUNTOS, "demo.pun", "listado_completo_puntos"},
        {LISTADO_BASES, "demo.bse", "listado_completo_bases"},
        {LISTADO_ESTACIONES, "demo.lea", "listado_completo_estacionamientos"},
        {LISTADO_PUNTOS_LEVANTAMIENTO, "demo.lea", "listado_completo_lecturas_puntos"},
        {LISTADO_LECTURAS, "demo.lea", "listado_completo_lecturas"},
        {LISTADO_ESTACIONES_CON_BASE, "demo.lea", "listado_completo_estaciones_con_base"},
        {LISTADO_PUNTOS_CALCULADOS, nullptr, "listado_completo_puntos_calculados"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        CListadoCompletoDlg dialogo;
        if (caso.fichero)
            dialogo.FijarFichero(caso.tipo, (demo + caso.fichero).c_str());
        else
            dialogo.FijarPuntos(caso.tipo, calculados);
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            EXPECT_FALSE(d.Items(IDC_LC_LISTA).empty());
            d.SaveScreen(caso.pantalla, 2);
            CancelarTitulo(d);
        });
        dialogo.DoModal();
    }
}

} // namespace
