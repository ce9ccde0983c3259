// The LandXML converter: an alignment, a vertical alignment and cross
// sections read into the program's files and read back by the program,
// checked against the demo road's own alignment and vertical alignment;
// documents it cannot read faithfully leave the target as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "exchange/CConversores.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/plugins/EntornoConversores.h"

namespace ostrel::testing {
namespace {

// The fixture for the LandXML imports. `Documento` wraps a fragment into a full document, and the
// three import helpers write that to eje.xml in the test's folder, over the previous one, and run
// a new converter on it. They share one signature, so a table of cases can choose among them. The
// tests see three results: 1 for a file written, 0 for a refusal without a box, and
// CONVERSION_RECHAZADA_AVISADA for one the plug-in has already told.
class MerdixTest : public EntornoConversores {
protected:
    // The document with `contenido` inside its first alignment.
    static std::string Documento(const std::string& contenido,
                                 const std::string& unidades = "<Metric linearUnit=\"meter\" angularUnit=\"grads\"/>")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
               "<Units>" + unidades + "</Units>\n"
               "<Alignments><Alignment name=\"Ronda\" length=\"460\" staStart=\"0\">\n" + contenido +
               "</Alignment></Alignments></LandXML>\n";
    }

public:
    // Public for the table of refused documents, which names them.
    int Rasante(const std::string& xml, const std::string& destino)
    {
        // The path that `Escribir` returns is a temporary; it lives until the end of the full
        // expression, so its `c_str()` holds good during the import call.
        CConversorMerdix merdix;
        return merdix.ImportarRasDeLandXML(Escribir("eje.xml", xml).c_str(), destino.c_str());
    }

    int Eje(const std::string& xml, const std::string& destino)
    {
        CConversorMerdix merdix;
        return merdix.ImportarEjeDeLandXML(Escribir("eje.xml", xml).c_str(), destino.c_str());
    }

