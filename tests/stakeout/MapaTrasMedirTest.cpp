// The map after Medir, read off the screen: it turns so that the station is
// up, behind the crew, and zooms to the target and the rod with both markers
// whole. The demo project with the instrument simulator on B1 (ReplanteoDemo);
// the rod is held 50 m from B1 in the direction that gives each turn, and the
// point stake-out (point 11) and the chainage stake-out (chainage 120, 3.5 m
// left) are measured from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "roadwork/CReplanteoPkdEtDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/ObjetivosReplanteo.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/ReplanteoDemo.h"

namespace ostrel::testing {
namespace {

constexpr double DISTANCIA_JALON = 50.0;
constexpr COLORREF ROJO = RGB(255, 0, 0);
constexpr COLORREF AZUL = RGB(0, 0, 255);
constexpr COLORREF NEGRO = RGB(0, 0, 0);

// The rod whose direction to B1 has azimuth `giro` (gon): the map turned by
// it puts B1 straight above the rod.
Punto3D JalonParaGiro(double giro)
{
    const double a = (giro + 200.0) * M_PI / 200.0;
    return {B1.x + DISTANCIA_JALON * std::sin(a), B1.y + DISTANCIA_JALON * std::cos(a), 714.0};
}

// The outermost pixels of a marker, relative to its point, and the colour
// each must show.
struct Extremo {
    int dx, dy;
    COLORREF color;
};

// The target's outer diamond (twice its size of 4 pixels).
const std::vector<Extremo> OBJETIVO = {{-8, 0, ROJO}, {8, 0, ROJO}, {0, -8, ROJO}, {0, 8, ROJO}};
// The rod's square (5 pixels) and the ends of its cross (10 pixels, the
// line's last pixel left out).
const std::vector<Extremo> JALON = {{-5, -5, AZUL}, {5, 5, AZUL},  {-10, 0, NEGRO},
                                    {9, 0, NEGRO},  {0, -10, NEGRO}, {0, 9, NEGRO}};

// The station's base: the ends of its cross (8 pixels, the line's last pixel
// left out).
const std::vector<Extremo> BASE = {{-8, 0, NEGRO}, {7, 0, NEGRO}, {0, -8, NEGRO}, {0, 7, NEGRO}};

// The marker at `p` shows whole on the map: each outer pixel lies in the
// drawing area below `franja` and shows its colour (within a pixel, as the
// point rounds).
void MarcadorEntero(CBrenzCAD& cad, const Punto3D& p, const std::vector<Extremo>& extremos, const char* que,
                    int franja = 0)
{
    CRect cliente;
    cad.GetClientRect(&cliente);
    int ancho = 0, alto = 0;
    cad.TamanoDibujo(&ancho, &alto);
    CClientDC dc(&cad);
    Punto3D q;
    cad.MundoAPantalla(&q, p);
    const int x = static_cast<int>(q.x), y = static_cast<int>(q.y);
    for (const Extremo& e : extremos) {
        const int px = x + e.dx, py = y + e.dy;
        EXPECT_TRUE(px >= 0 && px < ancho && py >= franja && py < alto)
            << que << ": pixel (" << px << ", " << py << ") outside the " << ancho << " x " << alto << " map"
            << " below its top " << franja << " pixels";
        bool pintado = false;
        for (int j = -1; j <= 1; j++)
            for (int i = -1; i <= 1; i++) {
                const int sx = px + i, sy = py + j;
                if (sx >= 0 && sx < ancho && sy >= 0 && sy < alto && dc.GetPixel(sx, sy + cad.AltoMenu()) == e.color)
                    pintado = true;
            }
        EXPECT_TRUE(pintado) << que << ": nothing of its colour at (" << px << ", " << py << ")";
    }
}

// The map as the window shows it, row by row.
std::vector<COLORREF> MapaMostrado(CBrenzCAD& cad)
{
    int ancho = 0, alto = 0;
    cad.TamanoDibujo(&ancho, &alto);
    CClientDC dc(&cad);
    std::vector<COLORREF> pixeles;
    for (int y = 0; y < alto; y++)
        for (int x = 0; x < ancho; x++)
            pixeles.push_back(dc.GetPixel(x, y + cad.AltoMenu()));
    return pixeles;
}

// What the map shows is what its items draw: nothing is left of a text that
// a longer one wrote before it.
void SinRestos(CBrenzCAD& cad)
{
    const std::vector<COLORREF> mostrado = MapaMostrado(cad);
    cad.Redibujar();
    const std::vector<COLORREF> dibujado = MapaMostrado(cad);
    int distintos = 0;
    for (std::size_t i = 0; i < mostrado.size() && i < dibujado.size(); i++)
        distintos += mostrado[i] != dibujado[i];
    EXPECT_EQ(distintos, 0) << "pixels the map shows that its items do not draw";
}

class MapaTrasMedir : public ReplanteoDemo {
protected:
    void SetUp() override
    {
        ReplanteoDemo::SetUp();
        if (HasFatalFailure())
            return;
        ConfiguracionActual.RepAvisoOrientacion = 0;
        dialogos.SetTimeout(120000);
    }

