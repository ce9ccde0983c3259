// Coordinate transformations from point pairs: the plane fits, the seven
// parameters and the facade that chooses between them. Fitted values are
// checked against referencia_transformaciones.py beside this file, which
// solves the same pairs by its own method (closed form, normal equations,
// Gauss-Newton on numerical derivatives about the centroids).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/CTransforma.h"
#include "calc/SieteParametros.h"
#include "calc/TransformacionesPlanas.h"
#include "geometria/Angulos.h"
#include "geometria/Geometria.h"

namespace {

struct Par {
    Punto3D origen, destino;
};

template <class T>
void Llenar(T& t, const std::vector<Par>& pares)
{
    for (std::size_t i = 0; i < pares.size(); i++) {
        const std::string nombre = std::to_string(i + 1);
        t.Anadir(typename std::remove_reference_t<decltype(t[0])>(nombre.c_str(), pares[i].origen,
                                                                   pares[i].destino));
    }
}

// The referenced pairs: five sources, a 250 gon rotation, scale 1.0002,
// shift (1000, 2000) and millimetre noise (see the script).
const std::vector<Par> PARES_HELMERT = {
    {{10, 20, 0}, {978.785554, 1992.925518, 0}},   {{150, 35, 0}, {869.155083, 2081.334543, 0}},
    {{80, 160, 0}, {830.262431, 1943.425144, 0}},  {{-40, 90, 0}, {964.637590, 1908.054734, 0}},
    {{60, -70, 0}, {1007.071482, 2091.941266, 0}},
};

// Same sources under an affine map (0.9, 0.15, -0.1, 1.1, 500, -300) with the noise.
const std::vector<Par> PARES_AFIN = {
    {{10, 20, 0}, {512.003, -279.002, 0}},   {{150, 35, 0}, {640.246, -276.499, 0}},
    {{80, 160, 0}, {596.002, -131.995, 0}},  {{-40, 90, 0}, {477.500, -197.003, 0}},
    {{60, -70, 0}, {543.499, -383.001, 0}},
};

TEST(TransCoord, ConstructoresYComparaciones)
{
    const Punto3D o{1, 2, 3}, d{11, 22, 33};
    const TransCoord base;
    EXPECT_STREQ(base.nombre, "");
    EXPECT_EQ(base.activo, 1);
    EXPECT_EQ(base.conAltimetria, 0);
    EXPECT_EQ(base.conPlanimetria, 1);
    const TransCoord alt("a", o, d);
    EXPECT_EQ(alt.conAltimetria, 1);
    EXPECT_EQ(alt.conPlanimetria, 0);
    const TransCoord3D completo("b", o, d);
    EXPECT_EQ(completo.conAltimetria, 1);
    EXPECT_EQ(completo.conPlanimetria, 1);
    EXPECT_EQ(completo.residuoZ, 0.0);
    const TransCoord2D plano("c", o, d);
    EXPECT_EQ(plano.conAltimetria, 0);
    EXPECT_EQ(plano.residuoX, 10.0);
    EXPECT_EQ(plano.residuoY, 20.0);

    EXPECT_EQ(TransCoordNombreIgual(TransCoord("Base1", o, d), TransCoord("BASE1", o, d)), 1);
    EXPECT_EQ(TransCoordNombreMayor(TransCoord("b", o, d), TransCoord("A", o, d)), 1);
    EXPECT_EQ(TransCoordNombreMayor(TransCoord("A", o, d), TransCoord("b", o, d)), 0);
}

TEST(Helmert, AjusteConGiroDe250Gon)
{
    Helmert h(2);
    Llenar(h, PARES_HELMERT);
    // An inactive pair with a gross error takes no part, yet gets its residual.
    h.Anadir(TransCoord3D("malo", {0, 0, 0}, {1000.5, 2000, 0}));
    h[5].activo = 0;
    ASSERT_EQ(h.CalcularParametros(), 1);
    EXPECT_NEAR(h.a, -0.707245693542, 1e-11);
    EXPECT_NEAR(h.b, -0.707253817990, 1e-11);
    EXPECT_NEAR(h.tx, 1000.000133510, 1e-8);
    EXPECT_NEAR(h.ty, 1999.999590061, 1e-8);
    EXPECT_NEAR(h.escala, 1.000202196606, 1e-11);
    EXPECT_NEAR(h.giro, 50.000365655, 1e-8) << "250 gon folded by 200 into atan's range";
    EXPECT_NEAR(h.emc, 0.003690775, 1e-8);
    EXPECT_NEAR(h[5].residuoX, 0.5 - 0.000133510, 1e-8);
    EXPECT_EQ(h.parametrosCalculados, 1);

    // Every pair's residual is its target minus its transformed source.
    for (int i = 0; i < h.NumElementos(); i++) {
        Punto3D t;
        h.Transformar(h[i].origen, t);
        EXPECT_NEAR(h[i].residuoX, h[i].destino.x - t.x, 1e-12);
        EXPECT_NEAR(h[i].residuoY, h[i].destino.y - t.y, 1e-12);
    }
}

TEST(Helmert, CasosLimite)
{
    // Empty: the previous outcome stands and nothing changes.
    Helmert vacio;
    vacio.parametrosCalculados = 1;
    EXPECT_EQ(vacio.CalcularParametros(), 1);
    EXPECT_EQ(vacio.escala, 1.0);

    Helmert uno;
    Llenar(uno, {PARES_HELMERT[0], PARES_HELMERT[1]});
    uno[1].activo = 0;
    EXPECT_EQ(uno.CalcularParametros(), 0);

    Helmert dos;
    Llenar(dos, {PARES_HELMERT[0], PARES_HELMERT[1]});
    ASSERT_EQ(dos.CalcularParametros(), 1);
    EXPECT_NEAR(dos[0].residuoX, 0.0, 1e-9);
    EXPECT_NEAR(dos[1].residuoY, 0.0, 1e-9);
    EXPECT_NEAR(dos.emc, 0.0, 1e-9) << "two pairs are an exact fit: no spread";

    // A quarter turn fits a = 0 exactly: refused, as no rotation can be
    // derived from atan(b / a).
    Helmert cuarto;
    Llenar(cuarto, {{{1, 0, 0}, {0, -1, 0}}, {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}}, {{0, -1, 0}, {-1, 0, 0}}});
    EXPECT_EQ(cuarto.CalcularParametros(), 0);
    EXPECT_EQ(cuarto.a, 0.0);
    EXPECT_EQ(cuarto.parametrosCalculados, 0);

