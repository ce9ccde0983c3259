// Field-book queries: face pairs, set-ups and readings between stations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/ConsultasLevantamiento.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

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
    LeerFicheroLevantamiento(r, Crear("consulta.lea", texto).c_str());
    return r;
}

} // namespace

TEST(PromediarHorizontales, MeanOfBothFacesAcrossNorth)
{
    const struct {
        double directo, inverso, media;
    } casos[] = {{100.0020, 299.9980, 100.0}, {399.9990, 200.0010, 0.0}, {0.0010, 199.9990, 0.0},
                 {300.0, 100.004, 300.002}};
    for (const auto& c : casos)
        EXPECT_NEAR(PromediarHorizontales(c.directo, c.inverso), c.media, 1e-9) << c.directo << " " << c.inverso;
}

TEST(ConsultasLevantamiento, FaceTwoAndHeightDifferences)
{
    EXPECT_EQ(EsCirculoInverso(Registro(LEV_LECTURA, "A", 0, 205)), 0);
    EXPECT_EQ(EsCirculoInverso(Registro(LEV_LECTURA, "A", 0, 295)), 0);
    EXPECT_EQ(EsCirculoInverso(Registro(LEV_LECTURA, "A", 0, 250)), 1);
    double directo = CalcularDesnivelLectura(Registro(LEV_LECTURA, "A", 0, 120, 50, 1.3), 1.6, 0);
    double inverso = CalcularDesnivelLectura(Registro(LEV_LECTURA, "A", 0, 280, 50, 1.3), 1.6, 0);
    EXPECT_NEAR(inverso, -directo, 1e-9);
    EXPECT_EQ(CalcularDesnivelLectura(Registro(LEV_ESTACION, "A", 1.5, 0), 1.6, 0), 0.0);
}

TEST(AzimutDesdeIncrementos, EveryQuadrant)
{
    const struct {
        double dx, dy, azimut;
    } casos[] = {{1, 1, 50}, {1, -1, 150}, {-1, -1, 250}, {-1, 1, 350}, {0, 1, 0}, {0, -1, 200}};
    for (const auto& c : casos)
        EXPECT_NEAR(AzimutDesdeIncrementos(c.dx, c.dy), c.azimut, 1e-9) << c.dx << " " << c.dy;
    EXPECT_NEAR(AzimutDesdeIncrementos(1, 0), 100.0, 1e-3);
}

TEST(ConsultasLevantamiento, ReadingsOfASetUp)
{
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
    ASSERT_EQ(ExtraerLecturasEstacion2(r, salida, "B1", 1.5), 3);
    EXPECT_STREQ(salida[0].nombre, "5");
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
    EXPECT_NEAR(LeerHorizontalEntreEstaciones("A", "B", ruta.c_str()), 0.01, 1e-9);
    EXPECT_EQ(HayLecturasReciprocas("A", "B", ruta.c_str()), 0);  // B to A reads exactly 0
    double h, v, d, ap;
    EXPECT_EQ(LeerLecturaEntreEstaciones("A", ruta.c_str(), "C", h, v, d, ap), -1);
    int indice = -1;
    ASSERT_EQ(BuscarLecturaAEstacion("A", 1.5, r, "b", indice), 1);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(BuscarLecturaDesdeEstacion(r, "B", "A", h, v, d, ap, estacion), 5);
    EXPECT_STREQ(estacion.nombre, "B");
}

TEST(ConsultasLevantamiento, RemovingASetUpKeepsTheFollowingOnes)
{
    Vector<Lev_t> r;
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
    EXPECT_EQ(FusionarLecturasRepetidas(repetidas), 0);
    EXPECT_STREQ(repetidas[0].ultimoPunto, "9");
}
