// The project data behind the map views of the stake-out, road stake-out and
// data collection screens: each loads through the project-data loader, and
// the table holds, for every view, the content codes of each loading in the
// order the view asks for them (0 points, 1 bases, 2 alignment, 3
// cartography, 4 current sections, 6 coded lines, 7 sections being taken,
// 8 surface edges, 11 images, 14 section capture, 16 profile capture, 17
// shapefiles, 18 WMS image). The screens run on a copy of the demo project
// with a small cartography drawing, with the Topcon GTS driver library on
// the instrument simulator set up on the demo's base B1.
//
// And the demo's point stake-out map as the crew sees it: the road's
// alignment is drawn where it runs, in the loader's alignment colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/menus/DibujosProyecto.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzcadCapasDlg.h"
#include "cad/CCadDlg.h"
#include "cad/CItemCAD.h"
#include "cad/ListaControlCapas.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/ImportadorDXF.h"
#include "exchange/InstalarImportadorDXF.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "roadwork/CReplanteoPkCodEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/CTomarTransversalesDLG.h"
#include "roadwork/CTomarTransversalesEntDatosDLG.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "stakeout/CReplanteoInterseccionLineasEtDlg.h"
#include "stakeout/CReplanteoPNormalesDLG.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"
#include "stakeout/CReplanteoPuntosNormalesEtDlg.h"
#include "stakeout/ObjetivosReplanteo.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/CTomaEjeGraDLG.h"
#include "survey/TomaGraficaEje.h"
#include "tests/TextoUtf8.h"
#include "tests/exchange/ImagenesPrueba.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/ReplanteoDemo.h"
#include "tests/stakeout/MapaEnDialogo.h"

namespace ostrel::testing {
namespace {

using Cargas = std::vector<std::vector<int>>;

// The loadings each kind of view asks for.
const std::vector<int> MAPA_PUNTOS = {11, 2, 3, 17, 18, 0, 1};
const std::vector<int> MAPA_LINEA = {11, 0, 1, 3};
const std::vector<int> MAPA_INTERSECCION = {11, 3, 17, 18, 0, 1};
const std::vector<int> DESIGNACION = {3, 17, 18, 0, 1};
const std::vector<int> CARTOGRAFIA = {3};
const std::vector<int> LECTURAS = {11, 8, 6, 3, 17, 18, 0, 1};
const std::vector<int> TOMA_PERFIL = {11, 3, 17, 18, 0, 2, 1, 16};
const std::vector<int> TOMA_EJE = {11, 3, 17, 18, 0, 2};
const std::vector<int> TOMA_TRANSVERSALES = {11, 3, 17, 18, 2, 4, 7, 14};

// The demo's lines 3-18 (the road's centre) and 9-10 (across it).
const Punto3D CRUCE[] = {{356188.516, 4613468.097, 712.900},
                         {356239.705, 4613576.630, 715.280},
                         {356210.895, 4613523.876, 714.030},
                         {356217.229, 4613520.896, 714.030}};

// Two design lines crossing beside the road, and a normal point off the first.
const Punto3D L1{356180.0, 4613480.0, 713.0};
const Punto3D L2{356220.0, 4613500.0, 714.0};
const Punto3D L3{356190.0, 4613510.0, 713.5};
const Punto3D L4{356210.0, 4613470.0, 713.5};

class ContenidosMapas : public ReplanteoDemo {
protected:
    void SetUp() override
    {
        ReplanteoDemo::SetUp();
        if (HasFatalFailure())
            return;
        // A kerb line beside the road as the project's cartography.
        InstalarImportadorDXF();
        const std::string dxf = demo + "acera.dxf";
        platform::ReplaceFileContents(dxf, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nACERAS\n10\n356176.0\n20\n"
                                           "4613452.0\n11\n356226.0\n21\n4613560.0\n0\nENDSEC\n0\nEOF\n");
        char mensaje[LONGITUD_MENSAJE_DXF];
        ASSERT_EQ(ImportadorDXF().ConvertirDXF(dxf.c_str(), mensaje), 1) << mensaje;
        ASSERT_EQ(AsignarRutaProyecto(dxf.c_str(), TIPO_CARTOGRAFIA), 1);
        dialogos.SetTimeout(120000);
        dialogos.Allow(IDD_LEYENDO, [this](DialogDriver& d) {
            const Vector<int>& codigos = dynamic_cast<CBrenzcadLeyendoDlg&>(d.Dialog()).Codigos();
            std::vector<int> c;
            for (int i = 0; i < codigos.NumElementos(); i++)
                c.push_back(codigos.ElementoConst(i));
            cargas.push_back(c);
        });
    }

