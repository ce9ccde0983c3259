// The compact collections that hold a whole points file or field book: every
// field of every record comes back exactly as the fixed-array records hold
// it (the longest texts, bytes of every value), the loaders give the same
// records as the Vector readers, and reading leaves the file's bytes alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/ConsultasLevantamiento.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/LevantamientoCompacto.h"
#include "data/PuntosCompactos.h"
#include "data/TextosCompactos.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

// Text of n bytes running through every non-zero byte value from `desde`.
std::string Bytes(std::size_t n, int desde)
{
    std::string texto;
    for (std::size_t k = 0; k < n; ++k)
        texto.push_back(static_cast<char>(1 + (desde + k) % 255));
    return texto;
}

template <std::size_t N>
void Llenar(char (&destino)[N], const std::string& texto)
{
    CopiarTexto(destino, texto, N - 1);
}

template <std::size_t N>
::testing::AssertionResult MismoTexto(const char (&a)[N], const char (&b)[N])
{
    if (std::strncmp(a, b, N) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << a << "\" != \"" << b << "\"";
}

// Doubles compared by their bits: -0.0, NaN and the last bit all count.
bool MismoReal(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectMismoPunto(const Pun_t& a, const Pun_t& b, int i)
{
    EXPECT_TRUE(MismoTexto(a.nombre, b.nombre)) << i;
    EXPECT_TRUE(MismoReal(a.x, b.x) && MismoReal(a.y, b.y) && MismoReal(a.z, b.z)) << i;
    EXPECT_TRUE(MismoTexto(a.codigo, b.codigo)) << i;
    EXPECT_TRUE(MismoTexto(a.marca, b.marca)) << i;
    EXPECT_TRUE(MismoTexto(a.simbolo, b.simbolo)) << i;
    EXPECT_TRUE(MismoTexto(a.atributoSimbolo, b.atributoSimbolo)) << i;
}

void ExpectMismoRegistro(const Lev_t& a, const Lev_t& b, int i)
{
    EXPECT_EQ(a.tipo, b.tipo) << i;
    EXPECT_TRUE(MismoTexto(a.nombre, b.nombre)) << i;
    EXPECT_TRUE(MismoReal(a.horizontal, b.horizontal) && MismoReal(a.vertical, b.vertical)) << i;
    EXPECT_TRUE(MismoReal(a.distancia, b.distancia) && MismoReal(a.alturaPrisma, b.alturaPrisma)) << i;
    EXPECT_TRUE(MismoTexto(a.codigo, b.codigo)) << i;
    EXPECT_TRUE(MismoTexto(a.primerPunto, b.primerPunto)) << i;
    EXPECT_TRUE(MismoTexto(a.ultimoPunto, b.ultimoPunto)) << i;
    EXPECT_TRUE(MismoTexto(a.estacion, b.estacion)) << i;
    EXPECT_EQ(a.indiceBase, b.indiceBase) << i;
    EXPECT_EQ(a.orden, b.orden) << i;
    EXPECT_EQ(a.primeroDePar, b.primeroDePar) << i;
    EXPECT_TRUE(MismoReal(a.alturaAparato, b.alturaAparato)) << i;
}

} // namespace

// Texts of every length from empty to past a block, with every byte value,
// read back through their handles after the store has grown over many blocks.
TEST(TextosCompactos, EveryLengthAndByteComesBack)
{
    TextosCompactos textos;
    std::vector<std::string> guardados;
    std::vector<TextosCompactos::Clave> claves;
    bool valido = false;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (std::size_t largo = 0; largo <= 300; ++largo) {
            guardados.push_back(Bytes(largo, static_cast<int>(largo) + vuelta));
            claves.push_back(textos.Guardar(guardados.back(), valido));
            ASSERT_TRUE(valido);
        }
    }
    ASSERT_GT(textos.Memoria(), static_cast<std::size_t>(TextosCompactos::TAM_BLOQUE));
    for (std::size_t k = 0; k < guardados.size(); ++k)
        EXPECT_EQ(textos.Texto(claves[k]), guardados[k]) << k;
    EXPECT_EQ(claves[0], TextosCompactos::VACIO);
    EXPECT_STREQ(textos.Texto(TextosCompactos::VACIO), "");
    // A text is kept up to its first 0.
    EXPECT_STREQ(textos.Texto(textos.Guardar(std::string_view("ab\0cd", 5), valido)), "ab");
    textos.Vaciar();
    EXPECT_EQ(textos.Memoria(), 0u);
}

