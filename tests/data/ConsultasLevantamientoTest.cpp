// Field-book queries: face pairs, set-ups and readings between stations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/ConsultasLevantamiento.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

// Builds one record by hand. InicializarLevantamiento runs first so that the fields not given here
// hold defined values. For a set-up, `h` is the instrument height, since a set-up record keeps it
// in `horizontal`: Registro(LEV_ESTACION, "A", 1.5, 0) stands 1.5 high. The station a reading
// belongs to is not filled in.
Lev_t Registro(int tipo, const char* nombre, double h, double v, double d = 0, double ap = 0)
{
    Lev_t r;
    InicializarLevantamiento(r);
    r.tipo = tipo;
    std::strcpy(r.nombre, nombre);
    r.horizontal = h;
    r.vertical = v;
    r.distancia = d;
    r.alturaPrisma = ap;
    return r;
}

// Reads a field book from its text, with pairs marked and stations completed.
Vector<Lev_t> Libreta(const std::string& texto)
{
    Vector<Lev_t> r;
    // The reader's answer is dropped, so a book that could not be read shows up only as wrong
    // counts in the calling test.
    LeerFicheroLevantamiento(r, Crear("consulta.lea", texto).c_str());
    return r;
}

} // namespace

TEST(PromediarHorizontales, MeanOfBothFacesAcrossNorth)
{
    // Angles are in gon, 400 to the circle, and the inverse face reads 200 away from the direct
    // one. For 100.0020 and 299.9980 the second turns to 99.9980 and the mean is 100. Across
    // north, 399.9990 and 200.0010 turn to 399.9990 and 0.0010, whose mean must come out as 0,
    // neither 200 nor 400.
    const struct {
        double directo, inverso, media;
    } casos[] = {{100.0020, 299.9980, 100.0}, {399.9990, 200.0010, 0.0}, {0.0010, 199.9990, 0.0},
                 {300.0, 100.004, 300.002}};
    for (const auto& c : casos)
        EXPECT_NEAR(PromediarHorizontales(c.directo, c.inverso), c.media, 1e-9) << c.directo << " " << c.inverso;
}

TEST(ConsultasLevantamiento, FaceTwoAndHeightDifferences)
{
    // 205 and 295 both lie in the lower half of the circle and still answer 0, while 250 answers
    // 1, so the rule is narrower than a plain "past 200".
    EXPECT_EQ(EsCirculoInverso(Registro(LEV_LECTURA, "A", 0, 205)), 0);
    EXPECT_EQ(EsCirculoInverso(Registro(LEV_LECTURA, "A", 0, 295)), 0);
    EXPECT_EQ(EsCirculoInverso(Registro(LEV_LECTURA, "A", 0, 250)), 1);
    double directo = CalcularDesnivelLectura(Registro(LEV_LECTURA, "A", 0, 120, 50, 1.3), 1.6, 0);
    double inverso = CalcularDesnivelLectura(Registro(LEV_LECTURA, "A", 0, 280, 50, 1.3), 1.6, 0);
    EXPECT_NEAR(inverso, -directo, 1e-9);
    // A set-up is no reading: it gives exactly 0, whatever instrument height is passed.
    EXPECT_EQ(CalcularDesnivelLectura(Registro(LEV_ESTACION, "A", 1.5, 0), 1.6, 0), 0.0);
}

TEST(AzimutDesdeIncrementos, EveryQuadrant)
{
    // Azimuths run clockwise from the +y axis: (1, 1) gives 50 and (1, -1) gives 150. Directions
    // with negative dx stay positive, so (-1, 1) is 350 and not -50.
    const struct {
        double dx, dy, azimut;
    } casos[] = {{1, 1, 50}, {1, -1, 150}, {-1, -1, 250}, {-1, 1, 350}, {0, 1, 0}, {0, -1, 200}};
    for (const auto& c : casos)
        EXPECT_NEAR(AzimutDesdeIncrementos(c.dx, c.dy), c.azimut, 1e-9) << c.dx << " " << c.dy;
    // Due east has dy = 0, where dx/dy has no value. It stands apart from the table because it is
    // held only to 1e-3.
    EXPECT_NEAR(AzimutDesdeIncrementos(1, 0), 100.0, 1e-3);
}

