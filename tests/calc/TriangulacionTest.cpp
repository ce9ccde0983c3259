// Triangulation held as edges: sides and neighbours, removal, iteration,
// marks, compaction and the file section.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "calc/Triangulacion.h"
#include "platform/testing/TestEnvironment.h"

namespace {

// Builds small triangulations by hand and checks how TAristas stores, walks, removes, compacts and
// saves them. Edges are numbered in the order they are added, so each test can state the indices
// it expects. The edges and the point links are separate objects, and adding a triangle means
// updating both, which Red does. A triangle is named by an edge and one of its two sides, so three
// references can mean the same triangle. The iterators borrow visit marks from the TAristas they
// walk. The list declared here is filled by the deletion notice and must be cleared before use.
std::vector<int> avisadas;
void Anotar(int arista) { avisadas.push_back(arista); }

struct Red {
    TAristas aristas;
    EnlacePuntosAristas enlaces;
    // Every point starts with -1 as its edge, which Triangulo reads as no edge yet.
    explicit Red(int puntos)
    {
        for (int i = 0; i < puntos; i++)
            enlaces.Anadir(auxPun_t{0, -1, 0});
    }
    void Triangulo(int a, int b, int c)
    {
        // Only edges from this index on are new. A side shared with an earlier triangle is reused
        // and must not be counted again: after (0,1,2) and (2,1,3), point 1 has three edges, not
        // four.
        const int antes = aristas.NumElementos();
        aristas.AnadirTriangulo(a, b, c, enlaces, 0);
        // Keep the links as the surface's notifications would.
        for (int e = antes; e < aristas.NumElementos(); e++)
            for (int p : aristas[e].extremos) {
                enlaces[p].numAristas++;
                // The first edge to reach a point stays as its link, so later triangles do not
                // move the place where a walk around the point starts.
                if (enlaces[p].arista == -1)
                    enlaces[p].arista = e;
            }
    }
    std::set<int> AristasDe(int p)
    {
        Vector<int> salida;
        aristas.AristasDePunto(salida, p, enlaces.Enlace(p));
        std::set<int> s;
        for (int i = 0; i < salida.NumElementos(); i++)
            s.insert(salida[i]);
        // The set drops repeats, so a smaller set than the vector means the walk passed some edge
        // twice.
        EXPECT_EQ(s.size(), size_t(salida.NumElementos())) << "an edge answered twice";
        return s;
    }
};

TEST(Triangulacion, LadosYVecinas)
{
    Red red(4);
    red.Triangulo(0, 1, 2);
    red.Triangulo(2, 1, 3);
    ASSERT_EQ(red.aristas.NumElementos(), 5);
    // Edges 0: 0-1, 1: 1-2, 2: 2-0, then 3: 1-3 and 4: 3-2.
    const TArista& e12 = red.aristas[1];
    EXPECT_EQ(e12.extremos[0], 1);
    EXPECT_EQ(e12.extremos[1], 2);
    EXPECT_EQ(e12.vecinas[0], 2);  // side 0 from (0,1,2): first b-c... c-a = 2-0
    EXPECT_EQ(e12.vecinas[1], 0);  // then a-b = 0-1
    EXPECT_EQ(e12.vecinas[2], 3);  // side 1 from (2,1,3): first 1-3
    EXPECT_EQ(e12.vecinas[3], 4);  // then 3-2
    EXPECT_EQ(e12.NumTriangulos(), 2);
    EXPECT_EQ(red.aristas[0].vecinas[0], 1);
    EXPECT_EQ(red.aristas[0].vecinas[1], 2);

    // A third triangle on the edge 1-2 leaves it as it was.
    const TArista antes = red.aristas[1];
    red.Triangulo(1, 2, 0);
    EXPECT_EQ(std::memcmp(red.aristas[1].vecinas, antes.vecinas, sizeof antes.vecinas), 0);

    // The reference starts on side 0 of edge 1-2, whose third vertex is 0. CambiarLado moves it
    // across the edge to (2,1,3), whose third vertex is 3.
    RefTriangulo t(RefArista(&red.aristas, 1));
    int v[3];
    ASSERT_EQ(t.IndicesVertices(&v[0], &v[1], &v[2]), 1);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(t.CambiarLado(), 1);
    t.IndicesVertices(&v[0], &v[1], &v[2]);
    EXPECT_EQ(v[2], 3);
    RefTriangulo e0, e1, e2;
    // The same triangle is named through its other edges, so the references differ while
    // MismoTriangulo still answers 1. Edge 0, side 0 is (0,1,2), the triangle across 1-2.
    ASSERT_EQ(t.Equivalentes(&e0, &e1, &e2), 1);
    EXPECT_EQ(MismoTriangulo(t, e1), 1);
    EXPECT_EQ(MismoTriangulo(t, e2), 1);
    EXPECT_EQ(MismoTriangulo(t, RefTriangulo(&red.aristas, 0, 0)), 0);
    // Edges 1-3 and 3-2 have no triangle on their other side, which puts this one on the border.
    EXPECT_EQ(t.EsDeBorde(), 1);
}

TEST(Triangulacion, QuitarElUnicoTriangulo)
{
    Red red(3);
    red.Triangulo(0, 1, 2);
    avisadas.clear();
    red.aristas.FijarAvisoBorrada(Anotar);
    // None of the three edges has a second triangle, so all of them go with it and each is
    // notified once. The repeated call finds the triangle gone and answers 0.
    EXPECT_EQ(red.aristas.EliminarTriangulo(RefTriangulo(&red.aristas, 0, 0)), 1);
    EXPECT_EQ(avisadas.size(), 3u);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(red.aristas[i].EstaBorrada(), 1);
    EXPECT_EQ(red.aristas.EliminarTriangulo(RefTriangulo(&red.aristas, 0, 0)), 0);
}

TEST(Triangulacion, Iteradores)
{
    Red red(4);
    red.Triangulo(0, 1, 2);
    red.Triangulo(2, 1, 3);
    TIteradorTriangulos it(&red.aristas);
    // Five edges with two sides each give 10, an upper limit: the walk itself yields only two
    // triangles.
    EXPECT_EQ(it.MaxTriangulos(), 10);
    // Each initialiser finishes before the next begins, so a, b and c are consecutive answers, and
    // the third is null because both triangles are visited.
    RefTriangulo a = it.Siguiente(), b = it.Siguiente(), c = it.Siguiente();
    EXPECT_TRUE(a.EsValido());
    EXPECT_TRUE(b.EsValido());
    EXPECT_FALSE(MismoTriangulo(a, b));
    EXPECT_TRUE(c.EsNulo());
    EXPECT_EQ(it.EstaVisitado(a), 1);
    it.Reiniciar();
    EXPECT_TRUE(it.Siguiente().EsValido());

    TIteradorAristas ia(&red.aristas);
    EXPECT_EQ(ia.Siguiente().Indice(), 0);
    // Stepping back from edge 0 answers null but leaves the position on 0, so the next step
    // forward gives 1 and not 0 again.
    EXPECT_TRUE(ia.Anterior().EsNula());
    EXPECT_EQ(ia.Siguiente().Indice(), 1);
    EXPECT_EQ(ia.Siguiente().Indice(), 2);
    EXPECT_EQ(ia.Anterior().Indice(), 1);
}

TEST(Triangulacion, MarcasDeVisita)
{
    TAristas aristas;
    // The marks are the eight bits of one byte, handed out from the lowest up, and a ninth request
    // gets 0.
    for (int bit = 1; bit <= 128; bit <<= 1)
        EXPECT_EQ(aristas.ReservarMarca(), bit);
    EXPECT_EQ(aristas.ReservarMarca(), 0);
    aristas.LiberarMarca(4, 1);
    aristas.LiberarMarca(8, 1);
    // Both 4 and 8 are free here, and the lower bit is given first although 8 was released last.
    EXPECT_EQ(aristas.ReservarMarca(), 4);

    // With fewer than two marks free an iterator ends at once rather than
    // answering one triangle forever.
    Red red(3);
    red.Triangulo(0, 1, 2);
    // Seven of the eight marks are taken, which leaves one.
    for (int i = 0; i < 7; i++)
        red.aristas.ReservarMarca();
    TIteradorTriangulos it(&red.aristas);
    EXPECT_TRUE(it.Siguiente().EsNulo());
}

TEST(Triangulacion, AristasDePuntoRodeaElPuntoEnAmbosSentidos)
{
    // A fan of four triangles around point 0, open between points 1 and 4.
    Red red(5);
    red.Triangulo(0, 1, 2);
    red.Triangulo(0, 2, 3);
    red.Triangulo(0, 3, 4);
    // The edges at point 0 lead to 1, 2, 3 and 4. Its link still names 0-1, at one end of the fan,
    // so going round one way reaches them all.
    EXPECT_EQ(red.AristasDe(0).size(), 4u);
    // The known edge in the middle of the fan: the walk must go both ways.
    red.enlaces[0].arista = red.aristas.BuscarArista(0, 3, red.enlaces);
    EXPECT_EQ(red.AristasDe(0).size(), 4u);
    // A link that counts too many edges ends with the edges there are.
    red.enlaces[0].numAristas = 1000;
    EXPECT_EQ(red.AristasDe(0).size(), 4u);
    // A link that counts edges but names none finds them.
    red.enlaces[0].numAristas = 4;
    red.enlaces[0].arista = -1;
    EXPECT_EQ(red.AristasDe(0).size(), 4u);
}

TEST(Triangulacion, CompactarConservaLosTriangulos)
{
    Red red(5);
    red.Triangulo(0, 1, 2);
    red.Triangulo(2, 1, 3);
    red.Triangulo(2, 3, 4);
    int contorno[4];
    // Edge 0-1 has a triangle on one side only, so removing it takes (0,1,2) and leaves (2,1,3)
    // and (2,3,4).
    EXPECT_EQ(red.aristas.EliminarArista(contorno, red.aristas.BuscarArista(0, 1, red.enlaces)), 2);
    auto triangulos = [](TAristas& aristas) {
        // Triangles are compared as sets of point numbers, because compaction may renumber edges
        // and a walk may then start from another edge or vertex.
        std::set<std::set<int>> s;
        TIteradorTriangulos it(&aristas);
        for (RefTriangulo t = it.Siguiente(); t.EsValido(); t = it.Siguiente()) {
            int v[3];
            t.IndicesVertices(&v[0], &v[1], &v[2]);
            s.insert({v[0], v[1], v[2]});
        }
        return s;
    };
    const auto antes = triangulos(red.aristas);
    EXPECT_EQ(antes.size(), 2u);
    EXPECT_EQ(red.aristas.Compactar(), 1);
    for (int i = 0; i < red.aristas.NumElementos(); i++)
        EXPECT_EQ(red.aristas[i].EstaBorrada(), 0);
    EXPECT_EQ(triangulos(red.aristas), antes);
    // The first call had deleted edges to drop and answered 1. With none left, the second answers
    // 0.
    EXPECT_EQ(red.aristas.Compactar(), 0);
}

TEST(Triangulacion, AnilloYMarcadoDeConexas)
{
    // Two separate pieces: a pair of triangles and a lone triangle.
    Red red(7);
    red.Triangulo(0, 1, 2);
    red.Triangulo(2, 1, 3);
    red.Triangulo(4, 5, 6);
    Vector<int> entrada, anillo;
    entrada.Anadir(red.aristas.BuscarArista(1, 2, red.enlaces));
    red.aristas.Vecindad(anillo, entrada);
    EXPECT_EQ(anillo.NumElementos(), 4);  // the four outer edges of the pair
    for (int i = 0; i < red.aristas.NumElementos(); i++)
        EXPECT_EQ(red.aristas[i].marcas, 0) << "the ring leaves no mark behind";

    const int empujadas = red.aristas.MarcarConexas(RefArista(&red.aristas, 0), 0x04);
    EXPECT_GT(empujadas, 0);
    // Edges 0 to 4 belong to the pair and 5 to 7 to the lone triangle, which shares no edge with
    // it and so stays unflagged.
    for (int i = 0; i < red.aristas.NumElementos(); i++)
        EXPECT_EQ(red.aristas[i].TieneBandera04(), i < 5 ? 1 : 0) << i;
    red.aristas.LimpiarBanderas(0x04);
    EXPECT_EQ(red.aristas[0].TieneBandera04(), 0);

    TArista& e = red.aristas[1];
    // The neighbours of edge 1 are 2, 0, 3, 4, in pairs by side. Replacing the companion of 2
    // changes the 0 beside it to 9, and the next call puts the 0 back. A value that is not there,
    // 42, changes nothing and answers 0.
    EXPECT_EQ(e.ReemplazarCompanera(2, 9), 1);
    EXPECT_EQ(e.vecinas[1], 9);
    EXPECT_EQ(e.ReemplazarVecina(9, 0), 1);
    EXPECT_EQ(e.ReemplazarVecina(42, 0), 0);
    EXPECT_EQ(e.IndiceVecina(4), 3);
}

TEST(Triangulacion, SeccionDelFichero)
{
    Red red(4);
    red.Triangulo(0, 1, 2);
    red.Triangulo(2, 1, 3);
    // A mark is set before writing so that the 0 read back below shows it was left out of the
    // file.
    red.aristas[0].PonerMarca(0x40);
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "aristas.bin";
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_EQ(red.aristas.Escribir(f), 1);
    std::fclose(f);
    std::string datos;
    f = std::fopen(ruta.c_str(), "rb");
    char buffer[4096];
    datos.assign(buffer, std::fread(buffer, 1, sizeof buffer, f));
    std::fclose(f);
    // Eight bytes of header and five records of 46 bytes make 238, well within the buffer.
    ASSERT_EQ(datos.size(), 8u + 5 * 46);
    for (int r = 0; r < 5; r++)
        for (int b = 27; b < 46; b++)
            EXPECT_EQ(datos[8 + r * 46 + b], 0) << "reserved byte " << b << " of edge " << r;
    TAristas leidas;
    f = std::fopen(ruta.c_str(), "rb");
    ASSERT_EQ(leidas.Leer(f), 1);
    std::fclose(f);
    ASSERT_EQ(leidas.NumElementos(), 5);
    EXPECT_EQ(leidas[0].marcas, 0);  // marks are never stored
    // The 16 bytes are the four neighbour indices of the edge.
    EXPECT_EQ(std::memcmp(leidas[1].vecinas, red.aristas[1].vecinas, 16), 0);

    TArista e;
    f = std::fopen(ruta.c_str(), "wb");
    EXPECT_EQ(e.Escribir(f, 2), 0);  // only version 1
    std::fclose(f);
}

} // namespace
