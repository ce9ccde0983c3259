// Alignment-table files, evaluation from a file and chainage lists.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "road/PkDesplazamiento.h"
#include "road/TablaEje.h"
#include "tests/TestFolders.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/road/EjeIntegrado.h"

using namespace ostrel::testing;

namespace {

std::string FixtureData(const char* nombre) { return ostrel::testing::SourceFolder() + "/tests/fixtures/data/" + nombre; }

Eje_t Recta(double pk, double x, double y, double az) { return Fila(EJE_RECTA, pk, x, y, az); }

TEST(TablaEje, Readers)
{
    CatalogosDelPrograma catalogos;
    const std::string limpio = FixtureData("eje_filas_0_100_200.eje");
    Eje_t tabla[4];
    EXPECT_EQ(LeerEjeTabla(tabla, limpio.c_str(), 4), 1);
    EXPECT_EQ(tabla[2].x, 1200.0);
    Vector<Eje_t> v;
    EXPECT_EQ(LeerFicheroEje(v, limpio.c_str()), 1);
    EXPECT_EQ(v.NumElementos(), 3);
    double a = 0, b = 0;
    EXPECT_EQ(LeerPkExtremosEje(limpio.c_str(), &a, &b), 1);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 200.0);
    EXPECT_EQ(LeerPkExtremosEje(FixtureData("no_existe.eje").c_str(), &a, &b), 0);

    // A heading without digits is passed over; a line with numbers that is
    // no row stops the record readers there, and the user is told which.
    const std::string malo = FixtureData("eje_con_comentario_y_linea_mala.eje");
    MessageBoxRecorder cajas;
    Vector<Eje_t> parcial;
    EXPECT_EQ(LeerFicheroEje(parcial, malo.c_str()), 0);
    EXPECT_EQ(parcial.NumElementos(), 3) << "rows read so far stay";
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearTexto(LeeMensaje(2, 8, 111), 6, malo)});
    Eje_t filas[8];
    EXPECT_EQ(LeerEjeTabla(filas, malo.c_str(), 8), 0);

    // The direct loader keeps every row line, skips the rest, and never
    // stores more rows than the record count sizes the array for.
    const int n = ContarRegistros(malo.c_str());
    std::vector<Eje_t> cargado(n + 1);
    cargado[4].pk = -1;
    EXPECT_EQ(CargarFicheroEje(cargado.data(), malo.c_str(), n + 1), 1);
    EXPECT_EQ(cargado[3].pk, 300.0);
    EXPECT_EQ(cargado[4].pk, -1.0);
    EXPECT_EQ(CargarFicheroEje(cargado.data(), FixtureData("no_existe.eje").c_str(), n + 1), 0);

    const std::string sinSalto = RutaFixtureRoad("eje_ultima_linea_sin_salto.eje");
    Eje_t dos[3];
    dos[2].pk = -1;
    EXPECT_EQ(CargarFicheroEje(dos, sinSalto.c_str(), 3), 1);
    EXPECT_EQ(dos[1].pk, 100.0) << "a last line without its line break is a row like any other";
    EXPECT_EQ(dos[2].pk, -1.0);
}

TEST(TablaEje, WritersReplaceTheFileWhole)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
    const std::string ruta = std::string(PrivateFolder()) + "eje.eje";
    Vector<Eje_t> v;
    v.Anadir(Recta(0, 10, 20, 100));
    Eje_t arco = Recta(50, 60, 20, 100);
    arco.radio = 300;
    v.Anadir(arco);
    ASSERT_EQ(EscribirFicheroEje(ruta.c_str(), v), 1);
    Vector<Eje_t> leido;
    ASSERT_EQ(LeerFicheroEje(leido, ruta.c_str()), 1);
    ASSERT_EQ(leido.NumElementos(), 2);
    EXPECT_EQ(leido[1].tipo, EJE_ARCO);
    EXPECT_EQ(leido[1].radio, 300.0);

    std::string antes;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, antes));
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::string(paso) != "rename"; });
    Eje_t una[1] = {Recta(0, 1, 1, 0)};
    EXPECT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), una, 1), 0);
    ostrel::platform::SetFileFaultHook(nullptr);
    std::string despues;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, despues));
    EXPECT_EQ(despues, antes) << "a failed rewrite leaves the old file";
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearTexto(LeeMensaje(2, 8, 110), ruta)});
}

