// End to end on the demo road: the heads-and-feet stake-out is opened from
// the road menu with the Topcon GTS driver library ET_Pelmar on "COM5:",
// mapped to the instrument simulator's pseudo-terminal. The instrument stands
// on the demo's base B1, its circle on the azimuths; a prism on a 1.800 m pole
// is held on the demo's ground. Section 40 is in cut on the right, section 80
// in fill. The catch point of section 40 is worked out here independently,
// as the intersection of the design slope from the road edge with the ground
// section of demo_terreno.tra; the crew is guided onto it, it is recorded,
// then a rod in fill at section 80 is recorded too.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "roadwork/CReplanCyPETDlg.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"
#include "tests/TestFolders.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EquipoSimulado.h"
#include "tests/roadwork/BaseDemo.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {
namespace {

// The demo's base B1 and the first element of its alignment: a straight from
// (356180, 4613450) at 28 gon, chainage 0 to 120.
constexpr double ALTURA_APARATO_CABEZAS_PIES = 1.6;
constexpr double ALTURA_JALON_CABEZAS_PIES = 1.8;
constexpr double ORIGEN_X = 356180.0, ORIGEN_Y = 4613450.0, AZIMUT_EJE = 28.0;

// The point of the straight at chainage pk and offset o (right positive).
Punto3D EnVia(double pk, double o, double z)
{
    const double a = AZIMUT_EJE * M_PI / 200.0;
    return {ORIGEN_X + pk * std::sin(a) + o * std::cos(a), ORIGEN_Y + pk * std::cos(a) - o * std::sin(a), z};
}

struct Punto2 {
    double o, z;
};

// The (offset, elevation) points of one section of a demo cross-section file.
std::vector<Punto2> Seccion(const std::string& fichero, double pk)
{
    std::ifstream f(SourceFolder() + "/resources/demo/" + fichero);
    std::vector<Punto2> puntos;
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream s(linea);
        double k, o, z;
        if (s >> k >> o >> z && std::fabs(k - pk) < 1e-6)
            puntos.push_back({o, z});
    }
    return puntos;
}

// The ground's elevation at offset o, linear between its points.
double Terreno(const std::vector<Punto2>& t, double o)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].o <= o && o <= t[i + 1].o)
            return t[i].z + (t[i + 1].z - t[i].z) * (o - t[i].o) / (t[i + 1].o - t[i].o);
    return NAN;
}

// Where the line from the edge at rise s per metre outwards (right side)
// meets the ground: bisection on the difference.
Punto2 CorteTaludTerreno(const std::vector<Punto2>& terreno, Punto2 borde, double s)
{
    double a = borde.o, b = borde.o + 10.0;
    const auto f = [&](double o) { return borde.z + s * (o - borde.o) - Terreno(terreno, o); };
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        ((f(a) < 0) == (f(m) < 0) ? a : b) = m;
    }
    return {a, Terreno(terreno, a)};
}

double Azimut(const Punto3D& p)
{
    const double g = std::atan2(p.x - B1.x, p.y - B1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

std::string Texto(const char* formato, double v)
{
    char t[64];
    std::snprintf(t, sizeof t, formato, v);
    return t;
}

class CabezasPiesSimulado : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.TolTransversal = 0.01;
        ConfiguracionActual.TolLongitudinal = 0.01;
        ASSERT_NO_FATAL_FAILURE(Arrancar(B1, ALTURA_APARATO_CABEZAS_PIES, 0.0));
        EstacionarYOrientar({"B1", Punto3D{B1.x, B1.y, B1.z}, ALTURA_APARATO_CABEZAS_PIES, ALTURA_JALON_CABEZAS_PIES});
        // The demo's road files in a fresh project, with a field book whose
        // last set-up is on B1.
        const std::string proyecto = carpeta + "demo.prj";
        std::strcpy(ProyectoActual, proyecto.c_str());
        std::strcpy(CarpetaProyecto, carpeta.c_str());
        CrearProyecto(proyecto.c_str(), 0);
        const struct {
            const char* nombre;
            int tipo;
        } ficheros[] = {{"demo.eje", TIPO_EJE},
                        {"demo.ras", TIPO_RASANTE},
                        {"demo_proyecto.tra", TIPO_TRANSVERSAL},
                        {"demo_terreno.tra", TIPO_TRANSVERSAL}};
        for (const auto& f : ficheros) {
            platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f.nombre, carpeta + f.nombre, true);
            AsignarRutaProyecto((carpeta + f.nombre).c_str(), f.tipo);
        }
        libreta = carpeta + "demo.lea";
        platform::ReplaceFileContents(libreta, "S B1 1.600 0.0000\n");
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        resultados = carpeta + "demo.res";
        platform::ReplaceFileContents(resultados, "");
        AsignarRutaProyecto(resultados.c_str(), TIPO_RESULTADOS);
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", resultados.c_str());
        FicheroTransversalActual[0] = '\0';
    }

    void TearDown() override
    {
        RutaResultados[0] = '\0';
        FicheroTransversalActual[0] = '\0';
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
        EquipoSimulado::TearDown();
    }

    // The rod stands on `p`; the instrument, locked onto its prism, points at it.
    void PonerJalon(const Punto3D& p)
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.sitio = {{"J", p.x, p.y, p.z + ALTURA_JALON_CABEZAS_PIES}};
        m.ApuntarA(m.sitio[0]);
    }

    std::vector<std::string> TextosCuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    std::string libreta, resultados;
};

