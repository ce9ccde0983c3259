// The shapefile converter against shapefiles made and read by shapelib's
// own programs: point shapefiles come in with their coordinates and names,
// points go out as a shapefile those programs read back, and a shapefile
// that is not of points leaves the target as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FicheroPuntos.h"
#include "exchange/CConversores.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/plugins/EntornoConversores.h"

namespace ostrel::testing {
namespace {

using ::testing::HasSubstr;

class PlonkarTest : public EntornoConversores {
protected:
    void SetUp() override
    {
        EntornoConversores::SetUp();
        NecesitaShapelib();
    }

    // Each command a shapelib program with its arguments; all must succeed.
    void Shapelib(const std::vector<std::vector<std::string>>& ordenes)
    {
        for (const auto& orden : ordenes)
            ASSERT_EQ(Ejecutar(orden), 0) << orden[0];
    }

    int Importar(const std::string& shape, const std::string& puntos)
    {
        CConversorPlonkar plonkar;
        return plonkar.ImportarPuntosDeArcView(shape.c_str(), puntos.c_str());
    }

    int Exportar(const std::string& puntos, const std::string& shape)
    {
        CConversorPlonkar plonkar;
        return plonkar.ExportarPuntosToArcView(puntos.c_str(), shape.c_str());
    }
};

TEST_F(PlonkarTest, APointShapefileComesInWithItsCoordinatesAndNames)
{
    const std::string base = Ruta("levantamiento");
    Shapelib({
        {"shpcreate", base, "pointz"},
        {"shpadd", base, "-z", "452310.25", "4478120.5", "712.83"},
        {"shpadd", base, "-z", "452311.125", "4478121.75", "713"},
        {"shpadd", base, "-z", "452400.001", "4478200.999", "0"},
        {"dbfcreate", base, "-s", "NOMBRE", "16", "-s", "CODIGO", "20"},
        {"dbfadd", base, "P1", "BORDE"},
        {"dbfadd", base, "P 2", "EJE,BORDE"},
        {"dbfadd", base, "PZA-Ñ", ""},  // Windows-1252, as the table's language driver says
    });
    const std::string puntos = Ruta("levantamiento.pun");
    ASSERT_EQ(Importar(base + ".shp", puntos), 1);
    EXPECT_EQ(Leer(puntos), "P1 452310.250 4478120.500 712.830 BORDE \n"
                            "P_2 452311.125 4478121.750 713.000 EJE,BORDE \n"
                            "PZA-Ñ 452400.001 4478200.999 0.000  \n");

    // And the program reads them so.
    Vector<Pun_t> leidos;
    ASSERT_EQ(LeerFicheroPuntos(leidos, puntos.c_str()), 1);
    ASSERT_EQ(leidos.NumElementos(), 3);
    EXPECT_STREQ(leidos[1].nombre, "P_2");
    EXPECT_DOUBLE_EQ(leidos[1].x, 452311.125);
    EXPECT_DOUBLE_EQ(leidos[1].y, 4478121.75);
    EXPECT_DOUBLE_EQ(leidos[1].z, 713.0);
    EXPECT_STREQ(leidos[1].codigo, "EJE,BORDE");
    EXPECT_STREQ(leidos[2].nombre, "PZA-Ñ");
}

TEST_F(PlonkarTest, PlanePointsTakeTheirElevationFromTheTableAndUnnamedOnesTheirNumber)
{
    const std::string base = Ruta("arbolado");
    Shapelib({
        {"shpcreate", base, "point"},
        {"shpadd", base, "100", "200"},
        {"shpadd", base, "300.5", "400.25"},
        {"dbfcreate", base, "-n", "COTA", "10", "3", "-s", "CODE", "10"},
        {"dbfadd", base, "15.5", "ARBOL"},
        {"dbfadd", base, "16", "FAROLA"},
    });
    const std::string puntos = Ruta("arbolado.pun");
    ASSERT_EQ(Importar(base + ".shp", puntos), 1);
    EXPECT_EQ(Leer(puntos), "1 100.000 200.000 15.500 ARBOL \n2 300.500 400.250 16.000 FAROLA \n");
}

// A name or mark longer than the points file keeps is not cut (two names
// that differ past the 63rd character would become one): the import says
// which record and why, and writes nothing.
TEST_F(PlonkarTest, ANameOrMarkThePointsFileCannotKeepWholeLeavesTheTargetAsItWas)
{
    const std::string n63(63, 'N');
    const struct {
        const char* por;
        std::vector<std::string> nombres, marcas;
        std::string aviso;
    } casos[] = {
        {"two names of 64 characters that differ at the end", {"P1", n63 + "A", n63 + "B"}, {"", "", ""},
         "Registro 2 del shapefile: el nombre del punto tiene 64 caracteres y el fichero de puntos admite 63"},
        {"a mark of 33 characters", {"P1"}, {std::string(33, 'M')},
         "Registro 1 del shapefile: la marca tiene 33 caracteres y el fichero de puntos admite 32"},
        {"two names that only a comma tells apart", {"P1", "A,B", "A_B"}, {"", "", ""},
         "Registro 3 del shapefile: el nombre del punto quedaría igual que el del registro 2 (el fichero de puntos "
         "guarda los blancos y las comas de un nombre como '_')"},
    };
    const std::string puntos = Escribir("previos.pun", "ANTES 1.000 2.000 3.000 X \n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string base = Ruta("largos");
        Shapelib({{"shpcreate", base, "pointz"}, {"dbfcreate", base, "-s", "NOMBRE", "80", "-s", "MARCA", "40"}});
        for (std::size_t i = 0; i < c.nombres.size(); ++i)
            Shapelib({{"shpadd", base, "-z", "10", "20", "30"}, {"dbfadd", base, c.nombres[i], c.marcas[i]}});
        cuadros.shown.clear();
        EXPECT_EQ(Importar(base + ".shp", puntos), CONVERSION_RECHAZADA_AVISADA);
        EXPECT_EQ(Leer(puntos), "ANTES 1.000 2.000 3.000 X \n");
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso + ". No se ha convertido nada."});
    }
}

