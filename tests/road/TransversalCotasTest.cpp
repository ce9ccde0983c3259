// Elevations and slopes from cross sections, at a section and between two.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "road/Transversal.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

// The code is copied with strcpy into the fixed array of the point, so it must fit there with its
// terminator; without one the point keeps an empty code.
perfilpk_t PuntoTransversalCotas(double pk, double desplazamiento, double cota, const char* codigo = "")
{
    perfilpk_t p{pk, desplazamiento, cota, {}};
    std::strcpy(p.codigo, codigo);
    return p;
}

// The plane both test sections lie on: linear in chainage and offset.
double Plano(double pk, double desplazamiento) { return 100 + 0.02 * (pk - 100) + 0.035 * desplazamiento; }

// Two planar sections with different offsets, and a sloped third one.
Transversal SeccionesPlanas()
{
    Transversal t;
    // Offsets ascend inside each section and section 100 goes in before 120, so the list is in
    // order without a call to Ordenar. The two sections share only offset 0, which makes a query
    // between them interpolate by offset as well as by chainage.
    for (double d : {-7.5, -3.0, 0.0, 2.5, 8.0})
        t.puntos.Anadir(PuntoTransversalCotas(100, d, Plano(100, d), d == 0 ? "eje" : (d < 0 ? "izq" : "der")));
    for (double d : {-9.0, -1.0, 0.0, 4.0, 6.5})
        t.puntos.Anadir(PuntoTransversalCotas(120, d, Plano(120, d), d == 0 ? "eje" : (d < 0 ? "izq" : "der")));
    return t;
}

// LeeMensaje supplies the expected texts, so the catalogues are loaded before the body of each
// test.
class TransversalCotas : public ::testing::Test {
protected:
    void SetUp() override { prueba::CargarCatalogos(); }
    char titulo[256] = "";
    char texto[256] = "";
};

TEST_F(TransversalCotas, InterpolationOnPlanarSectionsIsExact)
{
    Transversal t = SeccionesPlanas();
    for (double pk : {100.0, 105.0, 110.0, 115.0, 120.0}) {
        // These offsets stay within -7.5 to 6.5, the stretch both sections cover; one further out
        // would make the query return -1.
        for (double d : {-7.5, -6.0, -2.0, 0.0, 1.7, 6.0}) {
            double cota = 0;
            int interpolado = -1;
            ASSERT_EQ(t.CotaPkDesplazamiento(&cota, pk, d, &interpolado, titulo, texto), 1) << pk << " " << d;
            // The surface is linear in both directions, so interpolating by offset and by chainage
            // must give it back: at 105 and -2 that is 100 + 0.1 - 0.07 = 100.03.
            EXPECT_NEAR(cota, Plano(pk, d), 1e-12) << pk << " " << d;
            EXPECT_EQ(interpolado, pk == 100 || pk == 120 ? 0 : 1);
        }
    }
    // A quarter of the way: every output of the segment query too.
    double desnivel, pendiente, cota, desplazamiento;
    int interpolado;
    ASSERT_EQ(t.PuntosVecinosPkDesplazamiento(&desnivel, &pendiente, &cota, &desplazamiento, 105, 3, &interpolado,
                                              titulo, texto), 1);
    EXPECT_NEAR(pendiente, 3.5, 1e-12);
    // Offset 3 lies between 2.5 and 8 at section 100 and between 0 and 4 at section 120, so the
    // inner points are 2.5 and 0. Chainage 105 weighs them 0.75 and 0.25: 0.75 * 100.0875 + 0.25 *
    // 100.4 = 100.165625.
    EXPECT_NEAR(cota, 0.75 * Plano(100, 2.5) + 0.25 * Plano(120, 0), 1e-12) << "inner point of each section";

    double anterior, siguiente, pkAnterior, pkSiguiente;
    ASSERT_EQ(t.CotaPkInterpolada(&cota, &anterior, &siguiente, &pkAnterior, &pkSiguiente, &interpolado, 105, titulo,
                                  texto), 1);
    EXPECT_NEAR(cota, Plano(105, 0), 1e-12);
    EXPECT_EQ(pkAnterior, 100);
    EXPECT_EQ(pkSiguiente, 120);
    EXPECT_NEAR(anterior, Plano(100, 0), 1e-12);
}