    // All sources at one place: a singular system, refused without a fault.
    Helmert singular;
    Llenar(singular, {{{5, 5, 0}, {1, 1, 0}}, {{5, 5, 0}, {2, 2, 0}}, {{5, 5, 0}, {3, 1, 0}}});
    EXPECT_EQ(singular.CalcularParametros(), 0);
}

TEST(Afin, AjusteYCasosLimite)
{
    for (int reducido = 0; reducido < 2; reducido++) {
        SCOPED_TRACE(reducido ? "about the reduction point" : "about the origin");
        Afin f(4);
        Llenar(f, PARES_AFIN);
        if (reducido)
            f.CalcularPuntoReduccion();
        ASSERT_EQ(f.CalcularParametros(), 1);
        EXPECT_NEAR(f.emc, 0.002263831, 1e-8);
        // Whatever the reduction, the same map: check it on a point.
        Punto3D t;
        f.Transformar({100, 100, 7}, t);
        EXPECT_NEAR(t.x, 0.899978068147 * 100 + 0.150009293373 * 100 + 500.000703668, 1e-7);
        EXPECT_NEAR(t.y, -0.099969566782 * 100 + 1.100022236696 * 100 - 300.002627652, 1e-7);
        EXPECT_NEAR(t.z, 7.0, 1e-12);
        EXPECT_NEAR(f.escalaX, std::hypot(0.899978068147, -0.099969566782), 1e-10);
    }

    // An identity in plan fits b = 0 exactly: refused.
    Afin identidad;
    Llenar(identidad, {{{1, 0, 0}, {11, 20, 0}}, {{-1, 0, 0}, {9, 20, 0}}, {{0, 1, 0}, {10, 21, 0}}, {{0, -1, 0}, {10, 19, 0}}});
    EXPECT_EQ(identidad.CalcularParametros(), 0);

    Afin dos;
    Llenar(dos, {PARES_AFIN[0], PARES_AFIN[1]});
    EXPECT_EQ(dos.CalcularParametros(), 0);
}

