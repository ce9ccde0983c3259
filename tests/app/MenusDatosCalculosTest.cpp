// The data files and calculations pop-ups: the entries that open listings,
// tools and calculation dialogs, and the two conversions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Unidades.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "cad/CCadDlg.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "calc/dialogs/CCalculosDisDlg.h"
#include "calc/dialogs/CCirculoCirculoDlg.h"
#include "calc/dialogs/CGirarPuntosDlg.h"
#include "calc/dialogs/COpPunMallaDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "calc/dialogs/CRectaCirculoDlg.h"
#include "calc/dialogs/CTrasladarPuntosDlg.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CReplanteoInterEntDatos.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/modules/RegistroTabvix.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One line of a stake-out results file.
std::string Resultado(const char* medido, const char* descripcion, const char* notas)
{
    // The fields are separated by tabs, and `medido` brings its own, so its three coordinates fill
    // three columns. The six closing numbers are the same in each line: a second position and its
    // differences from 100.000, 200.000 and 10.000, for example 100.010 - 100.000 = 0.010.
    return std::string("09:05:07  5/ 3/2011\t") + medido + "\t" + descripcion + "\t" + notas +
           "\t100.010\t199.990\t10.050\t0.010\t-0.010\t0.050\t\n";
}

// Runs entries of the main pop-ups with dialogs, message boxes, file dialogs and the grid control
// all scripted. A test queues its answers before calling Elegir and then reads the records, which
// build up over the whole test.
class MenusDatosCalculosTest : public EntornoPrograma {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the angle unit chosen next is the one in force when
        // the test starts.
        EntornoPrograma::SetUp();
        UnidadAngulos = 1;  // angles typed in gon, whatever an earlier test chose
    }

    // Chooses `entrada` of a pop-up of the main window and lets its action run.
    void Elegir(FuncionBoton constructor, const std::string& entrada)
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel - inicio");
        // The handler runs inside the main window's modal loop, because the pop-up needs an open
        // window to post its command to.
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            dialogos.ChooseMenu(entrada);
            constructor(static_cast<CDialogoBRENZO*>(&menu), 0);
            // Waits a short fixed time and not for a box, since many of the entries chosen here
            // end without one. A dialog opened by the entry runs its handler during this wait.
            platform::ProcessEventsUntil(nullptr, 50);
            titulo = menu.Titulo();
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // Texts of the boxes shown since the test began, oldest first, so a second step's check has to
    // list the first step's messages too.
    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const ShownMessageBox& c : cuadros.Shown())
            textos.push_back(c.text);
        return textos;
    }

    // The files the grid listings were shown on.
    std::vector<std::string> Listados()
    {
        std::vector<std::string> nombres;
        // The prefix "NombreFichero(" has 14 characters, and the closing bracket makes 15 to take
        // off. "NombreFichero(ronda.pun)" has 24, which leaves the 9 of "ronda.pun".
        for (const std::string& llamada : tabvix.Llamadas())
            if (llamada.rfind("NombreFichero(", 0) == 0)
                nombres.push_back(llamada.substr(14, llamada.size() - 15));
        return nombres;
    }

    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
    // Holds the file dialog answers in the order they will be asked for and records how each
    // dialog was opened: for reading or saving, and with which extension.
    FileDialogQueue ficheros;
    // Records the calls that the listings make to the grid control, from which Listados takes the
    // file names.
    RegistroTabvix tabvix;
    std::string titulo;
};

TEST_F(MenusDatosCalculosTest, CalculationEntriesOpenTheirDialogs)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS});
    std::strcpy(BaseActual, "B1");  // remote height needs a station
    const struct {
        const char* entrada;
        int plantilla;
    } casos[] = {
        {"Distancia entre puntos", IDD_CALCULOS_DISTANCIA},
        {"Intersección recta-círculo", IDD_RECTA_CIRCULO},
        {"Intersección círculo-círculo", IDD_CIRCULO_CIRCULO},
        {"Polares a rectangulares", IDD_POLARES_RECTANGULARES},
        {"Intersección de dos líneas", IDD_REPLANTEO_INTERSECCION},
        {"Altura remota", IDD_ALTURA_REMOTA},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Queued before the menu runs, because the dialog opens during Elegir and has to find its
        // handler there.
        dialogos.Expect(c.plantilla, [](DialogDriver& d) { d.End(IDCANCEL); });
        Elegir(MenuCalculos, U(c.entrada));
    }
    // Each pass overwrites the caption, so this is the one left by the last case. Remote height
    // must stay at the end of the table for the check to hold.
    EXPECT_EQ(titulo, "Ostrel - ronda  Base: B1") << "remote height retitles the main window";
    EXPECT_THAT(Textos(), IsEmpty());
}

