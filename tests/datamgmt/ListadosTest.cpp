// The grid listings against the recording grid plug-in: each listing's call
// sequence, exactly; the callbacks on the records; and what is written when
// the grid closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/dialogs/CDatoDlg.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoResultados.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using Llamadas = std::vector<std::string>;
using ostrel::testing::DialogDriver;

namespace {

// The sequence tests build the expected list from fragments and compare it whole, so an extra,
// missing or reordered grid call fails. Reading tabvix.Llamadas() also empties the record, so a
// second listing in the same test is compared from its own "cargado" on.
struct Listados : ostrel::testing::EntornoListados {
    // What every shown listing sends between its label and its own settings.
    Llamadas Teclado()
    {
        // The first value is read from the configuration, so the expected list follows that file;
        // the second call sends 0 whatever the setting.
        Configuracion_t c;
        CargarConfiguracion(&c);
        return {"SetEstadoTeclado(" + std::to_string(c.MostrarTeclado) + ")", "SetEstadoTeclado(0)"};
    }
    static Llamadas Unir(std::initializer_list<Llamadas> partes)
    {
        Llamadas todas;
        for (const Llamadas& p : partes)
            todas.insert(todas.end(), p.begin(), p.end());
        return todas;
    }
};

TEST_F(Listados, PointsShowSequence)
{
    // The grid gets 1.5 as 1.500 and -3 as -3.000, while mk, after the tab, appears in no cell.
    // Two records make NumDeFilas(3), because row 0 holds the titles.
    const std::string ruta = Fichero("obra.pun", "P1 10.000 20.000 30.000 BORDE I\n7 1.5 2.25 -3 ARBOL\tmk\n");
    CListadoPuntos listado(ruta.c_str());
    listado.Mostrar(0);
    // "descargado" ends the list although listado is still alive: after a completed showing the
    // plug-in is released inside Mostrar, not by the destructor.
    EXPECT_EQ(tabvix.Llamadas(),
              Unir({{"cargado", "Iniciar", "NuevaOpcionMenuTitulo(Borrar selección)", "SetEtiqueta(PUNTOS_ET)",
                     "MostrarUltimos(0)"},
                    Teclado(),
                    {"RellenarCombos(4,ARBOL;BORDE;,2)", "CampoBusqueda(0)",
                     "Campos(Nombre;0;0;0;1;0;1;0;x;0;1;3;1;0;1;1;y;0;1;3;1;0;1;1;z;0;1;3;1;0;1;1;Código;1;0;0;1;1;1;1;)",
                     "HabilitarMenuCoordenadasRep(1)", "HabilitarMenuElementosRep(1)", "NumDeFilas(3)",
                     "NombreFichero(obra.pun)", "RellenarGrid(1,0,P1,)", "RellenarGrid(1,1,10.000,)",
                     "RellenarGrid(1,2,20.000,)", "RellenarGrid(1,3,30.000,)", "RellenarGrid(1,4,BORDE I,)",
                     "RellenarGrid(2,0,7,)", "RellenarGrid(2,1,1.500,)", "RellenarGrid(2,2,2.250,)",
                     "RellenarGrid(2,3,-3.000,)", "RellenarGrid(2,4,ARBOL,)", "MostrarGrid(0)", "descargado"}}));
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(Listados, BasesShowSequenceOffersTheExtraButtonOnlyForBrowsing)
{
    // The file has the scale factor before the code, but the grid takes the code in column 4 and
    // the factor in column 5.
    const std::string ruta = Fichero("obra.bse", "B1 100.000 200.000 50.000 1.00000000 vertice\n");
    for (int mostrar : {0, 1}) {
        CListadoBases listado(ruta.c_str());
        listado.Mostrar(mostrar);
        // In mode 1 this part is empty and Unir adds nothing for it, so both modes share one
        // expected sequence.
        const Llamadas boton = mostrar == 0 ? Llamadas{"ActivarBoton(5,k)"} : Llamadas{};
        EXPECT_EQ(tabvix.Llamadas(),
                  Unir({{"cargado", "Iniciar", "SetEtiqueta(BASES_ET)"},
                        boton,
                        Teclado(),
                        {"CampoBusqueda(0)", "HabilitarMenuCoordenadasRep(1)", "HabilitarMenuElementosRep(1)",
                         "Campos(Nombre;0;0;0;1;0;1;0;x;0;1;3;1;0;1;1;y;0;1;3;1;0;1;1;z;0;1;3;1;0;1;1;"
                         "Código;0;0;0;1;1;1;1;Factor escala;0;1;7;1;1;1;1;)",
                         "NumDeFilas(2)", "NombreFichero(obra.bse)", "RellenarGrid(1,0,B1,)",
                         "RellenarGrid(1,1,100.000,)", "RellenarGrid(1,2,200.000,)", "RellenarGrid(1,3,50.000,)",
                         "RellenarGrid(1,4,vertice,)", "RellenarGrid(1,5,1.0000000,)",
                         "MostrarGrid(" + std::to_string(mostrar) + ")", "descargado"}}))
            << mostrar;
    }
}

TEST_F(Listados, ProfileAndResultsShowSequences)
{
    const std::string perfil = Fichero("eje.lon", "10.000 100.500 rasante\n");
    {
        CListadoLongitudinal listado(perfil.c_str());
        listado.Mostrar(0);
    }
    EXPECT_EQ(tabvix.Llamadas(),
              Unir({{"cargado", "Iniciar", "SetEtiqueta(LONGITUDINAL_ET)"},
                    Teclado(),
                    {"CampoBusqueda(0)", "Campos(PK;0;1;3;1;0;1;1;Cota;0;1;3;1;0;1;1;Código;0;0;0;1;1;1;1;)",
                     "NumDeFilas(2)", "NombreFichero(eje.lon)", "RellenarGrid(1,0,10.000,)",
                     "RellenarGrid(1,1,100.500,)", "RellenarGrid(1,2,rasante,)", "MostrarGrid(0)", "descargado"}}));

    // The combo gets its codes although this file has none, so they do not come from the records.
    // It goes to column 5, where Código stands here, against column 4 for points.
    const std::string resultados = Fichero("obra.res", "");
    {
        CListadoResultados listado(resultados.c_str());
        listado.Mostrar(1);
    }
    EXPECT_EQ(tabvix.Llamadas(),
              Unir({{"cargado", "Iniciar", "SetEtiqueta(RESULTADOS_ET)"},
                    Teclado(),
                    {"RellenarCombos(5,ARBOL;BORDE;,2)", "DeshabilitarBInsertar(1)", "DeshabilitarBEliminar(1)",
                     "DeshabilitarBDeshacer(1)", "DeshabilitarBBuscar(1)",
                     "Campos(Hora y fecha;0;0;0;0;0;1;1;Info;0;0;0;0;0;1;1;x;0;1;3;0;0;1;1;y;0;1;3;0;0;1;1;"
                     "z;0;1;3;0;0;1;1;Código;1;0;0;0;0;1;1;dX;0;1;3;0;0;1;1;dY;0;1;3;0;0;1;1;dZ;0;1;3;0;0;1;1;)",
                     "NumDeFilas(1)", "NombreFichero(obra.res)", "MostrarGrid(1)", "descargado"}}));
}

TEST_F(Listados, AnEmptyFileShowsTheTitleRowOnly)
{
    const std::string ruta = Fichero("obra.pun", "");
    CListadoPuntos listado(ruta.c_str());
    // Script steps run in order while the grid is shown: T asks whether there are records, A adds
    // a row.
    tabvix.Guion("T;A;T");
    listado.Mostrar(1);
    const Llamadas llamadas = tabvix.Llamadas();
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "NumDeFilas(1)"), llamadas.end());
    for (const std::string& l : llamadas)
        EXPECT_EQ(l.rfind("RellenarGrid", 0), std::string::npos) << l;
    const auto mostrar = std::find(llamadas.begin(), llamadas.end(), "MostrarGrid(1)");
    ASSERT_NE(mostrar, llamadas.end());
    EXPECT_EQ(*(mostrar + 1), "TieneRegistros=0");
    // The new row shows what its point holds, then the grid asks again.
    EXPECT_EQ(*(mostrar + 2), "ActualizarCelda(1,0,,)");
    EXPECT_EQ(*(mostrar + 3), "ActualizarCelda(1,1,0.000,)");
    // The new point fills columns 0 to 4 at offsets 2 to 6, so the answer to the second T stands
    // at offset 7 and counts the added row.
    EXPECT_EQ(*(mostrar + 7), "TieneRegistros=1");
    // Adding a row does not make it the current one; with no F step in the script the value is
    // still -1.
    EXPECT_EQ(listado.FilaActual, -1);
}