    // A measuring dialog shown until `guion` is done, then accepted; its
    // status line's worker waited for.
    DialogScript Aceptar(std::function<void(DialogDriver&)> guion = nullptr)
    {
        return [this, guion](DialogDriver& d) {
            RecordarLinea(d);
            if (guion)
                guion(d);
            AceptarTitulo(d);
        };
    }

    // The map view switched to the bubble and back, from the map's menu.
    static void ConmutarDosVeces(DialogDriver& d, CBrenzCAD& ventana)
    {
        const MapaEnDialogo mapa(d.Dialog(), ventana);
        mapa.Pulsar(d, BMP_MODO_VISTA);
        EXPECT_TRUE(d.WaitUntil([] { return ConfiguracionActual.ModoReplanteo == MODO_VISTA_BURBUJA; }));
        mapa.Pulsar(d, BMP_MODO_VISTA);
        EXPECT_TRUE(d.WaitUntil([] { return ConfiguracionActual.ModoReplanteo == MODO_VISTA_MAPA; }));
    }

    // A drawing window dialog left once its drawing is done.
    static void CerrarDibujo(DialogDriver& d)
    {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        EXPECT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 30000));
        d.End(IDCANCEL);
    }

    Cargas cargas;
};

TEST_F(ContenidosMapas, EachMapViewLoadsTheContentsOfItsScreenInOrder)
{
    const struct {
        const char* vista;
        Cargas esperadas;
        std::function<void()> abrir;
    } vistas[] = {
        {"point stake-out", {MAPA_PUNTOS},
         [&] {
             dialogos.Expect(IDD_REPLANTEO_PUNTOS, Aceptar());
             CReplanteoPuntosEtDlg dlg;
             dlg.FijarObjetivosLista(OBJETIVO_INTERVALO, 0, 20, 1, "", 0);
             dlg.DoModal();
         }},
        {"point stake-out, switched to the bubble and back", {MAPA_PUNTOS, MAPA_PUNTOS},
         [&] {
             CReplanteoPuntosEtDlg dlg;
             dialogos.Expect(IDD_REPLANTEO_PUNTOS, Aceptar([&](DialogDriver& d) { ConmutarDosVeces(d, dlg.Ventana()); }));
             dlg.FijarObjetivosLista(OBJETIVO_INTERVALO, 0, 20, 1, "", 0);
             dlg.DoModal();
         }},
        {"designation of the point stake-out's target", {DESIGNACION},
         [&] {
             dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
                 d.Click(IDC_RE_GRAFICO);
                 d.End(IDCANCEL);
             });
             dialogos.Expect(IDD_CAD, CerrarDibujo);
             CRepPuntosEntDtDlg dlg;
             dlg.DoModal();
         }},
        {"a design line taken from the drawing", {CARTOGRAFIA},
         [&] {
             dialogos.Expect(IDD_REPLANTEO_NORMALES, [](DialogDriver& d) {
                 d.Click(IDC_PN_GRAFICO);
                 d.End(IDCANCEL);
             });
             dialogos.Expect(IDD_CAD, CerrarDibujo);
             CReplanteoPNormalesDLG dlg;
             dlg.DoModal();
         }},
        {"points on a line", {MAPA_LINEA},
         [&] {
             dialogos.Expect(IDD_REPLANTEO_PUNTOS, Aceptar());
             CReplanteoPuntosLineaEtDlg dlg;
             dlg.FijarLinea(L1, L2, 0);
             dlg.DoModal();
         }},
        {"a point normal to a line, switched to the bubble and back", {MAPA_LINEA, MAPA_LINEA},
         [&] {
             CReplanteoPuntosNormalesEtDlg dlg;
             dialogos.Expect(IDD_REPLANTEO_PUNTOS, Aceptar([&](DialogDriver& d) { ConmutarDosVeces(d, dlg.Ventana()); }));
             dlg.FijarDatos(L1, L2, 10.0, 2.0, 0.0, 0);
             dlg.DoModal();
         }},
        {"the crossing of two lines, switched to the bubble and back: the line view", {MAPA_INTERSECCION, MAPA_LINEA},
         [&] {
             CReplanteoInterseccionLineasEtDlg dlg;
             dialogos.Expect(IDD_REPLANTEO_PUNTOS, Aceptar([&](DialogDriver& d) { ConmutarDosVeces(d, dlg.Ventana()); }));
             ASSERT_EQ(dlg.FijarLineas(L1, L2, L3, L4, 0), 1);
             dlg.DoModal();
         }},
        {"road stake-out by chainage and offset", {MAPA_PUNTOS},
         [&] {
             dialogos.Expect(IDD_REPLANTEO_PK, Aceptar());
             CReplanteoPkdEtDlg dlg;
             dlg.FijarDatos(0, 120.0, 460.0, 20.0, -3.5, 0.0, 1, 0, 1);
             dlg.DoModal();
         }},
        {"road stake-out by chainage and code", {MAPA_PUNTOS},
         [&] {
             dialogos.Expect(IDD_REPLANTEO_PK, Aceptar());
             CReplanteoPkCodEtDlg dlg;
             dlg.FijarDatos(0, 120.0, 460.0, 20.0, "BORDE", 0, 0.0, 1, 0);
             dlg.DoModal();
         }},
        {"the point readings' drawing", {LECTURAS},
         [&] {
             dialogos.Expect(IDD_LEER_PUNTOS, Aceptar([](DialogDriver& d) { d.Click(IDC_LP_GRAFICO); }));
             dialogos.Expect(IDD_CAD, CerrarDibujo);
             LeerPuntos();
         }},
        {"the station readings' drawing", {LECTURAS},
         [&] {
             dialogos.Expect(IDD_LEER_ESTACIONES, [this](DialogDriver& d) {
                 RecordarLinea(d);
                 d.Click(IDC_LE_GRAFICO);
                 d.PressKey(VK_ESCAPE);
             });
             dialogos.Expect(IDD_CAD, CerrarDibujo);
             LeerEstaciones();
         }},
        {"graphic profile taking", {TOMA_PERFIL},
         [&] {
             const std::string perfil = demo + "perfil.lon";
             platform::ReplaceFileContents(perfil, "");
             AsignarRutaProyecto(perfil.c_str(), TIPO_LONGITUDINAL);
             dialogos.Expect(IDD_TOMA_EJE_GRAFICA, CerrarDibujo);
             TomaGraficaEje toma;
             ASSERT_EQ(toma.PrepararLongitudinales(), 1);
             toma.Ejecutar();
         }},
        {"graphic alignment taking", {TOMA_EJE},
         [&] {
             dialogos.Expect(IDD_TOMA_EJE_GRAFICA, CerrarDibujo);
             TomaGraficaEje toma;
             ASSERT_EQ(toma.PrepararDesdeEje((demo + "toma.eje").c_str(), 0, 0, 0), 1);
             toma.Ejecutar();
         }},
        {"cross-section survey", {TOMA_TRANSVERSALES},
         [&] {
             const std::string toma = demo + "toma.tra";
             platform::ReplaceFileContents(toma, "");
             AsignarRutaProyecto(toma.c_str(), TIPO_TRANSVERSAL);
             dialogos.Expect(IDD_TOMAR_TRANSVERSALES_DATOS, [](DialogDriver& d) {
                 d.SetText(IDC_TTD_PK_INICIAL, "20");
                 d.SetText(IDC_TTD_PK_FINAL, "40");
                 d.SetText(IDC_TTD_INTERVALO, "10");
                 AceptarTitulo(d);
                 CancelarTitulo(d);
             });
             dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [this](DialogDriver& d) {
                 RecordarLinea(d);
                 CerrarDibujo(d);
             });
             CTomarTransversalesEntDatosDLG datos;
             datos.DoModal();
         }},
    };
    // The road stake-outs take their heights from the design sections.
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    for (const auto& v : vistas) {
        SCOPED_TRACE(v.vista);
        cargas.clear();
        ConfiguracionActual.ModoReplanteo = MODO_VISTA_MAPA;
        v.abrir();
        EsperarFinLinea(linea);
        EXPECT_EQ(cargas, v.esperadas);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{});
        cuadros.shown.clear();
    }
}

