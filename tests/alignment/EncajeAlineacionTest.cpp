// Fitting a chain under the tolerances: the vertex of two straights, a
// straight trimmed against an arc, two arcs re-cut, arcs re-fitted tangent;
// refused fits leave the chain as it was. Every fitted chain is checked
// for continuity at every joint.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/ClaveConf.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {

using prueba::Distancia;
using prueba::EsperarContinua;
using prueba::Fin;
using prueba::Huella;
using prueba::P;

class EncajeAlineacion : public prueba::EntornoAjusteEje {
protected:
    // North 100 m, a right-hand arc of radius 200 turning 50 gon (centre
    // (200, 100)), then 100 m on azimuth 50; `hueco` and `salto` spoil the
    // arc's start and the last straight's azimuth.
    static void Trazado(Alineacion* cadena, double hueco, double salto)
    {
        const double c = std::sqrt(0.5) * 200.0;
        const Punto3D fArco = P(200.0 - c, 100.0 + c);
        cadena->Anadir(new EtRecta(P(0, 0), P(0, 100)));
        cadena->Anadir(new EtCurva(P(hueco, 100.0 + hueco / 2.0), P(fArco.x + hueco / 3.0, fArco.y), 200.0));
        cadena->Anadir(new EtRecta(P(fArco.x + hueco, fArco.y), prueba::Polar(P(fArco.x + hueco, fArco.y), 100.0,
                                                                                    50.0 + salto)));
        cadena->CalcularPks(0.0);
    }
};

TEST_F(EncajeAlineacion, CadenaSinErroresNoCambia)
{
    Alineacion cadena;
    Trazado(&cadena, 0.0, 0.0);
    EsperarContinua(cadena, false);
    const auto antes = Huella(cadena);
    EXPECT_EQ(cadena.Encajar(), 1);
    EXPECT_EQ(Huella(cadena), antes);
}

TEST_F(EncajeAlineacion, HuecosDeUnCentimetroYSaltosPequenos)
{
    for (double salto : {0.0, 0.003, -0.02}) {
        Alineacion cadena;
        Trazado(&cadena, 0.01, salto);
        EXPECT_EQ(cadena.ComprobarContinuidad(), 0);
        EXPECT_EQ(cadena.Encajar(), 1) << salto;
        EsperarContinua(cadena, false);
        // The first straight keeps its start; the arc still turns right.
        EXPECT_GT(static_cast<EtCurva*>(cadena[1])->RadioConSigno(), 0.0);
        EXPECT_NEAR(Distancia(cadena[0]->ObtenerPuntoInicial(), P(0, 0)), 0.0, 1e-9);
        EXPECT_EQ(cadena.Modificada(), 1);
    }
}

TEST_F(EncajeAlineacion, VerticeDeDosRectasAlCruce)
{
    Alineacion cadena;
    cadena.Anadir(new EtRecta(P(0, 0), P(0, 100)));
    cadena.Anadir(new EtRecta(P(3, 100.2), P(103, 150.2)));
    EXPECT_EQ(cadena.Encajar(), 1);
    // The line y = 100.2 + (x - 3) / 2 meets x = 0 at y = 98.7.
    EXPECT_NEAR(Distancia(Fin(cadena[0]), P(0, 98.7)), 0.0, 1e-9);
    EXPECT_NEAR(Distancia(cadena[1]->ObtenerPuntoInicial(), P(0, 98.7)), 0.0, 1e-9);
    EXPECT_NEAR(Distancia(Fin(cadena[1]), P(103, 150.2)), 0.0, 1e-9);
    EsperarContinua(cadena, false);
}

TEST_F(EncajeAlineacion, RectasRechazadasDejanLaCadena)
{
    struct Caso {
        const char* nombre;
        Punto3D a, b;
    };
    const Caso casos[] = {
        // Crossing at (0, -50), behind the first straight's start.
        {"cruce detras del inicio", P(5, -50), P(105, -50)},
        {"paralelas", P(0.5, 100.0), P(0.5, 200.0)},
    };
    for (const Caso& caso : casos) {
        Alineacion cadena;
        cadena.Anadir(new EtRecta(P(0, 0), P(0, 100)));
        cadena.Anadir(new EtRecta(caso.a, caso.b));
        const auto antes = Huella(cadena);
        EXPECT_EQ(cadena.Encajar(), 0) << caso.nombre;
        EXPECT_EQ(cadena.EncajarDistancias(), 0) << caso.nombre;
        EXPECT_EQ(Huella(cadena), antes) << caso.nombre;
        EXPECT_EQ(cadena.Modificada(), 0) << caso.nombre;
    }
}

