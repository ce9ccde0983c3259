// The working mode's numbers: the two stake-out tolerances and the distance
// of the bubble view. A text that does not read whole as a number within the
// field's limits is refused where it was typed, the dialog stays and the
// configuration file keeps what it held; a number is stored.
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "compartido/CamposNumericos.h"
#include "instrument/CConfigModoDLG.h"
#include "instrument/CConfigPrismaDlg.h"
#include "platform/Files.h"
#include "tests/NumerosTecleados.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

class NumerosModoTrabajoTest : public EntornoPrograma {
protected:
    // The working mode run; what the file then holds in `campo`.
    std::function<std::string()> Guardado(double Configuracion_t::*campo)
    {
        return [campo] {
            CConfigModoDLG dialogo;
            dialogo.DoModal();
            Configuracion_t leida{};
            CargarConfiguracion(&leida);
            return FormatearTexto("%0.3lf", leida.*campo);
        };
    }

    ScriptedDialogs dialogos;
    MessageBoxRecorder cuadros;
};

TEST_F(NumerosModoTrabajoTest, ADistanceOrToleranceThatIsNoNumberIsRefusedWhereItWasTyped)
{
    const std::string noNumero = LeeMensaje(2, 9, 20);
    // A bubble of no size would show no arrow; past what the file keeps, the
    // setting would be taken for damage when the file is read back.
    std::vector<TextoRechazado> distancia = FueraDeLimites(0.001, VALOR_MAXIMO_CAMPO);
    distancia.insert(distancia.end(), {{"1,5", noNumero},
                                       {"abc", noNumero},
                                       {"2.5m", noNumero},
                                       {"", LeeMensaje(2, 9, 19)},
                                       {"0", FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), 0.001)}});
    // A magnitude no setting keeps: the start-up would take it for damage.
    std::vector<TextoRechazado> tolerancia = FueraDeLimites(0.0, VALOR_MAXIMO_CAMPO);
    tolerancia.push_back({"0.0000000001", LeeMensaje(2, 9, 295)});
    const std::vector<CampoNumerico> campos = {
        {"minimum distance", IDD_CONFIG_MODO, IDC_CM_DIST_MINIMA, Guardado(&Configuracion_t::DistMinima), nullptr,
         AceptarTitulo, "1.5", "2.000", "1.500", noNumero, distancia},
        {"longitudinal tolerance", IDD_CONFIG_MODO, IDC_CM_TOL_LONGITUDINAL,
         Guardado(&Configuracion_t::TolLongitudinal), nullptr, AceptarTitulo, "0.02", "0.010", "0.020", noNumero,
         tolerancia},
        {"transversal tolerance", IDD_CONFIG_MODO, IDC_CM_TOL_TRANSVERSAL, Guardado(&Configuracion_t::TolTransversal),
         nullptr, AceptarTitulo, "0", "0.010", "0.000", noNumero, tolerancia},
    };
    ComprobarCamposNumericos(dialogos, cuadros, campos);
}

// A stored value is shown whole, so a dialog OK'd unchanged stores again
// what it held: the settings file is byte for byte as before.
TEST_F(NumerosModoTrabajoTest, ADialogOKdUnchangedKeepsEveryStoredValue)
{
    struct Caso {
        const char* que;
        double valor;
        const char* mostrado;
    } const casos[] = {
        {"three decimals", 0.01, "0.010"},
        {"a tenth of a millimetre", 0.0004, "0.0004"},
        {"seven decimals", 0.1234567, "0.1234567"},
        {"the least magnitude kept", 0.000000001, "0.000000001"},
        {"a whole number", 2.0, "2.000"},
    };
    struct Campo {
        const char* que;
        int plantilla, id;
        double Configuracion_t::*campo;
        std::function<void()> abrir;
    } const campos[] = {
        {"longitudinal tolerance", IDD_CONFIG_MODO, IDC_CM_TOL_LONGITUDINAL, &Configuracion_t::TolLongitudinal,
         [] { CConfigModoDLG().DoModal(); }},
        {"transversal tolerance", IDD_CONFIG_MODO, IDC_CM_TOL_TRANSVERSAL, &Configuracion_t::TolTransversal,
         [] { CConfigModoDLG().DoModal(); }},
        {"minimum distance", IDD_CONFIG_MODO, IDC_CM_DIST_MINIMA, &Configuracion_t::DistMinima,
         [] { CConfigModoDLG().DoModal(); }},
        {"prism constant", IDD_CONFIG_PRISMA, IDC_CP_CONSTANTE, &Configuracion_t::CtePrisma,
         [] { CConfigPrismaDlg().DoModal(); }},
    };
    for (const Campo& campo : campos) {
        for (const Caso& c : casos) {
            if (campo.campo == &Configuracion_t::DistMinima && c.valor < DIST_MINIMA_MENOR)
                continue;
            SCOPED_TRACE(std::string(campo.que) + ", " + c.que);
            Configuracion_t guardada{};
            ASSERT_TRUE(CargarConfiguracion(&guardada));
            guardada.*campo.campo = c.valor;
            ASSERT_TRUE(GuardarConfiguracion(guardada));
            std::string antes;
            ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, antes));
            dialogos.Expect(campo.plantilla, [&](DialogDriver& d) {
                EXPECT_EQ(d.Text(campo.id), c.mostrado);
                AceptarTitulo(d);
            });
            cuadros.shown.clear();
            campo.abrir();
            EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
            std::string despues;
            ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, despues));
            EXPECT_TRUE(despues == antes) << "the settings file changed";
        }
    }
}

} // namespace
} // namespace ostrel::testing
