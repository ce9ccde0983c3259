// The field book: line formats, face pairs, station completion and the
// rewrites that address record i by the one rule the readers use.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "data/FicheroLevantamiento.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

const char* const LIBRETA_FICHERO_LEVANTAMIENTO = "libreta_minusculas_comentarios_ultima_sin_salto.lea";

Lev_t RegistroFicheroLevantamiento(int tipo, const char* nombre, double h, double v, double d = 0, double ap = 0, const char* codigo = "")
{
    Lev_t r;
    InicializarLevantamiento(r);
    r.tipo = tipo;
    std::strcpy(r.nombre, nombre);
    r.horizontal = h;
    r.vertical = v;
    r.distancia = d;
    r.alturaPrisma = ap;
    std::strcpy(r.codigo, codigo);
    return r;
}

std::string Linea(const Lev_t& r)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearLevantamiento(texto, r);
    return texto;
}

} // namespace

TEST(ParsearLevantamiento, Lines)
{
    const struct {
        const char* porque;
        const char* linea;
        int resultado;
        int tipo;
        double distancia;
        const char* codigo;
    } casos[] = {
        {"a station", "S B1 1.5 12.3\n", 1, LEV_ESTACION, 0, ""},
        {"a station with a dash correction is rejected", "S B1 1.5 -\n", 0, 0, 0, ""},
        {"a reading without distance", "E B2 100 99 - 1.8 REF\n", 1, LEV_LECTURA, 0, "REF"},
        {"a code of two words", "P 7 1 2 3 1.5 BORDE NORTE\n", 1, LEV_PUNTO, 3, "BORDE NORTE"},
        {"a tab ends the code", "P 7 1 2 3 1.5 BORDE\tresto\n", 1, LEV_PUNTO, 3, "BORDE"},
        {"lower-case letters select the type", "p 7 1 2 3 1.5\n", 1, LEV_PUNTO, 3, ""},
        {"no target height", "P 7 1 2 3\n", 0, 0, 0, ""},
        {"another letter", "X 7 1 2 3 1.5\n", 0, 0, 0, ""},
    };
    for (const auto& c : casos) {
        std::string linea = c.linea;
        Lev_t r;
        EXPECT_EQ(ParsearLevantamiento(r, linea.data()), c.resultado) << c.porque;
        if (!c.resultado)
            continue;
        EXPECT_EQ(r.tipo, c.tipo) << c.porque;
        EXPECT_DOUBLE_EQ(r.distancia, c.distancia) << c.porque;
        EXPECT_STREQ(r.codigo, c.codigo) << c.porque;
        EXPECT_EQ(r.indiceBase, -1) << c.porque;
    }
    std::string larga = "S ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD 1 2\n";
    Lev_t r;
    ASSERT_EQ(ParsearLevantamiento(r, larga.data()), 1);
    EXPECT_STREQ(r.nombre, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
}

TEST(FormatearLevantamiento, Formats)
{
    EXPECT_EQ(Linea(RegistroFicheroLevantamiento(LEV_ESTACION, "B1", 1.55, 12.3456)), "\nS B1 1.550 12.3456\n");
    EXPECT_EQ(Linea(RegistroFicheroLevantamiento(LEV_LECTURA, "B2", 100, 99.5, 0, 1.8, "REF")), "E B2 100.0000 99.5000 - 1.800 REF\n");
    EXPECT_EQ(Linea(RegistroFicheroLevantamiento(LEV_LECTURA, "B2", 100, 99.5, 12.5, 1.8)), "E B2 100.0000 99.5000 12.500 1.800 \n");
    EXPECT_EQ(Linea(RegistroFicheroLevantamiento(LEV_PUNTO, "7", 1, 2, 0, 1.5, "EJE")), "P 7 1.0000 2.0000 0.000 1.500 EJE\n");
}

TEST(FicheroLevantamiento, ReadsPairsAndCompletesStations)
{
    Vector<Lev_t> r;
    ASSERT_EQ(LeerFicheroLevantamiento(r, Fixture(LIBRETA_FICHERO_LEVANTAMIENTO).c_str()), 1);
    ASSERT_EQ(r.NumElementos(), 10);  // the lower-case line and the last line without a break count
    EXPECT_EQ(r[1].primeroDePar, 1);
    EXPECT_EQ(r[2].primeroDePar, 0);
    EXPECT_EQ(r[3].tipo, LEV_LECTURA);
    EXPECT_STREQ(r[0].primerPunto, "5");
    EXPECT_STREQ(r[0].ultimoPunto, "30");
    EXPECT_STREQ(r[1].estacion, "B1");
    EXPECT_DOUBLE_EQ(r[1].alturaAparato, 1.55);
    EXPECT_STREQ(r[9].nombre, "31");
    EXPECT_STREQ(r[9].estacion, "B2");
    EXPECT_EQ(r[9].orden, 9);
    Lev_t tabla[12];
    ASSERT_EQ(LeerFicheroLevantamientoTabla(tabla, Fixture(LIBRETA_FICHERO_LEVANTAMIENTO).c_str(), 12), 1);
    EXPECT_EQ(tabla[1].primeroDePar, 1);
    EXPECT_STREQ(tabla[1].estacion, "");  // the table reader does not complete stations
}

TEST(MarcarParCirculos, FacePairs)
{
    const struct {
        const char* porque;
        double primera;
        double segunda;
        int posicion;
        int par;
    } casos[] = {
        {"opposite directions", 100.0030, 300.0010, 2, 1},
        {"the first record of a book never starts a pair", 100.0030, 300.0010, 1, 0},
        {"a pair on either side of north", 199.9990, 0.0010, 2, 1},
        {"more than 5 gon apart", 100.0, 306.0, 2, 0},
    };
    for (const auto& c : casos) {
        Vector<Lev_t> r;
        r.Anadir(RegistroFicheroLevantamiento(LEV_ESTACION, "S", 1.5, 0));
        if (c.posicion == 1)
            r.Vaciar();
        r.Anadir(RegistroFicheroLevantamiento(LEV_LECTURA, "B2", c.primera, 100));
        r.Anadir(RegistroFicheroLevantamiento(LEV_LECTURA, "b2", c.segunda, 300));
        MarcarParCirculos(r, c.posicion);
        EXPECT_EQ(r[c.posicion - 1].primeroDePar, c.par) << c.porque;
    }
}

TEST(FicheroLevantamiento, RoundTripIsByteForByte)
{
    std::string original = Contenido(Fixture(LIBRETA_FICHERO_LEVANTAMIENTO));
    std::string ruta = Crear("vuelta.lea", original);
    Lev_t tabla[12];
    ASSERT_EQ(LeerFicheroLevantamientoTabla(tabla, ruta.c_str(), 12), 1);
    ASSERT_EQ(EscribirFicheroLevantamientoTabla(ruta.c_str(), tabla, 10), 1);
    EXPECT_EQ(Contenido(ruta), original);
}

// A reading whose line is too long for the readers was appended to the book
// and kept in memory as well: the rewrite from memory finds its line in the
// file, passed over by the readers, and leaves it there once. The readers
// never see it, but the point-numbering query still names it.
TEST(FicheroLevantamiento, ARewriteLeavesALineNoReaderTakesOnce)
{
    const std::string largo = "POZO" + std::string(251, 'A');
    const Lev_t estacion = RegistroFicheroLevantamiento(LEV_ESTACION, "B1", 1.552, 55.0869);
    const Lev_t leido = RegistroFicheroLevantamiento(LEV_PUNTO, "21", 100.0, 100.0, 10.0, 1.8, "ARBOL");
    const Lev_t ilegible = RegistroFicheroLevantamiento(LEV_PUNTO, "22", 100.0004, 102.929, 49.997, 1.8, largo.c_str());
    const std::string original = Linea(estacion) + Linea(leido) + Linea(ilegible) + "P 23 x 1 2 3 Y\n";
    const std::string ruta = Crear("ilegible.lea", original);
    const Lev_t tabla[] = {estacion, leido, ilegible};
    ASSERT_EQ(EscribirFicheroLevantamientoTabla(ruta.c_str(), tabla, 3), 1);
    EXPECT_EQ(Contenido(ruta), original);
    std::vector<std::string> nombres;
    ASSERT_EQ(NombresPuntosNoLeidosLevantamiento(ruta.c_str(), nombres), 1);
    EXPECT_EQ(nombres, (std::vector<std::string>{"22", "23"}));
}

TEST(FicheroLevantamiento, ReplacingAndDeletingRecordIChangeExactlyItsLine)
{
    std::string original = Contenido(Fixture(LIBRETA_FICHERO_LEVANTAMIENTO));
    std::string ruta = Crear("editar.lea", original);
    // Record 4 is "P 12": the lower-case reading before it counts.
    ASSERT_EQ(ReemplazarRegistroLevantamiento(ruta.c_str(), 4, RegistroFicheroLevantamiento(LEV_PUNTO, "12", 11, 98, 25, 1.5, "B")), 1);
    std::string esperado = original;
    std::string antes = "P 12 10.0000 98.0000 25.000 1.500 BORDE\n";
    esperado.replace(esperado.find(antes), antes.size(), "P 12 11.0000 98.0000 25.000 1.500 B\n");
    EXPECT_EQ(Contenido(ruta), esperado);
    Lev_t leido;
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_LEVANTAMIENTO, &leido, 4), 1);
    EXPECT_STREQ(leido.codigo, "B");

    ASSERT_EQ(BorrarRegistro(ruta.c_str(), 4, TIPO_LEVANTAMIENTO), 1);
    std::string sinElla = esperado;
    sinElla.erase(sinElla.find("P 12 11.0000"), std::strlen("P 12 11.0000 98.0000 25.000 1.500 B\n"));
    EXPECT_EQ(Contenido(ruta), sinElla);

    // A station replaced in place gets no second blank line.
    ASSERT_EQ(ReemplazarRegistroLevantamiento(ruta.c_str(), 0, RegistroFicheroLevantamiento(LEV_ESTACION, "B1", 1.6, 12.3456)), 1);
    EXPECT_NE(Contenido(ruta).find("\n\nS B1 1.600 12.3456\nE B2"), std::string::npos);
    // Only 9 records left: refused, and said so naming the file.
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const std::string antesDeFallar = Contenido(ruta);
    EXPECT_EQ(ReemplazarRegistroLevantamiento(ruta.c_str(), 9, leido), 0);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 110, ruta.c_str())});
    EXPECT_EQ(Contenido(ruta), antesDeFallar);
}