// `texto` right-aligned in the first field (`ancho` characters) of record
// `registro` (from 0) of the table, as a program that writes any text into
// a numeric field leaves it: shapelib's dbfadd writes numbers only.
void PonerCampo(const std::string& dbf, int registro, int ancho, const std::string& texto)
{
    std::string tabla;
    ASSERT_TRUE(platform::ReadFileContents(dbf, tabla));
    const auto palabra = [&](std::size_t en) {
        return static_cast<std::size_t>(static_cast<unsigned char>(tabla[en]) |
                                        static_cast<unsigned char>(tabla[en + 1]) << 8);
    };
    // The header's length and the record's, then a deletion flag before the fields.
    const std::size_t inicio = palabra(8) + static_cast<std::size_t>(registro) * palabra(10) + 1;
    ASSERT_LE(inicio + static_cast<std::size_t>(ancho), tabla.size());
    tabla.replace(inicio, static_cast<std::size_t>(ancho),
                  std::string(static_cast<std::size_t>(ancho) - texto.size(), ' ') + texto);
    ASSERT_TRUE(platform::ReplaceFileContents(dbf, tabla));
}

// The elevation of a shape without z is its table's COTA field, read whole:
// a numeric field holds "." decimals, so what other programs' readers take
// for a number (a hexadecimal, a comma, "nan") refuses the record, and so
// does a null number (blanks or asterisks): the points file has no mark for
// a height not known, and 0.000 would be a height. Nothing is written.
TEST_F(PlonkarTest, AnElevationFieldThatIsNoNumberWholeRefusesTheRecord)
{
    const std::string antes = "ANTES 1.000 2.000 3.000 X \n";
    const std::string puntos = Escribir("previos.pun", antes);
    std::vector<NumeroMalo> malos(std::begin(NUMEROS_MALOS), std::end(NUMEROS_MALOS));
    malos.push_back({"********************", "a null number written as asterisks"});
    const int ancho = 20;
    for (const bool numerico : {true, false}) {
        for (const NumeroMalo& malo : malos) {
            SCOPED_TRACE(std::string(numerico ? "numeric field: " : "text field: ") + malo.por);
            const std::string base = Ruta("cotas");
            std::vector<std::string> tabla = {"dbfcreate", base, "-s", "COTA", std::to_string(ancho)};
            if (numerico)
                tabla = {"dbfcreate", base, "-n", "COTA", std::to_string(ancho), "3"};
            tabla.insert(tabla.end(), {"-s", "NOMBRE", "8"});
            Shapelib({{"shpcreate", base, "point"}, {"shpadd", base, "100", "200"}, {"shpadd", base, "300", "400"},
                      tabla});
            if (numerico) {
                Shapelib({{"dbfadd", base, "15.5", "P1"}, {"dbfadd", base, "16", "P2"}});
                PonerCampo(base + ".dbf", 1, ancho, malo.texto);
            } else {
                Shapelib({{"dbfadd", base, "15.5", "P1"}, {"dbfadd", base, malo.texto, "P2"}});
            }
            cuadros.shown.clear();
            EXPECT_EQ(Importar(base + ".shp", puntos), CONVERSION_RECHAZADA_AVISADA);
            EXPECT_EQ(Leer(puntos), antes);
            // Asterisks are a null number; in a text field they are a text.
            const std::string valor = numerico && malo.texto[0] == '*' ? "" : malo.texto;
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{"Registro 2 del shapefile: " +
                                                                NoEsNumero("la cota (campo COTA)", valor) +
                                                                ". No se ha convertido nada."});
        }
    }
}