TEST(PuntosCompactos, EveryFieldRoundTrips)
{
    std::vector<Pun_t> originales;
    const double reales[][3] = {{0.0, -0.0, 1e-300}, {4499999.123456789, -6750000.000000001, 1e300},
                                {std::nan(""), 0.1 + 0.2, -123.456}};
    for (int k = 0; k < 300; ++k) {
        Pun_t p;
        std::memset(&p, 0, sizeof p);
        // Lengths from empty to each array's whole room, bytes of every value.
        Llenar(p.nombre, Bytes(static_cast<std::size_t>(k % 65), k));
        Llenar(p.codigo, Bytes(static_cast<std::size_t>(k % 258), k + 7));
        Llenar(p.marca, Bytes(static_cast<std::size_t>(k % 34), k + 11));
        Llenar(p.simbolo, Bytes(static_cast<std::size_t>(k % 9), k + 13));
        Llenar(p.atributoSimbolo, Bytes(static_cast<std::size_t>((k + 5) % 34), k + 17));
        p.x = reales[k % 3][0];
        p.y = reales[k % 3][1];
        p.z = reales[k % 3][2] * k;
        originales.push_back(p);
    }
    PuntosCompactos puntos;
    for (const Pun_t& p : originales)
        ASSERT_GE(puntos.Anadir(p), 0);
    ASSERT_EQ(puntos.NumElementos(), static_cast<int>(originales.size()));
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        Pun_t p;
        ASSERT_EQ(puntos.Punto(i, p), 1);
        ExpectMismoPunto(p, originales[i], i);
        EXPECT_STREQ(puntos.Nombre(i), originales[i].nombre);
        EXPECT_STREQ(puntos.Codigo(i), originales[i].codigo);
        EXPECT_TRUE(MismoReal(puntos.Z(i), originales[i].z));
    }
    Pun_t fuera;
    EXPECT_EQ(puntos.Punto(puntos.NumElementos(), fuera), 0);
    EXPECT_EQ(puntos.Punto(-1, fuera), 0);
}

// The compact reader gives the Vector reader's points for both parsers, and
// the file is left byte for byte as it was; a missing file adds nothing.
TEST(PuntosCompactos, ReadsAsTheVectorReader)
{
    const std::string contenido = "* puntos\r\n"
                                  "1 100.000 200.000 10.000 BORDE I,ARBOL\tM1\r\n"
                                  "2 101.5 201.25 -3.125\n"
                                  "linea mala\n"
                                  "A-\xE9\xF1\xFC 1e3 2E-2 0 C\xD3" "DIGO \xE1rbol  \n"
                                  "4 5 6 7 " + std::string(220, 'c') + "\n"
                                  "5 1 2";
    for (const char* nombre : {"compactos.pun", "compactos.prn"}) {
        const std::string ruta = Crear(nombre, contenido);
        Vector<Pun_t> esperados;
        ASSERT_EQ(LeerFicheroPuntos(esperados, ruta.c_str()), 1) << nombre;
        PuntosCompactos puntos;
        ASSERT_EQ(LeerFicheroPuntos(puntos, ruta.c_str()), 1) << nombre;
        ASSERT_EQ(puntos.NumElementos(), esperados.NumElementos()) << nombre;
        ASSERT_GE(puntos.NumElementos(), 4) << nombre;
        for (int i = 0; i < puntos.NumElementos(); ++i) {
            Pun_t p;
            puntos.Punto(i, p);
            ExpectMismoPunto(p, esperados[i], i);
        }
        EXPECT_EQ(Contenido(ruta), contenido) << nombre;
    }
    PuntosCompactos puntos;
    EXPECT_EQ(LeerFicheroPuntos(puntos, Fichero("no_existe.pun").c_str()), 0);
    EXPECT_EQ(puntos.NumElementos(), 0);
}