// A set-up edited in a listing (its instrument height only) and the book
// written back, twice: the station line keeps the one blank line before it
// and its correction to the ten-thousandth of a gon, as the set-up wrote it.
TEST(FicheroLevantamiento, AnEditedSetUpKeepsItsCorrectionAndItsBlankLine)
{
    const std::string original = "\nS B1 1.500 55.0869\nE B2 100.0000 99.5000 12.500 1.800 REF\n"
                                 "\nS B2 1.450 3.0001\nP 7 1.0000 2.0000 3.000 1.500 EJE\n";
    const std::string ruta = Crear("altura.lea", original);
    Vector<Lev_t> libreta;
    ASSERT_EQ(LeerFicheroLevantamiento(libreta, ruta.c_str()), 1);
    for (double altura : {1.620, 1.640}) {
        libreta[2].horizontal = altura;
        ASSERT_EQ(EscribirFicheroLevantamiento(ruta.c_str(), libreta.NumElementos(),
                                               [&libreta](int i, Lev_t& r) { r = libreta[i]; }),
                  1);
    }
    std::string esperado = original;
    esperado.replace(esperado.find("S B2 1.450"), 10, "S B2 1.640");
    EXPECT_EQ(Contenido(ruta), esperado);
    Lev_t estacion;
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_LEVANTAMIENTO, &estacion, 2), 1);
    EXPECT_DOUBLE_EQ(estacion.vertical, 3.0001);
}

