// The resection computation: closed forms, the adjusted station, heights,
// the projection pass, residuals and the failures the user is told about.
#include "instrument/CInterInvCalculo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "calc/ProyeccionUTM.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/calc/LecturasSimuladas.h"

namespace {

// This height goes both into the readings that Anadir simulates and into calculo.alturaAparato.
// The two must stay equal, or the difference turns up as an error in the computed z.
constexpr double ALTURA_APARATO = 1.6;

// The tests work backwards from a known answer: estacion and orientacion are the truth, Anadir
// makes the readings that truth would give, and the computation has to find it again. Bases,
// readings and marks sit in three lists matched by index, so they are filled and emptied together.
struct Inversa : ::testing::Test {
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    CInterInvCalculo calculo;
    // Anadir computes each reading from this position at the moment it is called, so a test that
    // wants another station sets it before adding bases, as the UTM test does.
    Bse_t estacion = BaseEn("NUEVA", 5000.0, 8000.0, 250.0);
    // In gon. The computation should return it as `correccion`; like the station, it has to be
    // changed before the readings are made.
    double orientacion = 123.4567;

    // Member initializers run before the constructor body, so this copy holds the global settings
    // as they were before the lines below change them.
    Configuracion_t configuracion = ConfiguracionActual;

    Inversa()
    {
        // Readings to prisms, no curvature or sea-level terms.
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.CoefEsfericidad = 0;
        ConfiguracionActual.CorNivelMar = 0;
        // The failure test reads its expected texts from this same set 2 through LeeMensaje.
        CargaMensajes(2);
        std::snprintf(calculo.nombreEstacion, sizeof calculo.nombreEstacion, "NUEVA");
        calculo.alturaAparato = ALTURA_APARATO;
    }

    // A negative `distancia` keeps the exact one; zero or more replaces it. Passing 0 therefore
    // makes a reading without distance, which the failure cases rely on.
    void Anadir(const Bse_t& base, double distancia = -1.0)
    {
        Lev_t l = LecturaExacta("NUEVA", estacion, ALTURA_APARATO, base, orientacion, 1.5);
        if (distancia >= 0.0)
            l.distancia = distancia;
        // One entry goes into each list, in the same position. The mark starts with both
        // planimetry and altimetry on, and tests switch off what they don't want through
        // marcasCalculo[i].
        calculo.basesCalculo.Anadir(base);
        calculo.lecturasCalculo.Anadir(l);
        calculo.marcasCalculo.Anadir(Cal_t{1, 1});
    }

    // Bases at these azimuths (gon) and distances around the station.
    void AnadirAlrededor(const std::vector<std::pair<double, double>>& polares)
    {
        // Numbering restarts at B1 on each call, so a second call without emptying the lists would
        // repeat names, and ResolverTrio refuses a trio with a repeated name.
        int n = 1;
        for (auto [az, d] : polares) {
            std::string nombre = "B" + std::to_string(n++);
            double a = az * PI / 200.0;
            // Azimuths run clockwise from north, hence sine for x and cosine for y. The height
            // term keeps the bases off one level: for {10, 300}, a is 0.1571 rad and z is 250 + 3
            // * sin(0.4712), about 251.362.
            Anadir(BaseEn(nombre.c_str(), estacion.x + d * std::sin(a), estacion.y + d * std::cos(a),
                          estacion.z + 0.01 * d * std::sin(3 * a)));
        }
    }

    // Restoring here rather than at the end of each test also covers a test that an ASSERT leaves
    // early.
    ~Inversa() override { ConfiguracionActual = configuracion; }

    // Empties the three lists but keeps the station name, instrument height and method, which
    // assigning a new CInterInvCalculo would lose.
    void Vaciar()
    {
        calculo.lecturasCalculo.FijarNumElementos(0);
        calculo.basesCalculo.FijarNumElementos(0);
        calculo.marcasCalculo.FijarNumElementos(0);
    }