// Follows one drawing through its life in the project: converted and attached, kept when two later
// choices fail, then removed. The project names the DXF itself, while the converted .bin lies
// beside it.
TEST_F(MenusDatosCalculosTest, AConvertedDxfBecomesTheCartographyAndLeavesWithItsDrawingOnly)
{
    CrearProyectoActual("ronda", {});
    const std::string dxf = carpeta + "ronda/plano.dxf";
    // The smallest useful drawing: an entities section with a single line on layer MUROS, from (1,
    // 2) to (3, 4).
    EscribirFichero(dxf, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nMUROS\n10\n1\n20\n2\n11\n3\n21\n4\n"
                         "0\nENDSEC\n0\nEOF\n");
    ficheros.Choose(dxf);
    Elegir(MenuProyecto, U("Ficheros de datos > Cartografía >  Seleccionar DXF"));
    EXPECT_EQ(Ruta(TIPO_CARTOGRAFIA), dxf);
    EXPECT_TRUE(platform::FileExists(carpeta + "ronda/plano.bin"));
    ASSERT_EQ(ficheros.Shown().size(), 1u);
    EXPECT_TRUE(ficheros.Shown()[0].open);
    EXPECT_EQ(ficheros.Shown()[0].default_extension, "dxf");

    // A file with no drawing in it: the converter's reason, and the project
    // keeps the drawing it had.
    const std::string notas = carpeta + "ronda/notas.dxf";
    // A well-formed file with a header section and no entities, so the failure comes from the lack
    // of anything to draw.
    EscribirFichero(notas, "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n");
    ficheros.Choose(notas);
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, U("Ficheros de datos > Cartografía >  Seleccionar DXF"));
    // The message carries the converter's result in brackets after the program's own text.
    EXPECT_THAT(Textos(), ElementsAre(std::string(LeeMensaje(0, 4, 110)) + " (1)"));
    EXPECT_EQ(Ruta(TIPO_CARTOGRAFIA), dxf);

    // A drawing outside the project whose path the project's line could not
    // hold: refused before anything is converted beside it.
    const std::string carpetaLarga = carpeta + std::string(253 - carpeta.size() - 10, 'c') + "/";
    platform::CreateFolder(carpetaLarga);
    const std::string larga = carpetaLarga + "plano.dxf";
    ASSERT_EQ(larga.size(), 253u);
    // A copy of the drawing that converted well above, so only the length of its path can cause
    // the refusal.
    ASSERT_TRUE(platform::CopyFileTo(dxf, larga, false));
    ficheros.Choose(larga);
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, U("Ficheros de datos > Cartografía >  Seleccionar DXF"));
    // The first message is still on record from the previous step. The new one names the path, its
    // 253 characters and the limit of 250.
    EXPECT_THAT(Textos(), ElementsAre(std::string(LeeMensaje(0, 4, 110)) + " (1)",
                                      FormatearMensaje(0, 5, 106, larga, 253, 250)));
    EXPECT_FALSE(platform::FileExists(carpetaLarga + "plano.bin"));
    EXPECT_EQ(Ruta(TIPO_CARTOGRAFIA), dxf);

    // Removing the cartography clears the project's line and deletes the converted file, which can
    // be made again from the DXF.
    Elegir(MenuProyecto, U("Ficheros de datos > Cartografía > Quitar cartografía"));
    EXPECT_EQ(Ruta(TIPO_CARTOGRAFIA), "");
    EXPECT_FALSE(platform::FileExists(carpeta + "ronda/plano.bin"));
    EXPECT_TRUE(platform::FileExists(dxf)) << "the user's drawing stays";
}

TEST_F(MenusDatosCalculosTest, ListingsOpenOnTheProjectsFiles)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS, TIPO_BASES, TIPO_LONGITUDINAL, TIPO_RESULTADOS, TIPO_CODIGOS});
    // The results need at least one line here, because an empty results file gets a message in
    // place of its listing.
    EscribirFichero(Ruta(TIPO_RESULTADOS), Resultado("100.000\t200.000\t10.000", "TALUD", "PUNTO 27"));
    Elegir(MenuProyecto, "Ficheros de datos > Puntos > Listado");
    Elegir(MenuProyecto, "Ficheros de datos > Bases > Listado");
    Elegir(MenuProyecto, U("Ficheros de datos >  Longitudinales >  Listado"));
    Elegir(MenuProyecto, "Ficheros de datos > Resultados de replanteo > Listado");
    // The grid is given names without their folder, in the order the entries were chosen.
    EXPECT_EQ(Listados(), (std::vector<std::string>{"ronda.pun", "ronda.bse", "ronda.lon", "ronda.res"}));
    EXPECT_THAT(Textos(), IsEmpty());
}