TEST(LevantamientoCompacto, EveryFieldRoundTrips)
{
    std::vector<Lev_t> originales;
    for (int k = 0; k < 300; ++k) {
        Lev_t r;
        InicializarLevantamiento(r);
        r.tipo = k % 3;
        Llenar(r.nombre, Bytes(static_cast<std::size_t>(k % 34), k));
        Llenar(r.codigo, Bytes(static_cast<std::size_t>(k % 258), k + 3));
        Llenar(r.primerPunto, Bytes(static_cast<std::size_t>((k * 7) % 258), k + 5));
        Llenar(r.ultimoPunto, Bytes(static_cast<std::size_t>((k * 11) % 258), k + 9));
        Llenar(r.estacion, Bytes(static_cast<std::size_t>((k + 1) % 34), k + 15));
        r.horizontal = 399.99999999999 - k;
        r.vertical = k % 2 ? -0.0 : 1e-310;
        r.distancia = k * 0.1;
        r.alturaPrisma = -k / 3.0;
        r.indiceBase = k - 150;
        r.orden = k * 1000;
        r.primeroDePar = k % 2;
        r.alturaAparato = k % 5 ? 1.55 : std::nan("");
        originales.push_back(r);
    }
    LevantamientoCompacto libro;
    for (const Lev_t& r : originales)
        ASSERT_GE(libro.Anadir(r), 0);
    for (int i = 0; i < libro.NumElementos(); ++i) {
        Lev_t r;
        ASSERT_EQ(libro.Registro(i, r), 1);
        ExpectMismoRegistro(r, originales[i], i);
        EXPECT_EQ(libro.Tipo(i), originales[i].tipo);
        EXPECT_STREQ(libro.Estacion(i), originales[i].estacion);
    }
    Lev_t fuera;
    EXPECT_EQ(libro.Registro(libro.NumElementos(), fuera), 0);
}

