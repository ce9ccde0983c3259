// The cartography file: a small DXF read into its lists, written beside the
// project and read back byte for byte, loaded into a view with its layers'
// visibility, and files that are short, oversized in their counts or of
// another format refused without drawing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "common/ObjetoDibujo.h"
#include "common/Polilinea.h"
#include "common/VistaDibujo.h"
#include "data/Proyecto.h"
#include "exchange/BytesLE.h"
#include "exchange/Cartografia.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

// Pairs of a group code and a value, one per line each.
std::string Pares(std::initializer_list<std::pair<int, const char*>> pares)
{
    std::string s;
    for (const auto& [g, v] : pares)
        s += std::to_string(g) + "\n" + v + "\n";
    return s;
}

std::string Dibujo()
{
    // The counts expected below come from here: three layers, one line, two polylines that are
    // kept and one text. "Oculta" has both the flag 1 and a negative colour. The rotation of the
    // text, group 50, is placed after its string on purpose.
    return Pares({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"},
                  {0, "LAYER"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"}, {2, "Ejes"},
                  {70, "0"}, {62, "1"},
                  {0, "LAYER"}, {100, "AcDbLayerTableRecord"}, {2, "Oculta"}, {70, "1"}, {62, "-3"},
                  {0, "LAYER"}, {100, "AcDbLayerTableRecord"}, {2, "Gris extra"}, {70, "0"}, {62, "8"},
                  {0, "ENDTAB"}, {0, "ENDSEC"},
                  {0, "SECTION"}, {2, "ENTITIES"},
                  {0, "LINE"}, {8, "Ejes"}, {10, "1.5"}, {20, "2.5"}, {30, "0"}, {11, "11.5"}, {21, "12.5"},
                  {0, "POLYLINE"}, {8, "Oculta"}, {66, "1"},
                  {0, "VERTEX"}, {8, "Oculta"}, {10, "0"}, {20, "0"}, {30, "5"},
                  {0, "VERTEX"}, {8, "Oculta"}, {10, "10"}, {20, "0"}, {30, "6"},
                  {0, "VERTEX"}, {8, "Oculta"}, {10, "10"}, {20, "10"}, {30, "7"},
                  {0, "SEQEND"},
                  {0, "POLYLINE"}, {8, "Ejes"}, {0, "VERTEX"}, {10, "3"}, {20, "3"}, {0, "SEQEND"},
                  // A square of side 10 whose top edge is a half circle.
                  {0, "LWPOLYLINE"}, {8, "Gris extra"}, {90, "4"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "10"},
                  {20, "0"}, {10, "10"}, {20, "10"}, {42, "1"}, {10, "0"}, {20, "10"},
                  {0, "TEXT"}, {8, "Ejes"}, {10, "4"}, {20, "5"}, {40, "2.7"}, {1, "Eje principal"}, {50, "30"},
                  {0, "ENDSEC"}, {0, "EOF"}});
}

class PruebaCartografia : public ::testing::Test {
protected:
    PruebaCartografia()
    {
        ostrel::platform::CreateFolder(carpeta);
        // The cartography file takes its folder and name from this global path: "obra.prj" leads
        // to "obra.bin" beside it.
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sobra.prj", carpeta.c_str());
        // A file left by an earlier test would otherwise be read as if this test had written it.
        ostrel::platform::RemoveFile(carpeta + "obra.bin");
    }
    // The path is global to the program, so it is emptied for the tests that follow.
    ~PruebaCartografia() override { ProyectoActual[0] = '\0'; }

    // Writes the drawing, reads it through the constructor and saves it. The returned bytes are
    // the reference for later comparisons, and "obra.bin" stays on disk for the tests that load
    // it.
    std::string Escribir()
    {
        ostrel::platform::ReplaceFileContents(carpeta + "plano.dxf", Dibujo());
        Cartografia c((carpeta + "plano.dxf").c_str());
        EXPECT_EQ(c.Guardar(), 1);
        std::string datos;
        ostrel::platform::ReadFileContents(carpeta + "obra.bin", datos);
        return datos;
    }

    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "carto/";
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
};

TEST(ColorIndice, NamedIndicesAndTheWrappingFormulaForTheRest)
{
    // Indices 0 to 9 have fixed colours, with 0 and 7 both black. The sign is not dropped here: -3
    // gives (72, 3, 0) and not the green of 3, so a caller with a negative layer colour has to
    // take its absolute value first.
    const struct {
        int indice;
        COLORREF color;
    } casos[] = {
        {0, RGB(0, 0, 0)},      {7, RGB(0, 0, 0)},       {1, RGB(255, 0, 0)},     {2, RGB(255, 255, 0)},
        {3, RGB(0, 255, 0)},    {4, RGB(0, 255, 255)},   {5, RGB(0, 0, 255)},     {6, RGB(255, 0, 255)},
        {8, RGB(198, 198, 198)}, {9, RGB(192, 192, 192)},
        // Worked out by hand in 32-bit two's complement.
        {10, RGB(16, 245, 255)}, {11, RGB(248, 243, 255)}, {100, RGB(160, 146, 255)},
        {250, RGB(144, 238, 254)}, {256, RGB(0, 232, 254)}, {-3, RGB(72, 3, 0)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ColorIndiceRGB(c.indice), c.color) << c.indice;
}

TEST_F(PruebaCartografia, ADrawingIsReadIntoLayersLinesPolylinesAndTexts)
{
    ostrel::platform::ReplaceFileContents(carpeta + "plano.dxf", Dibujo());
    // The constructor that takes a path reads the drawing at once, so the lists are full without a
    // call to LeerDXF.
    Cartografia c((carpeta + "plano.dxf").c_str());
    ASSERT_EQ(c.capas.NumElementos(), 3);
    EXPECT_STREQ(c.capas[0].nombre, "Ejes");
    EXPECT_EQ(c.capas[1].visible, 0);
    EXPECT_EQ(c.capas[1].color, 3) << "absolute value";
    EXPECT_STREQ(c.capas[2].nombre, "Gris") << "first word of the name";
    // Layer names are matched without regard to case. A name that is not in the table counts as
    // visible, as checked two lines down.
    EXPECT_EQ(c.ColorCapa("EJES"), 1);
    EXPECT_EQ(c.CapaVisible("oculta"), 0);
    EXPECT_EQ(c.CapaVisible("sin capa"), 1);

    ASSERT_EQ(c.lineas.NumElementos(), 1);
    EXPECT_DOUBLE_EQ(c.lineas[0].p1[0], 1.5);
    EXPECT_DOUBLE_EQ(c.lineas[0].p2[1], 12.5);
    EXPECT_EQ(c.lineas[0].color, 1);

    ASSERT_EQ(c.polilineas.size(), 2u) << "the POLYLINE of one vertex is left out";
    const pol_t& p = c.polilineas[0];
    ASSERT_EQ(p.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(p.vertices[2].z, 7);
    EXPECT_EQ(p.color, 3);
    // The ligthweight polyline: closed, its arc cut in chords on the circle
    // of centre (5, 10) and radius 5, all above y = 10.
    const pol_t& l = c.polilineas[1];
    // The table cut this name to "Gris" while the polyline keeps it whole, so the two do not match
    // when the colour is looked up later.
    EXPECT_STREQ(l.capa, "Gris extra") << "the whole value of group 8";
    EXPECT_EQ(l.cerrada, 1);
    ASSERT_GT(l.vertices.size(), 20u);
    // The first vertex is repeated at the end, so the closing side is an ordinary segment.
    EXPECT_DOUBLE_EQ(l.vertices.front().x, 0);
    EXPECT_DOUBLE_EQ(l.vertices.back().x, 0);
    EXPECT_DOUBLE_EQ(l.vertices.back().y, 0);
    // A bulge is the tangent of a quarter of the arc's angle: 1 means 180 degrees. Over the chord
    // from (10, 10) to (0, 10) that gives radius 5 and centre (5, 10), bulging upwards.
    int enArco = 0;
    for (const VerticeCartografia& v : l.vertices) {
        // Once an arc is cut in chords no vertex may keep a bulge, or the arc would be applied a
        // second time.
        EXPECT_EQ(v.bulge, 0.0);
        // The margin leaves out the two ends of the arc, which lie at y = 10, and counts the
        // points added between them.
        if (v.y > 10.0001) {
            enArco++;
            EXPECT_NEAR(std::hypot(v.x - 5, v.y - 10), 5, 1e-9);
        }
    }
    EXPECT_GE(enArco, 15);

    ASSERT_EQ(c.textos.NumElementos(), 1);
    EXPECT_STREQ(c.textos[0].texto, "Eje") << "first word only";
    EXPECT_DOUBLE_EQ(c.textos[0].altura, 2.7);
    EXPECT_DOUBLE_EQ(c.textos[0].rotacion, 0) << "the rotation written after the text is not read";
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaCartografia, TheFileLayoutAndItsReadingBack)
{
    const std::string d = Escribir();
    const auto* b = reinterpret_cast<const unsigned char*>(d.data());
    // The file opens with the count of layers, then 48 bytes for each: the name at 8, the colour
    // at 40 and the visible flag at 44. The flag of the second layer is thus at 4 + 48 + 44 = 96.
    ASSERT_GE(d.size(), 4u + 3 * 48);
    EXPECT_EQ(LeerEntero32LE(b), 3);
    EXPECT_EQ(LeerEntero32LE(b + 4), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 12), "Ejes");
    EXPECT_EQ(LeerEntero32LE(b + 4 + 40), 1);
    EXPECT_EQ(LeerEntero32LE(b + 4 + 44), 1);
    EXPECT_EQ(LeerEntero32LE(b + 4 + 48 + 44), 0) << "hidden layer";
    // The polylines start at byte 148 with their count. A polyline has a header of 88 bytes:
    // vertex count, colour, 32 bytes of layer name and six reals with the minimum and maximum. Its
    // vertices follow, 32 bytes each.
    std::size_t pos = 4 + 3 * 48;
    EXPECT_EQ(LeerEntero32LE(b + pos), 2);
    EXPECT_EQ(LeerEntero32LE(b + pos + 4), 3) << "three vertices";
    EXPECT_EQ(LeerEntero32LE(b + pos + 8), 3) << "colour of its layer";
    EXPECT_STREQ(reinterpret_cast<const char*>(b + pos + 12), "Oculta");
    EXPECT_DOUBLE_EQ(LeerReal64LE(b + pos + 44), 0) << "minimum x";
    EXPECT_DOUBLE_EQ(LeerReal64LE(b + pos + 68), 10) << "maximum x";
    // Traced: 148 + 4 for the count + 88 of header + 64 for two vertices + 16 for x and y leads to
    // the z at byte 320.
    EXPECT_DOUBLE_EQ(LeerReal64LE(b + pos + 4 + 88 + 32 * 2 + 16), 7) << "z of the third vertex";

    // Built without a path, the object starts empty, and Leer finds the file through the current
    // project.
    Cartografia leida;
    ASSERT_EQ(leida.Leer(), 1);
    EXPECT_EQ(leida.capas.NumElementos(), 3);
    ASSERT_EQ(leida.polilineas.size(), 2u);
    EXPECT_DOUBLE_EQ(leida.polilineas[0].maximo[1], 10);
    EXPECT_EQ(leida.lineas.NumElementos(), 1);
    ASSERT_EQ(leida.textos.NumElementos(), 1);
    EXPECT_STREQ(leida.textos[0].texto, "Eje");
    // The layer table read twice lists each name once.
    EXPECT_EQ(leida.LeerCapas(), 1);
    EXPECT_EQ(leida.capas.NumElementos(), 3);
}

TEST_F(PruebaCartografia, TheDrawingGoesIntoTheViewWithoutItsHiddenLayers)
{
    Escribir();
    Cartografia c;
    // The layers are read before the drawing because loading looks up visibility and colour in
    // them; the second half of the test shows what happens without this step.
    ASSERT_EQ(c.LeerCapas(), 1);
    VistaDibujo vista;
    ASSERT_EQ(c.CargarDibujo(&vista), 1);
    // The file holds four items: two polylines, one line and one text. They enter the view in that
    // order, less the hidden polyline, and the indices below count on it.
    ASSERT_EQ(vista.NumObjetos(), 3) << "the polyline of the hidden layer is left out";
    auto* poli = dynamic_cast<Poliline*>(vista.Objeto(0));
    ASSERT_NE(poli, nullptr);
    EXPECT_EQ(static_cast<COLORREF>(poli->color), RGB(0, 0, 0)) << "\"Gris extra\" is no layer of the table";
    EXPECT_EQ(poli->grosor, 2);
    auto* recta = dynamic_cast<Recta*>(vista.Objeto(1));
    ASSERT_NE(recta, nullptr);
    EXPECT_EQ(static_cast<COLORREF>(recta->color), RGB(255, 0, 0));
    EXPECT_STREQ(recta->capa, "Ejes");
    auto* texto = dynamic_cast<Texto*>(vista.Objeto(2));
    ASSERT_NE(texto, nullptr);
    EXPECT_STREQ(texto->texto, "Eje");
    EXPECT_EQ(texto->altura, 2) << "cut to an integer";
    EXPECT_TRUE(cuadros.Texts().empty());

    // Without the layer table every item counts as visible.
    Cartografia sinCapas;
    VistaDibujo otra;
    ASSERT_EQ(sinCapas.CargarDibujo(&otra), 1);
    EXPECT_EQ(otra.NumObjetos(), 4);
}

TEST_F(PruebaCartografia, DamagedFilesAndFilesOfAnotherFormatAreRefused)
{
    // The damaged files are copies of this good one with a single value changed, so a refusal can
    // be traced to that value.
    const std::string bueno = Escribir();
    const std::size_t polilineas = 4 + 3 * 48;
    constexpr std::size_t BYTES_CABECERA = 4 + 4 + 32 + 48;  // of a polyline
    std::string cuentaEnorme = bueno;
    // The vertex count of the first polyline is at byte 152. This many vertices would need about
    // 68 GB, so the count has to be refused against the length of the file before memory is asked
    // for.
    PonerEntero32LE(reinterpret_cast<unsigned char*>(cuentaEnorme.data()) + polilineas + 4, 0x7ffffff0);
    std::string negativa = bueno;
    PonerEntero32LE(reinterpret_cast<unsigned char*>(negativa.data()) + polilineas + 4, -5);
    std::string capaRara = bueno;
    // Byte 48 is the visible flag of the first layer, the last field of its record.
    PonerEntero32LE(reinterpret_cast<unsigned char*>(capaRara.data()) + 4 + 44, 7);
    std::string muchasCapas = bueno;
    PonerEntero32LE(reinterpret_cast<unsigned char*>(muchasCapas.data()), 1000000);
    // Reals no writer makes: a vertex that is no number, a line's end far
    // beyond the project's coordinates, a text's height past any int.
    const std::size_t primerVertice = polilineas + 4 + BYTES_CABECERA;
    std::string verticeNan = bueno;
    // The first vertex starts at 148 + 4 + 88 = 240, and its x comes first.
    PonerReal64LE(reinterpret_cast<unsigned char*>(verticeNan.data()) + primerVertice, std::nan(""));
    std::string lejos = bueno;
    // Eight bytes further on is the y of the same vertex.
    PonerReal64LE(reinterpret_cast<unsigned char*>(lejos.data()) + primerVertice + 8, 2.2e117);
    std::string altura = bueno;
    // The texts close the file and the height is the last field of the last one, so it takes the
    // final 8 bytes.
    PonerReal64LE(reinterpret_cast<unsigned char*>(altura.data()) + altura.size() - 8, 1e300);
    // The intermediate file of a DXF import: an index of other records.
    const std::string intermedio("\x00\x00\x00\x00\x00\x00\x59\x40\x10\x00\x00\x00\x05\x00\x00\x00", 16);
    const struct {
        const char* etiqueta;
        std::string datos;
    } casos[] = {
        {"cut in the middle", bueno.substr(0, bueno.size() - 30)},
        {"a vertex count beyond the file", cuentaEnorme},
        {"a negative vertex count", negativa},
        {"a visible flag that is neither 0 nor 1", capaRara},
        {"more layers than the file holds", muchasCapas},
        {"bytes after the texts", bueno + std::string(8, '\0')},
        {"a vertex that is no number", verticeNan},
        {"a vertex beyond the coordinates", lejos},
        {"a text's height beyond the coordinates", altura},
        {"a DXF import's intermediate file", intermedio},
        {"empty", ""},
    };
    for (const auto& caso : casos) {
        ostrel::platform::ReplaceFileContents(carpeta + "obra.bin", caso.datos);
        Cartografia c;
        VistaDibujo vista;
        EXPECT_EQ(c.CargarDibujo(&vista), 0) << caso.etiqueta;
        // The view must stay empty even where the fault lies at the very end, as with the cut file
        // or the extra bytes, so nothing may be added until the whole file has been checked.
        EXPECT_EQ(vista.NumObjetos(), 0) << caso.etiqueta;
        EXPECT_EQ(c.Leer(), 0) << caso.etiqueta;
    }
    EXPECT_TRUE(cuadros.Texts().empty()) << "nothing is told as lack of memory";
    // A missing file gets the same quiet answer of 0 as a damaged one.
    ostrel::platform::RemoveFile(carpeta + "obra.bin");
    Cartografia c;
    VistaDibujo vista;
    EXPECT_EQ(c.CargarDibujo(&vista), 0);
    EXPECT_EQ(c.LeerCapas(), 0);
}

TEST_F(PruebaCartografia, ALineOfTheDrawingThatDoesNotReadRefusesItNamingTheLine)
{
    // Leaves a good cartography file in place; after each refused drawing its bytes must be
    // unchanged.
    const std::string bueno = Escribir();
    const std::string ruta = carpeta + "malo.dxf";
    // Each drawing with "@" where the bad value stands.
    const auto Entidades = [](std::initializer_list<std::pair<int, const char*>> pares) {
        return Pares({{0, "SECTION"}, {2, "ENTITIES"}}) + Pares(pares) + Pares({{0, "ENDSEC"}, {0, "EOF"}});
    };
    const std::string capas = Pares({{0, "SECTION"}, {2, "TABLES"}, {0, "LAYER"}, {100, "AcDbLayerTableRecord"},
                                     {2, "Ejes"}, {62, "@"}, {0, "ENDSEC"}}) +
                              Entidades({{0, "LINE"}, {8, "Ejes"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});
    struct Caso {
        std::string por;
        std::string dibujo;
        std::string valor;
    };
    std::vector<Caso> casos;
    // Each malformed number is tried in two places, since lines and polylines are separate
    // entities with their own values.
    for (const ostrel::testing::NumeroMalo& numero : ostrel::testing::NUMEROS_MALOS) {
        const char* malo = numero.texto;
        casos.push_back({std::string("a line's x of ") + malo,
                         Entidades({{0, "LINE"}, {8, "Ejes"}, {10, "@"}, {20, "0"}, {11, "1"}, {21, "1"}}), malo});
        casos.push_back({std::string("a vertex's y of ") + malo,
                         Entidades({{0, "LWPOLYLINE"}, {8, "Ejes"}, {90, "2"}, {10, "0"}, {20, "@"}, {10, "5"}, {20, "5"}}),
                         malo});
    }
    // The values fail in different ways: a hexadecimal prefix, letters after a digit, a real too
    // large for a double and a fraction where a whole count is needed. In the last case a bulge of
    // 1000000 over a chord of 5000 gives a radius of about 5000 * 1000000 / 4, or 1250 million.
    const std::vector<Caso> otros = {
        {"a layer's colour", capas, "0x10"},
        {"a group code with letters",
         Pares({{0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {8, "Ejes"}}) + "@\nEje\n" + Pares({{0, "ENDSEC"}}), "1x"},
        {"a text's height", Entidades({{0, "TEXT"}, {8, "Ejes"}, {40, "@"}, {1, "Eje"}}), "1e999"},
        {"a vertex count", Entidades({{0, "LWPOLYLINE"}, {8, "Ejes"}, {90, "@"}, {10, "0"}, {20, "0"}}), "3.5"},
        // Each value within the bound, the arc of the bulge far beyond it:
        // named by the line of its type.
        {"a bulge whose arc reaches past the bound",
         Entidades({{0, "@"}, {8, "Ejes"}, {90, "2"}, {10, "0"}, {20, "0"}, {42, "1000000"}, {10, "5000"}, {20, "0"}}),
         "LWPOLYLINE"},
    };
    casos.insert(casos.end(), otros.begin(), otros.end());
    for (const Caso& c : casos) {
        std::string dxf = c.dibujo;
        const std::size_t en = dxf.find('@');
        // Lines are counted from 1, so the line breaks before the mark plus one give its line.
        // This is done before the mark is replaced.
        const int linea = 1 + static_cast<int>(std::count(dxf.begin(), dxf.begin() + static_cast<long>(en), '\n'));
        dxf.replace(en, 1, c.valor);
        ostrel::platform::ReplaceFileContents(ruta, dxf);
        cuadros.shown.clear();
        Cartografia cartografia(ruta.c_str());
        // Compares the whole list, so the constructor must show exactly one message, with the
        // line, the path and the value as written in the file.
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(CATALOGO_COMUN, 10, 216, linea, ruta,
                                                                             c.valor)})
            << c.por;
        EXPECT_EQ(cartografia.LeerDXF(), 0) << c.por;
        // What was read before the bad line is dropped too, so a refused drawing never leaves part
        // of itself in the lists.
        EXPECT_EQ(cartografia.lineas.NumElementos() + cartografia.textos.NumElementos() + cartografia.capas.NumElementos(), 0)
            << c.por;
        EXPECT_TRUE(cartografia.polilineas.empty()) << c.por;
        // With nothing validly read, saving is refused; writing the empty lists would replace the
        // good file.
        EXPECT_EQ(cartografia.Guardar(), 0) << c.por;
        std::string datos;
        ostrel::platform::ReadFileContents(carpeta + "obra.bin", datos);
        EXPECT_EQ(datos, bueno) << c.por << ": the cartography file stays byte for byte";
    }
}

TEST_F(PruebaCartografia, WhatSomeWritersAddAroundTheDrawingReadsAsWithout)
{
    const std::string bueno = Escribir();
    std::string crlf;
    // Turns every line end into CR LF and leaves the other characters as they are.
    for (char c : Dibujo())
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const struct {
        const char* por;
        std::string dxf;
    } casos[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + Dibujo()},
        {"a byte-order mark and CR LF line ends", "\xEF\xBB\xBF" + crlf},
        {"blank lines after EOF", Dibujo() + "\n\n\n\n"},
        {"blanks and a stray word after EOF", Dibujo() + "  \nbasura\n\n"},
    };
    for (const auto& c : casos) {
        // Removed on each pass, so that equal bytes prove this drawing was saved and do not come
        // from an earlier file.
        ostrel::platform::RemoveFile(carpeta + "obra.bin");
        ostrel::platform::ReplaceFileContents(carpeta + "plano.dxf", c.dxf);
        Cartografia cartografia;
        // The second way to load: the path is set by hand and LeerDXF is called, which gives a
        // result to check where the constructor gives none.
        std::snprintf(cartografia.dxf, sizeof cartografia.dxf, "%splano.dxf", carpeta.c_str());
        EXPECT_EQ(cartografia.LeerDXF(), 1) << c.por;
        EXPECT_EQ(cartografia.Guardar(), 1) << c.por;
        std::string datos;
        ostrel::platform::ReadFileContents(carpeta + "obra.bin", datos);
        EXPECT_EQ(datos, bueno) << c.por;
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaCartografia, ARefusedDrawingLeavesALaterGoodOneToBeSaved)
{
    const std::string bueno = Escribir();
    ostrel::platform::RemoveFile(carpeta + "obra.bin");
    const std::string malo = carpeta + "malo.dxf";
    ostrel::platform::ReplaceFileContents(malo, Pares({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "Ejes"},
                                                       {10, "12abc"}, {20, "0"}, {0, "ENDSEC"}, {0, "EOF"}}));
    Cartografia c(malo.c_str());
    // The text is written out here and not taken from the catalogue, so a change in its wording or
    // in the order of its arguments shows up.
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{"La línea 10 del fichero " + malo + " no es válida: «12abc». El fichero no se ha leído."});
    EXPECT_EQ(c.Guardar(), 0);
    EXPECT_FALSE(ostrel::platform::FileExists(carpeta + "obra.bin"));

    // The same object is used again on purpose: a good reading has to lift the refusal left by the
    // bad one, or Guardar would go on answering 0.
    std::snprintf(c.dxf, sizeof c.dxf, "%splano.dxf", carpeta.c_str());
    ASSERT_EQ(c.LeerDXF(), 1);
    ASSERT_EQ(c.Guardar(), 1);
    std::string datos;
    ostrel::platform::ReadFileContents(carpeta + "obra.bin", datos);
    EXPECT_EQ(datos, bueno);
    // Still the one message of the bad drawing: the good one added none.
    EXPECT_EQ(cuadros.Texts().size(), 1u);
}

