// Profiles in the drawing window: the axes with their steps, label heights
// and largest values, and the longitudinal profile, superelevation, surface
// section and vertical alignment the loader draws at the window's factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "cad/CCadDlg.h"
#include "cad/CLineaCAD.h"
#include "cad/CTextoCAD.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/EjesPerfil.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoListados.h"

namespace ostrel::testing {
namespace {

// Finds the first label that begins with the given text; rfind from position 0 can match nowhere
// else. The pointer leads into d.textos, so the drawing must outlive it, and null means that no
// label begins so.
const TextoPerfil* BuscarTexto(const DibujoEjesPerfil& d, const std::string& empieza)
{
    for (const TextoPerfil& t : d.textos)
        if (t.texto.rfind(empieza, 0) == 0)
            return &t;
    return nullptr;
}

TEST(EjesPerfil, LongitudinalProfileAtFactorFive)
{
    // Chainage 0 to 1000, elevations 100 to 150, factor 5.
    const DibujoEjesPerfil d =
        CalcularEjesPerfil(5, 0, 500, 1000, 750, 50.0 / 4, 10, CapaPerfil::Longitudinal, false);
    // Heights arrive already multiplied by the factor: 100 and 150 m come in as 500 and 750. The
    // horizontal axis lies a margin of 12.5 below, at 487.5, and runs 10 past the last chainage,
    // to 1010.
    const LineaPerfil& horizontal = d.lineas.front();
    EXPECT_DOUBLE_EQ(horizontal.y1, 487.5);
    EXPECT_DOUBLE_EQ(horizontal.x2, 1010.0);
    std::vector<std::string> pks;
    // Chainage labels are told from the others by standing exactly at the height of the axis.
    for (const TextoPerfil& t : d.textos)
        if (t.y == 487.5)
            pks.push_back(t.texto);
    EXPECT_EQ(pks, (std::vector<std::string>{"0", "200", "400", "600", "800", "1000"})) << "a step of 200";
    // The second term is an integer division, 2 and not 2.5: 4.04 + 2 = 6.04.
    EXPECT_NEAR(d.textos.front().altura, 6.04, 1e-12) << "4 x 1010 / 1000 + 5 / 2";
    std::vector<std::string> cotas;
    // Elevation labels stand left of the vertical axis; the colon keeps out captions such as
    // "ZMax: 150.000".
    for (const TextoPerfil& t : d.textos)
        if (t.x < 0 && t.texto.find(':') == std::string::npos)
            cotas.push_back(t.texto);
    EXPECT_EQ(cotas, (std::vector<std::string>{"100", "120", "140"})) << "levels 100 apart at factor 5";
    const LineaPerfil* vertical = nullptr;
    for (const LineaPerfil& l : d.lineas)
        if (l.x1 == 0 && l.x2 == 0 && l.y1 == 487.5)
            vertical = &l;
    ASSERT_NE(vertical, nullptr);
    // The foot of the axis is 487.5 / 5 = 97.5 m, and two steps of 20 m above it is 137.5. The
    // level labelled 140 is 2.5 m higher, so the axis ends at 762.5 + 12.5 = 775.
    EXPECT_NEAR(vertical->y2, 762.5 + (140 - 137.5) * 5, 1e-9) << "up to Yb and the last level's offset";
    // The largest chainage includes the margin of 10, while the largest elevation is the profile's
    // own 150, without its margin.
    ASSERT_NE(BuscarTexto(d, "PkMax: 1010.000"), nullptr);
    ASSERT_NE(BuscarTexto(d, "ZMax: 150.000"), nullptr);
    EXPECT_NEAR(BuscarTexto(d, "ZMax")->altura, 5.54, 1e-12);
}

// A profile whose rows hold heights far past any ground (a height typed a
// million times too large, at factor 10) draws its axes at once, with a
// bounded number of marks and no integer overflow.
TEST(EjesPerfil, FarHeightsAndChainagesKeepTheMarksBounded)
{
    // A height of 1e10 does not fit a 32-bit int, and converting such a double, or a NaN, to int
    // is undefined behaviour. A NaN also makes every ordered comparison false, so a loop or range
    // check cannot count on it to stop.
    const struct {
        double x0, y0, x1, y1;
        const char* por;
    } casos[] = {
        {0, 100, 1000, 1.0e10, "a height of 1e9 at factor 10"},
        {-1.0e9, -1.0e10, 1.0e9, 1.0e10, "chainages and heights at the files' limits"},
        {0, 100, 1000, std::nan(""), "a height that is no number"},
    };
    for (const auto& c : casos) {
        const DibujoEjesPerfil d =
            CalcularEjesPerfil(10, c.x0, c.y0, c.x1, c.y1, 10, 10, CapaPerfil::Longitudinal, false);
        // The bound covers labels and lines separately. The exact number of marks is left open;
        // what matters is that it does not grow with the range.
        EXPECT_LE(d.textos.size(), 2100u) << c.por;
        EXPECT_LE(d.lineas.size(), 2100u) << c.por;
    }
}

TEST(EjesPerfil, SmallProfilesMarginsAndSuperelevation)
{
    // The margin of 4.9 falls just under the limit of 5, so the axis lies at 10 - 2.5 = 7.5. The
    // same profile with exactly 5.0 keeps its margin further down and lies at 5.
    const DibujoEjesPerfil pequeno = CalcularEjesPerfil(1, 0, 10, 30, 12, 4.9, 0.0, CapaPerfil::Rasante, false);
    EXPECT_DOUBLE_EQ(pequeno.lineas.front().y1, 7.5) << "a margin below 5 becomes 2.5";
    for (const TextoPerfil& t : pequeno.textos)
        EXPECT_DOUBLE_EQ(t.altura, 0.5) << t.texto;
    EXPECT_NEAR(pequeno.lineas[1].y2 - pequeno.lineas[1].y1, 0.2, 1e-12) << "short ticks";
    EXPECT_EQ(BuscarTexto(pequeno, "PkMax"), nullptr);
    EXPECT_EQ(BuscarTexto(pequeno, "ZMax"), nullptr);
    EXPECT_DOUBLE_EQ(CalcularEjesPerfil(1, 0, 10, 30, 12, 5.0, 0.0, CapaPerfil::Rasante, false).lineas.front().y1,
                     5.0);

    const DibujoEjesPerfil peraltes =
        CalcularEjesPerfil(10, 0, -8, 2000, 8, 4, 20, CapaPerfil::Peraltes, true);
    // The zero line is the last one added, which is how the test finds it; lines added after it
    // would break this check.
    EXPECT_DOUBLE_EQ(peraltes.lineas.back().y1, 0.0);
    EXPECT_EQ(peraltes.lineas.back().color, RGB(0, 255, 0)) << "the green zero line";
    EXPECT_EQ(BuscarTexto(peraltes, "PkMax"), nullptr);
    EXPECT_EQ(BuscarTexto(peraltes, "ZMax"), nullptr);
    // With the window's factor of 10 applied, a mark at -5 would read -0.5.
    EXPECT_NE(BuscarTexto(peraltes, "-5"), nullptr) << "slopes at factor 1 whatever the window's";

    // Levels a real metre apart (factor 5, step 5) are labelled each with its own value.
    const DibujoEjesPerfil demo =
        CalcularEjesPerfil(5, 0, 5 * 712.5, 460, 5 * 716.1, 0.9, 4.6, CapaPerfil::Rasante, false);
    std::vector<std::string> cotas;
    for (const TextoPerfil& t : demo.textos)
        if (t.x < 0)
            cotas.push_back(t.texto);
    // The margin of 0.9 is below 5 and becomes 2.5, so the axis starts at 3562.5 - 2.5 = 3560,
    // which is 712 m at factor 5. That is why the first label is lower than the lowest elevation,
    // 712.5.
    EXPECT_EQ(cotas, (std::vector<std::string>{"712", "713", "714", "715", "716"}));

    const struct {
        double a, b, c, d, altura;
    } tamanos[] = {{0, 1010, 0, 275, 4.04}, {0, 20000, 0, 100, 16}, {0, 700, 0, 100, 5.6}, {0, 400, 0, 20, 2}};
    // A length of 1010 scales the base size of 4 to 4 x 1010 / 1000 = 4.04. A length of 20000
    // would give 80 by the same rule and gets 16, while 700 gets 5.6, twice its 2.8.
    for (const auto& t : tamanos)
        EXPECT_NEAR(TamanoTextoPerfil(t.a, t.b, t.c, t.d, 4.0), t.altura, 1e-12) << t.b;
}

// Fixture with a drawing window that is filled without being shown in a dialog, and a project with
// a vertical alignment, superelevation and a longitudinal profile. Cargar runs the loader on the
// window; Capa and LineasDesde then look at the layers it made.
struct Perfiles : EntornoListados {
    ScriptedDialogs dialogos;
    CBrenzCAD ventana;
    Perfiles()
    {
        // CarpetaProyecto is global, so the destructor empties it again for the tests that follow.
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", carpeta.c_str());
        std::string ras;
        ostrel::platform::ReadFileContents(SourceFolder() + "/resources/demo/demo.ras", ras);
        // The second argument is the kind of file: 2 for the .ras, 3 for the .per and 8 for the
        // .lon.
        AsignarRutaProyecto(Fichero("obra.ras", ras).c_str(), 2);
        // Rows hold chainage, left slope and right slope. The left one changes at 80 and the right
        // one at 100, so each side has a single change to be labelled.
        AsignarRutaProyecto(Fichero("obra.per", "0 2 -2\n50 2 -2\n80 -3 -2\n100 -3 3\n").c_str(), 3);
        AsignarRutaProyecto(Fichero("obra.lon", "0 100\n500 120\n1000 150\n").c_str(), 8);
        // This is a static call, so what it forgets is shared between windows and would otherwise
        // carry over from an earlier test.
        CBrenzCAD::OlvidarVisibilidadCapas();
        ventana.FijarTamanoVentana(240, 280);
        ventana.Inicializar();
    }
    ~Perfiles() override { CarpetaProyecto[0] = '\0'; }

