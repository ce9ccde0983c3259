// Guidance texts for the rod person: by reference direction, by direction of
// travel, onto a section line seen from the station, and the two-part texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "roadwork/AzimutSolar.h"
#include "roadwork/TextosGuia.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

// Feeds rod, target and reference positions to the guidance functions and compares the Spanish
// line, the within-tolerance flags and, for the rod person's text, the azimuth. The fixture holds
// the reference and the outputs, and Jalonero runs one reading through them. Guidance by direction
// of travel also remembers earlier readings outside the fixture, so in that test the order of the
// calls is part of what is checked. The section and two-part tests call their functions directly
// with plain chainages and offsets.
class TextosGuia : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogos();
        // The previous target outlives a test, as it is a global. Setting it to the mark for no
        // value makes the first reading of a test start a new travel, whatever ran before.
        ObjetivoGuiaAnterior = Punto3D{SIN_VALOR, SIN_VALOR, SIN_VALOR};
    }
    std::string Jalonero(const Punto3D& jalon, const Punto3D& objetivo, double tolAvance = 0.05,
                         double tolLateral = 0.05)
    {
        // The flags are reset for each reading but azimut is not, so a test can tell whether a
        // call wrote it: the travel test relies on the -1 still being there after its first
        // reading.
        dentroAvance = dentroLateral = -1;
        TextoGuiaJalonero(texto, &jalon, &objetivo, tolAvance, tolLateral, &referencia, &dentroAvance,
                          &dentroLateral, &azimut);
        return texto;
    }
    char texto[LONGITUD_TEXTO_GUIA] = "";
    ReferenciaGuia_t referencia;
    int dentroAvance = -1, dentroLateral = -1;
    double azimut = -1;
};

// The target lies 3 m east and 4 m north of the rod.
const Punto3D JALON{500, 800, 10};
const Punto3D OBJETIVO{503, 804, 11};

TEST_F(TextosGuia, FixedReferenceDirections)
{
    // Azimuths are in gon clockwise from north, so east is 100 and south 200. Facing south, a
    // target 3 m east and 4 m north is 3 m to the left and 4 m behind; facing east, the 4 m north
    // become "Izquierda 4.00" and the 3 m east "Adelante 3.00". For the last point, the azimuth
    // given back is the one towards that point (200), while the text is worked out for the
    // opposite direction, the way the person walks.
    struct {
        const char* por;
        std::int32_t tipo;
        Punto3D puntoReferencia, ultimo;
        const char* texto;
        double azimut;
    } casos[] = {
        {"facing north", GUIA_NORTE, {}, {}, "Norte  Derecha 3.00  Adelante 4.00", 0},
        {"north wins over any other bit", GUIA_NORTE | GUIA_DIRECCION_MARCHA | GUIA_SOL, {}, {},
         "Norte  Derecha 3.00  Adelante 4.00", 0},
        {"facing a reference point to the south", GUIA_PUNTO_REFERENCIA, {500, 700, 0}, {},
         "Ref.  Izquierda 3.00  Atrás 4.00", 200},
        {"facing a reference point to the east", GUIA_PUNTO_REFERENCIA, {600, 800, 0}, {},
         "Ref.  Izquierda 4.00  Adelante 3.00", 100},
        {"walking away from the last point to the south", GUIA_ULTIMO_PUNTO, {}, {500, 790, 0},
         "(Ult)  Derecha 3.00  Adelante 4.00", 200},
        {"an unknown kind faces north without a label", 4, {}, {}, "  Derecha 3.00  Adelante 4.00", 0},
    };
    for (const auto& c : casos) {
        referencia.tipo = c.tipo;
        referencia.puntoReferencia = c.puntoReferencia;
        referencia.ultimoPunto = c.ultimo;
        EXPECT_EQ(Jalonero(JALON, OBJETIVO), c.texto) << c.por;
        EXPECT_DOUBLE_EQ(azimut, c.azimut) << c.por;
        // Both components, 3 m and 4 m, are far outside the default 0.05 m, so neither flag may be
        // set whatever the direction faced.
        EXPECT_EQ(dentroAvance, 0) << c.por;
        EXPECT_EQ(dentroLateral, 0) << c.por;
    }
}

