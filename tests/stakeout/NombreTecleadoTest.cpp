// The point stake-out's target is the point named: a name typed into the
// target field and not yet left is taken before Medir, the quick key or
// Grabar act, so that the guidance of the point before and its reading are
// never recorded under the name typed. The rod stands on point 11, the
// target, within the tolerances; then "1" is typed.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/ToqueControl.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ReplanteoSimulado.h"

namespace ostrel::testing {
namespace nombre_tecleado {

// From E1, point 11 lies 24 m east and 32 m north (40.000 m), point 1 10 m
// east and 10 m south (14.142 m).
const Punto3D PUNTO_11{445144.350, 4480242.720, 653.500};
const Punto3D PUNTO_1{445130.350, 4480200.720, 650.000};
const char* const PUNTOS = "1 445130.350 4480200.720 650.000 ESTACA\n"
                           "11 445144.350 4480242.720 653.500 ESTACA\n";

double AzimutDesdeE1(const Punto3D& p)
{
    const double g = std::atan2(p.x - E1.x, p.y - E1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

// A button's command with the focus left where it is.
void Pulsar(DialogDriver& d, int id) { d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::string linea;
    std::istringstream s(texto);
    while (std::getline(s, linea))
        lineas.push_back(linea);
    return lineas;
}

TEST_F(ReplanteoSimulado, ANameTypedIsTheTargetBeforeAnythingActsOnIt)
{
    struct Orden {
        const char* nombre;
        std::function<void(DialogDriver&)> tras;  // after "1" is typed
    } ordenes[] = {
        {"Grabar", [](DialogDriver& d) { TocarControl(d, IDC_RP_GRABAR); }},
        {"Medir", [](DialogDriver& d) { TocarControl(d, IDC_RP_MEDIR); }},
        {"the quick key", [](DialogDriver& d) { d.PressKey(VK_RETURN); }},
        // However Grabar or Medir is reached, the cursor still in the field.
        {"Grabar, the field not left", [](DialogDriver& d) { Pulsar(d, IDC_RP_GRABAR); }},
        {"Medir, the field not left", [](DialogDriver& d) { Pulsar(d, IDC_RP_MEDIR); }},
    };
    ConfiguracionActual.RepAvisoOrientacion = 0;
    dialogos.SetTimeout(60000);
    for (const Orden& orden : ordenes) {
        SCOPED_TRACE(orden.nombre);
        Proyecto proyecto(PUNTOS);
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
            auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
            PonerJalon(PUNTO_11);
            TocarControl(d, IDC_RP_MEDIR);
            ASSERT_TRUE(d.Enabled(IDC_RP_GRABAR));
            // The prism on the ground at point 1, the instrument not aimed at
            // it: a reading finds it only once the instrument turned there.
            {
                auto bloqueo = simulador.Bloquear();
                simulador.Modelo().sitio = {{"J", PUNTO_1.x, PUNTO_1.y, PUNTO_1.z}};
            }
            d.Focus(IDC_RP_NOMBRE);
            d.SetText(IDC_RP_NOMBRE, "");
            d.Type("1");
            orden.tras(d);

            EXPECT_EQ(proyecto.Resultados(), "") << "the reading of 11 recorded under 1";
            EXPECT_STREQ(dlg.NombreObjetivo(), "1");
            EXPECT_EQ(d.Text(IDC_RP_NOMBRE), "1");
            simulador.EsperarReposo();
            {
                auto bloqueo = simulador.Bloquear();
                EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), AzimutDesdeE1(PUNTO_1), 0.001);
            }
            // Whatever guidance shows is point 1's: its aim, or a reading of it.
            const std::string guia = d.Text(IDC_RP_GUIA);
            EXPECT_TRUE(guia.rfind("Dist. 14.142", 0) == 0 || guia.rfind("Distancia bien", 0) == 0) << guia;

            // Recorded as point 1, on point 1.
            PonerJalon(PUNTO_1);
            TocarControl(d, IDC_RP_MEDIR);
            cuadros.answers = {IDNO};
            TocarControl(d, IDC_RP_GRABAR);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 9, 138)});
            cuadros.shown.clear();
            AceptarTitulo(d);
        });
        CReplanteoPuntosEtDlg dlg;
        dlg.ReiniciarObjetivos(0);
        dlg.FijarObjetivosLista(OBJETIVO_INDIVIDUAL, 1, 1, 0, "", 0);
        dlg.DoModal();
        const std::vector<std::string> lineas = Lineas(proyecto.Resultados());
        ASSERT_EQ(lineas.size(), 1u) << proyecto.Resultados();
        EXPECT_NE(lineas[0].find("\tPUNTO 1\t445130.350\t4480200.720\t650.000\t"), std::string::npos) << lineas[0];
    }
}

} // namespace nombre_tecleado
} // namespace ostrel::testing