TEST_F(Listados, PointEditsAreWrittenAfterTheGridCloses)
{
    const std::string ruta = Fichero("obra.pun", "P1 1.000 2.000 3.000 BORDE\tmk\nP2 4.000 5.000 6.000 ARBOL\n");
    CListadoPuntos listado(ruta.c_str());
    // M|row|column|text edits a cell, with records counted from 0. Row 2 is the one A has just
    // appended; B|1 then deletes P2, so P9 moves from 2 to 1 and F|1 makes it the current row.
    tabvix.Guion("m;M|0|3|12.5;A;M|2|0|P9;M|2|4|POZO;B|1;F|1");
    listado.Mostrar(0);
    EXPECT_EQ(listado.FilaActual, 1);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    // The text after the tab is not shown in the grid, yet it has to survive an edit of its point.
    // P9 was given no coordinates and is written with zeros.
    EXPECT_EQ(Contenido("obra.pun"), "P1 1.000 2.000 12.500 BORDE\tmk\nP9 0.000 0.000 0.000 POZO \n");
}

TEST_F(Listados, AnUnchangedListingLeavesItsFileByteForByte)
{
    // Neither the order nor the decimals are those of a saved listing, so a rewrite would show in
    // the comparison.
    const std::string original = "B2 1.0 2.0 3.0 1.0 b\nb1 4.1234 5.0 6.0 1.0 a\n";
    const std::string ruta = Fichero("obra.bse", original);
    {
        // The grid sets the modified flag but changes nothing.
        CListadoBases listado(ruta.c_str());
        tabvix.Guion("m;M|0|0|B2");
        listado.Mostrar(0);
        // Having nothing to save counts as success, and the modified flag alone does not alter the
        // file.
        EXPECT_EQ(listado.GuardarFichero(), 1);
    }
    EXPECT_EQ(Contenido("obra.bse"), original);
    {
        CListadoBases listado(ruta.c_str());
        tabvix.Guion("m;M|0|3|3.5");
        listado.Mostrar(0);
        EXPECT_EQ(listado.GuardarFichero(), 1);
    }
    // A change writes the bases sorted by name without regard to case.
    const std::string escrito = Contenido("obra.bse");
    // Plain byte order would put B2 first, since 'B' is 66 and 'b' is 98, and so does the original
    // file; only a sort without case brings b1 to the front.
    EXPECT_EQ(escrito.substr(0, 3), "b1 ");
    EXPECT_NE(escrito.find("\nB2 1.000 2.000 3.500"), std::string::npos) << escrito;
}

