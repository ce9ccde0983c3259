// The older heads-and-feet stake-out end to end on the demo project: the
// Topcon GTS driver library ET_Pelmar on "COM5:", mapped to the instrument
// simulator, the instrument on base B1, the prism on a 1.800 m pole held
// where a test puts it. The demo project lists two section files: the
// design sections (drawn green) and the ground's (drawn blue beside them).
// The catch points are worked out here from the section files' numbers: the
// design slope from the road edge intersected with the ground section.
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/menus/CMenuInicioDlg.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "roadwork/legacy/CRepCyP2Dlg.h"
#include "stakeout/CCoordenadasDlg.h"
#include "tests/TestFolders.h"
#include "tests/TextoUtf8.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/roadwork/TextosNoNumero.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The texts of the message boxes are recorded as the program wrote them.
std::string M(int grupo, int numero) { return LeeMensaje(2, grupo, numero); }

struct Vertice {
    double o, z;
};

// The (offset, elevation) points of the section at `pk` of a demo section file.
std::vector<Vertice> SeccionDemo(const char* fichero, double pk)
{
    std::vector<Vertice> v;
    std::FILE* f = std::fopen((SourceFolder() + "/resources/demo/" + fichero).c_str(), "r");
    if (f == nullptr)
        return v;
    double k, o, z;
    char codigo[64];
    while (std::fscanf(f, "%lf %lf %lf %63s", &k, &o, &z, codigo) == 4)
        if (k == pk)
            v.push_back({o, z});
    std::fclose(f);
    return v;
}

// Where the line from `borde` rising `s` per metre to the right meets the
// ground polyline: the first segment right of the edge whose straight line
// it crosses within the segment, solved in closed form.
Vertice CorteConTerreno(const std::vector<Vertice>& terreno, Vertice borde, double s)
{
    for (std::size_t i = 0; i + 1 < terreno.size(); ++i) {
        const Vertice a = terreno[i], b = terreno[i + 1];
        const double m = (b.z - a.z) / (b.o - a.o);
        const double o = (a.z - m * a.o - borde.z + s * borde.o) / (s - m);
        if (o >= borde.o && o >= a.o && o <= b.o)
            return {o, a.z + m * (o - a.o)};
    }
    return {NAN, NAN};
}

// The ground's elevation at offset o.
double CotaTerreno(const std::vector<Vertice>& t, double o)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].o <= o && o <= t[i + 1].o)
            return t[i].z + (t[i + 1].z - t[i].z) * (o - t[i].o) / (t[i + 1].o - t[i].o);
    return NAN;
}

