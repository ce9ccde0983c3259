// The point view end to end: a graphic pick for the point input, the
// information of a point of the project, the drawing options and the coded
// lines, with screenshots of each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Mensajes.h"
#include "common/VistasLeerPunto.h"
#include "data/Proyecto.h"
#include "datamgmt/CDibujarPuntoCoord.h"
#include "datamgmt/CDibujarPuntosCapas.h"
#include "datamgmt/CDibujarPuntosDlg.h"
#include "datamgmt/DibujoPuntos.h"
#include "platform/Gdi.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"

namespace ostrel::testing {
namespace {

// Points 1, 2 and 3 carry one code with a start and an end suffix, so they form a coded line once
// OPCION_ROTURA is on. The five points span x 1000 to 1080 and y 2000 to 2070; the zoom test
// relies on that extent, and the information test on the values of point 4.
constexpr const char* PUNTOS_DIBUJAR_PUNTOS_DLG =
    "1 1000.000 2000.000 100.000 BORDE I\n"
    "2 1040.000 2010.000 101.000 BORDE\n"
    "3 1080.000 2000.000 102.000 BORDE F\n"
    "4 1020.000 2060.000 103.500 ARBOL\n"
    "5 1060.000 2070.000 104.000 ARBOL\tno\n";

// The view reads its folder, options and point size from globals, so each test starts by setting
// all of them here. Tests that change an option through the dialogs therefore leave nothing behind
// for the next one.
struct VistaPuntos : EntornoListados {
    ScriptedDialogs dialogos;
    // Member initialisers run before the constructor body, so this copy is taken before the body
    // overwrites the global; the destructor puts it back.
    const std::string mslIdioma = CarpetaMslIdioma;
    VistaPuntos()
    {
        Fichero("obra.pun", PUNTOS_DIBUJAR_PUNTOS_DLG);
        // The code library is looked for through CarpetaMslIdioma, which is why the global is
        // pointed at the test's folder just below.
        Fichero("tesk.bdc", "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n");
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", carpeta.c_str());
        OpcionesDibujoPuntos[OPCION_NUMERO] = 1;
        OpcionesDibujoPuntos[OPCION_COTA] = 1;
        OpcionesDibujoPuntos[OPCION_CODIGOS] = 0;
        OpcionesDibujoPuntos[OPCION_ROTURA] = 0;
        OpcionesDibujoPuntos[OPCION_TIPO_PUNTO] = 0;
        TamanoPuntoDibujo = 2;
    }
    ~VistaPuntos() override
    {
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", mslIdioma.c_str());
    }
};

// The dialog's client point over a world point of its view.
CPoint PixelDe(CDibujarPuntosDlg& dlg, double x, double y)
{
    RECT area;
    // The area's rectangle comes in screen coordinates and must be brought into the dialog's
    // client area, because MundoAPantalla answers in pixels of the drawing area alone and clicks
    // are given relative to the dialog.
    dlg.GetDlgItem(IDC_DP_AREA)->GetWindowRect(&area);
    dlg.ScreenToClient(&area);
    int px, py;
    // The pixel holds only for the present scale and centre, so a test has to ask again after any
    // zoom or pan.
    dlg.Vista().MundoAPantalla(x, y, &px, &py);
    return CPoint(area.left + px, area.top + py);
}

// Counts exactly black pixels in what is really on the screen. Scripts wait for the count to pass
// a small threshold as the sign that the view has painted, before they click or take a screenshot.
int PixelesNegros(CDibujarPuntosDlg& dlg)
{
    CClientDC dc(dlg.GetDlgItem(IDC_DP_AREA));
    RECT r;
    dlg.GetDlgItem(IDC_DP_AREA)->GetClientRect(&r);
    int n = 0;
    for (int y = 0; y < r.bottom; y++)
        for (int x = 0; x < r.right; x++)
            n += dc.GetPixel(x, y) == RGB(0, 0, 0);
    return n;
}

TEST_F(VistaPuntos, PicksAPointForThePointInput)
{
    Pun_t puntos[3] = {};
    std::strcpy(puntos[0].nombre, "10");
    puntos[0].x = 500.0;
    puntos[0].y = 500.0;
    std::strcpy(puntos[1].nombre, "11");
    puntos[1].x = 530.0;
    puntos[1].y = 520.0;
    std::strcpy(puntos[2].nombre, "12");
    puntos[2].x = 560.0;
    puntos[2].y = 490.0;
    Pun_t objetivo = puntos[1];
    CDibujarPuntosDlg dlg;
    dlg.EstablecerOpciones(puntos, 3, objetivo);
    // The answers are used in order: No to the first question, for point 11, and Yes to the
    // second, for point 12.
    cuadros.answers = {IDNO, IDYES};
    // The script has no End call. Accepting the second question is what closes the dialog and lets
    // DoModal return.
    dialogos.Expect(IDD_DIBUJAR_PUNTOS, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg) > 20; });
        d.SaveScreen("vista_puntos_elegir", 2);
        d.Click(IDC_VISTA_INFORMACION);
        // The click is aimed one unit off in x and in y, so the view has to find the nearest
        // point: (531, 519) is about 1.4 from point 11 and about 40 from point 12.
        const CPoint p11 = PixelDe(dlg, 531.0, 519.0);
        d.ClickAt(p11.x, p11.y);  // No: the view repaints and stays open
        const CPoint p12 = PixelDe(dlg, 559.0, 491.0);
        d.ClickAt(p12.x, p12.y);
    });
    dlg.DoModal();
    // This must be an ASSERT, since the next line indexes the first box shown.
    ASSERT_EQ(cuadros.shown.size(), 2u) << ::testing::PrintToString(cuadros.Texts());
    EXPECT_NE(cuadros.shown[0].text.find("Replantear el punto: 11?"), std::string::npos) << cuadros.shown[0].text;
    EXPECT_EQ(dlg.Elegido(), 1);
    EXPECT_STREQ(dlg.PuntoElegido().nombre, "12");
}

