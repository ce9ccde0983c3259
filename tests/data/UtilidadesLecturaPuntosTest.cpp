// The point readings' helpers on points, bases and code texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/UtilidadesLecturaPuntos.h"

namespace {

// Points get height 100 and bases 50, so the height of a chosen element tells which kind it came
// from.
Pun_t Punto(const char* nombre, double x, double y, const char* codigo)
{
    Pun_t p{};
    std::strcpy(p.nombre, nombre);
    p.x = x;
    p.y = y;
    p.z = 100.0;
    std::strcpy(p.codigo, codigo);
    return p;
}

Bse_t Base(const char* nombre, double x, double y, const char* texto)
{
    Bse_t b{};
    std::strcpy(b.nombre, nombre);
    b.x = x;
    b.y = y;
    b.z = 50.0;
    b.factorEscala = 1.0;
    std::strcpy(b.texto, texto);
    return b;
}

TEST(UtilidadesLecturaPuntos, TheNearestInPlanIsAPointUnlessABaseIsStrictlyNearer)
{
    const Pun_t puntos[] = {Punto("1", 0, 0, "EJE"), Punto("2", 10, 0, "BORDE")};
    const Bse_t bases[] = {Base("E1", 13, 4, "CLAVO"), Base("E2", 8, 0, "ESTACA")};

    Pun_t elegido{};
    // Only E1 is offered, about 5.7 away, while point 2 is 1 away; counting the height of 500
    // would put the base and the point hundreds of units off.
    ASSERT_EQ(PuntoMasCercano(puntos, 2, bases, 1, Punto3D{9, 0, 500}, &elegido), 1);
    EXPECT_STREQ(elegido.nombre, "2") << "the height plays no part";

    // E2 is 0.5 away against 2.5 for point 2. The base comes back as a point, with its text in
    // codigo and its own height.
    ASSERT_EQ(PuntoMasCercano(puntos, 2, bases, 2, Punto3D{7.5, 0, 0}, &elegido), 1);
    EXPECT_STREQ(elegido.nombre, "E2");
    EXPECT_STREQ(elegido.codigo, "ESTACA");
    EXPECT_DOUBLE_EQ(elegido.z, 50.0);

    // A base as far as the point does not replace it.
    ASSERT_EQ(PuntoMasCercano(puntos, 2, bases, 2, Punto3D{9, 0, 0}, &elegido), 1);
    EXPECT_STREQ(elegido.nombre, "2");

    Pun_t intacto = Punto("X", 1, 2, "");
    // Null arrays are accepted with zero counts; the result is 0 and the output stays untouched.
    EXPECT_EQ(PuntoMasCercano(nullptr, 0, nullptr, 0, Punto3D{0, 0, 0}, &intacto), 0);
    EXPECT_STREQ(intacto.nombre, "X");
}

TEST(UtilidadesLecturaPuntos, LineSuffixesAreCutOnlyAfterABlank)
{
    struct Caso {
        const char* texto;
        int inicio;
        const char* trasInicio;
        int fin;
        const char* trasFin;
    };
    // The first letter after the blank decides, in either case, and everything from the blank on
    // is cut: "BORDE fin" becomes "BORDE". A closing C is not handled by either function.
    const Caso casos[] = {
        {"BORDE I", 1, "BORDE", 0, "BORDE I"},
        {"BORDE i", 1, "BORDE", 0, "BORDE i"},
        {"BORDE F", 0, "BORDE F", 1, "BORDE"},
        {"BORDE fin", 0, "BORDE fin", 1, "BORDE"},
        {"BORDE C", 0, "BORDE C", 0, "BORDE C"},
        {"IFA", 0, "IFA", 0, "IFA"},
        {"", 0, "", 0, ""},
    };
    for (const Caso& c : casos) {
        char texto[64];
        std::strcpy(texto, c.texto);
        EXPECT_EQ(QuitarSufijoInicio(texto), c.inicio) << c.texto;
        EXPECT_STREQ(texto, c.trasInicio);
        // The text is copied afresh because the first call may already have cut it in place.
        std::strcpy(texto, c.texto);
        EXPECT_EQ(QuitarSufijoFin(texto), c.fin) << c.texto;
        EXPECT_STREQ(texto, c.trasFin);
    }
    EXPECT_EQ(CodigosIguales("Borde", "BORDE"), 1);
    EXPECT_EQ(CodigosIguales("BORDE", "BORDES"), 0);
}

} // namespace
