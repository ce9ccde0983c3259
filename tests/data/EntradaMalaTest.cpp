// Bad input never costs data: each fault found with malformed files, as a row
// of small files (tests/fixtures/entrada_mala, named after the fault) and
// what the program must do with them now.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/FicheroBases.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroRasante.h"
#include "data/NumeracionTransversales.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "road/Rasante.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"
#include "tests/TestFolders.h"

using namespace ficheros_prueba;

namespace {

// The bytes come back as a string instead of a path into the source tree, so rows that delete,
// rewrite or renumber work on a copy and the fixture stays as it was for the next run.
std::string Muestra(const char* nombre)
{
    return Contenido(ostrel::testing::SourceFolder() + "/tests/fixtures/entrada_mala/" + nombre);
}

// Reads the whole file as points and reduces it to their names in file order, enough to show which
// lines were taken as records. EXPECT is used because ASSERT needs a function returning void;
// after a failed read the names gathered so far still go back to the caller's comparison.
std::vector<std::string> NombresPuntos(const std::string& ruta)
{
    Vector<Pun_t> puntos;
    EXPECT_EQ(LeerFicheroPuntos(puntos, ruta.c_str()), 1);
    std::vector<std::string> nombres;
    for (int i = 0; i < puntos.NumElementos(); ++i)
        nombres.push_back(puntos[i].nombre);
    return nombres;
}

using Nombres = std::vector<std::string>;

// One row of the table. The fixture's name also names the copy, so the copy keeps its extension;
// the old behaviour is not checked, it just ends the sentence "it ..." in the failure trace.
struct Fallo {
    const char* muestra;  // the small file, copied into a private folder
    const char* antes;    // what the program did with it
    // The checks of what it does now, on the copy; the boxes shown meanwhile
    // are recorded.
    std::function<void(const std::string& ruta, ostrel::testing::MessageBoxRecorder& cajas)> ahora;
};

// The lambdas capture nothing and receive the copy's path and the recorder as arguments. A failed
// ASSERT inside one returns from that lambda alone, so the remaining rows still run.
const Fallo FALLOS[] = {
    {"catalogo_numero_cerca_de_2_31.MSG", "the range check overflowed and the loader crashed",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder& cajas) {
         // The loader is given a bare file name, so the global folder has to point at the copy.
         // Cutting just after the last '/' keeps the slash: "/a/b/x.MSG" gives "/a/b/".
         std::strcpy(CarpetaMensajes, ruta.substr(0, ruta.rfind('/') + 1).c_str());
         EXPECT_EQ(CargaFicheroMensajes(2, "catalogo_numero_cerca_de_2_31.MSG"), 0);
         EXPECT_EQ(cajas.Texts(), Nombres{"Invalid message number at line 1 in catalogo_numero_cerca_de_2_31.MSG"});
         LiberaMensajes();
         // The folder is a global that outlives this row, so it goes back to the program's
         // catalogues for the rows that follow. The checks above are EXPECT, not ASSERT, so this
         // line is reached even when one of them fails.
         std::strcpy(CarpetaMensajes, (ostrel::testing::SourceFolder() + "/resources/msg/").c_str());
     }},
    {"puntos_fin_de_linea_mac.pun", "read as one point; deleting it and saving left an empty file",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         EXPECT_EQ(NombresPuntos(ruta), (Nombres{"1", "2", "3", "4", "5"}));
         EXPECT_EQ(ContarRegistros(ruta.c_str()), 5);
         // Positions count from 0, so 2 removes the third point, named "3".
         ASSERT_EQ(BorrarRegistro(ruta.c_str(), 2, -1), 1);
         EXPECT_EQ(NombresPuntos(ruta), (Nombres{"1", "2", "4", "5"}));
         Vector<Pun_t> puntos;
         LeerFicheroPuntos(puntos, ruta.c_str());
         // Drops the first element before the whole vector is written back, so 1 2 4 5 must become
         // 2 4 5. This is the delete and save that once emptied the file.
         puntos.Eliminar(0, 1);
         ASSERT_EQ(EscribirFicheroPuntos(ruta.c_str(), puntos), 1);
         EXPECT_EQ(NombresPuntos(ruta), (Nombres{"2", "4", "5"}));
     }},
    {"rasante_con_titulo.ras", "the heading was a vertex at (0, 0): the elevation at 0 was 50, not 100",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder& cajas) {
         double cota = 0;
         ASSERT_EQ(CalcularCotaRasanteFichero(ruta.c_str(), 0.0, &cota, 1), 1);
         EXPECT_DOUBLE_EQ(cota, 100.0);
         // The record count has to leave out the heading too, or positions taken from it would be
         // one off from the vertices used for the elevation.
         EXPECT_EQ(ContarRegistros(ruta.c_str()), 2);
         EXPECT_TRUE(cajas.Texts().empty());
     }},
    {"bases_con_titulo_y_comentario.bse", "the heading and the comment were bases at (0, 0, 0)",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         Vector<Bse_t> bases;
         ASSERT_EQ(LeerFicheroBases(bases, ruta.c_str()), 1);
         // With the heading and the comment skipped the base lands at position 0, and the count
         // taken from the file below must agree with the vector.
         ASSERT_EQ(bases.NumElementos(), 1);
         EXPECT_STREQ(bases[0].nombre, "B1");
         EXPECT_EQ(ContarRegistros(ruta.c_str()), 1);
     }},
    {"perfil_con_titulo_y_comentario.lon", "the heading was a profile point at (0, 0)",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         Vector<Lon_t> perfil;
         ASSERT_EQ(LeerFicheroPerfil(perfil, ruta.c_str()), 1);
         // A heading read as a point would make this 3 and put an elevation of 0 in the first
         // place.
         ASSERT_EQ(perfil.NumElementos(), 2);
         EXPECT_EQ(perfil[0].cota, 100.0);
     }},
    {"peraltes_con_titulo_y_comentario.per", "the heading was a superelevation row at chainage 0",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         // Both start at 0, so a call that answered 1 without filling them would fail against 1.0
         // and -3.0.
         double izquierda = 0, derecha = 0;
         ASSERT_EQ(CalcularPeralteEnPk(&izquierda, &derecha, ruta.c_str(), 50.0), 1);
         EXPECT_DOUBLE_EQ(izquierda, 1.0);
         EXPECT_DOUBLE_EQ(derecha, -3.0);
     }},
    {"secciones_con_titulo_y_comentario.tra", "the heading and the comment were section points at (0, 0, 0)",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         Transversal t;
         ASSERT_EQ(t.Leer(ruta.c_str()), 2);
         EXPECT_EQ(t.puntos[0].pk, 10.0);
         // The index is built from the file, apart from the points read above. A heading or
         // comment taken as a point at chainage 0 would add a section to the one expected.
         ASSERT_EQ(t.CrearIndice(ruta.c_str()), 1);
         EXPECT_EQ(t.NumeroSecciones(), 1);
     }},
    {"puntos_numeros_que_no_lo_son.pun", "nan, inf, 1e999, 10.000abc and 0x10 were read as coordinates",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         // A row with one bad coordinate is left out, yet the read as a whole still succeeds, as
         // the helper expects a result of 1.
         EXPECT_EQ(NombresPuntos(ruta), Nombres{"P6"});
         // And ten megabytes of digits are no number either.
         Escribir(ruta, "P1 " + std::string(10 << 20, '7') + " 1.000 2.000 A\nP2 1.000 2.000 3.000 B\n");
         // P2 stands on the line after the 10,485,760 digits, so finding it shows that the reader
         // gets to the real end of an overlong line and goes on from there.
         EXPECT_EQ(NombresPuntos(ruta), Nombres{"P2"});
     }},
    {"eje_azimut_nan.eje", "a row of azimuth nan gave success with the point (nan, nan)",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder& cajas) {
         // The -1 values mark the point as untouched: a refused calculation must return 0 and
         // leave the caller's point alone, not half filled with nan.
         Punto3D punto{-1, -1, -1};
         EXPECT_EQ(CalcularPuntoPkDesplazamientoFichero(&punto, ruta.c_str(), 50.0, 0.0), 0);
         EXPECT_EQ(punto.x, -1.0);
         // Building the expected text from the same catalogue entry keeps the check valid if the
         // wording changes. Comparing the whole list also proves that exactly one box was shown.
         EXPECT_EQ(cajas.Texts(), Nombres{FormatearMensaje(2, 8, 111, 1, ruta)});
     }},
    {"eje_recto_para_pk_nan.eje", "a chainage of nan answered the alignment's start point",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         Punto3D punto{-1, -1, -1};
         EXPECT_EQ(CalcularPuntoPkDesplazamientoFichero(&punto, ruta.c_str(), std::nan(""), 0.0), 0);
         EXPECT_EQ(punto.x, -1.0);
         // The same file answers an ordinary chainage, so the refusal above is due to the nan and
         // not to the alignment.
         ASSERT_EQ(CalcularPuntoPkDesplazamientoFichero(&punto, ruta.c_str(), 50.0, 0.0), 1);
         EXPECT_NEAR(punto.x, 1050.0, 1e-9);
     }},
    {"puntos_nombre_de_veinte_nueves.pun", "making the next name overflowed",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         Pun_t punto;
         // Twenty nines are about 1e20, beyond the 1.8e19 that an unsigned 64-bit integer can
         // hold, so that name cannot take part in working out the next number.
         ASSERT_EQ(SiguienteNombrePunto(punto, ruta.c_str()), 1);
         EXPECT_STREQ(punto.nombre, "8");
     }},
    {"puntos_con_marca_de_orden_de_bytes.pun", "the byte-order mark became part of the first point's name",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         EXPECT_EQ(NombresPuntos(ruta), (Nombres{"P1", "P2"}));
         int indice = -1;
         // The search by name must drop the mark as the whole-file reader does; otherwise "P1"
         // would be listed but not found.
         EXPECT_EQ(BuscarPuntoEnFichero("P1", ruta.c_str(), indice), 1);
         EXPECT_EQ(indice, 0);
     }},
    {"puntos_con_bytes_nulos.pun", "a line cut by NUL bytes was a point for some readers and not for others",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         EXPECT_EQ(NombresPuntos(ruta), (Nombres{"P1", "P3"}));
         // The whole-file reader, the count and the read by position must all skip the cut line.
         // If one of them counted it, position 1 would mean a different point depending on who was
         // asked.
         EXPECT_EQ(ContarRegistros(ruta.c_str()), 2);
         Pun_t punto;
         ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &punto, 1), 1);
         EXPECT_STREQ(punto.nombre, "P3");
     }},
    {"secciones_numerar_con_comentario.tra", "renumbering wrote the comment line back as a point",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         // The comment keeps its place and uses up no number: the two points after it get 1 and 2.
         ASSERT_EQ(NumerarCodigosTransversales(ruta.c_str()), 1);
         EXPECT_EQ(Contenido(ruta), "* comentario que se quedaba como punto\n"
                                    " 100.000    5.000   10.000 1\n"
                                    " 100.000    6.000   10.000 2\n");
     }},
    {"secciones_numerar_con_nan.tra", "renumbering dropped the line holding nan",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder& cajas) {
         // Taken before the call, because a refused renumbering must leave the file byte for byte
         // as it was, including the rows that could be read.
         const std::string antes = Contenido(ruta);
         EXPECT_EQ(NumerarCodigosTransversales(ruta.c_str()), 0);
         EXPECT_EQ(Contenido(ruta), antes);
         EXPECT_EQ(cajas.Texts(), Nombres{FormatearMensaje(2, 8, 111, 3, ruta)});
     }},
    {"secciones_numerar_20_0004.tra", "renumbering rounded 20.0004 into the section at 20.000",
     [](const std::string& ruta, ostrel::testing::MessageBoxRecorder&) {
         ASSERT_EQ(NumerarCodigosTransversales(ruta.c_str()), 1);
         Transversal t;
         ASSERT_EQ(t.CrearIndice(ruta.c_str()), 1);
         ASSERT_EQ(t.NumeroSecciones(), 2);
         // Compared exactly: with three decimals 20.0004 would be written as 20.000 and both
         // sections would merge into one. Sections count from 0, so 1 is the second.
         EXPECT_EQ(t.PkSeccion(1), 20.0004);
     }},
};

