// End to end: the program starts the Topcon GTS driver library ET_Pelmar on
// "COM5:", mapped to the instrument simulator's pseudo-terminal; a measuring
// feature finds no station, and the angular orientation sets up on E1 of the
// project of tests/fixtures/estacion/ towards R1, measures R1 for the check
// report and sets the circle. The simulated instrument stands on E1 with its
// circle 123.4567 gon off the azimuths and a prism on a 1.800 m pole over R1.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "ProyectoOrientacion.h"
#include "app/Unidades.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/EstacionLibreta.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/drivers/EntornoGts.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// E1 and R1 of the fixture; the azimuth E1 -> R1 is 36.387462 gon.
const sim::PuntoPrisma E1_ORIENTACION_SIMULADA {"E1", 445120.350, 4480210.720, 652.318};
const sim::PuntoPrisma R1_ORIENTACION_SIMULADA {"R1", 445250.120, 4480412.480, 658.045};
constexpr double AZIMUT_E1_R1_ORIENTACION_SIMULADA = 36.387462;
constexpr double ALTURA_APARATO_ORIENTACION_SIMULADA = 1.62;
constexpr double ALTURA_JALON_ORIENTACION_SIMULADA = 1.8;
constexpr double DESFASE_INICIAL = 123.4567;

class OrientacionSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(Arrancar(E1_ORIENTACION_SIMULADA, ALTURA_APARATO_ORIENTACION_SIMULADA, DESFASE_INICIAL));
        {
            auto bloqueo = simulador.Bloquear();
            sim::ModeloInstrumento& m = simulador.Modelo();
            m.sitio = {{"R1", R1_ORIENTACION_SIMULADA.x, R1_ORIENTACION_SIMULADA.y, R1_ORIENTACION_SIMULADA.z + ALTURA_JALON_ORIENTACION_SIMULADA}};
            m.ApuntarA(m.sitio[0]);
        }
        AlturaPrisma = ALTURA_JALON_ORIENTACION_SIMULADA;
        // As start-up connects it.
        FijarDialogoOrientacionAngular(MostrarOrientacionAngular);
    }

    void TearDown() override
    {
        FijarDialogoOrientacionAngular(nullptr);
        EquipoSimulado::TearDown();
    }
};

std::vector<std::string> Campos(const std::string& linea)
{
    std::istringstream s(linea);
    std::vector<std::string> campos;
    for (std::string c; s >> c;)
        campos.push_back(c);
    return campos;
}

TEST_F(OrientacionSimulada, MeasuringWithoutAStationOrientsOnAProjectBaseAndRecordsTheSetUp)
{
    ProyectoOrientacion proyecto;
    dialogos.SetTimeout(20000);
    dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) {
        // The plan distance and the height difference do not depend on the
        // circle, which is not yet oriented: 239.890 m and 5.727 m both ways.
        EXPECT_EQ(d.Text(IDC_OI_DISTANCIA_CALCULADA), "239.890");
        EXPECT_EQ(d.Text(IDC_OI_DISTANCIA_MEDIDA), "239.890");
        EXPECT_EQ(d.Text(IDC_OI_DISTANCIA_DIFERENCIA), "0.000");
        EXPECT_EQ(d.Text(IDC_OI_DESNIVEL_CALCULADO), "5.727");
        EXPECT_EQ(d.Text(IDC_OI_DESNIVEL_MEDIDO), "5.727");
        EXPECT_EQ(d.Text(IDC_OI_DESNIVEL_DIFERENCIA), "0.000");
        d.Click(IDC_OI_SI);
    });
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [this](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_TRUE(d.WaitUntil([&] { return !d.Text(IDC_OA_LINEA).empty(); }, 5000))
            << "the status line shows the instrument's angles";
        d.Select(IDC_OA_ESTACION, "E1");
        d.Select(IDC_OA_REFERENCIA, "R1");
        EXPECT_EQ(d.Text(IDC_OA_ANGULO), "36.3875");
        EXPECT_TRUE(d.Checked(IDC_OA_COMPROBAR));
        d.SetText(IDC_OA_ALTURA_APARATO, "1.620");
        d.SetText(IDC_OA_ALTURA_PRISMA, "1.800");
        d.SaveScreen("orientacion_angular_simulada");
        AceptarTitulo(d);
    });
    char ruta[256] = {};
    ASSERT_EQ(ComprobarAntesDeMedir(ruta, 1), 1);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 7)));

    // The circle was set to the azimuth (in ten-thousandths of a gon, cut):
    // the telescope, still on R1, reads it.
    simulador.EsperarReposo();
    EXPECT_NE(simulador.Recibido().find(T("J+363874g")), std::string::npos);
    {
        auto bloqueo = simulador.Bloquear();
        EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), AZIMUT_E1_R1_ORIENTACION_SIMULADA, 0.0001);
    }
    EXPECT_STREQ(BaseActual, "E1");
    EXPECT_EQ(EstacionEstablecida, 1);
    EXPECT_EQ(CorreccionOrientacion, 0.0) << "read back within a milligon";

    // The field book's new station and the reading towards the reference.
    const std::string nuevas = proyecto.LineasNuevasLibreta();
    std::istringstream lineas(nuevas);
    std::string vacia, estacion, lectura;
    std::getline(lineas, vacia);
    std::getline(lineas, estacion);
    std::getline(lineas, lectura);
    EXPECT_EQ(vacia, "");
    EXPECT_EQ(estacion, "S E1 1.620 0.0000") << "the fixture's last set-up on E1 was at 1.550";
    const std::vector<std::string> e = Campos(lectura);
    ASSERT_EQ(e.size(), 6u) << nuevas;
    EXPECT_EQ(e[0], "E");
    EXPECT_EQ(e[1], "R1");
    EXPECT_NEAR(std::stod(e[2]), AZIMUT_E1_R1_ORIENTACION_SIMULADA, 0.0001);
    // Zenith angle of R1's prism: 100 - atan(5.907 / 239.890288) = 98.432720.
    EXPECT_NEAR(std::stod(e[3]), 98.432720, 0.0001);
    EXPECT_EQ(e[4], "239.890");
    EXPECT_EQ(e[5], "1.800");

    EXPECT_EQ(proyecto.UltBase(), "E1\n0.0000\n1.620\n1.800\n");
}

} // namespace
} // namespace ostrel::testing