double AzimutDesdeB1(const Punto3D& p)
{
    const double g = std::atan2(p.x - B1.x, p.y - B1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

// The guidance line's words before its figure: heading, on the section
// line, and which way across it.
std::string Guia(int parte)
{
    return U(LeeMensaje(2, 9, 228)) + "  " + U(LeeMensaje(2, 9, 224)) + "  " + U(LeeMensaje(2, 9, parte));
}

// The guidance `texto` is `palabras` followed by a figure within 2 mm of `valor`.
void EsperarGuia(const std::string& texto, const std::string& palabras, double valor)
{
    ASSERT_EQ(texto.substr(0, palabras.size()), palabras) << texto;
    EXPECT_NEAR(std::stod(texto.substr(palabras.size())), valor, 0.002) << texto;
}

// The pane as a person sees it: its pixels, and how many are of the view's
// three pure colours.
struct Panel {
    std::vector<COLORREF> pixeles;
    int azul = 0, verde = 0, rojo = 0;
};

Panel LeerPanel(CDialog& dlg)
{
    Panel p;
    CWnd* panel = dlg.GetDlgItem(IDC_MR_PANEL);
    CRect r;
    panel->GetClientRect(&r);
    CClientDC dc(panel);
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            p.pixeles.push_back(c);
            p.azul += c == COLOR_CYP_SEGUNDO;
            p.verde += c == COLOR_CYP_DISENO;
            p.rojo += c == COLOR_CYP_TALUD;
        }
    return p;
}

class RepCyP2 : public SeccionSimulada {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeccionSimulada::SetUp());
        ConfiguracionActual.TolTransversal = 0.01;
        ConfiguracionActual.TolLongitudinal = 0.01;
        ConfiguracionActual.modoAltaPrecision = 0;
        GuardarConfiguracion(ConfiguracionActual);
        datos.pk = 40.0;
        datos.taludDesmonte = 1.0;
        datos.taludTerraplen = -0.5;
        dialogos.SetTimeout(60000);
    }

    // The stake-out opened as its opener does: built with its parent window
    // (the main menu), handed the data entry's values and run modally. Its
    // result; `guion` runs while it is open (none: it must not open).
    int Abrir(const std::function<void(DialogDriver&, CRepCyP2Dlg&)>& guion)
    {
        int resultado = -1;
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& m) {
            CRepCyP2Dlg dlg(&m.Dialog());
            dlg.FijarDatos(datos);
            if (guion)
                dialogos.Expect(IDD_CABEZAS_PIES_ANTERIOR, [&](DialogDriver& d) {
                    linea = dlg.Linea();
                    guion(d, dlg);
                });
            else
                dialogos.Allow(IDD_CABEZAS_PIES_ANTERIOR, [](DialogDriver& d) {
                    ADD_FAILURE() << "the stake-out opened";
                    d.End(IDCANCEL);
                });
            resultado = dlg.DoModal();
            m.End(IDOK);
        });
        menu.DoModal();
        return resultado;
    }

    DatosCabezasPies_t datos;
};