// The demo as it is shipped.
using MapaDemo = ReplanteoDemo;

// Whether the window shows `color` within a pixel of (x, y).
bool ColorCerca(CDC& dc, int x, int y, COLORREF color)
{
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (dc.GetPixel(x + dx, y + dy) == color)
                return true;
    return false;
}

// The samples, every 2 m of chainage 0 to 120 (the first straight), that
// fall on the map's drawing area, `desplazamiento` metres right of the axis,
// and how many of them show the alignment's colour.
struct Muestras {
    int enVista = 0, conEje = 0;
};

Muestras MuestrasEje(CBrenzCAD& cad, double desplazamiento)
{
    CRect cliente;
    cad.GetClientRect(&cliente);
    CClientDC dc(&cad);
    const COLORREF eje = ColorTablaACI(12);
    Muestras m;
    for (double pk = 0.0; pk <= 120.0; pk += 2.0) {
        Punto3D p;
        cad.MundoAPantalla(&p, PuntoRectaDemo(pk, desplazamiento));
        const int x = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(std::lround(p.y)) + cad.AltoMenu();
        if (x < 2 || x > cliente.Width() - 3 || y < cad.AltoMenu() + 2 || y > cliente.Height() - 3)
            continue;
        m.enVista++;
        m.conEje += ColorCerca(dc, x, y, eje);
    }
    return m;
}

