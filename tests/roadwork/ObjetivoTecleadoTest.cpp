// On the demo road, the chainage stake-outs' target is the chainage and the
// side the user chose, whatever the order of typing the chainage, tapping a
// side, Medir or Grabar: the target text on the map, the instrument's turn,
// the comparison with the rod on the point chosen and the results line all
// follow that choice. Taps go through the window as a finger's do, so the
// side button takes the focus from the chainage field as on the handheld.
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CTextoCAD.h"
#include "platform/Files.h"
#include "platform/WaitNotice.h"
#include "platform/testing/WaitWatch.h"
#include "roadwork/CReplanteoPkCodEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "tests/ToqueControl.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/ReplanteoDemo.h"
#include "tests/roadwork/TextosNoNumero.h"

namespace ostrel::testing {
namespace {

// 60 m on the first straight, 3 m right: 28.7924 m from B1 at 150.5824 gon,
// the section's 713.640 there (a tenth of the way from the edge at 713.630
// to the axis at 713.700).
const Punto3D DERECHA_60 = PuntoRectaDemo(60, 3, 713.640);
// 150 m, 30 m into the clothoid that starts at 120 (A^2 = 12500, turning
// right), on the left slope end: its offset halfway between -6.430 (140)
// and -6.890 (160); its height the vertical curve's 715.4265 (the 2 %
// grade from 0 less 21^2 / 6000 of the curve from 129) and the slope end's
// mean fall below the axis at 140 and 160, 2.177 m. Worked out by
// integrating the clothoid: 82.1655 m from B1 at 41.8261 gon.
const Punto3D IZQUIERDA_150{356238.2713, 4613588.6178, 713.2495};

struct Objetivo {
    double distancia, horizontal, cota;
};
const Objetivo OBJETIVO_DERECHA_60{28.7924, 150.5824, 713.640};
const Objetivo OBJETIVO_IZQUIERDA_150{82.1655, 41.8261, 713.2495};

// The numbers of the target text drawn on the map ("Dist. d\nHz h\nZ z").
std::vector<double> NumerosTextoObjetivo(CReplanteoPkdEtDlg& dlg)
{
    auto& capas = const_cast<CListaCapas&>(dlg.Ventana().Capas());
    const int i = capas.BuscarCapa("TEXTOT");
    std::vector<double> numeros;
    if (i < 0 || capas.Capa(i).NumElementos() != 1)
        return numeros;
    auto* texto = dynamic_cast<CTextoCAD*>(capas.Capa(i).Elemento(0));
    std::istringstream s(texto != nullptr ? texto->Texto() : "");
    std::string palabra;
    while (s >> palabra)
        if (palabra.find_first_of("0123456789") == 0)
            numeros.push_back(std::stod(palabra));
    return numeros;
}

void Teclear(DialogDriver& d, const char* pk)
{
    d.Focus(IDC_RK_PK);
    d.SetText(IDC_RK_PK, "");
    d.Type(pk);
}

std::string UltimaLinea(const std::string& texto)
{
    std::string linea, ultima;
    std::istringstream s(texto);
    while (std::getline(s, linea))
        if (!linea.empty())
            ultima = linea;
    return ultima;
}

// A chainage and a side to choose on a screen, and what must follow.
struct Eleccion {
    const char* pk;
    int lado;  // 0 left, 1 right
    Objetivo objetivo;
    Punto3D punto;
    const char* resultado;  // in the results line
    std::string preguntaLibreta;
};

struct Orden {
    const char* nombre;
    bool desdeOtroLado;  // the target starts on the other side
    // The turns the instrument makes: one per target the user chose, none
    // to a point on the way.
    int giros;
    // The reading taken before the steps is not recorded for the new target:
    // Grabar says nothing was measured.
    bool grabarSinMedida;
    std::function<void(DialogDriver&, const Eleccion&)> pasos;
};

int BotonLado(int lado) { return lado == 0 ? IDC_RK_IZQUIERDA : IDC_RK_DERECHA; }

// Every order of typing the chainage and tapping, the same on both screens.
const Orden ORDENES[] = {
    {"type, then tap the other side", true, 1, false,
     [](DialogDriver& d, const Eleccion& e) {
         Teclear(d, e.pk);
         TocarControl(d, BotonLado(e.lado));
     }},
    {"tap the other side, then type and leave the field", true, 2, false,
     [](DialogDriver& d, const Eleccion& e) {
         TocarControl(d, BotonLado(e.lado));
         Teclear(d, e.pk);
         d.PressKey(VK_TAB);
     }},
    {"type, then tap the side already chosen", false, 1, false,
     [](DialogDriver& d, const Eleccion& e) {
         Teclear(d, e.pk);
         TocarControl(d, BotonLado(e.lado));
     }},
    {"type, then Medir", false, 1, false,
     [](DialogDriver& d, const Eleccion& e) {
         Teclear(d, e.pk);
         TocarControl(d, IDC_RK_MEDIR);
     }},
    {"type, then the quick key", false, 1, false,
     [](DialogDriver& d, const Eleccion& e) {
         Teclear(d, e.pk);
         d.PressKey(VK_RETURN);
     }},
    {"measure, type, then Grabar", false, 1, true,
     [](DialogDriver& d, const Eleccion& e) {
         TocarControl(d, IDC_RK_MEDIR);
         Teclear(d, e.pk);
         TocarControl(d, IDC_RK_GRABAR);
     }},
    {"measure, type, then Grabar with the field not left", false, 1, true,
     [](DialogDriver& d, const Eleccion& e) {
         TocarControl(d, IDC_RK_MEDIR);
         Teclear(d, e.pk);
         d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RK_GRABAR, BN_CLICKED), 0);
     }},
};