TEST_F(TextosGuia, ComponentsWithinTheirTolerances)
{
    referencia.tipo = GUIA_NORTE;
    // The target is 4 m ahead and 3 m to the right. A tolerance of 4.01 takes in the 4 m and 3.99
    // does not, and likewise 3.01 takes in the 3 m. The two components are judged separately, each
    // with its own tolerance, words and flag.
    EXPECT_EQ(Jalonero(JALON, OBJETIVO, 4.01, 0.05), "Norte  Derecha 3.00  Avance OK");
    EXPECT_EQ(dentroAvance, 1);
    EXPECT_EQ(dentroLateral, 0);
    EXPECT_EQ(Jalonero(JALON, OBJETIVO, 3.99, 3.01), "Norte  Lateral OK  Adelante 4.00");
    EXPECT_EQ(dentroAvance, 0);
    EXPECT_EQ(dentroLateral, 1);
}

TEST_F(TextosGuia, SunReferenceUsesTodaysDate)
{
    // 1 March 2026, 10:30 UT.
    ostrel::platform::InstallClock(std::make_shared<ostrel::platform::ManualClock>(1772323200000 + 37800000));
    referencia.tipo = GUIA_SOL;
    // Latitude and longitude are held as decimal degrees times 100: 4041.68 stands for 40.4168,
    // and -370.38 for -3.7038, west being negative.
    referencia.latitud = 4041.68;
    referencia.longitud = -370.38;
    std::strcpy(referencia.hora, "105000");
    const std::string t = Jalonero(JALON, OBJETIVO);
    // The text is already copied into t and the azimuth into the fixture, so the manual clock can
    // be taken out before the checks. Left installed, it would hold the date still for the tests
    // that follow.
    ostrel::platform::InstallClock(nullptr);
    EXPECT_DOUBLE_EQ(azimut, CalcularAzimutSolarFecha(40.4168, -3.7038, 1, 3, 2026, 10.5));
    // The label alone is compared, since the metres after it depend on where the sun stands.
    EXPECT_EQ(t.rfind("Sol  ", 0), 0u) << t;
}

TEST_F(TextosGuia, DirectionOfTravelNeedsHalfAMetreOfWalking)
{
    referencia.tipo = GUIA_DIRECCION_MARCHA;
    const Punto3D objetivo{10, 10, 0};
    const char* camine = "Camine 0.5 m para conocer la dirección de marcha";

    // These three readings show where the walk is measured from. The one at 0.3 m is too short and
    // does not become the new start: the next is just 0.2 m further, yet it counts as 0.5 m from
    // (0, 0). Exactly 0.5 m is enough. From (0, 0.5) facing north, the target at (10, 10) is 10.00
    // to the right and 9.50 ahead.
    EXPECT_EQ(Jalonero({0, 0, 0}, objetivo), camine) << "the first reading only starts the travel";
    EXPECT_DOUBLE_EQ(azimut, -1) << "nothing else is written";
    EXPECT_EQ(Jalonero({0, 0.3, 0}, objetivo), camine);
    EXPECT_EQ(Jalonero({0, 0.5, 0}, objetivo), "Marcha  Derecha 10.00  Adelante 9.50")
        << "walked 0.5 m north: the person faces north";
    EXPECT_DOUBLE_EQ(azimut, 0);

    // Less than 0.5 m from where the travel was last measured: the last
    // guidance stands, even for a target moved by no more than 1 mm.
    EXPECT_EQ(Jalonero({0.2, 0.6, 0}, objetivo), "Marcha  Derecha 10.00  Adelante 9.50");
    EXPECT_EQ(Jalonero({0.2, 0.6, 0}, {10.001, 10, 0}), "Marcha  Derecha 10.00  Adelante 9.50");

    // Walked east from (0, 0.5): the person now faces east.
    EXPECT_EQ(Jalonero({1, 0.5, 0}, objetivo), "Marcha  Izquierda 9.50  Adelante 9.00");
    EXPECT_DOUBLE_EQ(azimut, 100);

    // A target moved by more than 1 mm starts the travel again.
    EXPECT_EQ(Jalonero({1, 0.5, 0}, {10.0025, 10, 0}), camine);
    // So does any fixed reference in between.
    EXPECT_EQ(Jalonero({1, 1.5, 0}, {10.0025, 10, 0}), "Marcha  Derecha 9.00  Adelante 8.50");
    referencia.tipo = GUIA_NORTE;
    Jalonero({1, 1.5, 0}, {10.0025, 10, 0});
    referencia.tipo = GUIA_DIRECCION_MARCHA;
    // Rod and target are the same as in the last travel reading. Had the travel survived the north
    // reading, the old guidance would stand here in place of the request to walk.
    EXPECT_EQ(Jalonero({1, 1.5, 0}, {10.0025, 10, 0}), camine);
}

