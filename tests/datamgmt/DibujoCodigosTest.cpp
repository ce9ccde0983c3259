// Lines from point codes: a line opened, continued, ended and closed by the
// code suffixes, finished lines kept or discarded, the reserved capture codes
// and their points, and the lines of a cross-section capture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "datamgmt/DibujoCodigos.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"

namespace {

// The four library entries are addressed by position throughout the tests, and
// ConstruirDibujoCodigos leaves one element of lineas for each, at the same index: 0 ARBOL, 1
// BORDE, 2 MURO, 3 TRA. Changing the order of the Anadir calls breaks those indices.
class LineasCodigos : public ::testing::Test {
protected:
    LineasCodigos()
    {
        ostrel::platform::CreateFolder(carpeta);
        // CrearConfiguracionPorDefecto takes no path, so the global must name the test's own file
        // before it is called.
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        ostrel::platform::ReplaceFileContents(RutaConfiguracion, "");
        CrearConfiguracionPorDefecto();
        biblioteca.Anadir(Definicion("ARBOL", 0, "VEGETACION", 3, "x"));
        biblioteca.Anadir(Definicion("BORDE", 1, "BORDES", 1, "x"));
        biblioteca.Anadir(Definicion("MURO", 1, "MUROS", 5, ""));
        biblioteca.Anadir(Definicion("TRA", 1, "SECCIONES", 2, "x"));
    }
    // The path is a global, so it is emptied to keep later tests off this fixture's file.
    ~LineasCodigos() override { RutaConfiguracion[0] = '\0'; }

    static def_codigo_t Definicion(const char* codigo, int tipo, const char* capa, int color, const char* texto)
    {
        // Zeroing the record leaves the fields not set below at zero. The strcpy calls check no
        // length, so the texts given must fit their fields.
        def_codigo_t d{};
        std::strcpy(d.codigo, codigo);
        d.tipo = tipo;
        std::strcpy(d.capa, capa);
        d.color = color;
        std::strcpy(d.texto, texto);
        return d;
    }
    void Punto(double x, double y, const char* codigos)
    {
        Pun_t p{};
        // The name is the point's position counted from 1, so tests can tell which points were
        // kept by name as well as by x.
        std::snprintf(p.nombre, sizeof p.nombre, "%d", puntos.NumElementos() + 1);
        p.x = x;
        p.y = y;
        p.z = 100;
        std::strcpy(p.codigo, codigos);
        puntos.Anadir(p);
    }
    // The vertices' x of the lines of definition j, "|" between lines.
    std::string Lineas(int j) const
    {
        const DibujoCodigos& d = lineas.ElementoConst(j);
        std::string texto;
        for (int l = 0; l < d.NumLineas(); l++) {
            if (l > 0)
                texto += "|";
            // Only x is written, cut to a whole number. That is enough because the tests give each
            // point its order number as x, so "1 2|3 4" reads as two lines of two points.
            for (int k = 0; k < d.Linea(l).NumElementos(); k++)
                texto += (k ? " " : "") + std::to_string(static_cast<int>(d.Linea(l).Vertice(k).x));
        }
        return texto;
    }

