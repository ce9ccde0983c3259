// The simple-section data entry: what it shows at its first opening, which
// values it accepts, what it remembers and what it hands to the stake-out.
#include <string>
#include <vector>

#include "app/Unidades.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CRepLibreETDlg.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/road/dialogs/ProyectoDemo.h"

namespace ostrel::testing {
namespace {

// Slopes typed as 2 in the x/y notation are a ratio of 2: a rise of 0.5 per
// metre outwards in cut, a fall of 0.5 in fill; in percent, 50 % is the same.
TEST(DatosSeccionSencilla, TheStakeOutIsHandedGradientsAndFractions)
{
    ValoresSeccionSencilla_t v;
    v.cotaEje = -3.25;
    v.incremento = -0.2;
    v.peralteIzquierdo = -2.0;
    v.peralteDerecho = 3.5;
    v.anchoIzquierdo = 3.5;
    v.anchoDerecho = 4.25;
    v.taludDesmonte = TaludDesdeUnidad(0, 2.0);
    v.taludTerraplen = TaludDesdeUnidad(0, 2.0);
    v.modoDesnivel = 1;
    SeccionReplanteo_t s = SeccionParaReplanteo(ValoresRecordados(v));
    EXPECT_DOUBLE_EQ(s.pendienteDesmonte, 0.5);
    EXPECT_DOUBLE_EQ(s.pendienteTerraplen, -0.5);
    EXPECT_DOUBLE_EQ(s.cotaEje, -3.25) << "a road below sea level";
    EXPECT_DOUBLE_EQ(s.incremento, -0.2);
    EXPECT_DOUBLE_EQ(s.peralteIzquierdo, -0.02);
    EXPECT_DOUBLE_EQ(s.peralteDerecho, 0.035);
    EXPECT_DOUBLE_EQ(s.anchoIzquierdo, 3.5);
    EXPECT_DOUBLE_EQ(s.anchoDerecho, 4.25);
    EXPECT_EQ(s.modoDesnivel, 1);

    v.taludDesmonte = TaludDesdeUnidad(2, 50.0);
    EXPECT_DOUBLE_EQ(SeccionParaReplanteo(v).pendienteDesmonte, 0.5);

    // The automatic options: 0 remembered and handed over.
    v.cotaAutomatica = v.peralteAutomatico = 1;
    const ValoresSeccionSencilla_t r = ValoresRecordados(v);
    EXPECT_EQ(r.cotaEje, 0.0);
    EXPECT_EQ(r.peralteIzquierdo, 0.0);
    EXPECT_EQ(r.peralteDerecho, 0.0);
    EXPECT_DOUBLE_EQ(r.incremento, -0.2) << "the increment is kept";
    s = SeccionParaReplanteo(r);
    EXPECT_EQ(s.cotaEje, 0.0);
    EXPECT_EQ(s.peralteIzquierdo, 0.0);
    EXPECT_EQ(s.cotaAutomatica, 1);
}

class EntradaSeccionSencilla : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        SeccionSencillaRecordada = ValoresSeccionSencilla_t{};
        UnidadTaludes = 0;
        AbrirDemo(carpeta);
    }
    void TearDown() override
    {
        SeccionSencillaRecordada = ValoresSeccionSencilla_t{};
        EntornoEquipo::TearDown();
    }

    ScriptedDialogs dialogos;
};

