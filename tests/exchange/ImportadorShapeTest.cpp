// Shapefiles made by shapelib's own programs, read into a drawing window:
// one layer per file, one polyline per ring or part, points with their Z
// only where the file type carries it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "cad/CCapaCAD.h"
#include "cad/CListaCapas.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPtCAD.h"
#include "compartido/CamposNumericos.h"
#include "exchange/ImportadorShape.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"
#include "tests/exchange/ShapesPrueba.h"

namespace {

using prueba_intercambio::Shapelib;

// Each test writes shapefiles into a private folder, loads them through the importer into a
// drawing window and looks the resulting layer up by the file's name to check its elements.
// Googletest builds the fixture anew for each test, but the loads within one test share the window
// and their layers pile up in it. That is why a test gives its files different names, and why
// refusals compare the number of layers with the one taken before.
class PruebaShape : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so carpeta already holds its path;
    // shpcreate needs the folder to exist.
    PruebaShape() { ostrel::platform::CreateFolder(carpeta); }

    // Gives null when BuscarCapa answers with a negative index. The pointer leads into the
    // window's own list, so callers must not delete it.
    CCapaCAD* Capa(const char* nombre)
    {
        auto& capas = const_cast<CListaCapas&>(cad.Capas());
        const int i = capas.BuscarCapa(nombre);
        return i < 0 ? nullptr : &capas.Capa(i);
    }

    // A polyline gives only the indices of its first and last vertex, both inclusive; the
    // coordinates are read from the window.
    std::vector<Coord_t> Vertices(const CPolilineaCAD* p)
    {
        std::vector<Coord_t> v;
        // A negative first index ends the loop at once and gives an empty vector, so no vertex is
        // asked for at that index.
        for (int i = p->PrimerVertice(); i >= 0 && i <= p->UltimoVertice(); i++) {
            Coord_t c{};
            cad.Vertice(&c, i);
            v.push_back(c);
        }
        return v;
    }

    // Members are built in this order and destroyed in reverse, so the catalogues and the recorder
    // outlive the window.
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "shapes/";
    prueba_cad::VentanaPrueba cad{300, 200};
};

TEST_F(PruebaShape, APolygonWithHolesGivesOnePolylinePerRingOnALayerNamedAfterTheFile)
{
    ASSERT_TRUE(prueba_intercambio::ParcelaConHuecos(carpeta + "parcela.catastro.shp"));
    ASSERT_EQ(ImportadorShape().CargarEnCAD((carpeta + "parcela.catastro.shp").c_str(), &cad), 1);

    CCapaCAD* capa = Capa("parcela.catastro");
    ASSERT_NE(capa, nullptr) << "the name loses only the text from its last dot on";
    ASSERT_EQ(capa->NumElementos(), 3);
    // The outer ring runs clockwise and the two holes counterclockwise. Every ring repeats its
    // first vertex at the end, hence five vertices for four corners.
    const std::vector<std::vector<std::pair<double, double>>> anillos = {
        {{452000, 4478000}, {452000, 4478030}, {452040, 4478030}, {452040, 4478000}, {452000, 4478000}},
        {{452005, 4478005}, {452015, 4478005}, {452015, 4478015}, {452005, 4478015}, {452005, 4478005}},
        {{452025, 4478012}, {452035, 4478012}, {452035, 4478024}, {452025, 4478024}, {452025, 4478012}},
    };
    for (int i = 0; i < 3; i++) {
        auto* p = dynamic_cast<CPolilineaCAD*>(capa->Elemento(i));
        ASSERT_NE(p, nullptr);
        const std::vector<Coord_t> v = Vertices(p);
        // The sizes must agree before the loop below indexes both lists with the same j.
        ASSERT_EQ(v.size(), anillos[i].size()) << "ring " << i;
        for (std::size_t j = 0; j < v.size(); j++) {
            EXPECT_DOUBLE_EQ(v[j].x, anillos[i][j].first) << "ring " << i << " vertex " << j;
            EXPECT_DOUBLE_EQ(v[j].y, anillos[i][j].second) << "ring " << i << " vertex " << j;
            EXPECT_DOUBLE_EQ(v[j].z, 0.0);
        }
    }
}