    int Transversales(const std::string& xml, const std::string& destino)
    {
        CConversorMerdix merdix;
        return merdix.ImportarTraDeLandXML(Escribir("eje.xml", xml).c_str(), destino.c_str());
    }
};

// The demo road's vertical alignment (resources/demo/demo.ras): vertices at
// 180 and 380 with Kv 3000 and 4000, that is parabolas of 102 m and 16 m
// between its grades of +2.0 %, -1.4 % and -1.0 %.
const char* const PERFIL_DEMO = "<Profile><ProfAlign name=\"Rasante\">"
                                "<PVI>0 712.5</PVI>"
                                "<ParaCurve length=\"102\">180 716.1</ParaCurve>"
                                "<ParaCurve length=\"16\">380 713.3</ParaCurve>"
                                "<PVI>460 712.5</PVI>"
                                "</ProfAlign></Profile>\n";

// The demo road's alignment (resources/demo/demo.eje): a straight, a
// clothoid of A 111.803 into a right-hand curve of 250 m, the clothoid out
// and a straight, its points "northing easting" to the millimetre; the
// clothoids' PI and the curve's centre worked out from the table's azimuths.
const char* const GEOMETRIA_DEMO =
    "<CoordGeom>"
    "<Line><Start>4613450 356180</Start><End>4613558.579 356231.094</End></Line>"
    "<Spiral rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"250\" length=\"50\" spiType=\"clothoid\">"
    "<Start>4613558.579 356231.094</Start><PI>4613588.7608 356245.2965</PI><End>4613603.066 356253.868</End>"
    "</Spiral>"
    "<Curve rot=\"cw\" radius=\"250\"><Start>4613603.066 356253.868</Start><Center>4613474.57 356468.3179</Center>"
    "<End>4613670.374 356312.881</End></Curve>"
    "<Spiral rot=\"cw\" radiusStart=\"250\" radiusEnd=\"INF\" length=\"50\">"
    "<Start>4613670.374 356312.881</Start><PI>4613680.7458 356325.9464</PI><End>4613698.771 356354.008</End>"
    "</Spiral>"
    "<Line><Start>4613698.771 356354.008</Start><End>4613779.839 356480.214</End></Line>"
    "</CoordGeom>\n";

// Five elements must give six rows, one for the start of an element and a last one for the end of
// the road. The document gives northing before easting, so its first number ends up in y and its
// second in x.
TEST_F(MerdixTest, AnAlignmentComesInAsTheRowsOfTheProgramsTable)
{
    const std::string eje = Ruta("ronda.eje");
    ASSERT_EQ(Eje(Documento(GEOMETRIA_DEMO), eje), 1);
    Vector<Eje_t> filas;
    ASSERT_EQ(LeerFicheroEje(filas, eje.c_str()), 1);
    // ASSERT, because the loop below indexes six rows.
    ASSERT_EQ(filas.NumElementos(), 6);
    // The rows can be worked out by hand. Lengths of 120, 50, 90, 50 and 150 m add up to chainage
    // 460. The clothoid's parameter is the square root of 250 x 50, 111.803, and it turns 50 / (2
    // x 250) = 0.1 rad, 6.3662 grads, from 28.0000 to 34.3662. The row of a clothoid holds the
    // radius at its far end: 250 going into the curve, 0 going out to the straight.
    const struct {
        double pk, x, y, azimut, parametro, radio;
    } demo[] = {
        {0.000, 356180.000, 4613450.000, 28.0000, 0.000, 0.000},
        {120.000, 356231.094, 4613558.579, 28.0000, 111.803, 250.000},
        {170.000, 356253.868, 4613603.066, 34.3662, 0.000, 250.000},
        {260.000, 356312.881, 4613670.374, 57.2845, 111.803, 0.000},
        {310.000, 356354.008, 4613698.771, 63.6507, 0.000, 0.000},
        {460.000, 356480.214, 4613779.839, 63.6507, 0.000, 0.000},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Points to the millimetre give chainages and azimuths a little looser.
        EXPECT_NEAR(filas[i].pk, demo[i].pk, 0.005);
        // Half a millimetre: the coordinates must come through unchanged at the three decimals the
        // document gives, while the values worked out from them get more room.
        EXPECT_NEAR(filas[i].x, demo[i].x, 0.0005);
        EXPECT_NEAR(filas[i].y, demo[i].y, 0.0005);
        EXPECT_NEAR(filas[i].azimut, demo[i].azimut, 0.005);
        EXPECT_NEAR(filas[i].parametro, demo[i].parametro, 0.001);
        EXPECT_NEAR(filas[i].radio, demo[i].radio, 0.001);
    }
}

// `texto` with the first `antes` replaced by `despues`.
std::string Con(std::string texto, const std::string& antes, const std::string& despues)
{
    // When `antes` does not occur, `find` gives npos and `replace` throws std::out_of_range, so a
    // case fails instead of running on an unchanged document. Later occurrences stay: replacing
    // length="50" alters the first spiral and leaves the second.
    return texto.replace(texto.find(antes), antes.size(), despues);
}

// A spiral from or to a straight gives the straight's radius as "INF" or,
// as some writers do, as a number past any radius: either way the same table.
TEST_F(MerdixTest, AnEndlessSpiralRadiusWrittenAsANumberIsAStraight)
{
    // The table made from "INF" is the reference the numeric spellings are compared with, byte for
    // byte, so no tolerance hides a difference.
    const std::string conInf = Ruta("inf.eje");
    ASSERT_EQ(Eje(Documento(GEOMETRIA_DEMO), conInf), 1);
    const std::string tabla = Leer(conInf);
    // The numbers go from just above 1e9 to 1E+300, which still fits a double. A value such as
    // 1e999 does not fit and belongs to the refused documents further down.
    const struct {
        const char* por;
        const char* inicio;  // the first spiral's start radius
        const char* fin;     // the second spiral's end radius
    } casos[] = {
        {"as writers give it", "1e+15", "1e+15"},
        {"in capitals and blanks", " 1.0E15 ", "1E+300"},
        {"just past what the table holds", "1000000000.001", "1000000001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // The inner replacement changes the radius where the first spiral leaves the straight, the
        // outer one the radius where the second spiral reaches it. Both ends are tried in one
        // document.
        const std::string xml = Con(Con(Documento(GEOMETRIA_DEMO), "radiusStart=\"INF\"",
                                        std::string("radiusStart=\"") + c.inicio + "\""),
                                    "radiusEnd=\"INF\"", std::string("radiusEnd=\"") + c.fin + "\"");
        const std::string eje = Ruta("numero.eje");
        // The recorder lasts for the whole test, so it is emptied before the import; otherwise a
        // box from an earlier case would count against this one.
        cuadros.shown.clear();
        ASSERT_EQ(Eje(xml, eje), 1);
        EXPECT_EQ(Leer(eje), tabla);
        EXPECT_TRUE(cuadros.Texts().empty());
    }
}

// The document gives a parabola by its length, while the program's vertex holds the parameter, the
// tangent and the offset at the vertex, so the import has to derive these from the neighbouring
// grades.
TEST_F(MerdixTest, AVerticalAlignmentComesInAsTheProgramsVerticesWithTheirParabolas)
{
    const std::string ras = Ruta("ronda.ras");
    ASSERT_EQ(Rasante(Documento(PERFIL_DEMO), ras), 1);
    Vector<Ras_t> vertices;
    ASSERT_EQ(LeerVerticesRasante(vertices, ras.c_str()), 1);
    ASSERT_EQ(vertices.NumElementos(), 4);
    // For the vertex at 180 the grades are 3.6 / 180 = 0.020 and -2.8 / 200 = -0.014. The
    // parameter is 102 / 0.034 = 3000, the tangent half the length, 51, and the offset 51 x 51 /
    // (2 x 3000) = 0.4335. At 380 the same sums give 16 / 0.004 = 4000, 8 and 0.008. The end
    // vertices have no curve, so these three stay 0.
    const Ras_t esperados[] = {
        {0, 712.5, 0, 0, 0}, {180, 716.1, 3000, 51, 0.4335}, {380, 713.3, 4000, 8, 0.008}, {460, 712.5, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(vertices[i].pk, esperados[i].pk, 0.0005);
        EXPECT_NEAR(vertices[i].cota, esperados[i].cota, 0.0005);
        EXPECT_NEAR(vertices[i].parametro, esperados[i].parametro, 0.0005);
        EXPECT_NEAR(vertices[i].tangente, esperados[i].tangente, 0.0005);
        // An offset of 0.4335 kept to three decimals is off by 0.0005 whichever way it is rounded,
        // so the tolerance is a little above that.
        EXPECT_NEAR(vertices[i].flecha, esperados[i].flecha, 0.0006) << "to the millimetre the file keeps";
    }
}

// A point list holds pairs of offset and elevation, and a pair becomes one line with the chainage
// of its section in front. The two surfaces at chainage 20 come out one after the other in
// document order, not merged by offset.
TEST_F(MerdixTest, CrossSectionsComeInWithTheSurfaceAsTheCode)
{
    const std::string xml = Documento("<CrossSects>"
                                      "<CrossSect sta=\"20\">"
                                      "<CrossSectSurf name=\"Terreno natural\"><PntList2D>-12.5 710.25 0 711 "
                                      "12.5 710.75</PntList2D></CrossSectSurf>"
                                      "<CrossSectSurf name=\"Explanaci\xC3\xB3n\"><PntList2D>-6 711.5 6 711.5"
                                      "</PntList2D></CrossSectSurf>"
                                      "</CrossSect>"
                                      "<CrossSect sta=\"40\"><CrossSectSurf name=\"Terreno natural\">"
                                      "<PntList2D>-10 712 10 712.125</PntList2D></CrossSectSurf></CrossSect>"
                                      "</CrossSects>\n");
    const std::string tra = Ruta("ronda.tra");
    ASSERT_EQ(Transversales(xml, tra), 1);
    // The name is changed in two ways to become a code: the blank in "Terreno natural" turns into
    // an underscore, since blanks separate the fields of the line, and the two UTF-8 bytes C3 B3
    // turn into the single Latin-1 byte F3.
    EXPECT_EQ(Leer(tra), "  20.000  -12.500  710.250 Terreno_natural\n"
                         "  20.000    0.000  711.000 Terreno_natural\n"
                         "  20.000   12.500  710.750 Terreno_natural\n"
                         "  20.000   -6.000  711.500 Explanaci\xF3n\n"
                         "  20.000    6.000  711.500 Explanaci\xF3n\n"
                         "  40.000  -10.000  712.000 Terreno_natural\n"
                         "  40.000   10.000  712.125 Terreno_natural\n");
    // The accented line also goes through the program's own parser, which shows that the byte F3
    // is accepted in a code and kept.
    perfilpk_t punto;
    ASSERT_EQ(ParsearPuntoTransversal(&punto, "  20.000   -6.000  711.500 Explanaci\xF3n\n"), 1);
    EXPECT_DOUBLE_EQ(punto.desplazamiento, -6.0);
    EXPECT_STREQ(punto.codigo, "Explanaci\xF3n");
}

// A surface name is a point's code: one the cross-section file could not
// keep whole, or that makes a line longer than the program reads, is not
// cut; the import says which line of the document and why, and writes
// nothing. A name that just fits comes in whole.
TEST_F(MerdixTest, ASurfaceNameAPointCannotKeepWholeLeavesTheTargetAsItWas)
{
    const auto documento = [](const std::string& nombre) {
        return Documento("<CrossSects>\n<CrossSect sta=\"20\">\n<CrossSectSurf name=\"" + nombre +
                         "\"><PntList2D>-12.5 710.25 0 711</PntList2D></CrossSectSurf>\n</CrossSect>\n</CrossSects>\n");
    };
    // The surface stands on the document's seventh line.
    const std::string donde = "Línea 7 del documento: ";
    // Two separate limits. A name of 257 characters exceeds the 256 a code admits. One of 228 is
    // within that, but chainage, offset, elevation and their blanks take 27 characters of the
    // line, and 27 + 228 = 255 is one more than the 254 allowed.
    const struct {
        const char* por;
        std::size_t largo;
        std::string aviso;
    } casos[] = {
        {"a name of 257 characters", 257,
         donde + "el nombre de la superficie tiene 257 caracteres y el código de un punto de sección admite 256"},
        {"a name that makes the first point's line 255 characters", 228,
         donde + "el punto del PK 20.000 a -12.500 con el nombre de su superficie no cabe en una línea del fichero "
                 "de secciones (254 caracteres)"},
    };
    // The target already holds a section, so the test can tell a file left alone from one emptied
    // or written in part.
    const std::string tra = Escribir("previo.tra", "  10.000    0.000  700.000 ANTES\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        EXPECT_EQ(Transversales(documento(std::string(c.largo, 'S')), tra), CONVERSION_RECHAZADA_AVISADA);
        EXPECT_EQ(Leer(tra), "  10.000    0.000  700.000 ANTES\n");
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso + ". No se ha convertido nada."});
    }

    // The longest name that fits: 27 + 227 = 254 characters, the line end not counted.
    const std::string justo(227, 'S');
    ASSERT_EQ(Transversales(documento(justo), tra), 1);
    perfilpk_t punto;
    const std::string lineas = Leer(tra);
    // The parser takes a single line, so the first is cut out of the file together with its line
    // end. By now the import has replaced the earlier contents, and this is the point at offset
    // -12.500.
    ASSERT_EQ(ParsearPuntoTransversal(&punto, lineas.substr(0, lineas.find('\n') + 1).c_str()), 1);
    EXPECT_EQ(punto.codigo, justo);
}

TEST_F(MerdixTest, DocumentsItCannotReadFaithfullyLeaveTheTargetAsItWas)
{
    using Importar = int (MerdixTest::*)(const std::string&, const std::string&);
    // Pointers to the three import helpers, so that a row of the table can say which converter its
    // document is meant for.
    const Importar ras = &MerdixTest::Rasante, tra = &MerdixTest::Transversales, eje = &MerdixTest::Eje;
    // Some rows use numbers that read well one by one but whose results overflow a double, whose
    // limit is near 1.8e308: a straight from -1e308 to 1e308 is 2e308 long, and a rise of 1e300
    // over 1e-300 gives a grade of 1e600. Others break continuity: a line ends at 100 0 and the
    // next starts at 100 1, or a spiral starts as a straight where the curve before it ends with
    // radius 100.
    const struct {
        const char* por;
        std::string xml;
        Importar importar;
        // Left empty, the case expects the refusal without a box. The line number is 4 for the
        // Alignment tag and 5 for the content, which has no breaks before the value at fault.
        std::string aviso = "";  // the line and the value, for a number that is none
    } casos[] = {
        {"imperial units", Documento(PERFIL_DEMO, "<Imperial/>"), ras},
        {"a circular vertical curve",
         Documento("<Profile><ProfAlign><PVI>0 10</PVI><CircCurve length=\"50\" radius=\"2000\">100 12</CircCurve>"
                   "<PVI>200 10</PVI></ProfAlign></Profile>"),
         ras},
        {"a vertical curve at the end",
         Documento("<Profile><ProfAlign><PVI>0 10</PVI><ParaCurve length=\"50\">100 12</ParaCurve>"
                   "</ProfAlign></Profile>"),
         ras},
        {"chainages going back",
         Documento("<Profile><ProfAlign><PVI>100 10</PVI><PVI>50 12</PVI></ProfAlign></Profile>"), ras},
        {"a word for an elevation",
         Documento("<Profile><ProfAlign><PVI>0 diez</PVI><PVI>50 12</PVI></ProfAlign></Profile>"), ras,
         "Línea 5 del documento: " + NoEsNumero("un valor de PVI", "diez")},
        {"no profile", Documento(""), ras},
        {"not XML", "0.000 712.500 0.000 0.000 0.000\n", ras},
        {"an odd point list",
         Documento("<CrossSects><CrossSect sta=\"20\"><CrossSectSurf name=\"T\"><PntList2D>-1 2 3</PntList2D>"
                   "</CrossSectSurf></CrossSect></CrossSects>"),
         tra},
        {"no sections", Documento(PERFIL_DEMO), tra},
        {"imperial alignment", Documento(GEOMETRIA_DEMO, "<Imperial/>"), eje},
        {"millimetres", Documento(GEOMETRIA_DEMO, "<Metric linearUnit=\"millimeter\"/>"), eje},
        {"a gap between elements",
         Documento("<CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line>"
                   "<Line><Start>100 1</Start><End>200 1</End></Line></CoordGeom>"),
         eje},
        {"a clothoid from a straight right after a curve",
         Documento("<CoordGeom><Curve rot=\"cw\" radius=\"100\"><Start>0 0</Start><Center>0 100</Center>"
                   "<End>100 100</End></Curve><Spiral rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"100\" length=\"20\">"
                   "<Start>100 100</Start><PI>100 110</PI><End>99 120</End></Spiral></CoordGeom>"),
         eje},
        {"points given by reference",
         Documento("<CoordGeom><Line><Start pntRef=\"1\"/><End pntRef=\"2\"/></Line></CoordGeom>"), eje},
        {"another kind of element", Documento("<CoordGeom><Chain>1 2 3</Chain></CoordGeom>"), eje},
        {"no geometry", Documento(PERFIL_DEMO), eje},
        {"a start chainage that is no number", Con(Documento(GEOMETRIA_DEMO), "staStart=\"0\"", "staStart=\"nan\""),
         eje, "Línea 4 del documento: " + NoEsNumero("el atributo staStart de Alignment", "nan")},
        {"a clothoid of endless length", Con(Documento(GEOMETRIA_DEMO), "length=\"50\"", "length=\"1e999\""), eje,
         "Línea 5 del documento: " + NoEsNumero("el atributo length de Spiral", "1e999")},
        {"a spiral radius past any double",
         Con(Documento(GEOMETRIA_DEMO), "radiusStart=\"INF\"", "radiusStart=\"1e999\""), eje,
         "Línea 5 del documento: " + NoEsNumero("el atributo radiusStart de Spiral", "1e999")},
        {"a circular curve of endless radius", Con(Documento(GEOMETRIA_DEMO), "radius=\"250\"", "radius=\"1e15\""),
         eje, "Línea 5 del documento: " + NoEsNumero("el atributo radius de Curve", "1e15")},
        {"a straight longer than any number",
         Documento("<CoordGeom><Line><Start>0 -1e308</Start><End>0 1e308</End></Line></CoordGeom>"), eje,
         "Línea 5 del documento: " + NoEsNumero("un valor de Start", "-1e308")},
        {"grades too steep for a number",
         Documento("<Profile><ProfAlign><PVI>0 0</PVI><ParaCurve length=\"50\">1e-300 1e300</ParaCurve>"
                   "<PVI>2e-300 0</PVI></ProfAlign></Profile>"),
         ras, "Línea 5 del documento: " + NoEsNumero("un valor de ParaCurve", "1e300")},
    };
    // One target serves the three kinds of import and is written once, before the loop, so a case
    // that altered it would fail here and in the cases after it.
    const std::string destino = Escribir("previo", "ANTES\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        // The result and the boxes go together: 0 comes with no box, and
        // CONVERSION_RECHAZADA_AVISADA with exactly one. A mismatch would leave the user without a
        // message or with two.
        EXPECT_EQ((this->*c.importar)(c.xml, destino), c.aviso.empty() ? 0 : CONVERSION_RECHAZADA_AVISADA);
        EXPECT_EQ(Leer(destino), "ANTES\n");
        const std::vector<std::string> esperados =
            c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso + ". No se ha convertido nada."};
        EXPECT_EQ(cuadros.Texts(), esperados) << "a refusal for what is not told here is the program's to tell";
    }
}

