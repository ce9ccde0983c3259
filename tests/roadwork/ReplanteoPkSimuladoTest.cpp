// End to end on the demo project: a point by chainage and offset (120, -3.5)
// and the left slope end by chainage and code, each from its entry dialog,
// aimed at by the motorised instrument, guided from rod positions held at
// known offsets from the target, recorded in the results file; the chainage
// stepping, the chainage field and the side buttons; the readings of the
// status line's worker handled on the interface thread.
#include <cstring>
#include <memory>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/dialogs/CDatoDlg.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "roadwork/CRepPkCodEntDtDlg.h"
#include "roadwork/CReplanteoPkCodEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"
#include "stakeout/CDesplamientoDlg.h"
#include "tests/FalloLectura.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/ReplanteoDemo.h"
#include "tests/stakeout/MapaEnDialogo.h"

namespace ostrel::testing {
namespace {

// The design point: the demo's first straight at chainage 120, 3.5 m left,
// at the section's edge elevation (demo_proyecto.tra: 120 -3.500 714.830).
const Punto3D OBJETIVO_120 = PuntoRectaDemo(120, -3.5, 714.830);

double DistanciaDesdeB1(const Punto3D& p) { return std::hypot(p.x - B1.x, p.y - B1.y); }

double AzimutDesdeB1(const Punto3D& p)
{
    const double g = std::atan2(p.x - B1.x, p.y - B1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

// The rod `lejos` metres beyond `p` on the line of sight from B1, `derecha`
// metres to its right and `arriba` above it.
Punto3D Jalon(const Punto3D& p, double lejos, double derecha, double arriba)
{
    const double d = DistanciaDesdeB1(p);
    const double u[2] = {(p.x - B1.x) / d, (p.y - B1.y) / d};
    return {p.x + lejos * u[0] + derecha * u[1], p.y + lejos * u[1] - derecha * u[0], p.z + arriba};
}

std::vector<std::string> Campos(const std::string& linea, char separador)
{
    std::vector<std::string> campos;
    std::string campo;
    std::istringstream s(linea);
    while (std::getline(s, campo, separador))
        campos.push_back(campo);
    return campos;
}

// The user leaves the chainage field.
void DejarCampoPk(DialogDriver& d) { d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RK_PK, EN_KILLFOCUS), 0); }

// A turn text: its side, the angle within 0.001 gon, the distance.
void EsperarGiro(const std::string& texto, const char* lado, double gon, double distancia)
{
    char esperado[64];
    std::snprintf(esperado, sizeof esperado, "%s %.4f\nDist. %.3f", lado, gon, distancia);
    const std::string::size_type fin = texto.find(' ');
    ASSERT_NE(fin, std::string::npos) << texto;
    EXPECT_EQ(texto.substr(0, fin), lado) << texto;
    EXPECT_NEAR(std::stod(texto.substr(fin + 1)), gon, 0.001) << texto;
    EXPECT_EQ(texto.substr(texto.find('\n')), std::string(std::strchr(esperado, '\n'))) << texto;
}

std::vector<double> Lista(const VectorOrdenable<double>& v)
{
    std::vector<double> r;
    for (int i = 0; i < v.NumElementos(); ++i)
        r.push_back(v.ElementoConst(i));
    return r;
}

TEST_F(ReplanteoDemo, ChainageAndOffsetFromTheEntryToTheResultsLine)
{
    dialogos.SetTimeout(120000);
    int aperturas = 0;
    dialogos.Expect(IDD_PK_DESPLAZAMIENTO, [&](DialogDriver& d) {
        ++aperturas;
        // The first opening in a run: the alignment's first chainage, every 10 m
        // and the element starts, no offset; the first section file chosen.
        EXPECT_EQ(d.Caption(), "P.K. y Desplazamiento");
        EXPECT_EQ(d.Text(IDC_PD_PK_INICIAL), "0.000");
        EXPECT_EQ(d.Text(IDC_PD_INTERVALO), "10.000");
        EXPECT_EQ(d.Text(IDC_PD_DESPLAZAMIENTO), "0.000");
        EXPECT_EQ(d.Text(IDC_PD_ESPESOR), "0.000");
        EXPECT_TRUE(d.Checked(IDC_PD_USAR_INTERVALO));
        EXPECT_TRUE(d.Checked(IDC_PD_SINGULARES));
        EXPECT_FALSE(d.Checked(IDC_PD_VERTICES));
        EXPECT_EQ(d.Items(IDC_PD_TRANSVERSAL),
                  (std::vector<std::string>{SIN_TRANSVERSAL, "demo_proyecto", "demo_terreno"}));
        EXPECT_EQ(d.Selected(IDC_PD_TRANSVERSAL), 1);
        EXPECT_EQ(d.Text(IDC_PD_EJE), "Fichero: demo.eje");
        d.SaveScreen("pk_desplazamiento_entrada");

        // Refused in order, the focus on the field: a start off the alignment,
        // an interval under a millimetre.
        d.SetText(IDC_PD_PK_INICIAL, "470");
        d.ClickCaptionButton(0);
        EXPECT_EQ(cuadros.Texts().size(), 1u);
        d.SetText(IDC_PD_PK_INICIAL, "120");
        d.SetText(IDC_PD_DESPLAZAMIENTO, "-3.5");
        d.SetText(IDC_PD_INTERVALO, "0.0005");
        d.ClickCaptionButton(0);
        EXPECT_EQ(cuadros.Texts().size(), 2u) << "the interval's warning";
        cuadros.shown.clear();
        d.SetText(IDC_PD_INTERVALO, "20");
        d.ClickCaptionButton(0);
        // Back after the stake-out: the values of the run just made.
        EXPECT_EQ(d.Text(IDC_PD_PK_INICIAL), "120");
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(ControlesSobreTitulo(d), std::vector<int>{}) << "nothing covers the title bar";
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        EXPECT_STREQ(dlg.Titulo(), LeeMensaje(2, 10, 23));
        EXPECT_EQ(d.Text(IDC_RK_PK), "120.000");
        EXPECT_EQ(d.Text(IDC_RK_ETIQUETA_PK), "P.K.");
        EXPECT_EQ(d.Text(IDC_RK_D), "D");
        EXPECT_TRUE(d.Checked(IDC_RK_IZQUIERDA)) << "a negative offset is on the left";
        EXPECT_NEAR(dlg.Objetivo().x, OBJETIVO_120.x, 0.0005);
        EXPECT_NEAR(dlg.Objetivo().y, OBJETIVO_120.y, 0.0005);
        EXPECT_NEAR(dlg.Objetivo().z, 714.830, 0.0005) << "the design elevation from the sections";
        // Every 20 m from 120 both ways and the element starts.
        EXPECT_EQ(Lista(dlg.ListaPk()),
                  (std::vector<double>{0,   20,  40,  60,  80,  100, 120, 140, 160, 170, 180, 200, 220,
                                       240, 260, 280, 300, 310, 320, 340, 360, 380, 400, 420, 440, 460}));
        // The instrument turned to the target.
        simulador.EsperarReposo();
        {
            auto bloqueo = simulador.Bloquear();
            EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), AzimutDesdeB1(OBJETIVO_120), 0.001);
        }
        const double dist = DistanciaDesdeB1(OBJETIVO_120);
        const double giro = std::atan(0.3 / dist) * 200.0 / M_PI;

        struct Posicion {
            const char* porque;
            Punto3D jalon;
            std::string direccion;  // line 1807 (empty: the turn text)
            std::string cota;       // line 1806, its difference unsigned
            double pk, desplazamiento;
        } posiciones[] = {
            {"0.250 m short and 0.120 m low: farther, fill", Jalon(OBJETIVO_120, -0.25, 0, -0.12), "Alejar 0.250",
             "Z 714.710  dZ 0.120", 0, 0},
            {"0.3 m to the left of the line of sight: turn right", Jalon(OBJETIVO_120, 0, -0.3, 0), "",
             "Z 714.830  dZ 0.000", 0, 0},
            {"0.150 m beyond: closer", Jalon(OBJETIVO_120, 0.15, 0, 0.05), "Acercar 0.150", "Z 714.880  dZ -0.050", 0,
             0},
            {"on the target within the tolerances", Jalon(OBJETIVO_120, 0.004, 0.003, 0.0), "Acercar 0.004 OK",
             "Z 714.830  dZ 0.000", 120, -3.5},
        };
        for (const Posicion& p : posiciones) {
            SCOPED_TRACE(p.porque);
            PonerJalon(p.jalon);
            d.Click(IDC_RK_MEDIR);
            if (p.direccion.empty())
                EsperarGiro(d.Text(IDC_RK_DIRECCION), "Derecha", giro, std::hypot(dist, 0.3));
            else
                EXPECT_EQ(d.Text(IDC_RK_DIRECCION), p.direccion);
            std::string cota = d.Text(IDC_RK_COTA);
            if (cota.find("dZ -0.000") != std::string::npos)
                cota.erase(cota.find("-0.000"), 1);
            EXPECT_EQ(cota, p.cota);
            if (p.pk != 0) {
                EXPECT_NEAR(dlg.PkMedido(), p.pk, 0.01);
                EXPECT_NEAR(dlg.DesplazamientoMedido(), p.desplazamiento, 0.01);
            }
            EXPECT_TRUE(cuadros.Texts().empty());
        }
        d.SaveScreen("replanteo_pk_desplazamiento");

        // A reading handed in on the interface thread (as the status line's
        // worker hands it) is compared and its guidance shown; how long that
        // takes is bench_ReplanteoPkBench's to say.
        dlg.TratarLectura(dist + 0.004, AzimutDesdeB1(OBJETIVO_120), 100.0);
        dlg.Ventana().RedrawWindow();
        platform::ProcessEventsUntil(nullptr, 0);
        EXPECT_EQ(d.Text(IDC_RK_DIRECCION), "Acercar 0.004 OK");
        EXPECT_NEAR(dlg.PkMedido(), 120, 0.01);

        // Recorded; not in the field book; then on to the next chainage.
        PonerJalon(Jalon(OBJETIVO_120, 0.004, 0.003, 0.0));
        d.Click(IDC_RK_MEDIR);
        cuadros.answers = {IDNO};
        d.Click(IDC_RK_GRABAR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 2, 138)});
        cuadros.shown.clear();
        EXPECT_EQ(d.Text(IDC_RK_PK), "140.000");
        EXPECT_DOUBLE_EQ(dlg.Desplazamiento(), -3.5);
        // A reading belongs to its target: nothing measured for 140 yet.
        d.Click(IDC_RK_GRABAR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 8, 43)});
        cuadros.shown.clear();
        AceptarTitulo(d);
    });
    CReplateoPkDespEntDatosDlg entrada;
    entrada.DoModal();
    EXPECT_EQ(aperturas, 1);

    // The results line: measured X Y Z, no description, the chainage and
    // offset, the design X Y Z and design minus measured.
    const std::vector<std::string> lineas = Campos(Leer("demo.res"), '\n');
    ASSERT_EQ(lineas.size(), 1u);
    const std::vector<std::string> c = Campos(lineas[0], '\t');
    ASSERT_EQ(c.size(), 12u) << lineas[0];
    const Punto3D medido = Jalon(OBJETIVO_120, 0.004, 0.003, 0.0);
    EXPECT_NEAR(std::stod(c[1]), medido.x, 0.0011);
    EXPECT_NEAR(std::stod(c[2]), medido.y, 0.0011);
    EXPECT_EQ(c[3], "714.830");
    EXPECT_EQ(c[4], "-");
    EXPECT_EQ(c[5], "P.K. 120.000 Desp. -3.500");
    EXPECT_NEAR(std::stod(c[6]), OBJETIVO_120.x, 0.0011);
    EXPECT_NEAR(std::stod(c[7]), OBJETIVO_120.y, 0.0011);
    EXPECT_EQ(c[8], "714.830");
    EXPECT_NEAR(std::hypot(std::stod(c[9]), std::stod(c[10])), 0.005, 0.0015);

    // Remembered for the next opening.
    EXPECT_DOUBLE_EQ(UltimoPkInicialPkDesp, 120.0);
    EXPECT_DOUBLE_EQ(UltimoIntervaloPkDesp, 20.0);
    EXPECT_DOUBLE_EQ(UltimoDesplazamientoPkDesp, -3.5);
}