// The next number of the pairs follows the one rule of point numbers: a
// name counts only when the whole of it is one, and after the last point
// number there is none (0).
TEST(TransCoords2D, NumerosYActivos)
{
    const struct {
        std::vector<const char*> nombres;
        int siguiente;
        const char* por;
    } casos[] = {
        {{}, 1, "no pairs"},
        {{"3", "12", "A7"}, 13, "the greatest number plus one"},
        {{"A7"}, 1, "no name is a number"},
        {{"A7", "99999999999999999999"}, 1, "a name past the range is no number"},
        {{"12abc", "5"}, 6, "12abc only starts with digits"},
        {{"2147483645"}, 2147483646, "the last point number is still left"},
        {{"3", "2147483646"}, 0, "none after the last point number"},
    };
    for (const auto& c : casos) {
        Afin pares;
        for (const char* n : c.nombres)
            pares.Anadir(TransCoord2D(n, {}, {}));
        EXPECT_EQ(pares.SiguienteNumero(), c.siguiente) << c.por;
    }

    Afin f;
    for (const char* n : {"3", "12", "A7"})
        f.Anadir(TransCoord2D(n, {}, {}));
    EXPECT_EQ(f.NumPares(), 3);
    f.FijarActivo(1, 0);
    EXPECT_EQ(f.Activo(1), 0);
    EXPECT_EQ(f.NumParesActivos(), 2);
    f.FijarActivo(3, 0);  // beyond the pairs: nothing
    EXPECT_EQ(f.Activo(3), 0);
    f.FijarActivoTodos(1);
    EXPECT_EQ(f.NumParesActivos(), 3);
    f.EliminarPar(0);
    EXPECT_STREQ(f[0].nombre, "12");
    f.Vaciar();
    EXPECT_EQ(f.NumPares(), 0);
}

TEST(Helmert3D, AjusteConAlturasYCasosLimite)
{
    Helmert3D h;
    Llenar(h, PARES_AFIN);
    for (int i = 0; i < h.NumElementos(); i++) {
        h[i].origen.z = 10.0 * i;
        h[i].destino.z = 10.0 * i + 2.5 + (i == 0 ? 0.01 : 0.0);
    }
    ASSERT_EQ(h.CalcularParametros(), 1);
    EXPECT_NEAR(h.a, 0.899978068147, 1e-10);
    EXPECT_NEAR(h.b, 0.150009293373, 1e-10);
    EXPECT_NEAR(h.c, -0.099969566782, 1e-10);
    EXPECT_NEAR(h.d, 1.100022236696, 1e-10);
    EXPECT_NEAR(h.tx, 500.000703668, 1e-7);
    EXPECT_NEAR(h.ty, -300.002627652, 1e-7);
    EXPECT_NEAR(h.tz, 2.502, 1e-9) << "mean of the height differences";
    EXPECT_NEAR(h[0].residuoZ, 0.008, 1e-9);
    EXPECT_NEAR(h.giro, NormalizarAngulo(std::atan(h.c / h.a) * RADIANES_A_GON), 1e-12);

    // Three complete pairs: 9 equations. Three plan-only pairs: 6, refused.
    Helmert3D tres;
    Llenar(tres, {PARES_AFIN[0], PARES_AFIN[1], PARES_AFIN[2]});
    EXPECT_EQ(tres.CalcularParametros(), 1);
    for (int i = 0; i < 3; i++)
        tres[i].conAltimetria = 0;
    EXPECT_EQ(tres.CalcularParametros(), 0);
}

TEST(CDesplazamiento, PrimerPar)
{
    CDesplazamiento d;
    d.Anadir(TransCoord3D("1", {1, 2, 3}, {11, 22, 33.5}));
    d[0].activo = 0;
    ASSERT_EQ(d.CalcularParametros(), 1);
    Punto3D t;
    d.Transformar({0, 0, 0}, t);
    EXPECT_DOUBLE_EQ(t.x, 10.0);
    EXPECT_DOUBLE_EQ(t.y, 20.0);
    EXPECT_DOUBLE_EQ(t.z, 30.5);
    CDesplazamiento vacio;
    EXPECT_EQ(vacio.CalcularParametros(), 0) << "no pair to take the shift from";
}

std::vector<Par> ParesExactos(double s, double rx, double ry, double rz, Punto3D t, const std::vector<Punto3D>& fuentes)
{
    double R[9];
    SieteParametros::MatrizRotacion(rx, ry, rz, R);
    std::vector<Par> pares;
    for (const Punto3D& p : fuentes)
        pares.push_back({p, SieteParametros::TransformarConParametros(s, R, t.x, t.y, t.z, p)});
    return pares;
}

TEST(SieteParametros, MatrizDeGiroEsRxRyRz)
{
    // A quarter turn about Z carries X onto Y; about X carries Y onto Z.
    double R[9];
    SieteParametros::MatrizRotacion(0, 0, MEDIO_PI, R);
    EXPECT_NEAR(R[3], 1.0, 1e-15);
    SieteParametros::MatrizRotacion(MEDIO_PI, 0, 0, R);
    EXPECT_NEAR(R[7], 1.0, 1e-15);
    SieteParametros::MatrizRotacion(0, MEDIO_PI, 0, R);
    EXPECT_NEAR(R[2], 1.0, 1e-15);
}