    int Calcular(ResultadoInversa_t* r, Vector<DatosBases_t>* filas)
    {
        return calculo.CalcularInversa(r, filas);
    }
};

TEST_F(Inversa, TrioDeBasesEnFormaCerrada)
{
    struct { const char* por_que; std::vector<std::pair<double, double>> polares; } casos[] = {
        {"well spread", {{10, 300}, {140, 500}, {270, 200}}},
        {"readings crossing north", {{390, 150}, {20, 800}, {230, 400}}},
        {"targets on one side", {{50, 100}, {90, 900}, {130, 300}}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.por_que);
        // A new object also drops the name and instrument height the fixture set; this test goes
        // no further than the plan position from ResolverTrio.
        calculo = CInterInvCalculo();
        AnadirAlrededor(c.polares);
        Punto3D p;
        int ok = 0;
        ASSERT_EQ(calculo.ResolverTrio(0, 1, 2, &p, &ok), 1);
        EXPECT_EQ(ok, 1);
        EXPECT_NEAR(p.x, estacion.x, 1e-6);
        EXPECT_NEAR(p.y, estacion.y, 1e-6);
    }
}

TEST_F(Inversa, TriosSinSolucion)
{
    // The station on the circle through the three bases.
    double r = 300.0;
    // The centre lies r east of the station, so the station is itself on the circle. Points along
    // one arc see the bases under the same angles, so directions cannot tell the station from its
    // neighbours. The first base, at 30 gon, falls at about (5436.197, 8267.302).
    Punto3D centro{estacion.x + r, estacion.y, 0};
    for (double a : {30.0, 170.0, 310.0}) {
        double t = a * PI / 200.0;
        std::string nombre = "C" + std::to_string(int(a));
        Anadir(BaseEn(nombre.c_str(), centro.x + r * std::sin(t), centro.y + r * std::cos(t), 250));
    }
    Punto3D p;
    // Starts at 1 so that the check below proves the failing call writes 0 itself.
    int ok = 1;
    EXPECT_EQ(calculo.ResolverTrio(0, 1, 2, &p, &ok), 0);
    EXPECT_EQ(ok, 0);

    // Repeated names, indices outside the list.
    calculo = CInterInvCalculo();
    AnadirAlrededor({{10, 300}, {140, 500}});
    // Differs from B1 only in case and still counts as a repeated name. In the second call below,
    // index 3 is one past the end of the three entries.
    Anadir(BaseEn("b1", estacion.x - 200, estacion.y - 100, 250));
    EXPECT_EQ(calculo.ResolverTrio(0, 1, 2, &p, &ok), 0);
    EXPECT_EQ(calculo.ResolverTrio(0, 1, 3, &p, &ok), 0);

    // Bases A and C at the same northing: no circle through them is solved.
    Punto3D a{0, 0, 0}, b{100, 50, 0}, c{200, 0, 0}, centroSalida;
    double radio;
    EXPECT_EQ(CircunferenciaTresBases(&a, &b, &c, &centroSalida, &radio), 0);
    // With no circle to be had from the three bases, the answer is "dangerous", so such a trio is
    // turned down rather than let through.
    EXPECT_EQ(EnCirculoPeligroso(&a, &b, &c, &b), 1);
}

TEST_F(Inversa, CircunferenciaYFuncionesAuxiliares)
{
    // C is 10 m north of A because bases at equal northing give no circle. Here the centre comes
    // out near (100.263, -0.263) with a radius of about 100.264.
    Punto3D a{0, 0, 0}, b{100, 100, 0}, c{200, 10, 0}, centro;
    double radio;
    ASSERT_EQ(CircunferenciaTresBases(&a, &b, &c, &centro, &radio), 1);
    EXPECT_NEAR(std::hypot(b.x - centro.x, b.y - centro.y), radio, 1e-9);
    EXPECT_NEAR(std::hypot(c.x - centro.x, c.y - centro.y), radio, 1e-9);
    // One point due south on the circle and one a centimetre further out: the margin for calling a
    // point dangerous must stay below 1 cm at this radius.
    Punto3D sobre{centro.x, centro.y - radio, 0}, fuera{centro.x, centro.y - radio - 0.01, 0};
    EXPECT_EQ(EnCirculoPeligroso(&a, &b, &c, &sobre), 1);
    EXPECT_EQ(EnCirculoPeligroso(&a, &b, &c, &fuera), 0);

    // 50 gon is 45 degrees, cotangent 1, so 100 m gives 100 m up. On the second face 350 stands
    // for 400 - 350 = 50, and 250 for 150, whose cotangent is -1.
    EXPECT_NEAR(DesnivelDistanciaCenital(100, 50), 100.0, 1e-9);
    EXPECT_NEAR(DesnivelDistanciaCenital(100, 350), 100.0, 1e-9);  // second face
    EXPECT_NEAR(DesnivelDistanciaCenital(100, 250), -100.0, 1e-9);
    // A level sight is moved by a millionth of a gon, so the result is about -0.0000016 m and not
    // exactly zero.
    EXPECT_NEAR(DesnivelDistanciaCenital(100, 100), 100.0 / std::tan((100 + 1e-6) * PI / 200), 1e-12);
    // The cotangent has no value at zero; the function returns 0 there instead of an infinity that
    // would spread through later sums.
    EXPECT_EQ(Cotangente(0.0), 0.0);
    EXPECT_NEAR(Cotangente(PI / 4), 1.0, 1e-12);
}

TEST_F(Inversa, DosBasesConDistanciasEnFormaCerrada)
{
    AnadirAlrededor({{60, 250}, {180, 420}});
    calculo.metodo = INVERSA_DIRECCIONES;  // plays no part with two bases
    ResultadoInversa_t r;
    Vector<DatosBases_t> filas;
    ASSERT_EQ(Calcular(&r, &filas), 1);
    EXPECT_NEAR(r.x, estacion.x, 1e-6);
    EXPECT_NEAR(r.y, estacion.y, 1e-6);
    EXPECT_NEAR(r.z, estacion.z, 1e-6);
    EXPECT_NEAR(r.correccion, orientacion, 1e-6);
    EXPECT_EQ(r.escala, 1.0);
    ASSERT_EQ(filas.NumElementos(), 2);
    for (int i = 0; i < 2; i++) {
        EXPECT_NEAR(filas[i].dX, 0.0, 1e-6);
        EXPECT_NEAR(filas[i].dY, 0.0, 1e-6);
        EXPECT_NEAR(filas[i].dZ, 0.0, 1e-6);
        EXPECT_NEAR(filas[i].dAz, 0.0, 1e-6);
    }
    EXPECT_TRUE(cajas.shown.empty());
}

// Error-free readings give the true station whatever observations are used.
TEST_F(Inversa, EstacionAjustadaConLecturasSinError)
{
    struct { const char* por_que; int metodo; int numBases; } casos[] = {
        {"three bases, directions only", INVERSA_DIRECCIONES, 3},
        {"four bases, distances only", INVERSA_DISTANCIAS, 4},
        {"five bases, both", INVERSA_DIRECCIONES_DISTANCIAS, 5},
        {"ten bases, both", INVERSA_DIRECCIONES_DISTANCIAS, 10},
    };
    std::vector<std::pair<double, double>> polares = {{10, 300}, {140, 500}, {270, 200}, {330, 650},
                                                      {75, 90},  {210, 1200}, {380, 410}, {110, 760},
                                                      {300, 330}, {170, 150}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.por_que);
        Vaciar();
        calculo.metodo = c.metodo;
        // Each case takes the first numBases entries of the table, so reordering the table changes
        // the layouts being tested.
        AnadirAlrededor(std::vector(polares.begin(), polares.begin() + c.numBases));
        ResultadoInversa_t r;
        Vector<DatosBases_t> filas;
        ASSERT_EQ(Calcular(&r, &filas), 1);
        EXPECT_NEAR(r.x, estacion.x, 0.0001);
        EXPECT_NEAR(r.y, estacion.y, 0.0001);
        EXPECT_NEAR(r.z, estacion.z, 0.0001);
        EXPECT_NEAR(r.correccion, orientacion, 0.0001);
        EXPECT_LT(r.ecmX + r.ecmY + r.ecmZ, 0.0001);
        EXPECT_EQ(filas.NumElementos(), c.numBases);
    }
}