// Every number of a document is read whole, as the program reads its own
// files: in a list of numbers and in an attribute alike, what other
// programs' readers take for a number refuses the document, naming the line
// and the value, and nothing is written.
TEST_F(MerdixTest, ANumberThatIsNoNumberWholeRefusesTheDocument)
{
    const auto secciones = [](const std::string& pk, const std::string& lista) {
        return Documento("<CrossSects>\n<CrossSect sta=\"" + pk + "\">\n<CrossSectSurf name=\"T\">\n<PntList2D>" +
                         lista + "</PntList2D>\n</CrossSectSurf>\n</CrossSect>\n</CrossSects>\n");
    };
    const std::string antes = "  10.000    0.000  700.000 ANTES\n";
    const std::string tra = Escribir("previo.tra", antes);
    for (const NumeroMalo& malo : NUMEROS_MALOS) {
        const std::string texto = malo.texto;
        // One place in the document where the bad text is put, with the message that has to name
        // it.
        struct Sitio {
            const char* donde;
            std::string xml;
            std::string aviso;
        };
        // Just one value is bad in a document: here the chainage, with a good list. In the list
        // case the chainage is 20 and the bad text is the last elevation, after a complete pair,
        // so the good pair read before it must not be written either. An empty text is tried in
        // the attribute alone, since in the list it would merely leave three numbers, an odd
        // count.
        std::vector<Sitio> sitios = {{"the chainage attribute", secciones(texto, "-12.5 710.25 0 711"),
                                      "Línea 6 del documento: " + NoEsNumero("el atributo sta de CrossSect", texto)}};
        // A list of numbers holds no empty word.
        if (!texto.empty())
            sitios.push_back({"an elevation in the point list", secciones("20", "-12.5 710.25 0 " + texto),
                              "Línea 8 del documento: " + NoEsNumero("un valor de PntList2D", texto)});
        for (const Sitio& sitio : sitios) {
            SCOPED_TRACE(std::string(sitio.donde) + ": " + malo.por);
            cuadros.shown.clear();
            EXPECT_EQ(Transversales(sitio.xml, tra), CONVERSION_RECHAZADA_AVISADA);
            // The target is compared after each refusal, against the contents written once before
            // the loops.
            EXPECT_EQ(Leer(tra), antes);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{sitio.aviso + ". No se ha convertido nada."});
        }
    }
}

} // namespace
} // namespace ostrel::testing
