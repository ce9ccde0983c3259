// DXF import: drawings made by ezdxf (R12 with POLYLINE, VERTEX and SEQEND,
// R2000 with lightweight polylines, R2018 in UTF-8) converted into their
// intermediate file and loaded into a drawing window, and small hand-written
// drawings for the edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "HerramientasExternas.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "IntermedioPrueba.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPtCAD.h"
#include "cad/CTextoCAD.h"
#include "exchange/ImportadorDXF.h"
#include "exchange/InstalarImportadorDXF.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/TestFolders.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"

using namespace prueba_intercambio;
using ostrel::testing::EscribirFichero;
using ostrel::testing::LeerFichero;

namespace {

enum { CAPAS, TEXTOS, LINEAS, ARCOS, POLILINEAS, LIGERAS, CIRCULOS, PUNTOS };

constexpr double TOLERANCIA = 1e-6;

class PruebaDXF : public prueba_cad::PruebaCAD {
protected:
    std::string carpeta = ostrel::testing::PrivateFolder();
    ostrel::testing::MessageBoxRecorder cuadros;

    // Converts; the intermediate file read back, or an invalid one with the
    // message when the conversion failed.
    Intermedio Convertir(const std::string& dxf, std::string* mensaje = nullptr)
    {
        char texto[LONGITUD_MENSAJE_DXF] = "";
        const int hecho = ImportadorDXF().ConvertirDXF(dxf.c_str(), texto);
        if (mensaje != nullptr)
            *mensaje = texto;
        if (!hecho)
            return {};
        return LeerIntermedio(LeerFichero(dxf.substr(0, dxf.size() - 3) + "bin"));
    }