TEST_F(MapaDemo, ThePointStakeOutMapShowsTheRoadsAlignment)
{
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        RecordarLinea(d);
        auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
        CBrenzCAD& cad = dlg.Ventana();
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("replanteo_puntos_demo_eje", 2);
        const int eje = cad.Capas().BuscarCapa(LeeMensaje(0, 4, 142));
        ASSERT_GE(eje, 0) << "the alignment's layer";
        EXPECT_EQ(cad.Capas().ElementoConst(eje).NumElementos(), 1);
        // Points and their labels stand on parts of the axis.
        const Muestras sobre = MuestrasEje(cad, 0.0);
        EXPECT_GE(sobre.enVista, 10) << "the straight runs through the map";
        EXPECT_GE(sobre.conEje, sobre.enVista * 3 / 4) << sobre.conEje << " of " << sobre.enVista;
        const Muestras lejos = MuestrasEje(cad, 12.0);
        EXPECT_GE(lejos.enVista, 5);
        EXPECT_EQ(lejos.conEje, 0) << "12 m off the axis";

        // The layers dialog lists what was loaded.
        std::vector<std::string> capas;
        dialogos.Expect(IDD_CAPAS_CAD, [&](DialogDriver& c) {
            capas = c.Items(IDC_CAPAS_LISTA);
            c.SaveScreen("replanteo_puntos_demo_capas", 2);
            CancelarTitulo(c);
        });
        MapaEnDialogo(d.Dialog(), cad).Pulsar(d, BMP_CAPAS);
        for (int capa : {142, 134, 135})
            EXPECT_NE(std::find(capas.begin(), capas.end(), U(LeeMensaje(0, 4, capa)) + "|Visible"), capas.end())
                << LeeMensaje(0, 4, capa);
        AceptarTitulo(d);
    });
    CReplanteoPuntosEtDlg dlg;
    dlg.FijarObjetivosLista(OBJETIVO_INTERVALO, 0, 20, 1, "", 0);
    dlg.DoModal();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{});
}

