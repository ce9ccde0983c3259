// Whole files held compactly and edited in memory, as the listings hold them:
// the rows of a points file being edited tell a real change from an edit put
// back, and write the bytes the Vector writer writes for the same points; a
// compact field book edited and written gives the bytes of the same edits on
// the Vector book; the set-up, point and reading selections give the Vector
// queries' records in their order, equal names and numbers included.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/ConsultasLevantamiento.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/LevantamientoCompacto.h"
#include "data/PuntosEnEdicion.h"
#include "datamgmt/CListadoPuntos.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

const char* const PUNTOS = "* puntos de la obra\n"
                           "1 100.000 200.000 10.000 BORDE I,ARBOL\tM1\n"
                           "\n"
                           "2 101.500 201.250 -3.125 POZO\n"
                           "texto suelto\n"
                           "3 102.000 202.000 11.000\n";

Vector<Pun_t> Leidos(const std::string& ruta)
{
    Vector<Pun_t> puntos;
    EXPECT_EQ(LeerFicheroPuntos(puntos, ruta.c_str()), 1);
    return puntos;
}

// The same edits on the rows and on a Vector of the same points: a changed
// coordinate and code, a deleted point, a point added at the end.
TEST(PuntosEnEdicion, EditsWriteTheBytesOfTheVectorWriter)
{
    const std::string a = Crear("filas.pun", PUNTOS), b = Crear("vector.pun", PUNTOS);
    PuntosEnEdicion filas;
    ASSERT_EQ(filas.Leer(a.c_str()), 1);
    Vector<Pun_t> puntos = Leidos(b);
    ASSERT_EQ(filas.NumElementos(), 3);
    EXPECT_FALSE(filas.Cambiados(MismoPunto));

    Pun_t p = filas[0];
    p.x = 150.25;
    std::strcpy(p.codigo, "BORDE D");
    ASSERT_EQ(filas.Fijar(0, p), 1);
    puntos[0] = p;
    filas.Eliminar(1);
    puntos.Eliminar(1, 1);
    Pun_t nuevo{};
    std::strcpy(nuevo.nombre, "40");
    nuevo.z = 7.5;
    ASSERT_EQ(filas.Anadir(nuevo), 2);
    puntos.Anadir(nuevo);

    EXPECT_TRUE(filas.Cambiados(MismoPunto));
    EXPECT_STREQ(filas.Nombre(2), "40");
    EXPECT_EQ(filas.X(0), 150.25);
    EXPECT_STREQ(filas.Codigo(1), "");
    EXPECT_STREQ(filas[0].marca, "M1");
    ASSERT_EQ(filas.Escribir(a.c_str()), 1);
    ASSERT_EQ(EscribirFicheroPuntos(b.c_str(), puntos), 1);
    EXPECT_EQ(Contenido(a), Contenido(b));
    EXPECT_NE(Contenido(a), PUNTOS);

    // Written, the rows are the points read; they read as the file does.
    filas.TomarComoLeidos();
    EXPECT_FALSE(filas.Cambiados(MismoPunto));
    const Vector<Pun_t> escritos = Leidos(a);
    ASSERT_EQ(filas.NumElementos(), escritos.NumElementos());
    for (int i = 0; i < escritos.NumElementos(); ++i)
        EXPECT_TRUE(MismoPunto(filas[i], escritos[i])) << i;
}

// An edit put back, or a field typed again as it was, is no change; a
// deletion and an added point are, whatever they hold.
TEST(PuntosEnEdicion, OnlyARealChangeCounts)
{
    const std::string ruta = Crear("cambios.pun", PUNTOS);
    PuntosEnEdicion filas;
    ASSERT_EQ(filas.Leer(ruta.c_str()), 1);
    const Pun_t original = filas[1];
    Pun_t p = original;
    p.y = 0.0;
    filas.Fijar(1, p);
    EXPECT_TRUE(filas.Cambiados(MismoPunto));
    filas.Fijar(1, original);
    EXPECT_FALSE(filas.Cambiados(MismoPunto));

    filas.Eliminar(2);
    EXPECT_TRUE(filas.Cambiados(MismoPunto));
    ASSERT_EQ(filas.Leer(ruta.c_str()), 1);
    filas.Anadir(Pun_t{});
    EXPECT_TRUE(filas.Cambiados(MismoPunto));

    // Out of range: nothing changes.
    EXPECT_EQ(filas.Fijar(4, original), 0);
    filas.Eliminar(-1);
    EXPECT_EQ(filas.NumElementos(), 4);
    EXPECT_STREQ(filas[9].nombre, "");

    // A file that cannot be read leaves no rows.
    EXPECT_EQ(filas.Leer(Fichero("no_existe.pun").c_str()), 0);
    EXPECT_EQ(filas.NumElementos(), 0);
    EXPECT_EQ(Contenido(ruta), PUNTOS);
}

// Two set-ups of one station, face pairs, a reading before any set-up, point
// names that are equal as numbers (12, 12A, 012) or no numbers (A7, B7).
const char* const LIBRETA = "* libreta\n"
                            "E B9 100.0000 99.0000 - 1.700\n"
                            "\n"
                            "S B1 1.550 12.3456\n"
                            "E B2 100.0030 99.5000 120.250 1.800 REF\n"
                            "E B2 300.0010 300.5000 120.260 1.800 REF\n"
                            "E A3 399.9990 99.5000 80.000 1.800\n"
                            "P 12 10.0000 98.0000 25.000 1.500 BORDE\n"
                            "P A7 20.0000 98.0000 1 1.500\n"
                            "P 12A 21.0000 98.0000 2 1.500 X\n"
                            "P 5 22.0000 98.0000 3 1.500\n"
                            "S B2 1.600 0.0000\n"
                            "E B1 200.0000 100.0000 - 1.700\n"
                            "P B7 30.0000 98.0000 0.000 1.500\n"
                            "P 012 31.0000 98.0000 0.000 1.500\n"
                            "S B1 1.550 12.3456\n"
                            "E C1 10.0000 100.0000 5.000 1.700\n"
                            "P 3 40.0000 99.0000 10.000 1.500 EJE\n";