    Intermedio ConvertirTexto(const std::string& nombre, const std::string& dxf, std::string* mensaje = nullptr)
    {
        EscribirFichero(carpeta + nombre, dxf);
        return Convertir(carpeta + nombre, mensaje);
    }
};

const Registro* Buscar(const std::vector<Registro>& registros, const std::string& capa)
{
    for (const Registro& r : registros)
        if (r.capa == capa)
            return &r;
    return nullptr;
}

double Distancia(const Vertice& v, double x, double y)
{
    return std::hypot(v.x - x, v.y - y);
}

bool Igual(const Vertice& v, double x, double y)
{
    return Distancia(v, x, y) < TOLERANCIA;
}

// Every vertex at `radio` from the centre.
::testing::AssertionResult SobreCircunferencia(const std::vector<Vertice>& vs, double cx, double cy, double radio)
{
    for (const Vertice& v : vs)
        if (std::fabs(Distancia(v, cx, cy) - radio) > TOLERANCIA)
            return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ") is off the circle";
    return ::testing::AssertionSuccess();
}

CCapaCAD* CapaDe(CBrenzCAD& cad, const char* nombre)
{
    auto& capas = const_cast<CListaCapas&>(cad.Capas());
    const int i = capas.BuscarCapa(nombre);
    return i < 0 ? nullptr : &capas.Capa(i);
}

// A small drawing: a layer table (may be empty) and an entity section.
std::string Dibujo(const std::string& capas, const std::string& entidades)
{
    std::string t = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n" + capas + "0\nENDTAB\n0\nENDSEC\n";
    return t + "0\nSECTION\n2\nENTITIES\n" + entidades + "0\nENDSEC\n0\nEOF\n";
}

TEST_F(PruebaDXF, R12PolylinesTextsArcsAndCirclesGoToTheirSections)
{
    ASSERT_TRUE(HacerDibujosDXF(carpeta));
    const Intermedio r = Convertir(carpeta + "plano_r12.dxf");
    ASSERT_TRUE(r.valido);

    const Registro* ejes = Buscar(r.secciones[CAPAS], "Ejes");
    const Registro* apagada = Buscar(r.secciones[CAPAS], "Apagada");
    ASSERT_TRUE(ejes && apagada);
    EXPECT_EQ(ejes->color, 1);
    EXPECT_EQ(apagada->color, 0) << "a switched-off layer keeps colour 0";
    EXPECT_EQ(apagada->visible, 1);

    // The POLYLINE of Ejes: a half circle of bulge 1 from (0,0) to (10,0),
    // turning counter-clockwise (below the chord), then a straight to (10,10).
    const Registro* eje = Buscar(r.secciones[POLILINEAS], "Ejes");
    ASSERT_TRUE(eje);
    ASSERT_GE(eje->vertices.size(), 5u);
    EXPECT_TRUE(Igual(eje->vertices.front(), 0, 0));
    EXPECT_TRUE(Igual(eje->vertices.back(), 10, 10));
    const std::vector<Vertice> arco(eje->vertices.begin(), eje->vertices.end() - 1);
    EXPECT_TRUE(SobreCircunferencia(arco, 5, 0, 5));
    for (const Vertice& v : arco)
        EXPECT_LE(v.y, TOLERANCIA);
    EXPECT_EQ(eje->color, -1) << "no colour group: the layer's";

    const Registro* cerrada = Buscar(r.secciones[POLILINEAS], "Bordillos");
    ASSERT_TRUE(cerrada);
    ASSERT_EQ(cerrada->vertices.size(), 4u) << "closed: the first vertex again at the end";
    EXPECT_TRUE(Igual(cerrada->vertices[3], 20, 0));
    EXPECT_EQ(cerrada->color, 5);
    const Registro* malla = Buscar(r.secciones[POLILINEAS], "Mallas");
    ASSERT_TRUE(malla);
    EXPECT_TRUE(malla->vertices.empty()) << "a polyface mesh is written without vertices";

    ASSERT_EQ(r.secciones[LINEAS].size(), 1u);
    const Registro& linea = r.secciones[LINEAS][0];
    EXPECT_EQ(linea.capa, "Ejes");
    EXPECT_EQ(linea.color, 5);
    const double extremos[6] = {0, 20, 1, 10, 25, 2};
    for (int k = 0; k < 6; k++)
        EXPECT_DOUBLE_EQ(linea.v[k], extremos[k]);

    ASSERT_EQ(r.secciones[TEXTOS].size(), 1u);
    const Registro& texto = r.secciones[TEXTOS][0];
    EXPECT_EQ(texto.texto, "Pe\xF1\xF3n") << "Windows-1252 as the drawing has it";
    EXPECT_EQ(texto.capa, "Bordillos");
    EXPECT_DOUBLE_EQ(texto.altura, 2.5);
    EXPECT_DOUBLE_EQ(texto.v[3], 30.0);
    EXPECT_DOUBLE_EQ(texto.v[2], 1.0);
    EXPECT_EQ(texto.color, -1);

    ASSERT_EQ(r.secciones[PUNTOS].size(), 1u);
    EXPECT_EQ(r.secciones[PUNTOS][0].capa, "Puntos");
    EXPECT_DOUBLE_EQ(r.secciones[PUNTOS][0].v[1], 4.0);

    // ARC centre (50,50), radius 10, from 0 to 90 degrees.
    ASSERT_EQ(r.secciones[ARCOS].size(), 1u);
    const std::vector<Vertice>& a = r.secciones[ARCOS][0].vertices;
    ASSERT_GE(a.size(), 3u);
    EXPECT_TRUE(SobreCircunferencia(a, 50, 50, 10));
    EXPECT_TRUE((Igual(a.front(), 60, 50) && Igual(a.back(), 50, 60)) || (Igual(a.front(), 50, 60) && Igual(a.back(), 60, 50)));
    for (const Vertice& v : a)
        EXPECT_TRUE(v.x >= 50 - TOLERANCIA && v.y >= 50 - TOLERANCIA) << "within the first quadrant";

    // CIRCLE radius 10 at the origin: from north round through east, south and west.
    ASSERT_EQ(r.secciones[CIRCULOS].size(), 1u);
    const std::vector<Vertice>& c = r.secciones[CIRCULOS][0].vertices;
    ASSERT_GE(c.size(), 5u);
    EXPECT_TRUE(Igual(c.front(), 0, 10));
    EXPECT_TRUE(Igual(c.back(), 0, 10));
    EXPECT_TRUE(SobreCircunferencia(c, 0, 0, 10));
    int norteEsteSurOeste = 0;
    for (const Vertice& v : c)
        norteEsteSurOeste += Igual(v, 10, 0) || Igual(v, 0, -10) || Igual(v, -10, 0);
    EXPECT_EQ(norteEsteSurOeste, 3);
    EXPECT_LT(c[1].x, 10.0);
    EXPECT_GT(c[1].x, 0.0) << "clockwise: after north comes east";
}

TEST_F(PruebaDXF, CrLfLineEndsGiveTheSameFile)
{
    ASSERT_TRUE(HacerDibujosDXF(carpeta));
    ASSERT_TRUE(Convertir(carpeta + "plano_r12.dxf").valido);
    const std::string lf = LeerFichero(carpeta + "plano_r12.bin");
    std::string crlf;
    for (char c : LeerFichero(carpeta + "plano_r12.dxf")) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    EscribirFichero(carpeta + "crlf.dxf", crlf);
    ASSERT_TRUE(Convertir(carpeta + "crlf.dxf").valido);
    EXPECT_EQ(LeerFichero(carpeta + "crlf.bin"), lf);
}

TEST_F(PruebaDXF, R2000LightweightPolylinesAndArcs)
{
    ASSERT_TRUE(HacerDibujosDXF(carpeta));
    const Intermedio r = Convertir(carpeta + "plano_r2000.dxf");
    ASSERT_TRUE(r.valido);

    const Registro* ligera = Buscar(r.secciones[LIGERAS], "Ejes");
    ASSERT_TRUE(ligera);
    EXPECT_EQ(ligera->color, 3);
    const std::vector<Vertice>& v = ligera->vertices;
    ASSERT_GE(v.size(), 6u);
    EXPECT_TRUE(Igual(v.front(), 0, 0));
    EXPECT_TRUE(Igual(v.back(), 0, 0)) << "closed";
    EXPECT_TRUE(Igual(v[v.size() - 2], 10, 10));
    EXPECT_TRUE(Igual(v[v.size() - 3], 10, 0));
    EXPECT_TRUE(SobreCircunferencia(std::vector<Vertice>(v.begin(), v.end() - 3), 5, 0, 5));
    EXPECT_LT(v[1].y, 0.0) << "a positive bulge turns counter-clockwise";

    const Registro* cotas = Buscar(r.secciones[LIGERAS], "Cotas");
    ASSERT_TRUE(cotas);
    ASSERT_EQ(cotas->vertices.size(), 3u);
    for (const Vertice& w : cotas->vertices)
        EXPECT_DOUBLE_EQ(w.z, 7.5) << "the elevation";

    // Arcs: 350 to 10 degrees round (100,0), r 20, across east; 45 to 45 has
    // no length.
    ASSERT_EQ(r.secciones[ARCOS].size(), 2u);
    const std::vector<Vertice>& este = r.secciones[ARCOS][0].vertices;
    ASSERT_GE(este.size(), 2u);
    EXPECT_TRUE(SobreCircunferencia(este, 100, 0, 20));
    for (const Vertice& w : este)
        EXPECT_GE(w.x, 100 + 20 * std::cos(10 * PI / 180) - TOLERANCIA);
    EXPECT_TRUE(r.secciones[ARCOS][1].vertices.empty());

    ASSERT_EQ(r.secciones[CIRCULOS].size(), 1u) << "the block's circle is not the drawing's";
    EXPECT_EQ(r.secciones[CIRCULOS][0].color, 2);
    EXPECT_DOUBLE_EQ(r.secciones[CIRCULOS][0].vertices[0].z, 3.0);
    ASSERT_EQ(r.secciones[TEXTOS].size(), 1u) << "the multi-line text is left out";
    EXPECT_EQ(r.secciones[TEXTOS][0].texto, "Camino");
    ASSERT_EQ(r.secciones[PUNTOS].size(), 1u);
    EXPECT_DOUBLE_EQ(r.secciones[PUNTOS][0].v[2], 9.0);
}

TEST_F(PruebaDXF, R2018TextsTurnFromUtf8ToWindows1252)
{
    ASSERT_TRUE(HacerDibujosDXF(carpeta));
    const Intermedio r = Convertir(carpeta + "plano_r2018.dxf");
    ASSERT_TRUE(r.valido);
    ASSERT_EQ(r.secciones[TEXTOS].size(), 1u);
    EXPECT_EQ(r.secciones[TEXTOS][0].texto, "Pe\xF1\xF3n \x80");
    EXPECT_EQ(r.secciones[TEXTOS][0].capa, "V\xED" "a");
    EXPECT_TRUE(Buscar(r.secciones[CAPAS], "V\xED" "a"));
}

TEST_F(PruebaDXF, VersionOfTheDrawing)
{
    ASSERT_TRUE(HacerDibujosDXF(carpeta));
    ImportadorDXF importador;
    EXPECT_EQ(importador.LeerVersion((carpeta + "plano_r12.dxf").c_str()), 2);
    EXPECT_EQ(importador.LeerVersion((carpeta + "plano_r2000.dxf").c_str()), 5);
    EXPECT_EQ(importador.LeerVersion((carpeta + "plano_r2018.dxf").c_str()), 0) << "not one of the six";
    EXPECT_EQ(importador.LeerVersion((carpeta + "no_existe.dxf").c_str()), 0);
}

// Hand-written drawings, one fault or rule each.
TEST_F(PruebaDXF, EdgeCasesOfTheConversion)
{
    const std::string lwpoly = "0\nLWPOLYLINE\n8\nL\n";
    const struct {
        const char* caso;
        std::string dxf;
        int seccion;      // section looked at
        int registros;    // records it holds
        int vertices;     // vertices of its first record (-1: not looked at)
    } casos[] = {
        {"no layer table", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n0\nENDSEC\n0\nEOF\n", LINEAS, 1, -1},
        {"colour before the count", Dibujo("", lwpoly + "62\n3\n90\n2\n10\n0\n20\n0\n10\n5\n20\n5\n"), LIGERAS, 1, 2},
        {"colour after the count", Dibujo("", lwpoly + "90\n2\n62\n3\n10\n0\n20\n0\n10\n5\n20\n5\n"), LIGERAS, 1, 2},
        {"extrusion 230 = 1 alone", Dibujo("", lwpoly + "90\n2\n10\n0\n20\n0\n10\n5\n20\n5\n230\n1\n"), LIGERAS, 1, 2},
        {"extrusion 230 = 2", Dibujo("", lwpoly + "90\n2\n10\n0\n20\n0\n10\n5\n20\n5\n230\n2\n"), LIGERAS, 1, 0},
        {"extrusion 210 only", Dibujo("", lwpoly + "90\n2\n210\n1\n10\n0\n20\n0\n10\n5\n20\n5\n"), LIGERAS, 1, 0},
        {"count beyond the entity", Dibujo("", lwpoly + "90\n100000000\n10\n0\n20\n0\n10\n5\n20\n5\n"), LIGERAS, 1, 0},
        {"count above the vertices given", Dibujo("", lwpoly + "90\n3\n10\n0\n20\n0\n10\n5\n20\n5\n"), LIGERAS, 1, 3},
        {"closed three vertices", Dibujo("", lwpoly + "90\n3\n70\n1\n10\n0\n20\n0\n10\n5\n20\n0\n10\n5\n20\n5\n"), LIGERAS, 1, 4},
        {"no entity of the kinds", Dibujo("0\nLAYER\n2\nA\n", "0\nINSERT\n2\nB\n10\n0\n20\n0\n"), CAPAS, 1, -1},
        {"arc of equal angles", Dibujo("", "0\nARC\n10\n0\n20\n0\n40\n5\n50\n30\n51\n30\n"), ARCOS, 1, 0},
        {"circle of radius 0", Dibujo("", "0\nCIRCLE\n10\n1\n20\n1\n40\n0\n"), CIRCULOS, 1, -1},
        {"an arc of nearly a whole turn", Dibujo("", lwpoly + "90\n2\n10\n0\n20\n0\n42\n1000\n10\n5\n20\n5\n"), LIGERAS, 1, -1},
        {"blanks around numbers and codes", Dibujo("", "  0\nPOINT\n 10\n  1.5 \n20\n\t2\n"), PUNTOS, 1, -1},
    };
    for (const auto& c : casos) {
        std::string mensaje;
        const Intermedio r = ConvertirTexto("caso.dxf", c.dxf, &mensaje);
        ASSERT_TRUE(r.valido) << c.caso << ": " << mensaje;
        ASSERT_EQ(static_cast<int>(r.secciones[c.seccion].size()), c.registros) << c.caso;
        if (c.vertices >= 0) {
            EXPECT_EQ(static_cast<int>(r.secciones[c.seccion][0].vertices.size()), c.vertices) << c.caso;
        }
        for (const auto& seccion : r.secciones)
            for (const Registro& g : seccion)
                for (const Vertice& v : g.vertices)
                    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.bulge)) << c.caso;
    }
    // An arc of a whole turn is the circle: its ends meet and leave no chord.
    const Intermedio r = ConvertirTexto("vuelta.dxf", Dibujo("", "0\nARC\n10\n0\n20\n0\n40\n5\n50\n0\n51\n360\n"));
    ASSERT_EQ(r.secciones[ARCOS].size(), 1u);
    const std::vector<Vertice>& v = r.secciones[ARCOS][0].vertices;
    ASSERT_GT(v.size(), 5u);
    EXPECT_TRUE(SobreCircunferencia(v, 0, 0, 5));
    EXPECT_TRUE(Igual(v.front(), 0, 5) && Igual(v.back(), 0, 5));
}