TEST(SieteParametros, CambioDeDatumContraReferencia)
{
    SieteParametros s(100);
    Llenar(s, {{{4849202.391, -360328.990, 4114913.186}, {4849130.2625, -360407.7608, 4114819.9821}},
               {{4855120.118, -352810.442, 4108400.901}, {4855047.9654, -352889.1031, 4108307.7072}},
               {{4843980.775, -351004.317, 4121051.663}, {4843908.5341, -351083.1067, 4120958.5109}},
               {{4850755.204, -345520.086, 4113266.731}, {4850682.9658, -345598.7733, 4113173.5830}},
               {{4846010.559, -366905.120, 4117888.402}, {4845938.4576, -366983.9535, 4117795.1702}}});
    ASSERT_EQ(s.CalcularParametros(), 1);
    EXPECT_NEAR(s.escala, 1.0000043541, 1e-10);
    EXPECT_NEAR(s.rx, 4.1983332575e-06, 1e-11);
    EXPECT_NEAR(s.ry, -2.0502378066e-06, 1e-11);
    EXPECT_NEAR(s.rz, 7.7995944096e-06, 1e-11);
    EXPECT_NEAR(s.tx, -87.61952, 1e-4);
    EXPECT_NEAR(s.ty, -97.74524, 1e-4);
    EXPECT_NEAR(s.tz, -119.55349, 1e-4);
    EXPECT_NEAR(s.emc, 0.003908, 1e-6);
}

TEST(SieteParametros, ParametrosExactosSeRecuperan)
{
    const std::vector<Punto3D> fuentes = {{100, 200, 30}, {400, 250, 45}, {250, 500, 12}, {50, 450, 60}};
    const struct {
        const char* por;
        double s, rx, ry, rz;
        Punto3D t;
    } casos[] = {
        {"pure shift", 1.0, 0, 0, 0, {10, -20, 5}},
        {"250 gon about Z with scale and tilts", 1.5, 0.01, -0.02, 250 * GON_A_RADIANES, {1000, 2000, 50}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        SieteParametros s;
        Llenar(s, ParesExactos(c.s, c.rx, c.ry, c.rz, c.t, {fuentes[0], fuentes[1], fuentes[2]}));
        ASSERT_EQ(s.CalcularParametros(), 1);
        EXPECT_NEAR(s.escala, c.s, 1e-9);
        EXPECT_NEAR(s.rx, c.rx, 1e-9);
        EXPECT_NEAR(s.ry, c.ry, 1e-9);
        EXPECT_NEAR(std::remainder(s.rz - c.rz, DOS_PI), 0.0, 1e-9);
        EXPECT_NEAR(s.tx, c.t.x, 1e-6);
        EXPECT_NEAR(s.ty, c.t.y, 1e-6);
        EXPECT_NEAR(s.tz, c.t.z, 1e-6);
        EXPECT_NEAR(s.emc, 0.0, 1e-6);
    }
}

TEST(SieteParametros, ParesParciales)
{
    const std::vector<Punto3D> fuentes = {{100, 200, 30}, {400, 250, 45}, {250, 500, 12}, {50, 450, 60}};
    const std::vector<Par> exactos = ParesExactos(1.0001, 0.002, -0.001, 0.3, {500, 600, 20}, fuentes);

    // Two complete pairs and one height-only pair: 9 equations, 9 unknowns.
    SieteParametros s;
    Llenar(s, {exactos[0], exactos[1], exactos[2]});
    s[2].conPlanimetria = 0;
    s[2].destino.x = s[2].destino.y = 0.0;  // unknown in the target system
    ASSERT_EQ(s.CalcularParametros(), 1);
    Punto3D t;
    s.Transformar(s[2].origen, t);
    EXPECT_NEAR(s[2].destino.x, t.x, 1e-6);
    EXPECT_NEAR(s[2].destino.y, t.y, 1e-6);
    EXPECT_NEAR(s[2].destino.x, exactos[2].destino.x, 1e-3);

    // Three plan-only pairs: 9 equations, 10 unknowns.
    SieteParametros plano;
    Llenar(plano, {exactos[0], exactos[1], exactos[2]});
    for (int i = 0; i < 3; i++)
        plano[i].conAltimetria = 0;
    EXPECT_EQ(plano.CalcularParametros(), 0);

    // Two active pairs, whatever their flags.
    SieteParametros dos;
    Llenar(dos, {exactos[0], exactos[1], exactos[2]});
    dos[2].activo = 0;
    EXPECT_EQ(dos.CalcularParametros(), 0);

    // An active pair with neither plan nor height adds nothing.
    SieteParametros sin;
    Llenar(sin, {exactos[0], exactos[1], exactos[2], exactos[3]});
    sin[3].conAltimetria = sin[3].conPlanimetria = 0;
    sin[3].destino = {0, 0, 0};
    ASSERT_EQ(sin.CalcularParametros(), 1);
    EXPECT_NEAR(sin.escala, 1.0001, 1e-9);
    EXPECT_NEAR(sin[0].residuoX, 0.0, 1e-6);

    // Sources all at one place: no start scale and a singular system.
    SieteParametros junto;
    Llenar(junto, {{{1, 1, 1}, {2, 2, 2}}, {{1, 1, 1}, {3, 3, 3}}, {{1, 1, 1}, {4, 4, 4}}});
    EXPECT_EQ(junto.CalcularParametros(), 0);
    EXPECT_TRUE(std::isfinite(junto.escala));
}

TEST(CTransforma, EleccionPorNumeroDePares)
{
    const struct {
        const char* por;
        int n;
        double z;
        int tipo;
    } casos[] = {
        {"no pair", 0, 0, -1},     {"one pair: shift", 1, 0, 0},   {"two: Helmert", 2, 0, 1},
        {"three, height 0", 3, 0, 1}, {"three, height 0.001", 3, 0.001, 2}, {"three, height -5", 3, -5, 1},
        {"100 pairs", 100, 10, 2}, {"101 pairs", 101, 10, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        CTransforma t;
        for (int i = 0; i < c.n; i++)
            t.Anadir(TransCoord3D("p", {double(i), double(i * i % 7), i ? 1.0 : c.z}, {double(i), 1.0, 1.0}));
        EXPECT_EQ(t.EleccionTransformacion(), c.tipo);
        if (c.tipo == -1) {
            EXPECT_EQ(t.CalcularParametros(), 0);
        }
    }
}

TEST(CTransforma, SinTransformacionNoSeTransforma)
{
    CTransforma t;
    Punto3D r{9, 9, 9};
    t.Transformar({1, 2, 3}, r);
    EXPECT_EQ(r.x, 1.0) << "copied unchanged";
    EXPECT_EQ(t.HayTransformacion(), 0);
    // A failed estimate leaves nothing to transform with either.
    t.Anadir(TransCoord3D("1", {5, 5, 0}, {1, 1, 0}));
    t.Anadir(TransCoord3D("2", {5, 5, 0}, {2, 2, 0}));
    EXPECT_EQ(t.CalcularParametros(), 0);
    EXPECT_EQ(t.HayTransformacion(), 0);
    t.Transformar({1, 2, 3}, r);
    EXPECT_EQ(r.y, 2.0);
}

TEST(CTransforma, FuncionesDelPrograma)
{
    Vector<TransCoord3D> uno;
    uno.Anadir(TransCoord3D("1", {1, 2, 3}, {11, 22, 33}));
    uno[0].activo = 0;
    double emc = -1.0;
    ASSERT_EQ(CalcularTransformacion(&emc, uno), 1);
    EXPECT_EQ(emc, 0.0);
    Punto3D r;
    EXPECT_EQ(TransformarPunto({0, 0, 0}, r), 1);
    EXPECT_EQ(r.x, 10.0);

    // The second list replaces the first: a Helmert from its two pairs only.
    Vector<TransCoord3D> dos;
    for (int i = 0; i < 2; i++)
        dos.Anadir(TransCoord3D("h", PARES_HELMERT[i].origen, PARES_HELMERT[i].destino));
    ASSERT_EQ(CalcularTransformacion(&emc, dos), 1);
    EXPECT_EQ(TransformacionActual().NumElementos(), 2);
    EXPECT_EQ(TransformarPunto(PARES_HELMERT[1].origen, r), 1);
    EXPECT_NEAR(r.x, PARES_HELMERT[1].destino.x, 1e-8);
    EXPECT_NEAR(r.y, PARES_HELMERT[1].destino.y, 1e-8);

    Vector<TransCoord3D> ninguno;
    emc = 7.0;
    EXPECT_EQ(CalcularTransformacion(&emc, ninguno), 0);
    EXPECT_EQ(emc, 7.0);
}

} // namespace