TEST_F(Listados, AWriteFailureIsReported)
{
    const std::string ruta = Fichero("eje.lon", "20.000 100.000\n10.000 90.000\n");
    CListadoLongitudinal listado(ruta.c_str());
    tabvix.Guion("m;M|0|1|101");
    listado.Mostrar(0);
    // The disk takes no temporary file beside it.
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::string(paso) != "create"; });
    // The hook refuses just the step named "create" and lets the others pass, so saving stops
    // before the original is replaced.
    EXPECT_EQ(listado.GuardarFichero(), 0);
    ostrel::platform::SetFileFaultHook(nullptr);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], "No se ha podido guardar el fichero " + ruta + ". El fichero no ha cambiado.");
    EXPECT_EQ(Contenido("eje.lon"), "20.000 100.000\n10.000 90.000\n");
}

TEST_F(Listados, ProfilesAreWrittenByChainageThenElevation)
{
    const std::string ruta = Fichero("eje.lon", "20.000 100.000\n10.000 90.000\n");
    CListadoLongitudinal listado(ruta.c_str());
    // 10/80 and 10/85 are appended after 10/90, so keeping the order of entry would write 90
    // first; the tie at chainage 10 has to be settled by elevation. The flag m can come last
    // because saving takes place after the grid has closed.
    tabvix.Guion("A;M|2|0|10;M|2|1|80;A;M|3|0|10;M|3|1|85;m");
    listado.Mostrar(0);
    ASSERT_EQ(listado.GuardarFichero(), 1);
    const std::string escrito = Contenido("eje.lon");
    EXPECT_LT(escrito.find("10.000 80.000"), escrito.find("10.000 85.000"));
    EXPECT_LT(escrito.find("10.000 85.000"), escrito.find("10.000 90.000"));
    EXPECT_LT(escrito.find("10.000 90.000"), escrito.find("20.000 100.000"));
}