TEST(TablaEje, EvaluationFromAFile)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    const std::string ruta = RutaFixtureRoad("integrado_ovoide.eje");
    const auto puntos = LeerPuntosIntegrados("ovoide");
    const auto& c = puntos[puntos.size() / 2];
    Punto3D p;
    ASSERT_EQ(CalcularPuntoPkDesplazamientoFichero(&p, ruta.c_str(), c.pk, c.desplazamiento), 1);
    EXPECT_NEAR(p.x, c.x, 0.00005);
    EXPECT_NEAR(p.y, c.y, 0.00005);
    EXPECT_EQ(CalcularPuntoPkDesplazamientoFichero(&p, ruta.c_str(), -1.0, 0.0), 0);
    EXPECT_EQ(CalcularPuntoPkDesplazamientoFichero(&p, FixtureData("no_existe.eje").c_str(), 10.0, 0.0), 0);

    const Punto3D q{c.x, c.y, 0};
    double pk = 0, d = 0;
    ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &q, &pk, &d, 1), 1);
    EXPECT_NEAR(pk, c.pk, 0.0003);
    EXPECT_NEAR(d, c.desplazamiento, 0.0003);
    EXPECT_TRUE(cuadros.Texts().empty());

    const Punto3D lejos{0, 0, 0};
    EXPECT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &lejos, &pk, &d, 0), 0);
    EXPECT_TRUE(cuadros.Texts().empty());
    EXPECT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &lejos, &pk, &d, 1), 0);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(0, 4, 97));
}

// The file entry and the in-memory entry agree on every point, the ends
// included: a point abeam of the first or last row lands a rounding residue
// outside the table (100.00000000000006 at 100) and is still on it.
TEST(TablaEje, FileAndMemoryEntriesAgreeAtTheEnds)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    const double az = 37.5, e0 = 500000.0, n0 = 4500000.0;
    const double s = std::sin(az * M_PI / 200.0), c = std::cos(az * M_PI / 200.0);
    const std::string ruta = std::string(PrivateFolder()) + "recta_37_5.eje";
    Eje_t filas[2] = {Recta(0, e0, n0, az), Recta(100, e0 + 100 * s, n0 + 100 * c, az)};
    ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), filas, 2), 1);
    Eje_t leidas[3];
    ASSERT_EQ(LeerEjeTabla(leidas, ruta.c_str(), 3), 1);

    const struct {
        const char* porque;
        double pk, desplazamiento;  // where the point is built (offset right positive)
        int resultado;
    } casos[] = {
        {"abeam of the last row, 48 m right", 100, 48, 1},
        {"abeam of the last row, 48 m left", 100, -48, 1},
        {"abeam of the first row, 48 m right", 0, 48, 1},
        {"abeam of the first row, 48 m left", 0, -48, 1},
        {"on the last row", 100, 0, 1},
        {"on the first row", 0, 0, 1},
        {"half way, 48 m right", 50, 48, 1},
        {"2 cm beyond the last row", 100.02, 5, 0},
        {"2 cm before the first row", -0.02, -5, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.porque);
        const Punto3D p{e0 + k.pk * s + k.desplazamiento * c, n0 + k.pk * c - k.desplazamiento * s, 0};
        double pk = -1, d = -1;
        ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), k.resultado);
        Eje_t r;
        double dMemoria = 0;
        const int enMemoria = CalcularPkDesplazamiento(&p, 2, leidas, &r, &dMemoria, 0, 1);
        EXPECT_EQ(enMemoria, k.resultado) << "the in-memory entry";
        if (!k.resultado)
            continue;
        EXPECT_NEAR(pk, k.pk, 0.001);
        EXPECT_NEAR(d, k.desplazamiento, 0.001);
        EXPECT_NEAR(pk, r.pk, 1e-9) << "both entries give one chainage";
        EXPECT_NEAR(d, dMemoria, 1e-9);
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