class ObjetivoTecleado : public ReplanteoDemo {
protected:
    void SetUp() override
    {
        ReplanteoDemo::SetUp();
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra",
                      demo.c_str());
        dialogos.SetTimeout(120000);
    }

    int Giros()
    {
        simulador.EsperarReposo();
        auto bloqueo = simulador.Bloquear();
        return simulador.Modelo().girosIniciados;
    }

    // From the start, the steps, then: the chosen target on the map and on
    // the instrument; measured on the point chosen, within the tolerances;
    // recorded with its chainage and side.
    void Comprobar(DialogDriver& d, const Orden& orden, const Eleccion& e)
    {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        cuadros.shown.clear();
        // A prism on the ground at the point chosen, the instrument not aimed
        // at it: only the program's turn (to the ground point) finds it.
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().sitio = {{"J", e.punto.x, e.punto.y, e.punto.z}};
        }
        if (orden.grabarSinMedida)
            PonerJalon(e.punto);
        const int girosAntes = Giros();
        orden.pasos(d, e);
        // A measurement among the steps was of the point chosen.
        if (!d.Text(IDC_RK_DIRECCION).empty()) {
            EXPECT_NE(d.Text(IDC_RK_DIRECCION).find(" OK"), std::string::npos) << d.Text(IDC_RK_DIRECCION);
        }
        if (orden.grabarSinMedida) {
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 8, 43)});
            cuadros.shown.clear();
            EXPECT_EQ(Leer("demo.res"), "");
        }
        EXPECT_TRUE(cuadros.Texts().empty());
        const double pk = std::stod(e.pk);
        EXPECT_DOUBLE_EQ(dlg.PkActual(), pk);
        EXPECT_EQ(dlg.Lado(), e.lado);
        EXPECT_EQ(d.Text(IDC_RK_PK), FormatearTexto("%0.3lf", pk));
        EXPECT_TRUE(d.Checked(BotonLado(e.lado)));
        EXPECT_FALSE(d.Checked(BotonLado(1 - e.lado)));
        const std::vector<double> texto = NumerosTextoObjetivo(dlg);
        ASSERT_EQ(texto.size(), 3u) << "the target text on the map";
        EXPECT_NEAR(texto[0], e.objetivo.distancia, 0.0006);
        EXPECT_NEAR(texto[1], e.objetivo.horizontal, 0.00006);
        EXPECT_NEAR(texto[2], e.objetivo.cota, 0.0006);
        EXPECT_EQ(Giros() - girosAntes, orden.giros);
        {
            auto bloqueo = simulador.Bloquear();
            EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), e.objetivo.horizontal, 0.001) << "the turn";
        }

        PonerJalon(e.punto);
        TocarControl(d, IDC_RK_MEDIR);
        EXPECT_NE(d.Text(IDC_RK_DIRECCION).find(" OK"), std::string::npos) << d.Text(IDC_RK_DIRECCION);
        const std::string cota = d.Text(IDC_RK_COTA);
        ASSERT_NE(cota.find("dZ "), std::string::npos) << cota;
        EXPECT_NEAR(std::stod(cota.substr(cota.find("dZ ") + 3)), 0.0, 0.0015) << cota;
        cuadros.answers = {IDNO};
        TocarControl(d, IDC_RK_GRABAR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{e.preguntaLibreta});
        cuadros.shown.clear();
        const std::string linea = UltimaLinea(Leer("demo.res"));
        EXPECT_NE(linea.find(e.resultado), std::string::npos) << linea;
        AceptarTitulo(d);
    }
};

