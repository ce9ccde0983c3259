// The heads-and-feet stake-out on the straight test road of
// ProyectoCarretera.h, measured with the recording test drivers: the design
// catch points of each section, stepping between sections, a reading of the
// rod in cut and its guidance, recording and moving on, the reference
// elevation by code, the entry's remembered choices, and the polled readings
// of a tracking instrument. Expected values are worked out by hand from the
// road (a point at chainage pk and offset o lies at (1000 + o, 2000 + pk)).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "cad/CCapaCAD.h"
#include "cad/CLineaCAD.h"
#include "data/FicheroResultados.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CReplanCyPETDlg.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"
#include "tests/roadwork/TextosNoNumero.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {
namespace {

const Punto3D ESTACION_REPLANTEO_CABEZAS_PIES{990.0, 2010.0, 100.0};
constexpr double ALTURA = 1.5;  // instrument and prism alike

// The test driver's answer for the rod standing at `p`: horizontal angle,
// zenith angle and horizontal distance, as the reduction takes them.
RespuestaDriver LecturaDe(const Punto3D& p)
{
    const double dx = p.x - ESTACION_REPLANTEO_CABEZAS_PIES.x, dy = p.y - ESTACION_REPLANTEO_CABEZAS_PIES.y, dz = p.z - ESTACION_REPLANTEO_CABEZAS_PIES.z;
    double hz = std::atan2(dx, dy) * 200.0 / M_PI;
    if (hz < 0)
        hz += 400.0;
    const double h = std::hypot(dx, dy);
    const double v = std::atan2(h, dz) * 200.0 / M_PI;
    RespuestaDriver r;
    r.reales = {hz, v, h};
    return r;
}

// The same as the tracking entry answers it: distance, horizontal, zenith.
RespuestaDriver SeguimientoDe(const Punto3D& p)
{
    RespuestaDriver r = LecturaDe(p);
    r.reales = {r.reales[2], r.reales[0], r.reales[1]};
    return r;
}

Punto3D EnVia(double pk, double desplazamiento, double cota) { return {1000.0 + desplazamiento, 2000.0 + pk, cota}; }

std::string Palabra(int g, int n) { return LeeMensaje(2, g, n); }
// Control texts come back from the window layer in UTF-8.

class ReplanteoCabezasPiesTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        platform::InstallClock(nullptr);
        ConfiguracionActual.mostrarBarraEstado = 0;
        ConfiguracionActual.CtePrisma = 0.0;
        ConfiguracionActual.CoefEsfericidad = 0;
        ConfiguracionActual.CorNivelMar = 0;
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.TolTransversal = 0.01;
        ConfiguracionActual.TolLongitudinal = 0.01;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        OlvidarEstacion();
        EstacionarYOrientar({"B1", ESTACION_REPLANTEO_CABEZAS_PIES, ALTURA, ALTURA});
        CabezasPiesPedirCodigo = 0;
        CabezasPiesModoReferencia = 0;
        CabezasPiesCodigoReferencia[0] = '\0';
    }

    void TearDown() override
    {
        EsperarFinLinea(linea);
        RutaResultados[0] = '\0';
        CabezasPiesPedirCodigo = 0;
        CabezasPiesModoReferencia = 0;
        CabezasPiesCodigoReferencia[0] = '\0';
        EntornoEquipo::TearDown();
    }

    void Preparar(ProyectoCarretera& proyecto)
    {
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", proyecto.secciones.c_str());
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", proyecto.resultados.c_str());
    }

    static DatosCabezasPies_t Datos(double pk)
    {
        DatosCabezasPies_t datos;
        datos.pk = pk;
        return datos;
    }

    // The stake-out run modally with the entry's values.
    static void Replantear(const DatosCabezasPies_t& datos)
    {
        CReplanteoCabPiesEtDlg dlg;
        dlg.FijarDatos(datos);
        dlg.DoModal();
    }

    std::vector<std::string> Cuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    static std::vector<std::string> Diseno(DialogDriver& d)
    {
        std::vector<std::string> t;
        for (int id : {IDC_CP_AZ_IZQUIERDA, IDC_CP_D_IZQUIERDA, IDC_CP_Z_IZQUIERDA, IDC_CP_AZ_DERECHA,
                       IDC_CP_D_DERECHA, IDC_CP_Z_DERECHA})
            t.push_back(d.Text(id));
        return t;
    }

    static std::vector<std::string> Guia(DialogDriver& d)
    {
        return {d.Text(IDC_CP_PK_MEDIDO), d.Text(IDC_CP_GUIA), d.Text(IDC_CP_COTA)};
    }

    int Cuenta(const std::string& entrada) const
    {
        int n = 0;
        for (const std::string& e : guion.Entradas())
            n += e == entrada;
        return n;
    }

    ScriptedDialogs dialogos;
    std::shared_ptr<EstadoLinea> linea;
};

