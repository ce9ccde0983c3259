// A new base measured with the Topcon GTS driver library ET_Pelmar against
// the instrument simulator, from the station E1 with its circle on the
// azimuths, and stored in the project's bases file in name order; and the
// checks of the name, scale and code the crew types for it.
#include <cmath>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "common/CTomarBaseDLG.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

const sim::PuntoPrisma E1_TOMAR_BASE_SIMULADA{"E1", 445120.350, 4480210.720, 652.318};
constexpr double ALTURA_APARATO_TOMAR_BASE_SIMULADA = 1.55;
constexpr double ALTURA_JALON_TOMAR_BASE_SIMULADA = 1.8;
constexpr double GON_TOMAR_BASE_SIMULADA = M_PI / 200.0;
// The new base: a nail 30 m east and 40 m north of E1, the prism above it on the pole.
const sim::PuntoPrisma CLAVO{"CLAVO", E1_TOMAR_BASE_SIMULADA.x + 30.0, E1_TOMAR_BASE_SIMULADA.y + 40.0, 653.100 + ALTURA_JALON_TOMAR_BASE_SIMULADA};

const char* const BASES_TOMAR_BASE_SIMULADA = "E1 445120.350 4480210.720 652.318 1.00000000 clavo en bordillo\n"
                          "R1 445250.120 4480412.480 658.045 1.00000000 veleta del silo\n";

class TomarBaseSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(ArrancarEstacionado(E1_TOMAR_BASE_SIMULADA, ALTURA_APARATO_TOMAR_BASE_SIMULADA, ALTURA_JALON_TOMAR_BASE_SIMULADA));
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().sitio = {CLAVO};
    }

    void Apuntar(double azimut)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().azimut = azimut;
        simulador.Modelo().cenital = 100.0;
        if (azimut < 0)
            return;
        simulador.Modelo().ApuntarA(CLAVO);
    }
};

TEST_F(TomarBaseSimulada, ANewBaseNamedLikeAnotherInOtherCaseIsRefusedThenStoredUnderItsOwnName)
{
    ProyectoPrueba proyecto(nullptr, BASES_TOMAR_BASE_SIMULADA);
    // What the instrument shows of the nail: 50.000 m at the azimuth of (30, 40).
    const double azimut = std::round(std::atan2(30.0, 40.0) / GON_TOMAR_BASE_SIMULADA * 1e4) / 1e4;
    const double x = E1_TOMAR_BASE_SIMULADA.x + 50.0 * std::sin(azimut * GON_TOMAR_BASE_SIMULADA);
    const double y = E1_TOMAR_BASE_SIMULADA.y + 50.0 * std::cos(azimut * GON_TOMAR_BASE_SIMULADA);
    const std::string nueva = FormatearTexto("E3 %0.3lf %0.3lf 653.100 1.00000000 clavo nuevo\n", x, y);

    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_TOMAR_BASE, [&](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(d.Text(IDC_TB_ESCALA), "1.0000000");
        EXPECT_EQ(d.Text(IDC_TB_JALON), "1.800");
        EXPECT_FALSE(d.Enabled(IDC_TB_GRABAR));
        Apuntar(0);
        d.Click(IDC_TB_MEDIR);
        EXPECT_EQ(d.Text(IDC_TB_X), FormatearTexto("%0.3lf", x));
        EXPECT_EQ(d.Text(IDC_TB_Y), FormatearTexto("%0.3lf", y));
        EXPECT_EQ(d.Text(IDC_TB_Z), "653.100");
        ASSERT_TRUE(d.Enabled(IDC_TB_GRABAR));

        // "e1" is E1 to the bases file.
        d.SetText(IDC_TB_NOMBRE, "e1");
        d.SetText(IDC_TB_CODIGO, "clavo nuevo");
        d.Click(IDC_TB_GRABAR);
        ASSERT_EQ(cuadros.Texts().size(), 1u);
        EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(2, 8, 27));
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.bases), BASES_TOMAR_BASE_SIMULADA);
        EXPECT_TRUE(d.Enabled(IDC_TB_GRABAR));
        d.SaveScreen("tomar_base_nombre_repetido");

        // A file that takes no write: one box, naming it; the base can go again.
        cuadros.shown.clear();
        d.SetText(IDC_TB_NOMBRE, "E3");
        platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::string(paso) != "write"; });
        d.Click(IDC_TB_GRABAR);
        platform::SetFileFaultHook(nullptr);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 110, proyecto.bases)});
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.bases), BASES_TOMAR_BASE_SIMULADA);
        EXPECT_TRUE(d.Enabled(IDC_TB_GRABAR));

        d.Click(IDC_TB_GRABAR);
        EXPECT_FALSE(d.Enabled(IDC_TB_GRABAR)) << "one measurement is stored once";

        // A failed measurement leaves no point, the stored one included.
        Apuntar(-1);
        d.Click(IDC_TB_MEDIR);
        EXPECT_EQ(d.Text(IDC_TB_X), "");
        EXPECT_FALSE(d.Enabled(IDC_TB_GRABAR));
        d.SaveScreen("tomar_base_grabada");
        AceptarTitulo(d);
    });
    CTomarBaseDLG base;
    base.DoModal();
    EXPECT_GE(cuadros.Texts().size(), 2u) << "the failed reading reported itself";
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.bases), std::string(BASES_TOMAR_BASE_SIMULADA).insert(std::string(BASES_TOMAR_BASE_SIMULADA).find("R1"), nueva))
        << "between E1 and R1";
}