TEST_F(TransversalCotas, ElevationInsideASection)
{
    Transversal t;
    for (const perfilpk_t& p : {PuntoTransversalCotas(10, -5, 100), PuntoTransversalCotas(10, 0, 101), PuntoTransversalCotas(10, 5, 100.4)})
        t.puntos.Anadir(p);
    struct Caso { double d; int resultado; double cota; int mensaje; const char* porque; };
    const Caso casos[] = {
        {-5, 1, 100, 0, "the left end is inside"},
        {5, 1, 100.4, 0, "the right end is inside"},
        {-2.5, 1, 100.5, 0, "between two points"},
        {2.5, 1, 100.7, 0, "mirrored offset, another elevation"},
        {0, 1, 101, 0, "on a point"},
        {5.001, -1, 0, 236, "a millimetre beyond the right end"},
        {-5.001, -1, 0, 236, "a millimetre beyond the left end"},
    };
    for (const Caso& c : casos) {
        double cota = 0;
        // Emptying the title keeps the message of an earlier case from satisfying the check of
        // this one.
        std::strcpy(titulo, "");
        EXPECT_EQ(t.CotaEnSeccion(&cota, 10, c.d, titulo, texto), c.resultado) << c.porque;
        if (c.resultado == 1) {
            EXPECT_NEAR(cota, c.cota, 1e-12) << c.porque;
        } else {
            EXPECT_STREQ(titulo, LeeMensaje(2, 9, c.mensaje)) << c.porque;
            EXPECT_STREQ(texto, LeeMensaje(2, 9, c.mensaje + 1)) << c.porque;
        }
    }
    double cota;
    // 0 means there is no section at this chainage, while -1 above means the section exists but
    // does not reach the offset.
    EXPECT_EQ(t.CotaEnSeccion(&cota, 11, 0, titulo, texto), 0);
    EXPECT_STREQ(titulo, LeeMensaje(2, 9, 234));
    // A plain mean of the points, not weighted by the width between them. The comparison is exact,
    // so adding the elevations in another order could break it by rounding alone.
    EXPECT_EQ(t.CotaMediaEnPk(10), (100 + 101 + 100.4) / 3);
    EXPECT_EQ(t.CotaMediaEnPk(11), 0);
}