// Gives the test a private folder with its own default configuration. The catalogues are a member,
// so they exist before SetUp and last until after TearDown.
class EntradaMala : public ::testing::Test {
protected:
    void SetUp() override
    {
        programa = ostrel::testing::PrivateFolder();
        // The path is a global buffer, so it must be set before the default configuration is
        // created, or that file would go somewhere else.
        std::strcpy(RutaConfiguracion, (programa + "config.ini").c_str());
        ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
    }
    // Emptying the global path keeps later tests in the same process from using this test's
    // private file.
    void TearDown() override { RutaConfiguracion[0] = '\0'; }

    ostrel::testing::CatalogosDelPrograma catalogos;
    std::string programa;
};

} // namespace

TEST_F(EntradaMala, EveryFaultOfTheTable)
{
    for (const Fallo& f : FALLOS) {
        SCOPED_TRACE(std::string(f.muestra) + ": it " + f.antes);
        const std::string ruta = Crear(f.muestra, Muestra(f.muestra));
        // A new recorder for each row, so boxes shown by one fault cannot appear in the list
        // compared by the next.
        ostrel::testing::MessageBoxRecorder cajas;
        f.ahora(ruta, cajas);
    }
}

// A damaged or stale ".bin" index was taken as good and its sections could
// not be read; now it is checked and built again.
TEST_F(EntradaMala, ADamagedOrStaleIndexIsBuiltAgain)
{
    // Two sections of two points each, at 10 and 20. Every damaged index below must end up giving
    // exactly these.
    const std::string secciones = "10 -5 100 BD\n10 0 100.2 EJE\n20 -5 101 BD\n20 0 101.2 EJE\n";
    const struct {
        const char* porque;
        // The literals hold NUL bytes, so each is built with its explicit length; without it the
        // string would stop at the first NUL.
        std::string indice;
    } casos[] = {
        {"not whole records", "abc"},
        {"positions past the end of the file", std::string("\0\0\0\0\0\0\x24\x40\xff\xff\0\0\x02\0\0\0", 16)},
        {"a chainage of nan", std::string("\0\0\0\0\0\0\xf8\x7f\0\0\0\0\x02\0\0\0", 16)},
        {"positions out of order",
         std::string("\0\0\0\0\0\0\x24\x40\x1c\0\0\0\x02\0\0\0\0\0\0\0\0\0\x34\x40\0\0\0\0\x02\0\0\0", 32)},
    };
    for (const auto& c : casos) {
        const std::string ruta = Crear("obra.tra", secciones);
        // Removing the three letters of "tra" turns "obra.tra" into "obra.bin". The index is
        // written after the sections, so it does not look older than they are and must be rejected
        // for its content.
        Escribir(ruta.substr(0, ruta.size() - 3) + "bin", c.indice);
        Transversal t;
        ASSERT_EQ(t.LeerIndice(ruta.c_str()), 1) << c.porque;
        ASSERT_EQ(t.NumeroSecciones(), 2) << c.porque;
        Vector<perfilpk_t> seccion;
        // Counting sections would not show wrong positions. Reading the second one through the
        // rebuilt index does, since it must find the rows at 20.
        ASSERT_EQ(t.LeerSeccion(seccion, ruta.c_str(), 20.0), 1) << c.porque;
        EXPECT_EQ(seccion.NumElementos(), 2) << c.porque;
    }

    // Stale: a point added by the record layer after the index was written.
    const std::string ruta = Crear("viva.tra", secciones);
    Transversal t;
    ASSERT_EQ(t.CrearIndice(ruta.c_str()), 1);
    std::int64_t indice = 0;
    ASSERT_TRUE(ostrel::platform::FileModificationTime(ruta.substr(0, ruta.size() - 3) + "bin", indice));
    // The new first row is 11 bytes long, so each old section now starts 11 bytes further on and
    // the positions in the old index no longer fit.
    Escribir(ruta, "5 0 99 EJE\n" + secciones);
    std::int64_t fichero = 0;
    ASSERT_TRUE(ostrel::platform::FileModificationTime(ruta, fichero));
    // The index counts as stale when the sections file is newer. With equal times there is nothing
    // to detect, so the test is skipped instead of failing on a coarse clock.
    if (fichero <= indice)
        GTEST_SKIP() << "the file system's clock did not move between the two writes";
    Transversal leida;
    ASSERT_EQ(leida.LeerIndice(ruta.c_str()), 1);
    // Sections 5, 10 and 20; the old index knew two. Reading the one at 10 below checks that the
    // shifted positions were worked out again.
    EXPECT_EQ(leida.NumeroSecciones(), 3);
    Vector<perfilpk_t> seccion;
    ASSERT_EQ(leida.LeerSeccion(seccion, ruta.c_str(), 10.0), 1);
    EXPECT_EQ(seccion.NumElementos(), 2);
}