// Pairs, set-ups repeated under one name, points before any set-up, point
// names that are no numbers or negative, names of equal number at a set-up's
// first and last point (the first read stays), readings without distance: the
// compact reader fills in the same order, pairs, stations, instrument heights
// and first and last points as the Vector reader, and leaves the book alone.
TEST(LevantamientoCompacto, ReadsAsTheVectorReader)
{
    const std::string contenido = "* libreta\r\n"
                                  "P 1 10.0000 98.0000 25.000 1.500 ANTES\r\n"
                                  "E B9 100.0000 99.0000 - 1.700\r\n"
                                  "\n"
                                  "S B1 1.550 12.3456\n"
                                  "E B2 100.0030 99.5000 120.250 1.800 REF NORTE\n"
                                  "E b2 300.0010 300.5000 120.260 1.800 REF NORTE\n"
                                  "E B3 399.9990 99.5000 80.000 1.800\n"
                                  "E B3 199.9995 300.5000 80.000 1.800\n"
                                  "P 12 10.0000 98.0000 25.000 1.500 BORDE \xC1RBOL\n"
                                  "P -4 20.0000 98.0000 - 1.500\n"
                                  "P A7 20.0000 98.0000 1 1.500\n"
                                  "P -04 20.0000 98.0000 1 1.500\n"
                                  "X otra cosa\n"
                                  "P 30 30.0000 98.0000 0.000 1.500 " + std::string(200, 'k') + "\n"
                                  "P 030 30.0000 98.0000 0.000 1.500\n"
                                  "S B2 1.600 0.0000\n"
                                  "E B1 200.0000 100.0000 - 1.700 \n"
                                  "S B1 1.400 0.0000\n"
                                  "P 0 1 2 3 4\n"
                                  "P 31 40.0000 99.0000 10.000 1.500 EJE";
    const std::string ruta = Crear("compacta.lea", contenido);
    Vector<Lev_t> esperados;
    ASSERT_EQ(LeerFicheroLevantamiento(esperados, ruta.c_str()), 1);
    LevantamientoCompacto libro;
    ASSERT_EQ(LeerFicheroLevantamiento(libro, ruta.c_str()), 1);
    ASSERT_EQ(libro.NumElementos(), esperados.NumElementos());
    int pares = 0;
    for (int i = 0; i < libro.NumElementos(); ++i) {
        Lev_t r;
        libro.Registro(i, r);
        ExpectMismoRegistro(r, esperados[i], i);
        pares += r.primeroDePar;
    }
    // The two face pairs, and the reading to B1 before a set-up at B1 whose
    // instrument height the pair rule takes for a direction, as the Vector
    // reader does.
    EXPECT_EQ(pares, 3);
    Lev_t primera;
    libro.Registro(2, primera);
    EXPECT_STREQ(primera.primerPunto, "-4");
    EXPECT_STREQ(primera.ultimoPunto, "30");
    EXPECT_EQ(Contenido(ruta), contenido);

    // A missing book leaves the collection as it was; an empty one reads as none.
    EXPECT_EQ(LeerFicheroLevantamiento(libro, Fichero("no_existe.lea").c_str()), 0);
    EXPECT_EQ(libro.NumElementos(), esperados.NumElementos());
    EXPECT_EQ(LeerFicheroLevantamiento(libro, Crear("vacia.lea", "* nada\n").c_str()), 0);
    EXPECT_EQ(libro.NumElementos(), 0);
}

// The point readings' greatest number, the search by name and a point
// appended answer on a compact book as on the whole records: names that are
// no number, negative, too large for an int or in other letter case, the
// first of two equal names, an empty book.
TEST(LevantamientoCompacto, PointReadingsAsTheWholeRecords)
{
    const std::string ruta = Crear("puntos_busqueda.lea", "S B1 1.500 0.000\n"
                                                          "P 12 1.0000 2.0000 3.000 1.500 A\n"
                                                          "P A7 1.0000 2.0000 3.000 1.500\n"
                                                          "P -40 1.0000 2.0000 3.000 1.500\n"
                                                          "E 99 1.0000 2.0000 3.000 1.500\n"
                                                          "P 3000000000 1.0000 2.0000 3.000 1.500\n"
                                                          "P a7 5.0000 2.0000 3.000 1.500\n");
    Vector<Lev_t> entero;
    LevantamientoCompacto compacto;
    ASSERT_EQ(LeerFicheroLevantamiento(entero, ruta.c_str()), 1);
    ASSERT_EQ(LeerFicheroLevantamiento(compacto, ruta.c_str()), 1);
    EXPECT_EQ(MayorNumeroPuntoLevantamiento(compacto), 12) << "a reading to 99 is no point";
    EXPECT_EQ(MayorNumeroPuntoLevantamiento(compacto), MayorNumeroPuntoLevantamiento(entero));
    for (const char* nombre : {"12", "a7", "A7", "-40", "99", "3000000000", "13"}) {
        SCOPED_TRACE(nombre);
        int enEntero = -7, enCompacto = -7;
        EXPECT_EQ(BuscarPuntoEnLevantamiento(nombre, compacto, enCompacto),
                  BuscarPuntoEnLevantamiento(nombre, entero, enEntero));
        EXPECT_EQ(enCompacto, enEntero);
    }
    ASSERT_EQ(AnadirPuntoLevantamiento(compacto, 40, 10, 100, 25.5, 1.6, "BORDE"), 7);
    ASSERT_EQ(AnadirPuntoLevantamiento(entero, 40, 10, 100, 25.5, 1.6, "BORDE"), 7);
    Lev_t anadido;
    compacto.Registro(7, anadido);
    ExpectMismoRegistro(anadido, entero[7], 7);
    EXPECT_EQ(MayorNumeroPuntoLevantamiento(compacto), 40);
    EXPECT_EQ(MayorNumeroPuntoLevantamiento(LevantamientoCompacto()), 0);
}

