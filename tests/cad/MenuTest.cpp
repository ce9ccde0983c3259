// The drawing window's on-screen menu: the strip's layout for the window's
// size, the order of the main menu, what a touch on an option does
// (toggles, the exclusive group of modes, disabled options) and that its
// callback finds the window free for a worker; a touch while a worker
// draws is taken once it is done.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "EntornoCAD.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CPtCAD.h"

using namespace prueba_cad;

namespace {

constexpr UINT PULSADO_MENU = BOTON_IZQUIERDO_PULSADO;

int Llamadas = 0;
void Contar(void*, std::intptr_t) { Llamadas++; }

class Menu : public PruebaCAD {
protected:
    Menu() { Llamadas = 0; }

    static void Llenar(CBrenzCAD& v)
    {
        v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{0, 0, 0}));
        v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{100, 80, 0}));
    }
    // Touches the cell of option i of a strip `columnas` cells wide.
    static void Tocar(CBrenzCAD& v, int i, int columnas)
    {
        v.ReenviarBotonPulsado(PULSADO_MENU, 24 * (i % columnas) + 12, 24 * (i / columnas) + 12);
    }
    static bool Pulsada(CBrenzCAD& v, int bitmap)
    {
        const MenuCAD& m = v.MenuPrincipal();
        return m.Opcion(m.BuscarOpcion(bitmap)).Pulsada() != 0;
    }
};

TEST_F(Menu, TheStripTakesAsManyRowsAsTheWidthNeeds)
{
    const struct {
        int ancho, alto, opciones, altoMenu;
        const char* por;
    } casos[] = {
        {240, 320, 7, 24, "seven options in one row"},
        {240, 320, 11, 48, "eleven options in two rows of ten"},
        {240, 30, 11, 48, "two rows asked, one fits: the eleventh is not placed"},
        {20, 320, 3, -1, "narrower than a cell: no buttons, the height stays"},
    };
    for (const auto& c : casos) {
        VentanaPrueba v(c.ancho, c.alto);
        v.FijarAltoMenu(-1);
        for (int i = 0; i < c.opciones; i++)
            v.AnadirOpcionMenu(1000 + i, 2000 + i, Contar, &v, 0, 0, 0);
        v.DesactivarMedir();
        v.MostrarMenu();
        EXPECT_EQ(v.AltoMenu(), c.altoMenu) << c.por;
    }
    VentanaPrueba v(240, 30);
    for (int i = 0; i < 11; i++)
        v.AnadirOpcionMenu(1000 + i, 2000 + i, Contar, &v, 0, 0, 0);
    v.DesactivarMedir();
    v.MostrarMenu();
    v.Regenerar();
    v.Redibujar();
    v.PulsarOpcionMenu(1010);
    EXPECT_EQ(Llamadas, 1) << "an option that is not placed still runs by its identifier";
    Tocar(v, 10, 10);
    EXPECT_EQ(Llamadas, 1) << "but cannot be touched: the row it would have is not in the window";
}

TEST_F(Menu, MainMenuOrderStandardHostDesignateMeasure)
{
    VentanaPrueba v(370, 280);
    v.CrearMenuPrincipal();
    v.AnadirOpcionMenu(BMP_ZOOM_PREVIO, BMP_ZOOM_PREVIO_PULSADO, CBrenzCAD::MenuZoomPrevio, &v, 0, 0, 0);
    v.FijarCallbackDesignar([](CBrenzCAD*, std::intptr_t) {}, 0, 1);
    v.MostrarMenu();
    std::vector<int> orden;
    for (int i = 0; i < v.MenuPrincipal().NumOpciones(); i++)
        orden.push_back(v.MenuPrincipal().Opcion(i).BitmapNormal());
    EXPECT_EQ(orden, (std::vector<int>{BMP_ZOOM_EXTENSION, BMP_ZOOM_VENTANA, BMP_AMPLIAR_ZOOM, BMP_REDUCIR_ZOOM,
                                       BMP_CAPAS, BMP_ZOOM_PREVIO, BMP_DESIGNAR, BMP_MEDIR}));
    ASSERT_NE(v.MenuMedir(), nullptr);
    EXPECT_EQ(v.MenuMedir()->NumOpciones(), 8);
    EXPECT_EQ(v.MenuActual(), &v.MenuPrincipal());

    VentanaPrueba sinMedir(370, 280);
    sinMedir.CrearMenuPrincipal();
    sinMedir.FijarCallbackDesignar([](CBrenzCAD*, std::intptr_t) {}, 0, 0);
    sinMedir.DesactivarMedir();
    sinMedir.MostrarMenu();
    EXPECT_EQ(sinMedir.MenuPrincipal().NumOpciones(), 5) << "designation not offered, measuring disabled";
    EXPECT_EQ(sinMedir.MenuMedir(), nullptr);
}

