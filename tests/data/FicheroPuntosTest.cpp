// The points file: both parsers, the mark, searches and rewrites.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "data/FicheroPuntos.h"
#include "data/RegistrosFichero.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/FalloLectura.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

Pun_t Punto(const char* nombre, double x = 0, double y = 0, double z = 0, const char* codigo = "",
            const char* marca = "")
{
    Pun_t p;
    std::memset(&p, 0, sizeof p);
    std::strcpy(p.nombre, nombre);
    p.x = x;
    p.y = y;
    p.z = z;
    std::strcpy(p.codigo, codigo);
    std::strcpy(p.marca, marca);
    return p;
}

std::string Linea(const Pun_t& p)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearPunto(texto, p);
    return texto;
}

struct CasoParser {
    const char* porque;
    const char* linea;
    int resultado;
    double z;
    const char* codigo;
    const char* marca;
};

void Comprobar(int (*parsear)(Pun_t&, char*), const CasoParser& c)
{
    std::string linea = c.linea;
    Pun_t p;
    EXPECT_EQ(parsear(p, linea.data()), c.resultado) << c.porque;
    if (!c.resultado)
        return;
    EXPECT_DOUBLE_EQ(p.z, c.z) << c.porque;
    EXPECT_STREQ(p.codigo, c.codigo) << c.porque;
    EXPECT_STREQ(p.marca, c.marca) << c.porque;
}

} // namespace

TEST(ParsearPunto, NativeLines)
{
    const CasoParser casos[] = {
        {"the code list runs to the line end", "1 10 20 30 BORDE I,ARBOL\n", 1, 30, "BORDE I,ARBOL", ""},
        {"a tab ends the codes and the next word is the mark", "1 10 20 30 BORDE\tNO mas\n", 1, 30, "BORDE", "NO"},
        {"leading and trailing blanks leave the code list", "1,10,20,30,  EJE  \n", 1, 30, "EJE", ""},
        {"no code", "1 10 20 30\n", 1, 30, "", ""},
        {"no z: no point", "1 10 20\n", 0, 0, "", ""},
    };
    for (const auto& c : casos)
        Comprobar(ParsearPunto, c);
}

TEST(ParsearPuntoPrn, ExchangeLines)
{
    const CasoParser casos[] = {
        {"z with a point", "15,100.0,200.0,35.120,BORDE\n", 1, 35.12, "BORDE", ""},
        {"z without a point is the code, the rest ignored", "15,100.0,200.0,35,BORDE\n", 1, 0, "35", ""},
        {"name, x and y only", "15,100.0,200.0\n", 1, 0, "", ""},
        {"a negative z is a z", "15 1 2 -5.2 POZO\n", 1, -5.2, "POZO", ""},
        {"later columns join the code list", "15,1,2,3.5,A, B\n", 1, 3.5, "A, B", ""},
        {"no y: no point", "15,100.0\n", 0, 0, "", ""},
    };
    for (const auto& c : casos)
        Comprobar(ParsearPuntoPrn, c);
}

TEST(FicheroPuntos, ExtensionChoosesTheParser)
{
    EXPECT_EQ(EsFicheroPuntosIntercambio("a/b/datos.PRN"), 1);
    EXPECT_EQ(EsFicheroPuntosIntercambio("datos.csv"), 1);
    EXPECT_EQ(EsFicheroPuntosIntercambio("datos.pun"), 0);
    std::string ruta = Crear("datos.CSV", "15,100.0,200.0,35,BORDE\n");
    Vector<Pun_t> puntos;
    ASSERT_EQ(LeerFicheroPuntos(puntos, ruta.c_str()), 1);
    ASSERT_EQ(puntos.NumElementos(), 1);
    EXPECT_STREQ(puntos[0].codigo, "35");
}