TEST(FicheroLevantamiento, LastStationAndNameSearch)
{
    std::string ruta = Fixture(LIBRETA_FICHERO_LEVANTAMIENTO);
    Lev_t estacion;
    ASSERT_EQ(LeerUltimaEstacion(ruta.c_str(), estacion), 1);
    EXPECT_STREQ(estacion.nombre, "B2");
    EXPECT_EQ(EsUltimaEstacion(ruta.c_str(), "b2"), 1);
    EXPECT_EQ(EsUltimaEstacion(ruta.c_str(), "B1"), 0);
    int indice = 0;
    EXPECT_EQ(BuscarNombreEnLevantamiento("b1", ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(BuscarNombreEnLevantamiento("NADA", ruta.c_str(), indice), 0);
    EXPECT_EQ(indice, -10);
    EXPECT_EQ(BuscarRegistroLevantamiento("B1", Fichero("falta.lea").c_str(), indice), 0);
    EXPECT_EQ(indice, -10);

    std::string vacia = Crear("vacia.lea", "");
    Vector<Lev_t> r;
    EXPECT_EQ(LeerFicheroLevantamiento(r, vacia.c_str()), 0);
    Lev_t tabla[1];
    EXPECT_EQ(LeerFicheroLevantamientoTabla(tabla, vacia.c_str(), 1), 1);
    EXPECT_EQ(LeerUltimaEstacion(vacia.c_str(), estacion), 0);
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    EXPECT_EQ(ComprobarUltimaEstacion(estacion, vacia.c_str(), "B1"), 0);
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{LeeMensaje(2, 8, 99)}));
}