TEST_F(Menu, AModeOptionOfTheGroupIsReleasedByTheNextTouch)
{
    VentanaPrueba v(370, 280);
    Llenar(v);
    v.CrearMenuPrincipal();
    v.AnadirOpcionMenu(BMP_INFO, BMP_INFO_PULSADO, CBrenzCAD::MenuInfo, &v, 0, 1, 1);
    v.FijarCallbackDesignar([](CBrenzCAD*, std::intptr_t) {}, 0, 1);
    v.MostrarMenu();
    v.Regenerar();
    v.Redibujar();
    const int columnas = 370 / 24;
    Tocar(v, 5, columnas);
    EXPECT_EQ(v.Modo(), MODO_INFORMACION);
    EXPECT_TRUE(Pulsada(v, BMP_INFO));
    // Designation while information is on: information off, designation on.
    Tocar(v, 6, columnas);
    EXPECT_EQ(v.Modo(), MODO_DESIGNAR);
    EXPECT_FALSE(Pulsada(v, BMP_INFO));
    EXPECT_TRUE(Pulsada(v, BMP_DESIGNAR));
    // Zoom in while designating: designation off first, then the zoom.
    const double escala = v.Escala();
    Tocar(v, 2, columnas);
    EXPECT_EQ(v.Modo(), MODO_DESPLAZAR);
    EXPECT_FALSE(Pulsada(v, BMP_DESIGNAR));
    EXPECT_DOUBLE_EQ(v.Escala(), escala * 1.5);
    EXPECT_FALSE(v.HayCopiaDibujo());
}

TEST_F(Menu, ATouchFlipsAToggleUnlessItIsDisabled)
{
    VentanaPrueba v(240, 200);
    Llenar(v);
    v.AnadirOpcionMenu(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, Contar, &v, 0, 0, 0);
    v.AnadirOpcionMenu(BMP_SEGUIMIENTO, BMP_SEGUIMIENTO_PULSADO, Contar, &v, 0, 1, 0);
    v.DesactivarMedir();
    v.MostrarMenu();
    v.Regenerar();
    v.Redibujar();
    Tocar(v, 0, 10);
    EXPECT_EQ(Llamadas, 1) << "the first option runs (it shows no touch feedback)";
    Tocar(v, 1, 10);
    EXPECT_EQ(Llamadas, 2);
    EXPECT_TRUE(Pulsada(v, BMP_SEGUIMIENTO));
    ImagenMemoria pulsada;
    pulsada.Crear(24, 24);
    pulsada.Rellenar(BLANCO);
    CopiarBitmapRecurso(pulsada.DC(), BMP_SEGUIMIENTO_PULSADO, 0, 0);
    EXPECT_EQ(v.DCPantalla()->GetPixel(24 + 11, 11), pulsada.DC()->GetPixel(11, 11)) << "its pressed picture";
    v.DeshabilitarOpcionMenu(BMP_SEGUIMIENTO);
    Tocar(v, 1, 10);
    EXPECT_EQ(Llamadas, 2) << "a disabled option ignores touches";
    EXPECT_TRUE(Pulsada(v, BMP_SEGUIMIENTO)) << "and keeps its state";
    v.HabilitarOpcionMenu(BMP_SEGUIMIENTO);
    Tocar(v, 1, 10);
    EXPECT_FALSE(Pulsada(v, BMP_SEGUIMIENTO));
    Tocar(v, 5, 10);
    EXPECT_EQ(Llamadas, 3) << "strip space without an option does nothing";
}

TEST_F(Menu, HostsReplaceTheCallbackOfAStandardOption)
{
    VentanaPrueba v(370, 280);
    Llenar(v);
    v.CrearMenuPrincipal();
    v.FijarCallbackOpcionMenu(BMP_AMPLIAR_ZOOM, Contar, &v, 7);
    v.MostrarMenu();
    v.Regenerar();
    v.Redibujar();
    const double escala = v.Escala();
    Tocar(v, 2, 370 / 24);
    EXPECT_EQ(Llamadas, 1);
    EXPECT_DOUBLE_EQ(v.Escala(), escala);
}

