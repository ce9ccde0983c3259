// End to end: an offset point taken with the Topcon GTS driver library
// ET_Pelmar against the instrument simulator. The pole stands at a prism
// beside a tree; the crew measures it with the offset button, then turns the
// telescope to the tree's centre, reads the angle from the instrument and
// adds the distance to the centre. The field book keeps the offset reading
// only; the points file gets both points.
#include <cmath>
#include <cstdio>
#include <string>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "ProyectoOrientacion.h"
#include "app/Formato.h"
#include "app/CarpetasPrograma.h"
#include "data/UltimaOrientacion.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "tests/TestFolders.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {
namespace {

// Takes a prism and then the tree beside it through the real dialogs against the simulated
// instrument, and compares both output files with values worked out here from the coordinates.
// LecturaEsperadaPuntoDesplazadoSimulado turns a target into the reading the instrument should
// give, and LineaPuntos turns a reading back into a points-file line. The fixture places the two
// targets and orients the station first; the scripted dialogs then aim the simulator before each
// button that measures. The expected lines start from rounded readings, not from the true
// coordinates, because the program only sees what the instrument shows.
const sim::PuntoPrisma E1_PUNTO_DESPLAZADO_SIMULADO{"E1", 445120.350, 4480210.720, 652.318};
constexpr double ALTURA_APARATO_PUNTO_DESPLAZADO_SIMULADO = 1.55;
constexpr double ALTURA_JALON_PUNTO_DESPLAZADO_SIMULADO = 1.8;
// One gon in radians: 200 gon make half a turn. Dividing by it gives gon, multiplying gives
// radians.
constexpr double GON_PUNTO_DESPLAZADO_SIMULADO = M_PI / 200.0;

// The prism on its pole beside the tree, and the tree's centre at the
// prism's height.
const sim::PuntoPrisma PRISMA{"P", 445140.210, 4480247.930, 653.110 + ALTURA_JALON_PUNTO_DESPLAZADO_SIMULADO};
const sim::PuntoPrisma ARBOL{"A", 445141.060, 4480248.780, 653.110 + ALTURA_JALON_PUNTO_DESPLAZADO_SIMULADO};

// Horizontal angle and zenith angle in gon, and the distance in plan, not along the slope, in
// metres.
struct EsperadaPuntoDesplazadoSimulado {
    double h, v, d;
};

// What the instrument shows towards a target, at its resolution (0.1 mgon, mm).
EsperadaPuntoDesplazadoSimulado LecturaEsperadaPuntoDesplazadoSimulado(const sim::PuntoPrisma& p)
{
    // The height difference runs from the instrument's axis, not from the ground mark. For the
    // prism it is 654.910 - 653.868 = 1.042 m.
    const double dx = p.x - E1_PUNTO_DESPLAZADO_SIMULADO.x, dy = p.y - E1_PUNTO_DESPLAZADO_SIMULADO.y, dz = p.z - (E1_PUNTO_DESPLAZADO_SIMULADO.z + ALTURA_APARATO_PUNTO_DESPLAZADO_SIMULADO);
    // East goes first in atan2, which makes the angle run clockwise from north as a bearing does.
    double az = std::atan2(dx, dy) / GON_PUNTO_DESPLAZADO_SIMULADO;
    // atan2 gives negative angles for targets west of the station; adding a full turn brings them
    // into 0 to 400.
    if (az < 0)
        az += 400.0;
    const double plano = std::hypot(dx, dy);
    const double cenital = 100.0 - std::atan2(dz, plano) / GON_PUNTO_DESPLAZADO_SIMULADO;
    return {std::round(az * 1e4) / 1e4, std::round(cenital * 1e4) / 1e4, std::round(plano * 1e3) / 1e3};
}

// Undoes the reading: the distance is already in plan, so it is used as it is for x and y and
// divided by the zenith's tangent for the rise. Subtracting the pole height brings the result from
// the prism down to the ground.
std::string LineaPuntos(const char* nombre, double h, double v, double d, double jalon, const char* codigo)
{
    const double x = E1_PUNTO_DESPLAZADO_SIMULADO.x + d * std::sin(h * GON_PUNTO_DESPLAZADO_SIMULADO);
    const double y = E1_PUNTO_DESPLAZADO_SIMULADO.y + d * std::cos(h * GON_PUNTO_DESPLAZADO_SIMULADO);
    const double z = E1_PUNTO_DESPLAZADO_SIMULADO.z + ALTURA_APARATO_PUNTO_DESPLAZADO_SIMULADO + d / std::tan(v * GON_PUNTO_DESPLAZADO_SIMULADO) - jalon;
    return FormatearTexto("%s %0.3lf %0.3lf %0.3lf %s \n", nombre, x, y, z, codigo);
}

class PuntoDesplazadoSimulado : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s",
                      (ostrel::testing::SourceFolder() + "/resources/Msl/es/").c_str());
        Arrancar(E1_PUNTO_DESPLAZADO_SIMULADO, ALTURA_APARATO_PUNTO_DESPLAZADO_SIMULADO, 0.0);
        {
            // The inner block frees the simulator's lock before the set-up below, which has to
            // work with the same simulator.
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().sitio = {PRISMA, ARBOL};
        }
        ConfiguracionActual.mostrarCoordAbsolutas = 1;
        GuardarConfiguracion(ConfiguracionActual);
        EstacionarYOrientarConLibreta({"E1",
                                       Punto3D{E1_PUNTO_DESPLAZADO_SIMULADO.x, E1_PUNTO_DESPLAZADO_SIMULADO.y,
                                               E1_PUNTO_DESPLAZADO_SIMULADO.z},
                                       ALTURA_APARATO_PUNTO_DESPLAZADO_SIMULADO,
                                       ALTURA_JALON_PUNTO_DESPLAZADO_SIMULADO});
    }

    // Turns the simulated telescope under the simulator's lock. The dialog scripts call it before
    // the click that reads, because a reading is taken wherever the telescope points at that
    // moment.
    void Apuntar(const sim::PuntoPrisma& p)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(p);
    }

    ScriptedDialogs dialogos;
};

