// The points of the set-ups chosen in the field book, computed and merged
// into the project's points file: the demo's field book with a second
// set-up on B1, oriented again with another correction, that read point 22.
// However the set-ups are chosen, each reading is computed once, with the
// height and correction of its own set-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "survey/PuntosLibreta.h"
#include "tests/FalloLectura.h"
#include "tests/TestFolders.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ProyectoPrueba.h"
#include "tests/survey/EntornoCalculoLibreta.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

const std::string DEMO = SourceFolder() + "/resources/demo/";
// demo.lea, then "S B1 1.600 120.0000", a reading of B3 and
// "P 22 30.0000 95.0000 20.000 1.300 ESTACA".
const std::string DOS_POSICIONAMIENTOS_EN_B1 =
    SourceFolder() + "/tests/fixtures/estacion/demo_b1_otra_vez_orientada_con_el_punto_22.lea";

// Point 22 by hand, from B1 (356188.089, 4613523.557, 714.750) with its own
// set-up's correction 120 gon: azimuth 120 + 30 = 150 gon, 20 m across
// (horizontal distance, scale 1): X = 356188.089 + 20 sin 150 gon =
// 356202.231, Y = 4613523.557 + 20 cos 150 gon = 4613509.415; rise
// 20 / tan 95 gon = 1.574, Z = 714.750 + 1.600 + 1.574 - 1.300 = 716.624.
// The first set-up's correction (55.0869) would put it 34.9 gon away.
const char* const LINEA_PUNTO_22 = "22 356202.231 4613509.415 716.624 ESTACA";

struct LineaPunto {
    std::string nombre;
    double x, y, z;
};

std::vector<LineaPunto> LineasPuntos(const std::string& texto)
{
    std::vector<LineaPunto> lineas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        LineaPunto p{};
        std::istringstream campos(l);
        if (campos >> p.nombre >> p.x >> p.y >> p.z)
            lineas.push_back(p);
    }
    return lineas;
}

// The hand computation above leaves out the curvature and refraction term,
// as the environment does.
class PuntosLibretaTest : public EntornoCalculoLibreta {
protected:
    // A project of the demo's bases with the points `puntos` and the field
    // book `libreta`.
    void Proyecto(const std::string& puntos, const std::string& libreta)
    {
        proyecto.reset();
        proyecto = std::make_unique<ProyectoPrueba>(puntos.c_str(), ProyectoPrueba::Leer(DEMO + "demo.bse").c_str());
        const std::string ruta = proyecto->carpeta + "obra.lea";
        platform::ReplaceFileContents(ruta, libreta);
        AsignarRutaProyecto(ruta.c_str(), TIPO_LEVANTAMIENTO);
    }

    // The computed points listed, `filas` rows and the last one `ultima`,
    // are added to the points file; the set-ups' listing then closes.
    void AnadirCalculados(std::size_t filas, const std::string& ultima)
    {
        dialogos.Expect(IDD_LISTADO_COMPLETO, [=](DialogDriver& d) {
            const std::vector<std::string> lista = d.Items(IDC_LC_LISTA);
            EXPECT_EQ(lista.size(), filas);
            EXPECT_EQ(lista.empty() ? "" : lista.back(), ultima);
            d.Click(IDC_LC_EDITAR);
        });
        dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) { CancelarTitulo(d); });
    }

    std::unique_ptr<ProyectoPrueba> proyecto;
};