namespace {

// What the station readings do to the book they hold: a reading appended,
// the last ones removed (a reciprocal check answered no), the last one
// taken again as an offset reading, or put back when the offset stored none.
struct OperacionLibreta {
    enum { ANADIR, QUITAR, DESPLAZAR, DESPLAZAR_SIN_LECTURA } tipo;
    const char* nombre = "";
    double horizontal = 0, vertical = 0, distancia = 0, alturaPrisma = 0;
    const char* codigo = "";
    int cuantas = 0;
};

Lev_t Registro(const Vector<Lev_t>& libro, int i)
{
    return libro[i];
}

Lev_t Registro(const LevantamientoCompacto& libro, int i)
{
    Lev_t lectura;
    libro.Registro(i, lectura);
    return lectura;
}

// The same steps on whole records and on the compact book.
template <class Libro>
void Aplicar(Libro& libro, const OperacionLibreta& o)
{
    const int n = libro.NumElementos();
    switch (o.tipo) {
    case OperacionLibreta::ANADIR:
        ASSERT_GE(AnadirLecturaLevantamiento(libro, o.nombre, o.horizontal, o.vertical, o.distancia, o.alturaPrisma,
                                             o.codigo, -1),
                  0);
        break;
    case OperacionLibreta::QUITAR: libro.Eliminar(n - o.cuantas, o.cuantas); break;
    case OperacionLibreta::DESPLAZAR:
    case OperacionLibreta::DESPLAZAR_SIN_LECTURA: {
        const Lev_t lectura = Registro(libro, n - 1);
        libro.Eliminar(n - 1, 1);
        if (o.tipo == OperacionLibreta::DESPLAZAR)
            AnadirLecturaLevantamiento(libro, lectura.nombre, o.horizontal, lectura.vertical,
                                       lectura.distancia + o.distancia, lectura.alturaPrisma, lectura.codigo, -1);
        if (libro.NumElementos() < n)
            libro.Anadir(lectura);
        break;
    }
    }
}

} // namespace

