// The settings of section "Eje": created with their defaults when missing,
// read again at every use, read whole or told and replaced by their default,
// and clamped where they have limits.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "alignment/AjustesEje.h"
#include "app/ClaveConf.h"
#include "app/CuadrosMensaje.h"
#include "platform/Registry.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

TEST(AjustesEje, ValoresPorDefectoYLimites)
{
    // A first read creates the value with the text of its default.
    EXPECT_DOUBLE_EQ(ToleranciaDistanciaEje(), 0.001);
    double leido = 0.0;
    ClaveConf tolerancia("Eje", "ToleranciaDistancia");
    ASSERT_EQ(tolerancia.Leer(), 1);
    ASSERT_EQ(tolerancia.LeerReal(&leido), 1);
    EXPECT_DOUBLE_EQ(leido, 0.001);

    struct {
        const char* nombre;
        const char* guardado;
        double usado;
        double (*leer)();
    } reales[] = {
        {"DistClotoide", "0", 0.001, DistClotoideEje},
        {"DistClotoide", "500000", 100000.0, DistClotoideEje},
        {"DistClotoide", "2.5", 2.5, DistClotoideEje},
        {"Velocidad", "1200", 1000.0, VelocidadEje},
        {"ToleranciaRadios", "0.05", 0.05, ToleranciaRadiosEje},
    };
    for (const auto& c : reales) {
        ClaveConf("Eje", c.nombre).EscribirTexto(c.guardado);
        EXPECT_DOUBLE_EQ(c.leer(), c.usado) << c.nombre << " " << c.guardado;
    }

    ClaveConf("Eje", "ColorErrorEje").EscribirEntero(0);
    EXPECT_EQ(ColorErrorEje(), 1);
    ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(0);
    EXPECT_EQ(IteracionesEncajeEje(), 0);  // 0 passes is a setting of its own
    ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(256);
    EXPECT_EQ(IteracionesEncajeEje(), 256);
    EXPECT_EQ(Curvas200Eje(), 1);
    EXPECT_EQ(FicheroNormaEje(), "ES-TESK3.DAT");
    ClaveConf("Eje", "DistClotoide").EscribirTexto("1");
    ClaveConf("Eje", "Velocidad").EscribirTexto("80");
    ClaveConf("Eje", "ToleranciaRadios").EscribirTexto("0.001");
    ClaveConf("Eje", "ColorErrorEje").EscribirEntero(1);
}

// One setting of the engine, read through its own reader.
struct AjusteReal {
    const char* nombre;
    double (*leer)();
    double defecto;
    const char* textoDefecto;  // as the message names it
    double minimo, maximo;
};

struct AjusteEntero {
    const char* nombre;
    int (*leer)();
    int defecto;
    int minimo, maximo;  // equal: no limits
};

const AjusteReal REALES[] = {
    {"ToleranciaAngular", ToleranciaAngularEje, 0.0001, "0.0001", 0.000001, 1.0},
    {"ToleranciaDistancia", ToleranciaDistanciaEje, 0.001, "0.001", 0.000001, 1.0},
    {"ToleranciaRadios", ToleranciaRadiosEje, 0.001, "0.001", 0.000001, 1.0},
    {"DistClotoide", DistClotoideEje, 1.0, "1", 0.001, 100000.0},
    {"Velocidad", VelocidadEje, 80.0, "80", 0.0, 1000.0},
};

const AjusteEntero ENTEROS[] = {
    {"IteracionesEncaje", IteracionesEncajeEje, 256, 0, 10000},
    {"ColorErrorEje", ColorErrorEje, 1, 1, 255},
    {"FinalRectaFijo", FinalRectaFijoEje, 1, 0, 0},
    {"Curvas200", Curvas200Eje, 1, 0, 0},
    {"CriterioEje", CriterioEje, 0, 0, 0},
};

// Texts that hold no number, or none a setting can take.
const char* const NO_NUMEROS[] = {"0.001abc", "nan", "inf", "abc", "", "1,5", "12abc", "2.0 m", "1e999"};

class AjustesEjeLeidos : public ::testing::Test {
protected:
    void SetUp() override { prueba::CargarCatalogosTrazado(); }
    // Every setting back at its default for the tests that follow.
    void TearDown() override
    {
        for (const AjusteReal& a : REALES)
            ClaveConf("Eje", a.nombre).EscribirReal(a.defecto);
        for (const AjusteEntero& a : ENTEROS)
            ClaveConf("Eje", a.nombre).EscribirEntero(a.defecto);
    }

