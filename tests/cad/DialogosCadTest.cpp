// The dialogs around the drawing window: the stand-alone drawing window
// dialog with its worker, measure key and saved view; the layers dialog; the
// display properties; the vertical factor picker.
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include "EntornoCAD.h"
#include "app/Configuracion.h"
#include "cad/CBrenzcadCapasDlg.h"
#include "cad/CBrenzcadPropiedadesDlg.h"
#include "cad/CCadDlg.h"
#include "cad/CDatoListaDLG.h"
#include "cad/CPtCAD.h"
#include "cad/ListaControlCapas.h"
#include "platform/Clock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FocoTeclado.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/instrument/BotonesTitulo.h"

using namespace prueba_cad;
using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;

namespace {

constexpr UINT TECLA_MEDIR = 'M';

// The settings and the saved view are process-wide, so they are set before each test and the view
// is cleared again after it; a view left by one test would decide the scale at which the next
// one's drawing opens.
class DialogosCad : public PruebaCAD {
protected:
    DialogosCad()
    {
        ConfiguracionActual.mostrarBarraEstado = 0;
        ConfiguracionActual.TeclaRapida = TECLA_MEDIR;
        CBrenzCAD::BorrarVistaEstatica(1);
    }
    ~DialogosCad() override
    {
        CBrenzCAD::BorrarVistaEstatica(1);
        ConfiguracionActual.TeclaRapida = 0;
    }

    // Each Expect registers a script that runs inside the DoModal that follows; only there can it
    // press keys or buttons, as DoModal does not return until the dialog ends.
    ostrel::testing::ScriptedDialogs dialogos;
    ostrel::testing::MessageBoxRecorder cuadros;
};

// A drawing callback that waits until the test lets it go on, then fills
// the window as a feature would.
struct Dibujo {
    // The flags are atomic because the dialog's worker runs the callback while the test's script
    // reads and sets them from the interface thread. This one starts true, so only a test that
    // sets it to false before DoModal holds the fill.
    std::atomic<bool> seguir{true};
    std::atomic<bool> dentro{false};
    std::atomic<int> llamadas{0};
    // Whether the drawing window still had its window when the fill ended.
    std::atomic<bool> conVentana{false};
    double x = 100;
};

void Dibujar(CBrenzCAD* ventana, void* argumento)
{
    auto* dibujo = static_cast<Dibujo*>(argumento);
    dibujo->dentro = true;
    while (!dibujo->seguir)
        ostrel::platform::CurrentClock()->SleepFor(1);
    dibujo->llamadas++;
    ventana->AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{0, 0, 0}));
    ventana->AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{dibujo->x, 60, 0}));
    ventana->CrearMenuPrincipal();
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
    // Read after the last window call: a window destroyed part-way through the fill would leave
    // this false.
    dibujo->conVentana = ventana->GetSafeHwnd() != nullptr;
}

TEST_F(DialogosCad, NeitherOkNorCancelCloseWhileTheDrawingIsFilled)
{
    Dibujo dibujo;
    dibujo.seguir = false;
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(Dibujar, &dibujo);
    dlg.MostrarEstado = false;
    std::strcpy(dlg.Titulo, "Plano");
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        EXPECT_TRUE(dlg.EstaDibujando());
        AceptarTitulo(d);
        CancelarTitulo(d);
        EXPECT_TRUE(ostrel::platform::IsModalRunning(dlg));
        dibujo.seguir = true;
        // The worker ends in its own time after being let go, so the script waits for it; an OK
        // pressed at once could still be refused and leave the dialog open.
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }));
        EXPECT_EQ(dibujo.llamadas, 1);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A caller may end the dialog while its first drawing is being filled: the