// A disabled option shows through a veil of every other pixel, and comes
// back whole when it is enabled again.
TEST_F(Menu, ADisabledOptionLooksVeiled)
{
    VentanaPrueba v(370, 280);
    v.CrearMenuPrincipal();
    v.DesactivarMedir();
    v.MostrarMenu();
    MenuCAD& menu = v.MenuPrincipal();
    const auto pintados = [&] { return PixelesPintados(menu.DCFranja(), 0, 0, LADO_OPCION_MENU, LADO_OPCION_MENU); };
    const int entero = pintados();
    ASSERT_GT(entero, 40) << "the zoom-extents picture";
    v.DeshabilitarOpcionMenu(BMP_ZOOM_EXTENSION);
    EXPECT_LE(pintados(), entero / 2 + 12);
    EXPECT_GT(pintados(), entero / 4) << "still recognisable";
    EXPECT_EQ(menu.DCFranja()->GetPixel(0, 0), BLANCO);
    v.HabilitarOpcionMenu(BMP_ZOOM_EXTENSION);
    EXPECT_EQ(pintados(), entero);
}

// A host's option pauses the host's worker, which may be waiting to draw in
// this window: the callback runs once the window has let go of its lock,
// whether the option is touched or pressed by its identifier.
TEST_F(Menu, CallbacksRunWithTheWindowFreeForAWorker)
{
    static VentanaPrueba* ventana = nullptr;
    static std::vector<bool> libre;
    libre.clear();
    const FuncionMenuCAD probar = [](void*, std::intptr_t) {
        // A worker drawing in the window meanwhile; the bound only keeps a
        // broken build from hanging.
        auto trabajador = std::async(std::launch::async, [] { return ventana->NumElementos(); });
        libre.push_back(trabajador.wait_for(std::chrono::seconds(2)) == std::future_status::ready);
    };
    VentanaPrueba v(370, 280);
    ventana = &v;
    Llenar(v);
    v.CrearMenuPrincipal();
    v.AnadirOpcionMenu(BMP_INFO, BMP_INFO_PULSADO, probar, &v, 0, 1, 1);
    v.AnadirOpcionMenu(BMP_LINEA_ELASTICA, BMP_LINEA_ELASTICA_PULSADO, probar, &v, 0, 0, 0);
    v.DiferirOpcionMenu(BMP_LINEA_ELASTICA);
    v.DesactivarMedir();
    v.MostrarMenu();
    v.Regenerar();
    v.Redibujar();
    Tocar(v, 5, 370 / 24);
    v.PulsarOpcionMenu(BMP_INFO);
    Tocar(v, 6, 370 / 24);
    EXPECT_EQ(libre, (std::vector<bool>{true, true, true}))
        << "touched, pressed by its identifier, and deferred in a window without a control (run at once)";
    ventana = nullptr;
}

// A point that takes its time to draw, as a large plan does.
class PuntoLento : public CPtCAD {
public:
    explicit PuntoLento(std::atomic<bool>* dibujando) : CPtCAD(Punto3D{50, 40, 0}), m_dibujando(dibujando) {}
    void Dibujar(CBrenzCAD* ventana) override
    {
        *m_dibujando = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        CPtCAD::Dibujar(ventana);
    }

private:
    std::atomic<bool>* m_dibujando;
};

// A touch on the menu while a worker draws the window is taken once the
// worker is done, not lost.
TEST_F(Menu, ATouchWhileAWorkerDrawsIsNotLost)
{
    VentanaPrueba v(370, 280);
    Llenar(v);
    std::atomic<bool> dibujando{false};
    v.AnadirElemento(CapaPuntos(), new PuntoLento(&dibujando));
    v.CrearMenuPrincipal();
    v.AnadirOpcionMenu(BMP_LINEA_ELASTICA, BMP_LINEA_ELASTICA_PULSADO, Contar, &v, 0, 0, 0);
    v.DesactivarMedir();
    v.MostrarMenu();
    v.Regenerar();
    v.Redibujar();
    dibujando = false;
    std::thread trabajador([&] { v.Redibujar(); });
    while (!dibujando)
        std::this_thread::yield();
    Tocar(v, 5, 370 / 24);
    trabajador.join();
    EXPECT_EQ(Llamadas, 1);
}

} // namespace