TEST_F(ReplanteoDemo, SteppingTypingAndSides)
{
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    dialogos.SetTimeout(120000);
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        EXPECT_EQ(Lista(dlg.ListaPk()), (std::vector<double>{0, 120, 170, 260, 310, 460, 180, 380}))
            << "no interval: the element starts, then the vertices";
        dlg.ObjetivoSiguiente();
        EXPECT_EQ(d.Text(IDC_RK_PK), "120.000");
        dlg.ObjetivoSiguiente();
        EXPECT_EQ(d.Text(IDC_RK_PK), "170.000");
        dlg.ObjetivoAnterior();
        EXPECT_EQ(d.Text(IDC_RK_PK), "120.000");
        // The same from the map's menu.
        const MapaEnDialogo mapa(d.Dialog(), dlg.Ventana());
        mapa.Pulsar(d, BMP_OBJETIVO_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_RK_PK), "170.000");
        mapa.Pulsar(d, BMP_OBJETIVO_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_RK_PK), "120.000");

        // A chainage typed is taken when the field is left, not at each key.
        d.Focus(IDC_RK_PK);
        d.SetText(IDC_RK_PK, "1");
        EXPECT_DOUBLE_EQ(dlg.PkActual(), 120.0) << "still typing";
        d.SetText(IDC_RK_PK, "55.1234");
        DejarCampoPk(d);
        EXPECT_DOUBLE_EQ(dlg.PkActual(), 55.1234);
        EXPECT_EQ(d.Text(IDC_RK_PK), "55.123");
        EXPECT_NEAR(dlg.Objetivo().x, PuntoRectaDemo(55.1234, 2).x, 0.0005);
        // Off the alignment: the target stays.
        d.Focus(IDC_RK_PK);
        d.SetText(IDC_RK_PK, "500");
        DejarCampoPk(d);
        EXPECT_DOUBLE_EQ(dlg.PkActual(), 55.1234);
        EXPECT_EQ(d.Text(IDC_RK_PK), "55.123");
        EXPECT_TRUE(cuadros.Texts().empty());

        // The other side keeps the chainage; the same side steps on.
        d.Click(IDC_RK_IZQUIERDA);
        EXPECT_DOUBLE_EQ(dlg.PkActual(), 55.1234);
        EXPECT_EQ(dlg.Lado(), 0);
        EXPECT_NEAR(dlg.Objetivo().x, PuntoRectaDemo(55.1234, -2).x, 0.0005);
        d.Click(IDC_RK_IZQUIERDA);
        EXPECT_DOUBLE_EQ(dlg.PkActual(), 120.0) << "the list entry after the nearest to 55.123";
        EXPECT_DOUBLE_EQ(dlg.Desplazamiento(), -2.0);

        // A new offset on the right.
        dialogos.Expect(IDD_DESPLAZAMIENTO, [](DialogDriver& dato) {
            dato.SetText(IDC_DS_VALOR, "4.25");
            dato.ClickCaptionButton(0);
        });
        d.Click(IDC_RK_D);
        EXPECT_DOUBLE_EQ(dlg.Desplazamiento(), 4.25);
        EXPECT_EQ(dlg.Lado(), 1);
        EXPECT_TRUE(d.Checked(IDC_RK_DERECHA));
        d.SaveScreen("replanteo_pk_pasos");
        AceptarTitulo(d);
    });
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, 0.0, 460.0, 0.0, 2.0, 0.0, 1, 1, 1);
    dlg.DoModal();
}

