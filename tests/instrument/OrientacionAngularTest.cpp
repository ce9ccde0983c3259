// The computations of the angular orientation, the orientation check and the
// reference check without a window: the correction rule, the reciprocal and
// proposed angles, the angle sent, the check report against values worked
// out by hand, "ultBase.txt" and "ref.dat".
#include <string>

#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/Unidades.h"
#include "instrument/CCompruebaOrientacionDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/FicheroReferencia.h"
#include "instrument/OrientacionAngular.h"

namespace ostrel::testing {
namespace {

// Value-initialised, so the fields not set here are zero, while the scale factor is 1.0, which
// leaves lengths as they are. strcpy checks no length: the name and its terminator must fit in
// nombre.
Bse_t Base(const char* nombre, double x, double y, double z)
{
    Bse_t b{};
    std::strcpy(b.nombre, nombre);
    b.x = x;
    b.y = y;
    b.z = z;
    b.factorEscala = 1.0;
    return b;
}

// E1 and R1 of the fixture: the azimuth E1 -> R1 is atan2(129.770, 201.760)
// = 36.387462 gon, 239.8903 m away, 5.727 m higher.
const Bse_t E1_ORIENTACION_ANGULAR = Base("E1", 445120.350, 4480210.720, 652.318);
const Bse_t R1_ORIENTACION_ANGULAR = Base("R1", 445250.120, 4480412.480, 658.045);
// The easting difference is the first argument of the atan2, so the angle runs clockwise from
// north. The six decimals are needed because the tests below compare with it to 1e-6 gon.
constexpr double AZIMUT_E1_R1 = 36.387462;

TEST(CorreccionOrientacion, KeptOnlyBeyondAMilligonFromZeroOnEitherSide)
{
    // The correction is enviado minus leido brought into the range from 0 up to 400 gon: 100.0 -
    // 100.0005 = -0.0005 becomes 399.9995, and 5.0 - 395.0 = -390 becomes 10. A result counts only
    // when it is far enough from both ends of that range, so 398.7655, which is 1.2345 short of
    // 400, counts and 399.9995 does not.
    struct Caso {
        const char* por;
        double enviado, leido, correccion;
        int cuenta;
    };
    const Caso casos[] = {
        {"read back as sent", 100.0, 100.0, 0.0, 0},
        {"read 0.0005 more: just below the zero direction", 100.0, 100.0005, 399.9995, 0},
        {"read 0.0005 less", 100.0, 99.9995, 0.0005, 0},
        {"read 1.2345 less", 100.0, 98.7655, 1.2345, 1},
        {"read 1.2345 more", 100.0, 101.2345, 398.7655, 1},
        {"across the zero direction", 0.0002, 399.9998, 0.0004, 0},
        {"across the zero direction, far", 5.0, 395.0, 10.0, 1},
    };
    for (const Caso& c : casos) {
        // The computed correction, not the one in the table, goes on to CorreccionSignificativa,
        // so the threshold is tested with the rounding that the subtraction leaves.
        const double correccion = CorreccionLeida(c.enviado, c.leido);
        EXPECT_NEAR(correccion, c.correccion, 1e-9) << c.por;
        EXPECT_EQ(CorreccionSignificativa(correccion), c.cuenta) << c.por;
    }
}

TEST(CorreccionOrientacion, ReciprocalIsTheReadingTurnedHalfACircle)
{
    struct Caso {
        double lectura, reciproco;
    };
    // 200 gon are added or taken off so that the result stays below a full turn: 236.4512 gives
    // 36.4512 and 0.0001 gives 200.0001. For 200.0 the answer must be 0 and not 400, which the
    // plain comparison would reject.
    for (const Caso& c : {Caso{236.4512, 36.4512}, Caso{36.4512, 236.4512}, Caso{200.0, 0.0}, Caso{0.0001, 200.0001}})
        EXPECT_NEAR(AnguloReciproco(c.lectura), c.reciproco, 1e-9) << c.lectura;
}

TEST(CorreccionOrientacion, AngleSentIsTheAzimuthWhenBothBasesAreKnownElseTheTypedOne)
{
    // The unit codes are 0 for degrees as D.MMSS, 1 for gon and 2 for radians, and the result is
    // in gon whatever was typed. For example 90.3000 is 90.5 degrees, and 90.5 / 0.9 = 100.5555556
    // gon.
    struct Caso {
        const char* por;
        int ambas;
        const char* texto;
        int unidad;
        int envia;
        double angulo;
    };
    const Caso casos[] = {
        {"both known: the azimuth, the typed angle ignored", 1, "123.4567", 1, 1, AZIMUT_E1_R1},
        {"typed in gon", 0, "123.4567", 1, 1, 123.4567},
        {"typed in degrees D.MMSS: 90 degrees 30 minutes", 0, "90.3000", 0, 1, 100.5555556},
        {"typed in radians", 0, "1.5707963268", 2, 1, 100.0},
        {"a full turn typed is the zero of the circle", 0, "400", 1, 1, 0.0},
        {"a field that begins with a blank sends nothing", 0, " 12.5", 1, 0, -7},
        {"an empty field sends nothing", 0, "", 1, 0, -7},
    };
    for (const Caso& c : casos) {
        // No case yields -7, so finding it afterwards shows that a refused field left the output
        // alone. It is set again for each case, or an earlier angle could hide a missing write.
        double angulo = -7;
        EXPECT_EQ(AnguloAEnviar(c.ambas, E1_ORIENTACION_ANGULAR, R1_ORIENTACION_ANGULAR, c.texto, c.unidad, &angulo),
                  c.envia)
            << c.por;
        EXPECT_NEAR(angulo, c.angulo, 1e-6) << c.por;
    }
}

TEST(CorreccionOrientacion, ReportGivesPlanDistancesAndHeightDifferencesWithAbsoluteDifferences)
{
    // Worked out by hand: dC = hypot(129.770, 201.760) = 239.890288,
    // dM = hypot(129.790, 201.780) = 239.917929; hC = 5.727, hM = 5.712.
    const Punto3D medido{445250.140, 4480412.500, 658.030};
    // The arguments are the station, the known reference point and the measured point. Both
    // distances and both height differences start from the station.
    const InformeOrientacion_t r =
        CalcularInformeOrientacion({E1_ORIENTACION_ANGULAR.x, E1_ORIENTACION_ANGULAR.y, E1_ORIENTACION_ANGULAR.z},
                                   {R1_ORIENTACION_ANGULAR.x, R1_ORIENTACION_ANGULAR.y, R1_ORIENTACION_ANGULAR.z},
                                   medido);
    EXPECT_NEAR(r.distanciaCalculada, 239.890288, 1e-6);
    EXPECT_NEAR(r.distanciaMedida, 239.917929, 1e-6);
    // The two distances above, already rounded, would subtract to 0.027641. The unrounded
    // difference is 0.0276402, which is why this value ends in 0.
    EXPECT_NEAR(r.diferenciaDistancia, 0.027640, 1e-6);
    EXPECT_NEAR(r.desnivelCalculado, 5.727, 1e-9);
    EXPECT_NEAR(r.desnivelMedido, 5.712, 1e-9);
    EXPECT_NEAR(r.diferenciaDesnivel, 0.015, 1e-9);

    // A shorter measurement and a lower point still give positive differences.
    const InformeOrientacion_t corto =
        CalcularInformeOrientacion({0, 0, 100}, {30, 40, 102}, {29.97, 39.96, 101.5});
    // A 3-4-5 triangle keeps this exact: 30 and 40 give 50, and 29.97 and 39.96 give 49.95.
    // Measured minus calculated is -0.05 here, and 1.5 - 2 = -0.5 in height, so a report without
    // absolute values would fail.
    EXPECT_NEAR(corto.distanciaMedida, 49.95, 1e-9);
    EXPECT_NEAR(corto.diferenciaDistancia, 0.05, 1e-9);
    EXPECT_NEAR(corto.diferenciaDesnivel, 0.5, 1e-9);
}

class OrientacionFicherosTest : public EntornoEquipo {
protected:
    // Some tests switch the global angle unit to degrees. It goes back to gon even when a test
    // stops at a failed ASSERT, so later tests do not inherit it.
    void TearDown() override
    {
        UnidadAngulos = 1;
        EntornoEquipo::TearDown();
    }
};

TEST_F(OrientacionFicherosTest, ProposedAngleComesFromTheFieldBookThenFromTheBases)
{
    ProyectoOrientacion proyecto;
    // When both bases are known, ambas is 1 and the angle is their azimuth. Otherwise a reading
    // taken from the reference back to the station is turned by half a circle: 36.4512 + 200 =
    // 236.4512. A case that proposes nothing must leave angulo at -7.
    struct Caso {
        const char* por;
        const char* estacion;
        const char* referencia;
        int propone;
        double angulo;
        int ambas;
    };
    const Caso casos[] = {
        {"both bases known: their azimuth", "E1", "R1", 1, AZIMUT_E1_R1, 1},
        {"names without regard to case", "e1", "r1", 1, AZIMUT_E1_R1, 1},
        {"E9 is no base: R2 read it at 36.4512, turned round", "E9", "R2", 1, 236.4512, 0},
        {"R2 read E8 at exactly 0, which is no reading", "E8", "R2", 0, -7, 0},
        {"no reading and no base", "E7", "R1", 0, -7, 0},
    };
    for (const Caso& c : casos) {
        double angulo = -7;
        int ambas = 0;
        EXPECT_EQ(AnguloPropuesto(proyecto.libreta.c_str(), proyecto.bases.c_str(), c.estacion, c.referencia,
                                  &angulo, &ambas),
                  c.propone)
            << c.por;
        EXPECT_NEAR(angulo, c.angulo, 1e-6) << c.por;
        EXPECT_EQ(ambas, c.ambas) << c.por;
    }
    double angulo = -7;
    int ambas = 0;
    // The same pair got 236.4512 from the field book in the table above. With an empty path that
    // source is gone, and E9 is no base, so nothing is proposed.
    EXPECT_EQ(AnguloPropuesto("", proyecto.bases.c_str(), "E9", "R2", &angulo, &ambas), 0)
        << "without a field book only the bases count";
}

TEST_F(OrientacionFicherosTest, ReferenceFileBelongsToTheStationItWasTakenAt)
{
    ProyectoOrientacion proyecto;
    const std::string ruta = proyecto.carpeta + "ref.dat";
    // The file holds the station name on its first line and the horizontal reading on its second.
    // A reference is accepted only if the name matches BaseActual, without regard to case, and the
    // second line is a number.
    struct Caso {
        const char* por;
        const char* contenido;
        const char* baseActual;
        int tiene;
        double horizontal;
    };
    const Caso casos[] = {
        {"stored at B1, set up as b1", "B1\n100.0000\n", "b1", 1, 100.0},
        {"stored at another station", "B1\n100.0000\n", "B2", 0, 0},
        {"Windows line ends and no last line end", "B1\r\n399.9990", "B1", 1, 399.999},
        {"trailing blanks after the reading", "B1\n12.5000  \n", "B1", 1, 12.5},
        {"an empty station line is no reference", "\n100.0000\n", "", 0, 0},
        {"an empty reading line is no reference", "B1\n\n", "B1", 0, 0},
        {"a reading that is no number", "B1\ncien\n", "B1", 0, 0},
        {"only the station", "B1\n", "B1", 0, 0},
    };
    for (const Caso& c : casos) {
        platform::ReplaceFileContents(ruta, c.contenido);
        std::strcpy(BaseActual, c.baseActual);
        // Starts at 0, the value the refused cases expect, so a reading taken from a file that is
        // then refused would show.
        double horizontal = 0;
        EXPECT_EQ(ReferenciaEstacionActual(&horizontal), c.tiene) << c.por;
        EXPECT_NEAR(horizontal, c.horizontal, 1e-9) << c.por;
    }
    // The last case leaves a file behind and BaseActual at "B1". With the station still valid, the
    // 0 below can only come from the missing file.
    platform::RemoveFile(ruta);
    double horizontal = 0;
    EXPECT_EQ(ReferenciaEstacionActual(&horizontal), 0) << "no file";

    ASSERT_EQ(GuardarFicheroReferencia("B1", 12.34567), 1);
    // The reading is rounded to four decimals, 12.34567 to 12.3457, and both lines end in a plain
    // line feed.
    EXPECT_EQ(ProyectoOrientacion::Leer(ruta), "B1\n12.3457\n");
}

TEST_F(OrientacionFicherosTest, CheckComparesWithTheStoredOriginAsAPlainDifference)
{
    ProyectoOrientacion proyecto;
    struct Caso {
        const char* por;
        int unidad;
        const char* contenido;
        double actual;
        const char* origen;
        const char* comprobacion;
        const char* diferencia;
    };
    // The difference is absolute and is not folded at the full circle: 0.001 - 399.999 gives
    // 399.9980, not 0.0020. In degrees 100.5 gon is 90.45, that is 90 degrees 27 minutes, written
    // 90.2700.
    const Caso casos[] = {
        {"gon", 1, "B1\n100.0000\n", 100.003, "100.0000", "100.0030", "0.0030"},
        {"across the zero direction, not folded", 1, "B1\n399.9990\n", 0.001, "399.9990", "0.0010", "399.9980"},
        {"degrees D.MMSS", 0, "B1\n100.0000\n", 100.5, "90.0000", "90.2700", "0.2700"},
    };
    std::strcpy(BaseActual, "b1");
    for (const Caso& c : casos) {
        // The unit is a global that the formatting reads, so it must be set before the comparison.
        // The file and the angle passed in stay in gon.
        UnidadAngulos = c.unidad;
        platform::ReplaceFileContents(proyecto.carpeta + "ref.dat", c.contenido);
        TextosReferencia textos;
        double origen = -1;
        ASSERT_EQ(CompararReferencia(c.actual, textos, &origen), 1) << c.por;
        EXPECT_EQ(textos.origen, c.origen) << c.por;
        EXPECT_EQ(textos.comprobacion, c.comprobacion) << c.por;
        EXPECT_EQ(textos.diferencia, c.diferencia) << c.por;
    }
    // The file from the last case still belongs to B1, so this station has no reference. The
    // marker texts and the -1 show whether a refused comparison writes to its outputs.
    std::strcpy(BaseActual, "B2");
    TextosReferencia textos{"a", "b", "c"};
    double origen = -1;
    EXPECT_EQ(CompararReferencia(100.0, textos, &origen), 0);
    EXPECT_EQ(textos.origen, "a") << "nothing touched";
    EXPECT_EQ(origen, -1);
}

TEST_F(OrientacionFicherosTest, CheckTextsShowTheCurrentAngleAndThePlainDifference)
{
    struct Caso {
        const char* por;
        int unidad;
        double enviado, horizontal, vertical;
        int muestra;
        const char* actual;
        const char* diferencia;
    };
    // A horizontal or vertical angle of exactly 0 stands for one not yet measured, and then no
    // text is given. The difference is again absolute and unfolded: 0.0002 against 399.9998 shows
    // 399.9996.
    const Caso casos[] = {
        {"gon", 1, 123.4567, 123.4571, 98.0, 1, "Ángulo actual: 123.4571", "Diferencia: 0.0004"},
        {"no wrap-around at the zero direction", 1, 0.0002, 399.9998, 100.0, 1, "Ángulo actual: 399.9998",
         "Diferencia: 399.9996"},
        {"degrees D.MMSS", 0, 100.0, 100.5, 100.0, 1, "Ángulo actual: 90.2700", "Diferencia: 0.2700"},
        {"no horizontal angle yet", 1, 123.4567, 0.0, 98.0, 0, "", ""},
        {"no vertical angle", 1, 123.4567, 123.4571, 0.0, 0, "", ""},
    };
    for (const Caso& c : casos) {
        UnidadAngulos = c.unidad;
        // New, empty strings for each case, so that the empty texts expected when nothing is shown
        // cannot be confused with those of the case before.
        std::string actual, diferencia;
        EXPECT_EQ(TextosAnguloActual(c.enviado, c.horizontal, c.vertical, actual, diferencia), c.muestra) << c.por;
        EXPECT_EQ(actual, c.actual) << c.por;
        EXPECT_EQ(diferencia, c.diferencia) << c.por;
    }
    // Set here so that the gon text below does not depend on which case comes last in the table.
    // 36.387462 is shown rounded to four decimals.
    UnidadAngulos = 1;
    EXPECT_EQ(TextoAnguloEnviado(AZIMUT_E1_R1), "Ángulo enviado: 36.3875");
}

} // namespace
} // namespace ostrel::testing