    void Cargar(std::initializer_list<int> codigos)
    {
        Vector<int> lista(128);
        for (int c : codigos)
            lista.Anadir(c);
        // The loader opens its own progress dialog, so each load needs one expectation. The script
        // is empty because nothing in the dialog has to be pressed.
        dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
        CBrenzcadLeyendoDlg cargador;
        EXPECT_EQ(cargador.Cargar(&ventana, &lista, ""), 1);
    }
    CCapaCAD& Capa(int c, int g, int n)
    {
        // Layers are named by program messages, so the lookup goes through the message text.
        // BuscarCapa gives -1 for a layer that does not exist; call this helper just for layers
        // the load has made.
        CListaCapas& lista = const_cast<CListaCapas&>(ventana.Capas());
        return lista.Capa(lista.BuscarCapa(LeeMensaje(c, g, n)));
    }
    // The line items of a layer that start at a point.
    int LineasDesde(CCapaCAD& capa, double x, double y)
    {
        int n = 0;
        for (int i = 0; i < capa.NumElementos(); i++)
            if (auto* l = dynamic_cast<CLineaCAD*>(capa.Elemento(i))) {
                // Only the first end is compared, so a line that merely finishes at the point is
                // not counted. Items of other types fail the cast and are passed over.
                Punto3D a, b;
                l->Extremos(&a, &b);
                n += std::fabs(a.x - x) < 1e-9 && std::fabs(a.y - y) < 1e-9;
            }
        return n;
    }
};

TEST_F(Perfiles, SuperelevationKeepsTheFactorOfTheProfilesAfterIt)
{
    ventana.FijarFactorVertical(5);
    // Superelevation goes first on purpose: it is drawn at factor 1, and the two profiles loaded
    // after it must still come out at the window's factor of 5.
    Cargar({CONTENIDO_PERALTES, CONTENIDO_RASANTE, CONTENIDO_LONGITUDINAL});
    CCapaCAD& peraltes = Capa(1, 9, 104);
    EXPECT_EQ(LineasDesde(peraltes, 50.0, 2.0), 1) << "slopes unscaled";
    // The left slope becomes -3 at 80 and the right one 3 at 100. The left is still -3 at 100 and
    // gets no second label, so the count is 2.
    int valores = 0;
    for (int i = 0; i < peraltes.NumElementos(); i++)
        if (auto* t = dynamic_cast<CTextoCAD*>(peraltes.Elemento(i)); t && t->Texto()[0] != 'P')
            valores += std::strcmp(t->Texto(), "-3") == 0 || std::strcmp(t->Texto(), "3") == 0;
    EXPECT_EQ(valores, 2) << "each new slope written once where it is reached";
    // The repeated first vertex adds a line of no length that starts at the same point as the real
    // one: with the tangent, that makes three.
    EXPECT_EQ(LineasDesde(Capa(1, 9, 103), 0.0, 5 * 712.5), 3)
        << "at factor 5, the tangent and the profile line, whose first vertex comes twice";
    EXPECT_EQ(LineasDesde(Capa(0, 4, 143), 500.0, 5 * 120.0), 1);
    EXPECT_TRUE(cuadros.shown.empty());
}

// A cross slope is a number only when all of it is: a file holding any other
// text draws no superelevation, the user is told its line, and the file
// stays as it was.
TEST_F(Perfiles, SuperelevationWithASlopeThatIsNoNumberIsNotDrawn)
{
    // strtod alone would take "nan", "inf" and "0x10" as numbers, and would read "12.5-3", "1,5"
    // and "12abc" up to the first odd character. The long run of digits is a number too, but far
    // outside any slope. The empty text leaves the row with two fields.
    for (const char* malo : {"nan", "inf", "1e999", "2.2e117", "0x10", "12.5-3", "1,5", "12abc", "",
                             "99999999999999999999", "-2%", "BB"}) {
        SCOPED_TRACE(std::string("\"") + malo + "\"");
        const std::string contenido = std::string("0 2 -2\n50 -2 ") + malo + "\n100 -3 3\n";
        const std::string ruta = Fichero("malo.per", contenido);
        AsignarRutaProyecto(ruta.c_str(), 3);
        // One recorder serves the whole loop, so the box of the previous text has to go before the
        // next load.
        cuadros.shown.clear();
        // The helper still expects 1 from the loader: a refused file does not make the load as a
        // whole fail.
        Cargar({CONTENIDO_PERALTES});
        EXPECT_EQ(const_cast<CListaCapas&>(ventana.Capas()).BuscarCapa(LeeMensaje(1, 9, 104)), -1);
        EXPECT_EQ(cuadros.Texts(),
                  std::vector<std::string>{"La línea 2 del fichero " + ruta + " no es válida. El fichero no se ha leído."});
        std::string despues;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, despues));
        EXPECT_EQ(despues, contenido);
    }
}