TEST_F(VistaPuntos, StakedMarksComeFromTheProjectsResultsFileWhenThereIsOne)
{
    Pun_t punto{};
    std::strcpy(punto.nombre, "1");
    {
        CDibujarPuntosDlg sinResultados;
        // The path has to be emptied before EstablecerOpciones, because that call is where the
        // results are read.
        RutaResultados[0] = '\0';
        sinResultados.EstablecerOpciones(&punto, 1, punto);
        EXPECT_EQ(sinResultados.ResultadosLeidos().NumElementos(), 0);
        EXPECT_TRUE(cuadros.Texts().empty()) << "nothing staked yet is no error";
    }
    const std::string ruta = Fichero(
        "obra.res", "12:00:00 1/ 1/2024\t100.0\t200.0\t30.0\tBORDE\tP 1\t100.010\t199.980\t30.005\t0.010\t-0.020\t0.005\n");
    std::snprintf(RutaResultados, sizeof RutaResultados, "%s", ruta.c_str());
    CDibujarPuntosDlg dlg;
    dlg.EstablecerOpciones(&punto, 1, punto);
    // Emptying the path before the checks shows that the dialog holds the results it read earlier,
    // and keeps the global from reaching other tests.
    RutaResultados[0] = '\0';
    ASSERT_EQ(dlg.ResultadosLeidos().NumElementos(), 1);
    EXPECT_EQ(EsPuntoReplanteado(punto, dlg.ResultadosLeidos()), 1);
}

TEST_F(VistaPuntos, ThePointInputPicksThroughThePointView)
{
    Pun_t puntos[2] = {};
    std::strcpy(puntos[0].nombre, "A1");
    std::strcpy(puntos[1].nombre, "A2");
    puntos[1].x = 100.0;
    puntos[1].y = 50.0;
    // ElegirEnVistaPuntos reaches the dialog only through this registered function. It is
    // unregistered at the end, and the checks before that are EXPECTs so that a failed one does
    // not skip it.
    FijarDialogoDibujarPuntos(ElegirEnDibujoPuntos);
    cuadros.answers = {IDYES};
    dialogos.Expect(IDD_DIBUJAR_PUNTOS, [&](DialogDriver& d) {
        // Here the dialog is created inside the call under test, so the script has to get it from
        // the driver and cannot capture a local one.
        auto& dlg = static_cast<CDibujarPuntosDlg&>(d.Dialog());
        d.WaitUntil([&] { return PixelesNegros(dlg) > 10; });
        d.Click(IDC_VISTA_INFORMACION);
        // The click falls about 2.2 units from A2 at (100, 50) and about 110 from A1, which stays
        // at (0, 0).
        const CPoint p = PixelDe(dlg, 98.0, 49.0);
        d.ClickAt(p.x, p.y);
    });
    char nombre[256] = {};
    EXPECT_EQ(ElegirEnVistaPuntos(puntos, 2, puntos[0], nombre), 1);
    EXPECT_STREQ(nombre, "A2");
    FijarDialogoDibujarPuntos(nullptr);
}