// The rows of the map's layers dialog, "name|state", as the user reads them.
std::vector<std::string> FilasCapas(ScriptedDialogs& dialogos, DialogDriver& d, CBrenzCAD& cad,
                                    const char* pantalla, const char* ocultar = nullptr)
{
    std::vector<std::string> filas;
    dialogos.Expect(IDD_CAPAS_CAD, [&](DialogDriver& c) {
        filas = c.Items(IDC_CAPAS_LISTA);
        if (ocultar != nullptr)
            for (std::size_t i = 0; i < filas.size(); i++)
                if (filas[i].rfind(U(ocultar) + "|", 0) == 0)
                    c.SelectCell(IDC_CAPAS_LISTA, static_cast<int>(i), 0);
        c.SaveScreen(pantalla, 2);
        AceptarTitulo(c);
    });
    MapaEnDialogo(d.Dialog(), cad).Pulsar(d, BMP_CAPAS);
    return filas;
}

bool Fila(const std::vector<std::string>& filas, int capa, int estado)
{
    const std::string fila = U(LeeMensaje(0, 4, capa)) + "|" + U(LeeMensaje(0, 3, estado));
    return std::find(filas.begin(), filas.end(), fila) != filas.end();
}

// The crossing of the demo's lines 3-18 and 9-10 on its map: the points are
// shown, and the layers dialog says so. The view switch goes through the
// two-line view, which hides them for itself; that does not carry over to
// the next drawing window, while the user's own choice in the layers dialog
// does.
TEST_F(ContenidosMapas, TheCrossingMapShowsThePointsAndLeavesTheNextDrawingItsOwn)
{
    constexpr int PUNTOS = 134, BASES = 135, VISIBLE = 101, OCULTA = 102;
    CBrenzCAD::OlvidarVisibilidadCapas();
    dialogos.SetTimeout(60000);
    CReplanteoInterseccionLineasEtDlg dlg;
    ASSERT_EQ(dlg.FijarLineas(CRUCE[0], CRUCE[1], CRUCE[2], CRUCE[3], 0), 1);
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        RecordarLinea(d);
        CBrenzCAD& cad = dlg.Ventana();
        const CListaCapas& capas = cad.Capas();
        const int puntos = capas.BuscarCapa(LeeMensaje(0, 4, PUNTOS));
        ASSERT_GE(puntos, 0);
        EXPECT_GE(capas.ElementoConst(puntos).NumElementos(), 1);
        EXPECT_TRUE(capas.Visible(LeeMensaje(0, 4, PUNTOS)));
        EXPECT_TRUE(capas.Visible(LeeMensaje(0, 4, BASES)));
        const int lineas = capas.BuscarCapa("LINEA");
        ASSERT_GE(lineas, 0);
        EXPECT_EQ(capas.ElementoConst(lineas).NumElementos(), 2);
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("interseccion_demo_mapa", 2);
        const std::vector<std::string> filas = FilasCapas(dialogos, d, cad, "interseccion_demo_capas");
        EXPECT_TRUE(Fila(filas, PUNTOS, VISIBLE)) << "the layers dialog says the points are shown";

        ConmutarDosVeces(d, cad);
        EXPECT_FALSE(cad.Capas().Visible(LeeMensaje(0, 4, PUNTOS))) << "the two-line view hides the points";
        const std::vector<std::string> cambiadas = FilasCapas(dialogos, d, cad, "interseccion_demo_capas_linea",
                                                              LeeMensaje(0, 4, BASES));
        EXPECT_TRUE(Fila(cambiadas, PUNTOS, OCULTA));
        EXPECT_FALSE(cad.Capas().Visible(LeeMensaje(0, 4, BASES))) << "the user hid the bases";
        AceptarTitulo(d);
    });
    dlg.DoModal();
    EsperarFinLinea(linea);

    bool dibujado = false;
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dibujo = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dibujo.EstaDibujando(); }, 30000));
        const CListaCapas& capas = dibujo.Dibujo().Capas();
        const int puntos = capas.BuscarCapa(LeeMensaje(0, 4, PUNTOS));
        ASSERT_GE(puntos, 0);
        EXPECT_GE(capas.ElementoConst(puntos).NumElementos(), 1);
        EXPECT_TRUE(capas.Visible(LeeMensaje(0, 4, PUNTOS))) << "the stake-out's own hiding is not remembered";
        EXPECT_FALSE(capas.Visible(LeeMensaje(0, 4, BASES))) << "the user's choice is";
        d.SaveScreen("dibujo_tras_interseccion", 1);
        dibujado = true;
        d.End(IDCANCEL);
    });
    DibujoProyecto(nullptr, 0);
    EXPECT_TRUE(dibujado);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{});
    CBrenzCAD::OlvidarVisibilidadCapas();
}