TEST_F(MenusDatosCalculosTest, ListingsWithoutTheirFileSaySo)
{
    // The project names a results file but no line is written to it, while points and longitudinal
    // profile are not named at all. Each of the three entries has its own message.
    CrearProyectoActual("ronda", {TIPO_RESULTADOS});
    for (int i = 0; i < 3; i++)
        cuadros.Answer(IDOK);
    Elegir(MenuProyecto, "Ficheros de datos > Puntos > Listado");
    Elegir(MenuProyecto, U("Ficheros de datos >  Longitudinales >  Listado"));
    Elegir(MenuProyecto, "Ficheros de datos > Resultados de replanteo > Listado");
    EXPECT_THAT(Textos(), ElementsAre(LeeMensaje(0, 5, 47), LeeMensaje(1, 5, 173), LeeMensaje(1, 5, 179)));
    EXPECT_THAT(Listados(), IsEmpty());
}

// Covers two ways of changing the project's files: a new points file takes the place of the
// current one and is listed at once, and a chosen results file becomes the one that stake-outs
// write to.
TEST_F(MenusDatosCalculosTest, ANewPointsFileOpensItsListingAndChosenResultsBecomeTheStakeOutsOwn)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS, TIPO_CODIGOS});
    const std::string otros = carpeta + "ronda/otros.pun";
    // Answers the message that the new file was created.
    cuadros.Answer(IDOK);
    ficheros.Choose(otros);
    Elegir(MenuProyecto, "Ficheros de datos > Puntos > Nuevo");
    EXPECT_EQ(Ruta(TIPO_PUNTOS), otros);

    const std::string resultados = carpeta + "ronda/ronda.res";
    EscribirFichero(resultados, "");
    ficheros.Choose(resultados);
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, "Ficheros de datos > Resultados de replanteo > Abrir");
    // The path is taken over although the file is empty; only its listing is refused.
    EXPECT_STREQ(RutaResultados, resultados.c_str());
    // The points file alone reached the grid, as the empty results gave a message.
    EXPECT_EQ(Listados(), (std::vector<std::string>{"otros.pun"}));
    EXPECT_THAT(Textos(), ElementsAre(LeeMensaje(0, 4, 71), LeeMensaje(1, 5, 179)));
}

TEST_F(MenusDatosCalculosTest, CrossSectionsBecomeTheProjectsLongitudinalProfile)
{
    CrearProyectoActual("ronda", {});
    const std::string tra = carpeta + "ronda/eje.tra";
    const std::string lon = carpeta + "ronda/eje.lon";
    // Each line holds chainage, offset from the axis, elevation and code. The section at 0 has a
    // point on the axis, while the one at 20 has points only on either side of it.
    EscribirFichero(tra, "0.000 -5.000 100.000 BORDE\n0.000 0.000 100.500 EJE\n20.000 -4.000 101.000 B\n"
                         "20.000 6.000 102.000 B\n");
    // The profile to write is asked for before the cross-sections to read, so the answers must be
    // queued in that order.
    ficheros.Choose(lon);
    ficheros.Choose(tra);
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        // The drawing must have finished before the dialog is accepted.
        EXPECT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        AceptarTitulo(d);
    });
    Elegir(MenuProyecto, U("Ficheros de datos >  Longitudinales >  Transversales a longitudinal"));
    // At 0 the axis point gives its elevation and its code. At 20 the elevation is interpolated
    // between offsets -4 and 6: 101 + (102 - 101) x 4 / 10 = 101.400, and such a point has no
    // code.
    EXPECT_EQ(LeerFichero(lon), "   0.000  100.500 EJE\n  20.000  101.400\n");
    EXPECT_EQ(Ruta(TIPO_LONGITUDINAL), lon);
    EXPECT_THAT(dialogos.Opened(), Contains(IDD_CAD)) << "the profile's drawing";
    EXPECT_THAT(Textos(), IsEmpty());
    ASSERT_EQ(ficheros.Shown().size(), 2u);
    // The first dialog names a file to save and the second asks for the cross-sections.
    EXPECT_FALSE(ficheros.Shown()[0].open);
    EXPECT_EQ(ficheros.Shown()[0].default_extension, "lon");
    EXPECT_EQ(ficheros.Shown()[1].default_extension, "tra");

    // Sections without a point on the axis give an empty profile: its listing opens.
    EscribirFichero(tra, "0.000 -5.000 100.000 BORDE\n");
    ficheros.Choose(lon);
    ficheros.Choose(tra);
    Elegir(MenuProyecto, U("Ficheros de datos >  Longitudinales >  Transversales a longitudinal"));
    // The profile of the first run is overwritten, not kept, when the new one turns out empty.
    EXPECT_EQ(LeerFichero(lon), "");
    EXPECT_EQ(Listados(), (std::vector<std::string>{"eje.lon"}));
}

