// A target the design gives no height: on the demo project, the rod beyond
// the width of the demo's cross sections (or above the reach of a simple
// section's slope). The height line says "dZ *" where the screen shows a
// difference, never one against a height of 0 or against the mark for none,
// and the results line holds the mark of a value not known for the design Z
// and for dZ.
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "roadwork/CReplanteoLibreEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"
#include "roadwork/legacy/CRepLibreDlg.h"
#include "roadwork/legacy/CRepVerticeDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/ToqueControl.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/AperturaReplanteos.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {
namespace {

// A rod at 713 m is beyond the default simple section's slopes: no height.
std::string SeccionSencillaSinCota(double zm) { return FormatearMensaje(2, 9, 271, zm) + LeeMensaje(2, 9, 174); }

struct Pantalla {
    const char* nombre;
    int plantilla, medir, grabar, cota;
    Punto3D jalon;
    void (*abrir)(const std::string& demo);
    std::string textoCota;  // what the height line shows
    bool descripcion;       // Grabar asks a description
    bool libreta;           // Grabar asks about the field book
    bool marcoAnterior;     // closed through the caption's OK of the older frame
};

class SinCotaProyecto : public SeccionSimulada {
protected:
    CargaMapas cargaMapas{dialogos};
};

TEST_F(SinCotaProyecto, NoDesignHeightIsShownComparedOrRecorded)
{
    const Pantalla pantallas[] = {
        {"chainage and offset, 10 m right at 40", IDD_REPLANTEO_PK, IDC_RK_MEDIR, IDC_RK_GRABAR, IDC_RK_COTA,
         PuntoDemo(40.0, 10.0, 713.44),
         [](const std::string& demo) {
             SeccionesDemo(demo);
             CReplanteoPkdEtDlg dlg;
             dlg.FijarDatos(0, 40.0, 460.0, 20.0, 10.0, 0.0, 0, 0, 1);
             dlg.DoModal();
         },
         "Z 713.440  dZ *", false, true, false},
        {"simple section", IDD_REPLANTEO_LIBRE, IDC_RS_MEDIR, IDC_RS_GRABAR, IDC_RS_COTA, PuntoDemo(40.0, 2.0, 713.4),
         AbrirSeccionSencilla<CReplanteoLibreEtDlg>, SeccionSencillaSinCota(713.4), false, false, false},
        {"older simple section", IDD_REP_LIBRE, IDC_RSL_MEDIR, IDC_RSL_GRABAR, IDC_RSL_COTA,
         PuntoDemo(40.0, 2.0, 713.4), AbrirSeccionSencilla<CRepLibreDlg>, SeccionSencillaSinCota(713.4), false,
         false, true},
        {"section points, 10 m right at 40", IDD_REPLANTEO_VERTICE, IDC_VS_MEDIR, IDC_VS_GRABAR, IDC_VS_COTA,
         PuntoDemo(40.0, 10.0, 713.4), AbrirConSeccionesDemo<CReplanteoVerticeEtDlg>,
         FormatearTexto("%s * %s %0.3lf %s *", LeeMensaje(2, 9, 221), LeeMensaje(2, 9, 121), 713.4,
                        LeeMensaje(2, 9, 47)),
         false, false, false},
        {"older section points, 10 m right at 40", IDD_REP_VERTICE, IDC_RV_MEDIR, IDC_RV_GRABAR, IDC_RV_COTA,
         PuntoDemo(40.0, 10.0, 713.4), AbrirConSeccionesDemo<CRepVerticeDlg>,
         FormatearTexto("%s * %s %0.3lf %s *", LeeMensaje(2, 9, 221), LeeMensaje(2, 9, 121), 713.4,
                        LeeMensaje(2, 9, 47)),
         false, false, true},
        {"slope control, 8 m right at 40", IDD_REPLANTEO_CONTROL, IDC_RC_MEDIR, IDC_RC_GRABAR, IDC_RC_COTA,
         PuntoDemo(40.0, 8.0, 715.0), AbrirConSeccionesDemo<CReplanteoControlEtDlg>,
         FormatearTexto("%s %0.2lf", LeeMensaje(1, 4, 41), 715.0), true, false, false},
    };
    dialogos.SetTimeout(120000);
    for (const Pantalla& p : pantallas) {
        SCOPED_TRACE(p.nombre);
        platform::ReplaceFileContents(demo + "demo.res", "");
        cuadros.shown.clear();
        bool abierta = false;
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            abierta = true;
            PonerJalon(p.jalon);
            TocarControl(d, p.medir);
            EXPECT_EQ(d.Text(p.cota), U(p.textoCota)) << ::testing::PrintToString(TextosCuadros());
            d.SaveScreen(std::string("sin_cota_proyecto_") + std::to_string(p.plantilla));
            TextosCuadros();
            if (p.descripcion)
                dialogos.Expect(IDD_DATO, [](DialogDriver& dato) { dato.End(IDCANCEL); });
            if (p.libreta)
                cuadros.answers = {IDNO};
            TocarControl(d, p.grabar);
            if (p.marcoAnterior)
                d.ClickCaptionButton(0);
            else
                AceptarTitulo(d);
        });
        p.abrir(demo);
        EXPECT_TRUE(abierta);
        FicheroTransversalActual[0] = '\0';
        // The measured point and the design plan position; no design Z, no dZ.
        const std::vector<std::string> c = CamposLineaResultados();
        ASSERT_EQ(c.size(), 12u) << Resultados();
        EXPECT_NEAR(std::stod(c[3]), p.jalon.z, 0.0015);
        EXPECT_EQ(c[8], "-99999999.000") << Resultados();
        EXPECT_EQ(c[11], "-99999999.000") << Resultados();
    }
}

} // namespace
} // namespace ostrel::testing
