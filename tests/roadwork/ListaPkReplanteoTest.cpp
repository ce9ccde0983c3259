// The chainages a road stake-out steps through.
#include <gtest/gtest.h>

#include <vector>

#include "roadwork/ListaPkReplanteo.h"

namespace {

// Copies the program's own vector into a std::vector, so that EXPECT_EQ can compare a whole list
// in order and print both sides when they differ.
std::vector<double> Lista(const VectorOrdenable<double>& v)
{
    std::vector<double> r;
    for (int i = 0; i < v.NumElementos(); ++i)
        r.push_back(v.ElementoConst(i));
    return r;
}

// Rows at 0, 120, 170, 260 and 310 (the demo alignment's), vertices at 0, 180, 380, 460.
struct Datos {
    Datos()
    {
        const double pks[] = {0, 120, 170, 260, 310};
        for (int i = 0; i < 5; ++i)
            eje[i].pk = pks[i];
    }
    Eje_t eje[5];
    // The vertex at 0 shares its chainage with the first row, so a list that takes both kinds must
    // hold 0 once.
    Ras_t vertices[4] = {{0, 712.5, 0, 0, 0}, {180, 716.1, 0, 0, 0}, {380, 713.3, 0, 0, 0}, {460, 712.5, 0, 0, 0}};
};

TEST(ListaPkReplanteo, StepsOfEachKind)
{
    Datos d;
    VectorOrdenable<double> lista;
    // With start 95 and interval 50 on rows from 0 to 310, the steps are 95, then 45 below it and
    // 145 to 295 above it; -5 and 345 fall outside the alignment.
    struct {
        const char* por;
        double inicio, intervalo;
        int singulares, vertices;
        std::vector<double> esperada;
    } casos[] = {
        {"nothing chosen: an empty list", 50, 0, 0, 0, {}},
        {"interval 0: rows first, then the vertices, each once", 50, 0, 1, 1, {0, 120, 170, 260, 310, 180, 380, 460}},
        {"only vertices", 50, 0, 0, 1, {0, 180, 380, 460}},
        {"interval from the start both ways, inside the alignment", 95, 50, 0, 0, {45, 95, 145, 195, 245, 295}},
        {"interval and rows, sorted", 95, 50, 1, 0, {0, 45, 95, 120, 145, 170, 195, 245, 260, 295, 310}},
        {"a multiple on an alignment end is left out, a row there is kept", 10, 100, 1, 0,
         {0, 10, 110, 120, 170, 210, 260, 310}},
    };
    // One list serves all the cases, so each call must drop what the one before left: the eight
    // chainages of the second case would otherwise show in the third.
    for (const auto& c : casos) {
        GenerarListaPk(lista, d.eje, 5, d.vertices, 4, c.inicio, c.intervalo, c.singulares, c.vertices);
        EXPECT_EQ(Lista(lista), c.esperada) << c.por;
    }
    // The list still holds the last case's eight chainages here, so a count of 0 also shows that
    // it was emptied.
    GenerarListaPk(lista, nullptr, 0, d.vertices, 4, 50, 10, 1, 1);
    EXPECT_EQ(lista.NumElementos(), 0) << "no alignment rows: no list";
}

// How long it takes is measured in bench/CasosLimiteBench.cpp.
TEST(ListaPkReplanteo, AMillimetreIntervalOverALongAlignmentIsCapped)
{
    Eje_t eje[2];
    eje[0].pk = 0;
    eje[1].pk = 1000000;
    VectorOrdenable<double> lista;
    // Starting in the middle leaves 500 km to step through on each side, far more steps than the
    // list may hold.
    GenerarListaPk(lista, eje, 2, nullptr, 0, 500000, INTERVALO_PK_MINIMO, 1, 0);
    EXPECT_EQ(lista.NumElementos(), MAXIMO_PK_LISTA);
    // Sorted and without repeats.
    for (int i = 1; i < lista.NumElementos(); ++i)
        ASSERT_LT(lista[i - 1], lista[i]);
}

} // namespace