TEST_F(Inversa, UnErrorGroseroSeDescartaEnLaAproximadaYElAjusteUsaTodas)
{
    AnadirAlrededor({{10, 300}, {140, 500}, {270, 200}, {330, 650}});
    calculo.lecturasCalculo[3].horizontal += 0.05;  // 5 cm at 650 m
    // Starts at the origin, so coordinates near the station can only have come from the
    // computation.
    Bse_t aproximada = BaseEn("NUEVA", 0, 0, 0);
    ASSERT_EQ(calculo.CalcularAproximada(&aproximada, 0), 1);
    // Three of the four triples hold the bad reading: the approximate position
    // is rough, and the adjustment starts from it.
    EXPECT_NEAR(aproximada.x, estacion.x, 1.0);
    EXPECT_NEAR(aproximada.y, estacion.y, 1.0);

    ResultadoInversa_t r;
    Vector<DatosBases_t> filas;
    ASSERT_EQ(Calcular(&r, &filas), 1);
    EXPECT_GT(r.ecmX + r.ecmY, 0.001);  // the bad reading shows in the residuals
    EXPECT_GT(std::fabs(filas[3].dAz), std::fabs(filas[0].dAz));
}

TEST_F(Inversa, RechazoDeSolucionesDispersas)
{
    // The mean of all four is (100.1265, 199.95075), and the last one lies about 0.40 from it.
    // Without it the mean is (100.002, 200.001), which the checks below expect.
    CComb c;
    c.Anadir(Comb_t{100.000, 200.000, 0, 0, 1});
    c.Anadir(Comb_t{100.004, 200.000, 0, 0, 1});
    c.Anadir(Comb_t{100.002, 200.003, 0, 0, 1});
    c.Anadir(Comb_t{100.500, 199.800, 0, 0, 0});  // inactive before: activated again
    EXPECT_EQ(c.RechazarDispersas(), 3);
    EXPECT_EQ(c[3].activa, 0);
    EXPECT_NEAR(c.mediaX, 100.002, 1e-9);
    EXPECT_NEAR(c.mediaY, 200.001, 1e-9);
    c.DesactivarTodas();
    EXPECT_EQ(c.CalcularMedia(), 0);
    double d;
    // With nothing active there is no farthest solution: -1 is not an index, so a caller has to
    // test it before using it.
    EXPECT_EQ(c.MasAlejada(&d), -1);
}