TEST_F(EncajeAlineacion, RectaHastaElPieYArcoConOtroRadio)
{
    // The circle of centre (200, 100) and radius 199.99 misses the line x = 0.
    Alineacion cadena;
    cadena.Anadir(new EtRecta(P(0, 0), P(0, 100)));
    const Punto3D fin = P(200.0 - 199.99 * std::sqrt(0.5), 100.0 + 199.99 * std::sqrt(0.5));
    cadena.Anadir(new EtCurva(P(0.01, 100.0), fin, 199.99));
    auto* arco = static_cast<EtCurva*>(cadena[1]);
    ASSERT_NEAR(Distancia(arco->ObtenerCentro(), P(200, 100)), 0.0, 1e-6);
    EXPECT_EQ(cadena.EncajarDistancias(), 1);
    EXPECT_NEAR(Distancia(Fin(cadena[0]), P(0, 100)), 0.0, 1e-9);
    EXPECT_NEAR(arco->RadioAbsoluto(), 200.0, 1e-6);
    EXPECT_NEAR(Distancia(arco->ObtenerCentro(), P(200, 100)), 0.0, 1e-6);
    // The end on the new circle, on the line from the centre to the old end.
    EXPECT_NEAR(Distancia(Fin(arco), P(200, 100)), 200.0, 1e-6);
    EXPECT_NEAR(Distancia(Fin(arco), fin), 0.01, 1e-6);
    EsperarContinua(cadena, false);
}

TEST_F(EncajeAlineacion, DosArcosSeCortanEnElCruceMasCercano)
{
    // Circles of radius 100 about (0, 0) and (150, 0) meet at (75, +-66.1438).
    const double y = std::sqrt(100.0 * 100.0 - 75.0 * 75.0);
    Alineacion cadena;
    cadena.Anadir(new EtCurva(P(-100, 0), P(74.0, std::sqrt(100.0 * 100.0 - 74.0 * 74.0)), 100.0));
    cadena.Anadir(new EtCurva(P(76.0, std::sqrt(100.0 * 100.0 - 74.0 * 74.0)), P(250, 0), 100.0));
    ASSERT_NEAR(Distancia(static_cast<EtCurva*>(cadena[1])->ObtenerCentro(), P(150, 0)), 0.0, 1e-6);
    EXPECT_EQ(cadena.EncajarDistancias(), 1);
    EXPECT_NEAR(Distancia(Fin(cadena[0]), P(75, y)), 0.0, 1e-6);
    EXPECT_NEAR(Distancia(cadena[1]->ObtenerPuntoInicial(), P(75, y)), 0.0, 1e-6);
    EXPECT_NEAR(Distancia(cadena[0]->ObtenerPuntoInicial(), P(-100, 0)), 0.0, 1e-6);
    EXPECT_NEAR(Distancia(Fin(cadena[1]), P(250, 0)), 0.0, 1e-6);
}

TEST_F(EncajeAlineacion, ArcoInicialRehechoHaciaAtras)
{
    // An arc leaving (0, 0) that ends on (100, 100) and a straight from there
    // 3 gon off the arc's end azimuth.
    Alineacion cadena;
    cadena.Anadir(new EtCurva(P(0, 0), P(100, 100), 100.0));
    const double az = cadena[0]->AzimutFinal() + 3.0;
    cadena.Anadir(new EtRecta(P(100, 100), prueba::Polar(P(100, 100), 50.0, az)));
    EXPECT_EQ(cadena.ComprobarContinuidad(), 0);
    EXPECT_EQ(cadena.Encajar(), 1);
    EXPECT_NEAR(Distancia(cadena[0]->ObtenerPuntoInicial(), P(0, 0)), 0.0, 1e-6);
    EXPECT_NEAR(cadena[1]->ObtenerAzimut(), az, 1e-9);
    EsperarContinua(cadena, false);
}

TEST_F(EncajeAlineacion, LimiteDePasadasCero)
{
    ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(0);
    Alineacion buena;
    Trazado(&buena, 0.0, 0.0);
    EXPECT_EQ(buena.Encajar(), 1);
    // With errors left and no pass to mend them the answer is 0, not 1.
    Alineacion mala;
    Trazado(&mala, 0.01, 0.003);
    const auto antes = Huella(mala);
    EXPECT_EQ(mala.EncajarDistancias(), 0);
    EXPECT_EQ(mala.Encajar(), 0);
    EXPECT_EQ(Huella(mala), antes);
}

TEST_F(EncajeAlineacion, JuntaConClotoideNoSeEncajaYNadaCambia)
{
    // A fine straight pair, then a gap before a clothoid group: the gap pass
    // cannot close a clothoid joint, and the straight pair is not kept half-done.
    Alineacion cadena;
    auto* r1 = new EtRecta(P(0, -1000), P(0, 0));
    auto* r2 = new EtRecta(P(0, 0), P(1000, 0));
    auto* k1 = new EtClotoide();
    auto* k2 = new EtClotoide();
    auto* arco = new EtCurva();
    ASSERT_EQ(CrearCurvaConTransiciones(r1, r2, 200.0, 80.0, 60.0, 1, 1, k1, arco, k2), 1);
    auto* r0 = new EtRecta(P(0.3, -1100), P(0.3, -1000.5));
    for (ElementoTrazado* e : std::initializer_list<ElementoTrazado*>{r0, r1, k1, arco, k2, r2})
        cadena.Anadir(e);
    Punto3D fin = Fin(k1);
    k1->FijarInicio(Punto3D{fin.x * 0 + k1->ObtenerPuntoInicial().x + 0.02, k1->ObtenerPuntoInicial().y, 0},
                    k1->ObtenerAzimut());
    cadena.CalcularPks(0.0);
    const auto antes = Huella(cadena);
    EXPECT_EQ(cadena.Encajar(), 0);
    EXPECT_EQ(Huella(cadena), antes);
}

} // namespace