// The look-up follows every change of its file between two readings: a
// rewrite to the same size back-dated to the same time, a row damaged in
// place. (Rows kept from a file untouched for a while are what the readings
// of EvaluationFromAFile use after the first.)
TEST(TablaEje, EvaluationFromAFileFollowsItsChanges)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    const std::string ruta = std::string(PrivateFolder()) + "replanteo.eje";
    const auto haceUnaHora = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const auto escribir = [&](double pkInicial) {
        Eje_t filas[2] = {Recta(pkInicial, 1000, 2000, 100), Recta(pkInicial + 500, 1500, 2000, 100)};
        ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), filas, 2), 1);
        std::filesystem::last_write_time(ruta, haceUnaHora);
    };
    const Punto3D p{1200, 2003, 0};
    double pk = 0, d = 0;
    escribir(0);
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), 1);
        EXPECT_NEAR(pk, 200.0, 1e-9);
        EXPECT_NEAR(std::fabs(d), 3.0, 1e-9);
    }
    const std::uintmax_t tamano = std::filesystem::file_size(ruta);
    escribir(1000);
    ASSERT_EQ(std::filesystem::file_size(ruta), tamano);
    ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), 1);
    EXPECT_NEAR(pk, 1200.0, 1e-9);
    Punto3D q;
    ASSERT_EQ(CalcularPuntoPkDesplazamientoFichero(&q, ruta.c_str(), 1100.0, 0.0), 1);
    EXPECT_NEAR(q.x, 1100.0, 1e-9);

    // A row damaged in place is told about on every reading, never skipped.
    std::FILE* f = std::fopen(ruta.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    std::filesystem::last_write_time(ruta, haceUnaHora);
    EXPECT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), 0);
    EXPECT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), 0);
    EXPECT_EQ(cuadros.Texts().size(), 2u);
    EXPECT_EQ(CalcularPkDesplazamientoFichero((ruta + ".no").c_str(), &p, &pk, &d, 0), 0);
}

// Held by a stake-out, the file is looked at when it is held and after the
// program writes an alignment: a save is seen at the next reading, and once
// released the look-up follows every change again.
TEST(TablaEje, HeldFileIsReadAgainAfterTheProgramSavesIt)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    const std::string ruta = std::string(PrivateFolder()) + "retenido.eje";
    const auto haceUnaHora = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const auto escribir = [&](double pkInicial) {
        Eje_t filas[2] = {Recta(pkInicial, 1000, 2000, 100), Recta(pkInicial + 500, 1500, 2000, 100)};
        ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), filas, 2), 1);
        std::filesystem::last_write_time(ruta, haceUnaHora);
    };
    const Punto3D p{1200, 2003, 0};
    double pk = 0, d = 0;
    escribir(0);
    {
        EjeRetenido retenido;
        retenido.Retener(ruta.c_str());
        for (int vez = 0; vez < 2; ++vez) {
            ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), 1);
            EXPECT_NEAR(pk, 200.0, 1e-9);
        }
        escribir(1000);
        ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), 1);
        EXPECT_NEAR(pk, 1200.0, 1e-9) << "the program's save is read at the next reading";
    }
    // Released: a change made outside the program (a copy over it) is
    // followed again.
    const std::string otro = std::string(PrivateFolder()) + "retenido_otro.eje";
    Eje_t filas[2] = {Recta(3000, 1000, 2000, 100), Recta(3500, 1500, 2000, 100)};
    ASSERT_EQ(EscribirFicheroEjeTabla(otro.c_str(), filas, 2), 1);
    std::filesystem::copy_file(otro, ruta, std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &p, &pk, &d, 0), 1);
    EXPECT_NEAR(pk, 3200.0, 1e-9);
    EXPECT_TRUE(cuadros.Texts().empty());
}

// A file read again into the same memory, with as many rows, moved 20 km:
// the readings look it up as it is now, held or not.
TEST(TablaEje, ReadingsFollowARereadIntoTheSameRows)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    const std::string ruta = std::string(PrivateFolder()) + "movido.eje";
    const auto escribir = [&](double este) {
        Eje_t filas[3] = {Recta(0, este, 2000, 100), Recta(500, este + 500, 2000, 100),
                          Recta(1000, este + 1000, 2000, 100)};
        ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), filas, 3), 1);
        std::filesystem::last_write_time(ruta, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    double pk = 0, d = 0;
    for (int retener = 0; retener <= 1; ++retener) {
        escribir(1000);
        EjeRetenido retenido;
        if (retener)
            retenido.Retener(ruta.c_str());
        const Punto3D antes{1700, 2003, 0};
        ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &antes, &pk, &d, 0), 1);
        EXPECT_NEAR(pk, 700.0, 1e-9);
        escribir(21000);
        const Punto3D despues{21300, 2003, 0};
        ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &despues, &pk, &d, 0), 1) << retener;
        EXPECT_NEAR(pk, 300.0, 1e-9);
        EXPECT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &antes, &pk, &d, 0), 0) << retener;
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST(TablaEje, ColumnTitles)
{
    CatalogosDelPrograma catalogos;
    char t[6][256];
    TitulosColumnasEje(t[0], t[1], t[2], t[3], t[4], t[5]);
    EXPECT_STREQ(t[0], "PK");
    EXPECT_STREQ(t[1], "X");
    EXPECT_STREQ(t[3], "Azimut");
    EXPECT_STREQ(t[5], "Radio");
}