TEST(DensificarArcos, SharpArcsNeverRunOutOfRoomAndStraightRunsStay)
{
    // Almost a full circle between two close points, and a straight run
    // with a repeated vertex.
    pol_t p{};
    // The fields are x, y, z and bulge. The second vertex has a bulge of 1e6 over a chord of
    // 0.001, an arc of radius 0.001 * 1e6 / 4 = 250 that turns almost 360 degrees, about 1570
    // units long between two nearly equal points.
    p.vertices = {{0, 0, 1, 0}, {0.001, 0, 1, 1e6}, {0, 0, 1, 0}, {10, 0, 1, 0}, {10, 0, 1, 0}, {20, 0, 1, 0}};
    DensificarArcosCartografia(&p);
    ASSERT_GT(p.vertices.size(), 100u);
    // The room is 2000 points for the arc and 10 for the ends and straight vertices.
    EXPECT_LE(p.vertices.size(), 2000u + 10u) << "an arc is cut in a bounded number of chords";
    EXPECT_DOUBLE_EQ(p.vertices.back().x, 20);
    // Neighbours must be at least 0.0001 apart, so the repeated (10, 0) has to become one vertex,
    // while the chord of 0.001 is long enough to stay.
    for (std::size_t i = 1; i < p.vertices.size(); i++)
        EXPECT_GE(std::hypot(p.vertices[i].x - p.vertices[i - 1].x, p.vertices[i].y - p.vertices[i - 1].y), 0.0001)
            << i;
}

} // namespace