TEST_F(TransversalCotas, FailuresBetweenSectionsWriteTheirMessages)
{
    Transversal t = SeccionesPlanas();
    int interpolado;
    double cota;
    struct Caso { double pk, d; int resultado, mensaje; const char* porque; };
    // Offset -8.5 lies inside section 120, which reaches -9, but outside section 100, which ends
    // at -7.5; both neighbours have to cover the offset.
    const Caso casos[] = {
        {90, 0, 0, 230, "no previous section"},
        {130, 0, 0, 230, "beyond the last section there is no previous either"},
        {110, -8.5, -1, 236, "outside one of the two sections"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(t.CotaPkDesplazamiento(&cota, c.pk, c.d, &interpolado, titulo, texto), c.resultado) << c.porque;
        EXPECT_STREQ(titulo, LeeMensaje(2, 9, c.mensaje)) << c.porque;
    }
}

TEST_F(TransversalCotas, EdgeSlopesAndHeights)
{
    Transversal t;
    // Section 10: slopes +50 % at both ends; section 20: -50 %; section 30: a
    // vertical left end; section 40: one point only.
    const perfilpk_t puntos[] = {
        PuntoTransversalCotas(10, -8, 102, "ct"), PuntoTransversalCotas(10, -4, 100, "b"), PuntoTransversalCotas(10, 0, 100.2, "eje"), PuntoTransversalCotas(10, 4, 100, "b"),
        PuntoTransversalCotas(10, 8, 102, "ct"), PuntoTransversalCotas(20, -8, 98, "ct"), PuntoTransversalCotas(20, -4, 100, "b"), PuntoTransversalCotas(20, 0, 100.3, "eje"),
        PuntoTransversalCotas(20, 4, 100, "b"), PuntoTransversalCotas(20, 8, 98, "ct"), PuntoTransversalCotas(30, -4, 99, "a"), PuntoTransversalCotas(30, -4, 100, "b"),
        PuntoTransversalCotas(30, 0, 100, "eje"), PuntoTransversalCotas(40, 3, 101, "b"),
    };
    for (const perfilpk_t& p : puntos)
        t.puntos.Anadir(p);

    struct Pendiente { double pk; int lado; int resultado; double pendiente; const char* porque; };
    // lado 0 is the left end and 1 the right. The slope is the rise from the neighbour to the end
    // point over their distance, times 100: (102 - 100) / 4 gives 50. A zero distance gives a
    // fixed large value, and the lone point at offset 3 is measured against the axis point of
    // section 30, which gives 33.33.
    const Pendiente pendientes[] = {
        {10, 0, 1, 50, "outer end higher: positive"},
        {20, 1, 1, -50, "outer end lower: negative"},
        {30, 0, 1, 9000000000.0, "end point and neighbour at one distance"},
        {40, 1, 1, (101 - 100) / 3.0 * 100, "a lone point takes the previous point of the list"},
    };
    for (const Pendiente& p : pendientes) {
        double pendiente = -1;
        EXPECT_EQ(t.PendienteBordeEnSeccion(&pendiente, p.pk, p.lado, titulo, texto), p.resultado) << p.porque;
        EXPECT_DOUBLE_EQ(pendiente, p.pendiente) << p.porque;
    }

    double pendiente;
    int interpolado;
    // Section 10 gives +50 and section 20 gives -50. Halfway, a plain interpolation would also be
    // 0, so the return value is what tells the refusal from a level edge.
    EXPECT_EQ(t.PendienteBorde(&pendiente, 15, 0, &interpolado, titulo, texto), 0) << "opposite senses";
    EXPECT_EQ(pendiente, 0) << "written although refused";
    EXPECT_STREQ(titulo, LeeMensaje(2, 9, 243));
    EXPECT_STREQ(texto, LeeMensaje(2, 9, 243));

    double desnivel, cota, desplazamiento;
    ASSERT_EQ(t.DesnivelBordeEnSeccion(&desnivel, &cota, &desplazamiento, 10, 1, titulo, texto), 1);
    EXPECT_NEAR(desnivel, 100 - 100.2, 1e-12) << "the point next to the end over the axis point";
    EXPECT_EQ(cota, 100);
    EXPECT_EQ(desplazamiento, 4);
    ASSERT_EQ(t.DesnivelBorde(&desnivel, &cota, &desplazamiento, 12.5, 0, &interpolado, titulo, texto), 1);
    // 12.5 is a quarter of the way from 10 to 20: 0.75 * (100 - 100.2) + 0.25 * (100 - 100.3) =
    // -0.225.
    EXPECT_NEAR(desnivel, 0.75 * -0.2 + 0.25 * -0.3, 1e-12);
    EXPECT_EQ(interpolado, 1);

    double d2, s2, c2, o2;
    ASSERT_EQ(t.PuntosVecinosEnSeccion(&d2, &s2, &c2, &o2, 10, -4, titulo, texto), 1);
    EXPECT_EQ(o2, -4) << "on an inner point: that point";
    EXPECT_DOUBLE_EQ(s2, 50) << "and the slope of the segment outside it";
    EXPECT_NEAR(d2, -0.2, 1e-12);
    ASSERT_EQ(t.PuntosVecinosEnSeccion(&d2, &s2, &c2, &o2, 10, 6, titulo, texto), 1);
    EXPECT_EQ(o2, 4) << "between points: the inner one";
    // 9 is beyond the last point at 8. This query answers 0 where CotaEnSeccion answers -1 with
    // the same message.
    EXPECT_EQ(t.PuntosVecinosEnSeccion(&d2, &s2, &c2, &o2, 10, 9, titulo, texto), 0);
    EXPECT_STREQ(titulo, LeeMensaje(2, 9, 236));
}

TEST_F(TransversalCotas, AnOffsetOnNoSegmentIsAFailure)
{
    Transversal t;
    for (const perfilpk_t& p : {PuntoTransversalCotas(10, -6, 100), PuntoTransversalCotas(10, -2, 101), PuntoTransversalCotas(10, 3, 101), PuntoTransversalCotas(10, 7, 100)})
        t.puntos.Anadir(p);
    double desnivel, pendiente, cota = 55, desplazamiento;
    EXPECT_EQ(t.PuntosVecinosEnSeccion(&desnivel, &pendiente, &cota, &desplazamiento, 10, -1, titulo, texto), 0)
        << "between the axis and the innermost point of a section without an axis point";
    EXPECT_STREQ(titulo, LeeMensaje(2, 9, 238));
    // The elevation passed in survives the failure, so a caller must look at the result before
    // using it.
    EXPECT_EQ(cota, 55);

    Transversal unLado;
    // With points from 2 to 6 only, offset 0 lies outside both sections, so the query fails even
    // at 10, a chainage that has a section.
    for (const perfilpk_t& p : {PuntoTransversalCotas(10, 2, 100), PuntoTransversalCotas(10, 6, 99), PuntoTransversalCotas(20, 2, 101), PuntoTransversalCotas(20, 6, 100)})
        unLado.puntos.Anadir(p);
    double anterior, siguiente, pkAnterior, pkSiguiente;
    int interpolado;
    EXPECT_EQ(unLado.CotaPkInterpolada(&cota, &anterior, &siguiente, &pkAnterior, &pkSiguiente, &interpolado, 10,
                                       titulo, texto), 0)
        << "the axis outside every section gives no axis elevation";
}

TEST_F(TransversalCotas, CodesAtAndBetweenSections)
{
    Transversal t = SeccionesPlanas();
    double desnivel, pendiente, cota, desplazamiento;
    int interpolado;
    ASSERT_EQ(t.DatosCodigoPk(&desnivel, &pendiente, &cota, &desplazamiento, 110, "der", 1, &interpolado, titulo,
                              texto), 1);
    EXPECT_EQ(interpolado, 1);
    // "der" occurs twice on the right of each section, at 2.5 and 8 and at 4 and 6.5. The
    // innermost one counts, and halfway that gives 3.25.
    EXPECT_NEAR(desplazamiento, 0.5 * 2.5 + 0.5 * 4, 1e-12);
    EXPECT_NEAR(cota, 0.5 * Plano(100, 2.5) + 0.5 * Plano(120, 4), 1e-12);

    struct Fallo { double pk; const char* codigo; int mensaje; };
    // The message depends on how the search fails: code missing at an existing section, no section
    // before the chainage, or code missing between two sections.
    const Fallo fallos[] = {{100, "zz", 244}, {90, "der", 230}, {110, "zz", 246}};
    for (const Fallo& f : fallos) {
        EXPECT_EQ(t.DatosCodigoPk(&desnivel, &pendiente, &cota, &desplazamiento, f.pk, f.codigo, 1, &interpolado,
                                  titulo, texto), 0);
        EXPECT_STREQ(titulo, LeeMensaje(2, 9, f.mensaje)) << f.pk << " " << f.codigo;
    }

    // A code missing at a section but present on both sides interpolates.
    Transversal conHueco = SeccionesPlanas();
    for (const perfilpk_t& p : {PuntoTransversalCotas(130, -4, 90, "izq"), PuntoTransversalCotas(130, 0, 91, "eje")})
        conHueco.puntos.Anadir(p);
    for (const perfilpk_t& p : {PuntoTransversalCotas(140, -4, 92, "izq"), PuntoTransversalCotas(140, 2, 93, "m")})
        conHueco.puntos.Anadir(p);
    // The two code queries below take no message buffers and report through message boxes, so the
    // recorder has to exist before the first of them.
    prueba::MensajesError cajas;
    // Codes match without regard to case: "M" finds "m".
    ASSERT_EQ(conHueco.CotaCodigoInterpolada(&cota, "M", 140, 1, &interpolado), 1);
    EXPECT_EQ(cota, 93);
    EXPECT_EQ(interpolado, 0);
    EXPECT_EQ(conHueco.CotaCodigo(&cota, "eje", 140, 2), 0) << "not in the next section";
    EXPECT_EQ(conHueco.CotaCodigoInterpolada(&cota, "izq", 135, 0, &interpolado), 1);
    EXPECT_DOUBLE_EQ(cota, 91);
    EXPECT_EQ(interpolado, 1);
    EXPECT_EQ(conHueco.CotaCodigo(&cota, "m", 135, 1), 0);
    EXPECT_EQ(conHueco.CotaCodigo(&cota, "eje", 150, 2), 0);
    // One box for each refused call, in the order of the calls; the two successful ones add none.
    EXPECT_EQ(cajas.Mostrados(),
              (std::vector<std::string>{LeeMensaje(0, 5, 85), LeeMensaje(0, 5, 84), LeeMensaje(0, 5, 82)}));
}

} // namespace