TEST_F(PuntoDesplazadoSimulado, ATreeCentreIsTakenAsAnOffsetOfThePrismBesideIt)
{
    ProyectoOrientacion proyecto;
    // Two points already in the file make 3 the next free number, which the reading dialog is
    // expected to propose.
    const std::string puntosAntes = "1 445130.000 4480220.000 652.500 BORDE\n2 445140.000 4480230.000 652.600 EJE\n";
    proyecto.puntos = proyecto.carpeta + "obra.pun";
    platform::ReplaceFileContents(proyecto.puntos, puntosAntes);
    AsignarRutaProyecto(proyecto.puntos.c_str(), TIPO_PUNTOS);

    const EsperadaPuntoDesplazadoSimulado prisma = LecturaEsperadaPuntoDesplazadoSimulado(PRISMA);
    const EsperadaPuntoDesplazadoSimulado arbol = LecturaEsperadaPuntoDesplazadoSimulado(ARBOL);
    // Rounded to the three decimals typed into the dialog, so the sum matches what the program
    // adds. Here 43.330 - 42.178 = 1.152 m.
    const double incremento = std::round((arbol.d - prisma.d) * 1e3) / 1e3;

    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [this](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "3");
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        Apuntar(PRISMA);
        // This click opens the offset dialog, whose script is registered below but before
        // LeerPuntos runs. When the click returns the offset point is stored, hence number 4 on
        // the next line.
        d.Click(IDC_LP_DESPLAZADO);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "4");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
        // The dialog opens with the prism's own angle; only the reading button replaces it with
        // the tree's.
        EXPECT_EQ(d.Text(IDC_PD_ANGULO), FormatearTexto("%0.4lf", prisma.h));
        EXPECT_EQ(d.Text(IDC_PD_LECTURA_DISTANCIA), FormatearTexto("Distancia: %0.3lf", prisma.d));
        Apuntar(ARBOL);
        d.Click(IDC_PD_LEER_ANGULO);
        EXPECT_EQ(d.Text(IDC_PD_ANGULO), FormatearTexto("%0.4lf", arbol.h));
        d.SetText(IDC_PD_DISTANCIA, FormatearTexto("%0.3lf", incremento));
        d.SaveScreen("punto_desplazado_simulado");
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);

    const double distancia = prisma.d + incremento;
    // The line mixes both sights: the tree's horizontal angle, the prism's zenith angle and the
    // prism's distance plus the typed increment.
    EXPECT_EQ(proyecto.LineasNuevasLibreta(), FormatearTexto("P 3 %0.4lf %0.4lf %0.3lf %0.3lf ARBOL\n", arbol.h,
                                                             prisma.v, distancia, ALTURA_JALON_PUNTO_DESPLAZADO_SIMULADO));
    // The prism is stored as 3 and the tree as 3D with a fixed code. As the tree keeps the prism's
    // zenith angle over a longer distance, its height comes out about 28 mm above the prism's
    // point, although both targets stand equally high.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos),
              puntosAntes + LineaPuntos("3", prisma.h, prisma.v, prisma.d, ALTURA_JALON_PUNTO_DESPLAZADO_SIMULADO, "ARBOL") +
                  LineaPuntos("3D", arbol.h, prisma.v, distancia, ALTURA_JALON_PUNTO_DESPLAZADO_SIMULADO, "P.Desplazado"));
}

} // namespace
} // namespace ostrel::testing
