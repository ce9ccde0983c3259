// The cross-section survey's rules: the sections built from a reference
// file, the codes of measured points, the line's end mark, the closed-section
// check, go-to-chainage and the unchanged-section comparison.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "roadwork/SeccionesToma.h"

namespace {

// Checks the cross-section survey's rules on lists built in memory, with no dialog, file or
// instrument. The small builders here turn literals into the profile points and measured points
// that the rules take. Section lists come either from reference points or from a list of
// chainages, and are compared in order with the expected limits, left offsets being negative. The
// code tests follow a line of points from its beginning mark to its end mark, and the
// closed-section check reads back the same forms of code that the writing functions produce.
perfilpk_t P(double pk, double d, double z = 100.0, const char* codigo = "")
{
    // Fields not set below stay zero, and the code must fit the structure's fixed array, since
    // strcpy does not check its length.
    perfilpk_t p{};
    p.pk = pk;
    p.desplazamiento = d;
    p.cota = z;
    std::strcpy(p.codigo, codigo);
    return p;
}

Vector<perfilpk_t> Puntos(std::initializer_list<perfilpk_t> lista)
{
    Vector<perfilpk_t> v(128);
    for (const perfilpk_t& p : lista)
        v.Anadir(p);
    return v;
}

Pun_t Punto(const char* nombre, const char* codigo)
{
    Pun_t p{};
    std::strcpy(p.nombre, nombre);
    std::strcpy(p.codigo, codigo);
    return p;
}

struct Esperada {
    double pk, izquierda, derecha;
};

void ComprobarSecciones(const Vector<DatosTra_t>& s, const std::vector<Esperada>& esperadas)
{
    // The count is asserted first because the loop indexes the expected list by the actual list's
    // length; on a mismatch only this helper returns and the calling test goes on.
    ASSERT_EQ(s.NumElementos(), static_cast<int>(esperadas.size()));
    for (int i = 0; i < s.NumElementos(); i++) {
        EXPECT_DOUBLE_EQ(s.ElementoConst(i).pk, esperadas[i].pk) << "section " << i;
        EXPECT_DOUBLE_EQ(s.ElementoConst(i).izquierda, esperadas[i].izquierda) << "section " << i;
        EXPECT_DOUBLE_EQ(s.ElementoConst(i).derecha, esperadas[i].derecha) << "section " << i;
    }
}

TEST(SeccionesToma, ReferenceSectionsReachTheExcessBeyondTheirEndPoints)
{
    // Excesses: 10 m left, 5 m right.
    const Vector<perfilpk_t> puntos = Puntos({
        P(0, -7.5), P(0, 0), P(0, 6.25),      // both sides: -7.5-10, 6.25+5
        P(20, 2), P(20, 9),                   // all right: the left end at -10
        P(40, -12), P(40.0005, -3),           // all left (0.0005 apart: one section): the right end at +5
        P(60, 0),                             // on the axis alone: -10 and +5
        P(80, -1), P(80.0008, 1),             // within a millimetre: one section
        P(80.0025, 3),                        // 0.0017 beyond: a section of its own
    });
    Vector<DatosTra_t> s(128);
    // Each side takes its outermost point, or the axis if none lies there, and then the excess:
    // chainage 20 has points at 2 and 9, so it runs from 0 - 10 to 9 + 5. A merged section keeps
    // the chainage of its first point, hence 40 and not 40.0005.
    SeccionesDeReferencia(puntos, 0, 100, 10, 5, s);
    ComprobarSecciones(s, {{0, -17.5, 11.25}, {20, -10, 14}, {40, -22, 5}, {60, -10, 5}, {80, -11, 6},
                           {80.0025, -10, 8}});
}

TEST(SeccionesToma, ReferenceSectionsKeptBetweenTheChainagesBothIncluded)
{
    const Vector<perfilpk_t> puntos = Puntos({P(0, -1), P(10, -1), P(20, -1), P(30, -1)});
    Vector<DatosTra_t> s(128);
    SeccionesDeReferencia(puntos, 10, 20, 1, 1, s);
    ComprobarSecciones(s, {{10, -2, 1}, {20, -2, 1}});
    // With no reference section between 11 and 19 the list stays empty; the neighbours at 10 and
    // 20 are not taken instead.
    Vector<DatosTra_t> ninguna(128);
    SeccionesDeReferencia(puntos, 11, 19, 1, 1, ninguna);
    EXPECT_EQ(ninguna.NumElementos(), 0);
}

TEST(SeccionesToma, SectionsAlongTheAlignmentTakeTheWidthsAndCanRunBackwards)
{
    Vector<double> pks(128);
    for (double pk : {40.0, 30.0, 20.0})
        pks.Anadir(pk);
    Vector<DatosTra_t> s(128);
    // Widths are passed as positive distances and the left one is stored negated. The chainages
    // keep the order given, here descending.
    SeccionesEnPks(pks, 20, 15, s);
    ComprobarSecciones(s, {{40, -20, 15}, {30, -20, 15}, {20, -20, 15}});
    // Reversal works in place and changes only the order of the sections; left and right limits
    // are not exchanged.
    InvertirSecciones(s);
    ComprobarSecciones(s, {{20, -20, 15}, {30, -20, 15}, {40, -20, 15}});
}

TEST(SeccionesToma, APointOnALimitOrOnTheAxisIsInside)
{
    const DatosTra_t seccion{10, -20, 15};
    // The limits are inclusive but have no millimetre of tolerance, unlike the chainage
    // comparisons: -20 is inside and -20.001 is outside.
    const struct {
        double d;
        bool fuera;
    } casos[] = {{-20, false}, {-20.001, true}, {15, false}, {15.001, true}, {0, false}, {-3, false}};
    for (const auto& c : casos)
        EXPECT_EQ(FueraDeSeccion(c.d, seccion), c.fuera) << c.d;
}

TEST(SeccionesToma, TheFirstPointOfASectionCarriesTheFileAndTheLabel)
{
    const struct {
        bool primero;
        const char* usuario;
        const char* fichero;
        const char* ultimo;
    } casos[] = {
        {true, "", "TRA I,obra,Sección 120", "TRA I"},
        {true, "BORDE", "TRA I,obra,Sección 120,BORDE", "TRA I,BORDE"},
        {false, "", "TRA", "TRA"},
        {false, "CUNETA", "TRA,CUNETA", "TRA,CUNETA"},
    };
    for (const auto& c : casos) {
        // The file and the label go only into the code to be stored for a first point. The
        // last-point code leaves them out but keeps the beginning mark and the user's code, and an
        // empty user code adds no trailing comma.
        const CodigosPuntoSeccion codigos = CodigosPuntoMedido(c.primero, "TRA", "TRA I", "obra", "Sección", 120, c.usuario);
        EXPECT_EQ(codigos.fichero, c.fichero);
        EXPECT_EQ(codigos.ultimoPunto, c.ultimo);
    }
    EXPECT_EQ(RotuloSeccion("Sección", 120.9), "Sección 120") << "the label truncates the chainage";
    EXPECT_EQ(RotuloSeccion("Sección", 120.2), RotuloSeccion("Sección", 120.7)) << "less than 1 m apart, one label";
}

TEST(SeccionesToma, CodesWithACommaABlankOrALineBreakAreRefused)
{
    // A comma separates the codes of a point, so one inside a user code would read as two codes.
    // An empty code is valid and means that the user gave none.
    const struct {
        const char* codigo;
        bool valido;
    } casos[] = {{"BORDE", true}, {"", true}, {"B-3", true}, {"BORDE,EJE", false}, {"BORDE I", false},
                 {"BORDE\n", false}, {"A\rB", false}, {"A\tB", false}};
    for (const auto& c : casos)
        EXPECT_EQ(CodigoUsuarioValido(c.codigo), c.valido) << c.codigo;
}

TEST(SeccionesToma, TheEndMarkGoesOnlyOnACrossSectionPointOfOneOrTwoCodes)
{
    // The first code must be the plain cross-section code, in upper or lower case. A point that
    // begins a section or already carries the end mark is left alone, and a second code is kept
    // after a comma and a blank.
    const struct {
        const char* codigo;
        bool escribe;
        const char* nuevo;
    } casos[] = {
        {"TRA", true, "TRA F"},
        {"tra", true, "TRA F"},
        {"TRA,BORDE", true, "TRA F, BORDE"},
        {"TRA I,obra,Sección 20", false, ""},
        {"TRA I,obra,Sección 20,BORDE", false, ""},
        {"BORDE", false, ""},
        {"TRA F", false, ""},
        {"", false, ""},
    };
    for (const auto& c : casos) {
        std::string nuevo;
        EXPECT_EQ(CodigoFinLinea(c.codigo, "TRA", "TRA F", nuevo), c.escribe) << c.codigo;
        if (c.escribe) {
            EXPECT_EQ(nuevo, c.nuevo);
        }
    }
}

TEST(SeccionesToma, ASectionIsClosedByALaterSectionOrItsEndMark)
{
    // Points are named 1, 2, 3 in order of capture, and that order matters to the check.
    const auto capturados = [](std::initializer_list<const char*> codigos) {
        Vector<Pun_t> v(128);
        int i = 1;
        for (const char* c : codigos)
            v.Anadir(Punto(std::to_string(i++).c_str(), c));
        return v;
    };
    // What counts is what follows the latest beginning of the section asked for: beginning it
    // again after its end mark reopens it. An end mark following another file's section does not
    // close this one. The blank in "TRA F, BORDE" is the form CodigoFinLinea writes, so it has to
    // be recognised here.
    const struct {
        const char* caso;
        Vector<Pun_t> puntos;
        bool cerrada;
    } casos[] = {
        {"never begun", capturados({"TRA I,obra,Sección 10", "TRA"}), false},
        {"open", capturados({"TRA I,obra,Sección 20", "TRA", "TRA,BORDE"}), false},
        {"ended", capturados({"TRA I,obra,Sección 20", "TRA", "TRA F"}), true},
        {"ended with a code", capturados({"TRA I,obra,Sección 20", "TRA F, BORDE"}), true},
        {"another begun", capturados({"TRA I,obra,Sección 20", "TRA", "TRA I,obra,Sección 30"}), true},
        {"another file's", capturados({"TRA I,otra,Sección 20", "TRA F"}), false},
        {"begun again after its end", capturados({"TRA I,obra,Sección 20", "TRA F", "TRA I,obra,Sección 20"}), false},
    };
    // File and label are passed in a different case from the stored codes, so both must match
    // regardless of case.
    for (const auto& c : casos)
        EXPECT_EQ(SeccionCerradaEnPuntos(c.puntos, "OBRA", "sección 20", "TRA F"), c.cerrada) << c.caso;
}

TEST(SeccionesToma, GoToChainageTakesTheSectionWithinAMillimetreOrTheOneBelow)
{
    // The same chainages are held in both directions, so the choice must depend on the chainage
    // and not on the position in the list: for -5 the lowest section is first in one list and last
    // in the other.
    Vector<DatosTra_t> subiendo(128), bajando(128);
    for (double pk : {0.0, 10.0, 20.0, 30.0}) {
        subiendo.Anadir(DatosTra_t{pk, -5, 5});
        bajando.Anadir(DatosTra_t{30.0 - pk, -5, 5});
    }
    const struct {
        double pk;
        double elegido;
    } casos[] = {{-5, 0}, {0, 0}, {9.9995, 10}, {10.0009, 10}, {15, 10}, {19.99, 10}, {30, 30}, {45, 30}};
    // 9.9995 is within a millimetre of 10 and takes it, whereas 19.99 is 0.01 short of 20 and
    // falls back to 10. Beyond either end the nearest end section is chosen.
    for (const auto& c : casos) {
        const int i = SeccionParaPk(subiendo, c.pk);
        ASSERT_GE(i, 0);
        EXPECT_EQ(subiendo[i].pk, c.elegido) << "up " << c.pk;
        const int j = SeccionParaPk(bajando, c.pk);
        ASSERT_GE(j, 0);
        EXPECT_EQ(bajando[j].pk, c.elegido) << "down " << c.pk;
    }
    // An empty list has no section to offer and gives -1, so callers must test the index before
    // using it.
    EXPECT_EQ(SeccionParaPk(Vector<DatosTra_t>(128), 10), -1);
}

TEST(SeccionesToma, AnUnchangedSectionComparesEqualWhateverTheCaseOfItsCodes)
{
    const Vector<perfilpk_t> leida = Puntos({P(10, -2, 100.5, "borde"), P(10, 0, 100.7, "EJE")});
    EXPECT_TRUE(MismosPuntosSeccion(leida, Puntos({P(10, -2, 100.5, "BORDE"), P(10, 0, 100.7, "eje")})));
    EXPECT_FALSE(MismosPuntosSeccion(leida, Puntos({P(10, -2, 100.5, "BORDE")})));
    // Elevations are compared without a millimetre's tolerance: a difference of 0.0001 already
    // makes the section a changed one.
    EXPECT_FALSE(MismosPuntosSeccion(leida, Puntos({P(10, -2, 100.5001, "BORDE"), P(10, 0, 100.7, "EJE")})));
    EXPECT_FALSE(MismosPuntosSeccion(leida, Puntos({P(10, -2, 100.5, "CUNETA"), P(10, 0, 100.7, "EJE")})));
}

} // namespace
