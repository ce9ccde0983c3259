// The geodesy settings, the point calculation on the project's alignment and
// the vertical-alignment calculation: what the user reads, what is stored,
// and the refusals. Expected values are worked by hand beside each case.
#include <gmock/gmock.h>

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "calc/dialogs/CCalculosCalDlg.h"
#include "calc/dialogs/CCalculosRasDlg.h"
#include "calc/dialogs/CConfigGeodesiaDLG.h"
#include "calc/AjustesLocales.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A straight due east (azimuth 100 gon) from (1000, 2000), chainage 0 to 100.
const char* const EJE = "0 1000 2000 100 0 0\n100 1100 2000 100 0 0\n";
// Up at 10 % to chainage 100, down at 10 % to 200; at 100 a parabolic curve
// of Kv 500: L = 500 * 0.2 = 100, tangents of 50 m, mid-ordinate 100 * 0.2 / 8.
const char* const RASANTE = "0 100 0 0 0\n100 110 500 50 2.5\n200 100 0 0 0\n";

class GeodesiaEjeRasanteDlgTest : public EntornoCalculos {
protected:
    void TearDown() override
    {
        UnidadAngulos = 1;
        platform::SetFileFaultHook(nullptr);
        EntornoCalculos::TearDown();
    }

    void AnadirFichero(ProyectoPrueba& proyecto, const char* nombre, const char* lineas, int tipo)
    {
        const std::string ruta = proyecto.carpeta + nombre;
        platform::ReplaceFileContents(ruta, lineas);
        AsignarRutaProyecto(ruta.c_str(), tipo);
    }
};

TEST_F(GeodesiaEjeRasanteDlgTest, GeodesiaMuestraYGuardaHusoYElipsoide)
{
    dialogos.Expect(IDD_CONFIG_GEODESIA, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CG_HUSO), "30");
        EXPECT_EQ(d.Items(IDC_CG_ELIPSOIDE).size(), 7u);
        EXPECT_EQ(d.Selected(IDC_CG_ELIPSOIDE), 4) << "Hayford (ED-50), spheroid 4";
        d.SaveScreen("calc_geodesia");
        // Zones 0 and 61 are refused and nothing is stored.
        for (const char* huso : {"0", "61", ""}) {
            d.SetText(IDC_CG_HUSO, huso);
            d.ClickCaptionButton(0);
        }
        EXPECT_EQ(ConfiguracionGuardada().Huso, 30);
        d.SetText(IDC_CG_HUSO, "60");
        d.Select(IDC_CG_ELIPSOIDE, "WGS-84");
        d.ClickCaptionButton(0);
    });
    CConfigGeodesiaDLG geodesia;
    EXPECT_EQ(geodesia.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Mínimo 1", "Máximo 60", "Debe introducir un valor"));
    EXPECT_EQ(ConfiguracionGuardada().Huso, 60);
    EXPECT_EQ(ConfiguracionGuardada().Datum, 8) << "WGS-84 is stored with the GRS 1980 axes";

    dialogos.Expect(IDD_CONFIG_GEODESIA, [&](DialogDriver& d) {
        EXPECT_EQ(d.Selected(IDC_CG_ELIPSOIDE), 6);
        d.End(IDCANCEL);
    });
    CConfigGeodesiaDLG otra;
    EXPECT_NE(otra.DoModal(), IDOK);
}

TEST_F(GeodesiaEjeRasanteDlgTest, GeodesiaSinEleccionGuardaUnElipsoideConocido)
{
    // 7 (WGS 66) is a spheroid of the projection that the list does not offer:
    // kept, with nothing chosen. 99 is none: reading the record sets it back
    // to the default Hayford, which the list shows and OK stores.
    struct Caso {
        int guardado, posicion, esperado;
    };
    for (const Caso& caso : {Caso{7, -1, 7}, Caso{99, 4, 4}}) {
        SCOPED_TRACE(caso.guardado);
        Configuracion_t c = ConfiguracionGuardada();
        c.Datum = caso.guardado;
        GuardarConfiguracion(c);
        dialogos.Expect(IDD_CONFIG_GEODESIA, [&](DialogDriver& d) {
            EXPECT_EQ(d.Selected(IDC_CG_ELIPSOIDE), caso.posicion);
            d.ClickCaptionButton(0);
        });
        CConfigGeodesiaDLG geodesia;
        EXPECT_EQ(geodesia.DoModal(), IDOK);
        EXPECT_EQ(ConfiguracionGuardada().Datum, caso.esperado);
    }
    EXPECT_EQ(DatumAceptado(-1, -3), 4);
    EXPECT_EQ(DatumAceptado(2, 7), 2);
}