// A square of side 10 on layer `capa`, closed, with `extrusion` (its groups
// 210, 220 and 230 as the file has them) among its own groups.
std::string CuadradoLigero(const std::string& capa, const std::string& extrusion)
{
    return "0\nLWPOLYLINE\n8\n" + capa + "\n90\n4\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n" +
           extrusion;
}

std::string CuadradoR12(const std::string& capa, const std::string& extrusion)
{
    std::string s = "0\nPOLYLINE\n8\n" + capa + "\n66\n1\n70\n1\n" + extrusion;
    for (const char* v : {"10\n0\n20\n0\n", "10\n10\n20\n0\n", "10\n10\n20\n10\n", "10\n0\n20\n10\n"})
        s += "0\nVERTEX\n8\n" + capa + "\n" + v;
    return s + "0\nSEQEND\n";
}

TEST_F(PruebaDXF, PolylinesInThePlanAreDrawnThoseOfOtherPlanesAreNot)
{
    const struct {
        const char* capa;
        std::string entidad;
        bool dibujada;
    } casos[] = {
        {"LigeraPorDefecto", CuadradoLigero("LigeraPorDefecto", "210\n0.0\n220\n-0.0\n230\n1.0\n"), true},
        {"LigeraSinGrupos", CuadradoLigero("LigeraSinGrupos", ""), true},
        {"LigeraInvertida", CuadradoLigero("LigeraInvertida", "210\n0\n220\n0\n230\n-1\n"), false},
        {"LigeraInclinada", CuadradoLigero("LigeraInclinada", "210\n0.6\n220\n0\n230\n0.8\n"), false},
        {"R12PorDefecto", CuadradoR12("R12PorDefecto", "210\n0\n220\n0\n230\n1\n"), true},
        {"R12SinGrupos", CuadradoR12("R12SinGrupos", ""), true},
        {"R12Invertida", CuadradoR12("R12Invertida", "230\n-1\n"), false},
    };
    std::string entidades;
    for (const auto& c : casos)
        entidades += c.entidad;
    ASSERT_TRUE(ConvertirTexto("extrusion.dxf", Dibujo("", entidades)).valido);
    prueba_cad::VentanaPrueba cad(300, 200);
    ASSERT_EQ(ImportadorDXF().CargarEnCAD((carpeta + "extrusion.dxf").c_str(), &cad, nullptr, 0, nullptr), 1);
    for (const auto& c : casos) {
        CCapaCAD* capa = CapaDe(cad, c.capa);
        if (!c.dibujada) {
            EXPECT_EQ(capa, nullptr) << c.capa;
            continue;
        }
        ASSERT_NE(capa, nullptr) << c.capa;
        ASSERT_EQ(capa->NumElementos(), 1) << c.capa;
        auto* cuadrado = dynamic_cast<CPolilineaCAD*>(capa->Elemento(0));
        ASSERT_NE(cuadrado, nullptr) << c.capa;
        EXPECT_EQ(cuadrado->NumVertices(), 5) << c.capa << ": four corners and the first again";
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaDXF, DefaultNamesCarryTheEntryPosition)
{
    const std::string dxf = Dibujo("0\nLAYER\n62\n4\n", "0\nPOINT\n10\n1\n20\n2\n");
    const Intermedio r = ConvertirTexto("sin_nombres.dxf", dxf);
    ASSERT_TRUE(r.valido);
    const std::size_t capa = dxf.find("LAYER\n62") + 6;
    const std::size_t punto = dxf.find("POINT\n") + 6;
    EXPECT_EQ(r.secciones[CAPAS][0].capa, FormatearTexto(LeeMensaje(0, 8, 63), static_cast<int>(capa)));
    EXPECT_EQ(r.secciones[CAPAS][0].color, 4);
    EXPECT_EQ(r.secciones[PUNTOS][0].capa, FormatearTexto("%s-%d", LeeMensaje(0, 4, 109), static_cast<int>(punto)));
}

TEST_F(PruebaDXF, FailuresAnswerTheirMessage)
{
    const struct {
        const char* caso;
        std::string dxf;
        std::string mensaje;
    } casos[] = {
        {"no sections", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", FormatearTexto("%s (1)", LeeMensaje(0, 4, 110))},
        {"entities to the end of the file", "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB\n", FormatearTexto("%s (2)", LeeMensaje(0, 4, 110))},
    };
    for (const auto& c : casos) {
        std::string mensaje;
        EXPECT_FALSE(ConvertirTexto("mal.dxf", c.dxf, &mensaje).valido) << c.caso;
        EXPECT_EQ(mensaje, c.mensaje) << c.caso;
        EXPECT_TRUE(LeerFichero(carpeta + "mal.bin").empty()) << c.caso << ": nothing written";
    }
    std::string mensaje;
    EXPECT_FALSE(Convertir(carpeta + "no_existe.dxf", &mensaje).valido);
    EXPECT_EQ(mensaje, LeeMensaje(0, 4, 112));
    EXPECT_TRUE(cuadros.Texts().empty()) << "the callers show the message";
}

// The drawing `plantilla` with `valor` in place of its "@", and the line
// (from 1) the "@" stands on.
std::pair<std::string, int> ConValor(const std::string& plantilla, const std::string& valor)
{
    const std::size_t en = plantilla.find('@');
    std::string dxf = plantilla;
    dxf.replace(en, 1, valor);
    return {dxf, 1 + static_cast<int>(std::count(plantilla.begin(), plantilla.begin() + static_cast<long>(en), '\n'))};
}

// The message a bad line of the drawing gets: its number and what it holds.
std::string LineaMala(int linea, const std::string& ruta, const std::string& valor)
{
    return FormatearMensaje(CATALOGO_COMUN, 10, 216, linea, ruta, valor);
}

TEST_F(PruebaDXF, ALineThatDoesNotReadRefusesTheDrawingNamingItAndWritesNothing)
{
    // An earlier good conversion of the same drawing: it stays byte for byte.
    const std::string ruta = carpeta + "malo.dxf";
    ASSERT_TRUE(ConvertirTexto("malo.dxf", Dibujo("", "0\nPOINT\n10\n1\n20\n2\n")).valido);
    const std::string antes = LeerFichero(carpeta + "malo.bin");

    struct Caso {
        std::string por;
        std::string dibujo;  // with "@" where the value stands
        std::string valor;
    };
    // The shared table, and a coordinate with a decimal comma or letters after it.
    std::vector<std::string> malos;
    for (const ostrel::testing::NumeroMalo& malo : ostrel::testing::NUMEROS_MALOS)
        malos.push_back(malo.texto);
    malos.insert(malos.end(), {"356210,5", "356210abc"});
    std::vector<Caso> casos;
    for (const std::string& malo : malos) {
        casos.push_back({"a line's x of " + malo, Dibujo("", "0\nLINE\n8\nA\n10\n@\n20\n2\n11\n3\n21\n4\n"), malo});
        casos.push_back({"an arc's centre of " + malo,
                         Dibujo("", "0\nARC\n8\nA\n10\n5\n20\n@\n40\n5\n50\n0\n51\n90\n"), malo});
    }
    const std::string lwpoly = "0\nLWPOLYLINE\n8\nL\n";
    const std::vector<Caso> otros = {
        {"a group code with letters", Dibujo("", "0\nPOINT\n@\n1\n20\n2\n"), "1x"},
        {"a hexadecimal group code", Dibujo("", "0\nPOINT\n@\n1\n20\n2\n"), "0x10"},
        {"a group code in the layer table", Dibujo("0\nLAYER\n@\nA\n", ""), "2.0"},
        {"a hexadecimal colour", Dibujo("", "0\nLINE\n62\n@\n10\n0\n20\n0\n11\n1\n21\n1\n"), "0x10"},
        {"flags with a point", Dibujo("", lwpoly + "90\n2\n70\n@\n10\n0\n20\n0\n10\n5\n20\n5\n"), "1.5"},
        {"a count with letters", Dibujo("", lwpoly + "90\n@\n10\n0\n20\n0\n10\n5\n20\n5\n"), "12abc"},
        {"a bulge past the bound", Dibujo("", lwpoly + "90\n2\n10\n0\n20\n0\n42\n@\n10\n5\n20\n5\n"), "2.2e117"},
        {"a text's height", Dibujo("", "0\nTEXT\n1\nT\n10\n0\n20\n0\n40\n@\n"), "1,5"},
        {"an extrusion", Dibujo("", lwpoly + "90\n2\n230\n@\n10\n0\n20\n0\n10\n5\n20\n5\n"), "inf"},
        // Centre and radius each within the bound, the arc beyond it: named
        // by the line of its type.
        {"an arc reaching past the bound", Dibujo("", "0\n@\n10\n900000000\n20\n0\n40\n500000000\n50\n0\n51\n90\n"),
         "ARC"},
        {"a bulge whose arc reaches past the bound",
         Dibujo("", "0\n@\n90\n2\n10\n0\n20\n0\n42\n1000000\n10\n5000\n20\n0\n"), "LWPOLYLINE"},
    };
    casos.insert(casos.end(), otros.begin(), otros.end());
    for (const Caso& c : casos) {
        const auto [dxf, linea] = ConValor(c.dibujo, c.valor);
        std::string mensaje;
        EXPECT_FALSE(ConvertirTexto("malo.dxf", dxf, &mensaje).valido) << c.por;
        EXPECT_EQ(mensaje, LineaMala(linea, ruta, c.valor)) << c.por;
        EXPECT_EQ(LeerFichero(carpeta + "malo.bin"), antes) << c.por << ": the file stays as it was";
    }
    // The values at the bound itself are taken.
    ASSERT_TRUE(ConvertirTexto("malo.dxf", Dibujo("", "0\nPOINT\n10\n1e9\n20\n-1000000000.0\n")).valido);

    // The fuzzing corpus's drawing of an enormous coordinate: its first line
    // that is no group code, where the pairs lose their step.
    const std::string corpus =
        LeerFichero(ostrel::testing::SourceFolder() + "/tests/fixtures/fuzz/fuzz_dxf/arco_de_coordenadas_enormes.dxf");
    ASSERT_FALSE(corpus.empty());
    std::string mensaje;
    EXPECT_FALSE(ConvertirTexto("malo.dxf", corpus, &mensaje).valido);
    EXPECT_EQ(mensaje, LineaMala(89, ruta, "TABLES%"));
    EXPECT_TRUE(cuadros.Texts().empty()) << "the callers show the message";
}

TEST_F(PruebaDXF, ADrawingChangedAfterItsChoiceIsRefusedWhenLoaded)
{
    const std::string ruta = carpeta + "plano.dxf", bin = carpeta + "plano.bin";
    const std::string bueno = Dibujo("", "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n5\n21\n5\n");
    ASSERT_TRUE(ConvertirTexto("plano.dxf", bueno).valido);
    const std::string convertido = LeerFichero(bin);
    const auto [malo, linea] = ConValor(Dibujo("", "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n@\n21\n5\n"), "2.2e117");
    // Saved again a while after its conversion.
    const auto Cambiar = [&](const std::string& texto) {
        EscribirFichero(ruta, texto);
        std::filesystem::last_write_time(ruta, std::filesystem::last_write_time(bin) + std::chrono::seconds(2));
    };
    Cambiar(malo);
    prueba_cad::VentanaPrueba cad(300, 200);
    const int capas = cad.Capas().NumCapas();
    EXPECT_EQ(ImportadorDXF().CargarEnCAD(ruta.c_str(), &cad, nullptr, 0, nullptr), 0);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LineaMala(linea, ruta, "2.2e117")}) << "one box, as its choice shows";
    EXPECT_EQ(cad.NumElementos(), 0);
    EXPECT_EQ(cad.Capas().NumCapas(), capas);
    EXPECT_EQ(LeerFichero(bin), convertido);

    // The same without its intermediate file, as a project copied without it.
    cuadros.shown.clear();
    ostrel::platform::RemoveFile(bin);
    EXPECT_EQ(ImportadorDXF().CargarEnCAD(ruta.c_str(), &cad, nullptr, 0, nullptr), 0);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LineaMala(linea, ruta, "2.2e117")});
    EXPECT_FALSE(ostrel::platform::FileExists(bin));

    // Mended, it is converted and loaded.
    cuadros.shown.clear();
    EscribirFichero(ruta, bueno);
    EXPECT_EQ(ImportadorDXF().CargarEnCAD(ruta.c_str(), &cad, nullptr, 0, nullptr), 1);
    EXPECT_EQ(cad.NumElementos(), 1);
    EXPECT_TRUE(cuadros.Texts().empty());

    // An intermediate file that holds what no conversion writes (here a
    // coordinate that is no number) is written again from the drawing.
    std::string danado = LeerFichero(bin);
    const std::size_t x2 = 3 * 4 + 64;  // after the counts of layers, texts and lines: the line's second x
    const double nan = std::nan("");
    danado.replace(x2, 8, reinterpret_cast<const char*>(&nan), 8);
    EscribirFichero(bin, danado);
    std::filesystem::last_write_time(bin, std::filesystem::last_write_time(ruta) + std::chrono::seconds(2));
    prueba_cad::VentanaPrueba otra(300, 200);
    EXPECT_EQ(ImportadorDXF().CargarEnCAD(ruta.c_str(), &otra, nullptr, 0, nullptr), 1);
    EXPECT_EQ(LeerFichero(bin), convertido);
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaDXF, ALineAsLongAsTheCoordinatesAllowIsDrawnZoomedAndPanned)
{
    // From (-9e8, -9e8) to (9e8, 9e8): every view that holds part of the
    // diagonal paints it, whatever the scale (the sanitized build reports any
    // conversion to the screen that overflows).
    ASSERT_TRUE(ConvertirTexto("lejos.dxf", Dibujo("", "0\nLINE\n8\nA\n10\n-9e8\n20\n-9e8\n11\n9e8\n21\n9e8\n")).valido);
    prueba_cad::VentanaPrueba cad(200, 200);
    ASSERT_EQ(ImportadorDXF().CargarEnCAD((carpeta + "lejos.dxf").c_str(), &cad, nullptr, 0, nullptr), 1);
    const auto Pintados = [&] {
        cad.Redibujar();
        return prueba_cad::PixelesPintados(cad.DCDibujo(), 0, 0, 200, 200);
    };
    cad.ZoomExtension();
    EXPECT_GT(Pintados(), 100) << "the whole line";
    cad.ZoomVentana(Punto3D{-10, -10, 0}, Punto3D{10, 10, 0});
    EXPECT_GT(Pintados(), 100) << "20 m round the middle";
    for (int i = 0; i < 6; i++)
        cad.AmpliarZoomPaso();
    EXPECT_GT(Pintados(), 100) << "zoomed in further";
    ASSERT_EQ(cad.Modo(), MODO_DESPLAZAR);
    cad.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, 100, 100);
    cad.ReenviarRatonMovido(BOTON_IZQUIERDO_PULSADO, 140, 110);
    cad.ReenviarBotonSoltado(0, 140, 110);
    EXPECT_GT(Pintados(), 100) << "panned along and across it";
    cad.ZoomVentana(Punto3D{8.9e8, 8.9e8, 0}, Punto3D{9.1e8, 9.1e8, 0});
    EXPECT_GT(Pintados(), 10) << "its far end";
    cad.ZoomVentana(Punto3D{-9e8, 8e8, 0}, Punto3D{-8e8, 9e8, 0});
    EXPECT_EQ(Pintados(), 0) << "a corner it does not reach";
    // Out as far as the window goes, then in to millimetres.
    for (int i = 0; i < 60; i++)
        cad.ReducirZoomPaso();
    cad.Redibujar();
    cad.ZoomVentana(Punto3D{-0.001, -0.001, 0}, Punto3D{0.001, 0.001, 0});
    EXPECT_GT(Pintados(), 100) << "2 mm round the middle";
    cad.ZoomPrevio();
    cad.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, 190, 10);
    cad.ReenviarRatonMovido(BOTON_IZQUIERDO_PULSADO, 10, 190);
    cad.ReenviarBotonSoltado(0, 10, 190);
    EXPECT_EQ(Pintados(), 0) << "panned further from it";
}