// The pole at 0 m, as a restart leaves it when the last-station file has
// no pole height: a measurement with a prism asks first; No measures and
// stores nothing, and the next measurement asks again; Yes measures the
// prism where it is, and is not asked again.
TEST_F(TomarBaseSimulada, APoleOfZeroIsAskedAboutBeforeABaseIsMeasured)
{
    ProyectoPrueba proyecto(nullptr, BASES_TOMAR_BASE_SIMULADA);
    ConfiguracionActual.lecturaConPrisma = 1;
    AlturaPrisma = 0.0;
    const std::string pregunta = LeeMensaje(3, 6, 16);
    cuadros.answers = {IDNO, IDNO, IDYES};
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_TOMAR_BASE, [&](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(d.Text(IDC_TB_JALON), "0.000");
        Apuntar(0);
        for (int no = 1; no <= 2; ++no) {
            d.Click(IDC_TB_MEDIR);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>(no, pregunta));
            EXPECT_EQ(d.Text(IDC_TB_Z), "");
            EXPECT_FALSE(d.Enabled(IDC_TB_GRABAR));
        }
        d.Click(IDC_TB_MEDIR);
        EXPECT_EQ(d.Text(IDC_TB_Z), "654.900") << "the prism's own height";
        d.Click(IDC_TB_MEDIR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>(3, pregunta));
        AceptarTitulo(d);
    });
    CTomarBaseDLG base;
    base.DoModal();
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.bases), BASES_TOMAR_BASE_SIMULADA);
}

TEST_F(TomarBaseSimulada, NameScaleAndCodeAreCheckedInThatOrder)
{
    ProyectoPrueba proyecto(nullptr, BASES_TOMAR_BASE_SIMULADA);
    const std::string largo(33, 'B');
    struct Caso {
        const char* porque;
        std::string nombre, escala, codigo;
        int valido, campo;
    };
    const Caso casos[] = {
        {"lower scale limit", "N1", "0.9", "", 1, 0},
        {"upper scale limit", "N1", "1.1", "hito", 1, 0},
        {"scale under the limit", "N1", "0.89", "", 0, IDC_TB_ESCALA},
        {"scale over the limit", "N1", "1.11", "", 0, IDC_TB_ESCALA},
        {"32 characters", largo.substr(1), "1", "", 1, 0},
        {"33 characters", largo, "1", "", 0, IDC_TB_NOMBRE},
        {"no name", "", "1", "", 0, IDC_TB_NOMBRE},
        {"a folder separator in the name", "N/1", "1", "", 0, IDC_TB_NOMBRE},
        {"a refused character in the code", "N1", "1", "a?b", 0, IDC_TB_CODIGO},
        {"the name first", "N/1", "2", "a?b", 0, IDC_TB_NOMBRE},
        {"an existing base in other case", "r1", "1", "", 0, IDC_TB_NOMBRE},
    };
    for (const Caso& c : casos) {
        cuadros.shown.clear();
        int campo = 0;
        EXPECT_EQ(ValidarDatosBase(c.nombre.c_str(), c.escala.c_str(), c.codigo.c_str(), proyecto.bases.c_str(), &campo),
                  c.valido)
            << c.porque;
        EXPECT_EQ(campo, c.campo) << c.porque;
        EXPECT_EQ(cuadros.Texts().size(), c.valido ? 0u : 1u) << c.porque << ": one warning says why";
    }
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.bases), BASES_TOMAR_BASE_SIMULADA);
}

} // namespace
} // namespace ostrel::testing