    // Declared first, so the catalogues exist before the constructor body creates the
    // configuration, and they are destroyed after the other members.
    ostrel::testing::CatalogosDelPrograma catalogos;
    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "lineas/";
    Vector<def_codigo_t> biblioteca{128};
    Vector<Pun_t> puntos{128};
    Vector<DibujoCodigos> lineas{128};
};

TEST_F(LineasCodigos, SuffixesStartEndAndCloseALine)
{
    const struct {
        const char* por;
        std::vector<const char*> codigos;
        int descartar;
        // The vertices expected for BORDE, in the notation of Lineas; an empty text means that no
        // line is left.
        std::string borde;
    } casos[] = {
        {"start, continue, end", {"BORDE I", "BORDE", "BORDE F"}, 0, "1 2 3"},
        {"the same discarding finished lines: emptied at the end", {"BORDE I", "BORDE", "BORDE F"}, 1, ""},
        {"a code before any start adds nothing", {"BORDE", "BORDE I", "BORDE"}, 0, "2 3"},
        {"close goes back to the first point", {"BORDE I", "BORDE", "BORDE C"}, 0, "1 2 3 1"},
        {"a second start opens the next line", {"BORDE I", "BORDE", "BORDE I", "BORDE"}, 0, "1 2|3 4"},
        {"the code among others of the point", {"ARBOL,BORDE I", "BORDE,ARBOL", "ARBOL"}, 0, "1 2"},
        {"a lower-case letter is no suffix: no code found", {"borde i", "borde"}, 0, ""},
    };
    for (const auto& c : casos) {
        // Both vectors are emptied for each case: Punto numbers from the count already there, and
        // the lines of one case must not be carried into the next.
        puntos.Reiniciar();
        lineas.Reiniciar();
        for (std::size_t i = 0; i < c.codigos.size(); i++)
            Punto(static_cast<double>(i + 1), 0, c.codigos[i]);
        ConstruirDibujoCodigos(biblioteca, &puntos, &lineas, c.descartar);
        ASSERT_EQ(lineas.NumElementos(), 4) << "one per library definition";
        EXPECT_EQ(Lineas(1), c.borde) << c.por;
        EXPECT_FALSE(lineas[0].TieneLineas()) << "a point code draws no line";
    }
}

TEST_F(LineasCodigos, CodesThatDrawNoLine)
{
    Punto(1, 0, "MURO I");
    Punto(2, 0, "MURO");
    Punto(3, 0, "TRA I");
    Punto(4, 0, "TRA");
    Punto(5, 0, "BORDE I");
    // This point lies 0.00005 from the one before, which counts as the same place, so it adds no
    // vertex; the point at 7 does.
    Punto(5.00005, 0, "BORDE");
    Punto(7, 0, "BORDE");
    ConstruirDibujoCodigos(biblioteca, &puntos, &lineas, 0);
    EXPECT_FALSE(lineas[2].TieneLineas()) << "a line code without the library's second text";
    EXPECT_FALSE(lineas[3].TieneLineas()) << "the reserved cross-section code";
    EXPECT_EQ(Lineas(1), "5 7") << "two points at one place give one vertex";
    EXPECT_EQ(lineas[1].color, 1);
    EXPECT_STREQ(lineas[1].capa, "BORDES");
}

TEST_F(LineasCodigos, KeepingTheEndsOfTheLineBeingMeasured)
{
    DibujoCodigos d;
    // While the line is open it keeps only its first vertex and the last two. Of five points, 2
    // and 3 are dropped, leaving 1, 4 and 5, so memory and drawing do not grow with the points
    // measured.
    for (int i = 1; i <= 5; i++)
        d.AnadirPunto(Punto3D{static_cast<double>(i), 0, 0}, "BORDE", i == 1 ? "BORDE I" : "BORDE", 1, 0);
    ASSERT_EQ(d.NumLineas(), 1);
    ASSERT_EQ(d.Linea(0).NumElementos(), 3);
    EXPECT_EQ(d.Linea(0).Vertice(1).x, 4) << "points 1, 4 and 5";
    EXPECT_FALSE(d.UltimaLineaCerrada());
    d.AnadirPunto(Punto3D{9, 9, 0}, "BORDE", "BORDE_C", 1, 0);
    EXPECT_TRUE(d.UltimaLineaCerrada()) << "closed by the suffix after an underscore";
}

TEST_F(LineasCodigos, ANewLibraryCodeGetsItsLineBeforeThePoint)
{
    Punto(1, 0, "BORDE I");
    // Finished lines are discarded here, but this one has no end suffix, so it stays open with its
    // single vertex and can be continued.
    ConstruirDibujoCodigos(biblioteca, &puntos, &lineas, 1);
    Vector<def_codigo_t> nueva(128);
    nueva.Anadir(biblioteca[0]);
    // The new code goes in at position 1 and pushes BORDE from 1 to 2. Unless an element is
    // inserted in lineas at the same place first, the point would be added to the entry of another
    // code.
    nueva.Anadir(Definicion("ACERA", 1, "ACERAS", 4, "x"));
    for (int j = 1; j < biblioteca.NumElementos(); j++)
        nueva.Anadir(biblioteca[j]);
    Pun_t p{};
    p.x = 2;
    std::strcpy(p.codigo, "BORDE");
    ActualizarDibujoCodigos(nueva, p, &lineas);
    ASSERT_EQ(lineas.NumElementos(), 5);
    EXPECT_STREQ(lineas[1].codigo, "ACERA") << "line j stays that of definition j";
    EXPECT_EQ(Lineas(2), "1 2");
}

TEST_F(LineasCodigos, CapturedPointsOfAProfileAndOfCrossSections)
{
    const std::string perfil = carpeta + "rio.lon";
    ostrel::platform::ReplaceFileContents(perfil, "0.000 100.000\n50.000 101.000\n120.000 99.500\n");
    // The start suffix names the profile, and the capture runs from there to the LON F point.
    // Point 4 comes after that end, and points 5 and 6 belong to a start that names another file,
    // so only 1 to 3 are taken.
    Punto(1, 0, "LON I,rio");
    Punto(2, 0, "LON");
    Punto(3, 0, "LON F");
    Punto(4, 0, "LON");
    Punto(5, 0, " LON I , otro");
    Punto(6, 0, "LON");
    Vector<Pun_t> capturados(128);
    // The value of -1 cannot come from the file, so reading 120 back, the chainage of its last
    // row, shows that it was set.
    double ultimoPk = -1;
    ExtraerPuntosLongitudinal(&capturados, &ultimoPk, &puntos, perfil.c_str());
    ASSERT_EQ(capturados.NumElementos(), 3) << "from the start naming this file to its end";
    EXPECT_STREQ(capturados[2].nombre, "3");
    EXPECT_DOUBLE_EQ(ultimoPk, 120.0);

    // Two sections of a capture into "obra.tra": points coded start, reserved code, end.
    const std::string tra = carpeta + "obra.tra";
    ostrel::platform::ReplaceFileContents(tra, "100.000 -5.000 10.000 B\n100.000 5.000 10.000 B\n"
                                       "120.000 -5.000 10.500 B\n120.000 5.000 10.500 B\n");
    puntos.Reiniciar();
    // The hexadecimal escape ends at the n, which is no hexadecimal digit, so it stands for a
    // single byte.
    Punto(1, 0, "TRA I,obra,Secci\xF3n 100");
    Punto(2, 0, "TRA,obra,Secci\xF3n 100");
    Punto(3, 0, "TRA F,obra,Secci\xF3n 100");
    Punto(4, 0, "TRA I,obra,Secci\xF3n 120");
    Punto(5, 0, "TRA,otra,Secci\xF3n 120");
    Punto(6, 0, "ARBOL");
    ExtraerPuntosTransversales(puntos, &capturados);
    // The vector still held the three profile points, so a count of 5 shows that it is emptied
    // first. Point 5 is taken although it names another file; that is sorted out when the lines
    // are built. ARBOL is left out.
    EXPECT_EQ(capturados.NumElementos(), 5);
    Vector<def_codigo_t> reservados(128);
    AnadirCodigoReservado(biblioteca, &reservados);
    ASSERT_EQ(reservados.NumElementos(), 1);
    ConstruirDibujoTransversales(reservados, &capturados, &lineas, tra.c_str());
    ASSERT_EQ(lineas.NumElementos(), 2) << "one line per section";
    // In these lines codigo holds the chainage of the section, not the point code, while the
    // colour still comes from the TRA definition.
    EXPECT_STREQ(lineas[0].codigo, "100.000");
    EXPECT_STREQ(lineas[0].fichero, "obra");
    EXPECT_EQ(lineas[0].color, 2);
    EXPECT_EQ(Lineas(0), "1 2 3");
    EXPECT_EQ(Lineas(1), "4") << "a point of another file joins nothing";
}

TEST_F(LineasCodigos, SegmentsOfTheLinesThatStartSuffixesOpen)
{
    // The ARBOL point between them does not break the line, so the first segment joins 1 and 3
    // directly.
    Punto(1, 0, "BORDE I");
    Punto(2, 0, "ARBOL");
    Punto(3, 0, "BORDE");
    Punto(4, 0, "BORDE C");
    Punto(5, 0, "BORDE");
    Vector<LineaLR_t> segmentos(128);
    int hallado = -1, color = -1;
    Punto3D primero, ultimo;
    SegmentosLineasCodigo(puntos, biblioteca, "BORDE", &segmentos, &hallado, &primero, &ultimo, &color);
    ASSERT_EQ(segmentos.NumElementos(), 3) << "1-3, 3-4 and the closing side 4-1; point 5 is after the close";
    EXPECT_EQ(segmentos[2].x1, 4);
    EXPECT_EQ(segmentos[2].x2, 1);
    EXPECT_EQ(hallado, 1);
    EXPECT_EQ(ultimo.x, 4) << "the last point of the code met";
    EXPECT_EQ(color, 1);

    // A code with underscores is reduced to its third piece, so A_B_BORDE becomes BORDE and A_B
    // becomes empty. A code with no underscore is kept whole.
    const std::string origen = carpeta + "unidos.pun", destino = carpeta + "reducidos.pun";
    ostrel::platform::ReplaceFileContents(origen, "1 1.000 2.000 3.000 A_B_BORDE\n2 1.000 2.000 3.000 A_B\n"
                                                  "3 1.000 2.000 3.000 ARBOL\n");
    ASSERT_EQ(ReducirCodigosFichero(origen.c_str(), destino.c_str()), 1);
    Vector<Pun_t> reducidos(128);
    ASSERT_TRUE(LeerFicheroPuntos(reducidos, destino.c_str()));
    ASSERT_EQ(reducidos.NumElementos(), 3);
    EXPECT_STREQ(reducidos[0].codigo, "BORDE");
    EXPECT_STREQ(reducidos[1].codigo, "") << "two pieces: no third";
    EXPECT_STREQ(reducidos[2].codigo, "ARBOL");
}

} // namespace