TEST_F(ReplanteoCabezasPiesTest, SectionsAreSteppedWithTheirDesignCatchPoints)
{
    ProyectoCarretera proyecto;
    Preparar(proyecto);
    Conectar("ET_Prueba.dll");
    dialogos.Expect(IDD_CABEZAS_PIES, [this](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Cabezas y Pies");
        EXPECT_EQ(d.Text(IDC_CP_PK), "20.000");
        // Left catch point (994, 2020), right (1005, 2020), from (990, 2010).
        EXPECT_EQ(Diseno(d), (std::vector<std::string>{"24.2238", "10.770", "99.000", "62.5666", "18.028",
                                                      "101.000"}));
        EXPECT_EQ(d.Text(IDC_CP_ETIQUETA_AZ_IZQUIERDA), "Az. i.");
        EXPECT_EQ(d.Text(IDC_CP_ETIQUETA_Z_DERECHA), "Z d.");
        d.SaveScreen("cabezas_pies_seccion");
        d.Click(IDC_CP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_CP_PK), "40.000");
        // A chainage typed between sections: ">" the next one, "<" the one before.
        d.SetText(IDC_CP_PK, "50");
        d.Click(IDC_CP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_CP_PK), "60.000");
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(7, 54)}) << "no catch point left of the axis";
        EXPECT_EQ(Diseno(d), (std::vector<std::string>{"-", "-", "-", "19.7163", "52.498", "98.000"}));
        d.SetText(IDC_CP_PK, "50");
        d.Click(IDC_CP_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_CP_PK), "40.000");
        d.SetText(IDC_CP_PK, "80");
        d.Click(IDC_CP_SIGUIENTE);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(9, 233)}) << "no section after the last";
        EXPECT_EQ(d.Text(IDC_CP_PK), "80");
        AceptarTitulo(d);
    });
    Replantear(Datos(20.0));
    EXPECT_TRUE(Cuadros().empty());
}

// The chainage typed is the base of "<" and ">": one that does not read
// whole is refused with its warning, the cursor in the field, the section
// left as it was.
TEST_F(ReplanteoCabezasPiesTest, AChainageThatDoesNotReadWholeStepsNowhere)
{
    ProyectoCarretera proyecto;
    Preparar(proyecto);
    Conectar("ET_Prueba.dll");
    dialogos.Expect(IDD_CABEZAS_PIES, [this](DialogDriver& d) {
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        const std::vector<std::string> diseno20 = Diseno(d);
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            for (const int boton : {IDC_CP_SIGUIENTE, IDC_CP_ANTERIOR}) {
                SCOPED_TRACE(tecleado);
                d.SetText(IDC_CP_PK, tecleado);
                d.Click(boton);
                EXPECT_EQ(Cuadros(), std::vector<std::string>{AvisoNoNumero()});
                EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_CP_PK));
                EXPECT_EQ(d.Text(IDC_CP_PK), tecleado) << "left to be mended";
                EXPECT_EQ(Diseno(d), diseno20);
            }
        }
        d.SetText(IDC_CP_PK, "30");
        d.Click(IDC_CP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_CP_PK), "40.000");
        AceptarTitulo(d);
    });
    Replantear(Datos(20.0));
    EXPECT_TRUE(Cuadros().empty());
}

// Every element of the section layer lies within a kilometre of the road.
bool ExtensionFinita(CBrenzCAD& cad)
{
    auto& capas = const_cast<CListaCapas&>(cad.Capas());
    const int i = capas.BuscarCapa(CAPA_SECCION_CABEZAS_PIES);
    for (int k = 0; i >= 0 && k < capas.Capa(i).NumElementos(); ++k) {
        const RectanguloEnvolvente& r = capas.Capa(i).Elemento(k)->Extension();
        if (std::fabs(r.EsquinaMinima().x) > 1000.0 || std::fabs(r.EsquinaMaxima().x) > 1000.0)
            return false;
    }
    return true;
}