// The station readings hold the book compactly and write it back when they
// end: after the same readings appended, removed and offset, the compact
// book averages the same directions and writes the same bytes as the whole
// records did, and nothing the file held outside the records is lost.
TEST(LevantamientoCompacto, StationReadingsWriteTheBookAsTheWholeRecords)
{
    using O = OperacionLibreta;
    const std::string libreta = "* obra norte\r\n"
                                "S B1 1.550 12.3456\r\n"
                                "E B2 399.9990 99.5000 120.250 1.800 REF NORTE\r\n"
                                "E b2 199.9980 300.5000 120.260 1.800 REF NORTE\r\n"
                                "P 12 10.0000 98.0000 25.000 1.500 BORDE \xC1RBOL\r\n"
                                "\r\n"
                                "X otra cosa\r\n"
                                "S B1 1.600 0.0000\r\n"
                                "E B2 0.0030 99.4000 120.240 1.700\r\n"
                                "P 13 20.0000 98.0000 - 1.500 " + std::string(250, 'k') + "\r\n";
    const std::string codigoLargo(256, 'c');
    const struct {
        const char* caso;
        std::string contenido;
        std::vector<O> operaciones;
    } casos[] = {
        {"face I and face II of a new target", libreta,
         {{O::ANADIR, "B3", 50.1234, 99.1, 80.5, 1.8, "REF"}, {O::ANADIR, "B3", 250.1240, 300.9, 80.5, 1.8}}},
        {"the outward pair removed after a no", libreta,
         {{O::ANADIR, "B2", 0.0010, 99.5, 120.25, 1.8}, {O::ANADIR, "B2", 200.0020, 300.5, 120.25, 1.8},
          {O::QUITAR, "", 0, 0, 0, 0, "", 2}}},
        {"a book's own readings removed", libreta, {{O::QUITAR, "", 0, 0, 0, 0, "", 3}}},
        {"an offset reading in place of the first", libreta,
         {{O::ANADIR, "B4", 10.0, 99.0, 30.0, 1.5, codigoLargo.c_str()}, {O::DESPLAZAR, "", 12.5, 0, 0.4}}},
        {"an offset that stored nothing", libreta,
         {{O::ANADIR, "B4", 10.0, 99.0, 30.0, 1.5, "ESQ"}, {O::DESPLAZAR_SIN_LECTURA}}},
        {"a name of 32 characters and more", libreta, {{O::ANADIR, "N234567890123456789012345678901234567", 1, 2, 3, 4}}},
        {"a book with no records yet", "* nueva\n", {{O::ANADIR, "B1", 100, 100, 50, 1.5}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string entero = Crear("estaciones_entero.lea", c.contenido);
        const std::string compacto = Crear("estaciones_compacto.lea", c.contenido);
        Vector<Lev_t> registros;
        LevantamientoCompacto libro;
        LeerFicheroLevantamiento(registros, entero.c_str());
        LeerFicheroLevantamiento(libro, compacto.c_str());
        for (const O& o : c.operaciones) {
            Aplicar(registros, o);
            Aplicar(libro, o);
        }
        ASSERT_EQ(libro.NumElementos(), registros.NumElementos());
        for (const char* objetivo : {"B2", "b3", "B4", "B9"}) {
            Lev_t lecturaEntera{}, estacionEntera{}, lecturaCompacta{}, estacionCompacta{};
            const int r = PromediarDireccionesEstacion(registros, "B1", objetivo, lecturaEntera, estacionEntera);
            ASSERT_EQ(PromediarDireccionesEstacion(libro, "B1", objetivo, lecturaCompacta, estacionCompacta), r)
                << objetivo;
            if (r > 0) {
                ExpectMismoRegistro(lecturaCompacta, lecturaEntera, 0);
                ExpectMismoRegistro(estacionCompacta, estacionEntera, 0);
            }
        }
        std::vector<Lev_t> tabla(registros.NumElementos());
        for (int i = 0; i < registros.NumElementos(); ++i)
            tabla[i] = registros[i];
        ASSERT_EQ(EscribirFicheroLevantamientoTabla(entero.c_str(), tabla.data(), static_cast<int>(tabla.size())), 1);
        ASSERT_EQ(EscribirFicheroLevantamiento(compacto.c_str(), libro), 1);
        EXPECT_EQ(Contenido(compacto), Contenido(entero));
        EXPECT_NE(Contenido(compacto).find('*'), std::string::npos) << "the comment line is kept";
    }
    // The directions to B2 over both set-ups, across north: the face II
    // readings turned by 200 gon and the three averaged near 0.
    LevantamientoCompacto libro;
    LeerFicheroLevantamiento(libro, Crear("estaciones_norte.lea", libreta).c_str());
    Lev_t lectura{}, estacion{};
    ASSERT_EQ(PromediarDireccionesEstacion(libro, "b1", "B2", lectura, estacion), 1);
    EXPECT_LT(std::min(lectura.horizontal, 400.0 - lectura.horizontal), 1e-6) << "mean of 399.999, 399.998 and 0.003";
    EXPECT_EQ(estacion.horizontal, 1.600) << "the set-up of the last face I reading";
}