TEST(FicheroPuntos, TheMarkSurvivesARewrite)
{
    Pun_t p = Punto("7", 1, 2, 3, "BORDE I", "NO");
    std::string linea = Linea(p);
    EXPECT_EQ(linea, "7 1.000 2.000 3.000 BORDE I\tNO\n");
    Pun_t leido;
    ASSERT_EQ(ParsearPunto(leido, linea.data()), 1);
    EXPECT_STREQ(leido.codigo, "BORDE I");
    EXPECT_STREQ(leido.marca, "NO");
    EXPECT_EQ(Linea(Punto("8", 1, 2, 3, "EJE")), "8 1.000 2.000 3.000 EJE \n");  // no mark: as always
    EXPECT_EQ(Linea(Punto("9", 0, 0, 0, "", "SI")), "9 0.000 0.000 0.000 \tSI\n");
    std::string sinCodigo = Linea(Punto("9", 0, 0, 0, "", "SI"));
    ASSERT_EQ(ParsearPunto(leido, sinCodigo.data()), 1);
    EXPECT_STREQ(leido.codigo, "");
    EXPECT_STREQ(leido.marca, "SI");
}

TEST(FicheroPuntos, RoundTripIsByteForByte)
{
    std::string original = Contenido(Fixture("puntos_marca_comentarios_ultima_sin_salto.pun"));
    std::string ruta = Crear("vuelta.pun", original);
    Vector<Pun_t> puntos;
    ASSERT_EQ(LeerFicheroPuntos(puntos, ruta.c_str()), 1);
    ASSERT_EQ(puntos.NumElementos(), 4);  // the "*" line is a comment, the last line a point
    EXPECT_STREQ(puntos[1].marca, "NO");
    EXPECT_STREQ(puntos[3].nombre, "4");
    ASSERT_EQ(EscribirFicheroPuntos(ruta.c_str(), puntos), 1);
    EXPECT_EQ(Contenido(ruta), original);
    Pun_t p;
    ASSERT_EQ(LeerPunto(ruta.c_str(), 2, p), 1);  // the same numbering as the whole-file reader
    EXPECT_STREQ(p.nombre, "3");
}

TEST(FicheroPuntos, MergeReplacesByNameAppendsTheRestAndKeepsComments)
{
    std::string ruta = Crear("fusion.pun", "* obra\n1 1 1 1 A\n2 2 2 2 B\n");
    Vector<Pun_t> nuevos;
    nuevos.Anadir(Punto("2", 20, 20, 20, "BB", "OK"));
    nuevos.Anadir(Punto("3", 3, 3, 3, "C"));
    ASSERT_EQ(FusionarPuntosFichero(ruta.c_str(), nuevos), 1);
    EXPECT_EQ(Contenido(ruta), "* obra\n1 1 1 1 A\n2 20.000 20.000 20.000 BB\tOK\n3 3.000 3.000 3.000 C \n");
    std::string nuevo = Fichero("nuevo.pun");
    ASSERT_EQ(FusionarPuntosFichero(nuevo.c_str(), nuevos), 1);
    EXPECT_EQ(Contenido(nuevo), "2 20.000 20.000 20.000 BB\tOK\n3 3.000 3.000 3.000 C \n");

    // Of a name the file holds twice, the one a search by name finds is
    // replaced: replacing the first would leave the old one in sight.
    std::string doble = Crear("doble.pun", "2 1 1 1 A\n2 2 2 2 B\n");
    Vector<Pun_t> uno;
    uno.Anadir(Punto("2", 20, 20, 20, "BB"));
    ASSERT_EQ(FusionarPuntosFichero(doble.c_str(), uno), 1);
    EXPECT_EQ(Contenido(doble), "2 1 1 1 A\n2 20.000 20.000 20.000 BB \n");
    int indice = -1;
    ASSERT_EQ(BuscarPuntoEnFichero("2", doble.c_str(), indice), 1);
    EXPECT_EQ(indice, 1);
}