// window stays until the fill is done, and the fill's window calls are
// served meanwhile (they would hang the interface thread otherwise).
TEST_F(DialogosCad, EndedFromOutsideDuringTheFirstFillTheWindowOutlastsTheFill)
{
    Dibujo dibujo;
    dibujo.seguir = false;
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(Dibujar, &dibujo);
    dlg.MostrarEstado = false;
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        // Without this wait the dialog could end before the worker had entered the callback, and
        // the test would not exercise a fill in progress.
        ASSERT_TRUE(d.WaitUntil([&] { return dibujo.dentro.load(); }));
        d.End(IDCANCEL);
        // The fill's window calls wait for this thread, which now leaves the
        // dialog's loop and destroys the window.
        dibujo.seguir = true;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // DoModal returns only after the worker is done, which is what lets the callback go on using
    // dibujo, a local of this test, until then.
    EXPECT_FALSE(dlg.EstaDibujando());
    EXPECT_EQ(dibujo.llamadas, 1);
    EXPECT_TRUE(dibujo.conVentana) << "the window went while the fill was still working on it";
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

bool Rechazar(CBrenzCAD*, void* argumento)
{
    ++*static_cast<int*>(argumento);
    return false;
}

TEST_F(DialogosCad, TheViewIsRememberedOnBothWaysOutUnlessOkIsRefused)
{
    Dibujo primero;
    double escalaGuardada = 0;
    {
        CCadDlg dlg;
        dlg.FijarCallbackDibujo(Dibujar, &primero);
        dlg.MostrarEstado = false;
        int rechazos = 0;
        dlg.FijarCallbackAceptar(Rechazar, &rechazos);
        dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }));
            // Moves the scale away from the one the drawing opened with, so that the second dialog
            // can match it only through the saved view.
            dlg.Dibujo().AmpliarZoom(2.0);
            AceptarTitulo(d);
            EXPECT_EQ(rechazos, 1);
            EXPECT_TRUE(ostrel::platform::IsModalRunning(dlg)) << "an OK callback answering false keeps it open";
            escalaGuardada = dlg.Dibujo().Escala();
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    // Another drawing of other data reopens at the scale and window left.
    Dibujo segundo;
    // The second item moves from x 100 to x 500, so a view fitted to this data would have another
    // scale than the one saved.
    segundo.x = 500;
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(Dibujar, &segundo);
    dlg.MostrarEstado = false;
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }));
        EXPECT_DOUBLE_EQ(dlg.Dibujo().Escala(), escalaGuardada);
        d.End(IDOK);
    });
    dlg.DoModal();
}

// Global because ContarTecla ignores its arguments; the test sets it to 0 before use, as a
// repeated run in the same process would otherwise start from the old total.
int Teclas = 0;
void ContarTecla(CBrenzCAD*, void*) { Teclas++; }

TEST_F(DialogosCad, TheMeasureKeyCountsOnceEveryHalfSecondAfterTheDrawing)
{
    auto reloj = std::make_shared<ostrel::platform::ManualClock>();
    // A clock the test moves by hand makes the 499 and 500 ms marks exact; it is installed before
    // the dialog opens so that the key's timing uses it from the first press.
    ostrel::platform::InstallClock(reloj);
    Teclas = 0;
    Dibujo dibujo;
    dibujo.seguir = false;
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(Dibujar, &dibujo);
    dlg.FijarCallbackTecla(ContarTecla, nullptr);
    dlg.MostrarEstado = false;
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        d.PressKey(TECLA_MEDIR);
        EXPECT_EQ(Teclas, 0) << "not while the drawing callback works on the window";
        dibujo.seguir = true;
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }));
        d.PressKey(TECLA_MEDIR);
        EXPECT_EQ(Teclas, 1);
        d.PressKey(TECLA_MEDIR);
        // The half second runs from the last press that counted, not from the last one made. With
        // the counted press at 0, those at 0 and 499 are dropped, and the one at 500 counts
        // although only 1 ms has gone by since the previous press.
        reloj->Advance(499);
        d.PressKey(TECLA_MEDIR);
        EXPECT_EQ(Teclas, 1) << "twice within 500 ms runs once";
        reloj->Advance(1);
        d.PressKey(TECLA_MEDIR);
        EXPECT_EQ(Teclas, 2);
        d.End(IDOK);
    });
    dlg.DoModal();
    ostrel::platform::InstallClock(nullptr);
}

struct Designado {
    int llamadas = 0;
    double x = 0, y = 0;
};

