// Editing the vertex alignment as a polygon of tangents: merging, parallels,
// dense sampling and the nearest vertex, checked against plane geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "alignment/Eje.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {


VerticeEje VerticeEdicion(double pk, double x, double y, double azimut, double radio, double longitud)
{
    VerticeEje v;
    v.Pk = pk;
    v.X = x;
    v.Y = y;
    v.Azimut = azimut;
    v.Radio = radio;
    v.Longitud = longitud;
    v.Tipo = radio != 0.0 ? VERTICE_ARCO : VERTICE_RECTA;
    return v;
}

// East 100 m, then north 100 m (a left turn at (100, 0)).
Eje Escuadra()
{
    Eje eje;
    eje.Anadir(VerticeEdicion(0, 0, 0, 100, 0, 100));
    eje.Anadir(VerticeEdicion(100, 100, 0, 0, 0, 100));
    eje.Anadir(VerticeEdicion(200, 100, 100, 0, 0, 0));
    return eje;
}

class EdicionEjeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
    }
};

TEST_F(EdicionEjeTest, MergingKeepsOnlyVerticesThatContinueEachOther)
{
    Eje recto;
    recto.Anadir(VerticeEdicion(0, 0, 0, 100, 0, 40));
    recto.Anadir(VerticeEdicion(40, 40, 0, 100, 0, 60));
    recto.Anadir(VerticeEdicion(100, 100, 0, 100, 0, 0));
    EXPECT_EQ(recto.EliminarVertice(1), 1);
    ASSERT_EQ(recto.NumElementos(), 2);
    EXPECT_EQ(recto[0].Longitud, 100.0);

    Eje escuadra = Escuadra();
    EXPECT_EQ(escuadra.EliminarVertice(1), 0);
    EXPECT_EQ(escuadra.NumElementos(), 3);
}

TEST_F(EdicionEjeTest, NearestVertexOfItsOwnStartIsItself)
{
    Eje eje = Escuadra();
    EXPECT_EQ(eje.VerticeMasCercano(Punto3D{0, 0, 0}), 0);
    EXPECT_EQ(eje.VerticeMasCercano(Punto3D{101, 99, 0}), 2);
    // Nearer the middle of the first straight than to any start.
    EXPECT_EQ(eje.VerticeMasCercano(Punto3D{50, 5, 0}), 0);
    Eje vacio;
    EXPECT_EQ(vacio.VerticeMasCercano(Punto3D{}), -1);
}

TEST_F(EdicionEjeTest, ParallelOfAPolygonMeetsAtTheMovedCorner)
{
    Eje eje = Escuadra();
    ASSERT_EQ(eje.CrearParalelo(10.0), 3);
    // 10 m to the right: south of the first leg, east of the second.
    EXPECT_NEAR(eje[0].X, 0.0, MM);
    EXPECT_NEAR(eje[0].Y, -10.0, MM);
    EXPECT_NEAR(eje[1].X, 110.0, MM);
    EXPECT_NEAR(eje[1].Y, -10.0, MM);
    EXPECT_NEAR(eje[2].X, 110.0, MM);
    EXPECT_NEAR(eje[2].Y, 100.0, MM);
    EXPECT_NEAR(eje[0].Longitud, 110.0, MM);
    EXPECT_NEAR(eje[1].Longitud, 110.0, MM);
    EXPECT_NEAR(eje[2].Pk, 220.0, MM);
}

TEST_F(EdicionEjeTest, ParallelOfAnArcShrinksItsRadiusOnTheInside)
{
    // Arc turning right about (0, -100) through a quarter circle.
    Eje eje;
    eje.Anadir(VerticeEdicion(0, 0, 0, 100, 100, 100 * PI / 2));
    eje.Anadir(VerticeEdicion(100 * PI / 2, 100, -100, 200, 0, 0));
    ASSERT_EQ(eje.CrearParalelo(10.0), 2);
    EXPECT_NEAR(eje[0].Radio, 90.0, MM);
    EXPECT_NEAR(eje[0].Y, -10.0, MM);
    EXPECT_NEAR(eje[1].X, 90.0, MM);
    EXPECT_NEAR(eje[0].Longitud, 90 * PI / 2, 1e-6);
}

TEST_F(EdicionEjeTest, FailedParallelLeavesTheListWhole)
{
    // East, then straight back west: the moved legs never meet.
    Eje eje;
    eje.Anadir(VerticeEdicion(0, 0, 0, 100, 0, 100));
    eje.Anadir(VerticeEdicion(100, 100, 0, 300, 0, 50));
    eje.Anadir(VerticeEdicion(150, 50, 0, 300, 0, 0));
    EXPECT_EQ(eje.CrearParalelo(5.0), 0);
    ASSERT_EQ(eje.NumElementos(), 3);
    EXPECT_EQ(eje[1].X, 100.0);
    EXPECT_EQ(eje.CrearParalelo(0.0), 0);
    EXPECT_EQ(eje.NumElementos(), 3);
}

TEST_F(EdicionEjeTest, DensifyingSamplesStraightsAndCurvesAtTheirOwnSteps)
{
    Eje eje;
    eje.Anadir(VerticeEdicion(0, 0, 0, 100, 0, 100));
    eje.Anadir(VerticeEdicion(100, 100, 0, 100, 100, 50));
    const double giro = 0.5;  // radians
    eje.Anadir(VerticeEdicion(150, 100 + 100 * std::sin(giro), -100 + 100 * std::cos(giro), 100 + giro * 200 / PI, 0, 0));
    Eje denso;
    ASSERT_EQ(eje.Densificar(&denso, 0.0, 150.0, 20.0, 5.0, 0.0, 1, 0), 1);
    // Straight: 0, 20, ..., 100 (6); arc: 105, ..., 150 (10); vertex 100 is one of them.
    ASSERT_EQ(denso.NumElementos(), 16);
    EXPECT_NEAR(denso[1].X, 20.0, MM);
    EXPECT_EQ(denso[1].Tipo, VERTICE_RECTA);
    EXPECT_NEAR(denso[1].Longitud, 20.0, MM);
    const VerticeEje& p = denso[7];  // chainage 110
    EXPECT_NEAR(p.Pk, 110.0, MM);
    EXPECT_NEAR(p.X, 100 + 100 * std::sin(0.1), 1e-6);
    EXPECT_NEAR(p.Y, -100 + 100 * std::cos(0.1), 1e-6);
    EXPECT_EQ(p.Tipo, VERTICE_ARCO);
    EXPECT_NEAR(p.Radio, 100.0, 1e-6);

    // Offset 5 m to the left on the straight.
    ASSERT_EQ(eje.Densificar(&denso, 10.0, 50.0, 20.0, 20.0, -5.0, 0, 1), 1);
    // The start lowered to a multiple of the step: 0, 20, 40.
    ASSERT_EQ(denso.NumElementos(), 3);
    EXPECT_NEAR(denso[0].Y, 5.0, MM);
    EXPECT_EQ(eje.Densificar(&denso, 0.0, 50.0, 0.0, 5.0, 0.0, 0, 0), 0);
}

} // namespace