TEST_F(CabezasPiesSimulado, CatchPointsOfTheDemoStakedOutInCutAndInFill)
{
    // Section 40, right: the design slope rises 1:1 from the edge (3.5,
    // 713.23); where it meets the ground is the catch point.
    const std::vector<Punto2> diseno40 = Seccion("demo_proyecto.tra", 40.0);
    const std::vector<Punto2> terreno40 = Seccion("demo_terreno.tra", 40.0);
    const std::vector<Punto2> terreno80 = Seccion("demo_terreno.tra", 80.0);
    ASSERT_EQ(diseno40.size(), 5u);
    const Punto2 borde40 = diseno40[3];
    const double talud40 = (diseno40[4].z - borde40.z) / (diseno40[4].o - borde40.o);
    const Punto2 corte40 = CorteTaludTerreno(terreno40, borde40, talud40);
    // The design file's catch point is that intersection, to its rounding.
    EXPECT_NEAR(diseno40[4].o, corte40.o, 0.005);
    EXPECT_NEAR(diseno40[4].z, corte40.z, 0.005);
    const Punto3D corte40Plano = EnVia(40.0, corte40.o, corte40.z);

    // The guidance as the control shows it (in UTF-8): heading, on the
    // section line, and the offset part.
    const auto guia = [](int parte) {
        return platform::Cp1252ToUtf8(std::string(LeeMensaje(2, 9, 228)) + "  " + LeeMensaje(2, 9, 224) + "  " +
                                      LeeMensaje(2, 9, parte));
    };
    const std::string haciaDentro = guia(227), haciaFuera = guia(226), enCorte = guia(229);
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_CPE_TRANSVERSAL), (std::vector<std::string>{"demo_proyecto", "demo_terreno"}));
        d.SetText(IDC_CPE_PK, "40");
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_CABEZAS_PIES, [&](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(ControlesSobreTitulo(d), std::vector<int>{}) << "nothing covers the title bar";
        EXPECT_EQ(d.Text(IDC_CP_PK), "40.000");
        // The right design catch point as the crew sets it out from B1.
        EXPECT_NEAR(std::stod(d.Text(IDC_CP_AZ_DERECHA)), Azimut(corte40Plano), 0.01);
        EXPECT_NEAR(std::stod(d.Text(IDC_CP_D_DERECHA)),
                    std::hypot(corte40Plano.x - B1.x, corte40Plano.y - B1.y), 0.005);
        EXPECT_EQ(d.Text(IDC_CP_Z_DERECHA), "713.550");

        // In cut, 5 m right on the ground: the slope from the edge reaches
        // the rod's elevation inside it, so the rod goes inwards.
        const double z5 = Terreno(terreno40, 5.0);
        PonerJalon(EnVia(40.0, 5.0, z5));
        d.Click(IDC_CP_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        const double dentro = 5.0 - (borde40.o + (z5 - borde40.z) / talud40);
        EXPECT_EQ(d.Text(IDC_CP_PK_MEDIDO), "PK 40.000  D 5.000");
        EXPECT_EQ(d.Text(IDC_CP_GUIA), haciaDentro + Texto(" %0.3f", dentro));
        EXPECT_EQ(d.Text(IDC_CP_COTA), Texto("Z %0.2f", z5) + Texto("  dZ(A.) %0.2f", borde40.z - z5));
        d.SaveScreen("cabezas_pies_demo_desmonte");

        // On the catch point itself: within the offset tolerance; recorded.
        PonerJalon(corte40Plano);
        d.Click(IDC_CP_MEDIR);
        EXPECT_EQ(d.Text(IDC_CP_GUIA), enCorte);
        d.Click(IDC_CP_GRABAR);
        EXPECT_EQ(d.Text(IDC_CP_PK), "60.000");
        d.Click(IDC_CP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_CP_PK), "80.000");

        // In fill at section 80, 3.7 m right on the ground, inside the catch
        // point: the section's falling slope takes it outwards.
        const std::vector<Punto2> diseno80 = Seccion("demo_proyecto.tra", 80.0);
        const Punto2 borde80 = diseno80[3];
        const double talud80 = (diseno80[4].z - borde80.z) / (diseno80[4].o - borde80.o);
        const double z37 = Terreno(terreno80, 3.7);
        PonerJalon(EnVia(80.0, 3.7, z37));
        d.Click(IDC_CP_MEDIR);
        const double fuera = borde80.o + (z37 - borde80.z) / talud80 - 3.7;
        EXPECT_GT(fuera, 0.2);
        EXPECT_EQ(d.Text(IDC_CP_GUIA), haciaFuera + Texto(" %0.3f", fuera));
        auto& dlg = dynamic_cast<CReplanteoCabPiesEtDlg&>(d.Dialog());
        dlg.ConEstado([&](const CabezasPies_t& e) {
            EXPECT_EQ(e.taludOpcional, 0) << "the section's own fill slope";
            EXPECT_NEAR(e.taludEnUso, talud80, 1e-6);
            return 0;
        });
        d.SaveScreen("cabezas_pies_demo_terraplen");
        d.Click(IDC_CP_GRABAR);
        EXPECT_EQ(d.Text(IDC_CP_PK), "100.000");
        AceptarTitulo(d);
    });

    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        ReplanteoCabezasPies(&menu, 0);
        d.End(IDOK);
    });
    menu.DoModal();
    EXPECT_TRUE(TextosCuadros().empty());

    // Two results lines: the rod as measured (to the simulator's rounding),
    // "Cabeza/Pie" with the section's chainage, and the design catch point
    // of the rod's side.
    struct Esperado {
        Punto3D medido, proyecto;
        const char* notas;
    } esperados[] = {
        {corte40Plano, EnVia(40.0, 3.82, 713.55), "Cabeza/Pie PK 40.000"},
        {EnVia(80.0, 3.7, Terreno(terreno80, 3.7)), EnVia(80.0, 3.99, 713.703), "Cabeza/Pie PK 80.000"},
    };
    std::string texto;
    platform::ReadFileContents(resultados, texto);
    std::vector<std::string> lineas;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);)
        lineas.push_back(l);
    ASSERT_EQ(lineas.size(), 2u) << texto;
    const std::regex hora("^[0-2][0-9]:[0-5][0-9]:[0-5][0-9] [ 1-3][0-9]/[ 1][0-9]/20[0-9][0-9]$");
    for (int i = 0; i < 2; ++i) {
        std::vector<std::string> c;
        std::istringstream campos(lineas[i]);
        for (std::string campo; std::getline(campos, campo, '\t');)
            c.push_back(campo);
        ASSERT_EQ(c.size(), 12u) << lineas[i];
        const Esperado& e = esperados[i];
        EXPECT_TRUE(std::regex_match(c[0], hora)) << lineas[i];
        EXPECT_NEAR(std::stod(c[1]), e.medido.x, 0.002) << lineas[i];
        EXPECT_NEAR(std::stod(c[2]), e.medido.y, 0.002) << lineas[i];
        EXPECT_NEAR(std::stod(c[3]), e.medido.z, 0.002) << lineas[i];
        EXPECT_EQ(c[4], "-");
        EXPECT_EQ(c[5], e.notas);
        EXPECT_NEAR(std::stod(c[6]), e.proyecto.x, 0.0011) << lineas[i];
        EXPECT_NEAR(std::stod(c[7]), e.proyecto.y, 0.0011) << lineas[i];
        EXPECT_EQ(c[8], Texto("%0.3f", e.proyecto.z));
        EXPECT_NEAR(std::stod(c[11]), e.proyecto.z - e.medido.z, 0.003) << "design minus measured";
    }
    EXPECT_EQ(texto.find("nan"), std::string::npos);
}

} // namespace
} // namespace ostrel::testing