TEST_F(RepCyP2, TheCatchPointsOfTheDemoAreStakedOutInCutAndInFill)
{
    ConfiguracionActual.TeclaRapida = VK_F1;
    GuardarConfiguracion(ConfiguracionActual);
    // Section 40, right: the design slope rises from the edge; its catch
    // point is where that slope meets the ground section.
    const std::vector<Vertice> diseno40 = SeccionDemo("demo_proyecto.tra", 40.0);
    const std::vector<Vertice> terreno40 = SeccionDemo("demo_terreno.tra", 40.0);
    ASSERT_EQ(diseno40.size(), 5u);
    const Vertice borde40 = diseno40[3];
    const double talud40 = (diseno40[4].z - borde40.z) / (diseno40[4].o - borde40.o);
    const Vertice corte40 = CorteConTerreno(terreno40, borde40, talud40);
    ASSERT_TRUE(std::isfinite(corte40.o));
    EXPECT_NEAR(diseno40[4].o, corte40.o, 0.005) << "the design file's catch point is that intersection";
    const Punto3D disenoDerecho40 = PuntoDemo(40.0, diseno40[4].o, diseno40[4].z);

    const std::vector<Vertice> diseno80 = SeccionDemo("demo_proyecto.tra", 80.0);
    const std::vector<Vertice> terreno80 = SeccionDemo("demo_terreno.tra", 80.0);
    ASSERT_EQ(diseno80.size(), 5u);
    const Vertice borde80 = diseno80[3];
    const double talud80 = (diseno80[4].z - borde80.z) / (diseno80[4].o - borde80.o);
    const double z37 = CotaTerreno(terreno80, 3.7);
    const Punto3D rodTerraplen = PuntoDemo(80.0, 3.7, z37);

    const int resultado = Abrir([&](DialogDriver& d, CRepCyP2Dlg& dlg) {
        EXPECT_EQ(d.Caption(), U(LeeMensaje(2, 2, 43)));
        EXPECT_EQ(d.Text(IDC_CYP_PK), "40.000");
        EXPECT_NEAR(std::stod(d.Text(IDC_CYP_AZ_DERECHA)), AzimutDesdeB1(disenoDerecho40), 0.001);
        EXPECT_NEAR(std::stod(d.Text(IDC_CYP_D_DERECHA)),
                    std::hypot(disenoDerecho40.x - B1.x, disenoDerecho40.y - B1.y), 0.001);
        EXPECT_EQ(d.Text(IDC_CYP_Z_DERECHA), "713.550");
        EXPECT_EQ(d.Text(IDC_MR_JALON), "1.800");
        const Panel inicial = LeerPanel(d.Dialog());
        EXPECT_GT(inicial.verde, 0) << "the design section";
        EXPECT_GT(inicial.azul, 0) << "the ground section beside it";

        // In cut, 5 m right on the ground: the slope from the edge reaches
        // the rod's elevation inside it, so the rod goes inwards.
        const double z5 = CotaTerreno(terreno40, 5.0);
        PonerJalon(PuntoDemo(40.0, 5.0, z5));
        d.Click(IDC_CYP_MEDIR);
        EXPECT_THAT(TextosCuadros(), IsEmpty());
        EXPECT_EQ(d.Text(IDC_CYP_PK_MEDIDO), "PK 40.000  D 5.000");
        EsperarGuia(d.Text(IDC_CYP_GUIA), Guia(227) + " ", 5.0 - (borde40.o + (z5 - borde40.z) / talud40));
        char cota[64];
        std::snprintf(cota, sizeof cota, "Z %0.2f  dZ(A.) %0.2f", z5, borde40.z - z5);
        EXPECT_EQ(d.Text(IDC_CYP_COTA), cota);
        EXPECT_EQ(dlg.Estado().taludOpcional, 0) << "the section's own rising slope";
        const Panel propio = LeerPanel(d.Dialog());
        EsperarTextosEnteros(d, {IDC_CYP_PK_MEDIDO, IDC_CYP_GUIA, IDC_CYP_COTA, IDC_CYP_AZ_IZQUIERDA,
                                 IDC_CYP_D_IZQUIERDA, IDC_CYP_Z_IZQUIERDA, IDC_CYP_AZ_DERECHA, IDC_CYP_D_DERECHA,
                                 IDC_CYP_Z_DERECHA});
        d.SaveScreen("rep_cyp2_desmonte");

        // On the catch point, measured with the quick key from the chainage
        // field, which keeps the focus and never sees the key: within the
        // tolerance; recorded, and the stake-out moves on to the next section.
        PonerJalon(PuntoDemo(40.0, corte40.o, corte40.z));
        CWnd* campoPk = d.Dialog().GetDlgItem(IDC_CYP_PK);
        d.Focus(IDC_CYP_PK);
        ASSERT_TRUE(d.WaitUntil([&] { return CWnd::GetFocus() == campoPk; }));
        d.PressKey(VK_F1);
        EXPECT_EQ(CWnd::GetFocus(), campoPk);
        EXPECT_EQ(d.Text(IDC_CYP_PK), "40.000");
        EXPECT_EQ(d.Text(IDC_CYP_GUIA), U(LeeMensaje(2, 9, 228)) + "  " + U(LeeMensaje(2, 9, 224)) + "  " +
                                            U(LeeMensaje(2, 9, 229)));
        d.Click(IDC_CYP_GRABAR);
        EXPECT_EQ(d.Text(IDC_CYP_PK), "60.000");
        EXPECT_EQ(d.Text(IDC_CYP_GUIA), "");
        d.Click(IDC_CYP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_CYP_PK), "80.000");

        // In fill at section 80, 3.7 m right, inside the catch point: the
        // section's falling slope takes the rod outwards.
        PonerJalon(rodTerraplen);
        d.Click(IDC_CYP_MEDIR);
        const double fuera = borde80.o + (z37 - borde80.z) / talud80 - 3.7;
        ASSERT_GT(fuera, 0.2);
        EsperarGuia(d.Text(IDC_CYP_GUIA), Guia(226) + " ", fuera);
        EXPECT_EQ(dlg.Estado().taludOpcional, 0);
        EXPECT_NEAR(dlg.Estado().taludEnUso, talud80, 1e-6);

        // A chainage that does not read whole steps nowhere: its warning,
        // the cursor in the field.
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            SCOPED_TRACE(tecleado);
            d.SetText(IDC_CYP_PK, tecleado);
            d.Click(IDC_CYP_ANTERIOR);
            EXPECT_THAT(TextosCuadros(), ElementsAre(AvisoNoNumero()));
            EXPECT_EQ(CWnd::GetFocus(), campoPk);
            EXPECT_EQ(d.Text(IDC_CYP_PK), tecleado);
        }

        // Back at section 40, below its edge: the section's slope rises, so
        // the data entry's fill slope is in use, drawn red from the edge.
        d.SetText(IDC_CYP_PK, "50");
        d.Click(IDC_CYP_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_CYP_PK), "40.000");
        PonerJalon(PuntoDemo(40.0, 4.0, borde40.z - 0.5));
        d.Click(IDC_CYP_MEDIR);
        EXPECT_EQ(dlg.Estado().taludOpcional, 1);
        EXPECT_EQ(dlg.Estado().taludEnUso, datos.taludTerraplen);
        EsperarGuia(d.Text(IDC_CYP_GUIA), Guia(226) + " ", borde40.o + 0.5 / 0.5 - 4.0);
        const Panel opcional = LeerPanel(d.Dialog());
        EXPECT_GT(opcional.rojo, propio.rojo + 20) << "a red slope besides the same red vertex marks";
        d.SaveScreen("rep_cyp2_talud_opcional");
        d.Click(IDC_CYP_SIGUIENTE);
        d.Click(IDC_CYP_SIGUIENTE);
        PonerJalon(rodTerraplen);
        d.Click(IDC_CYP_MEDIR);
        d.Click(IDC_CYP_GRABAR);
        EXPECT_EQ(d.Text(IDC_CYP_PK), "100.000");
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(resultado, IDOK);
    EXPECT_THAT(TextosCuadros(), IsEmpty());

    // Two lines: the rod as measured (to the simulator's rounding), the
    // section's chainage, and the design catch point of the rod's side.
    struct Esperado {
        Punto3D medido, diseno;
        const char* notas;
    } esperados[] = {
        {PuntoDemo(40.0, corte40.o, corte40.z), disenoDerecho40, "Cabeza/Pie PK 40.000"},
        {rodTerraplen, PuntoDemo(80.0, diseno80[4].o, diseno80[4].z), "Cabeza/Pie PK 80.000"},
    };
    std::vector<std::vector<std::string>> lineas;
    {
        std::string texto = Resultados(), linea;
        std::istringstream s(texto);
        while (std::getline(s, linea)) {
            std::vector<std::string> campos;
            std::istringstream c(linea);
            for (std::string campo; std::getline(c, campo, '\t');)
                campos.push_back(campo);
            lineas.push_back(campos);
        }
    }
    ASSERT_EQ(lineas.size(), 2u) << Resultados();
    for (int i = 0; i < 2; ++i) {
        const std::vector<std::string>& c = lineas[i];
        const Esperado& e = esperados[i];
        ASSERT_EQ(c.size(), 12u);
        EXPECT_NEAR(std::stod(c[1]), e.medido.x, 0.003);
        EXPECT_NEAR(std::stod(c[2]), e.medido.y, 0.003);
        EXPECT_NEAR(std::stod(c[3]), e.medido.z, 0.003);
        EXPECT_EQ(c[4], "-");
        EXPECT_EQ(c[5], e.notas);
        EXPECT_NEAR(std::stod(c[6]), e.diseno.x, 0.0011);
        EXPECT_NEAR(std::stod(c[7]), e.diseno.y, 0.0011);
        EXPECT_NEAR(std::stod(c[8]), e.diseno.z, 0.0005);
    }
}