// A straight alignment northwards from (0, 0) at chainage 0 to (0, 200).
struct EjeRecto {
    // With the axis running north along x = 0, the chainage of a point is its y and its offset is
    // its x, positive to the east. The expected values below can therefore be read straight from
    // the coordinates.
    EjeRecto()
    {
        filas[0].tipo = filas[1].tipo = 0;
        filas[0].pk = 0;
        filas[1].pk = 200;
        filas[0].x = filas[1].x = 0;
        filas[0].y = 0;
        filas[1].y = 200;
        filas[0].azimut = filas[1].azimut = 0;
    }
    // Two of the three rows are filled, and the tests pass 2 as the number of rows.
    Eje_t filas[3];
};

TEST_F(TextosGuia, OntoTheSectionLineSeenFromTheStation)
{
    EjeRecto eje;
    const Punto3D estacion{20, 0, 0};
    // The first part is measured along the line of sight, not square to the section: 2 m of
    // chainage beyond the line at (3, 52) are 54.71 * 2 / 52 = 2.104 m towards the station. The
    // second part compares the measured offset s with the design offset sd: 3 against 3.5 is 0.500
    // outwards, 4 against 3.5 is 0.500 inwards. Offsets of opposite sign give "Otro lado" with the
    // measured offset in place of a difference.
    struct {
        const char* por;
        Punto3D jalon;
        double pkMedido, pkSeccion, s, sd, tolLinea, tolDesp;
        const char* texto;
        int dentroLinea, dentroDesp;
    } casos[] = {
        // Line station-rod cuts y = 50 at x = 20 - 17 * 50 / 52 = 3.653846; the rod is 2.104 m beyond.
        {"beyond the line: towards the station, and outwards", {3, 52, 0}, 52, 50, 3, 3.5, 0.05, 0.05,
         "Sección  Hacia estación 2.104  Hacia fuera 0.500", 0, 0},
        // Line station-rod cuts y = 50 at x = 20 - 16 * 50 / 48 = 3.333333; the rod is 2.108 m short.
        {"short of the line: away from the station, and inwards", {4, 48, 0}, 48, 50, 4, 3.5, 0.05, 0.05,
         "Sección  Alejar de estación 2.108  Hacia dentro 0.500", 0, 0},
        {"on the line and at the offset", {3.5, 50.01, 0}, 50.01, 50, 3.5, 3.52, 0.05, 0.05,
         "Sección  En línea  Desplazamiento OK", 1, 1},
        {"on the other side of the axis", {-2, 50, 0}, 50, 50, -2, 3.5, 0.05, 0.05,
         "Sección  En línea  Otro lado -2.000", 1, 0},
        {"equal offsets outside a zero tolerance: empty offset part", {3.5, 50, 0}, 50, 50, 3.5, 3.5, 0.05, 0,
         "Sección  En línea  ", 1, 0},
        {"no section chainage: the measured offset alone", {3, 52, 0}, 52, SIN_VALOR, 3, 3.5, 0.05, 0.05,
         "Sección  Otro lado 3.000  Hacia fuera 0.500", 0, 0},
        {"nothing measured", {3, 52, 0}, SIN_VALOR, 50, 3, 3.5, 0.05, 0.05, "Sin medir", 0, 0},
        {"section outside the alignment", {3, 52, 0}, 52, 250, 3, 3.5, 0.05, 0.05,
         "No se puede calcular la línea de la sección", 0, 0},
    };
    for (const auto& c : casos) {
        // Starting at -1 proves that both flags are written as 0 even when the text is a refusal
        // such as "Sin medir".
        int dentroLinea = -1, dentroDesp = -1;
        TextoGuiaSeccion(texto, &estacion, &c.jalon, eje.filas, 2, c.pkMedido, c.pkSeccion, c.s, c.sd,
                         c.tolLinea, c.tolDesp, &dentroLinea, &dentroDesp);
        EXPECT_STREQ(texto, c.texto) << c.por;
        EXPECT_EQ(dentroLinea, c.dentroLinea) << c.por;
        EXPECT_EQ(dentroDesp, c.dentroDesp) << c.por;
    }
}

TEST_F(TextosGuia, RodOnTheLineOfSightCannotCutAParallelSection)
{
    EjeRecto eje;
    // Station and rod on a line parallel to the section line (y = 50).
    const Punto3D estacion{20, 60, 0}, jalon{5, 60, 0};
    int a, b;
    TextoGuiaSeccion(texto, &estacion, &jalon, eje.filas, 2, 60, 50, 5, 5, 0.05, 0.05, &a, &b);
    // The text is the same as for a section chainage beyond the end of the alignment, so it does
    // not tell the two causes apart.
    EXPECT_STREQ(texto, "No se puede calcular la línea de la sección");
}