// The argument is a pointer carried as an integer, so the Designado must live as long as the
// callback can be called. PuntoDesignado fills in the world position of the click.
void AlDesignar(CBrenzCAD* ventana, std::intptr_t argumento)
{
    auto* d = reinterpret_cast<Designado*>(argumento);
    d->llamadas++;
    ventana->PuntoDesignado(&d->x, &d->y);
}

TEST_F(DialogosCad, ClicksAboveTheDrawingGoToTheTitleBarAndItsTopRowToTheDrawing)
{
    Dibujo dibujo;
    CCadDlg dlg;
    Designado designado;
    dlg.FijarCallbackDibujo(Dibujar, &dibujo);
    dlg.Dibujo().FijarCallbackDesignar(AlDesignar, reinterpret_cast<std::intptr_t>(&designado), 1);
    dlg.MostrarEstado = false;
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }));
        CBrenzCAD& cad = dlg.Dibujo();
        cad.ConmutarModoDesignar();
        CRect rect;
        cad.GetWindowRect(&rect);
        // ClickAt takes positions in the dialog's client area, while GetWindowRect gives screen
        // ones; unconverted, the clicks would be off by the dialog's own place on the screen.
        dlg.ScreenToClient(&rect);
        d.ClickAt(rect.left + 100, rect.top - 1);
        EXPECT_EQ(designado.llamadas, 0) << "above the drawing: the dialog's own";
        // The drawing's first row below its menu strip.
        d.ClickAt(rect.left + 100, rect.top + cad.AltoMenu());
        ASSERT_EQ(designado.llamadas, 1);
        Punto3D esperado;
        // Dialog row rect.top + AltoMenu() is row 0 of the drawing, so the expected world height
        // is that of drawing pixel (100, 0). An error of one pixel in passing the click on would
        // show as a difference in y.
        cad.PantallaAMundo(&esperado, Punto3D{100, 0, 0});
        EXPECT_NEAR(designado.y, esperado.y, 1e-9) << "reaches the drawing at y = 0";
        d.SaveScreen("cad_dialogo_designar", 1);
        d.End(IDOK);
    });
    dlg.DoModal();
}

TEST_F(DialogosCad, HideAllThenCancelStillHidesEveryLayer)
{
    VentanaPrueba v(370, 280);
    v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{0, 0, 0}));
    v.AnadirElemento("Bordillos", new CPtCAD(Punto3D{10, 10, 0}));
    v.Redibujar();
    dialogos.Expect(IDD_CAPAS_CAD, [&](DialogDriver& d) {
        const std::string visible = LeeMensaje(0, 3, 101), oculta = LeeMensaje(0, 3, 102);
        const auto filas = d.Items(IDC_CAPAS_LISTA);
        ASSERT_EQ(filas.size(), 3u);
        EXPECT_EQ(filas[0], std::string(v.NombreCapaEstado()) + "|" + oculta) << "the status layer starts hidden";
        EXPECT_EQ(filas[1], std::string(CapaPuntos()) + "|" + visible);
        d.SelectCell(IDC_CAPAS_LISTA, 2, 0);
        EXPECT_EQ(d.Items(IDC_CAPAS_LISTA)[2], "Bordillos|" + oculta) << "a tap switches the row's layer";
        auto* capas = dynamic_cast<CBrenzcadCapasDlg*>(&d.Dialog());
        // Rows 0 to 2 exist, so 3 is the first index out of range. It is passed straight to the
        // dialog because a tap cannot land on a row that is not there.
        capas->ConmutarFila(3);
        EXPECT_EQ(d.Items(IDC_CAPAS_LISTA)[2], "Bordillos|" + oculta) << "a row past the layers changes nothing";
        d.Click(IDC_CAPAS_OCULTAS);
        for (const std::string& fila : d.Items(IDC_CAPAS_LISTA))
            EXPECT_EQ(fila.substr(fila.find('|') + 1), oculta);
        d.SaveScreen("cad_capas", 1);
        CancelarTitulo(d);
    });
    CBrenzCAD::MenuCapas(&v, 0);
    // Cancel has closed the dialog, and both layers are hidden in the window all the same, so
    // Cancel must not be taken as undoing the hide-all button.
    EXPECT_FALSE(v.Capas().Visible(CapaPuntos()));
    EXPECT_FALSE(v.Capas().Visible("Bordillos"));
    EXPECT_TRUE(cuadros.shown.empty());

    VentanaPrueba vacia(370, 280);
    vacia.EliminarCapas();
    CBrenzCAD::MenuCapas(&vacia, 0);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(0, 3, 99)) << "a window without layers opens no dialog";
}