TEST_F(GeodesiaEjeRasanteDlgTest, GeodesiaSinConfiguracionOSinPoderGuardar)
{
    // A record that cannot be written: said so, and the dialog stays open.
    platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::string(paso) != "rename"; });
    dialogos.Expect(IDD_CONFIG_GEODESIA, [&](DialogDriver& d) {
        d.SetText(IDC_CG_HUSO, "31");
        d.ClickCaptionButton(0);
        EXPECT_TRUE(d.Dialog().IsWindowVisible());
        platform::SetFileFaultHook(nullptr);
        d.End(IDCANCEL);
    });
    CConfigGeodesiaDLG geodesia;
    geodesia.DoModal();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 28)));
    EXPECT_EQ(ConfiguracionGuardada().Huso, 30);

    // No record to read: the dialog does not open.
    platform::RemoveFile(RutaConfiguracion);
    CConfigGeodesiaDLG sin;
    EXPECT_EQ(sin.DoModal(), -2000);
}

TEST_F(GeodesiaEjeRasanteDlgTest, PuntoDelEjeConCotaYPendiente)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    AnadirFichero(proyecto, "obra.eje", EJE, TIPO_EJE);
    AnadirFichero(proyecto, "obra.ras", RASANTE, TIPO_RASANTE);
    UnidadAngulos = 0;
    dialogos.Expect(IDD_CALCULOS_PUNTOS, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_CP_ETIQUETA_COTA));
        const struct {
            const char *pk, *desplazamiento, *x, *y, *cota, *pendiente;
        } casos[] = {
            {"80", "5", "1080.000", "1995.000", "107.100", "0.100"},   // right of an eastward axis is south
            {"80", "-5", "1080.000", "2005.000", "107.100", "0.100"},  // on the curve: 108 - 30^2 / 1000
            {"0", "0", "1000.000", "2000.000", "100.000", nullptr},    // first chainage included
            {"100", "0", "1100.000", "2000.000", "107.500", nullptr},  // last chainage; the curve's vertex
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.pk) + " " + c.desplazamiento);
            d.SetText(IDC_CP_PK, c.pk);
            d.SetText(IDC_CP_DESPLAZAMIENTO, c.desplazamiento);
            d.Click(IDC_CP_CALCULAR);
            EXPECT_EQ(d.Text(IDC_CP_X), c.x);
            EXPECT_EQ(d.Text(IDC_CP_Y), c.y);
            EXPECT_EQ(d.Text(IDC_CP_COTA), c.cota);
            if (c.pendiente) {  // at a vertex the grade is the file's own choice
                EXPECT_EQ(d.Text(IDC_CP_PENDIENTE), c.pendiente);
            }
            EXPECT_EQ(d.Text(IDC_CP_AZIMUT), "90.0000") << "100 gon in sexagesimal degrees";
            EXPECT_EQ(d.Text(IDC_CP_RADIO), "0.000");
        }
        d.SaveScreen("calc_puntos_eje");
        // Outside the alignment, or no number: warned, results kept.
        d.SetText(IDC_CP_PK, "100.5");
        d.Click(IDC_CP_CALCULAR);
        d.SetText(IDC_CP_PK, "50");
        d.SetText(IDC_CP_DESPLAZAMIENTO, "x");
        d.Click(IDC_CP_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CP_X), "1100.000");
        AceptarTitulo(d);
    });
    CCalculosCalDlg calculo;
    EXPECT_EQ(calculo.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 9, 18)) + "100.000", LeeMensaje(2, 9, 20)));
}