// A shape's own coordinates are binary doubles: one that is not finite, or
// is far past any coordinate, refuses its record. (A text such as "0x10" or
// "12.5-3" cannot reach them: the program that wrote the shape read it.)
TEST_F(PlonkarTest, AShapeCoordinateThatIsNoNumberThePointsFileHoldsRefusesTheRecord)
{
    const std::string antes = "ANTES 1.000 2.000 3.000 X \n";
    const std::string puntos = Escribir("previos.pun", antes);
    const struct {
        const char* x;
        const char* z;
        std::string aviso;
    } casos[] = {
        {"100", "nan", NoEsNumero("la Z de la forma", "nan")},
        {"100", "inf", NoEsNumero("la Z de la forma", "inf")},
        {"100", "-1e999", NoEsNumero("la Z de la forma", "-inf")},
        {"100", "2.2e117", NoEsNumero("la Z de la forma", "2.2e+117")},
        {"nan", "10", NoEsNumero("la X de la forma", "nan")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("x ") + c.x + ", z " + c.z);
        const std::string base = Ruta("formas");
        Shapelib({
            {"shpcreate", base, "pointz"},
            {"shpadd", base, "-z", "1", "2", "3"},
            {"shpadd", base, "-z", c.x, "200", c.z},
            {"dbfcreate", base, "-s", "NOMBRE", "8"},
            {"dbfadd", base, "P1"},
            {"dbfadd", base, "P2"},
        });
        cuadros.shown.clear();
        EXPECT_EQ(Importar(base + ".shp", puntos), CONVERSION_RECHAZADA_AVISADA);
        EXPECT_EQ(Leer(puntos), antes);
        EXPECT_EQ(cuadros.Texts(),
                  std::vector<std::string>{"Registro 2 del shapefile: " + c.aviso + ". No se ha convertido nada."});
    }
}

TEST_F(PlonkarTest, AShapefileThatHoldsNoPointsLeavesTheTargetAsItWas)
{
    const std::string lineas = Ruta("bordes");
    const std::string vacio = Ruta("vacio");
    Shapelib({
        {"shpcreate", lineas, "arc"},
        {"shpadd", lineas, "0", "0", "10", "10"},
        {"dbfcreate", lineas, "-s", "NOMBRE", "8"},
        {"dbfadd", lineas, "L1"},
        {"shpcreate", vacio, "point"},
        {"dbfcreate", vacio, "-s", "NOMBRE", "8"},
    });
    const std::string puntos = Escribir("previos.pun", "ANTES 1.000 2.000 3.000 X \n");
    for (const std::string& origen : {lineas + ".shp", vacio + ".shp", Ruta("no_existe.shp")}) {
        SCOPED_TRACE(origen);
        EXPECT_EQ(Importar(origen, puntos), 0);
        EXPECT_EQ(Leer(puntos), "ANTES 1.000 2.000 3.000 X \n");
    }
}

