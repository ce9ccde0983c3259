// The LandXML converter: a vertical alignment and cross sections read into
// the program's files and read back by the program, checked against the
// demo road's own vertical alignment; documents it cannot read faithfully
// leave the target as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/FicheroRasante.h"
#include "exchange/CConversores.h"
#include "road/Transversal.h"
#include "tests/plugins/EntornoConversores.h"

namespace ostrel::testing {
namespace {

class MerdixTest : public EntornoConversores {
protected:
    // The document with `contenido` inside its first alignment.
    static std::string Documento(const std::string& contenido, const std::string& unidades = "<Metric/>")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
               "<Units>" + unidades + "</Units>\n"
               "<Alignments><Alignment name=\"Ronda\" length=\"460\" staStart=\"0\">\n" + contenido +
               "</Alignment></Alignments></LandXML>\n";
    }

    int Rasante(const std::string& xml, const std::string& destino)
    {
        CConversorMerdix merdix;
        return merdix.ImportarRasDeLandXML(Escribir("eje.xml", xml).c_str(), destino.c_str());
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

TEST_F(MerdixTest, AVerticalAlignmentComesInAsTheProgramsVerticesWithTheirParabolas)
{
    const std::string ras = Ruta("ronda.ras");
    ASSERT_EQ(Rasante(Documento(PERFIL_DEMO), ras), 1);
    Vector<Ras_t> vertices;
    ASSERT_EQ(LeerVerticesRasante(vertices, ras.c_str()), 1);
    ASSERT_EQ(vertices.NumElementos(), 4);
    const Ras_t esperados[] = {
        {0, 712.5, 0, 0, 0}, {180, 716.1, 3000, 51, 0.4335}, {380, 713.3, 4000, 8, 0.008}, {460, 712.5, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(vertices[i].pk, esperados[i].pk, 0.0005);
        EXPECT_NEAR(vertices[i].cota, esperados[i].cota, 0.0005);
        EXPECT_NEAR(vertices[i].parametro, esperados[i].parametro, 0.0005);
        EXPECT_NEAR(vertices[i].tangente, esperados[i].tangente, 0.0005);
        EXPECT_NEAR(vertices[i].flecha, esperados[i].flecha, 0.0006) << "to the millimetre the file keeps";
    }
}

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
    EXPECT_EQ(Leer(tra), "  20.000  -12.500  710.250 Terreno_natural\n"
                         "  20.000    0.000  711.000 Terreno_natural\n"
                         "  20.000   12.500  710.750 Terreno_natural\n"
                         "  20.000   -6.000  711.500 Explanaci\xF3n\n"
                         "  20.000    6.000  711.500 Explanaci\xF3n\n"
                         "  40.000  -10.000  712.000 Terreno_natural\n"
                         "  40.000   10.000  712.125 Terreno_natural\n");
    perfilpk_t punto;
    ASSERT_EQ(ParsearPuntoTransversal(&punto, "  20.000   -6.000  711.500 Explanaci\xF3n\n"), 1);
    EXPECT_DOUBLE_EQ(punto.desplazamiento, -6.0);
    EXPECT_STREQ(punto.codigo, "Explanaci\xF3n");
}

TEST_F(MerdixTest, DocumentsItCannotReadFaithfullyLeaveTheTargetAsItWas)
{
    const struct {
        const char* por;
        std::string xml;
        bool rasante;  // else cross sections
    } casos[] = {
        {"imperial units", Documento(PERFIL_DEMO, "<Imperial/>"), true},
        {"a circular vertical curve",
         Documento("<Profile><ProfAlign><PVI>0 10</PVI><CircCurve length=\"50\" radius=\"2000\">100 12</CircCurve>"
                   "<PVI>200 10</PVI></ProfAlign></Profile>"),
         true},
        {"a curve at the end",
         Documento("<Profile><ProfAlign><PVI>0 10</PVI><ParaCurve length=\"50\">100 12</ParaCurve>"
                   "</ProfAlign></Profile>"),
         true},
        {"chainages going back",
         Documento("<Profile><ProfAlign><PVI>100 10</PVI><PVI>50 12</PVI></ProfAlign></Profile>"), true},
        {"a word for an elevation", Documento("<Profile><ProfAlign><PVI>0 diez</PVI><PVI>50 12</PVI></ProfAlign></Profile>"),
         true},
        {"no profile", Documento(""), true},
        {"not XML", "0.000 712.500 0.000 0.000 0.000\n", true},
        {"an odd point list",
         Documento("<CrossSects><CrossSect sta=\"20\"><CrossSectSurf name=\"T\"><PntList2D>-1 2 3</PntList2D>"
                   "</CrossSectSurf></CrossSect></CrossSects>"),
         false},
        {"no sections", Documento(PERFIL_DEMO), false},
    };
    const std::string destino = Escribir("previo", "ANTES\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        EXPECT_EQ(c.rasante ? Rasante(c.xml, destino) : Transversales(c.xml, destino), 0);
        EXPECT_EQ(Leer(destino), "ANTES\n");
    }
    CConversorMerdix merdix;
    EXPECT_EQ(merdix.ImportarEjeDeLandXML(Escribir("eje.xml", Documento(PERFIL_DEMO)).c_str(), destino.c_str()), 0)
        << "alignments are not read";
}

} // namespace
} // namespace ostrel::testing