TEST(TablaEje, SingularPoints)
{
    Eje_t t[3] = {Recta(0, 0, 0, 0), Recta(100, 0, 100, 0), Recta(250, 0, 250, 0)};
    Vector<double> ninguno;
    struct Caso {
        double pk, siguiente, anterior;
    };
    const Caso casos[] = {
        {100.0, 250.0, 0.0},        // a row's own chainage is skipped both ways
        {99.995, 250.0, 0.0},       // within 0.01 before a row also skips it
        {99.98, 100.0, 0.0},
        {250.0, 1e8, 100.0},
        {0.0, 100.0, -1e8},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(SiguientePuntoSingular(c.pk, 3, t, ninguno), c.siguiente) << c.pk;
        EXPECT_EQ(AnteriorPuntoSingular(c.pk, 3, t, ninguno), c.anterior) << c.pk;
    }
    Vector<double> extras;
    extras.Anadir(170.0);
    extras.Anadir(40.0);
    EXPECT_EQ(SiguientePuntoSingular(100.0, 3, t, extras), 170.0);
    EXPECT_EQ(AnteriorPuntoSingular(100.0, 3, t, extras), 40.0);

    // Stations: the nearer of the interval station and the singular point.
    EXPECT_EQ(SiguientePkPerfil(t, 3, 100.0, 1, 60.0, extras), 120.0);
    EXPECT_EQ(SiguientePkPerfil(t, 3, 150.0, 1, 60.0, extras), 170.0);
    EXPECT_EQ(SiguientePkPerfil(t, 3, 150.0, 1, 0.0, extras), 170.0);
    EXPECT_EQ(SiguientePkPerfil(t, 3, 150.0, 0, 0.0, extras), 150.0);
    EXPECT_EQ(SiguientePkPerfil(t, 3, 260.0, 1, 60.0, extras), 260.0) << "no singular point beyond";
    EXPECT_EQ(AnteriorPkPerfil(t, 3, 150.0, 1, 60.0, extras), 120.0);
    EXPECT_EQ(AnteriorPkPerfil(t, 3, 130.0, 1, 60.0, extras), 120.0);
    EXPECT_EQ(AnteriorPkPerfil(t, 3, 110.0, 1, 60.0, extras), 100.0);
}

TEST(TablaEje, AjustarAIntervalo)
{
    const double casos[][4] = {
        {0, 250, 100, 300}, {0, 300, 100, 400}, {0, 250, -100, 200}, {0, 300, -100, 300},
        {0, -30, 100, 0},   {0, 250, 0, 250},   {5, 250, 100, 305},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AjustarAIntervalo(c[0], c[1], c[2]), c[3]) << c[1] << " " << c[2];
}

