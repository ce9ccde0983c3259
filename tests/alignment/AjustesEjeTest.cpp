// The settings of section "Eje": created with their defaults when missing,
// read again at every use, and clamped where they have limits.
#include <gtest/gtest.h>

#include <cstring>

#include "alignment/AjustesEje.h"
#include "app/ClaveConf.h"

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
        {"ToleranciaRadios", "0.05", 0.05, ToleranciaRadiosEje},  // no limits
    };
    for (const auto& c : reales) {
        ClaveConf("Eje", c.nombre).EscribirTexto(c.guardado);
        EXPECT_DOUBLE_EQ(c.leer(), c.usado) << c.nombre << " " << c.guardado;
    }

    ClaveConf("Eje", "ColorErrorEje").EscribirEntero(0);
    EXPECT_EQ(ColorErrorEje(), 1);
    ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(0);
    EXPECT_EQ(IteracionesEncajeEje(), 0);  // no limits: 0 stays 0
    ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(256);
    EXPECT_EQ(IteracionesEncajeEje(), 256);
    EXPECT_EQ(Curvas200Eje(), 1);
    EXPECT_EQ(FicheroNormaEje(), "ES-TESK3.DAT");
}

} // namespace