// By keys, from the moment the dialog opens or after a tap: the list takes
// the arrows, Space switches the highlighted layer, Return accepts; the
// window then shows what was chosen.
TEST_F(DialogosCad, TheLayersListTakesTheKeys)
{
    const std::string V = LeeMensaje(0, 3, 101), O = LeeMensaje(0, 3, 102);
    const struct {
        const char* por;
        // Either start has to end in the same state, rows 1 to 3 as O, V, V with row 1
        // highlighted, because the shared steps below are counted from there.
        std::function<void(DialogDriver&)> inicio;  // leaves the second row switched and highlighted
    } inicios[] = {
        {"a tap on the second row", [](DialogDriver& d) { d.TapCell(IDC_CAPAS_LISTA, 1, 0); }},
        {"keys only, as it opens: the first row is highlighted",
         [](DialogDriver& d) {
             ASSERT_TRUE(ostrel::testing::EsperarFoco(d, IDC_CAPAS_LISTA)) << "the list has the keys";
             EXPECT_EQ(d.Selected(IDC_CAPAS_LISTA), 0);
             d.PressKey(VK_DOWN);
             d.PressKey(VK_SPACE);
         }},
    };
    // The steps build on each other. From O, V, V on row 1, Down and Space give O, O, V; two Downs
    // stop at row 3 and Space gives O, O, O; Up returns to row 2, where two Spaces cancel out; the
    // last Space gives O, V, O.
    const struct {
        const char* por;
        std::vector<UINT> teclas;
        std::vector<std::string> estados;  // rows 1 to 3
    } pasos[] = {
        {"Down, Space: the next row switches", {VK_DOWN, VK_SPACE}, {O, O, V}},
        {"Down past the last row stays on it", {VK_DOWN, VK_DOWN, VK_SPACE}, {O, O, O}},
        {"Up, Space twice: switched and back", {VK_UP, VK_SPACE, VK_SPACE}, {O, O, O}},
        {"Space again: the middle row shows", {VK_SPACE}, {O, V, O}},
    };
    for (const auto& inicio : inicios) {
        SCOPED_TRACE(inicio.por);
        VisibilidadCapasRecordada() = ListaControlCapas{};  // each window starts with every layer shown
        VentanaPrueba v(370, 280);
        for (const char* capa : {"Bordillos", "Aceras", "Arquetas"})
            v.AnadirElemento(capa, new CPtCAD(Punto3D{0, 0, 0}));
        v.Redibujar();
        CBrenzcadCapasDlg dlg;
        // LeerCapas comes before DoModal and EscribirCapas after it: the first gives the dialog
        // its rows, the second carries the choices to the window.
        ASSERT_TRUE(dlg.LeerCapas(&v));
        dialogos.Expect(IDD_CAPAS_CAD, [&](DialogDriver& d) {
            inicio.inicio(d);
            EXPECT_EQ(d.Items(IDC_CAPAS_LISTA)[1], "Bordillos|" + O) << "the second row switched";
            for (const auto& p : pasos) {
                SCOPED_TRACE(p.por);
                for (UINT tecla : p.teclas)
                    d.PressKey(tecla);
                const auto filas = d.Items(IDC_CAPAS_LISTA);
                ASSERT_EQ(filas.size(), 4u);
                EXPECT_EQ(filas[1], "Bordillos|" + p.estados[0]);
                EXPECT_EQ(filas[2], "Aceras|" + p.estados[1]);
                EXPECT_EQ(filas[3], "Arquetas|" + p.estados[2]);
            }
            d.SaveScreen("cad_capas_teclas", 1);
            d.PressKey(VK_RETURN);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK) << "Return accepts";
        dlg.EscribirCapas(&v);
        EXPECT_FALSE(v.Capas().Visible("Bordillos"));
        EXPECT_TRUE(v.Capas().Visible("Aceras"));
        EXPECT_FALSE(v.Capas().Visible("Arquetas"));
    }
}

TEST_F(DialogosCad, PropertiesAreCheckedBeforeTheyReachTheWindow)
{
    const struct {
        const char* escala;
        const char* tamano;
        int correcto;
        const char* por;
    } casos[] = {
        {"0", "12", 1, "a limit of 0 is accepted"},   {"-1", "12", 0, "below the minimum"},
        {"1500", "0", 0, "a size of 0 is refused"},   {"1500", "1", 1, "a size of 1 is accepted"},
        {"", "12", 0, "an empty limit"},              {"2500.7", "12", 1, "a real limit"},
    };
    for (const auto& c : casos) {
        // No valid input gives -5, so an output still at that value was not written. In the row
        // with 1500 and 0 the limit is valid and still stays at -5: it is handed over only if the
        // size passes too.
        double escala = -5;
        int tamano = -5, fallido = 0;
        EXPECT_EQ(AceptarPropiedades(c.escala, c.tamano, &escala, &tamano, &fallido), c.correcto) << c.por;
        if (!c.correcto) {
            EXPECT_EQ(escala, -5) << c.por;
        }
    }

    EXPECT_EQ(cuadros.shown.size(), 3u) << "a warning for each refused text";
    cuadros.shown.clear();

    VentanaPrueba v(370, 280);
    v.FijarEscalaMaximaEtiquetas(2500.7);
    dialogos.Expect(IDD_PROPIEDADES_CAD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PROP_ESCALA), "2501") << "shown without decimals";
        EXPECT_EQ(d.Text(IDC_PROP_TAMANO), "12");
        EXPECT_FALSE(d.Visible(IDC_PROP_ROTACION)) << "the template's unused controls stay hidden";
        // One refused OK gives one warning and leaves the dialog open; the next OK, with 800 and
        // 9, is the one whose values reach the window.
        d.SetText(IDC_PROP_ESCALA, "-1");
        AceptarTitulo(d);
        EXPECT_TRUE(ostrel::platform::IsModalRunning(d.Dialog()));
        d.SetText(IDC_PROP_ESCALA, "800");
        d.SetText(IDC_PROP_TAMANO, "9");
        d.SaveScreen("cad_propiedades", 1);
        AceptarTitulo(d);
    });
    CBrenzCAD::MenuPropiedades(&v, 0);
    EXPECT_EQ(cuadros.shown.size(), 1u) << "the minimum warning";
    EXPECT_DOUBLE_EQ(v.EscalaMaximaEtiquetas(), 800.0);
    EXPECT_EQ(v.TamanoTexto(), 9);
}

TEST_F(DialogosCad, FactorPickerOffersTheFiveFactors)
{
    {
        CDatoListaDLG dlg;
        dlg.FactorInicial = 3;
        dialogos.Expect(IDD_DATO_LISTA, [&](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_DATO_LISTA_FACTOR), (std::vector<std::string>{"1", "2", "5", "10", "20"}));
            EXPECT_EQ(d.Selected(IDC_DATO_LISTA_FACTOR), -1) << "3 is not on the list";
            AceptarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // With no row selected, OK keeps the initial factor, so a value off the list survives the
        // dialog unchanged.
        EXPECT_EQ(dlg.Factor, 3);
    }
    CDatoListaDLG dlg;
    dlg.FactorInicial = 5;
    dialogos.Expect(IDD_DATO_LISTA, [&](DialogDriver& d) {
        // Factor 5 is third in the list, hence index 2; the selection is a position and not the
        // factor itself.
        EXPECT_EQ(d.Selected(IDC_DATO_LISTA_FACTOR), 2);
        d.Select(IDC_DATO_LISTA_FACTOR, "10");
        d.SaveScreen("cad_factor", 1);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Factor, 10);
}

} // namespace