std::vector<int> Ordenes(const Vector<Lev_t>& registros)
{
    std::vector<int> ordenes;
    for (int i = 0; i < registros.NumElementos(); ++i)
        ordenes.push_back(registros[i].orden);
    return ordenes;
}

std::vector<int> Indices(const Vector<int>& indices)
{
    std::vector<int> v;
    for (int i = 0; i < indices.NumElementos(); ++i)
        v.push_back(indices[i]);
    return v;
}

TEST(ConsultasLibretaCompacta, SelectTheVectorQueriesRecordsInTheirOrder)
{
    const std::string ruta = Crear("consultas.lea", LIBRETA);
    Vector<Lev_t> libreta, salida;
    ASSERT_EQ(LeerFicheroLevantamiento(libreta, ruta.c_str()), 1);
    LevantamientoCompacto compacta;
    ASSERT_EQ(LeerFicheroLevantamiento(compacta, ruta.c_str()), 1);
    Vector<int> indices;

    EXPECT_EQ(IndicesEstaciones(compacta, indices), ExtraerEstaciones(libreta, salida));
    EXPECT_EQ(Indices(indices), Ordenes(salida));
    EXPECT_EQ(IndicesPuntos(compacta, indices), ExtraerPuntosLevantamiento(libreta, salida));
    EXPECT_EQ(Indices(indices), Ordenes(salida));
    for (const char* estacion : {"B1", "b2", "B9", ""}) {
        EXPECT_EQ(IndicesPuntos(compacta, indices, estacion), ExtraerPuntosDeEstacion(libreta, salida, estacion))
            << estacion;
        EXPECT_EQ(Indices(indices), Ordenes(salida)) << estacion;
    }
    EXPECT_EQ(IndicesLecturas(compacta, indices), ExtraerLecturas(libreta, salida));
    EXPECT_EQ(Indices(indices), Ordenes(salida));
    // The pair's second face is not listed; the reading before any set-up is.
    EXPECT_EQ(indices.NumElementos(), 5);
}

// The listing's edits: a set-up removed with its readings (both set-ups
// equal to it), one record removed, a record replaced; the compact book
// writes what the Vector book writes after the same edits.
TEST(ConsultasLibretaCompacta, EditedBookWritesTheVectorBooksBytes)
{
    const std::string a = Crear("compacta.lea", LIBRETA), b = Crear("vector.lea", LIBRETA);
    Vector<Lev_t> libreta;
    ASSERT_EQ(LeerFicheroLevantamiento(libreta, b.c_str()), 1);
    LevantamientoCompacto compacta;
    ASSERT_EQ(LeerFicheroLevantamiento(compacta, a.c_str()), 1);

    Lev_t estacion;
    ASSERT_EQ(compacta.Registro(1, estacion), 1);
    ASSERT_EQ(estacion.tipo, LEV_ESTACION);
    EliminarEstacion(compacta, estacion);
    EliminarEstacion(libreta, estacion);
    for (int i = 0; i < libreta.NumElementos(); ++i)
        libreta[i].orden = i;
    ASSERT_EQ(compacta.NumElementos(), libreta.NumElementos());
    ASSERT_EQ(compacta.NumElementos(), 16 - 6);

    compacta.Eliminar(3, 1);
    libreta.Eliminar(3, 1);
    for (int i = 0; i < libreta.NumElementos(); ++i)
        libreta[i].orden = i;
    Lev_t r;
    const int ultimo = compacta.NumElementos() - 1;
    ASSERT_EQ(compacta.Registro(ultimo, r), 1);
    EXPECT_EQ(r.orden, ultimo);
    r.horizontal = 123.4567;
    std::strcpy(r.codigo, "NUEVO CODIGO");
    ASSERT_EQ(compacta.Fijar(r.orden, r), 1);
    libreta[r.orden] = r;
    EXPECT_EQ(compacta.Fijar(compacta.NumElementos(), r), 0);

    for (int i = 0; i < libreta.NumElementos(); ++i) {
        Lev_t c;
        compacta.Registro(i, c);
        const Lev_t& v = libreta[i];
        EXPECT_EQ(c.tipo, v.tipo) << i;
        EXPECT_STREQ(c.nombre, v.nombre) << i;
        EXPECT_STREQ(c.codigo, v.codigo) << i;
        EXPECT_STREQ(c.estacion, v.estacion) << i;
        EXPECT_STREQ(c.primerPunto, v.primerPunto) << i;
        EXPECT_EQ(c.horizontal, v.horizontal) << i;
        EXPECT_EQ(c.orden, v.orden) << i;
        EXPECT_EQ(c.primeroDePar, v.primeroDePar) << i;
    }
    ASSERT_EQ(EscribirFicheroLevantamiento(a.c_str(), compacta), 1);
    ASSERT_EQ(EscribirFicheroLevantamientoTabla(b.c_str(), libreta.HacerContiguo(), libreta.NumElementos()), 1);
    EXPECT_EQ(Contenido(a), Contenido(b));
    EXPECT_NE(Contenido(a).find("P 3 123.4567"), std::string::npos) << Contenido(a);
}

} // namespace