TEST_F(MenusDatosCalculosTest, AnUnreadableCrossSectionFileIsToldAndNothingChanges)
{
    CrearProyectoActual("ronda", {TIPO_LONGITUDINAL});
    // This file is named but not created, so opening it fails after both names have been chosen.
    const std::string tra = carpeta + "ronda/falta.tra";
    const std::string lon = carpeta + "ronda/nuevo.lon";
    ficheros.Choose(lon);
    ficheros.Choose(tra);
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, U("Ficheros de datos >  Longitudinales >  Transversales a longitudinal"));
    EXPECT_THAT(Textos(), ElementsAre("No se puede abrir el fichero " + tra));
    // The output must not appear even as an empty file, so the input has to be read before the
    // profile is created.
    EXPECT_FALSE(platform::FileExists(lon));
    EXPECT_EQ(Ruta(TIPO_LONGITUDINAL), carpeta + "ronda/ronda.lon") << "the project keeps its profile";
}

// "12.5-3" is no chainage and no two numbers: the line is named and neither
// a profile nor the project changes.
TEST_F(MenusDatosCalculosTest, ACrossSectionLineWithoutItsNumbersIsToldAndNothingChanges)
{
    CrearProyectoActual("ronda", {TIPO_LONGITUDINAL});
    const std::string tra = carpeta + "ronda/eje.tra";
    const std::string lon = carpeta + "ronda/nuevo.lon";
    // The heading on the first line is accepted and passed over, and the second line is valid. The
    // fault is on the third, and one such line is enough to drop the whole conversion.
    EscribirFichero(tra, "PK DESPLAZAMIENTO COTA\n0.000 0.000 100.500 EJE\n12.5-3 101.000 EJE\n");
    ficheros.Choose(lon);
    ficheros.Choose(tra);
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, U("Ficheros de datos >  Longitudinales >  Transversales a longitudinal"));
    // The 3 is the line's number in the file, with the heading counted.
    EXPECT_THAT(Textos(), ElementsAre(FormatearMensaje(2, 8, 111, 3, tra)));
    EXPECT_FALSE(platform::FileExists(lon));
    EXPECT_EQ(Ruta(TIPO_LONGITUDINAL), carpeta + "ronda/ronda.lon") << "the project keeps its profile";
}

TEST_F(MenusDatosCalculosTest, ResultsBecomePointsNamedInFileOrder)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS, TIPO_RESULTADOS});
    // Two results with different coordinates, descriptions and notes, so that a swapped order or
    // mixed columns would show in the output.
    EscribirFichero(Ruta(TIPO_RESULTADOS), Resultado("100.000\t200.000\t10.000", "TALUD", "PUNTO 27") +
                                               Resultado("101.500\t201.000\t11.000", "EJE", "BASE B1"));
    const std::string salida = carpeta + "ronda/replanteados.pun";
    ficheros.Choose(salida);
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, U("Ficheros de datos > Resultados de replanteo >  Resultados a puntos"));
    // Points are numbered from 1 in the order of the lines. Each takes the measured coordinates,
    // and its code joins the description to the notes in brackets; the six closing numbers of the
    // result are left out.
    EXPECT_EQ(LeerFichero(salida), "1 100.000 200.000 10.000 TALUD(PUNTO 27) \n"
                                   "2 101.500 201.000 11.000 EJE(BASE B1) \n");
    EXPECT_EQ(Ruta(TIPO_PUNTOS), carpeta + "ronda/ronda.pun") << "not made the project's points file";
    EXPECT_THAT(Textos(), ElementsAre(LeeMensaje(2, 9, 204)));
}