TEST_F(PlonkarTest, ExportedPointsAreAShapefileThatShapelibReadsBack)
{
    const std::string puntos = Escribir("replanteo.pun", "* comentario\n"
                                                         "P1 452310.250 4478120.500 712.830 BORDE,EJE\tM1\n"
                                                         "P2 452311.125 4478121.750 713.000 \n");
    // A stale code-page file beside the old shapefile would say the wrong thing.
    Escribir("salida.cpg", "UTF-8");
    Escribir("salida.shp", "viejo");
    const std::string base = Ruta("salida");
    ASSERT_EQ(Exportar(puntos, base + ".shp"), 1);
    EXPECT_FALSE(platform::FileExists(base + ".cpg"));

    ASSERT_EQ(Ejecutar({"shpdump", base}, Ruta("shpdump.txt")), 0);
    const std::string formas = Leer(Ruta("shpdump.txt"));
    EXPECT_THAT(formas, HasSubstr("Shapefile Type: PointZ   # of Shapes: 2"));
    EXPECT_THAT(formas, HasSubstr("(452310.25,4478120.5, 712.83)"));
    EXPECT_THAT(formas, HasSubstr("(452311.125,4478121.75, 713)"));
    ASSERT_EQ(Ejecutar({"dbfdump", base}, Ruta("dbfdump.txt")), 0);
    const std::string tabla = Leer(Ruta("dbfdump.txt"));
    EXPECT_THAT(tabla, HasSubstr("NOMBRE CODIGO    MARCA"));
    EXPECT_THAT(tabla, HasSubstr("P1     BORDE,EJE M1"));

    const std::string vuelta = Ruta("vuelta.pun");
    ASSERT_EQ(Importar(base + ".shp", vuelta), 1);
    EXPECT_EQ(Leer(vuelta), "P1 452310.250 4478120.500 712.830 BORDE,EJE\tM1\n"
                            "P2 452311.125 4478121.750 713.000  \n");
}

TEST_F(PlonkarTest, NothingToExportWritesNothing)
{
    const std::string puntos = Escribir("vacio.pun", "* sin puntos\n");
    EXPECT_EQ(Exportar(puntos, Ruta("salida.shp")), 0);
    EXPECT_EQ(Exportar(Ruta("no_existe.pun"), Ruta("salida.shp")), 0);
    EXPECT_FALSE(platform::FileExists(Ruta("salida.shp")));
    EXPECT_FALSE(platform::FileExists(Ruta("salida.dbf")));
}

// The step of the disk writes that fails, and the part of the shapefile it
// fails for, as a nearly full disk or a pulled card would.
struct FalloEscritura {
    const char* paso;
    const char* extension;
};
FalloEscritura falloActual{};

bool PasoPermitido(const char* paso, const std::string& ruta)
{
    const std::string extension = falloActual.extension;
    const bool esta = ruta.size() >= extension.size() && ruta.compare(ruta.size() - extension.size(), extension.size(), extension) == 0;
    return !(std::string(paso) == falloActual.paso && esta);
}

TEST_F(PlonkarTest, AFailedWriteLeavesTheOldShapefileWholeAndAnswersNothingWritten)
{
    const std::string base = Ruta("entrega");
    const std::string antes = Escribir("antes.pun", "A1 100.000 200.000 10.000 VIEJO\n");
    ASSERT_EQ(Exportar(antes, base + ".shp"), 1);
    const std::string partes[] = {".shp", ".shx", ".dbf"};
    std::vector<std::string> viejas;
    for (const std::string& parte : partes)
        viejas.push_back(Leer(base + parte));

    const std::string despues = Escribir("despues.pun", "B1 300.000 400.000 20.000 NUEVO\n"
                                                        "B2 301.000 401.000 21.000 NUEVO\n");
    // The parts are renamed into place in the order .dbf, .shp, .shx: a
    // failure at the last rename finds two of them already replaced.
    const FalloEscritura fallos[] = {
        {"create", ".dbf"}, {"write", ".shp"}, {"sync", ".shx"}, {"rename", ".dbf"}, {"rename", ".shp"},
        {"rename", ".shx"},
    };
    for (const FalloEscritura& fallo : fallos) {
        falloActual = fallo;
        platform::SetFileFaultHook(PasoPermitido);
        const int resultado = Exportar(despues, base + ".shp");
        platform::SetFileFaultHook(nullptr);
        const std::string caso = std::string(fallo.paso) + " " + fallo.extension;
        EXPECT_EQ(resultado, 0) << caso;
        for (std::size_t i = 0; i < viejas.size(); ++i)
            EXPECT_EQ(Leer(base + partes[i]), viejas[i]) << caso << ": " << partes[i] << " changed";
        EXPECT_EQ(platform::RemoveLeftoverTemporaryFiles(carpeta), 0) << caso << ": temporary files left";
    }

    // Without a fault all three are replaced together.
    ASSERT_EQ(Exportar(despues, base + ".shp"), 1);
    const std::string vuelta = Ruta("vuelta.pun");
    ASSERT_EQ(Importar(base + ".shp", vuelta), 1);
    EXPECT_EQ(Leer(vuelta), "B1 300.000 400.000 20.000 NUEVO \nB2 301.000 401.000 21.000 NUEVO \n");
}

} // namespace
} // namespace ostrel::testing