TEST_F(ReplanteoCabezasPiesTest, TheRodIsGuidedOntoTheCatchPointAndRecorded)
{
    ProyectoCarretera proyecto;
    Preparar(proyecto);
    Conectar("ET_Prueba.dll");
    const std::string dentro = U(Palabra(9, 228) + "  " + Palabra(9, 224) + "  " + Palabra(9, 227));
    dialogos.Expect(IDD_CABEZAS_PIES, [&](DialogDriver& d) {
        // Right of the axis, 0.3 m above the edge (4, 100.0) whose section
        // slope rises 1:1: in cut, on the section's slope, the catch point
        // at the rod's elevation 0.3 m out from the edge.
        guion.Responder("LecturaCompleta", LecturaDe(EnVia(20.0, 4.5, 100.3)));
        d.Click(IDC_CP_MEDIR);
        EXPECT_EQ(Guia(d), (std::vector<std::string>{"PK 20.000  D 4.500", dentro + " 0.200",
                                                      "Z 100.30  dZ(A.) -0.30"}));
        auto& dlg = dynamic_cast<CReplanteoCabPiesEtDlg&>(d.Dialog());
        dlg.ConEstado([](const CabezasPies_t& e) {
            EXPECT_EQ(e.lado, 1);
            EXPECT_EQ(e.taludOpcional, 0);
            EXPECT_DOUBLE_EQ(e.taludEnUso, 1.0);
            return 0;
        });
        d.SaveScreen("cabezas_pies_desmonte");
        // On the axis: no side, no guidance.
        guion.Responder("LecturaCompleta", LecturaDe(EnVia(25.0, 0.0, 100.0)));
        d.Click(IDC_CP_MEDIR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(7, 34)});
        EXPECT_EQ(Guia(d), (std::vector<std::string>{"PK 25.000  D 0.000", "", ""}));
        // A reading that settled no side is never recorded against the
        // catch point an earlier one was compared with.
        d.Click(IDC_CP_GRABAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(8, 46)});
        // Off the alignment (before its start): no chainage, no offset, so
        // the rod is not drawn at all, and nothing is recorded.
        guion.Responder("LecturaCompleta", LecturaDe(EnVia(-50.0, 3.0, 100.0)));
        d.Click(IDC_CP_MEDIR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(7, 33)});
        EXPECT_TRUE(ExtensionFinita(dlg.Ventana())) << "no rod drawn at the no-value offset";
        d.Click(IDC_CP_GRABAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(8, 46)});
        // Measured again where it stood first, and recorded.
        guion.Responder("LecturaCompleta", LecturaDe(EnVia(20.0, 4.5, 100.3)));
        d.Click(IDC_CP_MEDIR);
        d.Click(IDC_CP_GRABAR);
        EXPECT_EQ(d.Text(IDC_CP_PK), "40.000") << "recording moves on";
        EXPECT_EQ(Guia(d), (std::vector<std::string>{"", "", ""}));
        d.Click(IDC_CP_GRABAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(8, 46)}) << "nothing measured at this section";
        AceptarTitulo(d);
    });
    Replantear(Datos(20.0));
    const std::regex linea("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] [ 1-3][0-9]/[ 1][0-9]/20[0-9][0-9]\t"
                           "1004\\.500\t2020\\.000\t100\\.300\t-\tCabeza/Pie PK 20\\.000\t"
                           "1005\\.000\t2020\\.000\t101\\.000\t0\\.500\t0\\.000\t0\\.700\t\n");
    const std::string resultados = ProyectoCarretera::Leer(proyecto.resultados);
    EXPECT_TRUE(std::regex_match(resultados, linea)) << resultados;
}

// The section's lines as drawn on layer "TRA": ends and colour, in order.
struct Tramo {
    Punto3D a, b;
    COLORREF color;
};
std::vector<Tramo> Tramos(CBrenzCAD& cad)
{
    std::vector<Tramo> tramos;
    auto& capas = const_cast<CListaCapas&>(cad.Capas());
    const int i = capas.BuscarCapa(CAPA_SECCION_CABEZAS_PIES);
    if (i < 0)
        return tramos;
    for (int k = 0; k < capas.Capa(i).NumElementos(); ++k)
        if (auto* l = dynamic_cast<CLineaCAD*>(capas.Capa(i).Elemento(k))) {
            Tramo t{};
            l->Extremos(&t.a, &t.b);
            t.color = l->Color();
            tramos.push_back(t);
        }
    return tramos;
}