TEST_F(PruebaDXF, AnotherFileOfTheSameNameIsNeverOverwritten)
{
    // A cross-section index "obra.bin" (16-byte records) beside "obra.tra",
    // and a drawing "obra.dxf".
    const std::string indice("\x00\x00\x00\x00\x00\x00\x59\x40\x10\x00\x00\x00\x05\x00\x00\x00", 16);
    EscribirFichero(carpeta + "obra.bin", indice);
    std::string mensaje;
    EXPECT_FALSE(ConvertirTexto("obra.dxf", Dibujo("", "0\nPOINT\n10\n1\n20\n2\n"), &mensaje).valido);
    EXPECT_EQ(mensaje.rfind(LeeMensaje(0, 4, 111), 0), 0u) << mensaje;
    EXPECT_NE(mensaje.find(carpeta + "obra.bin"), std::string::npos);
    EXPECT_EQ(LeerFichero(carpeta + "obra.bin"), indice);

    // A drawing's own earlier intermediate file is replaced.
    ASSERT_TRUE(ConvertirTexto("plano.dxf", Dibujo("", "0\nPOINT\n10\n1\n20\n2\n")).valido);
    const Intermedio r = ConvertirTexto("plano.dxf", Dibujo("", "0\nPOINT\n10\n1\n20\n2\n0\nPOINT\n10\n3\n20\n4\n"));
    ASSERT_TRUE(r.valido);
    EXPECT_EQ(r.secciones[PUNTOS].size(), 2u);
}