// Recording and the coordinates need a rod compared with a design catch
// point: without a reading, or with one the alignment cannot place, nothing
// is written and no coordinates are shown.
TEST_F(RepCyP2, NothingIsRecordedWithoutARodComparedWithTheSection)
{
    Abrir([&](DialogDriver& d, CRepCyP2Dlg&) {
        d.Click(IDC_CYP_GRABAR);
        d.Click(IDC_CYP_COORDENADAS);
        EXPECT_THAT(TextosCuadros(), ElementsAre(M(8, 46), M(8, 46)));
        // Behind the alignment's start: measured, but on no chainage.
        PonerJalon(PuntoDemo(-30.0, 2.0, 712.0));
        d.Click(IDC_CYP_MEDIR);
        EXPECT_THAT(TextosCuadros(), ElementsAre(M(7, 33)));
        d.Click(IDC_CYP_GRABAR);
        EXPECT_THAT(TextosCuadros(), ElementsAre(M(8, 46)));
        EXPECT_EQ(d.Text(IDC_CYP_PK), "40.000");
        dialogos.Expect(IDD_COORDENADAS, [](DialogDriver& c) { c.End(IDOK); });
        d.Click(IDC_CYP_COORDENADAS);
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(Resultados(), "");
}

// Which section files the project lists decides the design and the second
// set; one that cannot be used keeps the stake-out from opening.
TEST_F(RepCyP2, TheProjectsSectionFilesChooseTheSetsOrKeepItClosed)
{
    const std::string diseno = demo + "demo_proyecto.tra", terreno = demo + "demo_terreno.tra";
    struct Caso {
        const char* porque;
        std::vector<std::string> ficheros;  // in the project's list, in order
        const char* vaciar;                 // written empty first
        int abre, segundo;
        std::vector<std::string> cuadros;
    } casos[] = {
        {"design and ground", {diseno, terreno}, nullptr, 1, 1, {}},
        {"one file: the design alone, no blue", {diseno}, nullptr, 1, 0, {}},
        {"an empty second file", {diseno, terreno}, "demo_terreno.tra", 0, 0, {M(7, 47)}},
        {"an empty design file", {diseno, terreno}, "demo_proyecto.tra", 0, 0, {M(7, 28)}},
        {"no section file", {}, nullptr, 0, 0, {M(8, 50)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        for (const std::string& f : {diseno, terreno}) {
            QuitarRutaProyecto(f.c_str(), TIPO_TRANSVERSAL);
            platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f.substr(demo.size()), f, true);
        }
        for (const std::string& f : c.ficheros)
            AsignarRutaProyecto(f.c_str(), TIPO_TRANSVERSAL);
        if (c.vaciar != nullptr)
            platform::ReplaceFileContents(demo + c.vaciar, "");
        int abierto = 0;
        const std::function<void(DialogDriver&, CRepCyP2Dlg&)> guion = [&](DialogDriver& d, CRepCyP2Dlg& dlg) {
            abierto = 1;
            EXPECT_EQ(dlg.HaySegundoConjunto(), c.segundo);
            const Panel p = LeerPanel(d.Dialog());
            EXPECT_GT(p.verde, 0);
            EXPECT_EQ(p.azul > 0, c.segundo == 1) << p.azul << " blue pixels";
            EXPECT_EQ(d.Text(IDC_CYP_Z_DERECHA), "713.550") << "the design section's catch point";
            if (!c.segundo)
                d.SaveScreen("rep_cyp2_solo_diseno");
            d.ClickCaptionButton(0);
        };
        const int resultado = Abrir(c.abre ? guion : nullptr);
        EXPECT_EQ(abierto, c.abre);
        EXPECT_EQ(resultado, c.abre ? IDOK : IDCANCEL);
        EXPECT_EQ(TextosCuadros(), c.cuadros);
    }
}

// A repaint after a measurement shows the section nearest the rod's
// chainage, not the one being staked out.
TEST_F(RepCyP2, RepaintingAfterAMeasurementShowsTheSectionAtTheRod)
{
    Abrir([&](DialogDriver& d, CRepCyP2Dlg& dlg) {
        PonerJalon(PuntoDemo(57.0, 5.0, CotaTerreno(SeccionDemo("demo_terreno.tra", 60.0), 5.0)));
        d.Click(IDC_CYP_MEDIR);
        EXPECT_EQ(d.Text(IDC_CYP_PK), "40.000");
        EXPECT_NEAR(dlg.Estado().pkMedido, 57.0, 0.01);
        d.Dialog().SendMessage(WM_PAINT);
        const Panel repintado = LeerPanel(d.Dialog());
        dlg.DibujarReplanteo(60.0);
        const Panel en60 = LeerPanel(d.Dialog());
        dlg.DibujarReplanteo(40.0);
        const Panel en40 = LeerPanel(d.Dialog());
        EXPECT_TRUE(repintado.pixeles == en60.pixeles);
        EXPECT_FALSE(repintado.pixeles == en40.pixeles);
        d.SaveScreen("rep_cyp2_repintado");
        d.ClickCaptionButton(0);
    });
}

// Cancelling closes as OK does: the fine mode is kept in the configuration
// and the stake-out answers IDOK.
TEST_F(RepCyP2, CancellingSavesTheFineModeAndAnswersOk)
{
    const int resultado = Abrir([&](DialogDriver& d, CRepCyP2Dlg&) {
        EXPECT_FALSE(d.Checked(IDC_MR_FINO));
        d.Dialog().CheckDlgButton(IDC_MR_FINO, BST_CHECKED);
        d.Dialog().SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(resultado, IDOK);
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 1);
}

// In remote mode each poll cycle reads the pole height from its box: an
// empty box is told at every cycle and no rod is worked out; with a height
// the cycle's reading guides the rod, and five cycles that read nothing keep
// it while the sixth forgets it.
TEST_F(RepCyP2, RemoteCyclesNeedThePoleHeightAndForgetTheRodAtTheSixthMiss)
{
    // No poller: the cycles are the test's own.
    ConfiguracionActual.mostrarBarraEstado = 0;
    std::strcpy(CarpetaPrograma, (TestModulesFolder() + "/").c_str());
    Conectar("ET_PruebaRC2.dll");
    // The reading (horizontal distance, gon) of a rod 5 m right of chainage
    // 40 on the ground, the instrument 1.552 m up and the prism 1.800 m up
    // the pole.
    const double z5 = CotaTerreno(SeccionDemo("demo_terreno.tra", 40.0), 5.0);
    const Punto3D rod = PuntoDemo(40.0, 5.0, z5);
    const double h = std::hypot(rod.x - B1.x, rod.y - B1.y);
    const double dz = rod.z + ALTURA_JALON_B1 - (B1.z + ALTURA_APARATO_B1);
    const double hz = AzimutDesdeB1(rod), v = std::atan2(h, dz) * 200.0 / M_PI, d = h;
    Abrir([&](DialogDriver& dd, CRepCyP2Dlg& dlg) {
        dd.SetText(IDC_MR_JALON, "");
        dlg.CicloContinuo(d, hz, v);
        dlg.CicloContinuo(d, hz, v);
        EXPECT_THAT(TextosCuadros(), ElementsAre(M(7, 44), M(7, 44)));
        EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido()));
        EXPECT_EQ(dd.Text(IDC_CYP_PK_MEDIDO), "");

        dd.SetText(IDC_MR_JALON, "1.800");
        dlg.CicloContinuo(d, hz, v);
        EXPECT_THAT(TextosCuadros(), IsEmpty());
        EXPECT_EQ(dd.Text(IDC_CYP_PK_MEDIDO), "PK 40.000  D 5.000");
        EXPECT_NEAR(dlg.PuntoMedido().x, rod.x, 0.001);
        EXPECT_NEAR(dlg.PuntoMedido().y, rod.y, 0.001);
        EXPECT_NEAR(dlg.PuntoMedido().z, z5, 0.001);
        for (int i = 1; i <= 5; ++i) {
            dlg.CicloContinuo(0.0, 0.0, 0.0);
            EXPECT_TRUE(HayPuntoMarco(dlg.PuntoMedido())) << i << " cycles that read nothing keep the rod";
        }
        dlg.CicloContinuo(0.0, 0.0, 0.0);
        EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido())) << "the sixth forgets it";
        dd.Click(IDC_CYP_GRABAR);
        EXPECT_THAT(TextosCuadros(), ElementsAre(M(8, 46)));
        dd.ClickCaptionButton(0);
    });
    EXPECT_EQ(Resultados(), "");
}

} // namespace
} // namespace ostrel::testing