TEST_F(VistaPuntos, ShowsAPointOfTheProjectAndDrawsTheCodedLines)
{
    // Without EstablecerOpciones the dialog shows the points of the project. All the scripts are
    // registered before DoModal, since the main one opens the others from inside its clicks: the
    // point click opens the information dialog, and the two option clicks take the two option
    // scripts in order.
    CDibujarPuntosDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_PUNTOS, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg) > 20; });
        d.Click(IDC_VISTA_INFORMACION);
        const CPoint p4 = PixelDe(dlg, 1020.0, 2060.0);
        d.ClickAt(p4.x, p4.y);
        d.Click(IDC_DP_OPCIONES);
        EXPECT_EQ(OpcionesDibujoPuntos[OPCION_TIPO_PUNTO], PUNTO_CRUZ);
        EXPECT_EQ(OpcionesDibujoPuntos[OPCION_ROTURA], 0);
        d.Click(IDC_DP_OPCIONES);
        d.WaitUntil([&] { return PixelesNegros(dlg) > 20; });
        d.SaveScreen("vista_puntos_lineas", 2);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_DIBUJAR_PUNTO_COORD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DPC_NUMERO), "4");
        EXPECT_EQ(d.Text(IDC_DPC_X), "1020.000");
        EXPECT_EQ(d.Text(IDC_DPC_Z), "103.500");
        EXPECT_EQ(d.Text(IDC_DPC_CODIGO), "ARBOL");
        d.SaveScreen("vista_puntos_informacion", 2);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_DPK_NUMERO));
        EXPECT_FALSE(d.Checked(IDC_DPK_ROTURA));
        EXPECT_EQ(d.Text(IDC_DPK_TAMANO), "2");
        d.Click(IDC_DPK_ROTURA);
        d.Click(IDC_DPK_CRUZ);
        d.SaveScreen("vista_puntos_opciones", 2);
        d.End(IDCANCEL);  // the point type is taken at the click; the check boxes are not read
    });
    dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Checked(IDC_DPK_ROTURA));
        d.Click(IDC_DPK_ROTURA);
        d.Click(IDC_DPK_CODIGOS);
        // Closing by the caption button stores the check boxes, unlike IDCANCEL in the script
        // before: both options are 1 after DoModal.
        d.ClickCaptionButton(0);
    });
    dlg.DoModal();
    EXPECT_EQ(OpcionesDibujoPuntos[OPCION_ROTURA], 1);
    EXPECT_EQ(OpcionesDibujoPuntos[OPCION_CODIGOS], 1);
    EXPECT_EQ(dlg.Elegido(), 0);
    EXPECT_EQ(cuadros.shown.size(), 0u);
}

TEST_F(VistaPuntos, ZoomWindowAndPanByDragging)
{
    CDibujarPuntosDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_PUNTOS, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg) > 20; });
        const double escala = dlg.Vista().parametros.escala;
        d.Click(IDC_VISTA_VENTANA);
        // The window is 45 by 20 units, against 80 by 70 for all the points, so fitting it
        // enlarges at least 80 / 45 = 1.78 times, margins aside. It holds point 2 at x 1040 and
        // leaves out point 3 at x 1080.
        const CPoint a = PixelDe(dlg, 1000.0, 2015.0), b = PixelDe(dlg, 1045.0, 1995.0);
        d.DragAt(a.x, a.y, b.x, b.y);
        EXPECT_GT(dlg.Vista().parametros.escala, 1.5 * escala) << "zoomed to the window dragged";
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1040.0, 2010.0, 0.0}, 0), 1);
        EXPECT_EQ(dlg.Vista().EsPuntoVisible(Punto3D{1080.0, 2000.0, 0.0}, 0), 0);
        d.SaveScreen("vista_puntos_ventana", 2);
        const double centro = dlg.Vista().parametros.centroX;
        d.Click(IDC_VISTA_DESPLAZAR);
        const CPoint c = PixelDe(dlg, 1030.0, 2005.0), e = PixelDe(dlg, 1010.0, 2005.0);
        d.DragAt(c.x, c.y, e.x, e.y);
        // Dragging 20 units to the left moves the centre 20 to the right. The tolerance of 1
        // absorbs the rounding of both ends to whole pixels.
        EXPECT_NEAR(dlg.Vista().parametros.centroX, centro + 20.0, 1.0) << "the drawing follows the hand";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// Each tool button in turn: the tool it chooses and what it does to the
