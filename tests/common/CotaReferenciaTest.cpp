// The reference elevation of a road point by chainage and offset, or by a
// section code: from the cross sections (mode 5), with or without a vertical
// alignment, or from the vertical alignment with its superelevation. The
// sections lie on planes, so the expected elevations are worked out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "data/FicheroProyecto.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "common/CCotaReferenciaDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

// Two sections, at chainages 100 and 120, on the plane
// z = 100 + 0.02 (pk - 100) + 0.035 offset, with points at -5, 0 and 5.
double Plano(double pk, double desplazamiento) { return 100 + 0.02 * (pk - 100) + 0.035 * desplazamiento; }

Transversal Secciones()
{
    Transversal t;
    for (double pk : {100.0, 120.0}) {
        for (double d : {-5.0, 0.0, 5.0}) {
            perfilpk_t p{pk, d, Plano(pk, d), {}};
            std::strcpy(p.codigo, d == 0 ? "EJE" : (d < 0 ? "IZQ" : "DER"));
            t.puntos.Anadir(p);
        }
    }
    return t;
}

// A grade line 0.02 up to a vertex at 110 (no curve), then 0.0244... down:
// between the sections it is not a straight line.
const Ras_t RASANTE[] = {{0, 100, 0, 0, 0}, {110, 102.2, 0, 0, 0}, {200, 100, 0, 0, 0}};
double Rasante(double pk) { return pk <= 110 ? 100 + 0.02 * pk : 102.2 - 2.2 * (pk - 110) / 90; }
const Per_t PERALTES[] = {{0, "-2.00", "-3.00"}, {200, "-2.00", "-3.00"}};

// The vertical curves' kind comes from the configuration.
class CotaReferenciaTest : public EntornoEquipo {
protected:
    CCotaReferenciaDlg cota;
    Transversal secciones = Secciones();
    char mensaje1[256] = "";
    char mensaje2[256] = "";
};

TEST_F(CotaReferenciaTest, ByChainageAndOffset)
{
    // With the alignment between sections: the alignment at 105 less the
    // sections' departure from it (R - z at 100 and at 120) taken linearly,
    // plus the cross slope 3.5 % over 3 m.
    const double entre =
        Rasante(105) - ((Rasante(100) - 100) + 0.25 * ((Rasante(120) - 100.4) - (Rasante(100) - 100))) + 0.105;
    struct Caso {
        const char* porque;
        int modo;
        double pk, desplazamiento, incremento;
        int conRasante, conPeraltes;
        double esperada;
    } casos[] = {
        {"at a section: the section's plane, whatever the alignment says", 5, 100, 3, 0, 1, 0, Plano(100, 3)},
        {"at a section with the increment", 5, 120, -4, 0.15, 1, 1, Plano(120, -4) + 0.15},
        {"between sections without alignment: the axis interpolated", 5, 105, 3, 0, 0, 0, Plano(105, 3)},
        {"between sections with an alignment that bends between them", 5, 105, 3, 0, 1, 0,
         entre},
        {"alignment and superelevation: right side", 3, 50, 4, 0, 1, 1, Rasante(50) - 0.03 * 4},
        {"alignment and superelevation: left side", 6, 50, -5, 0.15, 1, 1, Rasante(50) - 0.02 * 5 + 0.15},
        {"alignment alone: the offset plays no part", 1, 150, 4, 0, 1, 0, Rasante(150)},
    };
    for (const Caso& c : casos) {
        double r = 0;
        ASSERT_EQ(cota.CalcularCotaPkDesp(&r, mensaje1, mensaje2, c.incremento, c.pk, c.desplazamiento, secciones,
                                          c.modo, c.conRasante ? RASANTE : nullptr, c.conRasante ? 3 : 0,
                                          c.conPeraltes ? PERALTES : nullptr, c.conPeraltes ? 2 : 0),
                  1)
            << c.porque;
        EXPECT_NEAR(r, c.esperada, 1e-9) << c.porque;
    }
}