TEST_F(ReplanteoDemo, NeitherElementStartsNorIntervalStepsNowhere)
{
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        dlg.ObjetivoSiguiente();
        dlg.ObjetivoAnterior();
        EXPECT_DOUBLE_EQ(dlg.PkActual(), 30.0);
        // No section file: the vertical alignment's grade, 712.5 + 30 x 3.6 / 180.
        EXPECT_NEAR(dlg.Objetivo().z, 713.1, 0.0005);
        AceptarTitulo(d);
    });
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, 30.0, 460.0, 0.0, 1.0, 0.0, 0, 1, 0);
    dlg.DoModal();
}

// With points recorded automatically, a rod measured inside both tolerances
// goes to the points file under the next number. Opened while the points
// file cannot be read, the dialog has no number: nothing is recorded, the
// file is named and kept byte for byte. Once it reads, the point goes after
// its greatest number, 21, not under a name it holds.
TEST_F(ReplanteoDemo, AMeasuredPointIsNotRecordedInAPointsFileThatCannotBeRead)
{
    ConfiguracionActual.GrabarPuntoRep = 1;
    GuardarConfiguracion(ConfiguracionActual);
    const std::string pun = demo + "demo.pun";
    const std::string antes = Leer("demo.pun");
    auto fallo = std::make_unique<FalloLectura>(pun);
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        PonerJalon(PuntoRectaDemo(30.0, 0.0, 713.1));
        d.Click(IDC_RK_MEDIR);
        fallo.reset();
        EXPECT_EQ(Leer("demo.pun"), antes);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(0, 4, 264, pun.c_str())});
        dialogos.Expect(IDD_DATO, [](DialogDriver& codigo) {
            codigo.SetText(IDC_DATO_VALOR, "ESTACA");
            AceptarTitulo(codigo);
        });
        d.Click(IDC_RK_MEDIR);
        AceptarTitulo(d);
    });
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, 30.0, 460.0, 0.0, 0.0, 0.0, 0, 1, 0);
    dlg.DoModal();
    const std::string ahora = Leer("demo.pun");
    ASSERT_EQ(ahora.substr(0, antes.size()), antes);
    EXPECT_EQ(ahora.substr(antes.size(), 3), "22 ") << ahora.substr(antes.size());
    EXPECT_NE(ahora.find(" 713.100 ESTACA"), std::string::npos) << ahora.substr(antes.size());
    EXPECT_EQ(cuadros.Texts().size(), 1u);
}

