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
    const std::vector<TextoRechazado> tolerancia = FueraDeLimites(0.0, VALOR_MAXIMO_CAMPO);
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

} // namespace
} // namespace ostrel::testing