TEST_F(CotaReferenciaTest, BySectionCode)
{
    double r = 0;
    ASSERT_EQ(cota.CalcularCotaPkCodigo(&r, mensaje1, mensaje2, 0.15, 120, 0, "DER", 1, secciones, 5, RASANTE, 3,
                                        nullptr, 0),
              1);
    EXPECT_NEAR(r, Plano(120, 5) + 0.15, 1e-9) << "the code's own point, no slope term";
    ASSERT_EQ(cota.CalcularCotaPkCodigo(&r, mensaje1, mensaje2, 0, 110, 0, "DER", 1, secciones, 5, nullptr, 0,
                                        nullptr, 0),
              1);
    EXPECT_NEAR(r, Plano(110, 5), 1e-9) << "between sections: the axis and the point's height above it";
}

TEST_F(CotaReferenciaTest, FailuresNeverGetTheIncrement)
{
    double r = 0;
    EXPECT_EQ(cota.CalcularCotaPkDesp(&r, mensaje1, mensaje2, 0.15, 50, 2, secciones, 1, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(r, -99999999.0) << "no alignment outside mode 5";
    EXPECT_STREQ(mensaje1, "") << "and no message";
    EXPECT_EQ(cota.CalcularCotaPkCodigo(&r, mensaje1, mensaje2, 0.15, 50, 2, "EJE", 1, secciones, 2, nullptr, 0,
                                        nullptr, 0),
              0);
    EXPECT_EQ(r, -99999999.0);

    EXPECT_EQ(cota.CalcularCotaPkDesp(&r, mensaje1, mensaje2, 0.15, 250, 2, secciones, 1, RASANTE, 3, nullptr, 0), 0)
        << "beyond the alignment";
    EXPECT_STREQ(mensaje1, LeeMensaje(0, 7, 67));
    EXPECT_STREQ(mensaje2, LeeMensaje(0, 7, 69));

    const Ras_t corta[] = {{100, 102, 0, 0, 0}, {115, 102.3, 0, 0, 0}};
    EXPECT_EQ(cota.CalcularCotaPkDesp(&r, mensaje1, mensaje2, 0.15, 105, 2, secciones, 5, corta, 2, nullptr, 0), 0)
        << "the next section lies beyond the alignment";
    EXPECT_STREQ(mensaje2, LeeMensaje(0, 7, 68));
    EXPECT_EQ(cota.CalcularCotaPkDesp(&r, mensaje1, mensaje2, 0.15, 90, 2, secciones, 5, nullptr, 0, nullptr, 0), 0)
        << "before the first section: the sections' own message";
    EXPECT_STRNE(mensaje1, "");
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// The dialog offers the kinds the project's files allow and checks what the
// user chose before keeping it.
TEST_F(CotaReferenciaTest, TheDialogOffersWhatTheProjectHoldsAndChecksTheChoice)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    for (auto [nombre, tipo] : {std::pair{"obra.ras", TIPO_RASANTE}, std::pair{"obra.per", TIPO_PERALTES}}) {
        const std::string ruta = proyecto.carpeta + nombre;
        platform::ReplaceFileContents(ruta, "");
        AsignarRutaProyecto(ruta.c_str(), tipo);
    }
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_COTA_REFERENCIA, [this](DialogDriver& d) {
        EXPECT_THAT(d.Items(IDC_CR_TIPOS), ::testing::ElementsAre(U(LeeMensaje(0, 6, 122)), U(LeeMensaje(0, 7, 64))))
            << "no cross sections in the project";
        EXPECT_EQ(d.Text(IDC_CR_ESPESOR), "0.000");
        AceptarTitulo(d);
        d.Select(IDC_CR_TIPOS, 1);
        d.SetText(IDC_CR_ESPESOR, "quince");
        AceptarTitulo(d);
        EXPECT_EQ(cuadros.Texts().size(), 2u) << "no kind chosen, then a thickness that is no number";
        d.SetText(IDC_CR_ESPESOR, "0.150");
        d.SaveScreen("cota_referencia");
        AceptarTitulo(d);
    });
    CCotaReferenciaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_EQ(dlg.modo, 4);
    EXPECT_DOUBLE_EQ(dlg.espesor, 0.15);
}

} // namespace
} // namespace ostrel::testing
