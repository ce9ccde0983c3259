// The drawing window's on-screen menu: the strip's layout for the window's
// size, the order of the main menu, and what a touch on an option does
// (toggles, the exclusive group of modes, disabled options).
#include <atomic>
#include <chrono>
#include <future>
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

// A callback that opens a dialog waits, in the dialog's loop, for whatever
// the user does; a worker filling the window meanwhile must get its lock.
// This callback stands for such a dialog: it lets a worker add a point to the
// window and waits for it a while.
std::atomic<bool> TrabajadorTermino{false};
std::future<void> Trabajador;
void EsperarTrabajador(void* ventana, std::intptr_t)
{
    auto* v = static_cast<CBrenzCAD*>(ventana);
    Trabajador = std::async(std::launch::async, [v] { v->AnadirElemento("PUNTOS", new CPtCAD(Punto3D{5, 5, 0})); });
    TrabajadorTermino = Trabajador.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
}

TEST_F(Menu, ACallbackRunsWithTheWindowUnlocked)
{
    const struct {
        const char* como;
        bool tocando;
    } casos[] = {
        {"touched on the strip", true},
        {"pressed by its identifier", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        TrabajadorTermino = false;
        VentanaPrueba v(240, 320);
        v.AnadirOpcionMenu(1000, 2000, EsperarTrabajador, &v, 0, 0, 0);
        v.DesactivarMedir();
        v.MostrarMenu();
        v.Regenerar();
        v.Redibujar();
        if (c.tocando)
            Tocar(v, 0, 10);
        else
            v.PulsarOpcionMenu(1000);
        ASSERT_TRUE(Trabajador.valid()) << "the callback ran";
        Trabajador.wait();
        EXPECT_TRUE(TrabajadorTermino) << "the worker waited for the callback to end";
    }
}

} // namespace