// The current project, in a fresh folder, with a field book of `lineas`;
// its path.
std::string LibretaDelProyecto(const std::string& lineas)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string proyecto = carpeta + "obra.prj";
    Escribir(proyecto, "c\n8\nc\nET\nc\nLEA=obra.lea\n");
    Escribir(carpeta + "obra.lea", lineas);
    std::strcpy(ProyectoActual, proyecto.c_str());
    return carpeta + "obra.lea";
}

TEST(FicheroLevantamiento, StakeOutLinesGoToTheCurrentFieldBook)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const std::string libreta = LibretaDelProyecto("\nS B1 1.500 0.000\nP 1 1.0000 2.0000 3.000 1.500 X");
    std::strcpy(BaseActual, "b1");
    AlturaAparato = 1.6;
    ASSERT_EQ(AnotarReplanteoLevantamiento("7", 12.5, 100.0, 99.0, 1.8), 1);
    EXPECT_EQ(Contenido(libreta),
              "\nS B1 1.500 0.000\nP 1 1.0000 2.0000 3.000 1.500 X\nP REP7 100.0000 99.0000 12.500 1.800 REP\n");
    std::strcpy(BaseActual, "B9");
    ASSERT_EQ(AnotarReplanteoLevantamiento("8", 1, 2, 3, 4), 1);
    EXPECT_NE(Contenido(libreta).find("REP\nS B9 1.600 0.000\nP REP8 2.0000 3.0000 1.000 4.000 REP\n"),
              std::string::npos);
    ProyectoActual[0] = '\0';
    BaseActual[0] = '\0';
    EXPECT_EQ(AnotarReplanteoLevantamiento("9", 1, 2, 3, 4), 0);
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{LeeMensaje(0, 5, 27)}));
}

// Every writer of records refuses one its line would not read back whole,
// with one box naming the cause, and leaves the book as it was: a staked
// point's name past the record's room, a distance past what a line holds.
TEST(FicheroLevantamiento, EveryRecordWriterRefusesWhatTheReadersWouldNotTakeBackWhole)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const std::string antes = "\nS B1 1.500 0.000\nP 1 1.0000 2.0000 3.000 1.500 X\n";
    const std::string libreta = LibretaDelProyecto(antes);
    std::strcpy(BaseActual, "B1");
    const Lev_t lejos = RegistroFicheroLevantamiento(LEV_PUNTO, "23", 55.0864, 99.3581, 1e20, 1.8, "ARBOL");
    const std::string aviso = FormatearMensaje(2, 8, 153, "23", "Distancia", 1.0e9);
    const std::string nombre30(30, 'A');
    const struct {
        const char* escritor;
        std::function<int()> escribir;
        std::string aviso;
    } casos[] = {
        {"the stake-out record, a name one past its room",
         [&] { return AnotarReplanteoLevantamiento(nombre30.c_str(), 12.5, 100.0, 99.0, 1.8); },
         FormatearMensaje(2, 8, 151, "REP" + nombre30, 32)},
        {"the stake-out record, a distance",
         [&] { return AnotarReplanteoLevantamiento("7", 1e20, 100.0, 99.0, 1.8); },
         FormatearMensaje(2, 8, 153, "REP7", "Distancia", 1.0e9)},
        {"a record appended", [&] { return AnadirRegistroLevantamiento(libreta.c_str(), lejos); }, aviso},
        {"a record replaced", [&] { return ReemplazarRegistroLevantamiento(libreta.c_str(), 1, lejos); }, aviso},
        {"the record layer", [&] { return AnadirRegistro(libreta.c_str(), TIPO_LEVANTAMIENTO, &lejos); }, aviso},
    };
    for (const auto& c : casos) {
        cajas.shown.clear();
        EXPECT_EQ(c.escribir(), 0) << c.escritor;
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{c.aviso}) << c.escritor;
        EXPECT_EQ(Contenido(libreta), antes) << c.escritor;
    }
    // The longest name a stake-out may give goes in whole.
    cajas.shown.clear();
    const std::string nombre29(LONGITUD_NOMBRE_REPLANTEO, 'A');
    ASSERT_EQ(AnotarReplanteoLevantamiento(nombre29.c_str(), 12.5, 100.0, 99.0, 1.8), 1);
    EXPECT_TRUE(cajas.Texts().empty());
    EXPECT_EQ(Contenido(libreta), antes + "P REP" + nombre29 + " 100.0000 99.0000 12.500 1.800 REP\n");
    ProyectoActual[0] = '\0';
    BaseActual[0] = '\0';
}