TEST_F(PruebaDXF, LoadsLayersAndItemsWithTheirColours)
{
    ASSERT_TRUE(HacerDibujosDXF(carpeta));
    ASSERT_TRUE(Convertir(carpeta + "plano_r12.dxf").valido);
    prueba_cad::VentanaPrueba cad(300, 200);
    ASSERT_EQ(ImportadorDXF().CargarEnCAD((carpeta + "plano_r12.dxf").c_str(), &cad, nullptr, 0, nullptr), 1);

    CCapaCAD* ejes = CapaDe(cad, "ejes");
    ASSERT_TRUE(ejes);
    ASSERT_EQ(ejes->NumElementos(), 3) << "in the order of the sections: line, arc, polyline";
    auto* eje = dynamic_cast<CPolilineaCAD*>(ejes->Elemento(2));
    ASSERT_TRUE(eje);
    EXPECT_EQ(eje->Color(), ColorTablaACI(1)) << "the layer's colour";
    auto* linea = dynamic_cast<CPolilineaCAD*>(ejes->Elemento(0));
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->NumVertices(), 2);
    EXPECT_EQ(linea->Color(), ColorTablaACI(5));

    CCapaCAD* bordillos = CapaDe(cad, "Bordillos");
    ASSERT_TRUE(bordillos);
    ASSERT_EQ(bordillos->NumElementos(), 2);
    auto* texto = dynamic_cast<CTextoCAD*>(bordillos->Elemento(0));
    ASSERT_TRUE(texto);
    EXPECT_STREQ(texto->Texto(), "Pe\xF1\xF3n");
    EXPECT_EQ(texto->Color(), ColorTablaACI(3));

    CCapaCAD* apagada = CapaDe(cad, "Apagada");
    ASSERT_TRUE(apagada);
    EXPECT_EQ(apagada->Elemento(0)->Color(), ColorTablaACI(0));
    EXPECT_EQ(CapaDe(cad, "Mallas"), nullptr) << "a mesh is written without vertices and adds nothing";
    auto* punto = dynamic_cast<CPtCAD*>(CapaDe(cad, "Puntos")->Elemento(0));
    ASSERT_TRUE(punto);
    EXPECT_EQ(punto->Simbolo(), SIMBOLO_CRUZ);
    EXPECT_EQ(CapaDe(cad, "Circulos")->NumElementos(), 1);
}