// The crossing map over a project image (a JPEG with its world file, as the
// images dialog adds it): the image has its layer, covers the map, and the
// points stand over it.
TEST_F(ContenidosMapas, TheCrossingMapShowsTheProjectsImageUnderItsPoints)
{
    constexpr COLORREF ORTO = RGB(240, 220, 120);
    const Punto3D BORDE{356202.380, 4613505.780, 713.630};  // point 6, clear of the lines
    const std::string imagen = demo + "orto.jpg";
    prueba_intercambio::EscribirPixmap(imagen + ".ppm", 130, 160, false, [](int, int) { return ORTO; });
    ASSERT_TRUE(prueba_intercambio::HacerJPEG(imagen + ".ppm", imagen));
    platform::ReplaceFileContents(demo + "orto.jpgw", prueba_intercambio::Mundo(1.0, -1.0, 356150.5, 4613599.5));
    ASSERT_EQ(AsignarRutaProyecto(imagen.c_str(), TIPO_IMAGENES), 1);
    dialogos.SetTimeout(60000);
    CReplanteoInterseccionLineasEtDlg dlg;
    ASSERT_EQ(dlg.FijarLineas(CRUCE[0], CRUCE[1], CRUCE[2], CRUCE[3], 0), 1);
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        RecordarLinea(d);
        CBrenzCAD& cad = dlg.Ventana();
        const int orto = cad.Capas().BuscarCapa("orto.jpg");
        ASSERT_GE(orto, 0) << "the image's layer";
        EXPECT_EQ(cad.Capas().ElementoConst(orto).NumElementos(), 1);
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("interseccion_demo_imagen", 2);
        int ancho = 0, alto = 0, conImagen = 0;
        cad.TamanoDibujo(&ancho, &alto);
        CClientDC dc(&cad);
        for (int y = 0; y < alto; y += 2)
            for (int x = 0; x < ancho; x += 2)
                conImagen += prueba_intercambio::Parecido(dc.GetPixel(x, y + cad.AltoMenu()), ORTO, 30);
        EXPECT_GT(conImagen, ancho * alto / 4 / 2) << "the image under most of the map";
        Punto3D p;
        cad.MundoAPantalla(&p, BORDE);
        bool punto = false;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                const COLORREF c = dc.GetPixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy + cad.AltoMenu());
                punto = punto || std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) < 100;
            }
        EXPECT_TRUE(punto) << "the point's cross over the image";
        AceptarTitulo(d);
    });
    dlg.DoModal();
    EsperarFinLinea(linea);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{});
}

} // namespace
} // namespace ostrel::testing