TEST_F(Inversa, AlturasSegunLasBasesMarcadas)
{
    AnadirAlrededor({{10, 300}, {140, 500}, {270, 200}, {330, 650}});
    // Base 2 read on the second face, used for heights only.
    calculo.lecturasCalculo[1].vertical = 400.0 - calculo.lecturasCalculo[1].vertical;
    // Turning to the second face adds half a circle to the horizontal reading, wrapped into 0 to
    // 400: 350 becomes 550 and then 150.
    calculo.lecturasCalculo[1].horizontal = std::fmod(calculo.lecturasCalculo[1].horizontal + 200.0, 400.0);
    calculo.marcasCalculo[1].planimetria = 0;
    // With no base marked for heights the computation still succeeds and z is 0. The "one base"
    // case uses the second-face reading alone, so a wrong face conversion could not hide behind
    // the other bases.
    struct { const char* por_que; std::vector<int> altimetria; double z; } casos[] = {
        {"no base for heights", {0, 0, 0, 0}, 0.0},
        {"one base", {0, 1, 0, 0}, estacion.z},
        {"two bases", {1, 0, 0, 1}, estacion.z},
        {"all four: height adjustment", {1, 1, 1, 1}, estacion.z},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.por_que);
        for (int i = 0; i < 4; i++)
            calculo.marcasCalculo[i].altimetria = c.altimetria[i];
        ResultadoInversa_t r;
        Vector<DatosBases_t> filas;
        ASSERT_EQ(Calcular(&r, &filas), 1);
        EXPECT_NEAR(r.z, c.z, 1e-4);
        EXPECT_NEAR(r.ecmZ, 0.0, 1e-4);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(filas[i].dZ == VALOR_AUSENTE, c.altimetria[i] == 0) << i;
    }
}