TEST_F(TextosGuia, TwoPartTexts)
{
    int f1 = -1, f2 = -1;
    TextoGuiaDistanciaDesplazamiento(texto, 1, 1.234, 2.0, 2.5, 0.05, 0.05, &f1, &f2);
    EXPECT_STREQ(texto, "Guía  Adelante 1.23  Hacia fuera 0.50");
    // Outwards and inwards go by the size of the offset, not its sign: going from -3.0 to -2.5
    // brings the rod nearer the axis, hence "Hacia dentro 0.50".
    TextoGuiaDistanciaDesplazamiento(texto, 1, -1.234, -3.0, -2.5, 0.05, 0.05, &f1, &f2);
    EXPECT_STREQ(texto, "Guía  Atrás 1.23  Hacia dentro 0.50");
    TextoGuiaDistanciaDesplazamiento(texto, 1, 0.01, 2.0, 2.02, 0.05, 0.05, &f1, &f2);
    EXPECT_STREQ(texto, "Guía  Distancia OK  Desplazamiento OK");
    EXPECT_EQ(f1, 1);
    EXPECT_EQ(f2, 1);
    // The distance 1.00 is outside its zero tolerance and is shown. The offset difference is 0,
    // which is not within a tolerance of 0 but gives no direction either, so that part stays empty
    // and the two separating blanks remain.
    TextoGuiaDistanciaDesplazamiento(texto, 1, 1, 2.0, 2.0, 0, 0, &f1, &f2);
    EXPECT_STREQ(texto, "Guía  Adelante 1.00  ") << "equal offsets outside a zero tolerance";
    EXPECT_EQ(f2, 0);
    TextoGuiaDistanciaDesplazamiento(texto, SIN_VALOR, 1, 2.0, 2.0, 0, 0, &f1, &f2);
    EXPECT_STREQ(texto, "Sin datos");

    // This form takes the measured and the design distance and subtracts them itself: 10.4 - 10.0
    // is 0.40 ahead, and the reverse is 0.40 back.
    TextoGuiaDiferenciaDesplazamiento(texto, 10.0, 10.4, 1.0, 1.0, 0.05, 0.05, &f1, &f2);
    EXPECT_STREQ(texto, "Guía  Adelante 0.40  Desplazamiento OK");
    TextoGuiaDiferenciaDesplazamiento(texto, 10.4, 10.0, 1.0, 0.0, 0.05, 0.05, &f1, &f2);
    EXPECT_STREQ(texto, "Guía  Atrás 0.40  Desp. 1.00") << "a design offset of 0 counts as the other side";
    // A missing design distance drops the first part and leaves the offset guidance, here with the
    // measured offset shown too. A missing measured distance, below, leaves no guidance at all.
    TextoGuiaDiferenciaDesplazamiento(texto, 10.4, SIN_VALOR, -1.5, -1.0, 0.05, 0.05, &f1, &f2);
    EXPECT_STREQ(texto, "Guía  Desp. -1.50  Hacia dentro 0.50");
    TextoGuiaDiferenciaDesplazamiento(texto, SIN_VALOR, 1, 1, 1, 0.05, 0.05, &f1, &f2);
    EXPECT_STREQ(texto, "Sin datos");

    // The sum takes the sizes without signs, 1.5 + 2.25 = 3.75; with signs it would be 0.75. The
    // last argument picks the wording, distances or offsets.
    TextoSumaDistancias(texto, 1, -1.5, 2.25, &f1, 0);
    EXPECT_STREQ(texto, "Guía  Suma distancias 3.75");
    EXPECT_EQ(f1, 0);
    TextoSumaDistancias(texto, 1, -1.5, 2.25, &f1, 1);
    EXPECT_STREQ(texto, "Guía  Suma desplazamientos 3.75");
    TextoSumaDistancias(texto, SIN_VALOR, -1.5, 2.25, &f1, 1);
    EXPECT_STREQ(texto, "Sin datos");

    // The text keeps the sign, while the tolerance is held against the size: -0.02 is within 0.05.
    TextoGuiaDesplazamiento(texto, -0.72, 0.05, &f1);
    EXPECT_STREQ(texto, "Guía  Desp. -0.72");
    EXPECT_EQ(f1, 0);
    TextoGuiaDesplazamiento(texto, -0.02, 0.05, &f1);
    EXPECT_STREQ(texto, "Guía  Desplazamiento OK");
    EXPECT_EQ(f1, 1);
}

} // namespace