    // For each turn: the rod placed, Medir pressed, the map read.
    void MedirEnCadaGiro(DialogDriver& d, int medir, CBrenzCAD& cad, const Punto3D& objetivo, const char* pantalla,
                         const std::function<void()>& mirarTextos = [] {})
    {
        RecordarLinea(d);
        // 300 gon: the rod 50 m east of B1.
        for (double giro : {0.0, 50.0, 100.0, 250.0, 300.0}) {
            SCOPED_TRACE("turn " + std::to_string(giro));
            const Punto3D jalon = JalonParaGiro(giro);
            PonerJalon(jalon);
            cuadros.answers.assign(4, IDNO);
            d.Click(medir);
            d.WaitUntil([] { return false; }, 200);
            EXPECT_NEAR(cad.Rotacion(), giro, 0.01) << "B1 straight above the rod";
            MarcadorEntero(cad, objetivo, OBJETIVO, "the target");
            MarcadorEntero(cad, jalon, JALON, "the rod");
            SinRestos(cad);
            d.SaveScreen(std::string(pantalla) + "_" + std::to_string(static_cast<int>(giro)), 2);
            mirarTextos();
        }
        cuadros.answers.clear();
        cuadros.shown.clear();
        AceptarTitulo(d);
    }

    // The station and the target whole, below the dialog's texts: as the map
    // opens, and at the next target after a reading has turned the map.
    void NuevoObjetivo(DialogDriver& d, int medir, CBrenzCAD& cad, CReplanteoComunEt& dlg,
                       const std::function<void()>& siguiente, const char* pantalla)
    {
        RecordarLinea(d);
        const auto estacionYObjetivo = [&] {
            MarcadorEntero(cad, Punto3D{B1.x, B1.y, B1.z}, BASE, "the station", dlg.franjaTextosMapa);
            MarcadorEntero(cad, dlg.puntoObjetivo, OBJETIVO, "the target", dlg.franjaTextosMapa);
        };
        estacionYObjetivo();
        d.SaveScreen(std::string(pantalla) + "_inicial", 2);
        for (double giro : {50.0, 250.0}) {
            SCOPED_TRACE("turn " + std::to_string(giro));
            PonerJalon(JalonParaGiro(giro));
            cuadros.answers.assign(4, IDNO);
            d.Click(medir);
            d.WaitUntil([] { return false; }, 200);
            const Punto3D anterior = dlg.puntoObjetivo;
            siguiente();
            d.WaitUntil([] { return false; }, 200);
            EXPECT_NE(dlg.puntoObjetivo.x, anterior.x) << "the next target";
            EXPECT_NEAR(cad.Rotacion(), giro, 0.01) << "the map stays turned";
            estacionYObjetivo();
            SinRestos(cad);
            d.SaveScreen(std::string(pantalla) + "_siguiente_" + std::to_string(static_cast<int>(giro)), 2);
        }
        cuadros.answers.clear();
        cuadros.shown.clear();
        AceptarTitulo(d);
    }
};

TEST_F(MapaTrasMedir, ThePointStakeOutMapShowsTheTargetAndTheRodWhole)
{
    CReplanteoPuntosEtDlg dlg;
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        EXPECT_NEAR(dlg.puntoObjetivo.x, 356219.411, 0.001) << "point 11";
        MedirEnCadaGiro(d, IDC_RP_MEDIR, dlg.Ventana(), dlg.puntoObjetivo, "replanteo_puntos_tras_medir");
    });
    dlg.FijarObjetivosLista(OBJETIVO_INTERVALO, 10, 10, 1, "", 0);
    dlg.DoModal();
}