TEST_F(Listados, ResultsAreNeverWritten)
{
    const std::string original = "12:00:00 1/ 1/2024\t1.0\t2.0\t3.0\tBORDE\tP 7\t1.0\t2.0\t3.0\t0.0\t0.0\t0.0\n";
    const std::string ruta = Fichero("obra.res", original);
    CListadoResultados listado(ruta.c_str());
    // The script deletes the only record, adds another and edits its code, all with the modified
    // flag set; saving must still return 1 and leave the file alone.
    tabvix.Guion("m;B|0;A;M|0|5|otro");
    listado.Mostrar(1);
    EXPECT_EQ(listado.GuardarFichero(), 1);
    EXPECT_EQ(Contenido("obra.res"), original);
}

TEST_F(Listados, WithoutTheConfigurationNoGridIsShown)
{
    const std::string ruta = Fichero("obra.pun", "P1 1 2 3 A\n");
    // The name is joined without a separator, so carpeta has to end with one. The points file does
    // exist, so the configuration alone stops the listing.
    std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sno_existe.ini", carpeta.c_str());
    {
        CListadoPuntos listado(ruta.c_str());
        listado.Mostrar(0);
        EXPECT_EQ(tabvix.Llamadas(), (Llamadas{"cargado", "Iniciar", "NuevaOpcionMenuTitulo(Borrar selección)",
                                               "SetEtiqueta(PUNTOS_ET)", "MostrarUltimos(0)"}));
    }
    // Here the release comes from the destructor, because Mostrar gave up before the step that
    // otherwise does it.
    EXPECT_EQ(tabvix.Llamadas(), (Llamadas{"descargado"}));
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(2, 8, 97)}));
}