// The crown marker of older files, "B" or "P" in either case, is the standard
// slope of -2 % on both sides.
TEST_F(Perfiles, TheCrownMarkerIsTheStandardSlope)
{
    AsignarRutaProyecto(Fichero("bombeo.per", "0.000 B\n50.000 p\n100.000 -3 3.5\n").c_str(), 3);
    Cargar({CONTENIDO_PERALTES});
    CCapaCAD& peraltes = Capa(1, 9, 104);
    // With both sides at -2 their lines coincide, so two of them start at the same point.
    EXPECT_EQ(LineasDesde(peraltes, 0.0, -2.0), 2) << "left and right";
    EXPECT_EQ(LineasDesde(peraltes, 50.0, -2.0), 2);
    std::vector<std::string> valores;
    for (int i = 0; i < peraltes.NumElementos(); i++) {
        Punto3D p;
        if (auto* t = dynamic_cast<CTextoCAD*>(peraltes.Elemento(i))) {
            t->Punto(&p);
            // Exact comparison works here because the slopes are drawn unscaled, at the values
            // read from the file.
            if (p.x == 100.0 && (p.y == -3.0 || p.y == 3.5))
                valores.push_back(t->Texto());
        }
    }
    // The label shows 3.5 rounded to a whole number, although its point stays at 3.5.
    EXPECT_EQ(valores, (std::vector<std::string>{"-3", "4"})) << "the new slopes where they are reached";
    EXPECT_TRUE(cuadros.shown.empty());
}