// What the merge counts is the names it added or replaced: a point read from
// two set-ups is one point, stored as read last. A file that is there but
// cannot be read is left as it is and told; rewritten, it would hold the new
// points only.
TEST(FicheroPuntos, MergeCountsEachNameOnceAndLeavesAFileItCannotRead)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const std::string antes = "* obra\n1 1 1 1 A\n2 2 2 2 B\n";
    const std::string ruta = Crear("fusion.pun", antes);
    Vector<Pun_t> nuevos;
    nuevos.Anadir(Punto("2", 20, 20, 20, "BB"));
    nuevos.Anadir(Punto("3", 3, 3, 3, "C"));
    nuevos.Anadir(Punto("2", 21, 21, 21, "BB"));
    {
        ostrel::testing::FalloLectura fallo(ruta);
        int nombres = -1;
        EXPECT_EQ(FusionarPuntosFichero(ruta.c_str(), nuevos, &nombres), 0);
        EXPECT_EQ(nombres, -1) << "nothing counted";
    }
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 113, ruta.c_str())});
    EXPECT_EQ(Contenido(ruta), antes);

    int nombres = 0;
    ASSERT_EQ(FusionarPuntosFichero(ruta.c_str(), nuevos, &nombres), 1);
    EXPECT_EQ(nombres, 2) << "2 replaced, 3 added";
    EXPECT_EQ(Contenido(ruta), "* obra\n1 1 1 1 A\n2 21.000 21.000 21.000 BB \n3 3.000 3.000 3.000 C \n");
}

TEST(FicheroPuntos, SavedPointGoesLast)
{
    std::string ruta = Crear("guardar.pun", "5 1 1 1 A\n2 2 2 2 B");
    ASSERT_EQ(GuardarPuntoFichero(ruta.c_str(), Punto("1", 9, 9, 9)), 1);
    EXPECT_EQ(Contenido(ruta), "5 1 1 1 A\n2 2 2 2 B\n1 9.000 9.000 9.000  \n");
}