// Two ways of having no results, each with its own message: the project names no results file, or
// it names one that is empty. Neither leaves an output file behind.
TEST_F(MenusDatosCalculosTest, ResultsConversionNeedsResults)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS});
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, U("Ficheros de datos > Resultados de replanteo >  Resultados a puntos"));
    const std::string resultados = carpeta + "ronda/ronda.res";
    EscribirFichero(resultados, "");
    // Attaches the empty file to the project, which was created without one, so that the second
    // run gets past the first check.
    AsignarRutaProyecto(resultados.c_str(), TIPO_RESULTADOS);
    ficheros.Choose(carpeta + "ronda/nada.pun");
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, U("Ficheros de datos > Resultados de replanteo >  Resultados a puntos"));
    EXPECT_THAT(Textos(), ElementsAre(LeeMensaje(0, 4, 16), LeeMensaje(0, 4, 18)));
    EXPECT_FALSE(platform::FileExists(carpeta + "ronda/nada.pun"));
}

TEST_F(MenusDatosCalculosTest, RotatedPointsKeepTheirSecondTexts)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS, TIPO_CODIGOS});
    // A tab separates the second text from the code. Points 1 and 3 have one and will be rotated;
    // point 2 has none and is left out.
    EscribirFichero(Ruta(TIPO_PUNTOS), "1 3.000 4.000 5.000 ESQUINA\tfoto\n"
                                       "2 20.000 0.000 6.000 POZO\n"
                                       "3 13.000 24.000 7.000 ARBOL\tmarca\n");
    dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& d) {
        // The two ranges, 1 to 1 and 3 to 3, add up: the second click keeps what the first one
        // selected.
        d.SetText(IDC_SP_NUM_INICIAL, "1");
        d.SetText(IDC_SP_NUM_FINAL, "1");
        d.Click(IDC_SP_SELEC_NUMEROS);
        d.SetText(IDC_SP_NUM_INICIAL, "3");
        d.SetText(IDC_SP_NUM_FINAL, "3");
        d.Click(IDC_SP_SELEC_NUMEROS);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_GIRAR_PUNTOS, [](DialogDriver& d) {
        d.SetText(IDC_PM_ORIGEN_X, "0");
        d.SetText(IDC_PM_ORIGEN_Y, "0");
        // A quarter turn, since angles are in gon. About the origin it takes (x, y) to (y, -x).
        d.SetText(IDC_GP_ANGULO, "100");
        d.SaveScreen("calc_girar_puntos");
        AceptarTitulo(d);
    });
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, "Ficheros de datos > Puntos > Girar puntos");
    // (3, 4) becomes (4, -3) and (13, 24) becomes (24, -13). Elevations, second texts and the
    // order of the lines stay, and so does the whole line of point 2.
    EXPECT_EQ(LeerFichero(Ruta(TIPO_PUNTOS)), "1 4.000 -3.000 5.000 ESQUINA\tfoto\n"
                                              "2 20.000 0.000 6.000 POZO\n"
                                              "3 24.000 -13.000 7.000 ARBOL\tmarca\n");
    EXPECT_THAT(Textos(), ElementsAre(LeeMensaje(0, 4, 70)));
}

// Another program appends a point while the rotation is open: the points
// file is rewritten with the rotated points only when the user gives up
// that point.
TEST_F(MenusDatosCalculosTest, RotationKeepsAPointAppendedFromOutsideAtTheUsersWord)
{
    const std::string antes = "1 3.000 4.000 5.000 ESQUINA\n";
    const std::string deFuera = "9 1.000 1.000 1.000 FUERA\n";
    for (const bool conservar : {true, false}) {
        SCOPED_TRACE(conservar ? "kept" : "rewritten");
        // Each answer gets a project of its own, so the second pass does not start from the file
        // the first one left.
        CrearProyectoActual(conservar ? "ronda" : "ronda2", {TIPO_PUNTOS, TIPO_CODIGOS});
        const std::string puntos = Ruta(TIPO_PUNTOS);
        EscribirFichero(puntos, antes);
        dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& d) {
            d.Click(IDC_SP_TODOS);
            AceptarTitulo(d);
        });
        dialogos.Expect(IDD_GIRAR_PUNTOS, [&](DialogDriver& d) {
            d.SetText(IDC_PM_ORIGEN_X, "0");
            d.SetText(IDC_PM_ORIGEN_Y, "0");
            d.SetText(IDC_GP_ANGULO, "100");
            // Written while the rotation dialog is open, after the points were selected and before
            // the result is saved, which is the moment when the file can differ from what the
            // program read.
            platform::AppendFileContents(puntos, deFuera);
            AceptarTitulo(d);
        });
        const std::size_t yaVistos = Textos().size();
        // The first answer goes to the question about the changed file, the second to the message
        // that closes the operation.
        cuadros.Answer(conservar ? IDYES : IDNO);
        cuadros.Answer(IDOK);
        Elegir(MenuProyecto, "Ficheros de datos > Puntos > Girar puntos");
        // Keeping the outside point gives up the rotation altogether: the file holds both original
        // lines. With the other answer the file holds only the rotated point, and point 9 is lost.
        EXPECT_EQ(LeerFichero(puntos), conservar ? antes + deFuera : "1 4.000 -3.000 5.000 ESQUINA \n");
        const std::vector<std::string> textos = Textos();
        // Skips the messages of the earlier pass. The closing message depends on the answer, as
        // the points were either left alone or saved.
        EXPECT_THAT(std::vector<std::string>(textos.begin() + static_cast<std::ptrdiff_t>(yaVistos), textos.end()),
                    ElementsAre(FormatearMensaje(2, 8, 210, puntos),
                                conservar ? LeeMensaje(0, 3, 85) : LeeMensaje(0, 4, 70)));
    }
}