// Each case: shpcreate's type, shpadd's arguments, the items expected and
// the Z of the first vertex or point.
struct CasoTipo {
    const char* tipo;
    std::vector<std::string> objetos;
    int elementos;
    bool puntos;
    // The Z expected in the drawing, not the one written: the arcz case writes 5 and expects 0.
    double z;
};

TEST_F(PruebaShape, TheHeaderTypeDecidesWhatEachFileGives)
{
    // After "-z" the numbers go in threes, x y z, and "+" starts a new part. So arcz holds
    // (0,0)-(10,0) and (20,0)-(30,0), which give 2 polylines, while multipoint gives a layer with
    // nothing on it.
    const std::vector<CasoTipo> casos = {
        {"pointz", {"-z", "10.5", "20.25", "712.83"}, 1, true, 712.83},
        {"point", {"10.5", "20.25"}, 1, true, 0.0},
        {"arcz", {"-z", "0", "0", "5", "10", "0", "6", "+", "20", "0", "7", "30", "0", "8"}, 2, false, 0.0},
        {"polygonz", {"-z", "0", "0", "5", "10", "0", "6", "10", "10", "7", "0", "0", "5"}, 1, false, 0.0},
        {"multipoint", {"1", "1", "2", "2"}, 0, true, 0.0},
    };
    int n = 0;
    for (const CasoTipo& c : casos) {
        // A new name for each case gives it a layer of its own, so the element counts do not add
        // up across cases.
        const std::string nombre = "tipo" + std::to_string(n++);
        std::vector<std::string> anadir = {"shpadd", carpeta + nombre};
        anadir.insert(anadir.end(), c.objetos.begin(), c.objetos.end());
        ASSERT_TRUE(Shapelib({{"shpcreate", carpeta + nombre, c.tipo}, anadir}));
        // The result is 1 for multipoint too: it tells that the file was taken, not that elements
        // were drawn.
        ASSERT_EQ(ImportadorShape().CargarEnCAD((carpeta + nombre + ".shp").c_str(), &cad), 1) << c.tipo;
        CCapaCAD* capa = Capa(nombre.c_str());
        ASSERT_NE(capa, nullptr) << c.tipo << ": the layer is made even when nothing goes on it";
        ASSERT_EQ(capa->NumElementos(), c.elementos) << c.tipo;
        if (c.elementos == 0)
            continue;
        if (c.puntos) {
            auto* p = dynamic_cast<CPtCAD*>(capa->Elemento(0));
            ASSERT_NE(p, nullptr) << c.tipo;
            EXPECT_DOUBLE_EQ(p->Punto().x, 10.5);
            EXPECT_DOUBLE_EQ(p->Punto().y, 20.25);
            EXPECT_DOUBLE_EQ(p->Punto().z, c.z) << c.tipo;
            EXPECT_EQ(p->Simbolo(), 2);
        } else {
            auto* p = dynamic_cast<CPolilineaCAD*>(capa->Elemento(0));
            ASSERT_NE(p, nullptr) << c.tipo;
            EXPECT_DOUBLE_EQ(Vertices(p)[0].z, c.z) << c.tipo << " is loaded flat";
        }
    }
}

TEST_F(PruebaShape, AFileShapelibCannotOpenAddsNothing)
{
    ostrel::platform::ReplaceFileContents(carpeta + "roto.shp", "no es un shapefile");
    // Counted beforehand, so the check does not depend on the layers a new window starts with.
    const int capas = cad.Capas().NumCapas();
    EXPECT_EQ(ImportadorShape().CargarEnCAD((carpeta + "roto.shp").c_str(), &cad), 0);
    EXPECT_EQ(ImportadorShape().CargarEnCAD((carpeta + "no_existe.shp").c_str(), &cad), 0);
    EXPECT_EQ(cad.Capas().NumCapas(), capas);
}