TEST(TablaEje, TickLines)
{
    // A straight heading east from 0 to 1050.
    Eje_t t[2] = {Recta(0, 0, 0, 100), Recta(1050, 1050, 0, 100)};
    Vector<transver_t> marcas;
    CalcularMarcasTransversales(t, 2, marcas, 0.0, 1000.0);
    // Element starts within the view (only row 0): half-length 2 · 5000 / 1000.
    ASSERT_GE(marcas.NumElementos(), 1);
    EXPECT_EQ(marcas[0].etiqueta, -1);
    EXPECT_NEAR(marcas[0].izquierda.y, 10.0, 1e-9);
    EXPECT_NEAR(marcas[0].derecha.y, -10.0, 1e-9);
    // A view of 1000 m ticks every 200 m; 1000 is the table's last multiple
    // and gets no tick.
    std::vector<int> etiquetas;
    for (int i = 1; i < marcas.NumElementos(); i++) {
        etiquetas.push_back(marcas[i].etiqueta);
        EXPECT_NEAR(marcas[i].izquierda.y - marcas[i].derecha.y, 10.0, 1e-9);
    }
    EXPECT_EQ(etiquetas, (std::vector<int>{200, 400, 600, 800}));

    Vector<transver_t> cerca;
    CalcularMarcasTransversales(t, 2, cerca, 900.0, 1050.0);
    // The end row, then every 50 m below the table's last multiple, 1050.
    ASSERT_EQ(cerca.NumElementos(), 4);
    EXPECT_EQ(cerca[0].etiqueta, -1);
    EXPECT_EQ(cerca[1].etiqueta, 900);
    EXPECT_EQ(cerca[3].etiqueta, 1000);

    Vector<transver_t> nada;
    CalcularMarcasTransversales(t, 2, nada, 500.0, 500.0);
    EXPECT_EQ(nada.NumElementos(), 0) << "an empty view has no scale";
}

TEST(TablaEje, ChainageLists)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    const std::string ruta = RutaFixtureRoad("eje_recto_desde_menos_50.eje");
    Vector<double> extras;
    auto lista = [&](double a, double b, double paso, int singulares) {
        Vector<double> l;
        std::vector<double> r;
        if (GenerarPuntosEje(l, ruta.c_str(), a, b, paso, singulares, extras))
            for (int i = 0; i < l.NumElementos(); i++)
                r.push_back(l[i]);
        return r;
    };
    EXPECT_EQ(lista(0, 95, 20, 0), (std::vector<double>{0, 20, 40, 60, 80, 95}));
    EXPECT_EQ(lista(95, 0, 20, 0), (std::vector<double>{95, 80, 60, 40, 20, 0}));
    EXPECT_EQ(lista(0, 95, 0, 0), (std::vector<double>{0, 95}));
    EXPECT_EQ(lista(30, 30, 10, 0), (std::vector<double>{30}));
    EXPECT_EQ(lista(-500, 500, 50, 0), (std::vector<double>{-50, 0, 50, 95})) << "clamped to the table";
    EXPECT_EQ(lista(-30, 30, 25, 0), (std::vector<double>{-30, -5, 20, 30})) << "ends of equal magnitude";
    EXPECT_EQ(lista(0, 95, 30, 1), (std::vector<double>{0, 30, 40, 60, 90, 95})) << "with the element starts";
    extras.Anadir(77.0);
    extras.Anadir(94.99995);
    EXPECT_EQ(lista(0, 95, 30, 1), (std::vector<double>{0, 30, 40, 60, 77, 90, 95}));
    EXPECT_TRUE(cuadros.Texts().empty());

    EXPECT_TRUE(lista(200, 300, 10, 0).empty()) << "wholly beyond the alignment";
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(0, 4, 99));
    Vector<double> l;
    EXPECT_EQ(GenerarPuntosEje(l, FixtureData("no_existe.eje").c_str(), 0, 10, 1, 0, extras), 0);
    ASSERT_EQ(cuadros.Texts().size(), 2u);
    EXPECT_EQ(cuadros.Texts()[1], LeeMensaje(0, 4, 98));
}

TEST(TablaEje, StraightAlignments)
{
    const Punto3D a{0, 0, 5}, b{0, 100, 15};
    Eje_t r0, r1;
    CrearEjeRectaProlongada(&r0, &r1, &a, &b);
    EXPECT_NEAR(r0.x, 0.0, 1e-9);
    EXPECT_NEAR(r0.y, -200.0, 1e-9);
    EXPECT_NEAR(r1.y, 300.0, 1e-9);
    EXPECT_EQ(r0.azimut, 0.0);
    EXPECT_NEAR(r0.longitud, 500.0, 1e-9);
    EXPECT_NEAR(r1.pk, 500.0, 1e-9);
    EXPECT_EQ(r1.longitud, 0.0);

    CrearEjeRecta(&r0, &r1, &a, &b);
    EXPECT_EQ(r0.z, 5.0);
    EXPECT_EQ(r1.z, 15.0);
    EXPECT_EQ(r1.pk, 100.0);
    EXPECT_EQ(r0.longitud, 100.0);
}

} // namespace
