// Point in polygon over the points file's records.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "calc/PoligonoPuntos.h"

namespace {

// Checks the bounding box of a list of points and the point-in-polygon test built on such lists.
// Poligono turns plain coordinates into the records both functions take, filling in just x, y and
// z and leaving the rest zeroed. The cases fix two rules: a point on the boundary counts as
// inside, and an empty list has no inside and leaves the box untouched.
Vector<Pun_t> Poligono(std::initializer_list<Punto3D> vertices)
{
    Vector<Pun_t> v;
    for (const Punto3D& p : vertices) {
        Pun_t registro{};
        registro.x = p.x;
        registro.y = p.y;
        registro.z = p.z;
        v.Anadir(registro);
    }
    return v;
}

TEST(PoligonoPuntos, Envolvente)
{
    // No single vertex holds all the extremes: the lowest x (-2) and highest y (4) come from the
    // second, the lowest z (-3) from the third, so each axis must be compared by itself.
    auto v = Poligono({{3, -1, 7}, {-2, 4, 1}, {5, 0, -3}});
    Punto3D mn{99, 99, 99}, mx;
    CalcularEnvolventePuntos(v, &mn, &mx);
    EXPECT_EQ(mn.x, -2.0);
    EXPECT_EQ(mn.z, -3.0);
    EXPECT_EQ(mx.y, 4.0);
    Vector<Pun_t> vacio;
    // With no points there is no extreme to report, so the caller's value must survive the call.
    Punto3D sinCambio{1, 2, 3};
    CalcularEnvolventePuntos(vacio, &sinCambio, &mx);
    EXPECT_EQ(sinCambio.x, 1.0);
}

TEST(PoligonoPuntos, DentroFueraYEnElBorde)
{
    auto cuadrado = Poligono({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    // A large square, where a leaning test line drifts by centimetres.
    auto grande = Poligono({{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}, {0, 2000, 0}});
    // A concave outline with a vertex on the line through the points tested.
    auto concavo = Poligono({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 5, 0}, {0, 10, 0}});
    // Each row pairs a polygon with a point and the exact int expected. The point (2, 8) lies on
    // the concave outline's edge from (5, 5) to (0, 10), since 2 + 8 = 10, so that row also
    // depends on the boundary counting as inside.
    struct Caso {
        const char* porque;
        Vector<Pun_t>* poligono;
        Punto3D p;
        int dentro;
    } casos[] = {
        {"centre", &cuadrado, {5, 5, 0}, 1},
        {"south edge", &cuadrado, {5, 0, 0}, 1},
        {"north edge", &cuadrado, {5, 10, 0}, 1},
        {"west edge", &cuadrado, {0, 5, 0}, 1},
        {"east edge", &cuadrado, {10, 5, 0}, 1},
        {"a vertex", &cuadrado, {0, 10, 0}, 1},
        {"outside the box", &cuadrado, {15, 5, 0}, 0},
        {"just inside the west edge of a large square", &grande, {0.002, 1500, 0}, 1},
        {"just inside the east edge of a large square", &grande, {1999.998, 1500, 0}, 1},
        {"just outside the west edge of a large square", &grande, {-0.002, 1500, 0}, 0},
        {"west edge of a large square", &grande, {0, 1500, 0}, 1},
        {"east edge of a large square", &grande, {2000, 1500, 0}, 1},
        {"in the notch of a concave outline", &concavo, {5, 8, 0}, 0},
        {"below the notch's vertex", &concavo, {5, 2, 0}, 1},
        {"in one horn", &concavo, {2, 8, 0}, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PuntoEnPoligono(*c.poligono, &c.p), c.dentro) << c.porque;
    Vector<Pun_t> vacio;
    const Punto3D p{0, 0, 0};
    EXPECT_EQ(PuntoEnPoligono(vacio, &p), 0);
}

} // namespace