TEST_F(PruebaDXF, LoadingEdgeCases)
{
    // Layer "A" twice (the first colour holds), texts that are not loaded,
    // an entity without a layer.
    const std::string dxf = Dibujo("0\nLAYER\n2\nA\n62\n1\n0\nLAYER\n2\na\n62\n2\n",
                                   "0\nTEXT\n8\nA\n1\nalto cero\n10\n0\n20\n0\n40\n0\n"
                                   "0\nTEXT\n8\nA\n10\n0\n20\n0\n40\n1\n"
                                   "0\nTEXT\n8\nA\n1\nsin x\n20\n0\n40\n1\n"
                                   "0\nTEXT\n8\nA\n1\nbien\n10\n3\n20\n0\n40\n1\n"
                                   "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n5\n21\n5\n"
                                   "0\nLINE\n10\n0\n20\n0\n11\n5\n21\n5\n");
    ASSERT_TRUE(ConvertirTexto("bordes.dxf", dxf).valido);
    prueba_cad::VentanaPrueba cad(300, 200);
    const int capas = cad.Capas().NumCapas();
    ASSERT_EQ(ImportadorDXF().CargarEnCAD((carpeta + "bordes.dxf").c_str(), &cad, nullptr, 0, nullptr), 1);
    ASSERT_EQ(cad.Capas().NumCapas(), capas + 2) << "A once, and the layer of the entity without one";
    CCapaCAD* a = CapaDe(cad, "A");
    ASSERT_EQ(a->NumElementos(), 2) << "one text of the four, one line";
    EXPECT_STREQ(dynamic_cast<CTextoCAD*>(a->Elemento(0))->Texto(), "bien");
    Punto3D ancla;
    dynamic_cast<CTextoCAD*>(a->Elemento(0))->Punto(&ancla);
    EXPECT_DOUBLE_EQ(ancla.x, 3.0);
    EXPECT_EQ(a->Elemento(1)->Color(), ColorTablaACI(1));
}