TEST(FicheroLevantamiento, BuildingRecordsAndNameLists)
{
    Vector<Lev_t> r;
    r.Anadir(RegistroFicheroLevantamiento(LEV_ESTACION, "B1", 1.5, 0));
    AnadirPuntoLevantamiento(r, 12, 1, 2, 3, 1.5, "A");
    AnadirPuntoLevantamiento(r, 7, 1, 2, 3, 1.5, "A");
    EXPECT_EQ(MayorNumeroPuntoLevantamiento(r), 12);
    EXPECT_EQ(AnadirLecturaLevantamiento(r, "B2", 10, 100, 0, 1.5, "", 1), 1);
    EXPECT_EQ(r[1].tipo, LEV_LECTURA);
    EXPECT_EQ(AnadirLecturaLevantamiento(r, "b1", 10, 100, 0, 1.5, "", 9), 3);
    Vector<Bse_t> nombres;
    EXPECT_EQ(ListarNombresEstacionesLecturas(r, nombres), 4);
    ASSERT_EQ(nombres.NumElementos(), 2);  // B1, B2; "b1" repeats B1
    EXPECT_STREQ(nombres[1].nombre, "B2");
}

// Books larger than the tail the last set-up is first looked for in: the
// answer is the last station line that parses, as a reading of the whole book
// finds it, whatever the line ends and however far from the end it is.
TEST(LeerUltimaEstacion, LargeBooksFromTheirEnd)
{
    auto libro = [](int lineas, int cadaEstacion, const char* salto, const char* cola) {
        std::string texto = "* libreta grande";
        texto += salto;
        char linea[160];
        for (int i = 0; i < lineas; ++i) {
            if (i % cadaEstacion == 0)
                std::snprintf(linea, sizeof linea, "S E%d 1.%03d 12.3456%s", i, i % 1000, salto);
            else
                std::snprintf(linea, sizeof linea, "P %d %0.4lf 98.0000 25.000 1.500 BORDE%s", i, i * 0.003, salto);
            texto += linea;
        }
        return texto + cola;
    };
    const struct {
        const char* porque;
        std::string contenido;
    } casos[] = {
        {"a set-up near the end", libro(20000, 50, "\n", "")},
        {"CR LF lines", libro(20000, 50, "\r\n", "")},
        {"lone CR lines", libro(20000, 50, "\r", "")},
        {"the only set-up far from the end", libro(20000, 30000, "\n", "")},
        {"a last station line that does not parse",
         libro(20000, 7000, "\n", "S MALA 1.5 no\nS\xEF\xBB\xBF 1 2\nP 1 2 3 4 5")},
        {"no set-up at all", libro(20000, 30000, "\n", "").substr(40)},
    };
    for (const auto& c : casos) {
        const std::string ruta = Crear("grande.lea", c.contenido);
        Vector<Lev_t> registros;
        ASSERT_EQ(LeerFicheroLevantamiento(registros, ruta.c_str()), 1) << c.porque;
        int ultima = -1;
        for (int i = 0; i < registros.NumElementos(); ++i) {
            if (registros[i].tipo == LEV_ESTACION)
                ultima = i;
        }
        Lev_t estacion;
        ASSERT_EQ(LeerUltimaEstacion(ruta.c_str(), estacion), ultima >= 0 ? 1 : 0) << c.porque;
        if (ultima < 0)
            continue;
        EXPECT_STREQ(estacion.nombre, registros[ultima].nombre) << c.porque;
        EXPECT_DOUBLE_EQ(estacion.horizontal, registros[ultima].horizontal) << c.porque;
        EXPECT_EQ(Contenido(ruta), c.contenido) << c.porque;
    }
}