// Ground level with the right edge (4, 100.0) is fill; the section's slope
// there rises, so the entry's fill slope (1 in 2 x/y) is drawn in its place,
// in red, out to twice the edge's offset.
TEST_F(ReplanteoCabezasPiesTest, TheOptionalSlopeInUseIsDrawnInPlaceOfTheSections)
{
    ProyectoCarretera proyecto;
    Preparar(proyecto);
    Conectar("ET_Prueba.dll");
    dialogos.Expect(IDD_CABEZAS_PIES, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoCabPiesEtDlg&>(d.Dialog());
        std::vector<Tramo> t = Tramos(dlg.Ventana());
        ASSERT_EQ(t.size(), 5u) << "four segments and the axis mark";
        EXPECT_EQ(t[3].color, RGB(0, 255, 0));
        EXPECT_DOUBLE_EQ(t[3].b.x, 5.0);
        guion.Responder("LecturaCompleta", LecturaDe(EnVia(20.0, 6.0, 100.0)));
        d.Click(IDC_CP_MEDIR);
        EXPECT_EQ(d.Text(IDC_CP_GUIA),
                  U(Palabra(9, 228) + "  " + Palabra(9, 224) + "  " + Palabra(9, 227)) + " 2.000");
        t = Tramos(dlg.Ventana());
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(t[0].color, RGB(0, 255, 0)) << "the left side as designed";
        EXPECT_EQ(t[3].color, RGB(255, 0, 0));
        EXPECT_DOUBLE_EQ(t[3].a.x, 4.0);
        EXPECT_DOUBLE_EQ(t[3].b.x, 8.0);
        EXPECT_DOUBLE_EQ(t[3].b.y, 100.0 + 4.0 * -0.5);
        // The axis mark is as high as the section is wide on its drawn right.
        EXPECT_DOUBLE_EQ(t[4].b.y - t[4].a.y, 8.0);
        d.SaveScreen("cabezas_pies_terraplen_opcional");
        AceptarTitulo(d);
    });
    DatosCabezasPies_t datos = Datos(20.0);
    datos.taludTerraplen = -0.5;
    Replantear(datos);
    EXPECT_TRUE(Cuadros().empty());
}

TEST_F(ReplanteoCabezasPiesTest, TheReferenceElevationByCode)
{
    ProyectoCarretera proyecto;
    Preparar(proyecto);
    Conectar("ET_Prueba.dll");
    struct Caso {
        const char* codigo;
        const char* cota;
    } casos[] = {
        {"EJE", "Z 100.30  dZ(EJE) -0.22"},     // the axis, whatever the rod's side
        {"Eje", "Z 100.30  dZ(Eje) -0.22"},
        {"BORDE", "Z 100.30  dZ(BORDE) -0.30"},  // the edge of the rod's side
        {"FAROLA", "Z 100.30  dZ(A.) -0.30"},    // no point bears it: the edge
        {"", "Z 100.30  dZ(A.) -0.30"},          // no code: automatic
    };
    for (const Caso& c : casos) {
        dialogos.Expect(IDD_CABEZAS_PIES, [&](DialogDriver& d) {
            guion.Responder("LecturaCompleta", LecturaDe(EnVia(20.0, 4.5, 100.3)));
            d.Click(IDC_CP_MEDIR);
            EXPECT_EQ(d.Text(IDC_CP_COTA), c.cota) << c.codigo;
            AceptarTitulo(d);
        });
        DatosCabezasPies_t datos = Datos(20.0);
        datos.modoReferencia = 1;
        std::snprintf(datos.codigoReferencia, sizeof datos.codigoReferencia, "%s", c.codigo);
        Replantear(datos);
    }
    EXPECT_TRUE(Cuadros().empty());
}

TEST_F(ReplanteoCabezasPiesTest, TheEntryRunsTheStakeOutAndRemembersItsChoices)
{
    ProyectoCarretera proyecto;
    Conectar("ET_Prueba.dll");
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [](DialogDriver& d) {
        d.SetText(IDC_CPE_PK, "40");
        d.SetText(IDC_CPE_DESMONTE, "2");
        d.Click(IDC_CPE_PEDIR_CODIGO);
        d.Click(IDC_CPE_POR_CODIGO);
        d.SetText(IDC_CPE_CODIGO, "BORDE");
        d.ClickCaptionButton(0);
        // Back here after the stake-out.
        EXPECT_TRUE(d.Visible(IDC_CPE_PK));
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_CABEZAS_PIES, [](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoCabPiesEtDlg&>(d.Dialog());
        EXPECT_EQ(d.Text(IDC_CP_PK), "40.000");
        dlg.ConEstado([](const CabezasPies_t& e) {
            EXPECT_DOUBLE_EQ(e.taludDesmonte, 0.5);
            EXPECT_DOUBLE_EQ(e.taludTerraplen, -1.0);
            EXPECT_EQ(e.modoReferencia, 1);
            EXPECT_STREQ(e.codigoReferencia, "BORDE");
            return 0;
        });
        AceptarTitulo(d);
    });
    {
        CReplanCyPETDlg entrada;
        entrada.DoModal();
    }
    // Reopened: the check, the mode and the code of the last OK; the
    // chainage and the slopes start again.
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_CPE_PEDIR_CODIGO));
        EXPECT_TRUE(d.Checked(IDC_CPE_POR_CODIGO));
        EXPECT_EQ(d.Text(IDC_CPE_CODIGO), "BORDE");
        EXPECT_EQ(d.Text(IDC_CPE_PK), "0.000");
        EXPECT_EQ(d.Text(IDC_CPE_DESMONTE), "1.000");
        d.End(IDCANCEL);
    });
    CReplanCyPETDlg otra;
    otra.DoModal();
    EXPECT_TRUE(Cuadros().empty());
}