// Heights come from the bases marked for them, at the plan position the plan
// bases give. Three height bases on a circle through the station fix no plan
// position of their own (their only triple lies on its danger circle), yet
// their height differences fix the height.
TEST_F(Inversa, AlturasDeBasesQueNoFijanLaPlanta)
{
    const double r = 300.0;
    int n = 0;
    for (double a : {30.0, 170.0, 310.0}) {
        const double t = a * PI / 200.0;
        const std::string nombre = "C" + std::to_string(++n);
        Anadir(BaseEn(nombre.c_str(), estacion.x + r + r * std::sin(t), estacion.y + r * std::cos(t),
                      estacion.z + 3.0 * n));
    }
    for (auto [az, d] : std::vector<std::pair<double, double>>{{10, 300}, {140, 500}, {270, 200}}) {
        const double t = az * PI / 200.0;
        const std::string nombre = "P" + std::to_string(++n);
        Anadir(BaseEn(nombre.c_str(), estacion.x + d * std::sin(t), estacion.y + d * std::cos(t), 0.0));
    }
    // The marks are {planimetry, altimetry}: the three circle bases give only heights, the three P
    // bases only the plan position.
    for (int i = 0; i < 6; i++)
        calculo.marcasCalculo[i] = i < 3 ? Cal_t{0, 1} : Cal_t{1, 0};
    ResultadoInversa_t res;
    Vector<DatosBases_t> filas;
    ASSERT_EQ(Calcular(&res, &filas), 1) << "the height bases alone could not place the station";
    EXPECT_NEAR(res.x, estacion.x, 1e-4);
    EXPECT_NEAR(res.y, estacion.y, 1e-4);
    EXPECT_NEAR(res.z, estacion.z, 1e-4);
    EXPECT_NEAR(res.ecmZ, 0.0, 1e-4);
    EXPECT_TRUE(cajas.Texts().empty());
}

// A base left out of planimetry is not used for X and Y, gives no dX or dY,
// and its reading may be as wrong as it likes.
TEST_F(Inversa, BaseFueraDePlanimetria)
{
    AnadirAlrededor({{10, 300}, {140, 500}, {270, 200}, {330, 650}});
    calculo.lecturasCalculo[2].horizontal += 3.0;
    calculo.lecturasCalculo[2].distancia += 2.0;
    calculo.marcasCalculo[2].planimetria = 0;
    ResultadoInversa_t r;
    Vector<DatosBases_t> filas;
    ASSERT_EQ(Calcular(&r, &filas), 1);
    EXPECT_NEAR(r.x, estacion.x, 1e-4);
    EXPECT_NEAR(r.y, estacion.y, 1e-4);
    EXPECT_EQ(filas[2].dX, VALOR_AUSENTE);
    EXPECT_EQ(filas[2].dY, VALOR_AUSENTE);
    // The excluded base still gets an azimuth residual, close to the 3 gon put into its reading,
    // so the user can see how far off it is.
    EXPECT_GT(std::fabs(filas[2].dAz), 2.9);
    // Bases out of planimetry are taken out of the lists while computing; all four must be back
    // afterwards, with their marks.
    EXPECT_EQ(calculo.lecturasCalculo.NumElementos(), 4);  // the filter was undone
    EXPECT_EQ(calculo.marcasCalculo[2].planimetria, 0);
}

