// Station coordinates from the field book: the menu's set-up and target
// lists, the double computation from a forward and a reciprocal reading with
// its agreement and the base it stores, the simple computation from one
// reading of a past set-up, and the opener's refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "data/FicheroBases.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "survey/CCalEstDobleDlg.h"
#include "survey/CCalEstSimpleDlg.h"
#include "survey/CCalEstacionesDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ProyectoPrueba.h"
#include "tests/survey/EntornoCalculoLibreta.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double GON = M_PI / 200.0;


// A on a known base. From N (no base yet) A was read back; from A, N was
// read forward; M was read from A only. A second set-up on A at 1.600 m.
constexpr const char* BASES = "A 1000.000 2000.000 50.000 1.00000000 Clavo\n";
constexpr const char* LIBRETA = "S N 1.500 0.0000\n"
                                "E A 250.0000 100.0000 100.000 2.730\n"
                                "S A 1.500 10.0000\n"
                                "E N 50.0000 100.0000 100.010 0.266 HITO\n"
                                "E M 100.0000 100.0000 50.000 1.500\n"
                                "S A 1.600 0.0000\n"
                                "E P9 10.0000 100.0000 10.000 1.500\n";

class CalculoEstacionesTest : public EntornoCalculoLibreta {
protected:
    void SetUp() override
    {
        EntornoCalculoLibreta::SetUp();
        EstadoEstacion = EstadoEstacion_t{};
        FactorEscala = 1.0;
        std::strcpy(BaseActual, "A");
        AlturaAparato = 1.5;
    }

    void TearDown() override { EstadoEstacion = EstadoEstacion_t{}; }

    Bse_t Base(const std::string& ruta, const char* nombre)
    {
        Vector<Bse_t> bases;
        LeerFicheroBases(bases, ruta.c_str());
        int i = -1;
        EXPECT_TRUE(BuscarBaseEnVector(nombre, bases, i)) << nombre;
        return i >= 0 ? bases[i] : Bse_t{};
    }
};

TEST_F(CalculoEstacionesTest, ForwardAndReciprocalReadingsGiveTheTargetAsANewBase)
{
    ProyectoPrueba proyecto(nullptr, BASES);
    const std::string libreta = proyecto.carpeta + "obra.lea";
    platform::ReplaceFileContents(libreta, LIBRETA);
    AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);

    dialogos.Expect(IDD_CAL_ESTACIONES, [&](DialogDriver& d) {
        EXPECT_THAT(d.Items(IDC_CE_ESTACIONES), ElementsAre("A 1.500", "A 1.600"));
        EXPECT_EQ(d.Text(IDC_CE_ESTACIONES), "A 1.500") << "the set-up at the current instrument height";
        EXPECT_EQ(d.Text(IDC_CE_X), "1000.000");
        const auto objetivos = d.Items(IDC_CE_OBJETIVOS);
        EXPECT_THAT(objetivos, ::testing::UnorderedElementsAre("D N", "S M"));
        d.SaveScreen("calculo_estaciones");
        d.Select(IDC_CE_OBJETIVOS, "D N");
        d.Click(IDC_CE_CALCULAR);
        // N is a base now, with its own set-up: it is chosen.
        EXPECT_EQ(d.Text(IDC_CE_ESTACIONES), "N 1.500");
        EXPECT_THAT(d.Items(IDC_CE_OBJETIVOS), ElementsAre("D A"));
        d.End(IDOK);
    });
    dialogos.Expect(IDD_CAL_EST_DOBLE, [&](DialogDriver& d) {
        // Forward +1.234 and back -1.230 over 100.010 and 100.000.
        EXPECT_EQ(d.Text(IDC_CED_DIST_IDA), "100.010");
        EXPECT_EQ(d.Text(IDC_CED_DIST_VUELTA), "100.000");
        EXPECT_EQ(d.Text(IDC_CED_ERROR_DIST), "0.005");
        EXPECT_EQ(d.Text(IDC_CED_DESN_IDA), "1.234");
        EXPECT_EQ(d.Text(IDC_CED_DESN_VUELTA), "-1.230");
        EXPECT_EQ(d.Text(IDC_CED_ERROR_DESN), "-0.002");
        EXPECT_THAT(d.Text(IDC_CED_ANGULO), ::testing::HasSubstr("10.0000"));
        d.SaveScreen("calculo_estacion_doble");
        d.Click(IDC_CED_GRABAR);
    });
    CalcularEstaciones();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 8, 59))));
    // Mean distance 100.005 along 50 + 10 gon from A, mean rise 1.232.
    const Bse_t n = Base(proyecto.bases, "N");
    EXPECT_NEAR(n.x, 1000.0 + 100.005 * std::sin(60.0 * GON), 0.0005);
    EXPECT_NEAR(n.y, 2000.0 + 100.005 * std::cos(60.0 * GON), 0.0005);
    EXPECT_NEAR(n.z, 51.232, 0.0005);
    EXPECT_STREQ(n.texto, "HITO");
    EXPECT_DOUBLE_EQ(n.factorEscala, 1.0);
}