TEST_F(PruebaShape, ARecordWithACoordinateThatIsNoNumberOrTooFarRefusesTheFile)
{
    const int capas = cad.Capas().NumCapas();
    int n = 0;
    // The list goes from values that are not finite, with 1e999 overflowing a double to infinity,
    // to finite ones that are too large. The last is only 0.5 over 1e9, so a slightly looser limit
    // would be noticed.
    for (const char* malo : {"nan", "inf", "-inf", "1e999", "2.2e117", "-1e18", "1e300", "1000000000.5"}) {
        // shpadd's own arguments: a point each, or the vertices of one object.
        const struct {
            const char* tipo;
            std::vector<std::vector<std::string>> objetos;
            // The record the message must name, counted from 1: the second point is 2, and an arc
            // is 1 even when the bad vertex lies in its second part.
            int registro;
        } casos[] = {
            {"point", {{"1", "2"}, {malo, "3"}, {"4", "5"}}, 2},
            {"pointz", {{"-z", "1", "2", "3"}, {"-z", "4", "5", malo}}, 2},
            {"arc", {{"0", "0", "10", "0", "+", "20", malo, "30", "0"}}, 1},
        };
        for (const auto& c : casos) {
            // n runs on across both loops, so 8 values by 3 types give 24 separate files.
            const std::string base = carpeta + "malo" + std::to_string(n++);
            std::vector<std::vector<std::string>> ordenes = {{"shpcreate", base, c.tipo}};
            for (const auto& objeto : c.objetos) {
                ordenes.push_back({"shpadd", base});
                ordenes.back().insert(ordenes.back().end(), objeto.begin(), objeto.end());
            }
            ASSERT_TRUE(Shapelib(ordenes));
            cuadros.shown.clear();
            EXPECT_EQ(ImportadorShape().CargarEnCAD((base + ".shp").c_str(), &cad), 0) << c.tipo << " " << malo;
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(0, 10, 89, c.registro, base + ".shp",
                                                                                 VALOR_MAXIMO_CAMPO)})
                << c.tipo << " " << malo;
            EXPECT_EQ(cad.Capas().NumCapas(), capas) << c.tipo << " " << malo << ": not even the layer";
            // In the point case the first record, (1, 2), is valid; it must not stay in the
            // drawing when the second is refused.
            EXPECT_EQ(cad.NumElementos(), 0) << c.tipo << " " << malo;
        }
    }
    // A Z the file's type does not carry into the drawing is not looked at.
    ASSERT_TRUE(Shapelib({{"shpcreate", carpeta + "plana", "arcz"}, {"shpadd", carpeta + "plana", "-z", "0", "0", "nan", "10", "0", "1e300"}}));
    cuadros.shown.clear();
    EXPECT_EQ(ImportadorShape().CargarEnCAD((carpeta + "plana.shp").c_str(), &cad), 1);
    EXPECT_TRUE(cuadros.Texts().empty());
    EXPECT_EQ(Capa("plana")->NumElementos(), 1);
}

TEST_F(PruebaShape, TheDrawingWindowImportsThroughWhatTheStartUpHandsDown)
{
    ASSERT_TRUE(prueba_intercambio::ParcelaConHuecos(carpeta + "parcela"));
    // This has to come before ImportarShape, which replaces the direct CargarEnCAD call of the
    // other tests and must give the same 3 elements.
    InstalarImportadorShape();
    EXPECT_EQ(cad.ImportarShape((carpeta + "parcela.shp").c_str(), nullptr, 0, nullptr), 1);
    ASSERT_NE(Capa("parcela"), nullptr);
    EXPECT_EQ(Capa("parcela")->NumElementos(), 3);
}

} // namespace