// Chainage and offset: from 50 at 3 m on one side, to 60 on the right.
TEST_F(ObjetivoTecleado, ChainageAndOffsetWhateverTheOrder)
{
    const Eleccion e{"60", 1, OBJETIVO_DERECHA_60, DERECHA_60, "P.K. 60.000 Desp. 3.000", LeeMensaje(2, 2, 138)};
    for (const Orden& orden : ORDENES) {
        SCOPED_TRACE(orden.nombre);
        platform::ReplaceFileContents(demo + "demo.res", "");
        dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) { Comprobar(d, orden, e); });
        const int ladoInicial = orden.desdeOtroLado ? 1 - e.lado : e.lado;
        CReplanteoPkdEtDlg dlg;
        dlg.FijarDatos(0, 50.0, 460.0, 10.0, ladoInicial == 0 ? -3.0 : 3.0, 0.0, 1, 0, 1);
        dlg.DoModal();
    }
}

// Chainage and code: from 160 on the slope end of one side, to 150 on the
// left, in the clothoid.
TEST_F(ObjetivoTecleado, ChainageAndCodeWhateverTheOrder)
{
    const Eleccion e{"150", 0, OBJETIVO_IZQUIERDA_150, IZQUIERDA_150, "P.K. 150.000 Código TALUD",
                     LeeMensaje(2, 9, 138)};
    for (const Orden& orden : ORDENES) {
        SCOPED_TRACE(orden.nombre);
        platform::ReplaceFileContents(demo + "demo.res", "");
        dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) { Comprobar(d, orden, e); });
        CReplanteoPkCodEtDlg dlg;
        dlg.FijarDatos(0, 160.0, 460.0, 10.0, "TALUD", orden.desdeOtroLado ? 1 - e.lado : e.lado, 0.0, 1, 0);
        dlg.DoModal();
    }
}

// Text in the chainage field that is no number is refused as the field is
// left, or as a side is tapped: its warning, the target's chainage and side
// back on the screen, the cursor in the field, the instrument not turned.
TEST_F(ObjetivoTecleado, AChainageThatDoesNotReadWholeIsRefused)
{
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        const int girosAntes = Giros();
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            for (const bool conLado : {false, true}) {
                SCOPED_TRACE(std::string(tecleado) + (conLado ? ", then the other side" : ", then Tab"));
                cuadros.shown.clear();
                Teclear(d, tecleado);
                if (conLado)
                    TocarControl(d, IDC_RK_DERECHA);
                else
                    d.PressKey(VK_TAB);
                EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{AvisoNoNumero()});
                EXPECT_EQ(d.Text(IDC_RK_PK), "50.000");
                EXPECT_TRUE(d.WaitUntil([] { return CWnd::GetFocus() != nullptr; }, 3000));
                EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_RK_PK));
                EXPECT_DOUBLE_EQ(dlg.PkActual(), 50.0);
                EXPECT_EQ(dlg.Lado(), 0);
                EXPECT_TRUE(d.Checked(IDC_RK_IZQUIERDA));
            }
        }
        EXPECT_EQ(Giros(), girosAntes) << "no turn";
        // Emptied, the field simply shows the target's chainage again.
        cuadros.shown.clear();
        Teclear(d, "");
        d.PressKey(VK_TAB);
        EXPECT_EQ(d.Text(IDC_RK_PK), "50.000");
        EXPECT_TRUE(cuadros.Texts().empty());
        AceptarTitulo(d);
    });
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, 50.0, 460.0, 10.0, -3.0, 0.0, 1, 0, 1);
    dlg.DoModal();
}