TEST(ConsultasLevantamiento, ReadingsOfASetUp)
{
    // The two readings to 10 share the vertical 100, so they are no face pair. Those to 20 are
    // one: 299.9980 turns to 99.9980, which averages with 100.0020 to 100, and the vertical 300
    // counts as 400 - 300 = 100.
    Vector<Lev_t> r = Libreta("S B1 1.500 0.000\n"
                              "E 10 50.0000 100.0000 20.000 1.500 \n"
                              "E 10 52.0000 100.0000 22.000 1.500 \n"
                              "E 20 100.0020 100.0000 30.000 1.500 \n"
                              "E 20 299.9980 300.0000 30.000 1.500 \n"
                              "E 5 10.0000 100.0000 - 1.500 \n");
    Vector<Lev_t> salida;
    ASSERT_EQ(ExtraerLecturasEstacion(r, salida, "b1", 1.5), 2);
    EXPECT_STREQ(salida[0].nombre, "10");
    EXPECT_DOUBLE_EQ(salida[0].horizontal, 52.0);  // the later of two readings that are no pair
    EXPECT_NEAR(salida[1].horizontal, 100.0, 1e-9);  // the pair averaged
    EXPECT_NEAR(salida[1].vertical, 100.0, 1e-4);
    // The reading to 5, which has no distance ("-"), is counted here and not by the call above,
    // hence 3 against 2. It comes first although it was read last, so the output does not follow
    // book order.
    ASSERT_EQ(ExtraerLecturasEstacion2(r, salida, "B1", 1.5), 3);
    EXPECT_STREQ(salida[0].nombre, "5");
    // A set-up is matched by height as well as by name: B1 stands at 1.500, so 1.6 finds nothing.
    EXPECT_EQ(ExtraerLecturasEstacion(r, salida, "B1", 1.6), 0);
    ASSERT_EQ(ExtraerLecturas(r, salida), 4);  // the second of the pair is left out
}

TEST(ConsultasLevantamiento, DirectionsBetweenStations)
{
    std::string ruta = Crear("entre.lea", "S A 1.500 0.000\nE B 399.9900 100.0000 50.000 1.500 \n"
                                          "S A 1.500 0.000\nE B 0.0100 100.0000 50.000 1.500 \n"
                                          "S B 1.500 0.000\nE A 0.0000 100.0000 50.000 1.500 \n");
    Vector<Lev_t> r;
    LeerFicheroLevantamiento(r, ruta.c_str());
    Lev_t lectura, estacion;
    ASSERT_EQ(PromediarDireccionesEstacion(r, "A", "B", lectura, estacion), 1);
    EXPECT_NEAR(lectura.horizontal, 0.0, 1e-9);  // across north: 0, not 200
    // Read straight from the file and not averaged: of 399.9900 and 0.0100 the later one is
    // returned.
    EXPECT_NEAR(LeerHorizontalEntreEstaciones("A", "B", ruta.c_str()), 0.01, 1e-9);
    EXPECT_EQ(HayLecturasReciprocas("A", "B", ruta.c_str()), 0);  // B to A reads exactly 0
    double h, v, d, ap;
    EXPECT_EQ(LeerLecturaEntreEstaciones("A", ruta.c_str(), "C", h, v, d, ap), -1);
    int indice = -1;
    // Here 1 means found and the position comes back in `indice`. Both set-ups at A match, and the
    // first one's reading, record 1, is taken. BuscarLecturaDesdeEstacion below returns the
    // position itself, 5 being the last record.
    ASSERT_EQ(BuscarLecturaAEstacion("A", 1.5, r, "b", indice), 1);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(BuscarLecturaDesdeEstacion(r, "B", "A", h, v, d, ap, estacion), 5);
    EXPECT_STREQ(estacion.nombre, "B");
}

TEST(ConsultasLevantamiento, RemovingASetUpKeepsTheFollowingOnes)
{
    Vector<Lev_t> r;
    // Readings belong to the set-up they follow, so the order of these calls matters. Removing A
    // takes records 0 and 1, up to the next set-up, and leaves 3 of the 5; "a" matches "A".
    r.Anadir(Registro(LEV_ESTACION, "A", 1.5, 0));
    r.Anadir(Registro(LEV_LECTURA, "B", 10, 100, 5));
    r.Anadir(Registro(LEV_ESTACION, "C", 1.6, 0));
    r.Anadir(Registro(LEV_LECTURA, "D", 10, 100, 5));
    r.Anadir(Registro(LEV_PUNTO, "1", 10, 100, 5));
    EliminarEstacion(r, Registro(LEV_ESTACION, "a", 1.5, 0));
    ASSERT_EQ(r.NumElementos(), 3);
    EXPECT_STREQ(r[0].nombre, "C");

    Vector<Lev_t> repetidas;
    repetidas.Anadir(Registro(LEV_ESTACION, "A", 1.5, 0));
    repetidas.Anadir(Registro(LEV_ESTACION, "a", 1.5, 0));
    std::strcpy(repetidas[1].ultimoPunto, "9");
    // The answer is 0 even though the records change: the last point "9" of the second set-up is
    // carried over to the first, equal to it but for letter case.
    EXPECT_EQ(FusionarLecturasRepetidas(repetidas), 0);
    EXPECT_STREQ(repetidas[0].ultimoPunto, "9");
}

