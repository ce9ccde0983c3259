// The base dialog run modally with scripted input: layout of its grid and
// title bar, clicks and keys on the painted buttons, pop-up menus, and the
// ways it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BitmapsPrueba.h"
#include "MessageBoxRecorder.h"
#include "app/Configuracion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/EstiloDialogo.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScriptedDialogs.h"

using ostrel::testing::DialogDriver;
using ostrel::testing::ScriptedDialogs;

// The template below registers itself under the literal 9501, so both numbers must change
// together.
constexpr int IDD_PRUEBA_BRENZO = 9501;

// The control list is empty because the tests work on elements the dialog paints itself, reached
// by position and not by control identifier.
OSTREL_DIALOG_TEMPLATE(9501) = {IDD_PRUEBA_BRENZO, 200, 150, "", "MS Sans Serif", 8, WS_POPUP, {}};

namespace {

// Grid pictures of the fixtures: button k has normal 9901 + 3k, pressed and
// highlighted after it, all 78 x 107.
int Bmp(int k) { return 9901 + 3 * (k % 6); }

// One run of a callback, with the two values it received.
struct Llamada {
    void* contexto;
    int valor;
};
// Global because the callback is a plain function without access to the fixture; SetUp empties it
// so that counts start from zero.
std::vector<Llamada> llamadas;

void Registrar(void* contexto, int valor) { llamadas.push_back({contexto, valor}); }

// A test builds a dialog, queues a script for its template number and calls DoModal. The script
// reads the layout from the elements and sends clicks or keys at their positions, and Registrar
// notes which callbacks ran. Positions can be read just inside the script, once the dialog is laid
// out.
class CDialogoBRENZOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pictures must be in place before a dialog is filled, since buttons take their size
        // from them.
        ostrel::testing::InstalarBitmapsPrueba();
        // The default theme fixes the colours that the pixel checks compare.
        EstiloDialogo = EstiloPorDefecto();
        ConfiguracionActual.mostrarBarraEstado = 0;
        llamadas.clear();
    }

    // A dialog with a title, the cancel and accept buttons and `n` grid buttons.
    void Preparar(CDialogoBRENZO& dlg, int n, bool titulo = true)
    {
        // The order of adding gives the indexes the tests rely on: cancel is 0, accept is 1 and
        // the grid starts at 2. Without a title the grid would start at 0.
        if (titulo) {
            dlg.FijarTitulo("Prueba");
            dlg.AnadirBotonCancelar();
            dlg.AnadirBotonAceptar();
        }
        // The values start at 100, so button k reports 100 + k and cannot be mistaken for an
        // index.
        for (int k = 0; k < n; ++k)
            dlg.AnadirBoton(Bmp(k), Bmp(k) + 1, Bmp(k) + 2, Registrar, &dlg, 100 + k);
    }

    // Returns the grid buttons in the order they were added, those without a place included; they
    // come back with their corner at (0, 0).
    std::vector<CRect> RectangulosRejilla(const CDialogoBRENZO& dlg)
    {
        std::vector<CRect> r;
        for (int i = 0; i < dlg.NumElementos(); ++i)
            if (dlg.Elemento(i).Tipo() == 1)
                r.push_back(dlg.Elemento(i).Rectangulo());
        return r;
    }

    ScriptedDialogs dialogos;
};