TEST_F(Inversa, FallosConSuMensajeYLaListaIntacta)
{
    struct Caso {
        const char* por_que;
        std::vector<Bse_t> bases;
        std::vector<double> distancias;  // -1: the true distance
        std::vector<int> planimetria;
        int metodo;
        int mensaje;
    };
    Bse_t norte = BaseEn("N", estacion.x, estacion.y + 200, 250), norte2 = BaseEn("N2", estacion.x, estacion.y + 500, 250),
          sur = BaseEn("S", estacion.x, estacion.y - 300, 250), este = BaseEn("E", estacion.x + 250, estacion.y, 250);
    // Message 46 answers too few bases in planimetry; 47 answers enough bases whose geometry or
    // distances give no station.
    Caso casos[] = {
        {"one base in planimetry", {norte, este}, {-1, -1}, {1, 0}, INVERSA_DIRECCIONES_DISTANCIAS, 46},
        {"two bases, one without distance", {norte, este}, {-1, 0}, {1, 1}, INVERSA_DIRECCIONES_DISTANCIAS, 47},
        {"bases on one line through the station, directions", {norte, norte2, sur}, {-1, -1, -1}, {1, 1, 1},
         INVERSA_DIRECCIONES, 47},
        {"three bases at one place", {norte, BaseEn("N3", norte.x, norte.y, 250), BaseEn("N4", norte.x, norte.y, 250)},
         {-1, -1, -1}, {1, 1, 1}, INVERSA_DIRECCIONES_DISTANCIAS, 47},
        {"station on the circle of its bases", {}, {}, {1, 1, 1}, INVERSA_DIRECCIONES_DISTANCIAS, 47},
    };
    // The last case: three bases on a circle through the station.
    double r = 300.0;
    for (double a : {30.0, 170.0, 310.0}) {
        double t = a * PI / 200.0;
        std::string nombre = "C" + std::to_string(int(a));
        // The circle case is addressed by its position, 4, so a case inserted before it means
        // changing this index and the one below.
        casos[4].bases.push_back(
            BaseEn(nombre.c_str(), estacion.x + r + r * std::sin(t), estacion.y + r * std::cos(t), 250));
        casos[4].distancias.push_back(-1);
    }
    for (auto& c : casos) {
        SCOPED_TRACE(c.por_que);
        Vaciar();
        calculo.metodo = c.metodo;
        for (size_t i = 0; i < c.bases.size(); i++) {
            Anadir(c.bases[i], c.distancias[i]);
            calculo.marcasCalculo[int(i)].planimetria = c.planimetria[i];
        }
        Vector<Lev_t> antes = calculo.lecturasCalculo;
        // The recorder keeps adding boxes, so it is cleared to check that each case shows exactly
        // one.
        cajas.shown.clear();
        ResultadoInversa_t res;
        Vector<DatosBases_t> filas;
        EXPECT_EQ(Calcular(&res, &filas), 0);
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{LeeMensaje(2, 6, c.mensaje)});
        EXPECT_EQ(filas.NumElementos(), 0);
        ASSERT_EQ(calculo.lecturasCalculo.NumElementos(), antes.NumElementos());
        for (int i = 0; i < antes.NumElementos(); i++) {
            EXPECT_EQ(calculo.lecturasCalculo[i].distancia, antes[i].distancia);
            EXPECT_EQ(calculo.marcasCalculo[i].planimetria, c.planimetria[i]);
        }
    }
}

TEST_F(Inversa, PasadaDeProyeccionConFactorDeEscalaPlano)
{
    // Grid distances are 0.9996 of the measured ones.
    const double k = 0.9996;
    AnadirAlrededor({{10, 300}, {140, 500}, {270, 200}, {330, 650}});
    // Turns grid distances into measured ones: 300 m on the grid becomes 300 / 0.9996, about
    // 300.120 m. The computation has to apply k to get back to the station.
    for (int i = 0; i < 4; i++)
        calculo.lecturasCalculo[i].distancia /= k;
    calculo.marcasCalculo[3].altimetria = 0;
    calculo.factorEscala = k;
    Vector<Lev_t> antes = calculo.lecturasCalculo;
    ResultadoInversa_t r;
    Vector<DatosBases_t> filas;
    ASSERT_EQ(Calcular(&r, &filas), 1);
    EXPECT_EQ(r.escala, k);
    EXPECT_NEAR(r.x, estacion.x, 1e-4);
    EXPECT_NEAR(r.y, estacion.y, 1e-4);
    EXPECT_LT(r.ecmX + r.ecmY, 1e-4);
    // Compared exactly: multiplying by k and dividing again could change the last bits, so the
    // measured values themselves have to come back.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(calculo.lecturasCalculo[i].distancia, antes[i].distancia);  // measured again
    // The user's marks survive the pass.
    EXPECT_EQ(calculo.marcasCalculo[3].altimetria, 0);
    EXPECT_EQ(filas[3].dZ, VALOR_AUSENTE);
}