// A side tapped turns the instrument to the new target, which the map shows
// at once; while it turns the screen says so under the wait cursor, and a
// chainage typed and Medir pressed meanwhile are not taken: the field, the
// side and the target stay those of the tap, the instrument turns once, to
// the target shown, and nothing is measured. Typed after the turn, the
// chainage is taken.
TEST_F(ObjetivoTecleado, KeysGivenWhileTheInstrumentTurnsAreVisiblyNotTaken)
{
    // 50 m on the first straight, 3 m left, from B1 (circle on the azimuths).
    const Punto3D izquierda50 = PuntoRectaDemo(50, -3);
    const double dx = izquierda50.x - B1.x, dy = izquierda50.y - B1.y;
    const double azimut = std::fmod(std::atan2(dx, dy) * 200.0 / M_PI + 400.0, 400.0);
    struct Pantalla {
        const char* nombre;
        std::function<void()> abrir;
        int ladoTocado;
        const char* pk;         // where the target is, and stays
        const char* tecleado;   // typed during the turn, then after it
        double distancia, horizontal;  // of the target tapped; 0 when not worked out here
    };
    const Pantalla pantallas[] = {
        {"chainage and offset: 50 right, tap left, type 60", [] {
             CReplanteoPkdEtDlg dlg;
             dlg.FijarDatos(0, 50.0, 460.0, 10.0, 3.0, 0.0, 1, 0, 1);
             dlg.DoModal();
         }, 0, "50.000", "60", std::hypot(dx, dy), azimut},
        {"chainage and code: 150 left, tap right, type 140", [] {
             CReplanteoPkCodEtDlg dlg;
             dlg.FijarDatos(0, 150.0, 460.0, 10.0, "TALUD", 0, 0.0, 1, 0);
             dlg.DoModal();
         }, 1, "150.000", "140", 0.0, 0.0},
    };
    for (const Pantalla& p : pantallas) {
        SCOPED_TRACE(p.nombre);
        dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
            auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
            const int girosAntes = Giros();
            std::string aviso, pkEnGiro;
            std::vector<double> textoEnGiro;
            bool dado = false;
            {
                WaitWatch vigia(&d.Dialog(), [&] {
                    if (dado || platform::WaitNoticeShown().empty())
                        return;
                    dado = true;
                    aviso = platform::WaitNoticeShown();
                    textoEnGiro = NumerosTextoObjetivo(dlg);
                    EXPECT_TRUE(SaveWindowPng(dlg.Ventana(), demo + "mapa_en_giro.png"));
                    pkEnGiro = d.Text(IDC_RK_PK);
                    d.SaveScreen(std::string("replanteo_pk_girando_") + (p.ladoTocado == 0 ? "izquierda" : "derecha"));
                    // The chainage field tapped, a chainage typed, Medir tapped.
                    TocarControl(d, IDC_RK_PK);
                    for (const char* c = p.tecleado; *c != '\0'; ++c)
                        d.PressKey(static_cast<UINT>(*c));
                    TocarControl(d, IDC_RK_MEDIR);
                });
                TocarControl(d, BotonLado(p.ladoTocado));
                EXPECT_EQ(vigia.TurnsWithoutWaitCursor(), 0) << "the wait cursor throughout";
            }
            d.WaitUntil([] { return false; }, 200);
            ASSERT_TRUE(dado) << "the screen said it waited while the instrument turned";
            EXPECT_EQ(aviso, LeeMensaje(2, 8, 72));
            EXPECT_EQ(pkEnGiro, p.pk);
            // The target of the tap, on the map from the start of the turn as
            // after it.
            const std::vector<double> texto = NumerosTextoObjetivo(dlg);
            ASSERT_EQ(texto.size(), 3u);
            EXPECT_EQ(textoEnGiro, texto);
            EXPECT_TRUE(SaveWindowPng(dlg.Ventana(), demo + "mapa_tras_giro.png"));
            EXPECT_TRUE(Leer("mapa_en_giro.png") == Leer("mapa_tras_giro.png")) << "the map as the turn began";
            if (p.distancia != 0.0) {
                EXPECT_NEAR(texto[0], p.distancia, 0.0006);
                EXPECT_NEAR(texto[1], p.horizontal, 0.00006);
            }
            // Nothing typed was taken, and nothing measured.
            EXPECT_EQ(d.Text(IDC_RK_PK), p.pk);
            EXPECT_DOUBLE_EQ(dlg.PkActual(), std::stod(p.pk));
            EXPECT_EQ(dlg.Lado(), p.ladoTocado);
            EXPECT_TRUE(d.Checked(BotonLado(p.ladoTocado)));
            EXPECT_EQ(d.Text(IDC_RK_DIRECCION), "");
            EXPECT_TRUE(cuadros.Texts().empty());
            // One turn, to the target shown.
            EXPECT_EQ(Giros() - girosAntes, 1);
            {
                auto bloqueo = simulador.Bloquear();
                EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), texto[1], 0.001) << "the turn";
            }
            EXPECT_EQ(platform::WaitNoticeShown(), "");

            // After the turn the same keys are taken.
            Teclear(d, p.tecleado);
            d.PressKey(VK_TAB);
            EXPECT_DOUBLE_EQ(dlg.PkActual(), std::stod(p.tecleado));
            EXPECT_EQ(dlg.Lado(), p.ladoTocado);
            EXPECT_EQ(Giros() - girosAntes, 2);
            AceptarTitulo(d);
        });
        p.abrir();
    }
}

} // namespace
} // namespace ostrel::testing
