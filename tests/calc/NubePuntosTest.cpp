// Point sets and the plan quadtree.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/ArbolCuadrantes.h"
#include "calc/NubePuntos.h"

namespace {

// Checks a growable point set and a plan quadtree, both of which answer searches with an index, or
// -1 when nothing qualifies. In the set the index is a position, and a search may sort the points
// first, so positions noted earlier can stop being valid unless FijarMantenerOrden was set. In the
// tree it is the number given to Insertar. A tolerance of 0 also differs: the set then accepts
// only an exact match, the tree the nearest point at any distance. Emptying the set keeps its
// array for reuse, while Liberar gives it up.
TEST(NubePuntos, CreceDoblandoYConservaLosPuntos)
{
    NubePuntos nube;
    for (int i = 0; i < 1001; i++)
        nube.Anadir(Punto3D{double(i), 0, 0});
    EXPECT_EQ(nube.NumPuntos(), 1001);
    for (int i : {0, 500, 999, 1000})
        EXPECT_EQ(nube.Punto(i)->x, double(i));
    EXPECT_EQ(nube.Punto(1001)->x, 0.0);  // the shared static point
    const Punto3D* antes = nube.Puntos();
    nube.Vaciar();
    nube.Anadir(Punto3D{1, 1, 1});
    EXPECT_EQ(nube.Puntos(), antes);  // the array is reused
    NubePuntos copia = nube;
    EXPECT_EQ(copia.NumPuntos(), 1);
    nube.Liberar();
    EXPECT_EQ(nube.Puntos(), nullptr);
    nube.AnadirNube(copia);
    EXPECT_EQ(nube.NumPuntos(), 1);
    nube.Truncar(5);
    EXPECT_EQ(nube.NumPuntos(), 1);
}

TEST(NubePuntos, Busquedas)
{
    NubePuntos nube;
    for (const Punto3D& p : {Punto3D{5, 5, 0}, Punto3D{1, 2, 0}, Punto3D{3, 1, 0}, Punto3D{3, 4, 0},
                             Punto3D{8, 0, 0}})
        nube.Anadir(p);
    EXPECT_EQ(nube.AdmiteBusquedaOrdenada(), 1);
    // The height 9 matches a point stored with height 0, because only x and y are compared.
    const int i = nube.Buscar(Punto3D{3, 4, 9});
    ASSERT_NE(i, -1);
    EXPECT_EQ(nube.Punto(i)->y, 4.0);  // the set was sorted to search it
    EXPECT_EQ(nube.Punto(0)->x, 1.0);
    EXPECT_EQ(nube.BuscarCercano(Punto3D{3.01, 4, 0}, 0.0), -1);  // tolerance 0: exact only
    EXPECT_EQ(nube.BuscarCercano(Punto3D{3, 4, 0}, 0.0), i);
    // The point (3, 1) is sqrt(0.2² + 0.1²), about 0.22, away and so within 0.5.
    const int cerca = nube.BuscarCercano(Punto3D{3.2, 1.1, 0}, 0.5);
    ASSERT_NE(cerca, -1);
    EXPECT_EQ(nube.Punto(cerca)->y, 1.0);
    EXPECT_EQ(nube.BuscarCercano(Punto3D{20, 20, 0}, 0.5), -1);
    // At x = 5 this segment has y = 5, so it passes through (5, 5).
    const int enSegmento = nube.BuscarEnSegmento(Punto3D{0, 6, 0}, Punto3D{10, 4, 0}, 0.01);
    ASSERT_NE(enSegmento, -1);
    EXPECT_EQ(nube.Punto(enSegmento)->x, 5.0);
    EXPECT_EQ(nube.BuscarEnSegmento(Punto3D{5, 5, 0}, Punto3D{10, 0, 0}, 0.01), -1);  // ends only

    NubePuntos fija;
    fija.FijarMantenerOrden(1);
    fija.Anadir(Punto3D{9, 9, 0});
    fija.Anadir(Punto3D{1, 1, 0});
    EXPECT_EQ(fija.AdmiteBusquedaOrdenada(), 0);
    EXPECT_EQ(fija.Buscar(Punto3D{1, 1, 0}), 1);
    EXPECT_EQ(fija.BuscarCercano(Punto3D{1, 1, 0}, 0.0), 1);
    EXPECT_EQ(fija.Punto(0)->x, 9.0);  // never reordered
    // (1, 1) is in the middle of this segment, yet the answer is -1: the segment search needs the
    // sorted order that this set refuses.
    EXPECT_EQ(fija.BuscarEnSegmento(Punto3D{0, 0, 0}, Punto3D{2, 2, 0}, 0.1), -1);
    NubePuntos vacia;
    vacia.Anadir(Punto3D{});
    vacia.Vaciar();
    EXPECT_EQ(vacia.BuscarEnSegmento(Punto3D{0, 0, 0}, Punto3D{2, 2, 0}, 0.1), -1);
}

TEST(NubePuntos, EliminarRepetidos)
{
    NubePuntos nube;
    // Once sorted, 0.3 is within 0.5 of 0.0 and is dropped, while 1.0 is farther than that from
    // both. The survivors stay in sorted order.
    for (double x : {1.0, 0.3, 0.0})
        nube.Anadir(Punto3D{x, 0, 0});
    nube.EliminarRepetidos(0.5);
    ASSERT_EQ(nube.NumPuntos(), 2);
    EXPECT_EQ(nube.Punto(0)->x, 0.0);
    EXPECT_EQ(nube.Punto(1)->x, 1.0);
}

TEST(ArbolCuadrantes, DivideYEncuentraCadaPunto)
{
    // A leaf holds up to 128 points, so the 129th insertion below forces the first division.
    ArbolCuadrantes arbol(Punto3D{0, 0, 0}, Punto3D{100, 100, 0}, 128);
    std::mt19937 azar(13);
    std::uniform_real_distribution<double> u(0.0, 100.0);
    std::vector<Punto3D> puntos;
    for (int i = 0; i < 129; i++) {
        puntos.push_back(Punto3D{u(azar), u(azar), 0});
        arbol.Insertar(puntos.back(), i);
    }
    EXPECT_EQ(arbol.Cuadrante(Punto3D{10, 10, 0}), 0);  // divided: an inner node
    for (int i = 0; i < 129; i++)
        EXPECT_EQ(arbol.BuscarExacto(puntos[i]), i);
    // Nearest against brute force, any distance.
    for (int k = 0; k < 200; k++) {
        // Coordinates run from -10 to 110, so some of the queries lie outside the tree's box.
        const Punto3D p{u(azar) * 1.2 - 10, u(azar) * 1.2 - 10, 0};
        int mejor = 0;
        for (int i = 1; i < 129; i++)
            if (std::hypot(puntos[i].x - p.x, puntos[i].y - p.y)
                < std::hypot(puntos[mejor].x - p.x, puntos[mejor].y - p.y))
                mejor = i;
        EXPECT_EQ(arbol.BuscarCercano(p, 0.0), mejor);
    }
    EXPECT_EQ(arbol.Eliminar(puntos[7]), 1);
    EXPECT_EQ(arbol.BuscarExacto(puntos[7]), -1);
    EXPECT_EQ(arbol.Eliminar(puntos[7]), 0);
}

TEST(ArbolCuadrantes, VecinoDentroDeLaToleranciaEnOtraHoja)
{
    // Fill the south-west leaf so that it divides, with one far point, and
    // put a point just across the centre line from the one asked about.
    ArbolCuadrantes arbol(Punto3D{0, 0, 0}, Punto3D{100, 100, 0}, 2);
    arbol.Insertar(Punto3D{10, 10, 0}, 0);
    arbol.Insertar(Punto3D{50.2, 10, 0}, 1);
    arbol.Insertar(Punto3D{90, 90, 0}, 2);
    // The query is west of the centre line x = 50 and the answer 0.3 away on its east side, so the
    // search must also enter the neighbouring quadrant. A tolerance of 0.5 reaches it and 0.2 does
    // not.
    EXPECT_EQ(arbol.BuscarCercano(Punto3D{49.9, 10, 0}, 0.5), 1);
    EXPECT_EQ(arbol.BuscarCercano(Punto3D{49.9, 10, 0}, 0.2), -1);
}

TEST(ArbolCuadrantes, TerminaConPuntosRepetidosYFueraDeLaCaja)
{
    // No division can separate identical points, and halving a side of 10 down to gaps of 1e-13
    // takes about 47 levels, so insertion must stop dividing at some point and let a leaf exceed
    // 128.
    ArbolCuadrantes arbol(Punto3D{0, 0, 0}, Punto3D{10, 10, 0}, 128);
    for (int i = 0; i < 500; i++)
        arbol.Insertar(Punto3D{5, 5, 0}, i);  // identical points
    for (int i = 0; i < 500; i++)
        arbol.Insertar(Punto3D{1000.0 + i * 1e-3, 1000, 0}, 500 + i);  // all beyond one corner
    for (int i = 0; i < 300; i++)
        arbol.Insertar(Punto3D{2, 2 + i * 1e-13, 0}, 1000 + i);  // nearly identical
    // Among identical points the first one inserted is returned.
    EXPECT_EQ(arbol.BuscarExacto(Punto3D{5, 5, 0}), 0);
    EXPECT_EQ(arbol.BuscarExacto(Punto3D{1000.0 + 250 * 1e-3, 1000, 0}), 750);
    EXPECT_EQ(arbol.BuscarCercano(Punto3D{999, 1000, 0}, 0.0), 500);
    // Steps of 1e-13 are still distinct doubles near 2, so the last point is found under its own
    // number, 1000 + 299.
    EXPECT_EQ(arbol.BuscarExacto(Punto3D{2, 2 + 299 * 1e-13, 0}), 1299);
}

} // namespace
