// The point list of the area tool with the polygon's area and perimeter, and
// the point grid: its rows, staggering, contour, numbering and limit.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "calc/AreaPuntos.h"
#include "calc/MallaPuntos.h"

namespace {

Pun_t Punto(const char* nombre, double x, double y, double z = 0.0)
{
    Pun_t p{};
    std::strcpy(p.nombre, nombre);
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

// Points 1 (0, 0), 2 (10, 0), 3 (10, 10), 4 (0, 10), then B3, 2 again (its
// last point), 007, which is no "%d" name, and 12-A, a name with a dash.
const std::vector<Pun_t> TABLA = {Punto("1", 0, 0),   Punto("2", 10, 0), Punto("3", 10, 10),
                                  Punto("4", 0, 10),  Punto("B3", 5, 5), Punto("2", 20, 0),
                                  Punto("007", 9, 9), Punto("12-A", 1, 1)};

// The positions the list names, or "refused <item>".
struct Lista {
    std::vector<int> posiciones;
    std::string rechazado;
    bool operator==(const Lista&) const = default;
};

Lista Posiciones(const char* lista)
{
    Vector<int> posiciones;
    Lista r;
    if (!ParsearListaPuntos(lista, TABLA.data(), static_cast<int>(TABLA.size()), posiciones, &r.rechazado)) {
        EXPECT_EQ(posiciones.NumElementos(), 0) << "a refused list names no point";
    }
    for (int i = 0; i < posiciones.NumElementos(); i++)
        r.posiciones.push_back(posiciones[i]);
    return r;
}

void PrintTo(const Lista& l, std::ostream* os)
{
    *os << "{";
    for (int p : l.posiciones)
        *os << p << " ";
    *os << "} " << (l.rechazado.empty() ? "" : "refused " + l.rechazado);
}

TEST(AreaPuntos, ListaDePuntos)
{
    const struct {
        const char* lista;
        Lista esperada;
        const char* por;
    } casos[] = {
        {"1,3-4", {{0, 2, 3}, ""}, "a number and a range"},
        {"1.3.4", {{0, 2, 3}, ""}, "full stops separate too"},
        {"4-1", {{}, ""}, "a range that runs backwards names nothing"},
        {"1-9", {{0, 5, 2, 3}, ""}, "a range names the numbers that exist"},
        {"1,3,99", {{}, "99"}, "a number no point bears refuses the list"},
        {"0,1,3,4", {{}, "0"}, "so does 0"},
        {"x,1,3,4", {{}, "x"}, "and a name no point bears"},
        {"1, ,3,,4 ", {{0, 2, 3}, ""}, "empty items and blanks are skipped"},
        {"B3,1,2", {{4, 0, 5}, ""}, "a point named by its name"},
        {"b3", {{4}, ""}, "names compare without case"},
        {"2", {{5}, ""}, "a repeated name gives its last point"},
        {"7", {{}, "7"}, "007 is no name written %d"},
        {"007", {{6}, ""}, "but it is a name"},
        {"3-1,4-4,1", {{3, 0}, ""}, "one-point range"},
        {"1-3x", {{}, "1-3x"}, "a range whose end is no number is a name, here none"},
        {"3-", {{}, "3-"}, "so is one without its end"},
        {"12-A,1", {{7, 0}, ""}, "and a point named so is found"},
        {"+1,3,4", {{}, "+1"}, "a number takes no sign, as a number field takes none"},
        {"1-+3", {{}, "1-+3"}, "nor does the end of a range"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Posiciones(c.lista), c.esperada) << c.por << ": " << c.lista;
}

// How long it takes is measured in bench/CasosLimiteBench.cpp.
TEST(AreaPuntos, UnRangoEnormeNoRecorreNumeroANumero)
{
    EXPECT_EQ(Posiciones("1-2000000000").posiciones, (std::vector<int>{0, 5, 2, 3}));
}

TEST(AreaPuntos, AreaYPerimetro)
{
    const Punto3D cuadrado[] = {{0, 0, 0}, {10, 0, 5}, {10, 10, 0}, {0, 10, 0}};
    double area = 0, perimetro = 0;
    CalcularAreaPerimetro(cuadrado, 4, &area, &perimetro);
    EXPECT_NEAR(area, 100.0, 1e-9);
    EXPECT_NEAR(perimetro, 40.0, 1e-9) << "in plan";
    // Clockwise or not, a right triangle of legs 3 and 4.
    const Punto3D triangulo[] = {{0, 0, 0}, {0, 4, 0}, {3, 0, 0}};
    CalcularAreaPerimetro(triangulo, 3, &area, &perimetro);
    EXPECT_NEAR(area, 6.0, 1e-9);
    EXPECT_NEAR(perimetro, 12.0, 1e-9);
}

// The grid as "name x y z" lines.
std::vector<std::string> Malla(const Malla_t& m, std::vector<Pun_t> contorno = {}, const char* primero = "1")
{
    Vector<Pun_t> c;
    for (const Pun_t& p : contorno)
        c.Anadir(p);
    Pun_t plantilla = Punto(primero, 0, 0);
    std::strcpy(plantilla.codigo, "MALLA");
    Vector<Pun_t> generados;
    const int n = GenerarMallaPuntos(m, c, plantilla, generados);
    EXPECT_EQ(n, generados.NumElementos());
    std::vector<std::string> r;
    for (int i = 0; i < generados.NumElementos(); i++) {
        char linea[128];
        std::snprintf(linea, sizeof linea, "%s %.1f %.1f %.1f", generados[i].nombre, generados[i].x, generados[i].y,
                      generados[i].z);
        r.push_back(linea);
        EXPECT_STREQ(generados[i].codigo, "MALLA");
    }
    return r;
}

TEST(MallaPuntos, FilasAlNorteDeUnaLineaBaseHaciaElEste)
{
    const Malla_t m{{0, 0, 100}, {10, 0, 110}, 3, 5, 5, 0};
    EXPECT_EQ(Malla(m), (std::vector<std::string>{"1 0.0 0.0 100.0", "2 5.0 0.0 105.0", "3 10.0 0.0 110.0",
                                                  "4 0.0 5.0 100.0", "5 5.0 5.0 105.0", "6 10.0 5.0 110.0",
                                                  "7 0.0 10.0 100.0", "8 5.0 10.0 105.0", "9 10.0 10.0 110.0"}));
}

TEST(MallaPuntos, TresbolilloDesplazaCadaSegundaFila)
{
    const Malla_t m{{0, 0, 100}, {10, 0, 110}, 3, 5, 5, 1};
    EXPECT_EQ(Malla(m), (std::vector<std::string>{"1 0.0 0.0 100.0", "2 5.0 0.0 105.0", "3 10.0 0.0 110.0",
                                                  "4 2.5 5.0 102.5", "5 7.5 5.0 107.5", "6 0.0 10.0 100.0",
                                                  "7 5.0 10.0 105.0", "8 10.0 10.0 110.0"}));
}

TEST(MallaPuntos, LasFilasSiguenALaLineaBase)
{
    // A base line running north: the rows stand side by side to its left
    // (west), not on top of each other.
    const Malla_t norte{{0, 0, 0}, {0, 10, 0}, 2, 10, 4, 0};
    EXPECT_EQ(Malla(norte), (std::vector<std::string>{"1 0.0 0.0 0.0", "2 0.0 10.0 0.0", "3 -4.0 0.0 0.0",
                                                      "4 -4.0 10.0 0.0"}));
    // A slanted base line: the second row is the first moved square to it.
    const Malla_t oblicua{{0, 0, 0}, {6, 8, 0}, 2, 10, 5, 0};
    EXPECT_EQ(Malla(oblicua), (std::vector<std::string>{"1 0.0 0.0 0.0", "2 6.0 8.0 0.0", "3 -4.0 3.0 0.0",
                                                        "4 2.0 11.0 0.0"}));
}

TEST(MallaPuntos, UnaFilaEsLaLineaBase)
{
    const Malla_t m{{0, 0, 0}, {10, 0, 0}, 1, 4, 5, 0};
    EXPECT_EQ(Malla(m, {}, "41"), (std::vector<std::string>{"41 0.0 0.0 0.0", "42 4.0 0.0 0.0", "43 8.0 0.0 0.0"}));
}

TEST(MallaPuntos, ElContornoLimitaLosPuntos)
{
    // A triangle holding the grid's lower right; P1 (0, 0) lies outside, so
    // the first number is missing.
    const std::vector<Pun_t> triangulo = {Punto("a", 1, -1), Punto("b", 11, -1), Punto("c", 11, 9)};
    const Malla_t m{{0, 0, 0}, {10, 0, 0}, 3, 5, 5, 0};
    EXPECT_EQ(Malla(m, triangulo), (std::vector<std::string>{"2 5.0 0.0 0.0", "3 10.0 0.0 0.0", "4 10.0 5.0 0.0"}));
    // Two contour points clip nothing.
    EXPECT_EQ(Malla(m, {Punto("a", 1, -1), Punto("b", 11, -1)}).size(), 9u);
}

TEST(MallaPuntos, NoMasDeDosMilPuntos)
{
    const Malla_t m{{0, 0, 0}, {100, 0, 0}, 1000, 1, 1, 0};
    const std::vector<std::string> puntos = Malla(m);
    ASSERT_EQ(puntos.size(), static_cast<std::size_t>(MAXIMO_PUNTOS_MALLA));
    EXPECT_EQ(puntos.back(), "2000 80.0 19.0 0.0");
}

TEST(MallaPuntos, AuxiliaresDelTramo)
{
    const Punto3D a{0, 0, 100}, b{10, 0, 110};
    const Punto3D c = PuntoADistanciaEnTramo(a, b, 2.5);
    EXPECT_DOUBLE_EQ(c.x, 2.5);
    EXPECT_DOUBLE_EQ(c.z, 102.5);
    EXPECT_EQ(EstaDentroDelTramo(a, b, b), 1);
    EXPECT_EQ(EstaDentroDelTramo(a, b, Punto3D{10.001, 0, 0}), 0);
}

// The next name: a name read whole as a point number, never past the last
// one (the next still fits an int, so nothing overflows).
TEST(MallaPuntos, SiguienteNombreHastaElUltimoNumeroDePunto)
{
    const struct {
        const char* nombre;
        int siguiente;
        const char* queda;
        const char* por;
    } casos[] = {
        {"120", 1, "121", "a number"},
        {"2147483645", 1, "2147483646", "up to the last point number"},
        {"2147483646", 0, "2147483646", "the last one has no next"},
        {"9223372036854775806", 0, "9223372036854775806", "a number past the last one"},
        {"12abc", 0, "12abc", "a name that only starts with digits is no number"},
        {"-3", 0, "-3", "nor is a negative"},
        {"", 0, "", "nor an empty name"},
    };
    for (const auto& c : casos) {
        Pun_t p = Punto(c.nombre, 0, 0);
        EXPECT_EQ(IncrementarNombrePunto(p), c.siguiente) << c.por;
        EXPECT_STREQ(p.nombre, c.queda) << c.por;
    }
}

// Names that would run past the last point number: no grid, not a part of one.
TEST(MallaPuntos, SinNombresNoSeGeneraNada)
{
    // Nine points, P1 named as the template, the others each one more.
    const Malla_t m{{0, 0, 100}, {10, 0, 110}, 3, 5, 5, 0};
    EXPECT_EQ(Malla(m, {}, "2147483638").back(), "2147483646 10.0 10.0 110.0") << "the last name fits";
    Vector<Pun_t> sinContorno, generados;
    generados.Anadir(Punto("ya", 1, 2, 3));
    for (const char* primero : {"2147483639", "2147483646", "12abc"}) {
        EXPECT_EQ(GenerarMallaPuntos(m, sinContorno, Punto(primero, 0, 0), generados), -1) << primero;
        ASSERT_EQ(generados.NumElementos(), 1) << primero << ": only what was there before";
        EXPECT_STREQ(generados[0].nombre, "ya");
    }
}

} // namespace