TEST(FicheroPuntos, SearchesInFileAndVector)
{
    std::string ruta = Crear("buscar.pun", "12 1 1 1 A\n7 5 5 5 B\n12 2 2 2 C\n");
    int indice = 0;
    EXPECT_EQ(BuscarPuntoEnFichero("12", ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 2);
    Vector<Pun_t> puntos;
    LeerFicheroPuntos(puntos, ruta.c_str());
    EXPECT_EQ(BuscarUltimoPuntoEnVector("12", puntos, indice), 1);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(BuscarPuntoEnVector("12", puntos, indice), 1);
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(BuscarPuntoEnFichero("99", Fichero("falta.pun").c_str(), indice), 0);
    EXPECT_EQ(indice, -10);
    EXPECT_EQ(BuscarPuntoPorNombreYCodigo("12", "A", ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(BuscarPuntoPorNombreYCodigo("", "B", ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(BuscarPuntoPorNombreYCodigo("12", "", ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 2);
    const Pun_t tabla[] = {Punto("7", 1, 2, 3), Punto("7", 4, 5, 6)};
    Punto3D c;
    ASSERT_EQ(BuscarCoordenadasPuntoEnTabla("7", tabla, 2, c), 1);
    EXPECT_EQ(c.z, 3.0);
}

// A look-up by name that passed over lines it could not read names the one
// that may hold the point sought; a line whose name is another point's, and
// a point found with no such line, name none.
TEST(FicheroPuntos, ALookUpNamesALineItCouldNotReadThatMayHoldThePoint)
{
    using namespace std::string_literals;
    const std::string contenido = "NOMBRE X Y Z CODIGO\n"                          // 1 a heading, no point
                                  "1 1 1 1 A\n"                                    // 2
                                  "2 2 2 2 B\n"                                    // 3
                                  "7 7 7 7 BOR\0DE\n"s                             // 4 NUL in the code
                                  "P\0Q 4 4 4 C\n"s                                // 5 NUL in the name
                                  "8 8 8 8 " + std::string(10000, 'X') + "\n" +    // 6 too long
                                  "esto no es un punto\n"                          // 7
                                  "9\0\0\0\0\0 9 9 D\n"s                           // 8 the blank after it gone too
                                  "10 10 10 10 E\n"                                // 9
                                  "2 2 abc 2 B\n";                                 // 10 a number that is none
    const std::string ruta = Crear("pasadas.pun", contenido);
    struct Caso {
        const char* nombre;
        int resultado, indice, linea;
    };
    const Caso casos[] = {
        {"7", 0, -10, 4},     // its line holds a NUL byte
        {"pxq", 0, -10, 5},   // a NUL byte in the name may be any character
        {"P", 0, -10, 5},     // ... or the blank after it
        {"8", 0, -10, 6},     // its line is too long
        {"ESTO", 0, -10, 7},
        {"9", 0, -10, 8},
        {"99", 0, -10, 8},    // "9" and a NUL byte may have been 99
        {"ZZ", 0, -10, 0},    // no line passed over may hold it
        {"1", 1, 0, 0},       // found, and no line passed over may be it
        {"10", 1, 2, 0},
        {"2", 1, 1, 10},      // found, but a later point 2 may be on line 10
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int indice = 99, linea = 99;
        EXPECT_EQ(BuscarPuntoEnFichero(c.nombre, ruta.c_str(), indice, &linea), c.resultado);
        EXPECT_EQ(indice, c.indice);
        EXPECT_EQ(linea, c.linea);
    }
    int indice = 99, linea = 99;
    const std::string sana = Crear("sana.pun", "NOMBRE X Y Z\n1 1 1 1 A\n* comentario\nab\n\n2 2 2 2 B\n");
    EXPECT_EQ(BuscarPuntoEnFichero("5", sana.c_str(), indice, &linea), 0);
    EXPECT_EQ(linea, 0) << "headings, comments, short and blank lines hold no point";

    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    AvisarPuntoEnLineaNoLeida(ruta.c_str(), 4, "7");
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{"La línea 4 del fichero " + ruta +
                                                        " no se ha podido leer y puede contener el punto 7."});
}

TEST(FicheroPuntos, SameCoordinatesWithinATenthOfAMillimetre)
{
    std::string ruta = Crear("coordenadas.pun", "1 10 20 30 A\n2 10.00009 20.00009 29.99991 B\n");
    int indice = -1;
    EXPECT_EQ(BuscarPuntoPorCoordenadas(10, 20, 30, ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(MismasCoordenadas(0, 0, 0, 0.0001, 0, 0), 0);
    EXPECT_EQ(BuscarPuntoPorCoordenadas(10.5, 20, 30, ruta.c_str(), indice), 0);
    EXPECT_EQ(indice, -10);
}

TEST(FicheroPuntos, NextNumericName)
{
    const struct {
        const char* porque;
        const char* contenido;
        const char* nombre;
    } casos[] = {
        {"highest whole number plus one: 12A is none", "7 0 0 0\n12A 0 0 0\nPT3 0 0 0\n", "8"},
        {"names without numbers", "PT 0 0 0\nBASE 0 0 0\n", "1"},
        {"a negative name is no point number", "-5 0 0 0\n", "1"},
    };
    for (const auto& c : casos) {
        std::string ruta = Crear("siguiente.pun", c.contenido);
        Pun_t p = Punto("x", 1, 1, 1, "C", "M");
        EXPECT_EQ(SiguienteNombrePunto(p, ruta.c_str()), 1);
        EXPECT_STREQ(p.nombre, c.nombre) << c.porque;
        EXPECT_EQ(p.x, COORDENADA_DESCONOCIDA);
        EXPECT_STREQ(p.codigo, "");
        EXPECT_STREQ(p.marca, "");
    }
    Pun_t p;
    SiguienteNombrePunto(p, Fichero("falta.pun").c_str());
    EXPECT_STREQ(p.nombre, "1");
}

TEST(FicheroPuntos, DeleteLastPointShowsTheCounts)
{
    ostrel::testing::MessageBoxRecorder cajas;
    std::string ruta = Crear("ultimo.pun", "* c\n1 1 1 1 A\n2 2 2 2 B\n");
    ASSERT_EQ(BorrarUltimoPunto(ruta.c_str()), 1);
    EXPECT_EQ(Contenido(ruta), "* c\n1 1 1 1 A\n");
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{"2", "1"}));
}

// A point whose line no reader would take back is refused by every writer,
// named to the user, and the file stays as it was.
TEST(FicheroPuntos, APointThatWouldNotReadBackIsNeverWritten)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    // "1 0.000 0.000 0.000 " and the blank after the code take 21 characters.
    const std::string cabeJusto(233, 'C');
    // The user is told the field to mend and its limit where there is one.
    const struct {
        const char* porque;
        Pun_t punto;
        std::string aviso;
    } casos[] = {
        {"a code that makes the line 255 characters", Punto("1", 0, 0, 0, std::string(234, 'C').c_str()),
         FormatearMensaje(2, 8, 157, "1", 233)},
        {"the 225-character code of a field report", Punto("1", 500000, 4500000, 650, std::string(225, 'A').c_str()),
         FormatearMensaje(2, 8, 157, "1", 220)},
        {"a code and a mark that make the line too long",
         Punto("1", 0, 0, 0, std::string(230, 'C').c_str(), "MARCA"), FormatearMensaje(2, 8, 157, "1", 228)},
        {"a name with a blank would shift the coordinates: the name is told", Punto("P 1", 1, 2, 3),
         FormatearMensaje(2, 8, 158, "P 1")},
        {"a coordinate beyond any a reader takes", Punto("2", 2.0e9, 0, 0), FormatearMensaje(2, 8, 156, "2", "X", 1.0e9)},
        {"an elevation below any a reader takes", Punto("2", 1, 2, -1.5e9),
         FormatearMensaje(2, 8, 156, "2", "Z", 1.0e9)},
        {"a name that starts a comment", Punto("*3", 1, 2, 3), FormatearMensaje(2, 8, 158, "*3")},
    };
    const std::string antes = "1 1 1 1 A\n";
    for (const auto& c : casos) {
        ostrel::testing::MessageBoxRecorder cajas;
        std::string ruta = Crear("largo.pun", antes);
        char texto[LONGITUD_LINEA_FORMATEADA];
        EXPECT_EQ(FormatearPunto(texto, c.punto), 0) << c.porque;
        EXPECT_EQ(GuardarPuntoFichero(ruta.c_str(), c.punto), 0) << c.porque;
        Vector<Pun_t> puntos;
        puntos.Anadir(c.punto);
        EXPECT_EQ(EscribirFicheroPuntos(ruta.c_str(), puntos), 0) << c.porque;
        EXPECT_EQ(AnadirRegistro(ruta.c_str(), TIPO_PUNTOS, &c.punto), 0) << c.porque;
        EXPECT_EQ(Contenido(ruta), antes) << c.porque;
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>(2, c.aviso)) << c.porque;
        // The limit named is the limit: a code of that length is written.
        if (std::strlen(c.punto.codigo) > 200) {
            Pun_t cabe = c.punto;
            cabe.codigo[LongitudMaximaCodigoPunto(cabe)] = '\0';
            EXPECT_EQ(FormatearPunto(texto, cabe), 1) << c.porque;
        }
    }

    // The longest line a reader takes is written and read back whole.
    std::string ruta = Crear("justo.pun", "");
    ASSERT_EQ(GuardarPuntoFichero(ruta.c_str(), Punto("1", 0, 0, 0, cabeJusto.c_str())), 1);
    EXPECT_EQ(Contenido(ruta).size(), 255u);
    Vector<Pun_t> leidos;
    ASSERT_EQ(LeerFicheroPuntos(leidos, ruta.c_str()), 1);
    ASSERT_EQ(leidos.NumElementos(), 1);
    EXPECT_EQ(leidos[0].codigo, cabeJusto);
}