TEST_F(Inversa, PasadaDeProyeccionUTM)
{
    // Moved to plausible UTM coordinates for zone 30 before any reading is made. It is 53 km west
    // of the central meridian, where the scale is about 0.99963.
    estacion = BaseEn("NUEVA", 447000.0, 4480000.0, 650.0);
    calculo.proyeccionUTM = 1;
    calculo.huso = 30;
    calculo.factorEscala = 1.0;
    double lon, lat, k, conv;
    ConvertirUTMAGeograficas(estacion.x, estacion.y, 30, ELIPSOIDE_INVERSA, lon, lat, k, conv);
    ASSERT_GT(k, 0.999);
    AnadirAlrededor({{10, 300}, {140, 500}, {270, 200}, {330, 650}});
    for (int i = 0; i < 4; i++)
        calculo.lecturasCalculo[i].distancia /= k;  // measured on the ground
    ResultadoInversa_t r;
    Vector<DatosBases_t> filas;
    ASSERT_EQ(Calcular(&r, &filas), 1);
    double kFinal;
    ConvertirUTMAGeograficas(r.x, r.y, 30, ELIPSOIDE_INVERSA, lon, lat, kFinal, conv);
    // The scale reported belongs to the final position, not to the factor of 1.0 set above nor to
    // an earlier approximation.
    EXPECT_EQ(r.escala, kFinal);
    EXPECT_NEAR(r.x, estacion.x, 1e-4);
    EXPECT_NEAR(r.y, estacion.y, 1e-4);
}

} // namespace

namespace {

// Error-free readings in many random layouts: every computation that
// succeeds must land on the true station, and only layouts close to a
// degenerate one may fail.
TEST_F(Inversa, DisposicionesAleatoriasSinError)
{
    // A fixed seed makes the 300 layouts the same on every run, so a failing case number can be
    // reproduced.
    unsigned semilla = 12345;
    auto azar = [&semilla](double a, double b) {
        semilla = semilla * 1103515245u + 12345u;
        // Uses 16 bits from the middle of the state, since the lowest bits of such a generator
        // repeat quickly. Dividing by 65535 lets both ends a and b come out.
        return a + (b - a) * ((semilla >> 8) & 0xFFFF) / 65535.0;
    };
    int fallos = 0, casos = 0;
    for (int caso = 0; caso < 300; caso++) {
        Vaciar();
        // The method repeats every 3 cases and the number of bases, 3 to 6, every 4, so each
        // pairing comes round once in 12 cases.
        calculo.metodo = caso % 3;
        orientacion = azar(0, 400);
        int n = 3 + caso % 4;
        std::vector<std::pair<double, double>> polares;
        for (int i = 0; i < n; i++)
            polares.push_back({azar(0, 400), azar(20, 2000)});
        AnadirAlrededor(polares);
        ResultadoInversa_t r;
        Vector<DatosBases_t> filas;
        casos++;
        if (!Calcular(&r, &filas)) {
            fallos++;
            continue;
        }
        EXPECT_NEAR(r.x, estacion.x, 0.0001) << "case " << caso;
        EXPECT_NEAR(r.y, estacion.y, 0.0001) << "case " << caso;
        EXPECT_NEAR(r.z, estacion.z, 0.0001) << "case " << caso;
    }
    // 300 / 20 is 15, so at most 14 layouts may fail. The limit keeps the test from passing by
    // refusing most layouts, since refused ones skip the position checks.
    EXPECT_LT(fallos, casos / 20) << fallos << " of " << casos << " layouts failed";
}

} // namespace