// The status line's worker hands its reading over; the comparison and the
// texts run on the interface thread.
TEST_F(ReplanteoDemo, ReadingsOfTheWorkerAreHandledOnTheInterfaceThread)
{
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        dlg.PausarLecturaEstado();
        const std::shared_ptr<EstadoLinea> linea = dlg.Linea();
        linea->trackingActivo = 1;
        const Punto3D jalon = Jalon(OBJETIVO_120, -0.25, 0, 0);
        linea->ultimaDistancia = DistanciaDesdeB1(jalon);
        linea->ultimoHorizontal = AzimutDesdeB1(jalon);
        linea->ultimoVertical = 100.0 - std::atan((jalon.z + ALTURA_JALON_DEMO - B1.z - ALTURA_APARATO_DEMO)
                                                  / DistanciaDesdeB1(jalon)) * 200.0 / M_PI;
        std::thread trabajador([&] {
            for (int i = 0; i < 5; ++i)
                CReplanteoPkdEtDlg::ActualizarSeguimiento(&dlg);
        });
        trabajador.join();
        EXPECT_EQ(d.Text(IDC_RK_DIRECCION), "") << "nothing touched from the worker";
        EXPECT_TRUE(d.WaitUntil([&] { return !d.Text(IDC_RK_DIRECCION).empty(); }, 5000));
        EXPECT_EQ(d.Text(IDC_RK_DIRECCION), "Alejar 0.250");
        EXPECT_EQ(d.Text(IDC_RK_COTA), "Z 714.830  dZ 0.000");
        linea->trackingActivo = 0;
        dlg.ReanudarLecturaEstado();
        AceptarTitulo(d);
    });
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, 120.0, 460.0, 20.0, -3.5, 0.0, 1, 0, 1);
    dlg.DoModal();
}