TEST_F(CalculoEstacionesTest, SimpleComputationUsesTheCorrectionOfItsOwnSetUp)
{
    ProyectoPrueba proyecto(nullptr, BASES);
    const std::string libreta = proyecto.carpeta + "obra.lea";
    platform::ReplaceFileContents(libreta, LIBRETA);
    AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
    // The station now stands elsewhere, oriented with another correction.
    CorreccionOrientacion = 123.0;
    dialogos.Expect(IDD_CAL_ESTACIONES, [&](DialogDriver& d) {
        d.Select(IDC_CE_OBJETIVOS, "S M");
        d.Click(IDC_CE_CALCULAR);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_CAL_EST_SIMPLE, [&](DialogDriver& d) {
        // 50 m along 100 + 10 gon from A, level.
        EXPECT_EQ(d.Text(IDC_CES_X), FormatearTexto("%0.3lf", 1000.0 + 50.0 * std::sin(110.0 * GON)));
        EXPECT_EQ(d.Text(IDC_CES_Y), FormatearTexto("%0.3lf", 2000.0 + 50.0 * std::cos(110.0 * GON)));
        EXPECT_EQ(d.Text(IDC_CES_Z), "50.000");
        d.SaveScreen("calculo_estacion_simple");
        d.Click(IDC_CES_CANCELAR);
    });
    CalcularEstaciones();
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.bases), BASES) << "cancelled: nothing stored";
}

TEST_F(CalculoEstacionesTest, TheOpenerSaysWhyThereIsNothingToCompute)
{
    const struct {
        const char* bases;
        const char* libreta;
        int mensaje;
    } casos[] = {
        {nullptr, LIBRETA, 77},
        {BASES, "", 78},
        {BASES, "S Q 1.500 0.0000\nE A 1.0000 100.0000 5.000 1.500\n", 79},
    };
    for (const auto& c : casos) {
        MessageBoxRecorder registro;
        ProyectoPrueba proyecto(nullptr, c.bases);
        const std::string libreta = proyecto.carpeta + "obra.lea";
        platform::ReplaceFileContents(libreta, c.libreta);
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        CalcularEstaciones();
        EXPECT_THAT(registro.Texts(), ElementsAre(std::string(LeeMensaje(2, 6, c.mensaje)))) << c.mensaje;
    }
}

// Another program writes the bases file or the field book while a
// computation is open. Grabar stores the base into the bases file as it is
// now; an edit of the readings rewrites the field book only when the user
// gives up that other change.
TEST_F(CalculoEstacionesTest, ChangesFromOutsideSinceTheComputationOpenedAreNotOverwrittenSilently)
{
    const std::string baseDeFuera = "F 1.000 2.000 3.000 1.00000000 FUERA\n";
    const std::string lecturaDeFuera = "E F 1.0000 100.0000 5.000 1.500 FUERA\n";
    const std::string editada = "E N 50.0000 100.0000 100.020 0.266 HITO";
    enum Accion { GRABAR, EDITAR };
    const struct {
        const char* caso;
        Accion accion;
        int respuesta;  // to the question on the changed field book; 0: none asked
        bool conservada;
    } casos[] = {
        {"the base joins the other program's", GRABAR, 0, true},
        {"the edit is not written over the other change", EDITAR, IDYES, true},
        {"the user gives up the other change", EDITAR, IDNO, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        MessageBoxRecorder registro;
        ProyectoPrueba proyecto(nullptr, BASES);
        const std::string libreta = proyecto.carpeta + "obra.lea";
        platform::ReplaceFileContents(libreta, LIBRETA);
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        const std::string& fichero = c.accion == GRABAR ? proyecto.bases : libreta;
        const std::string& deFuera = c.accion == GRABAR ? baseDeFuera : lecturaDeFuera;
        if (c.respuesta != 0)
            registro.answers = {c.respuesta};
        dialogos.Expect(IDD_CAL_ESTACIONES, [&](DialogDriver& d) {
            d.Select(IDC_CE_OBJETIVOS, "D N");
            d.Click(IDC_CE_CALCULAR);
            d.End(IDCANCEL);
        });
        dialogos.Expect(IDD_CAL_EST_DOBLE, [&](DialogDriver& d) {
            platform::AppendFileContents(fichero, deFuera);
            d.Click(c.accion == GRABAR ? IDC_CED_GRABAR : IDC_CED_EDITAR);
            if (c.accion == EDITAR)
                d.Click(IDC_CED_CANCELAR);
        });
        if (c.accion == EDITAR)
            dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& d) {
                d.SetText(IDC_EEL_DIST_DIRECTA, "100.020");
                AceptarTitulo(d);
            });
        CalcularEstaciones();

        const std::string despues = ProyectoPrueba::Leer(fichero);
        EXPECT_EQ(despues.find(deFuera) != std::string::npos, c.conservada) << despues;
        if (c.accion == GRABAR) {
            EXPECT_THAT(registro.Texts(), ElementsAre(std::string(LeeMensaje(2, 8, 59))));
            EXPECT_NEAR(Base(fichero, "N").z, 51.232, 0.0005);
            EXPECT_EQ(despues.rfind(BASES, 0), 0u) << "A as it was";
            continue;
        }
        EXPECT_THAT(registro.Texts(), ElementsAre(FormatearMensaje(2, 8, 210, libreta)));
        EXPECT_EQ(despues.find(editada) != std::string::npos, !c.conservada) << despues;
    }
}

} // namespace
} // namespace ostrel::testing
