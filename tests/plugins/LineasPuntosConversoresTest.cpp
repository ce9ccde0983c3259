// The converters read a points file with the program's own reader: a line
// the program does not take (a coordinate that is no number in full or out
// of range, a line too long for a record, a damaged line) goes out through
// no converter, and every converter gives back the points the program holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FicheroPuntos.h"
#include "exchange/CConversores.h"
#include "tests/plugins/EntornoConversores.h"

namespace ostrel::testing {
namespace {

using LineasPuntosConversoresTest = EntornoConversores;

// The second point carries a comma inside its code and a mark after a tab, so the comma export has
// to bring "EJE,ARBOL" back as one field. The first point has no mark.
const std::string BUENOS = "G1 10.000 20.000 30.000 BORDE\n"
                           "G2 1.500 2.500 3.500 EJE,ARBOL\tM1\n";

// Lines the program's reader refuses, each with why.
const struct {
    const char* porque;
    // A std::string and not a char pointer, because the damaged line holds a zero byte in its
    // middle: its explicit length of 13 counts ten characters up to the A, the zero, the B and the
    // line end.
    std::string linea;
} MALAS[] = {
    {"nan for a coordinate", "N1 nan 2 3 A\n"},
    {"inf for a coordinate", "N2 1 inf 3 A\n"},
    {"a number beyond a double", "N3 1 2 1e400 A\n"},
    {"a number beyond any coordinate", "N4 1 2 3e9 A\n"},
    {"a word for x", "N5 uno 2 3 A\n"},
    {"hexadecimal", "N6 0x10 2 3 A\n"},
    {"a number with trailing letters", "N7 1 2m 3 A\n"},
    {"a line longer than a record", "N8 1 2 3 " + std::string(250, 'C') + "\n"},
    {"a damaged line", std::string("N9 1 2 3 A\0B\n", 13)},
    {"a comment", "*N10 1 2 3 A\n"},
};

// A point as the comparisons see it. The defaulted equality compares the doubles exactly, so a
// coordinate of 30.000 that came back as 30.0001 would fail.
struct Lectura {
    std::string nombre;
    double x, y, z;
    std::string codigo, marca;
    bool operator==(const Lectura&) const = default;
};

// Reads a points file with the program's reader and copies its points out in file order. With
// `conMarca` false the marks are left empty, so two files that differ in nothing but marks compare
// equal.
std::vector<Lectura> PuntosDelPrograma(const std::string& ruta, bool conMarca)
{
    Vector<Pun_t> puntos;
    // EXPECT and not ASSERT, since the function returns a value; after a failed read the test goes
    // on with whatever points were loaded.
    EXPECT_EQ(LeerFicheroPuntos(puntos, ruta.c_str()), 1) << ruta;
    std::vector<Lectura> lecturas;
    for (int i = 0; i < puntos.NumElementos(); ++i)
        lecturas.push_back({puntos[i].nombre, puntos[i].x, puntos[i].y, puntos[i].z, puntos[i].codigo,
                            conMarca ? puntos[i].marca : ""});
    return lecturas;
}

TEST_F(LineasPuntosConversoresTest, EveryConverterGivesBackThePointsTheProgramHolds)
{
    // The ten bad lines follow the two good ones in one file, so a converter that let a bad line
    // through would give back more than two points.
    std::string contenido = BUENOS;
    for (const auto& m : MALAS)
        contenido += m.linea;
    const std::string puntos = Escribir("mezcla.pun", contenido);
    // The round trips below compare against this same reading, so its count is fixed first;
    // otherwise both sides could agree on a wrong number of points.
    ASSERT_EQ(PuntosDelPrograma(puntos, true).size(), 2u) << "the program holds the two good points";

    // One export and import pair. The functions are plain pointers, which the lambdas without
    // captures convert to, and a call makes its own converter object.
    struct Conversor {
        const char* nombre;
        const char* extension;
        bool conMarca;  // delimited text carries no mark
        int (*exportar)(const char*, const char*);
        int (*importar)(const char*, const char*);
    };
    // The three text formats share one import that receives nothing but the two paths. Tabs and
    // blanks even share the extension "txt", so the separator has to be found from the contents.
    const Conversor conversores[] = {
        {"shapefile", "shp", true,
         [](const char* o, const char* d) { return CConversorPlonkar().ExportarPuntosToArcView(o, d); },
         [](const char* o, const char* d) { return CConversorPlonkar().ImportarPuntosDeArcView(o, d); }},
        {"text with commas", "csv", false,
         [](const char* o, const char* d) { return CConversorSolkan().ExportaPuntosConComas(o, d); },
         [](const char* o, const char* d) { return CConversorSolkan().ImportarPuntos(o, d); }},
        {"text with tabs", "txt", false,
         [](const char* o, const char* d) { return CConversorSolkan().ExportaPuntosConTabulador(o, d); },
         [](const char* o, const char* d) { return CConversorSolkan().ImportarPuntos(o, d); }},
        {"text with blanks", "txt", false,
         [](const char* o, const char* d) { return CConversorSolkan().ExportaPuntosConEspacios(o, d); },
         [](const char* o, const char* d) { return CConversorSolkan().ImportarPuntos(o, d); }},
    };
    for (const Conversor& c : conversores) {
        SCOPED_TRACE(c.nombre);
        const std::string fuera = Ruta(std::string("fuera.") + c.extension);
        ASSERT_EQ(c.exportar(puntos.c_str(), fuera.c_str()), 1);
        // The same file receives the points of the four converters in turn, so an import has to
        // replace what is there; appending would give four points on the second turn.
        const std::string vuelta = Ruta("vuelta.pun");
        ASSERT_EQ(c.importar(fuera.c_str(), vuelta.c_str()), 1);
        EXPECT_EQ(PuntosDelPrograma(vuelta, c.conMarca), PuntosDelPrograma(puntos, c.conMarca));
    }

    // Each bad line alone: nothing of it goes out.
    for (const auto& m : MALAS) {
        SCOPED_TRACE(m.porque);
        const std::string solo = Escribir("mala.pun", m.linea);
        const std::string fuera = Ruta("mala.txt");
        // With its one line refused there is no point to export: the result is 0 and no output
        // file is made, not even an empty one.
        EXPECT_EQ(CConversorSolkan().ExportaPuntosConComas(solo.c_str(), fuera.c_str()), 0);
        EXPECT_FALSE(platform::FileExists(fuera));
    }
}

TEST_F(LineasPuntosConversoresTest, AnImportThatWouldWriteALineTooLongForTheProgramWritesNothing)
{
    const std::string puntos = Escribir("previos.pun", "ANTES 1.000 2.000 3.000 X \n");
    // The first line is good and the second has a code of 240 characters, so the refusal must also
    // hold back the point already accepted.
    const std::string texto = Escribir("largo.csv", "P1,1,2,3,OK\nP2,1,2,3," + std::string(240, 'C') + "\n");
    EXPECT_EQ(CConversorSolkan().ImportarPuntos(texto.c_str(), puntos.c_str()), CONVERSION_RECHAZADA_AVISADA)
        << "refused with the plug-in's own box";
    EXPECT_EQ(Leer(puntos), "ANTES 1.000 2.000 3.000 X \n");
}

} // namespace
} // namespace ostrel::testing