TEST_F(CDialogoBRENZOTest, SixButtonsLandWhereTheLayoutPutsThem)
{
    CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
    Preparar(dlg, 6);
    dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
        CRect cliente;
        dlg.GetClientRect(&cliente);
        EXPECT_EQ(cliente, CRect(0, 0, 370, 280));
        const std::vector<CRect> r = RectangulosRejilla(dlg);
        // Three buttons of 78 leave 370 - 234 = 136 pixels, shared among four gaps of 34: 34,
        // 34+78+34 = 146, then 258. Below the title, 259 - 2 x 107 = 45 gives three gaps of 15, so
        // the rows start at 21 + 15 = 36 and at 36+107+15 = 158.
        const int xs[] = {34, 146, 258};
        const int ys[] = {36, 158};
        ASSERT_EQ(r.size(), 6u);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(r[k], CRect(xs[k % 3], ys[k / 3], xs[k % 3] + 78, ys[k / 3] + 107)) << "button " << k;
        EXPECT_EQ(dlg.Elemento(2).Estado(), 2) << "the first grid button starts highlighted";
        EXPECT_EQ(dlg.Elemento(0).Rectangulo(), CRect(0, 0, 20, 20)) << "cancel at the left";
        EXPECT_EQ(dlg.Elemento(1).Rectangulo(), CRect(350, 0, 370, 20)) << "accept at the right";
        CClientDC dc(&dlg);
        // Row 20 is the last one of the title bar, so this also checks its height.
        EXPECT_EQ(dc.GetPixel(200, 20), RGB(0, 0, 255)) << "title bar in the theme's colour";
        EXPECT_EQ(dc.GetPixel(5, 30), RGB(255, 255, 255)) << "grid on the window background";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// Four buttons leave 370 - 312 = 58 pixels for five gaps, 11 each after rounding down: 11, 100,
// 189, 278. A short second row keeps those columns instead of being centred. Two buttons leave 214
// for three gaps of 71, and their single row starts at 21 + (259 - 107)/2 = 97.
TEST_F(CDialogoBRENZOTest, GridFillsRowsByTheCountOfButtons)
{
    struct Caso {
        const char* nombre;
        int n;
        std::vector<CPoint> esquinas;  // top-left of each grid button, (0,0) when left out
    };
    // 370 x 259 free below the title: room for 4 x 2 buttons.
    const Caso casos[] = {
        {"5 buttons: four in the first row, one below", 5,
         {{11, 36}, {100, 36}, {189, 36}, {278, 36}, {11, 158}}},
        {"2 buttons: one row spaced by a third of the rest", 2, {{71, 97}, {220, 97}}},
        {"9 buttons: the ninth is left out", 9,
         {{11, 36}, {100, 36}, {189, 36}, {278, 36}, {11, 158}, {100, 158}, {189, 158}, {278, 158}, {0, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
        Preparar(dlg, c.n);
        dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
            const std::vector<CRect> r = RectangulosRejilla(dlg);
            ASSERT_EQ(r.size(), c.esquinas.size());
            for (size_t k = 0; k < r.size(); ++k)
                EXPECT_EQ(r[k].TopLeft(), c.esquinas[k]) << "button " << k;
            d.End(IDCANCEL);
        });
        dlg.DoModal();
    }
}

TEST_F(CDialogoBRENZOTest, ClickOnEachGridButtonRunsItsCallback)
{
    CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
    Preparar(dlg, 6);
    dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
        // This point lies below the title, left of the first column at 34 and above the first row
        // at 36.
        d.ClickAt(5, 30);  // between buttons: nothing
        EXPECT_TRUE(llamadas.empty());
        for (const CRect& r : RectangulosRejilla(dlg))
            d.ClickAt(r.left + 5, r.top + 5);
        ASSERT_EQ(llamadas.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(llamadas[k].contexto, &dlg);
            EXPECT_EQ(llamadas[k].valor, 100 + k);
        }
        // The point kept is the centre of the last button pressed, not the place of the click,
        // which was (263, 163).
        EXPECT_EQ(dlg.UltimoPuntoActivado(), CPoint(258 + 39, 158 + 53));
        // Index 7 is the sixth grid button, after the two of the title.
        EXPECT_EQ(dlg.Elemento(7).Estado(), 2) << "the activated button stays highlighted";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(CDialogoBRENZOTest, EndsWithTwoOnEscapeAndTheBackButtonAndOneOnAccept)
{
    // A way of leaving and the DoModal result it must give: 1 equals IDOK and 2 equals IDCANCEL.
    struct Caso {
        const char* nombre;
        int mostrarBarraEstado;
        std::function<void(DialogDriver&)> accion;
        INT_PTR resultado;
    };
    const Caso casos[] = {
        {"Escape", 0, [](DialogDriver& d) { d.PressKey(VK_ESCAPE); }, 2},
        {"back button", 0, [](DialogDriver& d) { d.ClickAt(10, 10); }, 2},
        {"accept button", 0, [](DialogDriver& d) { d.ClickAt(360, 10); }, 1},
        // With the status line wanted but no worker running, the closing
        // worker finds it finished and ends the dialog at once.
        {"accept, status line wanted, no worker", 1, [](DialogDriver& d) { d.ClickAt(360, 10); }, 1},
        {"back button, status line wanted, no worker", 1, [](DialogDriver& d) { d.ClickAt(10, 10); }, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set before the dialog is built, so that the whole round runs with the wanted setting.
        ConfiguracionActual.mostrarBarraEstado = c.mostrarBarraEstado;
        ostrel::testing::MessageBoxRecorder cuadros;
        CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
        Preparar(dlg, 2);
        dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
            c.accion(d);
            // The closing may pass through a worker thread and end after the click returns, so the
            // script allows it up to two seconds.
            d.WaitUntil([&] { return !ostrel::platform::IsModalRunning(dlg); }, 2000);
        });
        EXPECT_EQ(dlg.DoModal(), c.resultado);
        EXPECT_TRUE(cuadros.Texts().empty());
    }
    ConfiguracionActual.mostrarBarraEstado = 0;
}

TEST_F(CDialogoBRENZOTest, PopupMenuNumbersItsCommandsAndRunsTheChosenOne)
{
    CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
    Preparar(dlg, 2);
    // The path names the submenu and the entry in it. It is queued first because MostrarMenu takes
    // its answer from there.
    dialogos.ChooseMenu("M > B");
    dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
        // B is added before the entry M, of kind 4, that names its submenu, and C after it belongs
        // to the outer level again. Commands are numbered from 10000 in the order they were added,
        // so A, B and C get 10000, 10001 and 10002, while M is no command and has 0.
        dlg.IniciarMenu();
        dlg.AnadirOpcionMenu(3, "Cabecera", nullptr, nullptr, 0);
        dlg.AnadirOpcionMenu(0, "A", Registrar, &dlg, 1);
        dlg.AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
        dlg.AnadirOpcionMenu(2, "", nullptr, nullptr, 0);
        dlg.AnadirOpcionMenu(0, "B", Registrar, &dlg, 2);
        dlg.AnadirOpcionMenu(4, "M", nullptr, nullptr, 0);
        dlg.AnadirOpcionMenu(0, "C", Registrar, &dlg, 3);
        dlg.MostrarMenu();
        // The chosen callback may run after MostrarMenu has returned, hence the wait.
        d.WaitUntil([] { return !llamadas.empty(); }, 2000);
        ASSERT_EQ(dialogos.MenusShown().size(), 1u);
        std::vector<std::string> textos;
        std::vector<UINT> ids;
        for (const auto& item : dialogos.MenusShown()[0]) {
            textos.push_back(item.path);
            ids.push_back(item.id);
        }
        // The heading is not shown; the harness lists no separators.
        EXPECT_EQ(textos, (std::vector<std::string>{"A", "M", "M > B", "C"}));
        EXPECT_EQ(ids, (std::vector<UINT>{10000, 0, 10001, 10002}));
        ASSERT_EQ(llamadas.size(), 1u);
        EXPECT_EQ(llamadas[0].contexto, &dlg);
        // The callback receives the value given with B, not its command number 10001.
        EXPECT_EQ(llamadas[0].valor, 2);

        // Shown: no more entries, no second showing until a new menu starts.
        dlg.AnadirOpcionMenu(0, "D", Registrar, &dlg, 4);
        dlg.MostrarMenu();
        // The count stays at one, so the second call to MostrarMenu opened nothing.
        EXPECT_EQ(dialogos.MenusShown().size(), 1u);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(CDialogoBRENZOTest, MenuClosedWithoutAChoiceLeavesTheNextTapToTheButtons)
{
    // Closed by Escape or by a tap already released: nothing is pending, so
    // the next tap on a button presses it.
    CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
    Preparar(dlg, 2);
    // An empty choice closes a menu without picking anything; there is one for each of the two
    // menus below.
    dialogos.ChooseMenu("");
    dialogos.ChooseMenu("");
    dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
        const CRect boton = RectangulosRejilla(dlg)[0];
        dlg.IniciarMenu();
        dlg.AnadirOpcionMenu(0, "A", Registrar, &dlg, 1);
        dlg.MostrarMenu();
        // This reaches the button as an ordinary press, since the menu closed with no mouse button
        // held.
        d.ClickAt(boton.left + 5, boton.top + 5);
        ASSERT_EQ(llamadas.size(), 1u) << "the first tap after the menu closed was lost";
        EXPECT_EQ(llamadas[0].valor, 100);

        // Closed by a tap outside it that is still held: its release lands on
        // the dialog and must not press the button under it.
        dlg.IniciarMenu();
        dlg.AnadirOpcionMenu(0, "A", Registrar, &dlg, 1);
        // The press comes before the menu is shown, so the button is still down when the menu
        // closes and its release arrives afterwards.
        d.PressAt(boton.left + 5, boton.top + 5);
        dlg.MostrarMenu();
        d.ReleaseAt(boton.left + 5, boton.top + 5);
        EXPECT_EQ(llamadas.size(), 1u) << "the release of the tap that closed the menu pressed a button";
        // Just one release is swallowed: a complete new tap counts again.
        d.ClickAt(boton.left + 5, boton.top + 5);
        EXPECT_EQ(llamadas.size(), 2u) << "the tap after that one was lost";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(CDialogoBRENZOTest, KeyboardMovesTheHighlightAndEnterPresses)
{
    CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
    Preparar(dlg, 6);
    // The arrows and Enter act on the grid after this call, made before the dialog opens.
    dlg.ActivarNavegacionTeclado(1);
    // Gives the index of the highlighted element among those the keyboard can reach, or -1 when
    // there is none.
    auto resaltado = [&] {
        for (int i = 0; i < dlg.NumElementos(); ++i)
            if (dlg.Elemento(i).Navegable() && dlg.Elemento(i).Estado() == 2)
                return i;
        return -1;
    };
    dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
        // Elements: 0 cancel, 1 accept, 2..7 the grid (3 x 2).
        EXPECT_EQ(resaltado(), 2);
        d.PressKey(VK_LEFT);
        EXPECT_EQ(resaltado(), 2) << "nothing left of the first";
        d.PressKey(VK_RIGHT);
        EXPECT_EQ(resaltado(), 3);
        d.PressKey(VK_DOWN);
        // Down adds one row of three: 3 + 3 = 6. That is the fifth grid button, so Enter reports
        // 100 + 4 = 104.
        EXPECT_EQ(resaltado(), 6);
        d.PressKey(VK_RETURN);
        ASSERT_EQ(llamadas.size(), 1u);
        EXPECT_EQ(llamadas[0].valor, 104);
        EXPECT_EQ(resaltado(), 6);
        d.PressKey(VK_TAB);
        // Tab goes through the elements by index and not by grid position. It passes 7, then a
        // step with nothing highlighted, and then starts again at 0, the cancel button, which the
        // arrows did not reach from the grid.
        EXPECT_EQ(resaltado(), 7);
        d.PressKey(VK_TAB);
        EXPECT_EQ(resaltado(), -1) << "after the last nothing is highlighted";
        d.PressKey(VK_TAB);
        EXPECT_EQ(resaltado(), 0) << "then the first again";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(llamadas.size() == 1u);
}

TEST_F(CDialogoBRENZOTest, ScreenOfASampleGridDialog)
{
    CDialogoBRENZO dlg(IDD_PRUEBA_BRENZO);
    // This dialog does not use Preparar, because it also needs a button on the title itself, text
    // under the pictures and a status strip.
    dlg.FijarTitulo("Ostrel - Obra: Variante Norte");
    dlg.AnadirBotonCancelar();
    dlg.AnadirBotonTitulo(Registrar, &dlg, 0);
    dlg.AnadirBotonAceptar();
    const char* textos[] = {"Estación", "Datos", "Replanteo", "Cálculos", "Ficheros", "Perfiles"};
    for (int k = 0; k < 6; ++k)
        dlg.AnadirBotonTexto(Bmp(k), Bmp(k) + 1, Bmp(k) + 2, textos[k], 12, 0, 78, 78, 100, Registrar, &dlg, k);
    // The strip takes the bottom 24 of the 280 pixels, so it starts at 256, the figure used in the
    // pixel check.
    dlg.FijarAltoBarraEstado(24);
    dlg.AnadirIconoEstado(IdIconoBateria, 2, 2, 167, nullptr, nullptr, 0);
    dialogos.Expect(IDD_PRUEBA_BRENZO, [&](DialogDriver& d) {
        CClientDC dc(&dlg);
        // The icon is placed at (2, 2) within the strip. A colour other than the strip's
        // background at (12, 260) shows that its picture was drawn.
        EXPECT_NE(dc.GetPixel(2 + 10, 256 + 4), RGB(236, 233, 216)) << "battery icon in the strip";
        d.SaveScreen("dialogo_base_rejilla", 2);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace
