// The clothoid element: lengths, azimuths, origins and points of entry,
// exit and arc-to-arc spirals, checked against closed forms and against a
// table of the Fresnel integrals taken by numerical quadrature
// (tests/alignment/tabla_fresnel.py); parallels, division, intersections,
// records and the neighbourhood tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "alignment/Alineacion.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "geometria/Geometria.h"
#include "tests/TestFolders.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/TablaFresnel.h"

namespace {


using prueba::FilaFresnel;
using prueba::LeerTablaFresnel;

class Clotoide : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
    }
};

TEST_F(Clotoide, EntradaSalidaYEntreArcos)
{
    // Entry transition: 0 to 300 with A 150.
    EtClotoide entrada;
    ASSERT_EQ(entrada.Definir(Punto3D{1000, 2000, 7}, 50.0, 0.0, 300.0, 150.0), 1);
    EXPECT_NEAR(entrada.ObtenerLongitud(), 75.0, 1e-9);
    EXPECT_NEAR(entrada.AnguloTangente(75.0), 0.125, 1e-12);
    EXPECT_NEAR(entrada.AzimutFinal() - 50.0, 7.9577, 5e-5);
    Punto3D origen;
    entrada.Origen(&origen);
    EXPECT_NEAR(prueba::Distancia(origen, entrada.ObtenerPuntoInicial()), 0.0, 1e-12);
    EXPECT_EQ(origen.z, 7.0);

    // Exit transition: -300 to 0, turning left from 50 gon.
    EtClotoide salida;
    ASSERT_EQ(salida.Definir(Punto3D{0, 0, 0}, 50.0, -300.0, 0.0, 150.0), 1);
    EXPECT_EQ(salida.CurvaturaCreciente(), 0);
    EXPECT_NEAR(salida.ObtenerLongitud(), 75.0, 1e-9);
    EXPECT_NEAR(salida.AzimutADistancia(0.0), 50.0, 1e-12);
    EXPECT_NEAR(salida.AzimutADistancia(18.75), 46.5185, 5e-5);
    EXPECT_NEAR(salida.AzimutADistancia(75.0), 42.0423, 5e-5);

    // The entry run backwards is such an exit spiral, on the same points.
    EtClotoide invertida(entrada);
    invertida.InvertirSentido();
    EXPECT_EQ(invertida.ObtenerRadioInicial(), -300.0);
    EXPECT_EQ(invertida.ObtenerRadioFinal(), 0.0);
    EXPECT_NEAR(invertida.ObtenerAzimut(), entrada.AzimutFinal() + 200.0, 1e-9);
    for (double d = 0.0; d <= 75.0; d += 7.5) {
        Punto3D p, q;
        invertida.PuntoADistancia(d, &p);
        entrada.PuntoADistancia(75.0 - d, &q);
        EXPECT_NEAR(prueba::Distancia(p, q), 0.0, 1e-7) << d;
        EXPECT_NEAR(invertida.AzimutADistancia(d), std::fmod(entrada.AzimutADistancia(75.0 - d) + 200.0, 400.0), 1e-9);
    }

    // Between two arcs: 600 to 200 with A 250.
    EtClotoide tramo;
    ASSERT_EQ(tramo.Definir(Punto3D{500, 500, 0}, 120.0, 600.0, 200.0, 250.0), 1);
    EXPECT_NEAR(tramo.ObtenerLongitud(), 208.333, 5e-4);
    EXPECT_EQ(tramo.CurvaturaCreciente(), 1);
    EXPECT_NEAR(LongitudDesdeOrigen(600.0, 250.0), 104.167, 5e-4);
    EXPECT_NEAR(tramo.RadioADistancia(0.0), 600.0, 1e-9);
    EXPECT_NEAR(tramo.RadioADistancia(tramo.ObtenerLongitud()), 200.0, 1e-9);
    // The same spiral from its origin, starting straight, runs through the
    // start 104.167 m of arc further on and then along the stretch.
    tramo.Origen(&origen);
    const double tau0 = 104.16666666666667 * 104.16666666666667 / (2.0 * 250.0 * 250.0);
    EtClotoide completa;
    completa.Definir(origen, 120.0 - tau0 * RADIANES_A_GON, 0.0, 200.0, 250.0);
    for (double d = 0.0; d <= tramo.ObtenerLongitud(); d += 20.0) {
        Punto3D p, q;
        tramo.PuntoADistancia(d, &p);
        completa.PuntoADistancia(104.16666666666667 + d, &q);
        EXPECT_NEAR(prueba::Distancia(p, q), 0.0, 1e-6) << d;
        EXPECT_NEAR(tramo.AzimutADistancia(d), completa.AzimutADistancia(104.16666666666667 + d), 1e-9);
    }

    // Two straight ends: nothing to travel.
    EtClotoide nula;
    EXPECT_EQ(nula.Definir(Punto3D{3, 4, 0}, 10.0, 0.0, 0.0, 100.0), 0);
    EXPECT_EQ(nula.ObtenerLongitud(), 0.0);
    Punto3D p;
    nula.PuntoADistancia(5.0, &p);
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, 4.0);
}

TEST_F(Clotoide, PuntosFrenteALaTablaDeFresnel)
{
    const auto filas = LeerTablaFresnel();
    ASSERT_EQ(filas.size(), 84u);
    for (const auto& f : filas) {
        // Starting straight at the plan origin heading north and turning
        // right: the table's x is north and its y east. Long enough to reach
        // a tangent angle of 1 rad.
        EtClotoide k;
        k.Definir(Punto3D{}, 0.0, 0.0, f.a / std::sqrt(2.0), f.a);
        Punto3D p;
        k.PuntoADistancia(f.s, &p);
        EXPECT_NEAR(p.y, f.x, 1e-6) << f.a << " " << f.tau;
        EXPECT_NEAR(p.x, f.y, 1e-6) << f.a << " " << f.tau;
        EXPECT_NEAR(k.AzimutADistancia(f.s), f.tau * RADIANES_A_GON, 1e-9);
        // The mirror image when it turns left.
        EtClotoide izquierda;
        izquierda.Definir(Punto3D{}, 0.0, 0.0, -f.a / std::sqrt(2.0), f.a);
        izquierda.PuntoADistancia(f.s, &p);
        EXPECT_NEAR(p.x, -f.y, 1e-6);
        // And an exit spiral of the same parameter, travelled from its
        // curved end: the chord between two of its points is the table's.
        if (f.tau > 0.0) {
            EtClotoide entrada;
            entrada.Definir(Punto3D{}, 0.0, 0.0, f.a * f.a / f.s, f.a);
            EtClotoide salida(entrada);
            salida.InvertirSentido();
            Punto3D fin;
            salida.PuntoADistancia(salida.ObtenerLongitud(), &fin);
            EXPECT_NEAR(prueba::Distancia(fin, Punto3D{}), 0.0, 1e-6);
            EXPECT_NEAR(prueba::Distancia(salida.ObtenerPuntoInicial(), fin), std::hypot(f.x, f.y), 1e-6);
        }
    }
}

TEST_F(Clotoide, ValidezParametroYRadios)
{
    // A straight end and radius 100: tangent angle A^2/(2R^2) against pi.
    const double limite = std::sqrt(2.0 * 3.141592653589793) * 100.0;
    EtClotoide k;
    EXPECT_EQ(k.Definir(Punto3D{}, 0.0, 0.0, 100.0, limite - 0.01), 1);
    EXPECT_EQ(k.Definir(Punto3D{}, 0.0, 0.0, 100.0, limite + 0.01), 0);

    // The parameter that gives a length.
    EtClotoide j;
    j.Definir(Punto3D{}, 0.0, 0.0, 300.0, 100.0);
    ASSERT_EQ(j.AjustarParametro(75.0), 1);
    EXPECT_NEAR(j.ObtenerParametro(), 150.0, 1e-9);
    EXPECT_NEAR(j.ObtenerLongitud(), 75.0, 1e-9);
    j.Definir(Punto3D{}, 0.0, 600.0, 200.0, 100.0);
    j.FijarLongitud(208.33333333333334);
    EXPECT_NEAR(j.ObtenerParametro(), 250.0, 1e-9);
    // Between two equal radii no parameter gives a length: refused, unchanged.
    j.Definir(Punto3D{}, 0.0, 300.0, 300.0, 100.0);
    EXPECT_EQ(j.AjustarParametro(50.0), 0);
    EXPECT_EQ(j.ObtenerParametro(), 100.0);
    EXPECT_TRUE(std::isfinite(j.ObtenerLongitud()));

    // Radius at a distance and distance to a radius.
    j.Definir(Punto3D{}, 0.0, 0.0, 300.0, 150.0);
    EXPECT_NEAR(j.RadioADistancia(37.5), 600.0, 1e-9);
    EXPECT_NEAR(j.DistanciaARadio(600.0), 37.5, 1e-9);
    EXPECT_NEAR(j.RadioADistancia(0.0), RADIO_INFINITO, 1.0);
    EXPECT_EQ(j.RadioMinimo(), 300.0);
}

TEST_F(Clotoide, ContinuidadConVecinos)
{
    char mensaje[256] = "";
    EtClotoide a, b;
    a.Definir(Punto3D{}, 0.0, 0.0, -300.0, 150.0);
    b.Definir(Punto3D{}, 0.0, 300.0, 100.0, 150.0);
    EXPECT_EQ(b.VieneDeClotoide(&a), 0);  // 600 apart whatever the order
    EXPECT_EQ(b.ComprobarParametros(mensaje), 0);
    EXPECT_STREQ(mensaje, LeeMensaje(0, 8, 1));
    EXPECT_EQ(a.ComprobarParametros(mensaje), 1);
    b.AsignarRadioInicial(0.0);
    EXPECT_EQ(b.VieneDeClotoide(&a), 1);
    // Against an arc: the record sign (positive turns right).
    EtCurva arco(-300.0);  // the arc's own sign: negative turns right
    EtClotoide c;
    c.Definir(Punto3D{}, 0.0, 0.0, 300.0, 150.0);
    EXPECT_EQ(c.ContinuaEnCurva(&arco), 1);
    EXPECT_EQ(c.ContinuaEn(&arco), 1);
    c.AsignarRadioFinal(-300.0);
    EXPECT_EQ(c.ContinuaEnCurva(&arco), 0);
}

TEST_F(Clotoide, ParalelosYDivision)
{
    struct {
        double ri, rf, desplazamiento, riParalelo, rfParalelo, parametro;
    } casos[] = {
        {0.0, 300.0, 5.0, 0.0, 295.0, 150.0 * 295.0 / 300.0},
        {0.0, -300.0, 5.0, 0.0, -305.0, 150.0 * 305.0 / 300.0},
        // An exit transition keeps the tangent angle of its curved start.
        {-300.0, 0.0, 5.0, -305.0, 0.0, 150.0 * 305.0 / 300.0},
        {300.0, 0.0, -5.0, 305.0, 0.0, 150.0 * 305.0 / 300.0},
    };
    for (const auto& c : casos) {
        EtClotoide k;
        k.Definir(Punto3D{100, 100, 0}, 0.0, c.ri, c.rf, 150.0);
        std::unique_ptr<ElementoTrazado> p(k.NuevoParalelo(c.desplazamiento));
        auto* q = static_cast<EtClotoide*>(p.get());
        EXPECT_EQ(q->ObtenerRadioInicial(), c.riParalelo);
        EXPECT_EQ(q->ObtenerRadioFinal(), c.rfParalelo);
        EXPECT_NEAR(q->ObtenerParametro(), c.parametro, 1e-9);
        EXPECT_NEAR(q->ObtenerPuntoInicial().x, 100.0 + c.desplazamiento, 1e-9);
        EXPECT_NEAR(q->AzimutFinal() - q->ObtenerAzimut(), k.AzimutFinal() - k.ObtenerAzimut(), 1e-9);
    }
    EtClotoide k;
    k.Definir(Punto3D{}, 0.0, 0.0, 300.0, 150.0);
    std::unique_ptr<ElementoTrazado> igual(k.NuevoParalelo(0.0));
    EXPECT_EQ(SonElementosIguales(igual.get(), &k), 1);
    EXPECT_EQ(igual->ObtenerPropietaria(), nullptr);

    // Division: the two pieces keep the points of the whole.
    EXPECT_EQ(k.DividirEn(75.5), nullptr);
    EXPECT_EQ(k.DividirEn(-1.0), nullptr);
    Punto3D antes;
    k.PuntoADistancia(60.0, &antes);
    std::unique_ptr<ElementoTrazado> resto(k.DividirEn(30.0));
    ASSERT_NE(resto, nullptr);
    EXPECT_NEAR(k.ObtenerLongitud(), 30.0, 1e-9);
    EXPECT_NEAR(resto->ObtenerLongitud(), 45.0, 1e-9);
    Punto3D despues;
    resto->PuntoADistancia(30.0, &despues);
    EXPECT_NEAR(prueba::Distancia(antes, despues), 0.0, 1e-7);

    EtClotoide entera;
    entera.Definir(Punto3D{}, 0.0, 0.0, 300.0, 150.0);
    std::unique_ptr<ElementoTrazado> todo(entera.DividirEn(0.0));
    EXPECT_NEAR(entera.ObtenerRadioFinal(), RADIO_INFINITO, 1.0);
    EXPECT_NEAR(todo->ObtenerLongitud(), 75.0, 1e-5);
}

TEST_F(Clotoide, LocalizarEIntersectar)
{
    EtClotoide k;
    k.Definir(Punto3D{}, 0.0, 0.0, 300.0, 150.0);
    // 1.5 mm off the curve counts as 1 mm; 2 mm does not pass.
    Punto3D fuera;
    k.PuntoDesplazado(30.0, 0.0015, &fuera);
    double d = -1.0;
    EXPECT_EQ(k.LocalizarPunto(fuera, 0.001, &d), 1);
    EXPECT_NEAR(d, 30.0, 0.01);
    k.PuntoDesplazado(30.0, -0.002, &fuera);
    EXPECT_EQ(k.LocalizarPunto(fuera, 0.001, nullptr), 0);

    // A straight across the spiral 40 m north of its start.
    EtRecta r(Punto3D{-10, 40, 0}, Punto3D{30, 40, 0});
    Punto3D cortes[MAX_CORTES_CLOTOIDE];
    ASSERT_EQ(k.IntersectarConRecta(&r, cortes), 1);
    EXPECT_NEAR(cortes[0].y, 40.0, 1e-6);
    EXPECT_EQ(k.LocalizarPunto(Punto3D{cortes[0].x, cortes[0].y, 0}, 0.001, nullptr), 1);
    EXPECT_EQ(r.IntersectarConClotoide(&k, cortes), 1);
    // A crossing within the last metre of the 75 m spiral.
    Punto3D fin, casiFin;
    k.PuntoADistancia(74.6, &casiFin);
    k.PuntoFinal(&fin);
    EtRecta cruce(prueba::Polar(casiFin, 5.0, 150.0), prueba::Polar(casiFin, 5.0, 350.0));
    EXPECT_EQ(k.IntersectarConRecta(&cruce, cortes), 1);

    // Never more points than the caller's room: a chord that crosses twice.
    EtClotoide curva;
    curva.Definir(Punto3D{}, 0.0, 0.0, 50.0, 100.0);  // turns through 2 rad
    Punto3D a, b;
    curva.PuntoADistancia(40.3, &a);
    curva.PuntoADistancia(189.7, &b);
    const Punto3D a2 = prueba::Polar(a, 1.0, CalcularAzimut(&b, &a));
    const Punto3D b2 = prueba::Polar(b, 1.0, CalcularAzimut(&a, &b));
    Punto3D dos[3];
    dos[1] = Punto3D{-7, -7, -7};
    EXPECT_EQ(curva.BuscarCortes(0.0, curva.ObtenerLongitud(), 1.0, 0.0001, a2, b2, dos, 3), 2);
    EXPECT_EQ(curva.BuscarCortes(0.0, curva.ObtenerLongitud(), 1.0, 0.0001, a2, b2, dos, 1), 1);

    // Clothoids equal but for their start radius do not cut each other.
    EtClotoide copia(k);
    copia.AsignarRadioInicial(0.0);
    EXPECT_EQ(SonClotoidesIguales(&k, &copia), 1);
    EXPECT_EQ(k.IntersectarConClotoide(&copia, cortes), 0);
}

TEST_F(Clotoide, RegistrosListadoYTexto)
{
    EtClotoide k;
    k.Definir(Punto3D{10, 20, 3}, 50.0, 0.0, 300.0, 150.0);
    VerticeEje r;
    k.ExportarRegistro(&r, 1);
    EXPECT_EQ(r.Tipo, VERTICE_CLOTOIDE);
    EXPECT_EQ(r.Pk, 0.0);
    EXPECT_EQ(r.Radio, 300.0);
    EXPECT_EQ(r.Parametro, 150.0);
    EXPECT_EQ(r.X, 10.0);
    EtClotoide leida(r);
    EXPECT_EQ(leida.ObtenerRadioInicial(), 0.0);
    EXPECT_EQ(leida.ObtenerRadioFinal(), 300.0);
    EXPECT_NEAR(leida.ObtenerLongitud(), 75.0, 1e-9);
    EXPECT_EQ(leida.Tipo(), TIPO_CLOTOIDE);
    r.Tipo = VERTICE_ARCO;
    EXPECT_EQ(leida.CargarRegistro(r), 0);
    k.ExportarRegistro(&r, 0);
    EXPECT_EQ(r.Radio, 0.0);
    EXPECT_NEAR(r.Azimut, k.AzimutFinal() + 200.0, 1e-9);

    char texto[] = "2,0,300,150";
    std::unique_ptr<ElementoTrazado> e(CrearElementoDesdeTexto(texto));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Tipo(), TIPO_CLOTOIDE);
    EXPECT_NEAR(e->ObtenerLongitud(), 75.0, 1e-9);
}

TEST_F(Clotoide, VecindadEnLaCadena)
{
    // straight, clothoid, arc, clothoid, straight; then a clothoid pair.
    Alineacion cadena;
    auto* r1 = new EtRecta(Punto3D{0, -100, 0}, Punto3D{0, 0, 0});
    auto* k1 = new EtClotoide(Punto3D{}, 0.0, 300.0, 150.0);
    auto* arco = new EtCurva(-300.0);
    auto* k2 = new EtClotoide(Punto3D{}, 0.0, 0.0, 150.0);
    auto* r2 = new EtRecta(Punto3D{0, 0, 0}, Punto3D{100, 0, 0});
    for (ElementoTrazado* e : std::initializer_list<ElementoTrazado*>{r1, k1, arco, k2, r2})
        cadena.Anadir(e);
    EXPECT_EQ(k1->ComprobarVecinos(), 1);
    EXPECT_EQ(k2->ComprobarVecinos(), 1);
    EXPECT_EQ(k1->EsPrimeraDeVertice(), 0);

    Alineacion par;
    auto* p1 = new EtClotoide(Punto3D{}, 0.0, 300.0, 150.0);
    auto* p2 = new EtClotoide(Punto3D{}, 0.0, 300.0, 150.0);
    par.Anadir(new EtRecta(Punto3D{0, -100, 0}, Punto3D{0, 0, 0}));
    par.Anadir(p1);
    par.Anadir(p2);
    par.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{100, 0, 0}));
    EXPECT_EQ(p1->EsPrimeraDeVertice(), 1);
    EXPECT_EQ(p2->EsSegundaDeVertice(), 1);
    EXPECT_EQ(p1->ComprobarVecinos(), 0);  // straight before, clothoid after

    // Let go of by the chain, a clothoid answers 0 to what needs a chain.
    par.Eliminar(1, 1);
    std::unique_ptr<EtClotoide> suelta(p1);
    EXPECT_EQ(suelta->ObtenerPropietaria(), nullptr);
    EXPECT_EQ(suelta->ComprobarVecinos(), 0);
    EXPECT_EQ(suelta->EsPrimeraDeVertice(), 0);
    EXPECT_EQ(suelta->MoverPunto(Punto3D{1, 1, 0}), 0);
    EXPECT_EQ(suelta->CambiarAzimutContinuo(10.0), 0);
    EXPECT_EQ(suelta->CambiarLongitudContinua(10.0), 0);
}

} // namespace