TEST_F(Listados, BaseScaleFactorFromAUtmZone)
{
    // Easting 500000 is the central meridian of a UTM zone, where the scale factor is 0.9996 by
    // definition, so the expected value needs no calculation.
    const std::string ruta = Fichero("obra.bse", "B1 500000.000 4400000.000 0.000 1.00000000 a\n");
    ostrel::testing::ScriptedDialogs dialogos;
    auto zona = [&](const char* texto) {
        // The handler runs later, when Mostrar opens the dialog, so texto is captured by value; a
        // reference to the parameter would dangle by then.
        dialogos.Expect(IDD_DATO, [texto](DialogDriver& d) {
            if (texto == nullptr) {
                ostrel::testing::CancelarTitulo(d);
                return;
            }
            d.SetText(IDC_DATO_VALOR, texto);
            ostrel::testing::AceptarTitulo(d);
        });
    };
    // Cancelled, then zone 30: asked twice, the flag 1 ignored, the zone kept.
    zona(nullptr);
    zona("30");
    {
        CListadoBases listado(ruta.c_str());
        // The first E meets the cancelled dialog, the third gets zone 30 and the fourth reuses it.
        // Only these last two compute a factor, hence the two cell updates expected below.
        tabvix.Guion("E|0|0;E|0|1;E|0|0;E|0|0");
        listado.Mostrar(0);
        EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_DATO, IDD_DATO}));
        EXPECT_NEAR(listado.Registros[0].factorEscala, 0.9996, 1e-7);
    }
    Llamadas celdas;
    for (const std::string& l : tabvix.Llamadas())
        if (l.rfind("ActualizarCelda", 0) == 0)
            celdas.push_back(l);
    EXPECT_EQ(celdas, (Llamadas{"ActualizarCelda(1,5,0.999600000,)", "ActualizarCelda(1,5,0.999600000,)"}));
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 3, 47)}));

    // Zone 61 in a new opening: refused now and at every later use, unasked.
    zona("61");
    {
        CListadoBases listado(ruta.c_str());
        tabvix.Guion("E|0|0;E|0|0");
        listado.Mostrar(0);
    }
    // Both counts go on from the first part: 2 + 1 dialogs, and 1 + 2 messages, one for each E
    // with the refused zone.
    EXPECT_EQ(dialogos.Opened().size(), 3u);
    EXPECT_EQ(cuadros.Texts().size(), 3u);
}

TEST_F(Listados, DeletingASelectionKeepsEachPointsSecondText)
{
    // Point 3 has a further F after its code and must still be selected by BORDE. The second texts
    // differ and point 4 has none, so a text shifted by the deletion would show.
    const std::string ruta = Fichero("obra.pun", "1 1 1 1 BORDE\tuno\n2 2 2 2 ARBOL\tdos\n3 3 3 3 BORDE F\ttres\n"
                                                 "4 4 4 4 ARBOL\n5 5 5 5 ARBOL\tcinco\n");
    ostrel::testing::ScriptedDialogs dialogos;
    dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& d) {
        d.Select(IDC_SP_CODIGOS, "BORDE");
        d.Click(IDC_SP_SELEC_CODIGO);
        EXPECT_EQ(d.Text(IDC_SP_CONTADOR), "2 puntos seleccionados");
        d.SaveScreen("datamgmt_seleccionar_puntos");
        ostrel::testing::AceptarTitulo(d);
    });
    // The answer is queued before Mostrar, because the question comes up while the script runs.
    cuadros.answers.push_back(IDYES);
    CListadoPuntos listado(ruta.c_str());
    tabvix.Guion("m;M|1|3|2.5;X");
    listado.Mostrar(0);
    const Llamadas llamadas = tabvix.Llamadas();
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "EliminarFila(1,3,)"), llamadas.end());
    ASSERT_EQ(listado.GuardarFichero(), 1);
    // Point 2 was edited and comes out with three decimals; points 4 and 5 keep their lines as
    // they were read.
    EXPECT_EQ(Contenido("obra.pun"), "2 2.000 2.000 2.500 ARBOL\tdos\n4 4 4 4 ARBOL\n5 5 5 5 ARBOL\tcinco\n");
}

} // namespace

// A numeric cell reads as "%0.*lf" writes the number, ties and signs included.
TEST(TextoNumeroListado, WritesAsThePrintfFormat)
{
    // At three decimals 0.0005 is rounded by its stored binary value, and -1e-7 must keep its sign
    // as -0.000.
    const double valores[] = {0.0, -0.0, 0.0005, 0.0015, 2.675, -2.675, 1e-7, -1e-7, 123456789.98765,
                              1.0 / 3.0, 99999999.9995, -99999999.0, 1e300, 5e-324};
    for (double v : valores)
        for (int decimales : {0, 1, 3, 6, 8, 70}) {
            // The longest text is 1e300 with 70 decimals: 301 digits, the point and 70 more make
            // 372 characters, which fit with the terminator.
            char esperado[600];
            std::snprintf(esperado, sizeof esperado, "%0.*lf", decimales, v);
            EXPECT_EQ(TextoNumero(v, decimales), esperado) << v << " with " << decimales;
        }
}