    // The text stored for a setting, as it is in the store.
    static std::string Guardado(const char* nombre)
    {
        ostrel::platform::RegistryKey clave;
        ostrel::platform::RegistryValue valor;
        if (clave.Open(ostrel::platform::RegistryHive::LocalMachine, "Software\\Quenor\\Gelvor\\Eje"))
            clave.QueryValue(nombre, valor);
        return valor.text;
    }

    // The value the reader answers for a stored text, and the messages shown.
    template <class T>
    static T Leido(const char* nombre, T (*leer)(), const char* guardado, std::vector<std::string>& avisos)
    {
        ClaveConf("Eje", nombre).EscribirTexto(guardado);
        ostrel::testing::MessageBoxRecorder cuadros;
        const T valor = leer();
        avisos = cuadros.Texts();
        return valor;
    }
};

TEST_F(AjustesEjeLeidos, ANumberThatDoesNotReadWholeIsToldAndItsDefaultUsed)
{
    for (const char* guardado : NO_NUMEROS) {
        for (const AjusteReal& a : REALES) {
            SCOPED_TRACE(std::string(a.nombre) + " = \"" + guardado + "\"");
            std::vector<std::string> avisos;
            EXPECT_DOUBLE_EQ(Leido(a.nombre, a.leer, guardado, avisos), a.defecto);
            EXPECT_EQ(avisos, std::vector<std::string>{
                                  FormatearMensaje(2, 8, 271, a.nombre, "Eje", guardado, a.textoDefecto)});
            ostrel::testing::MessageBoxRecorder despues;
            EXPECT_DOUBLE_EQ(a.leer(), a.defecto);
            EXPECT_TRUE(despues.Texts().empty()) << "told once: the default is stored in its place";
        }
        for (const AjusteEntero& a : ENTEROS) {
            SCOPED_TRACE(std::string(a.nombre) + " = \"" + guardado + "\"");
            std::vector<std::string> avisos;
            EXPECT_EQ(Leido(a.nombre, a.leer, guardado, avisos), a.defecto);
            EXPECT_EQ(avisos, std::vector<std::string>{FormatearMensaje(2, 8, 271, a.nombre, "Eje", guardado,
                                                                        std::to_string(a.defecto))});
        }
    }
}

TEST_F(AjustesEjeLeidos, ANumberIsUsedWithinItsLimits)
{
    for (const AjusteReal& a : REALES) {
        const struct {
            const char* porque;
            std::string guardado;
            double usado;
        } casos[] = {
            {"at the minimum", FormatearTexto("%.10g", a.minimo), a.minimo},
            {"past the minimum", FormatearTexto("%.10g", a.minimo - 0.0000005), a.minimo},
            {"negative", "-1", a.minimo},
            {"at the maximum", FormatearTexto("%.10g", a.maximo), a.maximo},
            {"past the maximum", FormatearTexto("%.10g", a.maximo * 2), a.maximo},
            {"the default, with blanks", std::string(" ") + a.textoDefecto + " ", a.defecto},
            {"in quotes", std::string("\"") + a.textoDefecto + "\"", a.defecto},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(a.nombre) + " " + c.porque + " " + c.guardado);
            std::vector<std::string> avisos;
            EXPECT_DOUBLE_EQ(Leido(a.nombre, a.leer, c.guardado.c_str(), avisos), c.usado);
            EXPECT_TRUE(avisos.empty());
            EXPECT_EQ(Guardado(a.nombre), c.guardado) << "a number past a limit is kept as stored";
        }
    }
    for (const AjusteEntero& a : ENTEROS) {
        const bool acotado = a.minimo != a.maximo;
        const struct {
            const char* porque;
            int guardado;
            int usado;
        } casos[] = {
            {"at the minimum", a.minimo, a.minimo},
            {"past the minimum", a.minimo - 1, acotado ? a.minimo : a.minimo - 1},
            {"at the maximum", a.maximo, a.maximo},
            {"past the maximum", a.maximo + 1, acotado ? a.maximo : a.maximo + 1},
            {"the lowest integer", INT_MIN, acotado ? a.minimo : INT_MIN},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(a.nombre) + " " + c.porque);
            ClaveConf("Eje", a.nombre).EscribirEntero(c.guardado);
            EXPECT_EQ(a.leer(), c.usado);
            std::vector<std::string> avisos;
            EXPECT_EQ(Leido(a.nombre, a.leer, (" " + std::to_string(c.guardado)).c_str(), avisos), c.usado)
                << "the same number as a text";
            EXPECT_TRUE(avisos.empty());
        }
    }
}

} // namespace