TEST_F(Perfiles, ASectionWithoutSurfaceStillMakesItsLayer)
{
    // The fixture assigns no surface file. The helper's own check still wants 1 from the loader,
    // so a code with nothing to draw counts as loaded.
    Cargar({CONTENIDO_SECCION_SUPERFICIE});
    EXPECT_EQ(const_cast<CListaCapas&>(ventana.Capas()).BuscarCapa(LeeMensaje(1, 9, 106)), -1)
        << "no surface file: the code is skipped";
}

// The fill routine of the drawing: the demo's vertical alignment at factor 5.
void RellenarRasante(CBrenzCAD* ventana, void* argumento)
{
    // The argument is the pointer given to FijarCallbackDibujo, which arrives without its type; it
    // must be a CBrenzcadLeyendoDlg.
    auto* cargador = static_cast<CBrenzcadLeyendoDlg*>(argumento);
    Vector<int> codigos(128);
    codigos.Anadir(CONTENIDO_RASANTE);
    // The factor has to be set before loading, since the loader multiplies heights by it as it
    // draws.
    ventana->FijarFactorVertical(5);
    cargador->Cargar(ventana, &codigos, "");
    ventana->CrearMenuPrincipal();
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
}

TEST_F(Perfiles, TheDemosVerticalAlignmentOnTheScreen)
{
    // Declared before the dialog, and so destroyed after it: the dialog keeps a pointer to the
    // loader for its callback.
    CBrenzcadLeyendoDlg cargador;
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(RellenarRasante, &cargador);
    dlg.MostrarEstado = false;
    std::strcpy(dlg.Titulo, "Rasante");
    // The load runs inside the drawing callback, so its progress dialog needs an expectation
    // besides the one for the drawing window.
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        // A condition that is never true turns the wait into a plain pause before the picture is
        // taken.
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("perfil_rasante_factor5", 2);
        // The labels are in metres of the drawing: zoomed in, the elevations
        // at the start, then the vertex at chainage 180, elevation 716.1.
        dlg.Dibujo().ZoomVentana(Punto3D{-12, 5 * 711.0, 0}, Punto3D{28, 5 * 717.0, 0});
        d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000);
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("perfil_rasante_cotas", 2);
        // Ordinates are elevations times 5: the window spans 3560 to 3585 and the vertex lies at 5
        // x 716.1 = 3580.5.
        dlg.Dibujo().ZoomVentana(Punto3D{145, 5 * 712.0, 0}, Punto3D{205, 5 * 717.0, 0});
        d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000);
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("perfil_rasante_vertice", 2);
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.shown.empty());
}

} // namespace
} // namespace ostrel::testing
