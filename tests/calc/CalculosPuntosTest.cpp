// Distance and azimuth between points, the polar point, and the rotation and
// translation of marked points, against values worked by hand; coordinates
// just below zero as the calculations store them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/DistanciaPolares.h"
#include "calc/GiroTraslacion.h"
#include "calc/MallaPuntos.h"
#include "calc/Utilidades.h"
#include "geometria/Angulos.h"

namespace {

TEST(DistanciaPolares, DistanciaAzimutYPendiente)
{
    // Plan differences of 3 and 4 give 5; with the height difference of 2 included the distance
    // would be about 5.385. The azimuth is measured from north (y) towards east (x), hence
    // atan(3/4) and not atan(4/3).
    const DistanciaEntrePuntos_t r = CalcularDistanciaEntrePuntos({100, 100, 10}, {103, 104, 12});
    EXPECT_NEAR(r.distancia, 5.0, 1e-12);
    // atan(3/4) = 36.8699 degrees = 40.96655 gon.
    EXPECT_NEAR(r.azimut, std::atan(0.75) * 200.0 / PI, 1e-9);
    EXPECT_NEAR(r.azimut, 40.9666, 0.00005);
    EXPECT_NEAR(r.difCota, -2.0, 1e-12) << "initial minus final";
    EXPECT_NEAR(r.pendiente, 0.4, 1e-12) << "final minus initial over the distance";

    // Two points one above the other have no plan distance to divide by. The expected slope is the
    // height difference of 1 over 0.0001, that is 10000, so the result stays finite.
    const DistanciaEntrePuntos_t mismo = CalcularDistanciaEntrePuntos({5, 5, 1}, {5, 5, 2});
    EXPECT_EQ(mismo.distancia, 0.0);
    EXPECT_NEAR(mismo.pendiente, 1.0 / 0.0001, 1e-6);
}

TEST(DistanciaPolares, PuntoPolar)
{
    // Azimuths are in gon, so 100 is due east and 250 is 225 degrees. At distance sqrt(200) the
    // latter moves 10 west and 10 south. The height is carried over from the known point, and with
    // hay at 0 the result is the zero point, whatever the distance and azimuth.
    const Punto3D conocido{1000, 1000, 50};
    const struct {
        const char* por;
        int hay;
        double distancia, azimut;
        Punto3D esperado;
    } casos[] = {
        {"due east", 1, 10, 100, {1010, 1000, 50}},
        {"south-west", 1, std::sqrt(200.0), 250, {990, 990, 50}},
        {"distance 0 is the known point itself", 1, 0, 0, {1000, 1000, 50}},
        {"distance 0 whatever the azimuth", 1, 0, 123.4, {1000, 1000, 50}},
        {"no known point", 0, 10, 100, {0, 0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        const Punto3D p = CalcularPuntoPolar(conocido, c.hay, c.distancia, c.azimut);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-9);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-9);
        EXPECT_NEAR(p.z, c.esperado.z, 1e-9);
    }
}

// The mark "1" selects a point for the rotation and translation below; "0" and an empty mark leave
// it out. The names and marks are copied without a length check, so they must fit their fields.
Pun_t Punto(const char* nombre, double x, double y, double z, const char* marca)
{
    Pun_t p{};
    std::strcpy(p.nombre, nombre);
    p.x = x;
    p.y = y;
    p.z = z;
    std::strcpy(p.marca, marca);
    return p;
}

TEST(GiroTraslacion, GiroEnSentidoHorario)
{
    Vector<Pun_t> puntos;
    puntos.Anadir(Punto("1", 0, 10, 5, "1"));
    puntos.Anadir(Punto("2", 0, 0, 7, "1"));     // on the origin
    puntos.Anadir(Punto("3", 0, 10, 5, "0"));    // not marked
    puntos.Anadir(Punto("4", 13, 24, 1, "1"));
    ASSERT_EQ(HayPuntosMarcados(puntos), 1);
    // A positive angle turns clockwise, as azimuths do: 100 gon takes (0, 10) in the north to (10,
    // 0) in the east.
    GirarPuntosMarcados(puntos, {0, 0, 0}, 100.0);
    EXPECT_NEAR(puntos[0].x, 10.0, 1e-9);
    EXPECT_NEAR(puntos[0].y, 0.0, 1e-9);
    EXPECT_EQ(puntos[0].z, 5.0);
    EXPECT_EQ(puntos[1].x, 0.0);
    EXPECT_EQ(puntos[1].y, 0.0);
    EXPECT_EQ(puntos[2].x, 0.0) << "unmarked points stay";
    EXPECT_EQ(puntos[2].y, 10.0);
    // (13, 24) a quarter turn clockwise about the origin: (24, -13).
    EXPECT_NEAR(puntos[3].x, 24.0, 1e-9);
    EXPECT_NEAR(puntos[3].y, -13.0, 1e-9);

    Vector<Pun_t> ninguno;
    ninguno.Anadir(Punto("1", 0, 10, 5, "0"));
    EXPECT_EQ(HayPuntosMarcados(ninguno), 0);
}

// Mode 0 reads the second point as the destination, so 110 - 100, 95 - 100 and 12 - 10 give (10,
// -5, 2). Mode 1 reads it as the displacement itself, so both must move the points alike.
TEST(GiroTraslacion, TraslacionAbsolutaYRelativa)
{
    const Punto3D absoluto = CalcularDesplazamiento(0, {100, 100, 10}, {110, 95, 12});
    const Punto3D relativo = CalcularDesplazamiento(1, {100, 100, 10}, {10, -5, 2});
    for (const Punto3D& d : {absoluto, relativo}) {
        // The translation changes the points in place, so each displacement needs a fresh list.
        Vector<Pun_t> puntos;
        puntos.Anadir(Punto("1", 1, 2, 3, "1"));
        puntos.Anadir(Punto("2", 1, 2, 3, ""));
        TrasladarPuntosMarcados(puntos, d);
        EXPECT_DOUBLE_EQ(puntos[0].x, 11.0);
        EXPECT_DOUBLE_EQ(puntos[0].y, -3.0);
        EXPECT_DOUBLE_EQ(puntos[0].z, 5.0);
        EXPECT_DOUBLE_EQ(puntos[1].x, 1.0);
    }
}

// The point's line in the points file, once its mark is emptied.
std::string Linea(Pun_t p)
{
    // The point is passed by value, so the caller's copy keeps its mark.
    p.marca[0] = '\0';
    char texto[LONGITUD_FORMATO_PUNTO];
    return FormatearPunto(texto, p) ? texto : "not written";
}

// A coordinate that comes out a rounding error (or half a millimetre at
// most) below zero is written 0.000, never -0.000; from -0.0005 it is a
// millimetre below zero.
TEST(GiroTraslacion, CoordenadasJustoBajoCeroSeGuardanComoCero)
{
    const struct {
        double valor;
        const char* escrito;
    } valores[] = {{-0.0, "0.000"},    {-1e-16, "0.000"},    {-0.00049, "0.000"},    {-0.0005, "-0.001"},
                   {-0.0006, "-0.001"}, {0.0004, "0.000"}, {-12.5, "-12.500"}};
    for (const auto& v : valores) {
        SCOPED_TRACE(v.valor);
        char texto[32];
        // The text is compared because -0.0 == 0.0 holds for doubles, while printf keeps the sign
        // and would write -0.000.
        std::snprintf(texto, sizeof texto, "%0.3lf", CoordenadaSinMenosCero(v.valor));
        EXPECT_STREQ(texto, v.escrito);
    }

    const struct {
        Pun_t punto;
        double angulo;
        const char* escrito;
    } giros[] = {
        {Punto("1", 0, 10, 5, "1"), 300.0, "1 -10.000 0.000 5.000  \n"},      // y -1.8e-16
        {Punto("2", 0.0003, 10, 5, "1"), 200.0, "2 0.000 -10.000 5.000  \n"},  // x -0.0003
    };
    for (const auto& g : giros) {
        Vector<Pun_t> girados;
        girados.Anadir(g.punto);
        GirarPuntosMarcados(girados, {0, 0, 0}, g.angulo);
        EXPECT_EQ(Linea(girados[0]), g.escrito);
    }

    Vector<Pun_t> trasladados;
    trasladados.Anadir(Punto("3", 0.3, 0.3, 0.3, "1"));  // 0.3 - 0.30000000000000004
    // The displacement is -0.2 - 0.1 = -0.30000000000000004, which leaves each coordinate about
    // -5.5e-17.
    TrasladarPuntosMarcados(trasladados, CalcularDesplazamiento(0, {0.1, 0.1, 0.1}, {-0.2, -0.2, -0.2}));
    EXPECT_EQ(Linea(trasladados[0]), "3 0.000 0.000 0.000  \n");

    // The fourth row lies 0.3 + 0.3 + 0.3 = 0.8999999999999999 north of y -0.9.
    const Malla_t malla{{0, -0.9, 0}, {0.6, -0.9, 0}, 4, 0.3, 0.3, 0};
    Vector<Pun_t> contorno, generados;
    // Four rows of three points, at x 0, 0.3 and 0.6, make 12. The empty contour clips none, so
    // indexes 9 and 11 are the ends of the fourth row.
    ASSERT_EQ(GenerarMallaPuntos(malla, contorno, Punto("1", 0, 0, 0, ""), generados), 12);
    EXPECT_EQ(Linea(generados[9]), "10 0.000 0.000 0.000  \n");
    EXPECT_EQ(Linea(generados[11]), "12 0.600 0.000 0.000  \n");
}

} // namespace