TEST_F(PuntosLibretaTest, EveryReadingOnceWithTheSetUpItWasTakenFrom)
{
    const std::string demoPuntos = ProyectoPrueba::Leer(DEMO + "demo.pun");
    const struct {
        const char* como;
        std::function<void(DialogDriver&)> elegir;
    } casos[] = {
        {"the button takes every set-up listed", [](DialogDriver& d) { d.Click(IDC_LC_EDITAR); }},
        {"OK takes the second set-up's base",
         [](DialogDriver& d) {
             d.SelectCell(IDC_LC_LISTA, 1, 0);
             AceptarTitulo(d);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        cuadros.shown.clear();
        Proyecto(demoPuntos, ProyectoPrueba::Leer(DOS_POSICIONAMIENTOS_EN_B1));

        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            EXPECT_THAT(d.Items(IDC_LC_LISTA), ElementsAre("B1|1.552|1-21|55.0869", "B1|1.600|22-22|120.0000"));
            c.elegir(d);
        });
        AnadirCalculados(22, "22|356202.231|4613509.415|716.624");
        CalcularPuntosLibreta(nullptr);

        EXPECT_THAT(cuadros.Texts(), ElementsAre("22 " + std::string(LeeMensaje(2, 8, 65))));
        // The demo's 21 points, replaced by themselves (the points file was
        // reduced from the same readings, to 2 mm), and point 22 after them.
        const std::string puntos = ProyectoPrueba::Leer(proyecto->puntos);
        const std::vector<LineaPunto> antes = LineasPuntos(demoPuntos), ahora = LineasPuntos(puntos);
        ASSERT_EQ(antes.size(), 21u);
        ASSERT_EQ(ahora.size(), 22u) << puntos;
        for (std::size_t i = 0; i < antes.size(); ++i) {
            EXPECT_EQ(ahora[i].nombre, antes[i].nombre);
            EXPECT_NEAR(ahora[i].x, antes[i].x, 0.002) << antes[i].nombre;
            EXPECT_NEAR(ahora[i].y, antes[i].y, 0.002) << antes[i].nombre;
            EXPECT_NEAR(ahora[i].z, antes[i].z, 0.002) << antes[i].nombre;
        }
        EXPECT_EQ(puntos.substr(puntos.rfind('\n', puntos.size() - 2) + 1), std::string(LINEA_PUNTO_22) + " \n");
    }
}

// The second set-up on B1 reads 21 again, straight south 10 m away on the
// level: its correction 120 and 80 gon on the circle give azimuth 200 gon,
// so X = 356188.089, Y = 4613523.557 - 10 = 4613513.557 and
// Z = 714.750 + 1.600 - 1.300 = 715.050. The list shows every reading, 23
// rows; the points file holds 22 points, 21 as read last, and the count
// says 22: points added or replaced, not readings.
TEST_F(PuntosLibretaTest, APointReadFromTwoSetUpsIsCountedOnceAsReadLast)
{
    const std::string demoPuntos = ProyectoPrueba::Leer(DEMO + "demo.pun");
    Proyecto(demoPuntos,
             ProyectoPrueba::Leer(DOS_POSICIONAMIENTOS_EN_B1) + "P 21 80.0000 100.0000 10.000 1.300 FAROLA\n");
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) { d.Click(IDC_LC_EDITAR); });
    AnadirCalculados(23, "21|356188.089|4613513.557|715.050");
    CalcularPuntosLibreta(nullptr);

    EXPECT_THAT(cuadros.Texts(), ElementsAre("22 " + std::string(LeeMensaje(2, 8, 65))));
    const std::vector<LineaPunto> ahora = LineasPuntos(ProyectoPrueba::Leer(proyecto->puntos));
    ASSERT_EQ(ahora.size(), 22u);
    EXPECT_EQ(ahora[20].nombre, "21") << "replaced where it was";
    EXPECT_NEAR(ahora[20].x, 356188.089, 0.0005);
    EXPECT_NEAR(ahora[20].y, 4613513.557, 0.0005);
    EXPECT_NEAR(ahora[20].z, 715.050, 0.0005);
    EXPECT_EQ(ahora[21].nombre, "22");
}

// A points file that is there but cannot be read is left as it is: written
// from the computed points it would lose every other point. The merge says
// so, and nothing is counted as added.
TEST_F(PuntosLibretaTest, APointsFileThatCannotBeReadIsKeptAndTold)
{
    std::string puntos = ProyectoPrueba::Leer(DEMO + "demo.pun");
    for (int i = 100; i < 160; ++i)
        puntos += std::to_string(i) + " 356100.000 4613400.000 700.000 OTRO \n";
    Proyecto(puntos, ProyectoPrueba::Leer(DOS_POSICIONAMIENTOS_EN_B1));
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) { d.Click(IDC_LC_EDITAR); });
    dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
        {
            FalloLectura fallo(proyecto->puntos);
            d.Click(IDC_LC_EDITAR);
        }
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "not counted as done";
        CancelarTitulo(d);
    });
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) { CancelarTitulo(d); });
    CalcularPuntosLibreta(nullptr);

    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(2, 8, 113, proyecto->puntos.c_str())));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto->puntos), puntos);
}

} // namespace
} // namespace ostrel::testing