TEST_F(ReplanteoDemo, SlopeEndByChainageAndCode)
{
    dialogos.SetTimeout(120000);
    dialogos.Expect(IDD_PK_CODIGO, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U("P.K. y Código"));
        EXPECT_EQ(d.Text(IDC_PC_PK_INICIAL), "0.000");
        EXPECT_EQ(d.Text(IDC_PC_INTERVALO), "10.000");
        EXPECT_TRUE(d.Checked(IDC_PC_IZQUIERDA));
        EXPECT_EQ(d.Items(IDC_PC_TRANSVERSAL), (std::vector<std::string>{"demo_proyecto", "demo_terreno"}));
        d.SaveScreen("pk_codigo_entrada");
        d.SetText(IDC_PC_CODIGO, "");
        d.ClickCaptionButton(0);
        EXPECT_EQ(cuadros.Texts().size(), 1u) << "a code is needed";
        cuadros.shown.clear();
        d.SetText(IDC_PC_PK_INICIAL, "120");
        d.SetText(IDC_PC_CODIGO, "TALUD");
        d.SetText(IDC_PC_INTERVALO, "20");
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        RecordarLinea(d);
        auto& dlg = dynamic_cast<CReplanteoPkCodEtDlg&>(d.Dialog());
        EXPECT_STREQ(dlg.Titulo(), LeeMensaje(2, 2, 71));
        EXPECT_EQ(d.Text(IDC_RK_D), "C");
        // demo_proyecto.tra: 120 -5.520 713.483 TALUD.
        const Punto3D talud = PuntoRectaDemo(120, -5.52, 713.483);
        EXPECT_NEAR(dlg.Objetivo().x, talud.x, 0.0005);
        EXPECT_NEAR(dlg.Objetivo().y, talud.y, 0.0005);
        EXPECT_NEAR(dlg.Objetivo().z, 713.483, 0.0005);
        simulador.EsperarReposo();
        PonerJalon(Jalon(talud, 0.6, 0, 0.2));
        d.Click(IDC_RK_MEDIR);
        EXPECT_EQ(d.Text(IDC_RK_DIRECCION), "Acercar 0.600");
        EXPECT_EQ(d.Text(IDC_RK_COTA), "Z 713.683  dZ -0.200");
        PonerJalon(Jalon(talud, 0.0, 0.0, 0.0));
        d.Click(IDC_RK_MEDIR);
        d.SaveScreen("replanteo_pk_codigo");
        cuadros.answers = {IDNO};
        d.Click(IDC_RK_GRABAR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 9, 138)});
        cuadros.shown.clear();
        // Next: 140, where the slope ends at -6.430.
        EXPECT_EQ(d.Text(IDC_RK_PK), "140.000");
        EXPECT_DOUBLE_EQ(dlg.Desplazamiento(), -6.43);
        // Between sections the offset is interpolated: 130 halfway.
        d.Focus(IDC_RK_PK);
        d.SetText(IDC_RK_PK, "130");
        DejarCampoPk(d);
        EXPECT_NEAR(dlg.Desplazamiento(), (-5.52 - 6.43) / 2, 1e-9);
        // A code no section has: two boxes, the target stays.
        dialogos.Expect(IDD_DESPLAZAMIENTO, [](DialogDriver& dato) {
            dato.SetText(IDC_DS_VALOR, "POZO");
            dato.ClickCaptionButton(0);
        });
        d.Click(IDC_RK_D);
        EXPECT_EQ(cuadros.Texts().size(), 2u);
        cuadros.shown.clear();
        EXPECT_STREQ(dlg.Codigo(), "TALUD");
        AceptarTitulo(d);
    });
    CRepPkCodEntDtDlg entrada;
    entrada.DoModal();

    const std::vector<std::string> lineas = Campos(Leer("demo.res"), '\n');
    ASSERT_EQ(lineas.size(), 1u);
    const std::vector<std::string> c = Campos(lineas[0], '\t');
    ASSERT_EQ(c.size(), 12u) << lineas[0];
    EXPECT_EQ(c[3], "713.483");
    EXPECT_EQ(c[5], "P.K. 120.000 Código TALUD");
    EXPECT_EQ(c[8], "713.483");
    for (int i : {9, 10, 11})
        EXPECT_NEAR(std::stod(c[i]), 0.0, 0.0011);
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// A code the sections do not hold at the start: the two boxes, no target,
// the instrument left where it was and nothing to record; a code that
// exists then gives the target.
TEST_F(ReplanteoDemo, AStartCodeTheSectionsLackLeavesNoTarget)
{
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    double antes;
    {
        auto bloqueo = simulador.Bloquear();
        antes = simulador.Modelo().LecturaHorizontal();
    }
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkCodEtDlg&>(d.Dialog());
        EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(2, 7, 74), LeeMensaje(2, 7, 86)}));
        cuadros.shown.clear();
        EXPECT_EQ(dlg.Objetivo().x, SIN_VALOR_REPLANTEO);
        {
            auto bloqueo = simulador.Bloquear();
            EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), antes, 1e-9) << "not turned";
        }
        PonerJalon(PuntoRectaDemo(120, 0, 714.9));
        d.Click(IDC_RK_MEDIR);
        EXPECT_EQ(d.Text(IDC_RK_DIRECCION), "");
        d.Click(IDC_RK_GRABAR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 8, 43)});
        cuadros.shown.clear();
        dialogos.Expect(IDD_DESPLAZAMIENTO, [](DialogDriver& dato) {
            dato.SetText(IDC_DS_VALOR, "BORDE");
            dato.ClickCaptionButton(0);
        });
        d.Click(IDC_RK_D);
        EXPECT_NEAR(dlg.Objetivo().x, PuntoRectaDemo(120, -3.5).x, 0.0005);
        EXPECT_NEAR(dlg.Objetivo().z, 714.830, 0.0005);
        AceptarTitulo(d);
    });
    CReplanteoPkCodEtDlg dlg;
    dlg.FijarDatos(0, 120.0, 460.0, 20.0, "POZO", 0, 0.0, 1, 0);
    dlg.DoModal();
    EXPECT_EQ(Leer("demo.res"), "");
}

} // namespace
} // namespace ostrel::testing
