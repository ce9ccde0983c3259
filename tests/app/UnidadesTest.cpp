/*
 * Checks the conversions of angles and slopes between the notations a user may choose and the
 * program's own units, gon and x/y. An integer code picks the notation, and an unknown code leaves
 * the value or text as it was. Angles in degrees are packed as D.MMSS, so 45.3015 means 45
 * degrees, 30 minutes, 15 seconds.
 */
#include "app/Unidades.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Unidades, AngleConversions)
{
    // Packed digits are taken apart before scaling: 45.5 is 45 + 50/60 = 45.8333 degrees, and
    // dividing by 0.9 gives 50.9259 gon. Back again, 50.5 gon is 45.45 degrees, or 45 degrees 27
    // minutes. A tolerance of 0.0 asks for the very same number.
    struct Caso {
        double resultado, esperado, tolerancia;
        const char* por_que;
    } casos[] = {
        {DmsAGon(90.0), 100.0, 1e-12, "right angle"},
        {DmsAGon(45.5), 50.925925925925, 1e-9, "45 degrees 50 minutes"},
        {DmsAGon(45.3015), 50.560185185185, 1e-9, "45 30 15"},
        {DmsAGon(45.3), 50.555555555556, 1e-9, "45 30 whose minutes are 29.999... in binary"},
        {DmsAGon(12.45), 14.166666666667, 1e-9, "12 45, the other binary trap"},
        {GonADms(100.0), 90.0, 1e-12, "right angle back"},
        {GonADms(50.5), 45.27, 1e-12, "45 27"},
        {GonADms(33.3333), 29.5959, 1e-12, "seconds are cut, not rounded"},
        {AnguloAGon(2, M_PI), 200.0, 1e-9, "radians"},
        {AnguloAGon(1, 123.4567), 123.4567, 0.0, "gon stay"},
        {AnguloAGon(7, 5.0), 5.0, 0.0, "unknown unit stays"},
        {GonAAngulo(1, 123.4567), 123.4567, 0.0, "gon stay"},
        {GonAAngulo(2, 200.0), M_PI, 1e-12, "to radians"},
        {GonAAngulo(0, 50.5), 45.27, 1e-12, "to D.MMSS"},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(c.resultado, c.esperado, c.tolerancia) << c.por_que;
}

TEST(Unidades, DmsRoundTripsThroughGon)
{
    // Several values end in 59 seconds, where losing one second to binary rounding would shift the
    // result by 0.0001, far beyond the tolerance.
    for (double dms : {0.0001, 12.45, 45.3, 89.5959, 123.0405, 359.5959})
        EXPECT_NEAR(GonADms(DmsAGon(dms)), dms, 1e-9) << dms;
}

TEST(Unidades, SlopeConversions)
{
    // Percent is 100 / slope and y/x is 1 / slope, in both directions. A slope smaller than 0.001
    // in size becomes +0.001 first, so zero gives 1 / 0.001 = 1000 instead of a division by zero.
    struct Caso {
        double resultado, esperado;
        const char* por_que;
    } casos[] = {
        {TaludAUnidad(2, 0.5), 200.0, "percent"},
        {TaludAUnidad(1, 0.0), 1000.0, "floor 0.001 on zero"},
        {TaludAUnidad(1, -0.0005), 1000.0, "floor is positive whatever the sign"},
        {TaludAUnidad(0, -0.0001), 0.001, "x/y keeps the floor"},
        {TaludAUnidad(1, -2.0), -0.5, "negative slopes invert"},
        {TaludDesdeUnidad(2, 50.0), 2.0, "from percent"},
        {TaludDesdeUnidad(2, 200.0), 0.5, "from percent"},
        {TaludDesdeUnidad(1, 4.0), 0.25, "from y/x"},
        {TaludDesdeUnidad(0, 1.5), 1.5, "x/y stays"},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(c.resultado, c.esperado) << c.por_que;
}

TEST(Unidades, SlopeSuffixes)
{
    // The buffer is carried from call to call, so the last check finds the percent sign written by
    // the one before.
    char texto[16] = "previo";
    EXPECT_STREQ(SufijoUnidadTalud(0, texto), " x/y");
    EXPECT_STREQ(SufijoUnidadTalud(1, texto), " y/x");
    EXPECT_STREQ(SufijoUnidadTalud(2, texto), " %");
    EXPECT_STREQ(SufijoUnidadTalud(3, texto), " %") << "unknown notation leaves the text";
}

} // namespace