// scale at once (zoom in and out, the previous view and the extents act at
// the press; window, pan and information wait for the view).
TEST_F(VistaPuntos, EachToolButtonChoosesItsToolAndActsAtOnceWhereItShould)
{
    struct Caso {
        int boton;
        int modo;
        double factorEscala;
    };
    // The order matters, as each factor is relative to the scale the previous button left. From s
    // the steps give 2s, s, 2s (the view before the last) and s (the extents), and the other three
    // leave it alone.
    const Caso casos[] = {
        {IDC_VISTA_ACERCAR, MODO_VISTA_ACERCAR, 2.0},       {IDC_VISTA_ALEJAR, MODO_VISTA_ALEJAR, 0.5},
        {IDC_VISTA_ANTERIOR, MODO_VISTA_ANTERIOR, 2.0},     {IDC_VISTA_EXTENSION, MODO_VISTA_EXTENSION, 0.5},
        {IDC_VISTA_VENTANA, MODO_VISTA_VENTANA, 1.0},       {IDC_VISTA_DESPLAZAR, MODO_VISTA_DESPLAZAR, 1.0},
        {IDC_VISTA_INFORMACION, MODO_VISTA_INFORMACION, 1.0},
    };
    CDibujarPuntosDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_PUNTOS, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg) > 20; });
        for (const Caso& c : casos) {
            const double antes = dlg.Vista().parametros.escala;
            d.Click(c.boton);
            EXPECT_EQ(dlg.Modo(), c.modo) << c.boton;
            EXPECT_NEAR(dlg.Vista().parametros.escala / antes, c.factorEscala, 1e-9) << c.boton;
        }
        // The options button leaves the tool as it was.
        d.Click(IDC_DP_OPCIONES);
        // Information is the last case of the table, so it is the tool that must survive the
        // options dialog.
        EXPECT_EQ(dlg.Modo(), MODO_VISTA_INFORMACION);
        d.SaveScreen("vista_puntos_herramientas", 2);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, [](DialogDriver& d) { d.End(IDCANCEL); });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.shown.empty()) << ::testing::PrintToString(cuadros.Texts());
}

TEST_F(VistaPuntos, MissingCodesLibraryIsSaidOnce)
{
    CarpetaMslIdioma[0] = '\0';
    // The library is needed only to draw the coded lines, so the option must be on for its absence
    // to be noticed.
    OpcionesDibujoPuntos[OPCION_ROTURA] = 1;
    CDibujarPuntosDlg dlg;
    dialogos.Expect(IDD_DIBUJAR_PUNTOS, [&](DialogDriver& d) {
        d.WaitUntil([&] { return PixelesNegros(dlg) > 20; });
        // The two buttons make the view draw again at new scales; a message that was not
        // remembered would appear more than once.
        d.Click(IDC_VISTA_EXTENSION);
        d.Click(IDC_VISTA_ACERCAR);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    ASSERT_EQ(cuadros.shown.size(), 1u) << ::testing::PrintToString(cuadros.Texts());
    // The expected text is taken from the message catalogue, so the test does not depend on its
    // wording.
    EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(0, 3, 28));
}

TEST(DibujarPuntosCapas, SizeTextAndPresetSize)
{
    int tamano = 0;
    EXPECT_TRUE(LeerTamanoPunto("3", tamano));
    EXPECT_EQ(tamano, 3);
    CDibujarPuntosCapas capas;
    capas.FijarOpciones(1, 0, 1, 0, 1, 0);
    EXPECT_EQ(capas.Opciones().tamano, 1) << "a size of 0 becomes 1";
    const TextosPuntoCoord vacio = TextosInformacionPunto(MODO_PUNTO, "", "B1", "texto", 1, 2, 3);
    EXPECT_TRUE(vacio.numero.IsEmpty());
    EXPECT_TRUE(vacio.x.IsEmpty()) << "a point record with an empty name shows empty fields";
    // The name is empty here too, but in MODO_BASE that does not blank the fields: 3.25 is written
    // with three decimals.
    const TextosPuntoCoord base = TextosInformacionPunto(MODO_BASE, "", "B1", "texto", 1, 2, 3.25);
    EXPECT_EQ(std::string(base.z), "3.250");
    EXPECT_EQ(std::string(base.codigo), "texto");
}

} // namespace
} // namespace ostrel::testing