// The first opening in a run of the program, on the demo project, which has
// a vertical alignment but no superelevation file.
TEST_F(EntradaSeccionSencilla, FirstOpeningShowsTheDefaults)
{
    dialogos.Expect(IDD_SECCION_SENCILLA, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U("Sección Sencilla"));
        for (int id : {IDC_SS_COTA, IDC_SS_INCREMENTO, IDC_SS_PERALTE_IZQUIERDO, IDC_SS_PERALTE_DERECHO})
            EXPECT_EQ(d.Text(id), "0.000") << id;
        EXPECT_EQ(d.Text(IDC_SS_ANCHO_IZQUIERDO), "4.000");
        EXPECT_EQ(d.Text(IDC_SS_ANCHO_DERECHO), "4.000");
        EXPECT_EQ(d.Text(IDC_SS_TALUD_DESMONTE), "1.000");
        EXPECT_EQ(d.Text(IDC_SS_TALUD_TERRAPLEN), "1.000");
        EXPECT_EQ(d.Text(IDC_SS_ETIQUETA_TALUDES), "Taludes x/y");
        EXPECT_TRUE(d.Checked(IDC_SS_ARRANQUE));
        EXPECT_FALSE(d.Checked(IDC_SS_PERPENDICULAR));
        EXPECT_FALSE(d.Checked(IDC_SS_COTA_AUTOMATICA));
        EXPECT_TRUE(d.Enabled(IDC_SS_COTA_AUTOMATICA)) << "the project has a vertical alignment";
        EXPECT_FALSE(d.Checked(IDC_SS_PERALTE_AUTOMATICO));
        EXPECT_FALSE(d.Enabled(IDC_SS_PERALTE_AUTOMATICO)) << "and no superelevation file";
        EXPECT_FALSE(d.Checked(IDC_SS_PEDIR_CODIGO));
        d.SaveScreen("seccion_sencilla_entrada");
        d.End(IDCANCEL);
    });
    CRepLibreETDlg dlg;
    dlg.DoModal();
}

// Each field against its limit; the first refusal says why and keeps the
// dialog's values unremembered.
TEST_F(EntradaSeccionSencilla, FieldsAreCheckedAgainstTheirLimits)
{
    struct Caso {
        const char* porque;
        int campo;
        const char* texto;
        bool valido;
        const char* aviso;
    } casos[] = {
        {"a negative axis elevation: below sea level", IDC_SS_COTA, "-12.500", true, ""},
        {"an axis elevation that is no number", IDC_SS_COTA, "12,5", false,
         "El valor introducido no es un número válido"},
        {"a negative increment", IDC_SS_INCREMENTO, "-0.300", true, ""},
        {"a negative cross slope", IDC_SS_PERALTE_DERECHO, "-2.000", true, ""},
        {"an empty left cross slope", IDC_SS_PERALTE_IZQUIERDO, "", false, "Debe introducir un valor"},
        {"a platform half of 0.04", IDC_SS_ANCHO_DERECHO, "0.04", false, "El valor mínimo es 0.050"},
        {"a platform half of 0.05", IDC_SS_ANCHO_IZQUIERDO, "0.05", true, ""},
        {"a slope of 0.0009", IDC_SS_TALUD_DESMONTE, "0.0009", false, "El valor mínimo es 0.001"},
        {"a slope of 0.001", IDC_SS_TALUD_TERRAPLEN, "0.001", true, ""},
    };
    dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CRepLibreETDlg&>(d.Dialog());
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.porque);
            d.SetText(c.campo, c.texto);
            EXPECT_EQ(dlg.ValidarDatos(), c.valido ? 1 : 0);
            const std::vector<std::string> textos = cuadros.Texts();
            cuadros.shown.clear();
            EXPECT_EQ(textos, c.valido ? std::vector<std::string>{} : std::vector<std::string>{c.aviso});
            d.SetText(c.campo, "1.000");
        }
        // With the automatic axis elevation its edit is not looked at.
        d.SetText(IDC_SS_COTA, "abc");
        d.Click(IDC_SS_COTA_AUTOMATICA);
        EXPECT_EQ(dlg.ValidarDatos(), 1);
        EXPECT_EQ(dlg.ValoresTecleados().cotaEje, 0.0);
        d.End(IDCANCEL);
    });
    CRepLibreETDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(SeccionSencillaRecordada.anchoDerecho, 4.0) << "Cancel remembers nothing";
}

} // namespace
} // namespace ostrel::testing