// A tracking instrument: the poll cycles deliver the readings. A cycle that
// read nothing is no reading, and a new dialog counts such cycles from
// nothing, so a measurement of its own survives the next five of them. In
// the first dialog the status worker sleeps on the manual clock: the test
// waits for its cycles (the driver's calls), never for an amount of real
// time.
TEST_F(ReplanteoCabezasPiesTest, PollCyclesWithoutAReadingInATrackingDialog)
{
    platform::InstallClock(reloj);
    ProyectoCarretera proyecto;
    Preparar(proyecto);
    ConfiguracionActual.mostrarBarraEstado = 1;
    GuardarConfiguracion(ConfiguracionActual);
    Conectar("ET_Prueba.dll");
    guion.ResponderSiempre("LecturaTracking", RespuestaDriver{});
    const auto esperarCiclos = [this](DialogDriver& d, int ciclos) {
        const int desde = Cuenta("LecturaTracking");
        return d.WaitUntil([&] { return Cuenta("LecturaTracking") >= desde + ciclos; });
    };
    // First a dialog in which many cycles read nothing.
    dialogos.Expect(IDD_CABEZAS_PIES, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoCabPiesEtDlg&>(d.Dialog());
        linea = dlg.Linea();
        dlg.IniciarTracking();
        EXPECT_TRUE(esperarCiclos(d, 7));
        EXPECT_EQ(Guia(d), (std::vector<std::string>{"", "", ""})) << "cycles that read nothing guide nobody";
        // A polled reading of the rod is computed and shown.
        guion.ResponderSiempre("LecturaTracking", SeguimientoDe(EnVia(20.0, 4.5, 100.3)));
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_CP_PK_MEDIDO) == "PK 20.000  D 4.500"; }));
        EXPECT_EQ(d.Text(IDC_CP_COTA), "Z 100.30  dZ(A.) -0.30");
        // Silence again: after five missed cycles the sixth clears the rod.
        guion.ResponderSiempre("LecturaTracking", RespuestaDriver{});
        EXPECT_TRUE(esperarCiclos(d, 8));
        dlg.ConEstado([](const CabezasPies_t& e) {
            EXPECT_EQ(e.puntoMedido.x, SIN_VALOR);
            return 0;
        });
        d.Click(IDC_CP_GRABAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{Palabra(8, 46)});
        AceptarTitulo(d);
    });
    Replantear(Datos(20.0));
    // A new dialog: Medir, then two cycles that read nothing; the rod stays.
    // Fewer than five cycles between Medir and Grabar need the worker paced
    // by its sleeps: this dialog runs on the real clock.
    platform::InstallClock(nullptr);
    dialogos.Expect(IDD_CABEZAS_PIES, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoCabPiesEtDlg&>(d.Dialog());
        linea = dlg.Linea();
        dlg.IniciarTracking();
        guion.Responder("LecturaCompleta", LecturaDe(EnVia(20.0, 4.5, 100.3)));
        d.Click(IDC_CP_MEDIR);
        EXPECT_TRUE(esperarCiclos(d, 2));
        d.Click(IDC_CP_GRABAR);
        EXPECT_TRUE(Cuadros().empty()) << "the rod measured in this dialog is recorded";
        AceptarTitulo(d);
    });
    Replantear(Datos(20.0));
    const std::string resultados = ProyectoCarretera::Leer(proyecto.resultados);
    EXPECT_EQ(std::count(resultados.begin(), resultados.end(), '\n'), 1) << resultados;
    EXPECT_EQ(resultados.find("nan"), std::string::npos) << resultados;
}

} // namespace
} // namespace ostrel::testing