// With the widest superelevation text on the elevation line, every guidance
// text of the dialog shows whole at each rod position.
TEST_F(MapaTrasMedir, TheChainageStakeOutMapShowsTheTargetAndTheRodWhole)
{
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    ASSERT_TRUE(platform::ReplaceFileContents(demo + "demo.per", "0.000 -10.000 -10.000\n460.000 -10.000 -10.000\n"));
    std::string proyecto = Leer("demo.prj");
    proyecto.replace(proyecto.find("PER=\n"), 5, "PER=demo.per\n");
    ASSERT_TRUE(platform::ReplaceFileContents(demo + "demo.prj", proyecto));
    CReplanteoPkdEtDlg dlg;
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        EXPECT_NEAR(dlg.puntoObjetivo.x, PuntoRectaDemo(120.0, -3.5).x, 0.01) << "chainage 120, 3.5 m left";
        MedirEnCadaGiro(d, IDC_RK_MEDIR, dlg.Ventana(), dlg.puntoObjetivo, "replanteo_pk_tras_medir", [&] {
            EXPECT_NE(d.Text(IDC_RK_COTA).find("\nPer. Izq. -10.00  Der. -10.00"), std::string::npos)
                << d.Text(IDC_RK_COTA);
        });
    });
    dlg.FijarDatos(0, 120.0, 460.0, 20.0, -3.5, 0.0, 1, 0, 1);
    dlg.DoModal();
}

// The chainage dialog with a measured chainage and offset of its choosing.
class PkMedidoDlg : public CReplanteoPkdEtDlg {
public:
    void MostrarPkMedido(double pkTexto, double despTexto)
    {
        pkMedido = pkTexto;
        desplazamientoMedido = despTexto;
        MostrarTextoPk();
        RedibujarTextos();
    }
};

// The measured chainage and offset over the map show whole whatever their
// length, above the band the markers keep below: seen on a part of the map
// with nothing else on it.
TEST_F(MapaTrasMedir, TheMeasuredChainageTextShowsWholeOnTheMap)
{
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    PkMedidoDlg dlg;
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        CBrenzCAD& cad = dlg.Ventana();
        int ancho = 0, alto = 0;
        cad.TamanoDibujo(&ancho, &alto);
        const struct {
            double pk, desp;
            int lineas;
        } casos[] = {{117.044, -7.064, 1}, {12345.678, -1234.567, 1}, {9876543.210, -98765.432, 2}};
        for (const auto& c : casos) {
            SCOPED_TRACE("PK " + std::to_string(c.pk));
            dlg.MostrarPkMedido(c.pk, c.desp);
            cad.FijarVentana(RectanguloEnvolvente(0, 0, 100, 100));
            cad.AjustarEscala();
            cad.AjustarVentana();
            cad.Redibujar();
            // The texts' ink: rows and the rightmost column.
            CClientDC dc(&cad);
            int derecha = -1, abajo = -1, filas = 0;
            for (int y = 0; y < alto; y++) {
                bool tinta = false;
                for (int x = 0; x < ancho; x++)
                    if (dc.GetPixel(x, y + cad.AltoMenu()) == NEGRO) {
                        tinta = true;
                        derecha = std::max(derecha, x);
                    }
                if (tinta) {
                    abajo = y;
                    filas += y >= 45;
                }
            }
            EXPECT_LT(derecha, ancho - 2) << "the text ends inside the map";
            EXPECT_LT(abajo, dlg.franjaTextosMapa) << "above the markers' band";
            EXPECT_GT(filas, c.lineas == 2 ? 18 : 0) << "the chainage text below the target's";
            EXPECT_LE(filas, c.lineas == 2 ? 30 : 15);
            d.SaveScreen("replanteo_pk_texto_pk_" + std::to_string(c.lineas), 2);
        }
        AceptarTitulo(d);
    });
    dlg.FijarDatos(0, 120.0, 460.0, 20.0, -3.5, 0.0, 1, 0, 1);
    dlg.DoModal();
}

TEST_F(MapaTrasMedir, APointTargetShowsWithTheStationWhole)
{
    CReplanteoPuntosEtDlg dlg;
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        NuevoObjetivo(d, IDC_RP_MEDIR, dlg.Ventana(), dlg, [&] { dlg.ObjetivoSiguiente(); }, "replanteo_puntos_objetivo");
    });
    dlg.FijarObjetivosLista(OBJETIVO_INTERVALO, 10, 14, 1, "", 0);
    dlg.DoModal();
}

TEST_F(MapaTrasMedir, AChainageTargetShowsWithTheStationBelowTheTexts)
{
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    CReplanteoPkdEtDlg dlg;
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        EXPECT_GT(dlg.franjaTextosMapa, 0);
        NuevoObjetivo(d, IDC_RK_MEDIR, dlg.Ventana(), dlg, [&] { dlg.ObjetivoSiguiente(); }, "replanteo_pk_objetivo");
    });
    dlg.FijarDatos(0, 100.0, 460.0, 20.0, -3.5, 0.0, 1, 0, 1);
    dlg.DoModal();
}

} // namespace
} // namespace ostrel::testing