TEST_F(MenusDatosCalculosTest, TranslationMovesTheChosenPointsAndNeedsOne)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS, TIPO_CODIGOS});
    EscribirFichero(Ruta(TIPO_PUNTOS), "1 0.000 10.000 5.000 ESQUINA\n2 20.000 0.000 6.000 POZO\n");
    // Accepts the selection without choosing a point, so the translation dialog must not open.
    dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& d) { AceptarTitulo(d); });
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, "Ficheros de datos > Puntos > Trasladar puntos");
    EXPECT_THAT(Textos(), ElementsAre(LeeMensaje(0, 4, 11))) << "nothing chosen";

    dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& d) {
        d.Click(IDC_SP_TODOS);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_TRASLADAR_PUNTOS, [](DialogDriver& d) {
        // The label of the destination field changes with the relative option, so it is read
        // before and after the click.
        EXPECT_EQ(d.Text(IDC_TP_ETIQUETA_DESTINO_X), U(LeeMensaje(0, 6, 26)));
        d.Click(IDC_TP_RELATIVO);
        EXPECT_EQ(d.Text(IDC_TP_ETIQUETA_DESTINO_X), U(LeeMensaje(0, 6, 29)));
        // With the relative option on, these are amounts to add and not a position to move to.
        d.SetText(IDC_TP_DESTINO_X, "10");
        d.SetText(IDC_TP_DESTINO_Y, "-5");
        d.SetText(IDC_TP_DESTINO_Z, "2");
        d.SaveScreen("calc_trasladar_puntos");
        AceptarTitulo(d);
    });
    cuadros.Answer(IDOK);
    Elegir(MenuProyecto, "Ficheros de datos > Puntos > Trasladar puntos");
    // Adding (10, -5, 2) takes (0, 10, 5) to (10, 5, 7) and (20, 0, 6) to (30, -5, 8).
    EXPECT_EQ(LeerFichero(Ruta(TIPO_PUNTOS)), "1 10.000 5.000 7.000 ESQUINA \n2 30.000 -5.000 8.000 POZO \n");
}

// Chooses the same entry twice, first cancelling the file dialog and then naming a file. The grid
// dialog may open only the second time.
TEST_F(MenusDatosCalculosTest, TheGridAsksForItsFileFirst)
{
    CrearProyectoActual("ronda", {TIPO_PUNTOS});
    ficheros.Cancel();
    Elegir(MenuProyecto, U("Ficheros de datos > Puntos >  Malla de puntos"));
    ficheros.Choose(carpeta + "ronda/malla.pun");
    dialogos.Expect(IDD_MALLA_PUNTOS, [](DialogDriver& d) { CancelarTitulo(d); });
    Elegir(MenuProyecto, U("Ficheros de datos > Puntos >  Malla de puntos"));
    // One opening over both runs, so the cancelled one stopped before the dialog.
    EXPECT_EQ(std::count(dialogos.Opened().begin(), dialogos.Opened().end(), IDD_MALLA_PUNTOS), 1);
    // Index 1 is the file dialog of the second run; it asks for a file to save, as the grid writes
    // its points to a file of their own.
    EXPECT_FALSE(ficheros.Shown()[1].open);
    EXPECT_EQ(ficheros.Shown()[1].default_extension, "pun");
}

} // namespace
} // namespace ostrel::testing