TEST_F(GeodesiaEjeRasanteDlgTest, PuntoDelEjeEnPlanta)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    AnadirFichero(proyecto, "obra.eje", EJE, TIPO_EJE);
    AnadirFichero(proyecto, "obra.ras", RASANTE, TIPO_RASANTE);
    UnidadAngulos = 2;
    for (int planimetrico = 1; planimetrico >= 0; planimetrico--) {
        SCOPED_TRACE(planimetrico ? "plan mode" : "no vertical alignment in the project");
        if (!planimetrico)
            AsignarRutaProyecto("", TIPO_RASANTE);
        dialogos.Expect(IDD_CALCULOS_PUNTOS, [&](DialogDriver& d) {
            EXPECT_EQ(d.Enabled(IDC_CP_ETIQUETA_COTA), !planimetrico);
            EXPECT_EQ(d.Enabled(IDC_CP_ETIQUETA_PENDIENTE), !planimetrico);
            d.SetText(IDC_CP_PK, "40");
            d.SetText(IDC_CP_DESPLAZAMIENTO, "0");
            d.Click(IDC_CP_CALCULAR);
            EXPECT_EQ(d.Text(IDC_CP_X), "1040.000");
            EXPECT_EQ(d.Text(IDC_CP_COTA), "");
            EXPECT_EQ(d.Text(IDC_CP_PENDIENTE), "");
            EXPECT_EQ(d.Text(IDC_CP_AZIMUT), "1.5708") << "pi / 2 radians";
            if (planimetrico)
                d.SaveScreen("calc_puntos_eje_planta");
            AceptarTitulo(d);
        });
        CCalculosCalDlg calculo;
        calculo.planimetrico = planimetrico;
        EXPECT_EQ(calculo.DoModal(), IDOK);
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(GeodesiaEjeRasanteDlgTest, PuntoDelEjeSinEje)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    CCalculosCalDlg calculo;
    EXPECT_EQ(calculo.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 5, 40)));
}

TEST_F(GeodesiaEjeRasanteDlgTest, CotaYPendienteDeLaRasante)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    AnadirFichero(proyecto, "obra.ras", RASANTE, TIPO_RASANTE);
    dialogos.Expect(IDD_CALCULOS_RASANTE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CR_CALCULAR), "Calcular");
        const struct {
            const char *pk, *cota, *pendiente;
        } casos[] = {
            {"0", "100.000", nullptr},         // first vertex
            {"80", "107.100", "0.100000"},     // on the curve: 108 - 30^2 / (2 * 500)
            {"150", "105.000", "-0.100000"},   // past the curve, on the way down
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.pk);
            d.SetText(IDC_CR_PK, c.pk);
            d.Click(IDC_CR_CALCULAR);
            EXPECT_EQ(d.Text(IDC_CR_COTA), c.cota);
            if (c.pendiente) {  // at a vertex the grade is the file's own choice
                EXPECT_EQ(d.Text(IDC_CR_PENDIENTE), c.pendiente);
            }
        }
        d.SaveScreen("calc_rasante");
        for (const char* malo : {"", "abc", "200.5"}) {
            d.SetText(IDC_CR_PK, malo);
            d.Click(IDC_CR_CALCULAR);
        }
        EXPECT_EQ(d.Text(IDC_CR_COTA), "105.000") << "results left as they were";
        AceptarTitulo(d);
    });
    CCalculosRasDlg calculo;
    EXPECT_EQ(calculo.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 9, 19), LeeMensaje(2, 9, 20),
                                             std::string(LeeMensaje(2, 9, 18)) + "200.000"));

    // Without a vertical alignment the dialog closes as it opens.
    AsignarRutaProyecto("", TIPO_RASANTE);
    CCalculosRasDlg sin;
    EXPECT_EQ(sin.DoModal(), IDCANCEL);
}

// The adjustment combo of a dialog: its names, "--Ninguno--" first when asked,
// and the current name selected without regard to case.
TEST_F(GeodesiaEjeRasanteDlgTest, AjustesLocalesLlenanUnCombo)
{
    AjustesLocales ajustes;
    for (const char* nombre : {"Norte", "Sur"}) {
        AjusteLocal a;
        std::strcpy(a.nombre, nombre);
        ajustes.Anadir(a);
    }
    const struct {
        const char* actual;
        int conNinguno;
        int seleccion;
    } casos[] = {{"", 1, 0}, {"sur", 1, 2}, {"sur", 0, 1}, {"otro", 0, -1}};
    dialogos.Expect(IDD_CONFIG_GEODESIA, [&](DialogDriver& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.actual);
            CComboBox combo;
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(4, 4, 120, 100), &d.Dialog(), 4000);
            ajustes.LlenarCombo(&combo, c.actual, c.conNinguno);
            EXPECT_EQ(combo.GetCount(), 2 + c.conNinguno);
            EXPECT_EQ(combo.GetCurSel(), c.seleccion);
            if (c.conNinguno) {
                CString primero;
                combo.GetLBText(0, primero);
                EXPECT_STREQ(primero, "--Ninguno--");
            }
            combo.DestroyWindow();
        }
        d.End(IDCANCEL);
    });
    CConfigGeodesiaDLG dialogo;
    dialogo.DoModal();
}

} // namespace
} // namespace ostrel::testing