// Bytes this process has read from files so far.
long long BytesLeidos()
{
    std::ifstream io("/proc/self/io");
    std::string clave;
    long long valor = -1;
    while (io >> clave >> valor)
        if (clave == "rchar:")
            return valor;
    return -1;
}

TEST_F(PruebaDXF, TheIntermediateFileIsReadOnceAndReachesTheWindowOnlyWhole)
{
    // 20,000 lines: an intermediate file of 1.7 MB.
    constexpr int LINEAS = 20000;
    std::string entidades;
    for (int i = 0; i < LINEAS; i++)
        entidades += "0\nLINE\n8\nA\n10\n" + std::to_string(i) + "\n20\n0\n11\n" + std::to_string(i) + "\n21\n5\n";
    const std::string ruta = carpeta + "grande.dxf", bin = carpeta + "grande.bin";
    ASSERT_TRUE(ConvertirTexto("grande.dxf", Dibujo("", entidades)).valido);
    std::filesystem::last_write_time(bin, std::filesystem::last_write_time(ruta) + std::chrono::seconds(2));
    const long long tamano = static_cast<long long>(std::filesystem::file_size(bin));

    prueba_cad::VentanaPrueba cad(300, 200);
    const long long antes = BytesLeidos();
    ASSERT_GE(antes, 0);
    ASSERT_EQ(ImportadorDXF().CargarEnCAD(ruta.c_str(), &cad, nullptr, 0, nullptr), 1);
    EXPECT_LT(BytesLeidos() - antes, tamano * 3 / 2) << "read once";
    EXPECT_EQ(cad.NumElementos(), LINEAS);
    EXPECT_EQ(cad.NumVertices(), 2 * LINEAS);

    // The last line's end is no number, and there is no drawing to convert
    // again: nothing of the file reaches the window, not even the vertices
    // of the lines before it.
    std::string danado = LeerFichero(bin);
    const double nan = std::nan("");
    danado.replace(danado.size() - 5 * 4 - 8, 8, reinterpret_cast<const char*>(&nan), 8);
    EscribirFichero(bin, danado);
    ostrel::platform::RemoveFile(ruta);
    prueba_cad::VentanaPrueba otra(300, 200);
    const int capas = otra.Capas().NumCapas();
    EXPECT_EQ(ImportadorDXF().CargarEnCAD(ruta.c_str(), &otra, nullptr, 0, nullptr), 0);
    EXPECT_EQ(otra.NumElementos(), 0);
    EXPECT_EQ(otra.NumVertices(), 0);
    EXPECT_EQ(otra.Capas().NumCapas(), capas);
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaDXF, NothingIsLoadedFromAFileThatIsNotAnIntermediateFile)
{
    prueba_cad::VentanaPrueba cad(300, 200);
    const int capas = cad.Capas().NumCapas();
    EXPECT_EQ(ImportadorDXF().CargarEnCAD((carpeta + "no_existe.dxf").c_str(), &cad, nullptr, 0, nullptr), 0);
    ASSERT_TRUE(ConvertirTexto("corto.dxf", Dibujo("", "0\nPOINT\n10\n1\n20\n2\n")).valido);
    const std::string entero = LeerFichero(carpeta + "corto.bin");
    // Sections of nothing but one polyline whose header counts 2^31 - 1
    // vertices and holds none: the count is checked against the bytes there
    // before a vertex is read.
    std::string cuentaSinVertices(4 * 4, '\0');
    cuentaSinVertices += std::string("\x01\x00\x00\x00", 4) + std::string(44, '\0') + "\xFF\xFF\xFF\x7F";
    cuentaSinVertices += std::string(3 * 4, '\0');
    for (const std::string& otro : {entero.substr(0, entero.size() - 1), entero + '\0',
                                    std::string("\x00\x00\x00\x00\x00\x00\x59\x40\x10\x00\x00\x00\x05\x00\x00\x00", 16),
                                    cuentaSinVertices}) {
        EscribirFichero(carpeta + "corto.bin", otro);
        cuadros.shown.clear();
        EXPECT_EQ(ImportadorDXF().CargarEnCAD((carpeta + "corto.dxf").c_str(), &cad, nullptr, 0, nullptr), 0);
        EXPECT_EQ(cad.NumElementos(), 0);
        EXPECT_EQ(cad.Capas().NumCapas(), capas);
        // The drawing is there, so it would be converted again: the file in
        // the way is told, and kept.
        ASSERT_EQ(cuadros.Texts().size(), 1u);
        EXPECT_EQ(cuadros.Texts()[0].rfind(LeeMensaje(0, 4, 111), 0), 0u) << cuadros.Texts()[0];
        EXPECT_NE(cuadros.Texts()[0].find(carpeta + "corto.bin"), std::string::npos);
        EXPECT_EQ(LeerFichero(carpeta + "corto.bin"), otro);
    }
}

TEST_F(PruebaDXF, TheWindowImportsThroughTheInstalledImporter)
{
    ASSERT_TRUE(ConvertirTexto("ventana.dxf", Dibujo("", "0\nPOINT\n8\nP\n10\n1\n20\n2\n")).valido);
    prueba_cad::VentanaPrueba cad(300, 200);
    CBrenzCAD::FijarImportadorDXF(nullptr);
    EXPECT_EQ(cad.ImportarDXF((carpeta + "ventana.dxf").c_str(), nullptr, 0, nullptr), 0);
    InstalarImportadorDXF();
    EXPECT_EQ(cad.ImportarDXF((carpeta + "ventana.dxf").c_str(), nullptr, 0, nullptr), 1);
    EXPECT_EQ(cad.NumElementos(), 1);
}

} // namespace