// The search for a reading from a station gives the same answer on a book
// held compactly as on the whole records: the second of a face pair is
// passed over, a set-up repeated under one name is searched in book order,
// names compare without regard to case, and a point or a reading before
// any set-up is no reading from a station.
TEST(ConsultasLevantamiento, ReadingFromAStationHeldCompactly)
{
    const std::string ruta = Crear("desde_estacion.lea", "E B9 10.0000 100.0000 5.000 1.500 \n"
                                                         "S A 1.500 0.100\n"
                                                         "E B 10.0000 100.0000 50.000 1.500 \n"
                                                         "E B 210.0010 300.0000 50.000 1.500 \n"
                                                         "E C 20.0000 100.0000 - 1.600 \n"
                                                         "P 7 30.0000 100.0000 12.000 1.500 \n"
                                                         "S a 1.400 0.200\n"
                                                         "E D 40.0000 101.0000 60.000 1.700 \n"
                                                         "E D 240.0000 299.0000 60.000 1.700 \n"
                                                         "S E 1.450 0.000\n"
                                                         "E D 60.0000 100.0000 65.000 1.800 \n");
    Vector<Lev_t> entero;
    LevantamientoCompacto compacto;
    ASSERT_EQ(LeerFicheroLevantamiento(entero, ruta.c_str()), 1);
    ASSERT_EQ(LeerFicheroLevantamiento(compacto, ruta.c_str()), 1);
    struct Caso {
        const char* estacion;
        const char* objetivo;
        int indice;  // of the reading found, -1 for none
    };
    // Indices count every record from 0, the reading to B9 included. A to D gives 7, under the
    // second set-up "a", while E to D gives 10, so the search keeps to the set-ups of the station
    // asked for.
    const Caso casos[] = {{"A", "B", 2},   {"a", "c", 4},   {"A", "D", 7},  {"E", "D", 10},
                          {"A", "7", -1},  {"A", "B9", -1}, {"X", "B", -1}};
    for (const Caso& caso : casos) {
        const char* c[2] = {caso.estacion, caso.objetivo};
        SCOPED_TRACE(std::string(c[0]) + " -> " + c[1]);
        // Both sides start from the same values, and the set-ups are initialised, because
        // everything is compared after a miss too: an output written by one search and left alone
        // by the other would then differ.
        double h1 = -1, v1 = -1, d1 = -1, ap1 = -1, h2 = -1, v2 = -1, d2 = -1, ap2 = -1;
        int tipo1 = -5, tipo2 = -5;
        Lev_t estacion1, estacion2;
        InicializarLevantamiento(estacion1);
        InicializarLevantamiento(estacion2);
        const int i1 = BuscarLecturaDesdeEstacionTipo(entero, c[0], c[1], h1, v1, d1, ap1, estacion1, tipo1);
        const int i2 = BuscarLecturaDesdeEstacionTipo(compacto, c[0], c[1], h2, v2, d2, ap2, estacion2, tipo2);
        // The whole-record search is checked against the table first, then the compact one against
        // it. The doubles are compared exactly, as both books come from the same text.
        EXPECT_EQ(i1, caso.indice);
        EXPECT_EQ(i2, i1);
        EXPECT_EQ(h2, h1);
        EXPECT_EQ(v2, v1);
        EXPECT_EQ(d2, d1);
        EXPECT_EQ(ap2, ap1);
        EXPECT_EQ(tipo2, tipo1);
        EXPECT_EQ(estacion2.tipo, estacion1.tipo);
        EXPECT_STREQ(estacion2.nombre, estacion1.nombre);
        EXPECT_EQ(estacion2.horizontal, estacion1.horizontal);
        EXPECT_EQ(estacion2.vertical, estacion1.vertical);
    }
}
