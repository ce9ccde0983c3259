// The heads-and-feet computations on the straight test road of
// ProyectoCarretera.h: the design catch points seen from the station, and
// the counting of polled cycles that brought no reading. Expected values are
// worked out by hand from the road's geometry (a point at chainage pk and
// offset o lies at (1000 + o, 2000 + pk)).
#include <cmath>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "roadwork/CabezasPies.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"

namespace ostrel::testing {
namespace {

// Drives a CabezasPies_t through its working order: load the road's sections, compute the catch
// points of a chainage with CalcularPuntosPk, then feed in readings and compare the returned texts
// and the updated state. The fixture puts the station, scale and orientation into globals that the
// computations use, while Azimut, Distancia and LecturaDe work out the same geometry separately
// from this point. Readings come after CalcularPuntosPk because the rod's target is one of the two
// points it leaves in the state. Message boxes pile up in the fixture until Cuadros() takes them,
// so where it is called decides which step they are charged to.
const Punto3D ESTACION{990.0, 2010.0, 100.0};

// Azimuth (gon) and plan distance from the station, independently of the program.
double Azimut(double x, double y)
{
    // East difference first, so the angle runs clockwise from north; points west of the station
    // come out negative and are wrapped by 400.
    const double g = std::atan2(x - ESTACION.x, y - ESTACION.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}
double Distancia(double x, double y) { return std::hypot(x - ESTACION.x, y - ESTACION.y); }

class CalculoCabezasPiesTest : public EntornoEquipo {
protected:
    // With scale 1 and no orientation correction, distances and circle readings equal the plain
    // geometry. Setting the globals again here also undoes the correction that the catch point
    // test leaves behind.
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        UnidadAngulos = 1;
        PuntoEstacion = ESTACION;
        FactorEscala = 1.0;
        CorreccionOrientacion = 0.0;
    }

    // Empties the list as it reads it, so a call reports just the boxes shown since the one
    // before.
    std::vector<std::string> Cuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }
};

TEST_F(CalculoCabezasPiesTest, DesignCatchPointsFromTheStation)
{
    ProyectoCarretera proyecto;
    CabezasPies_t e;
    // An ASSERT, since the cases below mean nothing without the loaded sections.
    ASSERT_EQ(CargarProyectoCabezasPies(e, proyecto.secciones.c_str()), 1);
    EXPECT_EQ(e.nEje, 2);
    EXPECT_EQ(e.nRasante, 0) << "the project has no vertical alignment";

    struct Caso {
        const char* porque;
        double pk;
        double correccion;
        // Plan position and elevation of each side's catch point; NAN: none.
        double xi, yi, zi, xd, yd, zd;
        std::vector<std::string> cuadros;
    } casos[] = {
        {"both sides", 20.0, 0.0, 994.0, 2020.0, 99.0, 1005.0, 2020.0, 101.0, {}},
        {"the circle turned by the orientation correction", 40.0, 12.5, 994.0, 2040.0, 99.0, 1005.0, 2040.0,
         101.0, {}},
        {"no point left of the axis", 60.0, 0.0, NAN, NAN, NAN, 1006.0, 2060.0, 98.0, {LeeMensaje(2, 7, 54)}},
        {"no section at all", 30.0, 0.0, NAN, NAN, NAN, NAN, NAN, NAN,
         {LeeMensaje(2, 7, 54), LeeMensaje(2, 8, 70)}},
    };
    // The same state serves the cases in turn, so the missing left side at 60 also proves that the
    // point found at 40 was cleared.
    for (const Caso& c : casos) {
        CorreccionOrientacion = c.correccion;
        // Returns 1 even where neither side has a point; the gap shows in the boxes, the points
        // and the texts.
        EXPECT_EQ(CalcularPuntosPk(e, c.pk), 1);
        EXPECT_EQ(Cuadros(), c.cuadros) << c.porque;
        const struct {
            double x, y, z;
            const Punto3D& punto;
            const std::string* textos;
        } lados[] = {{c.xi, c.yi, c.zi, e.puntoIzquierdo, e.textosIzquierda},
                     {c.xd, c.yd, c.zd, e.puntoDerecho, e.textosDerecha}};
        for (const auto& l : lados) {
            // NAN compares unequal to itself, so a missing side has to be recognised with isnan.
            if (std::isnan(l.x)) {
                EXPECT_EQ(l.punto.x, SIN_VALOR) << c.porque;
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(l.textos[i], "-") << c.porque;
                continue;
            }
            EXPECT_NEAR(l.punto.x, l.x, 1e-6) << c.porque;
            EXPECT_NEAR(l.punto.y, l.y, 1e-6) << c.porque;
            EXPECT_DOUBLE_EQ(l.punto.z, l.z) << c.porque;
            // The circle reads the azimuth less the correction. At chainage 40 the left point is 4
            // m east and 30 m north of the station: 8.44 - 12.5 = -4.06, wrapped to 395.94 gon.
            double hz = Azimut(l.x, l.y) - c.correccion;
            if (hz < 0)
                hz += 400.0;
            // The tolerances here and on the next line leave room for text rounded to four and
            // three decimals.
            EXPECT_NEAR(std::stod(l.textos[0]), hz, 0.00006) << c.porque;
            EXPECT_NEAR(std::stod(l.textos[1]), Distancia(l.x, l.y), 0.0006) << c.porque;
            char z[32];
            std::snprintf(z, sizeof z, "%0.3f", l.z);
            EXPECT_EQ(l.textos[2], z) << c.porque;
        }
    }
}

TEST_F(CalculoCabezasPiesTest, ChainageLineOfTheRod)
{
    char texto[256];
    // A chainage without value gives a message in place of the numbers, whatever the offset.
    TextoPkDesplazamientoMedido(texto, sizeof texto, SIN_VALOR, 0.0);
    EXPECT_STREQ(texto, LeeMensaje(2, 9, 125));
    TextoPkDesplazamientoMedido(texto, sizeof texto, 20.5, -3.25);
    EXPECT_STREQ(texto, "PK 20.500  D -3.250");
}

TEST_F(CalculoCabezasPiesTest, APollCycleThatReadNothingIsNoReading)
{
    // The limits differ: an azimuth of exactly 0 is a proper reading, while a zenith angle of 0 is
    // not, and the distance must be strictly over its limit.
    struct Caso {
        double d, hz, v;
        bool lectura;
    } casos[] = {
        {0.0, 0.0, 0.0, false},       // the cycle's cleared values
        {0.1, 50.0, 100.0, false},    // a distance must be over 0.1 m
        {0.1001, 50.0, 100.0, true},
        {12.0, 0.0, 0.0, false},      // a zenith angle of 0 gives no height
        {12.0, 0.0, 0.0001, true},
        {12.0, -1.0, 100.0, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LecturaCicloValida(c.d, c.hz, c.v), c.lectura) << c.d << " " << c.hz << " " << c.v;
}

TEST_F(CalculoCabezasPiesTest, FiveMissedCyclesKeepTheRodTheSixthClearsIt)
{
    CabezasPies_t e;
    EXPECT_EQ(e.lecturasFallidas, 0) << "a new state counts from nothing";
    const Punto3D rod{1004.5, 2020.0, 100.3};
    e.puntoMedido = rod;
    // A few misses in a row must not lose the rod, so the point stays put and the call returns 0
    // up to the tolerated count.
    for (int i = 1; i <= LECTURAS_FALLIDAS_TOLERADAS; ++i) {
        EXPECT_EQ(ContarLecturaFallida(e), 0) << i;
        EXPECT_EQ(e.puntoMedido.x, rod.x) << i;
    }
    EXPECT_EQ(ContarLecturaFallida(e), 1);
    EXPECT_EQ(e.puntoMedido.x, SIN_VALOR);
    // The point is put back without touching the counter, which shows that the count stays past
    // the limit instead of starting over.
    e.puntoMedido = rod;
    EXPECT_EQ(ContarLecturaFallida(e), 1) << "and every further miss until a reading";
    EXPECT_EQ(e.puntoMedido.x, SIN_VALOR);
}

// The reading of a rod at plan position and elevation `p` (horizontal
// distance, azimuth, zenith angle), from the station with instrument and
// prism at the same height.
struct Lectura3 {
    double d, hz, v;
};
Lectura3 LecturaDe(const Punto3D& p)
{
    const double dx = p.x - ESTACION.x, dy = p.y - ESTACION.y, dz = p.z - ESTACION.z;
    const double h = std::hypot(dx, dy);
    // 100 gon is level and smaller angles look up. A rod at chainage 20, offset 4.5 and elevation
    // 100.3 is 17.614 m away and 0.3 m up, which gives about 98.92 gon.
    return {h, Azimut(p.x, p.y), std::atan2(h, dz) * 200.0 / M_PI};
}

Punto3D EnViaCalculoCabezasPies(double pk, double desplazamiento, double cota) { return {1000.0 + desplazamiento, 2000.0 + pk, cota}; }

// Builds the whole guidance line for a rod already on the section line, so just the offset part
// varies: message 227 sends it inwards and 226 outwards.
std::string Guia(int numero, double valor)
{
    char t[256];
    std::snprintf(t, sizeof t, "%s  %s  %s %0.3f", LeeMensaje(2, 9, 228), LeeMensaje(2, 9, 224),
                  LeeMensaje(2, 9, numero), valor);
    return t;
}

TEST_F(CalculoCabezasPiesTest, TheRodIsGuidedOntoTheCatchPointAtItsElevation)
{
    ProyectoCarretera proyecto;
    CabezasPies_t e;
    ASSERT_EQ(CargarProyectoCabezasPies(e, proyecto.secciones.c_str()), 1);
    // One centimetre; the rods below stand on the section's own chainage, so the line part of the
    // guidance stays the same.
    e.toleranciaLinea = e.toleranciaDesplazamiento = 0.01;
    // Slopes are rise per metre outwards on either side, so cut is positive and fill negative.
    e.taludDesmonte = 1.0;    // 1 in x/y
    e.taludTerraplen = -0.5;  // 2 in x/y
    const std::string sinCorte = LeeMensaje(2, 9, 156);
    // The edges lie 4 m from the axis at elevation 100. In the first case the rod is 0.3 above the
    // edge on a 1:1 slope, so the catch point is at 4.3 and the rod at 4.5 goes 0.2 inwards. In
    // the third, 0.4 below at -0.5 reaches 0.8 out, to -4.8, again 0.2 inside the rod. The
    // optional slope comes in where the section's own runs the wrong way for the rod's elevation.
    struct Caso {
        const char* porque;
        double pk;               // of the section being staked out, and of the rod
        double o, z;             // the rod
        double desmonte;         // the optional cut slope
        // lado is 0 for left and 1 for right; opcional is 1 when the default slope replaces the
        // section's.
        int lado, opcional;
        double talud;            // the slope in use
        std::string guia;
        const char* cota;
    } casos[] = {
        {"right, in cut on the section's rising slope: 0.3 out from the edge", 20.0, 4.5, 100.3, 1.0, 1, 0, 1.0,
         Guia(227, 0.2), "Z 100.30  dZ(A.) -0.30"},
        {"ground level with the edge is fill: the catch point is the edge", 20.0, 6.0, 100.0, 1.0, 1, 1, -0.5,
         Guia(227, 2.0), "Z 100.00  dZ(A.) 0.00"},
        {"left, in fill on the section's falling slope", 20.0, -5.0, 99.6, 1.0, 0, 0, -0.5, Guia(227, 0.2),
         "Z 99.60  dZ(A.) 0.40"},
        {"left, in cut where the section falls: cut slope 1 in x/y, as far out as the rod is above", 20.0, -4.2,
         100.7, 1.0, 0, 1, 1.0, Guia(226, 0.5), "Z 100.70  dZ(A.) -0.70"},
        {"a catch point beyond 100 m of the edge", 20.0, -8.0, 150.0, 0.2, 0, 1, 0.2, sinCorte,
         "Z 150.00  dZ(A.) -50.00"},
        {"the section's level outer segment in cut: parallel to the ground line", 80.0, -7.0, 100.5, 1.0, 0, 0, 0.0,
         sinCorte, "Z 100.50  dZ(A.) -0.50"},
    };
    for (const Caso& c : casos) {
        // Set again for each case because one of them flattens it to 0.2: a rod 50 m above the
        // edge then needs 250 m, beyond the 100 m reach.
        e.taludDesmonte = c.desmonte;
        e.pkActual = c.pk;
        // Must come before the reading, or the target would still be a catch point of the previous
        // case's section.
        CalcularPuntosPk(e, c.pk);
        const Lectura3 l = LecturaDe(EnViaCalculoCabezasPies(c.pk, c.o, c.z));
        const LecturaCabezasPies_t r = ProcesarLectura(e, l.d, l.hz, l.v, 0);
        EXPECT_EQ(r.completa, 1) << c.porque;
        EXPECT_EQ(r.error, "") << c.porque;
        char pk[64];
        std::snprintf(pk, sizeof pk, "PK %0.3f  D %0.3f", c.pk, c.o);
        EXPECT_EQ(r.textoPk, pk) << c.porque;
        EXPECT_EQ(r.textoGuia, c.guia) << c.porque;
        EXPECT_EQ(r.textoCota, c.cota) << c.porque;
        EXPECT_EQ(e.lado, c.lado) << c.porque;
        EXPECT_EQ(e.taludOpcional, c.opcional) << c.porque;
        EXPECT_NEAR(e.taludEnUso, c.talud, 1e-9) << c.porque;
        EXPECT_NEAR(e.puntoMedido.z, c.z, 1e-6) << c.porque;  // a level sight is nudged
        // The rod's side picks the target, whether or not the guidance found an intersection.
        const Punto3D& objetivo = c.lado == 0 ? e.puntoIzquierdo : e.puntoDerecho;
        EXPECT_EQ(e.puntoObjetivo.x, objetivo.x) << "the design catch point of the rod's side";
    }
    EXPECT_TRUE(Cuadros().empty());
}

TEST_F(CalculoCabezasPiesTest, ReadingsThatGoNoFurther)
{
    ProyectoCarretera proyecto;
    CabezasPies_t e;
    ASSERT_EQ(CargarProyectoCabezasPies(e, proyecto.secciones.c_str()), 1);
    // The section being staked out stays at 20 although the rods stand at 25, -30 and 50; the
    // chainage text follows the rod.
    e.pkActual = 20.0;
    CalcularPuntosPk(e, 20.0);
    // remoto and continua decide where a failure is reported: a single local reading puts it in
    // error, a remote one in estado. A polled local reading off the alignment puts its message in
    // the chainage text, with mostrarPk still 0.
    struct Caso {
        const char* porque;
        Lectura3 lectura;
        int remoto, continua;
        const char* pk;
        int mostrarPk;
        std::string error, estado;
    } casos[] = {
        {"on the axis", LecturaDe(EnViaCalculoCabezasPies(25.0, 0.0, 100.0)), 0, 0, "PK 25.000  D 0.000", 1, LeeMensaje(2, 7, 34), ""},
        {"on the axis, remote", LecturaDe(EnViaCalculoCabezasPies(25.0, 0.0, 100.0)), 1, 0, "PK 25.000  D 0.000", 1, "",
         LeeMensaje(2, 7, 34)},
        {"on the axis, polled and remote", LecturaDe(EnViaCalculoCabezasPies(25.0, 0.0, 100.0)), 1, 1, "PK 25.000  D 0.000", 1, "",
         LeeMensaje(2, 8, 1)},
        {"before the alignment", LecturaDe(EnViaCalculoCabezasPies(-30.0, 2.0, 100.0)), 0, 0, "", 0, LeeMensaje(2, 7, 33), ""},
        {"before the alignment, polled", LecturaDe(EnViaCalculoCabezasPies(-30.0, 2.0, 100.0)), 0, 1, LeeMensaje(2, 7, 99), 0, "",
         ""},
        {"a zero zenith angle gives no point", {12.0, 50.0, 0.0}, 0, 0, "", 0, LeeMensaje(2, 7, 51), ""},
        {"the same, polled and remote", {12.0, 50.0, 0.0}, 1, 1, "", 0, "", LeeMensaje(2, 8, 10)},
        {"between sections 40 and 60 on the left: section 60 has no left side", LecturaDe(EnViaCalculoCabezasPies(50.0, -5.0, 99.0)),
         0, 0, "PK 50.000  D -5.000", 1, LeeMensaje(2, 9, 241), ""},
    };
    for (const Caso& c : casos) {
        // Clears the point left by the case before, so the finiteness check below judges this
        // reading alone.
        e.puntoMedido = Punto3D{SIN_VALOR, SIN_VALOR, SIN_VALOR};
        const LecturaCabezasPies_t r = c.continua ? ProcesarLecturaContinua(e, c.lectura.d, c.lectura.hz,
                                                                            c.lectura.v, c.remoto)
                                                  : ProcesarLectura(e, c.lectura.d, c.lectura.hz, c.lectura.v,
                                                                    c.remoto);
        EXPECT_EQ(r.completa, 0) << c.porque;
        EXPECT_EQ(r.textoPk, c.pk) << c.porque;
        EXPECT_EQ(r.mostrarPk, c.mostrarPk) << c.porque;
        EXPECT_EQ(r.error, c.error) << c.porque;
        EXPECT_EQ(r.estado, c.estado) << c.porque;
        EXPECT_EQ(r.textoGuia, "") << c.porque;
        // A height worked out from a zenith angle of 0 would be infinite; such a value must not
        // reach the state.
        EXPECT_TRUE(std::isfinite(e.puntoMedido.z)) << c.porque;
    }
    EXPECT_TRUE(Cuadros().empty()) << "the computation shows nothing itself";
}

} // namespace
} // namespace ostrel::testing
